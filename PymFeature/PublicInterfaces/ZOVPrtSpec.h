#ifndef ZOVPrtSpec_h
#define ZOVPrtSpec_h
// The spec-object class whose build runs the feature object's ZOVIShape build (and shape-only
// build); base of the spec-object extensions of the concrete solid features. Both answer 0 whatever
// the feature object answers; errors thrown by the feature object or its builder pass on.
#include "ZOVPrtShapeFeat.h"

class ZOV_EXPORT ZOVPrtSpec : public ZOVPrtShapeFeat {
  ZOVDeclareClass;

 public:
  ZOVPrtSpec();
  ~ZOVPrtSpec() override;
  int Build() override;
  int BuildShape() override;
};

#endif
