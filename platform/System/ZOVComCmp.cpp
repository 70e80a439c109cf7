/*
 * Rules out null first, then leaves the comparison to IsEqual.
 */
#include "ZOVComCmp.h"

#include "ZOVBaseUnknown.h"

int ZOVComCmp(ZOVBaseUnknown* iFirst, ZOVBaseUnknown* iSecond) {
  if (!iFirst || !iSecond) return 0;
  return iFirst->IsEqual(iSecond) ? 1 : 0;
}
