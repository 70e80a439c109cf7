// Visible children of the boolean operations between bodies: the tool body never shows as a child.
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

// Answers code 0 for the child that is the operation's own tool and leaves the other children to
// the base adapter.
class ZOVPrtBooleanSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
    ZOVISpecObject_var child(iChild.get());
    // Both sides are brought to the same interface so that their pointers can be compared. With no
    // operation or no tool, the base adapter decides.
    if (tool && child && tool.get() == child.get()) {
      oCode = 0;
      return S_OK;
    }
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClassExtending(ZOVPrtBooleanSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Assemble", "Add",
                           "Remove", "Intersect", "Trim");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtBooleanSVChild);
