// A small grid type for the pattern engine's tests: every "TstGridPattern" (a rectangular pattern
// of a test catalog opened with the first pattern) of the test program answers
// ZOVIPattern and ZOVIPrtPattern with the counts a test gives it (gridfix::SetCounts) and the
// site's linear order: position (i, j) is rank i + j * count1, plus 1 from level 140 of
// NewPolarity1 (below, the first position has no rank). A pattern made by gridfix::Pattern holds
// a site as its child.
//
//   gridfix::SetCounts(pattern, 3, 2);
//   ZOVIPrtSite_var site = gridfix::Site(pattern);
#ifndef ZOVGridPatternFixture_h
#define ZOVGridPatternFixture_h

#include <map>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtSite.h"
#include "ZOVPrtZOVIPrtPatternAdapter.h"
#include "TstShapeOperations.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

namespace gridfix {

struct Counts {
  int first = 1, second = 1;
};
inline std::map<const void*, Counts>& Grids() {
  static std::map<const void*, Counts> grids;
  return grids;
}
inline void SetCounts(const ZOVISpecObject_var& iPattern, int iFirst, int iSecond) {
  Grids()[ZOVSpecObject::NativeOf(iPattern.get())] = Counts{iFirst, iSecond};
}

inline int Level(ZOVBaseUnknown* iPattern) {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iPattern);
  if (!config) return 0;
  const int level = config->GetModificationLevel(NewPolarity1);
  config->Release();
  return level;
}
inline void SetLevel(const ZOVISpecObject_var& iPattern, int iLevel) {
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(iPattern);
  if (!config) return;
  config->ForceModification(NewPolarity1, iLevel);
  ZOVMfAlgoConfigServices::StoreConfiguration(iPattern, config);
  config->Release();
}

// A pattern at the level given, stamped, with its site; the site's interface.
inline ZOVISpecObject_var Pattern(ZOVIContainer* iContainer, int iLevel) {
  ZOVSpecContainer::RegisterCatalogText("TstGridPattern.feat", "uses Pym.feat\nstartup TstGridPattern : RectPattern\n");
  ZOVSpecContainer* container = dynamic_cast<ZOVSpecContainer*>(iContainer);
  if (container) container->OpenCatalog("TstGridPattern.feat", "");
  ZOVITeskFeatureFactory_var features(iContainer);
  ZOVISpecObject_var pattern = features->InstanciateStartUp("TstGridPattern", "");
  ZOVMfAlgoConfigServices::CreateConfigurationData(pattern);
  SetLevel(pattern, iLevel);
  ZOVISpecObject_var site = ZOVIPrtFactory_var(iContainer)->CreateSite();
  ZOVIDescendants_var(pattern.get())->AddChild(site);
  return pattern;
}
inline ZOVIPrtSite_var Site(const ZOVISpecObject_var& iPattern) {
  ZOVListValZOVISpecObject_var sites;
  ZOVIDescendants_var(iPattern.get())->GetDirectChildren("Site", sites);
  return sites.Size() ? ZOVIPrtSite_var(sites[1].get()) : ZOVIPrtSite_var();
}

}  // namespace gridfix

class ZOVTstGridPattern : public ZOVPrtZOVIPrtPatternAdapter {
  ZOVDeclareClass;

 public:
  TstShapeOperations
  HRESULT GetNumberOfInstances(int& oFirst, int& oSecond) override {
    const gridfix::Counts c = gridfix::Grids()[ZOVSpecObject::NativeOf(GetImpl())];
    oFirst = c.first;
    oSecond = c.second;
    return S_OK;
  }
  void PlaneToLinearIdentification(int i, int j, int& oK) override {
    const gridfix::Counts c = gridfix::Grids()[ZOVSpecObject::NativeOf(GetImpl())];
    oK = i < 0 || j < 0 || i >= c.first || j >= c.second ? 0
                                                          : i + j * c.first + (gridfix::Level(GetImpl()) >= 140 ? 1 : 0);
  }
};

// One definition per test program that includes the fixture.
#define ZOV_GRID_PATTERN_TYPE()                                                   \
  ZOVImplementClass(ZOVTstGridPattern, CodeExtension, ZOVBaseUnknown, "TstGridPattern"); \
  ZOVImplementTIE(ZOVIPrtPattern, ZOVTstGridPattern)

#endif
