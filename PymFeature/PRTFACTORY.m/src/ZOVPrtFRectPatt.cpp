#include "ZOVPrtFRectPatt.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

namespace {

void Hold(const ZOVISpecObject_var& iPattern, ZOVISpecAttrKey* iKey, const ZOVIVogParm_var& iParm) {
  if (iParm) ZOVPrtFRecipe::SetOwned(iPattern, iKey, ZOVISpecObject_var(iParm.get()));
}

ZOVIVogParm_var Integer(const ZOVIVogParmFactory_var& iParms, const char* iName, int iValue) {
  ZOVIVogParm_var parm = iParms->CreateInteger(iName, 1);
  if (parm) parm->Valuate(iValue);
  return parm;
}

// A length or angle parameter made with iInitial, then holding iStored as its stored value.
ZOVIVogParm_var Stored(const ZOVIVogParm_var& iParm, double iStored) {
  ZOVIParmAsStored_var stored(iParm.get());
  if (stored) stored->ValuateStored(iStored);
  return iParm;
}

}  // namespace

ZOVISpecObject_var ZOVPrtFRectPatt::GetStartUp(const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfFormFeature);
  return LookUpStartUp(iContainer, strRectPattern);
}

ZOVISpecObject_var ZOVPrtFRectPatt::CreateRectPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem,
                                                   const ZOVISpecObject_var& iLine1, const ZOVISpecObject_var& iLine2,
                                                   const Grid& iGrid) {
  GetStartUp(iContainer);
  ZOVISpecObject_var pattern = Instanciate(iContainer, strRectPattern);
  if (!pattern) return pattern;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(pattern);
  ZOVISpecAttrAccess_var access(pattern.get());
  if (!access) {
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return ZOVISpecObject_var();
  }
  // The engine replicates copies of the item's shape: no design intent.
  access->SetInteger(ZOVKeySetPym::GetKeyRectPatternDesignIntent(), 0);
  ZOVMfAlgoConfigServices::CreateConfigurationData(pattern);
  ZOVPrtFRecipe::InsertInProceduralView(pattern, ZOVISpecObject_var());
  ZOVMecModServices::SetSolidDeactivateWithResult(pattern);

  ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyRectPatternItem(), iItem);
  ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyRectPatternLine1(), iLine1);
  const bool shared = iLine1 && iLine2 && iLine1->IsEqual(iLine2.get());
  ZOVPrtFRecipe::SetReference(pattern, ZOVKeySetPym::GetKeyRectPatternLine2(), iLine2, shared ? 0 : 1);
  access->SetBoolean(ZOVKeySetPym::GetKeyRectPatternSens1(), iGrid.sens1 ? 1 : 0);
  access->SetBoolean(ZOVKeySetPym::GetKeyRectPatternSens2(), iGrid.sens2 ? 1 : 0);

  ZOVIVogParmFactory_var parms(iContainer.get());
  const double s = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNb1(), Integer(parms, strNb1, iGrid.nb1));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNb2(), Integer(parms, strNb2, iGrid.nb2));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternStep1(), Stored(parms->CreateLength(strStep1, 1.0 * s), iGrid.step1));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternStep2(), Stored(parms->CreateLength(strStep2, 1.0 * s), iGrid.step2));
  // The lengths start at 20 model units whatever the scale.
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternLength1(), Stored(parms->CreateLength(strLength1, 1.0 * s), 20.0));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternLength2(), Stored(parms->CreateLength(strLength2, 1.0 * s), 20.0));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNu(), Integer(parms, strNu, iGrid.nu));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternNv(), Integer(parms, strNv, iGrid.nv));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatterni(), Integer(parms, stri, 1));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternj(), Integer(parms, strj, 1));
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternAngleXY(), Stored(parms->CreateAngle(strAngleXY, 1.0), iGrid.angle));

  ZOVIPrtFactory_var factory(iContainer.get());
  ZOVPrtFRecipe::SetOwned(pattern, ZOVKeySetPym::GetKeyRectPatternSite(), factory->CreateSite());
  Hold(pattern, ZOVKeySetPym::GetKeyRectPatternStaggerStep(),
       Stored(parms->CreateLength(strStaggerStep, 1.0 * s), 10.0 * s));
  ZOVIRectPatt_var(pattern.get())->SetStaggerPatt(1);
  access->SetBoolean(ZOVKeySetPym::GetKeyRectPatternSimpleGeom(), 0);

  ZOVIPrtContainer_var container(iContainer.get());
  ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
  if (management) management->SetCurrentFeature(pattern.get());
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return pattern;
}
