#ifndef ZOVRiserScene_h
#define ZOVRiserScene_h
// A base [-20, 20] x [0, 10] x [0, 5] with a riser [0, 20] x [0, 10] x [5, 15] on its right half and
// a pocket of radius 2 at (-10, 5) through all from below: a copy of the pocket under the riser goes
// through the riser only when it is rebuilt there.
#include "ZOVIPrism.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtLimitTypes.h"

namespace padfix {

struct RiserScene {
  ZOVISpecObject_var riser, pocket;
  explicit RiserScene(PadPart& ioPart) {
    ioPart.Pad(ioPart.RectangleSketch(-20, 0, 20, 10), 5);
    riser = ioPart.Pad(ioPart.RectangleSketch(0, 0, 20, 10, 5), 10);
    ZOVISketch_var bottom = ioPart.Sketch(ZOVMathPoint(0, 0, 0));
    Circle(bottom, -10, 5, 2);
    pocket = ioPart.Pocket(bottom, 5);
    ZOVIPrism_var(pocket.get())->SetEndType(ZOVPrtLimitUpToLast);
    ZOVIPrism_var(pocket.get())->Reverse();
  }
};

}  // namespace padfix

#endif
