// The part library's side of every fillet: its tree view as a shape fillet, its thicknesses and the
// removal of a given limiting element.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVIFillet.h"
#include "ZOVILudThickness.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIPrtFillet.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtSwitches.h"

// Answers for any fillet by asking the feature for other interfaces, and keeps no state of its
// own. IsAShapeFillet and SetThickness return E_FAIL when the interface they need is not there,
// while RemoveGivenLimitingElement returns 0 whether or not it removed something.
class ZOVPrtFilletExt : public virtual ZOVIPrtFillet {
  ZOVDeclareClass;

 public:
  HRESULT IsAShapeFillet(int& oFlag) override {
    // With the switch off, oFlag is left untouched, so callers must check the result before
    // reading it.
    if (!ZOVPrtSwitch(ZOVSwitch_shapefillet_treevisu)) return E_FAIL;
    ZOVIMf3DBehavior_var behavior(GetImpl());
    if (!behavior) return E_FAIL;
    oFlag = SUCCEEDED(behavior->IsAShape()) ? 1 : 0;
    return S_OK;
  }
  HRESULT SetThickness(double iFirst, double iSecond) override {
    ZOVILudThickness_var thickness(GetImpl());
    if (!thickness) return E_FAIL;
    thickness->SetThickness1(iFirst);
    thickness->SetThickness2(iSecond);
    return S_OK;
  }
  HRESULT RemoveGivenLimitingElement(const ZOVISpecObject_var& iElement) override {
    ZOVIFillet_var fillet(GetImpl());
    if (!fillet) return 0;
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(fillet->GetLimitingElements());
    std::unique_ptr<ZOVRawCollint> orientations(fillet->GetOrientations());
    const int position = elements && iElement ? elements->Locate(iElement) : 0;
    // Positions count from 1, and 0 means not found. Element and orientation are removed at the
    // same position, which keeps the two lists paired.
    if (position > 0) {
      fillet->RemoveLimitingElement(position);
      fillet->RemoveOrientation(position);
    }
    return 0;
  }
};

ZOVImplementClass(ZOVPrtFilletExt, BOAImplementation, ZOVIPrtFillet, "Fillet");
ZOVImplementBOA(ZOVIPrtFillet, ZOVPrtFilletExt);
