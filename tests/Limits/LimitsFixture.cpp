/*
 * Builds the part that the limit tests run in and the features they act on. SetUp registers a
 * small catalog of test start-ups and opens a part with it; TearDown closes and releases that
 * part. The extension classes give those start-ups their behaviour by type name, so the names in
 * the macros must match the catalog text. Block fills in a feature's attributes and updates it,
 * with LimBlockExt::Build turning the attributes into a solid. The other helpers make limits,
 * geometric elements and planar faces, and need the open part as well.
 */
#include "LimitsFixture.h"

#include "ZOVDynBoolean.h"
#include "ZOVI3DSketchedGeometry.h"
#include "ZOVInterfaceEvents.h"
#include "ZOVIPrtVersionManagement.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtSwitches.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"

namespace limits {

// One implementation serves three interfaces, so it is tied to each with a TIE; the other
// extensions below serve a single interface each, through BOA.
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
  // Adds no method of its own: its use is that elements of this type answer the interface while
  // plain TstLimGeom elements get no such extension here.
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
  // The level reported above is a constant, so there is nothing to raise and the request is
  // refused.
  HRESULT UpgradeVersion() override { return E_FAIL; }
};
ZOVImplementClass(LimVersionExt, BOAImplementation, ZOVIPrtVersionManagement, "TstLimVersioned");
ZOVImplementBOA(ZOVIPrtVersionManagement, LimVersionExt);

namespace {

// Both enumerations share their first five values and differ in the sixth: "Until" for
// kUntilTypes, "UpThruNext" for any other argument. Each has its own type name, which keeps the
// two lists apart in the dictionary.
ZOVIEnumere* LimitTypes(int iEnumeration) {
  ZOVListValZOVUnicodeString values;
  // The order matters, because MakeLimit chooses the value by its position in this list.
  for (const char* v : {"Dimension", "UpToNext", "UpToLast", "UpToPlane", "UpToSurface"}) values.Append(v);
  values.Append(iEnumeration == kUntilTypes ? "Until" : "UpThruNext");
  return ZOVParmDictionary::CreateEnumereType(iEnumeration == kUntilTypes ? "TstLimUntilTypes" : "TstLimPrismTypes",
                                              values);
}

}  // namespace

// Makes a profile, extrudes it to a prism, then stores as result either the union with the
// incoming body or, if there is none, a copy of the prism.
int LimBlockExt::Build() {
  ZOVBaseUnknown* self = GetImpl();
  ZOVGeoFactory* f = partfix::FactoryOf(self);
  double x0 = GetDouble(K("X0")), y0 = GetDouble(K("Y0")), x1 = GetDouble(K("X1")), y1 = GetDouble(K("Y1"));
  double z0 = GetDouble(K("Z0")), length = GetDouble(K("Length"));
  double radius = 0;
  GetDoubleValue(K("Radius"), radius);
  ZOVBody* profile = nullptr;
  // X1 and Y1 play no part in this branch: X0 = 5, Y0 = 5, Radius = 3 gives a circle centred on
  // (5, 5), whatever the other corner is. The two axis vectors lay it in the plane z = Z0.
  if (radius > 0) {  // a cylinder about (X0, Y0)
    ZOVListPtrZOVCurve curves;
    curves.Append(f->CreateCircle(ZOVMathAxis(ZOVMathPoint(x0, y0, z0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)), radius));
    profile = geotest::RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
  } else {
    profile = geotest::Rectangle(f, x0, y0, x1, y1, z0);
  }
  ZOVBody* prism = nullptr;
  // Has to come before StoreResult, since the operators below read the prism it hands back.
  partfix::StorePrismShape(self, f, profile, length, prism);

  ZOVIShapeInOutAccess_var io(self);
  ZOVISpecObject_var featureIn = io->GetFeatureInOnCurrentContext();
  ZOVBaseUnknown_var in = io->GetBodyInOnCurrentContext();
  // Null when there is no incoming body or when it is not a ZOVBody; both cases lead to the plain
  // copy.
  ZOVBody* bodyIn = dynamic_cast<ZOVBody*>(in.get());
  // The preceding feature is listed as an input only if its body really goes into the union.
  std::vector<ZOVBaseUnknown*> inputs;
  if (bodyIn) inputs.push_back(static_cast<ZOVBaseUnknown*>(featureIn.get()));
  // Both operators receive the same td, so the result is reported through it whichever branch
  // runs.
  partfix::StoreResult(self, inputs, [&](ZOVTopData* td) {
    return bodyIn ? geotest::RunAndTake(ZOVCreateDynBoolean(f, td, ZOVBooleanUnion, bodyIn, prism))
                  : geotest::RunAndTake(ZOVCreateTopCopy(f, td, prism));
  });
  return 0;
}

