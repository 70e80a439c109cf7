/*
 * Declares the pattern itself and the feature entering it as report inputs, and takes the polarity
 * from the pattern services instead of fixing it.
 */
#include "ZOVPrtPatternReportStrategy.h"

#include "ZOVPrtPatternServices.h"

void ZOVPrtPatternReportStandard::CollectInputs(ZOVListValZOVUnicodeString& ioKeys,
                                                ZOVListValZOVBaseUnknown_var& ioObjects) {
  // The pattern stands for its own shape.
  ioObjects.Append(ZOVBaseUnknown_var(_pattern.get()));
  ioKeys.Append("None");
  AppendFeatureIn(ioKeys, ioObjects, "None");
}

void ZOVPrtPatternReportStandard::CreateReport(ZOVListValZOVUnicodeString& iKeys,
                                               ZOVListValZOVBaseUnknown_var& iObjects, WhichScope iScope) {
  CreateReportIn(iKeys, iObjects, iScope);
}

// The incoming value has no effect on the result, because ComputePolarity starts by setting the
// type to 1.
void ZOVPrtPatternReportStandard::GetPolarity(int& ioPolarity) {
  ZOVDynBooleanType type = ioPolarity;
  ZOVPrtPatternServices::ComputePolarity(_pattern, type);
  ioPolarity = type;
}
