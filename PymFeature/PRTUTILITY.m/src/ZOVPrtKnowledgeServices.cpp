// General services on knowledge parameters: lookup by old and new keys, ratio formulas, names.
#include "ZOVPrtKnowledgeServices.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMsgCatalog.h"
#include "ZOVPrtHybridSpecServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSpecObject.h"
#include "ZOVVogLiterals.h"
#include "ZOVVogServices.h"
#include "ZOVZARNError.h"

namespace {
// The spec object held under the key, or NULL_var when the attribute is missing, holds no value
// or holds no object.
ZOVISpecObject_var ObjectUnder(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey) {
  ZOVISpecObject_var object;
  if (!iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return object;
  ZOVTry { object = iAccess->GetSpecObject(iKey, 0); }
  ZOVCatch(ZOVSpecAttrError, e) { e->Flush(); }
  ZOVEndTry;
  return object;
}

// Raises a knowledge error in a block of its own; nothing while the manager is unavailable.
void RaiseKnowledgeMessage(const ZOVUnicodeString& iMessage, ZOVBaseUnknown* iObjectAtFault, int iSeverity) {
  ZOVLifErrorManager* manager = ZOVLifErrorManager::Instance();
  if (!manager) return;
  manager->BeginErrorBlock();
  ZOVZARNError* error = new ZOVZARNError(iMessage, iObjectAtFault, iSeverity, " ", " ");
  manager->ErrorThrow(error);
  manager->EndErrorBlock(1);
  error->Release();
}

// Raises a knowledge error of the part library's catalog with the parameter at fault.
void RaiseKnowledgeError(const ZOVUnicodeString& iMessage, ZOVIVogParm* iParm) { RaiseKnowledgeMessage(iMessage, iParm, 2); }

// The formula body of a ratio, compared exactly; empty for any other ratio.
const char* FormulaBody(double iRatio) {
  if (iRatio == 1.0) return "a1*1";
  if (iRatio == 0.5) return "a1*0.5";
  if (iRatio == -0.5) return "-0.5*a1";
  return "";
}

// Ends a tie: the relation stops driving the parameter and leaves the relation set.
void Release(ZOVIVogRelation* iRelation) {
  iRelation->SetState(3);
  ZOVVogServices::RemoveFromRelationSet(iRelation);
}
}  // namespace

HRESULT GetParamFromKeys(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iOldKey, ZOVISpecAttrKey* iNewKey,
                         ZOVIVogParm** oParm, unsigned char iUseNewKey) {
  if (!iAccess || !iOldKey || !iNewKey || !oParm) return E_INVALIDARG;
  *oParm = nullptr;
  ZOVISpecObject_var old = ObjectUnder(iAccess, iOldKey);
  if (old) return old->QueryInterface(ZOVIVogParm::ClassId(), reinterpret_cast<void**>(oParm));
  // The literal of a valued newer attribute, as made by its owner (never made here).
  if (!iUseNewKey || !iAccess->HasAttribute(iNewKey) || !iAccess->TestAttributeValue(iNewKey)) return S_FALSE;
  ZOVIVogParm_var parm = ZOVVog_GetParm(iAccess, iNewKey, 0);
  if (!parm) return E_FAIL;
  *oParm = parm.Detach();
  return S_OK;
}

HRESULT ComputeAndValuateParm(ZOVIVogParm_var& iRefParm, ZOVIVogParm_var& ioParm, double& ioRatio,
                              ZOVISpecObject_var& iFeature, unsigned char iMode) {
  HRESULT status = E_FAIL;
  if (!ioParm || !iRefParm || !iFeature) return status;
  ZOVIContainer_var container = iFeature->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  if (!prtContainer) return status;

  // An existing formula on the same reference is the tie already; another one goes.
  ZOVIVogRelation_var current = ioParm->GetRelation();
  if (current) {
    ZOVListValZOVIVogParm_var inputs;
    current->GetInParameters(inputs);
    if (inputs.Size() > 0) {
      if (inputs.Locate(iRefParm) > 0) return S_OK;
      current->Remove();
    }
  }

  ZOVIVogRelationFactory_var factory(container.get());
  ZOVISpecObject_var part = prtContainer->GetPart();
  ZOVIParmPublisher_var publisher(part.get());
  if (!publisher || !factory) return status;

  ZOVListValZOVIVogParm_var inputs;
  inputs.Append(iRefParm);
  ZOVIParmAsStored_var refStored(iRefParm.get());
  double refValue = refStored ? refStored->ValueStored() : 0.0;
  if (refValue < 0.0) ioRatio = -0.5;

  ZOVIVogRelation_var formula = factory->CreateFormula("", "", "", ioParm, inputs, FormulaBody(ioRatio), nullptr,
                                                       ZOVVog::False);
  ZOVIParmValuator_var valuator(formula.get());
  if (valuator) ioParm->SetValuator(valuator, ZOVVog::True);

  ZOVIVogRelation_var relation = ioParm->GetRelation();
  if (!relation) return status;
  ZOVVogServices::AddToCurrentRelationSet(relation, nullptr);
  relation->Evaluate();

  ZOVUnicodeString message;
  bool error = false;
  if (!relation->IsValid()) {
    if (iMode == 1) {
      message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtPattInp29");
      error = true;
    }
    Release(relation);
  } else {
    relation->SetState(1);
    status = S_OK;
    if (iMode == 0) Release(relation);
    ZOVIParmAsStored_var stored(ioParm.get());
    int check = stored ? stored->CheckStoredValue(refValue * ioRatio) : ZOVVogCheckOK;
    ZOVListValZOVUnicodeString params;
    params.Append(ioParm->GetName());
    // Below the range: "PrtPattInp33"; above it, or no value of the parameter's kind: "PrtPattInp32".
    if (check == ZOVVogCheckBelowStrict || check == ZOVVogCheckBelowInclusive)
      message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtPattInp33", params);
    else if (check != ZOVVogCheckOK)
      message = ZOVMsgCatalog::BuildMessage(ZOVPrtErrorCatalog, "PrtPattInp32", params);
    error = check != ZOVVogCheckOK;
  }
  if (error) RaiseKnowledgeError(message, ioParm);
  return status;
}

void RenameParam(ZOVIVogParm_var& ioParm, ZOVUnicodeString& ioName, int& iNumber) {
  if (!ioParm) return;
  if (iNumber != 0) {
    ZOVUnicodeString number;
    number.BuildFromNum(iNumber);
    ioName = ioName + "##" + number + "##";
  }
  int state = ioParm->GetAccessLevel();
  ioParm->SetAccessLevel(ZOVVogAccessFull);
  ioParm->Rename(ioName);
  ioParm->SetAccessLevel(state);
}

void AppendNumToParam(ZOVIVogParm_var& ioParm, ZOVUnicodeString& iName, int& ioNumber) {
  ZOVPrtHybridSpecServices::AppendNumToParm(ioParm, iName, ioNumber);
}

void GetDigitFromParamName(const ZOVUnicodeString& iName, int& oNumber) {
  ZOVPrtHybridSpecServices::GetDigitFromParmName(iName, oNumber);
}

void ConvertToNLS(const ZOVString& iCatalog, const ZOVString& iKey, ZOVUnicodeString& oText) {
  oText = ZOVMsgCatalog::BuildMessage(iCatalog.CastToCharPtr(), iKey.CastToCharPtr(), ZOVListValZOVUnicodeString(),
                                      iKey.CastToCharPtr());
  if (oText.IsNull()) oText = iKey.ToUnicode();
}

ZOVISpecObject_var GetHeldObject(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVISpecObject_var();
  return iAccess->GetSpecObject(iKey);
}

int GetAttributeInteger(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  int value = 0;
  if (iAccess && iKey && iAccess->HasAttribute(iKey)) iAccess->GetIntegerValue(iKey, value);
  return value;
}

HRESULT SetAttributeInteger(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iValue) {
  return iAccess && iKey ? iAccess->SetInteger(iKey, iValue) : E_FAIL;
}

double GetHeldParmStoredValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  ZOVIParmAsStored_var stored(GetHeldObject(iAccess, iKey).get());
  return stored ? stored->ValueStored() : 0.0;
}

void SetHeldParmStoredValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, double iValue) {
  ZOVIParmAsStored_var stored(GetHeldObject(iAccess, iKey).get());
  if (stored) stored->ValuateStored(iValue);
}

HRESULT GetHeldParmStoredValue(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, double& oValue) {
  oValue = 0.0;
  ZOVIParmAsStored_var stored(GetHeldObject(iAccess, iKey).get());
  if (!stored) return E_FAIL;
  oValue = stored->ValueStored();
  return S_OK;
}

HRESULT GetHeldParm(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, ZOVIVogParm_var& oParm) {
  ZOVISpecObject_var parm = GetHeldObject(iAccess, iKey);
  if (!parm) return E_FAIL;
  oParm = ZOVIVogParm_var(parm.get());
  return S_OK;
}

HRESULT ValuateHeldParmStored(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, double iValue) {
  ZOVIParmAsStored_var stored(GetHeldObject(iAccess, iKey).get());
  return stored ? stored->ValuateStored(iValue) : E_FAIL;
}

void ZOVPrtRaiseKnowledgeError(const char* iKey, ZOVBaseUnknown* iObjectAtFault, int iSeverity,
                               const ZOVListVal<ZOVUnicodeString>& iParameters) {
  RaiseKnowledgeMessage(ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", iKey, iParameters, ""),
                        iObjectAtFault, iSeverity);
}

