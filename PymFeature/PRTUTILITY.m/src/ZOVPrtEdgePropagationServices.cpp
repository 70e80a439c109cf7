// Edge propagation services.
#include "ZOVPrtEdgePropagationServices.h"

#include <memory>

#include "LifeCycleObject.h"
#include "ZOVBRepDecode.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFeaturize.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVSpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtHybridTopoServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopPropagation.h"

namespace {
// oHold keeps the geometric container referenced while the caller uses the raw factory pointer, so
// it must live at least as long as that use.
ZOVGeoFactory* FactoryOf(const ZOVIPrtContainer_var& iContainer, ZOVBaseUnknown_var& oHold) {
  if (!iContainer) return nullptr;
  oHold = iContainer->GetGeometricContainer();
  return oHold ? dynamic_cast<ZOVGeoFactory*>(oHold->GetImpl()) : nullptr;
}

// The list is emptied after the release, so a second call on it, as the error paths of
// GetPropagation make, does nothing.
void ReleaseAll(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells)
    if (c) c->Release();
  ioCells.RemoveAll();
}

// The two vertices of an edge.
void Ends(ZOVEdge* iEdge, ZOVVertex*& oFirst, ZOVVertex*& oSecond) {
  // Both ends stay null for a null edge. SameVertex then answers false, so a cell that is not an
  // edge matches nothing.
  oFirst = oSecond = nullptr;
  if (iEdge) iEdge->GetVertices(oFirst, oSecond);
}

bool SameVertex(ZOVVertex* a, ZOVVertex* b) { return a && b && a->IsEqual(b); }

// True for an empty list, which is why the caller checks the size first.
bool AllInBody(const ZOVListPtrZOVCell& iCells, ZOVBody* iBody) {
  for (ZOVCell* c : iCells)
    if (!iBody->ContainsCell(c)) return false;
  return true;
}

// The edges among the cells, and the edges bounding their faces, appended with one reference each.
void AppendEdgesOf(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioEdges) {
  // Cells that are neither edges nor of dimension 2 are skipped. An edge that bounds two of the
  // given faces is appended twice.
  for (ZOVCell* c : iCells) {
    if (!c) continue;
    if (dynamic_cast<ZOVEdge*>(c)) {
      c->AddRef();
      ioEdges.Append(c);
    } else if (c->GetDimension() == 2) {
      ZOVListPtrZOVCell border;
      c->GetBorderCells(border);
      for (ZOVCell* e : border)
        if (e) {
          e->AddRef();
          ioEdges.Append(e);
        }
    }
  }
}

// The edges a B-rep reference stands for in a context (AppendEdgesOf its cells). False when it is no
// reference or does not decode there.
bool ReferenceEdges(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext, ZOVListPtrZOVCell& oEdges) {
  ZOVIMfBRep_var brep(iReference);
  ZOVListPtrZOVCell cells;
  bool decoded = false;
  ZOVTry { decoded = brep && SUCCEEDED(brep->ListCells(iContext, cells)); }
  ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
  ZOVEndTry;
  // The edges take their own references before the cells are released. This also happens when
  // decoding failed, so the caller must release oEdges whatever the return value.
  AppendEdgesOf(cells, oEdges);
  ReleaseAll(cells);
  return decoded;
}
}  // namespace

