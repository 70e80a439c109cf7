// The edge fillet: ribbons of edges and faces rounded at their radius along their tangent chains.
#include "ZOVPrtEdgeFillet.h"
#include "ZOVIMechanicalRootFactory.h"
#include "ZOVILudFactory.h"
#include "ZOVILineicGraphicProperties.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMfBorderFvertex.h"
#include "ZOVIMfWireFvertex.h"
#include "ZOVMfErrUpdateConversion.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVMfBRepServices.h"
#include "ZOVIMbiDebugServices.h"

#include <memory>
#include <vector>

#include "ZOVBRepDecode.h"
#include "LifeCycleObject.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFillet.h"
#include "ZOVIMbiFastRunContextMode.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVMfTopoServices.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVIPrtFunctionalFillet.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVIPrtVariableEdgeFillet.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMsgCatalog.h"
#include "ZOVIAlias.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtContextualBuildServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVReportConnexityError.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVISpecAttribute.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopPropagation.h"
#include "ZOVDynFilletBlendVertexSpec.h"
#include "ZOVTopJournalTools.h"
#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVIPrtFunctionalMPDServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include "ZOVToleranceServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVIMfBRepFactory.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVICatalogManager.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVILudTool.h"
#include "ZOVIMfProcReport.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVMfModel.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopCreateDomains.h"

// Holds the edge fillet's queries, the edits on its ribbons, and the build that turns them into
// operator ribbons and a filleted body. Queries read the stored ribbon list afresh through
// Ribbons(), so an edit is seen by the next call. ComputeFilletBody checks the options, sets up
// the operator with its limits, collects the ribbons and lets RunOperator add the corners and run.
// When tracks are wanted, the run also leaves two edge chains in _tracks, which BuildRibbonTracks
// later turns into features, so it depends on the run of the same build. What is made for the
// operator sits in OperatorInputs and is released on success and on failure.
ZOVImplementClass(ZOVPrtEdgeFillet, DataExtension, ZOVBaseUnknown, "EdgeFillet");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtEdgeFillet);
ZOVImplementTIE(ZOVIEdgeFillet, ZOVPrtEdgeFillet);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtEdgeFillet);

using ZOVPrtFilletAttributes::Integer;
using ZOVPrtFilletAttributes::SameReference;
using ZOVPrtFilletAttributes::StoredValue;

namespace {

const char kMsgCatalog[] = "ZOVPrtErrorMsg";

// The edges a decoded object stands for: an edge itself, the edges of a face.
void EdgesOf(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioEdges) {
  // Cells of dimension 1 are taken as they are and cells of dimension 2 through their border;
  // vertices and volumes add nothing.
  for (ZOVCell* c : iCells) {
    if (c->GetDimension() == 1) {
      if (!ioEdges.Locate(c)) ioEdges.Append(c);
    } else if (c->GetDimension() == 2) {
      ZOVListPtrZOVCell border;
      c->GetBorderCells(border);
      for (ZOVCell* e : border) {
        // The border edge is replaced by the body's own cell, so that Locate recognises it when a
        // second face brings the same edge: two faces sharing one edge add it once.
        ZOVCell* own = c->GetBody() ? c->GetBody()->FindSameCell(e) : e;
        if (own && !ioEdges.Locate(own)) ioEdges.Append(own);
      }
    }
  }
}

// The cells of the body an element's implementation value lists of that class, decoded in the
// fillet's input (each once). An edge reference in pieces touching nowhere throws its connexity
// error; any other error of the host leaves the element without cells.
void ImplementationCells(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iContext, const char* iClassName,
                         ZOVBody* iBody, ZOVListPtrZOVCell& ioCells) {
  ZOVListValZOVBaseUnknown_var values;
  try {
    ZOVBRepImplementationValue(iElement.get(), iContext.get(), iClassName, values);
  } catch (ZOVError* e) {
    if (dynamic_cast<ZOVReportConnexityError*>(e)) throw;
    e->Flush();
    return;
  }
  for (int k = 1; k <= values.Size(); ++k) {
    auto* cell = dynamic_cast<ZOVCell*>(values[k].get());
    // Only cells the body itself has are kept. A decoded cell is exchanged for its counterpart in
    // the body, and without a body or a counterpart nothing is appended.
    ZOVCell* own = cell && iBody ? iBody->FindSameCell(cell) : nullptr;
    if (own && !ioCells.Locate(own)) ioCells.Append(own);
  }
}

// An element's cells in the body: its edges, or for an element with none (a face reference) its faces.
void DecodedCells(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iContext, ZOVBody* iBody,
                  ZOVListPtrZOVCell& ioCells) {
  if (!iElement) return;
  // The size is compared with the one on entry, so that cells the list held before the call are
  // not taken for a find of the edge reading.
  const int before = ioCells.Size();
  ImplementationCells(iElement, iContext, "ZOVEdge", iBody, ioCells);
  if (ioCells.Size() == before) ImplementationCells(iElement, iContext, "ZOVFace", iBody, ioCells);
}

// A ribbon object's cells in the body: an intersection edge by its own resolution, any other element
// by its implementation value.
void ObjectCells(const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iContext, ZOVBody* iBody,
                 ZOVListPtrZOVCell& ioCells) {
  if (ZOVIMfIntersectionEdge_var(iObject.get())) ZOVPrtCellsInBody(iObject, iContext, iBody, ioCells);
  else DecodedCells(iObject, iContext, iBody, ioCells);
}

}  // namespace

namespace {

// Attribute names of side 1 and side 2, in that order. The track methods index with side - 1, so
// side 2 reads entry 1, which is "Track2".
const char* const kTrackNames[2] = {"Track1", "Track2"};

// Compares with IsSameCell, because the track code mixes cells from the journal, the input body
// and the result body, and has to recognise a cell across them.
bool Holds(const ZOVListPtrZOVCell& iCells, const ZOVCell* iCell) {
  for (ZOVCell* c : iCells)
    if (c->IsSameCell(iCell)) return true;
  return false;
}

// A null cell is passed over, so a cast or lookup that may fail can be handed straight in.
void AddOnce(ZOVListPtrZOVCell& ioCells, ZOVCell* iCell) {
  if (iCell && !Holds(ioCells, iCell)) ioCells.Append(iCell);
}

}  // namespace

ZOVPrtEdgeFillet::ZOVPrtEdgeFillet() = default;
ZOVPrtEdgeFillet::~ZOVPrtEdgeFillet() {
  // The error geometry kept for the feature goes with it.
  if (ZOVIUpdateError_var updateError = ZOVIUpdateError_var(GetImpl()))
    DeleteTopoBody(GetImpl(), updateError->GetUpdateError(), nullptr);
  _tracksRequested = false;
  _trackState = 0;
}

// ---------------------------------------------------------------------------------------------
// Ribbons and queries

ZOVListValZOVISpecObject_var ZOVPrtEdgeFillet::Ribbons() {
  // A new list on each call, in stored order and counted from 1; without the attribute it is
  // empty. Empty entries are left out, so a position in this list equals the stored position only
  // while the stored list has no empty entry.
  ZOVListValZOVISpecObject_var ribbons;
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
  if (!access || !access->HasAttribute(key)) return ribbons;
  int n = access->GetListSize(key);
  for (int i = 1; i <= n; ++i)
    if (ZOVISpecObject_var r = access->GetSpecObject(key, i)) ribbons.Append(r);
  return ribbons;
}

ZOVISpecObject_var ZOVPrtEdgeFillet::FeatureIn() {
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

// The list is never null and belongs to the caller. It holds the objects of the first ribbon, then
// those of the second and so on; an object held by two ribbons appears twice.
ZOVListValZOVISpecObject_var* ZOVPrtEdgeFillet::GetObjectsToFillet() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    if (!ribbon) continue;
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    for (int j = 1; objects && j <= objects->Size(); ++j) list->Append((*objects)[j]);
  }
  return list.release();
}

// Appends, so entries already in ioEdges stay in front. Faces among the objects to fillet are
// listed too, as no object is filtered here.
HRESULT ZOVPrtEdgeFillet::GetEdges(ZOVListValZOVISpecObject_var& ioEdges) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  for (int i = 1; i <= objects->Size(); ++i) ioEdges.Append((*objects)[i]);
  return S_OK;
}

ZOVISpecObject_var ZOVPrtEdgeFillet::GetFirstEdge() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  return objects->Size() ? (*objects)[1] : ZOVISpecObject_var();
}

// The stored keep value overrides the ribbons, tested in the order 16, 8, 32: a value of 24 holds
// both 16 and 8 and reads as type 1. With none of these bits the first ribbon decides: its stored
// 0 or 2 is kept, and any other value, 5 for instance, becomes 1. A fillet without ribbon is of
// type 1 as well.
int ZOVPrtEdgeFillet::GetFilletType() {
  ZOVISpecAttrAccess_var access = Access();
  int keep = Integer(access.get(), ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), 0);
  if (keep & 16) return 1;
  if (keep & 8) return 0;
  if (keep & 32) return 2;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  // The first ribbon's stored type, not its own reading of it.
  ZOVISpecAttrAccess_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  if (!first) return 1;
  int type = 0;
  first->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), type);
  return type == 0 || type == 2 ? type : 1;
}

// The one value the ribbons share, else 0, which is also the answer without ribbons. Ribbons at 3,
// 3 answer 3 and ribbons at 3, 4 answer 0, so a caller cannot tell mixed ribbons from ribbons that
// are all at 0.
int ZOVPrtEdgeFillet::GetCommonPropagation() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  // -1 marks that no ribbon has been read yet, since 0 is itself a valid propagation.
  int common = -1;
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    if (!ribbon) continue;
    int p = ribbon->GetPropagation();
    if (common >= 0 && p != common) return 0;
    common = p;
  }
  return common < 0 ? 0 : common;
}

// Works on the stored values with a mixed state that a further ribbon ends. Stored 3, 4 finish as
// mixed and answer 0; stored 3, 4, 5 become mixed at 4, restart at 5 and answer the last ribbon's
// propagation. GetCommonPropagation answers 0 in both cases, so the two methods are not
// interchangeable.
int ZOVPrtEdgeFillet::GetPropagationType() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return 0;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  bool set = false, mixed = false;
  int running = 0;
  ZOVIPrtEdgeRibbon_var last;
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVISpecAttrAccess_var ribbonAccess(ribbons[i].get());
    int value = 0;
    if (ribbonAccess) ribbonAccess->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), value);
    if (!set) {
      running = value;
      set = true;
    } else if (mixed) {
      running = value;
      mixed = false;
    } else if (value != running) {
      mixed = true;
    }
    if (ZOVIPrtEdgeRibbon_var ribbon = ZOVIPrtEdgeRibbon_var(ribbons[i].get())) last = ribbon;
  }
  if (!set || mixed || !last) return 0;
  return last->GetPropagation();
}

// A propagated fillet, and a constant one, answer its first constant ribbon's radius; a variable
// (1) or rolling (2) fillet the last radius of its last ribbon.
ZOVISpecObject_var ZOVPrtEdgeFillet::GetRadiusParameter() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  const int type = GetFilletType();
  const int propagation = GetCommonPropagation();
  // Propagation 2 to 9 forces the constant reading whatever the type is: a fillet of type 1 with
  // common propagation 4 gives its first constant ribbon's parameter, while at propagation 0 or 1
  // it keeps mode 1.
  const int mode = propagation >= 2 && propagation <= 9 ? 0 : type;
  if (mode == 0) {
    for (int i = 1; i <= ribbons.Size(); ++i)
      if (ZOVIPrtCstEdgeRibbon_var ribbon = ZOVIPrtCstEdgeRibbon_var(ribbons[i].get()))
        return ZOVISpecObject_var(ribbon->GetRadiusParameter().get());
    return ZOVISpecObject_var();
  }
  // Only the last ribbon is asked. If it is no variable ribbon or has no radius entry, the answer
  // is empty; the ribbons before it are not tried.
  if ((mode == 1 || mode == 2) && ribbons.Size() > 0) {
    ZOVIPrtVarEdgeRibbon_var last(ribbons[ribbons.Size()].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> radii(last ? last->GetRadii() : nullptr);
    const int k = radii ? radii->Size() : 0;
    ZOVIPrtFilletRadius_var radius(k > 0 ? (*radii)[k].get() : nullptr);
    if (radius) return radius->GetRadius();
  }
  return ZOVISpecObject_var();
}

double ZOVPrtEdgeFillet::GetRadiusValue() { return StoredValue(GetRadiusParameter()); }

// A variable fillet is constant when each ribbon's radius entries hold one value (ribbons may differ).
int ZOVPrtEdgeFillet::IsRadiusConstant() {
  // Types 0 and 2 count as constant without a look at their ribbons. A fillet of type 1 that has
  // no ribbon reaches the end of the loop and counts as constant too.
  if (GetFilletType() != 1) return 1;
  if (!Access()) return 0;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    if (!ZOVISpecAttrAccess_var(ribbons[i].get())) return 0;
    ZOVIPrtVarEdgeRibbon_var var(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> radii(var ? var->GetRadii() : nullptr);
    ZOVIPrtFilletRadius_var first(radii && radii->Size() ? (*radii)[1].get() : nullptr);
    // Exact comparison with the ribbon's first entry: entries 5 and 5 pass, entries 5 and 5.001
    // answer 0. An entry without the radius interface is passed over.
    for (int k = 2; first && k <= radii->Size(); ++k) {
      ZOVIPrtFilletRadius_var radius((*radii)[k].get());
      if (radius && radius->GetRadiusValue() != first->GetRadiusValue()) return 0;
    }
  }
  return 1;
}

// Kept edges live on the first ribbon alone. Without a first ribbon the answer is null, so callers
// test the pointer before using it; the list is theirs to delete.
ZOVListValZOVISpecObject_var* ZOVPrtEdgeFillet::GetKeepEdges() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  return first ? first->GetKeepEdges() : nullptr;
}

int ZOVPrtEdgeFillet::AreObjectsToFilletValid() {
  ZOVISpecObject_var featureIn = FeatureIn();
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  const bool blendCorner = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) != 0;
  for (int i = 1; i <= objects->Size(); ++i) {
    // An intersection edge of a blend corner is tested through the edge it comes from.
    ZOVISpecObject_var tested = (*objects)[i];
    if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(tested.get()))
      if (blendCorner && FAILED(GetIntersectionEdgeInit(intersection, tested))) tested = NULL_var;
    // Only an object with the edge interface can fail. A face reference passes, and so does an
    // intersection edge emptied above because its initial edge could not be had.
    ZOVIMfRedge_var edge(tested.get());
    if (edge && edge->IsValid(featureIn) != 1) return 0;
  }
  return 1;
}

// Points are compared through NativeOf, so two handles on one object match. The first ribbon
// holding the point is returned; a ribbon that is not variable gives no points and is passed over.
ZOVISpecObject_var ZOVPrtEdgeFillet::GetVariableRibbonOfPoint(const ZOVISpecObject_var& iPoint) {
  if (!iPoint) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtVarEdgeRibbon_var var(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> own(var ? var->GetRadiusPoints() : nullptr);
    for (int k = 1; own && k <= own->Size(); ++k)
      if ((*own)[k] && ZOVSpecObject::NativeOf((*own)[k].get()) == ZOVSpecObject::NativeOf(iPoint.get())) return ribbons[i];
  }
  return ZOVISpecObject_var();
}

// Despite the name nothing is changed: the answer is S_OK when a filleted object, a kept edge or a
// radius point was selected on the feature, S_FALSE when none was, and E_INVALIDARG without a
// feature.
HRESULT ZOVPrtEdgeFillet::UpdateObjectsOnFeature(const ZOVISpecObject_var& iFeature) {
  if (!iFeature) return E_INVALIDARG;
  // Takes over the list it is given and deletes it. The calls are joined by ||, so the first hit
  // ends the search and the lists after it are not even built.
  auto onFeature = [&](ZOVListValZOVISpecObject_var* iList) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(iList);
    for (int i = 1; list && i <= list->Size(); ++i) {
      ZOVIMfBRep_var brep((*list)[i].get());
      ZOVISpecObject_var on = brep ? brep->GetSelectingFeature() : ZOVISpecObject_var();
      if (on && ZOVSpecObject::NativeOf(on.get()) == ZOVSpecObject::NativeOf(iFeature.get())) return true;
    }
    return false;
  };
  return onFeature(GetObjectsToFillet()) || onFeature(GetKeepEdges()) || onFeature(GetRadiusPoints()) ? S_OK : S_FALSE;
}

ZOVListValZOVISpecObject_var* ZOVPrtEdgeFillet::GetRadiusPoints() {
  // Every point once; as many empty entries (radii standing nowhere) as the ribbons give.
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(new ZOVListValZOVISpecObject_var);
  int empty = 0;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtVarEdgeRibbon_var var(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> own(var ? var->GetRadiusPoints() : nullptr);
    for (int k = 1; own && k <= own->Size(); ++k) {
      // Counted before duplicates are removed, because RemoveDuplicates folds all empty entries
      // into one and their number would be lost.
      if (!(*own)[k]) ++empty;
      points->Append((*own)[k]);
    }
    if (points->Size()) points->RemoveDuplicates();
  }
  // One empty entry has survived the folding, so counting starts at 2: point A with two empty
  // entries shrinks to A and one empty, and a single entry is put back. The size therefore counts
  // each radius that stands nowhere, and GetCurrentRadiusParameter reports this size as its count.
  for (int k = 2; k <= empty; ++k) points->Append(ZOVISpecObject_var());
  return points.release();
}

// 0.0 means that no variable ribbon has a parameter at the point, so it is not to be read as a
// radius.
double ZOVPrtEdgeFillet::GetRadiusValueAtPoint(const ZOVISpecObject_var& iPoint) {
  ZOVIVogParm_var parameter = GetRadiusParameterAtPoint(iPoint);
  return parameter ? StoredValue(ZOVISpecObject_var(parameter.get())) : 0.0;
}

// The value is offered to each variable ribbon, not just to the one holding the point; which of
// them takes it is up to the ribbon's own SetRadius.
void ZOVPrtEdgeFillet::SetRadiusValueAtPoint(const ZOVISpecObject_var& iPoint, double iValue) {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtVarEdgeRibbon_var var = ZOVIPrtVarEdgeRibbon_var(ribbons[i].get())) var->SetRadius(iPoint, iValue);
}

void ZOVPrtEdgeFillet::SetVariation(int iVariation) {
  // The cast turns negative values into large ones, so a single test lets just 0 and 1 through: -1
  // becomes 4294967295 and is ignored, as is 2.
  if (static_cast<unsigned int>(iVariation) > 1) return;
  // Written on every ribbon, constant ones too.
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(ribbons[i].get()))
      access->SetInteger(ZOVKeySetPym::GetKeyVarEdgeRibbonVariation(), iVariation);
}

// 1 needs at least one variable ribbon and variation 1 on each of them: 1, 1 gives 1, while 1, 0
// gives 0. Ribbons that are not variable do not count, so a fillet made of constant ribbons
// answers 0 although SetVariation writes on those too.
int ZOVPrtEdgeFillet::GetCommonVariation() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  bool any = false;
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtVarEdgeRibbon_var var(ribbons[i].get());
    if (!var) continue;
    if (var->GetVariation() != 1) return 0;
    any = true;
  }
  return any ? 1 : 0;
}

ZOVIPrtEdgeRibbon_var ZOVPrtEdgeFillet::FirstRibbon() {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  return ZOVIPrtEdgeRibbon_var(ribbons.Size() ? ribbons[1].get() : nullptr);
}

HRESULT ZOVPrtEdgeFillet::SetKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  ZOVIPrtEdgeRibbon_var first = FirstRibbon();
  if (!first) return E_FAIL;
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(first->GetKeepEdges());
  // The former kept edges go first, as AddKeepEdges refuses an edge that is still kept: setting
  // the same edge a second time would otherwise throw PrtFilletInp17. An empty new list simply
  // clears the kept edges.
  if (kept && kept->Size()) first->RemoveKeepEdges(*kept);
  return iEdges.Size() ? AddKeepEdges(iEdges) : S_OK;
}

HRESULT ZOVPrtEdgeFillet::SetSpine(const ZOVISpecObject_var& iSpine) {
  // The spine is held by the first ribbon for the whole fillet. Without a ribbon nothing is
  // stored, and S_OK is answered all the same.
  if (ZOVIPrtEdgeRibbon_var first = FirstRibbon()) first->SetSpine(iSpine);
  return S_OK;
}

void ZOVPrtEdgeFillet::RemoveKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  if (ZOVIPrtEdgeRibbon_var first = FirstRibbon()) first->RemoveKeepEdges(iEdges);
}

HRESULT ZOVPrtEdgeFillet::GetSpine(ZOVISpecObject_var& oSpine) {
  oSpine = ZOVISpecObject_var();
  if (ZOVIPrtEdgeRibbon_var first = FirstRibbon()) oSpine = first->GetSpine();
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::GetFlag(ZOVISpecAttrKey* iKey, int& oValue) {
  // Set before the access test, so the caller has a defined value on E_FAIL too. Only a stored 1
  // counts as set; a stored 2 reads as 0.
  oValue = 0;
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  if (Integer(access.get(), iKey, 0) == 1) oValue = 1;
  return S_OK;
}


HRESULT ZOVPrtEdgeFillet::WriteHeldOption(ZOVISpecAttrKey* iKey, int iValue) {
  // Written unchecked where the option holds a value; one never written holds its default.
  ZOVISpecAttrAccess_var access = Access();
  // The state passed over is an attribute that exists without a value. S_OK comes back then too,
  // as it does without attribute access, so a caller learns what is stored only by reading it
  // again.
  if (access && (access->TestAttributeValue(iKey) || !access->HasAttribute(iKey))) access->SetInteger(iKey, iValue);
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::SetBitangencyType(int iType) {
  return WriteHeldOption(ZOVKeySetPym::GetKeyEdgeFilletBitangencyType(), iType);
}
HRESULT ZOVPrtEdgeFillet::GetBitangencyType(int& oType) {
  // Missing attribute access throws here, where the trim and cliff getters answer E_FAIL through
  // GetFlag.
  if (!Access()) ZOVThrowNullPointer();
  return GetFlag(ZOVKeySetPym::GetKeyEdgeFilletBitangencyType(), oType);
}
HRESULT ZOVPrtEdgeFillet::SetTrimRibbonMode(int iMode) {
  return WriteHeldOption(ZOVKeySetPym::GetKeyEdgeFilletTrimRibbonMode(), iMode);
}
HRESULT ZOVPrtEdgeFillet::GetTrimRibbonMode(int& oMode) {
  return GetFlag(ZOVKeySetPym::GetKeyEdgeFilletTrimRibbonMode(), oMode);
}
HRESULT ZOVPrtEdgeFillet::SetCliffEdgeMode(int iMode) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  // Every non-zero mode is stored as 1, the one value GetFlag takes as set; a stored 2 would read
  // back as 0.
  access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), iMode != 0 ? 1 : 0);
  return S_OK;
}
HRESULT ZOVPrtEdgeFillet::GetCliffEdgeMode(int& oMode) {
  return GetFlag(ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(), oMode);
}

HRESULT ZOVPrtEdgeFillet::GetBlendVertices(ZOVListValZOVISpecObject_var& ioVertices) {
  ZOVListValZOVISpecObject_var vertices =
      ZOVPrtFilletAttributes::List(Access().get(), ZOVKeySetPym::GetKeyEdgeFilletBlendVertexList());
  for (int i = 1; i <= vertices.Size(); ++i) ioVertices.Append(vertices[i]);
  return S_OK;
}

