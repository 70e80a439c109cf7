#define ZOV_FRAMEWORK_NAME "MechModeler"
// Impact of a feature's result on the references selecting it, and corresponding cells.
#include "ZOVMfBRepReroute.h"

#include <cmath>

#include "ZOVBRepDecode.h"
#include "ZOVGeoFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVToleranceServices.h"

HRESULT ZOVMfBRepReroute::BRepListAnalyseImpact(ZOVISpecObject* iFeature, ZOVListValZOVISpecObject_var& ioBReps) {
  if (!iFeature) return E_FAIL;
  ZOVListValZOVISpecObject_var owners;
  iFeature->ListPointingObjects(owners);
  for (const ZOVISpecObject_var& o : owners) {
    ZOVIMfBRep_var brep(o.get());
    if (!brep || !brep->GetSelectingFeature() || !brep->GetSelectingFeature()->IsEqual(iFeature)) continue;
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
  if (ZOVFace* fa = dynamic_cast<ZOVFace*>(a)) return std::fabs(fa->GetArea() - static_cast<ZOVFace*>(b)->GetArea()) <= iTolerance;
  if (ZOVEdge* ea = dynamic_cast<ZOVEdge*>(a)) return std::fabs(ea->GetLength() - static_cast<ZOVEdge*>(b)->GetLength()) <= iTolerance;
  return true;
}
}  // namespace

HRESULT ZOVMfBRepReroute::GetCorrespondingAccesses(ZOVIMfBRep* iReference, ZOVBaseUnknown* iFeature, int iMode,
                                                   std::vector<ZOVIBRepAccess_var>& ioAccesses) {
  ZOVIShapeInOutAccess_var io(iFeature);
  ZOVBaseUnknown_var out = io ? io->GetBodyOutOnCurrentContext() : ZOVBaseUnknown_var();
  ZOVBody* body = out ? dynamic_cast<ZOVBody*>(out->GetImpl()) : nullptr;
  if (iMode != 2 || !iReference || !body) return E_FAIL;
  ZOVListPtrZOVCell cells;  // one reference each
  if (FAILED(iReference->ListCells(ZOVISpecObject_var(), cells)) || !cells.Size()) return E_FAIL;
  const double tolerance = ZOVToleranceServices(body).GetTolerance();
  HRESULT rc = S_OK;
  for (ZOVCell* c : cells) {
    const int dimension = c ? c->GetDimension() : -1;
    for (int i = 1; dimension >= 0 && i <= body->GetNbCells(dimension); ++i) {
      ZOVCell* candidate = body->GetCell(dimension, i);
      if (!StandsWhere(c, candidate, tolerance)) continue;
      ZOVTry {
        if (ZOVIBRepAccess_var access = ZOVBRepDecode(candidate, iFeature)) ioAccesses.push_back(access);
      }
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
