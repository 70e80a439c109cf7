// The hole's painter: type with the parameters of the type, diameter, depth, bottom, limit,
// thread values and the hole's geometric and thread standards; and the parameter a picked face of
// the hole shows.
#include <cmath>
#include <vector>

#include "ZOVBrpGraph.h"
#include "ZOVComCmp.h"
#include "ZOVI2DWire.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIDescendants.h"
#include "ZOVIDimCst.h"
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
#include "ZOVModelNotification.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPaintServices.h"
#include "ZOVPrtSemanticPainterAdapter.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVTopology.h"

namespace {

using S = ZOVPrtPaintServices;

// Gives an empty handle for a missing hole as well as for a hole without a limit, so callers
// convert the result to the limit interface they need and test that one handle.
ZOVISpecObject_var LimitOf(const ZOVINewHole_var& iHole) {
  ZOVISpecObject_var limit;
  if (iHole) iHole->GetLimit(limit);
  return limit;
}

// The object's viewers are told it changed (a redraw), through its own model events.
void AnnounceModify(const ZOVISpecObject_var& iObject) {
  ZOVIModelEvents_var events(iObject.get());
  if (!events) return;
  ZOVModify modified(iObject->GetImpl(), ZOVBaseUnknown::ClassId(), 1);
  events->Dispatch(modified);
}

// The value of the parameter in the knowledge unit (metres, radians); 0 for none.
double KnowledgeValue(const ZOVIVogParm_var& iParm) {
  double value = 0;
  // A failed read gives 0 too, which cannot be told from a real 0. Where an absent parameter must
  // leave the target alone, the caller tests the handle first.
  if (!iParm || FAILED(iParm->GetValue(value))) return 0.0;
  return value;
}

// The %g format keeps six significant digits and drops trailing zeros: 10.0 becomes 10 and
// 12.3456789 becomes 12.3457.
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
    // A node without a cell ends the search, and GetElementParameter stops at the same place when
    // it counts positions, so the two walks cover the same nodes.
    if (!edge) break;
    if (edge->GetDimension() != 1) continue;
    ZOVListValZOVBaseUnknown_var objects;
    geometry->GetBReps(ZOVUnicodeString(node.GetLabel().c_str()), objects, 3);
    // The label must resolve to exactly one object; with none or several the node is skipped, as
    // it would not identify one edge.
    ZOVIBRepAccess_var brep(objects.Size() == 1 ? objects[1].get() : nullptr);
    if (!brep) continue;
    bool made = false;
    ZOVTry {
      ZOVListValZOVBaseUnknown_var faces;
      ZOVMfGNServices::UnGroup(brep.get(), iHoleBody, 1, faces);
      for (int i = 1; i <= faces.Size() && !made; ++i) {
        ZOVListPtrZOVCell cells;
        if (ZOVIBRepAccess_var face = ZOVIBRepAccess_var(faces[i].get())) face->GetCells(cells);
        // Cells are compared by persistent tag, not by address. Each cell GetCells handed out is
        // released in the loop that follows, whether or not it matched.
        for (ZOVCell* c : cells) made = made || c->GetPersistentTag() == iFace->GetPersistentTag();
        for (ZOVCell* c : cells) c->Release();
      }
    }
    // An error while a node is resolved is dropped and the node counts as not having made the
    // face, so the search goes on with the next one.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    // The edge is returned as the node gave it, with no reference added, so the caller keeps its
    // node list alive while using it.
    if (made) return edge;
  }
  return nullptr;
}

}  // namespace

// Paints one hole's definition onto another and names the parameter behind a picked face. Paint
// resolves each requested name to a branch or helper, and hands unlisted names to a generic
// attribute copy. Most dimensions follow one pattern: fetch both parameters, hand the source's
// proposed values over and cut the target's relation, then write the number. Standards add a step,
// since the target's differing ones are let go before the source's are attached. One rebuild and
// one notification close the call.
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
  // The target parameter takes the source's proposed values and is freed of its relation.
  void Handover(const ZOVIVogParm_var& iSource, const ZOVIVogParm_var& iTarget);
  void PaintType(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget);
  void PaintThreadDepth(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget);
  void RemoveConstraintsOnTypeChange(const ZOVISpecObject_var& iTarget);
  void PaintGeometricStandard(const ZOVISpecObject_var& iSource);
  void PaintThreadStandard(const ZOVISpecObject_var& iSource);
  void ReleaseTargetStandards(const ZOVISpecObject_var& iSource);
  void CopyStandardTable(const ZOVISpecObject_var& iSource);
};

