// Hold-curve services of the chamfer.
#include "ZOVPrtHoldCurveServices.h"

#include <memory>

#include "ZOVIChamfer.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopEdgeBody.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopLayDown.h"
#include "ZOVTopPropagation.h"
#include "ZOVTopSkin.h"

namespace {
// The selection's cells for a null feature (each handed over with a reference); none when the
// selection cannot be decoded.
void CellsOf(const ZOVISpecObject_var& iSelection, ZOVListPtrZOVCell& oCells) {
  ZOVIMfBRep_var brep(iSelection);
  if (!brep) return;
  ZOVTry {
    std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCells(ZOVISpecObject_var()));
    if (cells) oCells.Append(*cells);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
}

void ReleaseAll(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells)
    if (c) c->Release();
  ioCells.RemoveAll();
}

// The middle of the selection's first edge and the curve's tangent there; (0, 0, 0) and (1, 0, 0)
// when it is no edge.
void ReferenceOf(const ZOVISpecObject_var& iSelection, ZOVMathPoint& oPoint, ZOVMathVector& oDirection) {
  oPoint = ZOVMathPoint(0, 0, 0);
  oDirection = ZOVMathVector(1, 0, 0);
  ZOVListPtrZOVCell cells;
  CellsOf(iSelection, cells);
  ZOVEdge* edge = cells.Size() ? dynamic_cast<ZOVEdge*>(cells[1]) : nullptr;
  if (edge && edge->GetCurve()) {
    ZOVVertex *start = nullptr, *end = nullptr;
    edge->GetVertices(start, end);
    ZOVCrvParam p0, p1, middle;
    edge->GetVerticesParams(p0, p1);
    if (start) start->GetParamOnEdge(edge, p0);
    if (end) end->GetParamOnEdge(edge, p1);
    middle.SetParam(0.5, p0, p1);
    oPoint = edge->EvalPoint(middle);
    oDirection = edge->EvalFirstDeriv(middle, 0);
  }
  ReleaseAll(cells);
}

// Everything one call makes: removed or deleted whatever way the call ends.
struct Run {
  ZOVGeoFactory_var factory;
  ZOVSoftwareConfiguration* configuration = nullptr;
  std::unique_ptr<ZOVRoxJournalList> journal;
  std::unique_ptr<ZOVTopData> topData;
  ZOVSurface* plane = nullptr;
  ZOVBody* skin = nullptr;
  ~Run() {
    topData.reset();
    journal.reset();
    if (configuration) configuration->Release();
    if (factory && plane) factory->Remove(plane);
    if (factory && skin) factory->Remove(skin);
  }
};

