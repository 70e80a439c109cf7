// Shape-feature properties of the thread: its B-rep specifications are its support and its limit.
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

// Answers with a list that holds the thread's support first and its limit second, both asked
// through the thread interface of the object it extends.
class ZOVPrtThreadProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 protected:
  ZOVListValZOVISpecObject_var SpecificationCandidates() override {
    ZOVListValZOVISpecObject_var candidates;
    ZOVIThread_var thread(GetImpl());
    // An object that does not offer the thread interface gives an empty list, not an error.
    if (!thread) return candidates;
    ZOVISpecObject_var support, limit;
    thread->GetSupport(support);
    thread->GetLimit(limit);
    candidates.Append(support);
    candidates.Append(limit);
    return candidates;
  }
};

ZOVImplementClass(ZOVPrtThreadProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Thread");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtThreadProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtThreadProp);
