// Attributes and sewing road of the sew surface and the align.
#include "ZOVPrtSuSplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "ZOVAutoPartitioning.h"
#include "ZOVBodyAnalyzer.h"
#include "ZOVDistanceMinTopo.h"
#include "ZOVPointOnSurface.h"
#include "ZOVTopAssemble.h"
#include "ZOVVebbDistanceMinTopo.h"
#include "ZOVVebbPointOperators.h"
#include "ZOVDynBoolean.h"
#include "ZOVDynSplit.h"
#include "ZOVDynTrimSew.h"
#include "ZOVTopologicalOperator.h"
#include "ZOVTopLumpFromShells.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVIPrtSplit.h"
#include "ZOVISplit.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecRoles.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtAlign.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtSewing.h"
#include "ZOVISewing.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVPrtShapeImpl.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

namespace {

// The value is a tolerant on/off switch: a missing access, attribute or value reads as on. A
// stored 0 gives 0, and a stored 1 or any other non-zero integer gives 1, so getters built on this
// cannot fail.
int StoredSwitch(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return 1;
  return iAccess->GetInteger(iKey) == 0 ? 0 : 1;
}

// The cells of the body that a cell of an earlier body became, through the journal's items.
void ImagesIn(ZOVRoxJournalList* iJournal, ZOVBody* iBody, ZOVCell* iCell, ZOVListPtrZOVCell& ioImages, int iDepth = 0) {
  // The depth limit ends the recursion even if journal items lead back to each other. A cell at
  // depths 0 to 16 is examined; a longer chain adds no image and reports nothing.
  if (!iJournal || !iCell || iDepth > 16) return;
  for (int i = 1; i <= iBody->GetNbCells(2); ++i)
    if (iBody->GetCell(2, i) == iCell) {
      // Two earlier cells can lead to the same cell of the body, so an image already listed is not
      // added again. The search also stops here: a cell that is still in the body is its own
      // image, whatever the journal says about it.
      if (!ioImages.Locate(iCell)) ioImages.Append(iCell);
      return;
    }
  ZOVListPtrZOVGeometry lasts;
  // The cell is no longer in the body, so its latest descendants are tried in turn. Those that are
  // not cells are dropped, and so is the cell itself, which would otherwise recurse on itself up
  // to the depth limit.
  iJournal->FindLasts(iCell, lasts);
  for (ZOVGeometry* g : lasts)
    if (ZOVCell* c = dynamic_cast<ZOVCell*>(g); c && c != iCell) ImagesIn(iJournal, iBody, c, ioImages, iDepth + 1);
}

}  // namespace

// The level compared is the current one of the software configuration, not one read from a
// feature. With "strSewing", level 114 gives 0 and level 115 gives 1. A null or unlisted type name
// gives 0.
int ZOVPrtSuSplit::IsFastRunActivableForTheFeature(const char* iTypeName) {
  struct Threshold {
    const char* name;
    ZOVSoftwareModification modification;
    int level;
  };
  const Threshold thresholds[] = {{strSplit, ModifSplit1, 20}, {strSewing, ModifSewing1, 115}, {strAlign, ModifAlign, 15}};
  if (!iTypeName) return 0;
  for (const Threshold& t : thresholds)
    if (!std::strcmp(iTypeName, t.name)) return ZOVSoftwareConfiguration::GetCurrentLevel(t.modification) >= t.level ? 1 : 0;
  return 0;
}

// Sew passes these faces to the trim-sew as second faces. An element that is no B-rep reference,
// or a null one, yields an empty vector, and Sew then leaves the neighbour extension off.
std::vector<ZOVFace*> ZOVPrtSuSplit::ElementFaces(const ZOVISpecObject_var& iElement) {
  std::vector<ZOVFace*> faces;
  ZOVListValZOVISpecObject_var elements;
  if (iElement) elements.Append(iElement);
  ZOVListPtrZOVFace found;
  // The faces are resolved through _held, which Sew clears when it starts, so the pointers
  // returned here are meant for use within that one run.
  GetFacesOfBRepElements(elements, found);
  // The mapped faces first, then the faces themselves.
  ZOVListPtrZOVFace mapped;
  GetMappedFaces(Spec(), found, mapped);
  for (ZOVFace* f : mapped) faces.push_back(f);
  for (ZOVFace* f : found) faces.push_back(f);
  return faces;
}

