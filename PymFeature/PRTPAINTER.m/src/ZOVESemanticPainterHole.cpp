// The hole's painter: type with the parameters of the type, diameter, depth, bottom, limit,
// thread values and the hole's geometric and thread standards; and the parameter a picked face of
// the hole shows.
#include <cmath>
#include <functional>
#include <vector>

#include "ZOVBrpGraph.h"
#include "ZOVI2DWire.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIDescendants.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIModelEvents.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVITaperedHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfModel.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVTopology.h"

namespace {

using S = ZOVPrtPaintServices;

ZOVISpecObject_var LimitOf(const ZOVINewHole_var& iHole) {
  ZOVISpecObject_var limit;
  if (iHole) iHole->GetLimit(limit);
  return limit;
}

void DispatchModify(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* part = ZOVMfModel::PartOf(iObject);
  ZOVIModelEvents_var events(part ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)) : nullptr);
  if (events && iObject) events->DispatchModify(iObject);
}

ZOVUnicodeString Number(double iValue) {
  ZOVUnicodeString text;
  text.BuildFromNum(iValue, "%g");
  return text;
}

ZOVUnicodeString Number(int iValue) {
  ZOVUnicodeString text;
  text.BuildFromNum(iValue);
  return text;
}

// The profile's wire edge a face of the hole's result was made from: the cell of the first node of
// the profile's label scope whose edge the hole turned into that face; null when none did.
ZOVCell* WireEdgeOf(const ZOVISpecObject_var& iProfile, const std::vector<ZOVBrpObject>& iNodes, ZOVBody* iHoleBody,
                    ZOVCell* iFace) {
  ZOVIMfGeometryAccess_var geometry(iProfile.get());
  if (!geometry || !iHoleBody || !iFace) return nullptr;
  for (const ZOVBrpObject& node : iNodes) {
    ZOVCell* edge = node.GetFirstCell();
    if (!edge) break;
    if (edge->GetDimension() != 1) continue;
    ZOVListValZOVBaseUnknown_var objects;
    geometry->GetBReps(ZOVUnicodeString(node.GetLabel().c_str()), objects, 3);
    ZOVIBRepAccess_var brep(objects.Size() == 1 ? objects[1].get() : nullptr);
    if (!brep) continue;
    bool made = false;
    ZOVTry {
      ZOVListValZOVBaseUnknown_var faces;
      ZOVMfGNServices::UnGroup(brep.get(), iHoleBody, 1, faces);
      for (int i = 1; i <= faces.Size() && !made; ++i) {
        ZOVListPtrZOVCell cells;
        if (ZOVIBRepAccess_var face = ZOVIBRepAccess_var(faces[i].get())) face->GetCells(cells);
        for (ZOVCell* c : cells) made = made || c->GetPersistentTag() == iFace->GetPersistentTag();
        for (ZOVCell* c : cells) c->Release();
      }
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (made) return edge;
  }
  return nullptr;
}

}  // namespace

class ZOVESemanticPainterHole : public ZOVPrtSemanticPainterAdapter {
  ZOVDeclareClass;

 public:
  HRESULT GetElementParameter(const ZOVBaseUnknown_var& iElement, ZOVUnicodeString& oName, ZOVUnicodeString& oValue);
  ZOVListValZOVUnicodeString GetPaintableAttributes();
  void Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames);
  HRESULT GetInterfaceName(ZOVUnicodeString& oName) {
    oName = "ZOVIPrtHole";
    return S_OK;
  }

 private:
  // Handover of the parameters, then the target's setter with the source's stored value.
  void Copy(const ZOVIVogParm_var& iSource, const ZOVIVogParm_var& iTarget, const std::function<void(double)>& iSet);
  void PaintType(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget);
  void PaintThreadDepth(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget);
  void PaintLimit(const ZOVUnicodeString& iName, const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget);
  void RemoveConstraintsOnTypeChange(const ZOVISpecObject_var& iTarget);
  void PaintGeometricStandard(const ZOVISpecObject_var& iSource);
  void PaintThreadStandard(const ZOVISpecObject_var& iSource);
  void ReleaseTargetStandards(const ZOVISpecObject_var& iSource);
  void CopyStandardTable(const ZOVISpecObject_var& iSource);
};

ZOVImplementClass(ZOVESemanticPainterHole, DataExtension, ZOVISemanticPainter, "Hole");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterHole);

