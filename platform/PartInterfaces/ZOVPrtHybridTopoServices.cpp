// Topology services of the part library.
#include "ZOVPrtHybridTopoServices.h"

#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVISpecObject.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopPropagation.h"

namespace {
// Follows the chain from container to part, main tool and shape feature. A null at any step gives
// an empty handle, so callers test only the end of the chain.
ZOVISpecObject_var MainShapeFeature(const ZOVIPrtContainer_var& iContainer) {
  if (!iContainer) return NULL_var;
  ZOVIPrtPart_var part(iContainer->GetPart());
  if (!part) return NULL_var;
  ZOVIMechanicalTool_var tool(part->GetMainTool());
  return tool ? tool->GetShapeFeature() : ZOVISpecObject_var();
}

// Takes over iList and deletes it after picking its first element that is a ZOVBody; later bodies
// are ignored. A null list gives an empty handle.
ZOVBody_var FirstBody(ZOVListValZOVBaseUnknown_var* iList) {
  ZOVBody_var b;
  if (iList) {
    for (const ZOVBaseUnknown_var& o : *iList)
      if (!b) b = dynamic_cast<ZOVBody*>(o.get());
    delete iList;
  }
  return b;
}

// Faces of accesses found in the body (cells of the body on the same faces).
void FacesIn(ZOVBody* iBody, ZOVIBRepAccess* iAccess, ZOVListPtrZOVCell& ioFaces) {
  if (!iAccess || !iBody) return;
  ZOVListPtrZOVCell cells;
  if (FAILED(iAccess->GetCells(cells))) return;
  for (ZOVCell* c : cells) {
    // Only faces (dimension 2) count. The cell kept is the body's own match, not the access's
    // cell, and Locate keeps a face named by two accesses from entering twice.
    if (c->GetDimension() == 2)
      if (ZOVCell* same = iBody->FindSameCell(c))
        if (!ioFaces.Locate(same)) ioFaces.Append(same);
    // Stands outside the dimension test, so the cells that are not faces are released too.
    c->Release();
  }
}

// Any mode other than smooth returns a plain copy of the seed faces. Both callers find their seeds
// in iBody, so without a body iFaces is empty.
ZOVListPtrZOVCell* Propagate(ZOVBody* iBody, const ZOVListPtrZOVCell& iFaces, ZOVPrtDraftPropagation iMode) {
  ZOVListPtrZOVCell* result = new ZOVListPtrZOVCell;
  if (iMode == ZOVPrtDraftSmoothPropagation)
    ZOVTopPropagateFaces(iBody, iFaces, *result);
  else
    for (ZOVCell* c : iFaces) result->Append(c);
  return result;
}

// Collects the free ends of the edges by counting, for each end vertex, how many edges touch it.
// For edges A-B and B-C, A and C count 1 and B counts 2, so the points are those of A and C, in
// that order. A vertex where three edges meet counts 3 and is no limit.
void ChainLimits(const ZOVListPtrZOVEdge& iEdges, ZOVListPtrZOVPoint& oPoints) {
  for (ZOVEdge* e : iEdges) {
    ZOVVertex* ends[2] = {nullptr, nullptr};
    e->GetVertices(ends[0], ends[1]);
    for (ZOVVertex* v : ends) {
      if (!v) continue;
      int bounding = 0;
      for (ZOVEdge* o : iEdges) {
        ZOVVertex *a = nullptr, *b = nullptr;
        o->GetVertices(a, b);
        // One test for both ends, so an edge that starts and ends at the same vertex adds 1, not
        // 2.
        if ((a && a->IsSameCell(v)) || (b && b->IsSameCell(v))) ++bounding;
      }
      if (bounding == 1 && !oPoints.Locate(v->GetPoint())) oPoints.Append(v->GetPoint());
    }
  }
}
}  // namespace

ZOVBody_var ZOVPrtHybridTopoServices::GetSolid(const ZOVIPrtContainer_var& iContainer) {
  ZOVIShapeFeatureBody_var body(MainShapeFeature(iContainer));
  // GetBodyOUT hands over its list, which FirstBody deletes.
  return body ? FirstBody(body->GetBodyOUT("ZOVBody")) : ZOVBody_var();
}

ZOVISpecObject_var ZOVPrtHybridTopoServices::GetPartResultOut(const ZOVIPrtContainer_var& iContainer) {
  return GetFeatureResultOut(MainShapeFeature(iContainer));
}

ZOVISpecObject_var ZOVPrtHybridTopoServices::GetFeatureResultOut(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureBody_var body(iFeature);
  if (!body) return NULL_var;
  ZOVIMmiMechanicalFeature_var result;
  // A failing call and a success without a result are treated alike: the caller gets an empty
  // handle.
  if (FAILED(body->GetResultOUT(result)) || !result) return NULL_var;
  return ZOVISpecObject_var(result);
}

