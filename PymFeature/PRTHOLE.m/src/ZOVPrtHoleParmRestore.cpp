// Restores a hole's knowledge parameters: the taper angle's range, the callbacks that re-value the
// hole when one of its descriptions changes, and the parameters of the newer attributes.
//
// A changed geometric description re-values the hole from its geometric standard; a changed
// thread description takes the thread's diameter and pitch and the drill diameter from the hole's
// thread table (a design table). A description changed on a hole without standard, inside a user
// feature, raises "PrtThreadInp21" on the user feature through the knowledge error manager.
#include <string>

#include "ZOVCallbackManager.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVINewHole.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVIDesignTable.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogTypes.h"

namespace {

ZOVISpecObject_var ObjectUnder(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return iAccess->GetSpecObject(iKey);
}

// A description given to a hole that has no standard for it: said on the user feature holding the
// hole; nothing outside user features.
void RefuseDescription(ZOVBaseUnknown* iHole, const ZOVUnicodeString& iDescription) {
  ZOVISpecObject_var user = ZOVPrtUserFeatureAbove(iHole);
  if (user && iDescription.GetLengthInChar() > 0) ZOVPrtRaiseKnowledgeError("PrtThreadInp21", user.get(), 1);
}

}  // namespace

class ZOVPrtHoleParmRestore : public virtual ZOVIParmRestore, public ZOVEventSubscriber {
  ZOVDeclareClass;

 public:
  ~ZOVPrtHoleParmRestore() override {
    _threadSource = _geometricSource = nullptr;
    _threadHandle = _geometricHandle = 0;
  }

