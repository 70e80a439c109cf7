#define ZOV_FRAMEWORK_NAME "SpecModeler"
#include "ZOVSpecObjectExt.h"

ZOVImplementAbstractClass(ZOVSpecObjectExt, DataExtension, ZOVBaseUnknown, nullptr);

ZOVSpecObjectExt::ZOVSpecObjectExt() = default;
ZOVSpecObjectExt::~ZOVSpecObjectExt() = default;

ZOVSpecObject* ZOVSpecObjectExt::GetNative() const {
  ZOVSpecObject* n = ZOVSpecObject::NativeOf(const_cast<ZOVSpecObjectExt*>(this)->GetImpl());
  if (!n) ZOVThrowNullPointer();
  return n;
}

#define ZOV_FORWARD(ret, name, params, args) \
  ret ZOVSpecObjectExt::name params { return GetNative()->name args; }

// Every operation but Update forwards unchanged.
ZOV_FORWARD(ZOVUnicodeString, GetType, (), ())
ZOV_FORWARD(ZOVUnicodeString, GetSuperType, (), ())
ZOV_FORWARD(int, IsSubTypeOf, (const ZOVUnicodeString& iType), (iType))
ZOV_FORWARD(ZOVUnicodeString, GetName, (), ())
ZOV_FORWARD(HRESULT, SetName, (const ZOVUnicodeString& iName), (iName))
ZOV_FORWARD(ZOVUnicodeString, GetDisplayName, (), ())
ZOV_FORWARD(HRESULT, SetDisplayName, (const ZOVUnicodeString& iName), (iName))
ZOV_FORWARD(ZOVISpecObject_var, GetFather, (), ())
ZOV_FORWARD(ZOVIContainer_var, GetFeatContainer, (), ())
ZOV_FORWARD(ZOVISpecObject_var, GetStartUp, (), ())
ZOV_FORWARD(ZOVISpecObject_var, GetReference, (), ())
ZOV_FORWARD(HRESULT, SetReference, (ZOVISpecObject* iOriginal), (iOriginal))
ZOV_FORWARD(ZOVISpecAttribute_var, AddAttribute, (const ZOVUnicodeString& iName, int iKind, int iQuality),
            (iName, iKind, iQuality))
ZOV_FORWARD(ZOVISpecAttribute_var, AddAttribute,
            (const ZOVUnicodeString& iName, int iKind, int iElementKind, int iQuality),
            (iName, iKind, iElementKind, iQuality))
ZOV_FORWARD(ZOVISpecAttribute_var, GetAttribute, (const ZOVUnicodeString& iName), (iName))
ZOV_FORWARD(HRESULT, RemoveAttribute, (const ZOVUnicodeString& iName), (iName))
ZOV_FORWARD(HRESULT, ListAttributes, (ZOVListValZOVISpecAttribute_var& ioList), (ioList))
ZOV_FORWARD(ZOVListValZOVBaseUnknown_var*, GetImplementationValue, (const char* iClassName), (iClassName))
ZOV_FORWARD(ZOVListValZOVBaseUnknown_var*, InverseAttrLink, (const char* iInterfaceName, const char* iAttrName),
            (iInterfaceName, iAttrName))
ZOV_FORWARD(HRESULT, ListPointingObjects, (ZOVListValZOVISpecObject_var& ioList), (ioList))
ZOV_FORWARD(int, IsUpToDate, (const ZOVBaseUnknown_var& iDomain), (iDomain))
ZOV_FORWARD(void, SetUpToDate, (int iUpToDate), (iUpToDate))
ZOV_FORWARD(int, Build, (), ())
ZOV_FORWARD(int, BuildShape, (), ())
ZOV_FORWARD(int, Synchronize, (const ZOVBaseUnknown_var& iDomain), (iDomain))
ZOV_FORWARD(ZOVISpecObject_var, Instanciate, (const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag),
            (iName, iContainer, iFlag))

// The dispatched Update of the object may be this very extension: go to the native update.
int ZOVSpecObjectExt::Update(const ZOVBaseUnknown_var& iDomain) { return GetNative()->UpdateNative(iDomain); }

ZOV_FORWARD(ZOVISpecAttrKey*, GetAttrKey, (const char* iName), (iName))
ZOV_FORWARD(int, HasAttribute, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(int, TestAttributeValue, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(int, GetAttrKind, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(int, GetListElementKind, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(int, GetAttrQuality, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(int, GetListSize, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(HRESULT, SetInteger, (ZOVISpecAttrKey* iKey, int iValue, int iIndex), (iKey, iValue, iIndex))
ZOV_FORWARD(HRESULT, SetDouble, (ZOVISpecAttrKey* iKey, double iValue, int iIndex), (iKey, iValue, iIndex))
ZOV_FORWARD(HRESULT, SetString, (ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iValue, int iIndex),
            (iKey, iValue, iIndex))
ZOV_FORWARD(HRESULT, SetBoolean, (ZOVISpecAttrKey* iKey, int iValue, int iIndex), (iKey, iValue, iIndex))
ZOV_FORWARD(HRESULT, SetSpecObject, (ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iIndex, int iFlag),
            (iKey, iValue, iIndex, iFlag))
ZOV_FORWARD(int, GetInteger, (ZOVISpecAttrKey* iKey, int iIndex), (iKey, iIndex))
ZOV_FORWARD(double, GetDouble, (ZOVISpecAttrKey* iKey, int iIndex), (iKey, iIndex))
ZOV_FORWARD(ZOVUnicodeString, GetString, (ZOVISpecAttrKey* iKey, int iIndex), (iKey, iIndex))
ZOV_FORWARD(int, GetBoolean, (ZOVISpecAttrKey* iKey, int iIndex), (iKey, iIndex))
ZOV_FORWARD(ZOVISpecObject_var, GetSpecObject, (ZOVISpecAttrKey* iKey, int iIndex), (iKey, iIndex))
ZOV_FORWARD(ZOVBaseUnknown_var, GetObject, (ZOVISpecAttrKey* iKey, int iIndex), (iKey, iIndex))
ZOV_FORWARD(HRESULT, ListObjects, (ZOVISpecAttrKey* iKey, ZOVListValZOVBaseUnknown_var& ioList), (iKey, ioList))
ZOV_FORWARD(HRESULT, ListSpecObjects, (ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList),
            (iKey, ioList))
ZOV_FORWARD(HRESULT, InsertSpecObject, (ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iPosition),
            (iKey, iValue, iPosition))
ZOV_FORWARD(HRESULT, RemovePosition, (ZOVISpecAttrKey* iKey, int iPosition), (iKey, iPosition))
ZOV_FORWARD(HRESULT, RemoveValue, (ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue), (iKey, iValue))
ZOV_FORWARD(HRESULT, UnsetAttributeValue, (ZOVISpecAttrKey* iKey), (iKey))
ZOV_FORWARD(HRESULT, GetIntegerValue, (ZOVISpecAttrKey* iKey, int& oValue, int iIndex), (iKey, oValue, iIndex))
ZOV_FORWARD(HRESULT, GetDoubleValue, (ZOVISpecAttrKey* iKey, double& oValue, int iIndex), (iKey, oValue, iIndex))
ZOV_FORWARD(HRESULT, GetStringValue, (ZOVISpecAttrKey* iKey, ZOVUnicodeString& oValue, int iIndex),
            (iKey, oValue, iIndex))
ZOV_FORWARD(HRESULT, ListAttrKeys, (ZOVListValZOVUnicodeString& ioNames), (ioNames))