// Finds the edges reached from a reference's edges on a body. The caller owns the returned list,
// and this function adds no reference for the edges in it. With no body given, the container's
// solid is used. Without a seed edge or a body the list is empty, not null.
ZOVListPtrZOVEdge* GetPropagation(ZOVIPrtContainer_var iContainer, ZOVISpecObject_var iBRepSpec,
                                  ZOVPrtFilletPropagation iMode, ZOVBody_var iBody, unsigned char iOperatorFlag,
                                  ZOVISpecObject_var iConfigFeature) {
  ZOVListPtrZOVEdge* result = nullptr;
  // Declared outside the guarded block so that the handler at the end can release what was
  // gathered before an error.
  ZOVListPtrZOVCell seeds;  // one reference each
  ZOVTry {
    int type = iMode == ZOVPrtFilletMinimal ? 0 : 1;
    result = new ZOVListPtrZOVEdge;
    ZOVBody_var body = iBody ? iBody : ZOVPrtHybridTopoServices::GetSolid(iContainer);
    if (iBRepSpec) {
      // Edges the reference already holds as a value are preferred. Its B-rep cells are read only
      // when this gives no edge.
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> typed(iBRepSpec->GetImplementationValue("ZOVEdge"));
      if (typed)
        for (const ZOVBaseUnknown_var& o : *typed)
          if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(o.get())) {
            e->AddRef();
            seeds.Append(e);
          }
      if (!seeds.Size()) {
        ZOVIMfBRep_var brep(iBRepSpec);
        if (brep) {
          // A face stands for the edges bounding it.
          std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCells(NULL_var));
          if (cells) {
            AppendEdgesOf(*cells, seeds);
            ReleaseAll(*cells);
          }
        }
      }
    }
    // A reference selected before the body was made is read in the feature holding the body.
    if (body && seeds.Size() && !AllInBody(seeds, body.get()))
      if (ZOVSpecObject* holder = ZOVMfFeatureHoldingBody(iContainer.get(), body.get())) {
        // The seeds are replaced only if the reference decodes in the holder's context and gives
        // at least one edge there. Otherwise the first seeds are kept.
        ZOVListPtrZOVCell there;
        if (ReferenceEdges(iBRepSpec, ZOVSpecObject::Dispatch(static_cast<ZOVISpecObject*>(holder)), there) && there.Size()) {
          ReleaseAll(seeds);
          // The copy takes over the references held by the other list, so that list must not be
          // released on this path.
          seeds = there;
        } else {
          ReleaseAll(there);
        }
      }
    if (!seeds.Size() || !body) {
      ReleaseAll(seeds);
      return result;
    }
    ZOVListPtrZOVCell propagated;
    if (iOperatorFlag == 1) {
      // Declared before the journal and the top data built on it, so it is still alive when
      // cleanUp deletes them.
      ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iConfigFeature));
      ZOVRoxJournalList* journal = new ZOVRoxJournalList(config);
      ZOVTopData* topData = new ZOVTopData(config, journal);
      ZOVBaseUnknown_var hold;
      ZOVGeoFactory* factory = FactoryOf(iContainer, hold);
      ZOVTopPropagationEdge* op = nullptr;
      // The operator is deleted before the top data it was created with, and the top data before
      // its journal. The capture is by reference, so an operator created later is seen.
      auto cleanUp = [&] {
        delete op;
        delete topData;
        delete journal;
      };
      ZOVTry {
        if (factory && ZOVVebbTopTools::IsARoxExactTopology(body.get())) {
          // Reached only with a factory and exact topology. Without them propagated stays empty,
          // and so does the returned list.
          op = ZOVCreatePropagationEdge(factory, topData, body, seeds, type);
          if (op) {
            op->Run();
            op->GetResult(propagated);
          }
        }
      }
      // Frees what belongs to this branch, then passes the error to the outer handler, which
      // deletes the result list.
      ZOVCatchOthers {
        cleanUp();
        ReleaseAll(seeds);
        ZOVRethrow;
      }
      cleanUp();
    } else {
      ZOVTopPropagateEdges(body, seeds, type, propagated);
    }
    for (ZOVCell* c : propagated)
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) result->Append(e);
    ReleaseAll(seeds);
  }
  // The caller gets no list when an error passes through, so the result is deleted here.
  ZOVCatchOthers {
    ReleaseAll(seeds);
    delete result;
    ZOVRethrow;
  }
  return result;
}

// Propagates by tangency from an edge that belongs to no reference yet: the edge is decoded in the
// input feature, made into a temporary reference, and handed to GetPropagation. ioList is set to a
// new list that the caller must delete. The list is empty when a step gives nothing, and the
// return value is 0 in that case too.
HRESULT GetEdgesInPropagation(ZOVISpecObject_var iFeature, ZOVEdge_var iEdge, ZOVListPtrZOVEdge*& ioList) {
  ioList = nullptr;
  ZOVIShapeInOutAccess_var io(iFeature);
  ZOVISpecObject_var featureIn;
  ZOVBody_var bodyIn;
  if (io) {
    featureIn = io->GetFeatureInOnCurrentContext();
    ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
    bodyIn = in ? dynamic_cast<ZOVBody*>(in->GetImpl()) : nullptr;
  }
  ZOVIPrtContainer_var container;
  if (iFeature) container = ZOVIPrtContainer_var(iFeature->GetFeatContainer());
  ZOVIBRepAccess_var access;
  if (iEdge && featureIn) {
    ZOVTry { access = ZOVBRepDecode(iEdge.get(), featureIn.get()); }
    // A decoding error is flushed and access stays null. No reference is then made and the list
    // stays empty.
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
  }
  ZOVBaseUnknown_var context;
  if (featureIn) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(featureIn->GetImplementationValue("ZOVBody"));
    // The first body value of the input feature serves as the context for the reference. Without
    // one, a null context is passed.
    if (bodies && bodies->Size()) context = (*bodies)[1];
  }
  ZOVIMfRedge_var reference;
  ZOVIFeaturize_var featurize(access);
  if (featurize) reference = featurize->Featurize(context ? context : ZOVBaseUnknown_var(), MfFeaturizeNone);
  ioList = new ZOVListPtrZOVEdge;
  if (bodyIn && reference) {
    std::unique_ptr<ZOVListPtrZOVEdge> edges(
        GetPropagation(container, ZOVISpecObject_var(reference), ZOVPrtFilletTangency, bodyIn, 0, iFeature));
    if (edges)
      for (ZOVEdge* e : *edges) ioList->Append(e);
  }
  // The reference was made for this call alone. It is removed only now because GetPropagation
  // reads it.
  LifeCycleObject_var life(reference);
  if (life) life->remove();
  return 0;
}