int ZOVPrtEdgeFillet::GetBlendVertexCount() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBlendVertexList();
  return access && access->HasAttribute(key) ? access->GetListSize(key) : 0;
}

HRESULT ZOVPrtEdgeFillet::RemoveBlendVertex(const ZOVISpecObject_var& iVertex) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBlendVertexList();
  const int n = access && access->HasAttribute(key) ? access->GetListSize(key) : 0;
  // The first listed vertex at exactly the given one's point (the origin when it has none); nothing
  // to remove when none is, or when what is given is no blend vertex.
  ZOVIPrtBlendVertex_var given(iVertex.get());
  ZOVISpecObject_var found;
  for (int i = 1; given && !found && i <= n; ++i) {
    ZOVISpecObject_var entry = access->GetSpecObject(key, i);
    // Both points restart at the origin for each entry, because GetVertexPosition leaves its point
    // untouched when the setbacks' edges meet nowhere. A given vertex without a corner is
    // therefore compared at the origin, not at the place of the entry before.
    ZOVMathPoint listedAt(0, 0, 0), givenAt(0, 0, 0);
    if (ZOVIPrtBlendVertex_var listed = ZOVIPrtBlendVertex_var(entry.get())) listed->GetVertexPosition(listedAt);
    given->GetVertexPosition(givenAt);
    if (listedAt.DistanceTo(givenAt) == 0.0) found = entry;
  }
  if (!found) return S_OK;
  // Its setbacks go first; one that cannot be removed keeps the vertex.
  if (ZOVIPrtBlendVertex_var vertex = ZOVIPrtBlendVertex_var(found.get())) {
    ZOVListValZOVISpecObject_var setbacks;
    if (FAILED(vertex->GetSetBacks(setbacks))) return E_FAIL;
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVBaseUnknown_var setback(setbacks[i].get());
      if (vertex->RemoveSetBack(&setback) == E_FAIL) return E_FAIL;
    }
  }
  // The vertex leaves the fillet's list first and its children second. A vertex that is no direct
  // child, with a position of 0 or less, is only taken off the list.
  if (FAILED(access->RemoveValue(key, found.get()))) return E_FAIL;
  ZOVIDescendants_var children(GetImpl());
  if (children && children->GetPosition(found.get()) > 0) children->RemoveChild(found.get());
  return S_OK;
}

// Gives each corner where candidate edges meet a new blend vertex with one setback per edge, all
// at the length iSetback points to. The answer is that of the last corner made, and E_FAIL when
// none was made, even if the reason is that each corner already carries its vertex.
HRESULT ZOVPrtEdgeFillet::AddBlendVerticesAtCorners(double* iSetback) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  if (!spec || !access || !iSetback) return E_FAIL;
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForDistances(2);
  // Edges only: faces, and intersection edges unless the corner switch lets their types 1 and 2 in.
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  ZOVListValZOVISpecObject_var candidates;
  for (int i = 1; i <= objects->Size(); ++i) {
    const ZOVISpecObject_var& object = (*objects)[i];
    if (ZOVIMfRsur_var(object.get())) continue;
    if (ZOVIMfIntersectionEdge_var inter = ZOVIMfIntersectionEdge_var(object.get())) {
      int type = 0;
      inter->GetIntersectionEdgeType(type);
      if (!ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) || (type != 1 && type != 2)) continue;
    }
    candidates.Append(object);
  }
  ZOVListPtrZOVVertex* vertices = nullptr;
  ZOVListValZOVISpecObject_var* grouped = nullptr;
  ZOVRawCollint counts;
  ZOVTry { GetConnectedEdges(&candidates, vertices, grouped, counts, 0, ZOVBody_var(), tolerance); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // The two lists are taken over after the guarded call rather than inside it, so what had been
  // made before an error was caught is still deleted.
  std::unique_ptr<ZOVListPtrZOVVertex> ownVertices(vertices);
  std::unique_ptr<ZOVListValZOVISpecObject_var> ownGrouped(grouped);
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVBody_var body(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  ZOVIPrtFactory_var factory(container.get());
  ZOVIDescendants_var children(spec.get());
  ZOVListValZOVISpecObject_var existing;
  // Only with this switch are corners that already carry a blend vertex recognised and skipped.
  // Without it the existing list stays empty and each corner goes on to VerifyVertex.
  if (ZOVPrtSwitch(ZOVSwitch_prt_blend_corner_ui)) GetBlendVertices(existing);
  HRESULT result = E_FAIL;
  int offset = 0;
  for (int i = 1; vertices && i <= vertices->Size(); ++i) {
    // The grouped list holds the edges corner after corner, and counts says how many belong to
    // each: counts 3 and 2 give entries 1 to 3 to the first corner and entries 4 and 5 to the
    // second. The offset moves on before a corner can be skipped, or the next corner would take
    // the wrong edges.
    const int count = i <= counts.Size() ? counts[i] : 0;
    ZOVListValZOVISpecObject_var corner;
    for (int k = offset + 1; grouped && k <= offset + count && k <= grouped->Size(); ++k) corner.Append((*grouped)[k]);
    offset += count;
    ZOVVertex* vertex = (*vertices)[i];
    bool carried = false;
    for (int k = 1; !carried && k <= existing.Size(); ++k) {
      ZOVVertex* at = nullptr;
      if (ZOVIPrtBlendVertex_var held = ZOVIPrtBlendVertex_var(existing[k].get())) held->GetVertex(at);
      carried = at == vertex;
    }
    if (carried) continue;
    // An error in VerifyVertex leaves this at 0, so the corner is passed over and the remaining
    // ones are still tried. Without an input body no corner is accepted.
    int ok = 0;
    if (body) {
      ZOVTry { ok = VerifyVertex(vertex, &corner, body, container, spec, tolerance); }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    if (!ok || !factory) continue;
    ZOVISpecObject_var made = factory->CreateBlendVertex();
    // The vertex has to be a child of the fillet before CreateSetBacks runs: the default offsets
    // look for the setbacks' edges in the input of the vertex's father.
    if (children && made) children->AddChild(made.get());
    ZOVIPrtBlendVertex_var blend(made.get());
    if (!blend) continue;
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletBlendVertexList(), made.get(), 0);
    ZOVBaseUnknown_var fillet(spec.get());
    // Receives the fillet as well, since relative setbacks are worked out from the fillet's
    // preview ribbons. E_FAIL at one corner ends the loop and becomes the answer, so later corners
    // get no vertex.
    result = blend->CreateSetBacks(&vertex, corner, iSetback, &fillet);
    if (result == E_FAIL) break;
  }
  return result;
}

// Adds the point by the kind of object given, then writes the fillet type back and names the
// parameters that are new. The number of points is taken before the addition, because comparing it
// with the later number is how new entries are told from old ones.
void ZOVPrtEdgeFillet::AddRadiusPoint(const ZOVBaseUnknown_var& iPoint, double iValue, ZOVISpecObject_var& ioFormer) {
  if (!iPoint) return;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtEdgeFillet_var ext(spec.get());
  const bool typeRecorded = ext && ext->IsFilletTypeUnset() == 0;
  ZOVIVogParm_var reference;
  int before = 0;
  GetCurrentRadiusParameter(reference, before);
  // Under this switch the numbering goes on from the fillet's own radius parameter instead of the
  // last radius point's.
  if (ZOVPrtSwitch(ZOVSwitch_prt_Constant_By_Pieces) && ext) reference = ext->GetRadiusParameter();
  int number = 0;
  if (reference) GetDigitFromParamName(reference->GetName(), number);
  // A geometric point or plane first, then a B-rep reference, then any other object.
  if (dynamic_cast<ZOVPoint*>(iPoint.get()) || dynamic_cast<ZOVPlane*>(iPoint.get()))
    AddRadiusPointOnGeometry(iPoint, iValue, ioFormer);
  else if (ZOVIMfBRepFeature_var(iPoint.get()))
    AddRadiusPointOnBRep(iPoint, iValue, ioFormer);
  else
    AddRadiusPointOnFeature(iPoint, iValue);
  // Only a fillet whose type was recorded before the addition gets it written back, in the form
  // GetFilletType reads now that the point is in.
  if (typeRecorded) {
    int type = GetFilletType();
    ext->SetFilletType(&type);
  }
  if (IsRightLevelForNewParameters(spec)) return;
  // The new entries' parameters, numbered on from the reference's name.
  ZOVUnicodeString base;
  int chordal = 0;
  if (ext) ext->GetChordalMode(&chordal);
  ConvertToNLS("PymNLS", chordal != 0 ? "ChordalLength" : "Radius", base);
  // Without a former point just the parameter that is now current is named. Otherwise the entries
  // after the former count are: with 2 points before and 4 now, entries 3 and 4 are named and the
  // first two keep their names.
  if (before == 0) {
    int count = 0;
    GetCurrentRadiusParameter(reference, count);
    AppendNumToParam(reference, base, number);
    return;
  }
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(GetRadiusPoints());
  for (int k = before + 1; points && k <= points->Size(); ++k) {
    ZOVIVogParm_var parameter = GetRadiusParameterAtPoint((*points)[k]);
    AppendNumToParam(parameter, base, number);
  }
}

// Each hit overwrites the one before, so the last ribbon answering for the point decides. The
// result is empty when no variable ribbon has a parameter there.
ZOVIVogParm_var ZOVPrtEdgeFillet::GetRadiusParameterAtPoint(const ZOVISpecObject_var& iPoint) {
  ZOVIVogParm_var parameter;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtVarEdgeRibbon_var var(ribbons[i].get());
    ZOVISpecObject_var held = var ? ZOVISpecObject_var(var->GetRadiusParameter(iPoint).get()) : ZOVISpecObject_var();
    if (held) parameter = ZOVIVogParm_var(held.get());
  }
  return parameter;
}

// Gives the parameter of the last radius point or, failing that, the radius of a constant first
// ribbon. oCount is the number of radius points in both cases, so a count of 0 together with a
// parameter means the radius came from a constant ribbon.
void ZOVPrtEdgeFillet::GetCurrentRadiusParameter(ZOVIVogParm_var& oParameter, int& oCount) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(GetRadiusPoints());
  oCount = points ? points->Size() : 0;
  oParameter = oCount > 0 ? GetRadiusParameterAtPoint((*points)[oCount]) : ZOVIVogParm_var();
  if (oParameter) return;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtCstEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  if (first) oParameter = first->GetRadiusParameter();
}

namespace {
// The body a ribbon object propagates on: the first body of the previous shape's result, else the
// body-in; oFeatureIn is the input feature found on the way.
ZOVBody_var RibbonInputBody(const ZOVISpecObject_var& iFillet, ZOVISpecObject_var& oFeatureIn) {
  // Once a previous result exists it decides alone: a result without a body gives an empty body,
  // with no fall back on the body-in.
  if (ZOVISpecObject_var resultOut = ZOVPrtFilletAttributes::PreviousResultOut(iFillet)) {
    oFeatureIn = resultOut;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(resultOut->GetImplementationValue("ZOVBody"));
    return ZOVBody_var(bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr);
  }
  ZOVIShapeInOutAccess_var inOut(iFillet.get());
  if (!inOut) return ZOVBody_var();
  oFeatureIn = inOut->GetFeatureInOnCurrentContext();
  return ZOVBody_var(dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()));
}

// The tangent propagation of a ribbon object on the body.
ZOVListPtrZOVEdge* RibbonObjectPropagation(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iObject,
                                           const ZOVBody_var& iBody) {
  ZOVIPrtEdgeFillet_var ext(iFillet.get());
  unsigned short level = 0;
  if (ext) ext->GetFilletModificationLevel(level);
  // From modification level 13 on the propagation is asked with flag 1, below that or without the
  // extension with 0. RibbonOfChain chooses the flag in the same way, so both get the same tangent
  // chain for an object; a change here has to be made there too.
  const int flag = level >= 13 ? 1 : 0;
  return GetPropagation(ZOVIPrtContainer_var(iFillet->GetFeatContainer().get()), iObject, ZOVPrtFilletTangency, iBody,
                        flag, iFillet);
}

// Whether a ribbon object stands for the reference: an intersection edge by its result (with blend
// corners on), any other B-rep object by its own comparison. Errors count as no match.
bool HoldsSameReference(const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iReference) {
  // An intersection edge does not fall through to the B-rep comparison below: with the corner
  // switch off it matches nothing.
  bool same = false;
  ZOVTry {
    if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(iObject.get()))
      same = IsIntersectionSameResult(intersection, ZOVIMfIntersectionEdge_var(iReference.get()), ZOVISpecObject_var()) != 0 &&
             ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) != 0;
    else if (ZOVIMfBRepFeature_var object = ZOVIMfBRepFeature_var(iObject.get()))
      same = iReference && object->IsSameAs(ZOVIMfBRepFeature_var(iReference.get()).get()) != 0;
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    same = false;
  }
  ZOVEndTry;
  return same;
}

// Whether the chain reaches every cell: an edge when it is one of the chain's edges, a vertex when
// it bounds one of them.
bool ChainReachesCells(const ZOVListPtrZOVEdge& iChain, const ZOVListPtrZOVCell& iCells) {
  // Each cell is ticked off once and counted, so the walk can stop at the edge that reaches the
  // last one. For the cells V1 and V2, a first edge from V1 to V2 brings the count to 2 and the
  // rest of the chain is not read. With no cells to reach, the first chain edge already gives
  // true.
  std::vector<bool> reached(iCells.Size(), false);
  int count = 0;
  for (int k = 1; k <= iChain.Size(); ++k) {
    ZOVEdge* edge = iChain[k];
    ZOVVertex *start = nullptr, *end = nullptr;
    edge->GetVertices(start, end);
    for (int c = 1; c <= iCells.Size(); ++c) {
      if (reached[c - 1]) continue;
      ZOVCell* cell = iCells[c];
      // Only dimension 1 is compared with the edge itself; any other cell is compared with its two
      // end vertices, so a face cell is not reached by a chain.
      const bool on = cell->GetDimension() == 1 ? edge->IsSameCell(cell)
                                                : (start && start->IsSameCell(cell)) || (end && end->IsSameCell(cell));
      if (!on) continue;
      reached[c - 1] = true;
      ++count;
    }
    if (count == iCells.Size()) return true;
  }
  return false;
}
}  // namespace

void ZOVPrtEdgeFillet::AddRadiusPointOnBRep(const ZOVBaseUnknown_var& iObject, double iValue, ZOVISpecObject_var& ioFormer) {
  ZOVISpecObject_var point(iObject.get());
  ZOVISpecObject_var spec = GetSpecObject();
  if (!point || !spec) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
  ZOVListPtrZOVCell cells;
  ZOVTry {
    if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(point.get())) reference->ListCells(ZOVISpecObject_var(), cells);
  }
  ZOVCatch(ZOVReportInternalError, e) {
    e->Flush();
    cells = ZOVListPtrZOVCell();
  }
  ZOVEndTry;
  // Releases the listed cells on each way out, the throws below included. It stands before the
  // search because the cells are compared with the chains until the ribbon is found.
  struct Release {
    ZOVListPtrZOVCell& cells;
    ~Release() {
      for (ZOVCell* c : cells) c->Release();
    }
  } release{cells};
  // The first ribbon one of whose objects propagates over every cell; without a body, the first
  // one holding the same reference.
  int found = 0;
  for (int p = 1; !found && p <= Ribbons().Size(); ++p) {
    ZOVListValZOVISpecObject_var ribbons = Ribbons();
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[p].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; !found && objects && k <= objects->Size(); ++k) {
      const ZOVISpecObject_var& object = (*objects)[k];
      ZOVISpecObject_var featureIn;
      ZOVBody_var body = RibbonInputBody(spec, featureIn);
      if (!body) {
        if (HoldsSameReference(object, point)) found = p;
        continue;
      }
      std::unique_ptr<ZOVListPtrZOVEdge> chain;
      // A propagation that fails passes over this one object; the ribbon's other objects and the
      // ribbons after it are still tried.
      ZOVTry { chain.reset(RibbonObjectPropagation(spec, object, body)); }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
      if (chain && chain->Size() && ChainReachesCells(*chain, cells)) found = p;
    }
  }
  if (!found) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  // The position found is used on a list read again, which holds because nothing between the
  // search and this line changes the ribbons.
  ZOVIPrtVariableEdgeFilletRibbon_var radii(ribbons[found].get());
  radii->AddRadiusPoint(point, iValue, ZOVPoint_var(), ZOVBaseUnknown_var(), ioFormer);
}

void ZOVPrtEdgeFillet::AddRadiusPointOnFeature(const ZOVBaseUnknown_var& iObject, double iValue) {
  // A fillet of type 0 takes no radius points: the call returns without an error and without
  // storing anything, as AddRadiusPointOnGeometry does.
  if (GetFilletType() == 0) return;
  // A point made on an edge names that edge, so its ribbon is found by reference; any other object
  // has to be located on the ribbons' edges to find the nearest.
  if (ZOVIMfPointOnEdge_var(iObject.get())) return AddRadiusPointOnItsEdge(ZOVISpecObject_var(iObject.get()), iValue);
  AddRadiusPointNearest(iObject, iValue, ZOVISpecObject_var(), false);
}

void ZOVPrtEdgeFillet::AddRadiusPointOnGeometry(const ZOVBaseUnknown_var& iObject, double iValue, ZOVISpecObject_var& ioFormer) {
  if (GetFilletType() == 0) return;
  AddRadiusPointNearest(iObject, iValue, ioFormer, true);
}

void ZOVPrtEdgeFillet::AddRadiusPointOnItsEdge(const ZOVISpecObject_var& iPoint, double iValue) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIMfPointOnEdge_var onEdge(iPoint.get());
  if (!spec || !onEdge) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
  ZOVISpecObject_var edge(ZOVIMfBRepFeature_var(onEdge->GetEdgeReference().get()).get());
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  // The last ribbon holding the point's edge.
  int found = 0;
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; objects && k <= objects->Size(); ++k)
      if (HoldsSameReference((*objects)[k], edge)) {
        // The break leaves the object loop only, so the search goes on through the other ribbons:
        // when ribbons 1 and 3 both hold the edge, the point goes to ribbon 3.
        found = i;
        break;
      }
  }
  if (found) {
    ZOVIPrtVariableEdgeFilletRibbon_var radii(ribbons[found].get());
    return radii->AddRadiusPoint(iPoint, iValue, ZOVPoint_var(), ZOVBaseUnknown_var(), ZOVISpecObject_var());
  }
  // An edge no ribbon holds joins the first ribbon with an object over an input body.
  ZOVISpecObject_var featureIn;
  for (int i = 1; !found && i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; !found && objects && k <= objects->Size(); ++k) {
      ZOVBody_var body = RibbonInputBody(spec, featureIn);
      if (!body) continue;
      std::unique_ptr<ZOVListPtrZOVEdge> chain(RibbonObjectPropagation(spec, (*objects)[k], body));
      found = i;
    }
  }
  if (!found) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
  ZOVIPrtVariableEdgeFilletRibbon_var radii(ribbons[found].get());
  // The edge joins the ribbon before the point is given to it, so that the point stands on an edge
  // the ribbon holds.
  if (featureIn) radii->AddEdge(onEdge->GetEdgeReference());
  radii->AddRadiusPoint(iPoint, iValue, ZOVPoint_var(), ZOVBaseUnknown_var(), ZOVISpecObject_var());
}

namespace {
// A new reference to an edge of the fillet's input feature (relative to its body feature when it
// has one), or empty when the edge is no named cell of it.
ZOVISpecObject_var EdgeReferenceOnInput(ZOVEdge* iEdge, const ZOVISpecObject_var& iFeatureIn) {
  if (!iEdge || !iFeatureIn) return ZOVISpecObject_var();
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iFeatureIn->GetImplementationValue("ZOVBody"));
  ZOVBaseUnknown_var bodyFeature = bodies && bodies->Size() ? (*bodies)[1] : ZOVBaseUnknown_var();
  ZOVIBRepAccess_var access;
  ZOVTry { access = ZOVBRepDecode(iEdge, iFeatureIn.get()); }
  ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
  ZOVEndTry;
  ZOVIFeaturize_var featurize(access.get());
  return featurize ? featurize->Featurize(ZOVISpecObject_var(bodyFeature.get()) ? bodyFeature : NULL_var)
                   : ZOVISpecObject_var();
}

// Whether the edge is a cell of one of the ribbon's own objects.
bool RibbonHoldsEdge(const ZOVISpecObject_var& iRibbon, ZOVEdge* iEdge) {
  ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
  bool held = false;
  for (int k = 1; !held && objects && k <= objects->Size(); ++k) {
    ZOVIMfBRep_var reference((*objects)[k].get());
    ZOVListPtrZOVCell cells;
    ZOVTry {
      if (reference) reference->ListCells(ZOVISpecObject_var(), cells);
    }
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
    // The walk runs to its end after a hit as well, since each cell listed has to be released.
    for (ZOVCell* c : cells) {
      held = held || c->IsSameCell(iEdge);
      c->Release();
    }
  }
  return held;
}

// The point of a point-like object: a geometric point, an element's point, else the first vertex of
// the element's body. False for anything else (a plane or a planar element).
bool ObjectPoint(ZOVBaseUnknown* iObject, ZOVMathPoint& oPoint) {
  // Answers whether distances can be measured from the object. AddRadiusPointNearest measures from
  // oPoint when it can, and counts an object without a point, such as a plane, as lying at
  // distance 0 where it crosses an edge.
  if (auto* point = dynamic_cast<ZOVPoint*>(iObject)) {
    oPoint = point->GetMathPoint();
    return true;
  }
  // Planes are turned away before the vertex fallback. Otherwise the first vertex of a planar
  // element's body would pass for its point, and the nearest edge would be the one closest to that
  // vertex instead of one the plane crosses.
  if (!iObject || dynamic_cast<ZOVPlane*>(iObject) || ZOVPrtGetElementPlane(iObject)) return false;
  if (ZOVPrtGetElementPoint(iObject, oPoint)) return true;
  ZOVISpecObject_var spec(iObject);
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec ? spec->GetImplementationValue("ZOVBody") : nullptr);
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  ZOVVertex* vertex = body ? dynamic_cast<ZOVVertex*>(body->GetCell(0, 1)) : nullptr;
  if (vertex) oPoint = vertex->GetMathPoint();
  return vertex != nullptr;
}

}  // namespace

// A point on a curve belongs to a geometry factory, so letting go of the handle is not enough: the
// factory has to remove it. The handle is emptied afterwards, which makes a second call harmless.
void ZOVPrtEdgeFillet::RemovePoint(ZOVPointOnCurve_var& ioPoint) {
  if (ioPoint && ioPoint->GetFactory()) ioPoint->GetFactory()->Remove(ioPoint.get());
  ioPoint = ZOVPointOnCurve_var();
}

