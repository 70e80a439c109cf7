/*
 * Declares the report inputs of a pattern in context 4: the listed features first, then the
 * feature entering the pattern under its own key. The polarity is fixed at 1.
 */
#include "ZOVPrtPatternReportStrategy.h"

void ZOVPrtPatternReportContext4::CollectInputs(ZOVListValZOVUnicodeString& ioKeys,
                                                ZOVListValZOVBaseUnknown_var& ioObjects) {
  AppendListed(ioKeys, ioObjects);
  AppendFeatureIn(ioKeys, ioObjects, MfKeyNone);
}

void ZOVPrtPatternReportContext4::CreateReport(ZOVListValZOVUnicodeString& iKeys,
                                               ZOVListValZOVBaseUnknown_var& iObjects, WhichScope iScope) {
  CreateReportIn(iKeys, iObjects, iScope);
}

void ZOVPrtPatternReportContext4::GetPolarity(int& ioPolarity) { ioPolarity = 1; }
