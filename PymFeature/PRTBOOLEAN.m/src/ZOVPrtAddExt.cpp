// The add's feature object: the tool body united with the shape before it (removed from it when
// exactly one of the two is negative, at the polarity levels).
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIShape.h"
#include "ZOVPrtBooleanBuildExt.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVPrtAddExt : public ZOVPrtBooleanBuildExt {
  ZOVDeclareClass;

 public:
  ZOVPrtAddExt() = default;
  ~ZOVPrtAddExt() override = default;

  // The fast run is offered from level 200 of the add's modification, read here as the current
  // level and not from the operands of a build.
  int IsFastRunActivable() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifAddID) >= 200;
  }

 protected:
  const char* Modification() const override { return ModifAddID; }
  int ClosesTransactionOnError() const override { return 1; }

  void Check(const Operands& o) override {
    // A volume add with a create context needs a main input, and the operation that holds its tool
    // must not be inactive. This runs before the shared checks, so a missing main input is
    // reported as "PrtInp14" even when the second operand is missing too.
    if (GetCreateContext() != 0 && o.context == 4) {
      ZOVIInputDescription_var description(o.spec.get());
      ZOVBaseUnknown_var mainInput;
      if (description) description->FindMainInput(mainInput);
      ZOVIMechanicalTool_var tool(o.tool.get());
      ZOVIMechanicalProperties_var operation(GetBooleanOperationOfSolidTool(tool).get());
      if (!mainInput || (operation && operation->IsInactive())) ZOVThrow(new ZOVPrtInputError("PrtInp14"));
    }
    // VolumeTest gives -1 for an object without 3D behaviour, so only a definite volume is refused
    // here; 0 and -1 go on to the shared checks.
    if (o.context == 4 && !o.first && VolumeTest(o.second) == 1) ZOVThrow(new ZOVPrtInputError("PrtInp13"));
    ZOVPrtBooleanBuildExt::Check(o);
    // The polarity refusal holds at level 201 alone and outside volume operations.
    // IsFirstSolidOfMainBody comes last because it walks the features of the main body.
    if (o.level == 201 && o.second && !IsUnderThinPart() && o.context == 0) {
      if (o.tool && !GetPolarityOf(o.second).IsNull() && CheckBoolOperandPolarity(o.tool) && IsFirstSolidOfMainBody()) {
        auto* error = new ZOVPrtBooleanInputError("PrtBooleanInp25");
        error->AddNLSParameter("Add");
        ZOVThrow(error);
      }
    }
  }

  ZOVBody* Combine(const Operands& o, ZOVTopData*& oTopData) override {
    // At level 103 a removed first operand with an added tool gives RunRemoval; at 110 or 202 the
    // same pair is united. The first body stays the one cut, whichever of the two is negative.
    if (o.level >= 103 && o.level <= 201 && o.level != 110) {
      int both = BothPolarities(o);
      if (both == PolarityAddAdd || both == PolarityRemoveRemove)
        return RunUnion(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
      if (both == PolarityRemoveAdd || both == PolarityAddRemove)
        return RunRemoval(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
      // Without a polarity combination the null result makes Build call ThrowNoResult.
      return nullptr;
    }
    return RunUnion(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
  }

  // Always throws, so Build never stores a report for an add of two bodies without result.
  void ThrowNoResult(const Operands&) override { ZOVThrow(new ZOVPrtInternalError("PrtInt5")); }
};

ZOVImplementClass(ZOVPrtAddExt, DataExtension, ZOVBaseUnknown, "Add");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtAddExt);
ZOVImplementTIE(ZOVIBooleanOperation, ZOVPrtAddExt);
ZOVImplementTIE(ZOVIBooleanSimplification, ZOVPrtAddExt);
ZOVImplementTIE(ZOVIPrtBooleanOperation, ZOVPrtAddExt);
ZOVImplementTIE(ZOVIShape, ZOVPrtAddExt);
