/*
 * Answers whether one of the listed features is named by a rule, by finding its functional object
 * through a services object created for each call.
 */
#include "ZOVPrtZarnCustomNaming.h"

#include "ZOVIPrtFunctionalServices.h"
#include "ZOVISpecObject.h"

ZOVImplementClassExtending(ZOVPrtZarnCustomNaming, BOAImplementation, ZOVIZarnCustomNaming, "EdgeFillet",
                           "TritangentFillet", "FaceFillet", "Chamfer", "Draft", "Hole");
ZOVImplementBOA(ZOVIZarnCustomNaming, ZOVPrtZarnCustomNaming);

ZOVPrtZarnCustomNaming::ZOVPrtZarnCustomNaming() = default;
ZOVPrtZarnCustomNaming::~ZOVPrtZarnCustomNaming() = default;

int ZOVPrtZarnCustomNaming::IsNamedByRule() {
  ZOVISpecObject_var feature(GetImpl());
  ZOVIPrtFunctionalServices* services = nullptr;
  if (!feature || FAILED(ZOVCreateZOVIPrtFunctionalServices(&services)) || !services) return 0;
  ZOVBaseUnknown_var functional;
  // The answer is carried by the HRESULT: any success code counts as named, and a feature without
  // functional object counts as not named.
  int named = SUCCEEDED(services->GetFunctionalObject(feature.get(), functional)) &&
              SUCCEEDED(services->IsNamedByRule(functional.get()));
  services->Release();
  return named;
}
