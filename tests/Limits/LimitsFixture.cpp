#include "LimitsFixture.h"

#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVDynBoolean.h"
#include "ZOVI3DSketchedGeometry.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVInterfaceEvents.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace limits {

ZOVImplementClass(LimBlockExt, DataExtension, ZOVMfSolidGeom, "TstLimBlock");
ZOVImplementTIE(ZOVISpecObject, LimBlockExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, LimBlockExt);
ZOVImplementTIE(ZOVISlaveGeometry, LimBlockExt);

// The platform's spec objects keep no callback manager of their own: the tests give limits, axes
// and blocks one so that the notifications they send can be heard.
class LimEventsExt : public ZOVInterfaceEventsImpl {
  ZOVDeclareClass;
};
ZOVImplementClassExtending(LimEventsExt, BOAImplementation, ZOVInterfaceEvents, "SimpleLimit", "Axis1",
                           "TstLimBlock");
ZOVImplementBOA(ZOVInterfaceEvents, LimEventsExt);

// Sketch-like 3D geometry: an element holding its geometry under "Geometry".
class LimSketchedExt : public virtual ZOVI3DSketchedGeometry {
  ZOVDeclareClass;
};
ZOVImplementClass(LimSketchedExt, BOAImplementation, ZOVI3DSketchedGeometry, "TstLimSketched");
ZOVImplementBOA(ZOVI3DSketchedGeometry, LimSketchedExt);

// A block that follows the newer release behaviour (version 1).
class LimVersionExt : public virtual ZOVIPrtVersionManagement {
  ZOVDeclareClass;

 public:
  HRESULT GetVersion(short& oLevel) override {
    oLevel = 1;
    return S_OK;
  }
  HRESULT IsLatestVersion(short& oLatest) override {
    oLatest = 1;
    return S_OK;
  }
  HRESULT UpgradeVersion() override { return E_FAIL; }
};
ZOVImplementClass(LimVersionExt, BOAImplementation, ZOVIPrtVersionManagement, "TstLimVersioned");
ZOVImplementBOA(ZOVIPrtVersionManagement, LimVersionExt);

namespace {

ZOVBody* Made(ZOVTopOperator* iOperator) {
  if (!iOperator) return nullptr;
  std::unique_ptr<ZOVTopOperator> keep(iOperator);
  iOperator->Run();
  return iOperator->GetResult();
}

ZOVIEnumere* LimitTypes(int iEnumeration) {
  ZOVListValZOVUnicodeString values;
  for (const char* v : {"Dimension", "UpToNext", "UpToLast", "UpToPlane", "UpToSurface"}) values.Append(v);
  values.Append(iEnumeration == kUntilTypes ? "Until" : "UpThruNext");
  return ZOVParmDictionary::CreateEnumereType(iEnumeration == kUntilTypes ? "TstLimUntilTypes" : "TstLimPrismTypes",
                                              values);
}

}  // namespace