void LimitsFixture::SetUp() {
  // Reset here and again in TearDown, so that a switch changed by one test does not carry over
  // into the next.
  ZOVResetPrtSwitches();
  // Must precede OpenPart, which asks for this catalog by name. TstLimVersioned derives from
  // TstLimBlock, so it has the block's attributes and needs no lines of its own.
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
  OpenPart({"TstLimits.feat"});
}

void LimitsFixture::TearDown() {
  _cont->Close();
  ReleasePart();
  ZOVResetPrtSwitches();
}

// The attributes are written before Update because Build reads them. A failed update is recorded
// without stopping, and the feature is still returned.
ZOVISpecObject_var LimitsFixture::Block(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                                        double iLength, double iRadius, const char* iType) {
  ZOVISpecObject_var f = Instanciate(iType);
  partfix::InsertFeature(
      f, iName, {{"X0", iX0}, {"Y0", iY0}, {"X1", iX1}, {"Y1", iY1}, {"Z0", iZ0}, {"Length", iLength}, {"Radius", iRadius}});
  EXPECT_EQ(0, f->Update(NULL_var)) << iName;
  return f;
}

// Returns the null handle if the type cannot be instantiated. A position of 0 or less leaves the
// limit without a type parameter, and a "SimpleLimit" gets no length. No offset is ever set here,
// which the tests of its creation on first request rely on.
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
  // The std::string makes this a comparison of text; two const char* would be compared by address.
  if (std::string(iType) != "SimpleLimit") {
    ZOVIVogParm_var length = parms->CreateLength("Length", iLength);
    access->SetSpecObject(ZOVKeySetPym::GetKeyLimitLength(), length, 0);
    children->AddChild(ZOVISpecObject_var(length.get()));
  }
  return limit;
}

// Sets both links, the "EndLimit" attribute and the parent-child one, since neither call stands in
// for the other.
void LimitsFixture::Own(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iLimit) {
  ZOVISpecAttrAccess_var(iFeature.get())->SetSpecObject(K("EndLimit"), iLimit, 0);
  ZOVIDescendants_var(iFeature.get())->AddChild(iLimit);
}

// iType must name a start-up with a "Geometry" attribute, as TstLimGeom and TstLimSketched have.
ZOVISpecObject_var LimitsFixture::GeometricElement(ZOVBaseUnknown* iGeometry, const char* iType) {
  ZOVISpecObject_var e = Instanciate(iType);
  ZOVISpecAttrAccess_var(e.get())->SetSpecObject(K("Geometry"), iGeometry, 0);
  return e;
}

ZOVBody* LimitsFixture::PlanarFaces(const std::vector<std::vector<ZOVMathPoint>>& iPolygons) {
  ZOVListPtrZOVBody wires;
  ZOVListPtrZOVSurface supports;
  for (const auto& polygon : iPolygons) {
    ZOVListPtrZOVCurve curves;
    for (size_t i = 0; i < polygon.size(); ++i)
      curves.Append(_factory->CreateLine(polygon[i], polygon[(i + 1) % polygon.size()]));
    wires.Append(geotest::RunAndTake(ZOVCreateTopWire(_factory, nullptr, curves)));
    // One null entry per wire keeps the supports list as long as the wires list.
    supports.Append(nullptr);
  }
  return geotest::RunAndTake(ZOVCreateShellFromClosedWire(_factory, nullptr, wires, supports));
}

// Fetches the parameter that MakeLimit stored under the type key, so a test can look at it
// directly instead of through the limit interface.
ZOVIVogParm_var LimitsFixture::TypeParm(const ZOVISpecObject_var& iLimit) {
  ZOVISpecAttrAccess_var access(iLimit.get());
  return ZOVIVogParm_var(access->GetObject(ZOVKeySetPym::GetKeySimpleLimitType()).get());
}

}  // namespace limits
