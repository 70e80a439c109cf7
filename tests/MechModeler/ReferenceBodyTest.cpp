// A face reference's own body: a skin of the faces it selects, kept with the reference while its
// decoding holds, made again when the selected feature is rebuilt, and released with the reference.
#include <gtest/gtest.h>

#include <memory>

#include "LifeCycleObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPad.h"
#include "ZOVPadBlockFixture.h"

namespace {

// The reference's ZOVBody objects.
std::vector<ZOVBody_var> BodiesOf(const ZOVISpecObject_var& iReference) {
  std::vector<ZOVBody_var> out;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> list(iReference->GetImplementationValue("ZOVBody"));
  for (int i = 1; list && i <= list->Size(); ++i)
    if (auto* body = dynamic_cast<ZOVBody*>((*list)[i].get())) out.push_back(body);
  return out;
}

int NbBodies(ZOVGeoFactory* iFactory) {
  ZOVListPtrZOVBody bodies;
  iFactory->GetBodies(bodies);
  return bodies.Size();
}

}  // namespace

// Only face references have a body: of the faces they select (the cells themselves), none for an
// edge, a vertex or a broken face reference.
TEST(ReferenceBody, AFaceReferenceHasABodyOfItsFacesAlone) {
  padfix::Block b(100, 60, 40);
  ZOVBody* result = padfix::BodyOut(b._pad);
  ASSERT_TRUE(result);
  ZOVCell* top = padfix::NearestFace(result, ZOVMathPoint(50, 30, 40));
  ZOVCell* side = padfix::NearestFace(result, ZOVMathPoint(100, 30, 20));
  const struct {
    const char* name;
    ZOVISpecObject_var reference;
    size_t count;
    ZOVCell* face;
    double area;
  } cases[] = {
      {"the top face", b.Face(50, 30, 40), 1, top, 6000},
      {"a side face", b.Face(100, 30, 20), 1, side, 2400},
      {"an edge", ZOVMfCreateBRepNearPoint(b._pad.get(), ZOVMathPoint(50, 0, 40), 1), 0, nullptr, 0},
      {"a vertex", ZOVMfCreateBRepNearPoint(b._pad.get(), ZOVMathPoint(0, 0, 0), 0), 0, nullptr, 0},
      {"a broken face", ZOVMfCreateBRep(b._pad.get(), ZOVUnicodeString("Face:(NoSuchFace)"), MfBRepKindRsur), 0,
       nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.reference != NULL_var);
    std::vector<ZOVBody_var> bodies = BodiesOf(c.reference);
    ASSERT_EQ(c.count, bodies.size());
    if (!c.count) continue;
    ZOVBody* body = bodies[0].get();
    EXPECT_NE(result, body);
    EXPECT_EQ(result->GetFactory(), body->GetFactory());
    EXPECT_EQ(0, body->GetNbCells(3));
    ASSERT_EQ(1, body->GetNbCells(2));
    auto* face = dynamic_cast<ZOVFace*>(body->GetCell(2, 1));
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->IsSameCell(c.face));
    EXPECT_NEAR(c.area, face->GetArea(), 1e-6);
    EXPECT_NEAR(static_cast<ZOVFace*>(c.face)->GetArea(), face->GetArea(), 1e-9);
  }
}

// Asked again, the reference answers the same body and the factory gains none; once the pad is
// rebuilt the former body leaves the factory and the new one lies on the new top; the reference's
// removal takes its body out of the factory.
TEST(ReferenceBody, TheBodyIsKeptUntilTheDecodingChangesAndGoesWithTheReference) {
  padfix::Block b(100, 60, 40);
  ZOVGeoFactory* factory = padfix::BodyOut(b._pad)->GetFactory();
  ZOVISpecObject_var top = b.Face(50, 30, 40);
  const int before = NbBodies(factory);
  std::vector<ZOVBody_var> first = BodiesOf(top);
  ASSERT_EQ(1u, first.size());
  EXPECT_EQ(before + 1, NbBodies(factory));
  for (int k = 0; k < 3; ++k) {
    std::vector<ZOVBody_var> again = BodiesOf(top);
    ASSERT_EQ(1u, again.size());
    EXPECT_EQ(first[0].get(), again[0].get());
  }
  EXPECT_EQ(before + 1, NbBodies(factory)) << "no stray bodies";
  EXPECT_NEAR(40, padfix::Box(first[0].get())[5], 1e-6);

  // The pad grows: its top is a new face of a new result.
  ASSERT_EQ(S_OK, ZOVIPad_var(b._pad.get())->SetEndLength(55));
  ASSERT_EQ(0, b._pad->Update(NULL_var));
  std::vector<ZOVBody_var> rebuilt = BodiesOf(top);
  ASSERT_EQ(1u, rebuilt.size());
  EXPECT_NE(first[0].get(), rebuilt[0].get());
  EXPECT_EQ(0, factory->Contains(first[0].get())) << "the former body left the factory";
  EXPECT_EQ(1, factory->Contains(rebuilt[0].get()));
  std::vector<double> box = padfix::Box(rebuilt[0].get());
  EXPECT_NEAR(55, box[4], 1e-6);
  EXPECT_NEAR(55, box[5], 1e-6);
  ASSERT_EQ(1, rebuilt[0]->GetNbCells(2));
  EXPECT_NEAR(6000, static_cast<ZOVFace*>(rebuilt[0]->GetCell(2, 1))->GetArea(), 1e-6);
  const int held = NbBodies(factory);

  // The reference goes: so does its body.
  LifeCycleObject_var(static_cast<ZOVBaseUnknown*>(top.get()))->remove();
  top = NULL_var;
  EXPECT_EQ(0, factory->Contains(rebuilt[0].get()));
  EXPECT_EQ(held - 1, NbBodies(factory));
}
