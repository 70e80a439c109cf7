/*
 * Completes a feature with its smoothing attributes and a maximum-deviation length parameter that
 * starts at 0.1 and gets a manipulator stepping by 0.01. Attributes and parameter are each created
 * only when absent, so a repeated call keeps the values already set. The constant-thickness part
 * is skipped when its key is null.
 */
#include "ZOVPrtSmoothingServices.h"

#include "ZOVIDescendants.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"

HRESULT ZOVPrtInitSmoothingAttributes(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iSmoothingKey,
                                      ZOVISpecAttrKey* iMaxDeviationKey, ZOVISpecAttrKey* iConstantKey) {
  if (!iFeature) return E_FAIL;
  ZOVIVogParmFactory_var parms(iFeature->GetFeatContainer().get());
  ZOVIDescendants_var children(iFeature.get());
  ZOVISpecAttrAccess_var access(iFeature.get());
  if (!parms || !children || !access) return E_FAIL;
  if (!iFeature->GetAttribute(strSmoothing)) {
    iFeature->AddAttribute(strSmoothing, 28, 1);
    access->SetInteger(iSmoothingKey, 0);
  }
  if (!iFeature->GetAttribute(strMaxDeviation)) iFeature->AddAttribute(strMaxDeviation, 23, 1);
  // The held parameter is tested apart from the attribute, so a feature that has the attribute but
  // no parameter still gets one.
  if (!GetHeldObject(access, iMaxDeviationKey)) {
    ZOVIVogParm_var deviation = parms->CreateLength(strMaxDeviation, 0.1);
    if (!deviation) return E_FAIL;
    ZOVIParmAsStored_var stored(deviation.get());
    if (stored) stored->ValuateStored(0.1);
    // The parameter is stored before its manipulator is set and before it becomes a child of the
    // feature.
    access->SetSpecObject(iMaxDeviationKey, deviation.get(), 0);
    deviation->SetSecondaryState(0);
    ZOVIParmManipulator_var manipulator = parms->CreateParmManipulator();
    if (manipulator) {
      manipulator->SetBounds(0.0, 2, 0.0, 0);
      manipulator->SetStep(0.01);
    }
    deviation->SetManipulator(manipulator.get());
    children->AddChild(ZOVISpecObject_var(deviation.get()));
  }
  if (iConstantKey && !iFeature->GetAttribute(strConstantThickness)) {
    iFeature->AddAttribute(strConstantThickness, 28, 1);
    access->SetInteger(iConstantKey, 0);
  }
  return 0;
}
