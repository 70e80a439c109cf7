/*
 * Carries an update failure together with the features at fault and the bodies or cells where it
 * shows. Both lists are created on the first addition and owned by the error, so a null list means
 * empty. Positions run from 1, and one out of range gives a null handle.
 */
#include "ZOVMfErrUpdate.h"

#include "ZOVSpecObject.h"

ZOVMfErrUpdate::ZOVMfErrUpdate() : ZOVError("MfErrUpdate", "ZOVPrtErrorMsg", 0) {}
ZOVMfErrUpdate::ZOVMfErrUpdate(const char* iMsgId, const char* iCatalog, long iId) : ZOVError(iMsgId, iCatalog, iId) {}
ZOVMfErrUpdate::~ZOVMfErrUpdate() {
  delete _sick;
  delete _located;
}

void ZOVMfErrUpdate::SetDiagnostic(const ZOVUnicodeString& iDiagnostic) { SetNLSMessage(iDiagnostic); }

ZOVUnicodeString ZOVMfErrUpdate::GetDiagnostic() const {
  if (HasExplicitMessage()) return ZOVError::GetDiagnostic();
  return GetNLSMessage();
}

void ZOVMfErrUpdate::AddSickFeature(ZOVBaseUnknown* iFeature) {
  if (!iFeature) return;
  if (!_sick) _sick = new ZOVListValZOVBaseUnknown_var;
  // Reduced to the base object, so a feature added through two of its interfaces is listed once;
  // Locate gives 0 when absent.
  ZOVBaseUnknown_var base(iFeature->GetBaseObject());
  if (_sick->Locate(base) == 0) _sick->Append(base);
}

int ZOVMfErrUpdate::GetSickFeatureCount() const { return _sick ? _sick->Size() : 0; }

ZOVISpecObject_var ZOVMfErrUpdate::GetSickFeature(int iPosition) const {
  if (!_sick || iPosition < 1 || iPosition > _sick->Size()) return ZOVISpecObject_var();
  return ZOVSpecObject::Dispatch((*_sick)[iPosition]);
}

void ZOVMfErrUpdate::ListSickFeatures(ZOVListValZOVISpecObject_var& ioList) const {
  for (int i = 1; i <= GetSickFeatureCount(); ++i) {
    ZOVISpecObject_var s = GetSickFeature(i);
    // Entries that give no feature handle are skipped, so fewer may be appended than
    // GetSickFeatureCount tells.
    if (s) ioList.Append(s);
  }
}

// Fault locations stay; a later AddSickFeature creates the list anew.
void ZOVMfErrUpdate::ClearSickFeatures() {
  delete _sick;
  _sick = nullptr;
}

void ZOVMfErrUpdate::AddFaultLocation(ZOVBaseUnknown* iBodyOrCell) {
  if (!iBodyOrCell) return;
  if (!_located) _located = new ZOVListValZOVBaseUnknown_var;
  ZOVBaseUnknown_var located(iBodyOrCell);
  if (_located->Locate(located) == 0) _located->Append(located);
}

int ZOVMfErrUpdate::GetFaultLocationCount() const { return _located ? _located->Size() : 0; }

ZOVBaseUnknown_var ZOVMfErrUpdate::GetFaultLocation(int iPosition) const {
  if (!_located || iPosition < 1 || iPosition > _located->Size()) return ZOVBaseUnknown_var();
  return (*_located)[iPosition];
}