// Locates the object on the propagated edges of each ribbon object, keeps the nearest place and
// gives the radius entry to that ribbon. For geometry a point on the edge is made to carry the
// entry; a feature is stored itself, together with the place found. The located points are
// temporary and are removed before the method ends.
void ZOVPrtEdgeFillet::AddRadiusPointNearest(const ZOVBaseUnknown_var& iObject, double iValue,
                                             const ZOVISpecObject_var& iFormer, bool iGeometry) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtEdgeFillet_var ext(spec.get());
  ZOVIShapeInOutAccess_var inOut(spec.get());
  if (!iObject || !ext || !inOut) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
  ZOVMathPoint from;
  const bool isPoint = ObjectPoint(iObject.get(), from);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var factory = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  // The geometry placement holds its error and throws it once everything is released; the feature
  // placement lets it through at once.
  ZOVError* pending = nullptr;
  // The nearest of every ribbon object's propagated edges: a plane crossing them is at distance 0,
  // an object located on none at 10000. Ties keep the earlier object.
  double best = -1.0;
  int found = 0;
  ZOVEdge_var nearest;
  ZOVPointOnCurve_var foot;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; !pending && i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; !pending && objects && k <= objects->Size(); ++k) {
      ZOVPointOnCurve_var at;
      ZOVCurve_var curve;
      ZOVEdge_var edge;
      double distance = 10000.0;
      ZOVISpecObject_var featureIn;
      ZOVBody_var body = RibbonInputBody(spec, featureIn);
      if (!body) continue;
      std::unique_ptr<ZOVListPtrZOVEdge> chain;
      if (iGeometry) {
        ZOVTry { chain.reset(RibbonObjectPropagation(spec, (*objects)[k], body)); }
        ZOVCatch(ZOVError, e) { pending = e; }
        ZOVEndTry;
        if (pending) break;
      } else {
        ZOVTry { chain.reset(RibbonObjectPropagation(spec, (*objects)[k], body)); }
        ZOVCatch(ZOVError, e) {
          // On this path nothing after the rethrow would clean up, so the best point found so far
          // is removed first.
          RemovePoint(foot);
          ZOVRethrow;
        }
        ZOVEndTry;
      }
      ZOVTry {
        double located = -1.0;
        if (chain) ext->LocateLimitOnEdges(factory, iObject, *chain, curve, at, edge, located);
        if (edge && at) distance = isPoint ? from.DistanceTo(at->GetMathPoint()) : 0.0;
      }
      // An input error means the object has no place on this chain. The distance stays at 10000
      // and the ribbon remains a candidate of last resort; other errors go on to the caller.
      ZOVCatch(ZOVPrtInputError, e) { e->Flush(); }
      ZOVEndTry;
      // A negative best means that nothing has been measured yet, so the first object is taken
      // even at 10000. With distances 10000, 3 and 3 the second object replaces the first and the
      // third is dropped, since an equal distance does not win.
      if (best >= 0.0 && distance >= best) {
        RemovePoint(at);
        continue;
      }
      best = distance;
      found = i;
      // At most one located point is kept: the loser is removed at once above, and here the former
      // best goes before the new one takes its place.
      RemovePoint(foot);
      foot = at;
      // Stays empty for an object located on no edge, even though its ribbon was taken; the code
      // below tells the two cases apart by this handle.
      nearest = edge && at ? edge : ZOVEdge_var();
    }
  }
  if (!pending && !found) {
    RemovePoint(foot);
    if (!iGeometry) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
    pending = new ZOVPrtFilletInputError("PrtFilletInp3");
  }
  if (!pending) {
    // A ribbon that takes no radius points makes the null-pointer error on its first use.
    ZOVIPrtVariableEdgeFilletRibbon_var radii(ribbons[found].get());
    ZOVISpecObject_var featureIn = FeatureIn();
    ZOVISpecObject_var point(iObject.get());
    bool made = false;
    ZOVTry {
      // An edge the ribbon reaches only by propagation becomes one of its own.
      if (featureIn && nearest && !RibbonHoldsEdge(ribbons[found], nearest.get()))
        if (ZOVISpecObject_var edge = EdgeReferenceOnInput(nearest.get(), featureIn)) radii->AddEdge(edge);
      if (iGeometry || !point) {
        // Geometry the radius cannot hold stays as the point on the edge where it was located.
        if (!nearest) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp10"));
        // The edge is named in the input feature, and the place on it is kept as a ratio along the
        // edge, taken at the spot nearest to the located point.
        ZOVISpecObject_var edge = EdgeReferenceOnInput(nearest.get(), featureIn);
        point = ZOVMfCreatePointOnEdge(edge, ZOVMfLengthRatioNearest(nearest.get(), foot->GetMathPoint()));
        if (!point) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp3"));
        made = true;
        radii->AddRadiusPoint(point, iValue, ZOVPoint_var(), ZOVBaseUnknown_var(), iFormer);
      } else {
        // A feature located on no edge keeps its radius entry without a place; the build locates it.
        radii->AddRadiusPoint(point, iValue, ZOVPoint_var(foot.get()), ZOVBaseUnknown_var(nearest.get()), iFormer);
      }
    }
    ZOVCatch(ZOVError, e) {
      // The point made above is removed again when the ribbon refuses it, as it would otherwise
      // stay behind without a radius entry using it.
      if (made)
        if (LifeCycleObject_var life = LifeCycleObject_var(point.get())) life->remove();
      if (!iGeometry) {
        RemovePoint(foot);
        ZOVRethrow;
      }
      pending = e;
    }
    ZOVEndTry;
  }
  // The cleanup stands before the throw of the held error, or the located point would stay in the
  // factory.
  RemovePoint(foot);
  if (pending) ZOVThrow(pending);
}

ZOVEdge_var ZOVPrtEdgeFillet::GetPointOnFilletEdge(ZOVISpecObject_var iPoint, ZOVISpecObject_var iEdge,
                                                   ZOVPointOnCurve_var& oPoint, ZOVCurve_var& oCurve) {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  return ext ? ext->LocatePointOnEdge(ZOVBaseUnknown_var(iPoint.get()), iEdge, oPoint, oCurve) : ZOVEdge_var();
}

ZOVEdge_var ZOVPrtEdgeFillet::LocateRadiusPoint(const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iEdge,
                                                ZOVPointOnCurve_var& oPoint, ZOVCurve_var& oCurve) {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  if (!ext || !iPoint) return ZOVEdge_var();
  return ext->LocatePointOnEdge(ZOVBaseUnknown_var(iPoint.get()), iEdge, oPoint, oCurve);
}

// ---------------------------------------------------------------------------------------------
// Edits

HRESULT ZOVPrtEdgeFillet::SetRadius(double iRadius) {
  // Written as a negated comparison so that a value that is no number is turned away with 0 and
  // negative ones. The answer is S_OK although nothing is written.
  if (!(iRadius > 0.0)) return S_OK;
  // The first ribbon holds the fillet's radius (a variable first ribbon is left as it is).
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  if (ZOVIPrtCstEdgeRibbon_var first = ZOVIPrtCstEdgeRibbon_var(ribbons.Size() ? ribbons[1].get() : nullptr))
    first->SetRadius(iRadius);
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::SetPropagation(int iPropagation) {
  // Values outside 0 to 9 are ignored, with S_OK as the answer.
  if (iPropagation < 0 || iPropagation > 9) return S_OK;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i)
    if (ZOVIPrtEdgeRibbon_var ribbon = ZOVIPrtEdgeRibbon_var(ribbons[i].get())) ribbon->SetPropagation(iPropagation);
  // Comes after the ribbons are written, because the resolution mode is worked out from the
  // propagation read back from them.
  UpdateIntersectionResolveMode();
  return S_OK;
}

ZOVMfResolutionMode ZOVPrtEdgeFillet::ResolutionModeOf(int iPropagation, ZOVMfResolutionMode iOtherwise) {
  switch (iPropagation) {
    case 3: return MfResolveAllFaces;
    case 4: return MfResolveMeetingFaces;
    case 5:
    case 6: return MfResolveFunctional;
    case 7: return MfResolveMeetingLine2;
    default: return iOtherwise;
  }
}

HRESULT ZOVPrtEdgeFillet::UpdateIntersectionResolveMode() {
  // A mixed fillet can read as 0 here; the switch then gives the meeting-line mode passed as the
  // fallback.
  const int propagation = GetPropagationType();
  const ZOVMfResolutionMode mode = ResolutionModeOf(propagation, MfResolveMeetingLine);
  // Functional propagation: the resolution goes with the container's functional object.
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var functional;
  // The answer is the functional services' (propagation 5 and 6), E_FAIL otherwise.
  HRESULT rc = E_FAIL;
  if (propagation == 5 || propagation == 6) {
    ZOVIPrtFunctionalMPDServices* services = nullptr;
    rc = ZOVCreateZOVIPrtFunctionalMPDServices(&services);
    if (SUCCEEDED(rc) && services) {
      ZOVBaseUnknown_var object;
      ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
      rc = services->GetFunctionalObject(container.get(), propagation == 6 ? 1 : 0, object);
      if (SUCCEEDED(rc)) functional = ZOVISpecObject_var(object.get());
      services->Release();
    }
  }
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection();
  ZOVISpecObject_var held = access && access->TestAttributeValue(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  ZOVIMfIntersectionEdge_var edge(held.get());
  // Without a held intersection edge no resolution is stored, but the functional services' answer
  // still goes back to the caller.
  if (!edge) return rc;
  // The reference's one managed child is the functional object of its resolution.
  if (ZOVIDescendants_var children = ZOVIDescendants_var(held.get())) {
    ZOVListValZOVISpecObject_var all;
    children->GetDirectChildren("", all);
    // The former functional object goes before the new one is added, so the reference does not
    // collect one per change. A change to a propagation other than 5 and 6 removes it and adds
    // none.
    if (all.Size()) children->RemoveChild(all[1].get());
    if (functional) children->AddChild(functional.get());
  }
  SetIntersectionResolveMode(edge, mode, functional);
  return rc;
}

// Checks each object against what is filleted or kept before a ribbon is touched, so a refusal by
// these checks leaves the fillet as it was; SetObjectsToFillet counts on that when it puts the
// former objects back. The objects are then sorted into ribbons: mode 0 gives each its own
// constant ribbon, modes 1 and 2 first look for a ribbon on the same tangent chain.
HRESULT ZOVPrtEdgeFillet::AddObjectsToFillet(const ZOVListValZOVISpecObject_var& iObjects) {
  // Each entry is stored, repeated ones too: the operator's ribbons round an edge given twice once.
  const ZOVListValZOVISpecObject_var& objects = iObjects;
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return E_FAIL;
  ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
  // Ribbon organisation: 0 a constant ribbon per object; 1 by tangent chain into variable ribbons;
  // 2 by tangent chain into constant ribbons.
  ZOVIPrtEdgeFillet_var ext(spec.get());
  // Starts at 1 and follows GetFilletType only when IsFilletTypeUnset answers non-zero. A face
  // among the objects, or a common propagation of 2 to 9 further down, then forces 0.
  int mode = 1;
  if (ext && ext->IsFilletTypeUnset()) mode = GetFilletType();
  const int commonPropagation = GetCommonPropagation();
  // The body worked on: the previous shape's result, else the body-in; it may stay empty.
  ZOVISpecObject_var bodyFeature;
  ZOVBody_var body = RibbonInputBody(spec, bodyFeature);
  for (int i = 1; i <= objects.Size(); ++i)
    if (ZOVIMfRsur_var(objects[i].get())) mode = 0;

  // Nothing already filleted or kept is filleted again.
  std::unique_ptr<ZOVListValZOVISpecObject_var> current(GetObjectsToFillet());
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
  if (!kept) kept.reset(new ZOVListValZOVISpecObject_var);
  // With nothing filleted or kept yet, the whole block is skipped, the validity test of the new
  // edges included.
  if (current->Size() || kept->Size()) {
    const bool blendCorner = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) != 0;
    for (int i = 1; i <= objects.Size(); ++i) {
      const ZOVISpecObject_var& object = objects[i];
      ZOVIMfIntersectionEdge_var intersection(object.get());
      // An intersection edge of a blend corner is tested through the edge it comes from.
      ZOVISpecObject_var initial;
      if (intersection) GetIntersectionEdgeInit(intersection, initial);
      if (body) {
        const ZOVISpecObject_var tested = intersection && blendCorner ? initial : object;
        if (ZOVIMfRedge_var edge = ZOVIMfRedge_var(tested.get())) {
          int valid = edge->IsValid(ZOVISpecObject_var());
          // IsValid separates two refusals: 0 throws PrtFilletInp1, and any other value than 1
          // throws PrtFilletInp31.
          if (valid == 0) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp1"));
          if (valid != 1) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp31"));
        } else if (ZOVIMfRsur_var(object.get())) {
          mode = 0;
        }
      }
      if (!ZOVIMfBRepFeature_var(object.get())) continue;
      for (int j = 1; j <= current->Size(); ++j) {
        // A repeated intersection edge is refused only with blend corners on and a type other than
        // 1 and 2; edges of these two types may be listed again. Other objects are refused on any
        // repeat.
        if (intersection) {
          int type = 0;
          intersection->GetIntersectionEdgeType(type);
          if (blendCorner && ZOVPrtSameBRep((*current)[j], object) && type != 1 && type != 2)
            ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp12"));
        } else if (ZOVPrtSameBRep(object, (*current)[j])) {
          ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp12"));
        }
      }
      // At common propagation 0 an intersection edge meets the kept edges as the edge it comes
      // from. AddKeepEdges does the same in the other direction, so the pair is refused whichever
      // of the two is picked first.
      const ZOVISpecObject_var compared = intersection && commonPropagation == 0 ? initial : object;
      for (int j = 1; j <= kept->Size(); ++j)
        if (ZOVPrtSameBRep(compared, (*kept)[j])) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp17"));
    }
  }
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;

  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() == 1 ? ribbons[1].get() : nullptr);
  std::unique_ptr<ZOVListValZOVISpecObject_var> firstObjects(first ? first->GetObjects() : nullptr);
  // The only ribbon, constant and still without objects, is filled before new ones are made;
  // otherwise it would stay empty beside them.
  bool singleEmpty = first && ZOVIPrtCstEdgeRibbon_var(first.get()) && firstObjects->Size() == 0;
  int propagation = GetCommonPropagation();
  if (propagation >= 2 && propagation <= 9) mode = 0;
  ZOVIDescendants_var children(spec.get());
  // The ribbon becomes a child and is listed before it is filled, because its SetRadius looks at
  // the father's ribbon list.
  auto newConstantRibbon = [&]() {
    ZOVISpecObject_var ribbon = factory ? factory->CreateCstEdgeRibbon() : ZOVISpecObject_var();
    if (!ribbon) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    if (children) children->AddChild(ribbon.get());
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbon.get(), 0);
    return ZOVIPrtEdgeRibbon_var(ribbon.get());
  };
  auto fill = [&](const ZOVIPrtEdgeRibbon_var& iRibbon, const ZOVISpecObject_var& iObject, double iRadius) {
    ZOVIPrtCstEdgeRibbon_var cst(iRibbon.get());
    if (!cst) return;
    cst->SetPropagation(propagation);
    cst->SetRadius(iRadius);
    ZOVListValZOVISpecObject_var one;
    one.Append(iObject);
    cst->AddObjects(one);
  };

  if (mode == 0) {
    // Read once before ribbons are added, so each new ribbon is given the value the fillet had
    // when the call began.
    double radius = GetRadiusValue();
    // With an empty single ribbon and three objects, the first object goes into that ribbon and
    // two ribbons are made for the others; without one, three are made.
    for (int i = 1; i <= objects.Size(); ++i) fill(singleEmpty && i == 1 ? first : newConstantRibbon(), objects[i], radius);
    return S_OK;
  }
  // Holds 1 as long as each object could be looked up by its tangent chain. An object without a
  // B-rep interface, or a missing input body, turns it to 0 for the rest of the call, and it is
  // written on the fillet whenever an object found no ribbon.
  int validation = 1;
  for (int i = 1; i <= objects.Size(); ++i) {
    const ZOVISpecObject_var& object = objects[i];
    ZOVISpecObject_var found;
    if (body && ZOVIMfBRepFeature_var(object.get())) {
      found = RibbonOfChain(object, body.get());
    } else {
      validation = 0;
    }
    if (!found) {
      // A fillet whose validation stands at -99 puts the object into its single empty ribbon
      // rather than adding one beside it.
      if (ext && ext->GetVarFilletValidation() == -99 && singleEmpty) {
        found = ribbons[1];
      } else if (mode == 1) {
        ZOVIPrtVariableEdgeFillet_var variable(spec.get());
        if (variable) variable->AddVariableRibbon(found);
      } else {
        found = ZOVISpecObject_var(newConstantRibbon().get());
      }
      if (ext) ext->SetVarFilletValidation(&validation);
    }
    if (mode == 1) {
      if (ZOVIPrtVariableEdgeFilletRibbon_var ribbon = ZOVIPrtVariableEdgeFilletRibbon_var(found.get()))
        ribbon->AddEdge(object);
    } else {
      fill(ZOVIPrtEdgeRibbon_var(found.get()), object, 0.0);
    }
  }
  return S_OK;
}

// Finds a ribbon that already holds a neighbour from the object's tangent chain, so that the edges
// of one chain share a ribbon. In a chain A, B, C with B held by ribbon 2, adding A or C gives
// ribbon 2. Empty when the propagation fails or no ribbon holds an edge of the chain.
ZOVISpecObject_var ZOVPrtEdgeFillet::RibbonOfChain(const ZOVISpecObject_var& iObject, ZOVBody* iBody) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var featureIn = FeatureIn();
  ZOVListPtrZOVCell own;
  ZOVPrtCellsInBody(iObject, featureIn, iBody, own);
  ZOVIPrtEdgeFillet_var ext(spec.get());
  unsigned short level = 0;
  if (ext) ext->GetFilletModificationLevel(level);
  int flag = level >= 13 ? 1 : 0;
  std::unique_ptr<ZOVListPtrZOVEdge> chain;
  try {
    chain.reset(GetPropagation(ZOVIPrtContainer_var(spec->GetFeatContainer().get()), iObject, ZOVPrtFilletTangency,
                               ZOVBody_var(iBody), flag, spec));
  } catch (ZOVError* e) {
    e->Flush();
  }
  ZOVListValZOVISpecObject_var all = Ribbons();
  for (int r = 1; chain && r <= all.Size(); ++r) {
    ZOVIPrtEdgeRibbon_var ribbon(all[r].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; held && k <= held->Size(); ++k) {
      ZOVListPtrZOVCell cells;
      ZOVPrtCellsInBody((*held)[k], featureIn, iBody, cells);
      for (ZOVEdge* e : *chain) {
        // The object's own edge is left out, so a ribbon has to hold another edge of the chain to
        // be chosen.
        if (own.Size() && own[1]->IsSameCell(e)) continue;
        for (ZOVCell* c : cells)
          if (c->IsSameCell(e)) return all[r];
      }
    }
  }
  return ZOVISpecObject_var();
}

// The resolution mode of an intersection edge, read from 0.
static int ResolutionMode(const ZOVIMfIntersectionEdge_var& iEdge) {
  int mode = 0;
  if (iEdge) iEdge->GetResolutionMode(mode);
  return mode;
}

// The B-rep selection standing for an intersection edge of a blend corner: its initial edge when it
// resolves by a non-zero mode, else itself.
static ZOVISpecObject_var CornerSelectionOf(const ZOVISpecObject_var& iObject) {
  ZOVIMfIntersectionEdge_var intersection(iObject.get());
  ZOVISpecObject_var init;
  if (intersection && ResolutionMode(intersection) != 0 && SUCCEEDED(GetIntersectionEdgeInit(intersection, init)))
    return init;
  return iObject;
}

// Whether a constant ribbon's object stands for the edge to remove. A decoding error matches when
// both are one object, another internal error matches; other errors go on.
static bool HoldsEdgeToRemove(const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iEdge) {
  ZOVTry {
    ZOVIMfBRep_var edge(iEdge.get());
    ZOVIMfIntersectionEdge_var intersection(iObject.get());
    if (!intersection) return edge && edge->IsSameAs(iObject.get()) != 0;
    if (edge && edge->GetStatus(ZOVISpecObject_var()) == 0) {
      // Under the corner switch both sides are reduced to the edge they come from, so that an
      // intersection edge and the plain edge behind it can match.
      ZOVISpecObject_var edgeSelection = iEdge, objectSelection = iObject;
      if (ZOVPrtSwitch(ZOVSwitch_prt_blend_corner)) {
        edgeSelection = CornerSelectionOf(iEdge);
        objectSelection = CornerSelectionOf(iObject);
      }
      ZOVIMfBRep_var selection(edgeSelection.get());
      return selection && selection->IsSameAs(objectSelection.get()) != 0;
    }
    // The same edges in the result; an edge made over operands alone has no result of its own
    // to resolve in, and is the same when made over the same operands.
    ZOVIMfIntersectionEdge_var other(iEdge.get());
    if (!other || ResolutionMode(other) != ResolutionMode(intersection)) return false;
    if (IsIntersectionSameResult(intersection, other, ZOVISpecObject_var())) return true;
    ZOVIMfBRepFeature_var object(iObject.get());
    return object && !object->GetSelectingFeature() && object->IsSameAs(iEdge.get()) != 0;
  }
  // This handler has to stand before the next one, which answers true without comparing anything;
  // a reference that no longer decodes matches only when both are the same object.
  ZOVCatch(ZOVReportInternalError, e) {
    e->Flush();
    return iObject.get() && iObject->IsEqual(iEdge.get());
  }
  ZOVCatch(ZOVInternalError, e) {
    e->Flush();
    return true;
  }
  ZOVEndTry;
}

// Whether a variable ribbon's object stands for the edge to remove; an error of the result
// comparison counts as a match.
static bool HoldsVariableEdgeToRemove(const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iEdge) {
  if (ZOVIMfBRepFeature_var object = ZOVIMfBRepFeature_var(iObject.get())) {
    ZOVIMfBRepFeature_var edge(iEdge.get());
    return object->IsSameAs(edge.get()) != 0;
  }
  ZOVIMfIntersectionEdge_var intersection(iObject.get());
  if (!intersection) return false;
  ZOVTry { return IsIntersectionSameResult(intersection, ZOVIMfIntersectionEdge_var(iEdge.get()), ZOVISpecObject_var()) != 0; }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    return true;
  }
  ZOVEndTry;
}

// The edges a reference gives in the current result; oRead is false when its decoding failed.
static std::vector<ZOVEdge_var> EdgeCellsOf(const ZOVISpecObject_var& iReference, bool& oRead) {
  std::vector<ZOVEdge_var> edges;
  oRead = true;
  ZOVIMfBRepFeature_var reference(iReference.get());
  if (!reference) return edges;
  std::unique_ptr<ZOVListPtrZOVCell> cells;
  ZOVTry { cells.reset(reference->GetCells(ZOVISpecObject_var())); }
  ZOVCatch(ZOVReportInternalError, e) {
    e->Flush();
    oRead = false;
  }
  ZOVEndTry;
  if (cells)
    for (ZOVCell* c : *cells) {
      // The handle takes hold of the edge before the cell's own reference is released. A cell that
      // is no edge leaves a null entry, so the number of entries still equals the number of cells.
      edges.push_back(ZOVEdge_var(dynamic_cast<ZOVEdge*>(c)));
      if (c) c->Release();
    }
  return edges;
}

// The first ribbon answering 1 ends the walk, so a point is taken from one ribbon at most. Ribbons
// without the variable interface are passed over.
void ZOVPrtEdgeFillet::RemoveRadiusPoint(const ZOVISpecObject_var& iPoint) {
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int r = 1; r <= ribbons.Size(); ++r)
    if (ZOVIPrtVariableEdgeFilletRibbon_var ribbon = ZOVIPrtVariableEdgeFilletRibbon_var(ribbons[r].get()))
      if (ribbon->RemoveRadiusPoint(iPoint) == 1) return;
}

