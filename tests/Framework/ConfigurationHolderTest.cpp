// The configuration holder owns exactly the one reference it is handed.
#include <gtest/gtest.h>

#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"

namespace {

TEST(ConfigurationHolder, ReleasesTheReferenceItTookOnceAtTheEndOfItsScope) {
  auto* config = new ZOVSoftwareConfiguration;
  config->AddRef();  // the test's own
  // Taken after the extra AddRef, which keeps the object alive once the holder has released its
  // reference, so the count can still be read at the end.
  const ULONG before = config->GetRefCount();
  {
    ZOVPrtConfigurationHolder held(config);
    EXPECT_EQ(config, static_cast<ZOVSoftwareConfiguration*>(held));
    // An unchanged count shows that the constructor takes over the reference without adding one.
    EXPECT_EQ(before, config->GetRefCount());
  }
  EXPECT_EQ(before - 1, config->GetRefCount());
  config->Release();
}

TEST(ConfigurationHolder, AdoptReleasesTheReferenceHeldBeforeAndResetEmptiesIt) {
  auto* first = new ZOVSoftwareConfiguration;
  auto* second = new ZOVSoftwareConfiguration;
  // One more reference on each object, so both outlive the holder's releases and their counts stay
  // readable until the final Release calls.
  first->AddRef();
  second->AddRef();
  const ULONG firstBefore = first->GetRefCount(), secondBefore = second->GetRefCount();
  ZOVPrtConfigurationHolder held;
  EXPECT_FALSE(held);
  held.Adopt(first);
  // Adopting the second releases the first, whose count drops by one, while the second's stays as
  // it was: it is taken over, not added to.
  held.Adopt(second);
  EXPECT_EQ(firstBefore - 1, first->GetRefCount());
  EXPECT_EQ(secondBefore, second->GetRefCount());
  EXPECT_EQ(second, held.config);
  EXPECT_EQ(secondBefore, held->GetRefCount());
  held.Reset();
  EXPECT_FALSE(held);
  EXPECT_EQ(secondBefore - 1, second->GetRefCount());
  held.Reset();  // nothing held: nothing released
  EXPECT_EQ(secondBefore - 1, second->GetRefCount());
  first->Release();
  second->Release();
}

}  // namespace