HRESULT ZOVESemanticPainterHole::GetElementParameter(const ZOVBaseUnknown_var& iElement, ZOVUnicodeString& oName,
                                                     ZOVUnicodeString& oValue) {
  HRESULT rc = E_FAIL;
  if (!iElement) return rc;
  ZOVINewHole_var hole(GetImpl());
  int type = 0;
  if (hole) hole->GetType(type);
  // The picked face, the hole that owns it and the cell it designates there.
  ZOVIMfRsur_var reference(iElement.get());
  ZOVIPrtHole_var owner(reference->GetSelectingFeature().get());
  ZOVListValZOVBaseUnknown_var accesses;
  reference->GetBRepAccesses(ZOVISpecObject_var(), accesses);
  int p = 0;
  if (accesses.Size() >= 1) {
    ZOVIBRepAccess_var access(accesses[1].get());
    ZOVListPtrZOVCell cells;
    if (access) access->GetCells(cells);
    ZOVCell_var face(cells.Size() ? cells[1] : nullptr);
    for (ZOVCell* c : cells) c->Release();
    // The profile's label nodes: the node whose edge made the face gives the position.
    ZOVISpecObject_var profile;
    owner->GetHoleProfile(profile);
    ZOVIGeometricalElement_var element(profile.get());
    const std::vector<ZOVBrpObject> nodes = ZOVBrpGraph::GetNodes(element->GetScope());
    ZOVIGeometricalElement_var result(owner.get());
    ZOVBody* body = result ? dynamic_cast<ZOVBody*>(result->GetBodyResult().get()) : nullptr;
    ZOVCell* edge = WireEdgeOf(profile, nodes, body, face.get());
    for (size_t i = 0; edge && i < nodes.size(); ++i) {
      ZOVCell* cell = nodes[i].GetFirstCell();
      if (!cell) break;
      if (cell == edge) {
        p = static_cast<int>(i) + 1;
        rc = S_OK;
        break;
      }
    }
  }
  if (!hole) return rc;
  double diameter = 0;
  hole->GetDiameter(diameter);
  int bottom = 0;
  hole->GetBottomType(bottom);
  struct Row {
    int type, position;
    const char* name;
    ZOVUnicodeString value;
  };
  double cbDepth = 0;
  if (type == 2) ZOVICounterBoredHole_var(hole.get())->GetCounterBoredDepth(cbDepth);
  const Row rows[] = {{0, 1, "Diameter", Number(diameter)},   {1, 1, "Type", "Tapered"},
                      {2, 1, "Type", "CounterBored"},         {2, 2, "CBDepth", Number(cbDepth)},
                      {2, 3, "Diameter", Number(diameter)},   {2, 4, "BottomType", Number(bottom)},
                      {3, 1, "Type", "CounterSunk"},          {3, 2, "Diameter", Number(diameter)},
                      {3, 3, "BottomType", Number(bottom)},   {4, 1, "Type", "CounterDrilled"},
                      {4, 2, "Type", "CounterDrilled"},       {4, 3, "Diameter", Number(diameter)},
                      {4, 4, "BottomType", Number(bottom)}};
  for (const Row& row : rows)
    if (row.type == type && row.position == p) {
      oName = row.name;
      oValue = row.value;
      break;
    }
  return rc;
}

ZOVListValZOVUnicodeString ZOVESemanticPainterHole::GetPaintableAttributes() {
  ZOVListValZOVUnicodeString names =
      S::Names({"Type", "AnchorType", "BottomType", "Diameter", "Depth", "GeometricDescription"});
  ZOVIPrtSimpleLimit_var limit(LimitOf(ZOVINewHole_var(GetImpl())).get());
  if (limit && ZOVIHoleLimit_var(limit.get()) && limit->GetLimitType() != 3 && limit->GetLimitType() != 4)
    names.Append("HoleExtensionType");
  for (const char* n : {"OffsetFromLimit", "ThreadMode", "ThreadType", "SensThread", "ThreadDepth", "DiameterThread",
                        "ThreadDescription", "Pitch"})
    names.Append(n);
  return names;
}

void ZOVESemanticPainterHole::Copy(const ZOVIVogParm_var& iSource, const ZOVIVogParm_var& iTarget,
                                   const std::function<void(double)>& iSet) {
  if (!iSource) return;
  const double value = S::StoredValue(iSource);
  ManageTargetMultipleValues(iSource, iTarget);
  DeactivateParamRelation(iTarget);
  iSet(value);
}

