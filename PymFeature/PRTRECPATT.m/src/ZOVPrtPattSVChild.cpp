// Children of a pattern in the specification tree: its B-rep references shown, its parameters, its
// direction and positioning inputs (and its item in a context of surfaces) hidden, its instance
// spacings given the third code.
#include <memory>

#include "ZOVIPrtPattern.h"
#include "ZOVIUserPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtKnowledgeServices.h"

// The tests run in a fixed order and the first match decides: the reference or parameter test,
// then the spacings, then the hidden inputs. A child found among both spacings and inputs
// therefore gets code 2, and a child that matches nothing is left to the adapter's own answer.
class ZOVPrtPattSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    if (ClassifyReferenceOrParameter(iChild, oCode)) return S_OK;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVListValZOVISpecObject_var spacings, inputs;
    // One class serves three pattern types, so a key is read just when the pattern carries that
    // attribute.
    for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyRectPatternInstanceSpacingList1(),
                                 ZOVKeySetPym::GetKeyRectPatternInstanceSpacingList2(),
                                 ZOVKeySetPym::GetKeyCircPatternInstanceAngularSpacingList()})
      if (access && access->HasAttribute(key)) access->ListSpecObjects(key, spacings);
    if (IsAmong(iChild, spacings)) return oCode = 2, S_OK;
    if (ZOVIUserPatt_var user = ZOVIUserPatt_var(GetImpl())) {
      // The list arrives as a pointer that is freed here, so its content is copied out first.
      std::unique_ptr<ZOVListValZOVISpecObject_var> positions(user->GetPositioningElements());
      if (positions) inputs = *positions;
    }
    // These inputs are appended after the positioning elements, because the assignment above
    // replaces the whole list.
    for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyUserPatternAnchorPoint(), ZOVKeySetPym::GetKeyRectPatternLine1(),
                                 ZOVKeySetPym::GetKeyRectPatternLine2(), ZOVKeySetPym::GetKeyCircPatternDirection()})
      if (access && access->HasAttribute(key))
        if (ZOVISpecObject_var held = GetHeldObject(access, key)) inputs.Append(held);
    ZOVIPrtPattern_var pattern(GetImpl());
    // -1 matches neither context tested below, so a failed GetContext leaves the item out of the
    // hidden inputs.
    int context = -1;
    if (pattern && SUCCEEDED(pattern->GetContext(context)) && (context == 1 || context == 4))
      if (ZOVISpecObject_var item = pattern->GetItem()) inputs.Append(item);
    if (IsAmong(iChild, inputs)) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClassExtending(ZOVPrtPattSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtPattSVChild);
