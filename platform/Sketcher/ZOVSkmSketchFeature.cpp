// Implements the sketch on its feature: one extension object answers the spec object, sketch,
// positioning and properties interfaces. Lasting data sits in the feature's attributes, read with
// defaults and declared when lacking, while the object itself keeps the edition depth, a fallback
// geometry factory and the names behind the cells of the last build. A build checks the support,
// moves the axis with it, reads and checks the elements, makes a body, stores it and only then
// removes earlier ones. Methods that change the axis write it through WriteAxis, and PlaneElement
// then brings the plane geometry in line. Build failures are thrown through Fail; the interface
// methods report through their return codes.
#define ZOV_FRAMEWORK_NAME "Sketcher"
// The sketch's extension: its axis, support, edition, positioning, properties and its build.
#include "ZOVSkmSketchFeature.h"

#include <cmath>
#include <unordered_map>

#include "ZOVClassMacros.h"
#include "ZOVI2DAxis.h"
#include "ZOVIPrtContainer.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReport.h"
#include "ZOVSkmError.h"
#include "ZOVSkmWireBuilder.h"
#include "ZOVSpecContainer.h"
#include "ZOVTopology.h"

ZOVImplementClass(ZOVSkmSketchFeature, DataExtension, ZOVMfMechanicalFeature, "Sketch");
ZOVImplementBOA(ZOVISpecObject, ZOVSkmSketchFeature);
ZOVImplementBOA(ZOVISketch, ZOVSkmSketchFeature);
ZOVImplementBOA(ZOVISketchPositioning, ZOVSkmSketchFeature);
ZOVImplementBOA(ZOVISketchProperties, ZOVSkmSketchFeature);

namespace {

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// Null when the object is null, lacks the attribute or has no value for it, so callers can chain
// lookups without testing each step.
ZOVBaseUnknown* Held(ZOVSpecObject* o, const char* iName) {
  ZOVISpecAttrKey* k = Key(iName);
  if (!o || !o->HasAttribute(k) || !o->TestAttributeValue(k)) return nullptr;
  ZOVBaseUnknown_var v = o->GetObject(k, 0);
  return v.get();
}

ZOVSpecObject* HeldSpec(ZOVSpecObject* o, const char* iName) { return ZOVSpecObject::NativeOf(Held(o, iName)); }

int Integer(ZOVSpecObject* o, const char* iName, int iDefault) {
  int i = iDefault;
  ZOVISpecAttrKey* k = Key(iName);
  // A failed read may have changed i, so the default is put back.
  if (o->HasAttribute(k) && o->TestAttributeValue(k) && FAILED(o->GetIntegerValue(k, i))) i = iDefault;
  return i;
}

// Declares the attribute when the object lacks it (objects made before the catalog declared it).
void Ensure(ZOVSpecObject* o, const char* iName, int iKind, int iElementKind, int iQuality) {
  if (!o->HasAttribute(Key(iName))) o->AddAttribute(iName, iKind, iElementKind, iQuality);
}

bool Finite(const ZOVMathVector& v) { return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ()); }
bool Finite(const ZOVMathPoint& p) { return std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ()); }

[[noreturn]] void Fail(const std::string& iKey, const std::string& iElement) {
  // Throws and never returns, so code after a call can rely on the tested condition. An empty
  // element name becomes null, for which the error adds no parameter.
  ZOVThrow(new ZOVSkmError(iKey.c_str(), iElement.empty() ? nullptr : iElement.c_str()));
}

// Measures the length of the difference and so expects unit vectors. Opposite directions are 2
// apart and don't match.
bool SameDirection(const ZOVMathVector& a, const ZOVMathVector& b) { return (a - b).Norm() <= 1e-12; }

// The support's plane a sketch carried by it (mode 0) was last placed against: origin and normal.
const char SupportPlaneKey[] = "SupportPlane";

void WriteSupportPlane(ZOVSpecObject* o, const ZOVMathPlane& iPlane) {
  Ensure(o, SupportPlaneKey, tk_list, tk_double, sp_NEUTRAL);
  ZOVISpecAttrKey* k = Key(SupportPlaneKey);
  const ZOVMathPoint& p = iPlane.GetOrigin();
  const ZOVMathDirection& n = iPlane.GetNormal();
  const double x[6] = {p.GetX(), p.GetY(), p.GetZ(), n.GetX(), n.GetY(), n.GetZ()};
  // A list that already has six entries is overwritten at positions 1 to 6. With any other size it
  // is emptied first, and position 0 then adds each value at the end.
  const bool inPlace = o->GetListSize(k) == 6;
  if (!inPlace) o->UnsetAttributeValue(k);
  for (int i = 0; i < 6; ++i) o->SetDouble(k, x[i], inPlace ? i + 1 : 0);
}

bool ReadSupportPlane(ZOVSpecObject* o, ZOVMathPoint& oOrigin, ZOVMathVector& oNormal) {
  ZOVISpecAttrKey* k = Key(SupportPlaneKey);
  // Anything but six finite numbers and a usable normal counts as no record. FollowSupport
  // normalizes the normal afterwards, so one of zero length must not get through.
  if (!o->HasAttribute(k) || o->GetListSize(k) != 6) return false;
  double x[6];
  for (int i = 0; i < 6; ++i)
    if (FAILED(o->GetDoubleValue(k, x[i], i + 1)) || !std::isfinite(x[i])) return false;
  oOrigin = ZOVMathPoint(x[0], x[1], x[2]);
  oNormal = ZOVMathVector(x[3], x[4], x[5]);
  return oNormal.Norm() > 1e-12;
}

