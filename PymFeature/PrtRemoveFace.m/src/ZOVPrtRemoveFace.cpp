// The remove face's feature object: faces (or edges) taken out of the body, the shape closed around
// them; in the part's solid (context 0) or on a support's body (contexts 1 and 4).
#include <memory>
#include <string>

#include "ZOVEdge.h"
#include "ZOVFace.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtLimitedFace.h"
#include "ZOVIRemoveFace.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVPrtCatchServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRemoveFace.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVLiveFaceOperators.h"
#include "ZOVTopPropagation.h"
#include "ZOVVebbAdvancedRemoveFaceOpe.h"
#include "ZOVVebbDefeatureOpe.h"
#include "ZOVVebbRemoveEdgePlusOpe.h"

namespace {

// Removes chosen faces or edges from a body and closes the shape around them, with the inputs kept
// as attributes of the feature. A build gathers the references, picks the input body by context,
// works out the cells to remove, runs an edge or a face operator on them and stores the body
// obtained. Software level and switches choose the operator and its options. When an operator
// fails, the cells it left are kept in a list that the next build empties first, so it has to be
// read between the two. The remaining questions (cells to remove, defeaturing check, edge
// propagation, live faces) can be asked without a build and change no attribute.
const char kRemoveFaceCatalog[] = "ZOVPrtModifyRemoveFaceCom";
// Name of an attribute that SetKeepEdges adds to the feature when it is not there yet; until then
// GetKeepEdges answers E_FAIL.
const char kKeepEdges[] = "KeepEdges";

// A null object counts as not limited, so callers can pass list entries unchecked.
bool IsLimitedFace(const ZOVISpecObject_var& iObject) { return iObject && iObject->IsSubTypeOf(strLimitedFace); }

}  // namespace

