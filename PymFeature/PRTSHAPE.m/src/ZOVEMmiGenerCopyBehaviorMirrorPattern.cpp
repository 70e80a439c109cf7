/*
 * Decides whether generative copies of mirrors and patterns keep their colour. A feature is first
 * classified by kind and modification level; the condition function uses that and the pattern test
 * to grant or refuse the interface, and the behaviour then reads "ColorMode". The classification
 * and the test are free functions because the import migration calls them too.
 */
#include "ZOVEMmiGenerCopyBehaviorMirrorPattern.h"

#include "ZOVIMirror.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecObject.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"

ZOVImplementClassExtending(ZOVEMmiGenerCopyBehaviorMirrorPattern, DataExtension, ZOVMmrGenerCopyBehaviorAdapter,
                           "Mirror", "RectPattern", "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIMmiGenerCopyBehavior, ZOVEMmiGenerCopyBehaviorMirrorPattern);
ZOVImplementConditional("ZOVEMmiGenerCopyBehaviorMirrorPattern", ZOVIMmiGenerCopyBehavior, ShapeGenerCopyBehaviorCond);

ZOVPrtGenerCopyKind ZOVPrtGetGenerCopyKind(ZOVBaseUnknown* iFeature) {
  ZOVPrtGenerCopyKind kind;
  ZOVISpecObject_var spec(iFeature);
  if (!spec) return kind;
  kind.mirror = spec->IsSubTypeOf("Mirror") != 0;
  kind.pattern = !kind.mirror && (spec->IsSubTypeOf("UserPattern") || spec->IsSubTypeOf("RectPattern") ||
                                  spec->IsSubTypeOf("CircPattern"));
  // Without a configuration the level stays 0, so a mirror or pattern then counts as old. With
  // one, a mirror at 29 is old and at 30 is not; for patterns the change lies between 119 and 120.
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iFeature));
  if (config) {
    if (kind.mirror) kind.level = config->GetModificationLevel(ModifMirrorID);
    if (kind.pattern) kind.level = config->GetModificationLevel(NewPolarity1);
  }
  return kind;
}

bool ZOVPrtPassesPatternTest(ZOVBaseUnknown* iFeature) {
  ZOVIPrtPattern_var pattern(iFeature);
  ZOVIMirror_var mirror(iFeature);
  ZOVIPrtPatternObj_var object(iFeature);
  int flag = 0, context = 0, answer = 0;
  if (pattern) {
    flag = pattern->GetIfPatternOfList();
    context = pattern->GetContext();
  }
  if (object) answer = object->IsInstanceAsResult();
  // Context starts at 0, so a feature without a pattern interface passes. A pattern with context
  // 2, no list flag and a zero answer from its object fails.
  return flag || context == 0 || answer;
}

int ShapeGenerCopyBehaviorCond(ZOVBaseUnknown* iObject) {
  ZOVIPrtPattern_var pattern(iObject);
  ZOVIMirror_var mirror(iObject);
  if (!pattern && !mirror) return 1;
  if (ZOVPrtGetGenerCopyKind(iObject).IsOld()) return 0;
  return ZOVPrtPassesPatternTest(iObject) ? 1 : 0;
}

ZOVEMmiGenerCopyBehaviorMirrorPattern::ZOVEMmiGenerCopyBehaviorMirrorPattern() = default;
ZOVEMmiGenerCopyBehaviorMirrorPattern::~ZOVEMmiGenerCopyBehaviorMirrorPattern() = default;

HRESULT ZOVEMmiGenerCopyBehaviorMirrorPattern::GetCopyColorBehavior(int& oKeep) {
  // Set before the first exit, so the early returns and a failed read all leave 1.
  oKeep = 1;
  ZOVBaseUnknown* feature = GetImpl();
  if (ZOVPrtGetGenerCopyKind(feature).IsOld()) return S_OK;
  ZOVISpecAttrAccess_var access(feature);
  ZOVISpecAttrKey* key = access ? access->GetAttrKey("ColorMode") : nullptr;
  if (!key || !access->HasAttribute(key)) return E_FAIL;
  int value = 0;
  if (SUCCEEDED(access->GetIntegerValue(key, value))) oKeep = value ? 1 : 0;
  return S_OK;
}
