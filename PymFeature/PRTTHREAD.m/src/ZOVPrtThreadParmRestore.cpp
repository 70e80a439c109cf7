// Restores a thread's knowledge parameters: it watches the description, the standard type and the
// rotation side, and re-values the thread when one of them changes.
//
// These reactions alone value the thread from its standard: the size by designation, else by
// diameter; the internal diameter is that size's minor one. The build reads the values as they are.
// A description the table does not list leaves diameter and pitch as they are. The standard type is
// set back through the private setter: the reaction it raises finds the type matching the table.
#include "ZOVCallbackManager.h"
#include "ZOVIParmRestore.h"
#include "ZOVIParmValueList.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIThread.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVThreadStandardTable.h"
#include "ZOVVogLiterals.h"

namespace {

const double kLengthTolerance = 1e-3;

ZOVIVogParm_var ParmOf(ZOVBaseUnknown* iFeature, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iFeature);
  return access && iKey ? ZOVVog_GetParm(access.get(), iKey, 0) : ZOVIVogParm_var();
}

ZOVUnicodeString TextOf(const ZOVIVogParm_var& iParm) {
  ZOVUnicodeString text;
  if (iParm) iParm->GetValueAsString(text);
  return text;
}

}  // namespace

class ZOVPrtThreadParmRestore : public virtual ZOVIParmRestore, public ZOVEventSubscriber {
  ZOVDeclareClass;

 public:
  // The subscriptions go with the subscriber: no callback reaches a destroyed restore object.
  ~ZOVPrtThreadParmRestore() override = default;

  void RestoreParameters() override {
    if (ZOVITerTechResUpdateEvents_var events{GetImpl()}) events->SubscribeParameters(nullptr);
    using Self = ZOVPrtThreadParmRestore;
    Subscribe(ZOVKeySetPym::GetKeyThreadThreadDescription(), _description, &Self::OnDescriptionChanged);
    Subscribe(ZOVKeySetPym::GetKeyThreadStandardType(), _standardType, &Self::OnStandardTypeChanged);
    Subscribe(ZOVKeySetPym::GetKeyThreadRotationSide(), _rotationSide, &Self::OnRotationSideChanged);
  }

