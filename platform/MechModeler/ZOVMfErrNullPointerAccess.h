#ifndef ZOVMfErrNullPointerAccess_h
#define ZOVMfErrNullPointerAccess_h
// The mechanical modeler's error for an object that is missing where one is required; its text
// names what was missing (as "ShapeFeature").
#include "ZOVError.h"

class ZOV_EXPORT ZOVMfErrNullPointerAccess : public ZOVError {
  ZOVDeclareError(ZOVMfErrNullPointerAccess, ZOVError)
 public:
  explicit ZOVMfErrNullPointerAccess(const char* iWhat = "")
      : ZOVError("MfErrNullPointerAccess", "ZOVMechanicalModeler", 0) {
    AddNLSParameter(ZOVUnicodeString(iWhat ? iWhat : ""));
    SetNLSMessage(ZOVUnicodeString(iWhat ? iWhat : ""));
  }
};

#endif
