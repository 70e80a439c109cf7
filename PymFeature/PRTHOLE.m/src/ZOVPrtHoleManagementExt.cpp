// A hole's geometric standard and size, as the hole's attributes hold them.
#include "ZOVIPrtHoleManagement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtHoleStandardServices.h"

class ZOVPrtHoleManagementExt : public ZOVIPrtHoleManagement {
  ZOVDeclareClass;

 public:
  HRESULT GetGeometricStandard(ZOVUnicodeString& oStandard) override {
    return Text(ZOVKeySetPym::GetKeyHoleGeometricStandard(), oStandard);
  }
  HRESULT GetGeometricDescription(ZOVUnicodeString& oDescription) override {
    return Text(ZOVKeySetPym::GetKeyHoleGeometricDescription(), oDescription);
  }
  HRESULT SetGeometricStandardAndDescription(const ZOVUnicodeString& iStandard,
                                             const ZOVUnicodeString& iDescription) override {
    return ZOVPrtSetHoleStandard(ZOVISpecObject_var(GetImpl()), iStandard, iDescription);
  }

 private:
  HRESULT Text(ZOVISpecAttrKey* iKey, ZOVUnicodeString& oText) {
    oText = ZOVUnicodeString();
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (access->HasAttribute(iKey) && access->TestAttributeValue(iKey)) access->GetStringValue(iKey, oText);
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtHoleManagementExt, BOAImplementation, ZOVIPrtHoleManagement, "Hole");
ZOVImplementBOA(ZOVIPrtHoleManagement, ZOVPrtHoleManagementExt);
