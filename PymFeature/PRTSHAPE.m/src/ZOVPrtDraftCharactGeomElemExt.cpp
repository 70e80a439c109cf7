/*
 * Answers the characteristic point and direction of a "Draft" feature from its drafted face. Both
 * queries fetch the face through DraftedFace, then ask it for an inner point, and the direction is
 * the face normal there. Both return S_OK even when no face or point is found.
 */
#include "ZOVPrtDraftCharactGeomElemExt.h"

#include "ZOVPrtShapeGeneralServices.h"

ZOVImplementClass(ZOVPrtDraftCharactGeomElemExt, BOAImplementation, ZOVICharacteristicGeomElem, "Draft");
ZOVImplementBOA(ZOVICharacteristicGeomElem, ZOVPrtDraftCharactGeomElemExt);

ZOVPrtDraftCharactGeomElemExt::ZOVPrtDraftCharactGeomElemExt() = default;
ZOVPrtDraftCharactGeomElemExt::~ZOVPrtDraftCharactGeomElemExt() = default;

namespace {
// Throws when the feature does not answer ZOVIDraft; an empty face is a normal result that the
// callers test.
ZOVFace_var DraftedFace(ZOVBaseUnknown* iFeature) {
  ZOVIDraft_var draft(iFeature);
  if (!draft) ZOVThrowNullPointer();
  ZOVFace_var face;
  if (GetDraftedFace) GetDraftedFace(draft, face);
  return face;
}
}  // namespace

// Without a usable face, oPoint keeps the caller's value.
HRESULT ZOVPrtDraftCharactGeomElemExt::GetCharacteristicPoint(ZOVMathPoint& oPoint) {
  ZOVFace_var face = DraftedFace(GetImpl());
  ZOVMathPoint point;
  if (face && SUCCEEDED(face->GetInnerPoint(point))) oPoint = point;
  return S_OK;
}

HRESULT ZOVPrtDraftCharactGeomElemExt::GetCharacteristicDirection(ZOVMathDirection& oDirection) {
  // The X axis is the answer when the face or its inner point is not available, so oDirection is
  // written either way.
  ZOVMathDirection direction(1, 0, 0);
  ZOVFace_var face = DraftedFace(GetImpl());
  ZOVMathPoint point;
  ZOVSurParam param;
  if (face && SUCCEEDED(face->GetInnerPoint(point, &param))) direction = face->EvalNormal(param, 0);
  oDirection = direction;
  return S_OK;
}
