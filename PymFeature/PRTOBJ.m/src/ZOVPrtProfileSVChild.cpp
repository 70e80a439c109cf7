#include "ZOVPrtProfileSVChild.h"

#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"

ZOVImplementClass(ZOVPrtProfileSVChild, BOAImplementation, ZOVISpecVisibleChild, "Profile");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtProfileSVChild);

ZOVPrtProfileSVChild::ZOVPrtProfileSVChild() = default;
ZOVPrtProfileSVChild::~ZOVPrtProfileSVChild() = default;

HRESULT ZOVPrtProfileSVChild::GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (access && SUCCEEDED(ClassifyKeyedChildAsBRep(ZOVKeySetPym::GetKeyProfileProfileList(access), access, iChild, oCode)))
    return S_OK;
  return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
}