// The rotation taking the unit vector a onto the unit vector b (about a ^ b; a half turn about
// iAxis, a unit vector normal to a, when they are opposite).
ZOVMathVector Rotate(const ZOVMathVector& x, const ZOVMathVector& a, const ZOVMathVector& b, const ZOVMathVector& iAxis) {
  const double c = a * b;
  ZOVMathVector k = a ^ b;
  const double s = k.Norm();
  // Parallel vectors leave no axis in a ^ b. In the same direction nothing turns; in opposite
  // directions x is mirrored about iAxis, so x = iAxis stays as it is and x = a becomes -a.
  if (s < 1e-12) {
    if (c > 0.0) return x;
    return iAxis * (2.0 * (x * iAxis)) - x;
  }
  k = k * (1.0 / s);
  // Rodrigues' rotation formula. For a = (0,0,1) and b = (1,0,0), c is 0, s is 1 and k is (0,1,0);
  // x = a then gives k ^ x = (1,0,0), which is b.
  return x * c + (k ^ x) * s + k * ((k * x) * (1.0 - c));
}

}  // namespace

ZOVSkmSketchFeature::ZOVSkmSketchFeature() = default;
ZOVSkmSketchFeature::~ZOVSkmSketchFeature() = default;

// ---------------------------------------------------------------------------------------------
// Access

ZOVSkmSketchFeature* ZOVSkmSketchFeature::Of(ZOVBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  // The extension itself is accepted as well as its feature. Other objects give null, including a
  // 2D element of the sketch, for which OfElement goes through the father.
  if (auto* self = dynamic_cast<ZOVSkmSketchFeature*>(iObject)) return self;
  ZOVSpecObject* n = ZOVSpecObject::NativeOf(iObject);
  if (!n || !n->IsSubTypeOf(SkmSketch)) return nullptr;
  ZOVBaseUnknown* base = static_cast<ZOVISpecObject*>(n);
  return dynamic_cast<ZOVSkmSketchFeature*>(base->GetExtension(MetaObject()));
}

ZOVSkmSketchFeature* ZOVSkmSketchFeature::OfElement(ZOVBaseUnknown* iElement) {
  ZOVSpecObject* e = ZOVSpecObject::NativeOf(iElement);
  if (!e) return nullptr;
  ZOVSkmSketchFeature* s = Of(static_cast<ZOVISpecObject*>(e->GetFatherObject()));
  // Having the sketch as father is not enough: Holds looks in the geometry and component lists, so
  // the plane element and the 2D axis, kept under other attributes, give null.
  return (s && s->Holds(static_cast<ZOVISpecObject*>(e))) ? s : nullptr;
}

int ZOVSkmSketchFeature::Holds(ZOVBaseUnknown* iElement) {
  ZOVSpecObject* self = GetNative();
  ZOVSpecObject* e = ZOVSpecObject::NativeOf(iElement);
  // The father test is cheap and settles most foreign elements before the lists are read.
  if (!e || e->GetFatherObject() != self) return 0;
  for (const char* list : {SkaGeometry, SkaComponents}) {
    ZOVISpecAttrKey* k = Key(list);
    if (!self->HasAttribute(k)) continue;
    ZOVListValZOVBaseUnknown_var values;
    self->ListObjects(k, values);
    for (int i = 1; i <= values.Size(); ++i)
      if (ZOVSpecObject::NativeOf(values[i]) == e) return 1;
  }
  return 0;
}

ZOVGeoFactory* ZOVSkmSketchFeature::GetGeometryFactory() {
  ZOVSpecContainer* c = GetNative()->GetContainer();
  if (c) {
    ZOVIPrtContainer_var part(static_cast<ZOVIContainer*>(c));
    if (part) {
      // The part's own factory is preferred, found by a cast or by asking for the interface.
      ZOVBaseUnknown_var g = part->GetGeometricContainer();
      if (auto* f = dynamic_cast<ZOVGeoFactory*>(g.get())) return f;
      ZOVGeoFactory_var queried(g.get());
      if (queried) return queried.get();
    }
  }
  // Without a part, the sketch makes a factory on first need and keeps it, so that later calls get
  // the same one. PlaneElement compares factories and depends on this.
  if (!_ownFactory) _ownFactory.Attach(ZOVGeoFactory::Create());
  return _ownFactory.get();
}

double ZOVSkmSketchFeature::GetTolerance() {
  ZOVGeoFactory* f = GetGeometryFactory();
  double t = f ? f->GetToleranceForDistances(2) : 1e-3;
  // Guards against a zero or negative tolerance, which would make every comparison with it
  // useless; 1e-3 also serves when there is no factory.
  return t > 0.0 ? t : 1e-3;
}

ZOVSpecObject* ZOVSkmSketchFeature::NewElement(const char* iType, bool iComponent) {
  ZOVSpecObject* self = GetNative();
  ZOVSpecContainer* c = self->GetContainer();
  if (!c || !iType) return nullptr;
  if (!c->IsCatalogOpen(ZOVSketcherCatalog) && FAILED(c->OpenCatalog(ZOVSketcherCatalog, ""))) return nullptr;
  ZOVISpecObject_var made = c->InstanciateStartUp(iType, "");
  ZOVSpecObject* e = ZOVSpecObject::NativeOf(made);
  if (!e) return nullptr;
  const char* list = iComponent ? SkaComponents : SkaGeometry;
  Ensure(self, list, tk_list, tk_component, sp_IN);
  // The new object counts as an element once it is in the list. If it can't be added it is removed
  // again, so the container keeps no stray object.
  if (FAILED(self->SetSpecObject(Key(list), made, 0, 0))) {
    e->remove(0);
    return nullptr;
  }
  return e;
}

