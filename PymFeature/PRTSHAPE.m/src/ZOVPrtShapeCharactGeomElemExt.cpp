/*
 * Answers the characteristic point and direction of a "MechanicalShapeFeature" from its first
 * favourite sketch. The point is the origin of the sketch's absolute axis and the direction is the
 * normal of its plane.
 */
#include "ZOVPrtShapeCharactGeomElemExt.h"

#include "ZOVISketch.h"
#include "ZOVIShapeFeatureProperties.h"

ZOVImplementClass(ZOVPrtShapeCharactGeomElemExt, BOAImplementation, ZOVICharacteristicGeomElem,
                  "MechanicalShapeFeature");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtShapeCharactGeomElemExt);

ZOVPrtShapeCharactGeomElemExt::ZOVPrtShapeCharactGeomElemExt() = default;
ZOVPrtShapeCharactGeomElemExt::~ZOVPrtShapeCharactGeomElemExt() = default;

namespace {
// The first favourite sketch (empty when there is none).
ZOVIMmiMechanicalFeature_var FirstSketch(ZOVBaseUnknown* iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature);
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  GiveMeYourFavoriteSketches(properties, sketches);
  // The list counts from 1, so its size is tested before the first entry is read.
  return sketches.Size() ? sketches[1] : ZOVIMmiMechanicalFeature_var();
}
}  // namespace

HRESULT ZOVPrtShapeCharactGeomElemExt::GetCharacteristicPoint(ZOVMathPoint& oPoint) {
  ZOVIMmiMechanicalFeature_var first = FirstSketch(GetImpl());
  // No sketch is not an error here: S_OK is returned and oPoint is unchanged.
  if (!first) return S_OK;
  ZOVISketch_var sketch(first.get());
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  if (SUCCEEDED(sketch->GetAbsoluteAxis(origin, h, v))) oPoint = origin;
  return S_OK;
}

HRESULT ZOVPrtShapeCharactGeomElemExt::GetCharacteristicDirection(ZOVMathDirection& oDirection) {
  ZOVIMmiMechanicalFeature_var first = FirstSketch(GetImpl());
  // Unlike the point query, a missing sketch fails here. A sketch whose plane cannot be read still
  // gives S_OK and leaves oDirection as it was.
  if (!first) return E_FAIL;
  ZOVISketch_var sketch(first.get());
  ZOVMathPlane plane;
  if (SUCCEEDED(sketch->GetMathPlane(plane))) oDirection = plane.GetNormal();
  return S_OK;
}
