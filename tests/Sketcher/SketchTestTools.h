// A part with a geometry factory, sketches made in it, and measures of their result bodies.
#ifndef SketchTestTools_h
#define SketchTestTools_h
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ZOVI2DCircle.h"
#include "ZOVI2DLine.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVIUpdateError.h"
#include "ZOVGeoFactory.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVTopology.h"

namespace sketchtest {

const double kTol = 1e-6;

class SketchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    _factory.Attach(ZOVGeoFactory::Create());
    _cont->SetGeometricContainer(_factory);
  }
  void TearDown() override {
    _cont->Release();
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

  // A closed polygon of lines (each drawn on its own: the ends meet by coincidence).
  static void Polygon(const ZOVISketch_var& s, const std::vector<std::pair<double, double>>& iPoints) {
    for (size_t i = 0; i < iPoints.size(); ++i) {
      auto a = iPoints[i], b = iPoints[(i + 1) % iPoints.size()];
      EXPECT_TRUE(Line(s, a.first, a.second, b.first, b.second) != NULL_var);
    }
  }

  static void Rectangle(const ZOVISketch_var& s, double u0, double v0, double u1, double v1) {
    Polygon(s, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
  }

  static ZOVSpecObject* Native(const ZOVISketch_var& s) { return ZOVSpecObject::NativeOf(s.get()); }

  // Updates the sketch and gives its result body (null when it has none).
  static ZOVBody* Result(const ZOVISketch_var& s, bool iUpdate = true) {
    ZOVISpecObject_var spec(s.get());
    if (iUpdate) spec->Update(NULL_var);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec->GetImplementationValue("ZOVBody"));
    return bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  }

  static int CountDomains(const ZOVBody* b, const char* iClassName) {
    int n = 0;
    for (int i = 1; i <= b->GetNbDomains(); ++i)
      if (b->GetDomain(i)->IsAKindOf(iClassName)) ++n;
    return n;
  }

  static ZOVWire* WireAt(const ZOVBody* b, int iPosition) { return dynamic_cast<ZOVWire*>(b->GetDomain(iPosition)); }

  static double WireLength(const ZOVWire* w) {
    double l = 0;
    for (int i = 1; i <= w->GetNbEdges(); ++i) l += w->GetEdge(i)->GetLength();
    return l;
  }

  // The wire runs as a chain: each edge, taken with its orientation, ends where the next begins.
  static bool IsChain(const ZOVWire* w) {
    for (int i = 1; i < w->GetNbEdges(); ++i) {
      short o1 = 1, o2 = 1;
      ZOVEdge* e1 = w->GetEdge(i, &o1);
      ZOVEdge* e2 = w->GetEdge(i + 1, &o2);
      ZOVVertex* end = e1->GetVertex(o1 > 0 ? 1 : 0);
      ZOVVertex* start = e2->GetVertex(o2 > 0 ? 0 : 1);
      if (!end || !start || !end->IsSameCell(start)) return false;
    }
    return true;
  }

  // The update error of a sketch whose update failed (the caught error is flushed).
  static std::string FailingUpdateKey(const ZOVISketch_var& s) {
    ZOVISpecObject_var spec(s.get());
    std::string key;
    try {
      spec->Update(NULL_var);
    } catch (ZOVError* e) {
      key = e->GetNLSMessageId();
      e->Flush();
    }
    return key;
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory_var _factory;
};

}  // namespace sketchtest

#endif