// Positions of limited faces are counted from 1 among the entries of the limited-face type, not
// among all entries of the attribute list; every method taking an index relies on this.
class ZOVPrtRemoveFace : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtRemoveFace() = default;
  ~ZOVPrtRemoveFace() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }
  // Fast run from level 110 of the running software's remove-face modification.
  bool IsFastRunLevelReached() { return ZOVSoftwareConfiguration::GetCurrentLevel(ModifRemoveFaceId) >= 110; }
  // Level 110 itself is enough: 109 answers 0, 110 answers 1.
  int IsFastRunActivable() override { return IsFastRunLevelReached() ? 1 : 0; }
  HRESULT GetFastRunInitContext(int& oActive, int& oContextMode, int& oOperatorMode) override {
    return GetInputBodiesFastRunInitContext(oActive, oContextMode, oOperatorMode);
  }

  // --- ZOVIRemoveFace
  void AddRemoveFace(ZOVISpecObject_var iFace) {
    SetAndAggregateBRep(Access(), Children(), iFace, ZOVKeySetPym::GetKeyRemoveFaceRemoveFacesList());
  }
  void RemoveRemoveFace(ZOVISpecObject_var iFace) {
    RemoveAndUnaggregateSpec(Access(), Children(), iFace, ZOVKeySetPym::GetKeyRemoveFaceRemoveFacesList());
  }
  void AddKeepFace(ZOVISpecObject_var iFace) {
    SetAndAggregateBRep(Access(), Children(), iFace, ZOVKeySetPym::GetKeyRemoveFaceKeepFacesList());
  }
  void RemoveKeepFace(ZOVISpecObject_var iFace) {
    RemoveAndUnaggregateSpec(Access(), Children(), iFace, ZOVKeySetPym::GetKeyRemoveFaceKeepFacesList());
  }
  // Build passes one list in turn through this method, GetRemoveFaces and GetFacesToLimit and
  // needs all three sets in it, so the getters have to append and not reset the list.
  void GetKeepFaces(ZOVListValZOVISpecObject_var& ioFaces) {
    GetSpecListFromAttribute(Access(), ioFaces, ZOVKeySetPym::GetKeyRemoveFaceKeepFacesList());
  }
  void GetRemoveFaces(ZOVListValZOVISpecObject_var& ioFaces) {
    GetSpecListFromAttribute(Access(), ioFaces, ZOVKeySetPym::GetKeyRemoveFaceRemoveFacesList());
  }
  void ComputeCellsToRemove(int iMode, ZOVListValZOVBaseUnknown_var& ioCells);
  // A context that was not valued and a stored -1 both read as 0, the part's solid. E_FAIL is kept
  // for a feature that lacks the attribute.
  HRESULT GetContext(int& oContext) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceContext();
    if (!access || !key || !access->HasAttribute(key)) return E_FAIL;
    oContext = access->TestAttributeValue(key) ? access->GetInteger(key) : 0;
    if (oContext == -1) oContext = 0;
    return 0;
  }
  // A feature without the context attribute answers 0 and is left unchanged; E_FAIL means that
  // there was no attribute access.
  HRESULT SetContext(int iContext) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceContext();
    if (key && access->HasAttribute(key)) access->SetInteger(key, iContext);
    return 0;
  }
  // Having no support is a success with a null output, so callers test the object and not the
  // code.
  HRESULT GetSupport(ZOVISpecObject_var& oSupport) {
    oSupport = ZOVISpecObject_var();
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceSupport();
    if (access->TestAttributeValue(key)) oSupport = access->GetSpecObject(key);
    return 0;
  }
  HRESULT SetSupport(ZOVISpecObject_var iSupport) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // A null support clears the attribute, after which GetSupport gives null again.
    if (!iSupport)
      access->UnsetAttributeValue(ZOVKeySetPym::GetKeyRemoveFaceSupport());
    else
      access->SetSpecObject(ZOVKeySetPym::GetKeyRemoveFaceSupport(), iSupport.get(), 0);
    return 0;
  }
  HRESULT SetLimitedFace(int iIndex, ZOVISpecObject_var iFace, ZOVISpecObject_var iSupport, int iOrientation);
  // E_FAIL tells of a bad index only. A part that the limited face does not hold leaves its output
  // as the caller passed it, so the outputs should be initialised before the call.
  HRESULT GetLimitedFace(int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oSupport, int& oOrientation) {
    ZOVIPrtLimitedFace_var limited = LimitedFaceAt(iIndex);
    if (!limited) return E_FAIL;
    limited->GetFaceToLimit(oFace);
    limited->GetLimitingSupport(oSupport);
    limited->GetOrientation(oOrientation);
    return 0;
  }
  // Limited faces without a face are skipped, and GetLimitingSupports skips in the same way, so
  // the two lists need not line up: with three limited faces of which the second has no support,
  // this gives 3 faces and the other 2 supports. Pairs have to be read from each limited face, as
  // RunFaceRoad does.
  HRESULT GetFacesToLimit(ZOVListValZOVISpecObject_var& ioFaces) {
    return EachLimitedFace([&](const ZOVIPrtLimitedFace_var& l) {
      ZOVISpecObject_var face;
      if (SUCCEEDED(l->GetFaceToLimit(face))) ioFaces.Append(face);
    });
  }
  HRESULT GetLimitingSupports(ZOVListValZOVISpecObject_var& ioSupports) {
    return EachLimitedFace([&](const ZOVIPrtLimitedFace_var& l) {
      ZOVISpecObject_var support;
      if (SUCCEEDED(l->GetLimitingSupport(support))) ioSupports.Append(support);
    });
  }
  // An orientation that is not set is appended as 0, so this list keeps one entry for each limited
  // face, unlike the lists of faces and supports.
  HRESULT GetOrientations(ZOVRawCollint& ioOrientations) {
    return EachLimitedFace([&](const ZOVIPrtLimitedFace_var& l) {
      int orientation = 0;
      l->GetOrientation(orientation);
      ioOrientations.Append(orientation);
    });
  }
  HRESULT RemoveLimitedFace(int iIndex);
  // Entries of another type are passed over. E_FAIL means that this call appended nothing,
  // whatever ioLimitedFaces held before.
  HRESULT GetLimitedFaces(ZOVListValZOVISpecObject_var& ioLimitedFaces) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceFaceToLimitList();
    int appended = 0;
    for (int i = 1, n = access->GetListSize(key); i <= n; ++i) {
      ZOVISpecObject_var o = access->GetSpecObject(key, i);
      if (IsLimitedFace(o)) {
        ioLimitedFaces.Append(o);
        ++appended;
      }
    }
    return appended ? 0 : E_FAIL;
  }
  // An attribute without value is E_FAIL, whereas a valued list holding no limited face is a
  // success with a count of 0.
  HRESULT GetNumberOfLimitedFaces(int& oCount) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceFaceToLimitList();
    if (!access || !access->TestAttributeValue(key)) return E_FAIL;
    ZOVListValZOVISpecObject_var limited;
    GetLimitedFaces(limited);
    oCount = limited.Size();
    return 0;
  }
  HRESULT CheckFacesWithDefeature(ZOVBody* iBody, ZOVListValZOVBaseUnknown_var& oFound,
                                  const ZOVListValZOVBaseUnknown_var& iFaces);
  // Hands out a copy, so a later build that empties the member does not touch a list already given
  // to a caller.
  ZOVListValZOVBaseUnknown_var GetErrorElements() { return _errorElements; }
  HRESULT PropagateEdges(ZOVBody* iBody, int iMode, ZOVListValZOVBaseUnknown_var& oEdges);
  // Answers 0 or the stored value, with -1 and no value both read as 0. oBest is reset before the
  // checks, so it is 0 after an E_FAIL too.
  HRESULT GetBestResult(int& oBest) {
    oBest = 0;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(strBestResult) : nullptr;
    if (!access || !key || !access->HasAttribute(key)) return E_FAIL;
    oBest = access->TestAttributeValue(key) ? access->GetInteger(key) : 0;
    if (oBest == -1) oBest = 0;
    return 0;
  }
  HRESULT SetBestResult(int iBest) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(strBestResult) : nullptr;
    if (!access || !key || !access->HasAttribute(key)) return E_FAIL;
    return access->SetInteger(key, iBest);
  }
  // Any nonzero iKeep is stored as 1, and failures of the attribute are reduced to E_FAIL.
  HRESULT SetKeepEdges(int iKeep) {
    ZOVISpecObject_var spec = GetSpecObject();
    if (!spec) return E_FAIL;
    ZOVISpecAttribute_var attribute = spec->GetAttribute(kKeepEdges);
    if (!attribute) attribute = spec->AddAttribute(kKeepEdges, tk_boolean, 1);
    if (!attribute) return E_FAIL;
    return FAILED(attribute->SetBoolean(iKeep ? 1 : 0)) ? E_FAIL : 0;
  }
  // An attribute that exists without a value reads as 0 with success. A missing attribute is
  // E_FAIL, on which RunEdgeRoad leaves the operator's own setting alone.
  HRESULT GetKeepEdges(int& oKeep) {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVISpecAttribute_var attribute = spec ? spec->GetAttribute(kKeepEdges) : ZOVISpecAttribute_var();
    ZOVISpecAttrAccess_var access = Access();
    if (!attribute || !access) return E_FAIL;
    oKeep = attribute->HasValue() ? access->GetBoolean(attribute.get()) : 0;
    return 0;
  }
  HRESULT SelectLiveFaces(ZOVBody* iSecondBody, ZOVListValZOVBaseUnknown_var& oFaces);

  // The first body of the feature's result; E_FAIL without feature or body.
  static HRESULT GetBodyOfFeature(const ZOVISpecObject_var& iFeature, ZOVBody_var& oBody);
  // The result body (null for none); the run's topological data becomes the build's.
  ZOVBody* ComputeRemoveFaceResult(ZOVPrtContextualBuild& ioBuild, ZOVBody* iBody);
  // The text of an update error from the diagnoses' messages (numbered when several).
  static ZOVUnicodeString ComposeRemoveFaceDiagnostic(const ZOVListValZOVUnicodeString& iMessages, int iEdge);

 private:
  ZOVIDescendants_var Children() { return ZOVIDescendants_var(GetSpecObject().get()); }
  // A failed reading counts as context 0, since the local value is set before the call and
  // GetContext does not write it on failure.
  int Context() {
    int context = 0;
    GetContext(context);
    return context;
  }
  // The limited face at the position among the limited faces (from 1).
  ZOVIPrtLimitedFace_var LimitedFaceAt(int iIndex) {
    ZOVListValZOVISpecObject_var limited;
    GetLimitedFaces(limited);
    // An index out of 1 to Size gives a null pointer, which the callers turn into E_FAIL or skip.
    if (iIndex < 1 || iIndex > limited.Size()) return ZOVIPrtLimitedFace_var();
    return ZOVIPrtLimitedFace_var(limited[iIndex].get());
  }
  // Runs iDo on the limited faces in list order. The code tells whether there was a limited face
  // at all, not whether iDo found anything in it: one limited face without support makes
  // GetLimitingSupports succeed with an empty list.
  template <class F>
  HRESULT EachLimitedFace(F iDo) {
    ZOVListValZOVISpecObject_var limited;
    GetLimitedFaces(limited);
    for (const ZOVISpecObject_var& o : limited)
      if (ZOVIPrtLimitedFace_var l = ZOVIPrtLimitedFace_var(o.get())) iDo(l);
    return limited.Size() ? 0 : E_FAIL;
  }
  // The body the cells are taken from: the support's in contexts 1 and 4, else the input body.
  ZOVBody_var WorkingBody();
  // The factory returned is a view of the object that oHolder refers to, so the caller has to keep
  // oHolder for as long as it uses the factory. Null when there is no container or it is no
  // geometric factory.
  ZOVGeoFactory* GeometricFactory(ZOVBaseUnknown_var& oHolder) {
    ZOVISpecObject_var spec = GetSpecObject();
    ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
    oHolder = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    return dynamic_cast<ZOVGeoFactory*>(oHolder.get());
  }
  ZOVBody* RunEdgeRoad(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                       const ZOVListValZOVBaseUnknown_var& iCells, ZOVSoftwareConfiguration* iConfig, int iStore);
  ZOVBody* RunFaceRoad(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                       const ZOVListValZOVBaseUnknown_var& iCells, ZOVSoftwareConfiguration* iConfig, int iStore,
                       int iLevel);
  // Throws the update error of an operator's input error, its diagnoses' messages composed (the build
  // sets it on the feature).
  [[noreturn]] void ThrowOperatorDiagnostic(ZOVError* iCaught, int iEdge);

  // Edges or faces an operator could not remove in the last build; filled in the catch blocks of
  // RunEdgeRoad and RunFaceRoad.
  ZOVListValZOVBaseUnknown_var _errorElements;
};

