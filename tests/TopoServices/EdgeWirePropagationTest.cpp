// The edge-wire propagation extension resolving a super B-rep of wire edges.
#include <memory>
#include <vector>

#include "ServicesFixture.h"
#include "ZOVDictionary.h"
#include "ZOVIMfPropagation.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtStartUpNames.h"

using namespace topotest;

namespace {

// An element standing for cells; a broken one throws when read.
class TsAccess : public virtual ZOVIBRepAccess {
 public:
  // The cell is kept in a smart pointer, so the access holds its own reference to it for as long
  // as it lives.
  TsAccess(ZOVCell* iCell, bool iBroken) : _cell(iCell), _broken(iBroken) {}
  ZOVISpecObject_var GetFeature() override { return NULL_var; }
  ZOVUnicodeString GetCellName() override { return "test"; }
  int GetDimension() override { return 1; }
  HRESULT GetCells(ZOVListPtrZOVCell& ioCells) override {
    // The error is thrown as a pointer, before the cell is counted or appended, so the caller's
    // list is unchanged when reading fails.
    if (_broken) ZOVThrow(new ZOVReportInternalError("MfBRepBroken", "ZOVMfNaming"));
    // The list stores plain pointers, so the reference added here is the receiver's to release.
    _cell->AddRef();
    ioCells.Append(_cell);
    return S_OK;
  }
  int GetRelatedAccesses(const ZOVISpecObject_var&, int, ZOVListValZOVBaseUnknown_var&) override { return 0; }
  HRESULT GetElementaryAccesses(ZOVListPtrZOVIBRepAccess&) override { return E_NOTIMPL; }
  int GetBoundaryCells(int, ZOVListPtrZOVCell&) override { return 0; }
  int GetEdgeAccesses(ZOVListValZOVBaseUnknown_var&) override { return 0; }
  int MatchesEdge(ZOVBaseUnknown*) override { return 0; }
  HRESULT GetCorrespondingAccesses(const ZOVISpecObject_var&, int, ZOVListPtrZOVIBRepAccess&) override { return E_FAIL; }
  int GetContributions(const ZOVISpecObject_var&, ZOVListValZOVUnicodeString&) override { return 0; }
  ZOVCell_var _cell;
  bool _broken;
};

// The initial B-rep of a selection: its cells (the initial edges) and its element list.
class TsSuperBRep : public virtual ZOVIMfSuperBRep, public virtual ZOVIMfBRep {
 public:
  // Fills the initial edges only. Elements are added separately through Add, which lets a test put
  // the two lists out of step on purpose.
  TsSuperBRep(ZOVBody* iBody, const std::vector<ZOVCell*>& iInitial) : _body(iBody) {
    for (ZOVCell* c : iInitial) _initial.Append(c);
  }
  void Add(ZOVCell* iCell, bool iBroken = false) {
    ZOVBaseUnknown_var e;
    // Attach takes over the reference that new created without adding another, so the element is
    // destroyed when the last handle to it goes.
    e.Attach(static_cast<ZOVIBRepAccess*>(new TsAccess(iCell, iBroken)));
    _elements.Append(e);
  }
  // Works only for a valid position, counted from 1, and for elements made by Add. The pointer
  // returned is borrowed from the element.
  ZOVCell* CellOf(int i) { return dynamic_cast<TsAccess*>(_elements[i].get())->_cell; }

  // super B-rep
  int GetNbElements() override { return _elements.Size(); }
  // A position outside 1 to the size gives a null handle instead of reading past the list.
  ZOVBaseUnknown_var GetElement(int i) override { return i >= 1 && i <= _elements.Size() ? _elements[i] : NULL_var; }
  HRESULT RemoveElement(int i) override {
    if (i < 1 || i > _elements.Size()) return E_FAIL;
    // Later elements move down by one, so a loop that removes while going forward must not advance
    // after a removal.
    _elements.RemovePosition(i);
    return S_OK;
  }
  // Propagated edges enter the element list this way, always as readable elements.
  HRESULT AddCell(ZOVCell* iCell) override {
    Add(iCell);
    return S_OK;
  }
  HRESULT AddElement(const ZOVBaseUnknown_var&) override { return E_NOTIMPL; }
  int GetFlags() override { return MfSBNone; }
  HRESULT SetFlags(int) override { return E_NOTIMPL; }
  // B-rep reference
  HRESULT SetInputAttribute(const ZOVISpecAttribute_var&) override { return E_NOTIMPL; }
  ZOVISpecAttribute_var GetInputAttribute() override { return ZOVISpecAttribute_var(); }
  ZOVISpecObject_var GetSelectingFeature() override { return NULL_var; }
  // The caller owns the new list and one reference to each cell in it, added by ListCells.
  ZOVListPtrZOVCell* GetCells(const ZOVISpecObject_var&) override {
    ZOVListPtrZOVCell* l = new ZOVListPtrZOVCell;
    ListCells(NULL_var, *l);
    return l;
  }
  int IsSameAs(ZOVBaseUnknown*) override { return 0; }
  ZOVUnicodeString GetCellName() override { return "super"; }
  int GetDimension() override { return 1; }
  int GetBRepKind() override { return MfBRepKindWireRedge; }
  ZOVListPtrZOVCell* GetCellsByOption(int) override { return GetCells(NULL_var); }
  HRESULT GetVersion(double&) override { return E_NOTIMPL; }
  HRESULT SetVersion(double) override { return E_NOTIMPL; }
  // Lists the initial edges, not the elements, so edges added later through AddCell do not show up
  // here. An element can thus be checked against the edges first selected.
  HRESULT ListCells(const ZOVISpecObject_var&, ZOVListPtrZOVCell& ioCells) override {
    for (const ZOVCell_var& c : _initial) {
      c->AddRef();
      ioCells.Append(c);
    }
    return S_OK;
  }
  ZOVBody* GetBRepBody(const ZOVISpecObject_var&) override { return _body; }
  int GetStatus(const ZOVISpecObject_var&) override { return MfBRepValid; }
  int IsValid(const ZOVISpecObject_var&) override { return 1; }
  HRESULT SetSelection(ZOVBaseUnknown*, const ZOVUnicodeString&) override { return E_NOTIMPL; }
  int IsSameBRep(ZOVBaseUnknown*) override { return 0; }
  HRESULT GetBRepAccesses(const ZOVISpecObject_var&, ZOVListValZOVBaseUnknown_var&) override { return E_NOTIMPL; }

