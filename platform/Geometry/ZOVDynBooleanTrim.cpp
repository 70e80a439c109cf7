// Trim of two volumes by faces (cells of one general fuse), and the recomposition of a body's shells.
#include "ZOVDynBooleanTrim.h"

#include <BOPAlgo_CellsBuilder.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"

namespace {

// Counts the runs of all trims in the process; shell recompositions do not add to it.
long g_trimRuns = 0;
// Stands in for a missing entry of the split's maps, so that the loops over origins and images
// need no separate null case.
const TopTools_ListOfShape kNone;

void Fill(std::vector<ZOVCell_var>& oCells, const ZOVListPtrZOVCell& iCells) {
  // A new call replaces the earlier list. Null cells and cells that are not faces are dropped
  // without an error.
  oCells.clear();
  for (ZOVCell* c : iCells)
    if (c && c->GetDimension() == 2) oCells.push_back(ZOVCell_var(c));
}

bool IsVolume(const ZOVBody* iBody) {
  // Null counts as no volume, and one solid anywhere in the shape is enough.
  if (!iBody) return false;
  TopExp_Explorer ex(ZOVOccShape(iBody), TopAbs_SOLID);
  return ex.More();
}

// A cell split from the inputs: its solid, its faces, and the inputs whose material it lies in.
struct Cell {
  TopoDS_Shape solid;
  TopTools_IndexedMapOfShape faces;
  // Index 0 is the first body and 1 the second; both are true for a cell where the two overlap.
  bool in[2] = {false, false};
};

}  // namespace

ZOVDynBooleanTrim::ZOVDynBooleanTrim(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond)
    : ZOVTopOperator(iFactory, iTopData), _first(iFirst), _second(iSecond) {}
ZOVDynBooleanTrim::~ZOVDynBooleanTrim() = default;

long ZOVDynBooleanTrim::GetRunCount() { return g_trimRuns; }

void ZOVDynBooleanTrim::SetFacesToRemove(const ZOVListPtrZOVCell& iFaces) { Fill(_remove, iFaces); }
void ZOVDynBooleanTrim::SetFacesToKeep(const ZOVListPtrZOVCell& iFaces) { Fill(_keep, iFaces); }
void ZOVDynBooleanTrim::SetRemovePairs(const ZOVListPtrZOVCell& iFaces, const ZOVListPtrZOVCell& iAdjacent,
                                       const std::vector<int>&) {
  // The two lists are read in step: the face at one position belongs with the adjacent face at the
  // same position.
  Fill(_removeA, iFaces);
  Fill(_removeB, iAdjacent);
}
void ZOVDynBooleanTrim::SetKeepPairs(const ZOVListPtrZOVCell& iFaces, const ZOVListPtrZOVCell& iAdjacent,
                                     const std::vector<int>&) {
  Fill(_keepA, iFaces);
  Fill(_keepB, iAdjacent);
}

void ZOVDynBooleanTrim::RunOperator() {
  // Counted before the inputs are checked, so refused runs count too.
  ++g_trimRuns;
  if (!IsVolume(_first) || !IsVolume(_second)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape inputs[2] = {ZOVOccShape(_first.get()), ZOVOccShape(_second.get())};
  BOPAlgo_CellsBuilder split;
  // The input shapes still belong to their bodies, so the split must work without changing them.
  split.SetNonDestructive(Standard_True);
  split.AddArgument(inputs[0]);
  split.AddArgument(inputs[1]);
  split.Perform();
  if (split.HasErrors()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "general fuse of the trim"));

  // The cells, and the material they lie in (the images of each input's solids).
  std::vector<Cell> cells;
  // Two boxes that partly overlap give three cells: the first alone, the overlap, and the second
  // alone.
  for (TopExp_Explorer ex(split.GetAllParts(), TopAbs_SOLID); ex.More(); ex.Next()) {
    Cell c;
    c.solid = ex.Current();
    TopExp::MapShapes(c.solid, TopAbs_FACE, c.faces);
    cells.push_back(c);
  }
  for (Cell& c : cells) {
    const TopTools_ListOfShape* origins = split.Origins().Seek(c.solid);
    for (int k = 0; k < 2; ++k)
      for (TopExp_Explorer ex(inputs[k], TopAbs_SOLID); ex.More() && !c.in[k]; ex.Next()) {
        // A solid that the split left whole may have no entry among the origins, so it is also
        // compared with the input solid itself.
        if (c.solid.IsSame(ex.Current())) c.in[k] = true;
        for (TopTools_ListIteratorOfListOfShape it(origins ? *origins : kNone); it.More(); it.Next())
          if (it.Value().IsSame(ex.Current())) c.in[k] = true;
      }
  }

  // Whether a cell is bounded by (an image of) an input face on that face's material side.
  auto inputOf = [&](const ZOVCell* iFace) -> int {
    // A face found in both bodies counts as the first body's. A face of neither gives -1 and
    // bounds no cell, so it has no effect on the choice.
    if (ZOVOccFindCell(_first, ZOVOccShape(iFace))) return 0;
    if (ZOVOccFindCell(_second, ZOVOccShape(iFace))) return 1;
    return -1;
  };
  auto bounds = [&](const Cell& c, const ZOVCell* iFace) {
    int k = inputOf(iFace);
    // A face of one input can separate two cells, and only the one inside that input's material is
    // meant. Where a face of the first body runs through the second, it borders the overlap and
    // the second alone; in[0] picks the overlap.
    if (k < 0 || !c.in[k]) return false;
    const TopoDS_Shape& f = ZOVOccShape(iFace);
    // A face that was not split has no images and is found directly; a split one is looked for
    // through its pieces.
    if (c.faces.Contains(f)) return true;
    const TopTools_ListOfShape* images = split.Images().Seek(f);
    for (TopTools_ListIteratorOfListOfShape it(images ? *images : kNone); it.More(); it.Next())
      if (c.faces.Contains(it.Value())) return true;
    return false;
  };
  auto chosen = [&](const Cell& c, const std::vector<ZOVCell_var>& iFaces, const std::vector<ZOVCell_var>& iA,
                    const std::vector<ZOVCell_var>& iB) {
    // One single face is enough to choose a cell, but a pair chooses it only when both of its
    // faces bound that same cell.
    for (const ZOVCell_var& f : iFaces)
      if (bounds(c, f)) return true;
    for (size_t i = 0; i < iA.size() && i < iB.size(); ++i)
      if (bounds(c, iA[i]) && bounds(c, iB[i])) return true;
    return false;
  };

  std::vector<TopoDS_Shape> kept;
  // Keeping wins over removing, and a cell named by no list stays. With two overlapping boxes,
  // removing by a face of the first that lies outside the second drops the first alone and keeps
  // the other two cells. Without faces to remove, the lists to keep change nothing.
  for (const Cell& c : cells)
    if (!chosen(c, _remove, _removeA, _removeB) || chosen(c, _keep, _keepA, _keepB)) kept.push_back(c.solid);
  if (kept.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));

  // The kept cells united: one multi-argument fuse removes the faces they share.
  BRepAlgoAPI_Fuse fuse;
  const TopoDS_Shape result = ZOVOccUniteCells(kept, fuse, true, "union of the trim");
  ZOVBody* body = ZOVOccCreateBody(GetFactory(), result);
  SetResult(body);

  ZOVRoxJournalList* journal = GetJournal();
  // The result is already set, so a run without a journal is complete here.
  if (!journal) return;
  ZOVOccHistory history;
  ZOVListPtrZOVBody bodies;
  bodies.Append(_first.get());
  bodies.Append(_second.get());
  // The split comes before the fuse in the history, as the fuse took the split's cells as its
  // arguments. A single kept cell has no union to follow.
  ZOVOccHistoryOfSplit(history, bodies, split);
  if (kept.size() > 1)
    history.Step(result, fuse);
  ZOVOccWriteJournal(journal, body, bodies, history);
}

