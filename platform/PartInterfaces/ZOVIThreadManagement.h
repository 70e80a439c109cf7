#ifndef ZOVIThreadManagement_h
#define ZOVIThreadManagement_h
// The thread description and standard of a thread or hole by name. Statuses S_OK or E_FAIL.
#include "ZOVClassMacros.h"
#include "ZOVIVogParm.h"
#include "ZOVUnicodeString.h"

#define ZOVIThreadManagement_OPS(X)                                                                    \
  /* The description: refused (E_FAIL, argument untouched) for a hole not threaded or without        \
     standard and for a thread without standard. */                                                  \
  X(HRESULT, SetThreadDescriptionText, (const ZOVUnicodeString& iText), (iText))                    \
  X(HRESULT, GetThreadDescriptionParm, (ZOVIVogParm_var & oParm), (oParm))                           \
  X(HRESULT, GetThreadDescriptionText, (ZOVUnicodeString & oText), (oText))                          \
  /* The name of the feature's standard table, left as it was without one; E_FAIL for a hole not    \
     threaded and a feature that is neither. */                                                      \
  X(HRESULT, GetThreadStandardName, (ZOVUnicodeString & oName), (oName))                             \
  /* A standard file's name: the part's table of it (made from the file when missing) becomes the    \
     feature's, S_OK; the present standard is let go only once it exists. Another name: the part's   \
     table of that name (none clears the standard), S_OK for the empty name, else E_FAIL. E_FAIL     \
     and nothing changed without standard files or for a hole not threaded. */                      \
  X(HRESULT, SetThreadStandardByName, (const ZOVUnicodeString& iName), (iName))
#define ZOVIThreadManagement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIThreadManagement_OPS(X)
ZOVDeclareInterface(ZOVIThreadManagement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIThreadManagement_OPS, "")

#endif