// Returns the position, counted from 1, of the first ribbon with an edge that matches an edge of
// iBRep, or 0 if there is none. Each ribbon is expanded by propagation with iMode on the fillet's
// input body before it is compared.
int GetRibbonForBrep(ZOVBaseUnknown* iBRep, ZOVIFillet_var iFillet, ZOVPrtFilletPropagation& iMode) {
  if (!iBRep || !iFillet) return 0;
  // Target edges, one reference each.
  ZOVListPtrZOVCell targets;
  ZOVIBRepAccess_var access(iBRep);
  ZOVIMfBRep_var brep(iBRep);
  // An access of dimension 1 gives its cells directly. Anything else is listed through the
  // reference interface, if there is one.
  if (access && access->GetDimension() == 1)
    access->GetCells(targets);
  else if (brep)
    brep->ListCells(NULL_var, targets);
  if (!targets.Size()) return 0;
  ZOVISpecAttrAccess_var attrs(iFillet);
  ZOVIShapeInOutAccess_var io(iFillet);
  ZOVISpecObject_var fillet(iFillet);
  ZOVBody_var bodyIn;
  if (io) {
    ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
    bodyIn = in ? dynamic_cast<ZOVBody*>(in->GetImpl()) : nullptr;
  }
  ZOVIPrtContainer_var container;
  if (fillet) container = ZOVIPrtContainer_var(fillet->GetFeatContainer());
  int found = 0;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
  int nbRibbons = attrs && attrs->HasAttribute(key) ? attrs->GetListSize(key) : 0;
  for (int r = 1; r <= nbRibbons && !found; ++r) {
    ZOVIPrtEdgeRibbon_var ribbon(attrs->GetSpecObject(key, r));
    if (!ribbon) continue;
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    // Only the ribbon's first object is looked at. Propagation supplies the other edges.
    ZOVISpecObject_var first = objects && objects->Size() ? (*objects)[1] : ZOVISpecObject_var();
    ZOVIMfRedge_var edgeRef(first);
    ZOVIMfIntersectionEdge_var inter(first);
    int kind = -1;
    // For kinds 1 and 2, with the switch on, the intersection edge is replaced by its initial edge
    // and then handled like an ordinary reference. The kind is read only when the object is not an
    // edge reference itself.
    if (!edgeRef && inter && SUCCEEDED(inter->GetIntersectionEdgeType(kind)) && ZOVPrtSwitch("prt_blend_corner") &&
        (kind == 1 || kind == 2)) {
      ZOVISpecObject_var init;
      GetIntersectionEdgeInit(inter, init);
      edgeRef = init;
    }
    if (!bodyIn) continue;
    ZOVListPtrZOVEdge ribbonEdges;
    // ribbonEdges copies these pointers without taking references, so they can be released only
    // after the comparison.
    ZOVListPtrZOVEdge held;  // intersection edges' references
    if (edgeRef) {
      // From modification level 20 on, GetPropagation uses its operator with configuration and
      // journal. Below that it uses the direct propagation call.
      unsigned char flag = ZOVMfAlgoConfigServices::GetLevel(fillet, ModifFillet1) >= 20 ? 1 : 0;
      std::unique_ptr<ZOVListPtrZOVEdge> edges(
          GetPropagation(container, ZOVISpecObject_var(edgeRef), iMode, bodyIn, flag, fillet));
      if (edges) ribbonEdges = *edges;
    } else if (inter && kind == 0) {
      ZOVTry {
        ZOVRawCollint orientations;
        inter->GetIntersectionEdgesOriented(held, orientations, NULL_var);
        ribbonEdges = held;
      }
      // An intersection edge that cannot be computed leaves the ribbon without edges, and the
      // search goes on with the next ribbon.
      ZOVCatchOthers {}
    }
    ribbonEdges.RemoveDuplicates();
    for (ZOVEdge* e : ribbonEdges) {
      ZOVVertex *e1, *e2;
      Ends(e, e1, e2);
      for (ZOVCell* t : targets) {
        ZOVVertex *t1, *t2;
        Ends(dynamic_cast<ZOVEdge*>(t), t1, t2);
        // Edges match when their first vertices are equal and their second vertices are equal. The
        // same two vertices in the opposite order do not match.
        if (SameVertex(e1, t1) && SameVertex(e2, t2)) found = r;
      }
      if (found) break;
    }
    for (ZOVEdge* e : held) e->Release();
  }
  ReleaseAll(targets);
  return found;
}

