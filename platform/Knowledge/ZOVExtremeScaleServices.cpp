/*
 * Keeps a scale factor and a choice of units per model, in one settings extension attached to the
 * model that an object belongs to. The getters only look the extension up and fall back on a
 * factor of 1 or the magnitude's storage unit, so reading leaves a model unchanged. The setters
 * check their arguments first and then create the extension if needed. Scaling a value and
 * checking build availability both go through the scale getter.
 */
#include "ZOVExtremeScaleServices.h"

#include <cmath>
#include <map>

#include "ZOVClassMacros.h"
#include "ZOVParmDictionary.h"
#include "ZOVVogImpl.h"
#include "ZOVVogText.h"

namespace {

// Settings of a container, kept with it as an extension.
class ZOVVogModelSettings : public ZOVBaseUnknown {
  ZOVDeclareClass;
  // Starts at 1 because choosing a unit also creates the settings, and the model's scale must not
  // change by that.
  double scale = 1.0;
  std::map<ZOVIVogMagnitude*, ZOVIVogUnit*> units;  // type objects live with the process
};

}  // namespace

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"
ZOVImplementClass(ZOVVogModelSettings, DataExtension, ZOVBaseUnknown, nullptr);

namespace {
// Null when the object has no model or, without iCreate, when nothing was set yet. The lookup goes
// by class name as text, so the string must follow any renaming of the class.
ZOVVogModelSettings* Settings(ZOVBaseUnknown* iObject, bool iCreate) {
  ZOVBaseUnknown* model = ZOVVogModelOf(iObject);
  if (!model) return nullptr;
  ZOVBaseUnknown* ext = iCreate ? model->GetExtension(ZOVVogModelSettings::MetaObject())
                                : model->FindExtension("ZOVVogModelSettings");
  return dynamic_cast<ZOVVogModelSettings*>(ext);
}
}  // namespace

double ZOVExtremeScaleServices::GetScaleFactor(ZOVBaseUnknown* iObject) {
  ZOVVogModelSettings* s = Settings(iObject, false);
  return s ? s->scale : 1.0;
}

HRESULT ZOVExtremeScaleServices::SetScaleFactor(ZOVBaseUnknown* iObject, double iFactor) {
  // NaN compares false with everything, so the sign test alone would let it through.
  if (!iObject || !std::isfinite(iFactor) || iFactor <= 0.0) return E_INVALIDARG;
  ZOVVogModelSettings* s = Settings(iObject, true);
  if (!s) return E_INVALIDARG;
  s->scale = iFactor;
  return S_OK;
}

double ZOVExtremeScaleServices::ScaleTheValue(double iValue, ZOVBaseUnknown* iObject) {
  return iValue * GetScaleFactor(iObject);
}

void ZOVExtremeScaleServices::ManageBuildAvailability(ZOVBaseUnknown* iObject, int iAvailability) {
  if (iAvailability >= 3) return;
  double s = GetScaleFactor(iObject);
  // A negative availability counts as 0, which allows only the factor 1.
  double n = iAvailability < 0 ? 0.0 : (double)iAvailability;
  double low = std::pow(10.0, -n), high = std::pow(10.0, n);
  // The slack is relative and absorbs rounding at the bounds. Availability 2 gives 0.01 to 100: a
  // factor of 100 passes, 150 throws.
  const double slack = 1e-9;
  if (s >= low * (1.0 - slack) && s <= high * (1.0 + slack)) return;
  ZOVError* err = new ZOVError("ScaleBuildNotAvailable", "ZOVKnowledge");
  err->AddNLSParameter(ZOVUnicodeString(ZOVVogFormatNumber(s)));
  ZOVThrow(err);
}

ZOVIVogUnit* ZOVExtremeScaleServices::GetCurrentUnit(ZOVIVogMagnitude* iMagnitude, ZOVBaseUnknown* iObject) {
  if (!iMagnitude) return nullptr;
  if (ZOVVogModelSettings* s = Settings(iObject, false)) {
    auto it = s->units.find(iMagnitude);
    if (it != s->units.end()) return it->second;
  }
  ZOVIVogUnit_var storage = iMagnitude->GetStorageUnit();
  return storage;  // type objects live with the process: the pointer stays good
}

HRESULT ZOVExtremeScaleServices::SetCurrentUnit(ZOVIVogMagnitude* iMagnitude, ZOVBaseUnknown* iObject,
                                                ZOVIVogUnit* iUnit) {
  if (!iMagnitude || !iObject || !iUnit) return E_INVALIDARG;
  ZOVIVogUnit* own = nullptr;
  for (int i = 1; i <= iMagnitude->GetUnitCount() && !own; ++i) {
    ZOVIVogUnit_var u = iMagnitude->GetUnit(i);
    // Units are compared by their base objects, since two interface pointers may stand for one
    // object. The magnitude's own pointer is the one stored.
    if (u.get() && u->GetBaseObject() == iUnit->GetBaseObject()) own = u;
  }
  // Refused before the settings are requested, so a foreign unit does not create them.
  if (!own) return E_INVALIDARG;
  ZOVVogModelSettings* s = Settings(iObject, true);
  if (!s) return E_INVALIDARG;
  s->units[iMagnitude] = own;
  return S_OK;
}

ZOVIVogParm_var ZOVExtremeScaleServices::CreateVolatileDimension(ZOVIVogMagnitude* iMagnitude, ZOVBaseUnknown* iObject,
                                                                 double iValue) {
  if (!iMagnitude || !std::isfinite(iValue)) return NULL_var;
  // The value goes in as given; the model's scale factor is not applied.
  ZOVIVogParm_var p = ZOVVogNewParm(iMagnitude, "", iValue, nullptr, nullptr);
  if (ZOVVogParmImpl* impl = ZOVVogParmImpl::From(p)) impl->SetModelObject(iObject);
  return p;
}
