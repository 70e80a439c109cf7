#ifndef ZOVTopIntersect_h
#define ZOVTopIntersect_h
// Intersection of two bodies, in the lower of their dimensions: two volumes give their common volume,
// a skin and a volume the part of the skin inside it, two skins (or wires) their section edges chained
// into wires, a wire and a volume the part of the wire inside. Cells made by the intersection are
// created (21, ZOVRoxInfoSection) from the cells that meet; kept cells are modified (23, 24).
// Run throws ZOVTopOpInError NullInput for an empty body and EmptyResult when nothing is common.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopIntersect : public ZOVTopOperator {
 public:
  ZOVTopIntersect(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1, ZOVBody* iBody2);
  ~ZOVTopIntersect() override;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _bodies[2];
};

// Null without factory or either body.
ZOV_EXPORT ZOVTopIntersect* ZOVCreateTopIntersect(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1,
                                                  ZOVBody* iBody2);
// The same creator under the name the part library's services call it by.
inline ZOVTopIntersect* ZOVVebbCreateTopIntersect(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1,
                                                  ZOVBody* iBody2) {
  return ZOVCreateTopIntersect(iFactory, iTopData, iBody1, iBody2);
}

#endif