void ZOVPrtEdgeFillet::RemoveConstantEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  ZOVIDescendants_var children(spec.get());
  int n = Ribbons().Size();
  for (int i = 1; i <= iEdges.Size(); ++i) {
    bool found = false;
    // Ribbons are walked from last to first and read afresh at each step, because a removal
    // shortens the list: with ribbon 3 gone, ribbons 2 and 1 keep their numbers and are still
    // visited.
    for (int r = n; r >= 1 && !found; --r) {
      ZOVListValZOVISpecObject_var ribbons = Ribbons();
      if (r > ribbons.Size()) continue;
      ZOVISpecObject_var ribbonObject = ribbons[r];
      ZOVIPrtEdgeRibbon_var ribbon(ribbonObject.get());
      if (!ribbon) ZOVThrowNullPointer();
      std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon->GetObjects());
      const int m = held ? held->Size() : 0;
      for (int k = 1; k <= m; ++k) {
        const ZOVISpecObject_var& object = (*held)[k];
        if (!HoldsEdgeToRemove(object, iEdges[i])) continue;
        ZOVISpecAttrAccess_var ribbonAccess(ribbonObject.get());
        if (ribbonAccess) ribbonAccess->RemoveValue(ZOVKeySetPym::GetKeyEdgeRibbonObjectList(), object.get());
        ZOVISpecObject_var father = object ? object->GetFather() : ZOVISpecObject_var();
        // The search ends for this edge only when the ribbon is the object's father. An object
        // that is merely referenced is unlisted, and the ribbons before this one are searched as
        // well.
        if (father && father->IsEqual(ribbonObject.get())) {
          found = true;
          if (ZOVIDescendants_var own = ZOVIDescendants_var(ribbonObject.get())) own->RemoveChild(object.get());
        }
        // m is the number of objects before the removal, so 1 means the ribbon is now empty and
        // goes too. Ribbon 1 stays even then, as the fillet's radius, kept edges and spine are
        // read from it.
        if (m == 1 && r != 1) {
          if (access) access->RemoveValue(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbonObject.get());
          if (children && children->GetPosition(ribbonObject.get()) > 0) children->RemoveChild(ribbonObject.get());
          --n;
        }
      }
    }
  }
}

void ZOVPrtEdgeFillet::RemoveVariableEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  ZOVISpecObject_var spec = GetSpecObject();
  const bool blendCorner = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) != 0;
  int n = Ribbons().Size();
  for (int i = 1; i <= iEdges.Size(); ++i) {
    const ZOVISpecObject_var& edge = iEdges[i];
    bool found = false;
    ZOVISpecObject_var ribbonObject, object;
    int m = 0;
    // One ribbon is changed per edge, the first with an object that stands for it. The list is
    // read again for the next edge, since a ribbon may have been removed in between.
    ZOVListValZOVISpecObject_var ribbons = Ribbons();
    for (int r = 1; r <= n && r <= ribbons.Size() && !found; ++r) {
      ZOVIPrtEdgeRibbon_var ribbon(ribbons[r].get());
      if (!ribbon) ZOVThrowNullPointer();
      std::unique_ptr<ZOVListValZOVISpecObject_var> held(ribbon->GetObjects());
      // Keeps the size of the ribbon at which the search stops, which the test for a last object
      // below relies on.
      m = held ? held->Size() : 0;
      for (int k = 1; k <= m && !found; ++k)
        if (HoldsVariableEdgeToRemove((*held)[k], edge)) {
          found = true;
          ribbonObject = ribbons[r];
          object = (*held)[k];
        }
    }
    if (!found) continue;

    // The radius points on the removed edge go with it.
    ZOVIPrtVarEdgeRibbon_var variable(ribbonObject.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(variable ? variable->GetRadiusPoints() : nullptr);
    bool read = true;
    std::vector<ZOVEdge_var> cells = EdgeCellsOf(edge, read);
    const int c = (int)cells.size();
    ZOVEdge_var E = c ? cells[0] : ZOVEdge_var();
    for (int j = 1; points && j <= points->Size(); ++j) {
      const ZOVISpecObject_var p = (*points)[j];
      ZOVEdge_var P;
      if (p) {
        ZOVTry {
          ZOVPointOnCurve_var onCurve;
          ZOVCurve_var curve;
          P = LocateRadiusPoint(p, edge, onCurve, curve);
        }
        ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
        ZOVCatch(ZOVPrtInputError, e) { e->Flush(); }
        ZOVEndTry;
      }
      // E is the first cell of the removed edge and P the edge the point was located on, null when
      // it could not be located. The point goes when the two agree, which includes both being
      // null, and an empty point goes in any case.
      bool remove = P.get() == E.get() || !p;
      // An edge that decodes into several cells needs a look at each, since a point on its second
      // piece differs from the first cell compared above.
      if (!remove && E && c > 1)
        for (const ZOVEdge_var& cell : cells) {
          E = cell;
          if (P.get() == cell.get() || blendCorner) {
            remove = true;
            break;
          }
        }
      // The removed edge could not be decoded, so it cannot be compared. A point made on an edge
      // goes when its own supporting edge gives no cell either.
      if (!remove && !E && !read)
        if (ZOVIMfPointOnEdge_var onEdge = ZOVIMfPointOnEdge_var(p.get())) {
          bool underRead = true;
          std::vector<ZOVEdge_var> under = EdgeCellsOf(onEdge->GetEdgeReference(), underRead);
          remove = under.empty() || !under[0];
        }
      if (remove) RemoveRadiusPoint(p);
    }
    points.reset();

    ZOVISpecAttrAccess_var ribbonAccess(ribbonObject.get());
    if (ribbonAccess) ribbonAccess->RemoveValue(ZOVKeySetPym::GetKeyEdgeRibbonObjectList(), object.get());
    if (ZOVIDescendants_var own = ZOVIDescendants_var(ribbonObject.get()))
      if (object && own->GetPosition(object.get()) > 0) own->RemoveChild(object.get());
    const int kept = ribbonAccess ? ribbonAccess->GetListSize(ZOVKeySetPym::GetKeyEdgeRibbonKeepEdgeList()) : 0;
    // The ribbon goes with its last object, unless it is the only ribbon or still holds kept
    // edges. The count is then read again, because RemoveRibbonIfEmpty decides for itself whether
    // the ribbon is removed.
    if (m == 1 && n > 1 && kept == 0) {
      if (ZOVIPrtVariableEdgeFillet_var fillet = ZOVIPrtVariableEdgeFillet_var(spec.get()))
        fillet->RemoveRibbonIfEmpty(ribbonObject);
      n = Ribbons().Size();
    }
  }
}

HRESULT ZOVPrtEdgeFillet::SetObjectsToFillet(ZOVListValZOVISpecObject_var iObjects) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> former(GetObjectsToFillet());
  // The former objects have to go first, as AddObjectsToFillet refuses one that is still filleted:
  // giving the same edge again would throw PrtFilletInp12.
  if (former && former->Size()) RemoveEdges(*former);
  try {
    return AddObjectsToFillet(iObjects);
  } catch (ZOVError*) {
    // Refused before anything was added: the former objects are the fillet's again.
    if (former && former->Size()) AddObjectsToFillet(*former);
    throw;
  }
}

HRESULT ZOVPrtEdgeFillet::RemoveEdges(const ZOVListValZOVISpecObject_var& iObjects) {
  if (!GetSpecObject() || !Access()) return E_FAIL;
  // The type of the whole fillet picks the way of removal, not the class of each ribbon. S_OK is
  // answered even when no object matched.
  if (GetFilletType() == 0)
    RemoveConstantEdges(iObjects);
  else
    RemoveVariableEdges(iObjects);
  return S_OK;
}

HRESULT ZOVPrtEdgeFillet::AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> current(GetObjectsToFillet());
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
  if (!kept) kept.reset(new ZOVListValZOVISpecObject_var);
  const int commonPropagation = GetCommonPropagation();
  if (current->Size() || kept->Size()) {
    const bool border = ZOVPrtSwitch(ZOVSwitch_f_border_edge) != 0;
    // The comparison of either interface; a new edge that answers neither throws the null-pointer error.
    auto same = [border](const ZOVISpecObject_var& iEdge, const ZOVISpecObject_var& iOther) {
      ZOVBaseUnknown* other = iOther.get();
      return border ? ZOVIMfBRep_var(iEdge.get())->IsSameAs(other) != 0
                    : ZOVIMfBRepFeature_var(iEdge.get())->IsSameAs(other) != 0;
    };
    // All edges are compared before the ribbon is changed, so a refusal of the third edge adds
    // none of the first two. An edge already filleted throws PrtFilletInp12, one already kept
    // PrtFilletInp17.
    for (int i = 1; i <= iEdges.Size(); ++i) {
      for (int j = 1; j <= current->Size(); ++j) {
        // An intersection edge filleted along its chain stands for the edge it comes from.
        ZOVISpecObject_var compared = (*current)[j];
        ZOVIMfIntersectionEdge_var intersection(compared.get());
        if (intersection && commonPropagation == 0) GetIntersectionEdgeInit(intersection, compared);
        if (same(iEdges[i], compared)) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp12"));
      }
      for (int j = 1; j <= kept->Size(); ++j)
        if (same(iEdges[i], (*kept)[j])) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp17"));
    }
  }
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  ZOVIPrtEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
  // Kept edges go to the first ribbon, where GetKeepEdges reads them; without a ribbon nothing is
  // stored and the answer is still S_OK.
  if (first) first->AddKeepEdges(iEdges);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Build

void ZOVPrtEdgeFillet::ReportDiagnostic(const ZOVString& iKey, int iThrow) {
  // Non-zero raises the message as an update error of this fillet. With 0 it becomes a warning,
  // which is dropped silently when there is no failure report to take it.
  if (iThrow) {
    ZOVMfErrUpdate* update = ZOVPrtNewUpdateErrorOfDiagnostic(ZOVMsgCatalog::BuildMessage(kMsgCatalog, iKey.CastToCharPtr()));
    ZOVPrtThrowUpdateError(GetSpecObject().get(), update);
  }
  ZOVIMfSynchroFailureReportMng_var report = Warnings();
  if (report) report->AddWarning(GetSpecObject().get(), ZOVPrtOneLineMessage(iKey.CastToCharPtr()));
}

// Lists the edges as they were tested: under the corner switch the initial edge stands in place of
// the intersection edge, and it is this edge that BuildErrorOf names as sick.
ZOVListValZOVISpecObject_var ZOVPrtEdgeFillet::BadEdges() {
  ZOVListValZOVISpecObject_var bad;
  ZOVISpecObject_var featureIn = FeatureIn();
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  const bool blendCorner = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) != 0;
  for (int i = 1; i <= objects->Size(); ++i) {
    // An intersection edge of a blend corner is tested through the edge it comes from.
    ZOVISpecObject_var tested = (*objects)[i];
    if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(tested.get()))
      if (blendCorner && FAILED(GetIntersectionEdgeInit(intersection, tested))) tested = NULL_var;
    // Bad: it does not resolve in the input and is no sharp edge where it was picked.
    ZOVIMfRedge_var edge(tested.get());
    if (edge && edge->GetStatus(featureIn) != MfBRepValid && edge->IsSharp(ZOVIGeometricalElement_var()) != 1)
      bad.Append(tested);
  }
  return bad;
}

void ZOVPrtEdgeFillet::ImplementationEdges(const ZOVISpecObject_var& iElement, ZOVBody* iInputBody,
                                           ZOVListPtrZOVCell& ioEdges) {
  if (!iElement) return;
  ZOVISpecObject_var featureIn = FeatureIn();
  // Decoded into a list of its own, because faces have to be turned into their border edges before
  // anything reaches ioEdges.
  ZOVListPtrZOVCell own;
  ObjectCells(iElement, featureIn, iInputBody, own);
  EdgesOf(own, ioEdges);
}

void ZOVPrtEdgeFillet::ComputeConstantRibbons(const ZOVISpecObject_var& iRibbon, ZOVBody* iInputBody, int iSortBorders,
                                              std::vector<ZOVDynFilletRibbon*>& ioRibbons) {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  if (!ext || !iInputBody) return;
  ZOVListPtrZOVDynFilletRibbon made = ext->CreateDynRibbons(iInputBody->GetFactory(), iRibbon, iInputBody, iSortBorders);
  // The ribbons are plain pointers, and whoever holds ioRibbons deletes them; in a build
  // OperatorInputs::Release does so after the run.
  for (ZOVDynFilletRibbon* r : made) ioRibbons.push_back(r);
}

int ZOVPrtEdgeFillet::AllFaceReferences(const ZOVListValZOVISpecObject_var* iObjects, int iLevel) {
  // Below level 11 the answer is 0 whatever the objects are. From 11 on each object has to be a
  // face reference, and a single edge among them gives 0; an empty or null list gives 1. The
  // constant ribbons take this answer as their border-sorting flag.
  if (iLevel < 11) return 0;
  for (int i = 1; iObjects && i <= iObjects->Size(); ++i)
    if (!ZOVIMfRsur_var((*iObjects)[i].get())) return 0;
  return 1;
}

bool ZOVPrtEdgeFillet::AutomaticKeepEdge() {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  unsigned char automatic = 0;
  return ext && SUCCEEDED(ext->GetAutoKeepEdge(&automatic)) && automatic != 0;
}

// Looks at the first reference standing for more than one cell of the input and throws when it
// cannot be read unambiguously. oFaulty is set just before each of the two throws, so the caller
// can name the reference.
void ZOVPrtEdgeFillet::CheckSpanningReference(const ZOVISpecObject_var& iRibbon,
                                              const ZOVListValZOVISpecObject_var& iReferences,
                                              const ZOVISpecObject_var& iFeatureIn, ZOVBody* iInputBody,
                                              ZOVISpecObject_var& oFaulty) {
  ZOVListPtrZOVCell cells;
  ZOVISpecObject_var spanning;
  for (int i = 1; !spanning && i <= iReferences.Size(); ++i) {
    // Emptied at the start of each round, so that after the loop the list still holds the cells of
    // the spanning reference, from which the limits below are taken.
    cells.RemoveAll();
    ZOVPrtCellsInBody(iReferences[i], iFeatureIn, iInputBody, cells);
    if (cells.Size() > 1) spanning = iReferences[i];
  }
  if (!spanning) return;
  ZOVIPrtEdgeFillet_var level(GetSpecObject().get());
  unsigned short l = 0;
  if (level) level->GetFilletModificationLevel(l);
  std::unique_ptr<ZOVListPtrZOVPoint> limits(GetEdgesLimits(&cells, 0, l >= 145 ? 2 : l >= 140 ? 1 : 0));
  // A single limit point means that the edges close on themselves. Two such cells come in here in
  // any case, three or more only while the closed-loop switch is off; with it on they go to the
  // version test below.
  if (limits && limits->Size() == 1 && (cells.Size() <= 2 || !ZOVPrtSwitch(ZOVSwitch_prt_point_on_closed_loop))) {
    // A loop of two edges under one name: a point on an edge or a plane cannot tell which one it is on.
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVIBRepAccess_var access;
    ZOVTry {
      access = ZOVBRepDecode(spec->GetFeatContainer().get(), cells[1],
                             inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr, 0, 0);
    }
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
    ZOVListPtrZOVCell edges;
    if (!access || FAILED(access->GetCells(edges))) return;
    // Only the number of cells is needed, so they are released at once, before the early return
    // for a number other than 2.
    const int n = edges.Size();
    for (ZOVCell* c : edges) c->Release();
    if (n != 2) return;
    ZOVIPrtVarEdgeRibbon_var ribbon(iRibbon.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(ribbon ? ribbon->GetRadiusPoints() : nullptr);
    for (int i = 1; points && i <= points->Size(); ++i)
      if (ZOVIMfPointOnEdge_var((*points)[i].get()) || ZOVPlane_var((*points)[i].get())) {
        oFaulty = spanning;
        ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp9"));
      }
    return;
  }
  // References spanning several edges are read alike only from the current version on.
  double version = MFBRepVersion_Dun3;
  // A reference without the B-rep interface keeps the starting version and so passes the test.
  if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(spanning.get())) reference->GetVersion(version);
  if (version < MFBRepVersion_Dun3) {
    oFaulty = spanning;
    ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp13"));
  }
}

namespace {
// Point limits made for the operator, deleted with the holder.
struct LimitPoints {
  ZOVListPtrZOVMathPoint points;
  ZOVListPtrZOVMathDirection directions;
  std::unique_ptr<ZOVRawCollint> tags;
  ~LimitPoints() {
    for (ZOVMathPoint* p : points) delete p;
    for (ZOVMathDirection* d : directions) delete d;
  }
};
}  // namespace

void ZOVPrtEdgeFillet::AddLimits(ZOVIVebbDynAdvancedFillet& ioOperator, int iLevel,
                                 ZOVSoftwareConfiguration* iConfiguration, ZOVTopData* iTopData,
                                 ZOVListPtrZOVBody& ioCreated) {
  ZOVListPtrZOVBody bodies;
  ZOVRawCollint orientations;
  {
    LimitPoints limits;
    // Tags exist from level 135 on. RunPrepared changes to finding plane limits by number at the
    // same level, so the two thresholds belong together.
    if (iLevel >= 135) limits.tags.reset(new ZOVRawCollint);
    ZOVListPtrZOVCell cells = ComputeLimitingBodies(bodies, orientations, ioCreated, iConfiguration, iTopData,
                                                    &limits.points, &limits.directions, limits.tags.get());
    // Kept on the object beyond this call: the track computation needs these cells to tell faces
    // made at a limit from proper fillet faces.
    for (ZOVCell* c : cells) _limitingCells.Append(c);
    // Points and directions are read as pairs, so lists of different lengths are not handed over.
    if (limits.points.Size() && limits.points.Size() == limits.directions.Size())
      ioOperator.SetLimitingPoints(limits.points, limits.directions, limits.tags.get());
  }
  AddLimitingBodies(ioOperator, bodies, orientations);
  // The parting element: the fillet on its body's normal side.
  ZOVISpecObject_var parting = PartingElement();
  if (!parting) return;
  ZOVListValZOVISpecObject_var elements;
  elements.Append(parting);
  ZOVRawCollint stored, converted;
  stored.Append(0);
  ZOVListPtrZOVBody partingBodies;
  // A plane without a body of its own as a skin of it.
  if (ZOVBody_var skin = LimitingSkin(parting)) {
    partingBodies.Append(skin.get());
    ioCreated.Append(skin.get());
  }
  ZOVIShapeUtilities_var utilities(GetImpl());
  if (partingBodies.Size() == 0 &&
      (!utilities || FAILED(utilities->BuildLimitingBodies(elements, stored, iConfiguration, 1, partingBodies,
                                                           converted, 2, nullptr, nullptr))))
    ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  if (partingBodies.Size() == 0) return;
  ZOVBody* body = partingBodies[1];
  // The parting side is given by one domain of the body, so a body with none or with several is
  // refused.
  if (!body || body->GetNbDomains() != 1) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp26"));
  ioOperator.SetPartingBody(body, body->GetDomain(1), 2, 1);
}

ZOVISpecObject_var ZOVPrtEdgeFillet::PartingElement() {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  ZOVISpecObject_var parting;
  if (ext) ext->GetParting(parting);
  return parting;
}

namespace {
// The operator-side objects of one blend vertex, deleted with it.
struct BlendVertexRequests {
  ZOVListPtrZOVDynFilletBlendVertexSpec specs;
  ZOVListPtrZOVTopPropagationEdge propagations;
  void DeletePropagations() {
    for (ZOVTopPropagationEdge* p : propagations) delete p;
    propagations.RemoveAll();
  }
  void DeleteSpecs() {
    for (ZOVDynFilletBlendVertexSpec* s : specs) delete s;
    specs.RemoveAll();
  }
  ~BlendVertexRequests() {
    DeletePropagations();
    DeleteSpecs();
  }
};

// Decoded cells hold a reference each (on their body): let go when the list goes.
struct HeldCells {
  ZOVListPtrZOVCell cells;
  ~HeldCells() {
    for (ZOVCell* c : cells) c->Release();
  }
};

// Empty when the setback or its constraint is missing; the two methods using it then leave that
// setback out.
ZOVIPrtFilletCst_var SetBackConstraint(const ZOVISpecObject_var& iSetBack) {
  ZOVIPrtSetBack_var setback(iSetBack.get());
  ZOVISpecObject_var constraint, value;
  if (setback) setback->GetFilletCstAndValue(constraint, value);
  return ZOVIPrtFilletCst_var(constraint.get());
}
}  // namespace

