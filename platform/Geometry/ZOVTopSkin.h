#ifndef ZOVTopSkin_h
#define ZOVTopSkin_h
// A skin body from faces of bodies: the faces themselves (same cells, same tags), faces that share
// edges gathered in one shell domain, the others each in a shell of its own. The journal gets no item.
// Run throws ZOVTopOpInError NullInput without a face.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopSkin : public ZOVTopOperator {
 public:
  ZOVTopSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces);
  ~ZOVTopSkin() override;

 protected:
  void RunOperator() override;

 private:
  ZOVListVal<ZOVCell_var> _faces;
};

// Null without factory. Cells that are not faces are ignored.
ZOV_EXPORT ZOVTopSkin* ZOVCreateTopSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces);

#endif