void ZOVSkmSketchFeature::CurvePoints(ZOVSpecObject* iCurve, std::vector<ZOVSpecObject*>& oPoints) {
  if (!iCurve) return;
  // Attributes the object lacks are passed over, so a point or a line without a centre needs no
  // special case here.
  for (const char* a : {SkaStartPoint, SkaEndPoint, SkaCenter})
    if (ZOVSpecObject* p = HeldSpec(iCurve, a)) oPoints.push_back(p);
}

void ZOVSkmSketchFeature::CurvesUsing(ZOVSpecObject* iPoint, const char* iAttribute, std::vector<ZOVSpecObject*>& oCurves) {
  ZOVSpecObject* self = GetNative();
  ZOVISpecAttrKey* k = Key(SkaGeometry);
  if (!iPoint || !self->HasAttribute(k)) return;
  ZOVListValZOVBaseUnknown_var values;
  self->ListObjects(k, values);
  for (int i = 1; i <= values.Size(); ++i) {
    ZOVSpecObject* e = ZOVSpecObject::NativeOf(values[i]);
    if (!e || !e->IsSubTypeOf(Skm2DCurve)) continue;
    bool uses = false;
    for (const char* a : {SkaStartPoint, SkaEndPoint, SkaCenter})
      if ((!iAttribute || std::string(iAttribute) == a) && HeldSpec(e, a) == iPoint) uses = true;
    if (uses) oCurves.push_back(e);
  }
}

HRESULT ZOVSkmSketchFeature::RemoveElement(ZOVBaseUnknown* iElement) {
  ZOVSpecObject* e = ZOVSpecObject::NativeOf(iElement);
  if (!e || !Holds(static_cast<ZOVISpecObject*>(e))) return E_INVALIDARG;
  if (e->IsSubTypeOf(Skm2DPoint)) {
    std::vector<ZOVSpecObject*> users;
    CurvesUsing(e, nullptr, users);
    if (!users.empty()) return E_FAIL;  // a point that ends or centres a curve goes with the curve
  }
  std::vector<ZOVSpecObject*> points;
  // The points are collected before the removal, while the curve's attributes can still be read.
  CurvePoints(e, points);
  std::vector<ZOVISpecObject_var> keep;  // alive while the removals run
  keep.push_back(ZOVSpecObject::Dispatch(e));
  for (ZOVSpecObject* p : points) keep.push_back(ZOVSpecObject::Dispatch(p));
  e->remove(0);
  // Points go only when nothing else needs them. If lines A-B and B-C share B, removing A-B drops
  // A but keeps B, provided A is not a standalone point.
  for (ZOVSpecObject* p : points) DropOrphanPoint(p);
  GetNative()->Touch();
  return S_OK;
}

void ZOVSkmSketchFeature::DropOrphanPoint(ZOVSpecObject* iPoint) {
  // A point without a recorded role counts as standalone and is never dropped automatically.
  if (!iPoint || Integer(iPoint, SkaRole, ZOVSkmStandalonePoint) == ZOVSkmStandalonePoint) return;
  if (!Holds(static_cast<ZOVISpecObject*>(iPoint))) return;
  std::vector<ZOVSpecObject*> users;
  CurvesUsing(iPoint, nullptr, users);
  if (!users.empty()) return;
  ZOVISpecObject_var keep = ZOVSpecObject::Dispatch(iPoint);
  iPoint->remove(0);
}

bool ZOVSkmSketchFeature::Read(ZOVSkmSketchData& oData, ZOVSkmFault& oFault) {
  return ZOVSkmReadSketch(GetNative(), oData, oFault);
}

bool ZOVSkmSketchFeature::PlaneOf(ZOVBaseUnknown* iElement, ZOVMathPlane& oPlane) {
  // Accepts a plane, a planar face, or a body with exactly one face. With several faces there is
  // no single plane to choose, so the answer is false. oPlane is written only on success.
  ZOVGeometry_var g = ZOVSkmGeometryOf(iElement, {"ZOVPlane", "ZOVFace", "ZOVBody"});
  if (!g) return false;
  if (auto* p = dynamic_cast<ZOVPlane*>(g.get())) {
    oPlane = p->GetMathPlane();
    return true;
  }
  ZOVFace* face = dynamic_cast<ZOVFace*>(g.get());
  if (!face)
    if (auto* b = dynamic_cast<ZOVBody*>(g.get()))
      if (b->GetNbCells(2) == 1) face = dynamic_cast<ZOVFace*>(b->GetCell(2, 1));
  if (!face) return false;
  short orientation = 1;
  // A face may be oriented against its surface. The surface's plane is then inverted, so that the
  // normal returned is the face's own; the side and orientation tests elsewhere depend on it.
  auto* p = dynamic_cast<ZOVPlane*>(face->GetSurface(&orientation));
  if (!p) return false;
  oPlane = p->GetMathPlane();
  if (orientation < 0) oPlane.Invert();
  return true;
}

