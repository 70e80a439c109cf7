// Thin-solid services shared by the prism and revolution data extensions.
#include "ZOVPrtThinServices.h"

#include <cmath>

#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtElementGeometry.h"

ZOVUnicodeString ZOVPrtPartDefaultName(const char* iFamily, const char* iA, const char* iB) {
  ZOVUnicodeString s = ZOVUnicodeString(iFamily) + "_" + iA;
  if (iB) s = s + "_" + iB;
  return s;
}

// Nothing is written when the sum is within tolerance of zero: 1.0 and -1.0 cancel out, so
// defaults stored earlier under this family stay as they were.
void ZOVPrtStoreThinDefaults(const ZOVIShape_var& iShape, const char* iFamily, double iT1, double iT2,
                             double iTolerance) {
  if (!iShape || std::fabs(iT1 + iT2) <= iTolerance) return;
  iShape->SetDoubleAttribute(ZOVPrtPartDefaultName(iFamily, strThickThin1), iT1);
  iShape->SetDoubleAttribute(ZOVPrtPartDefaultName(iFamily, strThickThin2), iT2);
}

// Success is judged by the sum of the two values, not by the return of the reads. The outputs are
// zeroed first and may hold values even when the answer is false.
bool ZOVPrtReadThinDefaults(const ZOVIShape_var& iShape, const char* iFamily, double& oT1, double& oT2,
                            double iTolerance) {
  oT1 = oT2 = 0.0;
  if (!iShape) return false;
  iShape->GetDoubleAttribute(ZOVPrtPartDefaultName(iFamily, strThickThin1), oT1);
  iShape->GetDoubleAttribute(ZOVPrtPartDefaultName(iFamily, strThickThin2), oT2);
  return std::fabs(oT1 + oT2) > iTolerance;
}

// Adds only what is missing, so it can be called again on a feature that already has some or all
// of the thin attributes without resetting them.
void ZOVPrtAddThinParameters(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var feature(iFeature);
  if (!feature) return;
  ZOVIContainer_var container = feature->GetFeatContainer();
  ZOVIVogParmFactory_var parms(container.get());
  ZOVIDescendants_var children(iFeature);
  ZOVISpecAttrAccess_var access(iFeature);
  if (!children || !parms || !access) return;

  for (const char* name : {strThin, strNeutralFiber, strMergeThin}) {
    ZOVISpecAttrKey* key = access->FindAttrKey(name);
    // An existing flag keeps its value; only a newly added one is set to 0.
    if (key && access->HasAttribute(key)) continue;
    if (feature->AddAttribute(name, tk_integer, sp_IN)) {
      key = access->FindAttrKey(name);
      if (key && access->HasAttribute(key)) access->SetInteger(key, 0);
    }
  }

  const std::pair<const char*, double> thicknesses[] = {{strThickThin1, 1.0}, {strThickThin2, 2.0}};
  for (const auto& t : thicknesses) {
    ZOVISpecAttrKey* key = access->FindAttrKey(t.first);
    bool has = key && access->HasAttribute(key);
    // An attribute that exists but holds no parameter still goes on, to receive its parameter
    // below.
    if (has && access->GetSpecObject(key)) continue;
    if (!has) {
      if (!feature->AddAttribute(t.first, tk_specobject, sp_IN)) continue;
      key = access->FindAttrKey(t.first);
      if (!key || !access->HasAttribute(key)) continue;
    }
    ZOVIVogParm_var parm = parms->CreateLength(t.first, 0.0);
    if (!parm) continue;
    ZOVIParmAsStored_var stored(parm.get());
    if (stored) stored->ValuateStored(t.second);
    // The parameter is both referenced by the attribute and aggregated as a child of the feature.
    access->SetSpecObject(key, parm.get(), 0);
    children->AddChild(ZOVISpecObject_var(parm.get()));
  }
}

// With the neutral fiber only iT1 counts, otherwise the sum. Thicknesses 3 and -1 give 2 and pass;
// 1 and -3 give -2 and fail on the sign although the magnitude is large enough. A value equal to
// the tolerance passes only with iToleranceIsEnough.
HRESULT ZOVPrtCheckThinThickness(int iThin, int iNeutralFiber, double iT1, double iT2, double iTolerance,
                                 bool iToleranceIsEnough) {
  if (!iThin) return S_OK;
  const double t = iNeutralFiber ? iT1 : iT1 + iT2;
  const double a = std::fabs(t);
  const bool enough = iToleranceIsEnough ? a >= iTolerance : a > iTolerance;
  return enough && t >= 0.0 ? S_OK : E_FAIL;
}

ZOVISpecObject_var ZOVPrtFirstProfileElement(const ZOVISpecObject_var& iProfile) {
  ZOVIPrtProfile_var profile(iProfile.get());
  if (!profile) return ZOVISpecObject_var();
  const int n = profile->GetNbElements();
  // Profile elements are numbered from 1; positions that yield no element are passed over.
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var element;
    profile->GetElement(i, element);
    if (element) return element;
  }
  return ZOVISpecObject_var();
}

bool ZOVPrtIsSurfaceElement(ZOVBaseUnknown* iElement) {
  if (!iElement) return false;
  // A two-dimensional result counts as a surface only when no plane is obtained from it, so a
  // planar one answers false.
  if (ZOVPrtAnswers(iElement, "ZOVIMfBiDimResult")) return !ZOVPrtGetElementPlane(iElement);
  return ZOVIMfRsur_var(iElement) || ZOVIMfFsur_var(iElement);
}
