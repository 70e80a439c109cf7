#include "ZOVPrtFDefeaturing.h"

#include "ZOVIParmRestore.h"

#include "LifeCycleObject.h"
#include "ZOVIPrtDefeaturing.h"
#include "ZOVISurfacicIndustryContext.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

namespace {

void RemoveHalfMade(ZOVISpecObject_var& ioFeature) {
  if (LifeCycleObject_var life = LifeCycleObject_var(ioFeature.get())) life->remove(0);
  ioFeature = ZOVISpecObject_var();
}

}  // namespace

ZOVISpecObject_var ZOVPrtFDefeaturing::CreateDefeaturing(const ZOVIContainer_var& iContainer) {
  return Create(iContainer, 0, ZOVISpecObject_var(), false);
}

ZOVISpecObject_var ZOVPrtFDefeaturing::CreateDefeaturing(const ZOVIContainer_var& iContainer, int iContext,
                                                         const ZOVISpecObject_var& iTarget) {
  return Create(iContainer, iContext, iTarget, true);
}

ZOVISpecObject_var ZOVPrtFDefeaturing::CreateContextualDefeaturing(const ZOVIContainer_var& iContainer, int iContext,
                                                                   const ZOVISpecObject_var& iDestination) {
  return CreateDefeaturing(iContainer, iContext, iDestination);
}

ZOVISpecObject_var ZOVPrtFDefeaturing::Create(const ZOVIContainer_var& iContainer, int iContext,
                                              const ZOVISpecObject_var& iTarget, bool iContextual) {
  ZOVISpecObject_var feature = Instanciate(iContainer, strDefeaturing);
  if (!feature) return feature;
  ZOVTry {
    InsertionScope insertion(feature);
    ZOVIPrtDefeaturing_var defeaturing(feature.get());
    if (_option && defeaturing) defeaturing->ReservedOperation();
    if (ZOVISurfacicIndustryContext_var industry = ZOVISurfacicIndustryContext_var(feature.get()))
      industry->SetIndustryType(2);
    if (iContextual && defeaturing) defeaturing->SetDefeaturingContext(iContext);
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
    if (ZOVIPrtDefeaturingFilter_var f = ZOVIPrtDefeaturingFilter_var(filter.get())) {
      f->InitializeValues();
      if (ZOVIParmRestore_var restore = ZOVIParmRestore_var(filter.get())) restore->RestoreParameters();
    }
  }
  ZOVCatch(ZOVError, e) {
    RemoveHalfMade(filter);
    ZOVThrow(e);
  }
  ZOVEndTry;
  return filter;
}

ZOVISpecObject_var ZOVPrtFDefeaturing::CreateDefeaturingFilter(const ZOVIContainer_var& iContainer,
                                                               const ZOVUnicodeString& iType) {
  return CreateFilter(iContainer, iType);
}
