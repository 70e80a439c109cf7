// Result behaviour of patterns and mirrors for naming: 1 without generating tool, 0 with one; for a
// feature, whether its father is one the pattern names its copies under.
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfResultBehaviourAdapter.h"

class ZOVPrtPattResBehav : public ZOVMfResultBehaviourAdapter {
  ZOVDeclareClass;

 public:
  // Generating-tool test.
  HRESULT GetBehaviourType(int& oType) override {
    ZOVISpecObject_var tool;
    if (ZOVIPrtPattern_var(GetImpl()))
      if (ZOVIPrtPatternObj_var object{GetImpl()}) object->GetGenerTool(tool);
    oType = tool ? 0 : 1;
    return S_OK;
  }

  // Feature test.
  HRESULT GetBehaviourType(const ZOVBaseUnknown_var& iFeature, int& oType) override {
    ZOVISpecObject_var feature(iFeature.get());
    if (!feature) return E_FAIL;
    ZOVIPrtPattern_var pattern(GetImpl());
    const int context = pattern ? pattern->GetContext() : 0;
    if (context == 1 || context == 4) return oType = 0, S_OK;
    ZOVISpecObject_var father = feature->GetFather();
    if (!father) return E_FAIL;
    if (context == 2) {
      oType = 1;
      ZOVISpecAttrAccess_var access(GetImpl());
      ZOVISpecAttrKey* key = access ? access->GetAttrKey("Shape") : nullptr;
      if (key && access->TestAttributeValue(key)) {
        ZOVISpecObject_var shape = access->GetSpecObject(key);
        if (shape && shape->IsEqual(father.get())) oType = 0;
      }
    } else if (context == 0) {
      oType = father->GetName() == ZOVUnicodeString("InternalPattern") ? 0 : 1;
    }
    return S_OK;
  }

  // The face names of the result, as the base gives them.
  HRESULT SyntaxeFsur(const ZOVBrpObject& iNode, ZOVUnicodeString& oSyntax) override {
    return ZOVMfResultBehaviourAdapter::SyntaxeFsur(iNode, oSyntax);
  }
  HRESULT SyntaxeFsur(ZOVCell* iFace, ZOVUnicodeString& oSyntax) override {
    return ZOVMfResultBehaviourAdapter::SyntaxeFsur(iFace, oSyntax);
  }
};

ZOVImplementClassExtending(ZOVPrtPattResBehav, DataExtension, ZOVMfResultBehaviourAdapter, "RectPattern",
                           "CircPattern", "UserPattern", "Mirror");
ZOVImplementBOA(ZOVIMfResultBehaviour, ZOVPrtPattResBehav);
