// A part with a geometry factory and the part library's catalog, real sketches drawn in it, profiles
// made of them, and measures of the bodies they give.
#ifndef ProfileFixture_h
#define ProfileFixture_h
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ZOVGeoFactory.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtProfileOpMngmentInput.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTopology.h"

namespace profiletest {

// The error a call throws: its message key and identifier (empty key when nothing is thrown). The
// caught error is flushed.
struct Thrown {
  std::string key;
  long id = 0;
  std::string errorClass;
};

inline Thrown Catch(const std::function<void()>& iCall) {
  Thrown t;
  try {
    iCall();
  } catch (ZOVError* e) {
    t.key = e->GetNLSMessageId();
    t.id = e->GetId();
    t.errorClass = e->GetMetaObject()->IsA();
    e->Flush();
  }
  return t;
}

class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The feature library registers the profile and sketch classes when it is loaded: keep it linked.
    volatile auto keepLibrary = &FillProfileOpMngmentInput;
    (void)keepLibrary;
    ZOVResetPrtSwitches();
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    _factory.Attach(ZOVGeoFactory::Create());
    _cont->SetGeometricContainer(_factory);
    ASSERT_EQ(S_OK, _cont->OpenCatalog("Pym.feat", "")) << _cont->GetLastDiagnostic().str();
  }
  void TearDown() override {
    _cont->Release();
    ZOVResetPrtSwitches();
  }

  ZOVISketch_var NewSketch(const ZOVMathPoint& iOrigin = ZOVMathPoint(), const ZOVMathVector& iH = ZOVMathVector(1, 0, 0),
                           const ZOVMathVector& iV = ZOVMathVector(0, 1, 0)) {
    ZOVISketchFactory_var f(static_cast<ZOVIContainer*>(_cont));
    EXPECT_TRUE(f != NULL_var);
    return f ? f->CreateSketch(iOrigin, iH, iV, 0) : ZOVISketch_var();
  }

  static ZOVI2DWFFactory_var Draw(const ZOVISketch_var& iSketch) { return ZOVI2DWFFactory_var(iSketch.get()); }

  static ZOVISpecObject_var Line(const ZOVISketch_var& s, double u0, double v0, double u1, double v1) {
    double a[2] = {u0, v0}, b[2] = {u1, v1};
    return Draw(s)->CreateLine(a, b);
  }

  // A closed polygon of lines; the lines made are appended to oLines when given.
  static void Polygon(const ZOVISketch_var& s, const std::vector<std::pair<double, double>>& iPoints,
                      std::vector<ZOVISpecObject_var>* oLines = nullptr) {
    for (size_t i = 0; i < iPoints.size(); ++i) {
      auto a = iPoints[i], b = iPoints[(i + 1) % iPoints.size()];
      ZOVISpecObject_var l = Line(s, a.first, a.second, b.first, b.second);
      EXPECT_TRUE(l != NULL_var);
      if (oLines) oLines->push_back(l);
    }
  }

  static void Rectangle(const ZOVISketch_var& s, double u0, double v0, double u1, double v1,
                        std::vector<ZOVISpecObject_var>* oLines = nullptr) {
    Polygon(s, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, oLines);
  }

  static void Update(const ZOVISketch_var& s) { ZOVISpecObject_var(s.get())->Update(NULL_var); }

  // A sketch of the given rectangles (u0, v0, u1, v1), brought up to date.
  ZOVISketch_var SketchOfRectangles(const std::vector<std::vector<double>>& iRects) {
    ZOVISketch_var s = NewSketch();
    for (const auto& r : iRects) Rectangle(s, r[0], r[1], r[2], r[3]);
    Update(s);
    return s;
  }

  // A new, empty profile sub-feature of the part.
  ZOVIPrtProfile_var NewProfile() {
    ZOVISpecObject_var p = _cont->InstanciateStartUp("Profile", "");
    EXPECT_TRUE(p != NULL_var);
    ZOVIPrtProfile_var profile(p.get());
    EXPECT_TRUE(profile != NULL_var);
    return profile;
  }

  ZOVIPrtProfile_var ProfileOf(const std::vector<ZOVISpecObject_var>& iElements) {
    ZOVIPrtProfile_var p = NewProfile();
    for (const auto& e : iElements) p->AddElement(e);
    return p;
  }
  ZOVIPrtProfile_var ProfileOf(const ZOVISketch_var& iSketch) {
    return ProfileOf(std::vector<ZOVISpecObject_var>{ZOVISpecObject_var(iSketch.get())});
  }

  static double Area(const ZOVBody* b) {
    double a = 0;
    for (int i = 1; b && i <= b->GetNbCells(2); ++i) a += static_cast<ZOVFace*>(b->GetCell(2, i))->GetArea();
    return a;
  }

  static int CountDomains(const ZOVBody* b, const char* iClassName) {
    int n = 0;
    for (int i = 1; b && i <= b->GetNbDomains(); ++i)
      if (b->GetDomain(i)->IsAKindOf(iClassName)) ++n;
    return n;
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory_var _factory;
};

}  // namespace profiletest

#endif
