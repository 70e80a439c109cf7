#include "ZOVPrtFPatternSpacing.h"

#include <cmath>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtFPattern.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtStartUpNames.h"

namespace {
// The parameter with a range and a step, written under the key and aggregated under the spacing.
void Hold(const ZOVISpecObject_var& iSpacing, ZOVISpecAttrKey* iKey, const ZOVIVogParm_var& iParm,
          const ZOVIVogParmFactory_var& iParms, double iLower, bool iLowerOn, double iUpper, double iStep) {
  ZOVISpecAttrAccess_var(iSpacing.get())->SetSpecObject(iKey, iParm.get(), 0);
  if (!iParm) return;
  ZOVPrtFPattern::Ranged(iParms, iParm, iLower, iLowerOn, iUpper, false, iStep);
  ZOVPrtFRecipe::AddChild(iSpacing, ZOVISpecObject_var(iParm.get()));
}
}  // namespace

void ZOVPrtFPatternSpacing::CreatePatternSpacingStartUp(const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfInternalFeature);
}

ZOVISpecObject_var ZOVPrtFPatternSpacing::CreatePatternSpacing(const ZOVIContainer_var& iContainer) {
  return Create(iContainer, false);
}

ZOVISpecObject_var ZOVPrtFPatternSpacing::CreateRectPattSpacing(const ZOVIContainer_var& iContainer) {
  return Create(iContainer, true);
}

ZOVISpecObject_var ZOVPrtFPatternSpacing::Create(const ZOVIContainer_var& iContainer, bool iLength) {
  CreatePatternSpacingStartUp(iContainer);
  ZOVISpecObject_var spacing = Instanciate(iContainer, StrPatternSpacing);
  ZOVIVogParmFactory_var parms(iContainer.get());
  if (!spacing || !parms || !ZOVISpecAttrAccess_var(spacing.get())) return spacing;
  const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  // The spacing starts at 0: an angle of one turn at most, or a length.
  ZOVIVogParm_var value = iLength ? parms->CreateLength(StrInstanceSpacing, 1.0 * s) : parms->CreateAngle(StrInstanceSpacing, 45);
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(value.get())) stored->ValuateStored(0);
  if (iLength)
    Hold(spacing, ZOVKeySetPym::GetKeyPatternSpacingInstanceSpacing(), value, parms, 0, false, 0.02 * s, 1.0 * s);
  else
    Hold(spacing, ZOVKeySetPym::GetKeyPatternSpacingInstanceSpacing(), value, parms, 0, false, 2.0 * M_PI, 5);
  ZOVIVogParm_var number = parms->CreateInteger(StrInstanceNumber, 1);
  if (number) number->Valuate(1);
  Hold(spacing, ZOVKeySetPym::GetKeyPatternSpacingInstanceNumber(), number, parms, 1, true, 2, 1);
  return spacing;
}
