#ifndef ZOVIPrtFunctionalMPDServices_h
#define ZOVIPrtFunctionalMPDServices_h
// The part library's services of functional features: the functional holes of a part with their
// instances, the threaded features they hold, and the functional object standing for a feature's
// container. Parts of this platform hold no functional features: the services list no hole and
// find no functional object.
#include "ZOVClassMacros.h"
#include "ZOVLists.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtFunctionalMPDServices_OPS(X)                                                              \
  /* The part's functional holes, appended, each with its count of instances (-1: none) and, hole     \
     after hole, the transformations of its instances (new, for the caller). */                        \
  X(HRESULT, ListFunctionalHoles, (const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var& ioHoles, \
    ZOVRawCollint& ioCounts, ZOVListPtrZOVMathTransformation& ioTransformations), (iPart, ioHoles, ioCounts, ioTransformations)) \
  /* The functional object of the container (iFlag 1: of its functional body). */                     \
  X(HRESULT, GetFunctionalObject, (ZOVBaseUnknown * iContainer, int iFlag, ZOVBaseUnknown_var& oObject), \
    (iContainer, iFlag, oObject))
#define ZOVIPrtFunctionalMPDServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtFunctionalMPDServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtFunctionalMPDServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtFunctionalMPDServices_OPS, "")

ZOV_EXPORT HRESULT ZOVCreateZOVIPrtFunctionalMPDServices(ZOVIPrtFunctionalMPDServices** oServices);

// Test hook: when set, the functional object of a container is what the function answers (empty:
// none), as in a part holding functional features. Null restores the platform's answer.
typedef ZOVBaseUnknown_var (*ZOVPrtFunctionalObjectMaker)(ZOVBaseUnknown* iContainer, int iFlag);
ZOV_EXPORT void ZOVSetFunctionalObjectMakerForTests(ZOVPrtFunctionalObjectMaker iMaker);

#endif
