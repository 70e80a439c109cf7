#ifndef ZOVWireIntersectionChecker_h
#define ZOVWireIntersectionChecker_h
// Checkers: operators that answer a yes-or-no question about their input (GetLogicalResult, 0 before a
// run) and make no body.
//   ZOVWireIntersectionChecker  1 when the edges of the body's wire part cross each other or
//                               themselves; edges that touch at a vertex they share do not cross
//                               (regularise a body first when its edges meet at distinct vertices).
//                               Planar wires are checked in their plane, others edge pair by edge
//                               pair in space.
// Run throws ZOVTopOpInError NullInput without a body.
#include "ZOVTopOperator.h"

class ZOV_EXPORT ZOVChecker : public ZOVTopOperator {
 public:
  int GetLogicalResult() const { return _result ? 1 : 0; }

 protected:
  ZOVChecker(ZOVGeoFactory* iFactory, ZOVTopData* iTopData) : ZOVTopOperator(iFactory, iTopData) {}
  void SetLogicalResult(bool iResult) { _result = iResult; }

 private:
  bool _result = false;
};

class ZOV_EXPORT ZOVWireIntersectionChecker : public ZOVChecker {
 public:
  ZOVWireIntersectionChecker(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _body;
};

// Null without factory or body.
ZOV_EXPORT ZOVWireIntersectionChecker* ZOVCreateWireIntersectionChecker(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                        ZOVBody* iBody);

#endif