HRESULT ZOVSkmSketchFeature::WriteAxis(const ZOVMathPoint& iOrigin, const ZOVMathDirection& iH, const ZOVMathDirection& iV) {
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaAbsoluteAxis, tk_list, tk_double, sp_IN);
  ZOVISpecAttrKey* k = Key(SkaAbsoluteAxis);
  const double x[9] = {iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ(), iH.GetX(), iH.GetY(),
                       iH.GetZ(),      iV.GetX(),      iV.GetY(),      iV.GetZ()};
  // Nine existing entries are overwritten one by one; a list of another size is emptied and
  // refilled by appending at position 0. The order is origin, H, V. A failed write ends the loop
  // at once, leaving the later values unwritten.
  bool inPlace = self->GetListSize(k) == 9;
  if (!inPlace) self->UnsetAttributeValue(k);
  for (int i = 0; i < 9; ++i) {
    HRESULT rc = self->SetDouble(k, x[i], inPlace ? i + 1 : 0);
    if (FAILED(rc)) return rc;
  }
  return S_OK;
}

ZOVSpecObject* ZOVSkmSketchFeature::PlaneElement() {
  ZOVSpecObject* self = GetNative();
  // The element is created once and reused, so references to it survive changes of the axis; just
  // the plane geometry it holds is replaced.
  ZOVSpecObject* element = HeldSpec(self, SkaPlaneElement);
  if (!element) {
    ZOVSpecContainer* c = self->GetContainer();
    if (!c || (!c->IsCatalogOpen(ZOVSketcherCatalog) && FAILED(c->OpenCatalog(ZOVSketcherCatalog, ""))))
      return nullptr;
    ZOVISpecObject_var made = c->InstanciateStartUp(SkmSketchPlane, "");
    element = ZOVSpecObject::NativeOf(made);
    if (!element) return nullptr;
    Ensure(self, SkaPlaneElement, tk_component, tk_unknown, sp_OUT);
    if (FAILED(self->SetSpecObject(Key(SkaPlaneElement), made, 0, 0))) {
      element->remove(0);
      return nullptr;
    }
  }
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  // Without a readable axis the element is returned with its geometry untouched.
  if (!ZOVSkmReadAxis(self, o, h, v)) return element;
  ZOVGeoFactory* factory = GetGeometryFactory();
  auto* current = dynamic_cast<ZOVPlane*>(Held(element, SkaGeometryOut));
  // A plane is kept if it comes from the current factory and matches the axis within 1e-12. One
  // from another factory is replaced even when its axis is identical.
  if (current && current->GetFactory() == factory) {
    ZOVMathPlane p = current->GetMathPlane();
    if ((p.GetOrigin() - o).Norm() <= 1e-12 && SameDirection(p.GetFirstDirection(), h) &&
        SameDirection(p.GetSecondDirection(), v))
      return element;
  }
  ZOVPlane* plane = factory ? factory->CreatePlane(ZOVMathPlane(o, h, v)) : nullptr;
  if (!plane) return element;
  // The handle keeps the old plane alive while the attribute is switched to the new one. The old
  // plane is removed afterwards, so the element never refers to a removed plane.
  ZOVGeometry_var old(current);
  Ensure(element, SkaGeometryOut, tk_specobject, tk_unknown, sp_OUT);
  element->SetSpecObject(Key(SkaGeometryOut), plane, 0, 0);
  if (old && old->GetFactory() && old->GetFactory()->Contains(old)) old->GetFactory()->Remove(old);
  return element;
}

ZOVSpecObject* ZOVSkmSketchFeature::AxisElement() {
  ZOVSpecObject* self = GetNative();
  // Created on the first request and then reused, as with the plane element. An element that can't
  // be attached to the sketch is removed again.
  if (ZOVSpecObject* a = HeldSpec(self, SkaAxisElement)) return a;
  ZOVSpecContainer* c = self->GetContainer();
  if (!c || (!c->IsCatalogOpen(ZOVSketcherCatalog) && FAILED(c->OpenCatalog(ZOVSketcherCatalog, ""))))
    return nullptr;
  ZOVISpecObject_var made = c->InstanciateStartUp(Skm2DAxis, "");
  ZOVSpecObject* a = ZOVSpecObject::NativeOf(made);
  if (!a) return nullptr;
  Ensure(self, SkaAxisElement, tk_component, tk_unknown, sp_OUT);
  if (FAILED(self->SetSpecObject(Key(SkaAxisElement), made, 0, 0))) {
    a->remove(0);
    return nullptr;
  }
  return a;
}

// ---------------------------------------------------------------------------------------------
// Build

