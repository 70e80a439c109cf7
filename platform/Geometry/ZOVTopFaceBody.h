#ifndef ZOVTopFaceBody_h
#define ZOVTopFaceBody_h
// A new body of faces: a skin of their copy (new cells and tags on the faces' geometry), copied
// faces that share edges gathered in one shell domain, the others each in a shell of its own. The
// source bodies are left as they are; the journal gets no item.
// Run throws ZOVTopOpInError NullInput without a face.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopFaceBody : public ZOVTopOperator {
 public:
  ZOVTopFaceBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces);
  ~ZOVTopFaceBody() override;

 protected:
  void RunOperator() override;

 private:
  ZOVListVal<ZOVCell_var> _faces;
};

// Null without factory. Cells that are not faces are ignored.
ZOV_EXPORT ZOVTopFaceBody* ZOVCreateTopFaceBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                const ZOVListPtrZOVCell& iFaces);

#endif
