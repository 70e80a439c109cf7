// The mirror's feature object: material reflected through its plane and added to the body. The
// body before it, one listed feature's result or one listed body (body mode) is reflected as the
// mirror's own shape and combined with the body before it; a list with design intent takes the
// result of its generating tool (its copies turned over, moved and rebuilt first); a list mirrored
// as result (prt_patternlist_asresult, no design intent) reflects each listed feature's own
// contribution and combines it with the body in turn; a listed pattern in body mode of the
// as-result regime reflects what its chain adds or removes.
#include <memory>
#include <string>
#include <vector>

#include "ZOVReportConnexityError.h"
#include "ZOVCloseOperator.h"
#include "ZOVDynCreateShellBody.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPatternable.h"
#include "ZOVIShape.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMirror.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtMirror.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVIRSur.h"
#include "ZOVIThread.h"
#include "ZOVJubQelLevelServices.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtSwitches.h"
#include "ZOVDynTransformation.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVPlane.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtMirrorGenerTool.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtMirrorPatternChain.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVRoxJournalList.h"
#include "ZOVTopData.h"

class ZOVPrtMirror : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtMirror() = default;
  ~ZOVPrtMirror() override = default;

  int Build() override;
  int BuildShape() override { return BuildMirrorShape(nullptr); }
  // The mirrored body, left as the mirror's own shape (the result itself for a list mirrored as
  // result); the generating tool's copies rebuilt instead for a list with design intent. Without
  // configuration, the stored one.
  int BuildMirrorShape(ZOVSoftwareConfiguration* iConfiguration);
  // Exactly one listed entry: a solid body by itself, or anything in the as-result regime without
  // design intent.
  bool IsBodyMode(const ZOVListValZOVISpecObject_var& iList);
  // A list mirrored as result: prt_patternlist_asresult, a list of more than one and no design intent.
  bool IsAsResultList() {
    return ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult) && GetIfPatternOfList() && GetIfDesignIntent() == 0;
  }

  // --- ZOVIMirror
  void SetSymPlane(ZOVISpecObject_var iPlane) {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVISpecAttrAccess_var access(spec.get());
    if (!access) return;
    ZOVIDescendants_var children(spec.get());
    ZOVISpecObject_var old = GetSymPlane();
    if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old)) children->RemoveChild(old);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorSymPlane();
    if (old) access->UnsetAttributeValue(key);
    if (!iPlane) return;
    access->SetSpecObject(key, iPlane.get(), 0);
    if (ZOVIMfBRep_var(iPlane.get()) && children) children->AddChild(iPlane);
  }
  ZOVISpecObject_var GetSymPlane() {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorSymPlane();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
    return access->GetSpecObject(key);
  }
  ZOVListValZOVISpecObject_var* GetListSpec() {
    auto* list = new ZOVListValZOVISpecObject_var;
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (access) GetSpecListFromAttribute(access, *list, ZOVKeySetPym::GetKeyMirrorListSpec());
    return list;
  }
  int AddToListSpec(ZOVISpecObject_var iFeature) {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (!access) return 1;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorListSpec();
    if (iFeature)
      access->SetSpecObject(key, iFeature.get(), 0);
    else
      access->UnsetAttributeValue(key);
    return 1;
  }
  int GetIfDesignIntent() {
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    if (!access) return 0;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorDesignIntent();
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) return access->GetInteger(key);
    ZOVISpecAttrKey* tool = ZOVKeySetPym::GetKeyPatternGenerTool();
    return access->HasAttribute(tool) && access->TestAttributeValue(tool) && access->GetSpecObject(tool) ? 1 : 0;
  }
  // Outside the as-result regime nothing changes (0). Else -1 for a value other than 0 and 1; the
  // value is written where the "DesignIntent" key exists (0), and 0 drops the generating tool while
  // 1 makes a new one with new copies of the list (failures swallowed); -1 without the key.
  int SetDesignIntent(int iDesignIntent) {
    if (!InAsResultRegime()) return 0;
    if (iDesignIntent != 0 && iDesignIntent != 1) return -1;
    ZOVISpecAttrAccess_var access(GetSpecObject().get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorDesignIntent();
    int result = -1;
    if (access && access->HasAttribute(key)) {
      access->SetInteger(key, iDesignIntent);
      result = 0;
    }
    if (iDesignIntent == 0) {
      RemoveGenerTool();
      return result;
    }
    ZOVTry {
      std::unique_ptr<ZOVListValZOVISpecObject_var> list(GetListSpec());
      RemoveGenerTool();
      SetListInput(*list);
    }
    ZOVCatch(ZOVError, err) { err->Flush(); }
    ZOVEndTry;
    return result;
  }
  // Whether the session is compatible with JubQel Wyx (the as-result regime is then off).
  virtual int IsCrossGenerationCompatible() { return ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx(); }
  // prt_mirror_as_result set, no cross-generation compatibility and a stored level from 3 (a mirror
  // without stored configuration counts 0).
  bool InAsResultRegime() {
    if (!ZOVPrtSwitch(ZOVSwitch_prt_mirror_as_result) || IsCrossGenerationCompatible()) return false;
    return ZOVMfAlgoConfigServices::GetLevel(GetSpecObject().get(), ModifMirrorID) >= 3;
  }

  // --- ZOVIPrtPattern, as the pattern engine asks a mirror: one instance, the plane's symmetry.
  ZOVMathGridOfVectors* GetTransfo();
  int GetRotation(ZOVMathTransformation& ioRotation, int, int) { return GetGeneralTransformation(ioRotation); }
  int GetGeneralTransformation(ZOVMathTransformation& ioTransformation);
  // The feature entering the mirror.
  ZOVISpecObject_var GetItem();
  // The listed features, else the item.
  void GetItemList(ZOVListValZOVISpecObject_var& ioItems);
  HRESULT ModifyItem(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  ZOVMathPoint GetAnchorPoint() { return ZOVMathPoint(0, 0, 0); }
  void LinearToPlaneIdentification(int, int&, int&) {}
  void PlaneToLinearIdentification(int, int, int&) {}
  int GetScopeIdentification(int, int&, int&) { return 0; }
  int GetTransfoIdentification(int, int, int&) { return 0; }
  ZOVISpecObject_var GetSite() { return ZOVISpecObject_var(); }
  unsigned char GetIfSimpleGeometry() { return 0; }
  void SetSimpleGeometry(unsigned char) {}
  // prt_patternlist_asresult: more than one copied feature; else whether a generating tool is held.
  unsigned char GetIfPatternOfList();
  HRESULT ModifyContext(int) { return E_FAIL; }
  int GetContext() { return 0; }
  HRESULT GetContext(int&) { return E_FAIL; }
  HRESULT GetNumberOfInstances(int& oCount1, int& oCount2) {
    oCount1 = oCount2 = 1;
    return S_OK;
  }
  unsigned char GetIfPatternOfBody();
  // The copies of the list brought in line with their sketches; always 0.
  HRESULT UpdateCoherence(ZOVListValZOVISpecObject_var iList, int& oChanged) {
    ZOVPrtMirrorGenerTool::UpdateCoherence(GetSpecObject(), iList, oChanged);
    return S_OK;
  }
  HRESULT GetIfPatternOfCurrentSolid(unsigned char& oYes);
  HRESULT UpdateDesignIntentAttribute() { return E_NOTIMPL; }
  HRESULT IsInstanceAtLocationDeactivated(int&, int&, unsigned char&) { return E_NOTIMPL; }

  // --- ZOVIPrtMirror
  HRESULT SetListInput(const ZOVListValZOVISpecObject_var& iList) {
    HRESULT rc = E_FAIL;
    ZOVTry { rc = ZOVPrtMirrorGenerTool::SetListInput(GetSpecObject(), iList); }
    ZOVCatch(ZOVError, err) {
      err->Flush();
      rc = E_FAIL;
    }
    ZOVEndTry;
    return rc;
  }
  HRESULT RemoveGenerTool() { return ZOVPrtMirrorGenerTool::RemoveGenerTool(GetSpecObject()); }
  // The generating tool, null without; "PrtInt5" without attribute access.
  ZOVISpecObject_var GetGenerTool();
  // 1 for a mirror stamped below level 3 under prt_mirror_as_result (no cross-generation
  // compatibility, attribute access); else 0.
  int IsOldMirrorAsResult();
  // The generating tool's copies brought in line, moved and rebuilt, in a build of its own; 0, 1 for a
  // deactivated mirror.
  int BuildGenerTool();
};

ZOVImplementClass(ZOVPrtMirror, DataExtension, ZOVBaseUnknown, "Mirror");
ZOVImplementTIE(ZOVIMirror, ZOVPrtMirror);
ZOVImplementTIE(ZOVIPrtMirror, ZOVPrtMirror);

ZOVISpecObject_var ZOVPrtMirror::GetGenerTool() {
  if (!ZOVISpecAttrAccess_var(GetSpecObject().get())) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return ZOVPrtMirrorGenerTool::GetGenerTool(GetSpecObject());
}

int ZOVPrtMirror::IsOldMirrorAsResult() {
  if (!ZOVPrtSwitch(ZOVSwitch_prt_mirror_as_result) || IsCrossGenerationCompatible()) return 0;
  if (!ZOVISpecAttrAccess_var(GetSpecObject().get())) return 0;
  return ZOVMfAlgoConfigServices::GetLevel(GetSpecObject().get(), ModifMirrorID) < 3 ? 1 : 0;
}

ZOVMathGridOfVectors* ZOVPrtMirror::GetTransfo() {
  ZOVISpecObject_var element = GetSymPlane();
  ZOVPlane_var plane = element ? ZOVPrtGetElementPlane(element.get()) : ZOVPlane_var();
  const ZOVMathTransformation symmetry = ZOVMathTransformation::Mirror(plane ? plane->GetMathPlane() : ZOVMathPlane());
  auto* grid = new ZOVMathGridOfVectors(1, 1);
  grid->SetVector(0, 0, symmetry.GetVector());
  return grid;
}

int ZOVPrtMirror::GetGeneralTransformation(ZOVMathTransformation& ioTransformation) {
  ZOVISpecObject_var element = GetSymPlane();
  ZOVPlane_var plane = element ? ZOVPrtGetElementPlane(element.get()) : ZOVPlane_var();
  if (!plane) return 0;
  ioTransformation = ZOVMathTransformation::Mirror(plane->GetMathPlane());
  return 1;
}

ZOVISpecObject_var ZOVPrtMirror::GetItem() {
  ZOVIShapeInOutAccess_var inOut(GetSpecObject().get());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

void ZOVPrtMirror::GetItemList(ZOVListValZOVISpecObject_var& ioItems) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> listed(GetListSpec());
  for (const ZOVISpecObject_var& f : *listed)
    if (f) ioItems.Append(f);
  if (!listed->Size())
    if (ZOVISpecObject_var item = GetItem()) ioItems.Append(item);
}

unsigned char ZOVPrtMirror::GetIfPatternOfList() {
  if (ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult)) {
    ZOVListValZOVISpecObject_var items;
    GetItemList(items);
    return items.Size() > 1 ? 1 : 0;
  }
  return ZOVPrtMirrorGenerTool::GetGenerTool(GetSpecObject()) ? 1 : 0;
}

