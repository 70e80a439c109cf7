// The ribbon track of an edge fillet ("FilletRibbonTrack"): a wireframe shape, never a solid.
#include "ZOVClassMacros.h"
#include "ZOVIPrtFilletRibbonTrack.h"
#include "ZOVMfInOutBases.h"

// Binds two classes to "FilletRibbonTrack": an empty one that gives the feature its own interface,
// and a behavior extension that classifies it for callers.
class ZOVPrtFilletRibbonTrack : public ZOVIPrtFilletRibbonTrack {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtFilletRibbonTrack, BOAImplementation, ZOVIPrtFilletRibbonTrack, "FilletRibbonTrack");
ZOVImplementBOA(ZOVIPrtFilletRibbonTrack, ZOVPrtFilletRibbonTrack);

class ZOVPrtFilletRibbonTrack3DBehaviorExt : public ZOVMf3DBehaviorImpl {
  ZOVDeclareClass;

 public:
  // E_FAIL means "no" here, not an error: callers such as ZOVPrtFilletExt::IsAShapeFillet test the
  // answer with SUCCEEDED.
  HRESULT IsASolid() override { return E_FAIL; }
  HRESULT IsAShape() override { return S_OK; }
  HRESULT IsADatum() override { return E_FAIL; }
  HRESULT IsAVolume() override { return E_FAIL; }
};

ZOVImplementClass(ZOVPrtFilletRibbonTrack3DBehaviorExt, BOAImplementation, ZOVMf3DBehaviorImpl, "FilletRibbonTrack");
ZOVImplementBOA(ZOVIMf3DBehavior, ZOVPrtFilletRibbonTrack3DBehaviorExt);
