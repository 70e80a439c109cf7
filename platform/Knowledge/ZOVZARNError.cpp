/*
 * Collects knowledge errors in a bounded report instead of throwing them. ErrorThrow puts an error
 * in the pending list while a block is open and straight into the report otherwise; closing the
 * outermost block moves the pending errors to the report or releases them. Both lists own one
 * reference per error.
 */
#include "ZOVZARNError.h"

#include "ZOVMsgCatalog.h"

namespace {
const size_t kMaxReport = 1000;  // oldest errors go beyond this
}

ZOVZARNError::ZOVZARNError(const ZOVUnicodeString& iMessage, ZOVBaseUnknown* iObjectAtFault, int iSeverity,
                           const ZOVUnicodeString& iSource1, const ZOVUnicodeString& iSource2)
    : _object(iObjectAtFault), _severity(iSeverity), _source1(iSource1), _source2(iSource2) {
  SetNLSMessage(iMessage);
  if (_object) _object->AddRef();
}

ZOVZARNError::~ZOVZARNError() {
  if (_object) _object->Release();
}

ZOVZARNErrorManagerBase::~ZOVZARNErrorManagerBase() {
  for (ZOVZARNError* e : _pending) e->Release();
  ClearErrors();
}

void ZOVZARNErrorManagerBase::BeginErrorBlock() { ++_depth; }

void ZOVZARNErrorManagerBase::EndErrorBlock(int iKeep) {
  if (_depth <= 0) return;
  // The iKeep of an inner block has no effect: after an inner end with 0 and an outer end with 1,
  // the errors of both are kept.
  if (--_depth > 0) return;
  std::vector<ZOVZARNError*> pending;
  pending.swap(_pending);
  for (ZOVZARNError* e : pending) {
    if (iKeep) {
      // The pending list's reference passes to the report, so none is added.
      _kept.push_back(e);
    } else {
      e->Release();
    }
  }
  // A block can add many errors at once: 1000 kept plus 5 new ones drops the 5 oldest.
  while (_kept.size() > kMaxReport) {
    _kept.front()->Release();
    _kept.erase(_kept.begin());
  }
}

void ZOVZARNErrorManagerBase::ErrorThrow(ZOVZARNError* iError) {
  if (!iError) return;
  // This reference is the manager's own; the caller still releases its own.
  iError->AddRef();
  if (_depth > 0) {
    _pending.push_back(iError);
    return;
  }
  _kept.push_back(iError);
  if (_kept.size() > kMaxReport) {
    _kept.front()->Release();
    _kept.erase(_kept.begin());
  }
}

ZOVZARNError* ZOVZARNErrorManagerBase::GetError(int iPosition) const {
  if (iPosition < 1 || iPosition > (int)_kept.size()) return nullptr;
  return _kept[iPosition - 1];
}

void ZOVZARNErrorManagerBase::ClearErrors() {
  std::vector<ZOVZARNError*> kept;
  kept.swap(_kept);
  for (ZOVZARNError* e : kept) e->Release();
}

namespace {
int& Available() {
  static int a = 1;
  return a;
}
}  // namespace

ZOVLifErrorManager* ZOVLifErrorManager::Instance() {
  // Never deleted, so errors still in the report are not released at exit.
  static ZOVLifErrorManager* m = new ZOVLifErrorManager;  // lives with the process
  return Available() ? m : nullptr;
}

void ZOVLifErrorManager::SetAvailable(int iAvailable) { Available() = iAvailable ? 1 : 0; }

void ZOVVogRaiseKnowledgeError(const char* iKey, const ZOVUnicodeString& iParameter, ZOVBaseUnknown* iObjectAtFault,
                               int iSeverity) {
  ZOVLifErrorManager* mgr = ZOVLifErrorManager::Instance();
  if (!mgr || !iKey) return;
  ZOVListVal<ZOVUnicodeString> params;
  params.Append(iParameter);
  ZOVUnicodeString message = ZOVMsgCatalog::BuildMessage("ZOVKnowledge", iKey, params, iKey);
  ZOVZARNError* err = new ZOVZARNError(message, iObjectAtFault, iSeverity, " ", " ");
  err->SetNLSMessageId(iKey);
  err->SetMsgCatalog("ZOVKnowledge");
  err->AddNLSParameter(iParameter);
  // If the caller already has a block open, this one is nested, and the error waits for the outer
  // block's end to be kept or dropped.
  mgr->BeginErrorBlock();
  mgr->ErrorThrow(err);
  mgr->EndErrorBlock(1);
  err->Release();
}