ZOVImplementClass(ZOVPrtRemoveFace, DataExtension, ZOVBaseUnknown, "RemoveFace");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtRemoveFace);
ZOVImplementTIE(ZOVIRemoveFace, ZOVPrtRemoveFace);

// --- build

int ZOVPrtRemoveFace::Build() {
  ZOVPrtContextualBuild build(this);
  build.OwnReport({1});
  // Leaving this lambda early ends the build body without storing a result; real failures are
  // thrown as errors instead.
  return build.Run([&] {
    // Without this, the elements of an earlier failure would still be reported after a build that
    // succeeds.
    _errorElements.RemoveAll();
    // The inputs: faces to keep, to remove, to limit, then the limiting supports.
    ZOVListValZOVISpecObject_var all, supports;
    // This list serves three purposes: the inputs in context 0, the test that something was given,
    // and the validity check of the references.
    GetKeepFaces(all);
    GetRemoveFaces(all);
    GetFacesToLimit(all);
    GetLimitingSupports(supports);
    for (const ZOVISpecObject_var& s : supports) all.Append(s);
    const int context = Context();
    ZOVISpecObject_var support;
    GetSupport(support);
    ZOVListValZOVBaseUnknown_var inputs;
    // In context 0 every reference is an input; on a support the inputs are the support itself,
    // then the limiting supports. Any other context ends here with nothing computed or stored.
    if (context == 0) {
      for (const ZOVISpecObject_var& o : all) inputs.Append(ZOVBaseUnknown_var(o.get()));
    } else if (context == 1 || context == 4) {
      inputs.Append(ZOVBaseUnknown_var(support.get()));
      for (const ZOVISpecObject_var& s : supports) inputs.Append(ZOVBaseUnknown_var(s.get()));
    } else {
      return;
    }
    ZOVListValZOVUnicodeString names;
    // The names run parallel to the inputs, one neutral key for each: 3 inputs make 3 names.
    for (int i = 1; i <= inputs.Size(); ++i) names.Append(MfKeyNone);
    // Context 0 cleans the contextual feature; contexts 1 and 4 report on the support's body.
    ZOVBody_var input;
    if (context == 0) {
      input = ZOVBody_var(build.CleanContext(inputs, names));
    } else {
      // The code returned is not looked at: the null test on the next line covers a missing
      // support as well as one without a body, and stops before a report is created.
      if (support) GetBodyOfFeature(support, input);
      if (!input) ZOVThrow(new ZOVPrtInputError("PrtInp10"));
      if (ZOVIMfProcReport_var(build.GetSpec().get()))
        ZOVPrtGeneralBuildServices::CreateProcReport(build.GetSpec(), inputs, names, 1);
    }
    if (!input) return;
    // The support of contexts 1 and 4 is not in this list, so a support alone, without any face,
    // is refused as well.
    if (all.Size() == 0) ZOVThrow(new ZOVPrtThicknessInputError("PrtCloseInp1"));
    // Only B-rep references can be checked this way; a limiting support that is an ordinary
    // feature passes. A reference that is no longer valid stops the build before any operator
    // runs.
    for (const ZOVISpecObject_var& o : all) {
      ZOVIMfBRep_var brep(o.get());
      if (brep && !brep->IsValid(NULL_var)) ZOVThrow(new ZOVPrtInternalError("PrtInt4"));
    }
    // No result is a failure in every context: the solid entering the feature is never replaced by
    // an empty body.
    ZOVBody_var result(ComputeRemoveFaceResult(build, input));
    // Gathers all the ways of ending without a body: no operator created, a null result, or a body
    // without domains turned into null by ComputeRemoveFaceResult.
    if (!result) ZOVThrow(new ZOVPrtInputError("PrtInp16"));
    // On a support the result is stored with the feature's own report only.
    if (context == 0 || ZOVIMfProcReport_var(build.GetSpec().get())) build.Store(result);
  });
}

