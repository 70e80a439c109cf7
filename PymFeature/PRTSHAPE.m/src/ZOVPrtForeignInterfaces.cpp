// Meta-classes of interfaces that other libraries declare and that this library publishes.
#include "ZOVClassMacros.h"
#include "ZOVITerTechResUpdateEvents.h"

namespace {
// Declared by the platform already: registered before they are published, so that they keep their
// interface casts.
ZOVMetaClass* const zovDeclared[] = {ZOVITerTechResUpdateEvents::MetaObject(),
                                     ZOVITerTechResParameterSetToPropagate::MetaObject()};

// Construction does the publishing: the namespace-scope objects below run it one after the other
// in their written order, after zovDeclared is initialised.
struct ForeignInterface {
  ForeignInterface(const char* iName, const char* iId, const char* iFramework) {
    IID id = IID::FromString(iId);
    // A meta-class already known under this name is kept; a new interface meta-class, derived from
    // ZOVBaseUnknown, is made just for an unknown name.
    ZOVMetaClass* meta = fct_LookupMetaObject(iName);
    if (!meta) {
      meta = new ZOVMetaClass(&id, iName, ZOVBaseUnknown::MetaObject(), nullptr, ZOVKindInterface);
      AddDictionary(id, meta, "MetaObject");
      // Looked up again, so that the steps below work on the object the dictionary gives for the
      // name.
      meta = fct_LookupMetaObject(iName);
    }
    // Both paths come here: an already declared interface also gets its framework name and its
    // dictionary entry, under the identifier given here.
    meta->SetFWname(iFramework);
    ZOVFillDictionary(id, meta->GetClassId());
  }
};

ForeignInterface zovForeign1("ZOVIWekComponent", "{5B0E4598-3DCB-11D3-A929-006094B99C4B}", "ZOVWekBaseUseItf");
ForeignInterface zovForeign2("ZOVIWekView", "{83AC740F-1500-11D4-949B-0004AC96129F}", "ZOVWekBaseUseItf");
ForeignInterface zovForeign3("ZOVITerTechResUpdateEvents", "{3260253E-F297-47D4-A85A-0154C8926B3C}",
                             "ZOVTechResultInterfaces");
ForeignInterface zovForeign4("ZOVITerTechResParameterSetToPropagate", "{AF6A6F15-6CF0-4197-907D-FA8DBE35100C}",
                             "ZOVTechResultInterfaces");
ForeignInterface zovForeign5("ZOVITerTechResBase", "{57ACDF38-106F-4E09-83F5-CF4CCFE131B7}",
                             "ZOVTechResultInterfaces");
ForeignInterface zovForeign6("ZOVITerTechResToPropagateBase", "{0E8D7D7A-48CF-436D-A9CE-857D0A3A9C8F}",
                             "ZOVTechResultInterfaces");
}  // namespace
