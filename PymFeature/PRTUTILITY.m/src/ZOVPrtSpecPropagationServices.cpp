// Draft and specification propagation services.
#include "ZOVPrtSpecPropagationServices.h"

#include <memory>

#include "ZOVIChamfer.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopPropagation.h"

namespace {
// Returns the 1-based position of the first match, or 0 for none, so the result also serves as a
// truth value. Identical pointers match first; otherwise IsSameCell decides, and a null cell
// matches only a null entry.
int LocateSame(const ZOVListPtrZOVCell& iList, const ZOVCell* iCell) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] == iCell || (iList[i] && iCell && iList[i]->IsSameCell(iCell))) return i;
  return 0;
}

// Keeps the first occurrence of each cell and the order. Only pointers are dropped, no reference
// is released, so a list that owns references must have them recorded elsewhere first.
void RemoveSameDuplicates(ZOVListPtrZOVCell& ioList) {
  ZOVListPtrZOVCell kept;
  for (ZOVCell* c : ioList)
    if (!LocateSame(kept, c)) kept.Append(c);
  ioList = kept;
}

// The returned pointer is borrowed from the object placed in oHold, so the caller must keep oHold
// for as long as it uses the body.
ZOVBody* BodyIn(const ZOVISpecObject_var& iFeature, ZOVBaseUnknown_var& oHold) {
  ZOVIShapeInOutAccess_var io(iFeature);
  if (!io) return nullptr;
  oHold = io->GetBodyInOnCurrentContext();
  return oHold ? dynamic_cast<ZOVBody*>(oHold->GetImpl()) : nullptr;
}

// Whether an intersection edge of that type enters a propagation in that mode.
bool IntersectionEntersPropagation(int iMode, int iType) {
  // Modes 0 and 1 need one of the two switches: mode 0 then takes types 1 and 2, mode 1 takes type
  // 3. Modes from 2 up take any other type regardless, and types 1 to 3 only while both switches
  // are off. So mode 2 with type 1 enters with no switch on and is refused with either on.
  bool switches = ZOVPrtSwitch("prt_blend_corner") || ZOVPrtSwitch("prt_Hul");
  if (iMode >= 2 && iType != 1 && iType != 2 && iType != 3) return true;
  if (iMode == 0 && switches && (iType == 1 || iType == 2)) return true;
  if (iMode == 1 && switches && iType == 3) return true;
  if (iMode >= 2 && !switches) return true;
  return false;
}

// 1 when the chamfer works on a support feature (contexts 1 and 4).
bool OnChamferSupport(const ZOVIChamfer_var& iChamfer) {
  int context = 0;
  if (iChamfer) iChamfer->GetChamferContext(context);
  return context == 1 || context == 4;
}

