// Topology queries on B-rep selections.
#include "ZOVPrtTopologyServices.h"

#include <memory>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVBrpScope.h"
#include "ZOVIOrientation.h"
#include "ZOVIChamfer.h"
#include "ZOVIFeaturize.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {
bool Within(ZOVVertex* a, ZOVVertex* b, double iTolerance) {
  return a && b && a->GetMathPoint().DistanceTo(b->GetMathPoint()) <= iTolerance;
}

void ReleaseAll(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells)
    if (c) c->Release();
  ioCells.RemoveAll();
}

void Ends(const ZOVISpecObject_var& iSelection, ZOVVertex*& oStart, ZOVVertex*& oEnd) {
  oStart = oEnd = nullptr;
  GetExtremities(oStart, oEnd, iSelection, 0.0);
}
}  // namespace

void GetExtremities(ZOVVertex*& oStart, ZOVVertex*& oEnd, const ZOVISpecObject_var& iEdgeSelection, double) {
  ZOVIMfBRep_var brep(iEdgeSelection);
  if (!brep) return;
  std::unique_ptr<ZOVListPtrZOVCell> cells;
  ZOVTry { cells.reset(brep->GetCells(NULL_var)); }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    return;
  }
  if (!cells) return;
  ZOVListPtrZOVVertex vertices;
  for (ZOVCell* c : *cells) {
    if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) {
      ZOVVertex *a = nullptr, *b = nullptr;
      e->GetVertices(a, b);
      if (a) vertices.Append(a);
      if (b) vertices.Append(b);
    }
    c->Release();
  }
  bool found = true;
  while (vertices.Size() >= 3 && found) {
    found = false;
    for (int i = 1; i <= vertices.Size() && !found; ++i)
      for (int j = i + 1; j <= vertices.Size() && !found; ++j)
        if (vertices[i]->IsEqual(vertices[j])) {
          vertices.RemovePosition(j);
          vertices.RemovePosition(i);
          found = true;
        }
  }
  if (vertices.Size() == 2) {
    oStart = vertices[1];
    oEnd = vertices[2];
  }
}

void GetConnectedEdges(ZOVVertex* iVertex, const ZOVListValZOVISpecObject_var* iEdgeSelections,
                       ZOVListValZOVISpecObject_var*& oSelections, double iTolerance) {
  if (!iVertex) return;
  oSelections = new ZOVListValZOVISpecObject_var;
  if (iEdgeSelections)
    for (const ZOVISpecObject_var& s : *iEdgeSelections) {
      ZOVVertex *a, *b;
      Ends(s, a, b);
      if (Within(iVertex, a, iTolerance) || Within(iVertex, b, iTolerance)) oSelections->Append(s);
    }
  if (oSelections->Size() == 1) {
    delete oSelections;
    oSelections = nullptr;
  }
}

void GetConnectedEdges(const ZOVListValZOVISpecObject_var* iEdgeSelections, ZOVListPtrZOVVertex*& oVertices,
                       ZOVListValZOVISpecObject_var*& oSelections, ZOVRawCollint& oCounts, int, const ZOVBody_var&,
                       double iTolerance) {
  oVertices = new ZOVListPtrZOVVertex;
  ZOVListValZOVISpecObject_var* selections = new ZOVListValZOVISpecObject_var;
  if (iEdgeSelections) {
    std::vector<std::pair<ZOVVertex*, ZOVVertex*>> ends;
    for (const ZOVISpecObject_var& s : *iEdgeSelections) {
      ZOVVertex *a, *b;
      Ends(s, a, b);
      ends.emplace_back(a, b);
    }
    ZOVListPtrZOVVertex treated;
    for (const auto& e : ends)
      for (ZOVVertex* v : {e.first, e.second}) {
        if (!v) continue;
        bool done = false;
        for (ZOVVertex* t : treated) done = done || Within(v, t, iTolerance);
        if (done) continue;
        treated.Append(v);
        ZOVListValZOVISpecObject_var group;
        for (size_t k = 0; k < ends.size(); ++k)
          if (Within(v, ends[k].first, iTolerance) || Within(v, ends[k].second, iTolerance))
            group.Append((*iEdgeSelections)[(int)k + 1]);
        if (group.Size() < 2) continue;
        oVertices->Append(v);
        oCounts.Append(group.Size());
        selections->Append(group);
      }
  }
  oSelections = selections;
}

