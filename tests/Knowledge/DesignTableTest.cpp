// Sheets and design tables.
#include "KnowledgeFixture.h"

namespace {

class DesignTableTest : public KnowledgeTest {
 protected:
  // The thread-standard layout: headings, then one size a row.
  ZOVIVogSheet_var ThreadSheet() {
    ZOVIVogSheet_var sheet = relations->CreateSheet("/standards/ISO.xml", 4);
    const char* rows[][4] = {{"Nominaldiam", "Pitch", "Minordiam", "Designation"},
                             {"6mm", "1mm", "4.917mm", "M6"},
                             {"8mm", "1.25mm", "6.647mm", "M8"},
                             {"10mm", "1.5mm", "8.376mm", "M10"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) sheet->SetCell(r + 1, c + 1, rows[r][c], r == 0 ? 1 : 0, 0);
    sheet->Commit(5);
    return sheet;
  }
};

TEST_F(DesignTableTest, CellsReadBack) {
  ZOVIVogSheet_var sheet = ThreadSheet();
  ASSERT_NE(sheet.get(), nullptr);
  EXPECT_EQ(sheet->GetRowCount(), 4);
  EXPECT_EQ(sheet->GetColumnCount(), 4);
  EXPECT_EQ(sheet->CellAsString(3, 2), "1.25mm");
  EXPECT_EQ(sheet->CellAsString(4, 4), "M10");
  EXPECT_EQ(sheet->LocateColumn("Minordiam"), 3);
  EXPECT_EQ(sheet->LocateColumn("Major"), 0);
  EXPECT_EQ(sheet->LocateRow(4, "M8"), 3);
  EXPECT_EQ(sheet->LocateRow(4, "Designation"), 0);  // headings are not rows of values
  EXPECT_EQ(sheet->GetFilePath(), "/standards/ISO.xml");
  EXPECT_EQ(sheet->GetSheetKind(), 4);

  ZOVIDesignTable_var table = relations->CreateDesignTable("ISO", "ISO", "/standards/ISO.xml", 1, 1);
  ASSERT_NE(table.get(), nullptr);
  ASSERT_EQ(table->SetSheet(sheet), S_OK);
  EXPECT_EQ(table->CellAsString(2, 4), "M6");
  EXPECT_TRUE(table->GetSheet() == sheet);
  table->SetMode(1);
  table->SetLinkedToFile(0);
  EXPECT_EQ(table->GetMode(), 1);
  EXPECT_EQ(table->IsLinkedToFile(), 0);
  // The table is a relation of the model too.
  ZOVIVogRelation_var asRelation = table;
  ASSERT_NE(asRelation.get(), nullptr);
  asRelation->SetState(2);
  EXPECT_EQ(asRelation->GetState(), 2);
  EXPECT_EQ(asRelation->GetName(), "ISO");
}

TEST_F(DesignTableTest, CellsOutsideTheGridAreRefused) {
  ZOVIVogSheet_var sheet = ThreadSheet();
  ZOVUnicodeString t("kept");
  EXPECT_EQ(sheet->GetCell(5, 1, t), E_INVALIDARG);
  EXPECT_EQ(sheet->GetCell(1, 0, t), E_INVALIDARG);
  EXPECT_EQ(sheet->GetCell(0, 1, t), E_INVALIDARG);
  EXPECT_EQ(t, "kept");
  EXPECT_EQ(sheet->CellAsString(-1, 2), "");
  EXPECT_EQ(sheet->SetCell(0, 1, "x", 0, 0), E_INVALIDARG);
  EXPECT_EQ(sheet->SetCell(1, 20000, "x", 0, 0), E_INVALIDARG);
  EXPECT_EQ(sheet->SetCell(200000, 1, "x", 0, 0), E_INVALIDARG);
  EXPECT_EQ(sheet->GetRowCount(), 4);
  // A grid grows as cells are written; cells never written read empty.
  EXPECT_EQ(sheet->SetCell(6, 5, "extra", 0, 0), S_OK);
  EXPECT_EQ(sheet->GetRowCount(), 6);
  EXPECT_EQ(sheet->GetColumnCount(), 5);
  EXPECT_EQ(sheet->GetCell(5, 3, t), S_OK);
  EXPECT_EQ(t, "");
  ZOVIDesignTable_var bare = relations->CreateDesignTable("Bare", "", "", 1, 0);
  EXPECT_EQ(bare->CellAsString(1, 1), "");
  EXPECT_EQ(bare->SetConfiguration(2), E_INVALIDARG);
}

TEST_F(DesignTableTest, ConfigurationRowDrivesAssociatedParameters) {
  ZOVIVogSheet_var sheet = ThreadSheet();
  ZOVIDesignTable_var table = relations->CreateDesignTable("ISO", "", "", 1, 0);
  table->SetSheet(sheet);
  ZOVIVogParm_var diameter = Length("Diameter", 0.0);
  ZOVIVogParm_var pitch = Length("Pitch", 0.0);
  ZOVIVogParm_var designation = parms->CreateString("Designation", "");
  ASSERT_EQ(table->Associate(diameter, "Nominaldiam"), S_OK);
  ASSERT_EQ(table->Associate(pitch, "Pitch"), S_OK);
  ASSERT_EQ(table->Associate(designation, "Designation"), S_OK);
  EXPECT_EQ(table->Associate(pitch, "NoSuchColumn"), E_INVALIDARG);
  EXPECT_EQ(table->Associate(nullptr, "Pitch"), E_INVALIDARG);

  ASSERT_EQ(table->SetConfiguration(3), S_OK);
  EXPECT_EQ(table->GetConfiguration(), 3);
  EXPECT_NEAR(Stored(diameter), 8.0, 1e-12);
  EXPECT_NEAR(Stored(pitch), 1.25, 1e-12);
  EXPECT_EQ(designation->Show(), "M8");
  EXPECT_TRUE(diameter->IsDriven());
  EXPECT_EQ(ZOVIParmAsStored_var(diameter)->ValuateStored(9.0), E_FAIL);

  EXPECT_EQ(table->SetConfiguration(1), E_INVALIDARG);  // the headings row
  EXPECT_EQ(table->SetConfiguration(5), E_INVALIDARG);
  // A cell that is no value of its parameter: no parameter changes.
  sheet->SetCell(4, 2, "fine", 0, 0);
  EXPECT_EQ(table->SetConfiguration(4), E_FAIL);
  EXPECT_EQ(table->GetConfiguration(), 3);
  EXPECT_NEAR(Stored(diameter), 8.0, 1e-12);
  EXPECT_EQ(designation->Show(), "M8");

  // Inactive, the row is only remembered; activation applies it.
  ZOVIVogRelation_var rel = table;
  rel->Deactivate();
  EXPECT_EQ(table->SetConfiguration(2), S_OK);
  EXPECT_NEAR(Stored(diameter), 8.0, 1e-12);
  ASSERT_EQ(rel->Activate(), S_OK);
  EXPECT_NEAR(Stored(diameter), 6.0, 1e-12);
  EXPECT_EQ(designation->Show(), "M6");

  ASSERT_EQ(table->ResetConfiguration(), S_OK);
  EXPECT_FALSE(diameter->IsDriven());
  EXPECT_EQ(ZOVIParmAsStored_var(diameter)->ValuateStored(9.0), S_OK);
}

}  // namespace