  void RestoreParameters() override {
    RangeTaperAngle();
    RegisterParameterCallbacks();
    if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole)) MakeNewLiteralParameters();
  }

  void OnGeometricDescriptionChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    ZOVIPrtHoleManagement_var management(GetImpl());
    ZOVINewHole_var hole(GetImpl());
    if (!management || !hole) return;
    ZOVUnicodeString standard, description;
    management->GetGeometricStandard(standard);
    management->GetGeometricDescription(description);
    if (standard.GetLengthInChar() == 0) return RefuseDescription(GetImpl(), description);
    int type = 0;
    hole->GetType(type);
    ZOVISpecObject_var spec(GetImpl());
    ValuateHoleParametersWithStandard(spec, type, description);
  }

  void OnThreadDescriptionChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    ZOVIPrtThreadStandard_var standard(GetImpl());
    ZOVINewHole_var hole(GetImpl());
    if (!ZOVIPrtHole_var(GetImpl()) || !standard || !hole) return;
    ZOVISpecObject_var table;
    standard->GetStandardTable(table);
    ZOVUnicodeString description;
    standard->GetThreadDescription(description);
    if (!table) return RefuseDescription(GetImpl(), description);
    // The row whose key is the description: the thread's nominal diameter, the drill's, the pitch.
    double nominal = 0.0, drill = 0.0, pitch = 0.0;
    int row = 0;
    standard->FindValueInDesignTable(table, 0, description, nominal, drill, pitch, row);
    // A description the table does not list leaves the hole as it is.
    if (row <= 1) return;
    ZOVIVogParm_var threadDiameter;
    hole->GetThreadDiameter(threadDiameter);
    if (ZOVIParmEvents_var events(threadDiameter.get()); events) {
      events->SetNotificationMode(1);
      hole->SetThreadPitch(pitch);
      hole->SetThreadDiameter(nominal);
      events->SetNotificationMode(1);
    }
    hole->SetDiameter(drill);
  }

  ZOVCallback GetThreadCallback() const { return _threadHandle; }
  ZOVCallback GetGeometricCallback() const { return _geometricHandle; }

 private:
  void RangeTaperAngle() {
    ZOVIPrtHole_var priv(GetImpl());
    ZOVISpecObject_var typeObject;
    if (!priv || FAILED(priv->GetTypeObject(typeObject))) return;
    ZOVIPrtHoleTaperedType_var tapered(typeObject.get());
    ZOVIVogParm_var angle;
    if (!tapered || FAILED(tapered->GetAngle(angle))) return;
    ZOVIParmManipulator_var range = angle ? angle->GetManipulator() : ZOVIParmManipulator_var();
    if (!range) {
      ZOVIVogParmFactory* factory = ZOVParmDictionary::GetVolatileFactory();
      if (!factory) return;
      range = factory->CreateParmManipulator();
      if (angle && range) angle->SetManipulator(range.get());
    }
    if (!range) return;
    range->SetBounds(0.0, ZOVVogBoundInclusive, 180.0, ZOVVogBoundInclusive);
    range->SetStep(10.0);
  }

  void RegisterParameterCallbacks() {
    ZOVITerTechResUpdateEvents_var techResults(GetImpl());
    if (techResults) {
      techResults->SubscribeParameters(nullptr);
      ZOVINewHole_var hole(GetImpl());
      ZOVIVogParm_var pitch;
      if (ZOVIPrtHole_var(GetImpl()) && hole && SUCCEEDED(hole->GetThreadPitch(pitch)) && pitch)
        techResults->SubscribeParameters(pitch.get());
    }
    using Self = ZOVPrtHoleParmRestore;
    if (_threadHandle == 0)
      if (ZOVIPrtThreadStandard_var standard{GetImpl()}) {
        ZOVIVogParm_var description;
        standard->GetThreadDescription(description);
        _threadHandle = Subscribe(description, _threadSource, &Self::OnThreadDescriptionChanged);
      }
    if (_geometricHandle == 0)
      if (ZOVIPrtHoleManagement_var management{GetImpl()}) {
        ZOVIVogParm_var description;
        management->GetGeometricDescription(description);
        _geometricHandle = Subscribe(description, _geometricSource, &Self::OnGeometricDescriptionChanged);
      }
  }

  // The description's parameter watched for value changes; 0 when it has no events.
  template <class M>
  ZOVCallback Subscribe(const ZOVIVogParm_var& iParm, ZOVBaseUnknown*& oSource, M iMethod) {
    ZOVIParmEvents_var events(iParm.get());
    if (!events) return 0;
    oSource = iParm->GetImpl();
    return AddCallback(this, oSource, events->GetValueChangedEventName(), iMethod);
  }

  void MakeNewLiteralParameters() {
    ZOVINewHole_var hole(GetImpl());
    ZOVIVogParm_var diameter;
    if (!hole || (SUCCEEDED(hole->GetDiameter(diameter)) && diameter)) return;
    ZOVPrtDeclareHoleLiterals();
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var typeObject = ObjectUnder(access, ZOVKeySetPym::GetKeyHoleTypeObject());
    auto make = [](const ZOVISpecAttrAccess_var& iOn, ZOVISpecAttrKey* iKey) {
      if (!iOn || !iOn->HasAttribute(iKey)) return;
      if (!ZOVVog_GetParm(iOn.get(), iKey, 0) && iOn->TestAttributeValue(iKey)) ZOVVog_GetParm(iOn.get(), iKey, 1);
    };
    for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleNewDiameter(), ZOVKeySetPym::GetKeyHoleNewThreadDepth(),
                                 ZOVKeySetPym::GetKeyHoleNewDiameterThread(), ZOVKeySetPym::GetKeyHoleNewPas(),
                                 ZOVKeySetPym::GetKeyHoleNewThreadDescription()})
      make(access, key);
    ZOVISpecAttrAccess_var typeAccess(typeObject.get());
    if (!typeAccess) return;
    if (ZOVIPrtHoleCSType_var(typeObject.get()))
      for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewAngle(), ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewDepth(),
                                   ZOVKeySetPym::GetKeyHoleCounterSunkTypeNewDiameter()})
        make(typeAccess, key);
    if (ZOVIPrtHoleCDType_var(typeObject.get()))
      for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewAngle(),
                                   ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewDepth(),
                                   ZOVKeySetPym::GetKeyHoleCounterDrilledTypeNewDiameter()})
        make(typeAccess, key);
    if (ZOVIPrtHoleTaperedType_var(typeObject.get())) make(typeAccess, ZOVKeySetPym::GetKeyHoleTaperedTypeNewAngle());
    if (ZOVIPrtHoleCBType_var(typeObject.get()))
      for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyHoleCounterBoredTypeNewDiameter(), ZOVKeySetPym::GetKeyHoleCounterBoredTypeNewDepth()})
        make(typeAccess, key);
  }

  ZOVBaseUnknown* _threadSource = nullptr;     // borrowed: the parameters live with the hole
  ZOVBaseUnknown* _geometricSource = nullptr;
  ZOVCallback _threadHandle = 0;
  ZOVCallback _geometricHandle = 0;
};

ZOVImplementClass(ZOVPrtHoleParmRestore, BOAImplementation, ZOVIParmRestore, "Hole");
ZOVImplementBOA(ZOVIParmRestore, ZOVPrtHoleParmRestore);