// Turns each stored blend vertex into an operator corner. A setback gives one specification on its
// edge and one propagation along it; the specifications are sorted with the help of the
// propagations, and the corner is made from them. Finished corners go to ioCorners, whose holder
// deletes them.
void ZOVPrtEdgeFillet::CreateBlendVertices(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                           ZOVIVebbDynAdvancedFillet*, ZOVBody* iInputBody,
                                           ZOVListPtrZOVDynFilletBlendVertex& ioCorners) {
  // Setbacks relative to a variable radius only where the switch allows them.
  int relative = 0;
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  if (ext && SUCCEEDED(ext->GetRelativeSetbackActivation(relative)) && relative && GetFilletType() == 1 &&
      !ZOVPrtSwitch(ZOVSwitch_prt_RelativeSetback_Variable))
    ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp35"));
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(iConfiguration, nullptr));
  const int count = GetBlendVertexCount();
  ZOVListValZOVISpecObject_var vertices;
  GetBlendVertices(vertices);
  // Setbacks of fillets stored up to level 22 (and at 100 to 102) keep their stored orientation.
  int level = 0;
  {
    ZOVPrtConfigurationHolder own(ZOVMfAlgoConfigServices::GetConfiguration(GetSpecObject().get()));
    if (own) level = own->GetModificationLevel(ModifFillet1);
  }
  // Level 22 and level 101 keep the stored orientation, for instance, while levels 23 and 103 have
  // it computed from the corner.
  const bool storedOrientation = level <= 22 || level == 100 || level == 101 || level == 102;
  bool failed = false;
  for (int i = 1; i <= count && i <= vertices.Size() && !failed; ++i) {
    ZOVIPrtBlendVertex_var blend(vertices[i].get());
    if (!blend) continue;
    ZOVListValZOVISpecObject_var setbacks;
    const int m = blend->GetSetBackCount();
    blend->GetSetBacks(setbacks);
    BlendVertexRequests requests;
    for (int j = 1; j <= m && j <= setbacks.Size(); ++j) {
      ZOVIPrtSetBack_var setback(setbacks[j].get());
      ZOVIPrtFilletCst_var cst = SetBackConstraint(setbacks[j]);
      if (!setback || !cst) continue;
      ZOVISpecObject_var element, edge, point, radius;
      cst->GetInputs(element, edge, point, radius);
      HeldCells decoded;
      ZOVListPtrZOVCell& cells = decoded.cells;
      if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(edge.get())) brep->ListCells(ZOVISpecObject_var(), cells);
      int orientation = 1;
      setback->GetOrientation(&orientation);
      double value = setback->GetSetBackValue();
      // Both ways write the value back. Stored fillets write it with 1 and go on with the
      // orientation read above; the others replace that orientation by the computed one and store
      // it with the value.
      if (storedOrientation) {
        setback->SetSetBackValue(&value, 1, 0);
      } else {
        ComputeSetBackOrientation(blend, &i, edge, orientation);
        setback->SetSetBackValue(&value, orientation, 1);
      }
      // The request's place: the point's ratio along the edge, or its distance from a reference cell.
      double ratio = 0.0, distance = 0.0;
      ZOVCell* referenceCell = nullptr;
      if (ZOVIMfPointOnEdge_var onEdge = ZOVIMfPointOnEdge_var(point.get())) {
        ZOVISpecObject_var support;
        try {
          support = onEdge->GetEdgeReference();
        } catch (ZOVError* e) {
          e->Flush();
          // A support that cannot be read, or is no longer valid, fails the whole set of corners.
          // The breaks leave both loops, so the requests of this vertex are freed before the error
          // is thrown after the loop.
          failed = true;
        }
        if (!failed)
          if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(support.get()))
            if (!brep->IsValid(ZOVISpecObject_var())) failed = true;
        if (failed) break;
        short sense = 1;
        onEdge->GetOrientationOnEdge(cells.Size() ? dynamic_cast<ZOVEdge*>(cells[1]) : nullptr, sense);
        ratio = onEdge->GetRatio();
        // The point's edge runs against the decoded one, so place and direction are both mirrored:
        // ratio 0.25 becomes 0.75 and orientation 1 becomes -1.
        if (sense != 1) {
          orientation = -orientation;
          ratio = 1.0 - ratio;
        }
      }
      // A setback whose edge gives no cell adds no specification, and the vertex is built from its
      // other setbacks.
      if (cells.Size() == 0) continue;
      const bool onReference = distance != 0.0 && referenceCell;
      requests.specs.Append(ZOVCreateDynFilletBlendVertexSpec(onReference ? referenceCell : cells[1],
                                                              onReference ? distance : ratio, orientation, 0.0));
      ZOVListPtrZOVCell seed;
      seed.Append(cells[1]);
      std::unique_ptr<ZOVTopPropagationEdge> propagation;
      try {
        propagation.reset(ZOVCreatePropagationEdge(iFactory, topData.get(), iInputBody, seed, 1));
        if (propagation) propagation->Run();
      } catch (ZOVError*) {
        // The corners made so far are deleted here and the list emptied, so that the release after
        // the error does not delete them a second time.
        for (ZOVDynFilletBlendVertex* v : ioCorners) delete v;
        ioCorners.RemoveAll();
        throw;
      }
      if (propagation) requests.propagations.Append(propagation.release());
    }
    if (failed) break;
    if (requests.specs.Size() == 0) continue;
    ZOVListPtrZOVDynFilletBlendVertexSpec sorted;
    int done = 0;
    std::unique_ptr<ZOVSortBlendVertexSpecs> sort(
        ZOVCreateSortBlendVertexSpecs(iFactory, topData.get(), iInputBody, requests.specs, requests.propagations));
    if (sort) {
      sort->Run();
      sort->GetResult(done, sorted);
    }
    // The sorted specifications are used when the sort reports success and gives some; otherwise
    // the corner takes them in the order of its setbacks.
    ZOVDynFilletBlendVertex* corner =
        ZOVCreateDynFilletBlendVertex(0, done && sorted.Size() ? sorted : requests.specs);
    if (corner) {
      corner->SetCapOption(false);
      corner->SetSetbackCheck(false);
      ioCorners.Append(corner);
    }
  }
  if (failed) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp41"));
}

// Answers 1 when the setback's edge starts at the corner and -1 when it does not, by measuring the
// edge's start against the corner within the distance tolerance. The corner comes from where the
// edges of the vertex's setbacks meet, or from the vertex itself.
void ZOVPrtEdgeFillet::ComputeSetBackOrientation(ZOVIPrtBlendVertex_var iBlendVertex, int* iIndex,
                                                 ZOVISpecObject_var iEdge, int& oOrientation) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIMfBRepFactory_var factory(spec->GetFeatContainer().get());
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForDistances(2);
  // The edge's start, read on a point made on it for the purpose.
  ZOVMathPoint start(0, 0, 0);
  // Ratio 0.0 places the point at the edge's start. It is a real feature made just to be read, and
  // is removed again below even when reading it failed.
  ZOVISpecObject_var point = factory && iEdge ? factory->CreatePointOnEdge(iEdge, 0.0, ZOVISpecObject_var())
                                              : ZOVISpecObject_var();
  try {
    ZOVEdge* edge = nullptr;
    double parameter = 0.0;
    if (ZOVIMfPointOnEdge_var onEdge = ZOVIMfPointOnEdge_var(point.get()))
      if (FAILED(onEdge->GetPointOnEdge(start, edge, parameter))) start = ZOVMathPoint(0, 0, 0);
  } catch (ZOVError* e) {
    e->Flush();
  }
  // The corners where the edges of all the blend vertex's setbacks meet.
  ZOVListValZOVISpecObject_var edges, setbacks;
  if (iBlendVertex) iBlendVertex->GetSetBacks(setbacks);
  for (int j = 1; j <= setbacks.Size(); ++j)
    if (ZOVIPrtFilletCst_var cst = SetBackConstraint(setbacks[j])) {
      ZOVISpecObject_var element, edge, onEdge, radius;
      cst->GetInputs(element, edge, onEdge, radius);
      if (edge) edges.Append(edge);
    }
  std::unique_ptr<ZOVListPtrZOVVertex> corners;
  std::unique_ptr<ZOVListValZOVISpecObject_var> meeting;
  try {
    ZOVListPtrZOVVertex* found = nullptr;
    ZOVListValZOVISpecObject_var* selections = nullptr;
    ZOVRawCollint counts;
    GetConnectedEdges(&edges, found, selections, counts, 0, ZOVBody_var(), tolerance);
    corners.reset(found);
    meeting.reset(selections);
  } catch (ZOVError* e) {
    e->Flush();
  }
  if (LifeCycleObject_var life = LifeCycleObject_var(point.get())) life->remove();
  // The corner of the given place when every blend vertex of the fillet has its own, else the vertex's own.
  const int k = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner_ui) ? GetBlendVertexCount() : 0;
  ZOVVertex* vertex = nullptr;
  if (corners && k > 0 && corners->Size() == k) {
    if (iIndex && *iIndex >= 1 && *iIndex <= k) vertex = (*corners)[*iIndex];
  } else if (iBlendVertex) {
    iBlendVertex->GetVertex(vertex);
  }
  const ZOVMathPoint at = vertex ? vertex->GetMathPoint() : ZOVMathPoint(0, 0, 0);
  // For an edge from (0,0,0) to (10,0,0), a corner at the first point gives 1 and a corner at the
  // second gives -1. Without a vertex the origin stands in for the corner.
  oOrientation = at.DistanceTo(start) <= tolerance ? 1 : -1;
}

// Runs the operator once, from the input body to the filleted body. What is made for the run sits
// in inputs and op, and release() frees both on either way out. A null result without an error
// means that no ribbon was found and the propagation lets the build go on.
ZOVBody* ZOVPrtEdgeFillet::ComputeFilletBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData** ioTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtManageFeatBuild_var manage(spec.get());
  // Decides how failures and side effects are handled below: a fillet built for itself raises
  // errors on its own feature and stores its configuration, one built for a caller leaves both to
  // that caller.
  bool forItself = !manage || manage->IsTrimSupportApplicable();
  int store = 0, level = 0;
  short roxLevel = 0;
  // Cells kept from an earlier run are dropped before SetUpOperator collects new ones, or the
  // tracks would treat faces at old limits as limits of this run.
  _limitingCells.RemoveAll();
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec, &store));
  if (config) {
    config->AddModification(ModifFillet1);
    config->AddModification(ModifLocalModifier);
    roxLevel = config->GetRoxLevel("");
    level = config->GetModificationLevel(ModifFillet1);
  }
  OperatorInputs inputs;
  std::unique_ptr<ZOVIVebbDynAdvancedFillet> op;
  auto release = [&]() {
    inputs.Release(iFactory);
    op.reset();
    config.Reset();
  };
  ZOVBody* result = nullptr;
  try {
    FilletOptions options = CheckFilletOptions(level);
    options.roxLevel = roxLevel;
    ZOVMbiDebugReport([](ZOVIMbiDebugServices* d) { d->TraceOperatorCreation("ZOVVebbCreateDynAdvancedFillet"); });
    // Only a body of exact topology gets an operator.
    if (ZOVVebbTopTools::IsARoxExactTopology(iInputBody) == 1)
      op.reset(ZOVVebbCreateDynAdvancedFillet(iFactory, *ioTopData, iInputBody));
    if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    SetUpOperator(*op, level, config, *ioTopData, inputs.limitingSkins);
    CollectOperatorRibbons(*op, iFactory, config, iInputBody, level, inputs);
    // Stands before the test for no ribbon at all, so that edges without a usable radius are named
    // in the error instead of being reported as a missing ribbon.
    ThrowOnUnfilleted(inputs.unfilleted, forItself);
    if (inputs.ribbons.empty()) FailOrWarnWithoutRibbon(forItself);
    else result = RunOperator(*op, iInputBody, inputs, options, level, forItself, *ioTopData);
    // Reached only after a run without error, so a failed build does not replace the stored
    // configuration.
    if (manage && store && forItself && config) ZOVMfAlgoConfigServices::StoreConfiguration(spec, config, store);
    release();
  } catch (ZOVError* e) {
    config.Reset();
    // On an error the caller's top data is deleted here and its pointer emptied; the caller must
    // not go on using the journal it held.
    delete *ioTopData;
    *ioTopData = nullptr;
    // Variable radii the operator found incoherent: failure reason 4.
    auto* inError = dynamic_cast<ZOVTopOpInError*>(e);
    const char* name = inError ? inError->GetErrorName() : nullptr;
    if (inError && inError->GetId() == ZOVTopErrors::VariableFilletIncoherentSpecs.id && name &&
        std::string(name) == ZOVTopErrors::VariableFilletIncoherentSpecs.diagnosis)
      if (ZOVIPrtEdgeFillet_var ext = ZOVIPrtEdgeFillet_var(spec.get())) {
        int reason = 4;
        ext->SetFailureGeometryState(&reason);
      }
    release();
    throw;
  }
  return result;
}

// Frees what was made for the operator. The radii go with the ribbon that holds them, read before
// the ribbon itself is deleted. Each list is emptied after its objects are gone, so a second call
// finds nothing to delete.
void ZOVPrtEdgeFillet::OperatorInputs::Release(ZOVGeoFactory* iFactory) {
  for (ZOVDynFilletBlendVertex* v : corners) delete v;
  corners.RemoveAll();
  for (ZOVDynFilletRibbon* r : ribbons) {
    for (ZOVDynFilletRadius* radius : r->GetRadii()) delete radius;
    delete r;
  }
  ribbons.clear();
  // Set only when cleaning made a new body, so the body belonging to the spine feature itself is
  // not removed from the factory here.
  if (cleanedSpine) iFactory->Remove(cleanedSpine.get());
  cleanedSpine = ZOVBody_var();
  for (ZOVBody* b : limitingSkins) iFactory->Remove(b);
  limitingSkins.RemoveAll();
}

ZOVPrtEdgeFillet::FilletOptions ZOVPrtEdgeFillet::CheckFilletOptions(int iLevel) {
  // Below level 11 objects that are no longer valid are let through to the operator, so old
  // fillets are not refused at this point.
  if (iLevel >= 11 && !AreObjectsToFilletValid()) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp44"));
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  FilletOptions options;
  if (ext) ext->GetConicMode(&options.conicMode);
  int chordal = 0;
  if (ext) ext->GetChordalMode(&chordal);
  options.chordal = chordal == 1;
  options.conicRatio = StoredConicRatio();
  if (options.conicMode) {
    const double t = ZOVIEdgeFillet_var(GetSpecObject().get())
                         ? ZOVToleranceServices(GetSpecObject().get()).GetToleranceForAdimensionalValues()
                         : 1e-05;
    // The ratio has to stay clear of 0 and 1 by the tolerance. With a tolerance of 1e-05, 0.5
    // passes, while 0.999995 gives 1.000005 and is refused. Without a conic mode the ratio is not
    // tested.
    if (options.conicRatio + t > 1.0 || options.conicRatio - t < 0)
      ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp49"));
  }
  return options;
}

void ZOVPrtEdgeFillet::SetUpOperator(ZOVIVebbDynAdvancedFillet& ioOperator, int iLevel,
                                     ZOVSoftwareConfiguration* iConfiguration, ZOVTopData* iTopData,
                                     ZOVListPtrZOVBody& ioCreated) {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  if (iLevel >= 20) {
    // Long propagation goes with common propagation 0 from level 20 on, and the propagation option
    // with 3 to 7 from level 21 on. Propagations 1, 2, 8 and 9 set neither.
    int p = GetCommonPropagation();
    if (p == 0) ioOperator.SetFilletLongPropagation();
    else if (iLevel >= 21 && p >= 3 && p <= 7) ioOperator.SetPropagationOption(true);
  }
  AddLimits(ioOperator, iLevel, iConfiguration, iTopData, ioCreated);
  unsigned char zeroSetback = 0;
  if (ext) ext->GetZeroSetbackActivation(zeroSetback);
  ioOperator.SetZeroSetbackActivation(zeroSetback != 0);
  // A variable fillet keeping its cliff edges cannot remove sharp edges too: failure reason 5.
  int cliff = 0;
  GetCliffEdgeMode(cliff);
  if (GetFilletType() == 1 && cliff == 0 && ext && ext->GetSharpEdgeRemoval() == 1) {
    int reason = 5;
    // Recorded before the throw, so the reason can still be read on the feature after the failed
    // build.
    ext->SetFailureGeometryState(&reason);
    ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp32"));
  }
}

// Makes operator ribbons from the stored ones, hands them to the operator and sets their options.
// ioInputs keeps the pointers too, along with the objects that have no usable radius, so that the
// caller can report those and free the ribbons after the run.
void ZOVPrtEdgeFillet::CollectOperatorRibbons(ZOVIVebbDynAdvancedFillet& ioOperator, ZOVGeoFactory* iFactory,
                                              ZOVSoftwareConfiguration* iConfig, ZOVBody* iInputBody, int iLevel,
                                              OperatorInputs& ioInputs) {
  const int variable = VariableRibbonsFlag(iInputBody);
  // A variable fillet of bitangency 1 rolls every ribbon along its spine.
  int bitangency = 0;
  if (Ribbons().Size() && GetFilletType() == 1) GetBitangencyType(bitangency);
  // Kept edges found in the input (one that no longer designates an edge is passed over).
  ZOVListPtrZOVCell keep;
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
  for (int i = 1; kept && i <= kept->Size(); ++i) ZOVPrtCellsInBody((*kept)[i], FeatureIn(), iInputBody, keep);
  // A ribbon a setback lies on comes twice: in its place and again at the end.
  ZOVListValZOVISpecObject_var specRibbons = Ribbons();
  ZOVListValZOVISpecObject_var setbackRibbons = SetbackRibbons(iLevel);
  for (int i = 1; i <= setbackRibbons.Size(); ++i) specRibbons.Append(setbackRibbons[i]);
  const ZOVListPtrZOVCell none;
  std::unique_ptr<ZOVListValZOVISpecObject_var> toFillet(GetObjectsToFillet());
  const int allFaces = AllFaceReferences(toFillet.get(), iLevel);
  for (int i = 1; i <= specRibbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(specRibbons[i].get());
    if (!ribbon) ZOVThrowNullPointer();
    // One stored ribbon can give several operator ribbons or none. This marks where its own begin,
    // so the loop below sets up just these and not those of the ribbons before it.
    const size_t before = ioInputs.ribbons.size();
    // Kept edges are passed only while no operator ribbon exists yet; ribbons made after the first
    // get the empty list, so the edges are not given twice.
    DynRibbonsOf(specRibbons[i], iInputBody, ioInputs.ribbons.empty() ? keep : none, ioInputs.ribbons,
                 &ioInputs.unfilleted, allFaces, variable);
    const int propagation = Integer(ZOVISpecAttrAccess_var(specRibbons[i].get()).get(),
                                    ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), 0);
    const int corner = GetTransitionalCornerMode();
    const int ribbonLevel = ZOVMfAlgoConfigServices::GetLevel(GetSpecObject().get(), ModifFillet1);
    for (size_t k = before; k < ioInputs.ribbons.size(); ++k) {
      ZOVDynFilletRibbon* r = ioInputs.ribbons[k];
      if (!r) continue;
      if (variable == 1) r->SetVariable(1);
      ZOVISpecObject_var spine;
      // The spine is used for bitangency 1 alone. If the spine feature has no body, the ribbon is
      // left without tool and spine.
      if (bitangency == 1 && SUCCEEDED(GetSpine(spine)) && spine)
        if (ZOVBody_var body = SpineBody(iFactory, iConfig, spine, ribbonLevel, ioInputs)) {
          r->SetFilletTool(1);
          r->SetSpine(body.get());
        }
      // The operator keeps the ribbon: the settings below reach it after it was handed over.
      ioOperator.AppendRibbon(r);
      if (corner == 1) r->SetReconfigFillFunction(ZOVDynC1SingleFaceFilling, true);
      int trim = 0, cliff = 0;
      // Propagation 2 and trim mode 1 each switch automatic propagation on. Neither test switches
      // it off, so one of them is enough.
      if (propagation == 2) r->SetPropagAutoMode(ZOVDynPropagAutoOn);
      GetTrimRibbonMode(trim);
      if (trim == 1) r->SetPropagAutoMode(ZOVDynPropagAutoOn);
      GetCliffEdgeMode(cliff);
      r->SetKeepEdgeMode(cliff == 1 ? ZOVDynKeepEdgeOff : ZOVDynKeepEdgeOn);
      if (ribbonLevel >= 1) r->SetKeepEdgeSameConvexityMode(ZOVDynKeepEdgeSameConvexity);
    }
  }
}

// From level 11 on the spine's wire is cleaned once per build and shared by the ribbons. The flag
// in ioInputs records that this was done even when cleaning gave back the spine's own body;
// cleanedSpine is empty then and the own body is returned. Below level 11 the body is used as it
// is.
ZOVBody_var ZOVPrtEdgeFillet::SpineBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                        const ZOVISpecObject_var& iSpine, int iRibbonLevel, OperatorInputs& ioInputs) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> own(iSpine->GetImplementationValue("ZOVBody"));
  ZOVBody_var spineBody(own && own->Size() ? dynamic_cast<ZOVBody*>((*own)[1].get()) : nullptr);
  if (iRibbonLevel < 11) return spineBody;
  if (ioInputs.cleaned) return ioInputs.cleanedSpine ? ioInputs.cleanedSpine : spineBody;
  ZOVBody_var cleaned = CleanWire(iFactory, iSpine, iConfig);
  if (!cleaned) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ioInputs.cleaned = true;
  if (cleaned.get() != spineBody.get()) ioInputs.cleanedSpine = cleaned;
  return cleaned;
}

// Can be non-zero only for a fillet of type 1 with two ribbons or more that is not validated or
// uses corner mode 1. The extension then tells whether the radii differ along one chain; a single
// ribbon is not asked about.
int ZOVPrtEdgeFillet::VariableRibbonsFlag(ZOVBody* iInputBody) {
  if (GetFilletType() != 1) return 0;
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  const bool unvalidated = ext && ext->GetVarFilletValidation() == 0;
  const int ribbonCount = Access() ? Access()->GetListSize(ZOVKeySetPym::GetKeyEdgeFilletRibbonList()) : 0;
  if ((GetTransitionalCornerMode() == 1 || unvalidated) && ribbonCount > 1 && ext)
    return ext->HasDifferingRadiiOnChain(ZOVBody_var(iInputBody));
  return 0;
}

// Lists, each once, the ribbons of two or more objects on which a setback's edge lies. Nothing is
// listed from level 125 on, for a type other than 0, or while the type reads as unset.
ZOVListValZOVISpecObject_var ZOVPrtEdgeFillet::SetbackRibbons(int iLevel) {
  ZOVListValZOVISpecObject_var found;
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  if ((ext && ext->IsFilletTypeUnset() != 0) || GetFilletType() != 0 || iLevel >= 125) return found;
  ZOVListValZOVISpecObject_var vertices;
  // When the number of vertices listed differs from the stored count, no ribbon is repeated at
  // all.
  if (FAILED(GetBlendVertices(vertices)) || vertices.Size() != GetBlendVertexCount()) return found;
  for (int v = 1; v <= vertices.Size(); ++v) {
    ZOVIPrtBlendVertex_var vertex(vertices[v].get());
    if (!vertex) continue;
    ZOVListValZOVISpecObject_var setbacks;
    if (FAILED(vertex->GetSetBacks(setbacks))) continue;
    const int count = vertex->GetSetBackCount();
    for (int j = 1; j <= count && j <= setbacks.Size(); ++j) {
      ZOVIPrtSetBack_var setback(setbacks[j].get());
      if (!setback) continue;
      ZOVISpecObject_var constraint, parameter, element, edge, point, radius;
      setback->GetFilletCstAndValue(constraint, parameter);
      if (ZOVIPrtFilletCst_var cst = ZOVIPrtFilletCst_var(constraint.get())) cst->GetInputs(element, edge, point, radius);
      ZOVIPrtEdgeRibbon_var ribbon;
      if (!edge || FAILED(FindRibbonOfObject(ZOVIMfBRepFeature_var(ZOVIMfRedge_var(edge.get()).get()), ribbon)))
        continue;
      ZOVISpecObject_var held(ribbon.get());
      bool listed = false;
      for (int k = 1; k <= found.Size() && !listed; ++k)
        listed = ZOVSpecObject::NativeOf(found[k].get()) == ZOVSpecObject::NativeOf(held.get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
      // A ribbon with a single object is not repeated: two setbacks on a ribbon of three edges add
      // that ribbon once, a setback on a ribbon of one edge adds nothing.
      if (!listed && objects && objects->Size() >= 2) found.Append(held);
    }
  }
  return found;
}

HRESULT ZOVPrtEdgeFillet::FindRibbonOfObject(const ZOVIMfBRepFeature_var& iObject, ZOVIPrtEdgeRibbon_var& oRibbon) {
  if (!iObject) return E_FAIL;
  oRibbon = ZOVIPrtEdgeRibbon_var();
  // The cells a reference gives are held for the caller: each is released once read.
  struct HeldCells {
    std::unique_ptr<ZOVListPtrZOVCell> list;
    ~HeldCells() {
      if (list)
        for (ZOVCell* c : *list)
          if (c) c->Release();
    }
  };
  HeldCells cells;
  // Not guarded: an error while reading the object searched for goes to the caller, whereas a
  // ribbon object that cannot be decoded below is just passed over.
  cells.list.reset(iObject->GetCells(ZOVISpecObject_var()));
  if (!cells.list || !cells.list->Size()) return E_FAIL;
  ZOVListValZOVISpecObject_var ribbons = Ribbons();
  for (int i = 1; i <= ribbons.Size(); ++i) {
    ZOVIPrtEdgeRibbon_var ribbon(ribbons[i].get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; objects && k <= objects->Size(); ++k) {
      ZOVIMfBRepFeature_var object((*objects)[k].get());
      if (!object) continue;
      HeldCells own;
      ZOVTry { own.list.reset(object->GetCells(ZOVISpecObject_var())); }
      ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
      ZOVEndTry;
      // One common cell is enough, and the first ribbon in list order wins. Comparing cells
      // instead of references lets two different references to one edge find the same ribbon.
      for (int c = 1; own.list && c <= own.list->Size(); ++c)
        if (cells.list->Locate((*own.list)[c])) {
          oRibbon = ribbon;
          return S_OK;
        }
    }
  }
  return E_FAIL;
}

void ZOVPrtEdgeFillet::ThrowOnUnfilleted(const ZOVListValZOVISpecObject_var& iUnfilleted, bool iForItself) {
  // A ribbon with edges and no usable radius fails on its edges rather than staying sharp.
  if (!iUnfilleted.Size()) return;
  ZOVPrtFilletInputError* error = new ZOVPrtFilletInputError("PrtFilletInp2");
  for (int i = 1; i <= iUnfilleted.Size(); ++i) error->AddSickFeature(iUnfilleted[i].get());
  // The sick edges are attached before either throw, so both ways name them: as the fillet's own
  // update error, or as a plain error for the caller that builds it.
  if (iForItself) ZOVPrtThrowUpdateError(GetSpecObject().get(), error);
  ZOVThrow(error);
}

void ZOVPrtEdgeFillet::FailOrWarnWithoutRibbon(bool iForItself) {
  // The warning is added in each case. The failure follows only for tangent or minimal
  // propagation; with any other the method returns and the build goes on without a body from the
  // operator.
  if (ZOVIMfSynchroFailureReportMng_var report = Warnings())
    report->AddWarning(GetSpecObject().get(), ZOVMsgCatalog::BuildMessage(kMsgCatalog, "PrtInt6"));
  int p = GetCommonPropagation();
  if (p != ZOVPrtFilletTangency && p != ZOVPrtFilletMinimal) return;
  ZOVPrtFilletInputError* error = new ZOVPrtFilletInputError("PrtFilletInp2");
  if (iForItself) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
    for (int i = 1; i <= objects->Size(); ++i) {
      ZOVIMfBRep_var brep((*objects)[i].get());
      // Only objects that no longer resolve in the input are named; the error can come without a
      // sick feature when each of them still resolves.
      if (brep && brep->GetStatus(FeatureIn()) != MfBRepValid) error->AddSickFeature((*objects)[i].get());
    }
    ZOVPrtThrowUpdateError(GetSpecObject().get(), error);
  }
  ZOVThrow(error);
}