HRESULT ZOVPrtRemoveFace::GetBodyOfFeature(const ZOVISpecObject_var& iFeature, ZOVBody_var& oBody) {
  // Looks for the body among the feature's implementation values and takes the first. An empty
  // list still answers 0 with oBody as passed, so callers have to test the body. The list is owned
  // here and freed on return; an error raised on the way is flushed and becomes E_FAIL.
  if (!iFeature) return E_FAIL;
  HRESULT rc = E_FAIL;
  ZOVTry {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iFeature->GetImplementationValue(ZOVBody::ClassName()));
    if (bodies) {
      if (bodies->Size()) oBody = ZOVBody_var(dynamic_cast<ZOVBody*>((*bodies)[1].get()));
      rc = 0;
    }
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return rc;
}

ZOVBody_var ZOVPrtRemoveFace::WorkingBody() {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIShapeInOutAccess_var inOut(spec.get());
  ZOVBody_var body(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
  const int context = Context();
  ZOVISpecObject_var support;
  GetSupport(support);
  if ((context == 1 || context == 4) && support) {
    ZOVBody_var own;
    GetBodyOfFeature(support, own);
    // The support's body replaces the input body even when it is null, so that cells are not
    // looked up in a body the feature does not work on. Without a support, contexts 1 and 4 keep
    // the input body.
    body = own;
  }
  return body;
}

// Turns the references into cells of the working body and appends them to ioCells. With faces to
// remove, propagation extends them, the kept ones being passed along; mode 1 then gives the added
// cells alone. If A is given and propagation adds B and C, mode 2 appends A, B and C, and mode 1
// appends B and C.
void ZOVPrtRemoveFace::ComputeCellsToRemove(int iMode, ZOVListValZOVBaseUnknown_var& ioCells) {
  ZOVListValZOVISpecObject_var keepRefs, removeRefs;
  GetKeepFaces(keepRefs);
  GetRemoveFaces(removeRefs);
  ZOVListValZOVBaseUnknown_var keep, remove;
  GetCellsFromBRepList(keepRefs, keep);
  GetCellsFromBRepList(removeRefs, remove);
  // Copied before the propagation, which changes the other list in place; mode 1 needs the
  // starting cells to subtract them.
  const ZOVListValZOVBaseUnknown_var given = remove;
  ZOVBody_var body = WorkingBody();
  if (given.Size()) {
    PropagateCellsByNeighbours(body, keep, remove);
    if (iMode == 1)
      for (const ZOVBaseUnknown_var& g : given) {
        ZOVCell* cell = dynamic_cast<ZOVCell*>(g.get());
        // Runs backwards because removing a position shifts the ones after it; going up, the entry
        // following a removed one would be skipped. The comparison is IsSameCell and not pointer
        // equality.
        for (int i = remove.Size(); i >= 1; --i) {
          ZOVCell* c = dynamic_cast<ZOVCell*>(remove[i].get());
          if (c && cell && c->IsSameCell(cell)) remove.RemovePosition(i);
        }
      }
  } else if (keep.Size() == 1) {
    // With nothing to remove and exactly one face to keep, the search for the faces of its inner
    // loops starts from that face. No face to keep, or two and more, leaves ioCells as it was.
    remove = keep;
    const HRESULT rc = GetFacesOfInnerLoops(body, remove);
    // After a failed search the kept face that seeded the list has to come out again, or it would
    // be removed itself.
    if (FAILED(rc) || (iMode == 1 && remove.Size() == 1)) {
      ZOVCell* kept = dynamic_cast<ZOVCell*>(keep[1].get());
      for (int i = remove.Size(); i >= 1; --i) {
        ZOVCell* c = dynamic_cast<ZOVCell*>(remove[i].get());
        if (c && kept && c->IsSameCell(kept)) remove.RemovePosition(i);
      }
    }
  }
  for (const ZOVBaseUnknown_var& c : remove) ioCells.Append(c);
}

// Prepares what both roads need (journal, configuration, cells, topological data), then lets one
// of them run. A null answer means no usable body, and Build turns it into an error; operator
// errors pass through as exceptions.
ZOVBody* ZOVPrtRemoveFace::ComputeRemoveFaceResult(ZOVPrtContextualBuild& ioBuild, ZOVBody* iBody) {
  const ZOVISpecObject_var& spec = ioBuild.GetSpec();
  ZOVIMfProcReport_var report(spec.get());
  ZOVRoxJournalList* journal = report ? report->GetJournal() : nullptr;
  // The build manager reads the journal the operators fill while they run; it is withdrawn after, as
  // the report may delete it.
  struct JournalHandOver {
    // The journal is withdrawn in a destructor so that it also happens when an operator throws.
    ZOVIPrtManageFeatBuild_var manager;
    ~JournalHandOver() {
      if (manager) manager->SetJournal(nullptr);
    }
  } handOver{ZOVIPrtManageFeatBuild_var(spec.get())};
  if (handOver.manager) handOver.manager->SetJournal(journal);
  ZOVPrtConfigurationHolder held;
  int store = 0;
  held.config = ZOVMfAlgoConfigServices::GetConfiguration(spec, &store);
  int level = 0;
  if (held.config) {
    // The modification is added to the configuration only when one is to be stored, and before the
    // level is read, so that the level reflects it.
    if (store) held.config->AddModification(ModifRemoveFaceId);
    // Without a configuration the level stays 0, which leads to the advanced face operator without
    // limited faces or best result.
    level = held.config->GetModificationLevel(ModifRemoveFaceId);
  }
  ZOVListValZOVBaseUnknown_var cells;
  // Mode 2, because the operator must get the named cells together with the propagated ones.
  ComputeCellsToRemove(2, cells);
  // Ownership passes to the build, so the data outlives this method and is still there when Build
  // stores the result.
  ioBuild.AdoptTopData(new ZOVTopData(held.config, journal));
  ZOVTopData* topData = ioBuild.GetTopData();
  ZOVGeoFactory* factory = ioBuild.GetFactory();
  // The first cell decides for the whole list: if it is an edge and the switch is 1, the edge road
  // runs and keeps only the edges; otherwise the face road runs and keeps only the faces.
  const bool edgeRoad = ZOVPrtSwitch(ZOVSwitch_prt_removeedge) == 1 && cells.Size() &&
                        dynamic_cast<ZOVEdge*>(cells[1].get());
  ZOVBody* result = edgeRoad ? RunEdgeRoad(factory, topData, iBody, cells, held.config, store)
                             : RunFaceRoad(factory, topData, iBody, cells, held.config, store, level);
  // Outside levels 120 to 129 a body without domains counts as no result: at level 110 it becomes
  // null and the build fails, at level 125 it is returned as it is.
  if (result && (level < 120 || level > 129) && result->GetNbDomains() == 0) result = nullptr;
  return result;
}

ZOVBody* ZOVPrtRemoveFace::RunEdgeRoad(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                       const ZOVListValZOVBaseUnknown_var& iCells, ZOVSoftwareConfiguration* iConfig,
                                       int iStore) {
  std::unique_ptr<ZOVVebbRemoveEdgePlusOpe> op(ZOVVebbCreateRemoveEdgePlusOpe(iFactory, iTopData, iBody));
  if (!op) return nullptr;
  ZOVTry {
    int keep = 0;
    if (ZOVPrtSwitch(ZOVSwitch_prt_removeedge_keepedges) == 1 && Context() == 1 && SUCCEEDED(GetKeepEdges(keep)))
      op->SetKeepEdges(keep);
    op->SetMergeEdges(1);
    for (const ZOVBaseUnknown_var& c : iCells)
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c.get())) op->AddEdgeToRemove(e);
    op->Run();
    ZOVListPtrZOVEdge left;
    op->GetEdgesNotRemoved(left);
    if (left.Size()) ZOVThrow(new ZOVPrtRemoveFaceInputError("PrtRemoveFaceInp10"));
  }
  ZOVCatch(ZOVError, e) {
    // The edges left are collected before the error goes on, as the operator that knows them is
    // destroyed when this method is left.
    ZOVListPtrZOVEdge left;
    op->GetEdgesNotRemoved(left);
    for (ZOVEdge* edge : left) _errorElements.Append(ZOVBaseUnknown_var(edge));
    // This call does not return, so the plain rethrow below is reached by the other kinds of
    // error, which keep their own text.
    if (dynamic_cast<ZOVTopOpInError*>(e)) ThrowOperatorDiagnostic(e, 1);
    ZOVThrow(e);
  }
  ZOVEndTry;
  // Reached only after a run without error, so a failed removal does not store a configuration on
  // the feature.
  if (iStore && op->GetSoftwareConfiguration())
    ZOVMfAlgoConfigServices::StoreConfiguration(GetSpecObject(), op->GetSoftwareConfiguration(), iStore);
  return op->GetResult();
}

