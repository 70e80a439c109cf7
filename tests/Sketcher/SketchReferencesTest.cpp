// B-rep references on a sketch's result: cells named after the elements that make them, so that a
// reference survives edits of the sketch; super B-reps gathering several wire edges; the propagated
// selections of the container's propagation-factory manager.
#include <memory>

#include "LifeCycleObject.h"
#include "SketchTestTools.h"
#include "ZOVBRepDecode.h"
#include "ZOVIMfPropagationFactory.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVSpecObject.h"

using namespace sketchtest;

namespace {

class SketchReferences : public SketchFixture {
 protected:
  // The edge of the sketch's result made by the line (its curve passes through both points).
  ZOVCell* EdgeThrough(const ZOVISketch_var& s, double u, double v) {
    ZOVBody* body = Result(s);
    ZOVCell* found = nullptr;
    for (int i = 1; body && i <= body->GetNbCells(1); ++i) {
      ZOVCell* e = body->GetCell(1, i);
      ZOVMathBox box;
      e->GetBoundingBox(box);
      if (box.GetLow().GetX() <= u + 1e-6 && box.GetHigh().GetX() >= u - 1e-6 && box.GetLow().GetY() <= v + 1e-6 &&
          box.GetHigh().GetY() >= v - 1e-6)
        found = e;
    }
    return found;
  }

  ZOVISpecObject_var ReferenceTo(const ZOVISketch_var& s, double u, double v) {
    ZOVCell* edge = EdgeThrough(s, u, v);
    EXPECT_NE(nullptr, edge);
    return edge ? ZOVMfCreateBRep(s.get(), edge) : ZOVISpecObject_var();
  }

  // Mid point of the cells a reference decodes to, one cell expected.
  static ZOVMathPoint Decoded(const ZOVISpecObject_var& iReference, int* oCount = nullptr) {
    ZOVListPtrZOVCell cells;
    ZOVIMfBRep_var(iReference.get())->ListCells(NULL_var, cells);
    if (oCount) *oCount = cells.Size();
    ZOVMathPoint mid;
    if (cells.Size()) {
      ZOVMathBox box;
      cells[1]->GetBoundingBox(box);
      mid = ZOVMathPoint((box.GetLow().GetX() + box.GetHigh().GetX()) / 2, (box.GetLow().GetY() + box.GetHigh().GetY()) / 2, 0);
    }
    for (ZOVCell* c : cells) c->Release();
    return mid;
  }

  static int Status(const ZOVISpecObject_var& iReference) { return ZOVIMfBRep_var(iReference.get())->GetStatus(NULL_var); }
};

TEST_F(SketchReferences, AReferenceToASketchEdgeFollowsItsElementThroughEdits) {
  ZOVISketch_var s = NewSketch();
  ZOVISpecObject_var bottom = Line(s, 0, 0, 10, 0);
  ZOVISpecObject_var right = Line(s, 10, 0, 10, 10);
  ZOVISpecObject_var top = Line(s, 10, 10, 0, 10);
  ZOVISpecObject_var reference = ReferenceTo(s, 10, 5);
  ASSERT_TRUE(reference != NULL_var);
  ASSERT_TRUE(ZOVIMfWireRedge_var(reference.get()) != NULL_var);

  // Another element comes and one before it goes: the names of the others do not move.
  Line(s, 20, 0, 30, 0);
  LifeCycleObject_var(bottom.get())->remove(0);
  ASSERT_NE(nullptr, Result(s));
  ZOVMathPoint mid = Decoded(reference);
  EXPECT_NEAR(10, mid.GetX(), 1e-6);
  EXPECT_NEAR(5, mid.GetY(), 1e-6);

  // The line itself moves: the reference moves with it.
  double a[2] = {15, 0}, b[2] = {15, 20};
  ASSERT_EQ(S_OK, ZOVI2DLine_var(right.get())->SetLineData(a, b));
  ASSERT_NE(nullptr, Result(s));
  mid = Decoded(reference);
  EXPECT_NEAR(15, mid.GetX(), 1e-6);
  EXPECT_NEAR(10, mid.GetY(), 1e-6);

  // The line goes: the reference is broken and says so.
  LifeCycleObject_var(right.get())->remove(0);
  ASSERT_NE(nullptr, Result(s));
  EXPECT_EQ(MfBRepBroken, Status(reference));
}

TEST_F(SketchReferences, ASuperBRepDecodesToTheCellsOfAllItsElements) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  ZOVISpecObject_var extra = Line(s, 20, 0, 30, 0);
  ASSERT_NE(nullptr, Result(s));
  ZOVISpecObject_var super = ZOVSpecObject::Dispatch(ZOVSpecObject::Create(MfSuperWireRedgeType, Native(s)->GetContainer()));
  static_cast<ZOVISpecObject*>(ZOVSpecObject::NativeOf(super))->Release();  // the container holds it
  ZOVIMfSuperBRep_var elements(super.get());
  ZOVIMfBRep_var brep(super.get());
  ASSERT_TRUE(elements != NULL_var);
  ASSERT_TRUE(ZOVIMfWireRedge_var(super.get()) != NULL_var);
  EXPECT_EQ(MfBRepNoFeature, brep->GetStatus(NULL_var));

