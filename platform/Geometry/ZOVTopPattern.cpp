// The pattern operator: located copies of the item body, one multi-tool boolean, a journal that
// names every cell an instance makes by that instance's record.
#include "ZOVTopPattern.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include "ZOVOccAccess.h"
#include "ZOVGeometry.h"
#include "ZOVTopData.h"

// Nothing is validated here: a null body or an empty list of transformations is accepted, and
// surfaces only when RunOperator calls CheckInputs.
ZOVTopPattern::ZOVTopPattern(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                             ZOVPlane* iPlane, ZOVBody* iSolid, const ZOVListPtrZOVMathTransformation& iTransformations,
                             const ZOVListPtrZOVRoxJournalInfo* iInfos)
    : ZOVTopOperator(iFactory, iTopData), _type(iType), _body(iBody), _solid(iSolid), _plane(iPlane),
      _transformations(iTransformations) {
  // Without iInfos the list stays empty, and RunOperator then makes a plain ZOVRoxInfoCopy record
  // for each report.
  if (iInfos) _infos = *iInfos;
}

ZOVTopPattern::~ZOVTopPattern() = default;

// The list is not kept, so it has no effect on the result.
void ZOVTopPattern::SetFaces(const ZOVListPtrZOVFace& iFaces) {
  if (iFaces.Size()) RecordUnhonoured("Faces: the whole item body is replicated");
}

// Replaces any earlier list. Body k goes with transformation k and is replicated in place of _body
// for that instance; an empty list makes every instance replicate _body again.
void ZOVTopPattern::SetInstanceBodies(const ZOVListPtrZOVBody& iBodies) {
  _instanceBodies.clear();
  for (ZOVBody* b : iBodies) _instanceBodies.emplace_back(b);
}

// Descriptive data only: RunOperator places the copies from _transformations, and the grid is read
// back by Describe and GetGridStep. A null step is stored as a default transformation, with
// _hasStep telling it from a step that was given.
void ZOVTopPattern::SetGrid(int iKind, int iFirst, const ZOVMathTransformation* iStep1, int iSecond,
                            const ZOVMathTransformation* iStep2) {
  _gridKind = iKind;
  _counts[0] = iFirst;
  _counts[1] = iSecond;
  _steps[0] = iStep1 ? *iStep1 : ZOVMathTransformation();
  _steps[1] = iStep2 ? *iStep2 : ZOVMathTransformation();
  _hasStep[0] = iStep1 != nullptr;
  _hasStep[1] = iStep2 != nullptr;
}

// Directions count from 1, so 2 reads _steps[1]. Any other direction returns 0 and leaves oStep
// untouched; a valid direction without a step also returns 0, but overwrites oStep with the
// default transformation.
int ZOVTopPattern::GetGridStep(int iDirection, ZOVMathTransformation& oStep) const {
  if (iDirection != 1 && iDirection != 2) return 0;
  oStep = _steps[iDirection - 1];
  return _hasStep[iDirection - 1] ? 1 : 0;
}

void ZOVTopPattern::SetRectangularGrid(int iFirst, const ZOVMathTransformation* iStep1, int iSecond,
                                       const ZOVMathTransformation* iStep2) {
  SetGrid(1, iFirst, iStep1, iSecond, iStep2);
}

void ZOVTopPattern::SetCircularGrid(int iFirst, const ZOVMathTransformation* iStep1, int iSecond,
                                    const ZOVMathTransformation* iStep2) {
  SetGrid(2, iFirst, iStep1, iSecond, iStep2);
}

namespace {

// Which instance a copy cell belongs to and the item cell it copies.
struct CopyOrigin {
  // Counted from 1, which leaves 0 free to mean "no instance" in RunOperator.
  int instance;
  // A cell of the body this instance replicates: _body, or its own instance body if one was set.
  ZOVCell* itemCell;
};

}  // namespace

