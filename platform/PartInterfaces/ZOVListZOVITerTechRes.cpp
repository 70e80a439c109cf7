#include "ZOVIListZOVITerTechRes.h"

HRESULT ZOVCreateZOVIListZOVITerTechResToPropagate(ZOVIListZOVITerTechResToPropagate*& oList) {
  oList = new ZOVListZOVITerTechResToPropagate;
  return S_OK;
}
