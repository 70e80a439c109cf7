// Reading an object held by an attribute of a given name.
#include <gtest/gtest.h>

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
    HRESULT rc;
    bool found;
  } cases[] = {{"Held", S_OK, true},       {"Listed", S_OK, true},    {"Empty", S_OK, false},
               {"Missing", S_FALSE, false}, {"Text", E_FAIL, false}, {nullptr, E_FAIL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "null");
    ZOVISpecObject_var out = feature;
    EXPECT_EQ(c.rc, ZOVPrtDataModelServices::GetSpecFromAttrAccess(access.get(), c.name, out));
    EXPECT_EQ(c.found, out != NULL_var);
    if (c.found) EXPECT_TRUE(out->IsEqual(held.get()));
  }
  ZOVISpecObject_var out;
  EXPECT_EQ(E_FAIL, ZOVPrtDataModelServices::GetSpecFromAttrAccess(nullptr, "Held", out));
}

}  // namespace
