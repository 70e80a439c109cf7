/*
 * Gives shape features their common behaviour: update, instantiation, specification lists, default
 * properties and the test for mechanical properties. Update wraps the solid's own update in a
 * fast-run bracket, then updates the out plugs. GetFamily and GetExternalSpecifications work as a
 * pair, the first removing the BRep specifications that the second lists. The anchor point and
 * reference normal come from the first favourite sketch, with fixed defaults when there is none.
 */
#include "ZOVPrtShapeFeat.h"

#include <memory>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"
#include "ZOVBrpScope.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfGeometricalElement.h"

ZOVImplementAbstractClass(ZOVPrtShapeFeat, DataExtension, ZOVMfSolidGeom, nullptr);

ZOVPrtShapeFeat::ZOVPrtShapeFeat() = default;
ZOVPrtShapeFeat::~ZOVPrtShapeFeat() = default;

namespace {

// Clears a byte at the end of a scope.
struct ByteGuard {
  unsigned char& byte;
  // The byte is raised here, so holding the guard is what marks the scope as busy.
  explicit ByteGuard(unsigned char& b) : byte(b) { byte = 1; }
  ~ByteGuard() { byte = 0; }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Update road

int ZOVPrtShapeFeat::Update(const ZOVBaseUnknown_var& iDomain) {
  // Both handles stay empty unless fast run is really active; bracket records that, and the calls
  // below depend on it.
  ZOVIApplicativeFastRunBehavior_var hFastRunMgmt;
  ZOVIMbiUpdateDataCollector_var hUpdateDataCollector;
  bool bracket = false;
  {
    ZOVIApplicativeFastRunBehavior_var fastRun(Self());
    int active = 0;
    // Activation succeeding is not enough: the state is asked for again, and 0 means a plain
    // update without a bracket.
    if (fastRun && SUCCEEDED(fastRun->TryToActivateFastRun()) && SUCCEEDED(fastRun->IsFastRunActive(active)) &&
        active) {
      bracket = true;
      hFastRunMgmt = fastRun;
      hUpdateDataCollector = ZOVIMbiUpdateDataCollector_var(Self());
    }
  }
  if (bracket) {
    ZOVAssert(NULL_var!=hFastRunMgmt);
    // Fast run opens before the transaction and closes after it, so the transaction lies wholly
    // inside.
    hFastRunMgmt->BeginFastRun();
    ZOVAssert(NULL_var!=hUpdateDataCollector);
    hUpdateDataCollector->StartUpdateTransaction();
  }

  int result = 0;
  try {
    result = ZOVMfSolidGeom::Update(iDomain);
    if (bracket) {
      ZOVAssert(NULL_var!=hUpdateDataCollector);
      hUpdateDataCollector->EndUpdateTransaction();
      ZOVAssert(NULL_var!=hFastRunMgmt);
      hFastRunMgmt->EndFastRun();
    }
  } catch (ZOVError* error) {
    // A failed update closes the bracket too, handing the error to the collector. The same error
    // then goes on to the caller, and the out plugs are not reached.
    if (bracket) {
      ZOVAssert(NULL_var!=hUpdateDataCollector);
      hUpdateDataCollector->EndUpdateTransactionWithError(error);
      ZOVAssert(NULL_var!=hFastRunMgmt);
      hFastRunMgmt->EndFastRun();
      hUpdateDataCollector = nullptr;
      hFastRunMgmt = nullptr;
    }
    throw;
  }

  // _plugUpdate is set while the plugs update: if one of them updates this feature again, that
  // inner call stops here instead of going round the plugs once more.
  if (result != 0 || _plugUpdate) return result;
  // A feature that is still not up to date leaves its plugs alone.
  if (!IsUpToDate(iDomain)) return result;
  ZOVIShapeInOutPlugs_var plugs(Self());
  if (!plugs) return 0;
  ByteGuard guard(_plugUpdate);
  ZOVListValZOVISpecAttribute_var outPlugs;
  plugs->GetOutPlugs(outPlugs);
  for (int i = 1; i <= outPlugs.Size(); ++i) {
    ZOVISpecAttribute_var plug = outPlugs[i];
    if (!plug) continue;
    // After a failure the remaining plugs are skipped. With three plugs and the second failing,
    // the third is not updated and the result is 1.
    if (result != 0) {
      result = 1;
      continue;
    }
    result = plug->Update(iDomain) != 0 ? 1 : 0;
  }
  return result;
}

int ZOVPrtShapeFeat::Build() { return 0; }

// ---------------------------------------------------------------------------------------------
// Instantiation

ZOVISpecObject_var ZOVPrtShapeFeat::Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag) {
  ZOVISpecObject_var feature = ZOVMfSolidGeom::Instanciate(iName, iContainer, iFlag);
  ZOVISpecAttrAccess_var access(feature.get());
  // Without attribute access nothing can be completed, so the feature is returned as the base made
  // it.
  if (!feature || !access) return feature;

  ZOVISpecAttrKey* listKey = nullptr;
  // A list that came with the start-up is used as it is; otherwise an output list of components is
  // added.
  if (feature->GetAttribute("_FtrList")) {
    listKey = access->GetAttrKey("_FtrList");
  } else {
    feature->AddAttribute(MaFtrList, tk_list, tk_component, sp_OUT);
    listKey = access->GetAttrKey(MaFtrList);
  }

  if (listKey && access->HasAttribute(listKey)) {
    ZOVISpecAttribute_var resultOut = feature->GetAttribute(MaResultOUT);
    // A result that is already there is kept; a new solid is made only for an empty result
    // attribute.
    if (resultOut && !resultOut->HasValue()) {
      ZOVITeskFeatureFactory_var factory(feature->GetFeatContainer().get());
      ZOVISpecObject_var result = factory ? factory->InstanciateStartUp(MfSolidGeom, "") : ZOVISpecObject_var();
      if (result) {
        // The same object goes into the feature list and the result attribute, so that both lead
        // to one result.
        access->SetSpecObject(listKey, result, 0, 0);
        access->SetSpecObject(resultOut, result, 0, 0);
        // An error of the new result's update is the caller's.
        result->Update(NULL_var);
      }
    }
  }

  // Reached whether or not a result was made, so the feature starts active in both cases.
  SetActivityParameter(access, 1);
  return feature;
}

// ---------------------------------------------------------------------------------------------
// Family and specifications

HRESULT ZOVPrtShapeFeat::GetFamily(ZOVListValZOVISpecObject_var& ioFamily) {
  HRESULT rc = ZOVMfSolidGeom::GetFamily(ioFamily);
  ZOVIShapeFeatureProperties_var properties(Self());
  ZOVListValZOVIMmiUseMfBRep_var breps;
  // BRep specifications are reported as external by GetExternalSpecifications, so they are taken
  // out of the family here. If they cannot be read, the base's list stands.
  if (properties && SUCCEEDED(GiveMeYourBRepSpecificationsJubQel(properties, breps)))
    for (int i = 1; i <= breps.Size(); ++i) {
      ZOVISpecObject_var spec(breps[i].get());
      // Repeated because the list may hold duplicates: a specification present twice is removed
      // twice, and the third attempt ends the loop.
      if (spec)
        while (ioFamily.RemoveValue(spec)) {
        }
    }
  return rc;
}

HRESULT ZOVPrtShapeFeat::GetExternalSpecifications(ZOVListValZOVISpecObject_var&,
                                                   ZOVListValZOVISpecObject_var& ioExternal) {
  // The list is emptied first, so on failure the caller gets an empty list and not its old
  // content.
  ioExternal.RemoveAll();
  ZOVIShapeFeatureProperties_var properties(Self());
  ZOVListValZOVIMmiUseMfBRep_var breps;
  if (properties && SUCCEEDED(GiveMeYourBRepSpecificationsJubQel(properties, breps)))
    for (int i = 1; i <= breps.Size(); ++i) {
      ZOVISpecObject_var spec(breps[i].get());
      if (spec) ioExternal.Append(spec);
    }
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Geometrical element

ZOVBrpScope* ZOVPrtShapeFeat::GetScope() {
  // The naming scope of the feature in its document's graph: the names of its stored result.
  return ZOVMfGeometricalElement::FindScope(Self());
}

// Appends to ioBReps without clearing it. The overload called returns a list that the caller must
// free, hence the unique_ptr.
HRESULT ZOVPrtShapeFeat::GetBRepFeatures(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) {
  std::unique_ptr<ZOVListValZOVISpecObject_var> breps(GetBRepFeatures(nullptr));
  for (int i = 1; i <= breps->Size(); ++i) {
    ZOVIMmiUseMfBRep_var use((*breps)[i].get());
    if (use) ioBReps.Append(use);
  }
  return S_OK;
}

ZOVListValZOVISpecObject_var* ZOVPrtShapeFeat::GetBRepFeatures(const char* iInterfaceName) {
  auto* list = new ZOVListValZOVISpecObject_var;
  // A null or empty name falls back to ZOVIMfBRep. The list returned is the caller's to delete and
  // is never null.
  const char* name = (iInterfaceName && *iInterfaceName) ? iInterfaceName : ZOVIMfBRep::MetaObject()->IsA();
  ZOVListValZOVISpecObject_var impacted;
  ZOVMfBRepServices::BRepAnalyseImpact(ZOVISpecAttrAccess_var(Self()).get(), impacted);
  // Keeps those of the impacted objects that answer the requested interface, in the order the
  // analysis gives them.
  for (int i = 1; i <= impacted.Size(); ++i)
    if (ZOVSpecObject::Answers(impacted[i], name)) list->Append(impacted[i]);
  return list;
}

// ---------------------------------------------------------------------------------------------
// Properties defaults

int ZOVPrtShapeFeat::IsAContextualFeature() { return 0; }
int ZOVPrtShapeFeat::IsAFreeFormFeature() { return 0; }
ZOVUnicodeString ZOVPrtShapeFeat::GetPolarity() { return PrtNone; }
HRESULT ZOVPrtShapeFeat::GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var&) { return S_OK; }
ZOVListValZOVISpecObject_var ZOVPrtShapeFeat::GiveMeYourFavoriteSketches() { return ZOVListValZOVISpecObject_var(); }
HRESULT ZOVPrtShapeFeat::GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var&) { return S_OK; }
ZOVListValZOVISpecObject_var ZOVPrtShapeFeat::GiveMeYourBRepSpecifications() { return ZOVListValZOVISpecObject_var(); }
// The axis argument is left untouched; the answer is that of the overload without arguments.
int ZOVPrtShapeFeat::HasAnAxis(ZOVBaseUnknown_var&) { return HasAnAxis(); }
int ZOVPrtShapeFeat::HasAnAxis() { return 0; }

