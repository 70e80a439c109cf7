#ifndef ZOVIVogCheck_h
#define ZOVIVogCheck_h
// Knowledge checks: relations whose body is a condition on their parameters ("a1>a2") and that drive
// nothing. A check evaluates like a formula (on activation, and on every change of a parameter while
// it is active); it is satisfied when its last evaluation gave a value other than 0. Its severity
// (1 silent, 2 information, 3 warning) is also the integer parameter under its attribute "sever".
#include "ZOVIVogRelation.h"

#define ZOVIVogCheck_OPS(X)                                                                        \
  X(int, GetSeverity, (), ())                                                                      \
  /* E_INVALIDARG outside 1..3. */                                                                 \
  X(HRESULT, SetSeverity, (int iSeverity), (iSeverity))                                            \
  /* False before a successful evaluation, and when the condition does not hold. */                \
  X(ZOVVog::Boolean, IsSatisfied, (), ())
#define ZOVIVogCheck_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIVogCheck_OPS(X)
ZOVDeclareInterface(ZOVIVogCheck, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIVogCheck_OPS, "")

// The comment a user reads on a knowledge object, and its links: URLs, each with a name, in order
// (positions from 1).
#define ZOVIAllowUserInfo_OPS(X)                                                                   \
  X(HRESULT, SetComment, (const ZOVUnicodeString& iComment), (iComment))                           \
  X(ZOVUnicodeString, GetComment, (), ())                                                          \
  /* The URLs and their names, appended. */                                                       \
  X(HRESULT, GetURLs, (ZOVListValZOVUnicodeString & ioURLs), (ioURLs))                             \
  X(HRESULT, GetNameOfURLs, (ZOVListValZOVUnicodeString & ioNames), (ioNames))                     \
  /* The name of a URL, the URL of a name; empty when there is none. */                           \
  X(ZOVUnicodeString, GetNameOfURL, (const ZOVUnicodeString& iURL), (iURL))                        \
  X(ZOVUnicodeString, GetURL, (const ZOVUnicodeString& iName), (iName))                            \
  /* Position 0 adds the link (a URL already linked takes the name); 1..count replaces that link. \
     E_INVALIDARG for an empty URL or a position outside. */                                      \
  X(HRESULT, SetURL, (const ZOVUnicodeString& iURL, const ZOVUnicodeString& iName, int iPosition), \
    (iURL, iName, iPosition))                                                                      \
  /* E_INVALIDARG for a position outside; E_FAIL for a URL or name not linked. */                 \
  X(HRESULT, RemoveURL, (int iPosition), (iPosition))                                              \
  X(HRESULT, RemoveURL, (const ZOVUnicodeString& iURL), (iURL))                                    \
  X(HRESULT, RemoveURLByName, (const ZOVUnicodeString& iName), (iName))
#define ZOVIAllowUserInfo_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIAllowUserInfo_OPS(X)
ZOVDeclareInterface(ZOVIAllowUserInfo, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIAllowUserInfo_OPS, "")

// The knowledge factory of a feature container that makes checks.
#define ZOVIZarnInternalFactory_OPS(X)                                                             \
  /* A check of the parameters (named a1..aN in the body, or by their names), kept in the         \
     container; made active when iActivate is True and its first evaluation succeeds. S_OK;      \
     E_INVALIDARG for a null or foreign parameter (oCheck null). A body that does not parse still \
     gives a check, invalid, whose diagnostic says why. The publisher is not read. */            \
  X(HRESULT, CreateCheck,                                                                          \
    (ZOVIVogRelation_var & oCheck, const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, \
     const ZOVUnicodeString& iFamily, const ZOVListValZOVIVogParm_var& iParameters, const ZOVUnicodeString& iBody, \
     ZOVBaseUnknown* iPublisher, ZOVVog::Boolean iActivate),                                        \
    (oCheck, iName, iComment, iFamily, iParameters, iBody, iPublisher, iActivate))
#define ZOVIZarnInternalFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIZarnInternalFactory_OPS(X)
ZOVDeclareInterface(ZOVIZarnInternalFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIZarnInternalFactory_OPS, "")

#include "ZOVIVogParm.h"

#endif
