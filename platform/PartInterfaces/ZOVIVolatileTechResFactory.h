#ifndef ZOVIVolatileTechResFactory_h
#define ZOVIVolatileTechResFactory_h
// The technological-result library's volatile factory: the technological results to propagate that
// a body holds, gathered on demand. Mode 1 lists the objects below the body (in the order of the
// tree) that answer ZOVITerTechResToPropagateBase; another mode lists nothing.
#include "ZOVClassMacros.h"
#include "ZOVIListZOVITerTechRes.h"
#include "ZOVSpecTypes.h"

#define ZOVIVolatileTechResFactory_OPS(X)                                                       \
  X(HRESULT, SetBody, (const ZOVISpecObject_var& iBody), (iBody))                               \
  /* The results appended to the list (made when null, one reference for the caller); E_FAIL     \
     without body. */                                                                           \
  X(HRESULT, GetTechResultsToPropagate, (int iMode, ZOVIListZOVITerTechResToPropagate*& ioList), (iMode, ioList))
#define ZOVIVolatileTechResFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVolatileTechResFactory_OPS(X)
ZOVDeclareInterface(ZOVIVolatileTechResFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIVolatileTechResFactory_OPS, "")

// A new factory (one reference, for the caller); E_FAIL and null while the test hook withholds it.
ZOV_EXPORT HRESULT ZOVCreateZOVIVolatileTechResFactory(ZOVIVolatileTechResFactory*& oFactory);
// Test hook: 1 withholds the factory, 0 makes it again.
ZOV_EXPORT void ZOVSetVolatileTechResFactoryUnavailable(int iOn);

#endif
