// The placing of a sweep's profile on its path (ZOVIPrtSweep): the path split into its wires, the
// frame at a point of the path, the support's normal there, and the profile moved into that frame.
#include <algorithm>
#include <memory>
#include <vector>

#include "ZOVCrvEval.h"
#include "ZOVDynTransformation.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtProfile.h"
#include "ZOVMath3x3Matrix.h"
#include "ZOVMathDirection.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPointOnSurface.h"
#include "ZOVProjection.h"
#include "ZOVPrtSweepExt.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopData.h"
#include "ZOVTopMathEvalToolKit.h"

namespace {

// The motion taking the world frame onto the frame (iX, iY, iZ) at iOrigin: the matrix of the three
// axes as columns, the origin as vector.
ZOVMathTransformation Frame(const ZOVMathVector& iX, const ZOVMathVector& iY, const ZOVMathVector& iZ,
                            const ZOVMathPoint& iOrigin) {
  // For example, the world point (1, 0, 0) goes to iOrigin + iX; subtracting the zero point only
  // turns the origin into the vector the constructor takes.
  double m[9];
  ZOVMath3x3Matrix(iX, iY, iZ).GetCoef(m);
  return ZOVMathTransformation(m, iOrigin - ZOVMathPoint(0, 0, 0));
}

// The first face of a support: the first face a face reference selects, else the first face of the
// first body of the support's geometry. oHeld keeps the cells a reference hands out.
ZOVFace* FirstFaceOf(const ZOVISpecObject_var& iSupport, std::vector<ZOVCell_var>& oHeld, ZOVBody_var& oBody) {
  ZOVListPtrZOVFace faces;
  // A reference that is recognised but selects no face ends the search with null: the bodies below
  // are tried only when GetFacesOfReference returns false. These lists count from 1.
  if (GetFacesOfReference(iSupport, ZOVISpecObject_var(), faces, oHeld)) return faces.Size() ? faces[1] : nullptr;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies;
  ZOVTry {
    bodies.reset(iSupport->GetImplementationValue(ZOVBody::ClassName()));
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
  }
  ZOVEndTry;
  // Entries that are no ZOVBody are skipped and the first one that is stops the loop. oBody hands
  // it to the caller, since the face returned is a bare pointer into that body.
  for (int i = 1; bodies && i <= bodies->Size() && !oBody; ++i) oBody = ZOVBody_var(dynamic_cast<ZOVBody*>((*bodies)[i].get()));
  return oBody && oBody->GetNbCells(2) > 0 ? dynamic_cast<ZOVFace*>(oBody->GetCell(2, 1)) : nullptr;
}

}  // namespace