int VerifyVertex(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var* iEdgeSelections, ZOVBody_var& iBody,
                 ZOVIPrtContainer_var, ZOVISpecObject_var iFeature, double) {
  if (!iEdgeSelections || iEdgeSelections->Size() < 3) return 0;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iFeature));
  ZOVRoxJournalList journal(config);
  ZOVTopData topData(config, &journal);
  ZOVListPtrZOVCell selected;  // one reference each
  for (const ZOVISpecObject_var& s : *iEdgeSelections)
    if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(s)) brep->ListCells(NULL_var, selected);
  int clean = 1;
  for (const ZOVISpecObject_var& s : *iEdgeSelections) {
    ZOVIMfBRep_var brep(s);
    if (!brep || !clean) continue;
    ZOVListPtrZOVCell cells;
    brep->ListCells(NULL_var, cells);
    for (ZOVCell* c : cells) {
      ZOVListPtrZOVCell ends, around;
      c->GetBorderCells(ends);
      for (ZOVCell* v : ends) v->GetBoundedCells(around);
      around.RemoveDuplicates();
      for (ZOVCell* n : around) {
        bool mine = false;
        for (ZOVCell* m : selected) mine = mine || m->IsSameCell(n);
        ZOVEdge* edge = dynamic_cast<ZOVEdge*>(n);
        if (mine || !edge || !clean) continue;
        ZOVVertex *a = nullptr, *b = nullptr;
        edge->GetVertices(a, b);
        bool atVertex = iVertex && ((a && a->IsSameCell(iVertex)) || (b && b->IsSameCell(iVertex)));
        if (atVertex && iBody && SearchForSharpness(edge, iBody, topData)) clean = 0;
      }
    }
    ReleaseAll(cells);
  }
  ReleaseAll(selected);
  return clean;
}

