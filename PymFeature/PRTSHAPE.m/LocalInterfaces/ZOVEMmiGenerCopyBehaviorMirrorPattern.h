#ifndef ZOVEMmiGenerCopyBehaviorMirrorPattern_h
#define ZOVEMmiGenerCopyBehaviorMirrorPattern_h
// Colour behaviour of generative copies of mirrors and patterns, read from "ColorMode"; the
// interface is withheld from old and unsuitable ones (ShapeGenerCopyBehaviorCond).
#include "ZOVIMmiGenerCopyBehavior.h"

class ZOVEMmiGenerCopyBehaviorMirrorPattern : public ZOVMmrGenerCopyBehaviorAdapter {
  ZOVDeclareClass;

 public:
  ZOVEMmiGenerCopyBehaviorMirrorPattern();
  ~ZOVEMmiGenerCopyBehaviorMirrorPattern() override;
  // oKeep starts at 1; old features answer 0 with 1; otherwise "ColorMode" decides (no value: 1),
  // and E_FAIL (with 1) when the feature has no such attribute.
  HRESULT GetCopyColorBehavior(int& oKeep) override;
};

// Shared tests of the mirror-and-pattern behaviour, its precondition and the colour migration.
struct ZOVPrtGenerCopyKind {
  bool mirror = false;
  bool pattern = false;
  int level = 0;  // ModifMirrorID of a mirror, NewPolarity1 of a pattern; 0 without configuration
  // A mirror below level 30 or a pattern below 120.
  bool IsOld() const { return (mirror && level < 30) || (pattern && level < 120); }
};
ZOVPrtGenerCopyKind ZOVPrtGetGenerCopyKind(ZOVBaseUnknown* iFeature);
// The pattern's list flag, its context 0, or its pattern object's answer (a mirror always passes).
bool ZOVPrtPassesPatternTest(ZOVBaseUnknown* iFeature);

extern "C" ZOV_EXPORT int ShapeGenerCopyBehaviorCond(ZOVBaseUnknown* iObject);

#endif
