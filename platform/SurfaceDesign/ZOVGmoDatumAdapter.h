#ifndef ZOVGmoDatumAdapter_h
#define ZOVGmoDatumAdapter_h
// Base of a feature type's datum conversion (ZOVILudDatum): one datum, a geometrical element of
// the feature's container holding a copy of the feature's result body, without history. E_FAIL,
// and no list, when the feature has no result body or its container makes no datum.
#include "ZOVClassMacros.h"
#include "ZOVILudDatum.h"

class ZOV_EXPORT ZOVGmoDatumAdapter : public virtual ZOVILudDatum {
  ZOVDeclareClass;

 public:
  ZOVGmoDatumAdapter();
  ~ZOVGmoDatumAdapter() override;
  HRESULT ConvertToDatums(ZOVListValZOVISpecObject_var*& oDatums, int iIsolate) override;
};

#endif