// The lists run in parallel: with iMode 0, entry i of each belongs to wire i. Any other iMode
// fills only the points and tangents, for the first wire alone. SweepAlongEachWire relies on equal
// sizes and refuses the path when they differ.
HRESULT ZOVPrtSweepExt::ExplodeWireBody(ZOVBody_var& iWire, ZOVListPtrZOVBody& oBodies, ZOVListValZOVMathPoint& oPoints,
                                        ZOVRawCollPV& oTangents, int iMode) {
  if (!iWire) return S_OK;
  const int n = iWire->GetNbDomains();
  ZOVGeoFactory* factory = iWire->GetFactory();
  ZOVTopData data;
  HRESULT rc = S_OK;
  // A path of three wires takes three turns with iMode 0 and one turn otherwise; a path without
  // wires takes none, and S_OK comes back with the lists as they were.
  for (int i = 1; i <= (iMode == 0 ? n : std::min(1, n)); ++i) {
    ZOVDomain* domain = iWire->GetDomain(i);
    if (iMode == 0) {
      // The wire as a body of its own; a wire that cannot be made one ends the explosion.
      ZOVBody* piece = nullptr;
      ZOVListPtrZOVCell cells;
      if (domain) domain->GetCells(cells);
      std::unique_ptr<ZOVTopCreateDomains> op(ZOVCreateTopCreateDomains(factory, &data, cells));
      if (op) {
        ZOVTry {
          op->Run();
          piece = op->GetResult();
        }
        ZOVCatch(ZOVError, err) {
          rc = E_FAIL;
          piece = nullptr;
          err->Flush();
        }
        ZOVEndTry;
      }
      // Leaving before the point and tangent are appended keeps the three lists the same length;
      // the pieces already appended stay with the caller.
      if (!piece) break;
      oBodies.Append(piece);
    }
    // The wire's start on its first edge (halfway along that edge when iMode is not 0) and the
    // tangent along the wire there: an edge run against the wire starts the wire at its own end.
    short orientation = 1;
    auto* edge = domain ? dynamic_cast<ZOVEdge*>(domain->GetCell(1, &orientation)) : nullptr;
    ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
    ZOVMathPoint p(0, 0, 0);
    ZOVMathVector t(0, 0, 0);
    if (curve) {
      ZOVCrvParam start, end, at;
      edge->GetVerticesParams(start, end);
      if (iMode != 0)
        at.SetParam(0.5, start, end);
      else
        at = orientation == -1 ? end : start;
      ZOVCrvEvalLocal eval;
      eval.Eval(curve, at, ZOVCrvEvalCommand::EvalUpToFirstDerivative);
      eval.GetPoint(p);
      eval.GetFirstDeriv(t);
    }
    t.Normalize();
    // The derivative follows the curve's own parameter, so on an edge run backwards it points
    // against the wire and is turned round.
    if (orientation == -1) t = -t;
    oPoints.Append(p);
    // The caller owns this array and must release it with delete[], as SweepAlongEachWire does
    // through its unique_ptr.
    double* tangent = new double[3];
    t.GetCoord(tangent);
    oTangents.Append(tangent);
  }
  return rc;
}

// The result is S_OK in every case, even when no face is found; oNormal then keeps the value it
// came with. Callers therefore set a default, (1, 0, 0), before the call.
HRESULT ZOVPrtSweepExt::ComputeSupportNormal(ZOVMathPoint iPoint, ZOVMathVector& oNormal) {
  ZOVISpecObject_var feature(GetImpl());
  ZOVIPrtContainer_var container(feature ? feature->GetFeatContainer().get() : nullptr);
  ZOVGeoFactory* factory = container ? dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get()) : nullptr;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
  ZOVISweep_var sweep = Sweep();
  ZOVISpecObject_var support = sweep ? sweep->GetSupport() : ZOVISpecObject_var();
  ZOVPoint* point = factory ? factory->CreateCartesianPoint(iPoint) : nullptr;
  // Both holders must outlive the use of face below, which is a bare pointer into what they keep.
  std::vector<ZOVCell_var> held;
  ZOVBody_var body;
  ZOVFace* face = support ? FirstFaceOf(support, held, body) : nullptr;
  if (face) {
    ZOVMathVector normal(1, 0, 0);
    ZOVSurface* surface = face->GetSurface();
    if (surface) {
      // The parameter of the point's last projection on the surface.
      ZOVSurParam param;
      std::unique_ptr<ZOVProjectionPtSur> projection(ZOVCreateProjection(factory, config, point, surface, nullptr));
      if (projection) {
        ZOVTry {
          projection->Run();
        }
        ZOVCatch(ZOVError, err) {
          err->Flush();
        }
        ZOVEndTry;
        // The solutions are points made in the factory for this computation alone, so each is
        // removed once its parameter is read.
        for (int i = 1; i <= projection->GetNumberOfSolutions(); ++i) {
          auto* solution = dynamic_cast<ZOVPointOnSurface*>(projection->GetSolution(i));
          if (!solution) continue;
          param = solution->GetParam();
          factory->Remove(solution, 0);
        }
      }
      ZOVTry {
        normal = surface->EvalNormal(param);
      }
      ZOVCatch(ZOVError, err) {
        err->Flush();
      }
      ZOVEndTry;
      // When the evaluation throws, this hands out the default (1, 0, 0) set above.
      oNormal = normal;
    } else {
      // Without a surface to project on, the normal is taken at a point inside the face, not at
      // iPoint.
      ZOVMathPoint inside(0, 0, 0);
      face->GetInnerPoint(inside);
      std::unique_ptr<ZOVTopMathEvalToolKit> kit;
      ZOVTry {
        kit.reset(ZOVVebbCreateTopMathEvalToolKit(factory, config));
        if (kit && kit->GetNormal(face, inside, normal) >= 0) oNormal = normal;
      }
      ZOVCatch(ZOVError, err) {
        err->Flush();
      }
      ZOVEndTry;
    }
  }
  if (point) factory->Remove(point, 0);
  return S_OK;
}

