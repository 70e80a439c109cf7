// Dress-ups, booleans and patterns answer the edition visualisation; fillets, chamfer, draft and
// hole answer custom naming (never named by a rule here: no functional modelling).
#include <gtest/gtest.h>

#include "ZOVIVisuForEdition.h"
#include "ZOVIVogParm.h"
#include "ZOVIZarnCustomNaming.h"
#include "ZOVPadFixture.h"

using namespace padfix;

// Asks features for the edition visualisation and custom naming interfaces by building a handle on
// each, which tests false when the feature does not answer. Most checks use features that are only
// instantiated, with no inputs and no update, so they show what the type itself answers. The shell
// is the exception: it is built on a real face so that it has parameters to list. Pads serve as
// the negative case for both interfaces.
TEST(EditionVisu, DressUpsBooleansAndPatternsAnswerThePadDoesNot) {
  PadPart part;
  int answered = 0;
  for (const char* type : {"BooleanOperation", "Chamfer", "CircPattern", "CloseSurface", "Draft", "RectPattern",
                           "RemoveFace", "SewSurface", "Shell", "Thickness", "ThickSurface", "Defeaturing"}) {
    ZOVISpecObject_var f = part.Instanciate(type);
    ASSERT_TRUE(f) << type;
    ZOVIVisuForEdition_var visu(f.get());
    ASSERT_TRUE(visu) << type;
    // Declared inside the loop so that the sizes read belong to this type alone, not to the ones
    // before it.
    ZOVListValZOVBaseUnknown_var objects, dimensioning;
    EXPECT_EQ(visu->GetAggregatedConstraintsAndParameters(objects), S_OK) << type;
    EXPECT_EQ(visu->GetListOfDimensioningFeatures(dimensioning), S_OK) << type;
    EXPECT_EQ(dimensioning.Size(), 0) << type;
    ++answered;
  }
  // Must be changed together with the list of types above, which holds 12 names.
  EXPECT_EQ(answered, 12);
  ZOVISpecObject_var pad = part.Pad(part.RectangleSketch(0, 0, 10, 10), 5);
  EXPECT_FALSE(ZOVIVisuForEdition_var(pad.get()));
}

TEST(EditionVisu, TheEditionShowsTheParametersTheFeatureAggregates) {
  PadPart part;
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 0, 10, 10), 10);
  ZOVListValZOVISpecObject_var faces;
  // The point is the centre of the top face of the 10 x 10 x 10 block, and 2 is the dimension of
  // the cell looked for, a face.
  faces.Append(ZOVMfCreateBRepNearPoint(block, ZOVMathPoint(5, 5, 10), 2));
  ZOVISpecObject_var shell = part.PartFactory()->CreateShell(&faces, 1.0, 0.0);
  ASSERT_TRUE(shell);
  ZOVListValZOVBaseUnknown_var objects;
  ASSERT_EQ(ZOVIVisuForEdition_var(shell.get())->GetAggregatedConstraintsAndParameters(objects), S_OK);
  EXPECT_GE(objects.Size(), 2);  // its inside and outside thicknesses at least
  // These lists count from 1. Every entry must convert to a parameter, so a constraint or other
  // object in the list would fail here.
  for (int i = 1; i <= objects.Size(); ++i) EXPECT_TRUE(ZOVIVogParm_var(objects[i].get())) << i;
}

TEST(EditionVisu, TheHoleAnswersCustomNamingThePadDoesNot) {
  PadPart part;
  ZOVISpecObject_var hole = part.Instanciate("Hole");
  ZOVIZarnCustomNaming_var naming(hole.get());
  ASSERT_TRUE(naming);
  EXPECT_EQ(naming->IsNamedByRule(), 0);  // the part has no functional services
  EXPECT_EQ(naming->IsNameEditable(), 0);
  EXPECT_EQ(naming->IsNameLocked(), 0);
  EXPECT_EQ(naming->GetRuleName().GetLengthInChar(), 0);
  EXPECT_FALSE(naming->GetRuleContext());
  for (const char* type : {"EdgeFillet", "FaceFillet", "TritangentFillet", "Chamfer", "Draft"})
    EXPECT_TRUE(ZOVIZarnCustomNaming_var(part.Instanciate(type).get())) << type;
  EXPECT_FALSE(ZOVIZarnCustomNaming_var(part.Instanciate("Pad").get()));
}