ZOVBody* ZOVPrtRemoveFace::RunFaceRoad(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                                       const ZOVListValZOVBaseUnknown_var& iCells, ZOVSoftwareConfiguration* iConfig,
                                       int iStore, int iLevel) {
  // Limited faces pair by position among the limited faces: each keeps its own face, support and
  // orientation (a null or undecodable face skips that limited face only).
  struct Limited {
    // First cell that the limited face's reference decodes to; further cells of the same reference
    // are not used.
    ZOVFace_var face;
    // May be null: a support without a body is still handed to the operator together with its
    // face.
    ZOVBody_var support;
    short orientation;
  };
  std::vector<Limited> limited;
  // Below level 101 the limited faces are not passed on, although Build still counts them among
  // its inputs.
  if (iLevel >= 101) {
    ZOVListValZOVISpecObject_var all;
    GetLimitedFaces(all);
    for (const ZOVISpecObject_var& o : all) {
      ZOVIPrtLimitedFace_var l(o.get());
      ZOVISpecObject_var face, support;
      int orientation = 0;
      if (!l || FAILED(l->GetFaceToLimit(face)) || FAILED(l->GetLimitingSupport(support))) continue;
      // The code is not checked: a limited face without an orientation goes on with 0.
      l->GetOrientation(orientation);
      ZOVListValZOVISpecObject_var refs;
      refs.Append(face);
      ZOVListValZOVBaseUnknown_var cells;
      GetCellsFromBRepList(refs, cells);
      ZOVFace* f = cells.Size() ? dynamic_cast<ZOVFace*>(cells[1].get()) : nullptr;
      if (!f) continue;
      ZOVBody_var supportBody;
      GetBodyOfFeature(support, supportBody);
      limited.push_back({ZOVFace_var(f), supportBody, static_cast<short>(orientation)});
    }
  }
  ZOVListPtrZOVFace faces;
  for (const ZOVBaseUnknown_var& c : iCells)
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c.get())) faces.Append(f);
  // Levels 120 to 129 use the other operator, which gets its faces at creation; 119 and 130 both
  // use the advanced one, which gets them through SetFacesToRemove.
  const bool simple = iLevel >= 120 && iLevel <= 129;
  std::unique_ptr<ZOVRemoveFaceOperatorBase> op;
  if (simple)
    op.reset(ZOVCreateRemoveFace(iTopData, iBody, faces));
  else
    op.reset(ZOVVebbCreateAdvancedRemoveFaceOpe(iFactory, iTopData, iBody));
  if (!op) return nullptr;
  ZOVTry {
    if (!simple) {
      // The cast holds because this branch runs exactly when the advanced operator was created
      // above.
      auto* advanced = static_cast<ZOVVebbAdvancedRemoveFaceOpe*>(op.get());
      advanced->SetFacesToRemove(faces);
      // The best-result option exists from level 130 on; at lower levels neither the attribute nor
      // the switch is read.
      if (iLevel >= 130) {
        int best = 0;
        GetBestResult(best);
        if (ZOVPrtSwitch(ZOVSwitch_hix_removeface_bestresult)) {
          // The choice is written to the feature as well, so it lasts: a feature holding 0 and
          // built with the switch on holds 1 afterwards, and a later build with the switch off
          // still asks for the best result. A feature without the attribute gets the option for
          // this run alone.
          if (best == 0) SetBestResult(1);
          advanced->SetBestResult(1);
        } else if (best == 1) {
          advanced->SetBestResult(1);
        }
      }
      advanced->SetExtrapolation(0);
      advanced->SetBoundaryHealing(0);
    }
    for (const Limited& l : limited) op->AddLimitedFace(l.face.get(), l.support.get(), l.orientation);
    op->Run();
    // Both roads ask for the faces left: a removal that left faces is a failure, not a success.
    if (op->GetNbFacesNotRemoved()) ZOVThrow(new ZOVPrtRemoveFaceInputError("PrtRemoveFaceInp11"));
  }
  ZOVCatch(ZOVError, e) {
    // Collected for every kind of error, before the choice between a composed text and the error's
    // own.
    ZOVListPtrZOVFace left;
    op->GetFacesNotRemoved(left);
    for (ZOVFace* f : left) _errorElements.Append(ZOVBaseUnknown_var(f));
    // Stricter than the edge road: only this one message id gets a composed text, and other input
    // errors go on unchanged. A missing id is read as an empty string, because a std::string
    // cannot be built from null.
    if (dynamic_cast<ZOVTopOpInError*>(e) && std::string(e->GetMsgId() ? e->GetMsgId() : "") == "TopOpInShellCurrentRestriction_ERR_6560")
      ThrowOperatorDiagnostic(e, 0);
    ZOVThrow(e);
  }
  ZOVEndTry;
  if (iStore && op->GetSoftwareConfiguration())
    ZOVMfAlgoConfigServices::StoreConfiguration(GetSpecObject(), op->GetSoftwareConfiguration(), iStore);
  return op->GetResult();
}

