// The operand of a pattern or mirror: its one item (a body stands for its result), else the
// result of its generating tool.
#include "ZOVClassMacros.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfOperandAccess.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

namespace {

// The result of a body's shape feature; null for anything else.
ZOVISpecObject_var ResultOfBody(const ZOVISpecObject_var& iTool) {
  ZOVIMechanicalTool_var body(iTool.get());
  ZOVISpecObject_var feature = body ? body->GetShapeFeature() : ZOVISpecObject_var();
  ZOVIShapeInOutAccess_var inOut(feature.get());
  return inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
}

}  // namespace

class ZOVPrtPattOperandAccessExt : public virtual ZOVIMfOperandAccess {
  ZOVDeclareClass;

 public:
  HRESULT GetOperands(ZOVIUnknownList** oOperands) override {
    if (!oOperands) return E_FAIL;
    *oOperands = nullptr;
    ZOVIUnknownListImpl* made = new (std::nothrow) ZOVIUnknownListImpl();
    if (!made) return E_FAIL;
    HRESULT rc = made->QueryInterface(ZOVIUnknownList::ClassId(), reinterpret_cast<void**>(oOperands));
    made->Release();
    if (FAILED(rc) || !*oOperands) return E_FAIL;
    ZOVIPrtPattern_var pattern(GetImpl());
    if (!pattern) return E_FAIL;
    // The items listed; a null entry (a grid pattern lists its missing item) is no item.
    ZOVListValZOVISpecObject_var listed, items;
    pattern->GetItemList(listed);
    for (const ZOVISpecObject_var& item : listed)
      if (item) items.Append(item);
    ZOVISpecObject_var tool;
    if (ZOVIPrtPatternObj_var object{GetImpl()}) object->GetGenerTool(tool);
    if (items.Size() == 1 && !tool) {
      ZOVISpecObject_var operand = ZOVIMechanicalTool_var(items[1].get()) ? ResultOfBody(items[1]) : items[1];
      if (operand) (*oOperands)->Add(0, operand.get());
      return S_OK;
    }
    if (items.Size() == 0) return E_FAIL;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key))
      if (ZOVISpecObject_var operand = ResultOfBody(access->GetSpecObject(key))) (*oOperands)->Add(0, operand.get());
    return S_OK;
  }
};

ZOVImplementClassExtending(ZOVPrtPattOperandAccessExt, BOAImplementation, ZOVIMfOperandAccess, "RectPattern",
                           "CircPattern", "UserPattern", "Mirror");
ZOVImplementBOA(ZOVIMfOperandAccess, ZOVPrtPattOperandAccessExt);
