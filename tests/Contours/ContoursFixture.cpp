/*
 * Builds the part on which the contour and center curve tests run, and gives the platform the few
 * feature types and interface answers they need. SetUp registers a small feature catalog as text
 * and opens a part on it; the classes declared first attach their behavior to the type names of
 * that catalog or of the part's own types. The helpers then draw in sketches, run topology
 * operators in the part's geometry factory, or store a body as an element's result. Catalog, type
 * names and attribute names are tied together by strings alone, so a name changed in one place
 * must be changed in the others.
 */
#include "ContoursFixture.h"

#include <memory>

#include "ZOVI2DOutput.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVILudFactory.h"
#include "ZOVIMfMonoDimResult.h"
#include "ZOVInterfaceEvents.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtSketch.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVPrtMonoDimPlanarResultPreCond.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTopAssemble.h"

namespace contours {

// The last argument is the feature type that receives the class, here the TstBox startup declared
// in SetUp. The ties let the same object answer as spec object, mechanical feature and slave
// geometry.
ZOVImplementClass(TstBoxExt, DataExtension, ZOVMfSolidGeom, "TstBox");
ZOVImplementTIE(ZOVISpecObject, TstBoxExt);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, TstBoxExt);
ZOVImplementTIE(ZOVISlaveGeometry, TstBoxExt);

// A wireframe element of the surface-design library answers ZOVIMfMonoDimResult; here the test's
// own element type does.
class TstMonoDimExt : public ZOVIMfMonoDimResult {
  ZOVDeclareClass;
};
// Two types receive this answer, TstWire3D and TstOutput. TstSolid3D is left out, so it gets no
// one-dimensional result from here.
ZOVImplementClassExtending(TstMonoDimExt, BOAImplementation, ZOVIMfMonoDimResult, "TstWire3D", "TstOutput");
ZOVImplementBOA(ZOVIMfMonoDimResult, TstMonoDimExt);

// A sketch output: the sketch it exposes is held under "Sketch".
class TstOutputExt : public ZOVI2DOutput {
  ZOVDeclareClass;

 public:
  // S_OK comes back whatever the attribute holds, so a caller has to look at oSketch itself to
  // know whether there is a sketch.
  HRESULT GetSketch(ZOVISketch_var& oSketch) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    oSketch = ZOVISketch_var(access->GetSpecObject(K("Sketch")).get());
    return S_OK;
  }
};
ZOVImplementClass(TstOutputExt, BOAImplementation, ZOVI2DOutput, "TstOutput");
ZOVImplementBOA(ZOVI2DOutput, TstOutputExt);

// The surface-design factory of the part: plane features ("TstPlane") holding a plane of the part's
// geometry factory under "Geometry".
class TstLudFactoryExt : public ZOVILudFactory {
  ZOVDeclareClass;

