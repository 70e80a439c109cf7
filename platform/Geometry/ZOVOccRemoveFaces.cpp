// Faces removed from a solid by the modeller's defeaturing.
#include "ZOVOccRemoveFaces.h"

#include <BRepAlgoAPI_Defeaturing.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVTopOperatorErrors.h"

// Sorts the given cells against the body's own faces, hands the accepted ones to a single
// defeaturing run and turns its shape into a new body. oLeft fills in two stages: cells that are
// no face of the body during the sorting, then accepted faces the run did not delete. The two
// early returns make a body of the input shape and write nothing to the journal.
ZOVBody* ZOVOccRemoveFaces(ZOVGeoFactory* iFactory, ZOVRoxJournalList* iJournal, ZOVBody* iBody,
                           const std::vector<ZOVCell_var>& iFaces, std::vector<ZOVCell_var>& oLeft) {
  if (!iFactory || !iBody) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& shape = ZOVOccShape(iBody);
  if (!TopExp_Explorer(shape, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  std::vector<ZOVCell_var> given;
  TopTools_ListOfShape toRemove;
  for (const ZOVCell_var& c : iFaces) {
    if (!c) continue;
    const TopoDS_Shape& f = ZOVOccShape(c.get());
    if (c->GetDimension() != 2 || !faces.Contains(f)) {
      oLeft.push_back(c);
      continue;
    }
    // Kept beside toRemove because the answer goes back as cells, while the builder knows just
    // their shapes.
    given.push_back(c);
    toRemove.Append(f);
  }
  if (toRemove.IsEmpty()) return ZOVOccCreateBody(iFactory, shape);

  BRepAlgoAPI_Defeaturing algo;
  algo.SetShape(shape);
  algo.AddFacesToRemove(toRemove);
  algo.SetRunParallel(Standard_False);
  // The IsDeleted test and the journal below both read this history, so it is requested before
  // Build.
  algo.SetToFillHistory(Standard_True);
  bool done = false;
  try {
    algo.Build();
    done = algo.IsDone() && !algo.HasErrors();
  } catch (const Standard_Failure&) {
    done = false;
  }
  // The modeller removed nothing: every face is left, the shape stays as it was.
  if (!done || algo.Shape().IsNull()) {
    oLeft.insert(oLeft.end(), given.begin(), given.end());
    return ZOVOccCreateBody(iFactory, shape);
  }
  for (const ZOVCell_var& c : given)
    if (!algo.IsDeleted(ZOVOccShape(c.get()))) oLeft.push_back(c);
  const TopoDS_Shape& r = algo.Shape();
  // This check comes after the leftover faces are collected, so oLeft can already hold entries
  // when it throws.
  if (!TopExp_Explorer(r, TopAbs_SOLID).More() || !BRepCheck_Analyzer(r).IsValid())
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "face removal"));
  ZOVBody* result = ZOVOccCreateBody(iFactory, r);
  ZOVOccJournalFromMakeShape(iJournal, result, {iBody}, algo, ZOVRoxInfoNone);
  return result;
}
