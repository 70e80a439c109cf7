// Threads and taps on the cylinders of real parts: the support analysis, the values of the thread,
// its checks by error key and identifier, and the thread volume between its diameters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ZOVElementarySurface.h"
#include "ZOVHoleFixture.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVThreadStandardTable.h"
#include "ZOVTopThreadVolume.h"

using namespace holefix;

namespace {

const double kTol = 1e-3;

// The first face of the body whose surface is of the class and passes the test.
template <class Surface>
ZOVFace* FaceOf(const ZOVBody* iBody, const std::function<bool(Surface*)>& iTest = nullptr) {
  ZOVListPtrZOVCell faces;
  if (iBody) iBody->GetAllCells(faces, 2);
  for (int i = 1; i <= faces.Size(); ++i) {
    ZOVFace* f = dynamic_cast<ZOVFace*>(faces[i]);
    Surface* s = f ? dynamic_cast<Surface*>(f->GetSurface()) : nullptr;
    if (s && (!iTest || iTest(s))) return f;
  }
  return nullptr;
}
ZOVFace* PlaneAt(const ZOVBody* iBody, double iZ) {
  return FaceOf<ZOVPlane>(iBody, [&](ZOVPlane* p) {
    return std::fabs(std::fabs(p->GetNormal().GetZ()) - 1.0) < 1e-9 && std::fabs(p->GetOrigin().GetZ() - iZ) < 1e-6;
  });
}
ZOVFace* Cylinder(const ZOVBody* iBody) { return FaceOf<ZOVCylinder>(iBody); }

// A block of 40 x 40 x iHeight with a hole of Ø8.5 and depth iDepth at its centre.
struct TappedBlock {
  TappedBlock(double iHeight, double iDepth) : part(40, iHeight) {
    hole = part.Hole(20, 20, 0, 8.5, iDepth);
    EXPECT_EQ("", UpdateKey(hole));
    body = padfix::BodyOut(hole);
  }
  ZOVPrtThreadInput Input() const {
    ZOVPrtThreadInput in;
    in.body = body;
    in.support = Cylinder(body);
    in.limit = PlaneAt(body, part.top);
    return in;
  }
  HolePart part;
  ZOVISpecObject_var hole;
  ZOVBody* body = nullptr;
};

// A post of Ø10 and 20 high standing on a 40 x 40 x 20 block.
struct Shaft {
  Shaft() : part(40, 20) {
    ZOVISketch_var disc = part.Sketch(ZOVMathPoint(0, 0, 20));
    padfix::Circle(disc, 20, 20, 5);
    post = part.Pad(disc, 20);
    EXPECT_EQ("", UpdateKey(post));
    body = padfix::BodyOut(post);
  }
  ZOVPrtThreadInput Input() const {
    ZOVPrtThreadInput in;
    in.body = body;
    in.support = Cylinder(body);
    in.limit = PlaneAt(body, 40);
    return in;
  }
  HolePart part;
  ZOVISpecObject_var post;
  ZOVBody* body = nullptr;
};

double Annulus(double R, double r, double h) { return holefix::kPi * (R * R - r * r) * h; }

TEST(ThreadGeometry, TapsAndShaftThreadsAndTheirVolumes) {
  ZOVThreadStandardTable coarse;
  ASSERT_EQ(S_OK, coarse.Load("Metric_Thick_Pitch"));
  const struct Case {
    const char* name;
    bool shaft;
    double height;      // of the block (tapped cases)
    double holeDepth;
    int bottomType;
    double depth;
    double diameter;
    const ZOVThreadStandardTable* standard;
    const char* designation;
    // expected
    int kind;
    double outDepth, outDiameter, internal, pitch;
    const char* description;
    double volume;
  } cases[] = {
      {"tap through, bottom at the support's end", false, 20, 20, 1, 5, 10, nullptr, "", 1, 20, 10, 8.5, 0, "",
       Annulus(5, 4.25, 20)},
      {"tap through a block padded to 30", false, 30, 30, 1, 5, 10, nullptr, "", 1, 30, 10, 8.5, 0, "",
       Annulus(5, 4.25, 30)},
      {"blind tap of 12 with its run-out", false, 20, 20, 0, 12, 10, nullptr, "", 1, 12, 10, 8.5, 0, "", 275.311},
      {"tap sized by its standard", false, 20, 20, 1, 0, 0, &coarse, "M10x1.5", 1, 20, 10, 8.376, 1.5, "M10x1.5",
       Annulus(5, 4.25, 20)},
      {"shaft on the coarse standard", true, 0, 0, 0, 12, 0, &coarse, "", 0, 12, 10, 8.376, 1.5, "M10x1.5", 298.228},
      {"shaft without standard", true, 0, 0, 0, 12, 10, nullptr, "", 0, 12, 10, 9, 0, "", 185.646},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TappedBlock> block;
    std::unique_ptr<Shaft> shaft;
    ZOVPrtThreadInput in;
    ZOVGeoFactory* factory = nullptr;
    double solid = 0.0;
    if (c.shaft) {
      shaft.reset(new Shaft);
      in = shaft->Input();
      factory = shaft->part.Factory();
      solid = padfix::Volume(shaft->body);
    } else {
      block.reset(new TappedBlock(c.height, c.holeDepth));
      in = block->Input();
      factory = block->part.Factory();
      solid = padfix::Volume(block->body);
      EXPECT_NEAR(1600 * c.height - c.holeDepth * holefix::kPi * 4.25 * 4.25, solid, 1e-3);
      EXPECT_EQ(7, padfix::Faces(block->body));
    }
    ASSERT_TRUE(in.support && in.limit);
    in.bottomType = c.bottomType;
    in.depth = c.depth;
    in.diameter = c.diameter;
    in.standard = c.standard;
    in.designation = c.designation;
    ZOVPrtThreadResult r;
    ZOVPrtThreadGeometry::Compute(in, kTol, r);
    EXPECT_EQ(c.kind, r.supportKind);
    EXPECT_NEAR(c.outDepth, r.depth, 1e-9);
    EXPECT_NEAR(c.outDiameter, r.diameter, 1e-9);
    EXPECT_NEAR(c.internal, r.internalDiameter, 1e-9);
    EXPECT_NEAR(c.pitch, r.pitch, 1e-9);
    EXPECT_EQ(c.description, r.description.str());
    EXPECT_EQ("", r.warning);
    EXPECT_NEAR(c.shaft ? 20 : c.holeDepth, r.maximalDepth, 1e-6);
    EXPECT_NEAR(0.0, r.direction.GetX(), 1e-9);
    EXPECT_NEAR(-1.0, r.direction.GetZ(), 1e-9);  // from the top face down into the support

    ZOVBody_var volume = ZOVPrtThreadGeometry::CreateThreadVolume(factory, r);
    ASSERT_TRUE(volume != NULL_var);
    EXPECT_TRUE(padfix::IsValidSolid(volume.get()));
    EXPECT_NEAR(c.volume, padfix::Volume(volume.get()), 1e-3);
    // The volume lies between the diameters, from the limit plane down.
    std::vector<double> box = padfix::Box(volume.get());
    const double top = c.shaft ? 40 : c.height;
    EXPECT_NEAR(top, box[5], 1e-3);
    EXPECT_NEAR(20 - std::max(r.diameter, 8.5) / 2, box[0], 1e-3);
    EXPECT_NEAR(20 + std::max(r.diameter, 8.5) / 2, box[1], 1e-3);
    // The thread is cosmetic: the solid keeps its volume.
    EXPECT_NEAR(solid, padfix::Volume(c.shaft ? shaft->body : block->body), 1e-9);
  }
}

TEST(ThreadGeometry, BottomUpToAFace) {
  TappedBlock block(20, 20);
  ZOVPrtThreadInput in = block.Input();
  in.bottomType = 2;
  in.bottomLimit = PlaneAt(block.body, 0);
  in.diameter = 10;
  ZOVPrtThreadResult r;
  ZOVPrtThreadGeometry::Compute(in, kTol, r);
  EXPECT_NEAR(20.0, r.depth, 1e-9);
  EXPECT_NEAR(Annulus(5, 4.25, 20), padfix::Volume(ZOVPrtThreadGeometry::CreateThreadVolume(block.part.Factory(), r).get()),
              1e-3);
}

TEST(ThreadGeometry, DepthBeyondTheSupportOnlyWarns) {
  TappedBlock block(20, 20);
  ZOVPrtThreadInput in = block.Input();
  in.diameter = 10;
  in.depth = 25;
  ZOVPrtThreadResult r;
  ZOVPrtThreadGeometry::Compute(in, kTol, r);
  EXPECT_EQ("PrtThreadInp4", r.warning);
  in.inUserFeature = 1;
  ZOVPrtThreadGeometry::Compute(in, kTol, r);
  EXPECT_EQ("", r.warning);
}

TEST(ThreadGeometry, ChecksByKeyAndIdentifier) {
  TappedBlock block(20, 20);
  Shaft shaft;
  const struct Case {
    const char* name;
    bool onShaft;
    std::function<void(ZOVPrtThreadInput&)> change;
    const char* key;
    long id;
  } cases[] = {
      {"no limit", false, [](ZOVPrtThreadInput& i) { i.limit = nullptr; }, "PrtThreadInp8", 0x20008},
      {"no support", false, [](ZOVPrtThreadInput& i) { i.support = nullptr; }, "PrtThreadInp9", 0x20009},
      {"a support of another body", false, [&](ZOVPrtThreadInput& i) { i.support = Cylinder(shaft.body); },
       "PrtFilletInp7", 0x20007},
      {"up to a face without face", false, [](ZOVPrtThreadInput& i) { i.bottomType = 2; }, "PrtThreadInp19", 0x20019},
      {"up to a cylinder", false,
       [&](ZOVPrtThreadInput& i) {
         i.bottomType = 2;
         i.bottomLimit = i.support;
       },
       "PrtThreadInp18", 0x20018},
      {"up to a side face", false,
       [&](ZOVPrtThreadInput& i) {
         i.bottomType = 2;
         i.bottomLimit = FaceOf<ZOVPlane>(block.body, [](ZOVPlane* p) { return std::fabs(p->GetNormal().GetZ()) < 1e-9; });
       },
       "PrtThreadInp18", 0x20018},
      {"a planar support", false,
       [&](ZOVPrtThreadInput& i) {
         i.support = PlaneAt(block.body, 0);
       },
       "PrtThreadInp1", 0x20001},
      // The bottom is looked at before the support's shape.
      {"up to a cylinder from a planar support", false,
       [&](ZOVPrtThreadInput& i) {
         i.bottomType = 2;
         i.bottomLimit = i.support;
         i.support = PlaneAt(block.body, 0);
       },
       "PrtThreadInp18", 0x20018},
      {"a limit that is not planar", false, [](ZOVPrtThreadInput& i) { i.limit = i.support; }, "PrtInp1", 0x20001},
      {"a limit that does not bound the support", false,
       [&](ZOVPrtThreadInput& i) {
         i.limit = FaceOf<ZOVPlane>(block.body, [](ZOVPlane* p) { return std::fabs(p->GetNormal().GetZ()) < 1e-9; });
       },
       "PrtThreadInp12", 0x20012},
      {"a tap no wider than its hole", false, [](ZOVPrtThreadInput& i) { i.diameter = 8.5; }, "PrtThreadInp2", 0x20002},
      {"a shaft thread off the shaft's diameter", true, [](ZOVPrtThreadInput& i) { i.diameter = 10.002; },
       "PrtThreadInp3", 0x20003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVPrtThreadInput in = c.onShaft ? shaft.Input() : block.Input();
    in.diameter = c.onShaft ? 10 : 10;
    in.depth = 10;
    c.change(in);
    ZOVPrtThreadResult r;
    padfix::Failure f = Thrown([&] { ZOVPrtThreadGeometry::Compute(in, kTol, r); });
    EXPECT_EQ(c.key, f.key);
    EXPECT_EQ(c.id, f.id);
  }
  // Within the tolerance both pass.
  for (bool onShaft : {false, true}) {
    ZOVPrtThreadInput in = onShaft ? shaft.Input() : block.Input();
    in.diameter = onShaft ? 10.0005 : 8.502;
    in.depth = 10;
    ZOVPrtThreadResult r;
    EXPECT_EQ("", Thrown([&] { ZOVPrtThreadGeometry::Compute(in, kTol, r); }).key) << onShaft;
  }
}

TEST(ThreadGeometry, ProfileRunOutAndBuildFlags) {
  const double r3 = 20 + std::sqrt(3.0);
  const struct Case {
    const char* name;
    double supportLength;
    int flag, count;
    double endU, endV;  // the third point
  } cases[] = {
      {"run-out on a long support", 30, 0, 5, 5, r3},
      {"run-out cut back to the support's end", 21, 0, 5, 5, 21},
      {"thread to the support's end: no run-out", 20.0005, 0, 4, 0, 20},
      {"flag 4: never a run-out", 30, 4, 4, 0, 20},
      {"flag 1: the run-out radial", 30, 1, 5, 5, 20},
      {"flag 2: the volume between the diameters", 30, 2, 4, 5, r3},
      {"flag 2 to the support's end", 20, 2, 4, 5, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double p[5][2];
    int count = 0;
    ZOVPrtThreadServices::ComputeProfile(20, 8, 10, c.supportLength, c.flag, kTol, p, count);
    EXPECT_EQ(c.count, count);
    EXPECT_NEAR(4.0, p[0][0], 1e-12);
    EXPECT_NEAR(0.0, p[0][1], 1e-12);
    EXPECT_NEAR(4.0, p[1][0], 1e-12);
    EXPECT_NEAR(20.0, p[1][1], 1e-12);
    EXPECT_NEAR(c.endU, p[2][0], 1e-9);
    EXPECT_NEAR(c.endV, p[2][1], 1e-9);
  }
  // The revolved volume of flag 2 on a long support: the annulus and its run-out cone.
  HolePart part(10);
  const double h = std::sqrt(3.0);
  const double expected = kPi * (25 - 16) * 20 + kPi * h * (25 - (25 + 20 + 16) / 3.0);
  ZOVBody_var body = ZOVPrtThreadServices::CreateProfileAndRevol(part.Factory(), ZOVMathVector(0, 0, 0), ZOVMathPoint(0, 0, 0),
                                                                 ZOVMathDirection(0, 1, 0), 20, 8, 10, 30, 2);
  ASSERT_TRUE(body != NULL_var);
  EXPECT_NEAR(expected, padfix::Volume(body.get()), 1e-3);
  // A zero axis is taken along x.
  std::vector<double> box = padfix::Box(body.get());
  EXPECT_NEAR(0.0, box[0], 1e-3);
  EXPECT_NEAR(20 + h, box[1], 1e-3);
}

// On a conical support the profile follows the cone: both radii at the thread's end grow (or
// shrink, the thread running against the cone's widening) by the taper over the length.
TEST(ThreadGeometry, AConicalSupportTapersTheProfile) {
  HolePart part(10);
  const double a = 10.0 * kPi / 180.0, t = std::tan(a);
  // A frustum widening along +z: its side is the cone.
  ZOVBody_var frustum;
  ASSERT_EQ(S_OK, ZOVPrtThreadServices::RevolvePolygon(part.Factory(), nullptr,
                                                       ZOVMathAxis(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0),
                                                                   ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1)),
                                                       {{0, 0}, {5, 0}, {5 + 30 * t, 30}, {0, 30}}, frustum, nullptr, nullptr));
  ZOVListPtrZOVCell faces;
  frustum->GetAllCells(faces, 2);
  ZOVCone* cone = nullptr;
  for (ZOVCell* f : faces)
    if (auto* c = dynamic_cast<ZOVCone*>(static_cast<ZOVFace*>(f)->GetSurface())) cone = c;
  ASSERT_NE(nullptr, cone);
  auto frustumVolume = [](double r1, double r2, double h) { return kPi * h / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2); };
  const struct Case {
    const char* name;
    double axisZ, originZ, sense;
  } cases[] = {{"with the cone's widening", 1, 0, 1}, {"against it", -1, 30, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVMathPoint threadEnd, supportEnd;
    ZOVBody_var body = ZOVPrtThreadServices::CreateProfileAndRevol(
        part.Factory(), ZOVMathVector(0, 0, c.axisZ), ZOVMathPoint(0, 0, c.originZ), ZOVMathDirection(0, 1, 0), 20, 8, 10,
        20, 2, &threadEnd, &supportEnd, cone);
    ASSERT_TRUE(body != NULL_var);
    const double r6 = 4 + c.sense * t * 20, r7 = 5 + c.sense * t * 20;
    EXPECT_NEAR(frustumVolume(5, r7, 20) - frustumVolume(4, r6, 20), padfix::Volume(body.get()), 1e-3);
    EXPECT_NEAR(r6, std::hypot(threadEnd.GetX(), threadEnd.GetY()), 1e-9);
    EXPECT_NEAR(r7, std::hypot(supportEnd.GetX(), supportEnd.GetY()), 1e-9);
    EXPECT_NEAR(c.originZ + c.axisZ * 20, supportEnd.GetZ(), 1e-9);
  }
  // A cylinder (or no support) keeps the radii.
  ZOVMathPoint threadEnd;
  ZOVPrtThreadServices::CreateProfileAndRevol(part.Factory(), ZOVMathVector(0, 0, 1), ZOVMathPoint(0, 0, 0),
                                              ZOVMathDirection(0, 1, 0), 20, 8, 10, 20, 2, &threadEnd, nullptr, nullptr);
  EXPECT_NEAR(4.0, std::hypot(threadEnd.GetX(), threadEnd.GetY()), 1e-9);
  // A run-out on a cone ends on the support's taper, beyond the thread's end.
  double p[5][2];
  int count = 0;
  ZOVPrtThreadServices::ComputeProfile(20, 8, 10, 30, 0, kTol, p, count, a, 1);
  EXPECT_EQ(5, count);
  EXPECT_NEAR(4 + t * 20, p[1][0], 1e-12);
  EXPECT_GT(p[2][1], 20.0);
  EXPECT_GT(p[2][0], 5 + t * 20);
}

// The thread volume operator: a polygon turned about its axis, checked before it is turned.
TEST(ThreadGeometry, TheVolumeOperatorTurnsItsPolygonOrRefusesIt) {
  HolePart part(10);
  const ZOVMathAxis axis(ZOVMathPoint(1, 2, 3), ZOVMathDirection(1, 0, 0), ZOVMathDirection(0, 1, 0),
                         ZOVMathDirection(0, 0, 1));
  using Corners = std::vector<std::pair<double, double>>;
  const struct Case {
    const char* name;
    Corners corners;
    double volume;  // < 0: refused
    long error;
  } cases[] = {
      {"an annulus", {{4, 0}, {4, 20}, {5, 20}, {5, 0}}, kPi * 9 * 20, 0},
      {"a cylinder from corners on the axis", {{0, 0}, {3, 0}, {3, 10}, {0, 10}}, kPi * 9 * 10, 0},
      {"a repeated corner and a closing corner dropped", {{4, 0}, {4, 0}, {4, 20}, {5, 20}, {5, 0}, {4, 0}},
       kPi * 9 * 20, 0},
      {"two corners", {{4, 0}, {4, 20}, {4, 20}}, -1, 7002},
      {"a corner across the axis", {{4, 0}, {-1, 20}, {5, 20}}, -1, 7003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ZOVTopThreadVolume> op(ZOVCreateTopThreadVolume(part.Factory(), nullptr, axis, c.corners));
    ASSERT_TRUE(op);
    long error = 0;
    try {
      op->Run();
    } catch (ZOVError* e) {
      error = e->GetId();
      e->Flush();
    }
    EXPECT_EQ(c.error, error);
    if (c.volume < 0) {
      EXPECT_EQ(nullptr, op->GetResult());
      continue;
    }
    ASSERT_TRUE(op->GetResult());
    EXPECT_TRUE(padfix::IsValidSolid(op->GetResult()));
    EXPECT_NEAR(c.volume, padfix::Volume(op->GetResult()), 1e-6 * c.volume);
    const std::vector<double> box = padfix::Box(op->GetResult());
    EXPECT_NEAR(3.0, box[4], 1e-6);  // from the origin up the third direction
  }
}

}  // namespace