// Turns the open edges of a failed skin sewing into bodies and adds them to the error's first
// diagnosis. It must run while the operator still exists, because the free edges are read from it.
// Without an operator, or without a diagnosis to carry the result, it does nothing.
void ZOVPrtSuSplit::LocateGaps(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVDynTrimSew* iSew,
                               ZOVOperatorError* ioError) {
  const ZOVListPtrZOVRoxDiagnosis* diagnoses = ioError ? ioError->GetDiagnosisList(0) : nullptr;
  if (!iSew || !diagnoses || diagnoses->Size() == 0) return;
  ZOVListPtrZOVCell edges;
  std::vector<double> values;
  iSew->GetFreeEdges(edges, values);
  // The two results are parallel, but the cell list counts from 1 and the vector from 0: edge 1
  // belongs to values[0]. Different sizes would break that pairing, so nothing is located then.
  if (edges.Size() != static_cast<int>(values.size())) return;
  ZOVRoxJournalList journal(iConfig);
  ZOVTopData data(iConfig, &journal);
  ZOVRoxDiagnosis* diagnosis = (*diagnoses)[1];
  ZOVListPtrZOVBody locations;
  // The existing locations are read first and written back together with the new ones, since
  // SetLocation is given the whole list.
  diagnosis->GetLocation(locations);
  for (int i = 1; i <= edges.Size(); ++i) {
    // Only edges whose value is exactly -1.0 are turned into a location; the others are passed
    // over.
    if (values[i - 1] != -1.0) continue;
    ZOVListPtrZOVCell one;
    one.Append(edges[i]);
    ZOVTopCreateDomains domains(iFactory, &data, one);
    // An edge whose domain cannot be built is left out. The error is absorbed here so that it does
    // not replace the sewing error that Sew is about to pass on.
    ZOVTry {
      domains.Run();
      if (ZOVBody* gap = domains.GetResult()) locations.Append(gap);
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  diagnosis->SetLocation(locations);
}

void ZOVPrtSuSplit::GetFacesOfBRepElements(const ZOVListValZOVISpecObject_var& iElements, ZOVListPtrZOVFace& ioFaces) {
  for (const ZOVISpecObject_var& element : iElements) {
    // Elements that are not B-rep references are skipped silently, so the output may hold faces
    // for only some of the elements, or for none.
    if (!ZOVIMfBRep_var(element.get())) continue;
    GetFacesOfReference(element, ZOVISpecObject_var(), ioFaces, _held);
  }
}

void ZOVPrtSuSplit::GetMappedFaces(const ZOVISpecObject_var& iFeature, const ZOVListPtrZOVFace&, ZOVListPtrZOVFace& oFaces) {
  // The host gives no mapping object here: nothing is mapped.
  (void)iFeature;
  (void)oFaces;
}

// Gives an empty handle when there is no owner or when the owner is not a shape implementation.
// Access() is built on it and is then empty too, which is why the attribute methods test their
// access before use.
ZOVISpecObject_var ZOVPrtSuSplit::Spec() {
  ZOVPrtShapeImpl* impl = dynamic_cast<ZOVPrtShapeImpl*>(_owner);
  return impl ? impl->GetSpecObject() : ZOVISpecObject_var();
}

ZOVISpecAttrAccess_var ZOVPrtSuSplit::Access() { return ZOVISpecAttrAccess_var(Spec().get()); }

bool ZOVPrtSuSplit::IsSewing() { return _owner && ZOVISewing_var(_owner); }

// One class serves three features that store the same data under different keys. Split is tested
// first, then sewing; align is the fallback and is also the answer when there is no owner.
// SplitTypeKey follows the same order, and the two must stay in step so that element and side are
// read from the same feature type.
ZOVISpecAttrKey* ZOVPrtSuSplit::SplitPlaneKey() {
  if (_owner && ZOVISplit_var(_owner)) return ZOVKeySetPym::GetKeySplitSplitPlane();
  return IsSewing() ? ZOVKeySetPym::GetKeySewSurfaceSplitPlane() : ZOVKeySetPym::GetKeyAlignSplitPlane();
}

ZOVISpecAttrKey* ZOVPrtSuSplit::SplitTypeKey() {
  if (_owner && ZOVISplit_var(_owner)) return ZOVKeySetPym::GetKeySplitSplitType();
  return IsSewing() ? ZOVKeySetPym::GetKeySewSurfaceSplitType() : ZOVKeySetPym::GetKeyAlignSplitType();
}

// Replaces the splitting element and keeps the specification tree in line with it: the old B-rep
// reference leaves the feature's children, the attribute changes, and a new B-rep reference is
// placed under the feature. Elements that are not B-rep references are only pointed to and keep
// their place in the tree.
void ZOVPrtSuSplit::SetSplitPlane(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVISpecAttrKey* key = SplitPlaneKey();
  ZOVISpecObject_var feature = Spec();
  // The old element has to be read before the attribute is overwritten, since it is needed both
  // for detaching the child and for removing the value.
  ZOVISpecObject_var old = GetHeldObject(access, key);
  ZOVIDescendants_var children(feature.get());
  if (old && ZOVIMfBRep_var(old.get()) && children) children->RemoveChild(old.get());
  // A null element clears the attribute by removing the stored value. If nothing was stored, the
  // null goes through the ordinary setter instead.
  if (!iElement && old)
    access->RemoveValue(key, old.get());
  else
    access->SetSpecObject(key, iElement.get(), 0);
  if (!iElement || !ZOVIMfBRep_var(iElement.get())) return;
  // A reference aggregated elsewhere moves under the feature; one without father joins it.
  ZOVISpecObject_var father = iElement->GetFather();
  if (father) {
    // A reference that already sits under this feature is left where it is, so setting the same
    // kind of child twice does not move it again.
    if (!father->IsEqual(feature.get())) ZOVSpecMoveUnder(iElement.get(), strSplitPlane, feature.get(), strSplitPlane);
  } else if (children) {
    children->AddChild(iElement.get());
  }
}

void ZOVPrtSuSplit::SetSplitType(int iType) {
  // Any other value is ignored without a report, whereas the two sewing mode setters return E_FAIL
  // for it.
  if (iType != 0 && iType != 1) return;  // only the two sides
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(SplitTypeKey(), iType);
}

ZOVISpecObject_var ZOVPrtSuSplit::GetSplitPlane() { return GetHeldObject(Access(), SplitPlaneKey()); }

// An unset side reads as 0, which Sew turns into orientation 1 and SplitByClosedSurface treats as
// the first side.
int ZOVPrtSuSplit::GetSplitType() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = SplitTypeKey();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return 0;
  return access->GetInteger(key);
}

// A feature with no stored value reports 1, and the result is S_OK in either case. In Sew, mode 1
// selects the plain topological sewing, but only when no faces to remove are listed.
HRESULT ZOVPrtSuSplit::GetSewingIntersectMode(int& oMode) {
  oMode = StoredSwitch(Access(), ZOVKeySetPym::GetKeySewSurfaceSewingIntersectMode());
  return S_OK;
}

HRESULT ZOVPrtSuSplit::SetSewingIntersectMode(int iMode) {
  if (iMode != 0 && iMode != 1) return E_FAIL;
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingIntersectMode(), iMode);
  return S_OK;
}

HRESULT ZOVPrtSuSplit::GetSewingSimplifyMode(int& oMode) {
  oMode = StoredSwitch(Access(), ZOVKeySetPym::GetKeySewSurfaceSewingSimplifyMode());
  return S_OK;
}

HRESULT ZOVPrtSuSplit::SetSewingSimplifyMode(int iMode) {
  // The value is checked before anything is written, so a refused call leaves the stored mode as
  // it was.
  if (iMode != 0 && iMode != 1) return E_FAIL;
  ZOVISpecAttrAccess_var access = Access();
  if (access) access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingSimplifyMode(), iMode);
  return S_OK;
}

