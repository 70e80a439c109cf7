// The thickness's data of the part library: the automatic non-offset mode, the thickness
// parameter, and the smoothing attributes with a maximum deviation of 0.1 made when missing.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtThick.h"
#include "ZOVISpecObject.h"
#include "ZOVIThick.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtStartUpNames.h"

class ZOVPrtThickExt : public virtual ZOVIPrtThick {
  ZOVDeclareClass;

 public:
  int GetAutomaticNonOffsetMode(int& oMode) override { return oMode = _automatic; }
  int SetAutomaticNonOffsetMode(int& iMode) override { return _automatic = iMode; }
  HRESULT GetThicknessParm(ZOVIVogParm_var& oParm) override {
    ZOVISpecObject_var parm = GetHeldObject(ZOVISpecAttrAccess_var(GetImpl()), ZOVKeySetPym::GetKeyThicknessThickness());
    if (!parm) return E_FAIL;
    oParm = ZOVIVogParm_var(parm.get());
    return 0;
  }
  HRESULT InitSmoothingAttributes() override;

 private:
  int _automatic = 0;
};

ZOVImplementClass(ZOVPrtThickExt, DataExtension, ZOVIPrtThick, "Thickness");
ZOVImplementBOA(ZOVIPrtThick, ZOVPrtThickExt);

HRESULT ZOVPrtThickExt::InitSmoothingAttributes() {
  ZOVIThick_var thick(GetImpl());
  ZOVIVogParm_var existing;
  if (thick && SUCCEEDED(thick->GetMaxDeviationParm(existing)) && existing) return 0;
  ZOVISpecObject_var feature(GetImpl());
  if (!feature) return E_FAIL;
  ZOVIVogParmFactory_var parms(feature->GetFeatContainer().get());
  ZOVIDescendants_var children(feature.get());
  ZOVISpecAttrAccess_var access(feature.get());
  if (!parms || !children || !access) return E_FAIL;
  if (!feature->GetAttribute(strSmoothing)) {
    feature->AddAttribute(strSmoothing, 28, 1);
    access->SetInteger(ZOVKeySetPym::GetKeyThicknessSmoothing(), 0);
  }
  if (!feature->GetAttribute(strMaxDeviation)) feature->AddAttribute(strMaxDeviation, 23, 1);
  if (GetHeldObject(access, ZOVKeySetPym::GetKeyThicknessMaxDeviation())) return 0;
  ZOVIVogParm_var deviation = parms->CreateLength(strMaxDeviation, 0.1);
  if (!deviation) return E_FAIL;
  ZOVIParmAsStored_var stored(deviation.get());
  if (stored) stored->ValuateStored(0.1);
  access->SetSpecObject(ZOVKeySetPym::GetKeyThicknessMaxDeviation(), deviation.get(), 0);
  deviation->SetSecondaryState(0);
  ZOVIParmManipulator_var manipulator = parms->CreateParmManipulator();
  if (manipulator) {
    manipulator->SetBounds(0.0, 2, 0.0, 0);
    manipulator->SetStep(0.01);
  }
  deviation->SetManipulator(manipulator.get());
  children->AddChild(ZOVISpecObject_var(deviation.get()));
  return 0;
}
