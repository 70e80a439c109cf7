// A pattern creation that fails leaves nothing behind: a pattern that cannot be placed gives no
// pattern, one whose filling throws is removed before the error goes on; either way no insertion
// stays open and the part's body keeps its result.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZOVDictionary.h"
#include "ZOVError.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVIPrtPart.h"

namespace {

// While set, patterns answer no procedural view (they cannot be placed) or no rectangular-pattern
// interface (the filling of a rectangular pattern throws).
bool g_unplaceable = false;
bool g_noRectInterface = false;

// A null object or a null type name becomes an empty string and so counts as no pattern. The two
// conditions below rely on this to leave other features alone.
bool IsPattern(ZOVBaseUnknown* iObject) {
  const char* type = iObject ? iObject->GetLateType() : nullptr;
  const std::string t = type ? type : "";
  return t == "RectPattern" || t == "CircPattern" || t == "UserPattern";
}
// 0 withholds the interface and 1 grants it. The type filter matters because the view is
// registered on an extension, not on a pattern type: the pads and pockets of these tests must
// still be placed while the flag is set.
int Placeable(ZOVBaseUnknown* iObject) { return g_unplaceable && IsPattern(iObject) ? 0 : 1; }
int AnswersRect(ZOVBaseUnknown* iObject) { return g_noRectInterface && IsPattern(iObject) ? 0 : 1; }

// Both entries are static objects, so they hold for the whole test program and not just for these
// tests. Outside a Flag scope the conditions must therefore answer 1.
ZOVFillDictionary withholdView("ZOVPrtShapeProcViewExt", "ZOVIPrtProceduralView", nullptr, &Placeable);
ZOVFillDictionary withholdRect("RectPattern", "ZOVIRectPatt", nullptr, &AnswersRect);

// Clears the flag on every way out of the scope, a thrown error included, so no later creation
// meets a withheld interface. It resets to false rather than to the former value, so two scopes on
// one flag must not be nested.
struct Flag {
  explicit Flag(bool& ioFlag) : flag(ioFlag) { flag = true; }
  ~Flag() { flag = false; }
  bool& flag;
};

struct FailurePart : pattfix::WithPlanes<padfix::PadPart> {
  int Members(const char* iType) {
    ZOVListValZOVISpecObject_var members;
    Container()->ListMembersHere(iType, members);
    return members.Size();
  }
  ZOVISpecObject_var CurrentFeature() { return ZOVIPrtPart_var(Container()->GetPart().get())->GetCurrentFeature(); }
};

TEST(PatternCreationFailure, APatternThatCannotBePlacedIsRemovedAndNoneIsGiven) {
  FailurePart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVListValZOVISpecObject_var positions;
  // The pocket can stand in as the position because the user pattern is only created here, never
  // updated.
  positions.Append(pocket);
  const struct {
    const char* type;
    std::function<ZOVISpecObject_var()> create;
  } cases[] = {
      {"RectPattern",
       [&] { return part.PartFactory()->CreateRectPatt(pocket, xy, xy, true, true, 3, 1, 10, 10, 1, 1, 0); }},
      {"CircPattern",
       [&] {
         return part.PartFactory()->CreateCircPatt(pocket, xy, ZOVISpecObject_var(), true, 1, 4, 0, 90, 1, 1, 0,
                                                   true);
       }},
      {"UserPattern", [&] { return part.PartFactory()->CreateUserPatt(pocket, 1, positions, ZOVISpecObject_var()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    {
      // Covers the creation alone: the checks and the update after this block run with the
      // interface granted again.
      Flag unplaceable(g_unplaceable);
      EXPECT_TRUE(c.create() == NULL_var);
    }
    EXPECT_EQ(0, part.Members(c.type));
    EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
    EXPECT_TRUE(pocket->IsEqual(part.CurrentFeature().get())) << "the current feature stays";
    ASSERT_EQ("", padfix::UpdateFailure(pocket).key);
    // The block less its pocket, 4000 - 500 = 3500. All cases share one part, so damage done by
    // one creation would also show in the next.
    EXPECT_NEAR(40 * 10 * 10 - 10 * 10 * 5, padfix::Volume(padfix::BodyOut(pocket)), 1e-6);
  }
  // Placeable again: the same creation makes its pattern.
  EXPECT_TRUE(cases[0].create() != NULL_var);
  // Finding one member here also shows that the zero counts above come from the removal and not
  // from a type name that matches nothing.
  EXPECT_EQ(1, part.Members("RectPattern"));
}

TEST(PatternCreationFailure, APatternWhoseFillingThrowsIsRemovedBeforeTheErrorGoesOn) {
  FailurePart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 40, 10), 10);
  ZOVISpecObject_var pocket = part.Pocket(part.RectangleSketch(0, 0, 10, 10, 10), 5);
  ZOVISpecObject_var xy = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  bool thrown = false;
  {
    Flag noRect(g_noRectInterface);
    try {
      // The result is dropped since the call is expected to throw. Only the null-pointer error is
      // caught; any other would leave the test and fail it.
      part.PartFactory()->CreateRectPatt(pocket, xy, xy, true, true, 3, 1, 10, 10, 1, 1, 0);
    } catch (ZOVErrNullPointer* e) {
      thrown = true;
      e->Flush();
    }
  }
  EXPECT_TRUE(thrown);
  EXPECT_EQ(0, part.Members("RectPattern"));
  EXPECT_EQ(0, ZOVMmiServicesAccess::GetOpenInsertionCount());
  EXPECT_TRUE(pocket->IsEqual(part.CurrentFeature().get()));
  ZOVISpecObject_var next = part.Pad(part.RectangleSketch(50, 0, 60, 10), 10);
  ASSERT_EQ("", padfix::UpdateFailure(next).key);
  // 3500 for the pocketed block plus 1000 for the new pad, which stands apart from it at x = 50 to
  // 60. The pad must have taken in the pocket's result to reach 4500.
  EXPECT_NEAR(40 * 10 * 10 - 10 * 10 * 5 + 1000, padfix::Volume(padfix::BodyOut(next)), 1e-6)
      << "the features after it build on the body";
}

}  // namespace
