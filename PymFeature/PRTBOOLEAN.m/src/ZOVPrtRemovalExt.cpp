// The remove's feature object: the tool body taken away from the shape before it (added to it
// when exactly one of the two is negative, at the polarity levels).
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtBooleanBuildExt.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopOperatorErrors.h"

class ZOVPrtRemovalExt : public ZOVPrtBooleanBuildExt {
  ZOVDeclareClass;

 public:
  ZOVPrtRemovalExt() = default;
  ~ZOVPrtRemovalExt() override = default;

  int IsFastRunActivable() override {
    return ZOVSoftwareConfiguration::GetCurrentLevel(ModifRemoveID) >= 200;
  }

 protected:
  const char* Modification() const override { return ModifRemoveID; }

  void Check(const Operands& o) override {
    if (o.context == 4 && !o.first) ZOVThrow(new ZOVPrtInputError("PrtInp13"));
    ZOVPrtBooleanBuildExt::Check(o);
    bool checked = (o.level >= 2 && o.level <= 99) || (o.level >= 102 && o.level <= 201 && o.level != 110);
    if (!checked || !o.second) return;
    bool answer = o.tool && CheckBoolOperandPolarity(o.tool);
    if (o.level == 201 && !IsUnderThinPart() && o.context == 0) {
      if (answer) return;
      answer = IsFirstSolidOfMainBody() != 0;
    }
    if (answer) {
      auto* error = new ZOVPrtBooleanInputError("PrtBooleanInp25");
      error->AddNLSParameter("Remove");
      ZOVThrow(error);
    }
  }

  ZOVBody* Combine(const Operands& o, ZOVTopData*& oTopData) override {
    ZOVUnicodeString bodyPolarity = PolarityOfBody(o.spec);
    if (o.level >= 105 && o.level <= 201 && o.level != 110) {
      int both = BothPolarities(o);
      if (both == PolarityAddAdd || both == PolarityRemoveRemove)
        return RunRemoval(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
      if (both == PolarityRemoveAdd || both == PolarityAddRemove)
        return RunUnion(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
      return nullptr;
    }
    if (bodyPolarity == PrtRemove && o.level >= 103 && o.level <= 201 && o.level != 110)
      return RunUnion(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
    return RunRemoval(o.factory, o.firstBody, o.secondBody, oTopData, o.fastRun);
  }

  // The polarity of the body the remove lies in; "NULL" when it cannot be read.
  static ZOVUnicodeString PolarityOfBody(const ZOVISpecObject_var& iSpec) {
    ZOVISpecObject_var body = iSpec ? iSpec->GetFather() : ZOVISpecObject_var();
    ZOVIShapeFeatureProperties_var properties(ZOVIMechanicalTool_var(body.get()).get());
    ZOVSoftAssert(properties != NULL_var, "NULL POINTER ");
    return properties ? properties->GetPolarity() : ZOVUnicodeString("NULL");
  }

  int DropsSingleTool(const Operands&) override { return IsUnderThinPart() ? 1 : 0; }
  // Under a thin part a remove that leaves nothing stores an empty report.
  void ThrowNoResult(const Operands& o) override {
    if (!IsUnderThinPart()) ZOVPrtBooleanBuildExt::ThrowNoResult(o);
  }
  int DeletesScopeOnError() const override { return 1; }

  // A remove that would leave nothing.
  ZOVError* ErrorToReport(ZOVError* iCaught) override {
    if (!dynamic_cast<ZOVTopOpInError*>(iCaught) || iCaught->GetId() != ZOVTopErrors::EmptyResult.id) return iCaught;
    iCaught->Flush();
    return new ZOVPrtInternalError("PrtInt4");
  }
};

ZOVImplementClass(ZOVPrtRemovalExt, DataExtension, ZOVBaseUnknown, "Remove");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtRemovalExt);
ZOVImplementTIE(ZOVIBooleanOperation, ZOVPrtRemovalExt);
ZOVImplementTIE(ZOVIBooleanSimplification, ZOVPrtRemovalExt);
ZOVImplementTIE(ZOVIPrtBooleanOperation, ZOVPrtRemovalExt);
ZOVImplementTIE(ZOVIShape, ZOVPrtRemovalExt);
