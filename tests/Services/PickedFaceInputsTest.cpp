// The input a face picked on a feature's result comes from: the extrusion domain of a multi-pad
// with its two limits, the hole parameter of a hole's face.
#include <gtest/gtest.h>

#include "ZOVBRepDecode.h"
#include "ZOVIMultiPrism.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtFactory.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMultiPrismFixture.h"
#include "ZOVPrtMoveServices.h"

namespace {

// Looks up the cell of dimension 2, a face, nearest to the point on the feature's current result,
// then decodes it into a B-Rep access on that feature. Gives a null handle when the body has no
// such cell, so callers check it before use.
ZOVIBRepAccess_var FaceAt(const ZOVISpecObject_var& iFeature, double x, double y, double z) {
  ZOVCell* face = ZOVMfFindNearestCell(padfix::BodyOut(iFeature), ZOVMathPoint(x, y, z), 2);
  return face ? ZOVBRepDecode(face, iFeature.get()) : ZOVIBRepAccess_var();
}

// Domains are numbered from 1. The handle stays null if the lookup fills in nothing.
ZOVISpecObject_var DomainOf(const ZOVISpecObject_var& iFeature, int i) {
  ZOVISpecObject_var domain;
  ZOVIMultiPrism_var(iFeature.get())->GetDomain(i, domain);
  return domain;
}

TEST(PickedFaceInputs, AFaceOfAMultiPadTellsItsDomainAndLimits) {
  mprism::MultiPrismPart part;
  ZOVISketch_var sketch = part.Sketch();
  padfix::Rectangle(sketch, 0, 0, 10, 10);
  padfix::Rectangle(sketch, 20, 0, 30, 20);
  ZOVISpecObject_var profile(sketch.get());
  ASSERT_EQ(0, profile->Update(NULL_var));
  ZOVIPrtFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
  ZOVISpecObject_var pad = factory->CreateMultiPad(profile);
  ASSERT_TRUE(pad);
  ASSERT_EQ(2, ZOVIMultiPrism_var(pad.get())->GetNbDomains());
  // The limits are set before the update: 10 x 10 x 10 plus 10 x 20 x 10 gives the 3000 checked
  // below.
  for (int i = 1; i <= 2; ++i) mprism::MultiPrismPart::DomainLimit(DomainOf(pad, i), true)->SetLength(10);
  ASSERT_EQ(0, pad->Update(NULL_var));
  ASSERT_NEAR(3000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);

  struct Case {
    double x, y, z;
    // Expected domain number: points with x up to 10 lie on the first block, those from x = 20 on
    // the second. The list mixes side faces with one top (z = 10) and one bottom (z = 0).
    int domain;
  } cases[] = {{0, 5, 5, 1}, {25, 0, 5, 2}, {30, 10, 5, 2}, {5, 10, 5, 1}, {25, 10, 10, 2}, {5, 5, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
    ZOVIBRepAccess_var picked = FaceAt(pad, c.x, c.y, c.z);
    ASSERT_TRUE(picked);
    ZOVISpecObject_var domain, first, second;
    // The two limits come back in a fixed order, the end limit first and the start limit second,
    // as the comparisons below require.
    ASSERT_EQ(S_OK, RetrieveSelectedDomainAndAssociatedLimit(pad, picked.get(), domain, first, second));
    ASSERT_TRUE(domain);
    EXPECT_TRUE(domain->IsEqual(DomainOf(pad, c.domain).get()));
    ZOVISpecObject_var end, start;
    ZOVIPrtExtrusionDomain_var(domain.get())->GetEndLimit(end);
    ZOVIPrtExtrusionDomain_var(domain.get())->GetStartLimit(start);
    EXPECT_TRUE(first && first->IsEqual(end.get()));
    EXPECT_TRUE(second && second->IsEqual(start.get()));
  }

  // Not a multi-prism, or nothing picked.
  ZOVISpecObject_var block = part.Pad(part.RectangleSketch(0, 40, 10, 50), 5);
  // A plain pad has faces to pick but no domains, which separates a wrong feature kind from a
  // missing pick.
  ASSERT_EQ(0, block->Update(NULL_var));
  ZOVISpecObject_var domain, first, second;
  EXPECT_EQ(E_FAIL, RetrieveSelectedDomainAndAssociatedLimit(block, FaceAt(block, 5, 45, 5).get(), domain, first, second));
  EXPECT_EQ(E_FAIL, RetrieveSelectedDomainAndAssociatedLimit(pad, nullptr, domain, first, second));
  // Both failed calls must leave the output handles null, so a caller cannot take up a stale
  // domain.
  EXPECT_FALSE(domain);
  int parameter = -1;
  EXPECT_EQ(E_FAIL, RetrieveHoleTypeParameter(block, FaceAt(block, 5, 45, 5).get(), parameter));
}

}  // namespace