ZOVListPtrZOVCell* ZOVPrtHybridTopoServices::GetDraftPropagation(const ZOVIPrtContainer_var& iContainer,
                                                                 const ZOVISpecObject_var& iSelection,
                                                                 ZOVPrtDraftPropagation iMode, const ZOVBody_var& iBody) {
  // The part's solid is looked up only when no body is given.
  ZOVBody_var body = iBody ? iBody : GetSolid(iContainer);
  ZOVListPtrZOVCell faces;
  // A selection that is not a face reference leaves this handle empty; the result is then an empty
  // list, not null.
  ZOVIMfBRep_var brep(iSelection);
  if (brep && body) {
    ZOVListPtrZOVCell cells;
    brep->ListCells(NULL_var, cells);
    for (ZOVCell* c : cells) {
      if (c->GetDimension() == 2)
        if (ZOVCell* same = body->FindSameCell(c))
          if (!faces.Locate(same)) faces.Append(same);
      c->Release();
    }
  }
  return Propagate(body, faces, iMode);
}

ZOVListPtrZOVCell* ZOVPrtHybridTopoServices::GetDraftPropagation(const ZOVIPrtContainer_var& iContainer,
                                                                 ZOVListPtrZOVIBRepAccess* iAccesses,
                                                                 ZOVPrtDraftPropagation iMode, const ZOVBody_var& iBody) {
  ZOVBody_var body = iBody ? iBody : GetSolid(iContainer);
  ZOVListPtrZOVCell faces;
  // FacesIn skips null accesses and those it cannot decode, so one bad access does not lose the
  // faces of the others.
  if (iAccesses)
    for (ZOVIBRepAccess* a : *iAccesses) FacesIn(body, a, faces);
  return Propagate(body, faces, iMode);
}

ZOVListPtrZOVCell* ZOVPrtHybridTopoServices::GetRSurNeighbours(const ZOVIPrtContainer_var& iContainer,
                                                               ZOVListPtrZOVIBRepAccess* iFaces, const ZOVISpecObject_var&) {
  ZOVListPtrZOVCell* result = new ZOVListPtrZOVCell;
  ZOVBody_var body = GetSolid(iContainer);
  ZOVListPtrZOVCell faces;
  if (iFaces)
    for (ZOVIBRepAccess* a : *iFaces) FacesIn(body, a, faces);
  // Goes from each face to its border edges and on to the cells those edges bound. All seed faces
  // are gathered first so that none can be reported as a neighbour: on a cube, two adjacent seed
  // faces give the other four faces, each once.
  for (ZOVCell* f : faces) {
    ZOVListPtrZOVCell edges;
    f->GetBorderCells(edges);
    for (ZOVCell* e : edges) {
      ZOVListPtrZOVCell around;
      e->GetBoundedCells(around);
      for (ZOVCell* n : around)
        if (!faces.Locate(n) && !result->Locate(n)) result->Append(n);
    }
  }
  return result;
}

ZOVListPtrZOVPoint* ZOVPrtHybridTopoServices::GetEdgesLimits(ZOVListPtrZOVCell* iCells, int iOption1, int iOption2) {
  ZOVListPtrZOVEdge edges;
  // The edge list is needed only for the call and is dropped; the flag and container passed here
  // are not read by the other overload.
  return GetEdgesLimits(iCells, edges, 0, NULL_var, iOption1, iOption2);
}

ZOVListPtrZOVPoint* ZOVPrtHybridTopoServices::GetEdgesLimits(ZOVListPtrZOVCell* iCells, ZOVListPtrZOVEdge& oEdges, int,
                                                             const ZOVIPrtContainer_var&, int, int) {
  ZOVListPtrZOVPoint* points = new ZOVListPtrZOVPoint;
  // The limits are computed from this local list because oEdges is appended to, not cleared: edges
  // already in it would change the vertex counts.
  ZOVListPtrZOVEdge edges;
  if (iCells)
    for (ZOVCell* c : *iCells)
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) {
        edges.Append(e);
        oEdges.Append(e);
      }
  ChainLimits(edges, *points);
  // A chain that closes on itself has one limit: where its first edge starts.
  ZOVVertex *start = nullptr, *end = nullptr;
  // Lists count from 1. In a triangle A-B, B-C, C-A every vertex counts 2, so ChainLimits finds
  // nothing and the start of the first edge, A, becomes the limit.
  if (points->Size() == 0 && edges.Size()) edges[1]->GetVertices(start, end);
  if (start) points->Append(start->GetPoint());
  return points;
}

ZOVListPtrZOVPoint* ZOVPrtHybridTopoServices::GetSALimits(ZOVListPtrZOVEdge* iEdges, ZOVListPtrZOVPoint* iPoints,
                                                          ZOVListPtrZOVEdge& oEdges, int, int, int) {
  ZOVListPtrZOVPoint* points = new ZOVListPtrZOVPoint;
  // Without edges the new list is returned empty and oEdges is left as it was.
  if (!iEdges) return points;
  for (ZOVEdge* e : *iEdges) oEdges.Append(e);
  ZOVListPtrZOVPoint limits;
  ChainLimits(*iEdges, limits);
  for (ZOVPoint* p : limits) {
    bool given = false;
    if (iPoints)
      for (ZOVPoint* q : *iPoints) {
        ZOVToleranceServices tol(p);
        // Compares positions, not pointers, with a tolerance built from the limit point; a
        // distance equal to the tolerance still matches. Null given points are skipped, and
        // without iPoints all limits are returned.
        given = given || (q && p->GetMathPoint().DistanceTo(q->GetMathPoint()) <= tol.GetToleranceForLengthes(2));
      }
    if (!given) points->Append(p);
  }
  return points;
}