// Sets up the sew-skin operator before it runs. Sew calls it only for a sewing without faces whose
// intersect mode is not 1; the trim-sew passes get their orientation through SetInputs instead.
void ZOVPrtSuSplit::SetSewSkinOptions(ZOVDynTrimSew& ioSew, short iOrientation, ZOVSoftwareConfiguration* iConfig) {
  ioSew.SetOrientation(iOrientation > 0);
  // The deviation, with a deviation parameter: the user's (mode 3), 100 times the factory length of
  // the parameter's container (2, also when the mode is not given), none (any other mode).
  ZOVIPrtSewing_var sewing(_owner);
  ZOVIVogParm_var deviation;
  int mode = 2;
  // Without a deviation parameter the whole block is skipped and the operator keeps the deviation
  // it was created with, which is not the same as setting 0.
  if (sewing && SUCCEEDED(sewing->GetDeviation(deviation)) && deviation) {
    sewing->GetDeviationMode(mode);
    ZOVISpecObject_var parm(deviation.get());
    ZOVIPrtContainer_var container(parm ? parm->GetFeatContainer().get() : nullptr);
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
    // In mode 2, a factory length tolerance of 0.001 gives a deviation of 100 * 0.001 = 0.1. If
    // the parameter's container leads to no factory, the length is 0 and so is the deviation.
    const double length = factory ? factory->GetToleranceForLengthes(0) : 0.0;
    ZOVIParmAsStored_var stored(deviation.get());
    if (mode == 3)
      ioSew.SetDeviation(stored ? stored->ValueStored() : 0.0);
    else
      ioSew.SetDeviation(mode == 2 ? 100.0 * length : 0.0);
  }
  int simplify = 1;
  GetSewingSimplifyMode(simplify);
  ioSew.SetSimplification(simplify != 0);
  if (iConfig && iConfig->GetModificationLevel(ModifSewing1) >= 1) ioSew.SetSewSkinJournalingMode(0);
}

