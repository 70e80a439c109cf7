/*
 * Declares the report inputs of a pattern in context 1: the listed features if there are any,
 * otherwise the patterned item.
 */
#include "ZOVPrtPatternReportStrategy.h"

#include "ZOVMfAlgoConfigServices.h"
#include "ZOVSoftwareConfiguration.h"

void ZOVPrtPatternReportContext1::CollectInputs(ZOVListValZOVUnicodeString& ioKeys,
                                                ZOVListValZOVBaseUnknown_var& ioObjects) {
  ZOVISpecObject_var item = _pattern ? _pattern->GetItem() : ZOVISpecObject_var();
  int level = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(_pattern.get())) {
    // The modification is added before its level is read, and the configuration is released once
    // the level is known.
    config->AddModification(NewPolarity1);
    level = config->GetModificationLevel(NewPolarity1);
    config->Release();
  }
  // Older surface patterns declared nothing.
  if (level < 8 || level == 100 || level == 101) return;
  // A non-zero count from AppendListed ends the work, so the item is declared only for a pattern
  // without a list.
  if (AppendListed(ioKeys, ioObjects) || !item) return;
  ioObjects.Append(ZOVBaseUnknown_var(item.get()));
  ioKeys.Append("None");
}

void ZOVPrtPatternReportContext1::CreateReport(ZOVListValZOVUnicodeString& iKeys,
                                               ZOVListValZOVBaseUnknown_var& iObjects, WhichScope) {
  CreateReportIn(iKeys, iObjects, 0);
}

void ZOVPrtPatternReportContext1::GetPolarity(int& ioPolarity) { ioPolarity = 1; }
