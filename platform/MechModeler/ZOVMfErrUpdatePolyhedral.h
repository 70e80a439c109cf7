#ifndef ZOVMfErrUpdatePolyhedral_h
#define ZOVMfErrUpdatePolyhedral_h
// Update error of a build that met polyhedral (tessellated) input, with the kind of the problem
// (such as "TopObInMixPolyExactInputs": a polyhedral and an exact body mixed).
#include "ZOVMfErrUpdate.h"

class ZOV_EXPORT ZOVMfErrUpdatePolyhedral : public ZOVMfErrUpdate {
  ZOVDeclareError(ZOVMfErrUpdatePolyhedral, ZOVMfErrUpdate)
 public:
  explicit ZOVMfErrUpdatePolyhedral(const char* iTypeError, const char* iMsgId = "MfErrUpdate",
                                    const char* iCatalog = "ZOVPrtErrorMsg", long iId = 0);
  ~ZOVMfErrUpdatePolyhedral() override;

  const ZOVUnicodeString& GetTypeError() const { return _type; }
  // The kind of a polyhedral update error; empty for any other error and for null.
  static ZOVUnicodeString GetPolyhdralTypeError(const ZOVError* iError);

 private:
  ZOVUnicodeString _type;
};

#endif