void ZOVESemanticPainterHole::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  ZOVINewHole_var target(GetImpl()), source(iSource.get());
  if (!target || !source || !ZOVIPrtHole_var(target.get()) || !ZOVIPrtHole_var(source.get())) return;
  int type = 0, threaded = 0;
  target->GetType(type);
  target->GetThreadType(threaded);
  ZOVISpecObject_var self(GetImpl());
  if (type == 0 && threaded == 1) ResetThreadTapTextureEffect(self);

  for (int i = 1; i <= iNames.Size(); ++i) {
    const ZOVUnicodeString& name = iNames[i];
    if (S::Is(name, "ThreadMode")) {
      int mode = 0;
      source->GetThreadType(mode);
      target->SetThreadType(mode);
    } else if (S::Is(name, "ThreadDescription")) {
      PaintThreadStandard(iSource);
    } else if (S::Is(name, "GeometricDescription")) {
      PaintGeometricStandard(iSource);
    } else if (S::Is(name, "Type")) {
      PaintType(source, target);
    } else if (S::Is(name, "Diameter")) {
      ZOVIVogParm_var s, t;
      source->GetDiameter(s);
      target->GetDiameter(t);
      Copy(s, t, [&](double v) { target->SetDiameter(v); });
    } else if (S::Is(name, "DiameterThread")) {
      ZOVIVogParm_var s, t;
      source->GetThreadDiameter(s);
      target->GetThreadDiameter(t);
      CopyStandardTable(iSource);
      Copy(s, t, [&](double v) { target->SetThreadDiameter(v); });
    } else if (S::IsLike(name, "ThreadDepth")) {
      PaintThreadDepth(source, target);
    } else if (S::IsLike(name, "Pitch")) {
      ZOVIVogParm_var s, t;
      source->GetThreadPitch(s);
      target->GetThreadPitch(t);
      Copy(s, t, [&](double v) { target->SetThreadPitch(v); });
    } else if (S::Is(name, "Depth") || S::Is(name, "HoleExtensionType") || S::Is(name, "OffsetFromLimit")) {
      PaintLimit(name, source, target);
    } else if (S::Is(name, "BottomType")) {
      int bottom = 0;
      source->GetBottomType(bottom);
      target->SetBottomType(bottom);
      ZOVIHoleLimit_var s(LimitOf(source).get()), t(LimitOf(target).get());
      ZOVIVogParm_var angleS, angleT;
      if (bottom != 1 || !s || !t || !s->GetBottomAngleParm(angleS) || !ZOVIParmAsStored_var(angleS.get())) continue;
      t->SetBottomAngle(S::StoredValue(angleS));
      ManageTargetMultipleValues(angleS, t->GetBottomAngleParm(angleT));
      DeactivateParamRelation(angleT);
    } else {
      PropagateGenericSpec(ZOVISpecAttrAccess_var(iSource.get()), name, ZOVISpecAttrAccess_var(GetImpl()));
    }
  }
  self->Update(NULL_var);
  DispatchModify(GetImpl());
}

void ZOVESemanticPainterHole::PaintLimit(const ZOVUnicodeString& iName, const ZOVINewHole_var& iSource,
                                         const ZOVINewHole_var& iTarget) {
  ZOVIHoleLimit_var s(LimitOf(iSource).get()), t(LimitOf(iTarget).get());
  if (!s || !t) return;
  ZOVIVogParm_var ps, pt;
  if (S::Is(iName, "Depth")) {
    s->GetLengthParm(ps);
    t->GetLengthParm(pt);
    Copy(ps, pt, [&](double v) { t->SetLength(v); });
  } else if (S::Is(iName, "OffsetFromLimit")) {
    s->GetOffsetParm(ps);
    t->GetOffsetParm(pt);
    Copy(ps, pt, [&](double v) { t->SetOffset(v); });
  } else {
    ZOVIPrtSimpleLimit_var from(s.get()), to(t.get());
    if (!from || !to) return;
    to->SetLimitType(from->GetLimitType());
    if (ZOVISpecObject_var element = from->GetLimitInit()) to->SetLimitInit(element);
  }
}

// The thread depth by the source's thread bottom: given, it is painted; up to the hole's bottom,
// the target's thread runs the source hole's depth; up to an element, the target takes the depth
// as a value.
void ZOVESemanticPainterHole::PaintThreadDepth(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget) {
  int bottom = 0;
  iSource->GetThreadBottomType(bottom);
  if (bottom < 0 || bottom > 2) return;
  iTarget->SetThreadBottomType(bottom == 1 ? 1 : 0);
  if (bottom == 1) {
    ZOVIHoleLimit_var s(LimitOf(iSource).get()), t(LimitOf(iTarget).get());
    iTarget->SetThreadDepth(s && t ? s->GetLength() : 0.0);
    return;
  }
  ZOVIVogParm_var ps, pt;
  iSource->GetThreadDepth(ps);
  iTarget->GetThreadDepth(pt);
  if (bottom == 0) {
    ManageTargetMultipleValues(ps, pt);
    DeactivateParamRelation(pt);
  }
  double depth = 0;
  iSource->GetThreadDepth(depth);
  CopyStandardTable(ZOVISpecObject_var(iSource.get()));
  iTarget->SetThreadDepth(depth);
}

