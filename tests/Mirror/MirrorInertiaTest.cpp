// What a mirror adds to its part's inertia: the thread material of the tapped holes it copies.
#include <gtest/gtest.h>

#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMirror.h"
#include "ZOVMirrorIntent.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVHoleFixture.h"

using namespace holefix;

namespace {

// Only the hole is updated before the question is put: the mirror is asked for its contribution
// straight after its creation, without an update of its own.
TEST(MirrorInertia, AMirrorReportsTheThreadMaterialItCopies) {
  // An M6 hole's thread material counts half: 16.5 pi.
  const double m6 = 16.5 * kPi;
  // Only a listed mirror without design intent works on the value it receives: 5 becomes 5 + 16.5
  // pi, or stays 5 with E_FAIL for a plain hole. With design intent, or without a list, the 5 is
  // replaced, so a plain hole gives S_OK and 0.
  const struct {
    const char* name;
    bool tapped, listed;
    HRESULT rc;
    double value;  // from 5 passed in
    int intent;   // design intent of a listed mirror
  } cases[] = {{"one tapped hole, added to the value given", true, true, S_OK, 5 + m6, 0},
               {"one plain hole", false, true, E_FAIL, 5, 0},
               {"the copy of a tapped hole in the generating tool", true, true, S_OK, m6, 1},
               {"the copy of a plain hole in the generating tool", false, true, S_OK, 0, 1},
               {"the body with its tapped hole", true, false, S_OK, m6, 0},
               {"the body with its plain hole", false, false, S_OK, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 4, 10);
    if (c.tapped) {
      ASSERT_EQ(S_OK, ZOVPrtSetHoleStandard(hole, "MetricTapped", "M6"));
    }
    ASSERT_EQ("", UpdateKey(hole));
    // The axes along Y and Z through (30, 0, 0) span the plane x = 30.
    ZOVISketch_var datum = ZOVISketchFactory_var(static_cast<ZOVIContainer*>(part.Container()))
                               ->CreateSketch(ZOVMathPoint(30, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    ASSERT_EQ(S_OK, datum->GetPlaneElement(plane));
    ZOVListValZOVISpecObject_var list;
    if (c.listed) list.Append(hole);
    ZOVISpecObject_var mirror = c.listed ? part.PartFactory()->CreateMirror(plane, list) : part.PartFactory()->CreateMirror(plane);
    ASSERT_TRUE(mirror != NULL_var);
    // Both intents are written explicitly, so no listed row depends on the one a new mirror starts
    // with.
    if (c.listed) {
      ASSERT_EQ(0, SetMirrorDesignIntent(mirror, c.intent));
    }
    ZOVIInertiaFtrContribution_var inertia(mirror.get());
    ASSERT_TRUE(inertia != NULL_var);
    // A start other than 0 tells adding from replacing.
    double value = 5;
    EXPECT_EQ(c.rc, inertia->GetContribution(&value));
    EXPECT_NEAR(c.value, value, 1e-6);
  }
}

}  // namespace