// The body of a chamfer's support (unset when it has none).
ZOVBody_var ChamferElementBody(const ZOVIChamfer_var& iChamfer) {
  ZOVBody_var body;
  ZOVTry {
    ZOVISpecObject_var element;
    iChamfer->GetChamferSupport(element);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(element ? element->GetImplementationValue("ZOVBody")
                                                                  : nullptr);
    if (bodies && bodies->Size()) body = dynamic_cast<ZOVBody*>((*bodies)[1].get());
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return body;
}

// The edges the limiting selections propagate to, without duplicates; the list is set before it fills.
void CollectLimits(ZOVListValZOVISpecObject_var& iLimitingSelections, ZOVIPrtContainer_var& iContainer,
                   ZOVPrtFilletPropagation iMode, ZOVBody_var& iBody, ZOVListPtrZOVEdge*& oLimits) {
  // The caller's pointer is set at once so that its clean-up can delete the list if a propagation
  // below throws.
  oLimits = new ZOVListPtrZOVEdge;
  for (const ZOVISpecObject_var& l : iLimitingSelections) {
    std::unique_ptr<ZOVListPtrZOVEdge> edges(GetPropagation(iContainer, l, iMode, iBody, 0, ZOVISpecObject_var()));
    if (edges) oLimits->Append(*edges);
  }
  oLimits->RemoveDuplicates();
}

// The seed edges of a selection (one reference each), or whether it is a face selection; an internal
// report error drops the seeds.
void ListSelectionSeeds(const ZOVISpecObject_var& iSelection, ZOVPrtFilletPropagation iMode, ZOVBody_var& iBody,
                        ZOVTopData& iTopData, ZOVListPtrZOVCell& oSeeds, bool& oFaceSelection) {
  ZOVTry {
    ZOVIMfRedge_var redge(iSelection);
    ZOVIMfBorderRedge_var border(iSelection);
    ZOVIMfIntersectionEdge_var inter(iSelection);
    int interType = -1;
    if (border && (iMode == 0 || iMode == 1)) {
      border->ListCells(NULL_var, oSeeds);
    } else if (redge && (iMode == 0 || iMode == 1)) {
      std::unique_ptr<ZOVListPtrZOVCell> cells(redge->GetCells(NULL_var));
      if (cells) oSeeds = *cells;
    } else if (inter && SUCCEEDED(inter->GetIntersectionEdgeType(interType)) &&
               IntersectionEntersPropagation(iMode, interType)) {
      ZOVListPtrZOVEdge edges;
      ZOVRawCollint orientations;
      inter->GetIntersectionEdgesOriented(edges, orientations, NULL_var);
      // Runs from the end because removal shifts the later entries: removing position 3 of 5 moves
      // the old 4 to 3, which has already been checked. An edge that is not sharp leaves the list,
      // so its reference is released here.
      for (int i = edges.Size(); i >= 1; --i)
        if (iBody && !SearchForSharpness(edges[i], iBody, iTopData)) {
          edges[i]->Release();
          edges.RemovePosition(i);
        }
      for (ZOVEdge* e : edges) oSeeds.Append(e);
    } else if ((iMode == 0 || iMode == 1) && ZOVIMfRsur_var(iSelection)) {
      oFaceSelection = true;
    }
  }
  ZOVCatch(ZOVReportInternalError, e) {
    e->Flush();
    // The references are given back and the list is emptied together, since the caller adds what
    // remains in oSeeds to the cells it releases later. Other kinds of error are not caught here
    // and reach PropagateSpecs.
    for (ZOVCell* c : oSeeds) c->Release();
    oSeeds.RemoveAll();
  }
  ZOVEndTry;
}

// The edges the seeds propagate to along the body; the seeds themselves when the propagation fails.
void PropagateSeeds(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody_var& iBody, ZOVListPtrZOVCell& iSeeds,
                    int iType, ZOVListPtrZOVCell& iLimitCells, ZOVListPtrZOVCell& ioPropagated) {
  ZOVTopPropagationEdge* op = iFactory && iBody ? ZOVCreatePropagationEdge(iFactory, iTopData, iBody, iSeeds, iType,
                                                                        iLimitCells.Size() ? &iLimitCells : nullptr)
                                             : nullptr;
  // A missing operator is thrown inside the block on purpose: it takes the same path as a failed
  // run, and the seeds stand in for the result. Deleting the operator after the block covers both
  // outcomes.
  ZOVTry {
    if (!op) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
    op->Run();
    op->GetResult(ioPropagated);
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    ioPropagated.Append(iSeeds);
  }
  ZOVEndTry;
  delete op;
}

// The sharp boundary edges of a selected face and the faces it propagates to: added to the seeds, each
// with a reference held.
void AddSharpFaceEdges(const ZOVISpecObject_var& iSelection, ZOVBody_var& iBody, ZOVTopData& iTopData,
                       ZOVListPtrZOVCell& ioHeld, ZOVListPtrZOVCell& ioSeeds) {
  ZOVListPtrZOVCell faces;
  ZOVTry {
    std::unique_ptr<ZOVListPtrZOVCell> cells(ZOVIMfRsur_var(iSelection)->GetCellsByOption(0));
    if (cells) faces = *cells;
  }
  ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
  ZOVEndTry;
  // The faces are handed to the held list before the early return, so that their references are
  // released even when there is no body to work on.
  ioHeld.Append(faces);
  if (!faces.Size() || !iBody) return;
  ZOVListPtrZOVCell all;
  ZOVTry { ZOVTopPropagateFaces(iBody, faces, all); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // The selected faces are added to their own propagation, so they are still processed when it
  // fails.
  all.Append(faces);
  ZOVListPtrZOVCell edges;
  // Each face is treated by itself, so a failure loses the edges of that face only. An edge
  // reported for two neighbouring faces enters twice and is reduced to one below.
  for (ZOVCell* f : all) {
    ZOVListPtrZOVCell one;
    one.Append(f);
    ZOVTry { ZOVTopBoundaryEdges(iBody, one, edges); }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  RemoveSameDuplicates(edges);
  for (ZOVCell* e : edges)
    if (SearchForSharpness(static_cast<ZOVEdge*>(e), iBody, iTopData)) {
      // The held list releases each of its entries once at the end, so an edge put there needs a
      // reference of its own.
      e->AddRef();
      ioHeld.Append(e);
      ioSeeds.Append(e);
    }
}
}  // namespace

ZOVListPtrZOVCell* PropagateSpecs(ZOVListValZOVISpecObject_var* iSelections, ZOVPrtFilletPropagation iMode,
                                  ZOVIPrtContainer_var iContainer, ZOVListPtrZOVCell* ioAdded, ZOVISpecObject_var iFeature,
                                  ZOVListValZOVISpecObject_var* iLimitingSelections) {
  // The caller owns the returned list. It holds the seeds only; edges reached by propagation go to
  // ioAdded, when given. With seeds A and B and a propagation giving A, B and C, the result is A,
  // B and ioAdded receives C.
  ZOVListPtrZOVCell* result = new ZOVListPtrZOVCell;
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iFeature));
  ZOVRoxJournalList* journal = new ZOVRoxJournalList(config);
  ZOVTopData* topData = new ZOVTopData(config, journal);
  ZOVListPtrZOVCell held;  // references taken on cells, released at the end
  ZOVListPtrZOVEdge* limits = nullptr;
  // Shared by the normal and the throwing path. The top data was built with the journal, so it is
  // deleted before it.
  auto cleanUp = [&] {
    for (ZOVCell* c : held) c->Release();
    held.RemoveAll();
    delete limits;
    delete topData;
    delete journal;
  };
  ZOVTry {
    ZOVListPtrZOVCell seeds, propagated;
    if (iSelections && iSelections->Size()) {
      ZOVBody_var body;
      ZOVBaseUnknown_var hold;
      ZOVIChamfer_var chamfer(iFeature);
      if (OnChamferSupport(chamfer))
        body = ChamferElementBody(chamfer);
      else
        body = BodyIn(iFeature, hold);
      if (iLimitingSelections) CollectLimits(*iLimitingSelections, iContainer, iMode, body, limits);
      // The container's solid is the fallback when neither the chamfer support nor the feature's
      // input gave a body. It is used only when a feature was passed.
      if (iFeature && !body) body = ZOVPrtHybridTopoServices::GetSolid(iContainer);
      int type = iMode == ZOVPrtFilletMinimal ? 0 : 1;
      ZOVBaseUnknown_var geometric = iContainer ? iContainer->GetGeometricContainer() : ZOVBaseUnknown_var();
      ZOVGeoFactory* factory = geometric ? dynamic_cast<ZOVGeoFactory*>(geometric->GetImpl()) : nullptr;
      ZOVListPtrZOVCell limitCells;
      if (limits)
        for (ZOVEdge* e : *limits) limitCells.Append(e);

      for (const ZOVISpecObject_var& s : *iSelections) {
        ZOVListPtrZOVCell selSeeds;
        bool faceSelection = false;
        ListSelectionSeeds(s, iMode, body, *topData, selSeeds, faceSelection);
        // The references are recorded before propagation starts, so an error thrown later still
        // has them released by cleanUp. The returned cells therefore carry no reference taken
        // here.
        held.Append(selSeeds);
        if (selSeeds.Size()) {
          seeds.Append(selSeeds);
          PropagateSeeds(factory, topData, body, selSeeds, type, limitCells, propagated);
        } else if (faceSelection) {
          // Edges found from a face go to the seeds alone and are not propagated further, so they
          // appear in the result and not in ioAdded.
          AddSharpFaceEdges(s, body, *topData, held, seeds);
        }
      }
    }
    RemoveSameDuplicates(propagated);
    RemoveSameDuplicates(seeds);
    if (ioAdded)
      for (ZOVCell* c : propagated)
        if (!LocateSame(seeds, c)) ioAdded->Append(c);
    for (ZOVCell* c : seeds) result->Append(c);
  }
  ZOVCatchOthers {
    cleanUp();
    delete result;
    ZOVRethrow;
  }
  cleanUp();
  return result;
}

