// Keeps the records of one operator run for comparison with the next, and lets result records
// withdraw their bodies from the geometry factory.
#define ZOV_FRAMEWORK_NAME "PartInterfaces"
// The operator manager and the base of its result records.
#include "ZOVPrtOperatorManager.h"

#include "ZOVGeoFactory.h"
#include "ZOVISpecObject.h"

ZOVPrtOperatorManager::ZOVPrtOperatorManager(const ZOVISpecObject_var& iFeature)
    : _feature(iFeature ? iFeature->GetBaseObject() : nullptr) {}

ZOVPrtOperatorManager::~ZOVPrtOperatorManager() { SetReference(nullptr, nullptr); }

void ZOVPrtOperatorManager::SetReference(ZOVPrtOpMngmentInput* iInput, ZOVPrtOpMngmentResult* iResult) {
  // The new pair is in place before the old records are deleted, so their destructors cannot find
  // the manager pointing to a deleted record.
  ZOVPrtOpMngmentInput* oldInput = _input;
  ZOVPrtOpMngmentResult* oldResult = _result;
  _input = iInput;
  _result = iResult;
  if (oldInput && oldInput != iInput) delete oldInput;
  if (oldResult && oldResult != iResult) delete oldResult;
}

int ZOVPrtOperatorManager::IdenticalInput(const ZOVPrtOpMngmentInput* iInput) const {
  if (!iInput || !_input) return 0;
  return iInput->IsIdentical(_input) ? 1 : 0;
}

void ZOVPrtOpMngmentResult::RemoveBody(void* iBody) {
  ZOVBody* body = static_cast<ZOVBody*>(iBody);
  if (!body) return;
  // The handle keeps the body alive through the check and the removal.
  ZOVBody_var held(body);
  if (IsBodyUsedElsewhere(held)) return;
  ZOVGeoFactory* factory = body->GetFactory();
  if (factory && factory->Contains(body)) factory->Remove(body);
}

int ZOVPrtOpMngmentResult::IsBodyUsedElsewhere(const ZOVBody_var&) { return 0; }
