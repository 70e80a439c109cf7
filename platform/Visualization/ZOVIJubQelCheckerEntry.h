#ifndef ZOVIJubQelCheckerEntry_h
#define ZOVIJubQelCheckerEntry_h
// An entry of the host's transfer checker: what it shows of one finding (title, description, the
// path of its main element) and its deletion. Paths handed out are new (one reference for the caller).
#include "ZOVClassMacros.h"
#include "ZOVPathElement.h"
#include "ZOVSpecTypes.h"

#define ZOVIJubQelCheckerEntry_OPS(X)                                                               \
  X(HRESULT, GetTitle, (ZOVUnicodeString & oTitle), (oTitle))                                       \
  X(HRESULT, GetLongDescription, (ZOVUnicodeString & oDescription), (oDescription))                 \
  X(int, CanBeDeleted, (), ())                                                                      \
  X(HRESULT, DeleteData, (), ())                                                                    \
  X(HRESULT, GetMainPathElement, (ZOVPathElement * &oPath), (oPath))                                \
  X(HRESULT, GetListOfAssociatedData, (ZOVListValZOVBaseUnknown_var & ioData), (ioData))            \
  X(HRESULT, GetListOfVisibleElements, (ZOVListValZOVBaseUnknown_var & ioElements), (ioElements))   \
  X(HRESULT, InternalDeleteData, (), ())                                                            \
  X(HRESULT, GetPathElement, (ZOVBaseUnknown * iData, ZOVPathElement * &oPath), (iData, oPath))    \
  X(HRESULT, GetContextPathElement, (ZOVPathElement * &oPath), (oPath))
#define ZOVIJubQelCheckerEntry_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIJubQelCheckerEntry_OPS(X)
ZOVDeclareInterface(ZOVIJubQelCheckerEntry, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIJubQelCheckerEntry_OPS, "")

// The host's default entry, on the object it extends (a spec object):
//   GetTitle            its display name (E_FAIL without a spec object)
//   GetLongDescription  its type
//   CanBeDeleted        1 when it has a father
//   DeleteData          InternalDeleteData when it can be deleted, else E_FAIL
//   InternalDeleteData  removes it from its model
//   GetMainPathElement, GetContextPathElement  its chain of mechanical fathers, part first
//   GetPathElement      that chain for the given object
//   GetListOfAssociatedData  the list recorded by SetListOfAssociatedData, else the object itself
//   GetListOfVisibleElements the associated data
// Lists are appended to.
class ZOV_EXPORT ZOVIJubQelCheckerEntryAdapter : public virtual ZOVIJubQelCheckerEntry {
  ZOVDeclareClass;

 public:
  ZOVIJubQelCheckerEntryAdapter();
  ~ZOVIJubQelCheckerEntryAdapter() override;
  HRESULT GetTitle(ZOVUnicodeString& oTitle) override;
  HRESULT GetLongDescription(ZOVUnicodeString& oDescription) override;
  int CanBeDeleted() override;
  HRESULT DeleteData() override;
  HRESULT GetMainPathElement(ZOVPathElement*& oPath) override;
  HRESULT GetListOfAssociatedData(ZOVListValZOVBaseUnknown_var& ioData) override;
  HRESULT GetListOfVisibleElements(ZOVListValZOVBaseUnknown_var& ioElements) override;
  HRESULT InternalDeleteData() override;
  HRESULT GetPathElement(ZOVBaseUnknown* iData, ZOVPathElement*& oPath) override;
  HRESULT GetContextPathElement(ZOVPathElement*& oPath) override;

 protected:
  void SetListOfAssociatedData(const ZOVListValZOVBaseUnknown_var& iData);
  // The chain of mechanical fathers of the object down to it (null for a null object).
  static ZOVPathElement* PathOf(ZOVBaseUnknown* iObject);

 private:
  ZOVListValZOVBaseUnknown_var _associated;
  bool _hasAssociated = false;
};

#endif
