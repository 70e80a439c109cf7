#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The plane touching a surface: rebuilt from its support face and its element at each update, so
// that what lies on it follows the face when the part changes.
#include <cmath>
#include <memory>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVDistanceMinPtSur.h"
#include "ZOVGeoFactory.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVIMfGeom.h"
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

// The first cell of that dimension among the cells, or null.
ZOVCell* FirstOf(ZOVListPtrZOVCell& iCells, int iDimension) {
  for (ZOVCell* c : iCells)
    if (c && c->GetDimension() == iDimension) return c;
  return nullptr;
}

// The point of an element: a selected vertex, a point geometry, or the first vertex of its body.
bool PointOf(ZOVBaseUnknown* iElement, ZOVMathPoint& oPoint) {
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

}  // namespace

class ZOVLudPlaneOnSurfaceFeature : public ZOVMfMechanicalFeature, public virtual ZOVILudPlaneOnSurface {
  ZOVDeclareClass;

 public:
  int Build() override;
  HRESULT SetPoint(const ZOVMathPoint& iPoint) override {
    const double v[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
    for (double c : v)
      if (!std::isfinite(c)) return E_INVALIDARG;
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
  ZOVISpecObject_var support = GetSupport();
  ZOVListPtrZOVCell cells;
  if (!support || FAILED(ZOVBRepDecode(support.get(), nullptr, cells))) Fail("LudBadReference", self);
  struct Release {
    ZOVListPtrZOVCell& cells;
    ~Release() {
      for (ZOVCell* c : cells) c->Release();
    }
  } release{cells};
  auto* face = dynamic_cast<ZOVFace*>(FirstOf(cells, 2));
  if (!face || !face->GetSurface()) Fail("LudBadReference", self);
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(static_cast<ZOVISpecObject*>(self)));
  ZOVDistanceMinPtSur projection(factory, config, from, face->GetSurface(), nullptr, face);
  ZOVTry { projection.Run(); }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    if (config) config->Release();
    Fail("LudFailed", self);
  }
  ZOVEndTry;
  if (config) config->Release();
  ZOVSurParam param;
  ZOVSurface* surface = nullptr;
  ZOVPoint* foot = projection.GetPoint();
  if (!foot || !projection.GetPointOnSurface(param, surface) || !surface) {
    if (foot) factory->Remove(foot);
    Fail("LudFailed", self);
  }
  const ZOVMathPoint at = foot->GetMathPoint();
  factory->Remove(foot);
  const ZOVMathDirection normal = face->EvalNormal(param, 1);

  const gp_Pln plane(gp_Pnt(at.GetX(), at.GetY(), at.GetZ()), gp_Dir(normal.GetX(), normal.GetY(), normal.GetZ()));
  BRepBuilderAPI_MakeFace made(plane, -kHalfSize, kHalfSize, -kHalfSize, kHalfSize);
  if (!made.IsDone()) Fail("LudFailed", self);
  ZOVBody_var body(ZOVOccCreateBody(factory, made.Face()));
  if (!body) Fail("LudFailed", self);
  // The new face replaces the last build's.
  ZOVISpecAttrKey* skin = self->GetAttrKey("Skin");
  ZOVListValZOVBaseUnknown_var previous;
  if (self->TestAttributeValue(skin)) self->ListObjects(skin, previous);
  while (self->GetListSize(skin) > 0) self->RemovePosition(skin, 1);
  if (FAILED(self->SetSpecObject(skin, body.get(), 0, 0))) {
    factory->Remove(body.get());
    Fail("LudFailed", self);
  }
  for (int i = 1; i <= previous.Size(); ++i)
    if (auto* old = dynamic_cast<ZOVBody*>(previous[i].get()))
      if (old != body.get() && factory->Contains(old)) factory->Remove(old);
  return 0;
}