ZOVImplementClass(ZOVESemanticPainterHole, DataExtension, ZOVISemanticPainter, "Hole");
ZOVImplementTIE(ZOVISemanticPainter, ZOVESemanticPainterHole);

// Turns a picked face into a name and a value in two steps: the face is traced back to the profile
// edge that made it, and that edge's place among the profile nodes, together with the hole type,
// selects a row of a fixed table.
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
  // Table positions start at 1, so 0 matches no row and stands for no edge found.
  int p = 0;
  if (accesses.Size() >= 1) {
    ZOVIBRepAccess_var access(accesses[1].get());
    ZOVListPtrZOVCell cells;
    if (access) access->GetCells(cells);
    ZOVCell_var face(cells.Size() ? cells[1] : nullptr);
    // The handle above is built first, so the face stays referenced when the references held by
    // the list are given back.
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
      if (ZOVComCmp(cell, edge)) {
        // The position counts every node passed, not just edges: a match at index 2 gives 3, which
        // is the diameter for type 2 and the bottom type for type 3.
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
  // All rows are built whatever the hole type, so the depth needs a value even when the hole is
  // not counterbored; the counterbore interface is asked for type 2 alone.
  double cbDepth = 0;
  if (type == 2) ZOVICounterBoredHole_var(hole.get())->GetCounterBoredDepth(cbDepth);
  const Row rows[] = {{0, 1, "Diameter", Number(diameter)},   {1, 1, "Type", "Tapered"},
                      {2, 1, "Type", "CounterBored"},         {2, 2, "CBDepth", Number(cbDepth)},
                      {2, 3, "Diameter", Number(diameter)},   {2, 4, "BottomType", Number(bottom)},
                      {3, 1, "Type", "CounterSunk"},          {3, 2, "Diameter", Number(diameter)},
                      {3, 3, "BottomType", Number(bottom)},   {4, 1, "Type", "CounterDrilled"},
                      {4, 2, "Type", "CounterDrilled"},       {4, 3, "Diameter", Number(diameter)},
                      {4, 4, "BottomType", Number(bottom)}};
  // Success was settled when the edge was found. If no row fits the type and position, the result
  // is still S_OK and both strings keep what the caller passed in.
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
      S::Names({strType, strAnchorType, strBottomType, strDiameter, strDepth, strGeometricDescription});
  ZOVIPrtSimpleLimit_var limit(LimitOf(ZOVINewHole_var(GetImpl())).get());
  // The extension type is offered when the limit answers to both limit interfaces and its type is
  // neither 3 nor 4.
  if (limit && ZOVIHoleLimit_var(limit.get()) && limit->GetLimitType() != 3 && limit->GetLimitType() != 4)
    names.Append("HoleExtensionType");
  for (const char* n : {"OffsetFromLimit", "ThreadMode", strThreadType, strSensThread, strTHDepth, strDiameterThread,
                        strThreadDescription, "Pitch"})
    names.Append(n);
  return names;
}

// Comes before the write of the number in nearly all branches. The proposed values are handled
// while the target's relation is still there, and the relation is cut second.
void ZOVESemanticPainterHole::Handover(const ZOVIVogParm_var& iSource, const ZOVIVogParm_var& iTarget) {
  ManageTargetMultipleValues(iSource, iTarget);
  DeactivateParamRelation(iTarget);
}

void ZOVESemanticPainterHole::Paint(const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames) {
  ZOVINewHole_var target(GetImpl()), source(iSource.get());
  if (!target || !source || !ZOVIPrtHole_var(target.get()) || !ZOVIPrtHole_var(source.get())) return;
  int type = 0, threaded = 0;
  target->GetType(type);
  target->GetThreadType(threaded);
  // The target's type and thread state are read before the loop, because the names painted there
  // can change both.
  if (type == 0 && threaded == 1)
    if (ZOVISpecObject_var self = ZOVISpecObject_var(GetImpl())) ResetThreadTapTextureEffect(self);

  // Names are handled in list order, so a later one can overwrite an earlier one:
  // ThreadDescription may end by setting the thread type to 1, while ThreadMode writes the
  // source's own mode.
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
      Handover(s, t);
      double diameter = 0;
      source->GetDiameter(diameter);
      target->SetDiameter(diameter);
    } else if (S::Is(name, "Depth")) {
      ZOVIHoleLimit_var s(LimitOf(source).get()), t(LimitOf(target).get());
      // Without a hole limit on both sides there is no depth to carry, and the loop goes on with
      // the next name.
      if (!s || !t) continue;
      ZOVIVogParm_var ps, pt;
      s->GetLengthParm(ps);
      t->GetLengthParm(pt);
      Handover(ps, pt);
      t->SetLength(s->GetLength());
    } else if (S::Is(name, "DiameterThread")) {
      ZOVIVogParm_var s, t;
      source->GetThreadDiameter(s);
      target->GetThreadDiameter(t);
      Handover(s, t);
      double diameter = 0;
      source->GetThreadDiameter(diameter);
      // The diameter is read first, then the table is attached, then the diameter is written, so
      // the source's number is the last thing set.
      CopyStandardTable(iSource);
      target->SetThreadDiameter(diameter);
    } else if (S::IsLike(name, "ThreadDepth")) {
      PaintThreadDepth(source, target);
    } else if (S::IsLike(name, "Pitch")) {
      ZOVIVogParm_var s, t;
      source->GetThreadPitch(s);
      target->GetThreadPitch(t);
      Handover(s, t);
      double pitch = 0;
      source->GetThreadPitch(pitch);
      target->SetThreadPitch(pitch);
    } else if (S::Is(name, "HoleExtensionType")) {
      ZOVIPrtSimpleLimit_var s(LimitOf(source).get()), t(LimitOf(target).get());
      if (!s || !t || !ZOVIHoleLimit_var(s.get()) || !ZOVIHoleLimit_var(t.get())) continue;
      t->SetLimitType(s->GetLimitType());
      // An element is passed on only when the source has one; otherwise the target's own element
      // is not touched here.
      if (ZOVISpecObject_var element = s->GetLimitInit()) t->SetLimitInit(element);
    } else if (S::Is(name, "OffsetFromLimit")) {
      ZOVIHoleLimit_var s(LimitOf(source).get()), t(LimitOf(target).get());
      if (!s || !t) continue;
      ZOVIVogParm_var ps, pt;
      s->GetOffsetParm(ps);
      t->GetOffsetParm(pt);
      Handover(ps, pt);
      // The parameter gives metres and the factor turns them into millimetres: 0.005 is written as
      // 5. Without a source parameter the offset becomes 0.
      t->SetOffset(KnowledgeValue(ps) * 1000);
    } else if (S::Is(name, "BottomType")) {
      int bottom = 0;
      source->GetBottomType(bottom);
      target->SetBottomType(bottom);
      ZOVIHoleLimit_var s(LimitOf(source).get()), t(LimitOf(target).get());
      // The bottom type itself is already painted at this point; just type 1 goes on to carry an
      // angle, and it needs a limit on both holes.
      if (bottom != 1 || !s || !t) continue;
      ZOVIVogParm_var angleS, angleT;
      s->GetBottomAngleParm(angleS);
      if (!ZOVIParmAsStored_var(angleS.get())) continue;
      t->SetBottomAngle(S::StoredValue(angleS));
      Handover(angleS, t->GetBottomAngleParm(angleT));
    } else {
      ZOVISpecAttrAccess_var from(iSource.get()), to(GetImpl());
      if (from && to) PropagateGenericSpec(from, name, to);
    }
  }

  // The target rebuilt and its viewers told; an error of either reaches the caller.
  ZOVTry {
    ZOVISpecObject_var self(GetImpl());
    self->Update(NULL_var);
    if (ZOVIModelEvents_var events = ZOVIModelEvents_var(self.get())) {
      // The event follows the update, so viewers hear of a rebuilt hole; when the update throws,
      // no event is sent.
      ZOVModifyUpdate updated(self->GetImpl(), ZOVBaseUnknown::ClassId());
      events->Dispatch(updated);
    }
  }
  ZOVCatchOthers { ZOVRethrow; }
  ZOVEndTry;
}

