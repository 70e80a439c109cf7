/*
 * Creates a rectangular pattern by handing ZOVPrtFPattern::Make a lambda that fills in the new
 * feature. The lambda writes the item, the two lines and the senses first, then the counts, steps,
 * lengths and angle, and last the site, stagger data and internal shape. Numeric values come
 * partly from the caller's grid and partly from constants, and only some of them are multiplied by
 * the container's scale.
 */
#include "ZOVPrtFRectPatt.h"

#include <cmath>

#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtFPattern.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFRectPatt::GetStartUp(const ZOVIContainer_var& iContainer) {
  // The generic start-up is ensured before the pattern's own is looked up, so the order of these
  // two calls matters.
  MakeSureOfGenericStartUp(iContainer, MfFormFeature);
  return LookUpStartUp(iContainer, strRectPattern);
}

ZOVISpecObject_var ZOVPrtFRectPatt::CreateRectPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem,
                                                   const ZOVISpecObject_var& iLine1, const ZOVISpecObject_var& iLine2,
                                                   const Grid& iGrid) {
  // Called for its effect, the handle being dropped: the start-ups are dealt with before Make is
  // asked for this type.
  GetStartUp(iContainer);
  return ZOVPrtFPattern::Make(
      iContainer, strRectPattern, StrRectPatt, ZOVKeySetPym::GetKeyRectPatternDesignIntent(),
      [&](const ZOVISpecObject_var& pattern, const ZOVISpecAttrAccess_var& access) {
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyRectPatternItem(), iItem);
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyRectPatternLine1(), iLine1);
        // When one object serves as both lines, flag 0 makes SetReference write the second
        // attribute but skip AddChild, so a BRep is not aggregated again for the second line. Two
        // different lines, or a missing one, give flag 1.
        const bool shared = iLine1 && iLine2 && iLine1->IsEqual(iLine2.get());
        ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyRectPatternLine2(), iLine2, shared ? 0 : 1);
        access->SetBoolean(ZOVKeySetPym::GetKeyRectPatternSens1(), iGrid.sens1 ? 1 : 0);
        access->SetBoolean(ZOVKeySetPym::GetKeyRectPatternSens2(), iGrid.sens2 ? 1 : 0);

        ZOVIVogParmFactory_var parms(iContainer.get());
        const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNb1(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Integer(parms, StrNb1, iGrid.nb1), 1.0, true, 2.0, false, 1.0));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNb2(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Integer(parms, StrNb2, iGrid.nb2), 1.0, true, 2.0, false, 1.0));
        // The parameter is created with a scaled 1.0, but the grid's step is passed on unscaled.
        // With a scale of 10 and a step of 5, CreateLength gets 10 and Stored gets 5, so the
        // caller supplies steps in their final size.
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternStep1(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(StrStep1, 1.0 * s), iGrid.step1), 0.0, false, 0.02 * s, false, 1.0 * s));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternStep2(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(StrStep2, 1.0 * s), iGrid.step2), 0.0, false, 0.02 * s, false, 1.0 * s));
        // The lengths start at 20 model units whatever the scale.
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternLength1(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(StrLength1, 1.0 * s), 20.0), 0.0, false, 0.0, false, 1.0 * s));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternLength2(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(StrLength2, 1.0 * s), 20.0), 0.0, false, 0.0, false, 1.0 * s));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNu(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Integer(parms, StrNu, iGrid.nu), 1.0, true, 2.0, false, 1.0));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNv(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Integer(parms, StrNv, iGrid.nv), 1.0, true, 2.0, false, 1.0));
        // These two integers start at 1 whatever the grid holds and, unlike the counts, do not go
        // through Ranged.
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatterni(), ZOVPrtFPattern::Integer(parms, Stri, 1));
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternj(), ZOVPrtFPattern::Integer(parms, Strj, 1));
        // The figure 2.0 * M_PI is a full turn in radians, about 6.283.
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternAngleXY(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateAngle(StrAngleXY, 1.0), iGrid.angle), 0.0, false, 2.0 * M_PI, false, 5.0));

        ZOVIPrtFactory_var factory(iContainer.get());
        ZOVPrtFRecipe::SetOwned(pattern, ZOVKeySetPym::GetKeyRectPatternSite(), factory->CreateSite());
        // Here the value is scaled as well, in contrast to the grid's steps: a scale of 10 gives
        // 100.
        ZOVPrtFPattern::Hold(pattern, ZOVKeySetPym::GetKeyRectPatternStaggerStep(),
                             ZOVPrtFPattern::Ranged(parms, ZOVPrtFPattern::Stored(parms->CreateLength(strStaggerStep, 1.0 * s), 10.0 * s), 0.0, false, 100.0 * s, false, 1.0 * s));
        ZOVIRectPatt_var(pattern.get())->SetStaggerPatt(1);
        access->SetSpecObject(ZOVKeySetPym::GetKeyRectPatternShape(), ZOVPrtFPattern::InternalShape(iContainer).get(), 0);
        access->SetBoolean(ZOVKeySetPym::GetKeyRectPatternSimpleGeom(), 0);
        // Restore comes last, once the attributes above have been written.
        ZOVPrtFPattern::Restore(pattern);
      },
      iItem, iGrid.context);
}