HRESULT SetOptionalBoolean(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, int iValue) {
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey)) return E_FAIL;
  const bool value = iValue == 1;
  if (iAccess->TestAttributeValue(iKey)) {
    if (iValue == 0) return iAccess->UnsetAttributeValue(iKey), 0;
    if ((iAccess->GetBoolean(iKey) != 0) == value) return E_FAIL;
  } else if (iValue == 0) {
    return E_FAIL;
  }
  iAccess->SetBoolean(iKey, value ? 1 : 0);
  return 0;
}

ZOVISpecObject_var ZOVPrtUserFeatureAbove(ZOVBaseUnknown* iFeature) {
  for (ZOVISpecObject_var f(iFeature); f; f = f->GetFather())
    if (ZOVIUdfFeatureUser_var(f.get())) return f;
  return ZOVISpecObject_var();
}

HRESULT ZOVPrtKnowledgeServices::CreateAngle(ZOVIVogParm_var& oParm, const ZOVUnicodeString& iName,
                                             const ZOVISpecObject_var& iOwner, double iValue) {
  oParm = NULL_var;
  if (!iOwner) return E_FAIL;
  ZOVIVogParmFactory_var factory(iOwner->GetFeatContainer().get());
  if (!factory) return E_FAIL;
  oParm = factory->CreateAngle(iName, iValue);
  return oParm ? S_OK : E_FAIL;
}

void ZOVPrtKnowledgeServices::GiveLengthRange(const ZOVISpecObject_var& iOwner, const ZOVIVogParm_var& iParm,
                                              double iStep, double iDefault) {
  ZOVIVogParmFactory_var factory(iOwner ? iOwner->GetFeatContainer().get() : nullptr);
  ZOVIParmManipulator_var range = factory && iParm ? factory->CreateParmManipulator() : ZOVIParmManipulator_var();
  if (!range) return;
  range->SetBounds(0.0, 1, 0.0, 0);
  range->SetStep(iStep);
  range->SetDefaultValue(iDefault);
  iParm->SetManipulator(range.get());
}

ZOVIVogParm_var ZOVPrtKnowledgeServices::GetOrCreateSetBackValueParameter(const ZOVISpecObject_var& iFeature) {
  ZOVIDescendants_var children(iFeature.get());
  ZOVListValZOVISpecObject_var held;
  if (children) children->GetDirectChildren(nullptr, held);
  for (int i = 1; i <= held.Size(); ++i) {
    ZOVIVogParm_var parm(held[i].get());
    if (parm && parm->GetName() == ZOVUnicodeString(strSetBackValue)) return parm;
  }
  ZOVIVogParmFactory_var factory(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  ZOVIVogParm_var made = factory ? factory->CreateLength(strSetBackValue, 6.0) : ZOVIVogParm_var();
  if (!made) return made;
  GiveLengthRange(iFeature, made, 1.0, 10.0);
  if (children) children->AddChild(ZOVISpecObject_var(made.get()).get());
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(made.get()))
    stored->ValuateStored(ZOVExtremeScaleServices::ScaleTheValue(10.0, iFeature.get()));
  return made;
}
