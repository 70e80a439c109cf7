// The host's adaptors of the inertia contribution and of the on-demand display: their default answers
// and an implementation reached through the interface.
#include <gtest/gtest.h>

#include "ZOVIInertiaFtrContribution.h"
#include "ZOVITTRSOnDemandDisplay.h"

namespace {
// Calls both adaptors for their defaults, and a derived contribution through a handle obtained
// from a plain base handle. The variables v, kind and name start with marker values, which shows
// whether a call wrote its output or left it alone.
class HalfVolume : public ZOVInertiaFtrContributionAdaptor {
 public:
  HRESULT GetContribution(double* oValue) override {
    if (!oValue) return E_FAIL;
    *oValue = 16.5;
    return S_OK;
  }
};
}  // namespace

TEST(ContributionAdaptors, DefaultsReportNothingAndImplementationsAnswerThroughTheInterface) {
  ZOVIInertiaFtrContribution_var none;
  none.Attach(new ZOVInertiaFtrContributionAdaptor);
  double v = -1.0;
  EXPECT_EQ(none->GetContribution(&v), E_FAIL);
  EXPECT_EQ(v, -1.0);
  ZOVBaseUnknown_var half;
  half.Attach(static_cast<ZOVIInertiaFtrContribution*>(new HalfVolume));
  ZOVIInertiaFtrContribution_var asked(half);
  // The handle is null if the object does not answer the interface, so this must hold before the
  // call below.
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->GetContribution(&v), S_OK);
  // The failed default call left v at -1.0, so 16.5 can only come from HalfVolume.
  EXPECT_EQ(v, 16.5);

  ZOVETTRSOnDemandDisplayAdapt* display = new ZOVETTRSOnDemandDisplayAdapt;
  ZOVUnicodeString text("Hole.1\n");
  EXPECT_EQ(display->GetDisplayText(text), S_OK);
  EXPECT_EQ(text.str(), "Hole.1\n");
  int kind = -1;
  EXPECT_EQ(display->GetDisplayKind(kind), S_OK);
  EXPECT_EQ(kind, 0);
  ZOVUnicodeString name("kept");
  EXPECT_EQ(display->GetName(name), E_FAIL);  // extends no feature
  EXPECT_EQ(name.str(), "kept");
  ZOVListValZOVBaseUnknown_var children;
  EXPECT_EQ(display->GetChildrenList(children), S_OK);
  EXPECT_EQ(children.Size(), 0);
  // Held by a raw pointer, so the test must release it itself.
  display->Release();
}
