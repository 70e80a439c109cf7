// The placing of a sweep's profile on its path (ZOVIPrtSweep): the path split into its wires, the
// frame at a point of the path, the support's normal there, and the profile moved into that frame.
#include <algorithm>
#include <memory>
#include <vector>

#include "ZOVDynTransformation.h"
#include "ZOVIPrtProfile.h"
#include "ZOVMathDirection.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtSweepExt.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopData.h"

namespace {

// The motion taking the world frame onto the frame (iX, iY, iZ) at iOrigin.
ZOVMathTransformation Frame(const ZOVMathVector& iX, const ZOVMathVector& iY, const ZOVMathVector& iZ,
                            const ZOVMathPoint& iOrigin) {
  const double m[9] = {iX.GetX(), iY.GetX(), iZ.GetX(), iX.GetY(), iY.GetY(), iZ.GetY(), iX.GetZ(), iY.GetZ(), iZ.GetZ()};
  return ZOVMathTransformation(m, iOrigin - ZOVMathPoint(0, 0, 0));
}

// The first face of a support: the first face a face reference selects, else the first face of the
// first body of the support's geometry. oHeld keeps the cells a reference hands out.
ZOVFace* FirstFaceOf(const ZOVISpecObject_var& iSupport, std::vector<ZOVCell_var>& oHeld, ZOVBody_var& oBody) {
  ZOVListPtrZOVFace faces;
  if (GetFacesOfReference(iSupport, ZOVISpecObject_var(), faces, oHeld)) return faces.Size() ? faces[1] : nullptr;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies;
  ZOVTry {
    bodies.reset(iSupport->GetImplementationValue(ZOVBody::ClassName()));
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
  }
  ZOVEndTry;
  for (int i = 1; bodies && i <= bodies->Size() && !oBody; ++i) oBody = ZOVBody_var(dynamic_cast<ZOVBody*>((*bodies)[i].get()));
  return oBody && oBody->GetNbCells(2) > 0 ? dynamic_cast<ZOVFace*>(oBody->GetCell(2, 1)) : nullptr;
}

}  // namespace

HRESULT ZOVPrtSweepExt::ExplodeWireBody(ZOVBody_var& iWire, ZOVListPtrZOVBody& oBodies, ZOVListValZOVMathPoint& oPoints,
                                        ZOVRawCollPV& oTangents, int iMode) {
  if (!iWire) return S_OK;
  ZOVGeoFactory* factory = iWire->GetFactory();
  ZOVTopData data;
  HRESULT rc = S_OK;
  const int n = iMode == 0 ? iWire->GetNbDomains() : std::min(1, iWire->GetNbDomains());
  for (int i = 1; i <= n; ++i) {
    ZOVDomain* domain = iWire->GetDomain(i);
    if (iMode == 0) {
      // The wire's own body; a wire that cannot be made one ends the explosion as a failure.
      ZOVBody* piece = nullptr;
      ZOVListPtrZOVCell cells;
      if (domain) domain->GetCells(cells);
      if (factory && cells.Size()) {
        ZOVTopCreateDomains op(factory, &data, cells);
        ZOVTry {
          op.Run();
          piece = op.GetResult();
        }
        ZOVCatch(ZOVError, err) {
          err->Flush();
          piece = nullptr;
        }
        ZOVEndTry;
      }
      if (!piece) {
        rc = E_FAIL;
        break;
      }
      oBodies.Append(piece);
    }
    // The start of the wire's first edge (halfway along it when iMode is not 0), and the tangent
    // along the wire there: an edge run against the wire starts the wire at its own end.
    short orientation = 1;
    auto* edge = domain ? dynamic_cast<ZOVEdge*>(domain->GetCell(1, &orientation)) : nullptr;
    ZOVMathPoint p(0, 0, 0);
    ZOVMathVector t(0, 0, 0);
    if (edge) {
      ZOVCrvParam start, end, at;
      edge->GetVerticesParams(start, end);
      if (iMode != 0)
        at.SetParam(0.5, start, end);
      else
        at = orientation == -1 ? end : start;
      p = edge->EvalPoint(at);
      t = edge->EvalFirstDeriv(at, 0);
    }
    t.Normalize();
    if (orientation == -1) t = -t;
    oPoints.Append(p);
    double* tangent = new double[3];
    t.GetCoord(tangent);
    oTangents.Append(tangent);
  }
  return rc;
}