// Adds the corners, runs the operator and deals with what depends on the run: failure geometry,
// tracks, warnings and the journal. The result body is returned in the same way for a fillet built
// for itself and for a caller's; only the work after the early return differs.
ZOVBody* ZOVPrtEdgeFillet::RunOperator(ZOVIVebbDynAdvancedFillet& ioOperator, ZOVBody* iInputBody,
                                       OperatorInputs& ioInputs, const FilletOptions& iOptions, int iLevel,
                                       bool iForItself, ZOVTopData* iTopData) {
  if (!iForItself) ioOperator.SetCallerBuildMode();
  // The corners are built before the run from the operator's factory and configuration. They stay
  // in ioInputs, so they are freed after a failed run as well.
  CreateBlendVertices(ioOperator.GetFactory(), ioOperator.GetSoftwareConfiguration(), &ioOperator, iInputBody,
                      ioInputs.corners);
  if (ioInputs.corners.Size()) ioOperator.SetBlendVertices(ioInputs.corners);
  ZOVBody* result = nullptr;
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept;
  try {
    result = RunPrepared(ioOperator, iInputBody, iOptions, iLevel, iTopData, kept);
  } catch (ZOVError* e) {
    // The geometry the run failed on, for a fillet of its own.
    int workShop = 0;
    GetFilletWorkShop(workShop);
    // The bodies at which the run failed come from the error, so they are extracted before it is
    // thrown on.
    if (workShop != 5) ExtractFailureGeometry(e);
    throw;
  }
  if (TracksWanted()) {
    // Reset to 0 so that the tracks are computed for this run. Side 2 is tried first; a result or
    // a refusal sets the state to 1, and the call for side 1 then returns at once. Side 1 is thus
    // a second try, for when the face on side 2 could not decide which chain is which.
    _trackState = 0;
    ComputeRibbonTracks(2, iTopData, iInputBody, result);
    ComputeRibbonTracks(1, iTopData, iInputBody, result);
  } else {
    // Tracks of an earlier build go when they are no longer wanted, and the request is withdrawn
    // so that BuildRibbonTracks makes none.
    DeleteRibbonTracks();
    _tracksRequested = false;
  }
  ioOperator.CompleteRun();
  // What follows concerns a fillet built for itself: its warnings, and the journal put in terms of
  // its input.
  if (!iForItself) return result;
  int cliff = 0;
  GetCliffEdgeMode(cliff);
  if (cliff == 0 && iLevel >= 8) ReportDiagnostic("PrtFilletInp28", 0);
  // An object to fillet that no longer resolves by itself: one warning.
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  for (int i = 1; i <= objects->Size(); ++i) {
    ZOVIMfBRep_var brep((*objects)[i].get());
    if (brep && !ZOVIMfIntersectionEdge_var((*objects)[i].get()) && brep->IsValid(ZOVISpecObject_var()) == 0) {
      ReportDiagnostic("PrtFilletInp33", 0);
      break;
    }
  }
  // Comes last because it replaces operands in the journal, while the tracks above read the faces
  // and edges as the run reported them.
  RewriteJournalOperands(iTopData ? iTopData->GetJournal() : nullptr, iInputBody, kept ? kept->Size() : 0, iLevel);
  return result;
}

ZOVBody* ZOVPrtEdgeFillet::RunPrepared(ZOVIVebbDynAdvancedFillet& ioOperator, ZOVBody* iInputBody,
                                       const FilletOptions& iOptions, int iLevel, ZOVTopData* iTopData,
                                       std::unique_ptr<ZOVListValZOVISpecObject_var>& oKept) {
  int cliffMode = 0;
  GetCliffEdgeMode(cliffMode);
  // Handed back to the caller, which needs the number of kept edges after the run to decide on
  // rewriting the journal.
  oKept.reset(GetKeepEdges());
  if (WantsContinuity(cliffMode, oKept ? oKept->Size() : 0, iOptions))
    ioOperator.SetContinuityLevel(1, 0.0);
  if (iLevel >= 11) ioOperator.SetLevel11Option(1);
  // An optional attribute: when it is absent, without value or 0, the operator keeps its default.
  if (ZOVISpecAttribute_var g1 = GetSpecObject()->GetAttribute("G1Activation")) {
    int value = 0;
    if (g1->HasValue() && Access()) Access()->GetIntegerValue(g1.get(), value);
    if (value != 0) ioOperator.SetG1Activation();
  }
  ZOVUnicodeString trace;
  // Set up after the other options and right before the run. The context taken next is held until
  // the end of the method, so that the trace can still be reported once the operator has run.
  ZOVTeskApplicativeFastRunServices::InitializeRoxOperatorForFastUpdate(GetSpecObject().get(), iTopData, &ioOperator,
                                                                        trace, true);
  const ZOVContextForFastRunHold context(ioOperator.GetContextForFastRun(true));
  ioOperator.Run();
  if (context)
    ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) { d->TraceFastRunContext("ZOVIVebbDynAdvancedFillet", trace); });
  ZOVBody* result = ioOperator.GetResult();
  ZOVMbiDebugReport([&](ZOVIMbiDebugServices* d) {
    ZOVListValZOVBaseUnknown_var inputs;
    if (iInputBody) inputs.Append(ZOVBaseUnknown_var(iInputBody));
    d->TraceOperatorRun(inputs, "ZOVIVebbDynAdvancedFillet", result, iTopData);
  });
  // Fillets below level 130 keep the journal as the operator wrote it. From level 135 AddLimits
  // gives the operator tags, and mode 1 finds a limit by its number; mode 0, for 130 to 134,
  // counts positions.
  if (ZOVPrtSwitch(ZOVSwitch_prt_plane_fillet) && iLevel >= 130 && iTopData && iTopData->GetJournal())
    RepairPlaneLimitJournal(*iTopData->GetJournal(), iLevel >= 135 ? 1 : 0);
  return result;
}

void ZOVPrtEdgeFillet::RewriteJournalOperands(ZOVRoxJournalList* iJournal, ZOVBody* iInputBody, int iKeptCount,
                                              int iLevel) {
  if (!iJournal) return;
  // Kept edges call for the rewriting in any case. Without them, one suitable journal entry is
  // enough from level 3 on; below level 3 the journal stays as it is.
  bool rewrite = iKeptCount > 0;
  if (!rewrite && iLevel >= 3) {
    // A round made from a face and an edge.
    iJournal->Tass();
    for (ZOVRoxJournal* entry = iJournal->Next(); entry && !rewrite; entry = iJournal->Next(entry)) {
      ZOVRoxJournalItem* item = entry->CastToReportItem();
      if (!item || item->GetType() != 21 || item->GetFirstObjs()->Size() != 2) continue;
      const ZOVCell* a = dynamic_cast<const ZOVCell*>((*item->GetFirstObjs())[1]);
      const ZOVCell* b = dynamic_cast<const ZOVCell*>((*item->GetFirstObjs())[2]);
      // A face and an edge have the dimensions 2 and 1, which add up to 3. Two faces give 4 and
      // two edges give 2, so entries made from operands of one kind do not count.
      rewrite = a && b && a->GetDimension() + b->GetDimension() == 3 && a->GetDimension() != b->GetDimension();
    }
  }
  if (!rewrite) return;
  ZOVTopJournalTools tools(iJournal);
  tools.AddInputBody(iInputBody);
  tools.ReplaceOperandes();
}

// Continuity asked of the operator: sharp edges removed with no cliff edge kept and no kept edge, or a
// conic or chordal section.
bool ZOVPrtEdgeFillet::WantsContinuity(int iCliff, int iKeepCount, const FilletOptions& iOptions) {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  const int sharp = ext ? ext->GetSharpEdgeRemoval() : 0;
  // The second condition overrides the first: with its switch on and a roxLevel of 5279 or more,
  // removing sharp edges is enough by itself, even when cliff edges or single edges are kept.
  return (sharp && iCliff && iKeepCount == 0) ||
         (sharp && ZOVPrtSwitch(ZOVSwitch_prt_force_Sharp_removal) && iOptions.roxLevel >= 5279) ||
         iOptions.conicMode != 0 || iOptions.chordal;
}

double ZOVPrtEdgeFillet::StoredConicRatio() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* ratio = ZOVKeySetPym::GetKeyEdgeFilletConicRatio();
  if (access && access->HasAttribute(ratio) && access->GetSpecObject(ratio)) return StoredValue(access->GetSpecObject(ratio));
  // A fillet without a stored ratio uses the middle value, which passes the range test in
  // CheckFilletOptions.
  return 0.5;
}

// Sets up an operator and its ribbons as a build does, but does not run it. ioRibbons receives
// pointers to ribbons the operator owns, so they are valid only as long as the operator. An error
// on the way is swallowed: the answer is S_OK, with what had been made until then in the outputs.
HRESULT ZOVPrtEdgeFillet::ComputePreviewRibbons(ZOVIVebbDynAdvancedFillet** ioOperator,
                                                ZOVListPtrZOVDynFilletRibbon& ioRibbons) {
  if (!ioOperator) return E_INVALIDARG;
  ZOVISpecObject_var spec = GetSpecObject();
  // The operator's top data (the stored configuration, no journal) goes to the operator's owner with it.
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec.get()));
  const int level = config ? config->GetModificationLevel(ModifFillet1) : 0;
  std::unique_ptr<ZOVTopData> data(new ZOVTopData(config));
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVBaseUnknown_var in = inOut ? inOut->GetBodyInOnCurrentContext() : ZOVBaseUnknown_var();
  ZOVBody* input = dynamic_cast<ZOVBody*>(in.get());
  ZOVGeoFactory* factory = input ? input->GetFactory() : nullptr;
  ZOVIPrtEdgeFillet_var ext(spec.get());
  ZOVTry {
    int chordalMode = 0;
    if (ext) ext->GetChordalMode(&chordalMode);
    if (input && ZOVVebbTopTools::IsARoxExactTopology(input) == 1) {
      *ioOperator = ZOVVebbCreateDynAdvancedFillet(factory, data.get(), input);
      // The holder gives the top data up only once an operator exists; without one it deletes the
      // data on return.
      if (*ioOperator) data.release();
    }
    ZOVIVebbDynAdvancedFillet* op = *ioOperator;
    if (op && ext) {
      if (level >= 20) {
        const int p = GetPropagationType();
        if (p == 0) op->SetFilletLongPropagation();
        else if (level >= 21 && p >= 3 && p <= 7) op->SetPropagationOption(true);
      }
      int conicMode = 0;
      ext->GetConicMode(&conicMode);
      int trim = 0, cliff = 0;
      GetTrimRibbonMode(trim);
      GetCliffEdgeMode(cliff);
      std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
      ZOVListValZOVISpecObject_var specRibbons = Ribbons();
      for (int i = 1; i <= specRibbons.Size(); ++i) {
        ZOVIPrtEdgeRibbon_var ribbon(specRibbons[i].get());
        const int type = ribbon ? ribbon->GetFilletType() : -1;
        ZOVListPtrZOVDynFilletRibbon made;
        if (type == 0)
          made = ext->CreateDynRibbons(factory, specRibbons[i], input, AllFaceReferences(objects.get(), level));
        else if (type == 1)
          made = ext->CreateVariableDynRibbons(factory, specRibbons[i], input, 0);
        const int propagation =
            Integer(ZOVISpecAttrAccess_var(specRibbons[i].get()).get(), ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), 0);
        const int corner = GetTransitionalCornerMode();
        for (int k = 1; k <= made.Size(); ++k) {
          ZOVDynFilletRibbon* r = made[k];
          if (!r) continue;
          // The operator takes the ribbon over, so its entry in the local list is emptied and the
          // options below are set through the pointer alone.
          op->AppendOwned(r);
          made[k] = nullptr;
          if (corner == 1) r->SetReconfigFillFunction(ZOVDynC1SingleFaceFilling, true);
          if (propagation == 2) r->SetPropagAutoMode(ZOVDynPropagAutoOn);
          if (trim == 1) r->SetPropagAutoMode(ZOVDynPropagAutoOn);
          if (cliff == 0) r->SetKeepEdgeMode(ZOVDynKeepEdgeOn);
          else if (cliff == 1) r->SetKeepEdgeMode(ZOVDynKeepEdgeOff);
          if (level >= 1) r->SetKeepEdgeSameConvexityMode(ZOVDynKeepEdgeSameConvexity);
          ioRibbons.Append(r);
        }
      }
      if (ioRibbons.Size()) {
        // Follows WantsContinuity without its forced removal, since the preview has no Rox level
        // to test. A change to the conditions there concerns this line too.
        const bool sharp = ext->GetSharpEdgeRemoval() != 0 && cliff != 0 && !(kept && kept->Size());
        if (sharp || conicMode != 0 || chordalMode != 0) op->SetContinuityLevel(1, 0.0);
        if (level >= 11) op->SetLevel11Option(1);
      }
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return S_OK;
}

bool ZOVPrtEdgeFillet::IsFunctionalFather(const ZOVISpecObject_var& iFather) {
  return ZOVIPrtFunctionalFillet_var(iFather.get()) != nullptr;
}

// Records on the feature whether the failed run has bodies to show at a corner and, when state 2
// asked for them, puts them into a new geometrical set as datums. Answers the number of bodies
// extracted, 0 when none was asked for or found.
int ZOVPrtEdgeFillet::ExtractFailureGeometry(ZOVError* iError) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtEdgeFillet_var ext(spec.get());
  int reason = 0;
  if (ext) ext->GetFailureGeometryState(reason);
  ZOVListPtrZOVBody bodies;
  if (auto* error = dynamic_cast<ZOVTopOpInError*>(iError)) {
    const ZOVListPtrZOVRoxDiagnosis* diagnoses = error->GetDiagnosisList();
    // Bodies are taken only from an error with a single diagnosis that names the corner's surface
    // or track; with several diagnoses none is taken.
    if (diagnoses && diagnoses->Size() == 1) {
      const std::string name = (*diagnoses)[1]->GetName();
      if (name == ZOVTopErrors::VertexBlendSurface.diagnosis || name == ZOVTopErrors::VertexBlendTrack.diagnosis)
        (*diagnoses)[1]->GetLocation(bodies);
    }
  }
  const int count = bodies.Size();
  // The state was read above, before it is overwritten here. Three bodies without a request record
  // 1 and stop; three bodies with state 2 record 0 and go on to make three datums; no body records
  // 0.
  int recorded = count > 0 && reason != 2 ? 1 : 0;
  if (ext) ext->SetFailureGeometryState(&recorded);
  if (count == 0 || reason != 2 || !ext) return 0;
  // Asked for: a geometrical set of the part named after the fillet, one datum per location body.
  ZOVBaseUnknown_var container = spec->GetFeatContainer();
  ZOVIMechanicalRootFactory_var root(container.get());
  ZOVIAlias_var alias(spec.get());
  ZOVMsgCatalog catalog;
  ZOVUnicodeString name = catalog.LoadMsgCatalog("PymNLS") ? catalog.GetCatalogMsg("ExtractGeometry")
                                                          : ZOVUnicodeString("ExtractGeometry");
  name += ZOVUnicodeString("(") + (alias ? alias->GetAlias() : ZOVUnicodeString()) + ZOVUnicodeString(")");
  ZOVISpecObject_var father = spec->GetFather();
  ZOVISpecObject_var set;
  if (root) {
    if (ZOVMecModServices::IsAnOGS(father.get()) || ZOVMecModServices::IsAnHybridTool(father.get()))
      root->CreateOrderedGeometricalSet(name, spec.get(), set, -1);
    else
      root->CreateGeometricalSet(name, spec.get(), set, -1);
  }
  ZOVIDescendants_var children(set.get());
  ZOVILudFactory_var datums(container.get());
  // The children come from the new set, so a set that could not be created ends here with the
  // null-pointer error before a datum is made.
  if (!children || !datums) ZOVThrowNullPointer();
  for (ZOVBody* body : bodies) {
    ZOVISpecObject_var datum = datums->CreateDatum();
    ZOVIMfScopeAccess_var scope(datum.get());
    ZOVILineicGraphicProperties_var lines(datum.get());
    if (!scope || !lines) ZOVThrowNullPointer();
    scope->CreateScopeAndNodes(body);
    lines->SetLineicGraphicProperties(0, 255, 0);
    children->AddChild(datum.get());
    datum->Update(ZOVBaseUnknown_var());
  }
  return count;
}

// Finds the error to show for the one caught; null means that the caught one stands. The order of
// the tests matters: input errors are settled first, then unresolved references, then broken
// objects, and the operator's own errors come last with bad edges looked for before a failure
// reason is recorded.
ZOVError* ZOVPrtEdgeFillet::BuildErrorOf(ZOVError* iError, bool iForItself) {
  if (dynamic_cast<ZOVPrtInputError*>(iError)) return nullptr;
  if (dynamic_cast<ZOVReportInternalError*>(iError)) return iForItself ? UnresolvedInputsError(iError) : nullptr;
  // A broken object: the caller gets it again when every object to fillet is up to date.
  if (dynamic_cast<ZOVTopObjInternalError*>(iError)) return iForItself ? nullptr : StaleObjectError();
  const bool inError = dynamic_cast<ZOVTopOpInError*>(iError) != nullptr;
  if (!iForItself) return inError || dynamic_cast<ZOVTopOpIntError*>(iError) ? CallerErrorOf(inError) : nullptr;
  if (inError || dynamic_cast<ZOVTopOpIntError*>(iError)) {
    // When edges are bad the answer names them and returns at once, so no failure reason is
    // recorded for the radius.
    ZOVListValZOVISpecObject_var bad = BadEdges();
    if (bad.Size()) {
      ZOVPrtFilletInputError* error = new ZOVPrtFilletInputError("PrtFilletInp1");
      for (int i = 1; i <= bad.Size(); ++i) error->AddSickFeature(bad[i].get());
      return error;
    }
    // A constant fillet the operator could not make records failure reason 3.
    ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
    int conic = 0;
    if (ext) ext->GetConicMode(&conic);
    const long id = inError ? ZOVTopErrors::FilletNotMade.id : ZOVTopErrors::FilletFailure.id;
    // Reason 3 needs a radius that is constant and a section that is not conic; for other fillets
    // the error stands without a recorded reason.
    if (iError->GetId() == id && IsRadiusConstant() && conic == 0 && ext) {
      int reason = 3;
      ext->SetFailureGeometryState(&reason);
    }
    return nullptr;
  }
  // An interrupted operator is the host's own failure, set on the feature object.
  auto* rox = dynamic_cast<ZOVRoxInputError*>(iError);
  if (iForItself && rox && rox->GetId() == ZOVTopErrors::InterruptedOperator.id &&
      std::string(rox->GetErrorName()) == ZOVTopErrors::InterruptedOperator.diagnosis)
    __CatchPrtError_Free_Leak(GetSpecObject().get(), iError);
  if (iError->GetId() != 4600) return nullptr;
  return ZOVPrtNewUpdateErrorOfKey("PrtFilletInp39");
}

