#ifndef ZOVTopLoft_h
#define ZOVTopLoft_h
// A solid through closed planar sections, in their order: smooth (the default) or ruled between
// successive sections. Each section body holds one outer loop and the loops inside it; the modeller
// makes loops of unlike edge counts compatible. The inner loops (the i-th of each section) are lofted
// in their turn and removed from the outer loops' solid. Sections that are fewer than two, open, not
// planar, of several outer loops or of unlike numbers of inner loops: ZOVTopOpInError LoftSections.
// A loft that is no solid (successive sections in one plane, a loft turning back at a section, a
// result open, flat or passing through itself): ZOVTopOpInError LoftNotSolid. Journal: a lateral
// face is created from the section edges it runs through (ZOVRoxInfoLateral), the first cap from
// the first section's edges (Start), the last cap from the last's (End).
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
