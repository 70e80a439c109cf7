#ifndef ZOVILudFeatureType_h
#define ZOVILudFeatureType_h
// Feature-keep flags of a feature (bits 1 and 2 of the host's "FeatureKeep" attribute) and the
// related queries of the surface-design library.
#include "ZOVSpecTypes.h"

#define ZOVILudFeatureType_OPS(X)                                                          \
  X(HRESULT, GetFeatureKeepMode, (int& oMode), (oMode))                                    \
  /* Adds the bits of the mode (0 to 2); E_FAIL above. */                                  \
  X(HRESULT, AddFeatureKeepMode, (unsigned int iMode), (iMode))                            \
  X(HRESULT, IsFeatureKeepModeAvailable, (), ())                                           \
  X(HRESULT, GetDefaultFeatureKeepMode, (int& oMode), (oMode))                             \
  X(HRESULT, RemoveFeatureKeepMode, (unsigned int iMode), (iMode))                         \
  X(HRESULT, GetFeatureKeepModeLabel, (ZOVUnicodeString & oLabel), (oLabel))
#define ZOVILudFeatureType_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVILudFeatureType_OPS(X)
ZOVDeclareInterface(ZOVILudFeatureType, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVILudFeatureType_OPS, "")

#endif
