#include "ZOVPrtFCircPatt.h"

#include <cmath>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtFPattern.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFCircPatt::GetStartUp(const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfFormFeature);
  return LookUpStartUp(iContainer, strCircPattern);
}

namespace {
// One turn in radians, the angular upper bound the ranges carry (off).
const double kTurn = 2.0 * M_PI;
}  // namespace

ZOVISpecObject_var ZOVPrtFCircPatt::CreateCircPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem,
                                                   const ZOVISpecObject_var& iDirection,
                                                   const ZOVISpecObject_var& iOrigin, const Crowns& iCrowns) {
  GetStartUp(iContainer);
  return ZOVPrtFPattern::Make(
      iContainer, strCircPattern, StrCircPatt, ZOVKeySetPym::GetKeyCircPatternDesignIntent(),
      [&](const ZOVISpecObject_var& pattern, const ZOVISpecAttrAccess_var& access) {
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyCircPatternItem(), iItem);
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyCircPatternDirection(), iDirection);
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyCircPatternOriginPoint(), iOrigin);
        access->SetBoolean(ZOVKeySetPym::GetKeyCircPatternAxialSens(), iCrowns.axialSense ? 1 : 0);

        ZOVIVogParmFactory_var parms(iContainer.get());
        const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
        const struct {
          ZOVISpecAttrKey* key;
          const char* name;
          int value;
        } counts[] = {{ZOVKeySetPym::GetKeyCircPatternRadialNumber(), strRadialNumber, iCrowns.radialNumber},
                      {ZOVKeySetPym::GetKeyCircPatternAngularNumber(), strAngularNumber, iCrowns.angularNumber},
                      {ZOVKeySetPym::GetKeyCircPatternRadialPosition(), StrNr, iCrowns.radialPosition},
                      {ZOVKeySetPym::GetKeyCircPatternAngularPosition(), StrNa, iCrowns.angularPosition}};
        for (const auto& c : counts)
          ZOVPrtFPattern::Hold(pattern, c.key,
                               ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Integer(parms, c.name, c.value), 1.0, true,
                                                      2.0, false, 1.0));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatterni(), ZOVPrtFPattern::Integer(parms, Stri, 1));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternj(), ZOVPrtFPattern::Integer(parms, Strj, 1));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternRadialStep(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(strRadialStep, 1.0 * s), iCrowns.radialStep),
                                                    0.0, false, 0.02 * s, false, 1.0 * s));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternAngularStep(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateAngle(strAngularStep, 45.0), iCrowns.angularStep),
                                                    0.0, false, kTurn, false, 5.0));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternAngleXY(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateAngle(StrAngleXY, 1.0), iCrowns.angle), 0.0,
                                                    false, 0.0, false, 5.0));
        // The stagger step starts at 10 degrees whatever the caller asks; it alone is skipped
        // when the container makes no parameters.
        if (parms)
          ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternStaggerStep(),
                               ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateAngle(strStaggerAngle, 45.0), 10.0), 0.0,
                                                      false, kTurn, false, 5.0));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternRadialLength(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(StrLengthr, 0.0), 20.0 * s), 0.0,
                                                    false, 0.0, false, 1.0 * s));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyCircPatternAngularLength(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateAngle(StrLengtha, 0.0), 45.0), 0.0,
                                                    false, 0.0, false, 5.0 * kTurn / 360.0));

        ZOVIPrtFactory_var factory(iContainer.get());
        ZOVPrtFRecipe::SetOwned(pattern, ZOVKeySetPym::GetKeyCircPatternSite(), factory->CreateSite());
        access->SetBoolean(ZOVKeySetPym::GetKeyCircPatternInstanceRotation(), iCrowns.instanceRotation ? 1 : 0);
        access->SetBoolean(ZOVKeySetPym::GetKeyCircPatternCompleteCrown(), iCrowns.completeCrown ? 1 : 0);
        access->SetSpecObject(ZOVKeySetPym::GetKeyCircPatternShape(), ZOVPrtFPattern::InternalShape(iContainer).get(), 0);
        access->SetBoolean(ZOVKeySetPym::GetKeyCircPatternSimpleGeom(), 0);
        ZOVPrtFPattern::Restore(pattern);
      },
      iItem, iCrowns.context);
}
