#ifndef ZOVPrtContextualBuildServices_h
#define ZOVPrtContextualBuildServices_h
// Build services of a contextual feature (a fillet, a chamfer, a draft...): a feature that modifies the
// body entering it (its result-in). The build takes its input body, runs its operator with the report's
// journal, and stores the result; a deactivated feature, or one whose build failed before it had any
// result, passes its result-in on.
//
// The feature is any interface of its spec object; elements and names go one to one into the procedural
// report beside the feature's result-in (each name a naming key, MfKeyNone mostly).
#include "ZOVIMfProcReport.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVTopData;

class ZOV_EXPORT ZOVPrtContextualBuildServices {
 public:
  // The body entering the feature (its result-in's body on the current context), or null.
  static ZOVBody* GetBodyforContextualFeature(ZOVBaseUnknown* iFeature);
  // Starts the report of a build: result-in and the elements, with their names (one each, else none is
  // taken); a topological data without journal receives the report's journal. Answers the input body.
  static ZOVBody* CleanContextualFeature(ZOVBaseUnknown* iFeature, const ZOVListValZOVBaseUnknown_var& iElements,
                                         const ZOVListValZOVUnicodeString& iNames, ZOVTopData* iTopData);
  // Stores the build's result through the report (iStoreType is accepted for compatibility; the result is
  // the feature's result-out). A null result passes result-in on. The elements of the element form
  // entered the report with CleanContextualFeature.
  static HRESULT UpdateContextualFeature(ZOVBaseUnknown* iFeature, ZOVBody* iResult,
                                         ZOVMfStoreProcReportType iStoreType, ZOVTopData* iTopData);
  static HRESULT UpdateContextualFeature(ZOVBaseUnknown* iFeature, ZOVBody* iResult,
                                         const ZOVListValZOVBaseUnknown_var& iElements,
                                         const ZOVListValZOVUnicodeString& iNames, ZOVTopData* iTopData);
  // After a failed build: drops the report being built; the previous result stays, or, when there is
  // none, result-in is passed on.
  static HRESULT UpdateLightContextualFeature(ZOVBaseUnknown* iFeature);
  // A deactivated feature: result-in passed on, its cells keeping their names.
  static HRESULT PassResultInOn(ZOVBaseUnknown* iFeature);
};

#endif
