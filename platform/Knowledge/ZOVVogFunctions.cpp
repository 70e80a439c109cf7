// Functions of the knowledge engine: argument descriptors, signatures, their factory, the type
// dictionary's packages and evaluation; object values and lists of parameters.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ZOVError.h"
#include "ZOVIVogFunction.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVParmDictionary.h"
#include "ZOVVogImpl.h"

namespace {

class VogValue : public ZOVIVogValue {
 public:
  explicit VogValue(ZOVBaseUnknown* iObject) : _object(iObject) {}
  ZOVBaseUnknown_var GetObject() override { return _object; }

 private:
  ZOVBaseUnknown_var _object;
};

class VogList : public ZOVIVogList {
 public:
  explicit VogList(const ZOVUnicodeString& iName) : _name(iName) {}
  ZOVUnicodeString GetName() override { return _name; }
  HRESULT Add(ZOVBaseUnknown* iObject) override {
    if (!iObject) return E_INVALIDARG;
    _items.Append(ZOVBaseUnknown_var(iObject));
    return S_OK;
  }
  int Size() override { return _items.Size(); }
  ZOVBaseUnknown_var GetItem(int iPosition) override {
    return iPosition >= 1 && iPosition <= _items.Size() ? _items[iPosition] : ZOVBaseUnknown_var();
  }

 private:
  ZOVUnicodeString _name;
  ZOVListValZOVBaseUnknown_var _items;
};

class VogArgDesc : public ZOVIVogArgDesc {
 public:
  VogArgDesc(const ZOVUnicodeString& iName, ZOVIVogType* iType, int iMode) : _name(iName), _type(iType), _mode(iMode) {}
  ZOVUnicodeString GetName() override { return _name; }
  ZOVIVogType_var GetType() override { return _type; }
  int GetMode() override { return _mode; }

 private:
  ZOVUnicodeString _name;
  ZOVIVogType* _type;  // type objects live with the process
  int _mode;
};

class VogFunction : public ZOVIVogFunction {
 public:
  VogFunction(const ZOVUnicodeString& iName, ZOVIVogType* iReturn, ZOVVogEvaluator iEvaluator)
      : _name(iName), _return(iReturn), _evaluator(iEvaluator) {}
  ZOVUnicodeString GetName() override { return _name; }
  ZOVIVogType_var GetReturnType() override { return _return; }
  HRESULT AddArgument(ZOVIVogArgDesc* iArgument) override {
    if (!iArgument) return E_INVALIDARG;
    _arguments.Append(ZOVIVogArgDesc_var(iArgument));
    return S_OK;
  }
  int GetArgumentCount() override { return _arguments.Size(); }
  ZOVIVogArgDesc_var GetArgument(int iPosition) override {
    return iPosition >= 1 && iPosition <= _arguments.Size() ? _arguments[iPosition] : ZOVIVogArgDesc_var();
  }
  ZOVVogEvaluator GetEvaluator() override { return _evaluator; }