unsigned char ZOVPrtMirror::GetIfPatternOfBody() {
  ZOVISpecObject_var item = GetItem();
  if (!item) return 0;
  ZOVIShapeInOutAccess_var inOut(GetSpecObject().get());
  if (!inOut) return ZOVIMechanicalTool_var(item.get()) ? 1 : 0;
  ZOVISpecObject_var in = inOut->GetFeatureInOnCurrentContext();
  return in && in->IsEqual(item.get()) ? 1 : 0;
}

HRESULT ZOVPrtMirror::GetIfPatternOfCurrentSolid(unsigned char& oYes) {
  oYes = 0;
  ZOVISpecObject_var spec = GetSpecObject();
  if (ZOVMfAlgoConfigServices::GetLevel(spec.get(), ModifMirrorID) >= 3) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> listed(GetListSpec());
    if (GetIfPatternOfList() || listed->Size() == 1) return E_FAIL;
  }
  ZOVISpecObject_var item = GetItem();
  ZOVIShapeInOutAccess_var inOut(spec.get());
  if (!item || !inOut) return E_FAIL;
  ZOVISpecObject_var in = inOut->GetFeatureInOnCurrentContext();
  oYes = in && in->IsEqual(item.get()) ? 1 : 0;
  return S_OK;
}

namespace {

ZOVUnicodeString PolarityOf(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  return properties ? properties->GetPolarity() : ZOVUnicodeString(PrtAdd);
}

bool IsContextual(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  return properties && properties->IsAContextualFeature();
}

// Union for a feature of its father's polarity, removal otherwise.
ZOVDynBooleanType BooleanTypeOf(const ZOVISpecObject_var& iFeature) {
  ZOVIMechanicalFeature_var mechanical(iFeature.get());
  ZOVISpecObject_var father = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
  const ZOVUnicodeString fatherPolarity = father ? PolarityOf(father) : ZOVUnicodeString(PrtAdd);
  return PolarityOf(iFeature) == fatherPolarity ? ZOVBooleanUnion : ZOVBooleanRemoval;
}

ZOVBody* BodyOf(ZOVBaseUnknown_var iBody) { return dynamic_cast<ZOVBody*>(iBody.get()); }

// The naming error of a mirror that has nothing before it to stand on, listing the mirror.
[[noreturn]] void ThrowConnexityError(const ZOVISpecObject_var& iMirror) {
  ZOVListValZOVBaseUnknown_var atFault;
  atFault.Append(ZOVBaseUnknown_var(iMirror.get()));
  ZOVReportConnexityError::ThrowNoGeometry(atFault);
}

// The boolean of two bodies of a listed feature by iType; null when it leaves no solid or fails
// (its error flushed).
ZOVBody_var ContextualBodyForList(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody1, ZOVBody* iBody2,
                                  ZOVDynBooleanType iType) {
  if (!iBody1 || !iBody2) return ZOVBody_var();
  ZOVGeoFactory_var factory(iFactory);
  ZOVBody_var first(iBody1), second(iBody2), noReference;
  ZOVBody_var result = ZOVPrtPatternServices::GetContextualBodyforPattList(nullptr, factory, first, second, iType,
                                                                          noReference, nullptr, iTopData);
  return result && result->GetNbCells(3) ? result : ZOVBody_var();
}

// What one run of BuildMirrorShape reads and holds.
struct MirrorShape {
  ZOVISpecObject_var spec;
  ZOVPrtConfigurationHolder own;  // the stored configuration when none is given
  ZOVSoftwareConfiguration* config = nullptr;
  int level = 0;
  ZOVGeoFactory* factory = nullptr;
  ZOVMathPlane plane;
  std::vector<ZOVBaseUnknown*> inputs;
  std::vector<ZOVBaseUnknown_var> held;  // inputs made here
  std::unique_ptr<ZOVTopData> data;      // on the report's journal
  std::unique_ptr<ZOVRoxJournalList> contribution;  // a pattern contribution's journal, for the report

