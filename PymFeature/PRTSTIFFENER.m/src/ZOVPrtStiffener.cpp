// The stiffener's feature object: its parameters through ZOVIStiffener, the preview, and the
// builder (ZOVPrtStiff) the template build drives.
#include "ZOVIDescendants.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtStiffener.h"
#include "ZOVISketch.h"
#include "ZOVIStiffener.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBuilderPreview.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVPrtModifySymNotification.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtStiff.h"

// Gives the stiffener its parameter access on top of the feature's attributes: the getters read
// them anew and only the builder and the boolean type are held in the object. The profile can sit
// under two keys, an older one holding the sketch itself and a newer one holding a profile
// sub-feature; reads accept both, and SetProfile converts the first into the second. The setters
// for symmetry and the two directions ignore values out of range, still returning S_OK, and notify
// only after a successful write. The thickness value is reached through ZOVIPrtStiffener on the
// same object.
class ZOVPrtStiffener : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtStiffener() {
    _builder = new ZOVPrtStiff(this);
    _booleanType = ZOVBooleanUnion;
  }

  ZOVIStiffener_OPS(ZOV_DECLARE_METHOD)

  // --- ZOVIPrtPreview
  int ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }

 private:
  // The integer of an attribute that holds a value, else the default.
  int ValuedInteger(ZOVISpecAttrKey* iKey, int iDefault) {
    // The value test comes first so that an unset attribute yields the caller's default instead of
    // whatever a plain read would return.
    ZOVISpecAttrAccess_var access = Access();
    return access && access->TestAttributeValue(iKey) ? access->GetInteger(iKey) : iDefault;
  }
  // A stiffener stored with its sketch under the profile attribute gets a profile sub-feature
  // holding that sketch.
  void MigrateProfileToExtendedProfile();
};

// Runs at most once with effect: the older key is emptied on the way, so a later call finds no
// sketch there and returns at once.
void ZOVPrtStiffener::MigrateProfileToExtendedProfile() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecObject_var spec(this);
  if (!access || !spec) return;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyStiffenerProfile();
  ZOVISpecObject_var sketch = GetHeldObject(access, key);
  if (!sketch) return;
  // The local handle still refers to the sketch; with the key emptied, GetSketch stops finding it
  // here and looks into the profile sub-feature.
  access->UnsetAttributeValue(key);
  ZOVIPrtFactory_var factory(spec->GetFeatContainer().get());
  if (!factory) return;
  ZOVISpecObject_var profile = factory->CreateProfile();
  access->SetSpecObject(ZOVKeySetPym::GetKeyStiffenerExtendedProfile(), profile.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(this)) children->AddChild(profile.get());
  if (ZOVIPrtProfile_var p = ZOVIPrtProfile_var(profile.get())) p->AddElement(sketch);
}

// The conversion must come first, since only a profile sub-feature has elements to replace. The
// sub-feature itself stays and only its contents change; a null element leaves it empty, and
// without a sub-feature nothing is written.
HRESULT ZOVPrtStiffener::SetProfile(const ZOVISpecObject_var& iElement) {
  MigrateProfileToExtendedProfile();
  ZOVIPrtProfile_var profile(GetHeldObject(Access(), ZOVKeySetPym::GetKeyStiffenerExtendedProfile()).get());
  if (!profile) return S_OK;
  profile->RemoveAllElements();
  if (iElement) profile->AddElement(iElement);
  return S_OK;
}

// The older key wins; otherwise the first profile element that is a sketch is returned. With
// elements (curve, sketch A, sketch B) the loop skips index 1 and returns sketch A. Null when
// there is none.
ZOVISpecObject_var ZOVPrtStiffener::GetSketch() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecObject_var sketch = GetHeldObject(access, ZOVKeySetPym::GetKeyStiffenerProfile());
  if (sketch) return sketch;
  ZOVIPrtProfile_var profile(GetHeldObject(access, ZOVKeySetPym::GetKeyStiffenerExtendedProfile()).get());
  for (int i = 1; profile && i <= profile->GetNbElements(); ++i) {
    ZOVISpecObject_var element;
    profile->GetElement(i, element);
    if (element && ZOVISketch_var(element.get())) return element;
  }
  return ZOVISpecObject_var();
}

// May return a bare sketch for a stiffener not yet converted, so callers that need ZOVIPrtProfile
// must test the result of their cast. An error raised during the lookup is flushed and gives null.
ZOVISpecObject_var ZOVPrtStiffener::GetProfile() {
  ZOVISpecObject_var profile;
  try {
    profile = GetHeldObject(Access(), ZOVKeySetPym::GetKeyStiffenerExtendedProfile());
    if (!profile) profile = GetSketch();
  } catch (ZOVError* e) {
    e->Flush();
  }
  return profile;
}