 private:
  ZOVUnicodeString _name;
  ZOVIVogType* _return;
  ZOVVogEvaluator _evaluator;
  ZOVListValZOVIVogArgDesc_var _arguments;
};

class VogFunctionFactory : public ZOVIVogFunctionFactory {
 public:
  ZOVIVogFunction_var CreateFunction(const ZOVUnicodeString& iName, ZOVIVogType* iReturnType,
                                     ZOVVogEvaluator iEvaluator, void*, int) override {
    if (iName.str().empty() || !iReturnType || !iEvaluator) return NULL_var;
    ZOVIVogFunction_var f;
    f.Attach(new VogFunction(iName, iReturnType, iEvaluator));
    return f;
  }
};

class VogTypeDictionary : public ZOVIVogTypeDictionary {
 public:
  HRESULT CreatePackage(const ZOVUnicodeString& iName, const ZOVListValZOVUnicodeString& iUses) override {
    if (iName.str().empty()) return E_INVALIDARG;
    for (int i = 1; i <= iUses.Size(); ++i)
      if (!Find(iUses[i].str())) return E_INVALIDARG;
    if (Find(iName.str())) return S_FALSE;
    _packages.push_back(std::make_unique<Package>());
    _packages.back()->name = iName.str();
    return S_OK;
  }
  int HasPackage(const ZOVUnicodeString& iName) override { return Find(iName.str()) ? 1 : 0; }
  HRESULT AddSignatureToPackage(ZOVIVogFunction* iSignature, const ZOVUnicodeString& iPackage) override {
    if (!iSignature) return E_INVALIDARG;
    Package* p = Find(iPackage.str());
    if (!p) return E_FAIL;
    std::string name = iSignature->GetName().str();
    for (int i = 1; i <= p->functions.Size(); ++i)
      if (p->functions[i]->GetName().str() == name) {
        p->functions[i] = iSignature;
        return S_OK;
      }
    p->functions.Append(ZOVIVogFunction_var(iSignature));
    return S_OK;
  }
  HRESULT ListFunctions(const ZOVUnicodeString& iPackage, ZOVListValZOVIVogFunction_var& ioList) override {
    Package* p = Find(iPackage.str());
    if (!p) return E_FAIL;
    for (int i = 1; i <= p->functions.Size(); ++i) ioList.Append(p->functions[i]);
    return S_OK;
  }
  ZOVIVogFunction_var FindFunction(const ZOVUnicodeString& iPackage, const ZOVUnicodeString& iName) override {
    Package* p = Find(iPackage.str());
    if (!p) return NULL_var;
    for (int i = 1; i <= p->functions.Size(); ++i)
      if (p->functions[i]->GetName().str() == iName.str()) return p->functions[i];
    return NULL_var;
  }
  HRESULT Evaluate(const ZOVUnicodeString& iPackage, const ZOVUnicodeString& iName,
                   const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm_var& oResult) override {
    oResult = NULL_var;
    ZOVIVogFunction_var f = FindFunction(iPackage, iName);
    if (!f) return E_INVALIDARG;
    ZOVIVogType_var type = f->GetReturnType();
    ZOVIVogParm_var result = ZOVVogNewEmptyParm(type.get(), "Result");
    if (!result) return E_FAIL;
    ZOVVogEvaluator entry = f->GetEvaluator();
    try {
      entry(iArguments, result.get());
    } catch (ZOVError* error) {
      error->Flush();
      return E_FAIL;
    } catch (...) {
      return E_FAIL;
    }
    oResult = result;
    return S_OK;
  }
  HRESULT LoadTypeLibrary(const char* iClassName) override {
    if (!iClassName || !*iClassName) return E_FAIL;
    ZOVBaseUnknown* made = ZOVDictionary::CreateByName(iClassName);
    if (!made) return E_FAIL;
    ZOVBaseUnknown_var held;
    held.Attach(made);
    ZOVIAddTypeLibrary_var library(made);
    if (!library) return E_FAIL;
    library->Add(this);
    return S_OK;
  }
  ZOVIType_var FindType(const ZOVUnicodeString& iName) override { return ZOVKnwFindType(iName); }
  HRESULT DeclareInstance(ZOVIType* iType, ZOVBaseUnknown* iInstance) override {
    return ZOVKnwDeclareInstance(iType, iInstance);
  }

 private:
  struct Package {
    std::string name;
    ZOVListValZOVIVogFunction_var functions;
  };
  Package* Find(const std::string& iName) {
    for (auto& p : _packages)
      if (p->name == iName) return p.get();
    return nullptr;
  }
  std::vector<std::unique_ptr<Package>> _packages;
};

int gDictionaryAvailable = 1;
int gFactoryAvailable = 1;

}  // namespace

ZOVIVogList* ZOVVogNewList(const ZOVUnicodeString& iName) { return new VogList(iName); }

ZOVIVogValue_var ZOVVogNewValue(ZOVBaseUnknown* iObject) {
  ZOVIVogValue_var v;
  v.Attach(new VogValue(iObject));
  return v;
}

ZOVIVogParm_var ZOVVogNewEmptyParm(ZOVIVogType* iType, const ZOVUnicodeString& iName) {
  if (!iType) return NULL_var;
  ZOVIVogParm_var p;
  p.Attach(new ZOVVogParmImpl(iType, iName));
  return p;
}

ZOVIVogArgDesc_var ZOVParmDictionary::CreateArg(const ZOVUnicodeString& iName, ZOVIVogType* iType, int iMode) {
  if (iName.str().empty() || !iType) return NULL_var;
  ZOVIVogArgDesc_var a;
  a.Attach(new VogArgDesc(iName, iType, iMode));
  return a;
}

ZOVIVogTypeDictionary* ZOVGlobalFunctions::GetTypeDictionary() {
  static VogTypeDictionary* dictionary = new VogTypeDictionary;  // lives with the process
  return gDictionaryAvailable ? dictionary : nullptr;
}
void ZOVGlobalFunctions::SetTypeDictionaryAvailable(int iAvailable) { gDictionaryAvailable = iAvailable ? 1 : 0; }

ZOVIVogFunctionFactory* ZOVVogGlobalFunctions::GetFunctionFactory() {
  static VogFunctionFactory* factory = new VogFunctionFactory;  // lives with the process
  return gFactoryAvailable ? factory : nullptr;
}
void ZOVVogGlobalFunctions::SetFunctionFactoryAvailable(int iAvailable) { gFactoryAvailable = iAvailable ? 1 : 0; }

ZOVIVogParmFactory* ZOVVogGlobalFunctions::GetVolatileFactory() { return ZOVParmDictionary::GetVolatileFactory(); }
