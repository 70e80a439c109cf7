// The automatic fillet's feature object: its specification (faces to fillet, functional surfaces,
// slivers, part elements, support surface, radii and their activations, relation, workshop, material
// side) and the part's defaults for every automatic fillet. It builds nothing (the host passes the body
// entering it on).
#include "ZOVIDescendants.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtAutoFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVZARNError.h"

namespace {
// Stores the automatic fillet's specification in feature attributes. The public accessors pick a
// key with Key() and pass it to a few private helpers: lists of objects, which may also become
// children of the feature; radii held as parameter objects; and plain integers. The settings
// bypass those keys and use attributes named by a common prefix and the setting's name. The sliver
// face links live in a separate attribute that CreateSliverFaceList must add before SetSliverFaces
// can store anything. InitCurvatureRadius derives its value from the two radii and the threshold,
// so these should be set before it runs.
ZOVUnicodeString SettingName(const char* iName) { return ZOVUnicodeString(strAutoFillet) + "_" + iName; }
// This attribute is added and removed at run time and looked up by name, not through Key(), so the
// four sliver face methods have to share this one spelling.
const char kSliverFaces[] = "listFacesSlivers";
}  // namespace

// Many getters answer S_OK for an absent attribute and leave the output as it was, so callers
// should initialise the variable they pass. S_OK alone does not show that a value was read.
class ZOVEPrtAutoFillet : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  HRESULT GetFuncSurface(ZOVListValZOVISpecObject_var& ioList) { return GetList(Key(kFunc), ioList); }
  // Despite the name, nothing is cleared first: the entries given are added to those already held,
  // and each also becomes a child of the feature. The other list setters using AddToList behave
  // the same way, with aggregation optional for part elements.
  HRESULT SetFuncSurface(const ZOVListValZOVISpecObject_var* iList) { return AddToList(Key(kFunc), iList, true); }
  HRESULT RemoveFuncSurface(const ZOVISpecObject_var& iObject) { return RemoveFromList(Key(kFunc), iObject); }
  HRESULT GetSlivers(ZOVListValZOVISpecObject_var& ioList) { return GetList(Key(kSlivers), ioList); }
  HRESULT SetSlivers(const ZOVListValZOVISpecObject_var* iList) { return AddToList(Key(kSlivers), iList, true); }
  HRESULT RemoveSliver(const ZOVISpecObject_var& iObject) { return RemoveFromList(Key(kSlivers), iObject); }
  HRESULT GetPartElements(ZOVListValZOVISpecObject_var& ioList) {
    ZOVISpecAttrAccess_var access = Access();
    // Unlike the other object lists, a missing attribute is a failure here; GetList alone would
    // answer S_OK and append nothing.
    if (!access || !access->HasAttribute(Key(kPartElement))) return E_FAIL;
    return GetList(Key(kPartElement), ioList);
  }
  HRESULT SetPartElements(const ZOVListValZOVISpecObject_var* iList, int iAggregate) {
    if (!iList) return E_INVALIDARG;
    // Any nonzero iAggregate makes the elements children as well; with 0 they are only referenced
    // by the list.
    return AddToList(Key(kPartElement), iList, iAggregate != 0);
  }
  HRESULT RemovePartElement(const ZOVISpecObject_var& iObject) {
    if (!iObject) return E_INVALIDARG;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // The entry leaves the list before the B-rep test below, so an object that is no ZOVIMfBRep
    // answers E_FAIL with its list entry already removed and the feature's children untouched.
    access->RemoveValue(Key(kPartElement), iObject.get());
    if (!ZOVIMfBRep_var(iObject.get())) return E_FAIL;
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(iObject.get());
    return S_OK;
  }
  HRESULT GetFacesToFillet(ZOVListValZOVISpecObject_var& ioList) { return GetList(Key(kFaces), ioList); }
  HRESULT SetFacesToFillet(const ZOVListValZOVISpecObject_var& iList) { return AddToList(Key(kFaces), &iList, true); }
  HRESULT RemoveFaceToFillet(const ZOVISpecObject_var& iObject) { return RemoveFromList(Key(kFaces), iObject); }

  // S_OK is passed for a missing parameter, so oValue then keeps the caller's value;
  // InitCurvatureRadius relies on this for its defaults.
  HRESULT GetRoundRadiusValue(double& oValue) { return GetValue(Key(kRoundRadius), oValue, S_OK); }
  HRESULT SetRoundRadiusValue(const double& iValue) { return SetValue(Key(kRoundRadius), iValue, S_OK); }
  HRESULT GetAutoFilletRadiusValue(double& oValue) {
    if (!Access()) return E_FAIL;
    // This read can modify the feature: a radius still under the older key is moved first, so that
    // GetValue finds it under the newer one.
    MoveOlderFilletRadius();
    return GetValue(Key(kFilletRadius), oValue, S_OK);
  }
  HRESULT SetAutoFilletRadiusValue(const double& iValue) { return SetValue(Key(kFilletRadius), iValue, S_OK); }
  // The curvature radius parameter may not have been made yet (InitCurvatureRadius creates it), so
  // its absence is reported as E_FAIL, unlike that of the other two radii.
  HRESULT GetCurvatureRadiusValue(double& oValue) { return GetValue(Key(kCurvatureRadius), oValue, E_FAIL); }
  HRESULT SetCurvatureRadiusValue(double iValue) { return SetValue(Key(kCurvatureRadius), iValue, E_FAIL); }
  HRESULT GetRoundRadius(ZOVIVogParm_var& oParm) { return GetParm(Key(kRoundRadius), oParm); }
  HRESULT GetAutoFilletRadius(ZOVIVogParm_var& oParm) {
    if (!Access()) return E_FAIL;
    MoveOlderFilletRadius();
    return GetParm(Key(kFilletRadius), oParm);
  }
  HRESULT GetCurvatureRadius(ZOVIVogParm_var& oParm) { return GetParm(Key(kCurvatureRadius), oParm); }
  // The parameter made over the integer threshold, if any.
  HRESULT GetCurvatureThresholdParameter(ZOVIVogParm_var& oParm) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oParm = access->HasAttribute(Key(kThreshold)) ? ZOVVog_GetParm(access.get(), Key(kThreshold), 0) : ZOVIVogParm_var();
    return oParm ? S_OK : E_FAIL;
  }
  HRESULT GetCurvatureThresholdPercent(int& oPercent) { return GetInteger(Key(kThreshold), oPercent); }
  HRESULT SetCurvatureThresholdPercent(int iPercent) { return SetInteger(Key(kThreshold), iPercent); }

  HRESULT GetRoundRadiusActivation(int& oActivation) { return GetInteger(Key(kRoundActivation), oActivation); }
  HRESULT SetRoundRadiusActivation(const int& iActivation) {
    // Activation 0 puts the round radius parameter in secondary state 3; another value puts it
    // back to 0.
    return SetActivation(Key(kRoundActivation), iActivation, Key(kRoundRadius), iActivation == 0);
  }
  HRESULT GetCurvatureWarningActivation(int& oActivation) { return GetInteger(Key(kWarningActivation), oActivation); }
  HRESULT SetCurvatureWarningActivation(int iActivation) {
    // The test runs opposite to the round radius's: a nonzero activation gives the curvature
    // radius parameter state 3, and 0 gives it state 0.
    return SetActivation(Key(kWarningActivation), iActivation, Key(kCurvatureRadius), iActivation != 0);
  }
  HRESULT GetFilletRelation(ZOVIVogRelation_var& oRelation) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecObject_var held = access->HasAttribute(Key(kRelation)) ? access->GetSpecObject(Key(kRelation)) : ZOVISpecObject_var();
    oRelation = ZOVIVogRelation_var(held.get());
    return oRelation ? S_OK : E_FAIL;
  }
  // The round radius activation written, then the relation activated (1) or deactivated (0) in the
  // knowledge error manager's bracket; E_FAIL for another value or without manager. Activating no
  // relation is the null-pointer error, the bracket closed first.
  HRESULT ActivateFilletRelation(int iActivation) {
    // The result is dropped on purpose of the flow below: an activation already stored answers 1,
    // and the relation must still be switched in that case.
    SetRoundRadiusActivation(iActivation);
    ZOVIVogRelation_var relation;
    GetFilletRelation(relation);
    ZOVLifErrorManager* errors = ZOVLifErrorManager::Instance();
    if (!errors) return E_FAIL;
    errors->BeginErrorBlock();
    if (iActivation == 0 || iActivation == 1) {
      if (!relation) {
        // The throw leaves the method before the common EndErrorBlock further down, so the block
        // opened above has to be closed here.
        errors->EndErrorBlock(1);
        ZOVThrowNullPointer();
      }
      if (iActivation == 1) relation->Activate();
      else relation->Deactivate();
    }
    errors->EndErrorBlock(1);
    return iActivation == 0 || iActivation == 1 ? S_OK : E_FAIL;
  }

  // The comma operator discards the attribute call's result, so this and the other setting
  // accessors answer S_OK even when the attribute could not be read or written.
  HRESULT GetAutoFilletRadiusSetting(double& oValue) { return GetDoubleAttribute(SettingName(strAutoFilletRadius), oValue), S_OK; }
  HRESULT SetAutoFilletRadiusSetting(double iValue) { return SetDoubleAttribute(SettingName(strAutoFilletRadius), iValue), S_OK; }
  HRESULT GetRoundRadiusSetting(double& oValue) { return GetDoubleAttribute(SettingName(strRoundRadius), oValue), S_OK; }
  HRESULT SetRoundRadiusSetting(double iValue) { return SetDoubleAttribute(SettingName(strRoundRadius), iValue), S_OK; }
  HRESULT GetReservedSetting() { return S_OK; }
  HRESULT SetReservedSetting() { return S_OK; }
  HRESULT GetRoundRadiusActivationSetting(int& oValue) {
    return GetIntegerAttribute(SettingName(strRoundRadiusActivation), oValue), S_OK;
  }
  HRESULT SetRoundRadiusActivationSetting(int iValue) {
    return SetIntegerAttribute(SettingName(strRoundRadiusActivation), iValue), S_OK;
  }
  HRESULT GetCurvatureWarningActivationSetting(int& oValue) {
    return GetIntegerAttribute(SettingName(strCurvatureWarningActivation), oValue), S_OK;
  }
  HRESULT SetCurvatureWarningActivationSetting(int iValue) {
    return SetIntegerAttribute(SettingName(strCurvatureWarningActivation), iValue), S_OK;
  }
  HRESULT GetCurvatureRadiusSetting(double& oValue) { return GetDoubleAttribute(SettingName(strCurvatureRadius), oValue), S_OK; }
  HRESULT SetCurvatureRadiusSetting(double iValue) { return SetDoubleAttribute(SettingName(strCurvatureRadius), iValue), S_OK; }

  // The threshold's percentage of the smaller of the fillet and round radii (3 each when unset).
  HRESULT InitCurvatureRadius() {
    ZOVIVogParm_var existing;
    // A parameter that exists is kept as it is, so calling this again after changing a radius or
    // the threshold does not recompute the value.
    if (SUCCEEDED(GetCurvatureRadius(existing))) return S_OK;
    ZOVISpecObject_var self = GetSpecObject();
    ZOVIVogParmFactory_var parms(self ? self->GetFeatContainer().get() : nullptr);
    ZOVISpecAttrAccess_var access = Access();
    if (!parms || !access) return S_OK;
    // These defaults survive when a parameter is missing, because the getters below leave their
    // argument untouched. A threshold that is not read stays 0 and gives a radius of 0.
    double fillet = 3.0, round = 3.0;
    int threshold = 0;
    GetAutoFilletRadiusValue(fillet);
    GetRoundRadiusValue(round);
    GetCurvatureThresholdPercent(threshold);
    ZOVIVogParm_var radius = parms->CreateLength(strCurvatureRadius, 0.0);
    if (!radius) return S_OK;
    const double smaller = fillet > round ? round : fillet;
    access->SetSpecObject(Key(kCurvatureRadius), ZOVISpecObject_var(radius.get()).get(), 0);
    // With a fillet radius of 5, a round radius of 3 and a threshold of 20, the stored value is 20
    // * 3 / 100.0 = 0.6. The 100.0 and the double radius keep the division in floating point.
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(radius.get())) stored->ValuateStored(threshold * smaller / 100.0);
    // The attribute set above only references the new parameter; this also makes it a child of the
    // feature.
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl()))
      children->AddChild(ZOVISpecObject_var(radius.get()).get());
    return S_OK;
  }

  // The sliver faces are kept as links to the faces (ZOVILinkableObject).
  HRESULT CreateSliverFaceList() {
    ZOVISpecObject_var self = GetSpecObject();
    // The attribute is added only when absent, so repeated calls keep the links already stored.
    if (self && !self->GetAttribute(kSliverFaces)) self->AddAttribute(kSliverFaces, tk_list, tk_link, 0);
    return S_OK;
  }
  // The list's links replaced by links to the faces given (empty entries and faces that are not
  // linkable skipped).
  HRESULT SetSliverFaces(const ZOVListPtrZOVFace& iFaces) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(kSliverFaces) : nullptr;
    // Without a prior CreateSliverFaceList nothing is stored and the answer is still S_OK.
    if (!key || !access->HasAttribute(key)) return S_OK;
    // Clearing comes before the loop, which only adds; otherwise the former links would stay
    // beside the new ones. An empty iFaces therefore empties the list.
    access->UnsetAttributeValue(key);
    for (ZOVFace* face : iFaces) {
      ZOVILinkableObject_var link(face);
      if (link) access->SetSpecObject(key, link.get(), 0);
    }
    return S_OK;
  }
  // The linked faces, appended.
  HRESULT GetSliverFaces(ZOVListValZOVBaseUnknown_var& ioFaces) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(kSliverFaces) : nullptr;
    if (!key || !access->HasAttribute(key)) return S_OK;
    ZOVListValZOVBaseUnknown_var links;
    access->ListObjects(key, links);
    // The list counts from 1. A link that is empty or whose implementation is not a ZOVFace is
    // skipped, so fewer faces than links may be appended; ioFaces is not cleared beforehand.
    for (int i = 1; i <= links.Size(); ++i)
      if (ZOVFace* face = links[i] ? dynamic_cast<ZOVFace*>(links[i]->GetImpl()) : nullptr)
        ioFaces.Append(ZOVBaseUnknown_var(face));
    return S_OK;
  }
  HRESULT RemoveSliverFaceList() {
    ZOVISpecObject_var self = GetSpecObject();
    if (self && self->GetAttribute(kSliverFaces)) self->RemoveAttribute(kSliverFaces);
    return S_OK;
  }

  HRESULT GetAutoFilletWorkshop(int& oWorkshop) {
    HRESULT rc = GetInteger(Key(kWorkshop), oWorkshop);
    // A stored -1 is reported as 0. The test also runs when GetInteger read nothing, so oWorkshop
    // needs a value before the call.
    if (oWorkshop == -1) oWorkshop = 0;
    return rc;
  }
  HRESULT SetAutoFilletWorkshop(int iWorkshop) { return SetInteger(Key(kWorkshop), iWorkshop); }
  HRESULT GetSupportSurface(ZOVISpecObject_var& oSurface) {
    // The output is emptied first, so S_OK with an empty oSurface means that no support surface is
    // set; here a stale caller's value cannot remain.
    oSurface = NULL_var;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    if (access->HasAttribute(Key(kSupport))) oSurface = access->GetSpecObject(Key(kSupport));
    return S_OK;
  }
  HRESULT SetSupportSurface(const ZOVISpecObject_var& iSurface) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // The surface is only referenced, not added to the feature's children as the list entries are.
    // An empty iSurface clears the attribute.
    if (iSurface) access->SetSpecObject(Key(kSupport), iSurface.get(), 0);
    else access->UnsetAttributeValue(Key(kSupport));
    return S_OK;
  }
  HRESULT GetMaterialSide(int& oSide) { return GetInteger(Key(kMaterialSide), oSide); }
  HRESULT SetMaterialSide(int iSide) { return SetInteger(Key(kMaterialSide), iSide); }

 private:
  enum Attribute {
    kFaces, kFunc, kSlivers, kPartElement, kSupport, kFilletRadius, kOlderFilletRadius, kRoundRadius,
    kRoundActivation, kCurvatureRadius, kThreshold, kWarningActivation, kRelation, kWorkshop, kMaterialSide
  };
  // Maps each enumerator to its key, so accessors name an attribute without calling the key set
  // themselves.
  static ZOVISpecAttrKey* Key(Attribute iAttribute) {
    switch (iAttribute) {
      case kFaces: return ZOVKeySetPym::GetKeyAutoFilletFacesToFillet();
      case kFunc: return ZOVKeySetPym::GetKeyAutoFilletFuncSurface();
      case kSlivers: return ZOVKeySetPym::GetKeyAutoFilletSlivers();
      case kPartElement: return ZOVKeySetPym::GetKeyAutoFilletPartElement();
      case kSupport: return ZOVKeySetPym::GetKeyAutoFilletSupportSurface();
      case kFilletRadius: return ZOVKeySetPym::GetKeyAutoFilletAutoFilletRadius();
      case kOlderFilletRadius: return ZOVKeySetPym::GetKeyAutoFilletFilletRadius();
      case kRoundRadius: return ZOVKeySetPym::GetKeyAutoFilletRoundRadius();
      case kRoundActivation: return ZOVKeySetPym::GetKeyAutoFilletRoundRadiusActivation();
      case kCurvatureRadius: return ZOVKeySetPym::GetKeyAutoFilletCurvatureRadius();
      case kThreshold: return ZOVKeySetPym::GetKeyAutoFilletCurvatureThresholdPercent();
      case kWarningActivation: return ZOVKeySetPym::GetKeyAutoFilletCurvatureWarningActivation();
      case kRelation: return ZOVKeySetPym::GetKeyAutoFilletFilletRelation();
      case kWorkshop: return ZOVKeySetPym::GetKeyAutoFilletAutoFilletWorkshop();
      // Only kMaterialSide is meant by the default today; an enumerator added without its own case
      // would silently read and write the material side.
      default: return ZOVKeySetPym::GetKeyAutoFilletMaterialSide();
    }
  }

  HRESULT GetList(ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // An absent attribute counts as an empty list, and ioList keeps what the caller had in it.
    if (!access->HasAttribute(iKey)) return S_OK;
    // Empty positions are skipped: a list of 3 whose second entry is empty appends 2 objects, so
    // positions in ioList need not match those in the attribute.
    for (int i = 1, n = access->GetListSize(iKey); i <= n; ++i)
      if (ZOVISpecObject_var o = access->GetSpecObject(iKey, i)) ioList.Append(o);
    return S_OK;
  }
  HRESULT AddToList(ZOVISpecAttrKey* iKey, const ZOVListValZOVISpecObject_var* iList, bool iAggregate) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iList || !access) return E_FAIL;
    // When the feature does not answer ZOVIDescendants, the entries are still written to the list
    // and only the aggregation is left out.
    ZOVIDescendants_var children(GetImpl());
    for (int i = 1; i <= iList->Size(); ++i) {
      if (!(*iList)[i]) continue;
      access->SetSpecObject(iKey, (*iList)[i].get(), 0);
      if (iAggregate && children) children->AddChild((*iList)[i].get());
    }
    return S_OK;
  }
  HRESULT RemoveFromList(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iObject) {
    ZOVISpecAttrAccess_var access = Access();
    if (!iObject || !access) return E_FAIL;
    access->RemoveValue(iKey, iObject.get());
    ZOVIDescendants_var children(GetImpl());
    // The position test limits RemoveChild to objects that really are children of this feature; an
    // object that was only referenced just leaves the list.
    if (children && children->GetPosition(iObject.get()) > 0) children->RemoveChild(iObject.get());
    return S_OK;
  }
  HRESULT GetParm(ZOVISpecAttrKey* iKey, ZOVIVogParm_var& oParm) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecObject_var held = access->HasAttribute(iKey) ? access->GetSpecObject(iKey) : ZOVISpecObject_var();
    // When access exists, oParm is overwritten even on failure, so it comes back empty if the
    // attribute is absent or holds no parameter.
    oParm = ZOVIVogParm_var(held.get());
    return oParm ? S_OK : E_FAIL;
  }
  // Without the parameter: the value untouched and iMissing.
  HRESULT GetValue(ZOVISpecAttrKey* iKey, double& oValue, HRESULT iMissing) {
    if (!Access()) return E_FAIL;
    ZOVIVogParm_var parm;
    if (FAILED(GetParm(iKey, parm))) return iMissing;
    // A parameter that does not answer ZOVIParmAsStored leaves oValue unchanged and still gives
    // S_OK, whereas SetValue answers iMissing in that case.
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(parm.get())) oValue = stored->ValueStored();
    return S_OK;
  }
  HRESULT SetValue(ZOVISpecAttrKey* iKey, double iValue, HRESULT iMissing) {
    if (!Access()) return E_FAIL;
    ZOVIVogParm_var parm;
    if (FAILED(GetParm(iKey, parm))) return iMissing;
    ZOVIParmAsStored_var stored(parm.get());
    return stored ? stored->ValuateStored(iValue) : iMissing;
  }
  HRESULT GetInteger(ZOVISpecAttrKey* iKey, int& oValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // The read's own result is dropped, so an attribute without a value still gives S_OK.
    if (access->HasAttribute(iKey)) access->GetIntegerValue(iKey, oValue);
    return S_OK;
  }
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    // An absent attribute is neither created nor reported: the value is dropped and the answer is
    // S_OK.
    if (access->HasAttribute(iKey)) access->SetInteger(iKey, iValue);
    return S_OK;
  }
  // 1 when the activation is stored already; else written, and the parameter's state set to 3
  // (iInactive) or 0.
  HRESULT SetActivation(ZOVISpecAttrKey* iKey, int iActivation, ZOVISpecAttrKey* iParmKey, bool iInactive) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    int stored = 0;
    // The answer 1 is a success code distinct from S_OK, meaning nothing changed; the parameter's
    // secondary state is not refreshed either. With 1 stored, asking for 1 ends here, while asking
    // for 0 goes on to write.
    if (access->HasAttribute(iKey) && SUCCEEDED(access->GetIntegerValue(iKey, stored)) && stored == iActivation) return 1;
    access->SetInteger(iKey, iActivation);
    ZOVIVogParm_var parm;
    // A missing parameter does not undo the activation written above; only the state change is
    // skipped.
    if (SUCCEEDED(GetParm(iParmKey, parm))) parm->SetSecondaryState(iInactive ? 3 : 0);
    return S_OK;
  }
  // An older feature's fillet radius moves to the newer attribute.
  void MoveOlderFilletRadius() {
    ZOVISpecAttrAccess_var access = Access();
    ZOVIVogParm_var newer, older;
    // A parameter under the newer key wins and leaves the older one where it is. Without access
    // both GetParm calls fail, so the method returns before access is used below.
    if (SUCCEEDED(GetParm(Key(kFilletRadius), newer)) || FAILED(GetParm(Key(kOlderFilletRadius), older))) return;
    // The older key is cleared before the newer one is set, so the parameter is not held under
    // both; the local variable still refers to it between the two steps.
    access->UnsetAttributeValue(Key(kOlderFilletRadius));
    access->SetSpecObject(Key(kFilletRadius), ZOVISpecObject_var(older.get()).get(), 0);
  }
};

ZOVImplementClass(ZOVEPrtAutoFillet, DataExtension, ZOVBaseUnknown, "AutoFillet");
ZOVImplementTIE(ZOVIPrtAutoFillet, ZOVEPrtAutoFillet);
