#ifndef ZOVPrtProfileSVChild_h
#define ZOVPrtProfileSVChild_h
// Children of a profile in the specification tree: a listed element shows when it is a face or edge
// reference, and is hidden otherwise (a sketch, a planar result); other children get the adapter
// base's answer.
#include "ZOVPrtAdapterSpecVisibleChild.h"

class ZOVPrtProfileSVChild : public ZOVPrtAdapterSpecVisibleChild {
  ZOVDeclareClass;

 public:
  ZOVPrtProfileSVChild();
  ~ZOVPrtProfileSVChild() override;
  HRESULT GetChildVisibility(int iContext, const ZOVBaseUnknown_var& iChild, int& oCode) override;
};

#endif
