#ifndef ZOVPrtKnowledgeServices_h
#define ZOVPrtKnowledgeServices_h
// General services on the knowledge parameters of features: finding a parameter stored under an
// old or a new attribute key, tying a parameter to a reference parameter by a ratio formula, and
// naming, numbering and translating parameter names. None of them keeps state.
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVString.h"

// The parameter of a feature held under the old key, or else, when iUseNewKey is set and the new
// key's attribute is valued, the literal parameter made for that attribute.
//   E_INVALIDARG  a null argument (*oParm untouched);
//   status of the ZOVIVogParm query of the object under the old key, when there is one;
//   S_FALSE       nothing under the old key and the new key not to be used, missing or unvalued;
//   S_OK          the new key's parameter, with one reference for the caller;
//   E_FAIL        no literal parameter was made for the new key.
// *oParm is null unless a parameter is handed out.
ZOV_EXPORT HRESULT GetParamFromKeys(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iOldKey, ZOVISpecAttrKey* iNewKey,
                                    ZOVIVogParm** oParm, unsigned char iUseNewKey);

// Making parameters for a feature.
class ZOV_EXPORT ZOVPrtKnowledgeServices {
 public:
  // An angle parameter of that name and value, made by the parameter factory of the owner's
  // container (the owner keeps no link to it). E_FAIL, oParm null, without owner, container, factory
  // or parameter.
  static HRESULT CreateAngle(ZOVIVogParm_var& oParm, const ZOVUnicodeString& iName, const ZOVISpecObject_var& iOwner,
                             double iValue);
  // Gives the parameter a range from 0.0 (included, no upper bound) with that step and default value,
  // made by the parameter factory of the owner's container; nothing without factory or parameter.
  static void GiveLengthRange(const ZOVISpecObject_var& iOwner, const ZOVIVogParm_var& iParm, double iStep,
                              double iDefault);
  // The feature's setback value parameter: its parameter child named strSetBackValue, else a new
  // length made its child, with a range (step 1.0, default 10.0) and the stored value 10 at the
  // model's scale. Empty without parameter factory.
  static ZOVIVogParm_var GetOrCreateSetBackValueParameter(const ZOVISpecObject_var& iFeature);
};

// Makes ioParm follow iRefParm by a formula chosen from the ratio: 1.0 "a1*1", 0.5 "a1*0.5",
// -0.5 "-0.5*a1" (any other ratio gives an empty, failing formula). A negative stored value of
// the reference makes the ratio -0.5 (ioRatio is changed). The formula lives in the container of
// iFeature. Mode 1 keeps the formula driving the parameter; mode 0 valuates once and takes the
// formula out of the relation set (the parameter keeps its value, undriven).
//   S_OK    tied (or already tied to iRefParm by its current formula, left in place);
//   E_FAIL  a null parameter or feature, no container, relation factory or part publisher, or the
//           formula failed (then always taken out of the relation set).
// Failures are reported as knowledge errors through the knowledge error manager: "PrtPattInp29"
// (mode 1, the formula does not evaluate), "PrtPattInp32" / "PrtPattInp33" (the value is above /
// below what the parameter accepts; the parameter's name as message parameter).
ZOV_EXPORT HRESULT ComputeAndValuateParm(ZOVIVogParm_var& iRefParm, ZOVIVogParm_var& ioParm, double& ioRatio,
                                         ZOVISpecObject_var& iFeature, unsigned char iMode);

// Renames the parameter to ioName, numbered when iNumber is not 0: ioName itself becomes
// ioName + "##" + iNumber + "##". The rename is made whatever the parameter's access level, which
// is given back afterwards. Nothing happens for a null parameter.
ZOV_EXPORT void RenameParam(ZOVIVogParm_var& ioParm, ZOVUnicodeString& ioName, int& iNumber);

// Renames the parameter with the name and the next number (ZOVPrtHybridSpecServices::AppendNumToParm).
ZOV_EXPORT void AppendNumToParam(ZOVIVogParm_var& ioParm, ZOVUnicodeString& iName, int& ioNumber);

// The number a numbered parameter name ends with, 0 for none (ZOVPrtHybridSpecServices).
// The object the key's attribute holds; empty without attribute access, attribute or value.
ZOV_EXPORT ZOVISpecObject_var GetHeldObject(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey);
// The stored value of the parameter the key's attribute holds; 0.0 without one.
ZOV_EXPORT double GetHeldParmStoredValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey);
// The integer of the key's attribute; 0 without attribute access or attribute.
ZOV_EXPORT int GetAttributeInteger(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey);
// Writes the integer; E_FAIL without attribute access or key.
ZOV_EXPORT HRESULT SetAttributeInteger(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iValue);
// Valuates as stored the parameter the key's attribute holds; nothing without one.
ZOV_EXPORT void SetHeldParmStoredValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, double iValue);
// The same three with a status, E_FAIL without such a parameter: its stored value (oValue 0 then),
// the parameter itself (oParm left as it was then), and the status of its valuation as stored.
ZOV_EXPORT HRESULT GetHeldParmStoredValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, double& oValue);
ZOV_EXPORT HRESULT GetHeldParm(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, ZOVIVogParm_var& oParm);
ZOV_EXPORT HRESULT ValuateHeldParmStored(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, double iValue);

// Writes a boolean attribute that may hold no value: 0 removes the value, 1 writes true, any other
// value false. E_FAIL without access or attribute, when 0 finds no value to remove or when the
// attribute already holds the boolean; else 0.
ZOV_EXPORT HRESULT SetOptionalBoolean(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iValue);

ZOV_EXPORT void GetDigitFromParamName(const ZOVUnicodeString& iName, int& oNumber);

// The message of the key in the catalog, without parameters; the key itself when the catalog or
// the key is missing or the message is empty.
ZOV_EXPORT void ConvertToNLS(const ZOVString& iCatalog, const ZOVString& iKey, ZOVUnicodeString& oText);

// Raises the knowledge error of the key of the part library's catalog "ZOVPrtErrorMsg" (with its
// message parameters) through the knowledge error manager, in a block of its own; the caller goes
// on. Nothing happens while the manager is unavailable.
ZOV_EXPORT void ZOVPrtRaiseKnowledgeError(const char* iKey, ZOVBaseUnknown* iObjectAtFault, int iSeverity,
                                          const ZOVListVal<ZOVUnicodeString>& iParameters = {});

// The nearest of the feature and its fathers that is a user feature (null when none): the object a
// feature's knowledge errors are said on inside a user feature.
ZOV_EXPORT ZOVISpecObject_var ZOVPrtUserFeatureAbove(ZOVBaseUnknown* iFeature);

#endif
