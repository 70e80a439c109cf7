#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The plane touching a surface and the point on a surface: rebuilt from their support face and
// their elements at each update, so that what lies on them follows the face when the part changes;
// the direction whose components are length parameters.
#include <algorithm>
#include <cmath>
#include <memory>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVDistanceMinPtSur.h"
#include "ZOVGeoFactory.h"
#include "ZOVILudDirection.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVILudPointOnSurface.h"
#include "ZOVIVogParm.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVIPrtContainer.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVOccAccess.h"
#include "ZOVPoint.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"
#include "ZOVTopology.h"

namespace {

using ZOVLud::FactoryOf;
using ZOVLud::Fail;
using ZOVLud::Held;

const char* const kCoordinates[3] = {"PointX", "PointY", "PointZ"};
// Half the side of the square face standing for the plane.
const double kHalfSize = 1.0e4;
// The longest step of a walk on a face (mm).
const double kWalkStep = 0.05;

// The first cell of that dimension among the cells, or null.
ZOVCell* FirstOf(ZOVListPtrZOVCell& iCells, int iDimension) {
  for (ZOVCell* c : iCells)
    if (c && c->GetDimension() == iDimension) return c;
  return nullptr;
}

// The point of an element: a point reference or point element, a selected vertex, a point
// geometry, or the first vertex of its body.
bool PointOf(ZOVBaseUnknown* iElement, ZOVMathPoint& oPoint) {
  if (ZOVLud::PointOfElement(iElement, oPoint)) return true;
  ZOVListPtrZOVCell cells;
  if (SUCCEEDED(ZOVBRepDecode(iElement, nullptr, cells))) {
    auto* vertex = dynamic_cast<ZOVVertex*>(FirstOf(cells, 0));
    if (vertex) oPoint = vertex->GetMathPoint();
    for (ZOVCell* c : cells) c->Release();
    return vertex != nullptr;
  }
  ZOVIMfGeom_var geom(iElement);
  ZOVBaseUnknown_var result = geom ? geom->GetBodyResult() : ZOVBaseUnknown_var();
  if (auto* point = dynamic_cast<ZOVPoint*>(result.get())) {
    oPoint = point->GetMathPoint();
    return true;
  }
  ZOVBody* body = dynamic_cast<ZOVBody*>(result.get());
  if (!body) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> held(ZOVISpecObject_var(iElement) ?
        ZOVISpecObject_var(iElement)->GetImplementationValue("ZOVBody") : nullptr);
    if (held && held->Size() > 0) body = dynamic_cast<ZOVBody*>((*held)[1].get());
  }
  auto* vertex = body && body->GetNbCells(0) > 0 ? dynamic_cast<ZOVVertex*>(body->GetCell(0, 1)) : nullptr;
  if (vertex) oPoint = vertex->GetMathPoint();
  return vertex != nullptr;
}

// The support's first face (its cells released by the caller through oCells), or null.
ZOVFace* SupportFace(const ZOVISpecObject_var& iSupport, ZOVListPtrZOVCell& oCells) {
  if (!iSupport || FAILED(ZOVBRepDecode(iSupport.get(), nullptr, oCells))) return nullptr;
  auto* face = dynamic_cast<ZOVFace*>(FirstOf(oCells, 2));
  return face && face->GetSurface() ? face : nullptr;
}

struct ReleaseCells {
  ZOVListPtrZOVCell& cells;
  ~ReleaseCells() {
    for (ZOVCell* c : cells) c->Release();
  }
};

// The face's point nearest iFrom and the face's outer normal there; false when the projection fails.
bool Foot(ZOVSpecObject* iFeature, ZOVGeoFactory* iFactory, ZOVFace* iFace, const ZOVMathPoint& iFrom,
          ZOVMathPoint& oAt, ZOVMathDirection& oNormal) {
  ZOVSoftwareConfiguration* config =
      ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(static_cast<ZOVISpecObject*>(iFeature)));
  ZOVDistanceMinPtSur projection(iFactory, config, iFrom, iFace->GetSurface(), nullptr, iFace);
  bool ran = true;
  ZOVTry { projection.Run(); }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    ran = false;
  }
  ZOVEndTry;
  if (config) config->Release();
  if (!ran) return false;
  ZOVSurParam param;
  ZOVSurface* surface = nullptr;
  ZOVPoint* foot = projection.GetPoint();
  const bool found = foot && projection.GetPointOnSurface(param, surface) && surface;
  if (foot) {
    oAt = foot->GetMathPoint();
    iFactory->Remove(foot);
  }
  if (found) oNormal = iFace->EvalNormal(param, 1);
  return found;
}

// The stored value of a parameter held under the attribute (millimetres for a length).
bool StoredValue(ZOVSpecObject* iFeature, const char* iName, double& oValue) {
  ZOVIParmAsStored_var parm(Held(iFeature, iName).get());
  return parm && SUCCEEDED(parm->GetValueStored(oValue));
}