// Three answers: -1 when the attribute has no value, 1 for a stored 1, and 0 for any other stored
// value, so a stored 7 reads as 0.
int ZOVPrtStiffener::GetSym() {
  const int sym = ValuedInteger(ZOVKeySetPym::GetKeyStiffenerSym(), -1);
  return sym == -1 ? -1 : (sym == 1 ? 1 : 0);
}

HRESULT ZOVPrtStiffener::SetSym(int iSym) {
  // The unsigned cast makes one comparison refuse both ends: -1 becomes a huge number and is
  // dropped like 2. The undefined state that GetSym reports as -1 therefore cannot be written
  // back.
  if (static_cast<unsigned>(iSym) > 1u) return S_OK;
  if (SUCCEEDED(SetAttributeInteger(Access(), ZOVKeySetPym::GetKeyStiffenerSym(), iSym != 0)))
    ZOVPrtNotify<ZOVPrtModifySymNotification>(this);
  return S_OK;
}

// An unset attribute reads as 0, for which GetExtrusionDirection keeps the sketch normal
// unreversed in mode 0.
int ZOVPrtStiffener::GetThicknessDirection() { return ValuedInteger(ZOVKeySetPym::GetKeyStiffenerThicknessDirection(), 0); }

HRESULT ZOVPrtStiffener::SetThicknessDirection(int iDirection) {
  if (static_cast<unsigned>(iDirection) > 1u) return S_OK;
  if (SUCCEEDED(SetAttributeInteger(Access(), ZOVKeySetPym::GetKeyStiffenerThicknessDirection(), iDirection != 0)))
    ZOVPrtNotify<ZOVPrtModifyRevNotification>(this);
  return S_OK;
}

int ZOVPrtStiffener::GetDepthDirection() { return GetAttributeInteger(Access(), ZOVKeySetPym::GetKeyStiffenerDepthDirection()); }

HRESULT ZOVPrtStiffener::SetDepthDirection(int iDirection) {
  // 0 is refused because the value serves as a signed factor on the sketch normal in
  // GetExtrusionDirection.
  if (iDirection != -1 && iDirection != 1) return S_OK;
  if (SUCCEEDED(SetAttributeInteger(Access(), ZOVKeySetPym::GetKeyStiffenerDepthDirection(), iDirection)))
    ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(this);
  return S_OK;
}

HRESULT ZOVPrtStiffener::GetStiffenerMode(int& oMode) {
  oMode = GetAttributeInteger(Access(), ZOVKeySetPym::GetKeyStiffenerStiffenerMode());
  return S_OK;
}

// Unlike the setters above, it takes any integer, sends no notification and returns the result of
// the write.
HRESULT ZOVPrtStiffener::SetStiffenerMode(int iMode) {
  return SetAttributeInteger(Access(), ZOVKeySetPym::GetKeyStiffenerStiffenerMode(), iMode);
}

// Cleared first so that a caller can test the handle alone; CreateMissingParameters relies on a
// null here to recognize a stiffener without this parameter.
HRESULT ZOVPrtStiffener::GetThicknessTopParm(ZOVIVogParm_var& oParm) {
  oParm = ZOVIVogParm_var();
  return GetHeldParm(Access(), ZOVKeySetPym::GetKeyStiffenerThicknessTop(), oParm);
}

HRESULT ZOVPrtStiffener::GetThicknessTop(double& oThickness) {
  return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyStiffenerThicknessTop(), oThickness);
}

HRESULT ZOVPrtStiffener::SetThicknessTop(double iThickness) {
  return ValuateHeldParmStored(Access(), ZOVKeySetPym::GetKeyStiffenerThicknessTop(), iThickness);
}

// 0.0 also stands for a missing parameter, which CheckThickness then refuses in mode 0.
double ZOVPrtStiffener::GetThickness() {
  ZOVIVogParm_var parm;
  if (ZOVIPrtStiffener_var ext = ZOVIPrtStiffener_var(this)) ext->GetThicknessValueParm(parm);
  ZOVIParmAsStored_var stored(parm.get());
  return stored ? stored->ValueStored() : 0.0;
}

// Writes only into an existing parameter; without one nothing is created and S_OK is still
// returned.
HRESULT ZOVPrtStiffener::SetThickness(double iThickness) {
  ZOVIVogParm_var parm;
  if (ZOVIPrtStiffener_var ext = ZOVIPrtStiffener_var(this)) ext->GetThicknessValueParm(parm);
  ZOVIParmAsStored_var stored(parm.get());
  if (stored) stored->ValuateStored(iThickness);
  return S_OK;
}

ZOVImplementClass(ZOVPrtStiffener, DataExtension, ZOVBaseUnknown, "Stiffener");
ZOVImplementTIE(ZOVIStiffener, ZOVPrtStiffener);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtStiffener);