ZOVDynBooleanTrim* ZOVCreateDynBooleanTrim(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iFirst,
                                           ZOVBody* iSecond) {
  if (!iFactory || !iFirst || !iSecond) return nullptr;
  return new ZOVDynBooleanTrim(iFactory, iTopData, iFirst, iSecond);
}

// --- shell recomposition ---

ZOVRecomposeShells::ZOVRecomposeShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}
ZOVRecomposeShells::~ZOVRecomposeShells() = default;

void ZOVRecomposeShells::SetShellsToKeep(const ZOVListPtrZOVCell& iFaces) { Fill(_keep, iFaces); }
void ZOVRecomposeShells::SetShellsToRemove(const ZOVListPtrZOVCell& iFaces) { Fill(_remove, iFaces); }

void ZOVRecomposeShells::RunOperator() {
  if (!IsVolume(_body)) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  auto holds = [](const TopoDS_Shape& iLump, const std::vector<ZOVCell_var>& iFaces) {
    // The faces are compared directly, with no images to follow, because the solids of this body
    // are never split.
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(iLump, TopAbs_FACE, faces);
    for (const ZOVCell_var& f : iFaces)
      if (faces.Contains(ZOVOccShape(f.get()))) return true;
    return false;
  };
  BRep_Builder builder;
  TopoDS_Compound kept;
  builder.MakeCompound(kept);
  int n = 0;
  for (TopExp_Explorer ex(ZOVOccShape(_body.get()), TopAbs_SOLID); ex.More(); ex.Next()) {
    // Keeping wins here as well: of three solids, with faces to remove on the first two and a face
    // to keep on the second, the second and third remain.
    if (holds(ex.Current(), _remove) && !holds(ex.Current(), _keep)) continue;
    builder.Add(kept, ex.Current());
    ++n;
  }
  if (n == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::EmptyResult));
  // A single remaining solid is stored as itself, not wrapped in a compound.
  ZOVBody* body = ZOVOccCreateBody(GetFactory(), n == 1 ? TopoDS_Iterator(kept).Value() : TopoDS_Shape(kept));
  SetResult(body);
  ZOVRoxJournalList* journal = GetJournal();
  if (!journal) return;
  // The kept solids enter the result unchanged, so only deletions need reporting. A face or edge
  // shared by a dropped and a kept solid is still found in the result and is not reported.
  TopTools_IndexedMapOfShape inResult;
  TopExp::MapShapes(ZOVOccShape(body), inResult);
  for (int dim = 0; dim <= 3; ++dim)
    for (int i = 1; i <= _body->GetNbCells(dim); ++i) {
      ZOVCell* c = _body->GetCell(dim, i);
      if (!inResult.Contains(ZOVOccShape(c))) journal->ReportDeletion(c);
    }
}

ZOVRecomposeShells* ZOVCreateRecomposeShells(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  if (!iFactory || !iBody) return nullptr;
  return new ZOVRecomposeShells(iFactory, iTopData, iBody);
}