int ZOVSkmSketchFeature::Build() {
  ZOVSpecObject* self = GetNative();
  // A sketch that follows its support has no plane once the support lost its face.
  int positioning = 0;
  GetPositioningType(positioning);
  ZOVMathPlane supportPlane;
  // Applies to a sliding sketch whose follow flag is set. A support that had no plane when it was
  // set has flag 0 and doesn't stop the build.
  if (ZOVBaseUnknown* support = Held(self, SkaSupport))
    if (Integer(self, SkaFollowSupport, 0) != 0 && positioning == ZOVSkmSlidingOnSupport && !PlaneOf(support, supportPlane))
      Fail("SketchSupportLost", self->GetNameAsChar());
  // Must follow the check above, since FollowSupport merely answers false for a support without a
  // plane and the sketch would be built where it last stood. It comes before Read so that the axis
  // is settled when the data is read.
  FollowSupport();
  ZOVSkmSketchData data;
  ZOVSkmFault fault;
  if (!Read(data, fault)) Fail(fault.key, fault.element);
  const double tol = GetTolerance();
  if (!ZOVSkmCheckGeometry(data, tol, true, fault)) Fail(fault.key, fault.element);
  ZOVSkmTopology topology;
  ZOVSkmComputeTopology(data, tol, true, true, topology);
  ZOVGeoFactory* factory = GetGeometryFactory();
  std::string key, element;
  std::vector<std::pair<unsigned int, int>> origins;
  ZOVBody* body = ZOVSkmBuildBody(factory, data, topology, key, element, origins);
  if (!body) Fail(key, element);
  // Holds the new body until the function is left, also when a later step throws.
  ZOVBody_var held(body);

  ZOVSpecObject* result = ZOVMfModel::EnsureResultOut(self);
  if (!result) {
    // The factory owns the body's geometry, so it has to be removed there before the throw, or it
    // would remain without belonging to a result.
    factory->Remove(body);
    Fail("SketchBuildFailed", self->GetNameAsChar());
  }
  ZOVListValZOVBaseUnknown_var previous;
  // Listed before the new body is stored, so that these are the earlier bodies.
  ZOVMfModel::ListBodies(result, nullptr, previous);
  // Each cell is named after the element that made it, so that references to the sketch's edges
  // and vertices survive rebuilds and edits of other elements.
  std::unordered_map<unsigned int, std::string> names;
  for (const auto& [tag, position] : origins) names[tag] = data.elements[position].object->GetNameAsChar();
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(self));
  if (!report || FAILED(report->StoreNamed(body, names, 0))) {
    factory->Remove(body);
    Fail("SketchBuildFailed", self->GetNameAsChar());
  }
  // Reached only after the new body is stored: a build that fails before this point removes none
  // of the earlier bodies. The test against body protects the new one if it is in the list.
  for (int i = 1; i <= previous.Size(); ++i)
    if (auto* old = dynamic_cast<ZOVBody*>(previous[i].get()))
      if (old != body && old->GetFactory() && old->GetFactory()->Contains(old)) old->GetFactory()->Remove(old);
  _cellOrigins.clear();
  // Moving the names empties the local map, so this must come after StoreNamed has used it. As the
  // map changes only on success, a failed build leaves the previous cell origins in force.
  for (auto& [tag, name] : names) _cellOrigins[tag] = std::move(name);
  PlaneElement();
  return 0;
}

ZOVSpecObject* ZOVSkmSketchFeature::ElementOfCell(unsigned int iTag) {
  // Before the first successful build the map is empty and every tag gives null.
  auto it = _cellOrigins.find(iTag);
  if (it == _cellOrigins.end()) return nullptr;
  ZOVSpecObject* self = GetNative();
  ZOVListValZOVBaseUnknown_var values;
  if (self->HasAttribute(Key(SkaGeometry))) self->ListObjects(Key(SkaGeometry), values);
  for (int i = 1; i <= values.Size(); ++i)
    if (ZOVSpecObject* e = ZOVSpecObject::NativeOf(values[i]))
      if (it->second == e->GetNameAsChar()) return e;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// ZOVISketch

HRESULT ZOVSkmSketchFeature::GetAbsoluteAxis(ZOVMathPoint& oOrigin, ZOVMathDirection& oH, ZOVMathDirection& oV) {
  return ZOVSkmReadAxis(GetNative(), oOrigin, oH, oV) ? S_OK : E_FAIL;
}

HRESULT ZOVSkmSketchFeature::SetAbsoluteAxis(const ZOVMathPoint& iOrigin, const ZOVMathVector& iH,
                                             const ZOVMathVector& iV) {
  // Checked first because comparisons with NaN are false: a NaN vector would pass the length tests
  // below.
  if (!Finite(iOrigin) || !Finite(iH) || !Finite(iV)) return E_INVALIDARG;
  ZOVMathVector h = iH, v = iV;
  if (h.Norm() < 1e-12 || v.Norm() < 1e-12) return E_INVALIDARG;
  h.Normalize();
  v.Normalize();
  // H keeps its direction and V loses its part along H. For H = (2,0,0) and V = (1,1,0), h is
  // (1,0,0), v is (0.707,0.707,0) and w becomes (0,0.707,0), then (0,1,0). Nearly parallel vectors
  // leave almost nothing and are refused.
  ZOVMathVector w = v - h * (v * h);
  if (w.Norm() < 1e-9) return E_INVALIDARG;
  w.Normalize();
  HRESULT rc = WriteAxis(iOrigin, ZOVMathDirection(h), ZOVMathDirection(w));
  if (FAILED(rc)) return rc;
  PlaneElement();
  // An axis set while carried by the support is placed against the support as it is now.
  ZOVSpecObject* self = GetNative();
  ZOVMathPlane plane;
  // Without a new record, the next FollowSupport would apply support movements that took place
  // before this axis was set. Value 1 needs no record because that mode projects onto the current
  // plane each time.
  if (Integer(self, SkaFollowSupport, 0) == 2)
    if (ZOVBaseUnknown* support = Held(self, SkaSupport))
      if (PlaneOf(support, plane)) WriteSupportPlane(self, plane);
  return rc;
}

HRESULT ZOVSkmSketchFeature::GetMathPlane(ZOVMathPlane& oPlane) {
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  if (!ZOVSkmReadAxis(GetNative(), o, h, v)) return E_FAIL;
  oPlane = ZOVMathPlane(o, h, v);
  return S_OK;
}

HRESULT ZOVSkmSketchFeature::GetPlaneElement(ZOVISpecObject_var& oPlaneElement) {
  oPlaneElement = ZOVSpecObject::Dispatch(PlaneElement());
  return oPlaneElement ? S_OK : E_FAIL;
}

HRESULT ZOVSkmSketchFeature::GetSupport(ZOVISpecObject_var& oSupport) {
  // Having no support is a valid state: the handle is empty and the code is still S_OK.
  oSupport = ZOVISpecObject_var();
  ZOVBaseUnknown* s = Held(GetNative(), SkaSupport);
  if (s) oSupport = ZOVISpecObject_var(s);
  return S_OK;
}

HRESULT ZOVSkmSketchFeature::SetPlanarSupport(const ZOVISpecObject_var& iSupport, int iMode, int iOrientation) {
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaSupport, tk_specobject, tk_unknown, sp_IN);
  int type = 0;
  // Read before the support changes, because a type that was never written is derived from whether
  // there is a support.
  GetPositioningType(type);
  if (!iSupport) {
    self->UnsetAttributeValue(Key(SkaSupport));
    if (type == ZOVSkmSlidingOnSupport) SetPositioningType(ZOVSkmAbsoluteAxis);
    return S_OK;
  }
  ZOVMathPlane plane;
  const bool planar = PlaneOf(iSupport, plane);
  // Placing or orienting needs a plane. After this test, n is used below only when the support
  // really has one; any other support is merely recorded.
  if ((iMode == 1 || iOrientation == 1) && !planar) return E_FAIL;
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  if (!ZOVSkmReadAxis(self, o, h, v)) return E_FAIL;
  bool moved = false;
  const ZOVMathDirection& n = plane.GetNormal();
  if (iMode == 1) {
    PlaceOnPlane(plane, o, h, v);
    moved = true;
  }
  // Reversing V alone turns the normal H ^ V round and keeps the origin and H. After PlaceOnPlane
  // the normal already agrees, so this concerns a sketch that was not moved onto the plane.
  if (iOrientation == 1 && ((h ^ v) * n) < 0.0) {
    v = -v;
    moved = true;
  }
  if (moved) {
    HRESULT rc = WriteAxis(o, h, v);
    if (FAILED(rc)) return rc;
    PlaneElement();
  }
  HRESULT rc = self->SetSpecObject(Key(SkaSupport), iSupport, 0, 0);
  if (FAILED(rc)) return rc;
  Ensure(self, SkaFollowSupport, tk_integer, tk_unknown, sp_NEUTRAL);
  // Stores how FollowSupport will act: 1 keeps the sketch lying on the plane, 2 carries it along
  // at its present offset, 0 leaves it alone because the support has no plane.
  self->SetInteger(Key(SkaFollowSupport), iMode == 1 ? 1 : planar ? 2 : 0);
  if (iMode != 1 && planar) WriteSupportPlane(self, plane);
  // Only an absolute sketch becomes sliding; one positioned on supports keeps its type.
  if (type == ZOVSkmAbsoluteAxis) SetPositioningType(ZOVSkmSlidingOnSupport);
  return S_OK;
}

