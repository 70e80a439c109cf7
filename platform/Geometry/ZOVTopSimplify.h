#ifndef ZOVTopSimplify_h
#define ZOVTopSimplify_h
// Simplification of a body: faces that lie on one surface and share edges become one face, edges on
// one curve between such faces one edge. Merged cells are modified (23) into the cell they become.
// The list of faces given to the operator names the faces to merge; faces outside it are merged too
// (recorded in GetUnhonouredOptions when the list leaves some out).
// Run throws ZOVTopOpInError NullInput for an empty body.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVTopSimplify : public ZOVTopOperator {
 public:
  ZOVTopSimplify(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces);
  ~ZOVTopSimplify() override;

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
  ZOVListVal<ZOVCell_var> _faces;
};

// Null without factory or body.
ZOV_EXPORT ZOVTopSimplify* ZOVCreateTopSimplify(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                                const ZOVListPtrZOVCell& iFaces = ZOVListPtrZOVCell());

#endif
