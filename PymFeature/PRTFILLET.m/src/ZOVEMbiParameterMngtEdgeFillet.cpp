// Parameter management of the edge fillet: its options; its activity, configuration and
// sub-feature lists by name.
#include "ZOVIEdgeFillet.h"
#include "ZOVIMbiParameterMngt.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtParameterMngtKeys.h"
#include "ZOVPrtStartUpNames.h"

// Reports nine option keys of an edge fillet through ZOVPrtListParameterKeys and sorts attribute
// names into activity, algorithm configuration, sub-feature list or none. The two answers are
// independent: ClassifyAttribute compares names and never looks at the listed keys, so an option
// key's name can be answered with S_FALSE.
class ZOVEMbiParameterMngtEdgeFillet : public ZOVPrtParameterMngtMember<1> {
  ZOVDeclareClass;

 public:
  HRESULT ListParameterKeys(ZOVListValZOVISpecAttrKey_var& ioKeys, int, ZOVListValZOVBaseUnknown_var** ioOwners,
                            ZOVListValZOVUnicodeString** ioNames) override {
    // With the last argument true, a requested name list is allocated even when no key is found,
    // although the answer is then E_FAIL. A feature without ZOVIEdgeFillet fails before that and
    // gets no list.
    return ZOVPrtListParameterKeys(
        GetImpl(), !!ZOVIEdgeFillet_var(GetImpl()),
        {ZOVKeySetPym::GetKeyEdgeFilletConicRatio(), ZOVKeySetPym::GetKeyEdgeFilletBitangencyType(),
         ZOVKeySetPym::GetKeyFilletBoundariesRelimitationMode(), ZOVKeySetPym::GetKeyFilletTrimSupportMode(),
         ZOVKeySetPym::GetKeyEdgeFilletTrimRibbonMode(), ZOVKeySetPym::GetKeyEdgeFilletCliffEdgeMode(),
         ZOVKeySetPym::GetKeyEdgeFilletSharpEdgeRemoval(), ZOVKeySetPym::GetKeyEdgeFilletChordalMode(),
         ZOVKeySetPym::GetKeyEdgeFilletConicMode()},
        ioKeys, ioOwners, ioNames, E_FAIL, true);
  }
  HRESULT ClassifyAttribute(const ZOVUnicodeString& iName, int& oClass) override {
    if (iName == ZOVUnicodeString("NewActivity ") || iName == ZOVUnicodeString("_Activity"))
      return oClass = ZOVMbiParameterClass_Activity, S_OK;
    if (iName == ZOVUnicodeString("_AlgorithmConfiguration"))
      return oClass = ZOVMbiParameterClass_AlgorithmConfiguration, S_OK;
    if (iName == ZOVUnicodeString(strRibbonList) || iName == ZOVUnicodeString(strBlendVertexList) ||
        iName == ZOVUnicodeString(strFilletLimitingElementList))
      return oClass = ZOVMbiParameterClass_SubFeatureList, S_OK;
    // S_FALSE is a success code, so a caller has to compare with S_OK to tell a known name from an
    // unknown one; SUCCEEDED accepts both.
    oClass = ZOVMbiParameterClass_None;
    return S_FALSE;
  }
};

ZOVImplementClass(ZOVEMbiParameterMngtEdgeFillet, BOAImplementation, ZOVEMbiParameterMngtAdpt, "EdgeFillet");
ZOVImplementBOA(ZOVIMbiParameterMngt, ZOVEMbiParameterMngtEdgeFillet);
