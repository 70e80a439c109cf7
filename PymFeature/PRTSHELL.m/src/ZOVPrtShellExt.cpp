// The shell's data of the part library: the automatic non-offset mode, the inside and outside
// thickness parameters, and the smoothing attributes made when missing.
#include "ZOVClassMacros.h"
#include "ZOVIPrtShell.h"
#include "ZOVIShell.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtSmoothingServices.h"

// Works beside ZOVPrtShell on the same "Shell" feature: GetImpl() leads to that object, whose
// attributes hold the thickness parameters.
class ZOVPrtShellExt : public virtual ZOVIPrtShell {
  ZOVDeclareClass;

 public:
  // Getter and setter return the mode itself, not a status, so a result of 1 is no error.
  int GetAutomaticNonOffsetMode(int& oMode) override { return oMode = m_AutomaticNonOffsetMode; }
  int SetAutomaticNonOffsetMode(int& iMode) override { return m_AutomaticNonOffsetMode = iMode; }
  HRESULT GetInsideThicknessParm(ZOVIVogParm_var& oParm) override { return Parm(ZOVKeySetPym::GetKeyShellIntOffset(), oParm); }
  HRESULT GetOutsideThicknessParm(ZOVIVogParm_var& oParm) override { return Parm(ZOVKeySetPym::GetKeyShellExtOffset(), oParm); }
  HRESULT InitSmoothingAttributes() override {
    ZOVIShell_var shell(GetImpl());
    ZOVIVogParm_var existing;
    // An existing maximum deviation parameter is taken as proof that the attributes were already
    // made, and nothing more is checked.
    if (shell && SUCCEEDED(shell->GetMaxDeviationParm(existing)) && existing) return 0;
    return ZOVPrtInitSmoothingAttributes(ZOVISpecObject_var(GetImpl()), ZOVKeySetPym::GetKeyShellSmoothing(),
                                         ZOVKeySetPym::GetKeyShellMaxDeviation(), ZOVKeySetPym::GetKeyShellConstantThickness());
  }

 private:
  // On failure oParm is not written and keeps what the caller had in it.
  HRESULT Parm(ZOVISpecAttrKey* iKey, ZOVIVogParm_var& oParm) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var parm = access ? GetHeldObject(access, iKey) : ZOVISpecObject_var();
    if (!parm) return E_FAIL;
    oParm = ZOVIVogParm_var(parm.get());
    return 0;
  }
  // Kept in this object, not in an attribute. With the initial 0, BuildShell adds no ignored faces
  // after a failed run; 1 enables it.
  int m_AutomaticNonOffsetMode = 0;
};

ZOVImplementClass(ZOVPrtShellExt, DataExtension, ZOVIPrtShell, "Shell");
ZOVImplementBOA(ZOVIPrtShell, ZOVPrtShellExt);
