// The assemble's feature object: the tool body combined with the shape before it by both
// polarities (a negative tool in a positive body is removed).
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtBooleanBuildExt.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVSoftwareConfiguration.h"


class ZOVPrtAssembleExt : public ZOVPrtBooleanBuildExt {
  ZOVDeclareClass;

 public:
  ZOVPrtAssembleExt() = default;
  ~ZOVPrtAssembleExt() override = default;

  int IsFastRunActivable() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifAssembleID) >= 200;
  }

 protected:
  const char* Modification() const override { return ModifAssembleID; }
  int ComparesMasters() const override { return 0; }

  void Check(const Operands& o) override {
    if (!o.second) ZOVThrow(new ZOVPrtInputError("PrtInp13"));
    if (o.first && o.first.get() == o.second.get()) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
    if ((o.level >= 2 && o.level <= 99) || o.level >= 102) {
      ZOVISpecObject_var firstFeature;
      RetrieveFirstFeatureInPartBody(o.tool, firstFeature);
      if (firstFeature && firstFeature.get() == o.spec.get() && o.tool && !GetPolarityOf(o.second).IsNull() &&
          CheckBoolOperandPolarity(o.tool)) {
        auto* error = new ZOVPrtBooleanInputError("PrtBooleanInp25");
        error->AddNLSParameter("Assemble");
        ZOVThrow(error);
      }
    }
  }

  ZOVBody* Combine(const Operands& o, ZOVTopData*& oTopData) override {
    // Polarities other than add and remove count as add; a shape before without body: "PrtInt5".
    ZOVISpecObject_var producer = GetFirstOperandPolarityFeature(o.spec);
    // The polarity of a pattern's body replaces its father's only at the polarity levels.
    const bool patternRule = o.level != 0 && o.level != 1 && o.level != 99 && o.level != 100;
    int both = GetPolarityOfBothOperands(GetPolarityOfFirstOperand(producer, patternRule),
                                         GetPolarityOfSecondOperand(o.tool));
    if (both == PolarityAddAdd || both == PolarityRemoveRemove)
      return RunUnion(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
    if (both == PolarityRemoveAdd || both == PolarityAddRemove)
      return RunRemoval(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
    return nullptr;
  }
};

ZOVImplementClass(ZOVPrtAssembleExt, DataExtension, ZOVBaseUnknown, "Assemble");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtAssembleExt);
ZOVImplementTIE(ZOVIBooleanOperation, ZOVPrtAssembleExt);
ZOVImplementTIE(ZOVIBooleanSimplification, ZOVPrtAssembleExt);
ZOVImplementTIE(ZOVIPrtBooleanOperation, ZOVPrtAssembleExt);
ZOVImplementTIE(ZOVIShape, ZOVPrtAssembleExt);