// The profile's second axis goes onto the anchor and its normal onto the part of the tangent
// square to the anchor. With anchor (0, 0, 1) and tangent (1, 0, 0), a is (0, 1, 0), w is (0, 0,
// 1) and the third axis is (1, 0, 0), the tangent itself. A tangent leaning towards the anchor
// gives the same frame, so the section need not be square to the path.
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
    // A support takes precedence over the direction just read, even when no face is found on it:
    // the anchor is then (1, 0, 0).
    if (sweep->GetSupport()) {
      ZOVMathVector normal(1, 0, 0);
      ComputeSupportNormal(iPoint, normal);
      anchor = normal;
    }
  }
  bool reversed = false;
  if (SUCCEEDED(GetAnchorDirReversed(reversed)) && reversed) anchor = -anchor;
  // The anchor must not be parallel to the tangent, or the product is zero and has no direction.
  // SweepAlongEachWire refuses that case before it places the profile.
  ZOVMathVector a = ZOVMathDirection(anchor ^ iTangent);
  const ZOVMathVector w = ZOVMathDirection(anchor);
  reversed = false;
  // Turning a also turns a ^ w, so the frame stays right-handed: in the example above a becomes
  // (0, -1, 0) and the third axis (-1, 0, 0), a half turn about the anchor.
  if (SUCCEEDED(GetProfileNormalReversed(reversed)) && reversed) a = ZOVMathDirection(-a);
  // Read from right to left: the inverse takes the profile from its sketch plane to the world
  // frame, then the new frame carries it to iPoint.
  oTransfo = Frame(a, w, ZOVMathDirection(a ^ w), iPoint) * profileFrame.Inverse();
  oThirdAxis = a ^ w;
  oAnchor = w;
  return S_OK;
}

HRESULT ZOVPrtSweepExt::PositionProfileOnPath(ZOVMathPoint iPoint, ZOVMathVector iTangent, ZOVBody_var& iBody,
                                              ZOVBody_var& oBody, ZOVMathTransformation& iExtra, ZOVTopData* iTopData) {
  ZOVGeoFactory* factory = iBody ? iBody->GetFactory() : nullptr;
  // Declared before ownData so that it is destroyed after it, since the data holds a pointer to
  // this journal.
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
  // The extra motion comes after the placing on the path. SweepAlongEachWire passes the build
  // manager's placement here and moves the wire by the same one, so profile and wire stay
  // together.
  if (!iExtra.IsIdentity()) motion = iExtra * motion;
  // With nothing to move, no copy is made: oBody is iBody itself, returned with E_FAIL. A caller
  // must compare the two before removing the placed body, or it would remove its own profile.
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
    rc = S_OK;
  }
  ZOVCatch(ZOVError, err) {
    err->Flush();
    // SweepAlongEachWire does not read the return code; an empty body is how it learns that the
    // placing failed.
    oBody = NULL_var;
    rc = E_FAIL;
  }
  ZOVEndTry;
  return rc;
}