// Builds the sewn or aligned body in steps: resolve the skin and the faces, group the faces into
// passes, then run one operator for each pass on the result of the pass before. Failures leave as
// exceptions, and oTopData is written only on success, when the caller takes ownership of the top
// data and its journal.
ZOVBody* ZOVPrtSuSplit::Sew(ZOVBody* iBody, ZOVTopData** oTopData, bool iAlign) {
  ZOVISpecObject_var spec = Spec();
  // Faces kept from an earlier run are dropped first; ElementFaces fills this again during the
  // passes.
  _held.clear();
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.AddModification(iAlign ? ModifAlign : ModifSewing1, true);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  if (!factory) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVIMfProcReport_var report(spec.get());
  run.OpenTopData(spec);
  // This journal belongs to run.topData and collects what all the passes report. ImagesIn relies
  // on it to follow a face from the first body into a later one.
  ZOVRoxJournalList* journal = run.topData->GetJournal();

  // The skin, turned by the side.
  ZOVISpecObject_var element = GetSplitPlane();
  if (!element) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  // The skin is built with top data of its own that is given no journal, so this step does not
  // write into the journal of the feature's result.
  ZOVTopData skinData(run.config);
  ZOVBody_var skin(GetBodyOfElement(element, factory, &skinData));
  if (!skin) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  // Split type 0 gives orientation 1 and type 1 gives -1.
  const short orientation = GetSplitType() == 0 ? 1 : -1;

  // The elements: every face at once for a sew surface, one element a pass for an align.
  ZOVListValZOVISpecObject_var elements;
  if (ZOVIPrtSewing_var sewing = ZOVIPrtSewing_var(_owner))
    sewing->GetRemoveFaces(elements);
  else if (ZOVIPrtAlign_var align = ZOVIPrtAlign_var(_owner))
    align->GetRemoveFaces(elements);
  // A face listed again is replaced once.
  elements = ZOVPrtDistinctElements(elements);
  // References to faces are resolved against the shape that enters the feature, because the listed
  // faces belong to that state of the solid.
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  ZOVBody_var working(iBody);
  // Sewing context 1: the skin is sewn onto the support's body.
  int context = 0;
  if (ZOVIPrtSewing_var sewing = ZOVIPrtSewing_var(_owner)) sewing->GetSewingContext(context);
  if (context == 1) {
    ZOVISpecObject_var support;
    if (ZOVISewing_var sewing = ZOVISewing_var(_owner)) sewing->GetSupport(support);
    working = support ? ZOVPrtProfileBase::FirstBodyOfGuarded(support.get()) : ZOVBody_var();
    if (!working) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    // The working body is now the support's, so the face references must be resolved against the
    // support as well and no longer against the incoming shape.
    featureIn = support;
  }
  std::vector<ZOVListPtrZOVCell> passes;
  // Keeps the resolved cells referenced until the end of the method, since passes stores plain
  // pointers that later passes still read.
  std::vector<ZOVCell_var> held;
  for (int i = 1; i <= elements.Size(); ++i) {
    ZOVListPtrZOVFace faces;
    // An element that resolves to no face stops the build; skipping it would give a result that
    // silently ignores part of the user's selection.
    if (!GetFacesOfReference(elements[i], featureIn, faces, held) || faces.Size() == 0)
      ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    // With three listed elements, an align opens three passes of one element each, while a sew
    // surface opens one pass that holds the faces of all three.
    if (iAlign || passes.empty()) passes.emplace_back();
    for (ZOVFace* f : faces) passes.back().Append(f);
  }

  ZOVBody* result = nullptr;
  // Takes ownership of the operator, runs it and translates its errors into the feature's own. A
  // null operator is accepted and ends in PrtInt3, so callers need not test what the creation
  // functions return. The variable result changes only after a run that did not throw.
  auto runSew = [&](ZOVDynTrimSew* iSew, bool iSewSkin) {
    std::unique_ptr<ZOVDynTrimSew> sew(iSew);
    if (!sew) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    ZOVTry { sew->Run(); }
    ZOVCatch(ZOVTopOpInError, e) {
      const long id = e->GetId();
      // A skin sewn onto the whole body: the gaps it leaves are located on the error, which goes on.
      if (iSewSkin && id != ZOVTopErrors::EmptyResult.id) {
        // The operator is still alive at this point, as LocateGaps needs. This branch leaves by
        // rethrowing, so the translation to PrtSplitInp5 below applies only to the passes that
        // replace faces.
        LocateGaps(factory, run.config, sew.get(), e);
        ZOVRethrow;
      }
      // The platform's trim-sew tells a skin too narrow to close over the faces as one not cutting.
      if (id == ZOVTopErrors::TrimSewFaceToReplaceInResult.id || id == ZOVTopErrors::SewSkinDoesNotCut.id) {
        e->Flush();
        ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp5"));
      }
      // An empty result is a result without domain.
      if (id == ZOVTopErrors::EmptyResult.id) {
        e->Flush();
        ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
      }
      ZOVRethrow;
    }
    ZOVEndTry;
    result = sew->GetResult();
  };
  // No face: intersect mode 1 sews with the plain topological sewing, another the sew-skin operator.
  std::unique_ptr<ZOVTopologicalOperator> plain;
  int intersect = 1;
  GetSewingIntersectMode(intersect);
  if (passes.empty() && intersect == 1) {
    // The operator is held by a pointer declared outside this branch, so it lives until the method
    // returns and not just until its result is read.
    plain.reset(new ZOVTopologicalOperator(factory, run.topData.get(), result));
    // An empty result is a result without domain.
    ZOVTry { result = plain->SewSkin(working, skin, orientation); }
    ZOVCatch(ZOVTopOpInError, e) {
      if (e->GetId() != ZOVTopErrors::EmptyResult.id) ZOVRethrow;
      e->Flush();
      ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
    }
    ZOVEndTry;
  } else if (passes.empty()) {
    ZOVDynTrimSew* sew = ZOVCreateSewSkin(factory, run.topData.get(), working, skin);
    if (sew) SetSewSkinOptions(*sew, orientation, run.config);
    runSew(sew, true);
  }
  for (size_t k = 0; k < passes.size(); ++k) {
    // The cells to replace must belong to the working body. That holds for the first pass; later
    // ones go through the journal. If an align lists A and B, and replacing A cut B into B1 and
    // B2, the second pass works on B1 and B2.
    ZOVListPtrZOVCell cells;
    if (k == 0) {
      cells = passes[k];
    } else {
      for (ZOVCell* c : passes[k]) ImagesIn(journal, working, c, cells);
    }
    // An earlier pass may have consumed a face completely. It then has no image in the working
    // body, and the build stops instead of running an operator without input.
    if (cells.Size() == 0) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    ZOVDynTrimSew* sew = ZOVCreateDynTrimSew(factory, run.topData.get(), working);
    if (sew) {
      sew->SetInputs(cells, working, nullptr, skin, nullptr, orientation);
      // The faces of the element the skin comes from.
      ZOVListPtrZOVCell extra;
      for (ZOVFace* f : ElementFaces(element)) extra.Append(f);
      // Neighbour extension is switched on only when there are second faces to go with it, that
      // is, when the skin comes from a B-rep reference that yields faces.
      if (extra.Size()) {
        sew->SetExtendNeighbours(1);
        sew->SetSecondFaces(extra);
      }
    }
    runSew(sew, false);
    // Each pass starts from the body the previous one produced, which is why the passes depend on
    // their order.
    working = result;
    // From sewing level 102, the modified items that carry information are retyped as creations
    // (102) or set aside (103 on).
    const int level = run.config ? run.config->GetModificationLevel(ModifSewing1) : 0;
    // The walk covers the whole journal after each pass, not just the items the pass added. Below
    // level 102 the loop starts with a null item and does nothing.
    for (ZOVRoxJournal* j = journal && level >= 102 ? journal->Next() : nullptr; j; j = journal->Next(j)) {
      ZOVRoxJournalItem* item = j->CastToReportItem();
      if (!item || item->GetType() != 23 || !item->GetAssociatedInfo()) continue;
      if (level >= 103)
        item->SetActiveMode(0);
      else
        item->ChangeType(21);
    }
  }
  // Reached only when no pass has thrown, so a build that ends in an exception above does not
  // store its configuration on the feature.
  run.StoreConfiguration(spec);
  // The test comes before the top data is released: if it throws, run still owns the data and
  // frees it.
  if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  *oTopData = run.topData.release();
  return result;
}

// --- partition and closed-surface split

ZOVBody* ZOVPrtSuSplit::RunDividing(ZOVTopOperator& ioOperator, ZOVBody* iBody, bool iSplitKey) {
  // This never returns, as both paths throw. The flag only selects the message: PrtSplitInp4 when
  // it is set, PrtInt3 otherwise.
  auto fail = [&]() {
    if (iSplitKey) ZOVThrow(new ZOVPrtSplitInputError("PrtSplitInp4"));
    ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  };
  ZOVTry { ioOperator.Run(); }
  ZOVCatch(ZOVTopOpInError, e) {
    if (e->GetId() != ZOVTopErrors::EmptyResult.id) ZOVRethrow;
    e->Flush();
    fail();
  }
  ZOVEndTry;
  ZOVBody* result = ioOperator.GetResult();
  // An operator may also finish without an error and hand back nothing, or the very body it was
  // given. Both count as not having divided anything.
  if (!result || result == iBody) fail();
  return result;
}