void GetEdgesFromListOfFaces(const ZOVListPtrZOVCell& iFaces, ZOVListPtrZOVCell& ioEdges) {
  for (ZOVCell* f : iFaces) {
    ZOVTry {
      if (f && f->GetDimension() == 2) f->GetBorderCells(ioEdges);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
}

void GetFacesFromListOfSpecs(const ZOVListValZOVISpecObject_var* iSelections, ZOVListPtrZOVCell& ioFaces) {
  if (!iSelections) return;
  for (const ZOVISpecObject_var& s : *iSelections) {
    if (ZOVIMfRedge_var(s) || ZOVIMfBorderRedge_var(s)) continue;
    ZOVIMfBRep_var brep(s);
    if (!brep) continue;
    ZOVTry {
      std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCellsByOption(0));
      if (cells)
        for (ZOVCell* c : *cells) {
          ioFaces.Append(c);
          c->Release();
        }
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
}

ZOVListPtrZOVCell GetFaces(ZOVISpecObject_var& iFeature, ZOVISpecObject_var& iEdgeSelection, int iSide) {
  ZOVListPtrZOVCell result;
  ZOVIMfRedge_var redge(iEdgeSelection);
  ZOVIMfIntersectionEdge_var inter(iEdgeSelection);
  int type = -1;
  if (inter && SUCCEEDED(inter->GetIntersectionEdgeType(type))) {
    if (type != 0) {
      ZOVISpecObject_var init;
      GetIntersectionEdgeInit(inter, init);
      redge = init;
    } else {
      ZOVBody_var body;
      if (ZOVIShapeInOutAccess_var io = ZOVIShapeInOutAccess_var(iFeature)) {
        ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
        body = in ? dynamic_cast<ZOVBody*>(in->GetImpl()) : nullptr;
      }
      // A chamfer without body-in: the result of the element it stands on.
      if (!body)
        if (ZOVIChamfer_var chamfer = ZOVIChamfer_var(iFeature)) {
          ZOVISpecObject_var support;
          chamfer->GetChamferSupport(support);
          ZOVIGeometricalElement_var element(support);
          ZOVBaseUnknown_var result = element ? element->GetBodyResult() : ZOVBaseUnknown_var();
          body = result ? dynamic_cast<ZOVBody*>(result->GetImpl()) : nullptr;
        }
      ZOVListPtrZOVEdge edges;
      ZOVRawCollint orientations;
      inter->GetIntersectionEdgesOriented(edges, orientations, NULL_var);
      for (ZOVEdge* e : edges) {
        ZOVListPtrZOVCell faces;
        if (ZOVCell* same = body ? body->FindSameCell(e) : nullptr) same->GetBoundedCells(faces);
        if (faces.Size()) {
          if (iSide == 0) {
            result.Append(faces);
          } else {
            ZOVEdge_var edge(e);
            ZOVListPtrZOVCell chosen = GetFaces(iFeature, inter, edge, faces, iSide);
            result.Append(chosen);
          }
        }
        e->Release();
      }
    }
  }
  if (redge) {
    ZOVIMfBRep_var brep(redge);
    std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCellsByOption(iSide));
    result.RemoveAll();
    if (cells)
      for (ZOVCell* c : *cells) {
        result.Append(c);
        c->Release();
      }
  }
  return result;
}

ZOVListPtrZOVCell GetFaces(ZOVISpecObject_var& iFeature, ZOVIMfIntersectionEdge_var& iIntersectionEdge,
                           ZOVEdge_var& iEdge, ZOVListPtrZOVCell& iCandidates, int iSide) {
  ZOVListPtrZOVCell result;
  if (!iIntersectionEdge) return result;
  ZOVIShapeInOutAccess_var io(iFeature);
  ZOVISpecObject_var in = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVIGeometricalElement_var element(in);
  ZOVListValZOVISpecObject_var operands;
  if (FAILED(iIntersectionEdge->GetFirstOperands(operands)) || operands.Size() != 1) return result;
  ZOVIBRepAccess_var edgeAccess;
  ZOVTry { edgeAccess = ZOVBRepDecode(iEdge.get(), element.get()); }
  ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
  ZOVEndTry;
  ZOVListValZOVISpecObject_var first, second;
  if (ZOVIMmrApplicativeOperands_var applicative = ZOVIMmrApplicativeOperands_var(operands[1]))
    applicative->GetEdgeOperandsByRole(edgeAccess, MfFeaturizeIntersection, MfIE_Current, first, second);
  const ZOVListValZOVISpecObject_var* kept = iSide == 1 ? &second : iSide == 2 ? &first : nullptr;
  if (!kept || !kept->Size()) return result;
  for (ZOVCell* face : iCandidates) {
    ZOVIBRepAccess_var faceAccess;
    ZOVTry { faceAccess = ZOVBRepDecode(face, element.get()); }
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
    if (!faceAccess) continue;
    for (const ZOVISpecObject_var& feature : *kept) {
      ZOVListValZOVUnicodeString contributions;
      if (feature && faceAccess->GetContributions(feature, contributions) > 0) {
        result.Append(face);
        break;
      }
    }
  }
  return result;
}

int GetFEdgeOrientation(const ZOVISpecObject_var& iEdgeSelection) {
  int orientation = 0;
  ZOVTry {
    ZOVIMfFedge_var fedge(iEdgeSelection);
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    fedge->GetEdges(NULL_var, edges, &orientations);
    orientation = orientations.Size() ? orientations[1] : 1;
    for (ZOVEdge* e : edges) e->Release();
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    orientation = 0;
  }
  return orientation;
}

int GetFSurOrientation(const ZOVISpecObject_var& iFaceSelection) {
  int orientation = 0;
  ZOVTry {
    ZOVIOrientation_var oriented(iFaceSelection);
    if (oriented) orientation = oriented->GetOrientation(NULL_var);
    if (orientation != 0) return orientation;
    ZOVIMfFsur_var fsur(iFaceSelection);
    std::unique_ptr<ZOVListPtrZOVCell> faces(fsur->GetCellsByOption(0));
    if (faces) {
      if (faces->Size())
        if (ZOVFace* f = dynamic_cast<ZOVFace*>((*faces)[1])) {
          short o = 1;
          f->GetSurface(&o);
          orientation = o;
        }
      for (ZOVCell* c : *faces) c->Release();
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    orientation = 0;
  }
  return orientation;
}

HRESULT ComputeRatio(double& ioRatio, double iLength, ZOVISpecObject_var& iEdgeSelection, int iOrientation) {
  HRESULT status = S_OK;
  ZOVIMfBRep_var brep(iEdgeSelection);
  if (brep && iLength != 0.0) {
    double sum = 0.0;
    int nb = 0;
    ZOVTry {
      std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCells(NULL_var));
      if (cells)
        for (ZOVCell* c : *cells) {
          if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) sum += e->GetLength();
          ++nb;
          c->Release();
        }
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (nb) {
      if (sum == 0.0 || sum < iLength)
        status = E_INVALIDARG;
      else
        ioRatio = iOrientation == -1 ? 1.0 - iLength / sum : iLength / sum;
    }
  }
  if (ioRatio > 1.0) ioRatio = 1.0;
  if (ioRatio < 0.0) ioRatio = 0.0;
  return status;
}

unsigned char IsClosedEdge(ZOVIMfBRepFeature_var iBRepFeature, ZOVBody_var iBody, ZOVIContainer_var iContainer) {
  if (!iBRepFeature) return 0;
  ZOVVertex *start = nullptr, *end = nullptr;
  GetExtremities(start, end, ZOVISpecObject_var(iBRepFeature), 0.0);
  if (!start || !start->IsEqual(end)) return 0;
  ZOVIMfBRep_var brep(iBRepFeature);
  if (!brep) return 0;
  ZOVListPtrZOVCell cells;
  brep->ListCells(NULL_var, cells);
  unsigned char closed = 0;
  if (cells.Size() == 2) {
    ZOVIBRepAccess_var access;
    ZOVTry { access = ZOVBRepDecode(iContainer.get(), cells[1], iBody.get()); }
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
    if (access) {
      ZOVListPtrZOVCell objects;
      access->GetCells(objects);
      closed = objects.Size() == 2 ? 1 : 0;
      ReleaseAll(objects);
    }
  }
  ReleaseAll(cells);
  return closed;
}

// ---------------------------------------------------------------------------------------------
// Faces by what the feature did to them (its naming scope)

HRESULT GetCreatedFacesInCreatingScope(ZOVISpecObject_var& iFeature, ZOVListPtrZOVCell& ioFaces) {
  if (!iFeature) return E_FAIL;
  ZOVBrpScope* scope = ZOVMfGNServices::GetScope(iFeature.get());
  if (!scope) return E_FAIL;
  for (const ZOVBrpNode& n : scope->GetListOfGNNodes())
    if (n.dimension == 2 && n.reportType == MfNodeCreated && n.creator == scope->GetIdentifier())
      if (ZOVCell* face = scope->GetFirstCell(n)) ioFaces.Append(face);
  return S_OK;
}

HRESULT GetDraftedFace(ZOVIDraft_var& iDraft, ZOVFace_var& oFace) {
  ZOVBrpScope* scope = iDraft ? ZOVMfGNServices::GetScope(iDraft.get()) : nullptr;
  if (!scope) return S_OK;
  for (const ZOVBrpNode& n : scope->GetListOfGNNodes())
    if (n.dimension == 2 && n.reportType == MfNodeDrafted)
      if (ZOVCell* face = scope->GetFirstCell(n)) oFace = ZOVFace_var(static_cast<ZOVFace*>(face));
  return S_OK;
}

HRESULT GetModifiedBRep(ZOVIBRepAccess_var& iAccess, ZOVISpecObject* iFeature, int iReportType,
                        ZOVIBRepAccess_var& oAccess) {
  if (!iAccess) return E_FAIL;
  oAccess = iAccess;
  ZOVBrpScope* scope = iFeature ? ZOVMfGNServices::GetScope(static_cast<ZOVISpecObject*>(iFeature)) : nullptr;
  if (!scope) return S_OK;
  ZOVBrpNode named;
  named.name = iAccess->GetCellName().str();
  named.dimension = iAccess->GetDimension();
  ZOVTry {
    for (const ZOVBrpNode& n : scope->GetAncestors(named)) {
      if (n.reportType != iReportType) continue;
      ZOVCell* cell = scope->GetFirstCell(n);
      if (!cell) continue;
      ZOVIBRepAccess_var produced = ZOVBRepDecode(cell, static_cast<ZOVISpecObject*>(iFeature));
      if (produced) {
        oAccess = produced;
        break;
      }
    }
  }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  return S_OK;
}

ZOVISpecObject_var ZOVPrtSetbackEdge(const ZOVISpecObject_var& iSetback, bool iWithValue) {
  ZOVIPrtSetBack_var setback(iSetback.get());
  ZOVISpecObject_var held, parm;
  const HRESULT rc = setback ? setback->GetFilletCstAndValue(held, parm) : E_FAIL;
  if (ZOVIPrtFilletCst_var cst = ZOVIPrtFilletCst_var(held.get())) {
    ZOVISpecObject_var element, edge, point, radius;
    cst->GetInputs(element, edge, point, radius);
    return edge;
  }
  return rc == S_OK || !iWithValue ? held : ZOVISpecObject_var();
}

void ZOVPrtConnectSetbackEdges(const ZOVListValZOVISpecObject_var& iSetbacks, const ZOVIPrtContainer_var& iContainer,
                               ZOVPrtSetbackCorners& oCorners, bool iWithValue) {
  for (int i = 1; i <= iSetbacks.Size(); ++i)
    if (ZOVISpecObject_var edge = ZOVPrtSetbackEdge(iSetbacks[i], iWithValue)) oCorners.selections.Append(edge);
  ZOVBaseUnknown_var geometric = iContainer ? iContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
  const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForDistances(2);
  ZOVListPtrZOVVertex* vertices = nullptr;
  ZOVListValZOVISpecObject_var* grouped = nullptr;
  GetConnectedEdges(&oCorners.selections, vertices, grouped, oCorners.counts, 0, ZOVBody_var(), tolerance);
  oCorners.vertices.reset(vertices);
  std::unique_ptr<ZOVListValZOVISpecObject_var> ownGrouped(grouped);
}

ZOVVertex* ZOVPrtCornerOfSetbacks(const ZOVListValZOVISpecObject_var& iSetbacks, const ZOVIPrtContainer_var& iContainer) {
  ZOVPrtSetbackCorners corners;
  ZOVPrtConnectSetbackEdges(iSetbacks, iContainer, corners);
  const ZOVListValZOVISpecObject_var& selections = corners.selections;
  ZOVListPtrZOVVertex* vertices = corners.vertices.get();
  if (!vertices || vertices->Size() == 0) return nullptr;
  if (vertices->Size() == 1) return (*vertices)[1];
  // Several: the first that every selection touches by the start or the end of one of its edges.
  auto touches = [](const ZOVISpecObject_var& iSelection, ZOVVertex* iVertex) {
    ZOVListPtrZOVCell cells;
    ZOVBRepDecode(iSelection.get(), nullptr, cells);
    bool touched = false;
    for (ZOVCell* c : cells) {
      ZOVVertex *a = nullptr, *b = nullptr;
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) e->GetVertices(a, b);
      touched = touched || (a && a->IsSameCell(iVertex)) || (b && b->IsSameCell(iVertex));
      c->Release();
    }
    return touched;
  };
  for (int k = 1; k <= vertices->Size(); ++k) {
    bool all = true;
    for (int i = 1; all && i <= selections.Size(); ++i) all = touches(selections[i], (*vertices)[k]);
    if (all) return (*vertices)[k];
  }
  return nullptr;
}
