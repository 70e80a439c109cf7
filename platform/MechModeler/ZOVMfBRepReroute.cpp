// Matches cells by place instead of by name. StandsWhere is the common test:
// GetCorrespondingAccesses uses it to find a reference's or access's cells on another feature's
// result. For rerouting, AllowGeomRerouteOnFeatureBrepImpactedByFeature must run while the
// references still decode; it stores one held cell per reference in a static map. RerouteName
// later consumes that entry and returns the name of the single cell now standing there.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Impact of a feature's result on the references selecting it, and corresponding cells.
#include "ZOVMfBRepReroute.h"

#include <cmath>
#include <map>

#include "ZOVBRepDecode.h"
#include "ZOVGeoFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVMfProcReport.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVToleranceServices.h"

HRESULT ZOVMfBRepReroute::BRepListAnalyseImpact(ZOVISpecObject* iFeature, ZOVListValZOVISpecObject_var& ioBReps) {
  if (!iFeature) return E_FAIL;
  ZOVListValZOVISpecObject_var owners;
  iFeature->ListPointingObjects(owners);
  for (const ZOVISpecObject_var& o : owners) {
    ZOVIMfBRep_var brep(o.get());
    if (!brep || !brep->GetSelectingFeature() || !brep->GetSelectingFeature()->IsEqual(iFeature)) continue;
    // The caller's list may already hold entries, so one list can gather the impact of several
    // features without duplicates.
    if (!ioBReps.Locate(o)) ioBReps.Append(o);
  }
  return S_OK;
}

namespace {
// Same dimension, the same box and the same measure (area or length) within the tolerance.
bool StandsWhere(ZOVCell* a, ZOVCell* b, double iTolerance) {
  if (!a || !b || a->GetDimension() != b->GetDimension()) return false;
  ZOVMathBox ba, bb;
  a->GetBoundingBox(ba);
  b->GetBoundingBox(bb);
  double la[6], lb[6];
  ba.GetLimits(la[0], la[1], la[2], la[3], la[4], la[5]);
  bb.GetLimits(lb[0], lb[1], lb[2], lb[3], lb[4], lb[5]);
  for (int i = 0; i < 6; ++i)
    if (std::fabs(la[i] - lb[i]) > iTolerance) return false;
  // The same number bounds the box limits, the area and the length. With a tolerance of 0.01, an
  // area of 25.005 matches 25.0 and 25.02 does not. The dimensions are already known to be equal,
  // which the cast of b relies on.
  if (ZOVFace* fa = dynamic_cast<ZOVFace*>(a)) return std::fabs(fa->GetArea() - static_cast<ZOVFace*>(b)->GetArea()) <= iTolerance;
  if (ZOVEdge* ea = dynamic_cast<ZOVEdge*>(a)) return std::fabs(ea->GetLength() - static_cast<ZOVEdge*>(b)->GetLength()) <= iTolerance;
  // Cells that are neither face nor edge are matched by dimension and box alone.
  return true;
}
}  // namespace

namespace {
// The accesses of the feature's current result standing where the cells stand (one reference
// each, released here).
HRESULT CorrespondingAccesses(ZOVListPtrZOVCell& ioCells, ZOVBody* iBody, ZOVBaseUnknown* iFeature,
                              std::vector<ZOVIBRepAccess_var>& ioAccesses);
ZOVBody* ResultBody(ZOVBaseUnknown* iFeature) {
  ZOVIShapeInOutAccess_var io(iFeature);
  ZOVBaseUnknown_var out = io ? io->GetBodyOutOnCurrentContext() : ZOVBaseUnknown_var();
  return out ? dynamic_cast<ZOVBody*>(out->GetImpl()) : nullptr;
}
}  // namespace

HRESULT ZOVMfBRepReroute::GetCorrespondingAccesses(ZOVIMfBRep* iReference, ZOVBaseUnknown* iFeature, int iMode,
                                                   std::vector<ZOVIBRepAccess_var>& ioAccesses) {
  ZOVBody* body = ResultBody(iFeature);
  if (iMode != 2 || !iReference || !body) return E_FAIL;
  ZOVListPtrZOVCell cells;  // one reference each
  if (FAILED(iReference->ListCells(ZOVISpecObject_var(), cells)) || !cells.Size()) return E_FAIL;
  return CorrespondingAccesses(cells, body, iFeature, ioAccesses);
}

HRESULT ZOVMfBRepReroute::GetCorrespondingAccesses(ZOVIBRepAccess* iAccess, ZOVBaseUnknown* iFeature, int iMode,
                                                   std::vector<ZOVIBRepAccess_var>& ioAccesses) {
  ZOVBody* body = ResultBody(iFeature);
  if (iMode != 2 || !iAccess || !body) return E_FAIL;
  ZOVListPtrZOVCell cells;
  if (FAILED(iAccess->GetCells(cells)) || !cells.Size()) {
    for (ZOVCell* c : cells) c->Release();
    return E_FAIL;
  }
  return CorrespondingAccesses(cells, body, iFeature, ioAccesses);
}