// Returns 1 only when the sharpness call itself answers 1. Null arguments and every other answer
// give 0.
int SearchForSharpness(ZOVEdge* iEdge, ZOVBody* iBody, ZOVTopData& iTopData) {
  if (!iEdge || !iBody) return 0;
  ZOVListPtrZOVFace faces;
  ZOVTopEdgeFaces(iBody, iEdge, faces);
  // Sharpness is measured between two faces, so an edge with one face, or with more than two,
  // counts as not sharp.
  if (faces.Size() != 2) return 0;
  // The faces come from iBody, so the body's own cell for the edge is passed with them.
  ZOVCell* edge = iBody->FindSameCell(iEdge);
  return ZOVTopEdgeSharpness(static_cast<ZOVEdge*>(edge), faces[1], faces[2], ZOVPrtSharpnessTolerance, &iTopData) == 1
             ? 1
             : 0;
}

// Finds, for the fillet's edges, the face that both sides of an edge have in common in the input
// feature. Each one found is appended to ioFaces. oCell ends with the last cell or face assigned,
// and keeps its old value if there was none.
void GiveResultFilletFace(ZOVISpecObject_var iFillet, unsigned char& iAllEdges, ZOVCell_var& oCell,
                          ZOVListPtrZOVFace& ioFaces) {
  ZOVIEdgeFillet_var fillet(iFillet);
  if (!fillet) return;
  ZOVIShapeInOutAccess_var io(iFillet);
  ZOVISpecObject_var featureIn = io ? io->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var edges;
  fillet->GetEdges(edges);
  // With iAllEdges at 0 only the first edge is treated.
  int n = iAllEdges ? edges.Size() : (edges.Size() ? 1 : 0);
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var spec = edges[i];
    ZOVIMfIntersectionEdge_var inter(spec);
    int kind = -1;
    if (inter && SUCCEEDED(inter->GetIntersectionEdgeType(kind)) && (kind == 1 || kind == 2)) {
      ZOVISpecObject_var init;
      GetIntersectionEdgeInit(inter, init);
      spec = init;
    }
    ZOVIMfBRep_var brep(spec);
    if (!brep) continue;
    ZOVTry {
      std::unique_ptr<ZOVListPtrZOVCell> cells(brep->GetCells(NULL_var));
      if (cells) {
        // A first answer, replaced below if a shared face is found. It is assigned before the loop
        // gives back the references of the cells.
        if (cells->Size()) oCell = (*cells)[1];
        for (ZOVCell* c : *cells) c->Release();
      }
    }
    ZOVCatchOthers {}
    // The face beside the edge in the feature-in shared by the decoded accesses of both sides.
    ZOVListPtrZOVCell* sides = nullptr;
    ZOVTry { sides = brep->GetCellsByOption(0); }
    ZOVCatchOthers { sides = nullptr; }
    if (!sides) continue;
    std::vector<ZOVIBRepAccess_var> decoded;
    for (ZOVCell* c : *sides) {
      // A side that throws while being decoded is not added, so the size test below then skips the
      // edge.
      ZOVTry { decoded.push_back(ZOVBRepDecode(c, featureIn.get())); }
      ZOVCatchOthers {}
      // Done for a side that failed as well, since its reference came with the list.
      c->Release();
    }
    delete sides;
    if (decoded.size() < 2 || !decoded[0] || !decoded[1]) continue;
    ZOVListPtrZOVCell first, second;
    decoded[0]->GetCells(first);
    decoded[1]->GetCells(second);
    ZOVFace* shared = nullptr;
    for (ZOVCell* c : first)
      for (ZOVCell* d : second)
        if (!shared && c->IsSameCell(d)) shared = dynamic_cast<ZOVFace*>(c);
    if (shared) {
      oCell = shared;
      ioFaces.Append(shared);
    }
    ReleaseAll(first);
    ReleaseAll(second);
  }
}

unsigned char IsRightLevelForNewParameters(ZOVISpecObject_var& iEdgeFillet) {
  if (!iEdgeFillet) return 0;
  ZOVIPrtEdgeFillet_var fillet(iEdgeFillet);
  // Stays 0 when the feature is no such fillet, which puts it below both accepted ranges.
  unsigned short level = 0;
  if (fillet) fillet->GetFilletModificationLevel(level);
  // Levels 22 to 99 and from 102 up qualify, so 21, 100 and 101 give 0 while 22 and 102 go on to
  // the attribute test. A fillet that already has the attribute gives 0.
  if ((level >= 22 && level <= 99) || level >= 102) return iEdgeFillet->GetAttribute("NewNLSParameter") ? 0 : 1;
  return 0;
}
