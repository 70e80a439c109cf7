// Journals of results made by OpenCASCADE shape builders.
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "ZOVOccMakeShapeJournal.h"
#include "ZOVRoxJournal.h"

// Walks the cells of the inputs from dimension 0 to 3, asks the operator what became of them, and
// reports modifications and deletions on the way. Creations wait for a second walk over the
// result's cells, so that a created cell is reported once with its collected sources. Input cells
// whose shape is still in the result are reported neither as modified nor as deleted.
void ZOVOccJournalFromMakeShape(ZOVRoxJournalList* iJournal, ZOVBody* iResult, const std::vector<ZOVBody*>& iInputs,
                                BRepBuilderAPI_MakeShape& iOperator, int iCreatedInfo) {
  if (!iJournal || !iResult) return;
  const TopoDS_Shape& r = ZOVOccShape(iResult);
  TopTools_IndexedMapOfShape inResult;
  TopExp::MapShapes(r, inResult);
  NCollection_DataMap<TopoDS_Shape, ZOVListPtrZOVGeometry, TopTools_ShapeMapHasher> generated;
  std::vector<TopoDS_Shape> generatedOrder;
  for (ZOVBody* in : iInputs) {
    if (!in) continue;
    for (int dim = 0; dim <= 3; ++dim) {
      int n = in->GetNbCells(dim);
      for (int i = 1; i <= n; ++i) {
        ZOVCell* c = in->GetCell(dim, i);
        const TopoDS_Shape& s = ZOVOccShape(c);
        const TopTools_ListOfShape& gen = iOperator.Generated(s);
        for (TopTools_ListIteratorOfListOfShape it(gen); it.More(); it.Next())
          if (inResult.Contains(it.Value())) {
            ZOVListPtrZOVGeometry* v = generated.ChangeSeek(it.Value());
            if (!v) v = generated.Bound(it.Value(), ZOVListPtrZOVGeometry());
            if (!v->Locate(c)) v->Append(c);
          }
        // Generated shapes are gathered before this test, since a cell that survives unchanged can
        // still have produced others.
        if (inResult.Contains(s)) continue;
        ZOVListPtrZOVGeometry images;
        // The generated list is used up by now: ZOVOccLimitedFillet, for one, returns the same
        // member list from both calls.
        const TopTools_ListOfShape& mod = iOperator.Modified(s);
        for (TopTools_ListIteratorOfListOfShape it(mod); it.More(); it.Next())
          if (inResult.Contains(it.Value()))
            if (ZOVCell* nc = ZOVOccFindCell(iResult, it.Value()))
              if (!images.Locate(nc)) images.Append(nc);
        if (images.Size())
          iJournal->ReportModification(c, images);
        else
          iJournal->ReportDeletion(c);
      }
    }
  }
  for (int dim = 0; dim <= 3; ++dim) {
    int n = iResult->GetNbCells(dim);
    for (int i = 1; i <= n; ++i) {
      ZOVCell* c = iResult->GetCell(dim, i);
      if (const ZOVListPtrZOVGeometry* src = generated.Seek(ZOVOccShape(c)))
        iJournal->ReportCreation(*src, c, iCreatedInfo ? new ZOVRoxJournalInfo(iCreatedInfo) : nullptr);
    }
  }
}
