#ifndef ZOVILudLoft_h
#define ZOVILudLoft_h
// A surface-design loft feature (start-up "LudLoft"): a solid through closed planar sections, in
// their order, smooth or ruled, added to the body it stands in (type 2) or removed from it (3).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"
#define ZOVILudLoft_OPS(X)                                                          \
  /* The element it is made from (the object under "Element"), or null. */          \
  X(ZOVISpecObject_var, GetInputElement, (), ())                                    \
  /* 2 adds, 3 removes; E_INVALIDARG for another value. */                          \
  X(HRESULT, SetLoftType, (int iType), (iType))                                     \
  X(int, GetLoftType, (), ())                                                       \
  /* The sections (sketches or wire elements) replace the ones held. */             \
  X(HRESULT, SetSections, (const ZOVListValZOVISpecObject_var& iSections), (iSections)) \
  X(HRESULT, GetSections, (ZOVListValZOVISpecObject_var & ioSections), (ioSections)) \
  X(HRESULT, SetRuled, (int iRuled), (iRuled))                                      \
  X(int, IsRuled, (), ())
#define ZOVILudLoft_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudLoft_OPS(X)
ZOVDeclareInterface(ZOVILudLoft, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudLoft_OPS, "")
#endif
