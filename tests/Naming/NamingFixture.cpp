/*
 * Builds small prism solids as features and reads their cell names and boxes back for the tests.
 * Solid creates a feature and fills in its attributes but runs no update itself; the caller
 * updates it, and Build then turns the attributes into a prism and a result. Names and Decode read
 * what the last build stored, so they are of use only after an update. The attributes are the only
 * link between a test and Build, so a changed value shows in the geometry at the next update.
 */
#include "NamingFixture.h"

namespace naming {

// The type string has to match the startup name in the catalog text of SetUp, which Solid also
// instantiates.
ZOVImplementClass(NmSolidExt, DataExtension, ZOVMfSolidGeom, "NmSolid");
ZOVImplementTIE(ZOVISpecObject, NmSolidExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, NmSolidExt);
ZOVImplementTIE(ZOVISlaveGeometry, NmSolidExt);

namespace {

// What the library's prism does to its journal before storing: edge items off, caps without
// construction objects.
void CleanAsThePrismDoes(ZOVRoxJournalList* ioJournal) {
  ioJournal->Tass();
  for (ZOVRoxJournal* e = ioJournal->Next(); e; e = ioJournal->Next(e)) {
    ZOVRoxJournalItem* item = e->CastToReportItem();
    if (!item) continue;
    if (item->GetType() == ZOVRoxModification || item->GetType() == ZOVRoxSubdivision) {
      // Starts true, so an item with no last objects is switched off as well.
      bool edges = true;
      const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
      for (int i = 1; i <= lasts->Size(); ++i) edges = edges && (*lasts)[i]->IsATypeOf(ZOVEdgeType);
      if (edges) item->SetActiveMode(0);
    } else if (item->GetType() == ZOVRoxCreation) {
      ZOVGeometry* made = item->GetConstructedObject();
      int info = item->GetAssociatedInfo() ? item->GetAssociatedInfo()->GetNumber() : 0;
      // The edge test comes first: an edge whose info is 1 or 2 is switched off, not stripped. An
      // item without associated info counts as 0 and keeps its construction objects.
      if (made && made->IsATypeOf(ZOVEdgeType))
        item->SetActiveMode(0);
      else if (info == 1 || info == 2)
        item->ForgetConstructionObjects();
    }
  }
}

}  // namespace

int NmSolidExt::Build() {
  ZOVBaseUnknown* self = GetImpl();
  // Leaves before any geometry is made; the result is then the same body as that of the feature
  // before.
  if (GetInteger(K("Active")) == 0) {
    ZOVIMfProcReport_var report(self);
    report->ValidateInactiveResult(0);
    report->ValidateInactiveResult(1);
    return 1;
  }
  ZOVGeoFactory* f = partfix::FactoryOf(self);
  double x0 = GetDouble(K("X0")), y0 = GetDouble(K("Y0")), x1 = GetDouble(K("X1")), y1 = GetDouble(K("Y1"));
  double z0 = GetDouble(K("Z0")), length = GetDouble(K("Length"));
  std::vector<std::pair<double, double>> corners = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  // Drops (x1, y1): 0, 0, 10, 20 leaves (0, 0), (10, 0), (0, 20). Any value but 3 keeps the
  // rectangle.
  if (GetInteger(K("Sides")) == 3) corners.erase(corners.begin() + 2);
  ZOVBody* profile = geotest::Polygon(f, corners, true, z0);

  // Own shape: the prism, named from the profile.
  ZOVBody* prism = nullptr;
  // Comes before the result because it fills in prism, which both operators below take as input.
  EXPECT_EQ(S_OK, partfix::StorePrismShape(self, f, profile, length, prism, [this](ZOVRoxJournalList* ioJournal) {
              if (GetInteger(K("Clean"))) CleanAsThePrismDoes(ioJournal);
            }));

  // Result: a copy of the shape for the first feature, else the boolean with body-in.
  ZOVIShapeInOutAccess_var io(self);
  ZOVISpecObject_var featureIn = io->GetFeatureInOnCurrentContext();
  ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
  // Null for the first feature, which then gets the plain copy and ignores Boolean.
  ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(in.get());
  std::vector<ZOVBaseUnknown*> inputs;
  if (bodyIn && GetInteger(K("ListIn"))) inputs.push_back(static_cast<ZOVBaseUnknown*>(featureIn.get()));
  EXPECT_EQ(S_OK, partfix::StoreResult(self, inputs, [&](ZOVTopData* td) {
              // Body-in is the first operand and the prism the second; swapped, a removal would
              // cut the body out of the prism.
              if (bodyIn) return geotest::RunAndTake(ZOVCreateDynBoolean(f, td, GetInteger(K("Boolean")), bodyIn, prism));
              return geotest::RunAndTake(ZOVCreateTopCopy(f, td, prism));
            }));
  return 0;
}

void NamingFixture::SetUp() {
  // Registered before OpenPart, which asks for it by name. Attributes that Build reads or Solid
  // writes are declared here.
  ZOVSpecContainer::RegisterCatalogText("NmNaming.feat",
                                        "uses MechMod.feat\n"
                                        "startup NmSolid : MechanicalFormFeature\n"
                                        "  attr X0 real\n  attr Y0 real\n  attr X1 real\n  attr Y1 real\n"
                                        "  attr Z0 real\n  attr Length real\n  attr Boolean integer\n"
                                        "  attr Sides integer\n  attr Clean integer\n  attr Active integer\n  attr ListIn integer\n");
  OpenPart({"NmNaming.feat"});
}

void NamingFixture::TearDown() { ReleasePart(); }

ZOVISpecObject_var NamingFixture::Solid(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                                        double iLength, int iBoolean, int iSides) {
  ZOVISpecObject_var f = _cont->InstanciateStartUp("NmSolid", "");
  EXPECT_TRUE(f != NULL_var);
  // The pairs carry the real attributes; the integer ones are set in the callback. Tests override
  // Clean, Active and ListIn with SetInt before updating.
  partfix::InsertFeature(f, iName, {{"X0", iX0}, {"Y0", iY0}, {"X1", iX1}, {"Y1", iY1}, {"Z0", iZ0}, {"Length", iLength}},
                         [&](const ZOVISpecAttrAccess_var&) {
                           SetInt(f, "Boolean", iBoolean);
                           SetInt(f, "Sides", iSides);
                           SetInt(f, "Clean", 0);
                           SetInt(f, "Active", 1);
                           SetInt(f, "ListIn", 1);
                         });
  return f;
}

void NamingFixture::Set(const ZOVISpecObject_var& iFeature, const char* iAttr, double iValue) {
  ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(iFeature.get()))->SetDouble(K(iAttr), iValue);
}

