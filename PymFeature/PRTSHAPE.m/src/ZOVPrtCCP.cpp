/*
 * Forwards the copy, paste, deletion and anchoring questions about a feature to its own
 * ZOVIPrtImplement interface. Each method queries that interface again on this object and returns
 * its answer unchanged, so no state is kept between calls. The object must answer ZOVIPrtImplement
 * for the forwarding to work.
 */
#include "ZOVPrtCCP.h"

#include "ZOVIPrtImplement.h"

ZOVImplementAbstractClass(ZOVPrtCCP, BOAImplementation, ZOVBaseUnknown, nullptr);

ZOVPrtCCP::ZOVPrtCCP() = default;
ZOVPrtCCP::~ZOVPrtCCP() = default;

ZOVListValZOVISpecObject_var ZOVPrtCCP::GiveMeYourFavoriteSpecifications() {
  ZOVIPrtImplement_var implement(this);
  return implement->GiveMeYourFavoriteSpecifications();
}

int ZOVPrtCCP::IsElementValidForPaste(ZOVPathElement* iPath) {
  ZOVIPrtImplement_var implement(this);
  return implement->IsElementValidForPaste(iPath);
}

ZOVMathPoint ZOVPrtCCP::GetAnchorPoint() {
  ZOVIPrtImplement_var implement(this);
  return implement->GetAnchorPoint();
}

ZOVMathDirection ZOVPrtCCP::GetReferenceNormal() {
  ZOVIPrtImplement_var implement(this);
  return implement->GetReferenceNormal();
}

int ZOVPrtCCP::CanBeDeleted(ZOVListValZOVISpecObject_var iDeleted) {
  ZOVIPrtImplement_var implement(this);
  return implement->CanBeDeleted(iDeleted);
}

int ZOVPrtCCP::CanBeCopied() {
  ZOVIPrtImplement_var implement(this);
  return implement->CanBeCopied();
}