// Turns the diagnoses of a caught operator error into one update error and throws that. An error
// that carries no diagnoses leaves the message list empty, and ComposeRemoveFaceDiagnostic then
// gives a catalog text.
void ZOVPrtRemoveFace::ThrowOperatorDiagnostic(ZOVError* iCaught, int iEdge) {
  auto* topError = dynamic_cast<ZOVOperatorError*>(iCaught);
  ZOVListValZOVUnicodeString messages;
  // One message a diagnosis: its diagnostic, a blank and its advice; on the edge road one without
  // either says "RemoveEdgeError", on the face road two diagnoses say their diagnostic alone.
  if (topError)
    for (ZOVRoxDiagnosis* d : *topError->GetDiagnosisList(0)) {
      if (!d) continue;
      const std::string name = d->GetName();
      // The edge road leaves out the general shell restriction diagnosis; the face road leaves out
      // diagnoses without a name.
      if (iEdge ? name == "TopOpInShellCurrentRestriction_ERR_6560" : name.empty()) continue;
      const std::string diagnostic = d->GetNLSDiagnostic().str(), advice = d->GetNLSAdvice().str();
      ZOVUnicodeString text((diagnostic + " " + advice).c_str());
      if (iEdge && diagnostic.empty() && advice.empty())
        text = ZOVMsgCatalog::BuildMessage(kRemoveFaceCatalog, "RemoveEdgeError", {}, "");
      else if (!iEdge && (name == "TopOpInShellCurveExtrapolationHealInput_ERR_6593" ||
                          name == "TopOpInShellTwistInsideExtrapolatedFace_ERR_8451"))
        text = ZOVUnicodeString(diagnostic.c_str());
      // Equal texts are kept once, so two identical diagnoses give a single message without a
      // number.
      if (!messages.Locate(text)) messages.Append(text);
    }
  ZOVMfErrUpdate* update = ZOVPrtNewUpdateErrorOfDiagnostic(ComposeRemoveFaceDiagnostic(messages, iEdge));
  // Flushed only now, after the texts have been read from the diagnoses of the caught error.
  iCaught->Flush();
  ZOVThrow(update);
}

// No message gives a catalog text, one is returned as it is, and several are numbered, each on a
// new line: "A" and "B" become a line break, "1. A", a line break, "2. B".
ZOVUnicodeString ZOVPrtRemoveFace::ComposeRemoveFaceDiagnostic(const ZOVListValZOVUnicodeString& iMessages, int iEdge) {
  if (iMessages.Size() == 0)
    return ZOVMsgCatalog::BuildMessage(kRemoveFaceCatalog, ZOVPrtSwitch(ZOVSwitch_prt_removeedge) == 1 && iEdge
                                                                ? "RemoveEdgeError"
                                                                : "ExtractUpdate");
  if (iMessages.Size() == 1) return iMessages[1];
  std::string text;
  for (int i = 1; i <= iMessages.Size(); ++i)
    text += "\n" + std::to_string(i) + ". " + iMessages[i].ConvertToChar();
  return ZOVUnicodeString(text.c_str());
}