// Runs before any shape is built. Null transformations are not caught here but in the copy loop of
// RunOperator, where each one is converted.
void ZOVTopPattern::CheckInputs() const {
  if (!_body || ZOVOccShape(_body).IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  if (_transformations.Size() == 0) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::PatternNoInstance));
  // Records are optional but all or nothing: 3 transformations go with 0 or 3 records.
  if (_infos.Size() && _infos.Size() != _transformations.Size())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::PatternInfoCount));
  // RunOperator clones these entries without testing them, so a null one has to stop here. The
  // list is indexed from 1.
  for (int k = 1; k <= _infos.Size(); ++k)
    if (!_infos[k]) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::PatternInfoCount));
  // A null _solid is legitimate and selects the run without a boolean; only a body with a null
  // shape is refused.
  if (_solid && ZOVOccShape(_solid).IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));

  if (_instanceBodies.size() && (int)_instanceBodies.size() != _transformations.Size())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::PatternInfoCount));
  for (const ZOVBody_var& b : _instanceBodies)
    if (!b || ZOVOccShape(b.get()).IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
}

namespace {

// One description shared by all operators, overwritten at each run.
ZOVTopPatternDescription& LastRun() {
  static ZOVTopPatternDescription last;
  return last;
}

}  // namespace

ZOVTopPatternDescription ZOVTopPattern::Describe() const {
  ZOVTopPatternDescription d;
  d.gridKind = _gridKind;
  for (int k = 0; k < 2; ++k) {
    d.counts[k] = _counts[k];
    d.hasStep[k] = _hasStep[k] ? 1 : 0;
    d.steps[k] = _steps[k];
  }
  // Without a plane, the plane fields keep the defaults of the description.
  if (_plane) {
    d.hasPlane = 1;
    d.planeOrigin = _plane->GetOrigin();
    d.planeNormal = _plane->GetNormal();
    d.planeFirstDirection = _plane->GetMathPlane().GetFirstDirection();
  }
  d.spacingList = GetSpacingList();
  d.partialBody = GetPartialBody();
  d.withoutSolid = GetResultWithoutSolid();
  d.instances = _transformations.Size();
  return d;
}

ZOVTopPatternDescription ZOVTopPattern::GetLastRunDescription() { return LastRun(); }

