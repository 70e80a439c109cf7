#include "ZOVPrtFDefeaturing.h"

#include "LifeCycleObject.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFInsertionScope.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

namespace {


void RemoveHalfMade(ZOVISpecObject_var& ioFeature) {
  if (LifeCycleObject_var life = LifeCycleObject_var(ioFeature.get())) life->remove(0);
  ioFeature = ZOVISpecObject_var();
}

}  // namespace

ZOVISpecObject_var ZOVPrtFDefeaturing::CreateDefeaturing(const ZOVIContainer_var& iContainer, int iContext,
                                                         const ZOVISpecObject_var& iTarget) {
  ZOVISpecObject_var feature = Instanciate(iContainer, strDefeaturing);
  if (!feature) return feature;
  ZOVTry {
    ZOVPrtFInsertionScope insertion(feature);
    ZOVIPrtDefeaturing_var defeaturing(feature.get());
    if (_option && defeaturing) defeaturing->ReservedOperation();
    if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(feature.get()))
      access->SetInteger(ZOVKeySetPym::GetKeyDefeaturingIndustryType(), 2);
    if (defeaturing) defeaturing->SetDefeaturingContext(iContext);
    if (FAILED(ZOVPrtFRecipe::InsertInContext(feature, iTarget, iContext))) {
      RemoveHalfMade(feature);
      return feature;
    }
    ZOVPrtFRecipe::Stamp(feature);
  }
  ZOVCatch(ZOVError, e) {
    RemoveHalfMade(feature);
    ZOVThrow(e);
  }
  ZOVEndTry;
  return feature;
}

ZOVISpecObject_var ZOVPrtFDefeaturing::CreateFilter(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType) {
  ZOVISpecObject_var filter = Instanciate(iContainer, iType.str().c_str());
  if (!filter) return filter;
  ZOVTry {
    if (ZOVIPrtDefeaturingFilter_var f = ZOVIPrtDefeaturingFilter_var(filter.get())) f->InitializeValues();
  }
  ZOVCatch(ZOVError, e) {
    RemoveHalfMade(filter);
    ZOVThrow(e);
  }
  ZOVEndTry;
  return filter;
}
