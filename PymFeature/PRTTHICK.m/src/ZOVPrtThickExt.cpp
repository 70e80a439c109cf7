// The thickness's data of the part library: the automatic non-offset mode, the thickness
// parameter, and the smoothing attributes with a maximum deviation of 0.1 made when missing.
#include "ZOVClassMacros.h"
#include "ZOVIPrtThick.h"
#include "ZOVISpecObject.h"
#include "ZOVIThick.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSmoothingServices.h"

// Adds to the thickness what the build and the parameter publisher ask of it. The automatic mode
// sits in a plain member that starts at 0, while the thickness parameter and smoothing values are
// reached through the feature's attributes.
class ZOVPrtThickExt : public virtual ZOVIPrtThick {
  ZOVDeclareClass;

 public:
  // Getter and setter return the mode itself, not a status, so callers read the output argument.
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
  // An existing deviation parameter ends the call at once, so repeating it does not reset a
  // deviation already changed.
  if (thick && SUCCEEDED(thick->GetMaxDeviationParm(existing)) && existing) return 0;
  return ZOVPrtInitSmoothingAttributes(ZOVISpecObject_var(GetImpl()), ZOVKeySetPym::GetKeyThicknessSmoothing(),
                                       ZOVKeySetPym::GetKeyThicknessMaxDeviation(), nullptr);
}