  // The report of the shape listing the inputs (each "None"), the topological data on its journal.
  void OpenReport() {
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    for (ZOVBaseUnknown* o : inputs)
      if (o && !objects.Locate(ZOVBaseUnknown_var(o))) {
        objects.Append(ZOVBaseUnknown_var(o));
        keys.Append(MfKeyNone);
      }
    ZOVPrtGeneralBuildServices::CreateProcReport(spec, objects, keys, 0);
    ZOVIMfProcReport_var report(spec.get());
    if (contribution && report && SUCCEEDED(report->SetJournal(contribution.get()))) contribution.release();
    contribution.reset();
    data.reset(ZOVPrtNewReportTopData(spec, config));
  }

  // iAccumulated with the reflection of iBody through the plane combined by iType. A reflection or
  // boolean that fails throws: no uncombined body is ever kept.
  ZOVBody_var MirrorAndCombine(ZOVBody* iBody, ZOVBody* iAccumulated, ZOVDynBooleanType iType) {
    std::unique_ptr<ZOVDynTransformation> reflection(ZOVCreateDynTransformation(factory, data.get(), iBody));
    if (!reflection) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    reflection->SetAffinity(plane, -1.0);
    reflection->SetMode(1);
    reflection->Run();
    ZOVBody_var image(reflection->GetResult());
    if (!image) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    return iAccumulated ? ZOVPrtPatternBase::Boolean(factory, data.get(), iType, iAccumulated, image.get()) : image;
  }
};

// The listed features a list mirrored as result combines, each once: no sketch (a wire adds no
// material).
ZOVListValZOVISpecObject_var ListAsResultItems(const ZOVListValZOVISpecObject_var& iItems) {
  ZOVListValZOVISpecObject_var items;
  for (const ZOVISpecObject_var& f : iItems) {
    bool again = false;
    for (const ZOVISpecObject_var& g : items) again = again || g->IsEqual(f.get());
    if (f && !again && !ZOVISketch_var(f.get())) items.Append(f);
  }
  return items;
}

// Threads go to their support: the position of the listed feature carrying a thread's face (not a
// hole, not contextual) receives the thread; every thread's own position is cleared.
std::vector<ZOVISpecObject_var> ThreadsOnSupports(ZOVListValZOVISpecObject_var& ioItems) {
  std::vector<ZOVISpecObject_var> threads(ioItems.Size() + 1);
  for (int i = 1; i <= ioItems.Size(); ++i) {
    ZOVIThread_var thread(ioItems[i].get());
    if (!thread) continue;
    ZOVISpecObject_var face;
    thread->GetSupport(face);
    ZOVIMfRsur_var support(face.get());
    ZOVListPtrZOVIRSur faces;
    if (support) support->ListRSurs(ZOVISpecObject_var(), faces);
    ZOVIRSur_var first(faces.Size() ? faces[1] : nullptr);
    for (ZOVIRSur* f : faces) f->Release();
    ZOVISpecObject_var carrier = first ? first->GetFeature() : ZOVISpecObject_var();
    if (carrier && !ZOVINewHole_var(carrier.get()) && !IsContextual(carrier))
      for (int j = 1; j <= ioItems.Size(); ++j)
        if (ioItems[j] && ioItems[j]->IsEqual(carrier.get())) threads[j] = ioItems[i];
    ioItems[i] = ZOVISpecObject_var();
  }
  return threads;
}

// The solid a thread's support face bounds: the face's cells in the thread's result made a shell,
// closed; null when none can be made.
ZOVBody_var ClosedThreadSupport(MirrorShape& s, const ZOVISpecObject_var& iThread) {
  ZOVISpecObject_var face;
  ZOVIThread_var(iThread.get())->GetSupport(face);
  ZOVIMfBRep_var brep(face.get());
  ZOVIShapeInOutAccess_var io(iThread.get());
  ZOVISpecObject_var out = io ? io->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
  std::unique_ptr<ZOVListPtrZOVCell> cells;
  if (brep && out) {
    ZOVTry { cells.reset(brep->GetCells(out)); }
    ZOVCatch(ZOVReportInternalError, err) { err->Flush(); }
    ZOVEndTry;
  }
  if (!cells || !cells->Size()) return ZOVBody_var();
  ZOVBody_var shell;
  shell.Attach(ZOVDynCreateShellBody(ZOVPrtPatternServices::GetGeometryFactory(iThread), *cells));
  for (ZOVCell* c : *cells)
    if (c) c->Release();
  if (!shell) return shell;
  ZOVTopData data(s.config, s.data->GetJournal());
  std::unique_ptr<ZOVCloseOperator> close(ZOVCreateCloseOperator(s.factory, shell.get(), &data));
  ZOVBody_var solid;
  ZOVTry {
    if (close) close->Run();
    if (close) solid = close->GetResult();
  }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  return solid;
}

// What a contextual feature removes and adds, each reflected and combined with the accumulated body:
// its body before and after against what they share.
ZOVBody_var CombineContextual(MirrorShape& s, const ZOVISpecObject_var& iItem, ZOVBody_var iAccumulated) {
  ZOVIShapeInOutAccess_var io(iItem.get());
  ZOVBody* in = io ? BodyOf(io->GetBodyInOnCurrentContext()) : nullptr;
  ZOVBody* out = io ? BodyOf(io->GetBodyOutOnCurrentContext()) : nullptr;
  ZOVTopData data(s.config, nullptr);
  ZOVDynBooleanType type = ZOVBooleanIntersection;
  ZOVBody_var common = ContextualBodyForList(s.factory, &data, in, out, type);
  if (!common) return iAccumulated;
  type = ZOVBooleanRemoval;
  ZOVBody_var removed = ContextualBodyForList(s.factory, &data, in, common.get(), type);
  if (removed) iAccumulated = s.MirrorAndCombine(removed.get(), iAccumulated.get(), type);
  ZOVBody_var added = ContextualBodyForList(s.factory, nullptr, out, common.get(), type);
  type = ZOVBooleanUnion;
  if (added) iAccumulated = s.MirrorAndCombine(added.get(), iAccumulated.get(), type);
  return iAccumulated;
}

// A list mirrored as result: each listed feature's contribution reflected and combined in turn with
// the body before the mirror (a thread's support contributing the solid its face bounds).
ZOVBody_var CombineListAsResult(MirrorShape& s, const ZOVListValZOVISpecObject_var& iItems, ZOVBody* iResultIn) {
  ZOVListValZOVISpecObject_var items = iItems;
  const std::vector<ZOVISpecObject_var> threads = ThreadsOnSupports(items);
  ZOVBody_var accumulated(iResultIn);
  for (int k = 1; k <= items.Size(); ++k) {
    const ZOVISpecObject_var item = items[k];
    if (!item) continue;
    ZOVBody_var closed = threads[k] ? ClosedThreadSupport(s, threads[k]) : ZOVBody_var();
    ZOVBody* own = ZOVMfNaming::GetBody(item.get(), MfShapeReport);
    if (IsContextual(item) || (!own && !closed)) {
      accumulated = CombineContextual(s, item, accumulated);
      continue;
    }
    accumulated = s.MirrorAndCombine(closed ? closed.get() : own, accumulated.get(), BooleanTypeOf(item));
  }
  if (ZOVRoxJournalList* journal = s.data->GetJournal()) journal->Tass();
  return accumulated;
}

// Body mode: the only entry's body to mirror; a listed pattern of the as-result regime gives what
// its chain adds or removes, a user feature its one shape element's body.
ZOVBody_var BodyModeBody(MirrorShape& s, const ZOVISpecObject_var& iEntry, bool iAsResultRegime) {
  ZOVBody_var body(ZOVPrtContextualBuild::FirstBodyOf(iEntry));
  ZOVISpecObject* shape = nullptr;
  if (ZOVIPrtPatternable_var patternable = ZOVIPrtPatternable_var(iEntry.get()))
    if (ZOVIUdfFeatureUser_var(iEntry.get()) && SUCCEEDED(patternable->GetShapeToPattern(&shape)) && shape) {
      ZOVBaseUnknown_var held;
      held.Attach(shape);
      s.held.push_back(held);
    }
  s.inputs.push_back(ZOVIUdfFeatureUser_var(iEntry.get()) ? shape : iEntry.get());
  if (!iAsResultRegime) return body;
  if (ZOVIPrtPattern_var(iEntry.get())) {
    ZOVRoxJournalList* journal = nullptr;
    ZOVBody_var chain = ZOVPrtMirrorPatternChain::Body(s.factory, s.config, iEntry, s.level, s.inputs, journal);
    s.contribution.reset(journal);
    return chain;
  }
  if (ZOVIUdfFeatureUser_var(iEntry.get())) {
    // A user feature's one element that has a shape.
    ZOVListValZOVISpecObject_var* elements = nullptr;
    ZOVIUdfFeatureInstancePrivate_var instance(iEntry.get());
    std::vector<ZOVISpecObject_var> shaped;
    if (instance && SUCCEEDED(instance->GetComponents(elements)) && elements)
      for (const ZOVISpecObject_var& e : *elements)
        if (e && ZOVIShape_var(e.get())) shaped.push_back(e);
    delete elements;
    return shaped.size() == 1 ? ZOVBody_var(ZOVPrtContextualBuild::FirstBodyOf(shaped[0])) : body;
  }
  // A form feature's own shape (what it adds or removes), kept apart from its result.
  ZOVBody* own = ZOVMfNaming::GetBody(iEntry.get(), MfShapeReport);
  return own ? ZOVBody_var(own) : body;
}

}  // namespace

