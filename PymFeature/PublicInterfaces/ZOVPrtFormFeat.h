#ifndef ZOVPrtFormFeat_h
#define ZOVPrtFormFeat_h
// Spec-object class of the form features (they add or remove material): ZOVPrtShapeFeat with a
// scope setter that does nothing.
#include "ZOVPrtShapeFeat.h"

class ZOV_EXPORT ZOVPrtFormFeat : public ZOVPrtShapeFeat {
  ZOVDeclareClass;

 public:
  ZOVPrtFormFeat();
  ~ZOVPrtFormFeat() override;
  HRESULT SetScope(ZOVBrpScope* iScope) override;
};

#endif
