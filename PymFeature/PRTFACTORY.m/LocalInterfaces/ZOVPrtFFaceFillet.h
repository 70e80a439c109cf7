#ifndef ZOVPrtFFaceFillet_h
#define ZOVPrtFFaceFillet_h
// Creation of the fillets between face supports: the face-face fillet (its radius parameter, conic
// defaults and two supports) and the tritangent fillet (two supports and the face it removes). A
// creation that fails, a support refused among them, removes what it made and throws the error on.
#include "ZOVPrtFBase.h"

class ZOVPrtFFaceFillet : public ZOVPrtFBase {
 public:
  // Empty supports are left unset.
  ZOVISpecObject_var CreateFaceFillet(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstFace,
                                      const ZOVISpecObject_var& iSecondFace, double iRadius,
                                      const ZOVISpecObject_var& iDestination, int iContext);
  ZOVISpecObject_var CreateTritangentFillet(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iFirstFace,
                                            const ZOVISpecObject_var& iSecondFace,
                                            const ZOVISpecObject_var& iFaceToRemove,
                                            const ZOVISpecObject_var& iDestination, int iContext);
};

#endif
