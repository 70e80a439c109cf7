// Activating a draft puts the element of its sub-domain out of date, so that it is built again with
// the draft; the activity itself is every feature's.
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtDraftSubDomain.h"
#include "ZOVISpecObject.h"
#include "ZOVMfShapeProperties.h"

class ZOVPrtDraftMechProp : public ZOVMfShapeProperties {
  ZOVDeclareClass;

 public:
  HRESULT Activate() override {
    if (ZOVIPrtDraft_var draft = ZOVIPrtDraft_var(GetImpl()))
      if (ZOVIPrtDraftSubDomain_var sub = ZOVIPrtDraftSubDomain_var(draft->GetSubDomain().get()))
        if (ZOVISpecObject_var element = sub->GetElement()) element->SetUpToDate(0);
    return ZOVMfShapeProperties::Activate();
  }
};

ZOVImplementClass(ZOVPrtDraftMechProp, DataExtension, ZOVMfShapeProperties, "Draft");
ZOVImplementTIE(ZOVIMechanicalProperties, ZOVPrtDraftMechProp);
ZOVImplementTIE(ZOVIMechanicalActivity, ZOVPrtDraftMechProp);
