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
#include "ZOVPartFixture.h"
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

class ProfileFixture : public partfix::SketchPartFixture {
 protected:
  void SetUp() override {
    // The feature library registers the profile and sketch classes when it is loaded: keep it linked.
    volatile auto keepLibrary = &FillProfileOpMngmentInput;
    (void)keepLibrary;
    ZOVResetPrtSwitches();
    OpenPart({"Pym.feat"});
  }
  void TearDown() override {
    ReleasePart();
    ZOVResetPrtSwitches();
  }

  static void Update(const ZOVISketch_var& s) { ZOVISpecObject_var(s.get())->Update(NULL_var); }

  // A sketch of the given rectangles (u0, v0, u1, v1), brought up to date.
  ZOVISketch_var SketchOfRectangles(const std::vector<std::vector<double>>& iRects) {
    ZOVISketch_var s = NewSketch();
    for (const auto& r : iRects) Rectangle(s, r[0], r[1], r[2], r[3]);
    Update(s);
    return s;
  }

  // A sketch of the given lines (u0, v0, u1, v1), brought up to date.
  ZOVISketch_var SketchOfLines(const std::vector<std::vector<double>>& iLines) {
    ZOVISketch_var s = NewSketch();
    for (const auto& l : iLines) Line(s, l[0], l[1], l[2], l[3]);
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

};

}  // namespace profiletest

#endif
