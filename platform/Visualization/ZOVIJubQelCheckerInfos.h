#ifndef ZOVIJubQelCheckerInfos_h
#define ZOVIJubQelCheckerInfos_h
// What the host's transfer checker finds on an object: its entries (objects answering
// ZOVIJubQelCheckerEntry).
#include "ZOVClassMacros.h"
#include "ZOVSpecTypes.h"

#define ZOVIJubQelCheckerInfos_OPS(X)                                                                \
  X(HRESULT, GetJubQelCheckerEntries, (ZOVListValZOVBaseUnknown_var & ioEntries), (ioEntries))       \
  X(HRESULT, GetListOfVisibleElements, (ZOVListValZOVBaseUnknown_var & ioElements), (ioElements))    \
  X(ZOVBaseUnknown_var, GetElement, (), ())                                                          \
  X(HRESULT, InternalGetJubQelCheckerEntries, (ZOVListValZOVBaseUnknown_var & ioEntries), (ioEntries))
#define ZOVIJubQelCheckerInfos_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIJubQelCheckerInfos_OPS(X)
ZOVDeclareInterface(ZOVIJubQelCheckerInfos, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIJubQelCheckerInfos_OPS, "")

// The host's default infos, on the object it extends:
//   GetJubQelCheckerEntries   InternalGetJubQelCheckerEntries
//   GetListOfVisibleElements  the entries' visible elements
//   GetElement                the object
//   InternalGetJubQelCheckerEntries  GenericGetVisibleSpecsToDelete of the object
class ZOV_EXPORT ZOVIJubQelCheckerInfosAdapter : public virtual ZOVIJubQelCheckerInfos {
  ZOVDeclareClass;

 public:
  ZOVIJubQelCheckerInfosAdapter();
  ~ZOVIJubQelCheckerInfosAdapter() override;
  HRESULT GetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) override;
  HRESULT GetListOfVisibleElements(ZOVListValZOVBaseUnknown_var& ioElements) override;
  ZOVBaseUnknown_var GetElement() override;
  HRESULT InternalGetJubQelCheckerEntries(ZOVListValZOVBaseUnknown_var& ioEntries) override;

 protected:
  // The generic entries of an object: the object, then its children (spec objects), appended;
  // S_OK when any, else E_FAIL.
  static HRESULT GenericGetVisibleSpecsToDelete(ZOVBaseUnknown* iObject, ZOVListValZOVBaseUnknown_var& ioEntries);
};

#endif