// The default is the XY plane through the origin; the string is not written.
ZOVMathPlane ZOVPrtShapeFeat::GetBoundingPlane(ZOVUnicodeString&) {
  return ZOVMathPlane(ZOVMathPoint(0, 0, 0), ZOVMathVector(0, 0, 1));
}

int ZOVPrtShapeFeat::CanBePatterned() { return 1; }

// ---------------------------------------------------------------------------------------------
// Copy, paste and deletion

ZOVListValZOVBaseUnknown_var ZOVPrtShapeFeat::GetAncestry() { return ZOVListValZOVBaseUnknown_var(); }

// The old content is removed, so success with an empty list means no ancestry.
HRESULT ZOVPrtShapeFeat::GetAncestry(ZOVListValZOVBaseUnknown_var& oAncestry) {
  oAncestry.RemoveAll();
  return S_OK;
}

ZOVListValZOVISpecObject_var ZOVPrtShapeFeat::GiveMeYourFavoriteSpecifications() {
  return ZOVListValZOVISpecObject_var();
}

int ZOVPrtShapeFeat::IsElementValidForPaste(ZOVPathElement*) { return 0; }

namespace {

// The first favourite sketch of a feature, as a sketch.
ZOVISketch_var FirstFavouriteSketch(ZOVBaseUnknown* iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature);
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  // A missing interface, a failed query and an empty list all end as an empty sketch, which is the
  // one case the two callers test.
  if (!properties || FAILED(GiveMeYourFavoriteSketchesJubQel(properties, sketches)) || sketches.Size() == 0)
    return ZOVISketch_var();
  return ZOVISketch_var(sketches[1].get());
}

}  // namespace

