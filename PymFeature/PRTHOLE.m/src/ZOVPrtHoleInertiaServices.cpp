// The thread material of a threaded hole's copies, from the volume of their result.
#include "ZOVPrtHoleInertiaServices.h"

HRESULT ZOVPrtThreadMaterialOfVolume(double iVolume, double iThreadDiameter, double iHoleDiameter, double iThreadDepth,
                                     double& oValue) {
  const double pi = 3.14159265358979323846;
  const double thread = pi * (iThreadDiameter / 2) * (iThreadDiameter / 2) * iThreadDepth;
  const double drill = pi * (iHoleDiameter / 2) * (iHoleDiameter / 2) * iThreadDepth;
  if (!(iThreadDiameter > 0.0 && iThreadDepth > 0.0 && thread > drill)) return E_FAIL;
  oValue = iVolume * (thread - drill) / thread;
  return S_OK;
}
