#ifndef ZOVISemanticPainter_h
#define ZOVISemanticPainter_h
// The painter of a feature type: copies chosen semantic parameters of a source feature onto a
// target of the same type. Paint runs on the target's painter, IsValidTargetFeature on the
// source's painter, IsValidSourceFeature on the candidate source's painter.
#include "ZOVBaseUnknown.h"
#include "ZOVInterface.h"
#include "ZOVISpecObject.h"
#include "ZOVSpecTypes.h"

#define ZOVISemanticPainter_OPS(X)                                                                  \
  /* The name and value text of the parameter a picked element shows; E_FAIL (outputs untouched)   \
     when it shows none. */                                                                        \
  X(HRESULT, GetElementParameter, (const ZOVBaseUnknown_var& iElement, ZOVUnicodeString& oName,    \
                                   ZOVUnicodeString& oValue), (iElement, oName, oValue))           \
  /* A new list on every call. */                                                                  \
  X(ZOVListValZOVUnicodeString, GetPaintableAttributes, (), ())                                    \
  /* Gives the painter's own feature the source's values of the named attributes, then updates it. */ \
  X(void, Paint, (const ZOVISpecObject_var& iSource, const ZOVListValZOVUnicodeString& iNames),    \
    (iSource, iNames))                                                                             \
  /* The feature interface standing for the painter's type; 0. */                                  \
  X(HRESULT, GetInterfaceName, (ZOVUnicodeString& oName), (oName))                                 \
  X(unsigned char, IsValidTargetFeature, (const ZOVISpecObject_var& iTarget), (iTarget))           \
  X(unsigned char, IsValidSourceFeature, (), ())
#define ZOVISemanticPainter_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVISemanticPainter_OPS(X)
ZOVDeclareInterface(ZOVISemanticPainter, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVISemanticPainter_OPS, "")

#endif
