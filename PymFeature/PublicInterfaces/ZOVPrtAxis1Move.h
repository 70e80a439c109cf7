#ifndef ZOVPrtAxis1Move_h
#define ZOVPrtAxis1Move_h
// Moving an axis ("Axis1"): only an axis without direction element turns (its direction becomes a
// new Direction sub-feature); otherwise the element carries the direction and moves by itself.
#include "ZOVClassMacros.h"
#include "ZOVIMove.h"

class ZOV_EXPORT ZOVPrtAxis1Move : public virtual ZOVIMove {
  ZOVDeclareClass;

 public:
  ZOVPrtAxis1Move();
  ~ZOVPrtAxis1Move() override;

  HRESULT Move(const ZOVMathTransformation& iTransformation) override;
  // The direction element (or what it moves when it answers ZOVIMove and the switch
  // analysis_mirror_as_spec is set); the axis itself when it has none or follows a profile.
  ZOVListValZOVBaseUnknown_var GetObjectsToMove(ZOVListValZOVBaseUnknown_var& oObjects) override;
};

#endif
