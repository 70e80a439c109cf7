// Which selection holds a picked face, edge or vertex of a real solid: selections holding cells,
// B-rep references, and the two path forms.
#include <gtest/gtest.h>

#include "../Naming/NamingFixture.cpp"  // the naming tests' solid feature and part
#include "ZOVIBorderREdge.h"
#include "ZOVIFVertex.h"
#include "ZOVIREdge.h"
#include "ZOVIRSur.h"
#include "ZOVPrtTreeServices.h"

namespace {

using naming::NamingFixture;

// A 10 x 20 x 5 box, references to some of its cells, and accesses of picked cells.
class LocatePathTest : public NamingFixture {
 protected:
  void SetUp() override {
    NamingFixture::SetUp();
    _box = Solid("Box", 0, 0, 10, 20, 0, 5);
    ASSERT_EQ(0, _box->Update(NULL_var));
  }
  void TearDown() override {
    _box = nullptr;
    NamingFixture::TearDown();
  }
  ZOVIBRepAccess_var Picked(double iX, double iY, double iZ, int iDimension) {
    ZOVCell* cell = ZOVMfFindNearestCell(Result(_box), ZOVMathPoint(iX, iY, iZ), iDimension);
    EXPECT_NE(nullptr, cell);
    return cell ? ZOVBRepDecode(cell, _box) : ZOVIBRepAccess_var();
  }
  ZOVISpecObject_var Ref(double iX, double iY, double iZ, int iDimension) {
    ZOVISpecObject_var r = Select(_box, iX, iY, iZ, iDimension);
    EXPECT_TRUE(r != NULL_var);
    return r;
  }
  ZOVISpecObject_var _box;
};

TEST_F(LocatePathTest, ThePickedFaceIsFoundAmongFaceReferences) {
  ZOVListValZOVISpecObject_var selections;
  selections.Append(Ref(5, 10, -1, 2));    // bottom
  selections.Append(Ref(-1, 10, 2.5, 2));  // left
  selections.Append(Ref(5, 10, 6, 2));     // top
  selections.Append(Ref(11, 10, 2.5, 2));  // right
  ZOVIBRepAccess_var top = Picked(5, 10, 5, 2);
  EXPECT_EQ(3, LocatePath(top, &selections));
  ZOVIBRepAccess_var front = Picked(5, 0, 2.5, 2);
  EXPECT_EQ(0, LocatePath(front, &selections));
  ZOVIBRepAccess_var none;
  EXPECT_EQ(0, LocatePath(none, &selections));
  EXPECT_EQ(0, LocatePath(top, static_cast<ZOVListValZOVISpecObject_var*>(nullptr)));
}

TEST_F(LocatePathTest, EdgesAndVerticesMatchReferencesOfTheirOwnDimension) {
  ZOVListValZOVISpecObject_var selections;
  selections.Append(Ref(5, 10, 6, 2));     // the top face: not an edge reference
  selections.Append(Ref(5, -1, 6, 1));     // top front edge
  selections.Append(Ref(11, 10, 6, 1));    // top right edge
  selections.Append(Ref(11, 21, 6, 0));    // corner (10, 20, 5)
  ZOVIBRepAccess_var rightEdge = Picked(10, 10, 5, 1);
  EXPECT_EQ(3, LocatePath(rightEdge, &selections));
  ZOVIBRepAccess_var corner = Picked(10, 20, 5, 0);
  EXPECT_EQ(4, LocatePath(corner, &selections));
  ZOVIBRepAccess_var bottomEdge = Picked(5, 0, 0, 1);
  EXPECT_EQ(0, LocatePath(bottomEdge, &selections));
}

// A picked cell answers the one interface of its kind: a face, an edge between two faces, a vertex
// seen from its edges and the faces around it.
TEST_F(LocatePathTest, APickedCellAnswersTheInterfaceOfItsKind) {
  ZOVIBRepAccess_var top = Picked(5, 10, 5, 2), edge = Picked(10, 10, 5, 1), corner = Picked(10, 20, 5, 0);
  EXPECT_TRUE(ZOVIRSur_var(top.get()));
  EXPECT_FALSE(ZOVIREdge_var(top.get()));
  EXPECT_TRUE(ZOVIREdge_var(edge.get()));
  EXPECT_FALSE(ZOVIBorderREdge_var(edge.get()));
  EXPECT_FALSE(ZOVIFVertex_var(edge.get()));
  ZOVIFVertex_var vertex(corner.get());
  ASSERT_TRUE(vertex);
  EXPECT_FALSE(ZOVIREdge_var(corner.get()));
  ZOVListPtrZOVCell edges, faces;
  ASSERT_EQ(S_OK, vertex->GetNeighbours(edges, faces));
  EXPECT_EQ(3, edges.Size());
  EXPECT_EQ(3, faces.Size());
  for (ZOVCell* e : edges) EXPECT_EQ(1, e->GetDimension());
  for (ZOVCell* f : faces) EXPECT_EQ(2, f->GetDimension());
  for (ZOVCell* c : edges) c->Release();
  for (ZOVCell* c : faces) c->Release();
}

TEST_F(LocatePathTest, ASelectionHoldingTheFaceItself) {
  ZOVSpecObject* holder = ZOVSpecObject::Create("TstFaceHolder");
  ZOVISpecObject_var selection(static_cast<ZOVISpecObject*>(holder));
  static_cast<ZOVISpecObject*>(holder)->Release();
  selection->AddAttribute("Faces", tk_list, tk_specobject, sp_IN);
  ZOVCell* top = ZOVMfFindNearestCell(Result(_box), ZOVMathPoint(5, 10, 5), 2);
  ZOVISpecAttrAccess_var(selection.get())->SetSpecObject(ZOVSpecAttrKeyOf("Faces"), top, 0);
  ZOVListValZOVISpecObject_var selections;
  selections.Append(Ref(5, 10, -1, 2));
  selections.Append(selection);
  ZOVIBRepAccess_var picked = Picked(5, 10, 5, 2);
  EXPECT_EQ(2, LocatePath(picked, &selections));
  ZOVIBRepAccess_var bottom = Picked(5, 10, 0, 2);
  EXPECT_EQ(1, LocatePath(bottom, &selections));
}

TEST_F(LocatePathTest, PathsAreSearchedForTheirAccess) {
  ZOVListValZOVISpecObject_var selections;
  selections.Append(Ref(5, 10, -1, 2));
  selections.Append(Ref(5, 10, 6, 2));
  ZOVPathElement path(_cont->GetPart());
  path.AddChildElement(_box);
  path.AddChildElement(Picked(5, 10, 5, 2));
  EXPECT_EQ(2, LocatePath(&path, &selections));
  ZOVPathElement noAccess(_cont->GetPart());
  EXPECT_EQ(0, LocatePath(&noAccess, &selections));
  ZOVListValZOVISpecObject_var empty;
  EXPECT_EQ(0, LocatePath(&path, &empty));
  EXPECT_EQ(0, LocatePath(static_cast<ZOVPathElement*>(nullptr), &selections));
}

TEST_F(LocatePathTest, PathsAreComparedByTheFaceTheyDesignate) {
  ZOVPathElement picked(_box);
  picked.AddChildElement(Picked(5, 10, 5, 2));
  ZOVPathElement bottom(_box);
  bottom.AddChildElement(Picked(5, 10, 0, 2));
  ZOVPathElement edge(_box);
  edge.AddChildElement(Picked(10, 10, 5, 1));
  ZOVPathElement byReference(_box);
  byReference.AddChildElement(Ref(5, 10, 6, 2));
  ZOVListPtrZOVPathElement paths;
  paths.Append(&bottom);
  paths.Append(&edge);
  paths.Append(&byReference);
  EXPECT_EQ(3, LocatePath(&picked, &paths));
  ZOVPathElement front(_box);
  front.AddChildElement(Picked(5, 0, 2.5, 2));
  EXPECT_EQ(0, LocatePath(&front, &paths));
  ZOVPathElement faceless(_box);
  EXPECT_EQ(0, LocatePath(&faceless, &paths));
  // The picked path itself needs a face access: a face reference alone designates nothing here.
  EXPECT_EQ(0, LocatePath(&byReference, &paths));
}

}  // namespace
