#ifndef ZOVFamilyChecks_h
#define ZOVFamilyChecks_h
// Checks of what a feature tells the host as a member of its family: its 3D behaviour, its input
// type and the code of a child in the specification tree.
#include <gtest/gtest.h>

#include "ZOVIInputDescription.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVISpecObject.h"
#include "ZOVISpecVisibleChild.h"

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

}  // namespace famcheck

#endif
