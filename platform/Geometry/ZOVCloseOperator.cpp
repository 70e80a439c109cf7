// Close of a skin into a solid by sewing, and its own union with a body.
#include "ZOVCloseOperator.h"

#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>

#include <memory>

#include "ZOVOccAccess.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {
// Runs still to end early, one taken off by each such run; the count is shared by all operators,
// not kept per object.
int g_noResultRuns = 0;
}

ZOVCloseOperator::ZOVCloseOperator(ZOVGeoFactory* iFactory, ZOVBody* iSkin, ZOVTopData* iTopData)
    : ZOVTopOperator(iFactory, iTopData), _skin(iSkin) {
  _tolerance = ZOVToleranceServices(iFactory).GetToleranceForLengthes(2);
}

ZOVCloseOperator::~ZOVCloseOperator() = default;

void ZOVCloseOperator::SetTestNoResult(int iRuns) { g_noResultRuns = iRuns > 0 ? iRuns : 0; }

// Only stores the request, so it has to come before the run it is meant for. ZOVBooleanNone or a
// null body leaves the close on its own.
void ZOVCloseOperator::SetBooleanOperation(ZOVDynBooleanType iType, ZOVBody* iBody, ZOVRoxJournalList* iJournal) {
  _booleanType = iType;
  _booleanBody = iBody;
  _booleanJournal = iJournal;
}

void ZOVCloseOperator::SetTolerance(double iTolerance) {
  // Zero passes this test and is stored; RunOperator then sews at Precision::Confusion() instead.
  if (iTolerance < 0.0) {
    ZOVUnicodeString t;
    t.BuildFromNum(iTolerance);
    RecordUnhonoured(ZOVUnicodeString("negative sewing tolerance ") + t);
    return;
  }
  _tolerance = iTolerance;
}

void ZOVCloseOperator::RunOperator() {
  // Cleared before any early exit, so a run that stops or throws does not leave the combined body
  // of a former run readable.
  _booleanResult = nullptr;
  if (g_noResultRuns > 0) {
    --g_noResultRuns;
    return;
  }
  if (!_skin) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  BRepBuilderAPI_Sewing sewing(_tolerance > 0.0 ? _tolerance : Precision::Confusion());
  int faces = 0;
  for (TopExp_Explorer ex(ZOVOccShape(_skin.get()), TopAbs_FACE); ex.More(); ex.Next(), ++faces) sewing.Add(ex.Current());
  if (!faces) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  sewing.Perform();
  TopoDS_Shape sewn = sewing.SewedShape();
  // A free edge is one that still borders a single face after sewing, as along a gap wider than
  // the tolerance. One is enough to end the run before any solid is built.
  if (sewing.NbFreeEdges() > 0 || sewn.IsNull()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotClosedSkin));

  BRep_Builder builder;
  TopoDS_Compound solids;
  builder.MakeCompound(solids);
  int n = 0;
  TopoDS_Shape single;
  for (TopExp_Explorer ex(sewn, TopAbs_SHELL); ex.More(); ex.Next()) {
    BRepCheck_Shell check(TopoDS::Shell(ex.Current()));
    if (check.Closed() != BRepCheck_NoError) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotClosedSkin));
    BRepBuilderAPI_MakeSolid make(TopoDS::Shell(ex.Current()));
    if (!make.IsDone()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotClosedSkin));
    TopoDS_Solid solid = make.Solid();
    // Sewing may leave a shell's faces pointing inward; this turns the solid so that it bounds a
    // finite volume rather than the space around it.
    BRepLib::OrientClosedSolid(solid);
    builder.Add(solids, solid);
    single = solid;
    ++n;
  }
  if (!n) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotClosedSkin));
  // One shell gives the bare solid; two shells give n = 2 and a compound holding both solids.
  ZOVBody* closed = ZOVOccCreateBody(GetFactory(), n == 1 ? single : TopoDS_Shape(solids));
  SetResult(closed);

  if (ZOVRoxJournalList* journal = GetJournal()) {
    ZOVOccHistory history;
    for (int dim = 0; dim <= 2; ++dim)
      for (int i = 1; i <= _skin->GetNbCells(dim); ++i) {
        const TopoDS_Shape& s = ZOVOccShape(_skin->GetCell(dim, i));
        // A cell for which sewing reports no change is paired with itself, so each vertex, edge
        // and face of the skin has an entry in the history.
        history.Add(sewing.IsModified(s) ? sewing.Modified(s) : s, s, 0, false);
      }
    ZOVListPtrZOVBody inputs;
    inputs.Append(_skin.get());
    ZOVOccWriteJournal(journal, closed, inputs, history);
  }

  // The closed solid is the tool here and remains this operator's own result; the combined body
  // goes to _booleanResult alone.
  if (_booleanType != ZOVBooleanNone && _booleanBody) {
    ZOVTopData data(GetSoftwareConfiguration(), _booleanJournal);
    std::unique_ptr<ZOVDynBoolean> boolean(ZOVCreateDynBoolean(GetFactory(), &data, _booleanType, _booleanBody, closed));
    if (boolean) {
      boolean->Run();
      _booleanResult = boolean->GetResult();
    }
  }
}

ZOVCloseOperator* ZOVCreateCloseOperator(ZOVGeoFactory* iFactory, ZOVBody* iSkin, ZOVTopData* iTopData) {
  if (!iFactory || !iSkin) return nullptr;
  return new ZOVCloseOperator(iFactory, iSkin, iTopData);
}
