// Images of points, curves, surfaces and bodies by a transformation.
#include <BRepBuilderAPI_Transform.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include "ZOVOccAccess.h"
#include "ZOVTransfoManager.h"

// Nothing is computed here: the transformation is copied into the operator, so a later change to
// the caller's own has no effect on the run.
ZOVTransfoManager::ZOVTransfoManager(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                     const ZOVMathTransformation& iTransformation, int iType)
    : ZOVTopOperator(iFactory, iTopData), _transformation(iTransformation), _type(iType) {}

ZOVTransfoManager::~ZOVTransfoManager() = default;

// An object is listed once however often it is added, so the run makes one image of it. Its image
// pointer stays null until then.
void ZOVTransfoManager::Add(ZOVGeometry* iObject) {
  if (!iObject) return;
  if (!dynamic_cast<ZOVPoint*>(iObject) && !dynamic_cast<ZOVCurve*>(iObject) && !dynamic_cast<ZOVSurface*>(iObject) &&
      !dynamic_cast<ZOVBody*>(iObject))
    return;
  for (const auto& o : _objects)
    if (o.first.get() == iObject) return;
  _objects.push_back({iObject, nullptr});
}

// Objects are matched by address, not by geometry. Null means either that the object was never
// added or that it has no image yet.
ZOVGeometry* ZOVTransfoManager::ReadImage(ZOVGeometry* iObject) const {
  for (const auto& o : _objects)
    if (o.first.get() == iObject) return o.second;
  return nullptr;
}

// The output is overwritten in both cases, so on E_FAIL it holds null and not its former value.
HRESULT ZOVTransfoManager::ReadImage(ZOVGeometry* iObject, ZOVGeometry*& oImage) const {
  oImage = ReadImage(iObject);
  return oImage ? S_OK : E_FAIL;
}

void ZOVTransfoManager::RunOperator() {
  gp_Trsf t;
  // The conversion comes before the loop, so a transformation that fails here throws before any
  // image is made.
  if (FAILED(ZOVOccTrsf(_transformation, t))) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SingularTransformation));
  for (auto& o : _objects) {
    ZOVGeometry* g = o.first.get();
    if (ZOVPoint* p = dynamic_cast<ZOVPoint*>(g)) {
      o.second = GetFactory()->CreateCartesianPoint(ZOVMathOf(ZOVOccPnt(p->GetMathPoint()).Transformed(t)));
    } else if (ZOVCurve* c = dynamic_cast<ZOVCurve*>(g)) {
      double f = 0.0, l = 0.0;
      Handle(Geom_Curve) gc = ZOVOccCurve(c, &f, &l);
      // Transformed works on a copy, which leaves the source curve as it was.
      Handle(Geom_Curve) moved = Handle(Geom_Curve)::DownCast(gc->Transformed(t));
      // The range must follow the curve's own parameters. On a line scaled by 2, the limits 0 and
      // 3 become 0 and 6, because a line is measured in length; on a circle they are angles and
      // stay the same.
      o.second = ZOVOccCreateCurve(GetFactory(), moved, moved->TransformedParameter(f, t), moved->TransformedParameter(l, t));
    } else if (ZOVSurface* s = dynamic_cast<ZOVSurface*>(g)) {
      ZOVSurLimits lim;
      s->GetLimits(lim);
      double u0, u1, v0, v1;
      lim.GetExtremities(u0, u1, v0, v1);
      Handle(Geom_Surface) moved = Handle(Geom_Surface)::DownCast(ZOVOccSurface(s)->Transformed(t));
      // Parameters of the image: those of the transformed surface (identical but for a scale on some kinds).
      moved->TransformParameters(u0, v0, t);
      // The two opposite corners of the range are converted in place. For a cylinder scaled by 2,
      // u is an angle and stays, while v from 0 to 5 becomes 0 to 10.
      moved->TransformParameters(u1, v1, t);
      o.second = ZOVOccCreateSurface(GetFactory(), moved, u0, u1, v0, v1);
    } else if (ZOVBody* b = dynamic_cast<ZOVBody*>(g)) {
      // The last argument asks for copied geometry, so the image does not share its curves and
      // surfaces with the source body.
      BRepBuilderAPI_Transform bt(ZOVOccShape(b), t, Standard_True);
      o.second = ZOVOccCreateBody(GetFactory(), bt.Shape());
    }
  }
}

ZOVTransfoManager* ZOVCreateTransfoManager(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVMathTransformation& iTransformation,
                                           int iType) {
  return iFactory ? new ZOVTransfoManager(iFactory, iTopData, iTransformation, iType) : nullptr;
}