namespace {
HRESULT CorrespondingAccesses(ZOVListPtrZOVCell& cells, ZOVBody* body, ZOVBaseUnknown* iFeature,
                              std::vector<ZOVIBRepAccess_var>& ioAccesses) {
  // The tolerance is that of the body searched, not of the body the cells come from.
  const double tolerance = ZOVToleranceServices(body).GetTolerance();
  HRESULT rc = S_OK;
  for (ZOVCell* c : cells) {
    // A null cell gets dimension -1, which keeps the loop below from running.
    const int dimension = c ? c->GetDimension() : -1;
    for (int i = 1; dimension >= 0 && i <= body->GetNbCells(dimension); ++i) {
      ZOVCell* candidate = body->GetCell(dimension, i);
      // The search goes on after a match, so one cell can yield several accesses, and two cells
      // matching the same candidate yield it twice.
      if (!StandsWhere(c, candidate, tolerance)) continue;
      ZOVTry {
        if (ZOVIBRepAccess_var access = ZOVBRepDecode(candidate, iFeature)) ioAccesses.push_back(access);
      }
      // A candidate that cannot be decoded does not stop the search: the result becomes E_FAIL,
      // but the accesses found before and after it stay in the list.
      ZOVCatch(ZOVError, e) {
        e->Flush();
        rc = E_FAIL;
      }
      ZOVEndTry;
    }
    if (c) c->Release();
  }
  return rc;
}
}  // namespace

namespace {
// The cell each reference allowed to reroute selected, held, by reference object.
std::map<const void*, ZOVCell*>& KeptPlaces() {
  static std::map<const void*, ZOVCell*> kept;
  return kept;
}
void GiveUp(const void* iReference) {
  auto it = KeptPlaces().find(iReference);
  if (it == KeptPlaces().end()) return;
  if (it->second) it->second->Release();
  KeptPlaces().erase(it);
}
}  // namespace

HRESULT ZOVMfBRepReroute::AllowGeomRerouteOnFeatureBrepImpactedByFeature(ZOVISpecObject* iFeature) {
  if (!iFeature) return E_FAIL;
  ZOVListValZOVISpecObject_var impacted;
  BRepListAnalyseImpact(iFeature, impacted);
  for (const ZOVISpecObject_var& o : impacted) {
    ZOVIMfBRep_var brep(o.get());
    const void* key = o->GetBaseObject();
    // The earlier cell goes first, so a reference that now fails to decode or selects several
    // cells ends with no kept place instead of an outdated one.
    GiveUp(key);
    ZOVListPtrZOVCell cells;  // one reference each
    if (!brep || FAILED(brep->ListCells(ZOVISpecObject_var(), cells))) continue;
    if (cells.Size() == 1) {
      // The list's reference on the cell moves into the map, hence no release on this path.
      KeptPlaces()[key] = cells[1];
      continue;
    }
    for (ZOVCell* c : cells)
      if (c) c->Release();
  }
  return S_OK;
}

bool ZOVMfBRepReroute::RerouteName(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iFeature, std::string& oName) {
  const void* key = iReference ? iReference->GetBaseObject() : nullptr;
  auto it = key ? KeptPlaces().find(key) : KeptPlaces().end();
  if (it == KeptPlaces().end()) return false;
  ZOVCell* kept = it->second;
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(iFeature);
  ZOVBody* body = report ? report->GetHeldBody(MfResultReport) : nullptr;
  ZOVCell* found = nullptr;
  int count = 0;
  if (body && kept) {
    const double tolerance = ZOVToleranceServices(body).GetTolerance();
    for (int i = 1; i <= body->GetNbCells(kept->GetDimension()); ++i) {
      ZOVCell* candidate = body->GetCell(kept->GetDimension(), i);
      if (!StandsWhere(kept, candidate, tolerance)) continue;
      found = candidate;
      // All candidates are counted, because a second match makes the place ambiguous and must
      // refuse the reroute.
      ++count;
    }
  }
  // Must come after the loop, which still reads the kept cell. A second call for the same
  // reference returns false until a place is kept again.
  GiveUp(key);
  if (count != 1) return false;
  ZOVListValZOVUnicodeString names;
  // A count of 1 is reached only with a body, hence with a report, so the report is not null here.
  if (FAILED(report->GetCellNames(found, names, MfResultReport)) || names.Size() == 0) return false;
  oName = names[1].ConvertToChar();
  return !oName.empty();
}
