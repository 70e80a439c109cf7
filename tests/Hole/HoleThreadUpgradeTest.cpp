// An older hole brought up to the thread data: the thread parameters it lacks, made once.
#include <gtest/gtest.h>

#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtHole.h"
#include "ZOVKeySetPym.h"

using namespace holefix;

namespace {

int Children(const ZOVISpecObject_var& iHole) {
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var(iHole.get())->GetDirectChildren("", children);
  return children.Size();
}

// The hole without the parameter under the key.
void Drop(const ZOVISpecObject_var& iHole, ZOVISpecAttrKey* iKey) {
  // Fetched first, since the key no longer leads to the parameter once it is unset. Both ties are
  // then cut, the child link and the attribute, so that the hole looks as if it never had the
  // parameter.
  ZOVISpecObject_var parm = Under(iHole, iKey);
  // A failed ASSERT returns from Drop alone; the calling test goes on.
  ASSERT_TRUE(parm != NULL_var);
  ZOVIDescendants_var(iHole.get())->RemoveChild(parm.get());
  ZOVISpecAttrAccess_var(iHole.get())->UnsetAttributeValue(iKey);
}

TEST(HoleThreadUpgrade, AnOlderHoleGetsTheThreadParametersItLacksOnce) {
  const struct {
    const char* name;
    bool dropDiameter, dropPitch;
    int bottomBefore, bottomAfter;
  } cases[] = {
      {"without thread diameter and pitch", true, true, 0, 0},
      {"without pitch, thread to the hole's bottom", false, true, 1, 0},
      {"with both, thread to a plane", false, false, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HolePart part(20);
    ZOVISpecObject_var hole = part.Hole(5, 5, 0, 10, 15);
    H(hole)->SetThreadDiameter(12);
    H(hole)->SetThreadPitch(1.75);
    if (c.dropDiameter) Drop(hole, ZOVKeySetPym::GetKeyHoleDiameterThread());
    if (c.dropPitch) Drop(hole, ZOVKeySetPym::GetKeyHolePas());
    H(hole)->SetThreadBottomType(c.bottomBefore);
    // Taken after the drops, so the difference counts what the call makes: 2, 1 and 0 in the three
    // cases.
    const int before = Children(hole);
    ZOVIPrtHole_var(hole.get())->CreateThreadParameters();
    EXPECT_EQ(before + int(c.dropDiameter) + int(c.dropPitch), Children(hole));
    double diameter = 0, pitch = 0;
    EXPECT_EQ(S_OK, H(hole)->GetThreadDiameter(diameter));
    EXPECT_EQ(S_OK, H(hole)->GetThreadPitch(pitch));
    // On this hole of diameter 10 a made thread diameter reads 11 and a made pitch 1; a parameter
    // already there keeps its 12 or 1.75.
    EXPECT_DOUBLE_EQ(c.dropDiameter ? 11 : 12, diameter);
    EXPECT_DOUBLE_EQ(c.dropPitch ? 1 : 1.75, pitch);
    int bottom = -1;
    H(hole)->GetThreadBottomType(bottom);
    // In the second case, where the pitch is made, bottom type 1 goes back to 0; in the third,
    // where nothing is lacking, 2 stays.
    EXPECT_EQ(c.bottomAfter, bottom);
    // Once there, nothing more is made.
    const ZOVISpecObject_var made = Under(hole, ZOVKeySetPym::GetKeyHolePas());
    ZOVIPrtHole_var(hole.get())->CreateThreadParameters();
    EXPECT_EQ(before + int(c.dropDiameter) + int(c.dropPitch), Children(hole));
    // An equal count would not reveal a pitch replaced by a new one, so the object itself is
    // compared.
    EXPECT_TRUE(made == Under(hole, ZOVKeySetPym::GetKeyHolePas()));
  }
}

}  // namespace
