// The hole's painter: the parameter a picked face of the hole shows, the type's parameters by the
// source's countersink mode, the thread depth by the source's thread bottom, and the names it does
// not paint itself copied as attributes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIDimCst.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHole.h"
#include "ZOVModelNotification.h"
#include "ZOVSpecContainer.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterSunkHole.h"
#include "PainterFixture.h"
#include "ZOVITaperedHole.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThread.h"
#include "ZOVThrownKey.h"

namespace {

using paintfix::Names;
using paintfix::Painter;

using holefix::H;
using holefix::HolePart;
using holefix::kPi;

// A counterbored hole of 6 (8 x 5) and a simple one of 4, 10 deep, in a 40 x 40 x 10 block.
struct TwoHoles : HolePart {
  ZOVISpecObject_var cb, simple;
  TwoHoles() : HolePart(40, 10) {
    cb = Hole(10, 10, 2, 6, 10);
    ZOVICounterBoredHole_var c(cb.get());
    c->SetCounterBoredDiameter(8);
    c->SetCounterBoredDepth(5);
    EXPECT_EQ(0, cb->Update(NULL_var));
    simple = Hole(30, 30, 0, 4, 10);
    EXPECT_EQ(0, simple->Update(NULL_var));
  }
};

// What the holes' and constraints' viewers were told while listening.
struct Heard {
  ZOVModelNotification::Kind kind;
  ZOVBaseUnknown* object;
};
bool gListening = false;
std::vector<Heard> gHeard;

class TstHoleViewerEvents : public virtual ZOVIModelEvents {
  ZOVDeclareClass;

