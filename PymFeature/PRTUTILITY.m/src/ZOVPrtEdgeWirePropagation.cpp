// Propagation of wire edges along their chains.
#include "ZOVPrtEdgeWirePropagation.h"

#include <memory>

#include "ZOVIMfBRep.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtPropagationManager.h"
#include "ZOVPrtStartUpNames.h"

ZOVImplementClass(ZOVPrtEdgeWirePropagation, DataExtension, ZOVMfPropagationAdapter, "EdgeWirePropagation");
ZOVImplementTIE(ZOVIMfPropagation, ZOVPrtEdgeWirePropagation);

namespace {
// Cells are matched by IsSameCell, not by pointer, so a second object for the same cell still
// counts. Null, or an object that is no cell, matches nothing.
bool IsInitial(const ZOVListValZOVBaseUnknown_var& iInitial, ZOVBaseUnknown* iCell) {
  ZOVCell* cell = dynamic_cast<ZOVCell*>(iCell);
  for (const ZOVBaseUnknown_var& o : iInitial) {
    ZOVCell* c = dynamic_cast<ZOVCell*>(o.get());
    if (c && cell && c->IsSameCell(cell)) return true;
  }
  return false;
}

// The cells an element stands for (one reference each); none when reading them fails.
void ElementCells(const ZOVBaseUnknown_var& iElement, ZOVListPtrZOVCell& oCells) {
  ZOVTry {
    if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iElement)) {
      std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCells(ZOVISpecObject_var()));
      // Only the list is deleted here; the references on its cells pass to the caller with the
      // copy.
      if (cells) oCells = *cells;
    } else if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iElement)) {
      access->GetCells(oCells);
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    // What was collected before the error is released and the list emptied, so the caller's own
    // release loop cannot release a cell twice.
    for (ZOVCell* c : oCells) c->Release();
    oCells.RemoveAll();
  }
  ZOVEndTry;
}
}  // namespace

ZOVPrtEdgeWirePropagation::ZOVPrtEdgeWirePropagation() = default;
ZOVPrtEdgeWirePropagation::~ZOVPrtEdgeWirePropagation() = default;

int ZOVPrtEdgeWirePropagation::CanPropagate() { return 1; }

ZOVUnicodeString ZOVPrtEdgeWirePropagation::GetPropagationType() { return strEdgeWirePropagation; }

void ZOVPrtEdgeWirePropagation::ResolveCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells,
                                             ZOVMfResolution iResolution) {
  ZOVListValZOVBaseUnknown_var initial;
  if (!ResolveInitialCells(iScope, initial, iResolution)) return;
  ZOVBody* body = GetBody(iScope);
  if (!body) return;
  ZOVIMfSuperBRep_var super(GetInitialBRep());
  // Goes from last to first because removing an element shifts those after it: dropping 3 and then
  // 2 leaves element 1 where the loop expects it.
  for (int i = super->GetNbElements(); i >= 1; --i) {
    ZOVListPtrZOVCell cells;
    ElementCells(super->GetElement(i), cells);
    // The first cell alone decides for the element. One that yields no cell, also because reading
    // it failed, is dropped.
    bool keep = cells.Size() >= 1 && IsInitial(initial, cells[1]);
    for (ZOVCell* c : cells) c->Release();
    if (!keep) super->RemoveElement(i);
  }
  ZOVListPtrZOVEdge seeds;
  for (const ZOVBaseUnknown_var& o : initial) seeds.Append(dynamic_cast<ZOVEdge*>(o.get()));
  ZOVListPtrZOVEdge chain;
  {
    ZOVPrtPropagationManager manager(body, seeds);
    manager.Run();
    manager.GetResult(chain, nullptr);
  }
  for (ZOVEdge* e : chain) {
    ioCells.Append(ZOVBaseUnknown_var(e));
    // The whole chain goes to ioCells, but the super B-rep gets just the edges that propagation
    // added: the loop above kept the elements of the initial ones, and adding those again would
    // duplicate them.
    if (!IsInitial(initial, e)) super->AddCell(e);
  }
}