// Replaces the feature's body under "Skin" by the new one (the last build's removed), named as its
// result.
void StoreSkin(ZOVSpecObject* iFeature, ZOVGeoFactory* iFactory, ZOVBody* iBody) {
  ZOVISpecAttrKey* skin = iFeature->GetAttrKey("Skin");
  ZOVListValZOVBaseUnknown_var previous;
  if (iFeature->TestAttributeValue(skin)) iFeature->ListObjects(skin, previous);
  while (iFeature->GetListSize(skin) > 0) iFeature->RemovePosition(skin, 1);
  if (FAILED(iFeature->SetSpecObject(skin, iBody, 0, 0))) {
    iFactory->Remove(iBody);
    Fail("LudFailed", iFeature);
  }
  for (int i = 1; i <= previous.Size(); ++i)
    if (auto* old = dynamic_cast<ZOVBody*>(previous[i].get()))
      if (old != iBody && iFactory->Contains(old)) iFactory->Remove(old);
  ZOVLud::NameSkin(static_cast<ZOVISpecObject*>(iFeature));
}

}  // namespace

class ZOVLudPlaneOnSurfaceFeature : public ZOVMfMechanicalFeature, public virtual ZOVILudPlaneOnSurface {
  ZOVDeclareClass;

 public:
  int Build() override;
  HRESULT SetPoint(const ZOVMathPoint& iPoint) override {
    const double v[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
    for (double c : v)
      if (!std::isfinite(c)) return E_INVALIDARG;
    // A point on a surface placing the plane starts from the point now.
    if (ZOVILudPointOnSurface_var onSurface{GetElement().get()}) return onSurface->SetStartPoint(iPoint);
    ZOVSpecObject* self = GetNative();
    for (int i = 0; i < 3; ++i)
      if (FAILED(self->SetDouble(self->GetAttrKey(kCoordinates[i]), v[i]))) return E_FAIL;
    self->Touch();
    return S_OK;
  }
  HRESULT GetPoint(ZOVMathPoint& oPoint) override {
    ZOVSpecObject* self = GetNative();
    double v[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
      if (FAILED(self->GetDoubleValue(self->GetAttrKey(kCoordinates[i]), v[i]))) return E_FAIL;
    oPoint = ZOVMathPoint(v[0], v[1], v[2]);
    return S_OK;
  }
  ZOVISpecObject_var GetSupport() override { return Held(GetNative(), "Support"); }
  ZOVISpecObject_var GetElement() override { return Held(GetNative(), "Element"); }
};

ZOVImplementClass(ZOVLudPlaneOnSurfaceFeature, DataExtension, ZOVMfMechanicalFeature, "LudPlaneOnSurface");
ZOVImplementBOA(ZOVISpecObject, ZOVLudPlaneOnSurfaceFeature);
ZOVImplementBOA(ZOVILudPlaneOnSurface, ZOVLudPlaneOnSurfaceFeature);

int ZOVLudPlaneOnSurfaceFeature::Build() {
  ZOVSpecObject* self = GetNative();
  ZOVGeoFactory* factory = FactoryOf(self);
  if (!factory) Fail("LudNoInput", self);
  ZOVMathPoint from;
  ZOVISpecObject_var element = GetElement();
  if (element ? !PointOf(element.get(), from) : FAILED(GetPoint(from))) Fail("LudBadReference", self);

  // The face's point nearest the point, and the face's outer normal there.
  ZOVListPtrZOVCell cells;
  ReleaseCells release{cells};
  ZOVFace* face = SupportFace(GetSupport(), cells);
  if (!face) Fail("LudBadReference", self);
  ZOVMathPoint at;
  ZOVMathDirection normal;
  if (!Foot(self, factory, face, from, at, normal)) Fail("LudFailed", self);

  const gp_Pln plane(gp_Pnt(at.GetX(), at.GetY(), at.GetZ()), gp_Dir(normal.GetX(), normal.GetY(), normal.GetZ()));
  BRepBuilderAPI_MakeFace made(plane, -kHalfSize, kHalfSize, -kHalfSize, kHalfSize);
  if (!made.IsDone()) Fail("LudFailed", self);
  ZOVBody_var body(ZOVOccCreateBody(factory, made.Face()));
  if (!body) Fail("LudFailed", self);
  StoreSkin(self, factory, body.get());
  return 0;
}

// ---------------------------------------------------------------------------------------------

class ZOVLudPointOnSurfaceFeature : public ZOVMfMechanicalFeature, public virtual ZOVILudPointOnSurface {
  ZOVDeclareClass;

 public:
  int Build() override;
  ZOVISpecObject_var GetSupport() override { return Held(GetNative(), "Support"); }
  ZOVISpecObject_var GetPointElement() override { return Held(GetNative(), "Point"); }
  ZOVISpecObject_var GetDirection() override { return Held(GetNative(), "Direction"); }
  ZOVISpecObject_var GetLength() override { return Held(GetNative(), "Length"); }
  HRESULT SetStartPoint(const ZOVMathPoint& iPoint) override {
    const double v[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
    for (double c : v)
      if (!std::isfinite(c)) return E_INVALIDARG;
    ZOVISpecObject_var element = GetPointElement();
    ZOVILudDirection_var reference(element.get());
    ZOVSpecObject* point = ZOVSpecObject::NativeOf(element.get());
    if (!reference || reference->GetReferenceKind() != 0 || !point) return E_FAIL;
    ZOVISpecAttrKey* key = point->GetAttrKey("Origin");
    if (!key || point->GetListSize(key) != 3) return E_FAIL;
    for (int i = 0; i < 3; ++i)
      if (FAILED(point->SetDouble(key, v[i], i + 1))) return E_FAIL;
    point->Touch();
    GetNative()->Touch();
    return S_OK;
  }
};

ZOVImplementClass(ZOVLudPointOnSurfaceFeature, DataExtension, ZOVMfMechanicalFeature, "LudPointOnSurface");
ZOVImplementBOA(ZOVISpecObject, ZOVLudPointOnSurfaceFeature);
ZOVImplementBOA(ZOVILudPointOnSurface, ZOVLudPointOnSurfaceFeature);

// A point on a surface is a zero-dimension result: its body is the vertex it walks to.
class ZOVLudPointOnSurfaceZeroDimExt : public virtual ZOVIMfZeroDimResult {
  ZOVDeclareClass;
};
ZOVImplementClass(ZOVLudPointOnSurfaceZeroDimExt, DataExtension, ZOVBaseUnknown, "LudPointOnSurface");
ZOVImplementBOA(ZOVIMfZeroDimResult, ZOVLudPointOnSurfaceZeroDimExt);

int ZOVLudPointOnSurfaceFeature::Build() {
  ZOVSpecObject* self = GetNative();
  ZOVGeoFactory* factory = FactoryOf(self);
  if (!factory) Fail("LudNoInput", self);
  ZOVMathPoint from;
  ZOVISpecObject_var element = GetPointElement();
  if (!element || !PointOf(element.get(), from)) Fail("LudBadReference", self);
  double length = 0.0;
  if (!StoredValue(self, "Length", length) || !std::isfinite(length)) Fail("LudBadReference", self);
  ZOVMathVector direction;
  ZOVILudDirection_var along(GetDirection().get());
  if (length != 0.0 && (!along || FAILED(along->GetDirection(direction)))) Fail("LudBadReference", self);

  ZOVListPtrZOVCell cells;
  ReleaseCells release{cells};
  ZOVFace* face = SupportFace(GetSupport(), cells);
  if (!face) Fail("LudBadReference", self);
  ZOVMathPoint at;
  ZOVMathDirection normal;
  if (!Foot(self, factory, face, from, at, normal)) Fail("LudFailed", self);
  // The walk on the face: short steps along the direction laid in the tangent plane, each brought
  // back onto the face, until the distance walked on it makes the length.
  const double sense = length < 0.0 ? -1.0 : 1.0;
  double remaining = std::fabs(length);
  for (int guard = 0; remaining > 1e-9; ++guard) {
    if (guard > 200000) Fail("LudFailed", self);
    const ZOVMathVector n(normal);
    ZOVMathVector tangent = direction - n * (direction * n);
    if (tangent.Norm() < 1e-12) Fail("LudFailed", self);
    tangent = tangent * (sense / tangent.Norm());
    const ZOVMathPoint before = at;
    if (!Foot(self, factory, face, before + tangent * std::min(kWalkStep, remaining), at, normal))
      Fail("LudFailed", self);
    const double moved = (at - before).Norm();
    if (moved < 1e-12) Fail("LudFailed", self);
    remaining -= moved;
  }

  BRepBuilderAPI_MakeVertex made(gp_Pnt(at.GetX(), at.GetY(), at.GetZ()));
  ZOVBody_var body(ZOVOccCreateBody(factory, made.Vertex()));
  if (!body) Fail("LudFailed", self);
  StoreSkin(self, factory, body.get());
  return 0;
}

// ---------------------------------------------------------------------------------------------

// A direction whose components are three length parameters.
class ZOVLudDirectionByComponentsExt : public virtual ZOVILudDirection {
  ZOVDeclareClass;

 public:
  int GetReferenceKind() override { return 1; }
  HRESULT GetOrigin(ZOVMathPoint& oOrigin) override {
    oOrigin = ZOVMathPoint(0.0, 0.0, 0.0);
    return S_OK;
  }
  HRESULT GetDirection(ZOVMathVector& oDirection) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    double v[3] = {0, 0, 0};
    const char* names[3] = {"X", "Y", "Z"};
    for (int i = 0; i < 3; ++i)
      if (!self || !StoredValue(self, names[i], v[i])) return E_FAIL;
    oDirection = ZOVMathVector(v[0], v[1], v[2]);
    return S_OK;
  }
  HRESULT GetSecondDirection(ZOVMathVector&) override { return E_FAIL; }
};
ZOVImplementClass(ZOVLudDirectionByComponentsExt, DataExtension, ZOVBaseUnknown, "LudDirectionByComponents");
ZOVImplementBOA(ZOVILudDirection, ZOVLudDirectionByComponentsExt);
