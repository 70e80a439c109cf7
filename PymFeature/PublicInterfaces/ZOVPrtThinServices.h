#ifndef ZOVPrtThinServices_h
#define ZOVPrtThinServices_h
// What the sketch-based families with a thin solid share beyond their attributes: the thin
// thicknesses remembered on the part for the next feature, the thin data added to a feature stored
// before thin solids, the thickness check, and the surface test of a profile's first element.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"
#include "ZOVTypes.h"

// The part-level attribute names "<family>_<a>" and "<family>_<a>_<b>".
ZOV_EXPORT ZOVUnicodeString ZOVPrtPartDefaultName(const char* iFamily, const char* iA, const char* iB = nullptr);

// Stores t1 and t2 under "<family>_ThickThin1/2" when |t1 + t2| exceeds the tolerance.
ZOV_EXPORT void ZOVPrtStoreThinDefaults(const ZOVIShape_var& iShape, const char* iFamily, double iT1, double iT2,
                                        double iTolerance);
// Reads the two remembered thicknesses (0 when none); false when their sum is within the
// tolerance, so nothing should be restored.
ZOV_EXPORT bool ZOVPrtReadThinDefaults(const ZOVIShape_var& iShape, const char* iFamily, double& oT1, double& oT2,
                                       double iTolerance);

// Adds to a feature stored before thin solids the integer flags Thin, NeutralFiber and MergeThin
// (0) and the two thickness parameters (stored values 1 and 2), each a child of the feature. Does
// nothing without the feature's container parameter factory, attribute access or children.
ZOV_EXPORT void ZOVPrtAddThinParameters(ZOVBaseUnknown* iFeature);

// S_OK, or E_FAIL for a thin solid whose tested thickness (t1 with the neutral fiber, else
// t1 + t2) is negative or below the tolerance (or equal to it, unless iToleranceIsEnough).
ZOV_EXPORT HRESULT ZOVPrtCheckThinThickness(int iThin, int iNeutralFiber, double iT1, double iT2, double iTolerance,
                                            bool iToleranceIsEnough);

// The profile's first non-null element (null without profile), and whether it is a surface: a
// face reference, or a two-dimensional result other than a plane.
ZOV_EXPORT ZOVISpecObject_var ZOVPrtFirstProfileElement(const ZOVISpecObject_var& iProfile);
ZOV_EXPORT bool ZOVPrtIsSurfaceElement(ZOVBaseUnknown* iElement);

// The four thin operations of a family whose interface reads and writes its thin data as GetThin,
// GetNeutralFiber, GetThickThin1/2, SetThickThin1/2 and GetThickThin1Parm (revolutions, sweeps). A
// null feature gives S_OK and does nothing.
template <class Feature>
HRESULT ZOVPrtCheckThinOf(const Feature& iFeature, double iTolerance) {
  if (!iFeature) return S_OK;
  int thin = 0, neutral = 0;
  double t1 = 0.0, t2 = 0.0;
  iFeature->GetThin(thin);
  iFeature->GetNeutralFiber(neutral);
  iFeature->GetThickThin1(t1);
  iFeature->GetThickThin2(t2);
  return ZOVPrtCheckThinThickness(thin, neutral, t1, t2, iTolerance, true);
}
template <class Feature>
void ZOVPrtSaveThinOf(const Feature& iFeature, const char* iFamily, double iTolerance) {
  if (!iFeature) return;
  double t1 = 0.0, t2 = 0.0;
  iFeature->GetThickThin1(t1);
  iFeature->GetThickThin2(t2);
  ZOVPrtStoreThinDefaults(ZOVIShape_var(iFeature.get()), iFamily, t1, t2, iTolerance);
}
template <class Feature>
void ZOVPrtRestoreThinOf(const Feature& iFeature, const char* iFamily, double iTolerance) {
  double t1 = 0.0, t2 = 0.0;
  if (!iFeature || !ZOVPrtReadThinDefaults(ZOVIShape_var(iFeature.get()), iFamily, t1, t2, iTolerance)) return;
  iFeature->SetThickThin1(t1);
  iFeature->SetThickThin2(t2);
}
template <class Feature>
void ZOVPrtCreateThinOf(const Feature& iFeature, ZOVBaseUnknown* iObject) {
  if (iFeature) {
    ZOVIVogParm_var first;
    iFeature->GetThickThin1Parm(first);
    if (first) return;
  }
  ZOVPrtAddThinParameters(iObject);
}

#endif
