// Shape-feature properties of the thread: its B-rep specifications are its support and its limit.
#include "ZOVIMfBRep.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

class ZOVPrtThreadProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override {
    ZOVListValZOVISpecObject_var breps;
    for (const ZOVISpecObject_var& s : Inputs())
      if (ZOVIMfBRep_var(s.get())) breps.Append(s);
    return breps;
  }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& s : Inputs())
      if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(s.get())) ioBReps.Append(brep);
    return S_OK;
  }

 private:
  ZOVListValZOVISpecObject_var Inputs() {
    ZOVListValZOVISpecObject_var inputs;
    ZOVIThread_var thread(GetImpl());
    if (!thread) return inputs;
    ZOVISpecObject_var support, limit;
    thread->GetSupport(support);
    thread->GetLimit(limit);
    for (const ZOVISpecObject_var& s : {support, limit})
      if (s) inputs.Append(s);
    return inputs;
  }
};

ZOVImplementClass(ZOVPrtThreadProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "Thread");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtThreadProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtThreadProp);
