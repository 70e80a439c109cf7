#ifndef ZOVExtremeScaleServices_h
#define ZOVExtremeScaleServices_h
// The scale of a model and its current units. Both are settings of a container (any object;
// a spec object stands for its feature container): scale factor 1 and units mm and deg until
// set. Settings live with the container and go with it.
#include "ZOVIVogParm.h"
#include "ZOVIVogType.h"

class ZOV_EXPORT ZOVExtremeScaleServices {
 public:
  // The container's scale factor; 1 for a null object or one never set.
  static double GetScaleFactor(ZOVBaseUnknown* iObject);
  // S_OK; E_INVALIDARG for a null object or a factor that is not finite and positive (the
  // factor stays).
  static HRESULT SetScaleFactor(ZOVBaseUnknown* iObject, double iFactor);
  // iValue times the scale factor of the object's container.
  static double ScaleTheValue(double iValue, ZOVBaseUnknown* iObject);

  // Checks that a feature of that availability can be built at the model's scale, else throws
  // a ZOVError ("ScaleBuildNotAvailable", catalog "ZOVKnowledge", the factor as parameter).
  // Availability n allows factors from 10^-n to 10^n; 3 and more allow every factor.
  static void ManageBuildAvailability(ZOVBaseUnknown* iObject, int iAvailability);

  // The current unit of a magnitude for the model (borrowed); the magnitude's storage unit until
  // set; null for a null magnitude.
  static ZOVIVogUnit* GetCurrentUnit(ZOVIVogMagnitude* iMagnitude, ZOVBaseUnknown* iObject);
  // S_OK; E_INVALIDARG for a null argument or a unit that is not one of the magnitude's.
  static HRESULT SetCurrentUnit(ZOVIVogMagnitude* iMagnitude, ZOVBaseUnknown* iObject, ZOVIVogUnit* iUnit);

  // A volatile parameter of the magnitude (owned by nobody but the caller; it holds iObject and
  // shows its value in the current unit of iObject's model), valued iValue (stored value);
  // NULL_var for a null magnitude or a value that is not finite.
  static ZOVIVogParm_var CreateVolatileDimension(ZOVIVogMagnitude* iMagnitude, ZOVBaseUnknown* iObject,
                                                 double iValue);
};

#endif