  void OnRotationSideChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    ZOVIThread_var thread(GetImpl());
    if (!thread || !ZOVIPrtThread_var(GetImpl())) return;
    ZOVIVogParm_var side = ParmOf(GetImpl(), ZOVKeySetPym::GetKeyThreadRotationSide());
    int value = 0;
    if (!side || FAILED(side->GetValueAsInteger(value))) value = 0;
    thread->SetSide(value ? 1 : 0);
  }

  void OnDescriptionChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    ZOVIThread_var thread(GetImpl());
    ZOVIPrtThreadStandard_var standard(GetImpl());
    if (!thread || !standard || !ZOVIPrtThread_var(GetImpl())) return;
    ZOVUnicodeString description;
    standard->GetThreadDescription(description);
    ZOVISpecObject_var table;
    standard->GetStandardTable(table);
    ZOVThreadStandardTable sizes;
    if (!table || !ZOVPrtReadThreadTable(table, sizes)) {
      // A description typed without standard inside a user feature is said there.
      ZOVISpecObject_var user = ZOVPrtUserFeatureAbove(GetImpl());
      if (user && description.GetLengthInChar() > 0) ZOVPrtRaiseKnowledgeError("PrtThreadInp21", user.get(), 1);
      return;
    }
    double before = 0.0, diameter = 0.0, pitch = 0.0, minor = 0.0;
    thread->GetDiameter(before);
    thread->GetPitch(pitch);
    diameter = before;
    // By designation only: an empty description finds no size.
    if (description.GetLengthInChar() == 0 ||
        !ZOVPrtThreadGeometry::ResolveSize(sizes, description, diameter, pitch, minor, kLengthTolerance))
      return;
    thread->SetPitch(pitch);
    thread->SetDiameter(diameter);
    ZOVIVogParm_var parm;
    standard->GetThreadDiameter(parm);
    if (diameter == before)
      if (ZOVIParmEvents_var events{parm.get()}) events->NotifyValueChanged(ZOVVog::True);
    if (ZOVIPrtThread_var priv{GetImpl()}) priv->UpdateInternalDiameter(table, diameter);
  }

  void OnStandardTypeChanged(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    ZOVIThread_var thread(GetImpl());
    ZOVIPrtThread_var priv(GetImpl());
    ZOVIPrtThreadStandard_var standard(GetImpl());
    if (!thread || !priv || !standard) return;
    const ZOVUnicodeString type = TextOf(ParmOf(GetImpl(), ZOVKeySetPym::GetKeyThreadStandardType()));
    const ZOVUnicodeString none = ZOVPrtThreadStandardTypeText("No_Std");
    ZOVISpecObject_var table;
    standard->GetStandardTable(table);
    const ZOVUnicodeString held = table ? table->GetName() : ZOVUnicodeString();
    const ZOVUnicodeString wanted = ZOVPrtTableOfStandardType(type);
    if (wanted == held) {
      // The type already matches the table; the text shown is the table's own.
      if (type != ZOVPrtStandardTypeOfTable(held)) priv->SetStandardType(ZOVPrtStandardTypeOfTable(held));
      return;
    }
    // A type that is not a known standard is set back.
    if (wanted.GetLengthInChar() > 0 && !ZOVPrtIsStandardTypeChoice(standard.get(), type)) {
      priv->SetStandardType(ZOVPrtStandardTypeOfTable(held));
      return;
    }
    ZOVISpecObject_var next = ZOVPrtUseThreadStandard(standard.get(), wanted);
    if (wanted.GetLengthInChar() > 0 && !next) {
      // The standard cannot be read: the thread keeps its table.
      priv->SetStandardType(ZOVPrtStandardTypeOfTable(held));
      return;
    }
    ZOVIVogParm_var description;
    standard->GetThreadDescription(description);
    if (!next) {
      // None shows and clears the internal diameter.
      priv->SetStandardType(none);
      if (description) description->Valuate(ZOVUnicodeString());
      priv->UpdateParametersAccess();
      return;
    }
    priv->UpdateParametersAccess();
    ZOVUnicodeString tableUnit, modelUnit;
    if (FAILED(standard->CheckStandardUnit(next, tableUnit, modelUnit))) {
      ZOVISpecObject_var user = ZOVPrtUserFeatureAbove(GetImpl());
      ZOVListVal<ZOVUnicodeString> parameters;
      parameters.Append(tableUnit);
      parameters.Append(modelUnit);
      ZOVPrtRaiseKnowledgeError("PrtThreadInp23", user ? static_cast<ZOVBaseUnknown*>(user.get()) : GetImpl(), 1, parameters);
    }
    // The description proposes the new table's sizes.
    if (ZOVIParmValueList_var values{description.get()}) {
      ZOVListValZOVUnicodeString labels;
      standard->FindDesignTableListValue(next, labels);
      values->SetValueList(labels);
    }
    // The description's size in the new table, else the size of a shaft's support or of a tap's own
    // diameter (a tap's support is its drill, narrower than any size of it), else its first size.
    ZOVThreadStandardTable sizes;
    ZOVPrtReadThreadTable(next, sizes);
    ZOVUnicodeString text;
    standard->GetThreadDescription(text);
    ZOVUnicodeString key = text;
    double diameter = 0.0, pitch = 0.0, minor = 0.0;
    if (key.GetLengthInChar() == 0) {
      int kind = 0;
      thread->GetThreadType(kind);
      if (kind == 0)
        thread->GetSupportDiameter(diameter);
      else
        thread->GetDiameter(diameter);
    }
    if (ZOVPrtThreadGeometry::ResolveSize(sizes, key, diameter, pitch, minor, kLengthTolerance) ||
        sizes.FindValue(2, key, diameter, minor, pitch, kLengthTolerance) > 1)
      ValuateDescription(description, key);
    ApplyStandardToShaftThread();
  }

 private:
  template <class M>
  void Subscribe(ZOVISpecAttrKey* iKey, ZOVCallback& ioHandle, M iMethod) {
    if (ioHandle != 0) return;
    ZOVIVogParm_var parm = ParmOf(GetImpl(), iKey);
    ZOVIParmEvents_var events(parm.get());
    if (!events) return;
    ioHandle = AddCallback(this, parm->GetImpl(), events->GetValueChangedEventName(), iMethod);
  }

  // The description takes the key: a new text is valuated, the same one announced again, so that
  // the description's reaction re-values the thread either way.
  static void ValuateDescription(const ZOVIVogParm_var& iParm, const ZOVUnicodeString& iKey) {
    if (!iParm) return;
    if (TextOf(iParm) == iKey) {
      if (ZOVIParmEvents_var events{iParm.get()}) events->NotifyValueChanged(ZOVVog::True);
    } else {
      iParm->Valuate(iKey);
    }
  }

  // A thread on a shaft takes its support's size: diameter from the support, pitch and description
  // from the table's size of it; without such a size the thread leaves its standard.
  void ApplyStandardToShaftThread() {
    ZOVIThread_var thread(GetImpl());
    ZOVIPrtThread_var priv(GetImpl());
    ZOVIPrtThreadStandard_var standard(GetImpl());
    int kind = -1;
    if (!thread || !priv || !standard || FAILED(thread->GetThreadType(kind)) || kind != 0) return;
    double diameter = 0.0, pitch = 0.0, minor = 0.0;
    thread->GetSupportDiameter(diameter);
    thread->SetDiameter(diameter);
    ZOVISpecObject_var table;
    standard->GetStandardTable(table);
    ZOVThreadStandardTable sizes;
    if (table && ZOVPrtReadThreadTable(table, sizes)) {
      ZOVUnicodeString key;
      thread->GetPitch(pitch);
      if (!ZOVPrtThreadGeometry::ResolveSize(sizes, key, diameter, pitch, minor, kLengthTolerance)) {
        standard->SetStandardTable(ZOVISpecObject_var());
        standard->UnsetThreadDescription();
      } else {
        thread->SetPitch(pitch);
        ZOVIVogParm_var description;
        standard->GetThreadDescription(description);
        ValuateDescription(description, key);
      }
    }
    priv->UpdateParametersAccess();
  }

  ZOVCallback _description = 0, _standardType = 0, _rotationSide = 0;
};

ZOVImplementClass(ZOVPrtThreadParmRestore, BOAImplementation, ZOVIParmRestore, "Thread");
ZOVImplementBOA(ZOVIParmRestore, ZOVPrtThreadParmRestore);