void ZOVESemanticPainterHole::PaintType(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget) {
  int tS = 0, tT = 0;
  iSource->GetType(tS);
  iTarget->GetType(tT);
  if (tS != tT) RemoveConstraintsOnTypeChange(ZOVISpecObject_var(iTarget.get()));
  if (tS < 0 || tS > 4) return;
  iTarget->SetType(tS);
  ZOVIVogParm_var s, t;
  switch (tS) {
    case 1: {
      ZOVITaperedHole_var from(iSource.get()), to(iTarget.get());
      if (!from || !to || FAILED(from->GetTaperedAngle(s))) return;
      to->GetTaperedAngle(t);
      Copy(s, t, [&](double v) { to->SetTaperedAngle(v); });
      break;
    }
    case 2: {
      ZOVICounterBoredHole_var from(iSource.get()), to(iTarget.get());
      if (!from || !to) return;
      ZOVIVogParm_var ds, dt, es, et;
      from->GetCounterBoredDiameter(ds);
      to->GetCounterBoredDiameter(dt);
      from->GetCounterBoredDepth(es);
      to->GetCounterBoredDepth(et);
      Copy(ds, dt, [&](double v) { to->SetCounterBoredDiameter(v); });
      Copy(es, et, [&](double v) { to->SetCounterBoredDepth(v); });
      break;
    }
    case 3: {
      // The mode says which two of angle, diameter and depth are given: 0 depth and angle, 1 depth
      // and diameter, 2 angle and diameter.
      ZOVICounterSunkHole_var from(iSource.get()), to(iTarget.get());
      if (!from || !to) return;
      int mode = 0;
      from->GetCounterSunkMode(mode);
      to->SetCounterSunkMode(mode);
      ZOVIVogParm_var as, at, ds, dt, es, et;
      from->GetCounterSunkAngle(as);
      to->GetCounterSunkAngle(at);
      from->GetCounterSunkDiameter(ds);
      to->GetCounterSunkDiameter(dt);
      from->GetCounterSunkDepth(es);
      to->GetCounterSunkDepth(et);
      if (mode != 1) Copy(as, at, [&](double v) { to->SetCounterSunkAngle(v); });
      if (mode != 0) Copy(ds, dt, [&](double v) { to->SetCounterSunkDiameter(v); });
      if (mode != 2) Copy(es, et, [&](double v) { to->SetCounterSunkDepth(v); });
      break;
    }
    case 4: {
      ZOVICounterDrilledHole_var from(iSource.get()), to(iTarget.get());
      ZOVIPrtCDSHoleManagement_var fromMode(iSource.get()), toMode(iTarget.get());
      if (!from || !to || !fromMode || !toMode) return;
      int mode = 0;
      const HRESULT rc = fromMode->GetCounterDrilledMode(mode);
      if (SUCCEEDED(rc)) toMode->SetCounterDrilledMode(mode);
      ZOVIVogParm_var as, at, ds, dt, es, et, cs, ct;
      from->GetCounterDrilledAngle(as);
      to->GetCounterDrilledAngle(at);
      from->GetCounterDrilledDiameter(ds);
      to->GetCounterDrilledDiameter(dt);
      from->GetCounterDrilledDepth(es);
      to->GetCounterDrilledDepth(et);
      Copy(as, at, [&](double v) { to->SetCounterDrilledAngle(v); });
      Copy(ds, dt, [&](double v) { to->SetCounterDrilledDiameter(v); });
      Copy(es, et, [&](double v) { to->SetCounterDrilledDepth(v); });
      if (SUCCEEDED(rc) && mode == 1 && SUCCEEDED(fromMode->GetCounterDrilledSinkDiameter(cs))) {
        toMode->GetCounterDrilledSinkDiameter(ct);
        Copy(cs, ct, [&](double v) { toMode->SetCounterDrilledSinkDiameter(v); });
      }
      break;
    }
    default: break;
  }
}