void ZOVSkmSketchFeature::PlaceOnPlane(const ZOVMathPlane& iPlane, ZOVMathPoint& ioOrigin, ZOVMathDirection& ioH,
                                       ZOVMathDirection& ioV) {
  const ZOVMathDirection& n = iPlane.GetNormal();
  // The origin drops onto the plane, H is projected into it and V is rebuilt as n ^ H, so H ^ V
  // agrees with the normal. With n = (0,0,1) and H along (1,0,1), H ends up along (1,0,0) and V
  // along (0,1,0).
  ioOrigin = iPlane.Project(ioOrigin);
  ZOVMathVector inPlane = ioH - n * (ioH * n);
  // H perpendicular to the plane has no projection, so the plane's first direction takes its
  // place.
  if (inPlane.Norm() < 1e-9) inPlane = iPlane.GetFirstDirection();
  ioH = ZOVMathDirection(inPlane);
  ioV = ZOVMathDirection(n ^ ioH);
}

bool ZOVSkmSketchFeature::FollowSupport() {
  ZOVSpecObject* self = GetNative();
  int type = 0;
  GetPositioningType(type);
  ZOVBaseUnknown* support = Held(self, SkaSupport);
  ZOVMathPlane plane;
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  const int follow = Integer(self, SkaFollowSupport, 0);
  // False here means that nothing was written, not that an error occurred; Build ignores the
  // result.
  if ((follow != 1 && follow != 2) || type != ZOVSkmSlidingOnSupport || !support || !PlaneOf(support, plane) ||
      !ZOVSkmReadAxis(self, o, h, v))
    return false;
  if (follow == 2) {
    // Carried along: the axis keeps its offset, side and directions relative to the plane, and is
    // left as it is while the plane stays.
    ZOVMathPoint o0;
    ZOVMathVector n0;
    // Without a recorded plane there is nothing to measure the movement from, so the axis stays
    // where it is.
    if (!ReadSupportPlane(self, o0, n0)) return false;
    n0.Normalize();
    const ZOVMathVector n1(plane.GetNormal());
    const ZOVMathPoint& o1 = plane.GetOrigin();
    const double offset = (o - o0) * n0;
    if (SameDirection(n0, n1)) {
      // The distance the plane moved along its normal. With the axis at height 5 over a plane at 0
      // that is now at 10, offset is 5, the present height is -5 and shift is 10, which puts the
      // axis at 15. A plane whose origin slides within itself gives 0, and nothing is written.
      const double shift = offset - (o - o1) * n1;
      if (std::fabs(shift) <= 1e-12) return false;
      // The new plane is recorded together with the move; otherwise the next call would measure
      // from the old plane and move the sketch again.
      WriteSupportPlane(self, plane);
      return SUCCEEDED(WriteAxis(o + n1 * shift, h, v));
    }
    // The origin is taken down to the old plane, projected onto the new one and raised again by
    // the same offset along the new normal, so a sketch keeps its distance and side when the
    // support tilts.
    const ZOVMathPoint foot = o - n0 * offset;
    const ZOVMathPoint onNew = foot - n1 * ((foot - o1) * n1);
    // A unit vector in the old plane, as Rotate needs for exactly opposite normals. It is H's part
    // in that plane, or V's when H is perpendicular to it.
    ZOVMathVector turn = ZOVMathVector(h) - n0 * (ZOVMathVector(h) * n0);
    if (turn.Norm() < 1e-9) turn = ZOVMathVector(v) - n0 * (ZOVMathVector(v) * n0);
    turn.Normalize();
    const ZOVMathVector h1 = Rotate(h, n0, n1, turn), v1 = Rotate(v, n0, n1, turn);
    WriteSupportPlane(self, plane);
    // V is made perpendicular to H again, so rounding in the rotation doesn't build up over many
    // updates.
    return SUCCEEDED(WriteAxis(onNew + n1 * offset, ZOVMathDirection(h1), ZOVMathDirection(v1 - h1 * (v1 * h1))));
  }
  // PlaceOnPlane always yields a normal that agrees with the plane's, so the side is noted first
  // and restored by reversing V.
  const bool opposite = ((h ^ v) * plane.GetNormal()) < 0.0;
  ZOVMathPoint o2 = o;
  ZOVMathDirection h2 = h, v2 = v;
  PlaceOnPlane(plane, o2, h2, v2);
  if (opposite) v2 = -v2;
  // An axis already in place is not rewritten.
  if ((o2 - o).Norm() <= 1e-12 && SameDirection(h2, h) && SameDirection(v2, v)) return false;
  return SUCCEEDED(WriteAxis(o2, h2, v2));
}

