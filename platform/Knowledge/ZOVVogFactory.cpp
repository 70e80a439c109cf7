// Knowledge factories of a feature container: one data extension answering ZOVIVogParmFactory
// and ZOVIVogRelationFactory through generated adapters.
#include <cmath>

#include "ZOVIVogParmFactory.h"
#include "ZOVParmDictionary.h"
#include "ZOVVogImpl.h"

class ZOVVogFactory : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVIVogParm_var CreateLength(const ZOVUnicodeString& iName, double iValue) {
    return ZOVVogNewParm(ZOVParmDictionary::LengthType(), iName, iValue, nullptr, GetImpl());
  }
  ZOVIVogParm_var CreateAngle(const ZOVUnicodeString& iName, double iValue) {
    return ZOVVogNewParm(ZOVParmDictionary::AngleType(), iName, iValue, nullptr, GetImpl());
  }
  ZOVIVogParm_var CreateReal(const ZOVUnicodeString& iName, double iValue) {
    return ZOVVogNewParm(ZOVParmDictionary::RealType(), iName, iValue, nullptr, GetImpl());
  }
  ZOVIVogParm_var CreateInteger(const ZOVUnicodeString& iName, int iValue) {
    return ZOVVogNewParm(ZOVParmDictionary::IntegerType(), iName, iValue, nullptr, GetImpl());
  }
  ZOVIVogParm_var CreateBoolean(const ZOVUnicodeString& iName, ZOVVog::Boolean iValue) {
    return ZOVVogNewParm(ZOVParmDictionary::BooleanType(), iName, iValue ? 1.0 : 0.0, nullptr, GetImpl());
  }
  ZOVIVogParm_var CreateString(const ZOVUnicodeString& iName, const ZOVUnicodeString& iValue) {
    return ZOVVogNewParm(ZOVParmDictionary::StringType(), iName, 0.0, &iValue.str(), GetImpl());
  }
  ZOVIVogParm_var CreateEnumere(ZOVIEnumere* iType, const ZOVUnicodeString& iName, int iPosition) {
    if (!iType) return NULL_var;
    // The parameter keeps the dictionary's enumeration of that name and values (made when the
    // given one comes from elsewhere, as a catalog's start-up).
    ZOVListValZOVUnicodeString values;
    for (int i = 1; i <= iType->GetValueCount(); ++i) values.Append(iType->GetValueName(i));
    ZOVIEnumere* type = ZOVParmDictionary::CreateEnumereType(iType->GetTypeName().ConvertToChar(), values);
    if (!type) return NULL_var;
    return ZOVVogNewParm(type, iName, iPosition, nullptr, GetImpl());
  }
  ZOVIVogParm_var CreateDimension(ZOVIVogType* iType, const ZOVUnicodeString& iName, double iValue) {
    if (!iType) return NULL_var;
    ZOVIVogType* type = nullptr;
    if (ZOVIEnumere_var e = iType) return CreateEnumere(e, iName, (int)iValue);
    int kind = iType->GetTypeKind();
    if (kind != ZOVVogKindString) type = ZOVParmDictionary::TypeOfKind(kind);
    if (!type) return NULL_var;
    return ZOVVogNewParm(type, iName, iValue, nullptr, GetImpl());
  }
  ZOVIParmManipulator_var CreateParmManipulator() {
    ZOVIParmManipulator_var m;
    m.Attach(ZOVVogNewManipulator());
    return m;
  }
  ZOVIParmManipulator_var CreateManipulator() { return CreateParmManipulator(); }
  ZOVIVogParm_var CreateObjectParm(ZOVIVogType* iType, const ZOVUnicodeString& iName, ZOVBaseUnknown* iValue) {
    if (!iType || (iType->GetTypeKind() != ZOVVogKindFeature && iType->GetTypeKind() != ZOVVogKindList)) return NULL_var;
    ZOVIVogParm_var p = ZOVVogNewEmptyParm(iType, iName);
    if (!p || FAILED(p->ValuateObject(iValue))) return NULL_var;
    ZOVVogAdopt(ZOVVogParmImpl::From(p.get()), GetImpl());
    return p;
  }
  ZOVIVogList_var CreateList(const ZOVUnicodeString& iName) {
    ZOVIVogList_var l;
    l.Attach(ZOVVogNewList(iName));
    return l;
  }

  ZOVIVogRelation_var CreateFormula(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                    const ZOVUnicodeString& iFamily, ZOVIVogParm* iOutput,
                                    const ZOVListValZOVIVogParm_var& iInputs, const ZOVUnicodeString& iBody,
                                    ZOVBaseUnknown* /*iPublisher*/, ZOVVog::Boolean iActivate) {
    ZOVVogParmImpl* out = nullptr;
    if (iOutput && !(out = ZOVVogParmImpl::From(iOutput))) return NULL_var;
    std::vector<ZOVVogParmImpl*> inputs;
    for (int i = 1; i <= iInputs.Size(); ++i) {
      ZOVVogParmImpl* in = ZOVVogParmImpl::From(iInputs[i]);
      if (!in) return NULL_var;
      inputs.push_back(in);
    }
    ZOVVogFormula* f = ZOVVogFormula::Make(iName, iComment, iFamily, out, inputs, iBody);
    if (!f) return NULL_var;
    ZOVIVogRelation_var r;
    r.Attach(f);
    ZOVVogAdopt(f, GetImpl());
    if (iActivate) r->Activate();  // a failed evaluation leaves it inactive, its diagnostic set
    return r;
  }
  ZOVIVogRelation_var CreateFactorOffsetRelation(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                                 const ZOVUnicodeString& iFamily, ZOVIVogParm* iInput,
                                                 ZOVIVogParm* iOutput, double iFactor, double iOffset) {
    ZOVVogFactorOffset* f = ZOVVogFactorOffset::Make(iName, iComment, iFamily, ZOVVogParmImpl::From(iInput),
                                                     ZOVVogParmImpl::From(iOutput), iFactor, iOffset);
    if (!f) return NULL_var;
    ZOVIVogRelation_var r;
    r.Attach(f);
    ZOVVogAdopt(f, GetImpl());
    return r;
  }
  ZOVIDesignTable_var CreateDesignTable(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                        const ZOVUnicodeString& iFilePath, int iActive, int iLinkedToFile) {
    ZOVVogDesignTable* t = new ZOVVogDesignTable(iName, iComment, iFilePath, iActive, iLinkedToFile);
    ZOVIDesignTable_var r;
    r.Attach(t);
    ZOVVogAdopt(t, GetImpl());
    return r;
  }
  ZOVIVogSheet_var CreateSheet(const ZOVUnicodeString& iFilePath, int iKind) {
    ZOVVogSheetImpl* s = new ZOVVogSheetImpl(iFilePath, iKind);
    ZOVIVogSheet_var r;
    r.Attach(s);
    ZOVVogAdopt(s, GetImpl());
    return r;
  }
};

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"
ZOVImplementClass(ZOVVogFactory, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementTIE(ZOVIVogParmFactory, ZOVVogFactory);
ZOVImplementTIE(ZOVIVogRelationFactory, ZOVVogFactory);

ZOVIVogParmFactory* ZOVParmDictionary::GetVolatileFactory() {
  static ZOVIVogParmFactory* f = [] {
    ZOVVogFactory* factory = new ZOVVogFactory;  // lives with the process, with its adapter
    void* p = nullptr;
    factory->QueryInterface(ZOVIVogParmFactory::ClassId(), &p);
    factory->Release();  // the adapter's reference keeps it
    return static_cast<ZOVIVogParmFactory*>(p);
  }();
  return f;
}
