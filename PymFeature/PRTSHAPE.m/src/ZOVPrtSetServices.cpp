/*
 * Answers questions about sets: whether an object is one, which kind of tool it is, and whether
 * its type derives from "HybridBody".
 */
#include "ZOVPrtSetServices.h"

#include "ZOVILudTool.h"

ZOVISpecObject_var ZOVPrtSetServices::AsSet(const ZOVBaseUnknown_var& iObject) {
  ZOVILudTool_var tool(iObject.get());
  return tool ? ZOVISpecObject_var(iObject.get()) : ZOVISpecObject_var();
}

int ZOVPrtSetServices::KindOf(const ZOVISpecObject_var& iSet) {
  // An object that is not a tool is reported as kind 1.
  int kind = 1;
  ZOVILudTool_var tool(iSet.get());
  if (tool) tool->GetToolKind(kind);
  return kind;
}

bool ZOVPrtSetServices::IsHybridBody(const ZOVISpecObject_var& iSet) {
  return iSet && iSet->IsSubTypeOf("HybridBody");
}
