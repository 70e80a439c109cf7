// Services of the boolean operations between bodies.
#include "ZOVPrtOperationServices.h"

#include "ZOVIPrtBooleanOperation.h"
#include "ZOVMechModNames.h"

namespace {
// The boolean operations pointing at the object (new list, deleted by the caller).
ZOVListValZOVBaseUnknown_var* OperationsPointingAt(ZOVISpecObject* iObject) {
  return iObject->InverseAttrLink(ZOVIPrtBooleanOperation::MetaObject()->IsA(), nullptr);
}
}  // namespace

ZOVISpecObject_var GetBooleanOperationOfSolidTool(const ZOVIMechanicalTool_var& iTool) {
  ZOVISpecObject_var operation;
  ZOVISpecObject_var tool(iTool);
  if (!tool) return operation;
  ZOVISpecObject_var father = tool->GetFather();
  ZOVIPrtBooleanOperation_var fatherOperation(father);
  if (fatherOperation) return father;

  ZOVListValZOVBaseUnknown_var* candidates = nullptr;
  ZOVISpecAttrAccess_var access(tool);
  ZOVISpecAttrKey* resultKey = ZOVSpecAttrKeyOf(MaResultOUT);
  int kind = access && access->HasAttribute(resultKey) ? access->GetAttrKind(resultKey) : tk_unknown;
  if ((kind == tk_specobject || kind == tk_component) && access->TestAttributeValue(resultKey)) {
    ZOVISpecObject_var result(access->GetObject(resultKey, 0));
    if (result) candidates = OperationsPointingAt(result);
  }
  if (!candidates || candidates->Size() == 0) {
    delete candidates;
    candidates = OperationsPointingAt(tool);
  }
  for (int i = 1; candidates && i <= candidates->Size() && !operation; ++i) {
    ZOVIPrtBooleanOperation_var candidate((*candidates)[i]);
    if (candidate && candidate->GetTool() == tool) operation = ZOVISpecObject_var(candidate);
  }
  delete candidates;
  return operation;
}
