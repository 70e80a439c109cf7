// A part holding a block made by a pad of [0, x] x [0, y] from z = 0 to z (20 mm unless given), and
// references of its faces near points.
#ifndef ZOVPadBlockFixture_h
#define ZOVPadBlockFixture_h
#include <vector>

#include "ZOVPadFixture.h"

namespace padfix {

struct Block {
  PadPart _part;
  ZOVISpecObject_var _pad;
  explicit Block(double x = 20, double y = 20, double z = 20) {
    ZOVISketch_var s = _part.Sketch();
    Rectangle(s, 0, 0, x, y);
    _pad = _part.Pad(s, z);
    EXPECT_TRUE(_pad != NULL_var);
    EXPECT_EQ(0, _pad->Update(NULL_var));
  }
  // The face of the current result nearest the point.
  ZOVISpecObject_var Face(double x, double y, double z) {
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(_pad, ZOVMathPoint(x, y, z), 2);
    EXPECT_TRUE(face != NULL_var);
    return face;
  }
  static ZOVListValZOVISpecObject_var List(const std::vector<ZOVISpecObject_var>& iObjects) {
    ZOVListValZOVISpecObject_var list;
    for (const ZOVISpecObject_var& o : iObjects) list.Append(o);
    return list;
  }
};

}  // namespace padfix

#endif