HRESULT ZOVSkmSketchFeature::OpenEdition(int) {
  ++_editionDepth;
  return S_OK;
}

HRESULT ZOVSkmSketchFeature::CloseEdition(int, int) {
  // A close without a matching open is refused, so the depth can't become negative.
  if (_editionDepth <= 0) return E_FAIL;
  // The edits made the sketch out of date already; what they imply follows them.
  if (--_editionDepth == 0) {
    std::vector<ZOVSpecObject*> moved;
    AlignDerived(nullptr, 0xFF, 0, moved);
  }
  return S_OK;
}

int ZOVSkmSketchFeature::IsEditionOpen() { return _editionDepth > 0 ? 1 : 0; }

HRESULT ZOVSkmSketchFeature::GetAxis(ZOVISpecObject_var& oAxis) {
  oAxis = ZOVSpecObject::Dispatch(HeldSpec(GetNative(), SkaRevolutionAxis));
  return oAxis ? S_OK : E_FAIL;
}

HRESULT ZOVSkmSketchFeature::SetAxis(const ZOVISpecObject_var& iAxis) {
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaRevolutionAxis, tk_specobject, tk_unknown, sp_NEUTRAL);
  if (!iAxis) {
    self->UnsetAttributeValue(Key(SkaRevolutionAxis));
    return S_OK;
  }
  ZOVSpecObject* a = ZOVSpecObject::NativeOf(iAxis);
  // The axis must be a line held by this very sketch; an empty handle clears it instead.
  if (!a || !a->IsSubTypeOf(Skm2DLine) || !Holds(iAxis)) return E_INVALIDARG;
  return self->SetSpecObject(Key(SkaRevolutionAxis), iAxis, 0, 0);
}

HRESULT ZOVSkmSketchFeature::Get2DAxis(ZOVI2DAxis_var& oAxis) {
  oAxis = ZOVI2DAxis_var();
  ZOVSpecObject* a = AxisElement();
  if (!a) return E_FAIL;
  oAxis = ZOVI2DAxis_var(static_cast<ZOVISpecObject*>(a));
  return oAxis ? S_OK : E_FAIL;
}

HRESULT ZOVSkmSketchFeature::SetAutoNameFather(const ZOVISpecObject_var& iFather) {
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaAutoNameFather, tk_specobject, tk_unknown, sp_NEUTRAL);
  // The comma operator clears the attribute and then answers S_OK whatever the clearing returned.
  if (!iFather) return self->UnsetAttributeValue(Key(SkaAutoNameFather)), S_OK;
  return self->SetSpecObject(Key(SkaAutoNameFather), iFather, 0, 0);
}

HRESULT ZOVSkmSketchFeature::GetAutoNameFather(ZOVISpecObject_var& oFather) {
  oFather = ZOVSpecObject::Dispatch(HeldSpec(GetNative(), SkaAutoNameFather));
  return S_OK;
}

HRESULT ZOVSkmSketchFeature::Evaluate() {
  std::vector<ZOVSpecObject*> moved;
  HRESULT rc = AlignDerived(nullptr, 0xFF, 0, moved);
  // Done even when the alignment failed; the caller still gets the alignment's code.
  GetNative()->Touch();
  return rc;
}