void NamingFixture::SetInt(const ZOVISpecObject_var& iFeature, const char* iAttr, int iValue) {
  ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(iFeature.get()))->SetInteger(K(iAttr), iValue);
}

// Empty without a body or report. Unnamed cells are skipped, so fewer names than cells means some
// have none; duplicates stay, which lets tests check uniqueness.
std::vector<std::string> NamingFixture::Names(const ZOVISpecObject_var& iFeature, int iDimension) {
  std::vector<std::string> names;
  ZOVBody* body = Result(iFeature);
  ZOVIMfProcReport_var report(static_cast<ZOVBaseUnknown*>(iFeature.get()));
  if (!body || !report) return names;
  ZOVListPtrZOVCell cells;
  body->GetAllCells(cells, iDimension);
  for (ZOVCell* c : cells) {
    ZOVListValZOVUnicodeString n;
    if (SUCCEEDED(report->GetCellNames(c, n, MfResultReport)) && n.Size()) names.push_back(n[1].str());
  }
  return names;
}

// One box per cell found: a top face cut by a slot from y 8 to 12 gives two, and a broken
// reference gives none, with the reason in oStatus.
std::vector<ZOVMathBox> NamingFixture::Decode(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext,
                                              int* oStatus) {
  std::vector<ZOVMathBox> boxes;
  ZOVListPtrZOVCell cells;
  ZOVBRepDecode(iReference, iContext, cells, oStatus);
  for (ZOVCell* c : cells) {
    ZOVMathBox b;
    c->GetBoundingBox(b);
    boxes.push_back(b);
    c->Release();
  }
  return boxes;
}

}  // namespace naming
