/*
 * Chooses how a pattern reports its inputs and polarity, and holds the steps the variants share.
 * Create picks the variant by context and mode; the variant then fills two parallel lists, one key
 * for each object, and passes them to CreateReportIn.
 */
#include "ZOVPrtPatternReportStrategy.h"

#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtGeneralBuildServices.h"

// The output is written only when a variant fits, so the caller has to set it to null beforehand,
// and it then owns the new object. A pattern whose trim support does not apply gets none, nor does
// one with a non-zero mode outside contexts 1 and 4.
void ZOVPrtPatternReportStrategy::Create(ZOVIPrtPattern_var* iPattern, ZOVPrtPatternReportStrategy** oStrategy) {
  if (!oStrategy) return;
  ZOVIPrtPattern_var pattern = iPattern ? *iPattern : ZOVIPrtPattern_var();
  int context = 0;
  if (pattern) pattern->GetContext(context);
  ZOVIPrtManageFeatBuild_var manager(pattern.get());
  ZOVIPrtPatternObj_var object(pattern.get());
  const int mode = object ? object->CheckPatternMode() : 0;
  const bool managed = manager && manager->IsTrimSupportApplicable();
  if (!managed) return;
  if (context == 1)
    *oStrategy = new ZOVPrtPatternReportContext1(pattern);
  else if (context == 4)
    *oStrategy = new ZOVPrtPatternReportContext4(pattern);
  else if (mode == 0)
    *oStrategy = new ZOVPrtPatternReportStandard(pattern);
}

void ZOVPrtPatternReportStrategy::CreateReportIn(ZOVListValZOVUnicodeString& iKeys,
                                                 ZOVListValZOVBaseUnknown_var& iObjects, WhichScope iScope) {
  ZOVISpecObject_var spec(_pattern.get());
  if (spec) ZOVPrtGeneralBuildServices::CreateProcReport(spec.get(), iObjects, iKeys, iScope, 0, nullptr, nullptr);
}

void ZOVPrtPatternReportStrategy::AppendFeatureIn(ZOVListValZOVUnicodeString& ioKeys,
                                                  ZOVListValZOVBaseUnknown_var& ioObjects, const char* iKey) {
  ZOVIShapeInOutAccess_var inOut(_pattern.get());
  ZOVISpecObject_var in = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
  // A pattern with nothing entering it declares no empty input.
  if (!in) return;
  // Object and key are appended together, since the report pairs the lists by rank.
  ioObjects.Append(ZOVBaseUnknown_var(in.get()));
  ioKeys.Append(iKey);
}

// The returned count also serves as an answer to whether the pattern has a list; context 1 relies
// on it.
int ZOVPrtPatternReportStrategy::AppendListed(ZOVListValZOVUnicodeString& ioKeys,
                                              ZOVListValZOVBaseUnknown_var& ioObjects) {
  ZOVIPrtPatternObj_var object(_pattern.get());
  ZOVListValZOVISpecObject_var listed;
  if (object) object->GetListSpec(listed);
  for (const ZOVISpecObject_var& f : listed) {
    ioObjects.Append(ZOVBaseUnknown_var(f.get()));
    ioKeys.Append("None");
  }
  return listed.Size();
}
