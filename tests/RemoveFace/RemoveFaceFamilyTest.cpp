// What the remove face tells the host as a member of the solid-feature family: the input it
// modifies, its B-rep specifications and the visibility of its limiting supports.
#include <gtest/gtest.h>

#include "ZOVIInputDescription.h"
#include "ZOVIRemoveFace.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

namespace {

// A 100 x 60 x 10 plate with a Ø10 hole; a remove face keeping the top and removing the hole's face.
struct Plate {
  Plate() {
    ZOVISketch_var s = part.Sketch();
    padfix::Rectangle(s, 0, 0, 100, 60);
    padfix::Circle(s, 50, 30, 5);
    pad = part.Pad(s, 10);
    EXPECT_EQ(0, pad->Update(NULL_var));
    keep = Face(20, 20, 10);
    remove = Face(55, 30, 5);
    ZOVListValZOVISpecObject_var k, r;
    k.Append(keep);
    r.Append(remove);
    feature = part.PartFactory()->CreateRemoveFaceFeature(&k, &r);
    edit = ZOVIRemoveFace_var(feature.get());
    EXPECT_TRUE(edit != NULL_var);
  }
  ZOVISpecObject_var Face(double x, double y, double z) { return ZOVMfCreateBRepNearPoint(pad, ZOVMathPoint(x, y, z), 2); }

  padfix::PadPart part;
  ZOVISpecObject_var pad, keep, remove, feature;
  ZOVIRemoveFace_var edit;
};

TEST(RemoveFaceFamily, AShapeOnASupportModifiesThatSupport) {
  const struct Case {
    const char* name;
    int context;
    bool support;
    HRESULT status;
    bool modifiesSupport;
  } cases[] = {
      {"a shape on its support", 1, true, S_OK, true},
      {"a volume on its support", 4, true, S_OK, true},
      {"a shape without support", 1, false, E_FAIL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plate p;
    ASSERT_EQ(0, p.edit->SetContext(c.context));
    if (c.support) p.edit->SetSupport(p.pad);
    ZOVIInputDescription_var description(p.feature.get());
    ASSERT_TRUE(description != NULL_var);
    int type = -1;
    EXPECT_EQ(S_OK, description->GetFeatureType(type));
    EXPECT_EQ(1, type);
    ZOVListValZOVBaseUnknown_var modified;
    EXPECT_EQ(c.status, description->ListModifiedFeatures(modified));
    ZOVBaseUnknown_var main(p.part.Factory());
    EXPECT_EQ(c.status, description->FindMainInput(main));
    EXPECT_EQ(c.modifiesSupport ? 1 : 0, modified.Size());
    if (c.modifiesSupport) {
      EXPECT_TRUE(modified[1]->IsEqual(p.pad.get()));
      EXPECT_TRUE(main && main->IsEqual(p.pad.get()));
    } else {
      EXPECT_TRUE(main == NULL_var);  // emptied before the support was looked for
    }
  }
  // In the part's solid (context 0) the family's answer: the feature before it.
  Plate p;
  ZOVListValZOVBaseUnknown_var modified;
  ZOVIInputDescription_var(p.feature.get())->ListModifiedFeatures(modified);
  for (const ZOVBaseUnknown_var& m : modified) EXPECT_FALSE(m->IsEqual(p.feature.get()));
}

TEST(RemoveFaceFamily, BRepSpecificationsAreTheFacesToKeepThenToRemove) {
  Plate p;
  ZOVIShapeFeatureProperties_var properties(p.feature.get());
  ASSERT_TRUE(properties != NULL_var);
  auto* listing = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, listing);
  ZOVListValZOVISpecObject_var faces = listing->GiveMeYourBRepSpecifications();
  ASSERT_EQ(2, faces.Size());
  EXPECT_TRUE(faces[1] == p.keep);
  EXPECT_TRUE(faces[2] == p.remove);
  // The interface form lists those of them that answer the B-rep use interface.
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  EXPECT_EQ((ZOVIMmiUseMfBRep_var(p.keep.get()) ? 1 : 0) + (ZOVIMmiUseMfBRep_var(p.remove.get()) ? 1 : 0), breps.Size());
}

TEST(RemoveFaceFamily, ALimitingSupportIsShownWhenAReferenceAndHiddenWhenAFeature) {
  Plate p;
  ZOVISpecObject_var sideRef = p.Face(100, 30, 5);
  ASSERT_EQ(0, p.edit->SetLimitedFace(0, p.Face(50, 0, 5), p.pad, 1));
  ASSERT_EQ(0, p.edit->SetLimitedFace(0, p.Face(50, 60, 5), sideRef, 1));
  ZOVISpecVisibleChild_var visible(p.feature.get());
  ASSERT_TRUE(visible != NULL_var);
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(p.pad.get()), code));
  EXPECT_EQ(0, code);
  code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, ZOVBaseUnknown_var(sideRef.get()), code));
  EXPECT_EQ(1, code);
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
}

}  // namespace
