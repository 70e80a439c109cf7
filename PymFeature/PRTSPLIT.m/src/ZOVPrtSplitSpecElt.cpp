// The element behind the faces a split, sew surface, align or close surface names under MfKeyNone:
// its splitting (or closing) surface.
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVIClose.h"
#include "ZOVIMfProcReport.h"
#include "ZOVISpecificElement.h"
#include "ZOVISpecObject.h"
#include "ZOVMfProcReportErrors.h"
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
    if (ZOVISuSplit_var split = ZOVISuSplit_var(GetImpl()))
      if (ZOVISpecObject_var plane = split->GetSplitPlane()) ioElements.Append(ZOVBaseUnknown_var(plane.get()));
    if (ZOVIClose_var close = ZOVIClose_var(GetImpl()))
      if (ZOVISpecObject_var closed = close->GetCloseElement()) ioElements.Append(ZOVBaseUnknown_var(closed.get()));
  }

  void GetKeysOfElement(const ZOVBaseUnknown_var& iElement, ZOVListValZOVUnicodeString& ioKeys) override {
    ZOVISpecObject_var element = Element();
    if (iElement && element && iElement == ZOVBaseUnknown_var(element.get())) ioKeys.Append(MfKeyNone);
  }

  // An element whose body's cells of the body's own dimension are all that the decoded first of them
  // stands for (for a split from level 2), or that is a single cell (any other feature, or a split
  // below level 2). A split from level 2 also takes an element whose first geometry is no body.
  int IsValidSpecificElement(const ZOVBaseUnknown_var& iElement, const ZOVUnicodeString& iKey) override {
    ZOVISpecObject_var spec(iElement.get());
    if (iKey != MfKeyNone || !spec) return 0;
    const bool split = !!ZOVISplit_var(GetImpl());
    int level = 0;
    if (split)
      if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(GetImpl()))) {
        level = config->GetModificationLevel(ModifSplit1);
        config->Release();
      }
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec->GetImplementationValue("ZOVBody"));
    if (!bodies || bodies->Size() == 0) return 0;
    ZOVBody* body = dynamic_cast<ZOVBody*>((*bodies)[1].get());
    const int dimension = body ? body->GetHighestDimension() : -1;
    const int cells = body && dimension >= 0 ? body->GetNbCells(dimension) : 0;
    if (!split || level < 2) return body && cells == 1 ? 1 : 0;
    return cells == DecodedEntries(body, dimension) ? 1 : 0;
  }

  int IsSpecificElementManaged() override { return 0; }

 private:
  ZOVISpecObject_var Element() {
    if (ZOVISuSplit_var split = ZOVISuSplit_var(GetImpl())) return split->GetSplitPlane();
    if (ZOVIClose_var close = ZOVIClose_var(GetImpl())) return close->GetCloseElement();
    return ZOVISpecObject_var();
  }

  // How many cells the access decoded from the first cell of that dimension of the body lists, in
  // the part container's decoding context; 0 without body, without cell, or when it does not decode.
  int DecodedEntries(ZOVBody* iBody, int iDimension) {
    ZOVCell* first = iBody && iDimension >= 0 && iBody->GetNbCells(iDimension) ? iBody->GetCell(iDimension, 1) : nullptr;
    ZOVISpecObject_var self(GetImpl());
    if (!first || !self) return 0;
    ZOVIBRepAccess_var access;
    ZOVTry { access = ZOVBRepDecode(self->GetFeatContainer().get(), first, iBody); }
    ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
    ZOVEndTry;
    ZOVListPtrZOVCell decoded;
    if (access) access->GetCells(decoded);
    const int entries = decoded.Size();
    for (ZOVCell* c : decoded) c->Release();
    return entries;
  }
};

ZOVImplementClassExtending(ZOVPrtSplitSpecElt, BOAImplementation, ZOVISpecificElement, "Split", "Align", "SewSurface",
                           "CloseSurface");
ZOVImplementBOA(ZOVISpecificElement, ZOVPrtSplitSpecElt);