namespace {

// The volume of the body that a shell bounds.
ZOVCell* VolumeOfShell(ZOVBody* iBody, ZOVShell* iShell) {
  // Shells are compared by address, so the shell must have been taken from this same body. A null
  // shell ends the loop at once and gives null.
  for (int i = 1; iShell && i <= iBody->GetNbCells(3); ++i) {
    ZOVCell* v = iBody->GetCell(3, i);
    for (int k = 1; k <= v->GetNbDomains(); ++k)
      if (v->GetDomain(k) == iShell) return v;
  }
  return nullptr;
}

// A one-face skin whose face covers its whole plane.
ZOVFace* SingleInfiniteFace(ZOVBody* iSkin) {
  ZOVFace* face = iSkin && iSkin->GetNbCells(2) == 1 ? dynamic_cast<ZOVFace*>(iSkin->GetCell(2, 1)) : nullptr;
  return face && face->IsInfinite() ? face : nullptr;
}

// The shells of the body holding a face (up to three: a third tells a face of more than two).
int AdjacentShells(ZOVBody* iBody, ZOVFace* iFace, ZOVShell* oShells[3]) {
  // The count is the real answer: 0 means the face is not on any volume of the body, 1 and 2 are
  // the usual cases, and 3 means at least three. The search stops at 3, as the array has no more
  // room.
  int found = 0;
  for (int i = 1; iFace && i <= iBody->GetNbCells(3) && found < 3; ++i) {
    ZOVCell* v = iBody->GetCell(3, i);
    for (int k = 1; k <= v->GetNbDomains() && found < 3; ++k) {
      ZOVShell* shell = dynamic_cast<ZOVShell*>(v->GetDomain(k));
      for (int f = 1; shell && f <= shell->GetNbFaces(); ++f)
        if (ZOVFace* face = shell->GetFace(f); face && face->IsSameCell(iFace)) {
          oShells[found++] = shell;
          // One match is enough for a shell; going on could enter the same shell twice.
          break;
        }
    }
  }
  return found;
}

// A volume reference resolved by its faces, from the last: a face bordering one shell of the body
// chooses it; faces bordering two tally both, and a shell that every face borders is chosen.
ZOVCell* VolumeByFaces(ZOVBody* iBody, ZOVIMfBRep* iReference) {
  // The list and the cells in it are both owned here: the pointer frees the list, and each cell
  // needs its own Release on every way out, including the throw below.
  std::unique_ptr<ZOVListPtrZOVCell> cells(iReference->GetCellsByOption(0));
  ZOVCell* chosenVolume = nullptr;
  ZOVShell* candidate[2] = {nullptr, nullptr};
  int count[2] = {0, 0};
  // Counts the faces bordering each of two candidate shells, whichever place a shell is found in.
  // With n = 2, the first face borders S and T, so both stand at 1. The next borders U and S: U
  // matches neither candidate and is ignored, while S, found in the second place, raises the first
  // count to 2. That equals n, so S is chosen.
  auto tally = [&](ZOVShell* iShell, int iOwn) {
    const int other = 1 - iOwn;
    if (!candidate[iOwn]) {
      candidate[iOwn] = iShell;
      count[iOwn] = 1;
    } else if (iShell == candidate[iOwn]) {
      ++count[iOwn];
    } else if (iShell == candidate[other]) {
      ++count[other];
    }
  };
  const int n = cells ? cells->Size() : 0;
  for (int i = n; i >= 1 && !chosenVolume; --i) {
    ZOVFace* face = dynamic_cast<ZOVFace*>((*cells)[i]);
    if (!face) continue;
    ZOVFace* own = dynamic_cast<ZOVFace*>(iBody->FindSameCell(face));
    ZOVShell* shells[3] = {nullptr, nullptr, nullptr};
    const int answer = own ? AdjacentShells(iBody, own, shells) : 0;
    ZOVShell* chosen = nullptr;
    // A face that borders a single shell settles the question, and the remaining faces are not
    // looked at.
    if (answer == 1) {
      chosen = shells[0];
    } else if (answer == 2) {
      tally(shells[0], 0);
      tally(shells[1], 1);
    } else {
      // The face is not in the body, or borders three or more shells. The cells are released
      // before throwing, because freeing the list does not release them.
      for (ZOVCell* c : *cells) c->Release();
      ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    }
    // The count must reach the number of cells in the reference. A reference with a single face
    // between two shells satisfies this for both, and the shell found first is taken.
    if (!chosen) chosen = count[0] == n ? candidate[0] : count[1] == n ? candidate[1] : nullptr;
    if (chosen) chosenVolume = VolumeOfShell(iBody, chosen);
  }
  if (cells)
    for (ZOVCell* c : *cells) c->Release();
  return chosenVolume;
}

}  // namespace

