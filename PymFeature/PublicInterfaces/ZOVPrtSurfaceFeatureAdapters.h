#ifndef ZOVPrtSurfaceFeatureAdapters_h
#define ZOVPrtSurfaceFeatureAdapters_h
// Bases of the adapters shared by the features that make a solid from a surface (close surface,
// thick surface): their characteristic elements and their refusal to be patterned. A family
// member derives and declares its own class.
#include "ZOVClassMacros.h"
#include "ZOVError.h"
#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIMechanicalCCP.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtMeasureServices.h"

// The body's centre of gravity and the feature's reference normal.
class ZOVPrtBodyCharactGE : public virtual ZOVICharacteristicGeomElem {
 public:
  HRESULT GetCharacteristicPoint(ZOVMathPoint& oPoint) override {
    ZOVISpecObject_var feature(GetImpl());
    return ComputeGravityCenter(feature, oPoint);
  }
  // E_FAIL when the normal raises an error (dropped).
  HRESULT GetCharacteristicDirection(ZOVMathDirection& oDirection) override {
    ZOVTry {
      ZOVIMechanicalCCP_var ccp(GetImpl());
      oDirection = ccp->GetReferenceNormal();
    }
    ZOVCatch(ZOVError, error) {
      error->Flush();
      return E_FAIL;
    }
    ZOVEndTry;
    return S_OK;
  }
};

// Not offered to patterns.
class ZOVPrtNotPatternable : public virtual ZOVIPrtToPattern {
 public:
  int IsDesignIntentNeeded() override { return 0; }
  bool IsPatternable() override { return false; }
};

#endif