// Dimension constraints on the hole do not survive a change of type: they go, and the hole (and
// the feature it lies in, for a hole in context) are announced modified.
void ZOVESemanticPainterHole::RemoveConstraintsOnTypeChange(const ZOVISpecObject_var& iTarget) {
  if (!iTarget) return;
  ZOVIDescendants_var children(iTarget.get());
  ZOVListValZOVISpecObject_var constraints;
  if (children) children->GetDirectChildren("DimCst", constraints);
  ZOVSpecObject* part = ZOVMfModel::PartOf(iTarget.get());
  ZOVIModelEvents_var events(part ? static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(part)) : nullptr);
  for (int i = 1; i <= constraints.Size(); ++i) {
    if (!constraints[i]) continue;
    if (events) events->DispatchDelete(constraints[i].get());
    children->RemoveChild(constraints[i].get());
  }
  DispatchModify(iTarget.get());
  int context = 0;
  ZOVINewHole_var(iTarget.get())->GetHoleContext(context);
  if (context == 5 && iTarget->GetFather()) DispatchModify(iTarget->GetFather().get());
}

void ZOVESemanticPainterHole::CopyStandardTable(const ZOVISpecObject_var& iSource) {
  ZOVISpecAttrAccess_var from(iSource.get()), to(GetImpl());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleStandardTable();
  if (!from || !to || !from->HasAttribute(key) || !to->HasAttribute(key)) return;
  if (ZOVISpecObject_var table = from->GetSpecObject(key)) to->SetSpecObject(key, table.get(), 0);
}

// The target takes the source's geometric standard table and its description, once its own
// standards that differ are let go.
void ZOVESemanticPainterHole::PaintGeometricStandard(const ZOVISpecObject_var& iSource) {
  ZOVIPrtHoleManagement_var from(iSource.get()), to(GetImpl());
  if (!from || !to) return;
  ZOVISpecObject_var table;
  ZOVUnicodeString description;
  from->GetGeometricStandard(table);
  from->GetGeometricDescription(description);
  ReleaseTargetStandards(iSource);
  if (!table) return;
  to->SetGeometricStandard(table);
  to->SetGeometricDescription(description);
}

// The target takes the source's thread standard table and description and becomes threaded, once
// its own standards that differ are let go.
void ZOVESemanticPainterHole::PaintThreadStandard(const ZOVISpecObject_var& iSource) {
  ZOVIPrtThreadStandard_var from(iSource.get()), to(GetImpl());
  if (!from || !to || !ZOVIPrtHoleManagement_var(GetImpl())) return;
  ZOVISpecObject_var table;
  ZOVUnicodeString description;
  from->GetStandardTable(table);
  from->GetThreadDescription(description);
  ReleaseTargetStandards(iSource);
  if (!table) return;
  to->SetStandardTable(table);
  to->SetThreadDescription(description);
  if (ZOVINewHole_var hole = ZOVINewHole_var(GetImpl())) hole->SetThreadType(1);
}

// The target's thread and geometric standards that are not the source's: a default standard's table
// only it used leaves the part, the standard and its description are taken off the target.
void ZOVESemanticPainterHole::ReleaseTargetStandards(const ZOVISpecObject_var& iSource) {
  ZOVIPrtHoleManagement_var toManagement(GetImpl()), fromManagement(iSource.get());
  ZOVIPrtThreadStandard_var toThread(GetImpl()), fromThread(iSource.get());
  ZOVIPrtHole_var toHole(GetImpl());
  if (!toManagement || !toThread || !toHole || !fromManagement || !fromThread) return;
  ZOVISpecObject_var source, own;
  fromThread->GetStandardTable(source);
  toThread->GetStandardTable(own);
  if (own && own.get() != source.get()) {
    unsigned char isDefault = 0;
    toThread->CleanDefaultStandardInPart(own, isDefault);
    if (isDefault) toThread->RemoveDesignTableWithOutCheck(own);
    toThread->SetStandardTable(ZOVISpecObject_var());
    ZOVIVogParm_var description;
    toThread->GetThreadDescription(description);
    if (description) DeactivateParamRelation(description);
    toThread->UnsetThreadDescription();
    toHole->UpdateParameterAccess();
  }
  ZOVISpecObject_var geometric, ownGeometric;
  fromManagement->GetGeometricStandard(geometric);
  toManagement->GetGeometricStandard(ownGeometric);
  if (ownGeometric && ownGeometric.get() != geometric.get()) {
    ZOVISpecObject_var self(GetImpl());
    unsigned char isDefault = 0;
    CleanDefaultGeomStandardInPart(self, ownGeometric, isDefault);
    if (isDefault) DestroyStandardTable(ownGeometric);
    ResetHoleModelGeometricStandard(self);
  }
}