// A reference that no longer resolved: the caught message, with the inputs that no longer resolve as
// sick features (the objects to fillet only when the propagation is not 4).
ZOVError* ZOVPrtEdgeFillet::UnresolvedInputsError(ZOVError* iError) {
  ZOVMfErrUpdate* update = ZOVMfNewUpdateErrorFrom(iError);
  const ZOVISpecObject_var featureIn = FeatureIn();
  auto lost = [](const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iContext) {
    ZOVIMfBRep_var brep(iObject.get());
    return brep && brep->GetStatus(iContext) != MfBRepValid;
  };
  const int propagation = GetCommonPropagation();
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  // The propagation is tested in the loop condition, so at 4 no object to fillet is named, while
  // kept edges, limits and points are still looked at.
  for (int i = 1; propagation != 4 && i <= objects->Size(); ++i)
    if (lost((*objects)[i], featureIn)) update->AddSickFeature((*objects)[i].get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(GetKeepEdges());
  for (int i = 1; kept && i <= kept->Size(); ++i)
    if (ZOVIMfRedge_var((*kept)[i].get()) && lost((*kept)[i], featureIn)) update->AddSickFeature((*kept)[i].get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(GetLimitingElements());
  for (int i = 1; limits && i <= limits->Size(); ++i) {
    const ZOVISpecObject_var& limit = (*limits)[i];
    const bool surface = ZOVIMfRsur_var(limit.get()) || ZOVIMfFsur_var(limit.get());
    // Limits are tested without a context, unlike the filleted objects, kept edges and points,
    // which have to resolve in the fillet's input. Elements that are neither faces nor vertices
    // are not named.
    if ((surface || ZOVIMfFvertex_var(limit.get())) && lost(limit, ZOVISpecObject_var())) update->AddSickFeature(limit.get());
  }
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(GetRadiusPoints());
  for (int i = 1; points && i <= points->Size(); ++i) {
    const ZOVISpecObject_var& point = (*points)[i];
    const bool vertex = ZOVIMfBorderFvertex_var(point.get()) || ZOVIMfWireFvertex_var(point.get()) ||
                        ZOVIMfFvertex_var(point.get());
    if (vertex && lost(point, featureIn)) update->AddSickFeature(point.get());
  }
  return update;
}

ZOVError* ZOVPrtEdgeFillet::StaleObjectError() {
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  // The first object that is not up to date settles the answer; null means that no such object was
  // found.
  for (int i = 1; i <= objects->Size(); ++i) {
    const ZOVISpecObject_var& object = (*objects)[i];
    if (object && !object->IsUpToDate(ZOVBaseUnknown_var())) return new ZOVPrtInternalError("PrtInt1");
  }
  return nullptr;
}

// A caller gets the bad-edge error, or an internal error when an input was not up to date; else its own.
ZOVError* ZOVPrtEdgeFillet::CallerErrorOf(bool iInputError) {
  if (BadEdges().Size()) return new ZOVPrtFilletInputError("PrtFilletInp1");
  return iInputError ? nullptr : StaleObjectError();
}

// Throws when an input makes the build impossible. False comes back in one case only: a variable
// fillet without radius points that is built for a caller, where the same state throws for a
// fillet built for itself.
bool ZOVPrtEdgeFillet::CheckInputs(bool iForItself) {
  auto inactive = [](const ZOVISpecObject_var& iElement) {
    ZOVIMechanicalProperties_var properties(iElement.get());
    return properties && properties->IsInactive();
  };
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(GetLimitingElements());
  for (int i = 1; limits && i <= limits->Size(); ++i)
    if (inactive((*limits)[i])) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  ZOVISpecObject_var parting = PartingElement();
  if (parting && inactive(parting)) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  if (GetFilletType() != 1) return true;
  // A variable fillet needs radius points, each standing somewhere; the walk ends at a border vertex
  // whose reference no longer resolves.
  std::unique_ptr<ZOVListValZOVISpecObject_var> points(GetRadiusPoints());
  if (!points) return true;
  if (points->Size() == 0) {
    if (iForItself) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    return false;
  }
  for (int i = 1; i <= points->Size(); ++i) {
    const ZOVISpecObject_var& point = (*points)[i];
    // GetRadiusPoints keeps an empty entry for a radius standing nowhere, which is how such a
    // radius is noticed here.
    if (!point) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    ZOVIMfBorderFvertex_var border(point.get());
    if (border && border->GetStatus(ZOVISpecObject_var()) != MfBRepValid) break;
  }
  return true;
}

void ZOVPrtEdgeFillet::CheckSpineAndBody(int iLevel) {
  int bitangency = 0;
  ZOVISpecObject_var spine;
  GetBitangencyType(bitangency);
  GetSpine(spine);
  // Bitangency 1 rolls the ribbons along the spine, so a missing spine is refused.
  if (bitangency == 1 && !spine) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  // The error geometry of a former build goes before the body and history check.
  if (ZOVIUpdateError_var updateError = ZOVIUpdateError_var(GetSpecObject().get()))
    DeleteTopoBody(GetSpecObject(), updateError->GetUpdateError(), nullptr);
  const int propagation = GetCommonPropagation();
  // Only propagations 4 and 7 are checked against the body and the order of features, and only
  // from level 101 on, so older fillets are not newly refused.
  if (iLevel < 101 || (propagation != 4 && propagation != 7)) return;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVListValZOVISpecObject_var notInBody, afterFillet;
  CheckSameBodyAndLinearity(spec, notInBody, afterFillet);
  if (notInBody.Size()) ZOVThrow(new ZOVPrtInputError("PrtInp3"));
  if (afterFillet.Size()) ZOVThrow(new ZOVPrtInputError("PrtInp4"));
}

void ZOVPrtEdgeFillet::StartBuild() {
  // A request to extract the failure geometry (2) waits for the build that fails at a corner.
  int reason = 0;
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  // A fillet not validated yet keeps -99 in the current form.
  if (ext && ext->GetVarFilletValidation() == -99) {
    int state = -99;
    ext->SetVarFilletValidation(&state);
  }
  // Any other state left by an earlier build is set back to 0, so that a reason read after this
  // build belongs to this build.
  if (ext && ext->GetFailureGeometryState(reason) != 2) {
    reason = 0;
    ext->SetFailureGeometryState(&reason);
  }
}

bool ZOVPrtEdgeFillet::CheckBuildInputs(bool iForItself) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  if (objects->Size() == 0) {
    // Nothing to fillet is an error for a fillet built for itself; a caller just gets false and no
    // error.
    if (iForItself) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    return false;
  }
  return CheckInputs(iForItself);
}

void ZOVPrtEdgeFillet::OpenBuild(bool iForItself) {
  // The former tracks are emptied at the start, so a build that fails later does not leave the
  // edges of an older result in them.
  if (iForItself) ResetRibbonTracks();
}

void ZOVPrtEdgeFillet::ResultStored(ZOVSoftwareConfiguration* iConfiguration, ZOVBody* iResult) {
  PublishRibbonTracks(iConfiguration, ZOVBody_var(iResult));
}

void ZOVPrtEdgeFillet::EndCompute(ZOVSoftwareConfiguration* iConfiguration) {
  // A missing configuration counts as level 0, at which the spine is still checked but the body
  // and the order of features are not.
  CheckSpineAndBody(iConfiguration ? iConfiguration->GetModificationLevel(ModifFillet1) : 0);
}

int ZOVPrtEdgeFillet::FilletLevel() {
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetSpecObject()));
  return config ? config->GetModificationLevel(ModifFillet1) : 0;
}

namespace {
// A limiting element kept in the report: neither a face reference nor a point on an edge.
bool KeptLimit(const ZOVISpecObject_var& iElement) {
  return iElement && !ZOVIMfRsur_var(iElement.get()) && !ZOVIMfPointOnEdge_var(iElement.get());
}
}  // namespace

void ZOVPrtEdgeFillet::CleanElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) {
  // Elements and names form pairs by position, so both lists have to grow together; each element
  // gets the name "None".
  auto add = [&](const ZOVISpecObject_var& iElement) {
    ioElements.Append(ZOVBaseUnknown_var(iElement.get()));
    ioNames.Append("None");
  };
  if (FilletLevel() >= 2) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> limits(GetLimitingElements());
    for (int i = 1; limits && i <= limits->Size(); ++i)
      if (KeptLimit((*limits)[i])) add((*limits)[i]);
  }
  ZOVISpecObject_var parting = PartingElement();
  if (parting && !ZOVIMfRsur_var(parting.get())) add(parting);
  ZOVISpecObject_var spine;
  GetSpine(spine);
  if (spine) add(spine);
}

bool ZOVPrtEdgeFillet::StoreElements(ZOVListValZOVBaseUnknown_var& ioElements, ZOVListValZOVUnicodeString& ioNames) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(GetLimitingElements());
  // Nothing is appended when this answers false, so the caller's lists are unchanged without
  // limits or below level 2.
  if (!limits || limits->Size() == 0 || FilletLevel() < 2) return false;
  for (int i = 1; i <= limits->Size(); ++i) {
    if (!KeptLimit((*limits)[i])) continue;
    ioElements.Append(ZOVBaseUnknown_var((*limits)[i].get()));
    ioNames.Append("None");
  }
  if (TrimSupportMode() == 1) {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVISpecAttribute_var resultIn = spec ? spec->GetAttribute("ResultIN") : ZOVISpecAttribute_var();
    // An entry is appended even when the attribute holds nothing, as an empty one, so that
    // elements and names keep the same length.
    ioElements.Append(resultIn && resultIn->HasValue() ? resultIn->GetObject(0) : ZOVBaseUnknown_var());
    ioNames.Append("None");
  }
  return true;
}

ZOVBody* ZOVPrtEdgeFillet::ResultWithoutBody(ZOVBody* iInputBody) {
  const int propagation = GetCommonPropagation();
  // At these propagations there is no result without fillet faces. At another one, 4 for instance,
  // the input passes through as a copy, so a fillet that finds nothing to round leaves the shape
  // as it was.
  if (propagation == 0 || propagation == 1 || propagation == 8 || propagation == 9) return nullptr;
  return ZOVMfTopoServices::CopyBody(iInputBody);
}

// A ribbon of type 1 gives one operator ribbon at most; if it has no usable radius its objects go
// to ioUnfilleted, from which ThrowOnUnfilleted makes the error. Other ribbons may give several.
// iKeep and iVariable serve the variable way only, iSortBorders the constant one.
void ZOVPrtEdgeFillet::DynRibbonsOf(const ZOVISpecObject_var& iRibbon, ZOVBody* iInputBody,
                                    const ZOVListPtrZOVCell& iKeep, std::vector<ZOVDynFilletRibbon*>& ioRibbons,
                                    ZOVListValZOVISpecObject_var* ioUnfilleted, int iSortBorders, int iVariable) {
  ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
  if (ribbon && ribbon->GetFilletType() == 1) {
    bool noRadius = false;
    if (ZOVDynFilletRibbon* r =
            ZOVPrtCreateVariableDynRibbon(GetSpecObject().get(), iRibbon, iInputBody, iKeep, noRadius, iVariable))
      ioRibbons.push_back(r);
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(noRadius && ioUnfilleted ? ribbon->GetObjects() : nullptr);
    for (int k = 1; objects && k <= objects->Size(); ++k) ioUnfilleted->Append((*objects)[k]);
    return;
  }
  ComputeConstantRibbons(iRibbon, iInputBody, iSortBorders, ioRibbons);
}

double ZOVPrtEdgeFillet::ConstantRadiusOf(const ZOVISpecObject_var& iRibbon) {
  // A constant ribbon's own radius; the fillet's for every other ribbon and one without its own.
  const double filletRadius = GetRadiusValue();
  ZOVIPrtCstEdgeRibbon_var cst(iRibbon.get());
  const double radius = cst ? cst->GetRadius() : filletRadius;
  // A value of 0 counts as none: a ribbon answering 0 in a fillet of radius 5 is rounded at 5.
  return radius > 0.0 ? radius : filletRadius;
}

int ZOVPrtEdgeFillet::IsFastRunActivable() {
  // Asks for the current level of the software, not for the level stored with this fillet, which
  // FilletLevel reads.
  return ZOVSoftwareConfiguration::GetCurrentLevel(ModifFillet1) >= 120 ? 1 : 0;
}

HRESULT ZOVPrtEdgeFillet::GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) {
  return GetFilletFastRunInitContext(oActive, oContextMode, oOperatorMode);
}

ZOVPrtEdgeFillet* ZOVPrtEdgeFillet::Of(ZOVBaseUnknown* iFeature) {
  return iFeature ? dynamic_cast<ZOVPrtEdgeFillet*>(iFeature->GetExtension(MetaObject())) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Ribbon tracks


ZOVISpecObject_var ZOVPrtEdgeFillet::HeldTrack(int iSide) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttribute_var attribute = spec ? spec->GetAttribute(kTrackNames[iSide - 1]) : ZOVISpecAttribute_var();
  if (!attribute || !attribute->HasValue()) return ZOVISpecObject_var();
  return ZOVISpecObject_var(attribute->GetObject(0).get());
}

bool ZOVPrtEdgeFillet::TracksWanted() {
  ZOVIPrtEdgeFillet_var ext(GetSpecObject().get());
  return (ext && ext->GetTrackActivation() != 0) || ZOVPrtSwitch(ZOVSwitch_KipTracksForce) != 0;
}

HRESULT ZOVPrtEdgeFillet::CreateRibbonTrack(ZOVBaseUnknown_var& iContainer, ZOVISpecObject_var& oTrack) {
  oTrack = ZOVISpecObject_var();
  // The catalog is opened first, as the track's start-up is instantiated from it. oTrack was
  // emptied above, so it is empty on each failure.
  if (ZOVICatalogManager_var catalogs = ZOVICatalogManager_var(iContainer.get()))
    if (FAILED(catalogs->OpenCatalog(ZOVPrtFilletTrackCatalog, ZOVIContainer::MetaObject()->IsA()))) return E_FAIL;
  if (ZOVITeskFeatureFactory_var factory = ZOVITeskFeatureFactory_var(iContainer.get()))
    oTrack = factory->InstanciateStartUp(ZOVPrtFilletTrackStartUp, "");
  return oTrack ? S_OK : E_FAIL;
}

// Empties both tracks but keeps them as features, so whatever refers to them stays attached. Each
// is marked not up to date during the change and up to date after it, and so does not wait for an
// update of its own.
int ZOVPrtEdgeFillet::ResetRibbonTracks() {
  if (!GetSpecObject()) return 0;
  for (int side = 1; side <= 2; ++side) {
    ZOVISpecObject_var track = HeldTrack(side);
    if (!track) continue;
    track->SetUpToDate(0);
    // A track's edges are its result, beside the names of its scope: both go.
    ZOVListValZOVBaseUnknown_var none;
    if (ZOVSpecObject* result = ZOVMfModel::EnsureResultOut(ZOVSpecObject::NativeOf(track.get())))
      ZOVMfModel::SetBodies(result, &none);
    if (ZOVIGeometricalElement_var geometry = ZOVIGeometricalElement_var(track.get())) geometry->DeleteScope();
    track->SetUpToDate(1);
  }
  return 0;
}

void ZOVPrtEdgeFillet::DeleteRibbonTracks() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIDescendants_var children(spec.get());
  if (!spec || !children) return;
  for (int side = 1; side <= 2; ++side) {
    ZOVISpecObject_var track = HeldTrack(side);
    if (!track) continue;
    ZOVISpecObject_var father = track->GetFather();
    if (!father) continue;
    // The attribute no longer designates a deleted track.
    if (ZOVISpecAttribute_var attribute = spec->GetAttribute(kTrackNames[side - 1])) attribute->Unset();
    // A track that is the fillet's own child is taken out through the child list; one placed under
    // another father is removed as an object.
    if (ZOVSpecObject::NativeOf(father.get()) == ZOVSpecObject::NativeOf(spec.get())) children->RemoveChild(track.get());
    else if (LifeCycleObject_var life = LifeCycleObject_var(track.get())) life->remove(0);
  }
}

// Ends the track computation with a warning and no error, so the fillet itself is still built. The
// state 1 stops the call for the other side, which would otherwise report the same reason a second
// time.
void ZOVPrtEdgeFillet::GiveUpTracks(const char* iKey) {
  _tracksRequested = false;
  _trackState = 1;
  _tracksRefused = 1;
  ReportDiagnostic(iKey, 0);
}

namespace {

// The faces around an edge in a body (the edge taken as the body's own cell).
void FacesAround(ZOVBody* iBody, ZOVCell* iEdge, ZOVListPtrZOVCell& ioFaces) {
  // A cell that the body does not have, or that is no edge there, adds nothing; the faces already
  // listed stay.
  ZOVCell* own = iBody && iEdge ? iBody->FindSameCell(iEdge) : nullptr;
  if (!own || own->GetDimension() != 1) return;
  ZOVListPtrZOVCell around;
  own->GetBoundedCells(around);
  for (ZOVCell* f : around) AddOnce(ioFaces, f);
}

bool HoldsFace(const ZOVListPtrZOVFace& iFaces, const ZOVCell* iCell) {
  for (ZOVFace* f : iFaces)
    if (f->IsSameCell(iCell)) return true;
  return false;
}

void AddFaceOnce(ZOVListPtrZOVFace& ioFaces, ZOVCell* iCell) {
  ZOVFace* face = dynamic_cast<ZOVFace*>(iCell);
  if (face && !HoldsFace(ioFaces, face)) ioFaces.Append(face);
}

// The result's own face for a journal object, else the object itself when it is a face.
ZOVFace* OwnFace(ZOVBody* iBody, ZOVGeometry* iObject) {
  ZOVCell* cell = dynamic_cast<ZOVCell*>(iObject);
  if (!cell) return nullptr;
  ZOVCell* own = iBody ? iBody->FindSameCell(cell) : nullptr;
  return dynamic_cast<ZOVFace*>(own ? own : cell);
}

bool BoundsFace(ZOVCell* iEdge, const ZOVCell* iFace) {
  // An error in the query counts as not bounding, so one edge that cannot be read does not end the
  // track computation.
  bool found = false;
  ZOVTry {
    ZOVListPtrZOVCell around;
    iEdge->GetBoundedCells(around);
    found = Holds(around, iFace);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return found;
}

void VertexPositions(ZOVCell* iEdge, std::vector<ZOVMathPoint>& ioPoints) {
  ZOVEdge* edge = dynamic_cast<ZOVEdge*>(iEdge);
  ZOVVertex *start = nullptr, *end = nullptr;
  if (edge) edge->GetVertices(start, end);
  if (!start || !end) return;
  // Adds two positions or none. A closed edge adds its one position twice, so it has no free end
  // in OrderEdgeChain.
  ioPoints.push_back(start->GetMathPoint());
  ioPoints.push_back(end->GetMathPoint());
}

}  // namespace

void ZOVPrtEdgeFillet::GetLimitingCells(ZOVListPtrZOVCell& oCells) {
  oCells.RemoveAll();
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
  for (int i = 1; elements && i <= elements->Size(); ++i) {
    ZOVIGeometricalElement_var geometrical((*elements)[i].get());
    ZOVBody_var body(geometrical ? dynamic_cast<ZOVBody*>(geometrical->GetBodyResult().get()) : nullptr);
    if (body) body->GetAllCells(oCells, 2);
  }
  oCells.RemoveDuplicates();
  // The cells kept from the run's set-up join those read from the limiting elements, so limits
  // that were turned into new bodies are recognised as well.
  for (ZOVCell* c : _limitingCells) oCells.Append(c);
}

// Sorts the faces of the run's journal: those created, those among them created at a limit, the
// input faces the rounds came from, and the faces that disappeared. The lists are what
// ComputeRibbonTracks works on to find the two sides.
void ZOVPrtEdgeFillet::ClassifyJournalFaces(ZOVTopData* iTopData, ZOVListPtrZOVFace& oLimitFaces,
                                            ZOVListPtrZOVFace& oCreatedFaces, ZOVListPtrZOVFace& oSupportFaces,
                                            ZOVListPtrZOVFace& oDeletedFaces, const ZOVListPtrZOVCell& iLimitingCells,
                                            ZOVBody* iInputBody) {
  ZOVRoxJournalList* journal = iTopData ? iTopData->GetJournal() : nullptr;
  if (!journal) return;
  journal->Tass();
  for (ZOVRoxJournal* entry = journal->Next(); entry; entry = journal->Next(entry)) {
    ZOVRoxJournalItem* item = entry->CastToReportItem();
    if (!item) continue;
    if (item->GetType() == ZOVRoxCreation) {
      ZOVGeometry* made = item->GetConstructedObject();
      if (dynamic_cast<ZOVFace*>(made)) oCreatedFaces.Append(static_cast<ZOVFace*>(made));
      for (ZOVGeometry* g : *item->GetFirstObjs()) {
        ZOVCell* o = dynamic_cast<ZOVCell*>(g);
        if (!o) continue;
        if (o->GetDimension() == 2) AddFaceOnce(oSupportFaces, o);
        // A round made from an edge counts the faces around that edge in the input as its
        // supports. The casts can give null entries, which are taken out after the walk.
        if (o->GetDimension() == 1) {
          ZOVListPtrZOVCell around;
          FacesAround(iInputBody, o, around);
          for (ZOVCell* f : around) oSupportFaces.Append(dynamic_cast<ZOVFace*>(f));
        }
        for (ZOVCell* limit : iLimitingCells)
          if (limit->IsSameCell(o) && dynamic_cast<ZOVFace*>(made)) oLimitFaces.Append(static_cast<ZOVFace*>(made));
      }
    } else if (item->GetType() == ZOVRoxDeletion) {
      for (ZOVGeometry* g : *item->GetFirstObjs())
        if (ZOVFace* f = dynamic_cast<ZOVFace*>(g)) oDeletedFaces.Append(f);
    }
  }
  oSupportFaces.RemoveValue(nullptr);
  ZOVListPtrZOVFace supports, deleted;
  for (ZOVFace* f : oDeletedFaces) AddFaceOnce(deleted, f);
  // A support that the run deleted is left to the deleted list, so the two do not overlap:
  // supports F1, F2, F2 with F2 deleted end as F1 alone.
  for (ZOVFace* f : oSupportFaces)
    if (!HoldsFace(deleted, f)) AddFaceOnce(supports, f);
  oSupportFaces = supports;
  oDeletedFaces = deleted;
}

// Finds the faces of the result that the supports turned into, from the modifications and
// subdivisions in the journal. iNbEnds is the number of chain ends counted by ComputeRibbonTracks;
// the value 1 takes a wider search than the others.
void ZOVPrtEdgeFillet::ComputeTrackSupportFaces(ZOVTopData* iTopData, ZOVListPtrZOVFace& oReplacingFaces,
                                                const ZOVListPtrZOVFace& iSupportFaces,
                                                const ZOVListPtrZOVFace& iCreatedFaces, ZOVBody* iResult, int iNbEnds) {
  if (!iTopData) return;
  ZOVRoxJournalList* journal = iTopData->GetJournal();
  std::vector<ZOVRoxJournalItem*> items;
  for (ZOVRoxJournal* entry = journal ? journal->Next() : nullptr; entry; entry = journal->Next(entry))
    if (ZOVRoxJournalItem* item = entry->CastToReportItem())
      if (item->GetType() == ZOVRoxModification || item->GetType() == ZOVRoxSubdivision) items.push_back(item);
  ZOVListPtrZOVFace replacing;
  if (iNbEnds == 1) {
    ZOVListPtrZOVFace aside;
    for (ZOVRoxJournalItem* item : items) {
      // With one end, what comes from a subdivision counts whatever its origin. A modified face
      // counts when it was a support, and is otherwise set aside for the smoothness test below.
      if (item->GetType() == ZOVRoxSubdivision) {
        for (ZOVGeometry* g : *item->GetLastObjs()) AddFaceOnce(replacing, OwnFace(iResult, g));
        continue;
      }
      for (ZOVGeometry* o : *item->GetFirstObjs()) {
        ZOVListPtrZOVFace& to = HoldsFace(iSupportFaces, dynamic_cast<ZOVCell*>(o)) ? replacing : aside;
        for (ZOVGeometry* g : *item->GetLastObjs()) AddFaceOnce(to, OwnFace(iResult, g));
      }
    }
    // A face beside the supports that meets a fillet face smoothly replaces a support too.
    for (ZOVFace* g : aside) {
      ZOVListPtrZOVCell edges;
      g->GetBorderCells(edges);
      for (ZOVCell* e : edges) {
        ZOVListPtrZOVCell around;
        FacesAround(iResult, e, around);
        for (ZOVCell* h : around) {
          if (!HoldsFace(iCreatedFaces, h)) continue;
          const short answer = (short)ZOVTopEdgeSharpness(dynamic_cast<ZOVEdge*>(iResult->FindSameCell(e)),
                                                          dynamic_cast<ZOVFace*>(h), g, 0.0087266463, iTopData);
          // Any sharpness answer but 1 lets the face count as a replaced support; one such edge
          // shared with a fillet face is enough.
          if (answer != 1) AddFaceOnce(replacing, g);
        }
      }
    }
  } else {
    // What the supports became: a face only cut back at the chain's ends (an end face) is none of them.
    for (ZOVRoxJournalItem* item : items) {
      bool fromSupport = false;
      for (ZOVGeometry* o : *item->GetFirstObjs()) fromSupport = fromSupport || HoldsFace(iSupportFaces, dynamic_cast<ZOVCell*>(o));
      if (!fromSupport) continue;
      for (ZOVGeometry* g : *item->GetLastObjs()) AddFaceOnce(replacing, OwnFace(iResult, g));
    }
  }
  for (ZOVFace* f : replacing) AddFaceOnce(oReplacingFaces, f);
}

// Puts the edges of an open chain in walking order and gives its end vertices. Edges are joined by
// the positions of their vertices, not by the vertices themselves. The order starts at the edge
// carrying the second free end found.
void ZOVPrtEdgeFillet::OrderEdgeChain(const ZOVListPtrZOVCell& iChain, ZOVListPtrZOVCell& oOrdered,
                                      ZOVListPtrZOVVertex& oEnds) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  auto same = [&](const ZOVMathPoint& iA, const ZOVMathPoint& iB) {
    return factory ? factory->ArePointsDistinct(iA, iB) == 0 : iA.DistanceTo(iB) <= 1e-3;
  };
  std::vector<ZOVMathPoint> positions;
  for (ZOVCell* e : iChain) VertexPositions(e, positions);
  // The chain's free ends: positions that no other collected position repeats.
  std::vector<ZOVMathPoint> ends;
  // For edges a-b and b-c the positions are a, b, b, c: b is repeated, so a and c are the free
  // ends. Two are enough, and the search stops there.
  for (size_t i = 0; i < positions.size() && ends.size() < 2; ++i) {
    bool alone = true;
    for (size_t j = 0; j < positions.size() && alone; ++j)
      if (j != i && same(positions[i], positions[j])) alone = false;
    if (alone) ends.push_back(positions[i]);
  }
  ZOVListPtrZOVCell chain = iChain;
  // Without two free ends, as in a closed loop, the edges come out in the order given and no end
  // vertex is listed.
  if (ends.size() < 2) {
    oOrdered = chain;
    return;
  }
  ZOVCell* start = nullptr;
  int startAt = 0;
  for (int i = chain.Size(); i >= 1; --i) {
    ZOVEdge* edge = dynamic_cast<ZOVEdge*>(chain[i]);
    ZOVVertex *v1 = nullptr, *v2 = nullptr;
    if (edge) edge->GetVertices(v1, v2);
    for (ZOVVertex* v : {v1, v2})
      if (v && same(v->GetMathPoint(), ends[0])) oEnds.Append(v);
    for (ZOVVertex* v : {v1, v2})
      if (v && same(v->GetMathPoint(), ends[1])) {
        oEnds.Append(v);
        start = chain[i];
        startAt = i;
      }
  }
  // The walk below begins at position 1, so the edge at the end is moved there.
  if (start && startAt > 1) {
    chain.RemovePosition(startAt);
    chain.InsertAt(1, start);
  }
  if (chain.Size() < 2) {
    oOrdered = chain;
    return;
  }
  oOrdered.RemoveAll();
  oOrdered.Append(chain[1]);
  std::vector<ZOVMathPoint> current;
  VertexPositions(chain[1], current);
  // Each round adds one edge that touches the last one added, and the walk stops when none does.
  // An ordered list shorter than the given one therefore means a gap in the chain, which is what
  // ComputeRibbonTracks tests for.
  for (bool found = true; found && oOrdered.Size() < chain.Size();) {
    found = false;
    for (int i = 2; i <= chain.Size() && !found; ++i) {
      if (oOrdered.Locate(chain[i])) continue;
      std::vector<ZOVMathPoint> next;
      VertexPositions(chain[i], next);
      for (const ZOVMathPoint& p : next)
        for (const ZOVMathPoint& q : current) found = found || same(p, q);
      if (!found) continue;
      oOrdered.Append(chain[i]);
      current = next;
    }
  }
}

