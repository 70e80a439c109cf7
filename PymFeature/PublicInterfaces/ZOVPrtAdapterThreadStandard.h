#ifndef ZOVPrtAdapterThreadStandard_h
#define ZOVPrtAdapterThreadStandard_h
// Base of the thread-standard answers of threaded features: a hole (ZOVINewHole answers, its thread
// values) or a thread (ZOVIThread answers). Every operation reaches the feature by querying this
// object, so a derived extension of the feature answers for it.
#include "ZOVClassMacros.h"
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
  // The attribute key of the texture identifier of the feature's kind; null for neither kind.
  ZOVISpecAttrKey* UuidKey();
};

#endif
