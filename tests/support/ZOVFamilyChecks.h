#ifndef ZOVFamilyChecks_h
#define ZOVFamilyChecks_h
// Checks of what a feature tells the host as a member of its family: its 3D behaviour, its input
// type, the code of a child in the specification tree, its fast-run answers and its adapters' bases.
#include <gtest/gtest.h>

#include <string>

#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIInputDescription.h"
#include "ZOVIMbiFastRunContextMode.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVISpecObject.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVMetaClass.h"
#include "ZOVSoftwareConfiguration.h"

namespace famcheck {

inline void ExpectBehaviour(const ZOVISpecObject_var& iFeature, HRESULT iSolid, HRESULT iShape, HRESULT iVolume) {
  ZOVIMf3DBehavior_var behavior(iFeature.get());
  ZOVIMf3DBehavior2_var behavior2(iFeature.get());
  ASSERT_TRUE(behavior != NULL_var && behavior2 != NULL_var);
  EXPECT_EQ(iSolid, behavior->IsASolid());
  EXPECT_EQ(iShape, behavior->IsAShape());
  EXPECT_EQ(iVolume, behavior2->IsAVolume());
}

// The child gets the code with S_OK; a null child is refused.
inline void ExpectChildCode(const ZOVISpecObject_var& iOwner, const ZOVBaseUnknown_var& iChild, int iCode) {
  ASSERT_TRUE(iChild != NULL_var);
  ZOVISpecVisibleChild_var visible(iOwner.get());
  ASSERT_TRUE(visible != NULL_var);
  int code = -1;
  EXPECT_EQ(S_OK, visible->GetChildVisibility(0, iChild, code));
  EXPECT_EQ(iCode, code);
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
}

// The input type; a modifying feature (1) names a main input, any other none.
inline void ExpectInputType(const ZOVISpecObject_var& iFeature, int iType) {
  ZOVIInputDescription_var description(iFeature.get());
  ASSERT_TRUE(description != NULL_var);
  int type = -1;
  EXPECT_EQ(S_OK, description->GetFeatureType(type));
  EXPECT_EQ(iType, type);
  ZOVBaseUnknown_var main;
  EXPECT_EQ(iType == 1 ? S_OK : E_FAIL, description->FindMainInput(main));
  EXPECT_EQ(iType == 1, main != NULL_var);
}

// The name of the base meta-class an adapter registered under, empty when none.
inline std::string BaseMetaClassOf(ZOVBaseUnknown* iAdapter) {
  if (!iAdapter || !iAdapter->GetMetaObject() || !iAdapter->GetMetaObject()->GetBaseMetaObject()) return "";
  return iAdapter->GetMetaObject()->GetBaseMetaObject()->IsA();
}

// How the feature's fast run starts (the seventh fast-run operation): from its input bodies with
// smartified operators when it offers one, else E_FAIL with the answers untouched.
inline void ExpectFastRunStart(const ZOVISpecObject_var& iFeature, bool iOffered) {
  ZOVIApplicativeFastRunBehavior_var fastRun(iFeature.get());
  ASSERT_TRUE(fastRun != NULL_var);
  int active = -1, contextMode = -1, operatorMode = -1;
  const HRESULT rc = fastRun->GetFastRunInitContext(active, contextMode, operatorMode);
  if (!iOffered) {
    EXPECT_EQ(E_FAIL, rc);
    EXPECT_EQ(-1, active);
    EXPECT_EQ(-1, contextMode);
    EXPECT_EQ(-1, operatorMode);
    return;
  }
  EXPECT_EQ(0, rc);
  EXPECT_EQ(1, active);
  EXPECT_EQ(ZOVMbiInitFastRunContext_OnlyInputBodies, contextMode);
  EXPECT_EQ(ZOVMbiTopoOperatorMode_GenericSmartify, operatorMode);
}

// The implicit-boolean fast-run answer of a feature object without builder at a level of its
// modification: offered from iThreshold on.
inline void ExpectFastRunFromLevel(const ZOVISpecObject_var& iFeature, ZOVSoftwareModification iModification,
                                   int iThreshold) {
  ZOVIApplicativeFastRunBehavior_var fastRun(iFeature.get());
  ASSERT_TRUE(fastRun != NULL_var);
  const int previous = ZOVSoftwareConfiguration::GetCurrentLevel(iModification);
  for (int level : {iThreshold - 1, iThreshold}) {
    ZOVSoftwareConfiguration::SetCurrentLevel(iModification, level);
    int activable = -1;
    EXPECT_EQ(0, fastRun->IsImplicitBooleanFastRunActivable(activable)) << level;
    EXPECT_EQ(level >= iThreshold ? 1 : 0, activable) << level;
  }
  ZOVSoftwareConfiguration::SetCurrentLevel(iModification, previous);
}

}  // namespace famcheck

#endif
