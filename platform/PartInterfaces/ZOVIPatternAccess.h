#ifndef ZOVIPatternAccess_h
#define ZOVIPatternAccess_h
// What libraries that decorate a pattern's instances ask it: the reference of a cell on one instance,
// and the etiquettes (ZOVIPattern.h) of every instance of the elements it copies that answer an
// interface.
#include "ZOVClassMacros.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPattern.h"
#include "ZOVSpecTypes.h"

typedef ZOVListPtr<ZOVIBRepAccess> ZOVListPtrZOVIBRepAccess;

#define ZOVIPatternAccess_OPS(X)                                                                        \
  /* The reference (a B-rep reference, access or axis) of the same cell on instance n of the pattern, the    \
     item's cell for a number that names no instance (0 in particular); null without answer. */        \
  X(ZOVILinkableObject_var, GetReferenceOnPattern, (ZOVILinkableObject_var iReference, int iNumber),    \
    (iReference, iNumber))                                                                              \
  /* Appends the references for n = 0 to the number of listed instances (null entries included). */   \
  X(void, GetAllReferencesOnPattern, (ZOVILinkableObject_var iReference, ZOVListValZOVBaseUnknown_var & ioReferences), \
    (iReference, ioReferences))                                                                         \
  /* The etiquettes of the threaded elements (ZOVIPrtThreadStandard). */                                \
  X(HRESULT, GetListOfEtiquet, (ZOVListValZOVString & ioEtiquettes), (ioEtiquettes))                    \
  /* The etiquettes of the elements answering the named interface, each once. */                        \
  X(HRESULT, GetListOfEtiquetByName, (const char* iInterface, ZOVListValZOVString& ioEtiquettes),       \
    (iInterface, ioEtiquettes))                                                                         \
  /* Not answered: E_FAIL. */                                                                           \
  X(HRESULT, GetNodesFromListEtq,                                                                       \
    (ZOVListValZOVString & iEtiquettes, ZOVISpecObject_var & ioFeature, ZOVListPtrZOVIBRepAccess & ioNodes, int iMode), \
    (iEtiquettes, ioFeature, ioNodes, iMode))
#define ZOVIPatternAccess_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPatternAccess_OPS(X)
ZOVDeclareInterface(ZOVIPatternAccess, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPatternAccess_OPS, "")

#endif
