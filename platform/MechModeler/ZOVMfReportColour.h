#ifndef ZOVMfReportColour_h
#define ZOVMfReportColour_h
// The colour operation of a feature's procedural report: the report being built gives the cells it
// names the feature's colour (mode 0) or leaves them the colour of what they come from (mode 1).
// The visualization is not part of this platform: the calls are recorded per feature, for the host
// and for tests to read back.
#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOVMfReportColour {
 public:
  // E_FAIL when the feature has no report being built (nothing recorded).
  static HRESULT Apply(ZOVBaseUnknown* iFeature, int iMode);
  // Calls recorded for the feature since the last reset, and the mode of the last one (-1: none).
  static int GetCallCount(ZOVBaseUnknown* iFeature);
  static int GetLastMode(ZOVBaseUnknown* iFeature);
  static void Reset();
};

#endif
