#ifndef ZOVPrtParameterMngtKeys_h
#define ZOVPrtParameterMngtKeys_h
// What the fillet family's parameter-management members share.
//
// The parameter keys a fillet-family member lists: the non-null keys appended in order, the feature
// once as their owner and one name per key of the whole list (the caller's entries included). E_FAIL
// when the feature lacks the member's interface or the list stays empty (iEmptyAnswer then; with
// iNamesWhenEmpty the name list is still made).
#include <initializer_list>

#include "ZOVIMbiParameterMngt.h"
#include "ZOVISpecAttrAccess.h"

inline HRESULT ZOVPrtListParameterKeys(ZOVBaseUnknown* iFeature, bool iAnswers,
                                       std::initializer_list<ZOVISpecAttrKey*> iKeys,
                                       ZOVListValZOVISpecAttrKey_var& ioKeys, ZOVListValZOVBaseUnknown_var** ioOwners,
                                       ZOVListValZOVUnicodeString** ioNames, HRESULT iEmptyAnswer = E_FAIL,
                                       bool iNamesWhenEmpty = false) {
  if (!iAnswers) return E_FAIL;
  ZOVISpecAttrAccess_var access(iFeature);
  if (access)
    for (ZOVISpecAttrKey* key : iKeys)
      if (key) ioKeys.Append(ZOVISpecAttrKey_var(key));
  auto names = [&] {
    if (ioNames && !*ioNames) *ioNames = new ZOVListValZOVUnicodeString;
  };
  if (ioKeys.Size() == 0) {
    if (iNamesWhenEmpty) names();
    return iEmptyAnswer;
  }
  if (ioOwners) {
    if (!*ioOwners) *ioOwners = new ZOVListValZOVBaseUnknown_var;
    (*ioOwners)->Append(ZOVBaseUnknown_var(access.get()));
  }
  if (ioNames) {
    names();
    for (int i = 1; i <= ioKeys.Size(); ++i) (*ioNames)->Append(ioKeys[i] ? ioKeys[i]->GetName() : ZOVUnicodeString());
  }
  return S_OK;
}

// A member managed (1) or not (0).
template <unsigned char Flag>
class ZOVPrtParameterMngtMember : public ZOVEMbiParameterMngtAdpt {
 public:
  HRESULT IsManaged(unsigned char& oFlag) override {
    oFlag = Flag;
    return S_OK;
  }
};

// The class of an attribute a member knows by name (S_OK), else none (S_FALSE).
inline HRESULT ZOVPrtClassifyByName(bool iKnown, int iClass, int& oClass) {
  oClass = iKnown ? iClass : ZOVMbiParameterClass_None;
  return iKnown ? S_OK : S_FALSE;
}

#endif
