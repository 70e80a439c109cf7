// Reading and writing an object held by an attribute of a given name.
#include <gtest/gtest.h>

#include "ZOVIDescendants.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVPrtDataModelServices.h"
#include "ZOVSpecObject.h"

namespace {

TEST(DataModelServices, GetSpecFromAttrAccessTellsAbsentAttributesFromEmptyOnes) {
  ZOVISpecObject_var feature;
  feature.Attach(ZOVSpecObject::Create("TstDataModelFeature"));
  ZOVISpecObject_var held;
  held.Attach(ZOVSpecObject::Create("TstDataModelHeld"));
  feature->AddAttribute("Held", tk_specobject, sp_OUT);
  feature->AddAttribute("Empty", tk_specobject, sp_OUT);
  feature->AddAttribute("Listed", tk_list, tk_specobject, sp_OUT);
  feature->AddAttribute("Text", tk_string, sp_NEUTRAL);
  ZOVISpecAttrAccess_var access(feature.get());
  access->SetSpecObject(ZOVSpecAttrKeyOf("Held"), held.get(), 0);
  access->SetSpecObject(ZOVSpecAttrKeyOf("Listed"), held.get(), 0);
  struct {
    const char* name;
    // Return code and output answer different questions: S_OK says that the attribute exists and
    // can hold an object, even when it is empty. S_FALSE means no such attribute, and as SUCCEEDED
    // accepts it too, a caller has to compare with S_OK and test the output.
    HRESULT rc;
    bool found;
  } cases[] = {{"Held", S_OK, true},       {"Listed", S_OK, true},    {"Empty", S_OK, false},
               {"Missing", S_FALSE, false}, {"Text", E_FAIL, false}, {nullptr, E_FAIL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "null");
    // Starts from a non-null object, so the null expected in the cases without an object proves
    // that the method clears its output, on failure too.
    ZOVISpecObject_var out = feature;
    EXPECT_EQ(c.rc, ZOVPrtDataModelServices::GetSpecFromAttrAccess(access.get(), c.name, out));
    EXPECT_EQ(c.found, out != NULL_var);
    if (c.found) EXPECT_TRUE(out->IsEqual(held.get()));
  }
  ZOVISpecObject_var out;
  EXPECT_EQ(E_FAIL, ZOVPrtDataModelServices::GetSpecFromAttrAccess(nullptr, "Held", out));
}

// The writing counterpart: the value lands in the attribute (appended to a list), is aggregated under
// the feature when asked, and the refusals tell a missing attribute from a wrong one.
TEST(DataModelServices, SetSpecFromAttrAccessWritesAndAggregatesByName) {
  ZOVISpecObject_var feature;
  feature.Attach(ZOVSpecObject::Create("TstDataModelFeature"));
  feature->AddAttribute("Held", tk_specobject, sp_IN);
  feature->AddAttribute("Listed", tk_list, tk_specobject, sp_IN);
  feature->AddAttribute("Text", tk_string, sp_NEUTRAL);
  ZOVISpecAttrAccess_var access(feature.get());
  // Aggregation needs a feature that answers ZOVIDescendants; without it the values are expected
  // to have no father even when aggregation is asked for.
  const bool aggregates = ZOVIDescendants_var(feature.get()) != NULL_var;
  struct {
    const char* name;
    int aggregate;
    HRESULT rc;
  } cases[] = {{"Held", 1, S_OK},      {"Listed", 0, S_OK},  {"Listed", 1, S_OK},
               {"Missing", 1, S_FALSE}, {"Text", 1, E_FAIL}, {"", 1, E_FAIL}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVISpecObject_var value;
    value.Attach(ZOVSpecObject::Create("TstDataModelHeld"));
    EXPECT_EQ(c.rc, ZOVPrtDataModelServices::SetSpecFromAttrAccess(feature, c.name, value, c.aggregate, 0));
    if (c.rc != S_OK) {
      // Aggregation was asked for in the refused cases, so this shows that a refused value is not
      // left under the feature.
      EXPECT_TRUE(value->GetFather() == NULL_var);
      continue;
    }
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(c.name);
    // List positions count from 1, so the size is the position of the value just appended: 1 after
    // the first Listed case, 2 after the second. A single attribute is read at 0.
    const int last = access->GetAttrKind(key) == tk_list ? access->GetListSize(key) : 0;
    EXPECT_TRUE(access->GetSpecObject(key, last)->IsEqual(value.get()));
    EXPECT_EQ(aggregates && c.aggregate, value->GetFather() != NULL_var);
  }
  EXPECT_EQ(2, access->GetListSize(ZOVSpecAttrKeyOf("Listed")));
  ZOVISpecObject_var none;
  // Held exists and accepts objects, so the refusal comes from the null value; it is not taken as
  // a request to clear the attribute.
  EXPECT_EQ(E_FAIL, ZOVPrtDataModelServices::SetSpecFromAttrAccess(feature, "Held", none, 1, 0));
  EXPECT_EQ(E_FAIL, ZOVPrtDataModelServices::SetSpecFromAttrAccess(none, "Held", feature, 1, 0));
}

}  // namespace
