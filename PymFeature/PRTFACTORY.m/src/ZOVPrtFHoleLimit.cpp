// Creation of the limit of a hole.
#include "ZOVPrtFHoleLimit.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIHoleLimit.h"
#include "ZOVPrtFBase.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogTypes.h"

namespace {

// The parameter's range-and-step object (made by the factory when it has none).
void SetRangeAndStep(const ZOVIVogParmFactory_var& iFactory, const ZOVIVogParm_var& iParm, double iLower,
                     int iLowerKind, double iUpper, int iUpperKind, double iStep) {
  ZOVIParmManipulator_var manipulator = iParm->GetManipulator();
  if (!manipulator) {
    manipulator = iFactory->CreateParmManipulator();
    iParm->SetManipulator(manipulator.get());
  }
  manipulator->SetBounds(iLower, iLowerKind, iUpper, iUpperKind);
  manipulator->SetStep(iStep);
}

}  // namespace

ZOVISpecObject_var ZOVPrtFHoleLimit::GetStartUp(const ZOVIContainer_var&) { return NULL_var; }

ZOVISpecObject_var ZOVPrtFHoleLimit::CreateHoleLimit(const ZOVIContainer_var& iContainer) {
  double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVISpecObject_var limit = ZOVPrtFBase::Instanciate(iContainer, strHoleLimit);
  ZOVIVogParmFactory_var parms(iContainer.get());
  CreateLimitType(iContainer, parms, limit, strHoleLimitType);
  CreateLength(parms, limit, 0.0 * scale, strDepth);

  ZOVIVogParm_var depth;
  ZOVIHoleLimit_var(limit.get())->GetLengthParm(depth);
  SetRangeAndStep(parms, depth, 0.0, ZOVVogBoundInclusive, 0.0, ZOVVogBoundNone, 1.0 * scale);

  ZOVIVogParm_var angle = parms->CreateAngle(strAngle, 1.0);
  ZOVISpecAttrAccess_var access(limit.get());
  if (access) {
    ZOVISpecAttrKey* key = access->GetAttrKey(strBottomAngle);
    if (key) {
      access->SetSpecObject(key, angle.get(), 0);
      key->Release();
    }
    ZOVIDescendants_var children(limit.get());
    if (children) children->AddChild(ZOVISpecObject_var(angle.get()));
  }
  ZOVIParmAsStored_var(angle.get())->ValuateStored(120.0);
  SetRangeAndStep(parms, angle, 0.0, ZOVVogBoundInclusive, 180.0, ZOVVogBoundInclusive, 10.0);
  return limit;
}