int LimBlockExt::Build() {
  ZOVBaseUnknown* self = GetImpl();
  ZOVIMfProcReport_var report(self);
  ZOVIPrtContainer_var container(static_cast<ZOVBaseUnknown*>(GetFeatContainer().get()));
  ZOVBaseUnknown_var geometric = container->GetGeometricContainer();
  ZOVGeoFactory* f = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  double x0 = GetDouble(K("X0")), y0 = GetDouble(K("Y0")), x1 = GetDouble(K("X1")), y1 = GetDouble(K("Y1"));
  double z0 = GetDouble(K("Z0")), length = GetDouble(K("Length"));
  double radius = 0;
  GetDoubleValue(K("Radius"), radius);
  std::vector<ZOVMathPoint> corners = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}};
  ZOVListPtrZOVCurve curves;
  if (radius > 0)  // a cylinder about (X0, Y0)
    curves.Append(f->CreateCircle(ZOVMathAxis(corners[0], ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)), radius));
  else
    for (size_t i = 0; i < corners.size(); ++i) curves.Append(f->CreateLine(corners[i], corners[(i + 1) % 4]));
  ZOVBody* profile = Made(ZOVCreateTopWire(f, nullptr, curves));

  ZOVPrtGeneralBuildServices::DeleteScope(self, 1);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(profile)));
  keys.Append(MfKeyExtrudedFrom);
  ZOVPrtGeneralBuildServices::CreateProcReport(self, objects, keys, 1);
  auto* journal = new ZOVRoxJournalList;
  ZOVBody* prism = nullptr;
  {
    ZOVTopData td(nullptr, journal);
    ZOVMathDirection up(0, 0, 1);
    prism = Made(ZOVCreateTopPrism(f, &td, profile, &up, 0.0, length));
  }
  report->GetJournal()->InsertJournal(journal);
  ZOVPrtGeneralBuildServices::StoreProcReport(self, prism, MfShapeReport, 1);

  ZOVIShapeInOutAccess_var io(self);
  ZOVISpecObject_var featureIn = io->GetFeatureInOnCurrentContext();
  ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
  ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(in.get());
  objects.RemoveAll();
  keys.RemoveAll();
  objects.Append(ZOVBaseUnknown_var(self));
  keys.Append(MfKeyNone);
  if (bodyIn) {
    objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(featureIn.get())));
    keys.Append(MfKeyNone);
  }
  ZOVPrtGeneralBuildServices::CreateProcReport(self, objects, keys, 1);
  ZOVBody* result = nullptr;
  {
    ZOVTopData td(nullptr, report->GetJournal());
    result = bodyIn ? Made(ZOVCreateDynBoolean(f, &td, ZOVBooleanUnion, bodyIn, prism)) : Made(ZOVCreateTopCopy(f, &td, prism));
  }
  ZOVPrtGeneralBuildServices::StoreProcReport(self, result, MfResultReport, 1);
  return 0;
}

NotificationLog::NotificationLog(ZOVBaseUnknown* iPublisher) {
  AddCallback(this, iPublisher, "ZOVPrtModifyNotification",
              [this](ZOVCallbackEvent iEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
                _names.push_back(iEvent ? iEvent : "");
              });
}

int NotificationLog::Count(const char* iClassName) const {
  int n = 0;
  for (const std::string& s : _names) n += s == iClassName ? 1 : 0;
  return n;
}

void LimitsFixture::SetUp() {
  ZOVResetPrtSwitches();
  ZOVSpecContainer::RegisterCatalogText("TstLimits.feat",
                                        "uses MechMod.feat\n"
                                        "uses Pym.feat\n"
                                        "startup TstLimBlock : MechanicalFormFeature\n"
                                        "  attr X0 real\n  attr Y0 real\n  attr X1 real\n  attr Y1 real\n"
                                        "  attr Z0 real\n  attr Length real\n  attr Radius real\n  attr EndLimit object in\n"
                                        "startup TstLimVersioned : TstLimBlock\n"
                                        "startup TstLimGeom\n  attr Geometry object in\n"
                                        "startup TstLimSketched\n  attr Geometry object in\n"
                                        "startup TstLimPlain\n");
  _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
  ASSERT_EQ(S_OK, _cont->OpenCatalog("TstLimits.feat", "")) << _cont->GetLastDiagnostic().str();
  _factory.Attach(ZOVGeoFactory::Create());
  _cont->SetGeometricContainer(_factory);
}

void LimitsFixture::TearDown() {
  _cont->Close();
  _cont->Release();
  _factory = nullptr;
  ZOVResetPrtSwitches();
}

ZOVISpecObject_var LimitsFixture::Instanciate(const char* iType) {
  ZOVITeskFeatureFactory_var factory(static_cast<ZOVIContainer*>(_cont));
  ZOVISpecObject_var made = factory ? factory->InstanciateStartUp(iType, "") : ZOVISpecObject_var();
  EXPECT_TRUE(made != NULL_var) << iType;
  return made;
}

