#ifndef ZOVPrtThreadAnalysisEntry_h
#define ZOVPrtThreadAnalysisEntry_h
// One entry of a part's thread analysis: the kind (0 external, 1 internal), the thread diameter,
// the drawn threaded zone, the labelled arrow and a first-instance flag. The entry owns its
// representations.
#include <memory>

#include "ZOV3DBagRep.h"
#include "ZOV3DCustomRep.h"

struct ZOVPrtThreadAnalysisEntry {
  virtual ~ZOVPrtThreadAnalysisEntry() = default;
  int type = 0;
  double diameter = 0.0;
  std::unique_ptr<ZOV3DBagRep> geometry;
  std::unique_ptr<ZOV3DCustomRep> text;
  int flag = 0;
};

#endif