// --- limited faces

HRESULT ZOVPrtRemoveFace::SetLimitedFace(int iIndex, ZOVISpecObject_var iFace, ZOVISpecObject_var iSupport,
                                         int iOrientation) {
  // Index 0 creates a limited face, and a positive one changes the limited face at that position;
  // negative ones are refused.
  if (iIndex < 0) return E_FAIL;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceFaceToLimitList();
  if (!spec || !access || !key) return E_FAIL;
  if (iIndex == 0) {
    ZOVIMechanicalFeature_var mechanical(spec.get());
    ZOVISpecObject_var part = mechanical ? mechanical->GetPart() : ZOVISpecObject_var();
    // The factory is taken from the container of the part, or from the feature's own container
    // when no part is found.
    ZOVIPrtFactory_var factory(part ? part->GetFeatContainer().get() : spec->GetFeatContainer().get());
    ZOVISpecObject_var created = factory ? factory->CreateLimitedFaceFeature(iFace, iSupport, iOrientation)
                                         : ZOVISpecObject_var();
    ZOVIPrtLimitedFace_var limited(created.get());
    // Checked before anything is linked, so a failed creation leaves the list and the children
    // unchanged.
    if (!limited) return E_FAIL;
    access->SetSpecObject(key, created.get(), 0);
    // The values were already given to the factory. Setting them again costs little:
    // SetFaceToLimit returns at once when it finds the same face.
    limited->SetFaceToLimit(iFace);
    limited->SetLimitingSupport(iSupport);
    limited->SetOrientation(iOrientation);
    if (ZOVIDescendants_var children = Children()) children->AddChild(created);
    return 0;
  }
  // A change counts its positions among the limited faces; it answers E_FAIL even when made.
  if (ZOVIPrtLimitedFace_var limited = LimitedFaceAt(iIndex)) {
    limited->SetFaceToLimit(iFace);
    limited->SetLimitingSupport(iSupport);
    limited->SetOrientation(iOrientation);
  }
  return E_FAIL;
}

HRESULT ZOVPrtRemoveFace::RemoveLimitedFace(int iIndex) {
  // Positions are counted among the limited faces, as every other limited-face operation counts them.
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyRemoveFaceFaceToLimitList();
  if (!access || !access->TestAttributeValue(key) || iIndex < 1) return E_FAIL;
  for (int i = 1, n = access->GetListSize(key), found = 0; i <= n; ++i) {
    ZOVISpecObject_var o = access->GetSpecObject(key, i);
    // The counter moves only for limited faces, because the type test comes first. With a list of
    // another object, L1 and L2, index 2 stops at list position 3.
    if (!IsLimitedFace(o) || ++found != iIndex) continue;
    // The list position is removed here, not the caller's index. The loop ends right after, so the
    // size read at its start does no harm.
    access->RemovePosition(key, i);
    ZOVIDescendants_var children = Children();
    if (children && children->GetPosition(o)) children->RemoveChild(o);
    return 0;
  }
  return E_FAIL;
}

// --- questions asked before a build

HRESULT ZOVPrtRemoveFace::CheckFacesWithDefeature(ZOVBody* iBody, ZOVListValZOVBaseUnknown_var& oFound,
                                                  const ZOVListValZOVBaseUnknown_var& iFaces) {
  // Asks a defeaturing operator, run for recognition only, about the given faces and appends those
  // it finds to oFound, then classifies the faces itself. It has two ways to fail: operator errors
  // come back as a code, while a face that cannot be removed is thrown as an error, so callers
  // have to be ready for both.
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec || !iBody) return E_FAIL;
  ZOVPrtConfigurationHolder held;
  held.config = ZOVMfAlgoConfigServices::GetConfiguration(spec);
  ZOVIMfProcReport_var report(spec.get());
  // Declared outside the try block so that it outlives the operator, which works on it.
  std::unique_ptr<ZOVTopData> topData(new ZOVTopData(held.config, report ? report->GetJournal() : nullptr));
  // Keeps the geometric container referenced while its factory is in use.
  ZOVBaseUnknown_var holder;
  ZOVGeoFactory* factory = GeometricFactory(holder);
  HRESULT rc = 0;
  ZOVTry {
    std::unique_ptr<ZOVVebbDefeatureRunOptions> options(ZOVVebbCreateDefeatureRunOptions());
    options->SetRecognitionOnly(true);
    options->SetFilletSwitches(true, false);
    options->SetChamferSwitches(true, false);
    options->SetHoleSwitches(true, false);
    std::unique_ptr<ZOVIVebbDefeatureOpe> op(ZOVVebbCreateDefeatureOpe(factory, topData.get(), iBody, options.get()));
    if (op) {
      ZOVListPtrZOVFace faces;
      for (const ZOVBaseUnknown_var& c : iFaces)
        if (ZOVFace* f = dynamic_cast<ZOVFace*>(c.get())) faces.Append(f);
      op->SetFacesToCheck(faces);
      op->SetCheckFaces(1);
      // Found faces are read only after a run that answers 0; any other answer leaves oFound as it
      // was and goes on to the classification.
      if (op->Run() == 0) {
        ZOVListPtrZOVFace found;
        op->GetFoundFaces(found);
        for (ZOVFace* f : found) oFound.Append(ZOVBaseUnknown_var(f));
      }
    }
  }
  // The error becomes the return code, yet the classification below still runs and may throw.
  ZOVCatch(ZOVError, e) { rc = __CatchPrtError_Free_Leak(spec, e); }
  ZOVEndTry;
  // More faces found than asked about ends the check here: with 2 faces given and 3 in oFound,
  // none is classified. Entries that oFound held on entry count too.
  if (oFound.Size() > iFaces.Size()) return rc;
  // Faces the removal cannot close: a face bounded by one loop of its own (its removal leaves a hole
  // in no neighbour), and faces whose surface carries no extension.
  for (const ZOVBaseUnknown_var& c : iFaces) {
    ZOVFace* f = dynamic_cast<ZOVFace*>(c.get());
    if (!f) continue;
    // Each of the kinds 1, 2 and 3 has its own message; any other value lets the face pass. The
    // first face refused ends the loop.
    const int kind = ZOVTopClassifyFaceForRemoval(iBody, f);
    if (kind == 1) ZOVThrow(new ZOVPrtFilletInputError("PrtRemoveFaceInp2"));
    if (kind == 2) ZOVThrow(new ZOVPrtFilletInputError("PrtRemoveFaceInp3"));
    if (kind == 3) ZOVThrow(new ZOVPrtFilletInputError("PrtRemoveFaceInp4"));
  }
  return rc;
}