 private:
  ZOVBody_var _body;
  ZOVListVal<ZOVCell_var> _initial;
  ZOVListValZOVBaseUnknown_var _elements;
};

}  // namespace

class EdgeWirePropagation : public ServicesFixture {};

TEST_F(EdgeWirePropagation, ResolvesTheChainAndKeepsTheElementsInStep) {
  // The startup instantiated next comes from this catalog, so it has to be open first.
  ASSERT_EQ(S_OK, _cont->OpenCatalog("Pym.feat", ""));
  ZOVISpecObject_var spec = _cont->InstanciateStartUp(strEdgeWirePropagation, "");
  ASSERT_TRUE(spec != NULL_var);
  ZOVIMfPropagation_var propagation(static_cast<ZOVBaseUnknown*>(spec.get()));
  ASSERT_TRUE(propagation != NULL_var);
  EXPECT_EQ(propagation->CanPropagate(), 1);
  EXPECT_EQ(propagation->GetPropagationType(), ZOVUnicodeString("EdgeWirePropagation"));

  // A chain of three edges and a separate one; the middle edge is selected.
  ZOVBody* wires = Wires(_factory, {{{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 20, 10}}, {{50, 0, 60, 0}}});
  // The point (10, 5) is the middle of the vertical edge, which has a neighbour at both ends.
  // Propagation must therefore go both ways, while the edge from x = 50 to 60 touches nothing and
  // must stay out.
  ZOVEdge* middle = EdgeNear(wires, 10, 5, 0);
  ZOVBaseUnknown_var super;
  TsSuperBRep* raw = new TsSuperBRep(wires, {middle});
  // The handle now owns the object. The raw pointer is kept only to look inside and must not be
  // deleted or used after the handle is gone.
  super.Attach(static_cast<ZOVIMfSuperBRep*>(raw));
  raw->Add(middle);
  raw->Add(middle, true);                      // unreadable: removed
  raw->Add(EdgeNear(wires, 55, 0, 0));         // no longer an initial edge: removed
  ASSERT_EQ(S_OK, propagation->Init(super));
  EXPECT_EQ(propagation->GetNbInits(), 1);
  EXPECT_EQ(propagation->GetBody(nullptr), wires);

  ZOVListValZOVBaseUnknown_var cells;
  propagation->ResolveCells(nullptr, cells, 0);
  // The selected edge comes first, then its two neighbours.
  ASSERT_EQ(cells.Size(), 3);
  EXPECT_TRUE(cells[1] == ZOVBaseUnknown_var(middle));
  // Three elements went in, two are removed and two are added for the neighbours, so the count is
  // 3 before and after. Only the cell checks below prove that the content changed. The order of
  // the two neighbours is left open.
  ASSERT_EQ(raw->GetNbElements(), 3);
  EXPECT_EQ(raw->CellOf(1), middle);
  EXPECT_NE(raw->CellOf(2), middle);
  EXPECT_NE(raw->CellOf(3), middle);
  // Through the generic entry too.
  ZOVListValZOVBaseUnknown_var again;
  EXPECT_EQ(propagation->GetCells(nullptr, again, 0), S_OK);
  EXPECT_EQ(again.Size(), 3);

  // An initial B-rep that is no super B-rep: the host's null-pointer error.
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 1, 1, 1);
  // A plain edge reference on a block, which Init accepts; the error comes only when the cells are
  // resolved.
  ZOVISpecObject_var plain = Select(block, 0.5, 0, 0, 1);
  ZOVIMfPropagation_var other(static_cast<ZOVBaseUnknown*>(_cont->InstanciateStartUp(strEdgeWirePropagation, "").get()));
  other->Init(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(plain.get())));
  ZOVListValZOVBaseUnknown_var out;
  EXPECT_THROW(
      {
        try {
          other->ResolveCells(nullptr, out, 0);
        } catch (ZOVError* e) {
          // Errors are thrown by pointer, so the handler disposes of this one and throws an int
          // for EXPECT_THROW to match. If no error came, nothing would be thrown and the test
          // would fail.
          e->Flush();
          throw 1;
        }
      },
      int);
  // Not initialised: nothing.
  ZOVIMfPropagation_var idle(static_cast<ZOVBaseUnknown*>(_cont->InstanciateStartUp(strEdgeWirePropagation, "").get()));
  idle->ResolveCells(nullptr, out, 0);
  // The same list went through the failing call above, so its being empty also shows that nothing
  // was added before that error.
  EXPECT_EQ(out.Size(), 0);
}
