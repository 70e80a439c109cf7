/*
 * Creates an automatic fillet and fills it in a fixed order: placement first, then the surfaces,
 * the radius parameters, the slivers, the part element and the activation settings, with the stamp
 * last. The radii are length parameters built by one local helper, which links each to the fillet
 * and makes it a child. The workshop number serves both as the insertion context and as a value
 * stored in the fillet.
 */
#include "ZOVPrtFAutoFillet.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIPrtAutoFillet.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFAutoFillet::CreateAutoFillet(const ZOVIContainer_var& iContainer,
                                                       const ZOVListValZOVISpecObject_var* iSurfaces,
                                                       double iRoundRadius, double iFilletRadius,
                                                       const ZOVListValZOVISpecObject_var* iSlivers,
                                                       const ZOVISpecObject_var& iPartElement,
                                                       const ZOVISpecObject_var& iTarget, int iWorkshop) {
  // The generic start-up comes first because the automatic fillet's own start-up derives from it.
  MakeSureOfGenericStartUp(iContainer, "MfContextualFeature");
  LookUpStartUp(iContainer, strAutoFillet);
  ZOVISpecObject_var fillet = Instanciate(iContainer, strAutoFillet);
  if (!fillet) return fillet;
  // A fillet that cannot be placed would stay out of the tree: it goes.
  if (FAILED(ZOVPrtFRecipe::InsertInContext(fillet, iTarget, iWorkshop))) {
    ZOVPrtFRecipe::Remove(fillet);
    return fillet;
  }
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVIVogParmFactory_var parms(iContainer.get());
  if (access) {
    // Positions start at 1; a null list counts as empty and null surfaces are skipped.
    for (int i = 1; iSurfaces && i <= iSurfaces->Size(); ++i)
      if ((*iSurfaces)[i]) access->SetSpecObject(ZOVKeySetPym::GetKeyAutoFilletFuncSurface(), (*iSurfaces)[i].get(), 0, 0);
  }
  // Without parameter factory this whole block is skipped, slivers and part element included; the
  // fillet then holds its surfaces only and is still stamped.
  if (access && parms) {
    // Keeps the manipulator in proportion to the model: with a scale of 0.001 the step is 0.001
    // and the added value 0.003.
    const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
    // A length parameter under the key valued iValue, with a manipulator of the model's scale when asked.
    auto length = [&](const char* iName, ZOVISpecAttrKey* iKey, double iValue, bool iManipulated) {
      ZOVIVogParm_var parm = parms->CreateLength(iName, 0.0);
      // When no manipulator is wanted the handle stays null, and the test below skips its set-up.
      ZOVIParmManipulator_var m = iManipulated ? parms->CreateParmManipulator() : ZOVIParmManipulator_var();
      if (parm && m) {
        m->SetBounds(0, 2, 0, 0);
        m->SetStep(scale);
        m->AddValue(3 * scale);
        parm->SetManipulator(m.get());
      }
      access->SetSpecObject(iKey, ZOVISpecObject_var(parm.get()).get(), 0, 0);
      // The length is created at 0 and takes its real value here, after it is linked under its
      // key.
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(parm.get())) stored->ValuateStored(iValue);
      if (parm) ZOVPrtFRecipe::AddChild(fillet, ZOVISpecObject_var(parm.get()));
    };
    length(strRoundRadius, ZOVKeySetPym::GetKeyAutoFilletRoundRadius(), iRoundRadius, true);
    length(strAutoFilletRadius, ZOVKeySetPym::GetKeyAutoFilletAutoFilletRadius(), iFilletRadius, true);
    for (int j = 1; iSlivers && j <= iSlivers->Size(); ++j)
      access->SetSpecObject(ZOVKeySetPym::GetKeyAutoFilletSlivers(), (*iSlivers)[j].get(), 0, 0);
    access->SetSpecObject(ZOVKeySetPym::GetKeyAutoFilletPartElement(), iPartElement.get(), 0, 0);
    if (ZOVIPrtAutoFillet_var auto_ = ZOVIPrtAutoFillet_var(fillet.get())) {
      auto_->SetAutoFilletWorkshop(iWorkshop);
      // Both activations start at 1, so they stay on if a getter leaves its argument untouched.
      int round = 1, warning = 1;
      auto_->GetRoundRadiusActivationSetting(round);
      auto_->SetRoundRadiusActivation(round);
      auto_->GetCurvatureWarningActivationSetting(warning);
      auto_->SetCurvatureWarningActivation(warning);
    }
    // The curvature radius starts equal to the fillet radius and has no manipulator: with
    // iFilletRadius 2, both parameters hold 2.
    length(strCurvatureRadius, ZOVKeySetPym::GetKeyAutoFilletCurvatureRadius(), iFilletRadius, false);
  }
  ZOVPrtFRecipe::Stamp(fillet);
  return fillet;
}