 public:
  HRESULT DispatchModify(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchDelete(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchRemoveConstraint(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT Dispatch(ZOVModelNotification& iNotification) override {
    gHeard.push_back({iNotification.GetKind(), iNotification.GetObject()});
    return S_OK;
  }
};
int TstListening(ZOVBaseUnknown*) { return gListening ? 1 : 0; }
ZOVImplementClassExtending(TstHoleViewerEvents, CodeExtension, ZOVBaseUnknown, "Hole", "TstDimCst");
ZOVImplementBOA(ZOVIModelEvents, TstHoleViewerEvents);
ZOVImplementConditional("TstHoleViewerEvents", ZOVIModelEvents, TstListening);

// A dimension constraint set on a hole: a child of the hole answering ZOVIDimCst.
class TstDimCstExt : public virtual ZOVIDimCst {
  ZOVDeclareClass;
};
ZOVImplementClass(TstDimCstExt, CodeExtension, ZOVBaseUnknown, "TstDimCst");
ZOVImplementBOA(ZOVIDimCst, TstDimCstExt);

struct Listening {
  Listening() {
    gHeard.clear();
    gListening = true;
  }
  ~Listening() { gListening = false; }
  int Count(ZOVModelNotification::Kind iKind, const ZOVISpecObject_var& iObject) const {
    int n = 0;
    for (const Heard& h : gHeard) n += h.kind == iKind && iObject && h.object == iObject->GetImpl();
    return n;
  }
};

// Two constraints and a plain child put under the hole.
struct Constrained {
  ZOVISpecObject_var first, second, plain;
  Constrained(HolePart& iPart, const ZOVISpecObject_var& iHole) {
    ZOVSpecContainer::RegisterCatalogText("TstHolePainter.feat", "startup TstDimCst\nstartup TstPlainChild\n");
    EXPECT_EQ(S_OK, iPart.Container()->OpenCatalog("TstHolePainter.feat", ""));
    ZOVIDescendants_var children(iHole.get());
    for (ZOVISpecObject_var* c : {&first, &plain, &second}) {
      *c = iPart.Container()->InstanciateStartUp(c == &plain ? "TstPlainChild" : "TstDimCst", "");
      EXPECT_TRUE(*c != NULL_var);
      EXPECT_EQ(S_OK, children->AddChild(c->get()));
    }
  }
  static bool Under(const ZOVISpecObject_var& iChild, const ZOVISpecObject_var& iHole) {
    ZOVISpecObject_var father = iChild->GetFather();
    return father && father->IsEqual(iHole.get());
  }
};

}  // namespace

TEST(PainterHole, APickedFaceShowsTheParameterItStandsFor) {
  TwoHoles p;
  const struct {
    const char* what;
    ZOVISpecObject_var hole;
    ZOVMathPoint point;
    const char* name;
    const char* value;
  } cases[] = {
      {"counterbore wall", p.cb, ZOVMathPoint(14, 10, 8), "Type", "CounterBored"},
      {"counterbore floor", p.cb, ZOVMathPoint(13.5, 10, 5), "CBDepth", "5"},
      {"drill wall", p.cb, ZOVMathPoint(13, 10, 2), "Diameter", "6"},
      {"bottom", p.cb, ZOVMathPoint(10, 10, 0.5), nullptr, nullptr},  // through the block: no bottom face
      {"simple wall", p.simple, ZOVMathPoint(32, 30, 5), "Diameter", "4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ZOVISpecObject_var face = ZOVMfCreateBRepNearPoint(c.hole, c.point, 2);
    ASSERT_TRUE(face != NULL_var);
    ZOVUnicodeString name("untouched"), value("untouched");
    const HRESULT rc = Painter(c.hole)->GetElementParameter(ZOVBaseUnknown_var(face.get()), name, value);
    if (!c.name) continue;
    EXPECT_EQ(S_OK, rc);
    EXPECT_EQ(ZOVUnicodeString(c.name), name);
    EXPECT_EQ(ZOVUnicodeString(c.value), value);
  }
  // A face of the block, no hole's, and no element at all show nothing.
  ZOVUnicodeString name("untouched"), value("untouched");
  ZOVISpecObject_var side = ZOVMfCreateBRepNearPoint(p.cb, ZOVMathPoint(0, 20, 5), 2);
  EXPECT_EQ(E_FAIL, Painter(p.cb)->GetElementParameter(ZOVBaseUnknown_var(side.get()), name, value));
  EXPECT_EQ(E_FAIL, Painter(p.cb)->GetElementParameter(ZOVBaseUnknown_var(), name, value));
  EXPECT_EQ(ZOVUnicodeString("untouched"), name);
}

TEST(PainterHole, TheTypeCarriesTheParametersOfTheSourcesType) {
  TwoHoles p;
  Painter(p.simple)->Paint(p.cb, Names({"Type", "Diameter"}));
  int type = -1;
  H(p.simple)->GetType(type);
  EXPECT_EQ(2, type);
  double d = 0, depth = 0;
  ZOVICounterBoredHole_var(p.simple.get())->GetCounterBoredDiameter(d);
  ZOVICounterBoredHole_var(p.simple.get())->GetCounterBoredDepth(depth);
  EXPECT_NEAR(8, d, 1e-9);
  EXPECT_NEAR(5, depth, 1e-9);
  EXPECT_NEAR(125 * kPi, holefix::Removed(p, p.simple) - holefix::Removed(p, p.cb), 1e-3);

  // Painting a simple type back removes the type's parameters with it.
  ZOVISpecObject_var plain = p.Hole(20, 30, 0, 5, 10);
  ASSERT_EQ(0, plain->Update(NULL_var));
  Painter(p.simple)->Paint(plain, Names({"Type"}));
  H(p.simple)->GetType(type);
  EXPECT_EQ(0, type);
}

// Mode 0 gives angle and depth, mode 1 diameter and depth, mode 2 angle and diameter; the target
// takes the source's mode.
TEST(PainterHole, ACountersinkPaintsTheTwoValuesItsModeGives) {
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    HolePart p(40, 10);
    ZOVISpecObject_var source = p.Hole(10, 10, 3, 6, 10), target = p.Hole(30, 30, 3, 6, 10);
    ZOVICounterSunkHole_var s(source.get()), t(target.get());
    s->SetCounterSunkMode(mode);
    s->SetCounterSunkAngle(60);
    s->SetCounterSunkDepth(1.5);
    s->SetCounterSunkDiameter(9);
    t->SetCounterSunkMode(0);
    t->SetCounterSunkAngle(120);
    t->SetCounterSunkDepth(0.5);
    t->SetCounterSunkDiameter(7);
    Painter(target)->Paint(source, Names({"Type"}));
    int m = -1;
    double angle = 0, depth = 0, diameter = 0;
    t->GetCounterSunkMode(m);
    t->GetCounterSunkAngle(angle);
    t->GetCounterSunkDepth(depth);
    t->GetCounterSunkDiameter(diameter);
    EXPECT_EQ(mode, m);
    // What the mode does not give keeps the target's value.
    EXPECT_NEAR(mode != 1 ? 60 : 120, angle, 1e-9);
    EXPECT_NEAR(mode != 0 ? 9 : 7, diameter, 1e-9);
    EXPECT_NEAR(mode != 2 ? 1.5 : 0.5, depth, 1e-9);
  }
}

// An angle the knowledge engine holds as 0.5 rad is written as its stored value, in degrees.
TEST(PainterHole, ATaperAngleIsPaintedAsItsStoredValue) {
  HolePart p(40, 10);
  ZOVISpecObject_var source = p.Hole(10, 10, 1, 6, 8), target = p.Hole(30, 30, 0, 6, 8);
  ZOVIVogParm_var angle;
  ASSERT_EQ(S_OK, ZOVITaperedHole_var(source.get())->GetTaperedAngle(angle));
  ASSERT_EQ(S_OK, angle->Valuate(0.5));
  Painter(target)->Paint(source, Names({"Type"}));
  double degrees = 0;
  ZOVITaperedHole_var(target.get())->GetTaperedAngle(degrees);
  EXPECT_NEAR(0.5 * 180 / kPi, degrees, 1e-4);
  EXPECT_NEAR(28.6479, degrees, 1e-4);
}

// A thread limited by an element gives a thread depth as a value; one up to the hole's bottom
// writes the source hole's depth, which the target's build then takes from its own bottom.
TEST(PainterHole, TheThreadDepthFollowsTheSourcesThreadBottom) {
  const struct {
    int bottom;
    int expectedBottom;
    double expectedDepth;
  } cases[] = {{0, 0, 7}, {1, 1, 9.5}, {2, 0, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bottom);
    HolePart p(40, 10);
    // The source after the target: a thread bottom without its element never builds.
    ZOVISpecObject_var target = p.Hole(30, 30, 0, 6, 9.5), source = p.Hole(10, 10, 0, 6, 9);
    H(source)->SetThreadType(1);
    H(source)->SetThreadDepth(7);
    H(source)->SetThreadBottomType(c.bottom);
    H(target)->SetThreadType(1);
    H(target)->SetThreadDepth(3);
    Painter(target)->Paint(source, Names({"ThreadDepth"}));
    int bottom = -1;
    double depth = 0;
    H(target)->GetThreadBottomType(bottom);
    H(target)->GetThreadDepth(depth);
    EXPECT_EQ(c.expectedBottom, bottom);
    EXPECT_NEAR(c.expectedDepth, depth, 1e-6);
  }
}

// Every name the hole offers reaches a branch: its own, or the copy of the attribute of that name.
TEST(PainterHole, NamesItDoesNotPaintItselfAreCopiedAsAttributes) {
  TwoHoles p;
  H(p.cb)->SetAnchorType(1);
  H(p.cb)->SetThreadSide(1);
  Painter(p.simple)->Paint(p.cb, Names({"AnchorType", "SensThread", "NoSuchAttribute"}));
  int anchor = -1;
  H(p.simple)->GetAnchorType(anchor);
  EXPECT_EQ(1, anchor);
  EXPECT_EQ(1, H(p.simple)->GetThreadSide());
  ZOVListValZOVUnicodeString offered = Painter(p.simple)->GetPaintableAttributes();
  // A hole up to a length offers its extension type.
  const char* expected[] = {"Type",           "AnchorType", "BottomType",  "Diameter",       "Depth",
                            "GeometricDescription", "HoleExtensionType", "OffsetFromLimit", "ThreadMode",
                            "ThreadType",     "SensThread", "ThreadDepth", "DiameterThread", "ThreadDescription",
                            "Pitch"};
  ASSERT_EQ(15, offered.Size());
  for (int i = 1; i <= offered.Size(); ++i) EXPECT_EQ(ZOVUnicodeString(expected[i - 1]), offered[i]) << i;
  ZOVUnicodeString name;
  EXPECT_EQ(S_OK, Painter(p.simple)->GetInterfaceName(name));
  EXPECT_EQ(ZOVUnicodeString("ZOVIPrtHole"), name);
}

// "ThreadDescription" hands the target the source's thread table and description and threads it; a
// default table only the target used leaves the part first. A source without table lets the
// target's go and paints nothing in its place.
TEST(PainterHole, AThreadStandardReplacesTheTargetsOwnTable) {
  TwoHoles p;
  auto withTable = [&](const ZOVISpecObject_var& iHole, const char* iStandard) {
    H(iHole)->SetThreadType(1);
    ZOVIPrtThreadStandard_var ts(iHole.get());
    ts->CreateUserDesignTable("", iStandard);
    ZOVISpecObject_var table;
    ts->StoreThreadDesignTable(iStandard, table);
    EXPECT_TRUE(table != NULL_var);
    ts->SetStandardTable(table);
    return table;
  };
  auto tableOf = [](const ZOVISpecObject_var& iHole) {
    ZOVISpecObject_var table;
    ZOVIPrtThreadStandard_var(iHole.get())->GetStandardTable(table);
    return table;
  };
  ZOVISpecObject_var coarse = withTable(p.cb, "Metric_Thick_Pitch");
  ZOVIPrtThreadStandard_var(p.cb.get())->SetThreadDescription("M6");
  ZOVISpecObject_var fine = withTable(p.simple, "Metric_Thin_Pitch");
  ASSERT_TRUE(fine->GetFather() != NULL_var);
  // The paint ends with the target's update, whose error (the sizes do not fit the hole) reaches the
  // caller once the standard is painted.
  ThrownKey([&] { Painter(p.simple)->Paint(p.cb, Names({"ThreadDescription"})); });
  EXPECT_TRUE(tableOf(p.simple).get() == coarse.get());
  ZOVUnicodeString description;
  ZOVIPrtThreadStandard_var(p.simple.get())->GetThreadDescription(description);
  EXPECT_EQ("M6", std::string(description.str()));
  EXPECT_TRUE(fine->GetFather() == NULL_var) << "the fine table, used by the target alone, left the part";
  EXPECT_TRUE(coarse->GetFather() != NULL_var);

  ZOVIPrtThreadStandard_var(p.cb.get())->SetStandardTable(ZOVISpecObject_var());
  ThrownKey([&] { Painter(p.simple)->Paint(p.cb, Names({"ThreadDescription"})); });
  EXPECT_TRUE(tableOf(p.simple) == NULL_var);
}

TEST(PainterHole, APickedFaceIsFoundThroughTheProfilesLabelNodes) {
  TwoHoles p;
  // The drill wall of the counterbored hole: the profile node that made it is the third.
  ZOVISpecObject_var wall = ZOVMfCreateBRepNearPoint(p.cb, ZOVMathPoint(13, 10, 2), 2);
  ASSERT_TRUE(wall != NULL_var);
  ZOVUnicodeString name, value;
  ASSERT_EQ(S_OK, Painter(p.cb)->GetElementParameter(ZOVBaseUnknown_var(wall.get()), name, value));
  EXPECT_EQ(ZOVUnicodeString("Diameter"), name);
  // The diameter follows the hole when it changes: the face is found again through the nodes.
  H(p.cb)->SetDiameter(7);
  ASSERT_EQ(0, p.cb->Update(NULL_var));
  ZOVISpecObject_var wider = ZOVMfCreateBRepNearPoint(p.cb, ZOVMathPoint(13.5, 10, 2), 2);
  ASSERT_EQ(S_OK, Painter(p.cb)->GetElementParameter(ZOVBaseUnknown_var(wider.get()), name, value));
  EXPECT_EQ(ZOVUnicodeString("7"), value);
  // An edge is no face reference: the host's null-pointer error.
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(p.cb, ZOVMathPoint(14, 10, 5), 1);
  ASSERT_TRUE(edge != NULL_var);
  bool thrown = false;
  try {
    Painter(p.cb)->GetElementParameter(ZOVBaseUnknown_var(edge.get()), name, value);
  } catch (ZOVErrNullPointer* e) {
    e->Flush();
    thrown = true;
  }
  EXPECT_TRUE(thrown);
}

// A change of type takes the target's dimension constraints away, each announced deleted, and the
// hole announced modified; the same type keeps them and still paints the type's values. Every
// paint, an empty one too, ends with the target's update announced to its viewers.
TEST(PainterHole, AChangeOfTypeRemovesTheTargetsConstraints) {
  const struct {
    const char* what;
    int sourceType;
    bool kept;
  } cases[] = {{"counterbored onto counterbored", 2, true}, {"simple onto counterbored", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HolePart p(40, 10);
    ZOVISpecObject_var target = p.Hole(10, 10, 2, 6, 10), source = p.Hole(30, 30, c.sourceType, 5, 10);
    if (c.sourceType == 2) {
      ZOVICounterBoredHole_var(source.get())->SetCounterBoredDiameter(9);
      ZOVICounterBoredHole_var(source.get())->SetCounterBoredDepth(4);
    }
    Constrained constraints(p, target);
    Listening heard;
    Painter(target)->Paint(source, Names({"Type"}));
    int type = -1;
    H(target)->GetType(type);
    EXPECT_EQ(c.sourceType, type);
    EXPECT_EQ(c.kept, Constrained::Under(constraints.first, target));
    EXPECT_EQ(c.kept, Constrained::Under(constraints.second, target));
    EXPECT_TRUE(Constrained::Under(constraints.plain, target)) << "a child that is no constraint stays";
    EXPECT_EQ(c.kept ? 0 : 1, heard.Count(ZOVModelNotification::Delete, constraints.first));
    EXPECT_EQ(c.kept ? 0 : 1, heard.Count(ZOVModelNotification::Delete, constraints.second));
    EXPECT_EQ(c.kept ? 0 : 1, heard.Count(ZOVModelNotification::Modify, target));
    EXPECT_EQ(1, heard.Count(ZOVModelNotification::ModifyUpdate, target));
    if (c.kept) {
      double d = 0, depth = 0;
      ZOVICounterBoredHole_var(target.get())->GetCounterBoredDiameter(d);
      ZOVICounterBoredHole_var(target.get())->GetCounterBoredDepth(depth);
      EXPECT_NEAR(9, d, 1e-9);
      EXPECT_NEAR(4, depth, 1e-9);
    }
  }
  HolePart p(40, 10);
  ZOVISpecObject_var target = p.Hole(10, 10, 0, 6, 10), source = p.Hole(30, 30, 0, 5, 10);
  Listening heard;
  Painter(target)->Paint(source, Names({}));
  EXPECT_EQ(1, heard.Count(ZOVModelNotification::ModifyUpdate, target));
  EXPECT_EQ(0, heard.Count(ZOVModelNotification::ModifyUpdate, source));
  // A source of another type paints nothing and updates nothing.
  Painter(target)->Paint(p.block, Names({"Diameter"}));
  EXPECT_EQ(1, heard.Count(ZOVModelNotification::ModifyUpdate, target));
}

// The countersink diameter of a counterdrill goes along only when the source is in mode 1, and the
// target always takes the source's mode and counterdrill values.
TEST(PainterHole, ACounterdrillPaintsItsCountersinkOnlyInMode1) {
  for (int mode = 0; mode <= 1; ++mode) {
    SCOPED_TRACE(mode);
    HolePart p(40, 20);
    ZOVISpecObject_var source = p.Hole(10, 10, 4, 6, 15), target = p.Hole(30, 30, 4, 6, 15);
    ZOVICounterDrilledHole_var s(source.get()), t(target.get());
    ZOVIPrtCDSHoleManagement_var sm(source.get()), tm(target.get());
    ASSERT_TRUE(s != NULL_var && t != NULL_var && sm != NULL_var && tm != NULL_var);
    s->SetCounterDrilledDiameter(12);
    s->SetCounterDrilledDepth(5);
    s->SetCounterDrilledAngle(100);
    sm->SetCounterDrilledMode(1);
    sm->SetCounterDrilledSinkDiameter(14);
    sm->SetCounterDrilledMode(mode);
    t->SetCounterDrilledDiameter(10);
    t->SetCounterDrilledDepth(3);
    t->SetCounterDrilledAngle(90);
    tm->SetCounterDrilledMode(1);
    tm->SetCounterDrilledSinkDiameter(11);
    tm->SetCounterDrilledMode(1 - mode);
    Painter(target)->Paint(source, Names({"Type"}));
    int m = -1;
    double diameter = 0, depth = 0, angle = 0, sink = 0;
    tm->GetCounterDrilledMode(m);
    t->GetCounterDrilledDiameter(diameter);
    t->GetCounterDrilledDepth(depth);
    t->GetCounterDrilledAngle(angle);
    tm->GetCounterDrilledSinkDiameter(sink);
    EXPECT_EQ(mode, m);
    EXPECT_NEAR(12, diameter, 1e-9);
    EXPECT_NEAR(5, depth, 1e-9);
    EXPECT_NEAR(100, angle, 1e-9);
    EXPECT_NEAR(mode == 1 ? 14 : 11, sink, 1e-9);
  }
}

// The thread diameter and a given thread depth bring the source's thread table along; the depth up
// to the hole's bottom does not.
TEST(PainterHole, TheThreadValuesBringTheSourcesThreadTable) {
  const struct {
    const char* name;
    int bottom;
    bool takesTable;
  } cases[] = {{"DiameterThread", 0, true}, {"ThreadDepth", 0, true}, {"ThreadDepth", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bottom));
    HolePart p(40, 10);
    ZOVISpecObject_var target = p.Hole(30, 30, 0, 6, 9.5), source = p.Hole(10, 10, 0, 6, 9);
    H(source)->SetThreadType(1);
    H(source)->SetThreadDiameter(6.5);
    H(source)->SetThreadDepth(7);
    H(source)->SetThreadBottomType(c.bottom);
    ZOVIPrtThreadStandard_var ts(source.get());
    ts->CreateUserDesignTable("", "Metric_Thick_Pitch");
    ZOVISpecObject_var table;
    ts->StoreThreadDesignTable("Metric_Thick_Pitch", table);
    ASSERT_TRUE(table != NULL_var);
    ASSERT_EQ(S_OK, ZOVIPrtHole_var(source.get())->SetHoleStandardTable(table));
    H(target)->SetThreadType(1);
    ThrownKey([&] { Painter(target)->Paint(source, Names({c.name})); });
    ZOVISpecObject_var taken;
    ASSERT_EQ(S_OK, ZOVIPrtHole_var(target.get())->GetHoleStandardTable(taken));
    EXPECT_EQ(c.takesTable, taken.get() == table.get() && taken != NULL_var);
    double value = 0;
    if (std::string(c.name) == "DiameterThread") {
      H(target)->GetThreadDiameter(value);
      EXPECT_NEAR(6.5, value, 1e-9);
    } else {
      H(target)->GetThreadDepth(value);
      EXPECT_NEAR(c.bottom == 1 ? 9.5 : 7, value, 1e-6);  // up to its bottom: the target's own depth
    }
  }
}
