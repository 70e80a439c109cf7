// Children of a mirror in the specification tree: B-rep references shown, its plane hidden.
#include "ZOVIMfBRep.h"
#include "ZOVIMirror.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtMirrorSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  // Answers 1 for shown and 0 for hidden. The mirror's warnings are also filtered by this answer.
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override {
    if (!iChild) return E_FAIL;
    // Tested before the plane, so a symmetry plane given as a B-rep reference is shown; only
    // another kind of plane reaches the hiding test below.
    if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, S_OK;
    ZOVIMirror_var mirror(GetImpl());
    ZOVISpecObject_var plane = mirror ? mirror->GetSymPlane() : ZOVISpecObject_var();
    if (plane && iChild->IsEqual(plane.get())) return oCode = 0, S_OK;
    return ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(iContext, iChild, oCode);
  }
};

ZOVImplementClass(ZOVPrtMirrorSVChild, BOAImplementation, ZOVPrtAdapterSpecVisibleChild, "Mirror");
ZOVImplementBOA(ZOVISpecVisibleChild, ZOVPrtMirrorSVChild);
