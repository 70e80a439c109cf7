// Parameter management of the constant edge ribbon: radius, propagation, mode and fillet type;
// no attribute of its own by name.
#include "ZOVIMbiParameterMngt.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtParameterMngtKeys.h"

// Answers, for a constant edge ribbon, which attribute keys are parameters; the listing is left to
// ZOVPrtListParameterKeys, which runs only if the feature answers ZOVIPrtCstEdgeRibbon.
// ClassifyAttribute ignores the name it is given and reports no class with S_OK.
class ZOVEMbiParameterMngtCstEdgeRibbon : public ZOVPrtParameterMngtMember<1> {
  ZOVDeclareClass;

 public:
  HRESULT ListParameterKeys(ZOVListValZOVISpecAttrKey_var& ioKeys, int, ZOVListValZOVBaseUnknown_var** ioOwners,
                            ZOVListValZOVUnicodeString** ioNames) override {
    // Keys are appended to the caller's list and names are made for the whole of it: with 2 keys
    // on entry and none of these four null, 6 keys come out and 6 names are appended.
    return ZOVPrtListParameterKeys(
        GetImpl(), !!ZOVIPrtCstEdgeRibbon_var(GetImpl()),
        {ZOVKeySetPym::GetKeyCstEdgeRibbonRadius(), ZOVKeySetPym::GetKeyEdgeRibbonPropagation(),
         ZOVKeySetPym::GetKeyEdgeRibbonMode(), ZOVKeySetPym::GetKeyEdgeRibbonFilletType()},
        ioKeys, ioOwners, ioNames);
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString&, int& oClass) override {
    oClass = ZOVMbiParameterClass_None;
    return S_OK;
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtCstEdgeRibbon, BOAImplementation, ZOVEMbiParameterMngtAdpt, "CstEdgeRibbon");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtCstEdgeRibbon);
