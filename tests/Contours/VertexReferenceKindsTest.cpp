// The kind a vertex of a result is selected as: a vertex of a wire (its edges bound no face), else a
// plain vertex on a solid. Each kind answers its
// own interface and the vertex one, decodes to the vertex picked and stops resolving once it is gone.
#include "ContoursFixture.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfBorderFvertex.h"
#include "ZOVIMfPoint.h"
#include "ZOVIMfWireFvertex.h"
#include "ZOVISketch.h"

namespace contours {
namespace {

class VertexReferenceKinds : public ContoursFixture {};

// The reference's single decoded cell, checked to be a vertex at the point.
void ExpectDecodesTo(const ZOVISpecObject_var& iReference, const ZOVMathPoint& iAt) {
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(S_OK, ZOVIMfBRep_var(iReference.get())->ListCells(NULL_var, cells));
  ASSERT_EQ(1, cells.Size());
  auto* vertex = dynamic_cast<ZOVVertex*>(cells[1]);
  EXPECT_NE(nullptr, vertex);
  if (vertex) EXPECT_LT(vertex->GetMathPoint().DistanceTo(iAt), 1e-6);
  for (ZOVCell* c : cells) c->Release();
}

TEST_F(VertexReferenceKinds, AVertexIsSelectedAsTheKindItsEdgesGiveIt) {
  // A solid box: six faces.
  ZOVISpecObject_var box = Box("Box", 0, 0, 10, 20, 0, 5);
  ASSERT_NE(nullptr, Result(box));
  ASSERT_EQ(6, Result(box)->GetNbCells(2));
  ZOVISketch_var sketch = NewSketch();
  Polyline(sketch, {{0, 0}, {30, 0}, {30, 10}});
  ASSERT_EQ(0, ZOVISpecObject_var(sketch.get())->Update(NULL_var));
  const ZOVISpecObject_var sketchFeature(sketch.get());

  const struct {
    const char* what;
    ZOVISpecObject_var feature;
    ZOVMathPoint at;
    int kind;
    bool border, wire;
  } cases[] = {
      {"a bottom corner of the box", box, ZOVMathPoint(10, 20, 0), MfBRepKindFvertex, false, false},
      {"a top corner of the box", box, ZOVMathPoint(0, 0, 5), MfBRepKindFvertex, false, false},
      {"the sketch's corner", sketchFeature, ZOVMathPoint(30, 0, 0), MfBRepKindWireFvertex, false, true},
      {"the sketch's end", sketchFeature, ZOVMathPoint(30, 10, 0), MfBRepKindWireFvertex, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVISpecObject_var reference = ZOVMfCreateBRepNearPoint(c.feature.get(), c.at, 0);
    ASSERT_TRUE(reference != NULL_var);
    ZOVIMfBRep_var brep(reference.get());
    EXPECT_EQ(c.kind, brep->GetBRepKind());
    EXPECT_EQ(0, brep->GetDimension());
    EXPECT_EQ(c.border, ZOVIMfBorderFvertex_var(reference.get()) != NULL_var);
    EXPECT_EQ(c.wire, ZOVIMfWireFvertex_var(reference.get()) != NULL_var);
    EXPECT_TRUE(ZOVIMfFvertex_var(reference.get()) != NULL_var);
    EXPECT_TRUE(ZOVIMfPoint_var(reference.get()) != NULL_var);
    EXPECT_EQ(MfBRepValid, brep->GetStatus(NULL_var));
    ExpectDecodesTo(reference, c.at);
    // Featurized again, the reference keeps its kind.
    ZOVISpecObject_var again = ZOVIFeaturize_var(reference.get())->Featurize(NULL_var, MfFeaturizeNone);
    ASSERT_TRUE(again != NULL_var);
    EXPECT_EQ(c.kind, ZOVIMfBRep_var(again.get())->GetBRepKind());
    // Selecting a name the result does not hold, it no longer resolves.
    ASSERT_EQ(S_OK, brep->SetSelection(c.feature.get(), ZOVUnicodeString("#999:Nothing()")));
    EXPECT_NE(MfBRepValid, brep->GetStatus(NULL_var));
    EXPECT_EQ(c.kind, brep->GetBRepKind());
  }
}

}  // namespace
}  // namespace contours
