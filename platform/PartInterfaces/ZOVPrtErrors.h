#ifndef ZOVPrtErrors_h
#define ZOVPrtErrors_h
// Error classes of the part library, messages of the catalog "ZOVPrtErrorMsg".
//
// Hierarchy:
//   ZOVError
//   +- ZOVMfErrUpdate                   the update error a failed build reports
//   |  +- ZOVPrtInputError              bad input of a feature (keys PrtInp..., and the families)
//   |     +- ZOVPrtFilletInputError, ZOVPrtPrismInputError, ... (one per feature family)
//   +- ZOVPrtInternalError              internal failure (keys PrtInt...)
// Input errors are update errors: wherever a build catches ZOVMfErrUpdate to set it on the
// feature, an input error is caught too, so none leaves a build unset. Internal errors are no
// update errors: the builds convert them into a new ZOVMfErrUpdate carrying their message (and
// the update engine converts any other error that escapes a build the same way).
//
// An error is made from its message key alone; its identifier is the key's (ZOVPrtErrorIdOfKey).
#include "ZOVMfErrUpdate.h"
#include "ZOVPrtStartUpNames.h"

// 0x20000 plus the key's number read as hexadecimal digits ("PrtFilletInp39" -> 0x20039),
// 0x30000 plus it for the profile keys ("PrtProfileInp1" -> 0x30001), 0x200000 plus it for the
// boolean keys 23 and 25 and the revolution, sweep and remove-face keys 10 and 11
// ("PrtBooleanInp25" -> 0x200025); 0 for a key without number. A site that reports another
// identifier sets it on the error (SetId).
ZOV_EXPORT long ZOVPrtErrorIdOfKey(const char* iMsgKey);

// The error with the identifier a site reports instead of its key's.
template <class Error>
Error* ZOVPrtWithId(Error* iError, long iId) {
  iError->SetId(iId);
  return iError;
}

class ZOV_EXPORT ZOVPrtInputError : public ZOVMfErrUpdate {
  ZOVDeclareError(ZOVPrtInputError, ZOVMfErrUpdate)
 public:
  explicit ZOVPrtInputError(const char* iMsgKey = "PrtInp1");
};

class ZOV_EXPORT ZOVPrtInternalError : public ZOVError {
  ZOVDeclareError(ZOVPrtInternalError, ZOVError)
 public:
  explicit ZOVPrtInternalError(const char* iMsgKey = "PrtInt1");
};

#define ZOV_PRT_INPUT_ERROR_FAMILIES(X)                                                           \
  X(ZOVPrtFilletInputError) X(ZOVPrtSketchInputError) X(ZOVPrtProfileInputError)                  \
  X(ZOVPrtPrismInputError) X(ZOVPrtSweepInputError) X(ZOVPrtHoleInputError) X(ZOVPrtCloseInputError) \
  X(ZOVPrtPatternInputError) X(ZOVPrtRevolInputError) X(ZOVPrtLimitInputError)                   \
  X(ZOVPrtThreadInputError) X(ZOVPrtSolidCombineInputError) X(ZOVPrtShellInputError)             \
  X(ZOVPrtThicknessInputError) X(ZOVPrtBooleanInputError) X(ZOVPrtSplitInputError)               \
  X(ZOVPrtRemoveFaceInputError) X(ZOVPrtStiffenerInputError) X(ZOVPrtOffsetInputError)

#define ZOV_DECLARE_PRT_FAMILY_ERROR(Cls)                                        \
  class ZOV_EXPORT Cls : public ZOVPrtInputError {                               \
    ZOVDeclareError(Cls, ZOVPrtInputError)                                       \
   public:                                                                       \
    explicit Cls(const char* iMsgKey = "PrtInp1") : ZOVPrtInputError(iMsgKey) {} \
  };
ZOV_PRT_INPUT_ERROR_FAMILIES(ZOV_DECLARE_PRT_FAMILY_ERROR)
#undef ZOV_DECLARE_PRT_FAMILY_ERROR

#endif
