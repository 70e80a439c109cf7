// A 40 x 40 x 20 block with a Ø10 post 20 high standing on it at (20, 20): the post's side is a
// thread's support and its top the thread's limit.
#ifndef ThreadShaftFixture_h
#define ThreadShaftFixture_h

#include "ZOVGeoFactory.h"
#include "ZOVHoleFixture.h"
#include "ZOVMfBRepServices.h"

namespace threadfix {

// The bodies the factory holds.
inline int BodiesIn(ZOVGeoFactory* iFactory) {
  ZOVListPtrZOVBody bodies;
  iFactory->GetBodies(bodies);
  return bodies.Size();
}

struct ShaftBlock {
  ShaftBlock() {
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
    padfix::Circle(disc, 20, 20, 5);
    post = part.Pad(disc, 20);
    EXPECT_EQ("", holefix::UpdateKey(post));
    support = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(25, 20, 30), 2);
    limit = ZOVMfCreateBRepNearPoint(post, ZOVMathPoint(20, 20, 40), 2);
  }
  holefix::HolePart part{40, 20};
  ZOVISpecObject_var post, support, limit;
};

}  // namespace threadfix

#endif
