/*
 * Answers an update request by running the specification object's own Update and passing its
 * result back. Without a specification object UpdateShape raises a null access error instead of
 * returning a code, so a caller never gets a value for that case.
 */
#include "ZOVPrtShapeUpdExt.h"

#include "ZOVISpecObject.h"
#include "ZOVMfErrNullPointerAccess.h"
#include "ZOVMmrBftier.h"

ZOVImplementClass(ZOVPrtShapeUpdExt, BOAImplementation, ZOVIShapeUpdate, "MechanicalShapeFeature");
ZOVImplementBOA(ZOVIShapeUpdate, ZOVPrtShapeUpdExt);

namespace {
const char kSourceFile[] = "PymFeature/PRTSHAPE.m/src/ZOVPrtShapeUpdExt";
}

ZOVPrtShapeUpdExt::ZOVPrtShapeUpdExt() = default;
ZOVPrtShapeUpdExt::~ZOVPrtShapeUpdExt() = default;

int ZOVPrtShapeUpdExt::IsShapeUpdateDelegated() { return 0; }

int ZOVPrtShapeUpdExt::UpdateShape() {
  ZOVISpecObject_var spec(GetImpl());
  if (spec) return spec->Update(NULL_var);
  ZOVMmrBftier::ZyvaMmrBftier(33339, "ZOVMfRaise", 59, kSourceFile);
  ZOVError* error = new ZOVMfErrNullPointerAccess("ShapeFeature");
  error->SetFileLine(kSourceFile, 59);
  error->Raise();
  __builtin_unreachable();
}
