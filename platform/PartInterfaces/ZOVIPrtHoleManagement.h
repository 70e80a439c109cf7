#ifndef ZOVIPrtHoleManagement_h
#define ZOVIPrtHoleManagement_h
// A hole's geometric standard: the standard's name (its file, without extension, in the folder of
// the hole's type) and the size the hole was valued from; its depth, the defaults of new holes and
// the checks of a counterdrilled hole's profile. Answered by ZOVPrtAdapterHoleManagement. E_FAIL from the setter when the hole
// has no such standard or size; the hole then keeps its standard, size and dimensions.
#include "ZOVClassMacros.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"

#define ZOVIPrtHoleManagement_OPS(X)                                                                 \
  /* The part's design table of the hole's standard (stored there when it is not yet); null        \
     without standard. */                                                                             \
  X(HRESULT, GetGeometricStandard, (ZOVISpecObject_var & oTable), (oTable))                            \
  /* The hole takes the table's standard (its name; the part stores the table); null: none.         \
     E_FAIL for a name that could name a file elsewhere (nothing changes). */                         \
  X(HRESULT, SetGeometricStandard, (ZOVISpecObject_var & iTable), (iTable))                            \
  /* Empty text when the hole has none. */                                                           \
  X(HRESULT, GetGeometricDescription, (ZOVUnicodeString & oDescription), (oDescription))              \
  /* The knowledge parameter of the hole's size text (made for its attribute); null without one. */  \
  X(HRESULT, GetGeometricDescription, (ZOVIVogParm_var & oDescription), (oDescription))               \
  /* Writes the hole's size text alone (the valuation that follows a change is the restore's). */   \
  X(void, SetGeometricDescription, (ZOVUnicodeString & iDescription), (iDescription))              \
  /* The same with the text a parameter holds; nothing for a null parameter. */                      \
  X(void, SetGeometricDescription, (ZOVIVogParm_var & iDescription), (iDescription))               \
  /* User-access levels of the parameters a standard drives: 1 with a standard, 3 without. */       \
  X(void, ManageUserAccessParmGeometricStandard, (), ())                                             \
  /* On a hole copied from another part, with the source hole's table: the hole takes this part's   \
     table of the same name, stored from the standard file (else from the source table's file)     \
     when the part has none. A table that cannot be made leaves the hole as it was. */              \
  X(void, RerouteGeometricStandardInNewPart, (const ZOVISpecObject_var& iSource), (iSource))        \
  /* 1 when the hole holds a geometric description. */                                               \
  X(void, IsCompliantWithGeometricStandard, (unsigned char& oFlag), (oFlag))                          \
  /* The length of the hole's start limit, left as it was without one. */                            \
  X(void, GetDepth, (double& oDepth), (oDepth))                                                       \
  X(void, GetDepth, (ZOVIVogParm_var & oDepth), (oDepth))                                             \
  X(void, SetDepth, (double iDepth), (iDepth))                                                        \
  /* Gives a hole stored without geometric description an empty one. */                             \
  X(void, UpgradeHoleCreatedBeforeGant, (), ())                                                       \
  /* Defaults of new counterbored, countersunk and counterdrilled holes: 15 and 5 at scale 1 (angle  \
     and countersink diameter 0), the part's stored hole values instead when it has them. */         \
  X(void, GetDefaultValueOfCBHole, (double& oDepth, double& oDiameter), (oDepth, oDiameter))          \
  X(void, GetDefaultValueOfCSHole, (double& oDepth, double& oDiameter, double& oAngle),               \
    (oDepth, oDiameter, oAngle))                                                                      \
  X(void, GetDefaultValueOfCDHole,                                                                    \
    (double& oDepth, double& oDiameter, double& oAngle, double& oSinkDiameter),                       \
    (oDepth, oDiameter, oAngle, oSinkDiameter))                                                       \
  /* Checks of a counterdrilled hole's profile: 0, or E_FAIL at the first failed test with the flag   \
     of that test set (flags given as null are not written). */                                       \
  X(HRESULT, CheckMainDiameterOfHole, (unsigned char* oProfile, unsigned char* oSink), (oProfile, oSink)) \
  X(HRESULT, CheckAngleCDHole, (), ())                                                                \
  X(HRESULT, CheckDiameterCDSHole, (unsigned char* oProfile, unsigned char* oDiameter), (oProfile, oDiameter)) \
  X(HRESULT, CheckDepthCDHole, (unsigned char* oProfile), (oProfile))                                 \
  X(HRESULT, CheckDiameterCDHole, (unsigned char* oProfile, unsigned char* oSink), (oProfile, oSink)) \
  /* The name of the standard's design table the hole refers to (its file without extension);     \
     empty without one. */                                                                            \
  X(HRESULT, GetGeometricStandard, (ZOVUnicodeString & oStandard), (oStandard))                       \
  /* Gives the hole the standard and the size and values its parameters from that size. */          \
  X(HRESULT, SetGeometricStandardAndDescription, (const ZOVUnicodeString& iStandard,                 \
                                                  const ZOVUnicodeString& iDescription),             \
    (iStandard, iDescription))
#define ZOVIPrtHoleManagement_ALLOPS(X) ZOVIPrtHoleManagement_OPS(X)
ZOVDeclareInterface(ZOVIPrtHoleManagement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtHoleManagement_OPS, "")

#endif
