#include "ZOVMfTopoServices.h"

#include <memory>

#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"

ZOVBody* ZOVMfTopoServices::CopyBody(ZOVBody* iBody, ZOVSoftwareConfiguration* iConfiguration) {
  ZOVGeoFactory* factory = iBody ? iBody->GetFactory() : nullptr;
  if (!factory) return nullptr;
  ZOVTopData data(iConfiguration);
  std::unique_ptr<ZOVTopCopy> copy(ZOVCreateTopCopy(factory, &data, iBody));
  if (!copy) return nullptr;
  copy->Run();
  return copy->GetResult();
}