HRESULT ZOVPrtSweepExt::ComputeSupportNormal(ZOVMathPoint iPoint, ZOVMathVector& oNormal) {
  ZOVISweep_var sweep = Sweep();
  ZOVISpecObject_var support = sweep ? sweep->GetSupport() : ZOVISpecObject_var();
  if (!support) return S_OK;
  std::vector<ZOVCell_var> held;
  ZOVBody_var body;
  ZOVFace* face = FirstFaceOf(support, held, body);
  ZOVSurface* surface = face ? face->GetSurface() : nullptr;
  if (!surface) return S_OK;
  ZOVTry {
    oNormal = surface->EvalNormal(surface->GetParam(iPoint));
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
  }
  ZOVEndTry;
  return S_OK;
}

HRESULT ZOVPrtSweepExt::ComputeProfileTransformation(ZOVMathPoint iPoint, ZOVMathVector iTangent,
                                                     ZOVMathTransformation& oTransfo, ZOVMathVector& oThirdAxis,
                                                     ZOVMathVector& oAnchor) {
  ZOVMathVector x0(1, 0, 0), y0(0, 1, 0);
  ZOVMathPoint origin(0, 0, 0);
  ZOVISweep_var sweep = Sweep();
  ZOVIPrtProfile_var profile(sweep ? sweep->GetProfile().get() : nullptr);
  ZOVMathPlane plane;
  if (profile && SUCCEEDED(profile->GetSketchMathPlane(plane))) {
    x0 = plane.GetFirstDirection();
    y0 = plane.GetSecondDirection();
    origin = plane.GetOrigin();
  }
  const ZOVMathTransformation profileFrame = Frame(x0, y0, ZOVMathDirection(x0 ^ y0), origin);

  ZOVMathVector anchor(1, 0, 0);
  if (sweep) {
    sweep->GetDirection(anchor);
    if (sweep->GetSupport()) {
      ZOVMathVector normal(1, 0, 0);
      ComputeSupportNormal(iPoint, normal);
      anchor = normal;
    }
  }
  bool reversed = false;
  if (SUCCEEDED(GetAnchorDirReversed(reversed)) && reversed) anchor = -anchor;
  ZOVMathVector a = ZOVMathDirection(anchor ^ iTangent);
  const ZOVMathVector w = ZOVMathDirection(anchor);
  reversed = false;
  if (SUCCEEDED(GetProfileNormalReversed(reversed)) && reversed) a = ZOVMathDirection(-a);
  oTransfo = Frame(a, w, ZOVMathDirection(a ^ w), iPoint) * profileFrame.Inverse();
  oThirdAxis = a ^ w;
  oAnchor = w;
  return S_OK;
}

HRESULT ZOVPrtSweepExt::PositionProfileOnPath(ZOVMathPoint iPoint, ZOVMathVector iTangent, ZOVBody_var& iBody,
                                              ZOVBody_var& oBody, ZOVMathTransformation& iExtra, ZOVTopData* iTopData) {
  ZOVGeoFactory* factory = iBody ? iBody->GetFactory() : nullptr;
  std::unique_ptr<ZOVRoxJournalList> ownJournal;
  std::unique_ptr<ZOVTopData> ownData;
  if (!iTopData) {
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    ownJournal.reset(new ZOVRoxJournalList(config));
    ownData.reset(new ZOVTopData(config, ownJournal.get()));
    iTopData = ownData.get();
  }
  ZOVMathTransformation motion;
  ZOVMathVector third, anchor;
  ComputeProfileTransformation(iPoint, iTangent, motion, third, anchor);
  if (!iExtra.IsIdentity()) motion = iExtra * motion;
  if (motion.IsIdentity()) {
    oBody = iBody;
    return E_FAIL;
  }
  HRESULT rc = E_FAIL;
  std::unique_ptr<ZOVDynTransformation> op(ZOVCreateDynTransformation(factory, iTopData, iBody));
  if (!op) return rc;
  ZOVTry {
    op->SetMode(0);
    op->SetTransformation(motion);
    op->Run();
    oBody = op->GetResult();
    rc = oBody ? S_OK : E_FAIL;
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
    oBody = NULL_var;
    rc = E_FAIL;
  }
  ZOVEndTry;
  return rc;
}
