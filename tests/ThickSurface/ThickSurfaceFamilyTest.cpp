// What the thick surface tells the host as a member of the solid-feature family: solid, shape or
// volume by context, the input it modifies, its properties before and from its level 5, its
// characteristic elements, its children's visibility, and that it is not patterned.
#include <gtest/gtest.h>

#include "ZOVICharacteristicGeomElem.h"
#include "ZOVIDescendants.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIOffset.h"
#include "ZOVIPrtToPattern.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVFamilyChecks.h"
#include "ZOVPadBlockFixture.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

// A thick surface of 3 on the top of a 100 x 60 x 40 block, built at the given thick-surface level.
struct Slab : padfix::Block {
  // The surface is created and built for the first time under the given level, which is put back
  // at the end. Tests then work on a finished slab of 6000 * 43 and query it under the previous
  // level.
  explicit Slab(int iLevel = 5) : padfix::Block(100, 60, 40) {
    const int previous = ZOVSoftwareConfiguration::GetCurrentLevel(ModifThickSurface1);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThickSurface1, iLevel);
    top = Face(50, 30, 40);
    surface = _part.PartFactory()->CreateSolidThickSurface(top, 0, 3, 0);
    EXPECT_TRUE(surface != NULL_var);
    EXPECT_EQ("", padfix::UpdateFailure(surface).key);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifThickSurface1, previous);
  }
  // Writes the context attribute directly and does not update the surface, so the tests see what
  // the adapters answer from the attribute alone.
  void SetContext(int iContext) {
    ZOVISpecAttrAccess_var(surface.get())->SetInteger(ZOVKeySetPym::GetKeyThickSurfaceOffsetContext(), iContext);
  }
  ZOVISpecObject_var top, surface;
};

TEST(ThickSurfaceFamily, AVolumeThickSurfaceIsAShapeModifyingNoInput) {
  const struct Case {
    int context;
    HRESULT volume, solid, shape;
    int type;
  } cases[] = {{4, S_OK, E_FAIL, S_OK, 0}, {0, E_FAIL, S_OK, E_FAIL, 1}};
  // One surface serves both cases, going from context 4 to 0. This also shows that the answers
  // follow the current context and are not fixed when first asked.
  Slab s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    // Context 4 makes it a volume, which is also a shape, not a solid, and takes input type 0.
    // Context 0 is the solid, with input type 1.
    s.SetContext(c.context);
    famcheck::ExpectBehaviour(s.surface, c.solid, c.shape, c.volume);
    famcheck::ExpectInputType(s.surface, c.type);
  }
}

