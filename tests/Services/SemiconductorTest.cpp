// Semiconductor properties of a body: material and region on its result, contacts on faces,
// carried by unchanged faces into later results and inherited from the features that made them.
#include <gtest/gtest.h>

#include <memory>

#include "ZOVIPrtPart.h"
#include "ZOVITeskSemiconductorProperties.h"
#include "ZOVPadFixture.h"

using namespace padfix;

namespace {

struct Semiconductor : PadPart {
  Semiconductor() {
    pad = Pad(RectangleSketch(0, 0, 10, 10), 10);
    EXPECT_TRUE(UpdateFailure(pad).key.empty());
    ZOVIPrtPart_var part(static_cast<ZOVBaseUnknown*>(Container()->GetPart().get()));
    body = part->GetMainTool();
    properties = ZOVITeskSemiconductorProperties_var(body.get());
  }
  std::string Material(int iSelector) {
    ZOVUnicodeString m;
    return SUCCEEDED(properties->GetMaterial(&iSelector, m)) ? m.str() : "-";
  }
  ZOVISpecObject_var pad, body;
  ZOVITeskSemiconductorProperties_var properties;
};

}  // namespace

TEST(Semiconductor, MaterialRegionAndContactsRoundTrip) {
  Semiconductor s;
  ASSERT_TRUE(s.properties);
  int one = 1, other = 2;
  EXPECT_EQ(s.Material(1), "-");
  ASSERT_EQ(s.properties->SetMaterial(&one, "Si"), S_OK);
  EXPECT_EQ(s.Material(1), "Si");
  ASSERT_EQ(s.properties->SetMaterial(&one, "GaAs"), S_OK);  // replaced in the same attribute object
  EXPECT_EQ(s.Material(1), "GaAs");
  ASSERT_EQ(s.properties->SetMaterial(&one, ""), S_OK);
  EXPECT_EQ(s.Material(1), "-");  // an empty value counts as absent
  ZOVUnicodeString region;
  ASSERT_EQ(s.properties->SetRegion(&one, "n-well"), S_OK);
  ASSERT_EQ(s.properties->GetRegion(&one, region), S_OK);
  EXPECT_EQ(region.str(), "n-well");
  EXPECT_EQ(s.properties->SetMaterial(&other, "Si"), E_FAIL);
  EXPECT_EQ(s.properties->GetRegion(&other, region), E_FAIL);

  ZOVTeskCellProperty* contacts = nullptr;
  int count = -1;
  EXPECT_EQ(s.properties->GetContacts(&one, contacts, count), E_FAIL);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(contacts, nullptr);
  ZOVBody* result = BodyOut(s.pad);
  ZOVTeskCellProperty records[3] = {{"anode", result->GetCell(2, 1)}, {"other", result->GetCell(2, 1)},
                                    {"cathode", result->GetCell(2, 2)}};
  EXPECT_EQ(s.properties->SetContacts(&one, nullptr, 2), E_FAIL);
  EXPECT_EQ(s.properties->SetContacts(&one, records, 0), E_FAIL);
  ASSERT_EQ(s.properties->SetContacts(&one, records, 3), S_OK);
  ASSERT_EQ(s.properties->GetContacts(&one, contacts, count), S_OK);
  std::unique_ptr<ZOVTeskCellProperty[]> held(contacts);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(contacts[0].value.str(), "anode");  // the first record naming the face
  EXPECT_EQ(contacts[1].value.str(), "cathode");
}

TEST(Semiconductor, ContactsTravelWithUnchangedFacesAndTheMaterialIsInherited) {
  Semiconductor s;
  int one = 1;
  ASSERT_EQ(s.properties->SetMaterial(&one, "Si"), S_OK);
  ZOVBody* first = BodyOut(s.pad);
  // The side x = 0 gets a contact; a pocket from the top leaves that face as it is.
  ZOVCell* side = ZOVMfFindNearestCell(first, ZOVMathPoint(0, 5, 5), 2);
  ZOVTeskCellProperty record{"gate", side};
  ASSERT_EQ(s.properties->SetContacts(&one, &record, 1), S_OK);
  ZOVISpecObject_var pocket = s.Pocket(s.RectangleSketch(4, 4, 6, 6, 10), 3);
  ASSERT_TRUE(UpdateFailure(pocket).key.empty());

  ZOVTeskCellProperty* contacts = nullptr;
  int count = 0;
  ASSERT_EQ(s.properties->GetContacts(&one, contacts, count), S_OK);
  std::unique_ptr<ZOVTeskCellProperty[]> held(contacts);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(contacts[0].value.str(), "gate");
  EXPECT_TRUE(contacts[0].face->IsSameCell(side));

  EXPECT_EQ(s.Material(1), "-");  // the pocket's result is another body
  ASSERT_EQ(s.properties->InheritProperties(), S_OK);
  EXPECT_EQ(s.Material(1), "Si");  // from the pad that made its faces
}
