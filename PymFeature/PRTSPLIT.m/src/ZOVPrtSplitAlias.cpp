// The name a split shows: its own alias when it has a persistent name; otherwise its name, the
// start-up's name in it replaced by the "PymNLS" text of "Split", or of "Partition" in partition mode
// (split mode 6).
#include <string>

#include "ZOVClassMacros.h"
#include "ZOVIAlias.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlias.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecObject.h"

class ZOVPrtSplitAlias : public virtual ZOVIAlias {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetAlias() override {
    ZOVSpecObject* spec = ZOVSpecObject::NativeOf(GetImpl());
    if (!spec) return ZOVUnicodeString();
    int persistent = 0;
    ZOVTry {
      ZOVUnicodeString name;
      persistent = SUCCEEDED(ZOVMfAlias::GetPersistentName(GetImpl(), name)) ? 1 : 0;
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    const ZOVUnicodeString alias = spec->GetAlias();
    if (persistent || spec->GetType() != ZOVUnicodeString(strSplit)) return alias;
    const bool partition = GetAttributeInteger(ZOVISpecAttrAccess_var(GetImpl()), ZOVKeySetPym::GetKeySplitSplitWSType()) == 6;
    const char* key = partition ? "Partition" : "Split";
    const ZOVUnicodeString text = ZOVMsgCatalog::BuildMessage("PymNLS", key, ZOVListValZOVUnicodeString(), "");
    std::string shown = alias.str();
    const std::string startUp = strSplit;
    const size_t at = shown.find(startUp);
    if (text.str().empty() || at == std::string::npos) return alias;
    shown.replace(at, startUp.size(), text.str());
    return ZOVUnicodeString(shown.c_str());
  }
  HRESULT SetAlias(const ZOVUnicodeString& iAlias) override {
    ZOVSpecObject* spec = ZOVSpecObject::NativeOf(GetImpl());
    return spec ? spec->SetAlias(iAlias) : E_FAIL;
  }
};

ZOVImplementClass(ZOVPrtSplitAlias, BOAImplementation, ZOVIAlias, "Split");
ZOVImplementBOA(ZOVIAlias, ZOVPrtSplitAlias);
