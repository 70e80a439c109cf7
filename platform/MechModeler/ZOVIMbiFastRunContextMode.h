#ifndef ZOVIMbiFastRunContextMode_h
#define ZOVIMbiFastRunContextMode_h
// How a feature's operators are set up for a fast-run update: which inputs the fast-run context starts
// from, and the mode the topological operators run in (ZOVIApplicativeFastRunBehavior's
// GetFastRunInitContext).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

enum ZOVMbiInitFastRunContext { ZOVMbiInitFastRunContext_AllInputs = 0, ZOVMbiInitFastRunContext_OnlyInputBodies = 1 };
enum ZOVMbiTopoOperatorMode {
  ZOVMbiTopoOperatorMode_Standard = 0,
  ZOVMbiTopoOperatorMode_FastRun = 1,
  ZOVMbiTopoOperatorMode_GenericSmartify = 2
};

#endif