ZOVListPtrZOVCell* GetOnlyPropagation(ZOVIPrtContainer_var iContainer, ZOVListPtrZOVIBRepAccess* iAccesses,
                                      ZOVPrtDraftPropagation iMode, ZOVBody_var iBody) {
  // The caller owns the returned list. It stays empty unless the mode is the smooth one and a body
  // is available, either passed in or taken from the container.
  ZOVListPtrZOVCell* result = new ZOVListPtrZOVCell;
  ZOVListPtrZOVCell seeds;  // one reference each
  ZOVTry {
    ZOVBody_var body = iBody ? iBody : ZOVPrtHybridTopoServices::GetSolid(iContainer);
    if (iAccesses)
      for (ZOVIBRepAccess* a : *iAccesses) {
        // Only accesses of dimension 2, the faces, can supply seeds; null entries are skipped as
        // well.
        if (!a || a->GetDimension() != 2) continue;
        ZOVListPtrZOVCell faces;
        ZOVTry {
          if (SUCCEEDED(a->GetCells(faces))) {
            for (ZOVCell* c : seeds) c->Release();
            seeds = faces;
          }
        }
        ZOVCatch(ZOVError, e) { e->Flush(); }
        ZOVEndTry;
      }
    if (iMode == ZOVPrtDraftSmoothPropagation && body) ZOVTopPropagateFaces(body, seeds, *result);
  }
  ZOVCatchOthers {
    for (ZOVCell* c : seeds) c->Release();
    delete result;
    ZOVRethrow;
  }
  // The seeds' references are released here on success and in the handler above on failure, so
  // each path does it once.
  for (ZOVCell* c : seeds) c->Release();
  return result;
}

