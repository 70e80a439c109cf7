// The hole's painter: type with the parameters of the type, diameter, depth, bottom, limit,
// thread values and the hole's geometric and thread standards; and the parameter a picked face of
// the hole shows.
#include <cmath>
#include <functional>
#include <vector>

#include "ZOVI2DWire.h"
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

// Position, counted from the top, of the hole profile's edge that swept the point; 0 when none.
// The profile's points are (depth along the hole, distance from its axis), from the bottom up;
// its edges along the axis and the closing edge of its top are not counted.
int ProfilePosition(const ZOVINewHole_var& iHole, const ZOVMathPoint& iPoint) {
  ZOVISpecObject_var profile;
  ZOVMathPoint origin;
  ZOVMathVector direction;
  if (FAILED(iHole->GetProfile(profile)) || FAILED(iHole->GetOriginAndDirection(origin, direction))) return 0;
  ZOVI2DWire_var wire(profile.get());
  int count = 0;
  double* points = nullptr;
  unsigned char mode = 0;
  if (!wire || FAILED(wire->GetPoints(count, &points, mode)) || !points) return 0;
  std::vector<double> p(points, points + 2 * count);
  delete[] points;
  const double n = direction.Norm();
  if (n <= 0) return 0;
  const ZOVMathVector d(direction.GetX() / n, direction.GetY() / n, direction.GetZ() / n);
  const ZOVMathVector w(iPoint.GetX() - origin.GetX(), iPoint.GetY() - origin.GetY(), iPoint.GetZ() - origin.GetZ());
  const double a = w * d;
  const ZOVMathVector radial(w.GetX() - a * d.GetX(), w.GetY() - a * d.GetY(), w.GetZ() - a * d.GetZ());
  const double r = radial.Norm(), tol = 1e-3;
  std::vector<int> matches;  // edges from the bottom
  int position = 0;
  for (int i = 0; i + 1 < count; ++i) {
    const double a0 = p[2 * i], r0 = p[2 * i + 1], a1 = p[2 * i + 2], r1 = p[2 * i + 3];
    if ((r0 <= tol && r1 <= tol) || (i + 2 == count && r1 <= tol)) continue;  // along the axis, the top cap
    ++position;
    const double da = a1 - a0, dr = r1 - r0, len2 = da * da + dr * dr;
    const double t = len2 > 0 ? std::fmax(0.0, std::fmin(1.0, ((a - a0) * da + (r - r0) * dr) / len2)) : 0.0;
    if (std::hypot(a - (a0 + t * da), r - (r0 + t * dr)) <= tol) matches.push_back(position);
  }
  return matches.empty() ? 0 : position + 1 - matches.front();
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
  if (!iElement) return E_FAIL;
  ZOVINewHole_var hole(GetImpl());
  if (!hole) return E_FAIL;
  int type = 0;
  hole->GetType(type);
  // The picked face in the hole's result; an element that selects no face of it shows nothing.
  ZOVListPtrZOVFace faces;
  std::vector<ZOVCell_var> held;
  ZOVMathPoint point;
  if (!GetFacesOfReference(ZOVISpecObject_var(iElement.get()), ZOVISpecObject_var(GetImpl()), faces, held) ||
      faces.Size() == 0 || FAILED(faces[1]->GetInnerPoint(point)))
    return E_FAIL;
  const int p = ProfilePosition(hole, point);
  if (p == 0) return E_FAIL;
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
      return S_OK;
    }
  return S_OK;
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
