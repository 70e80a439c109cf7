#ifndef ZOVISpecVisibleChild_h
#define ZOVISpecVisibleChild_h
// How a feature's child appears in the specification tree, asked child by child. The code is 0
// to hide the child, 1 to show it, 2 for the host's third presentation.
#include "ZOVSpecTypes.h"

#define ZOVISpecVisibleChild_OPS(X)                                                                 \
  /* Visibility code of the child in the given context; 0 when answered. */                        \
  X(HRESULT, GetChildVisibility, (int iContext, const ZOVBaseUnknown_var& iChild, int& oCode),     \
    (iContext, iChild, oCode))                                                                      \
  /* When the child is held under the attribute of the feature: code 0; E_FAIL otherwise. */       \
  X(HRESULT, ClassifyKeyedChildAsHidden, (ZOVISpecAttrKey * iKey, const ZOVISpecAttrAccess_var& iAccess, \
                                          const ZOVBaseUnknown_var& iChild, int& oCode),            \
    (iKey, iAccess, iChild, oCode))                                                                 \
  /* Same test; code 2. */                                                                          \
  X(HRESULT, ClassifyKeyedChildAsCode2, (ZOVISpecAttrKey * iKey, const ZOVISpecAttrAccess_var& iAccess, \
                                         const ZOVBaseUnknown_var& iChild, int& oCode),             \
    (iKey, iAccess, iChild, oCode))                                                                 \
  /* Same test; code 1 for a B-rep selection, 0 for anything else. */                               \
  X(HRESULT, ClassifyKeyedChildAsBRep, (ZOVISpecAttrKey * iKey, const ZOVISpecAttrAccess_var& iAccess, \
                                        const ZOVBaseUnknown_var& iChild, int& oCode),              \
    (iKey, iAccess, iChild, oCode))
#define ZOVISpecVisibleChild_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISpecVisibleChild_OPS(X)
ZOVDeclareInterface(ZOVISpecVisibleChild, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISpecVisibleChild_OPS, "")

#endif