// Gives the edges that propagation adds to the edges to remove, without the starting ones. E_FAIL
// means that oEdges is empty at the end, be it for lack of a configuration or because nothing new
// was reached.
HRESULT ZOVPrtRemoveFace::PropagateEdges(ZOVBody* iBody, int iMode, ZOVListValZOVBaseUnknown_var& oEdges) {
  if (!iBody) return E_FAIL;
  ZOVListValZOVBaseUnknown_var start;
  ComputeCellsToRemove(2, start);
  ZOVListPtrZOVCell seeds;
  for (const ZOVBaseUnknown_var& c : start)
    if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c.get())) seeds.Append(e);
  // Mode 1: the edges alone; otherwise along tangency. Each start edge propagated on its own, with
  // the feature's configuration.
  const int type = iMode == 1 ? 0 : 1;
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIPrtContainer_var container(spec ? spec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  ZOVSoftwareConfiguration* config = spec ? ZOVMfAlgoConfigServices::GetConfiguration(spec.get()) : nullptr;
  ZOVListPtrZOVCell edges;
  for (ZOVCell* seed : seeds) {
    // An edge already reached from an earlier one is not propagated again: if the first seed
    // reaches the second, the second is skipped. Without a configuration no seed is run.
    if (!config || edges.Locate(seed)) continue;
    // Declared before the propagation, so it is destroyed after it, and made anew for each seed.
    ZOVTopData data(config);
    std::unique_ptr<ZOVTopEdgePropagation> propagation(
        ZOVCreateTopEdgePropagation(factory, &data, iBody, dynamic_cast<ZOVEdge*>(seed)));
    ZOVTry {
      if (propagation) {
        propagation->SetOption(1, 1);
        propagation->SetOption(2, type);
        propagation->Run();
        // The edges of its result, as the body's own.
        ZOVBody* reached = propagation->GetResult();
        for (int i = 1; reached && i <= reached->GetNbCells(1); ++i)
          if (ZOVCell* own = iBody->FindSameCell(reached->GetCell(1, i)); own && !edges.Locate(own)) edges.Append(own);
      }
    }
    // A seed that fails is passed over, and the others are still propagated.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  // Released after the loop, once the topological data built on it in each round is gone.
  if (config) config->Release();
  for (ZOVCell* e : edges) {
    bool isStart = false;
    for (const ZOVBaseUnknown_var& s : start) {
      ZOVCell* c = dynamic_cast<ZOVCell*>(s.get());
      // Compared with IsSameCell against all starting cells, so a seed reached again from another
      // seed is left out as well.
      isStart = isStart || (c && c->IsSameCell(e));
    }
    if (!isStart) oEdges.Append(ZOVBaseUnknown_var(e));
  }
  return oEdges.Size() ? 0 : E_FAIL;
}

HRESULT ZOVPrtRemoveFace::SelectLiveFaces(ZOVBody* iSecondBody, ZOVListValZOVBaseUnknown_var& oFaces) {
  ZOVBody_var first = WorkingBody();
  if (!first) return E_FAIL;
  ZOVListValZOVISpecObject_var refs;
  GetRemoveFaces(refs);
  ZOVListPtrZOVCell start;
  for (const ZOVISpecObject_var& r : refs) {
    ZOVIMfBRep_var brep(r.get());
    // An invalid reference is skipped here, whereas Build stops on it.
    if (!brep || !brep->IsValid(NULL_var)) continue;
    ZOVTry {
      ZOVListPtrZOVCell cells;
      brep->ListCells(NULL_var, cells);
      for (ZOVCell* c : cells) {
        // The listed cell is replaced by the matching cell of the working body, since the
        // selection runs on that body; a cell without a match there is dropped.
        if (ZOVCell* mine = first->FindSameCell(c)) start.Append(mine);
        c->Release();
      }
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  // Live faces: those reached through smooth edges from the faces to remove, kept when the second
  // body (when given) holds them too.
  ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetSpecObject().get());
  ZOVIMfProcReport_var report(GetSpecObject().get());
  HRESULT rc = 0;
  {
    // The inner block ends the life of this data before the configuration it uses is released
    // below.
    ZOVTopData data(config, report ? report->GetJournal() : nullptr);
    ZOVTry {
      std::unique_ptr<ZOVGMKorvaneSelectFaceOpe> select(
          ZOVCreateLiveSelectFaceOpe(&data, first, iSecondBody, ZOVGMKorvaneSelectFaceTangentPropagation, start));
      if (select) {
        select->Run();
        ZOVListPtrZOVCell faces;
        select->GetFaceListResult(faces);
        for (ZOVCell* f : faces) oFaces.Append(ZOVBaseUnknown_var(f));
      }
    }
    // Only an error in the selection gives E_FAIL; when no operator is created the answer is 0
    // with nothing appended.
    ZOVCatch(ZOVError, e) {
      e->Flush();
      rc = E_FAIL;
    }
    ZOVEndTry;
  }
  if (config) config->Release();
  return rc;
}
