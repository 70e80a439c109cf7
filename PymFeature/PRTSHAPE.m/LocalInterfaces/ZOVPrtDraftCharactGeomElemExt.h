#ifndef ZOVPrtDraftCharactGeomElemExt_h
#define ZOVPrtDraftCharactGeomElemExt_h
// Characteristic point and direction of a draft: a point of its drafted face and the face's
// surface normal there; (1, 0, 0) without a drafted face.
#include "ZOVClassMacros.h"
#include "ZOVICharacteristicGeomElem.h"

class ZOVPrtDraftCharactGeomElemExt : public virtual ZOVICharacteristicGeomElem {
  ZOVDeclareClass;

 public:
  ZOVPrtDraftCharactGeomElemExt();
  ~ZOVPrtDraftCharactGeomElemExt() override;
  // A point inside the drafted face; untouched without one. 0.
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override;
  // The surface normal at that point, else (1, 0, 0). 0.
  HRESULT GetCharacteristicDirection(ZOVMathDirection& oDirection) override;
};

#endif
