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
#include "ZOVPartFixture.h"
#include "ZOVTopology.h"

namespace sketchtest {

const double kTol = 1e-6;

class SketchFixture : public partfix::SketchPartFixture {
 protected:
  void SetUp() override { OpenPart(); }
  void TearDown() override { ReleasePart(); }

  static ZOVSpecObject* Native(const ZOVISketch_var& s) { return ZOVSpecObject::NativeOf(s.get()); }

  // Updates the sketch and gives its result body (null when it has none).
  static ZOVBody* Result(const ZOVISketch_var& s, bool iUpdate = true) {
    ZOVISpecObject_var spec(s.get());
    if (iUpdate) spec->Update(NULL_var);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec->GetImplementationValue("ZOVBody"));
    return bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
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
};

}  // namespace sketchtest

#endif
