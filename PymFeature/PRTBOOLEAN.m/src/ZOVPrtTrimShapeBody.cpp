// Result-in and result-out access of the trim: its body-in also holds the result of the tool body's
// feature (or, without one, its second operand's attribute).
#include "ZOVIMechanicalTool.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtShapeFeatBody.h"

class ZOVPrtTrimShapeBody : public ZOVPrtShapeFeatBody {
  ZOVDeclareClass;

 public:
  HRESULT GetBodyINAttributes(ZOVListValZOVISpecAttribute_var& ioList) override {
    ZOVListValZOVISpecAttribute_var attributes;
    HRESULT rc = ZOVPrtShapeFeatBody::GetBodyINAttributes(attributes);
    if (FAILED(rc)) return S_OK;  // no base list: nothing copied
    ZOVISpecAttribute_var added = ToolResultAttribute();
    ZOVISpecObject_var spec(GetImpl());
    if (!added && spec) added = spec->GetAttribute(PrtOpe2);
    if (added) attributes.Append(added);
    for (int i = 1; i <= attributes.Size(); ++i)
      if (attributes[i]) ioList.Append(attributes[i]);
    return S_OK;
  }

 private:
  // The result attribute of the feature of the first body of the tool list.
  ZOVISpecAttribute_var ToolResultAttribute() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyBooleanOperationToolList();
    if (!access || !access->HasAttribute(key) || access->GetListSize(key) < 1) return ZOVISpecAttribute_var();
    ZOVIMechanicalTool_var tool(access->GetObject(key, 1).get());
    ZOVISpecObject_var feature = tool ? tool->GetShapeFeature() : ZOVISpecObject_var();
    ZOVIShapeInOutAccess_var inOut(feature.get());
    return inOut ? inOut->GetAttributeOutOnCurrentContext() : ZOVISpecAttribute_var();
  }
};

ZOVImplementClass(ZOVPrtTrimShapeBody, CodeExtension, ZOVIShapeFeatureBody, "Trim");
ZOVImplementTIE(ZOVIShapeFeatureBody, ZOVPrtTrimShapeBody);
ZOVImplementTIE(ZOVIShapeFeatureBodyPro, ZOVPrtTrimShapeBody);
