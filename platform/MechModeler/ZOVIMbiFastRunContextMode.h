#ifndef ZOVIMbiFastRunContextMode_h
#define ZOVIMbiFastRunContextMode_h
// How a feature's operators are set up for a fast-run update: whether fast run applies, which inputs
// the fast-run context starts from, and the mode the topological operators run in.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

enum ZOVMbiInitFastRunContext { ZOVMbiInitFastRunContext_AllInputs = 0, ZOVMbiInitFastRunContext_OnlyInputBodies = 1 };
enum ZOVMbiTopoOperatorMode {
  ZOVMbiTopoOperatorMode_Standard = 0,
  ZOVMbiTopoOperatorMode_FastRun = 1,
  ZOVMbiTopoOperatorMode_GenericSmartify = 2
};

#define ZOVIMbiFastRunContextMode_OPS(X)                                                                 \
  X(HRESULT, GetFastRunContextMode, (int& oApplies, int& oInitMode, int& oOperatorMode),               \
    (oApplies, oInitMode, oOperatorMode))
#define ZOVIMbiFastRunContextMode_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMbiFastRunContextMode_OPS(X)
ZOVDeclareInterface(ZOVIMbiFastRunContextMode, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMbiFastRunContextMode_OPS,
                    "")

#endif
