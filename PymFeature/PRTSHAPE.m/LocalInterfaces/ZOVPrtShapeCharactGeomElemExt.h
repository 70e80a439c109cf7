#ifndef ZOVPrtShapeCharactGeomElemExt_h
#define ZOVPrtShapeCharactGeomElemExt_h
// Characteristic point and direction of every other shape feature: the origin and the normal of
// its first favourite sketch.
#include "ZOVClassMacros.h"
#include "ZOVICharacteristicGeomElem.h"

class ZOVPrtShapeCharactGeomElemExt : public virtual ZOVICharacteristicGeomElem {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeCharactGeomElemExt();
  ~ZOVPrtShapeCharactGeomElemExt() override;
  // The first sketch's origin; untouched without sketch. 0.
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override;
  // The normal of the first sketch's plane, 0; E_FAIL (untouched) without sketch.
  HRESULT GetCharacteristicDirection(ZOVMathDirection& oDirection) override;
};

#endif
