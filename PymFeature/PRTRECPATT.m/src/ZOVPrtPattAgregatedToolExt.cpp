// The generating tool a pattern or mirror of a list aggregates, and the features it holds.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfAgregatedTool.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"

// Tool() reads the generating tool from the object's attribute at each call, so nothing is cached
// and a replaced tool is seen at once.
class ZOVPrtPattAgregatedToolExt : public virtual ZOVIMfAgregatedTool {
  ZOVDeclareClass;

 public:
  HRESULT GetAgregatedTool(ZOVISpecObject** ioTool) override {
    // The caller's pointer has to be null on entry, so that a reference it already holds is not
    // overwritten and lost.
    if (!ioTool || *ioTool) return E_FAIL;
    ZOVISpecObject_var tool = Tool();
    // On success the caller gets a counted reference of its own and must release it.
    if (!tool) return E_FAIL;
    *ioTool = tool.get();
    (*ioTool)->AddRef();
    return S_OK;
  }

  // The list is allocated here and the caller has to delete it. Sketches are left out; a tool
  // without other children gives an empty list and S_OK, while a missing tool gives E_FAIL.
  HRESULT GetAgregatedToolFeatures(ZOVListValZOVISpecObject_var** ioFeatures) override {
    if (!ioFeatures || *ioFeatures) return E_FAIL;
    ZOVISpecObject_var tool = Tool();
    ZOVIDescendants_var children(tool.get());
    if (!children) return E_FAIL;
    *ioFeatures = new ZOVListValZOVISpecObject_var;
    const int n = children->GetChildrenCount();
    for (int i = 1; i <= n; ++i) {
      ZOVISpecObject_var child = children->GetChildAt(i);
      if (child && !ZOVISketch_var(child.get())) (*ioFeatures)->Append(child);
    }
    return S_OK;
  }

  // No body is offered; callers have to go through the tool.
  HRESULT GetAgregatedToolBody(ZOVBaseUnknown**) override { return E_FAIL; }

 private:
  // Null when the attribute is absent or unset, which both getters turn into E_FAIL.
  ZOVISpecObject_var Tool() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
    return access->GetSpecObject(key);
  }
};

ZOVImplementClassExtending(ZOVPrtPattAgregatedToolExt, BOAImplementation, ZOVIMfAgregatedTool, "RectPattern",
                           "CircPattern", "UserPattern", "Mirror");
ZOVImplementBOA(ZOVIMfAgregatedTool, ZOVPrtPattAgregatedToolExt);
