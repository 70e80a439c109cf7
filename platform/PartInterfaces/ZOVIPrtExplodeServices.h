#ifndef ZOVIPrtExplodeServices_h
#define ZOVIPrtExplodeServices_h
// The services a host command explodes a pattern with: the checks before it, the explosion into
// copies of the patterned feature, and the tree operations around it. Every operation takes the
// feature it works on first (E_FAIL for an empty one) and answers S_OK or E_FAIL.
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtExplodeServices_OPS(X)                                                                   \
  /* The part's in-work object and the feature's part. */                                              \
  X(HRESULT, GetInsertionContext,                                                                       \
    (const ZOVBaseUnknown_var& iFeature, ZOVISpecObject_var& oCurrent, ZOVISpecObject_var& oOwner),     \
    (iFeature, oCurrent, oOwner))                                                                       \
  /* The generated tool's features brought out after ioInsertion, which holds the last one. */         \
  X(HRESULT, MoveOutGeneratedFeatures, (const ZOVBaseUnknown_var& iFeature, ZOVISpecObject_var& ioInsertion), \
    (iFeature, ioInsertion))                                                                            \
  /* The copies of the pattern's instances after ioInsertion, which holds the last one. */             \
  X(HRESULT, ExplodePattern, (const ZOVBaseUnknown_var& iFeature, ZOVISpecObject_var& ioInsertion),    \
    (iFeature, ioInsertion))                                                                            \
  /* When no shape follows the feature, what points to it points to the replacement. */               \
  X(HRESULT, ReplaceWhenLastShape, (const ZOVBaseUnknown_var& iFeature, const ZOVISpecObject_var& iReplacement), \
    (iFeature, iReplacement))                                                                           \
  /* The in-work object becomes iOther when iObject is the feature, else iObject. */                   \
  X(HRESULT, SetCurrentObject,                                                                          \
    (const ZOVBaseUnknown_var& iFeature, const ZOVBaseUnknown_var& iObject, const ZOVBaseUnknown_var& iOther), \
    (iFeature, iObject, iOther))                                                                        \
  /* The feature taken out of the tree and removed; iFlag 1 resets the in-work object. */              \
  X(HRESULT, RemoveFeature, (const ZOVBaseUnknown_var& iFeature, int iFlag), (iFeature, iFlag))        \
  /* ioFlag 1 when the pattern replicates shapes; untouched otherwise. */                             \
  X(HRESULT, IsPatternOfShapes, (const ZOVBaseUnknown_var& iFeature, int& ioFlag), (iFeature, ioFlag)) \
  /* ioFlag 1 when the pattern's item refuses to be copied; untouched otherwise. */                   \
  X(HRESULT, HasUncopiableItem, (const ZOVBaseUnknown_var& iFeature, int& ioFlag), (iFeature, ioFlag)) \
  /* ioFlag 1 when the pattern's item cannot be moved on its own; untouched otherwise. */             \
  X(HRESULT, HasInvalidItems, (const ZOVBaseUnknown_var& iFeature, int& ioFlag), (iFeature, ioFlag))
#define ZOVIPrtExplodeServices_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtExplodeServices_OPS(X)
ZOVDeclareInterface(ZOVIPrtExplodeServices, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtExplodeServices_OPS, "")

#endif