HRESULT ZOVSkmSketchFeature::AlignDerived(ZOVSpecObject* iOnly, int iKinds, int iForce,
                                          std::vector<ZOVSpecObject*>& oMoved) {
  ZOVSkmSketchData data;
  ZOVSkmFault fault;
  if (!Read(data, fault)) return E_FAIL;
  auto writePoint = [&](int iPoint) {
    ZOVSkmElement& p = data.elements[iPoint];
    double u = 0.0, v = 0.0;
    p.object->GetDoubleValue(Key(SkaU), u);
    p.object->GetDoubleValue(Key(SkaV), v);
    // Coordinates within 1e-12 of the stored ones are not written, so an unchanged sketch gets no
    // new values and the point isn't reported as moved.
    if (std::fabs(u - p.a[0]) <= 1e-12 && std::fabs(v - p.a[1]) <= 1e-12) return false;
    p.object->SetDouble(Key(SkaU), p.a[0]);
    p.object->SetDouble(Key(SkaV), p.a[1]);
    return true;
  };
  for (size_t i = 0; i < data.elements.size(); ++i) {
    ZOVSkmElement& e = data.elements[i];
    // A null iOnly handles every element. The bits of iKinds choose the kinds: 1 for points, 2 for
    // lines, 4 for circle arcs, so 5 takes points and arcs but leaves lines alone.
    if (iOnly && e.object != iOnly) continue;
    const bool projected = Held(e.object, SkaSource) != nullptr;
    bool moved = false, looked = false;
    if (e.type == ZOVSkmPointType && projected && (iKinds & 1)) {
      looked = true;
      moved = writePoint((int)i);
    } else if (e.type == ZOVSkmLineType && projected && (iKinds & 2)) {
      looked = true;
      // Both calls stand outside the || on purpose: joined directly, a moved start point would
      // skip the writing of the end point.
      bool m1 = writePoint(e.startPoint), m2 = writePoint(e.endPoint);
      moved = m1 || m2;
    } else if (e.type == ZOVSkmCircleType && !e.full && (iKinds & 4)) {
      // Arcs have their end points aligned even when they are not projected, but iForce reports an
      // unmoved arc only if it is projected. Full circles are left out, as they have no ends to
      // align.
      looked = projected;
      bool m1 = writePoint(e.startPoint), m2 = writePoint(e.endPoint);
      moved = m1 || m2;
    }
    if (moved || (looked && iForce)) oMoved.push_back(e.object);
  }
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// ZOVISketchPositioning

HRESULT ZOVSkmSketchFeature::GetPositioningType(int& oType) {
  ZOVSpecObject* self = GetNative();
  oType = Integer(self, SkaPositioningType, 0);
  // A stored 0 or a missing value means the type was never chosen; it then follows from whether a
  // support is held.
  if (oType == 0) oType = Held(self, SkaSupport) ? ZOVSkmSlidingOnSupport : ZOVSkmAbsoluteAxis;
  return S_OK;
}

HRESULT ZOVSkmSketchFeature::SetPositioningType(int iType) {
  if (iType != ZOVSkmPositionedOnSupports && iType != ZOVSkmSlidingOnSupport && iType != ZOVSkmAbsoluteAxis)
    return E_INVALIDARG;
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaPositioningType, tk_integer, tk_unknown, sp_IN);
  if (Integer(self, SkaPositioningType, 0) == iType) return S_OK;
  return self->SetInteger(Key(SkaPositioningType), iType);
}

HRESULT ZOVSkmSketchFeature::GetPositioningSupports(ZOVListValZOVISpecObject_var& ioSupports) {
  ZOVSpecObject* self = GetNative();
  ZOVISpecAttrKey* k = Key(SkaPositioningSupports);
  if (self->HasAttribute(k)) self->ListSpecObjects(k, ioSupports);
  return S_OK;
}

HRESULT ZOVSkmSketchFeature::SetPositioningSupports(const ZOVListValZOVISpecObject_var& iSupports) {
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaPositioningSupports, tk_list, tk_specobject, sp_IN);
  ZOVISpecAttrKey* k = Key(SkaPositioningSupports);
  // The new list replaces the old one. Empty handles are skipped, so A, empty, B is stored as A, B
  // and the positions close up.
  self->UnsetAttributeValue(k);
  for (int i = 1; i <= iSupports.Size(); ++i)
    if (iSupports[i]) self->SetSpecObject(k, iSupports[i], 0, 0);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// ZOVISketchProperties

HRESULT ZOVSkmSketchFeature::SetProperty(int iProperty, int iValue) {
  if (iProperty < 1) return E_INVALIDARG;
  ZOVSpecObject* self = GetNative();
  Ensure(self, SkaProperties, tk_list, tk_integer, sp_NEUTRAL);
  ZOVISpecAttrKey* k = Key(SkaProperties);
  int current = 0;
  GetProperty(iProperty, current);
  // The size test matters for zeros: GetProperty gives 0 for a missing entry, so setting property
  // 3 to 0 on an empty list still has to extend it.
  if (current == iValue && self->GetListSize(k) >= iProperty) return S_OK;
  while (self->GetListSize(k) < iProperty) self->SetInteger(k, 0, 0);
  // The list was padded with zeros up to this position. Setting property 3 to 5 on an empty list
  // gives 0, 0, 0 and then 0, 0, 5.
  return self->SetInteger(k, iValue, iProperty);
}

HRESULT ZOVSkmSketchFeature::GetProperty(int iProperty, int& oValue) {
  oValue = 0;
  if (iProperty < 1) return E_INVALIDARG;
  ZOVSpecObject* self = GetNative();
  ZOVISpecAttrKey* k = Key(SkaProperties);
  // A property beyond the end of the list reads as 0 with S_OK; only a number below 1 is an error.
  if (self->HasAttribute(k) && self->GetListSize(k) >= iProperty) self->GetIntegerValue(k, oValue, iProperty);
  return S_OK;
}
