#ifndef ZOVIPrtPart_h
#define ZOVIPrtPart_h
// The part feature, root of the tree: its bodies and sets (tools), the current tool and the
// current feature (in-work object: where the next feature is inserted), and the attribute holder
// for part-wide named attributes.
#include "ZOVSpecTypes.h"

#define ZOVIPrtPart_OPS(X)                                                                        \
  /* Tool (body or set) the next feature goes into: the main body unless another was set. */     \
  X(ZOVISpecObject_var, GetCurrentTool, (), ())                                                   \
  /* The in-work object: the feature after which the next one is inserted (null: at the end of   \
     the current tool). */                                                                        \
  X(ZOVISpecObject_var, GetCurrentFeature, (), ())                                                \
  /* Makes the feature the in-work object and its tool the current tool; null: the end of the    \
     current tool. E_INVALIDARG for a feature outside the part. */                                \
  X(HRESULT, SetCurrentFeature, (ZOVISpecObject * iFeature), (iFeature))                          \
  X(HRESULT, SetCurrentTool, (ZOVISpecObject * iTool), (iTool))                                   \
  X(ZOVISpecObject_var, GetMainTool, (), ())                                                      \
  X(ZOVISpecObject_var, GetAttributeHolder, (), ())                                               \
  X(HRESULT, ListTools, (ZOVListValZOVISpecObject_var & ioTools), (ioTools))                      \
  /* New body or set of that type ("MechanicalTool", "HybridBody", "GeometricalSet", ...) under   \
     the part. */                                                                                 \
  X(ZOVISpecObject_var, CreateTool, (const ZOVUnicodeString& iType), (iType))
#define ZOVIPrtPart_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPart_OPS(X)
ZOVDeclareInterface(ZOVIPrtPart, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPart_OPS, "")

// The part's management of the in-work object (answered by the part and by its container).
#define ZOVIPrtManagement_OPS(X)                                                 \
  X(HRESULT, SetCurrentFeature, (ZOVISpecObject * iFeature), (iFeature))         \
  X(ZOVISpecObject_var, GetCurrentFeature, (), ())
#define ZOVIPrtManagement_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtManagement_OPS(X)
ZOVDeclareInterface(ZOVIPrtManagement, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtManagement_OPS, "")

#endif