// The axis is read into a local, so a failed read leaves the default (0, 0, 0) in place.
ZOVMathPoint ZOVPrtShapeFeat::GetAnchorPoint() {
  ZOVMathPoint origin(0, 0, 0);
  ZOVISketch_var sketch = FirstFavouriteSketch(Self());
  if (sketch) {
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    if (SUCCEEDED(sketch->GetAbsoluteAxis(o, h, v))) origin = o;
  }
  return origin;
}

// The X axis is returned when there is no sketch or its plane cannot be read.
ZOVMathDirection ZOVPrtShapeFeat::GetReferenceNormal() {
  ZOVMathDirection normal(1, 0, 0);
  ZOVISketch_var sketch = FirstFavouriteSketch(Self());
  ZOVMathPlane plane;
  if (sketch && SUCCEEDED(sketch->GetMathPlane(plane))) normal = plane.GetNormal();
  return normal;
}

int ZOVPrtShapeFeat::CanBeDeleted(ZOVListValZOVISpecObject_var) { return 1; }
int ZOVPrtShapeFeat::CanBeCopied() { return 1; }

// ---------------------------------------------------------------------------------------------
// Precondition of ZOVIMechanicalProperties

int ZOVPrtShapePropertiesPreCond(ZOVBaseUnknown* iObject) {
  ZOVISpecObject_var spec(iObject);
  if (!spec) return 0;
  ZOVISlaveGeometry_var slave(spec.get());
  if (slave) {
    ZOVISpecObject_var master;
    if (slave->IsSlave(master)) return 0;
  }
  ZOVIMechanicalFeature_var mechanical(spec.get());
  // A part found implies that mechanical is set, so it is used below without another test.
  ZOVIPrtPart_var part(mechanical ? mechanical->GetPart().get() : nullptr);
  if (!part) return 0;
  ZOVISpecObject_var body = part->GetMainTool();
  ZOVListValZOVISpecObject_var fathers;
  mechanical->ListMechanicalFathers(fathers);
  bool inBody = false;
  // Stops at the first father that is the part's main tool. Without a main tool the loop does not
  // run and inBody stays false.
  for (int i = 1; i <= fathers.Size() && body && !inBody; ++i) inBody = fathers[i] && fathers[i]->IsEqual(body.get());
  // A feature outside the main tool qualifies at once.
  if (!inBody) return 1;
  ZOVIShapeFeatureBody_var shapeBody(spec.get());
  // Inside the main tool a previous shape is required: the first shape there gives 0, one that
  // follows another gives 1.
  return (shapeBody && shapeBody->GetPreviousShape()) ? 1 : 0;
}