 public:
  // The object extended here is the part's container, which is why GetImpl can be viewed both as
  // the feature factory and as the holder of the geometry factory. The geometric container must be
  // a ZOVGeoFactory when this is called, as the plane is created in it.
  HRESULT CreatePlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst, const ZOVMathVector& iSecond,
                      ZOVISpecObject_var& oPlane) override {
    ZOVITeskFeatureFactory_var features(GetImpl());
    ZOVIPrtContainer_var container(GetImpl());
    ZOVBaseUnknown_var geometric = container->GetGeometricContainer();
    auto* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
    oPlane = features->InstanciateStartUp("TstPlane", "");
    ZOVISpecAttrAccess_var(oPlane.get())
        ->SetSpecObject(K("Geometry"), factory->CreatePlane(ZOVMathPlane(iOrigin, iFirst, iSecond)), 0);
    return S_OK;
  }
  // Of the creation methods of this class, CreatePlane alone makes a feature; the others answer
  // with a null handle.
  ZOVISpecObject_var CreatePlaneOnSurface(const ZOVISpecObject_var&, const ZOVISpecObject_var&, const ZOVMathPoint&) override {
    return NULL_var;
  }
  // Lofts and transformations: none here.
  ZOVISpecObject_var CreateLoft() override { return NULL_var; }
  ZOVISpecObject_var CreateScaling(const ZOVISpecObject_var&, const ZOVISpecObject_var&, const ZOVIVogParm_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreateRotate(const ZOVISpecObject_var&, const ZOVISpecObject_var&, const ZOVIVogParm_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreateSymmetry(const ZOVISpecObject_var&, const ZOVISpecObject_var&) override { return NULL_var; }
  ZOVISpecObject_var CreateTranslate(const ZOVISpecObject_var&, const ZOVILudDirection_var&, const ZOVIVogParm_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreateAxisToAxis(const ZOVISpecObject_var&, const ZOVISpecObject_var&, const ZOVISpecObject_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreateAffinity(const ZOVISpecObject_var&, const ZOVISpecObject_var&, const ZOVISpecObject_var&,
                                    const ZOVISpecObject_var&, const ZOVIVogParm_var&, const ZOVIVogParm_var&,
                                    const ZOVIVogParm_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreateReference(int, const ZOVMathPoint&, const ZOVMathVector&, const ZOVMathVector&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreateAxisSystemOnPoint(const ZOVISpecObject_var&, const ZOVMathVector&, const ZOVMathVector&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreatePointsRepetition(const ZOVISpecObject_var&, int) override { return NULL_var; }
  ZOVISpecObject_var CreateIntersection(const ZOVISpecObject_var&, const ZOVISpecObject_var&) override { return NULL_var; }
  ZOVISpecObject_var CreateDirection(const ZOVIVogParm_var&, const ZOVIVogParm_var&, const ZOVIVogParm_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreatePoint(const ZOVMathPoint&) override { return NULL_var; }
  ZOVISpecObject_var CreatePointOnSurface(const ZOVISpecObject_var&, const ZOVISpecObject_var&, const ZOVISpecObject_var&,
                                          const ZOVIVogParm_var&) override {
    return NULL_var;
  }
  ZOVISpecObject_var CreatePlaneTangent(const ZOVISpecObject_var&, const ZOVISpecObject_var&) override { return NULL_var; }
  ZOVISpecObject_var CreateDatum() override { return NULL_var; }
};
ZOVImplementClass(TstLudFactoryExt, BOAImplementation, ZOVILudFactory, "ZOVPrtCont");
ZOVImplementBOA(ZOVILudFactory, TstLudFactoryExt);

// The platform's spec objects keep no callback manager of their own: the tests give center curves
// one so that their notifications can be heard.
class TstEventsExt : public ZOVInterfaceEventsImpl {
  ZOVDeclareClass;
};
// Both type names are listed because the tests create center curves of either type.
ZOVImplementClassExtending(TstEventsExt, BOAImplementation, ZOVInterfaceEvents, "CenterCurve", "CenterCrv");
ZOVImplementBOA(ZOVInterfaceEvents, TstEventsExt);

// Makes the box in three steps: the rectangle at Z0, its prism by Length, and a copy of the prism
// stored as the result. The dimensions are read from the attributes at each build, so they must be
// set before the feature is updated.
int TstBoxExt::Build() {
  ZOVBaseUnknown* self = GetImpl();
  ZOVGeoFactory* f = partfix::FactoryOf(self);
  ZOVBody* profile = geotest::Rectangle(f, GetDouble(K("X0")), GetDouble(K("Y0")), GetDouble(K("X1")), GetDouble(K("Y1")),
                                        GetDouble(K("Z0")));
  ZOVBody* prism = nullptr;
  // Fills prism by reference, so it has to run before StoreResult, whose operator copies that
  // body.
  partfix::StorePrismShape(self, f, profile, GetDouble(K("Length")), prism);
  // The copy is made with the report td that StoreResult hands over, which is how the cells get
  // the names B-rep references rely on. The lambda captures locals by reference and must not be
  // kept beyond this call.
  partfix::StoreResult(self, {}, [&](ZOVTopData* td) { return geotest::RunAndTake(ZOVCreateTopCopy(f, td, prism)); });
  return 0;
}

void ContoursFixture::SetUp() {
  // The feature library registers its classes when it is loaded.
  ASSERT_EQ(0, ZOVPrtMonoDimPlanarResultPreCond(nullptr, ZOVIPrtContour::ClassId()));
  // Switches are global to the process: they are reset here and again in TearDown, so a test that
  // sets one does not change the next.
  ZOVResetPrtSwitches();
  // The catalog must be registered before OpenPart, which asks for it by this name.
  ZOVSpecContainer::RegisterCatalogText("TstContours.feat",
                                        "uses MechMod.feat\n"
                                        "uses Pym.feat\n"
                                        "startup TstBox : MechanicalFormFeature\n"
                                        "  attr X0 real\n  attr Y0 real\n  attr X1 real\n  attr Y1 real\n"
                                        "  attr Z0 real\n  attr Length real\n"
                                        "startup TstWire3D : GeometricalElement3D\n  attr Result object out\n"
                                        "startup TstSolid3D : GeometricalElement3D\n  attr Result object out\n"
                                        "startup TstOutput : GeometricalElement3D\n  attr Sketch object in\n"
                                        "startup TstPlane\n  attr Geometry object in\n");
  OpenPart({"TstContours.feat", "Pym.feat"});
}

void ContoursFixture::TearDown() {
  // The container is closed while the fixture still holds the part; ReleasePart comes after.
  _cont->Close();
  ReleasePart();
  ZOVResetPrtSwitches();
}

void ContoursFixture::Line(const ZOVISketch_var& iSketch, double u0, double v0, double u1, double v1) {
  double a[2] = {u0, v0}, b[2] = {u1, v1};
  EXPECT_TRUE(ZOVI2DWFFactory_var(iSketch.get())->CreateLine(a, b) != NULL_var);
}

// Three points give two lines when open and three when closed, the modulo taking the last line
// back to point 0. The test is written i + 1 < n because n - 1 would wrap around on an empty list,
// which here draws nothing.
void ContoursFixture::Polyline(const ZOVISketch_var& iSketch, const std::vector<std::pair<double, double>>& iPoints,
                               bool iClosed) {
  size_t n = iPoints.size();
  for (size_t i = 0; i + 1 < n + (iClosed ? 1 : 0); ++i)
    Line(iSketch, iPoints[i].first, iPoints[i].second, iPoints[(i + 1) % n].first, iPoints[(i + 1) % n].second);
}

void ContoursFixture::Point(const ZOVISketch_var& iSketch, double u, double v) {
  double p[2] = {u, v};
  EXPECT_TRUE(ZOVI2DWFFactory_var(iSketch.get())->CreatePoint(p) != NULL_var);
}

// Updates the sketch first, so geometry drawn since the last update is part of the contour. The
// handle stays null if the sketch does not offer ZOVIPrtSketch, so callers assert on it.
ZOVIPrtContour_var ContoursFixture::SketchContour(const ZOVISketch_var& iSketch, int iIndex) {
  ZOVISpecObject_var(iSketch.get())->Update(NULL_var);
  ZOVIPrtSketch_var sketch(iSketch.get());
  ZOVIPrtContour_var contour;
  if (sketch) sketch->GetContour(iIndex, contour);
  return contour;
}

// The lines of all chains go into one list and one operator, so several chains still give a single
// body. Each chain closes on its own first point, not on that of another.
ZOVBody* ContoursFixture::WireBody(const std::vector<Points>& iChains, bool iClosed) {
  ZOVListPtrZOVCurve curves;
  for (const Points& chain : iChains) {
    size_t n = chain.size();
    for (size_t i = 0; i + 1 < n + (iClosed ? 1 : 0); ++i) curves.Append(_factory->CreateLine(chain[i], chain[(i + 1) % n]));
  }
  return geotest::RunAndTake(ZOVCreateTopWire(_factory, nullptr, curves));
}

ZOVBody* ContoursFixture::ArcBody(const ZOVMathAxis& iAxis, double iRadius, double iStart, double iEnd) {
  ZOVListPtrZOVCurve curves;
  curves.Append(_factory->CreateCircle(iAxis, iRadius, iStart, iEnd));
  return geotest::RunAndTake(ZOVCreateTopWire(_factory, nullptr, curves));
}

// With a null body the element is made without a result, which SetResult can supply later. An
// element that could not be created comes back as a null handle.
ZOVISpecObject_var ContoursFixture::Wireframe(ZOVBody* iBody, const char* iType) {
  ZOVISpecObject_var e = Instanciate(iType);
  if (e && iBody) SetResult(e, iBody);
  return e;
}

// The element's type must declare the Result attribute, as TstWire3D and TstSolid3D do in the
// catalog.
void ContoursFixture::SetResult(const ZOVISpecObject_var& iElement, ZOVBody* iBody) {
  ZOVISpecAttrAccess_var(iElement.get())->SetSpecObject(K("Result"), iBody, 0);
}

ZOVISpecObject_var ContoursFixture::Box(const char* iName, double iX0, double iY0, double iX1, double iY1, double iZ0,
                                        double iLength) {
  ZOVISpecObject_var f = Instanciate("TstBox");
  // The dimensions are passed under the attribute names that Build reads, and before the update
  // that runs it.
  partfix::InsertFeature(f, iName, {{"X0", iX0}, {"Y0", iY0}, {"X1", iX1}, {"Y1", iY1}, {"Z0", iZ0}, {"Length", iLength}});
  EXPECT_EQ(0, f->Update(NULL_var)) << iName;
  return f;
}

// A box lists its bounds by axis, while Rectangle takes two corners, hence the order b[0], b[2],
// b[1], b[3]. For {50, 60, 0, 10, -5, 5} the rectangle runs from (50, 0) to (60, 10) at z = -5 and
// the prism has length 5 - (-5) = 10.
ZOVBody* ContoursFixture::Boxes(const std::vector<std::vector<double>>& iBoxes) {
  ZOVListPtrZOVBody solids;
  for (const auto& b : iBoxes)
    solids.Append(geotest::Prism(_factory, geotest::Rectangle(_factory, b[0], b[2], b[1], b[3], b[4]), 0.0, b[5] - b[4]));
  // A single prism is returned as it is, without an assembly. Platform lists count from 1, so
  // solids[1] is the first one.
  return solids.Size() == 1 ? solids[1] : geotest::RunAndTake(ZOVCreateTopAssemble(_factory, nullptr, solids));
}

ZOVBody* ContoursFixture::Result(const ZOVISpecObject_var& iFeature) {
  // The caller owns the returned list, so the unique_ptr deletes it. The body is handed out as a
  // bare pointer and relies on the feature to keep it alive; no list, an empty one or a first
  // value of another type gives nullptr.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iFeature->GetImplementationValue("ZOVBody"));
  return bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
}

}  // namespace contours