// The skin of the plane through the point normal to the direction, within the plane's limits.
ZOVBody* CuttingSkin(Run& ioRun, const ZOVMathPoint& iPoint, const ZOVMathVector& iNormal) {
  ioRun.plane = ioRun.factory->CreatePlane(ZOVMathPlane(iPoint, iNormal));
  if (!ioRun.plane) return nullptr;
  ZOVSurLimits limits;
  ioRun.plane->GetLimits(limits);
  std::unique_ptr<ZOVTopSurfaceSkin> op;
  ZOVTry {
    op.reset(ZOVCreateTopSkin(ioRun.factory, ioRun.topData.get(), ioRun.plane, limits));
    if (op) {
      op->Run();
      return op->GetResult();
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  return nullptr;
}

// The hold curve's edges on the body, propagated along their chains (its own edges when the
// propagation gives nothing), without duplicates.
void CandidatesOf(Run& ioRun, const ZOVISpecObject_var& iCurve, const ZOVBody_var& iBodyIn, int iType,
                  ZOVListPtrZOVCell& oEdges) {
  ZOVListPtrZOVCell cells;
  CellsOf(iCurve, cells);
  ZOVListPtrZOVCell own;
  for (ZOVCell* c : cells)
    if (c) own.Append(c);
  ZOVListPtrZOVCell propagated;
  if (iBodyIn) {
    std::unique_ptr<ZOVTopPropagationEdge> op;
    ZOVTry {
      op.reset(ZOVCreatePropagationEdge(ioRun.factory, ioRun.topData.get(), iBodyIn, own, iType));
      if (op) {
        op->Run();
        op->GetResult(propagated);
      }
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
  }
  const ZOVListPtrZOVCell& chosen = propagated.Size() ? propagated : own;
  for (ZOVCell* c : chosen)
    if (!oEdges.Locate(c)) oEdges.Append(c);
  // The propagated edges are the body's; the selection's own cells may only live as long as their
  // references, so the body's copy is kept when there is one.
  if (!propagated.Size() && iBodyIn) {
    ZOVListPtrZOVCell same;
    for (ZOVCell* c : oEdges)
      if (ZOVCell* s = iBodyIn->FindSameCell(c)) same.Append(s);
    oEdges = same;
  }
  ReleaseAll(cells);
}

// The curve's wire laid down on the faces (none when it is no curve or does not lie on them): its body
// is appended to ioLaid, its edges to oEdges.
void LaidOn(Run& ioRun, const ZOVISpecObject_var& iCurve, const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVBody& ioLaid,
            ZOVListPtrZOVCell& oEdges) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iCurve.get(), "ZOVBody"));
  ZOVBody* wire = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!wire || wire->GetNbCells(1) == 0 || !iFaces.Size()) return;
  ZOVBody* skin = nullptr;
  ZOVBody* laid = nullptr;
  ZOVTry {
    std::unique_ptr<ZOVTopSkin> make(ZOVCreateTopSkin(ioRun.factory, ioRun.topData.get(), iFaces));
    if (make) {
      make->Run();
      skin = make->GetResult();
    }
    ZOVLayDownOperator lay(ioRun.factory, ioRun.topData.get(), wire, skin, 0);
    if (skin) {
      lay.Run();
      laid = lay.GetResult();
      // Only a curve that lies on the faces whole holds the chamfer.
      if (laid && lay.GetDiagnostic() != 302) {
        ioRun.factory->Remove(laid);
        laid = nullptr;
      }
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  if (skin) ioRun.factory->Remove(skin);
  if (!laid) return;
  ioLaid.Append(laid);
  laid->GetAllCells(oEdges, 1);
}

// Curves that are no B-rep reference are laid down only when ioLaid is given.
void HoldCurveData(ZOVISpecObject_var& iChamfer, ZOVListValZOVISpecObject_var* iRibbonEdges, int& ioReferenceFace,
                   ZOVListPtrZOVEdge& oEdges, ZOVListPtrZOVBody* ioLaid) {
  oEdges.RemoveAll();
  ZOVIChamfer_var chamfer(iChamfer);
  if (!chamfer) return;
  Run run;
  ZOVIPrtContainer_var container(iChamfer->GetFeatContainer());
  ZOVBaseUnknown_var geometry = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  run.factory = geometry ? dynamic_cast<ZOVGeoFactory*>(geometry->GetImpl()) : nullptr;
  if (!run.factory) return;
  run.configuration = ZOVMfAlgoConfigServices::GetConfiguration(iChamfer);
  run.journal.reset(new ZOVRoxJournalList(run.configuration));
  run.topData.reset(new ZOVTopData(run.configuration, run.journal.get()));

  ZOVListValZOVISpecObject_var curves;
  chamfer->GetHoldCurves(curves);
  // A curve given again holds once.
  curves = ZOVPrtDistinctElements(curves);
  ZOVBody_var bodyIn;
  if (ZOVIShapeInOutAccess_var io = ZOVIShapeInOutAccess_var(iChamfer)) {
    ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
    bodyIn = in ? dynamic_cast<ZOVBody*>(in->GetImpl()) : nullptr;
  }
  if (!iRibbonEdges || !iRibbonEdges->Size()) return;

  ZOVMathPoint reference;
  ZOVMathVector direction;
  ReferenceOf((*iRibbonEdges)[1], reference, direction);
  run.skin = CuttingSkin(run, reference, direction);
  ZOVBody_var skin(run.skin);

  ZOVISpecObject_var ribbonEdge = (*iRibbonEdges)[1];
  if (curves.Size()) ioReferenceFace = -1;
  double best = -1.0;
  // Minimal propagation keeps the seeds; every other mode follows tangency.
  int type = chamfer->GetPropagation() == 1 ? 0 : 1;
  for (const ZOVISpecObject_var& curve : curves) {
    ZOVListPtrZOVCell candidates;
    CandidatesOf(run, curve, bodyIn, type, candidates);
    // A curve that is no B-rep reference is tried on each side's faces.
    const bool laidDown = ioLaid && !candidates.Size() && !ZOVIMfBRep_var(curve);
    if (!candidates.Size() && !laidDown) continue;
    ZOVEdge* held = nullptr;
    for (int side = 1; side <= 2; ++side) {
      ZOVListPtrZOVCell faces = GetFaces(iChamfer, ribbonEdge, side);
      ZOVListPtrZOVCell boundary;
      ZOVTopBoundaryEdges(bodyIn.operator->(), faces, boundary);
      if (laidDown) {
        candidates.RemoveAll();
        ZOVListPtrZOVCell body;
        for (ZOVCell* f : faces)
          if (ZOVCell* same = bodyIn ? bodyIn->FindSameCell(f) : nullptr) body.Append(same);
        LaidOn(run, curve, body, *ioLaid, candidates);
        boundary = candidates;
      }
      for (ZOVCell* candidate : candidates)
        for (ZOVCell* edge : boundary) {
          if (!candidate || !edge || !edge->IsEqual(candidate)) continue;
          ZOVMathPoint point(0, 0, 0);
          ZOVEdge* e = dynamic_cast<ZOVEdge*>(candidate);
          if (!CheckValidity(iChamfer, run.factory, e, run.topData.get(), skin, point)) continue;
          double distance = point.DistanceTo(reference);
          if (best < 0.0 || best > distance) {
            best = distance;
            held = e;
            ioReferenceFace = side - 1;
          }
        }
    }
    if (held) oEdges.Append(held);
  }
}

}  // namespace

