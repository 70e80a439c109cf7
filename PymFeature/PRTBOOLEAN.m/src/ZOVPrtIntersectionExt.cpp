// The intersect's feature object: the volume common to the shape before it and the tool body.
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIShape.h"
#include "ZOVPrtBooleanBuildExt.h"
#include "ZOVPrtErrors.h"
#include "ZOVSoftwareConfiguration.h"

// Supplies what is particular to the intersect on top of ZOVPrtBooleanBuildExt: the modification
// name, one more operand check and the call that computes the common body.
class ZOVPrtIntersectionExt : public ZOVPrtBooleanBuildExt {
  ZOVDeclareClass;

 public:
  ZOVPrtIntersectionExt() = default;
  ~ZOVPrtIntersectionExt() override = default;

  int IsFastRunActivable() override {
    // The level comes from the software configuration, not from this object: 199 gives 0, 200
    // gives 1.
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifIntersectionID) >= 200;
  }

 protected:
  const char* Modification() const override { return ModifIntersectionID; }

  void Check(const Operands& o) override {
    // In context 4 a missing first operand is refused with its own error before the base checks
    // run; other contexts go straight to those checks.
    if (o.context == 4 && !o.first) ZOVThrow(new ZOVPrtInputError("PrtInp13"));
    ZOVPrtBooleanBuildExt::Check(o);
  }

  ZOVBody* Combine(const Operands& o, ZOVTopData*& oTopData) override {
    return RunIntersection(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
  }
};

ZOVImplementClass(ZOVPrtIntersectionExt, DataExtension, ZOVBaseUnknown, "Intersect");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtIntersectionExt);
ZOVImplementTIE(ZOVIBooleanOperation, ZOVPrtIntersectionExt);
ZOVImplementTIE(ZOVIBooleanSimplification, ZOVPrtIntersectionExt);
ZOVImplementTIE(ZOVIPrtBooleanOperation, ZOVPrtIntersectionExt);
ZOVImplementTIE(ZOVIShape, ZOVPrtIntersectionExt);
