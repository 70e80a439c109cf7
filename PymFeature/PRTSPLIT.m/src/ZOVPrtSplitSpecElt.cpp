// The element behind the faces a split, sew surface, align or close surface names under MfKeyNone:
// its splitting (or closing) surface.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVIClose.h"
#include "ZOVIMfProcReport.h"
#include "ZOVISpecificElement.h"
#include "ZOVISpecObject.h"
#include "ZOVISplit.h"
#include "ZOVISuSplit.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopology.h"

class ZOVPrtSplitSpecElt : public virtual ZOVISpecificElement {
  ZOVDeclareClass;

 public:
  void GetSpecificElements(const ZOVUnicodeString& iKey, ZOVListValZOVBaseUnknown_var& ioElements, int& oManaged) override {
    oManaged = 0;
    if (iKey != MfKeyNone) return;
    oManaged = 1;
    if (ZOVISpecObject_var element = Element()) ioElements.Append(ZOVBaseUnknown_var(element.get()));
  }

  void GetKeysOfElement(const ZOVBaseUnknown_var& iElement, ZOVListValZOVUnicodeString& ioKeys) override {
    ZOVISpecObject_var element = Element();
    if (iElement && element && iElement == ZOVBaseUnknown_var(element.get())) ioKeys.Append(MfKeyNone);
  }

  // An element whose body is one cell of the body's own dimension (a decoded single cell lists one
  // entry); for a split from level 2 also an element whose first geometry is no body.
  int IsValidSpecificElement(const ZOVBaseUnknown_var& iElement, const ZOVUnicodeString& iKey) override {
    ZOVISpecObject_var spec(iElement.get());
    if (iKey != MfKeyNone || !spec) return 0;
    int level = 0;
    if (ZOVISplit_var(GetImpl()))
      if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl()))) {
        level = config->GetModificationLevel(ModifSplit1);
        config->Release();
      }
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec->GetImplementationValue("ZOVBody"));
    if (!bodies || bodies->Size() == 0) return 0;
    ZOVBody* body = dynamic_cast<ZOVBody*>((*bodies)[1].get());
    if (!body) return level >= 2 ? 1 : 0;
    for (int dim = 3; dim >= 0; --dim)
      if (const int n = body->GetNbCells(dim)) return n == 1 ? 1 : 0;
    return 0;
  }

  int IsSpecificElementManaged() override { return 0; }

 private:
  ZOVISpecObject_var Element() {
    if (ZOVISuSplit_var split = ZOVISuSplit_var(GetImpl())) return split->GetSplitPlane();
    if (ZOVIClose_var close = ZOVIClose_var(GetImpl())) return close->GetCloseElement();
    return ZOVISpecObject_var();
  }
};

ZOVImplementClassExtending(ZOVPrtSplitSpecElt, BOAImplementation, ZOVISpecificElement, "Split", "Align", "SewSurface",
                           "CloseSurface");
ZOVImplementBOA(ZOVISpecificElement, ZOVPrtSplitSpecElt);
