// A profile whose element is a planar wireframe element (a 3D element with a one-dimensional result
// lying in one plane) instead of a sketch.
#include <memory>

#include "ProfileFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMfMonoDimResult.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"

using namespace profiletest;

namespace {

// The wireframe elements of the surface-design library answer ZOVIMfMonoDimResult; the test's own
// element type does here.
class TstProfileWireMonoDim : public ZOVIMfMonoDimResult {
  // The class body holds nothing but the class macro: the test needs elements that answer
  // ZOVIMfMonoDimResult, and the interface itself supplies whatever members they have.
  ZOVDeclareClass;
};
// The string is the startup name that SetUp declares in its catalog text and Wire instantiates, so
// the three spellings have to stay the same.
ZOVImplementClass(TstProfileWireMonoDim, BOAImplementation, ZOVIMfMonoDimResult, "TstProfileWire");
ZOVImplementBOA(ZOVIMfMonoDimResult, TstProfileWireMonoDim);

class PlanarElement : public ProfileFixture {
 protected:
  void SetUp() override {
    // The text is registered under the name that OpenCatalog asks for below, so it has to come
    // first. The Result attribute declared here is the one Wire fills.
    ZOVSpecContainer::RegisterCatalogText("TstProfiles.feat",
                                          "uses MechMod.feat\n"
                                          "startup TstProfileWire : GeometricalElement3D\n  attr Result object out\n");
    ProfileFixture::SetUp();
    ASSERT_EQ(S_OK, _cont->OpenCatalog("TstProfiles.feat", "")) << _cont->GetLastDiagnostic().str();
    _pad = _cont->InstanciateStartUp("Pad", "");
    _profile = NewProfile();
    // Being a child of the pad gives the profile its owner. The last test leaves this step out for
    // its own profile and gets no contours.
    ZOVIDescendants_var(_pad.get())->AddChild(ZOVISpecObject_var(_profile.get()));
  }
  void TearDown() override {
    // The handles are cleared before the base class takes down what its SetUp made.
    _profile = nullptr;
    _pad = nullptr;
    ProfileFixture::TearDown();
  }

  // A wireframe element whose result is the closed polygon through the points (z = iZ).
  ZOVISpecObject_var Wire(const std::vector<std::pair<double, double>>& iPoints, double iZ) {
    ZOVListPtrZOVCurve curves;
    for (size_t i = 0; i < iPoints.size(); ++i) {
      // The modulo closes the outline: with four points, i = 3 joins point 3 to point 0. Callers
      // therefore must not repeat the first point at the end, which would ask for a line of no
      // length.
      auto a = iPoints[i], b = iPoints[(i + 1) % iPoints.size()];
      curves.Append(_factory->CreateLine(ZOVMathPoint(a.first, a.second, iZ), ZOVMathPoint(b.first, b.second, iZ)));
    }
    ZOVTopData td;
    std::unique_ptr<ZOVTopWire> op(ZOVCreateTopWire(_factory, &td, curves));
    // Run has to come before GetResult. The operator is deleted on return, while its result stays
    // reachable through the element's attribute.
    op->Run();
    ZOVISpecObject_var e = _cont->InstanciateStartUp("TstProfileWire", "");
    ZOVISpecAttrAccess_var(e.get())->SetSpecObject(ZOVSpecAttrKeyOf("Result"), op->GetResult(), 0);
    return e;
  }

  ZOVISpecObject_var _pad;
  ZOVIPrtProfile_var _profile;
};

TEST_F(PlanarElement, PlanarWireframeGivesTheFaceOfItsPlanarResult) {
  ZOVISpecObject_var wire = Wire({{0, 0}, {10, 0}, {10, 20}, {0, 20}}, 7);
  ASSERT_TRUE(ZOVIPrtMonoDimPlanarResult_var(wire.get()) != NULL_var);
  _profile->AddElement(wire);
  // Adding the element to the profile hides it (0), and RemoveElement below shows it again (1).
  EXPECT_EQ(0, ZOVIGraphicProperties_var(wire.get())->GetShowState());
  EXPECT_EQ(1, _profile->GetNbContours());
  int code = -1;
  EXPECT_EQ(1, _profile->CheckProfile(0, code));

  ZOVBody_var face;
  _profile->GetBody(1, face);
  ASSERT_TRUE(face != NULL_var);
  EXPECT_EQ(1, face->GetNbCells(2));
  EXPECT_NEAR(200.0, Area(face), 1e-6);
  EXPECT_NEAR(7.0, face->GetBoundingBox().GetLow().GetZ(), 1e-6);

  ZOVBaseUnknown_var support;
  _profile->GetSketchSupport(support);
  // With no sketch in the profile, the wire element itself is answered as the support.
  EXPECT_TRUE(support == wire);
  ZOVMathPlane plane;
  EXPECT_EQ(0, _profile->GetSketchMathPlane(plane));
  // The absolute value accepts a normal along either +Z or -Z.
  EXPECT_NEAR(1.0, std::fabs(plane.GetNormal().GetZ()), 1e-9);
  EXPECT_NEAR(7.0, plane.GetOrigin().GetZ(), 1e-9);

  _profile->RemoveElement(wire);
  EXPECT_EQ(1, ZOVIGraphicProperties_var(wire.get())->GetShowState());
  EXPECT_EQ(0, _profile->GetNbContours());
}

TEST_F(PlanarElement, WithoutAnOwnerAPlanarElementGivesNoBody) {
  ZOVIPrtProfile_var loose = NewProfile();
  // The triangle is closed and planar like the wire of the test above, so the lack of an owner is
  // what leaves the profile without contours.
  loose->AddElement(Wire({{0, 0}, {10, 0}, {10, 20}}, 0));
  EXPECT_EQ(0, loose->GetNbContours());
  ZOVBody_var body;
  loose->GetBody(1, body);
  EXPECT_TRUE(body == NULL_var);
}

}  // namespace
