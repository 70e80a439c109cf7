#ifndef ZOVMfErrUpdate_h
#define ZOVMfErrUpdate_h
// The update error: what a failed build reports to the host, set on the feature
// (ZOVIUpdateError), with its diagnostic and the features at fault ("sick" features).
#include "ZOVError.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVMfErrUpdate : public ZOVError {
  ZOVDeclareError(ZOVMfErrUpdate, ZOVError)
 public:
  ZOVMfErrUpdate();
  // Error of a message key of a catalog (default "ZOVPrtErrorMsg").
  explicit ZOVMfErrUpdate(const char* iMsgId, const char* iCatalog = "ZOVPrtErrorMsg", long iId = 0);
  ~ZOVMfErrUpdate() override;

  void SetDiagnostic(const ZOVUnicodeString& iDiagnostic);
  // The diagnostic with its level (1: the failure of the feature's own build).
  void SetDiagnostic(int iLevel, const ZOVUnicodeString& iDiagnostic) {
    _level = iLevel;
    SetDiagnostic(iDiagnostic);
  }
  // The level given with the diagnostic, 0 when none was.
  int GetDiagnosticLevel() const { return _level; }
  // The diagnostic given, else the catalog message of the key (with its parameters).
  ZOVUnicodeString GetDiagnostic() const;
  int HasDiagnostic() const { return HasExplicitMessage() ? 1 : 0; }

  // Features at fault, in order, each once.
  void AddSickFeature(ZOVBaseUnknown* iFeature);
  int GetSickFeatureCount() const;
  ZOVISpecObject_var GetSickFeature(int iPosition) const;
  void ListSickFeatures(ZOVListValZOVISpecObject_var& ioList) const;
  // Drops the references to the sick features.
  void ClearSickFeatures();

  // The topology where an operator located the failure (bodies and cells, each once, in order),
  // kept for its display.
  void AddFaultLocation(ZOVBaseUnknown* iBodyOrCell);
  int GetFaultLocationCount() const;
  ZOVBaseUnknown_var GetFaultLocation(int iPosition) const;

 private:
  ZOVListValZOVBaseUnknown_var* _sick = nullptr;
  ZOVListValZOVBaseUnknown_var* _located = nullptr;
  int _level = 0;
};

#endif
