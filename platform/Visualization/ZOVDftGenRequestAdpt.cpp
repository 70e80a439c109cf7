// Adapter base of the drafting generation's requests.
#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVDftGenRequestAdpt.h"

ZOVImplementAbstractClass(ZOVDftGenRequestAdpt, Implementation, ZOVBaseUnknown, "ZOVNull");

ZOVDftGenRequestAdpt::ZOVDftGenRequestAdpt() = default;
ZOVDftGenRequestAdpt::ZOVDftGenRequestAdpt(const ZOVDftGenRequestAdpt& iOther) : ZOVBaseUnknown() { (void)iOther; }
ZOVDftGenRequestAdpt& ZOVDftGenRequestAdpt::operator=(const ZOVDftGenRequestAdpt&) { return *this; }
ZOVDftGenRequestAdpt::~ZOVDftGenRequestAdpt() = default;

HRESULT ZOVDftGenRequestAdpt::GetSymbolicRep(ZOVBaseUnknown*, ZOVBaseUnknown_var& oRep) {
  oRep = ZOVBaseUnknown_var();
  return E_NOTIMPL;
}

HRESULT ZOVDftGenRequestAdpt::ReleaseTmpGeomety() { return E_NOTIMPL; }
