/*
 * Runs a sew at once through a local ZOVDynTrimSew, then keeps the result in the object.
 */
#include "ZOVTopologicalOperator.h"

#include "ZOVDynTrimSew.h"
#include "ZOVTopOperatorErrors.h"

ZOVTopologicalOperator::ZOVTopologicalOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody, void*)
    : _factory(iFactory), _topData(iTopData), _body(iBody) {}

ZOVBody* ZOVTopologicalOperator::SewSkin(ZOVBody* iBody, ZOVBody* iSkin, short iOrientation) {
  if (!_factory) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no factory"));
  ZOVDynTrimSew sew(_factory, _topData, iBody);
  sew.SetInputs(ZOVListPtrZOVCell(), iBody, nullptr, iSkin, nullptr, iOrientation);
  sew.Run();
  // Held in the member because the local operator ends with this call; the next SewSkin replaces
  // it.
  _body = sew.GetResult();
  return _body.get();
}
