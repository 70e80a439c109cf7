#ifndef ZOVMirrorIntent_h
#define ZOVMirrorIntent_h
// A mirror's design intent written as the as-result regime lets it be (prt_mirror_as_result set
// for the call): SetDesignIntent's answer. And planes x = X and mirrors of lists on a part fixture
// with datum planes (pattfix::WithPlanes).
#include <vector>

#include <gtest/gtest.h>

#include "ZOVIMirror.h"
#include "ZOVIPrtFactory.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVPrtSwitches.h"
#include "ZOVISpecObject.h"

inline int SetMirrorDesignIntent(const ZOVISpecObject_var& iMirror, int iValue) {
  ZOVPrtSwitchOverride asResult("prt_mirror_as_result", 1);
  return ZOVIMirror_var(iMirror.get())->SetDesignIntent(iValue);
}

namespace mirrorfix {

// The mirror's stored level of ModifMirrorID.
inline void StampLevel(const ZOVISpecObject_var& iMirror, int iLevel) {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iMirror);
  ASSERT_NE(nullptr, config);
  config->ForceModification(ModifMirrorID, iLevel);
  ZOVMfAlgoConfigServices::StoreConfiguration(iMirror, config);
  config->Release();
}

template <class Part>
struct MirrorPlanes : Part {
  // The plane x = iX.
  ZOVISpecObject_var PlaneX(double iX) {
    return this->Plane(ZOVMathPoint(iX, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1));
  }
  ZOVISpecObject_var Mirror(const ZOVISpecObject_var& iPlane, std::vector<ZOVISpecObject_var> iList) {
    ZOVListValZOVISpecObject_var list;
    for (const ZOVISpecObject_var& f : iList) list.Append(f);
    return this->PartFactory()->CreateMirror(iPlane, list);
  }
};

}  // namespace mirrorfix

#endif
