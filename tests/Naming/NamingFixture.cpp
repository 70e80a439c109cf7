#include "NamingFixture.h"

#include "ZOVMfAlgoConfigServices.h"

namespace naming {

ZOVImplementClass(NmSolidExt, DataExtension, ZOVMfSolidGeom, "NmSolid");
ZOVImplementTIE(ZOVISpecObject, NmSolidExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, NmSolidExt);
ZOVImplementTIE(ZOVISlaveGeometry, NmSolidExt);

namespace {

ZOVBody* Run(ZOVTopOperator* iOperator) {
  if (!iOperator) return nullptr;
  std::unique_ptr<ZOVTopOperator> keep(iOperator);
  iOperator->Run();
  return iOperator->GetResult();
}

// What the library's prism does to its journal before storing: edge items off, caps without
// construction objects.
void CleanAsThePrismDoes(ZOVRoxJournalList* ioJournal) {
  ioJournal->Tass();
  for (ZOVRoxJournal* e = ioJournal->Next(); e; e = ioJournal->Next(e)) {
    ZOVRoxJournalItem* item = e->CastToReportItem();
    if (!item) continue;
    if (item->GetType() == ZOVRoxModification || item->GetType() == ZOVRoxSubdivision) {
      bool edges = true;
      const ZOVListPtrZOVGeometry* lasts = item->GetLastObjs();
      for (int i = 1; i <= lasts->Size(); ++i) edges = edges && (*lasts)[i]->IsATypeOf(ZOVEdgeType);
      if (edges) item->SetActiveMode(0);
    } else if (item->GetType() == ZOVRoxCreation) {
      ZOVGeometry* made = item->GetConstructedObject();
      int info = item->GetAssociatedInfo() ? item->GetAssociatedInfo()->GetNumber() : 0;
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
  ZOVIMfProcReport_var report(self);
  if (GetInteger(K("Active")) == 0) {
    report->ValidateInactiveResult(0);
    report->ValidateInactiveResult(1);
    return 1;
  }
  ZOVIPrtContainer_var container(static_cast<ZOVBaseUnknown*>(GetFeatContainer().get()));
  ZOVBaseUnknown_var geometric = container->GetGeometricContainer();
  ZOVGeoFactory* f = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  double x0 = GetDouble(K("X0")), y0 = GetDouble(K("Y0")), x1 = GetDouble(K("X1")), y1 = GetDouble(K("Y1"));
  double z0 = GetDouble(K("Z0")), length = GetDouble(K("Length"));
  std::vector<ZOVMathPoint> corners = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}};
  if (GetInteger(K("Sides")) == 3) corners.erase(corners.begin() + 2);
  ZOVListPtrZOVCurve curves;
  for (size_t i = 0; i < corners.size(); ++i) curves.Append(f->CreateLine(corners[i], corners[(i + 1) % corners.size()]));
  ZOVBody* profile = Run(ZOVCreateTopWire(f, nullptr, curves));

  // Own shape: the prism, named from the profile.
  ZOVPrtGeneralBuildServices::DeleteScope(self, 1);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(profile)));
  keys.Append(MfKeyExtrudedFrom);
  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(self, objects, keys, 1));
  auto* operatorJournal = new ZOVRoxJournalList;
  ZOVBody* prism = nullptr;
  {
    ZOVTopData td(nullptr, operatorJournal);
    ZOVMathDirection up(0, 0, 1);
    try {
      prism = Run(ZOVCreateTopPrism(f, &td, profile, &up, 0.0, length));
    } catch (...) {
      delete operatorJournal;
      ZOVPrtGeneralBuildServices::DeleteProcReport(self);
      throw;
    }
  }
  report->GetJournal()->InsertJournal(operatorJournal);
  if (GetInteger(K("Clean"))) CleanAsThePrismDoes(report->GetJournal());
  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::StoreProcReport(self, prism, MfShapeReport, 1));

  // Result: a copy of the shape for the first feature, else the boolean with body-in.
  ZOVIShapeInOutAccess_var io(self);
  ZOVISpecObject_var featureIn = io->GetFeatureInOnCurrentContext();
  ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
  ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(in.get());
  objects.RemoveAll();
  keys.RemoveAll();
  objects.Append(ZOVBaseUnknown_var(self));
  keys.Append(MfKeyNone);
  if (bodyIn && GetInteger(K("ListIn"))) {
    objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(featureIn.get())));
    keys.Append(MfKeyNone);
  }
  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::CreateProcReport(self, objects, keys, 1));
  ZOVBody* result = nullptr;
  {
    ZOVTopData td(nullptr, report->GetJournal());
    if (bodyIn)
      result = Run(ZOVCreateDynBoolean(f, &td, GetInteger(K("Boolean")), bodyIn, prism));
    else
      result = Run(ZOVCreateTopCopy(f, &td, prism));
  }
  EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::StoreProcReport(self, result, MfResultReport, 1));
  return 0;
}

void NamingFixture::SetUp() {
  ZOVSpecContainer::RegisterCatalogText("NmNaming.feat",
                                        "uses MechMod.feat\n"
                                        "startup NmSolid : MechanicalFormFeature\n"
                                        "  attr X0 real\n  attr Y0 real\n  attr X1 real\n  attr Y1 real\n"
                                        "  attr Z0 real\n  attr Length real\n  attr Boolean integer\n"
                                        "  attr Sides integer\n  attr Clean integer\n  attr Active integer\n  attr ListIn integer\n");
  _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
  ASSERT_EQ(S_OK, _cont->OpenCatalog("NmNaming.feat", "")) << _cont->GetLastDiagnostic().str();
  _factory.Attach(ZOVGeoFactory::Create());
  _cont->SetGeometricContainer(_factory);
}

void NamingFixture::TearDown() {
  _cont->Release();
  _factory = nullptr;
}

ZOVISpecObject_var NamingFixture::Solid(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                                        double iLength, int iBoolean, int iSides) {
  ZOVISpecObject_var f = _cont->InstanciateStartUp("NmSolid", "");
  EXPECT_TRUE(f != NULL_var);
  f->SetName(iName);
  ZOVIMmiInsertionOperation_var op;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
  op->Start();
  op->SetFeature(f);
  ZOVIPrtProceduralView_var view(static_cast<ZOVBaseUnknown*>(f.get()));
  EXPECT_EQ(S_OK, view->InsertInProceduralView(NULL_var));
  const std::pair<const char*, double> reals[] = {{"X0", iX0}, {"Y0", iY0}, {"X1", iX1}, {"Y1", iY1},
                                                  {"Z0", iZ0}, {"Length", iLength}};
  for (const auto& r : reals) Set(f, r.first, r.second);
  SetInt(f, "Boolean", iBoolean);
  SetInt(f, "Sides", iSides);
  SetInt(f, "Clean", 0);
  SetInt(f, "Active", 1);
  SetInt(f, "ListIn", 1);
  ZOVMfAlgoConfigServices::CreateConfigurationData(f);
  op->End();
  return f;
}

void NamingFixture::Set(const ZOVISpecObject_var& iFeature, const char* iAttr, double iValue) {
  ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(iFeature.get()))->SetDouble(K(iAttr), iValue);
}

void NamingFixture::SetInt(const ZOVISpecObject_var& iFeature, const char* iAttr, int iValue) {
  ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(iFeature.get()))->SetInteger(K(iAttr), iValue);
}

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

ZOVISpecObject_var NamingFixture::Select(const ZOVISpecObject_var& iFeature, double iX, double iY, double iZ,
                                         int iDimension) {
  return ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(iX, iY, iZ), iDimension);
}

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