ZOVISpecObject_var LimitsFixture::Block(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                                        double iLength, double iRadius, const char* iType) {
  ZOVISpecObject_var f = Instanciate(iType);
  f->SetName(iName);
  ZOVIMmiInsertionOperation_var op;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
  op->Start();
  op->SetFeature(f);
  ZOVIPrtProceduralView_var view(static_cast<ZOVBaseUnknown*>(f.get()));
  EXPECT_EQ(S_OK, view->InsertInProceduralView(NULL_var));
  ZOVISpecAttrAccess_var access(f.get());
  const std::pair<const char*, double> reals[] = {{"X0", iX0}, {"Y0", iY0}, {"X1", iX1},
                                                  {"Y1", iY1}, {"Z0", iZ0}, {"Length", iLength}};
  for (const auto& r : reals) access->SetDouble(K(r.first), r.second);
  access->SetDouble(K("Radius"), iRadius);
  ZOVMfAlgoConfigServices::CreateConfigurationData(f);
  op->End();
  EXPECT_EQ(0, f->Update(NULL_var)) << iName;
  return f;
}

ZOVISpecObject_var LimitsFixture::MakeLimit(const char* iType, int iPosition, int iEnumeration, double iLength) {
  ZOVISpecObject_var limit = Instanciate(iType);
  if (!limit) return limit;
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
  ZOVISpecAttrAccess_var access(limit.get());
  ZOVIDescendants_var children(limit.get());
  if (iPosition > 0) {
    ZOVIVogParm_var type = parms->CreateEnumere(LimitTypes(iEnumeration), "LimitType", iPosition);
    EXPECT_TRUE(type != NULL_var);
    access->SetSpecObject(ZOVKeySetPym::GetKeySimpleLimitType(), type, 0);
    children->AddChild(ZOVISpecObject_var(type.get()));
  }
  if (std::string(iType) != "SimpleLimit") {
    ZOVIVogParm_var length = parms->CreateLength("Length", iLength);
    access->SetSpecObject(ZOVKeySetPym::GetKeyLimitLength(), length, 0);
    children->AddChild(ZOVISpecObject_var(length.get()));
  }
  return limit;
}

void LimitsFixture::Own(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iLimit) {
  ZOVISpecAttrAccess_var(iFeature.get())->SetSpecObject(K("EndLimit"), iLimit, 0);
  ZOVIDescendants_var(iFeature.get())->AddChild(iLimit);
}

ZOVISpecObject_var LimitsFixture::GeometricElement(ZOVBaseUnknown* iGeometry, const char* iType) {
  ZOVISpecObject_var e = Instanciate(iType);
  ZOVISpecAttrAccess_var(e.get())->SetSpecObject(K("Geometry"), iGeometry, 0);
  return e;
}

ZOVISpecObject_var LimitsFixture::Select(const ZOVISpecObject_var& iFeature, double iX, double iY, double iZ,
                                         int iDimension) {
  return ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(iX, iY, iZ), iDimension);
}

ZOVBody* LimitsFixture::Result(const ZOVISpecObject_var& iFeature) { return ZOVMfNaming::GetBody(iFeature); }

ZOVBody* LimitsFixture::PlanarFaces(const std::vector<std::vector<ZOVMathPoint>>& iPolygons) {
  ZOVListPtrZOVBody wires;
  ZOVListPtrZOVSurface supports;
  for (const auto& polygon : iPolygons) {
    ZOVListPtrZOVCurve curves;
    for (size_t i = 0; i < polygon.size(); ++i)
      curves.Append(_factory->CreateLine(polygon[i], polygon[(i + 1) % polygon.size()]));
    wires.Append(Made(ZOVCreateTopWire(_factory, nullptr, curves)));
    supports.Append(nullptr);
  }
  return Made(ZOVCreateShellFromClosedWire(_factory, nullptr, wires, supports));
}

ZOVIVogParm_var LimitsFixture::TypeParm(const ZOVISpecObject_var& iLimit) {
  ZOVISpecAttrAccess_var access(iLimit.get());
  return ZOVIVogParm_var(access->GetObject(ZOVKeySetPym::GetKeySimpleLimitType()).get());
}

}  // namespace limits