// Collects, without duplicates, the volumes of the body that the user's elements designate. An
// empty selection throws, but an element that matches no volume of the body is passed over, so the
// list may come back empty and the caller has to cope with that.
void ZOVPrtSuSplit::GetPartitionCells(ZOVBody* iBody, ZOVListPtrZOVCell& oCells, bool iByVolume) {
  ZOVIPrtSplit_var data(_owner);
  ZOVListValZOVISpecObject_var elements;
  if (data) data->GetSplitVolumes(elements);
  if (elements.Size() == 0) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  if (!iBody) return;
  ZOVIShapeInOutAccess_var inOut(Spec().get());
  ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  for (const ZOVISpecObject_var& element : elements) {
    if (ZOVIMfVolume_var volume = ZOVIMfVolume_var(element.get())) {
      if (!iByVolume) {
        if (ZOVCell* v = VolumeByFaces(iBody, volume.get()); v && !oCells.Locate(v)) oCells.Append(v);
        continue;
      }
      // The volumes named by the reference may come from another state of the solid, so each is
      // looked up in the body and the body's own cell is what gets listed. The cells from
      // GetVolumes are released one by one; the body's cells are not.
      ZOVListPtrZOVCell volumes;
      volume->GetVolumes(ZOVISpecObject_var(), volumes);
      for (ZOVCell* c : volumes) {
        ZOVCell* own = c->GetDimension() == 3 ? iBody->FindSameCell(c) : nullptr;
        if (own && !oCells.Locate(own)) oCells.Append(own);
        c->Release();
      }
      continue;
    }
    if (!ZOVIMfRsur_var(element.get())) continue;
    ZOVListPtrZOVCell faces;
    ZOVPrtCellsInBody(element, featureIn, iBody, faces);
    // The one volume bounded by the shell that holds the first face.
    ZOVShell* shell = nullptr;
    // Only the first face found is used. If its shell cannot be determined, the error is absorbed,
    // the shell stays null and the element adds no volume.
    if (ZOVFace* face = faces.Size() ? dynamic_cast<ZOVFace*>(faces[1]) : nullptr) {
      ZOVTry {
        short orientation = 1;
        shell = ZOVTopTools::GetShell(iBody, face, orientation);
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    if (ZOVCell* v = VolumeOfShell(iBody, shell); v && !oCells.Locate(v)) oCells.Append(v);
  }
}

// Divides only the designated volumes by the skin and leaves the others whole, then may rewrite
// the journal so that the two halves of each cut face can be told apart. Several steps depend on
// the split and partition levels in the configuration, so a change to one branch affects only
// features at those levels.
ZOVBody* ZOVPrtSuSplit::ComputePartition(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, ZOVBody* iSkin) {
  ZOVIPrtSplit_var data(_owner);
  ZOVSoftwareConfiguration* config = iTopData ? iTopData->GetSoftwareConfiguration() : nullptr;
  const int splitLevel = config ? config->GetModificationLevel(ModifSplit1) : 0;
  const int partitionLevel = config ? config->GetModificationLevel(ModifPartitioning) : 0;
  ZOVListPtrZOVCell cells;
  // From partition level 5 a volume reference is resolved through its own volumes; below that,
  // through the shells its faces border.
  GetPartitionCells(iBody, cells, partitionLevel >= 5);
  ZOVListPtrZOVBody skins;
  skins.Append(iSkin);
  std::unique_ptr<ZOVDynSplit> split(ZOVVebbCreateDisconnectOneCellOnly(iFactory, iTopData, iBody, cells, skins));
  // Elements that designate no volume of the body: nothing to divide (an empty result would replace
  // the solid).
  if (!split) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
  // Below split level 25 the setting follows from the skin: a single planar face that is not
  // infinite gets (2, 0). From level 25 it follows the feature's extrapolation limit: 1 gives (2,
  // 0), 2 gives (2, 1), and any other value leaves the operator's setting alone.
  if (splitLevel < 25) {
    ZOVFace* face = iSkin && iSkin->GetNbCells(2) == 1 ? dynamic_cast<ZOVFace*>(iSkin->GetCell(2, 1)) : nullptr;
    if (face && !SingleInfiniteFace(iSkin) && dynamic_cast<ZOVPlane*>(face->GetSurface(nullptr)))
      split->SetDisconnectSettings(2, 0);
  } else {
    int keep = 0;
    if (data && SUCCEEDED(data->GetExtrapolationLimit(keep)) && (keep == 1 || keep == 2))
      split->SetDisconnectSettings(2, keep == 1 ? 0 : 1);
  }
  // A partition that divides nothing gives back the working body.
  ZOVBody* result = RunDividing(*split, iBody, false);

  // The two sides of a cut face told apart in the journal.
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* force = access ? access->GetAttrKey("ForceCreation") : nullptr;
  const int forceCreation = force && access->HasAttribute(force) ? GetAttributeInteger(access, force) : 0;
  ZOVRoxJournalList* journal = iTopData ? iTopData->GetJournal() : nullptr;
  // The geometric test stands last because it is costly and needs exactly one divided volume and a
  // journal; the cheap conditions rule out most calls before it.
  if (forceCreation && partitionLevel >= 10 && cells.Size() == 1 && journal && IsCutAtItsGreatestFaces(iFactory, config, cells[1], journal)) {
    journal->Tass();
    // The cut items whose old and new objects are all faces; the items of the volume, edges and
    // vertices cut are left as they are.
    std::vector<ZOVRoxJournalItem*> cut;
    // The items are gathered first and rewritten afterwards, because Report adds items to the very
    // journal this loop is walking.
    for (ZOVRoxJournal* j = journal->Next(); j; j = journal->Next(j)) {
      ZOVRoxJournalItem* item = j->CastToReportItem();
      if (!item || item->GetType() != 24) continue;
      bool faces = item->GetFirstObjs()->Size() != 1 || dynamic_cast<ZOVFace*>((*item->GetFirstObjs())[1]);
      for (ZOVGeometry* g : *item->GetLastObjs()) faces = faces && dynamic_cast<ZOVFace*>(g);
      if (faces) cut.push_back(item);
    }
    for (ZOVRoxJournalItem* item : cut) {
      ZOVRawCollint sides;
      // An item is rewritten only when every new face got a side. Otherwise it stays active and
      // unchanged, and its faces are simply not told apart.
      if (FAILED(ComputeFaceNormals(*item->GetLastObjs(), sides, config)) || sides.Size() != item->GetLastObjs()->Size()) continue;
      // The cut item is set aside and replaced by one creation for each new face. If F was cut
      // into F1 on side 1 and F2 on side 2, the journal gains F to F1 with info 1 and F to F2 with
      // info 2.
      item->SetActiveMode(0);
      for (int i = 1; i <= sides.Size(); ++i) {
        ZOVListPtrZOVGeometry face;
        face.Append((*item->GetLastObjs())[i]);
        journal->Report(21, *item->GetFirstObjs(), face, new ZOVRoxJournalInfo(sides[i]));
      }
    }
  }
  return result;
}

// A volume turned about axes is told apart by side only when the cut meets all its faces farthest
// from their axis, and only them as far out as the last axis' farthest one; any other volume is.
bool ZOVPrtSuSplit::IsCutAtItsGreatestFaces(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVCell* iVolume,
                                           ZOVRoxJournalList* iJournal) {
  std::vector<ZOVListPtrZOVFace> groups;
  std::vector<ZOVMathLine> axes;
  std::vector<double> values;
  // A volume that cannot be analysed is treated like one that is not turned: the groups stay empty
  // and the method ends in true.
  ZOVTry {
    std::unique_ptr<ZOVBodyAnalyzer> analyzer(ZOVVebbCreateBodyAnalyzer(iFactory, iConfig, iVolume));
    if (analyzer) analyzer->IsTurned(ZOVIsTurnedOptions(false, 1), groups, axes, values);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  std::vector<ZOVFace*> greatest;
  double maximum = 0.0, distance = 0.0;
  int matches = 0;
  for (const ZOVListPtrZOVFace& group : groups) {
    ZOVMathPoint point(0, 0, 0);
    ZOVMathVector vector(1, 0, 0);
    bool first = true;
    for (int i = group.Size(); i >= 1; --i) {
      ZOVMathPoint p;
      ZOVMathVector v;
      double value = 0.0;
      std::unique_ptr<ZOVFaceAnalyzer> face(ZOVCreateFaceAnalyzer(iConfig, group[i]));
      // Faces without a revolution axis and value take no part in finding the farthest ones.
      if (!face || FAILED(face->GetRevolution(p, v, value))) continue;
      if (first || value > maximum) {
        maximum = value;
        if (!first) greatest.clear();
        greatest.push_back(group[i]);
        point = p;
        vector = v;
        first = false;
      } else if (value == maximum) {
        greatest.push_back(group[i]);
      }
    }
    // Sorting by address brings equal pointers together so that each face is kept once. The final
    // test compares the number of matches with the size of this list.
    std::sort(greatest.begin(), greatest.end());
    greatest.erase(std::unique(greatest.begin(), greatest.end()), greatest.end());
    // The direction is brought to unit length before the axis line is made. A zero vector cannot
    // be scaled and is replaced by the X direction.
    const double n2 = vector.SquareNorm();
    if (n2 == 0.0) vector = ZOVMathVector(1, 0, 0);
    else if (n2 != 1.0) vector = vector * (1.0 / std::sqrt(n2));
    // The axis as a wire body: a line of the factory, limited by its own limits.
    ZOVBody* axis = nullptr;
    if (ZOVLine* line = iFactory ? iFactory->CreateLine(point, ZOVMathDirection(vector.GetX(), vector.GetY(), vector.GetZ()))
                                 : nullptr) {
      ZOVCrvLimits limits;
      line->GetLimits(limits);
      ZOVCurve* curves[1] = {line};
      // The helper wire gets top data without a journal, so building it leaves no trace in the
      // journal being examined.
      ZOVTopData wireData(iConfig);
      ZOVTry {
        std::unique_ptr<ZOVTopWire> wire(ZOVVebbCreateTopWire(iFactory, &wireData, 1, curves, &limits));
        if (wire) {
          wire->Run();
          axis = wire->GetResult();
        }
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
      iFactory->Remove(line, ZOVRoxRemoveAlone);
    }
    if (!greatest.empty() && iJournal) {
      iJournal->Tass();
      for (ZOVRoxJournal* j = iJournal->Next(); j; j = iJournal->Next(j)) {
        ZOVRoxJournalItem* item = j->CastToReportItem();
        if (!item || item->GetType() != 24 || item->GetFirstObjs()->Size() != 1) continue;
        ZOVFace* old = dynamic_cast<ZOVFace*>((*item->GetFirstObjs())[1]);
        if (!old) continue;
        ZOVSurLimits limits;
        old->GetLimits(limits);
        // The cut face is represented by the point at the middle of its parameter limits, and its
        // distance to the axis body is what gets compared.
        const ZOVMathPoint middle = old->EvalPoint(limits.GetLocalParam(0.5, 0.5));
        double d = 0.0;
        ZOVTry {
          std::unique_ptr<ZOVVebbDistancePointBody> measure(ZOVVebbCreateDistancePointBody(iFactory, iConfig, middle, axis));
          if (measure) {
            measure->Run();
            d = measure->GetDistance();
          }
        }
        ZOVCatch(ZOVError, e) { e->Flush(); }
        ZOVEndTry;
        // If the measurement failed, d is still 0 and cannot raise the maximum.
        distance = std::max(distance, d);
        for (ZOVFace* f : greatest)
          if (f->IsSameCell(old)) matches += item->GetLastObjs()->Size() == 3 ? 2 : 1;
      }
    }
    if (axis) iFactory->Remove(axis, ZOVRoxRemoveAlone);
  }
  // Two farthest faces at 10, both matched, with a measured distance of 10.0004 pass: 2 equals 2,
  // and 0.0004 is within 0.001. A distance of 10.002 fails. Without any group, all the values are
  // still 0 and the answer is true.
  return matches == static_cast<int>(greatest.size()) && std::fabs(distance - maximum) <= 0.001;
}

// Divides the designated volumes without any skin. As in ComputePartition, a run that divides
// nothing ends in PrtInt3 and does not return the input body.
ZOVBody* ZOVPrtSuSplit::ComputeAutoPartitioning(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody) {
  ZOVListPtrZOVCell cells;
  GetPartitionCells(iBody, cells);
  std::unique_ptr<ZOVAutoPartitioning> partition(ZOVVebbCreatelsoAutoPartitioningOpe(iFactory, iTopData, iBody, cells));
  if (!partition) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  return RunDividing(*partition, iBody, false);
}

// Gives each face a side, 1 or 2, by taking a point inside it, finding the nearest point of the
// splitting skin and comparing that direction with the skin's normal. Entries that are not faces
// get no side, so callers must compare the two sizes before pairing them by index.
HRESULT ZOVPrtSuSplit::ComputeFaceNormals(const ZOVListPtrZOVGeometry& iFaces, ZOVRawCollint& ioSides,
                                          ZOVSoftwareConfiguration* iConfig) {
  ZOVISpecObject_var spec = Spec();
  ZOVISplit_var split(_owner);
  ZOVISpecObject_var element = split ? split->GetSplitPlane() : GetSplitPlane();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* partFactory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVTopData data(iConfig);
  ZOVBody_var skin(element && partFactory ? GetBodyOfElement(element, partFactory, &data) : nullptr);
  // From here on, temporary geometry is created in the skin's own factory, and it is removed from
  // that same factory.
  ZOVGeoFactory* factory = skin ? skin->GetFactory() : nullptr;
  if (!skin || !factory) return E_FAIL;
  // A face covering its whole plane is measured as the part of it inside the feature's shape.
  ZOVBody_var replaced;
  if (skin->GetNbCells(2) == 1 && SingleInfiniteFace(skin)) {
    ZOVIShapeInOutAccess_var inOut(spec.get());
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVBody_var shape(featureIn ? ZOVPrtProfileBase::FirstBodyOfGuarded(featureIn.get()) : ZOVBody_var());
    // Failure here is not ignored: replaced stays null and the method returns E_FAIL just below,
    // as the infinite face itself is not measured.
    ZOVTry {
      std::unique_ptr<ZOVVebbTopBooleanOperator> relimit(ZOVVebbCreateTopBooleanOperator(factory, &data, shape, skin, 1));
      if (relimit) {
        relimit->Run();
        replaced = relimit->GetResult();
      }
    }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      replaced = nullptr;
    }
    ZOVEndTry;
    if (!replaced) return E_FAIL;
    skin = replaced;
  }
  bool lastFound = false;
  for (ZOVGeometry* g : iFaces) {
    ZOVFace* face = dynamic_cast<ZOVFace*>(g);
    lastFound = false;
    if (!face) continue;
    ZOVMathPoint b, a(0, 0, 0);
    ZOVSurParam param;
    ZOVPointOnSurface* point =
        SUCCEEDED(face->GetInnerPoint(b, &param)) ? ZOVCreatePointOnSurface(factory, param, face->GetSurface()) : nullptr;
    ZOVBody* vertex = nullptr;
    if (point) {
      // The side is measured from the point actually created on the surface, which is also the one
      // the vertex is built on, so both ends of the comparison agree.
      b = point->GetMathPoint();
      ZOVTry {
        std::unique_ptr<ZOVVebbVertexOperator> make(ZOVVebbCreateVertexOperator(factory, &data, point));
        if (make) {
          make->Run();
          vertex = make->GetResult();
        }
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    if (vertex) {
      ZOVTry {
        std::unique_ptr<ZOVVebbDistanceMinTopo> nearest(ZOVVebbCreateDistanceMinTopo(factory, iConfig, vertex, skin, 0));
        if (nearest) {
          nearest->Run();
          a = nearest->GetNearestPoint(2);
          lastFound = true;
        }
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    // Without a nearest point the side is measured from the origin.
    const ZOVMathVector n = ZOVLudGetNormale(factory, skin, a, 0);
    // With a skin at z = 0 and its normal along +Z, a face point at z = -5 has its nearest point
    // at z = 0. The product is 5 and the side is 1. A face point at z = 5 gives -5 and side 2, and
    // so does a product of exactly 0.
    ioSides.Append((a - b) * n > 0 ? 1 : 2);
    // The helper point and vertex are removed on each turn, so they do not pile up in the part's
    // factory with the number of faces.
    if (point) factory->Remove(point, ZOVRoxRemoveWithDependencies);
    if (vertex) factory->Remove(vertex, ZOVRoxRemoveWithDependencies);
  }
  if (replaced) factory->Remove(replaced, ZOVRoxRemoveWithDependencies);
  if (!lastFound) return E_FAIL;
  // Two faces on the same side cannot be told apart by it. The failure makes ComputePartition keep
  // the original cut item.
  if (ioSides.Size() == 2 && ioSides[1] == ioSides[2]) return E_FAIL;
  return 0;
}

// Each body made from the closed shells goes into both lists: one supplies the splitting tools,
// the other records which of them were created here. Geometry that is not a body adds nothing.
void ZOVPrtSuSplit::SeparateClosedDomains(ZOVGeoFactory* iFactory, ZOVGeometry* iSplitting, ZOVListPtrZOVBody& ioSplitting,
                                          ZOVListPtrZOVBody& ioTemporary) {
  ZOVBody* body = dynamic_cast<ZOVBody*>(iSplitting);
  if (!body) return;
  ZOVListPtrZOVBody made;
  ZOVTopSeparateClosedShells(iFactory, body, made);
  for (ZOVBody* b : made) {
    ioSplitting.Append(b);
    ioTemporary.Append(b);
  }
}

// The orientation is written only after a successful run, so the caller has to initialise it.
// Operator errors are absorbed and show up as a null result.
ZOVBody* ZOVPrtSuSplit::CreateLumpFromClosedShell(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                                  ZOVRoxJournalList* iJournal, ZOVBody* iSkin, int& oOrientation) {
  if (!iFactory || !iConfig || !iSkin) return nullptr;
  ZOVTopData data(iConfig, iJournal);
  std::unique_ptr<ZOVTopLumpFromShells> lump(ZOVCreateTopLumpFromShells(iFactory, &data, iSkin));
  if (!lump) return nullptr;
  ZOVBody* result = nullptr;
  ZOVTry {
    lump->Run();
    result = lump->GetResult();
    oOrientation = lump->GetOrientation();
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return result;
}

ZOVBody* ZOVPrtSuSplit::SplitByClosedSurface(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVBody* iTarget,
                                             ZOVBody* iSkin, ZOVRoxJournalList* iJournal, int iSide) {
  int orientation = 0;
  ZOVBody_var lump(CreateLumpFromClosedShell(iFactory, iConfig, iJournal, iSkin, orientation));
  // An orientation still at 0 means that the side to keep cannot be decided, so it is handled like
  // a missing volume.
  if (!lump || !orientation) return nullptr;
  // Split type 0 (the first side) keeps the volume itself when the skin is oriented as the volume's
  // boundary, what lies outside it when reversed; split type 1 the other.
  const int k = iSide == 0 ? orientation : -orientation;
  ZOVTopData data(iConfig, iJournal);
  // Side 0 with orientation 1 gives k = 1 and keeps the intersection; side 0 with -1 removes the
  // volume from the target. Side 1 reverses both: orientation 1 leads to the removal, -1 to the
  // intersection.
  std::unique_ptr<ZOVDynBoolean> boolean(
      ZOVCreateDynBoolean(iFactory, &data, k == 1 ? ZOVBooleanIntersection : ZOVBooleanRemoval, iTarget, lump));
  if (!boolean) return nullptr;
  ZOVBody* result = nullptr;
  ZOVTry {
    boolean->Run();
    result = boolean->GetResult();
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  // Null stands for every failure, including an operator error absorbed above, so the caller must
  // test the result; unlike RunDividing, this method raises no error of its own.
  return result;
}