void GetHoldCurveData(ZOVISpecObject_var& iChamfer, ZOVListValZOVISpecObject_var* iRibbonEdges, int& ioReferenceFace,
                      ZOVListPtrZOVEdge& oEdges) {
  HoldCurveData(iChamfer, iRibbonEdges, ioReferenceFace, oEdges, nullptr);
}

void GetHoldCurveData(ZOVISpecObject_var& iChamfer, ZOVListValZOVISpecObject_var* iRibbonEdges, int& ioReferenceFace,
                      ZOVListPtrZOVEdge& oEdges, ZOVListPtrZOVBody& oLaid) {
  HoldCurveData(iChamfer, iRibbonEdges, ioReferenceFace, oEdges, &oLaid);
}

unsigned char CheckValidity(ZOVISpecObject_var, ZOVGeoFactory_var& iFactory, ZOVEdge* iEdge, ZOVTopData* iTopData,
                            ZOVBody_var& iBody, ZOVMathPoint& oPoint) {
  if (!iTopData || !iFactory || !iEdge || !iBody) return 0;
  unsigned char meets = 0;
  ZOVBody* wire = nullptr;
  ZOVBody* section = nullptr;
  ZOVTry {
    ZOVListPtrZOVCell edges;
    edges.Append(iEdge);
    std::unique_ptr<ZOVTopEdgeBody> make(ZOVCreateTopEdgeBody(iFactory, iTopData, edges));
    make->Run();
    wire = make->GetResult();
    std::unique_ptr<ZOVTopIntersect> op(ZOVVebbCreateTopIntersect(iFactory, iTopData, wire, iBody));
    if (op) {
      op->Run();
      section = op->GetResult();
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  if (section) {
    ZOVListPtrZOVCell vertices;
    section->GetAllCells(vertices, 0);
    if (vertices.Size()) {
      meets = 1;
      if (ZOVVertex* v = dynamic_cast<ZOVVertex*>(vertices[1]))
        if (v->GetPoint()) oPoint = v->GetMathPoint();
    }
    iFactory->Remove(section);
  }
  if (wire) iFactory->Remove(wire);
  return meets;
}

void BuildPathElement(ZOVIShape_var iShape, ZOVPathElement* const iPath) {
  if (!iPath) return;
  for (ZOVIMechanicalFeature_var feature(iShape); feature;
       feature = ZOVIMechanicalFeature_var(feature->GetMechanicalFather()))
    iPath->AddChildElement(feature.get(), 0);
  iPath->Reverse();
}
