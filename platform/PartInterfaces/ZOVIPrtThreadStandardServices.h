#ifndef ZOVIPrtThreadStandardServices_h
#define ZOVIPrtThreadStandardServices_h
// The design tables a part keeps for its thread standard files, and the sizes in them. Any feature
// of the part reaches the part. A file's table is named after the file's name before its first "."
// (empty without "." or with one in first place).
//
// Status: S_OK; 1 when a table of that name exists already (creation) or is still used by a thread
// or a hole (removal); E_INVALIDARG for a null feature, an empty file name or designation, or a file
// that is not a thread standard of the standards' folder; E_FAIL otherwise.
#include "ZOVClassMacros.h"
#include "ZOVLists.h"
#include "ZOVSpecTypes.h"
#include "ZOVUnicodeString.h"

#define ZOVIPrtThreadStandardServices_OPS(X)                                                             \
  X(HRESULT, CreateDesignTableFromFile,                                                                   \
    (const ZOVUnicodeString& iDirectory, const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature), \
    (iDirectory, iFile, iFeature))                                                                        \
  /* The table is removed only when no thread or hole holds it. */                                        \
  X(HRESULT, RemoveDesignTableOfFile, (const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature), \
    (iFile, iFeature))                                                                                    \
  /* The size listed as the designation (or with its decimal separator swapped): the designation as    \
     listed and its minor and nominal diameters and pitch (mm). */                                      \
  X(HRESULT, FindThreadValues,                                                                            \
    (const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature, ZOVUnicodeString& ioDesignation,  \
     double& oMinor, double& oNominal, double& oPitch),                                                   \
    (iFile, iFeature, ioDesignation, oMinor, oNominal, oPitch))                                           \
  /* One designation per size, appended: its own, else the heading and its nominal diameter. */         \
  X(HRESULT, ListThreadDesignations,                                                                      \
    (const ZOVUnicodeString& iFile, const ZOVISpecObject_var& iFeature, ZOVListValZOVUnicodeString& oList), \
    (iFile, iFeature, oList))
#define ZOVIPrtThreadStandardServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtThreadStandardServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtThreadStandardServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtThreadStandardServices_OPS, "")

#endif
