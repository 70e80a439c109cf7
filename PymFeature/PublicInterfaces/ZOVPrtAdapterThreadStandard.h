#ifndef ZOVPrtAdapterThreadStandard_h
#define ZOVPrtAdapterThreadStandard_h
// Base of the thread-standard answers of threaded features: a hole (ZOVINewHole answers, its thread
// values) or a thread (ZOVIThread answers). Every operation reaches the feature by querying this
// object, so a derived extension of the feature answers for it.
#include "ZOVClassMacros.h"
#include "ZOVIDesignTable.h"
#include "ZOVIPrtThreadStandard.h"

class ZOV_EXPORT ZOVPrtAdapterThreadStandard : public virtual ZOVIPrtThreadStandard {
  ZOVDeclareClass;

 public:
  ZOVPrtAdapterThreadStandard();
  ~ZOVPrtAdapterThreadStandard() override;

#define ZOV_THREAD_STANDARD_OVERRIDE(ret, name, params, args) ret name params override;
  ZOVIPrtThreadStandard_OPS(ZOV_THREAD_STANDARD_OVERRIDE)
#undef ZOV_THREAD_STANDARD_OVERRIDE

 private:
  // The attribute key of a thread's texture identifier; null for other features.
  ZOVISpecAttrKey* UuidKey();
  // Takes the table out of the part's aggregating list and unsets the part's stored thread
  // descriptions: S_OK when one of those attributes exists, else E_FAIL.
  HRESULT RemoveAgregationOfStdDesignTable(const ZOVISpecObject_var& iTable);
  // The sheet no longer follows its file: the link of its "filepath" is broken.
  void BreakLinkWithRefFile(const ZOVIVogSheet_var& iSheet);
};

#endif
