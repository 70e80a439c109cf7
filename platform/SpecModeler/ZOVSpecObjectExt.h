#ifndef ZOVSpecObjectExt_h
#define ZOVSpecObjectExt_h
// Base of extensions of spec objects: answers every ZOVISpecObject and ZOVISpecAttrAccess
// operation by forwarding to the extended object's native implementation (GetImpl()).
// Update forwards to the native update itself (ZOVSpecObject::UpdateNative), so a subclass whose
// Update or Build is reached through the dictionary never loops back into the dispatch.
#include "ZOVClassMacros.h"
#include "ZOVSpecObject.h"

class ZOV_EXPORT ZOVSpecObjectExt : public virtual ZOVISpecObject, public virtual ZOVISpecAttrAccess {
  ZOVDeclareClass;

 public:
  ZOVSpecObjectExt();
  ~ZOVSpecObjectExt() override;

  // The extended native spec object (borrowed); throws ZOVErrNullPointer when there is none.
  ZOVSpecObject* GetNative() const;

  // ZOVISpecObject
  ZOVUnicodeString GetType() override;
  ZOVUnicodeString GetSuperType() override;
  int IsSubTypeOf(const ZOVUnicodeString& iType) override;
  ZOVUnicodeString GetName() override;
  HRESULT SetName(const ZOVUnicodeString& iName) override;
  ZOVUnicodeString GetDisplayName() override;
  HRESULT SetDisplayName(const ZOVUnicodeString& iName) override;
  ZOVISpecObject_var GetFather() override;
  ZOVIContainer_var GetFeatContainer() override;
  ZOVISpecObject_var GetStartUp() override;
  ZOVISpecObject_var GetReference() override;
  HRESULT SetReference(ZOVISpecObject* iOriginal) override;
  ZOVISpecAttribute_var AddAttribute(const ZOVUnicodeString& iName, int iKind, int iQuality) override;
  ZOVISpecAttribute_var AddAttribute(const ZOVUnicodeString& iName, int iKind, int iElementKind,
                                     int iQuality) override;
  ZOVISpecAttribute_var GetAttribute(const ZOVUnicodeString& iName) override;
  HRESULT RemoveAttribute(const ZOVUnicodeString& iName) override;
  HRESULT ListAttributes(ZOVListValZOVISpecAttribute_var& ioList) override;
  ZOVListValZOVBaseUnknown_var* GetImplementationValue(const char* iClassName) override;
  ZOVListValZOVBaseUnknown_var* InverseAttrLink(const char* iInterfaceName, const char* iAttrName) override;
  HRESULT ListPointingObjects(ZOVListValZOVISpecObject_var& ioList) override;
  int IsUpToDate(const ZOVBaseUnknown_var& iDomain) override;
  void SetUpToDate(int iUpToDate) override;
  int Update(const ZOVBaseUnknown_var& iDomain) override;
  int Build() override;
  int BuildShape() override;
  int Synchronize(const ZOVBaseUnknown_var& iDomain) override;
  ZOVISpecObject_var Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag) override;

  // ZOVISpecAttrAccess
  ZOVISpecAttrKey* GetAttrKey(const char* iName) override;
  int HasAttribute(ZOVISpecAttrKey* iKey) override;
  int TestAttributeValue(ZOVISpecAttrKey* iKey) override;
  int GetAttrKind(ZOVISpecAttrKey* iKey) override;
  int GetListElementKind(ZOVISpecAttrKey* iKey) override;
  int GetAttrQuality(ZOVISpecAttrKey* iKey) override;
  int GetListSize(ZOVISpecAttrKey* iKey) override;
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue, int iIndex = 0) override;
  HRESULT SetDouble(ZOVISpecAttrKey* iKey, double iValue, int iIndex = 0) override;
  HRESULT SetString(ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iValue, int iIndex = 0) override;
  HRESULT SetBoolean(ZOVISpecAttrKey* iKey, int iValue, int iIndex = 0) override;
  HRESULT SetSpecObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iIndex = 0, int iFlag = 0) override;
  int GetInteger(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  double GetDouble(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  ZOVUnicodeString GetString(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  int GetBoolean(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  ZOVISpecObject_var GetSpecObject(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  ZOVBaseUnknown_var GetObject(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  HRESULT ListObjects(ZOVISpecAttrKey* iKey, ZOVListValZOVBaseUnknown_var& ioList) override;
  HRESULT ListSpecObjects(ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList) override;
  HRESULT InsertSpecObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iPosition) override;
  HRESULT RemovePosition(ZOVISpecAttrKey* iKey, int iPosition) override;
  HRESULT RemoveValue(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue) override;
  HRESULT UnsetAttributeValue(ZOVISpecAttrKey* iKey) override;
  HRESULT GetIntegerValue(ZOVISpecAttrKey* iKey, int& oValue, int iIndex = 0) override;
  HRESULT GetDoubleValue(ZOVISpecAttrKey* iKey, double& oValue, int iIndex = 0) override;
  HRESULT GetStringValue(ZOVISpecAttrKey* iKey, ZOVUnicodeString& oValue, int iIndex = 0) override;
  HRESULT ListAttrKeys(ZOVListValZOVUnicodeString& ioNames) override;
};

#endif