// Places one copy of the source body per transformation, then either groups item and copies in a
// compound (no solid) or passes the copies as tools to one boolean on the solid. Source cells and
// their images are kept in parallel arrays, which is how the journal gets from a result cell back
// to its source.
void ZOVTopPattern::RunOperator() {
  // Stored before the checks, so a run that they reject still leaves its description.
  LastRun() = Describe();
  CheckInputs();
  ZOVGeoFactory* factory = GetFactory();
  const TopoDS_Shape& item = ZOVOccShape(_body);
  auto cellsOf = [](ZOVBody* iBody) {
    std::vector<ZOVCell*> cells;
    for (int dim = 0; dim <= 3; ++dim)
      for (int i = 1, n = iBody->GetNbCells(dim); i <= n; ++i) cells.push_back(iBody->GetCell(dim, i));
    return cells;
  };
  // The body each instance replicates and its cells: the item's, or the instance's rebuilt copy.
  std::vector<ZOVBody*> sources(_transformations.Size(), _body.get());
  for (size_t k = 0; k < _instanceBodies.size(); ++k) sources[k] = _instanceBodies[k].get();
  const std::vector<ZOVCell*> bodyCells = cellsOf(_body.get());
  std::vector<std::vector<ZOVCell*>> sourceCells(_transformations.Size());
  for (size_t k = 0; k < sources.size(); ++k) sourceCells[k] = sources[k] == _body.get() ? bodyCells : cellsOf(sources[k]);

  // One copy per transformation: rigid motions share the source's geometry through a location, the
  // others (symmetries, scalings) are transformed copies. Each copy is a tool of its own: copies
  // may overlap, which no single argument of a boolean may do.
  std::vector<TopoDS_Shape> copies(_transformations.Size());
  // copySubs[k][c] is the image of sourceCells[k][c]. Both journal branches rely on this pairing,
  // so the two must be filled in the same order.
  std::vector<std::vector<TopoDS_Shape>> copySubs(_transformations.Size());
  // One flag for the whole run: a single source that is not sound leaves the compound, or every
  // copy, unmarked.
  bool sound = ZOVOccAreSolidsSound(factory, item);
  for (int k = 1; k <= _transformations.Size(); ++k) {
    ZOVMathTransformation* t = _transformations[k];
    gp_Trsf trsf;
    if (!t || FAILED(ZOVOccTrsf(*t, trsf))) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::SingularTransformation));
    const TopoDS_Shape& source = ZOVOccShape(sources[k - 1]);
    if (sources[k - 1] != _body.get()) sound = sound && ZOVOccAreSolidsSound(factory, source);
    const std::vector<ZOVCell*>& cells = sourceCells[k - 1];
    std::vector<TopoDS_Shape>& subs = copySubs[k - 1];
    subs.reserve(cells.size());
    // A location may only hold a rigid motion. A translation has scale factor 1 and passes; a
    // mirror is negative and a scaling by 2 is off by 1, so both take the other branch.
    if (!trsf.IsNegative() && std::fabs(trsf.ScaleFactor() - 1.0) < 1e-12) {
      const TopLoc_Location location(trsf);
      copies[k - 1] = source.Moved(location);
      // Moved by the same location as the body, each sub-shape matches the one found inside the
      // moved copy, which the later ZOVOccFindCell lookups need.
      for (ZOVCell* c : cells) subs.push_back(ZOVOccShape(c).Moved(location));
    } else {
      try {
        // Standard_True duplicates the geometry, so the copy shares none with its source. The
        // images must then be asked of the same transform object.
        BRepBuilderAPI_Transform move(source, trsf, Standard_True);
        copies[k - 1] = move.Shape();
        for (ZOVCell* c : cells) subs.push_back(move.ModifiedShape(ZOVOccShape(c)));
      } catch (const Standard_Failure& f) {
        ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
      }
    }
  }
  BRep_Builder builder;

  // Gives a new object at each call, since one instance reports many cells; the records in _infos
  // are never handed to the journal themselves. iInstance counts from 1.
  auto record = [&](int iInstance) -> ZOVRoxJournalInfo* {
    return _infos.Size() ? _infos[iInstance]->Clone() : new ZOVRoxJournalInfo(ZOVRoxInfoCopy);
  };

  ZOVRoxJournalList* journal = GetJournal();
  // No solid: the item and its copies are put side by side, overlaps included, and _type plays no
  // part. Only the copies' cells are journalled, not the item's own.
  if (!_solid) {
    TopoDS_Compound all;
    builder.MakeCompound(all);
    builder.Add(all, item);
    for (const TopoDS_Shape& copy : copies) builder.Add(all, copy);
    if (sound) ZOVOccMarkSolidsSound(factory, all);
    ZOVBody* result = ZOVOccCreateBody(factory, all);
    SetResult(result);
    if (!journal) return;
    for (int k = 1; k <= (int)copySubs.size(); ++k)
      for (size_t c = 0; c < sourceCells[k - 1].size(); ++c)
        if (ZOVCell* made = ZOVOccFindCell(result, copySubs[k - 1][c])) {
          ZOVListPtrZOVGeometry from;
          from.Append(sourceCells[k - 1][c]);
          journal->ReportCreation(from, made, record(k));
        }
    return;
  }

  ZOVListPtrZOVBody tools;
  // Leads from a cell of a copy to its instance and source cell; the boolean's journal speaks of
  // copy cells, which the caller has never seen.
  std::unordered_map<ZOVCell*, CopyOrigin> origins;
  // Kept beside the map because an unordered map has no dependable order, and the last loop should
  // report in a stable one.
  std::vector<ZOVCell*> copyCells;  // instance after instance, in the item's cell order
  origins.reserve(bodyCells.size() * copies.size());
  copyCells.reserve(bodyCells.size() * copies.size());
  for (int k = 1; k <= (int)copies.size(); ++k) {
    if (sound) ZOVOccMarkSolidsSound(factory, copies[k - 1]);
    ZOVBody* copy = ZOVOccCreateBody(factory, copies[k - 1]);
    tools.Append(copy);
    for (size_t c = 0; c < sourceCells[k - 1].size(); ++c)
      if (ZOVCell* cell = ZOVOccFindCell(copy, copySubs[k - 1][c])) {
        origins.emplace(cell, CopyOrigin{k, sourceCells[k - 1][c]});
        copyCells.push_back(cell);
      }
  }

  // The one boolean, journalled apart so that the copies' cells can be told back to the item.
  std::unique_ptr<ZOVRoxJournalList> raw(journal ? new ZOVRoxJournalList(GetSoftwareConfiguration()) : nullptr);
  ZOVTopData topData(GetSoftwareConfiguration(), raw.get());
  ZOVDynBoolean boolean(factory, &topData, _type, _solid, tools);
  boolean.Run();
  ZOVBody* result = boolean.GetResult();
  SetResult(result);
  if (!journal) return;

  // Null means the object is not a cell of a copy. An object that is no cell at all casts to null,
  // which is never a key, and gives the same answer.
  auto originOf = [&](ZOVGeometry* iObject) -> const CopyOrigin* {
    auto it = origins.find(dynamic_cast<ZOVCell*>(iObject));
    return it == origins.end() ? nullptr : &it->second;
  };
  ZOVListPtrZOVRoxJournalItem items;
  raw->GetItems(items);
  for (ZOVRoxJournalItem* it : items) {
    const ZOVListPtrZOVGeometry& firsts = *it->GetFirstObjs();
    const ZOVListPtrZOVGeometry& lasts = *it->GetLastObjs();
    // Example: an edge made where a face of copy 2 meets a face of the solid is reported as
    // created from the item's face and the solid's face, with the record of instance 2.
    if (it->GetType() == ZOVRoxCreation) {
      ZOVListPtrZOVGeometry from;
      int instance = 0;
      for (ZOVGeometry* g : firsts) {
        const CopyOrigin* o = originOf(g);
        // The first copy cell decides: an edge between copies 2 and 3, listed in that order, gets
        // the record of instance 2.
        if (o && !instance) instance = o->instance;
        ZOVGeometry* source = o ? o->itemCell : g;
        // Copies of one item face in two instances lead back to the same source, which must be
        // listed once.
        if (!from.Locate(source)) from.Append(source);
      }
      ZOVRoxJournalInfo* info = instance ? record(instance)
                                         : (it->GetAssociatedInfo() ? it->GetAssociatedInfo()->Clone() : nullptr);
      journal->Report(ZOVRoxCreation, from, lasts, info);
      continue;
    }
    const CopyOrigin* o = firsts.Size() ? originOf(firsts[1]) : nullptr;
    // Not a copy cell, so the entry concerns the solid and passes through with its type, objects
    // and a clone of its record.
    if (!o) {
      journal->Report(it->GetType(), firsts, lasts, it->GetAssociatedInfo() ? it->GetAssociatedInfo()->Clone() : nullptr);
      continue;
    }
    // A copy cell changed or split: its images are cells the instance makes; a copy cell gone is
    // no cell of any input.
    ZOVListPtrZOVGeometry from;
    from.Append(o->itemCell);
    // A face split in two gives two creations, each with its own record; an empty list of images
    // reports nothing.
    for (ZOVGeometry* made : lasts) journal->ReportCreation(from, made, record(o->instance));
  }
  // Copy cells kept as they were.
  for (ZOVCell* copy : copyCells)
    if (ZOVCell* kept = ZOVOccFindCell(result, ZOVOccShape(copy))) {
      // Cannot miss: copyCells and origins are filled together.
      const CopyOrigin& origin = origins.at(copy);
      ZOVListPtrZOVGeometry from;
      from.Append(origin.itemCell);
      journal->ReportCreation(from, kept, record(origin.instance));
    }
}

ZOVTopPattern* ZOVCreateTopPattern(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody,
                                   ZOVPlane* iPlane, ZOVBody* iSolid, const ZOVListPtrZOVMathTransformation& iTransformations,
                                   const ZOVListPtrZOVRoxJournalInfo* iInfos) {
  // This form requires a solid, though the constructor accepts none; the overload below covers
  // that case.
  if (!iFactory || !iBody || !iSolid) return nullptr;
  return new ZOVTopPattern(iFactory, iTopData, iType, iBody, iPlane, iSolid, iTransformations, iInfos);
}

ZOVTopPattern* ZOVCreateTopPattern(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVPlane* iPlane,
                                   const ZOVListPtrZOVFace& iFaces, const ZOVListPtrZOVMathTransformation& iTransformations,
                                   const ZOVListPtrZOVRoxJournalInfo* iInfos) {
  if (!iFactory || !iBody) return nullptr;
  // The null solid is what sends RunOperator to the compound branch; the flag set next is only
  // carried into the description.
  auto* op = new ZOVTopPattern(iFactory, iTopData, ZOVBooleanNone, iBody, iPlane, nullptr, iTransformations, iInfos);
  op->SetResultWithoutSolid(1);
  op->SetFaces(iFaces);
  return op;
}