TEST(ThickSurfaceFamily, PropertiesBeforeAndFromLevel5) {
  const struct Case {
    const char* name;
    int level;
    // True leaves the surface on the face reference made by Slab; false moves it onto the whole
    // pad feature, which then leaves no B-rep specification to list.
    bool brep;
    int contextual, freeForm;
    const char* polarity;
    int specs;
  } cases[] = {
      {"level 4 on faces of another result", 4, true, 1, 0, PrtNone, 1},
      {"level 4 on a feature", 4, false, 0, 1, PrtAdd, 0},
      {"level 5 on faces of another result", 5, true, 0, 1, PrtAdd, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slab s(c.level);
    // The input is changed after the build and without a new update, so the properties are read
    // from the current input.
    if (!c.brep) ZOVIOffset_var(s.surface.get())->SetSurface(s._pad);
    ZOVIShapeFeatureProperties_var properties(s.surface.get());
    // The list returned by value belongs to the adapter class and not to the interface, hence the
    // cast. It fails if another implementation answers for the interface.
    auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
    ASSERT_NE(nullptr, listing);
    EXPECT_EQ(c.contextual, properties->IsAContextualFeature());
    EXPECT_EQ(c.freeForm, properties->IsAFreeFormFeature());
    EXPECT_TRUE(properties->GetPolarity() == ZOVUnicodeString(c.polarity));
    ZOVListValZOVISpecObject_var specs = listing->GiveMeYourBRepSpecifications();
    ASSERT_EQ(c.specs, specs.Size());
    // Entry 1 exists only when the list is not empty; the list counts from 1.
    if (c.specs) {
      EXPECT_TRUE(specs[1] == s.top);
    }
    // The pattern answer is the same as the free-form one in these rows: 0 for the contextual
    // surface of level 4 on a face, 1 for the two others.
    EXPECT_EQ(c.freeForm, properties->CanBePatterned());
  }
}

TEST(ThickSurfaceFamily, AnotherReferenceToItsFaceKeepsTheSurfaceAndChildren) {
  Slab s;
  ZOVIOffset_var offset(s.surface.get());
  ZOVIDescendants_var children(s.surface.get());
  ASSERT_TRUE(children != NULL_var);
  ASSERT_NE(0, children->GetPosition(s.top.get()));
  // The same face again keeps the reference held; another face replaces it, child included.
  ZOVISpecObject_var same = s.Face(50, 30, 40);
  // The test needs two different reference objects for one face. If the two were the same object,
  // the checks below would pass without showing anything.
  ASSERT_TRUE(same != NULL_var && same != s.top);
  // The new reference is recognised as the same face and dropped: the old one stays as surface and
  // child, and the new one does not become a child.
  offset->SetSurface(same);
  EXPECT_TRUE(offset->GetSurface() == s.top);
  EXPECT_NE(0, children->GetPosition(s.top.get()));
  EXPECT_EQ(0, children->GetPosition(same.get()));
  ZOVISpecObject_var side = s.Face(50, 0, 20);
  ASSERT_TRUE(side != NULL_var);
  // A different face does replace the reference, and the old one must leave the children as the
  // new one enters, or the feature would go on holding a face it no longer uses.
  offset->SetSurface(side);
  EXPECT_TRUE(offset->GetSurface() == side);
  EXPECT_EQ(0, children->GetPosition(s.top.get()));
  EXPECT_NE(0, children->GetPosition(side.get()));
}

TEST(ThickSurfaceFamily, ItsFaceIsShownItsOffsetsHiddenAndItIsNotPatterned) {
  Slab s;
  ZOVIOffset_var offset(s.surface.get());
  ZOVIVogParm_var deviation;
  offset->GetMaxDeviationParm(deviation);
  // Code 1 stands for a child that is shown and 0 for one that is hidden, so the user sees the
  // face under the feature but not its parameters.
  const struct Case {
    const char* name;
    ZOVBaseUnknown_var child;
    int code;
  } cases[] = {
      {"its face", ZOVBaseUnknown_var(s.top.get()), 1},
      {"top offset", ZOVBaseUnknown_var(offset->GetTopOffsetParm().get()), 0},
      {"bottom offset", ZOVBaseUnknown_var(offset->GetBotOffsetParm().get()), 0},
      {"max deviation", ZOVBaseUnknown_var(deviation.get()), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    famcheck::ExpectChildCode(s.surface, c.child, c.code);
  }

  ZOVIPrtToPattern_var pattern(s.surface.get());
  ASSERT_TRUE(pattern != NULL_var);
  // This refusal comes from the pattern interface and is separate from CanBePatterned of the shape
  // properties, which a level 5 surface answers with 1.
  EXPECT_FALSE(pattern->IsPatternable());
  EXPECT_EQ(0, pattern->IsDesignIntentNeeded());

  // The characteristic point is the centre of the block with its slab: (50, 30, 21.5).
  ZOVICharacteristicGeomElem_var characteristic(s.surface.get());
  ASSERT_TRUE(characteristic != NULL_var);
  ZOVMathPoint centre;
  EXPECT_EQ(S_OK, characteristic->GetCharacteristicPoint(centre));
  EXPECT_NEAR(50, centre.GetX(), 1e-3);
  EXPECT_NEAR(30, centre.GetY(), 1e-3);
  // The slab sits on the block, so the united body runs from z = 0 to 43 and its middle is at
  // 21.5. The block alone would give 20.
  EXPECT_NEAR(43.0 / 2, centre.GetZ(), 1e-3);
}

// The thick surface starts its fast run from its input bodies with smartified operators, offered from
// its fast-update level 10.
TEST(ThickSurfaceFamily, FastRunStartsFromTheInputBodiesFromLevel10) {
  Slab s;
  famcheck::ExpectFastRunStart(s.surface, true);
  famcheck::ExpectFastRunFromLevel(s.surface, ModifFastUpdateThickSurface, 10);
}

// The thick surface's adapters register under the host's meta-classes.
TEST(ThickSurfaceFamily, AdaptersDeriveFromTheHostMetaClasses) {
  Slab s;
  EXPECT_EQ("ZOVMf3DBehaviorImpl", famcheck::BaseMetaClassOf(ZOVIMf3DBehavior_var(s.surface.get()).get()));
  EXPECT_EQ("ZOVIMf3DBehavior2", famcheck::BaseMetaClassOf(ZOVIMf3DBehavior2_var(s.surface.get()).get()));
  EXPECT_EQ("ZOVIniInputDescriptionAdaptor", famcheck::BaseMetaClassOf(ZOVIInputDescription_var(s.surface.get()).get()));
  EXPECT_EQ("ZOVIShapeFeatureProperties", famcheck::BaseMetaClassOf(ZOVIShapeFeatureProperties_var(s.surface.get()).get()));
  EXPECT_EQ("ZOVISpecVisibleChild", famcheck::BaseMetaClassOf(ZOVISpecVisibleChild_var(s.surface.get()).get()));
  EXPECT_EQ("ZOVICharacteristicGeomElem", famcheck::BaseMetaClassOf(ZOVICharacteristicGeomElem_var(s.surface.get()).get()));
}

}  // namespace