  // A decoded access and a reference are both taken; the first gives the selection.
  ZOVIBRepAccess_var access = ZOVBRepDecode(EdgeThrough(s, 5, 0), s.get());
  EXPECT_EQ(S_OK, elements->AddElement(ZOVBaseUnknown_var(access.get())));
  EXPECT_EQ(S_OK, elements->AddElement(ZOVBaseUnknown_var(ReferenceTo(s, 25, 0).get())));
  EXPECT_EQ(S_OK, elements->AddCell(EdgeThrough(s, 10, 5)));
  EXPECT_EQ(3, elements->GetNbElements());
  EXPECT_TRUE(brep->GetSelectingFeature() == ZOVISpecObject_var(s.get()));
  EXPECT_EQ(access->GetCellName(), brep->GetCellName());
  EXPECT_EQ(1, ZOVIMfBRepFeature_var(super.get())->IsSameAs(access.get()));
  int count = 0;
  Decoded(super, &count);
  EXPECT_EQ(3, count);

  // Refused: itself, and what is neither a reference nor an access; positions outside the list.
  EXPECT_EQ(E_INVALIDARG, elements->AddElement(ZOVBaseUnknown_var(super.get())));
  EXPECT_EQ(E_INVALIDARG, elements->AddElement(ZOVBaseUnknown_var(s.get())));
  EXPECT_EQ(E_INVALIDARG, elements->RemoveElement(4));
  EXPECT_TRUE(elements->GetElement(0) == NULL_var);

  // An element whose line goes no longer counts; when none is left the super B-rep is broken.
  LifeCycleObject_var(extra.get())->remove(0);
  ASSERT_NE(nullptr, Result(s));
  Decoded(super, &count);
  EXPECT_EQ(2, count);
  EXPECT_EQ(S_OK, elements->RemoveElement(1));
  EXPECT_EQ(S_OK, elements->RemoveElement(2));
  EXPECT_EQ(1, elements->GetNbElements());
  EXPECT_EQ(MfBRepBroken, brep->GetStatus(NULL_var));

  EXPECT_EQ(MfSBNone, elements->GetFlags());
  EXPECT_EQ(S_OK, elements->SetFlags(MfSBWithAutomaticSecoursInits));
  EXPECT_EQ(MfSBWithAutomaticSecoursInits, elements->GetFlags());
}

// A propagation factory that lists a type it then fails to make.
class ListingFactory : public virtual ZOVIMfPropagationFactory {
 public:
  ZOVIMfPropagation_var CreatePropagation(const ZOVIContainer_var&, const ZOVUnicodeString&) override {
    ++made;
    return NULL_var;
  }
  int ListPropagationTypes(ZOVListValZOVUnicodeString& ioTypes) override {
    ioTypes.RemoveAll();
    ioTypes.Append("TstPropagation");
    return 1;
  }
  void GetFactoryName(ZOVUnicodeString& oName) override { oName = "TstPropagationFactory"; }
  int made = 0;
};

TEST_F(SketchReferences, APropagatedSelectionNeedsAReferenceAndAFactoryOfItsType) {
  ZOVISketch_var s = NewSketch();
  Rectangle(s, 0, 0, 10, 10);
  ASSERT_NE(nullptr, Result(s));
  ZOVISpecObject_var reference = ReferenceTo(s, 5, 0);
  ZOVIMfPropagFactManager_var manager(static_cast<ZOVIContainer*>(_cont));
  ASSERT_TRUE(manager != NULL_var);
  const int members = _cont->GetMemberCount();
  EXPECT_TRUE(manager->CreatePropagatedBRep("TstPropagation", reference, MfSBNone) == NULL_var);

  ListingFactory* factory = new ListingFactory;
  ASSERT_EQ(S_OK, manager->RegisterFactory(factory));
  EXPECT_TRUE(manager->CreatePropagatedBRep("TstOther", reference, MfSBNone) == NULL_var);
  EXPECT_TRUE(manager->CreatePropagatedBRep("TstPropagation", ZOVISpecObject_var(s.get()), MfSBNone) == NULL_var);
  EXPECT_EQ(0, factory->made);
  EXPECT_TRUE(manager->CreatePropagatedBRep("TstPropagation", reference, MfSBNone) == NULL_var);
  EXPECT_EQ(1, factory->made);
  EXPECT_EQ(members, _cont->GetMemberCount());
  factory->Release();
}

}  // namespace
