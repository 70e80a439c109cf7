// Edits of a rectangular pattern made by the factory: its counts and the site value of one
// position.
//
//   rectfix::SetCount(pattern, true, 4);   // four along the first direction
//   rectfix::SetSite(pattern, 1, 0, 0);    // (1, 0) deactivated
#ifndef ZOVRectPatternEdits_h
#define ZOVRectPatternEdits_h

#include <gtest/gtest.h>

#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIVogParm.h"

namespace rectfix {

inline ZOVIRectPatt_var Rect(const ZOVISpecObject_var& iPattern) { return ZOVIRectPatt_var(iPattern.get()); }

inline void SetCount(const ZOVISpecObject_var& iPattern, bool iFirst, int iValue) {
  ZOVISpecObject_var parm;
  iFirst ? Rect(iPattern)->GetNb1Parm(parm) : Rect(iPattern)->GetNb2Parm(parm);
  ZOVIVogParm_var(parm.get())->Valuate(iValue);
}

inline void SetSite(const ZOVISpecObject_var& iPattern, int i, int j, int iValue) {
  ZOVIPrtSite_var site(Rect(iPattern)->GetSite().get());
  ASSERT_TRUE(site);
  int n1 = 0, n2 = 0;
  Rect(iPattern)->GetNumberOfInstances(n1, n2);
  site->Load();
  site->Init(n1, n2);
  EXPECT_EQ(site->SetValue(i, j, iValue), S_OK);
  site->ReleaseCache(1);
}

}  // namespace rectfix

#endif
