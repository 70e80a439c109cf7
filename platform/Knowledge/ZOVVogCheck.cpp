// Knowledge checks and the container's factory of checks.
#include "ZOVIVogCheck.h"
#include "ZOVParmDictionary.h"
#include "ZOVVogBasicAdapter.h"
#include "ZOVVogImpl.h"

#undef ZOV_FRAMEWORK_NAME
#define ZOV_FRAMEWORK_NAME "Knowledge"

namespace {
const char* const kSeverity = "sever";

// The comment is the relation's own; the links are the adapter's.
class ZOVVogCheck : public ZOVVogFormula, public virtual ZOVIVogCheck, public ZOVVogBasicAdapter {
  ZOVDeclareClass;

 public:
  ZOVVogCheck() : ZOVVogFormula(ZOVUnicodeString(), ZOVUnicodeString(), ZOVUnicodeString()) {}
  ZOVVogCheck(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFamily)
      : ZOVVogFormula(iName, iComment, iFamily) {}

  static ZOVVogCheck* Make(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                           const ZOVUnicodeString& iFamily, const std::vector<ZOVVogParmImpl*>& iInputs,
                           const ZOVUnicodeString& iBody) {
    ZOVVogCheck* c = new ZOVVogCheck(iName, iComment, iFamily);
    c->Init(nullptr, iInputs, iBody);
    return c;
  }
  // The severity parameter under "sever" (made with the check).
  void MakeSeverity(ZOVBaseUnknown* iContainer) {
    ZOVIVogParm_var sever = ZOVVogNewParm(ZOVParmDictionary::IntegerType(), kSeverity, 1, nullptr, iContainer);
    if (!HasAttribute(GetAttrKey(kSeverity))) AddAttribute(kSeverity, tk_component, sp_OUT);
    SetSpecObject(GetAttrKey(kSeverity), sever, 0);
  }
  ZOVIVogParm_var Severity() {
    ZOVISpecAttrKey* k = GetAttrKey(kSeverity);
    ZOVBaseUnknown_var o = k ? GetObject(k) : ZOVBaseUnknown_var();
    return ZOVIVogParm_var(o);
  }

  int GetSeverity() override {
    int v = 1;
    if (ZOVIVogParm_var p = Severity()) p->GetValueAsInteger(v);
    return v;
  }
  HRESULT SetSeverity(int iSeverity) override {
    if (iSeverity < 1 || iSeverity > 3) return E_INVALIDARG;
    ZOVIVogParm_var p = Severity();
    return p ? p->Valuate(iSeverity) : E_FAIL;
  }
  ZOVVog::Boolean IsSatisfied() override { return _evaluated && _valid && GetResult() != 0.0 ? ZOVVog::True : ZOVVog::False; }
  HRESULT SetComment(const ZOVUnicodeString& iComment) override {
    _comment = iComment.str();
    return S_OK;
  }
  ZOVUnicodeString GetComment() override { return _comment; }

 protected:
  bool Compute(std::string& oWhy) override {
    bool ok = ZOVVogFormula::Compute(oWhy);
    _evaluated = _evaluated || ok;
    return ok;
  }

 private:
  bool _evaluated = false;
};
ZOVImplementClass(ZOVVogCheck, Implementation, ZOVBaseUnknown, nullptr);

class ZOVVogCheckFactory : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT CreateCheck(ZOVIVogRelation_var& oCheck, const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                      const ZOVUnicodeString& iFamily, const ZOVListValZOVIVogParm_var& iParameters,
                      const ZOVUnicodeString& iBody, ZOVBaseUnknown*, ZOVVog::Boolean iActivate) {
    oCheck = NULL_var;
    std::vector<ZOVVogParmImpl*> inputs;
    for (int i = 1; i <= iParameters.Size(); ++i) {
      ZOVVogParmImpl* in = ZOVVogParmImpl::From(iParameters[i]);
      if (!in) return E_INVALIDARG;
      inputs.push_back(in);
    }
    ZOVVogCheck* c = ZOVVogCheck::Make(iName, iComment, iFamily, inputs, iBody);
    ZOVIVogRelation_var r;
    r.Attach(c);
    ZOVVogAdopt(c, GetImpl());
    c->MakeSeverity(GetImpl());
    if (iActivate) r->Activate();
    oCheck = r;
    return S_OK;
  }
};
}  // namespace

ZOVImplementClass(ZOVVogCheckFactory, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementTIE(ZOVIZarnInternalFactory, ZOVVogCheckFactory);
