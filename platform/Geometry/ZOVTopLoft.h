#ifndef ZOVTopLoft_h
#define ZOVTopLoft_h
// A solid through closed wire sections, in their order: smooth (the default) or ruled between
// successive sections. Each section body holds one closed wire; all hold as many edges (else
// ZOVTopOpInError LoftSections). Journal: a lateral face is created from the section edges it runs
// through (ZOVRoxInfoLateral), the first cap from the first section's edges (Start), the last cap
// from the last's (End).
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopLoft : public ZOVTopOperator {
 public:
  ZOVTopLoft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iSections);
  ~ZOVTopLoft() override;
  void SetRuled(int iRuled) { _ruled = iRuled != 0; }
  int IsRuled() const { return _ruled ? 1 : 0; }

 protected:
  void RunOperator() override;

 private:
  ZOVListValZOVBody_var _sections;
  bool _ruled = false;
};

// Null without factory.
ZOV_EXPORT ZOVTopLoft* ZOVCreateTopLoft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iSections);

#endif
