// Adds behaviour by type to elements of a body. User-feature instances give their reference and
// components and pass their own activity on to those components; volume and surface results only
// state their dimension. The activity link works once RestoreActivitySubscription has run: it
// subscribes to the activity parameter, and each value change then calls FollowActivity, which
// goes through the components. The component queries all rest on the instance's direct children.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Kinds of elements a body may hold besides solid features: user-feature instances, and volume and
// surface results of geometrical elements.
#include "ZOVCallbackManager.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMfActivityRestore.h"
#include "ZOVIMfBiDimResult.h"
#include "ZOVIMfTriDimResult.h"
#include "ZOVIUdfFeature.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVIVogParm.h"
#include "ZOVMechModNames.h"
#include "ZOVSpecObject.h"

// A user-feature instance. Once its activity subscription is restored, its components follow its
// activity: a change of its activity parameter activates or deactivates each of them.
class ZOVMfUdfFeatureUserExt : public virtual ZOVIUdfFeatureUser,
                               public virtual ZOVIUdfFeatureInstancePrivate,
                               public virtual ZOVIUdfFeature,
                               public virtual ZOVIMfActivityRestore,
                               public ZOVEventSubscriber {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetReference() override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("Reference") : nullptr;
    // The attribute must exist on the instance and hold a value before position 0 is read;
    // otherwise the answer is a null handle.
    if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
  }
  // On S_OK the caller owns the list and must delete it. An instance without children gives E_FAIL
  // and a null pointer, never an empty list.
  HRESULT GetComponents(ZOVListValZOVISpecObject_var*& oComponents) override {
    oComponents = nullptr;
    ZOVIDescendants_var descendants(GetImpl());
    auto* components = new ZOVListValZOVISpecObject_var;
    if (descendants) descendants->GetDirectChildren(nullptr, *components);
    if (components->Size() == 0) {
      delete components;
      return E_FAIL;
    }
    oComponents = components;
    return S_OK;
  }
  // Appends to what the caller already has. Without components it returns S_FALSE, which still
  // passes a SUCCEEDED test, and leaves the list unchanged.
  HRESULT ListFeatures(ZOVListValZOVISpecObject_var& ioFeatures) override {
    ZOVListValZOVISpecObject_var* components = nullptr;
    if (FAILED(GetComponents(components))) return S_FALSE;
    for (const ZOVISpecObject_var& c : *components) ioFeatures.Append(c);
    delete components;
    return S_OK;
  }

  // Subscribes to the activity parameter (made active when missing) once; E_FAIL when the instance
  // can hold none.
  HRESULT RestoreActivitySubscription() override {
    ZOVIVogParm_var parm = Activity();
    if (!parm) {
      ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
      // The parameter is created with value 1, so an instance that had none starts active; it is
      // then read again to get its handle.
      if (!self || FAILED(SetActivityParameter(self, 1))) return E_FAIL;
      parm = Activity();
    }
    ZOVIParmEvents_var events(parm.get());
    if (!events) return E_FAIL;
    ZOVBaseUnknown* publisher = parm->GetImpl();
    // A repeated call changes nothing while the parameter is the same object and the callback
    // manager still knows the handle. If either differs, the old subscription is removed before
    // both fields are overwritten, since the removal needs the old publisher and handle together.
    if (_subscription && publisher == _publisher && ZOVCallbackManager::FindByHandle(_subscription)) return S_OK;
    if (_subscription) RemoveCallback(this, _publisher, _subscription);
    _publisher = publisher;
    _subscription = AddCallback(this, publisher, events->GetValueChangedEventName(),
                                [this](ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData,
                                       ZOVCallback) { FollowActivity(); });
    return _subscription ? S_OK : E_FAIL;
  }

 private:
  ZOVIVogParm_var Activity() {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey(MaActivity) : nullptr;
    if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVIVogParm_var();
    return ZOVIVogParm_var(self->GetObject(key, 0).get());
  }
  // Reads the instance's state afresh instead of taking it from the notification. An instance
  // without mechanical properties counts as active.
  void FollowActivity() {
    ZOVIMechanicalProperties_var own(GetImpl());
    const bool inactive = own && own->IsInactive();
    ZOVListValZOVISpecObject_var components;
    ListFeatures(components);
    // Only components whose state differs are switched: with an inactive instance, one active and
    // one inactive component, just the first gets InActivate. Components without mechanical
    // properties are passed over.
    for (const ZOVISpecObject_var& c : components)
      if (ZOVIMechanicalProperties_var activity = ZOVIMechanicalProperties_var(c.get()))
        if ((activity->IsInactive() != 0) != inactive) inactive ? activity->InActivate() : activity->Activate();
  }
  ZOVCallback _subscription = 0;
  // Publisher of the current subscription, kept as a bare address to compare with and to remove
  // the callback from; it holds no reference.
  const void* _publisher = nullptr;
};
ZOVImplementClass(ZOVMfUdfFeatureUserExt, DataExtension, ZOVBaseUnknown, "UdfFeatureUser");
ZOVImplementBOA(ZOVIUdfFeatureUser, ZOVMfUdfFeatureUserExt);
ZOVImplementBOA(ZOVIUdfFeatureInstancePrivate, ZOVMfUdfFeatureUserExt);
ZOVImplementBOA(ZOVIUdfFeature, ZOVMfUdfFeatureUserExt);
ZOVImplementBOA(ZOVIMfActivityRestore, ZOVMfUdfFeatureUserExt);

class ZOVMfTriDimResultExt : public virtual ZOVIMfTriDimResult {
  ZOVDeclareClass;

 public:
  int GetResultDimension() override { return 3; }
};
ZOVImplementClass(ZOVMfTriDimResultExt, DataExtension, ZOVBaseUnknown, "MfVolumeResult");
ZOVImplementBOA(ZOVIMfTriDimResult, ZOVMfTriDimResultExt);

// The dimension is a constant of the type, so it is answered without looking at the geometry, even
// before there is any result.
class ZOVMfBiDimResultExt : public virtual ZOVIMfBiDimResult {
  ZOVDeclareClass;

 public:
  int GetResultDimension() override { return 2; }
};
ZOVImplementClass(ZOVMfBiDimResultExt, DataExtension, ZOVBaseUnknown, "MfSurfaceResult");
ZOVImplementBOA(ZOVIMfBiDimResult, ZOVMfBiDimResultExt);
