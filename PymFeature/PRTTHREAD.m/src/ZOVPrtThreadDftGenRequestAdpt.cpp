// Drafting generation adapter of threads: no contribution.
#include "ZOVPrtThreadDftGenRequestAdpt.h"

// Not made by the dictionary (no row): CreateItself answers null.
ZOVImplementAbstractClass(ZOVPrtThreadDftGenRequestAdpt, Implementation, ZOVDftGenRequestAdpt, "ZOVNull");

ZOVPrtThreadDftGenRequestAdpt::ZOVPrtThreadDftGenRequestAdpt() = default;
ZOVPrtThreadDftGenRequestAdpt::ZOVPrtThreadDftGenRequestAdpt(const ZOVPrtThreadDftGenRequestAdpt& iOther)
    : ZOVDftGenRequestAdpt(iOther) {}
// Assignment hands over to the base class and copies nothing else, just as the copy constructor
// does.
ZOVPrtThreadDftGenRequestAdpt& ZOVPrtThreadDftGenRequestAdpt::operator=(const ZOVPrtThreadDftGenRequestAdpt& iOther) {
  ZOVDftGenRequestAdpt::operator=(iOther);
  return *this;
}
ZOVPrtThreadDftGenRequestAdpt::~ZOVPrtThreadDftGenRequestAdpt() = default;

// Like the other requests below, this answers E_FAIL without touching its output, so the handle
// passed in keeps whatever it held. Callers must test the result and not the handle.
HRESULT ZOVPrtThreadDftGenRequestAdpt::GetSymbolicRep(ZOVBaseUnknown*, ZOVBaseUnknown_var&) { return E_FAIL; }
// There is no temporary geometry to release, yet the answer is still E_FAIL, so a failure here
// does not mean that something was left behind.
HRESULT ZOVPrtThreadDftGenRequestAdpt::ReleaseTmpGeomety() { return E_FAIL; }
HRESULT ZOVPrtThreadDftGenRequestAdpt::GetGenRequest(ZOVBaseUnknown_var&) { return E_FAIL; }
HRESULT ZOVPrtThreadDftGenRequestAdpt::GetResults(ZOVBaseUnknown_var&) { return E_FAIL; }
HRESULT ZOVPrtThreadDftGenRequestAdpt::GetLightResults(ZOVBaseUnknown_var&) { return E_FAIL; }
HRESULT ZOVPrtThreadDftGenRequestAdpt::GetTmpGeometry(ZOVBaseUnknown_var&) { return E_FAIL; }
