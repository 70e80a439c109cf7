#ifndef ZOVIUnknownList_h
#define ZOVIUnknownList_h
// A list of objects handed between libraries, positions from 0; the list holds one reference to
// each object.
#include "ZOVClassMacros.h"

#define ZOVIUnknownList_OPS(X)                                                                    \
  /* Inserts the object before position iIndex (0..count); E_INVALIDARG for null or out of range. */ \
  X(HRESULT, Add, (unsigned int iIndex, ZOVBaseUnknown* iObject), (iIndex, iObject))              \
  X(HRESULT, Count, (unsigned int* oCount), (oCount))                                             \
  /* The object at iIndex with one reference for the caller; E_INVALIDARG out of range. */       \
  X(HRESULT, Item, (unsigned int iIndex, ZOVBaseUnknown** oObject), (iIndex, oObject))             \
  X(HRESULT, Remove, (unsigned int iIndex), (iIndex))
#define ZOVIUnknownList_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIUnknownList_OPS(X)
ZOVDeclareInterface(ZOVIUnknownList, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIUnknownList_OPS, "")

// The host's list (made with new: one reference for its maker).
class ZOV_EXPORT ZOVIUnknownListImpl : public virtual ZOVIUnknownList {
  ZOVDeclareClass;

 public:
  ZOVIUnknownListImpl();
  ~ZOVIUnknownListImpl() override;
#define ZOV_UNKNOWN_LIST_OP(ret, name, params, args) ret name params override;
  ZOVIUnknownList_OPS(ZOV_UNKNOWN_LIST_OP)
#undef ZOV_UNKNOWN_LIST_OP

 private:
  ZOVListVal<ZOVBaseUnknown_var> _items;
};

#endif
