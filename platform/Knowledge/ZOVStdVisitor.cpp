#define ZOV_FRAMEWORK_NAME "Knowledge"
#include "ZOVStdVisitor.h"

ZOVStdVisitor::ZOVStdVisitor(const IID& iInterface, ZOVListValZOVBaseUnknown_var& ioCollected, int iFlag)
    : _interface(iInterface), _collected(ioCollected), _flag(iFlag) {}

HRESULT ZOVStdVisitor::Visit(ZOVBaseUnknown* iObject) {
  ZOVBaseUnknown* answer = iObject ? iObject->QueryObject(_interface) : nullptr;
  if (!answer) return S_OK;
  ZOVBaseUnknown_var held;
  held.Attach(answer);
  if (_flag == 1)
    for (const ZOVBaseUnknown_var& c : _collected)
      if (c && c->IsEqual(answer)) return S_OK;
  _collected.Append(held);
  return S_OK;
}
