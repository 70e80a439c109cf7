#include "ServicesFixture.h"

#include "ZOVIMfProcReport.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtGeneralBuildServices.h"

namespace topotest {

ZOVImplementClass(TsBlockExt, DataExtension, ZOVMfSolidGeom, "TsBlock");
ZOVImplementTIE(ZOVISpecObject, TsBlockExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, TsBlockExt);
ZOVImplementTIE(ZOVISlaveGeometry, TsBlockExt);

namespace {
ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }
}  // namespace

int TsBlockExt::Build() {
  ZOVBaseUnknown* self = GetImpl();
  ZOVIMfProcReport_var report(self);
  ZOVIPrtContainer_var container(static_cast<ZOVBaseUnknown*>(GetFeatContainer().get()));
  ZOVBaseUnknown_var geometric = container->GetGeometricContainer();
  ZOVGeoFactory* f = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  double x0 = GetDouble(K("X0")), y0 = GetDouble(K("Y0")), z0 = GetDouble(K("Z0"));
  double x1 = GetDouble(K("X1")), y1 = GetDouble(K("Y1")), z1 = GetDouble(K("Z1")), r = GetDouble(K("Radius"));
  ZOVBody* profile = Rectangle(f, x0, y0, x1, y1, z0);

  ZOVPrtGeneralBuildServices::DeleteScope(self, 1);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(profile)));
  keys.Append(MfKeyExtrudedFrom);
  ZOVPrtGeneralBuildServices::CreateProcReport(self, objects, keys, 1);
  auto* prismJournal = new ZOVRoxJournalList;
  ZOVBody* prism = nullptr;
  {
    ZOVTopData td(nullptr, prismJournal);
    ZOVMathDirection up(0, 0, 1);
    prism = RunAndTake(ZOVCreateTopPrism(f, &td, profile, &up, 0.0, z1 - z0));
  }
  report->GetJournal()->InsertJournal(prismJournal);
  ZOVPrtGeneralBuildServices::StoreProcReport(self, prism, MfShapeReport, 1);

  objects.RemoveAll();
  keys.RemoveAll();
  objects.Append(ZOVBaseUnknown_var(self));
  keys.Append(MfKeyNone);
  ZOVPrtGeneralBuildServices::CreateProcReport(self, objects, keys, 1);
  ZOVBody* result = nullptr;
  {
    ZOVTopData td(nullptr, report->GetJournal());
    if (r > 0.0) {
      ZOVListPtrZOVCell edges;
      edges.Append(EdgeNear(prism, x1, y1, (z0 + z1) / 2));
      result = RunAndTake(ZOVCreateTopEdgeFillet(f, &td, prism, edges, r));
    } else {
      result = RunAndTake(ZOVCreateTopCopy(f, &td, prism));
    }
  }
  ZOVPrtGeneralBuildServices::StoreProcReport(self, result, MfResultReport, 1);
  return 0;
}

void ServicesFixture::SetUp() {
  ZOVSpecContainer::RegisterCatalogText("TsServices.feat",
                                        "uses MechMod.feat\n"
                                        "startup TsBlock : MechanicalFormFeature\n"
                                        "  attr X0 real\n  attr Y0 real\n  attr Z0 real\n"
                                        "  attr X1 real\n  attr Y1 real\n  attr Z1 real\n  attr Radius real\n"
                                        "startup TsHolder\n"
                                        "  attr Object object\n  attr Text string\n  attr Real real\n"
                                        "  attr Count integer\n  attr List list:object\n");
  _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
  ASSERT_EQ(S_OK, _cont->OpenCatalog("TsServices.feat", "")) << _cont->GetLastDiagnostic().str();
  _factory.Attach(ZOVGeoFactory::Create());
  _cont->SetGeometricContainer(_factory);
}

void ServicesFixture::TearDown() {
  _cont->Release();
  _factory = nullptr;
}

ZOVISpecObject_var ServicesFixture::Block(const char* iName, double x0, double y0, double z0, double x1, double y1,
                                          double z1, double iRadius) {
  ZOVISpecObject_var f = _cont->InstanciateStartUp("TsBlock", "");
  EXPECT_TRUE(f != NULL_var);
  f->SetName(iName);
  ZOVIMmiInsertionOperation_var op;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
  op->Start();
  op->SetFeature(f);
  ZOVIPrtProceduralView_var view(static_cast<ZOVBaseUnknown*>(f.get()));
  EXPECT_EQ(S_OK, view->InsertInProceduralView(NULL_var));
  ZOVISpecAttrAccess_var a(static_cast<ZOVBaseUnknown*>(f.get()));
  const std::pair<const char*, double> reals[] = {{"X0", x0}, {"Y0", y0}, {"Z0", z0}, {"X1", x1},
                                                  {"Y1", y1}, {"Z1", z1}, {"Radius", iRadius}};
  for (const auto& r : reals) a->SetDouble(K(r.first), r.second);
  ZOVMfAlgoConfigServices::CreateConfigurationData(f);
  op->End();
  EXPECT_EQ(0, f->Update(NULL_var));
  return f;
}

ZOVISpecObject_var ServicesFixture::Holder(ZOVBaseUnknown* iObject) {
  ZOVISpecObject_var h = _cont->InstanciateStartUp("TsHolder", "");
  if (iObject) ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(h.get()))->SetSpecObject(K("Object"), iObject, 0);
  return h;
}

ZOVBody* ServicesFixture::Result(const ZOVISpecObject_var& iFeature) { return ZOVMfNaming::GetBody(iFeature); }

ZOVISpecObject_var ServicesFixture::Select(const ZOVISpecObject_var& iFeature, double x, double y, double z,
                                           int iDimension) {
  return ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(x, y, z), iDimension);
}

}  // namespace topotest