bool ZOVPrtMirror::IsBodyMode(const ZOVListValZOVISpecObject_var& iList) {
  // One entry: one feature, the sketch it uses from outside following it.
  int features = 0;
  for (const ZOVISpecObject_var& f : iList) features += f && !ZOVISketch_var(f.get()) ? 1 : 0;
  if (features != 1 || ZOVISketch_var(iList[1].get())) return false;
  ZOVIMf3DBehavior_var behaviour(iList[1].get());
  if (behaviour && SUCCEEDED(behaviour->IsASolid()) && SUCCEEDED(behaviour->IsADatum())) return true;
  return InAsResultRegime() && GetIfDesignIntent() == 0;
}

int ZOVPrtMirror::BuildMirrorShape(ZOVSoftwareConfiguration* iConfiguration) {
  MirrorShape s;
  s.spec = GetSpecObject();
  ZOVISpecAttrAccess_var access(s.spec.get());
  if (!access) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  if (!iConfiguration) s.own.Adopt(ZOVMfAlgoConfigServices::GetConfiguration(s.spec));
  s.config = iConfiguration ? iConfiguration : s.own.config;
  s.level = s.config ? s.config->GetModificationLevel(ModifMirrorID) : 0;
  std::unique_ptr<ZOVListValZOVISpecObject_var> list(GetListSpec());
  bool patternable = !list->Size();
  for (const ZOVISpecObject_var& f : *list) {
    ZOVIShapeFeatureProperties_var properties(f.get());
    if (properties && properties->CanBePatterned() == 1) patternable = true;
  }
  if (!patternable) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  ZOVISpecObject_var element = GetSymPlane();
  if (!element) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
  const bool bodyMode = IsBodyMode(*list);
  if (ZOVPrtMirrorGenerTool::GetGenerTool(s.spec) && !bodyMode) {
    ZOVPrtMirrorGenerTool::BuildTool(s.spec, ZOVPrtGetElementPlane(element.get()), s.level, InAsResultRegime());
    return 0;
  }

  s.factory = ZOVPrtPatternServices::GetGeometryFactory(s.spec);
  const ZOVISpecObject_var featureIn = GetItem();
  ZOVBody* resultIn = ZOVPrtContextualBuild::FirstBodyOf(featureIn);
  if (!resultIn && s.level >= 2) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVPlane_var plane = ZOVPrtGetElementPlane(element.get());
  if (!plane) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  s.plane = plane->GetMathPlane();
  const bool asResultList = !bodyMode && IsAsResultList();
  ZOVListValZOVISpecObject_var items;
  ZOVBody_var body;
  if (asResultList) {
    GetItemList(items);
    items = ListAsResultItems(items);
    for (const ZOVISpecObject_var& f : items) s.inputs.push_back(f.get());
    // Stored as the result: the cells it keeps of result-in are named from the feature-in.
    s.inputs.push_back(featureIn.get());
    body = resultIn;
  } else if (bodyMode) {
    body = BodyModeBody(s, (*list)[1], InAsResultRegime());
  } else if (!list->Size()) {
    body = resultIn;
    s.inputs.push_back(featureIn.get());
  } else {
    body = ZOVMfNaming::GetBody((*list)[1].get(), MfResultReport);
    s.inputs.push_back((*list)[1].get());
  }
  // A listed feature without result leaves nothing to mirror: refused rather than stored empty.
  if (!body) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  s.OpenReport();
  ZOVBody_var mirrored = asResultList ? CombineListAsResult(s, items, body.get())
                                      : s.MirrorAndCombine(body.get(), nullptr, ZOVBooleanUnion);
  ZOVPrtGeneralBuildServices::StoreProcReport(s.spec, mirrored, asResultList ? MfResultReport : MfShapeReport, 0,
                                              s.data.get());
  return 0;
}

