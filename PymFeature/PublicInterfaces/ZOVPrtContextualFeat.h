#ifndef ZOVPrtContextualFeat_h
#define ZOVPrtContextualFeat_h
// Spec-object class of the contextual features (they modify an existing shape): the scope is the
// one of the feature's result-out element.
#include "ZOVPrtShapeFeat.h"

class ZOV_EXPORT ZOVPrtContextualFeat : public ZOVPrtShapeFeat {
  ZOVDeclareClass;

 public:
  ZOVPrtContextualFeat();
  ~ZOVPrtContextualFeat() override;
  // The scope of the result-out ("ResultOUT", else "ShapeFeatureOut") when it is a geometrical
  // element other than the feature itself; else null.
  ZOVBrpScope* GetScope() override;
  HRESULT SetScope(ZOVBrpScope* iScope) override;
};

#endif