// Splits the border edges of the run's fillet faces into two chains, one along each side of the
// ribbon, and leaves them in _tracks with the support and fillet face of each edge. A case that
// has no two clear sides ends in GiveUpTracks with a message of its own.
void ZOVPrtEdgeFillet::ComputeRibbonTracks(int iSide, ZOVTopData* iTopData, ZOVBody* iInputBody, ZOVBody* iResult) {
  if (_trackState != 0 || !iTopData || !iResult || !iInputBody) return;
  _tracksRequested = false;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  if (!ZOVILudTool_var(father.get()) && !ZOVPrtSwitch(ZOVSwitch_KipTracksForce)) return GiveUpTracks("PrtFilletInp64");
  if (TrimSupportMode() == 1) return GiveUpTracks("PrtFilletInp68");
  for (Track& t : _tracks) t = Track();
  const int propagation = GetCommonPropagation();
  if (propagation != 0 && propagation != 1) return GiveUpTracks("PrtFilletInp65");
  _tracksRequested = true;
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(GetObjectsToFillet());
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  auto same = [&](const ZOVMathPoint& iA, const ZOVMathPoint& iB) {
    return factory ? factory->ArePointsDistinct(iA, iB) == 0 : iA.DistanceTo(iB) <= 1e-3;
  };
  // The first object's cells are held for this call (each holds its body): released on every way out.
  ZOVListPtrZOVCell firstCells;
  struct ReleasedCells {
    ZOVListPtrZOVCell& cells;
    ~ReleasedCells() {
      for (ZOVCell* c : cells)
        if (c) c->Release();
    }
  } releaseFirstCells{firstCells};
  if (objects && objects->Size()) {
    for (int i = 1; i <= objects->Size(); ++i)
      if (ZOVIMfRsur_var((*objects)[i].get())) return GiveUpTracks("PrtFilletInp61");
    if (ZOVIMfBRep_var first = ZOVIMfBRep_var((*objects)[1].get())) {
      ZOVTry {
        std::unique_ptr<ZOVListPtrZOVCell> cells(first->GetCells(ZOVISpecObject_var()));
        if (cells)
          for (ZOVCell* c : *cells) firstCells.Append(c);
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForDistances(2);
    ZOVListPtrZOVVertex* vertices = nullptr;
    ZOVListValZOVISpecObject_var* grouped = nullptr;
    ZOVRawCollint counts;
    ZOVTry { GetConnectedEdges(objects.get(), vertices, grouped, counts, 0, ZOVBody_var(), tolerance); }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    const int n = vertices ? vertices->Size() : 0;
    delete vertices;
    delete grouped;
    // More than two edges at one vertex means that the filleted edges branch: three edges meeting
    // at a corner give a count of 3, and the ribbon has no two continuous sides.
    for (int i = 1; i <= n; ++i)
      if ((i <= counts.Size() ? counts[i] : 0) > 2) return GiveUpTracks("PrtFilletInp67");
  }
  // The propagated chain of the first object, and its ends.
  ZOVListPtrZOVCell chain;
  {
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec.get()));
    // The propagation gets a journal and top data of its own, so that it does not write into the
    // journal of the run, which is read further down.
    ZOVRoxJournalList journal(config);
    ZOVTopData data(config, &journal);
    ZOVTry {
      std::unique_ptr<ZOVTopPropagationEdge> op(ZOVCreatePropagationEdge(factory, &data, iInputBody, firstCells, 1));
      if (op) {
        op->Run();
        op->GetResult(chain);
      }
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    // The first object's own cells are added too, so the chain is not empty when the propagation
    // fails; duplicates go right after.
    for (ZOVCell* c : firstCells) chain.Append(c);
    chain.RemoveDuplicates();
  }
  ZOVListPtrZOVEdge chainEdges;
  std::unique_ptr<ZOVListPtrZOVPoint> limits;
  ZOVTry { limits.reset(GetEdgesLimits(&chain, chainEdges, 1, container, 1, 0)); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;

  ZOVListPtrZOVCell limitingCells;
  GetLimitingCells(limitingCells);
  ZOVListPtrZOVFace limitFaces, created, supports, deleted;
  ClassifyJournalFaces(iTopData, limitFaces, created, supports, deleted, limitingCells, iInputBody);

  // Counts the chain's vertices that stand at the two limit points and stops at 2. An open chain
  // reached at both ends gives 2; a chain without two limits leaves 0.
  int nEnds = 0;
  if (limits && limits->Size() == 2 && (*limits)[1] && (*limits)[2]) {
    const ZOVMathPoint p1 = (*limits)[1]->GetMathPoint(), p2 = (*limits)[2]->GetMathPoint();
    for (int i = 1; i <= chain.Size() && nEnds != 2; ++i) {
      ZOVEdge* edge = dynamic_cast<ZOVEdge*>(chain[i]);
      ZOVVertex *v1 = nullptr, *v2 = nullptr;
      if (edge) edge->GetVertices(v1, v2);
      for (ZOVVertex* v : {v1, v2})
        if (v && nEnds != 2 && (same(v->GetMathPoint(), p1) || same(v->GetMathPoint(), p2))) ++nEnds;
    }
  }

  // Fillet faces of the run, less those made at a limit; their edges are the candidates.
  ZOVListPtrZOVFace fillets;
  for (ZOVFace* f : created)
    if (!HoldsFace(limitFaces, f)) fillets.Append(f);
  ZOVListPtrZOVCell candidates;
  for (ZOVFace* f : fillets) {
    ZOVTry {
      ZOVCell* own = iResult->FindSameCell(f);
      ZOVListPtrZOVCell border;
      if (own) own->GetBorderCells(border);
      for (ZOVCell* e : border) AddOnce(candidates, e);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  ZOVListPtrZOVFace replacing;
  ComputeTrackSupportFaces(iTopData, replacing, supports, fillets, iResult, nEnds);
  ZOVListPtrZOVCell around;
  // Walked backwards, as entries are removed by position. An edge stays only when it bounds a face
  // that replaced a support, which drops the edges lying between two fillet faces. The faces
  // around dropped edges are still collected for the next step.
  for (int i = candidates.Size(); i >= 1; --i) {
    ZOVCell* e = candidates[i];
    ZOVListPtrZOVCell faces;
    e->GetBoundedCells(faces);
    for (ZOVCell* f : faces) around.Append(f);
    bool keep = false;
    for (ZOVFace* r : replacing) keep = keep || BoundsFace(e, r);
    if (!keep) candidates.RemovePosition(i);
  }
  {
    // Replacing faces that touch none of the fillet faces' border edges are let go, so that they
    // can neither decide a side nor be named as a support.
    ZOVListPtrZOVFace kept;
    for (ZOVFace* r : replacing)
      if (Holds(around, r)) kept.Append(r);
    replacing = kept;
  }

  // Chain A: the candidates connected to the first one by their vertex positions; chain B the others.
  ZOVListPtrZOVCell chainA, chainB;
  if (candidates.Size()) chainA.Append(candidates[1]);
  // The chain grows while it is walked, so edges added in one round are followed in a later one
  // until the whole connected group is in. For candidates 1-2, 7-8 and 2-3, chain A takes 1-2 and
  // 2-3, and 7-8 is left for chain B.
  for (int i = 1; i <= chainA.Size(); ++i) {
    std::vector<ZOVMathPoint> at;
    VertexPositions(chainA[i], at);
    for (ZOVCell* c : candidates) {
      if (Holds(chainA, c)) continue;
      std::vector<ZOVMathPoint> its;
      VertexPositions(c, its);
      bool touches = false;
      for (const ZOVMathPoint& p : its)
        for (const ZOVMathPoint& q : at) touches = touches || same(p, q);
      if (touches) chainA.Append(c);
    }
  }
  for (ZOVCell* c : candidates)
    if (!Holds(chainA, c)) chainB.Append(c);
  // When chain A has taken each candidate, the two sides run into one another and cannot be told
  // apart.
  if (chainA.Size() && chainA.Size() == candidates.Size()) return GiveUpTracks("PrtFilletInp62");

  // The face that replaced the first object's face on the side asked for decides which chain is side 1.
  ZOVCell* reference = nullptr;
  if (objects && objects->Size() && ZOVIMfBRep_var((*objects)[1].get())) {
    ZOVListPtrZOVCell faces = GetFaces(spec, (*objects)[1], iSide);
    if (faces.Size()) reference = iInputBody->FindSameCell(faces[1]);
    if (!reference && faces.Size()) reference = faces[1];
  }
  ZOVListPtrZOVCell near;
  if (reference) {
    near.Append(reference);
    ZOVListPtrZOVCell edges;
    reference->GetBorderCells(edges);
    // Neighbours are taken only across edges outside the filleted chain; across a filleted edge
    // lies the face of the other side, which would decide for the wrong chain.
    for (ZOVCell* e : edges)
      if (!Holds(chain, e)) FacesAround(iInputBody, e, near);
  }
  ZOVCell* target = nullptr;
  ZOVRoxJournalList* journal = iTopData->GetJournal();
  // Follows an input face near the reference through the journal to what replaced it. Only faces
  // that were deleted or served as supports are followed, and the first successor that is known to
  // replace a support becomes the target.
  for (ZOVCell* c : near) {
    if (target) break;
    if (c->GetDimension() != 2 || !(HoldsFace(deleted, c) || HoldsFace(supports, c)) || !journal) continue;
    for (ZOVRoxJournal* entry = journal->Next(); entry && !target; entry = journal->Next(entry)) {
      ZOVRoxJournalItem* item = entry->CastToReportItem();
      if (!item || (item->GetType() != ZOVRoxModification && item->GetType() != ZOVRoxSubdivision)) continue;
      ZOVListPtrZOVCell olds;
      for (ZOVGeometry* g : *item->GetFirstObjs()) {
        ZOVCell* o = dynamic_cast<ZOVCell*>(g);
        if (!o) continue;
        if (o->GetDimension() == 2) olds.Append(o);
        else if (item->GetType() == ZOVRoxModification && o->GetDimension() == 1) FacesAround(iInputBody, o, olds);
      }
      if (!Holds(olds, c) || !item->GetLastObjs()->Size()) continue;
      ZOVFace* first = OwnFace(iResult, (*item->GetLastObjs())[1]);
      if (first && HoldsFace(replacing, first)) target = first;
    }
  }
  auto bounds = [&](const ZOVListPtrZOVCell& iRun) {
    for (ZOVCell* e : iRun)
      if (target && BoundsFace(e, target)) return true;
    return false;
  };
  // 0 when the target bounds neither chain or none was found; the side is then undecided.
  const int side = bounds(chainA) ? 1 : bounds(chainB) ? 2 : 0;

  ZOVListPtrZOVCell orderedA, orderedB;
  ZOVListPtrZOVVertex endsA, endsB;
  OrderEdgeChain(chainA, orderedA, endsA);
  OrderEdgeChain(chainB, orderedB, endsB);
  // Chain A is connected by the way it was collected, while chain B takes whatever was left and
  // may be in pieces, so only chain B is tested for a gap.
  if (orderedB.Size() < chainB.Size()) return GiveUpTracks("PrtFilletInp63");
  // Returns with _trackState still 0, which lets the call for the other side try with its own
  // reference face.
  if (side == 0) return;

  _trackState = 1;
  const ZOVListPtrZOVCell* runs[2] = {&orderedA, &orderedB};
  const ZOVListPtrZOVVertex* ends[2] = {&endsA, &endsB};
  for (int k = 0; k < 2; ++k) {
    // Side 1 puts chain A into the first track and chain B into the second. Side 2 swaps them, so
    // that chain A, at k = 0, goes to _tracks[1].
    Track& t = _tracks[side == 1 ? k : 1 - k];
    t.cells = *runs[k];
    for (ZOVVertex* v : *ends[k]) t.ends.Append(v);
    for (ZOVCell* e : t.cells) {
      // One support and one fillet face are noted per edge, in the order of the edges.
      // BuildRibbonTracks reads entry j of both lists for edge j, so the three lists have to stay
      // in step.
      for (ZOVFace* r : replacing)
        if (BoundsFace(e, r)) {
          t.supports.Append(iResult->FindSameCell(r) ? iResult->FindSameCell(r) : r);
          break;
        }
      for (ZOVFace* f : fillets)
        if (BoundsFace(e, f)) {
          t.fillets.Append(iResult->FindSameCell(f) ? iResult->FindSameCell(f) : f);
          break;
        }
    }
  }
}

// Makes or refills the two track features from the chains the run left in _tracks. For each side a
// body is made from the edges, the journal names its cells by their neighbours in the result, and
// the body is stored in the track. Nothing happens unless the run requested tracks.
void ZOVPrtEdgeFillet::BuildRibbonTracks(ZOVSoftwareConfiguration* iConfig, const ZOVBody_var& iResult) {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec || !_tracksRequested) return;
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var out = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
  if (!factory) return;
  bool attempted = false;
  for (int side = 1; side <= 2; ++side) {
    Track& t = _tracks[side - 1];
    ZOVISpecObject_var track = HeldTrack(side);
    ZOVTopData data(iConfig, nullptr);
    ZOVTopCreateDomains domains(factory, &data, t.cells);
    ZOVBody* body = nullptr;
    ZOVTry {
      domains.Run();
      body = domains.GetResult();
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (!body) continue;
    // More than two domains on one side refuses both tracks. If this call has begun to make tracks
    // they are deleted; tracks that existed before are only emptied. The body just made is removed
    // from the factory first, as no track takes it.
    if (domains.GetNbDomains() > 2) {
      factory->Remove(body);
      if (attempted) DeleteRibbonTracks();
      else ResetRibbonTracks();
      _tracksRequested = false;
      _tracksRefused = 1;
      ReportDiagnostic("PrtFilletInp66", 0);
      return;
    }
    if (!track) {
      attempted = true;
      ZOVBaseUnknown_var where(container.get());
      if (SUCCEEDED(CreateRibbonTrack(where, track))) {
        ZOVISpecAttribute_var attribute = spec->GetAttribute(kTrackNames[side - 1]);
        if (!attribute) attribute = spec->AddAttribute(kTrackNames[side - 1], tk_specobject, sp_NEUTRAL);
        if (attribute) attribute->SetSpecObject(track.get());
        if (ZOVIDescendants_var children = ZOVIDescendants_var(spec.get())) children->AddChild(track.get());
      }
    }
    // Read back through the attribute rather than taken from the creation, so a step that failed
    // shows as no track; the body then has to be removed, as nothing holds it.
    track = HeldTrack(side);
    if (!track) {
      factory->Remove(body);
      continue;
    }
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    if (out) {
      objects.Append(ZOVBaseUnknown_var(out.get()));
      keys.Append("NoCopy");
    }
    track->SetUpToDate(0);
    ZOVPrtGeneralBuildServices::CreateProcReport(track.get(), objects, keys);
    ZOVIMfProcReport_var report(track.get());
    ZOVRoxJournalList* journal = report ? report->GetJournal() : nullptr;
    if (journal) {
      // End vertices (a track of two ends only) from their neighbourhood in the result; edges from
      // their support and fillet faces.
      for (ZOVVertex* v : t.ends) {
        // Vertices are named only for a track with exactly two ends; a closed track, which lists
        // none, is named by its edges alone.
        if (t.ends.Size() != 2 || !v) break;
        ZOVListPtrZOVCell edges, near;
        v->GetBoundedCells(edges);
        for (ZOVCell* e : edges) {
          AddOnce(near, e);
          ZOVListPtrZOVCell faces;
          e->GetBoundedCells(faces);
          for (ZOVCell* f : faces) AddOnce(near, f);
        }
        ZOVListPtrZOVGeometry from;
        for (ZOVCell* c : near) from.Append(c);
        // The creation is reported for the track body's own cell; a vertex or edge with no
        // counterpart there gets no entry.
        if (ZOVCell* own = body->FindSameCell(v)) journal->ReportCreation(from, own);
      }
      for (int j = 1; j <= t.cells.Size(); ++j) {
        ZOVListPtrZOVGeometry from;
        // Entry j of both lists belongs to edge j. The size tests let an edge without one of the
        // two faces be reported from the other alone.
        if (j <= t.supports.Size()) from.Append(t.supports[j]);
        if (j <= t.fillets.Size()) from.Append(t.fillets[j]);
        if (ZOVCell* own = body->FindSameCell(t.cells[j])) journal->ReportCreation(from, own);
      }
    }
    ZOVTry {
      ZOVPrtGeneralBuildServices::StoreProcReport(track.get(), body, MfResultReport);
      track->Update(ZOVBaseUnknown_var());
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
}

// Gives the plane face of one limiting element, for fillets that are neither solid nor volume.
// Mode 1 finds the element by its number and mode 0 by its position; in both modes only an element
// whose body has a single face lying on a plane can answer.
HRESULT ZOVPrtEdgeFillet::GetLimitingFace(int iNumber, ZOVFace*& oFace, int iMode) {
  ZOVIMf3DBehavior2_var volume(GetImpl());
  ZOVIMf3DBehavior_var solid(GetImpl());
  if (!volume || !solid || SUCCEEDED(volume->IsAVolume()) || SUCCEEDED(solid->IsASolid())) return E_FAIL;
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(GetLimitingElements());
  const int count = elements ? elements->Size() : 0;
  std::vector<ZOVFace*> faces;
  for (int i = 1; i <= count; ++i) {
    const ZOVISpecObject_var& element = (*elements)[i];
    ZOVFace* face = nullptr;
    ZOVTry {
      ZOVIGeometricalElement_var geometrical(element.get());
      ZOVBody_var body(geometrical ? dynamic_cast<ZOVBody*>(geometrical->GetBodyResult().get()) : nullptr);
      ZOVListPtrZOVCell cells;
      if (body) body->GetAllCells(cells, 2);
      ZOVFace* only = cells.Size() == 1 ? dynamic_cast<ZOVFace*>(cells[1]) : nullptr;
      ZOVSurface* surface = only ? only->GetSurface() : nullptr;
      if (surface && surface->IsATypeOf(ZOVPlaneType) && only->GetDimension() == 2) face = only;
    }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      face = nullptr;
    }
    ZOVEndTry;
    if (!face) continue;
    if (iMode == 1) {
      if (ZOVMfBRepServices::GetDiezele(element.get()) != iNumber) continue;
      // Added to the kept limiting cells, so the tracks, which are computed after the journal
      // repair, also know this face as a limit.
      _limitingCells.Append(face);
      oFace = face;
      return S_OK;
    }
    faces.push_back(face);
  }
  if (iMode != 0) return E_FAIL;
  // Numbers count from the end of the list: with 3 plane limits, number 1 gives position 3 and
  // number 3 gives position 1. A number of 0 or of 4 falls outside and answers E_FAIL.
  const int position = count - iNumber + 1;
  if (position < 1 || position > (int)faces.size()) return E_FAIL;
  oFace = faces[position - 1];
  return S_OK;
}

void ZOVPrtEdgeFillet::RepairPlaneLimitJournal(ZOVRoxJournalList& ioJournal, int iMode) {
  // A creation numbered after a limiting element comes from that element's plane face.
  ioJournal.Tass();
  // The entries are collected first and changed after the walk, because each repair adds a
  // creation to the journal that is being walked.
  std::vector<ZOVRoxJournalItem*> numbered;
  for (ZOVRoxJournal* entry = ioJournal.Next(); entry; entry = ioJournal.Next(entry)) {
    ZOVRoxJournalItem* item = entry->CastToReportItem();
    if (item && item->GetType() == ZOVRoxCreation && item->GetAssociatedInfo()) numbered.push_back(item);
  }
  for (ZOVRoxJournalItem* item : numbered) {
    ZOVFace* face = nullptr;
    if (FAILED(GetLimitingFace(item->GetAssociatedInfo()->GetNumber(), face, iMode)) || !face) continue;
    ZOVListPtrZOVGeometry from;
    from.Append(face);
    ZOVGeometry* constructed = item->GetConstructedObject();
    // The former entry stays in the journal but is made inactive, and a new creation of the same
    // object takes its place, with the limit's plane face as its origin.
    item->SetActiveMode(0);
    ioJournal.ReportCreation(from, constructed);
  }
}