// The thread depth by the source's thread bottom: given, it is painted; up to the hole's bottom,
// the target's thread runs the source hole's depth; up to an element, the target takes the depth
// as a value.
void ZOVESemanticPainterHole::PaintThreadDepth(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget) {
  int bottom = 0;
  iSource->GetThreadBottomType(bottom);
  if (bottom < 0 || bottom > 2) return;
  // Type 2 becomes 0 on the target, so the reference to an element is not carried: a source thread
  // of type 2 that is 12 deep leaves a target of type 0 with a depth of 12.
  iTarget->SetThreadBottomType(bottom == 1 ? 1 : 0);
  if (bottom == 1) {
    double depth = 0;
    ZOVIHoleLimit_var s(LimitOf(iSource).get()), t(LimitOf(iTarget).get());
    if (s && t) depth = s->GetLength();
    // The depth written is the length of the source hole's limit, not its thread depth. It is 0
    // when either hole lacks a hole limit.
    iTarget->SetThreadDepth(depth);
    return;
  }
  // Parameters are handed over for a given depth only. For type 2 the number alone travels, and
  // the target's depth relation is not cut here.
  if (bottom == 0) {
    ZOVIVogParm_var ps, pt;
    iSource->GetThreadDepth(ps);
    iTarget->GetThreadDepth(pt);
    Handover(ps, pt);
  }
  double depth = 0;
  iSource->GetThreadDepth(depth);
  CopyStandardTable(ZOVISpecObject_var(iSource.get()));
  iTarget->SetThreadDepth(depth);
}