int ZOVPrtMirror::BuildGenerTool() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  auto body = [&]() {
    if (!ZOVISpecAttrAccess_var(spec.get())) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    ZOVPrtContextualBuildData config;
    config.Read(spec);
    config.AddModification(ModifMirrorID);
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(GetListSpec());
    if (!ZOVPrtMirrorGenerTool::GetGenerTool(spec) || IsBodyMode(*list)) return;
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
    ZOVISpecObject_var current = management ? management->GetCurrentFeature() : ZOVISpecObject_var();
    struct Restore {
      ZOVIPrtManagement_var& management;
      ZOVISpecObject_var& current;
      ~Restore() {
        if (management && current) management->SetCurrentFeature(current.get());
      }
    } restore{management, current};
    BuildMirrorShape(config);
  };
  return ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
}

int ZOVPrtMirror::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  const int toolResult = BuildGenerTool();
  auto body = [&]() {
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(GetListSpec());
    unsigned char ofCurrentSolid = 0;
    if (!list->Size()) GetIfPatternOfCurrentSolid(ofCurrentSolid);
    if (!list->Size() && !ofCurrentSolid) ZOVThrow(new ZOVPrtPatternInputError("PrtInp1"));
    ZOVPrtContextualBuildData config;
    config.Read(spec);
    config.AddModification(ModifMirrorID);
    ZOVGeoFactory* factory = ZOVPrtPatternServices::GetGeometryFactory(spec);
    if (!ZOVISpecAttrAccess_var(spec.get())) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    std::unique_ptr<ZOVTopData> data;
    ZOVBody_var result;
    if (ZOVPrtMirrorGenerTool::GetGenerTool(spec) && !IsBodyMode(*list)) {
      // The generating tool's result: a copy of its last copy's body.
      ZOVListValZOVBaseUnknown_var inputs;
      ZOVListValZOVUnicodeString names;
      inputs.Append(ZOVBaseUnknown_var(ZOVPrtMirrorGenerTool::GetGenerTool(spec).get()));
      names.Append(MfKeyNone);
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, inputs, names, 3);
      data.reset(ZOVPrtNewReportTopData(spec, config));
      result = ZOVPrtMirrorGenerTool::ResultOf(spec, data.get());
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, data.get());
      config.StoreConfiguration(spec);
      return;
    }
    ZOVPrtGeneralBuildServices::DeleteScope(spec, 1, 0);
    BuildMirrorShape(config);
    const bool asResultList = IsAsResultList() && !IsBodyMode(*list);
    ZOVISpecObject_var featureIn = GetItem();
    if (!featureIn) ThrowConnexityError(spec);
    if (!asResultList) {
      ZOVBody_var mirrored(ZOVMfNaming::GetBody(spec.get(), MfShapeReport));
      ZOVBody* resultIn = ZOVPrtContextualBuild::FirstBodyOf(featureIn);
      if (!mirrored) return;
      if (!resultIn) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
      ZOVListValZOVBaseUnknown_var inputs;
      ZOVListValZOVUnicodeString names;
      inputs.Append(ZOVBaseUnknown_var(spec.get()));
      inputs.Append(ZOVBaseUnknown_var(featureIn.get()));
      names.Append(MfKeyNone);
      names.Append(MfKeyNone);
      ZOVPrtGeneralBuildServices::CreateProcReport(spec, inputs, names, 1);
      data.reset(ZOVPrtNewReportTopData(spec, config));
      ZOVDynBooleanType type = ZOVBooleanUnion;
      // By polarity only where the mirrored body is what the feature adds or removes.
      if (InAsResultRegime() && IsBodyMode(*list)) type = ZOVPrtMirrorPatternChain::ComputeBooleanType((*list)[1]);
      std::unique_ptr<ZOVDynBoolean> boolean(ZOVCreateDynBoolean(factory, data.get(), type, resultIn, mirrored));
      if (!boolean) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
      boolean->Run();
      result = boolean->GetResult();
      if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
      ZOVPrtGeneralBuildServices::StoreProcReport(spec, result, MfResultReport, 1, data.get());
    }
    if (list->Size() == 1) ZOVPrtPatternServices::ReportAttributeOnPatternFace((*list)[1], spec);
    config.StoreConfiguration(spec);
  };
  const int rc = ZOVPrtContextualBuild::Run(this, spec, {0, 1}, body, [](ZOVError* e) { return e; });
  return rc ? rc : toolResult;
}
