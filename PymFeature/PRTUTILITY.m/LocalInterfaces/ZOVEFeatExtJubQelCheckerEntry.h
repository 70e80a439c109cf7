#ifndef ZOVEFeatExtJubQelCheckerEntry_h
#define ZOVEFeatExtJubQelCheckerEntry_h
// A feature extension's checker entry: the questions go to the entry of the feature it extends; its
// associated data is that feature (recorded when the entry is first asked: the extension is bound to
// its object only after it is made).
#include "ZOVIJubQelCheckerEntry.h"

class ZOVEFeatExtJubQelCheckerEntry : public ZOVIJubQelCheckerEntryAdapter {
  ZOVDeclareClass;

 public:
  ZOVEFeatExtJubQelCheckerEntry();
  ~ZOVEFeatExtJubQelCheckerEntry() override;
  HRESULT GetTitle(ZOVUnicodeString& oTitle) override;
  HRESULT GetLongDescription(ZOVUnicodeString& oDescription) override;
  int CanBeDeleted() override;
  HRESULT GetMainPathElement(ZOVPathElement*& oPath) override;
  HRESULT InternalDeleteData() override;
  HRESULT GetListOfAssociatedData(ZOVListValZOVBaseUnknown_var& ioData) override;

 private:
  ZOVIJubQelCheckerEntry_var ExtendedEntry();
  bool _recorded = false;
};

#endif