// In each case the target's type is set before its type-specific interface is asked for, so the
// parameters fetched afterwards belong to the new type. The source is read through the matching
// interface, and whatever it does not supply is left out.
void ZOVESemanticPainterHole::PaintType(const ZOVINewHole_var& iSource, const ZOVINewHole_var& iTarget) {
  // Parameters hold radians while the angle setters used here take degrees. The factor is about
  // 57.29578, so 0.785398 is written as 45.
  const double toDegrees = 180.0 / std::acos(-1.0);
  int tS = 0, tT = 0;
  iSource->GetType(tS);
  iTarget->GetType(tT);
  // The constraints go while the target still has its old type; equal types keep them.
  if (tS != tT) RemoveConstraintsOnTypeChange(ZOVISpecObject_var(iTarget.get()));
  switch (tS) {
    case 0: iTarget->SetType(0); break;
    case 1: {
      iTarget->SetType(1);
      ZOVIVogParm_var aS, aT;
      if (ZOVITaperedHole_var from = ZOVITaperedHole_var(iSource.get())) from->GetTaperedAngle(aS);
      ZOVITaperedHole_var to(iTarget.get());
      // The type change stands even if the source has no angle to give.
      if (!to || !aS) break;
      to->GetTaperedAngle(aT);
      Handover(aS, aT);
      to->SetTaperedAngle(KnowledgeValue(aS) * toDegrees);
      break;
    }
    case 2: {
      iTarget->SetType(2);
      ZOVICounterBoredHole_var from(iSource.get()), to(iTarget.get());
      if (!from || !to) break;
      ZOVIVogParm_var dS, dT, eS, eT;
      from->GetCounterBoredDiameter(dS);
      to->GetCounterBoredDiameter(dT);
      ManageTargetMultipleValues(dS, dT);
      from->GetCounterBoredDepth(eS);
      to->GetCounterBoredDepth(eT);
      ManageTargetMultipleValues(eS, eT);
      DeactivateParamRelation(dT);
      DeactivateParamRelation(eT);
      double diameter = 0, depth = 0;
      // These getters give numbers the setters take as they are, so no factor is applied, unlike
      // the values read through KnowledgeValue.
      from->GetCounterBoredDiameter(diameter);
      from->GetCounterBoredDepth(depth);
      to->SetCounterBoredDiameter(diameter);
      to->SetCounterBoredDepth(depth);
      break;
    }
    case 3: {
      // The mode says which two of angle, diameter and depth are given: 0 depth and angle, 1 depth
      // and diameter, 2 angle and diameter.
      iTarget->SetType(3);
      ZOVIVogParm_var aS, dS, eS;
      int mode = 0;
      if (ZOVICounterSunkHole_var from = ZOVICounterSunkHole_var(iSource.get())) {
        from->GetCounterSunkAngle(aS);
        from->GetCounterSunkDiameter(dS);
        from->GetCounterSunkDepth(eS);
        from->GetCounterSunkMode(mode);
      }
      ZOVICounterSunkHole_var to(iTarget.get());
      if (!to) break;
      // The mode is written ahead of the dimensions it selects. In mode 1, for example, the angle
      // is skipped, a diameter of 0.02 is written as 20 and a depth of 0.003 as 3.
      to->SetCounterSunkMode(mode);
      ZOVIVogParm_var aT, dT, eT;
      if (aS && mode != 1) {
        to->GetCounterSunkAngle(aT);
        Handover(aS, aT);
        to->SetCounterSunkAngle(KnowledgeValue(aS) * toDegrees);
      }
      if (dS && mode != 0) {
        to->GetCounterSunkDiameter(dT);
        Handover(dS, dT);
        to->SetCounterSunkDiameter(KnowledgeValue(dS) * 1000);
      }
      if (eS && mode != 2) {
        to->GetCounterSunkDepth(eT);
        Handover(eS, eT);
        to->SetCounterSunkDepth(KnowledgeValue(eS) * 1000);
      }
      break;
    }
    case 4: {
      // The countersink diameter of a counterdrill goes along in mode 1, once the target took the
      // mode.
      iTarget->SetType(4);
      // Starts as a failure, so a source lacking either interface passes on neither mode nor sink
      // diameter.
      HRESULT status = E_FAIL;
      ZOVIVogParm_var aS, dS, eS, cS;
      int mode = 0;
      ZOVICounterDrilledHole_var from(iSource.get());
      ZOVIPrtCDSHoleManagement_var fromMode(iSource.get());
      if (from && fromMode) {
        from->GetCounterDrilledAngle(aS);
        from->GetCounterDrilledDiameter(dS);
        from->GetCounterDrilledDepth(eS);
        status = fromMode->GetCounterDrilledMode(mode);
        // In mode 1 a failed read of the sink diameter also turns the status to failed, and the
        // target's mode is then left unchanged.
        if (SUCCEEDED(status) && mode == 1) status = fromMode->GetCounterDrilledSinkDiameter(cS);
      }
      ZOVICounterDrilledHole_var to(iTarget.get());
      ZOVIPrtCDSHoleManagement_var toMode(iTarget.get());
      if (!to || !toMode) break;
      if (SUCCEEDED(status)) status = toMode->SetCounterDrilledMode(mode);
      ZOVIVogParm_var aT, dT, eT, cT;
      // Angle, diameter and depth depend on their own handles and not on the status, so they are
      // painted even when the mode could not be set.
      if (aS) {
        to->GetCounterDrilledAngle(aT);
        Handover(aS, aT);
        to->SetCounterDrilledAngle(KnowledgeValue(aS) * toDegrees);
      }
      if (dS) {
        to->GetCounterDrilledDiameter(dT);
        Handover(dS, dT);
        to->SetCounterDrilledDiameter(KnowledgeValue(dS) * 1000);
      }
      if (eS) {
        to->GetCounterDrilledDepth(eT);
        Handover(eS, eT);
        to->SetCounterDrilledDepth(KnowledgeValue(eS) * 1000);
      }
      // Needs both a mode the target accepted and a sink diameter, which is fetched in mode 1
      // alone.
      if (SUCCEEDED(status) && cS) {
        toMode->GetCounterDrilledSinkDiameter(cT);
        Handover(cS, cT);
        status = toMode->SetCounterDrilledSinkDiameter(KnowledgeValue(cS) * 1000);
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
  // Without the descendants interface the list stays empty, so the loop below never uses the empty
  // handle. The list is separate from the hole's own children, so removing a child does not shift
  // the index.
  if (children) children->GetDirectChildren(ZOVIDimCst::MetaObject()->GetClassName(), constraints);
  for (int i = 1; i <= constraints.Size(); ++i) {
    const ZOVISpecObject_var& constraint = constraints[i];
    if (!constraint) continue;
    // The deletion is announced before the constraint is taken out, while the object is still a
    // child of the hole.
    if (ZOVIModelEvents_var events = ZOVIModelEvents_var(constraint.get())) {
      ZOVDelete deleted(constraint->GetImpl());
      events->Dispatch(deleted);
    }
    children->RemoveChild(constraint.get());
  }
  // Sent even when no constraint was found, since the caller is about to change the type anyway.
  AnnounceModify(iTarget);
  int context = 0;
  if (ZOVINewHole_var hole = ZOVINewHole_var(iTarget.get())) hole->GetHoleContext(context);
  if (context == 5)
    if (ZOVISpecObject_var father = iTarget->GetFather()) AnnounceModify(father);
}

// The target takes the source's thread standard table, when the source holds one.
void ZOVESemanticPainterHole::CopyStandardTable(const ZOVISpecObject_var& iSource) {
  ZOVIPrtHole_var from(iSource.get()), to(GetImpl());
  ZOVISpecObject_var table;
  if (from) from->GetHoleStandardTable(table);
  // A source without a table leaves the target's table in place.
  if (table && to) to->SetHoleStandardTable(table);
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
  // The source's data is read before this call, which also drops a thread standard that differs
  // from the source's, although only the geometric one is painted afterwards.
  ReleaseTargetStandards(iSource);
  // Tested after the release, so a source without a geometric standard leaves the target without
  // one as well.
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
  // Works on both kinds of standard: painting the thread description also takes off a geometric
  // standard that differs from the source's.
  ReleaseTargetStandards(iSource);
  if (!table) return;
  to->SetStandardTable(table);
  to->SetThreadDescription(description);
  // Reached only with a source table, so a source without a thread standard does not make the
  // target threaded.
  if (ZOVINewHole_var hole = ZOVINewHole_var(GetImpl())) hole->SetThreadType(1);
}

// The target's thread and geometric standards that are not the source's: a default standard's table
// only it used leaves the part, the standard and its description are taken off the target.
void ZOVESemanticPainterHole::ReleaseTargetStandards(const ZOVISpecObject_var& iSource) {
  ZOVIPrtHoleManagement_var toManagement(GetImpl()), fromManagement(iSource.get());
  ZOVIPrtThreadStandard_var toThread(GetImpl()), fromThread(iSource.get());
  ZOVIPrtHole_var toHole(GetImpl());
  // All five handles are required; if one is missing, neither standard is released.
  if (!toManagement || !toThread || !toHole || !fromManagement || !fromThread) return;
  ZOVISpecObject_var source, own;
  fromThread->GetStandardTable(source);
  toThread->GetStandardTable(own);
  // Tables are compared by object identity. A table shared by both holes stays, and a source
  // without a table makes any table of the target count as different.
  if (own && own.get() != source.get()) {
    unsigned char isDefault = 0;
    toThread->CleanDefaultStandardInPart(own, isDefault);
    // The table is removed from the part while the target still refers to it, and the reference is
    // cleared right after.
    if (isDefault) toThread->RemoveDesignTableWithOutCheck(own);
    toThread->SetStandardTable(ZOVISpecObject_var());
    ZOVIVogParm_var description;
    toThread->GetThreadDescription(description);
    // The relation on the description is cut before the description is unset.
    if (description) DeactivateParamRelation(description);
    toThread->UnsetThreadDescription();
    toHole->UpdateParameterAccess();
  }
  ZOVISpecObject_var geometric, ownGeometric;
  fromManagement->GetGeometricStandard(geometric);
  toManagement->GetGeometricStandard(ownGeometric);
  // Same rule as for the thread standard, and independent of it: either one can be released while
  // the other stays.
  if (ownGeometric && ownGeometric.get() != geometric.get()) {
    ZOVISpecObject_var self(GetImpl());
    unsigned char isDefault = 0;
    CleanDefaultGeomStandardInPart(self, ownGeometric, isDefault);
    if (isDefault) DestroyStandardTable(ownGeometric);
    ResetHoleModelGeometricStandard(self);
  }
}
