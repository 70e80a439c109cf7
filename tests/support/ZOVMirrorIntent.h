#ifndef ZOVMirrorIntent_h
#define ZOVMirrorIntent_h
// A mirror's design intent written as the as-result regime lets it be (prt_mirror_as_result set
// for the call): SetDesignIntent's answer.
#include "ZOVIMirror.h"
#include "ZOVPrtSwitches.h"
#include "ZOVISpecObject.h"

inline int SetMirrorDesignIntent(const ZOVISpecObject_var& iMirror, int iValue) {
  ZOVPrtSwitchOverride asResult("prt_mirror_as_result", 1);
  return ZOVIMirror_var(iMirror.get())->SetDesignIntent(iValue);
}

#endif