ZOVListPtrZOVCell* GetPropagation(const ZOVIPrtContainer_var& iContainer, const ZOVISpecObject_var& iSelection,
                                  ZOVPrtDraftPropagation iMode, const ZOVBody_var& iBody) {
  return ZOVPrtHybridTopoServices::GetDraftPropagation(iContainer, iSelection, iMode, iBody);
}

ZOVListPtrZOVCell* GetPropagation(ZOVIPrtContainer_var iContainer, ZOVListPtrZOVIBRepAccess* iAccesses,
                                  ZOVPrtDraftPropagation iMode, ZOVBody_var iBody) {
  return ZOVPrtHybridTopoServices::GetDraftPropagation(iContainer, iAccesses, iMode, iBody);
}

ZOVListPtrZOVCell* GetRSurNeighbours(ZOVIPrtContainer_var iContainer, ZOVListPtrZOVIBRepAccess* iFaces,
                                     ZOVISpecObject_var iFeature) {
  return ZOVPrtHybridTopoServices::GetRSurNeighbours(iContainer, iFaces, iFeature);
}

// The list must own one reference per non-null entry. It is emptied after the releases, so a
// second call finds nothing to release.
void Reinitialize(ZOVListPtrZOVIBRepAccess& ioFaces) {
  for (ZOVIBRepAccess* a : ioFaces)
    if (a) a->Release();
  ioFaces.RemoveAll();
}

HRESULT PropagateGenericSpec(ZOVISpecAttrAccess_var& iSource, ZOVUnicodeString& iName, ZOVISpecAttrAccess_var& iTarget) {
  // Nothing is created on the target: the attribute must already exist on both sides under the
  // same name and have a value on the source.
  if (!iSource || !iTarget) return E_FAIL;
  ZOVISpecAttrKey* key = iSource->GetAttrKey(iName.ConvertToChar());
  // A declared attribute without a value has nothing to copy (its getters would throw).
  if (!key || !iSource->HasAttribute(key) || !iSource->TestAttributeValue(key)) return E_FAIL;
  int kind = iSource->GetAttrKind(key);
  ZOVISpecAttrKey* targetKey = iTarget->GetAttrKey(iName.ConvertToChar());
  if (!targetKey) return E_FAIL;
  // The source's kind selects the setter, so the target attribute is expected to be of the same
  // kind. Kinds other than these four are left uncopied.
  switch (kind) {
    case tk_double:
      iTarget->SetDouble(targetKey, iSource->GetDouble(key));
      break;
    case tk_integer:
      iTarget->SetInteger(targetKey, iSource->GetInteger(key));
      break;
    case tk_string:
      iTarget->SetString(targetKey, iSource->GetString(key));
      break;
    case tk_specobject: {
      ZOVISpecObject_var value = iSource->GetSpecObject(key);
      // The target is given the same object, not a duplicate, and an empty one leaves the target's
      // value as it was.
      if (value) iTarget->SetSpecObject(targetKey, value, 0);
      break;
    }
    default:
      break;
  }
  return E_FAIL;
}
