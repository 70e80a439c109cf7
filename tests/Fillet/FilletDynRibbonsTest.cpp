// The operator ribbons of a constant ribbon: which of its elements the fillet's propagation takes,
// how each decodes (a blend corner through its initial edge), and the edge sets they are laid out in.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FilletFixture.h"
#include "ZOVClassMacros.h"
#include "ZOVMetaClass.h"
#include "ZOVIFillet.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtFunctionalSpecification.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"
#include "ZOVThrownKey.h"
#include "ZOVTopData.h"
#include "ZOVVebbDynAdvancedFillet.h"

// A functional specification of the part: a spec object of its own type answering the marker.
namespace {
struct TstFunctionalType {
  TstFunctionalType() { ZOVDeclareLateType("TstFunctionalSpec", nullptr); }
} gFunctionalType;
}  // namespace
class TstFunctionalSpecExt : public virtual ZOVIPrtFunctionalSpecification {
  ZOVDeclareClass;
};
ZOVImplementClass(TstFunctionalSpecExt, CodeExtension, ZOVBaseUnknown, "TstFunctionalSpec");
ZOVImplementBOA(ZOVIPrtFunctionalSpecification, TstFunctionalSpecExt);

namespace {

// A functional specification in the container of the feature.
ZOVISpecObject_var FunctionalSpecBeside(const ZOVISpecObject_var& iFeature) {
  ZOVSpecObject* made = ZOVSpecObject::Create("TstFunctionalSpec", ZOVSpecObject::NativeOf(iFeature.get())->GetContainer());
  ZOVISpecObject_var held = ZOVSpecObject::Dispatch(made);
  static_cast<ZOVISpecObject*>(made)->Release();
  return held;
}

using filletfix::A;
using filletfix::P;

// The operator ribbons made of a fillet's constant ribbons on its input: the edges of each.
struct Made {
  std::vector<std::vector<ZOVCell*>> ribbons;
  std::string key;  // the error raised, if any
  int Edges() const {
    int n = 0;
    for (const auto& r : ribbons) n += int(r.size());
    return n;
  }
};

// A part of its own.
class Scene : public filletfix::FilletScene {
 public:
  static ZOVListValZOVISpecObject_var One(const ZOVISpecObject_var& iObject) {
    ZOVListValZOVISpecObject_var list;
    list.Append(iObject);
    return list;
  }
  // A pad of the rectangle at height iZ, iLength high.
  ZOVISpecObject_var Pocket(double iX0, double iY0, double iX1, double iY1, double iZ, double iDepth) {
    ZOVISpecObject_var pocket = _part.Pocket(_part.RectangleSketch(iX0, iY0, iX1, iY1, iZ), iDepth);
    EXPECT_EQ("", padfix::UpdateFailure(pocket).key);
    return pocket;
  }
  ZOVISpecObject_var Pad(double iX0, double iY0, double iX1, double iY1, double iZ, double iLength) {
    ZOVISpecObject_var pad = _part.Pad(_part.RectangleSketch(iX0, iY0, iX1, iY1, iZ), iLength);
    EXPECT_EQ("", padfix::UpdateFailure(pad).key);
    return pad;
  }

  static ZOVListValZOVISpecObject_var RibbonsOf(const ZOVISpecObject_var& iFillet) {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    return ribbons;
  }
  // The fillet's constant ribbon holding its elements.
  static ZOVISpecObject_var ConstantRibbon(const ZOVISpecObject_var& iFillet) {
    for (const ZOVISpecObject_var& r : RibbonsOf(iFillet)) {
      ZOVIPrtEdgeRibbon_var ribbon(r.get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
      if (ZOVIPrtCstEdgeRibbon_var(r.get()) && objects && objects->Size()) return r;
    }
    return ZOVISpecObject_var();
  }
  // A fillet of the objects whose one constant ribbon holds them all.
  ZOVISpecObject_var ConstantFillet(const ZOVListValZOVISpecObject_var& iObjects, double iRadius, int iPropagation) {
    ZOVISpecObject_var fillet = Fillet(ZOVListValZOVISpecObject_var(), iRadius, iPropagation);
    ZOVListValZOVISpecObject_var ribbons = RibbonsOf(fillet);
    EXPECT_GE(ribbons.Size(), 1);
    ZOVIPrtEdgeRibbon_var first(ribbons.Size() ? ribbons[1].get() : nullptr);
    EXPECT_TRUE(first != NULL_var && ZOVIPrtCstEdgeRibbon_var(ribbons[1].get()) != NULL_var);
    if (first) first->AddObjects(iObjects);
    return fillet;
  }
  // What the extension makes of the fillet's constant ribbon (the ribbons let go after).
  // On the result of the feature before the fillet (its input).
  static Made Of(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iBefore, int iSortBorders = 0) {
    Made made;
    ZOVIPrtEdgeFillet_var ext(iFillet.get());
    ZOVBody* input = padfix::BodyOut(iBefore);
    ZOVISpecObject_var ribbon = ConstantRibbon(iFillet);
    if (!ext || !input || !ribbon) {
      made.key = !ext ? "no extension" : !input ? "no input" : "no ribbon";
      return made;
    }
    ZOVListPtrZOVDynFilletRibbon ribbons;
    made.key = ThrownKey([&] { ribbons = ext->CreateDynRibbons(input->GetFactory(), ribbon, input, iSortBorders); });
    for (ZOVDynFilletRibbon* r : ribbons) {
      auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(r);
      std::vector<ZOVCell*> edges;
      for (ZOVCell* c : edgeRibbon ? edgeRibbon->GetSupport() : ZOVListPtrZOVCell()) edges.push_back(c);
      made.ribbons.push_back(edges);
      for (ZOVDynFilletRadius* radius : r->GetRadii()) delete radius;
      delete r;
    }
    return made;
  }
};

// A base 20 x 20 x 5, a boss [0,10] x [0,20] up to z = 15 on it, and a round of 2 on the boss's top
// outer edge (x = 10, z = 15): the plain meeting line of boss and base, and a blend corner (the top
// edge the round shortened, sharp) picked in the round's result.
class BossScene : public Scene {
 public:
  BossScene() {
    _base = Box(0, 0, 20, 20, 5);
    _boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
    EXPECT_EQ("", padfix::UpdateFailure(_boss).key);
    _round = Fillet(Select(_boss, {{10, 10, 15}}), 2.0);
    EXPECT_EQ("", padfix::UpdateFailure(_round).key);
  }
  ZOVISpecObject_var Plain() {
    ZOVListValZOVISpecObject_var first, second;
    first.Append(_base);
    second.Append(_boss);
    return CreateIntersectionEdge(first, second);
  }
  ZOVISpecObject_var Corner() {
    return ZOVMfCreateBRepNearPoint(_round, ZOVMathPoint(4, 0, 15), 1, MfFeaturizeIntersection);
  }
  ZOVISpecObject_var _base, _boss, _round;
};

class FilletDynRibbons : public ::testing::Test {
 protected:
  void TearDown() override { ZOVSoftwareConfiguration::ResetCurrentLevels(); }
};


// Which elements pass: an ordinary edge under propagation 0 and 1 only; an intersection edge from
// propagation 2 on, under 0 with a corner switch, never under 1. Where the build manager denies trim
// support, the intersection edge's resolution mode decides: a blend corner (mode 1) passes under 0
// with a switch and is dropped from 2 on with one, a plain edge (mode 0) the other way round.
TEST_F(FilletDynRibbons, TheElementFilterFollowsThePropagationTheSwitchesAndTheTrimSupport) {
  enum Kind { Edge, PlainEdge, CornerEdge };
  const struct {
    Kind kind;
    int propagation;
    const char* sw;  // switch set, or null
    bool deferred;   // the build manager denies trim support
    bool passes;
  } cases[] = {
      {Edge, 0, nullptr, false, true},           {Edge, 1, nullptr, false, true},
      {Edge, 2, nullptr, false, false},          {Edge, 4, nullptr, false, false},
      {Edge, 7, "prt_blend_corner", false, false},
      {PlainEdge, 0, nullptr, false, false},     {PlainEdge, 0, "prt_blend_corner", false, true},
      {PlainEdge, 0, "prt_Hul", false, true},    {PlainEdge, 1, "prt_blend_corner", false, false},
      {PlainEdge, 2, nullptr, false, true},      {PlainEdge, 2, "prt_Hul", true, true},
      {PlainEdge, 0, "prt_blend_corner", true, false},
      {CornerEdge, 2, nullptr, false, true},     {CornerEdge, 2, "prt_blend_corner", true, false},
      {CornerEdge, 2, nullptr, true, true},      {CornerEdge, 0, "prt_blend_corner", true, true},
      {CornerEdge, 0, nullptr, true, false},     {CornerEdge, 1, "prt_Hul", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " propagation " << c.propagation << " switch "
                                    << (c.sw ? c.sw : "none") << " deferred " << c.deferred);
    BossScene s;
    ZOVISpecObject_var element =
        c.kind == Edge ? s.Select(s._round, {{15, 20, 5}})[1] : c.kind == PlainEdge ? s.Plain() : s.Corner();
    ASSERT_TRUE(element != NULL_var);
    if (c.kind == CornerEdge) {
      int mode = -1;
      ASSERT_EQ(S_OK, ZOVIMfIntersectionEdge_var(element.get())->GetResolutionMode(mode));
      ASSERT_EQ(1, mode);
    }
    ZOVISpecObject_var fillet = s.ConstantFillet(Scene::One(element), 1.0, c.propagation);
    ZOVPrtSwitchOverride on(c.sw ? c.sw : "prt_blend_corner", c.sw ? 1 : 0);
    if (c.deferred) ASSERT_EQ(S_OK, ZOVIPrtManageFeatBuild_var(fillet.get())->SetDeferredResult(1));
    Made made = Scene::Of(fillet, s._round);
    EXPECT_EQ("", made.key);
    EXPECT_EQ(c.passes, made.Edges() > 0);
  }
}

// An intersection edge's resolution mode: a blend corner resolves by its stored resolve mode, an edge
// made over its operands alone by its edges as found, whatever is stored.
TEST_F(FilletDynRibbons, TheResolutionModeIsTheStoredOneForABlendCornerOnly) {
  for (int stored : {1, 2, 3}) {
    SCOPED_TRACE(stored);
    BossScene s;
    ZOVIMfIntersectionEdge_var plain(s.Plain().get()), corner(s.Corner().get());
    ASSERT_TRUE(plain != NULL_var && corner != NULL_var);
    ASSERT_EQ(S_OK, SetIntersectionResolveMode(plain, stored));
    ASSERT_EQ(S_OK, SetIntersectionResolveMode(corner, stored));
    int mode = -1;
    ASSERT_EQ(S_OK, plain->GetResolutionMode(mode));
    EXPECT_EQ(0, mode);
    ASSERT_EQ(S_OK, corner->GetResolutionMode(mode));
    EXPECT_EQ(stored, mode);
    int kept = -1;
    ASSERT_EQ(S_OK, GetIntersectionResolveMode(plain, kept));
    EXPECT_EQ(stored, kept);
  }
}

// Under the intersection propagation a blend corner at mode 1 or 2 decodes to the edge picked in the
// round's result (through its initial edge from level 23 and from level 103), and to nothing, without
// error, once that edge selects nothing.
TEST_F(FilletDynRibbons, ABlendCornerDecodesToItsInitialEdge) {
  const struct {
    int level, stored;
    bool broken;
  } cases[] = {{23, 1, false}, {99, 2, false}, {103, 1, false}, {22, 1, false}, {101, 2, false},
               {23, 1, true},  {103, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " stored " << c.stored << " broken " << c.broken);
    BossScene s;
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    ZOVISpecObject_var corner = s.Corner();
    ZOVIMfIntersectionEdge_var edge(corner.get());
    ASSERT_EQ(S_OK, SetIntersectionResolveMode(edge, c.stored));
    ZOVISpecObject_var fillet = s.ConstantFillet(Scene::One(corner), 1.0, 2);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ASSERT_EQ(c.level, ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFillet1));
    if (c.broken) {
      ZOVISpecObject_var initial;
      ASSERT_EQ(S_OK, GetIntersectionEdgeInit(edge, initial));
      ZOVIMfBRep_var reference(initial.get());
      ASSERT_EQ(S_OK, reference->SetSelection(s._round.get(), ZOVUnicodeString("#999:Nothing()")));
    }
    Made made = Scene::Of(fillet, s._round);
    EXPECT_EQ("", made.key);
    ASSERT_EQ(c.broken ? 0 : 1, made.Edges());
    if (c.broken) continue;
    double distance = -1;
    ZOVCell* picked = ZOVMfFindNearestCell(padfix::BodyOut(s._round), ZOVMathPoint(4, 0, 15), 1, &distance);
    EXPECT_TRUE(picked && made.ribbons[0][0]->IsSameCell(picked));
  }
}

// The four sharp edges where a boss in the middle of a base meets it round under the intersection
// propagation: from level 12 one operator ribbon per edge, below n ribbons over all n edges; the
// same solid either way.
TEST_F(FilletDynRibbons, TheSharpEdgesOfAnIntersectionAreLaidOutByLevel) {
  double volume = -1;
  int faces = -1;
  for (int level : {11, 12}) {
    SCOPED_TRACE(level);
    Scene s;
    ZOVISpecObject_var base = s.Box(0, 0, 20, 20, 5);
    ZOVISpecObject_var boss = s.Pad(5, 5, 15, 15, 5, 10);
    ZOVListValZOVISpecObject_var first, second;
    first.Append(base);
    second.Append(boss);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, level);
    ZOVISpecObject_var fillet = s.ConstantFillet(Scene::One(CreateIntersectionEdge(first, second)), 2.0, 2);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    Made made = Scene::Of(fillet, boss);
    ASSERT_EQ("", made.key);
    ASSERT_EQ(4u, made.ribbons.size());
    for (const auto& r : made.ribbons) EXPECT_EQ(level < 12 ? 4u : 1u, r.size());
    for (const auto& r : made.ribbons) EXPECT_EQ(level < 12 ? made.ribbons[0] : r, r);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    if (volume < 0) {
      volume = padfix::Volume(body);
      faces = padfix::Faces(body);
    }
    EXPECT_NEAR(volume, padfix::Volume(body), 1e-6);
    EXPECT_EQ(faces, padfix::Faces(body));
    // Material added along the four concave edges, at most a full length each.
    EXPECT_GT(volume, 3000 + 1.0);
    EXPECT_LT(volume, 3000 + 4 * 14 * A(2));
  }
}

// One operator ribbon over given edges carries the ribbon's propagation (0 only for a stored 1), its
// keep edges (then neither conic section nor chordal radius type), the segmentation of the fillet's
// trim-support mode where the build manager grants trim support, the relimitation and maximum
// option of its boundaries relimitation mode and the automatic keep-edge mode.
TEST_F(FilletDynRibbons, AnOperatorRibbonCarriesTheRibbonsAndTheFilletsSettings) {
  const struct {
    int propagation;  // stored on the ribbon; -1: absent
    bool keep, deferred;
    int trim, relimitation;
    int expPropagation, expSegmentation, expRelimitation, expMax;
    double expConic;
    int expRadiusType;
  } cases[] = {
      {1, false, false, 1, 0, 0, 2, 0, 0, 0.3, 1},  {0, false, false, 0, 1, 1, 0, 0, 1, 0.3, 1},
      {2, false, false, 1, 2, 1, 2, 0, 2, 0.3, 1},  {-1, false, true, 1, 3, 1, 0, 0, 0, 0.3, 1},
      {0, false, false, 1, 4, 1, 2, 1, 0, 0.3, 1},  {0, false, false, 1, 5, 1, 2, 0, 3, 0.3, 1},
      {0, true, false, 1, 0, 1, 2, 0, 0, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "propagation " << c.propagation << " keep " << c.keep << " deferred "
                                    << c.deferred << " trim " << c.trim << " relimitation " << c.relimitation);
    Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.ConstantFillet(Scene::One(s.Select(cube, {{5, 0, 10}})[1]), 2.0, 0);
    ZOVISpecObject_var ribbon = Scene::ConstantRibbon(fillet);
    ASSERT_TRUE(ribbon != NULL_var);
    ZOVISpecAttrAccess_var access(ribbon.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeRibbonPropagation();
    if (c.propagation < 0) access->UnsetAttributeValue(key);
    else ASSERT_EQ(S_OK, access->SetInteger(key, c.propagation));
    if (c.keep) ZOVIPrtEdgeRibbon_var(ribbon.get())->AddKeepEdges(s.Select(cube, {{0, 5, 10}}));
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    int conic = 1;
    double ratio = 0.3;
    ASSERT_EQ(S_OK, ext->SetConicMode(&conic));
    ASSERT_EQ(S_OK, ext->SetConicRatio(&ratio));
    ASSERT_EQ(S_OK, ext->SetChordalMode(InArg(1)));
    unsigned char automatic = 1;
    ASSERT_EQ(S_OK, ext->SetAutoKeepEdge(&automatic));
    ZOVIFillet_var common(fillet.get());
    ASSERT_EQ(S_OK, common->SetTrimSupportMode(c.trim));
    common->SetBoundariesRelimitationMode(c.relimitation);
    if (c.deferred) ASSERT_EQ(S_OK, ZOVIPrtManageFeatBuild_var(fillet.get())->SetDeferredResult(1));
    ZOVBody* input = padfix::BodyOut(cube);
    ZOVListPtrZOVEdge edges;
    edges.Append(static_cast<ZOVEdge*>(input->GetCell(1, 1)));
    std::unique_ptr<ZOVDynEdgeFilletRibbon> op(ext->CreateConstantDynRibbon(ribbon, edges));
    ASSERT_TRUE(op != nullptr);
    ASSERT_EQ(1, op->GetSupport().Size());
    EXPECT_EQ(ZOVDynEdgeCrossingOff, op->GetEdgeCrossing());
    ASSERT_EQ(1, op->GetRadii().Size());
    EXPECT_NEAR(2.0, op->GetRadii()[1]->GetValue(), 1e-12);
    EXPECT_TRUE(op->GetRadii()[1]->GetEdge() == nullptr);
    EXPECT_EQ(c.expPropagation, op->GetPropagation());
    EXPECT_EQ(c.keep ? 1 : 0, op->GetKeepEdges().Size());
    EXPECT_NEAR(c.expConic, op->GetConicParameter(), 1e-12);
    EXPECT_EQ(c.expRadiusType, op->GetFilletRadiusType());
    EXPECT_EQ(c.expSegmentation, op->GetSegmentationMode());
    EXPECT_EQ(c.expRelimitation, op->GetRelimitationMode());
    EXPECT_EQ(c.expMax, op->GetMaxOption());
    EXPECT_EQ(1, op->GetAutomaticKeepEdgeMode());
    for (ZOVDynFilletRadius* r : op->GetRadii()) delete r;
  }
}

// The operator ribbon of a variable ribbon carries the fillet's settings as a constant ribbon's does:
// without keep-edge references (even ones giving no edge) the chordal radius type and the conic
// section (0.5 without a ratio to read), the segmentation where the build manager grants trim
// support, the relimitation table and the automatic keep-edge mode. The preview's ribbon is the
// build's, settings included.
TEST_F(FilletDynRibbons, AVariableOperatorRibbonCarriesTheFilletsSettings) {
  enum Keep { kNone, kEdge, kFace };
  const struct {
    Keep keep;
    int chordal, conic;  // conic: 0 off, 1 with the ratio 0.3, 2 with no ratio
    bool deferred, automatic;
    int trim, relimitation;
    int expRadiusType;
    double expConic;
    int expKept, expSegmentation, expRelimitation, expMax;
  } cases[] = {
      {kNone, 1, 1, false, true, 1, 0, 1, 0.3, 0, 2, 0, 0},   {kNone, 0, 1, false, false, 0, 1, 0, 0.3, 0, 0, 0, 1},
      {kNone, 1, 0, false, true, 1, 2, 1, 0.0, 0, 2, 0, 2},   {kNone, 0, 2, true, true, 1, 3, 0, 0.5, 0, 0, 0, 0},
      {kNone, 1, 2, false, false, 1, 4, 1, 0.5, 0, 2, 1, 0},  {kNone, 0, 0, false, true, 1, 5, 0, 0.0, 0, 2, 0, 3},
      {kEdge, 1, 1, false, true, 1, 1, 0, 0.0, 1, 2, 0, 1},   {kEdge, 1, 2, true, false, 0, 4, 0, 0.0, 1, 0, 1, 0},
      {kFace, 1, 1, false, true, 0, 2, 0, 0.0, 0, 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "keep " << c.keep << " chordal " << c.chordal << " conic " << c.conic << " deferred "
                                    << c.deferred << " trim " << c.trim << " relimitation " << c.relimitation);
    Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ZOVListValZOVISpecObject_var ribbons = Scene::RibbonsOf(fillet);
    ASSERT_EQ(2, ribbons.Size());
    const ZOVISpecObject_var variable = ribbons[2];
    ASSERT_EQ(1, ZOVIPrtEdgeRibbon_var(variable.get())->GetFilletType());
    // The fillet's keep edges, held by its first ribbon and read by every ribbon.
    if (c.keep != kNone)
      ZOVIPrtEdgeRibbon_var(ribbons[1].get())
          ->AddKeepEdges(c.keep == kEdge ? s.Select(cube, {{0, 5, 10}}) : s.Select(cube, {{5, 5, 0}}, 2));
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    int conic = c.conic ? 1 : 0;
    ASSERT_EQ(S_OK, ext->SetConicMode(&conic));
    double ratio = 0.3;
    if (c.conic == 1) ASSERT_EQ(S_OK, ext->SetConicRatio(&ratio));
    if (c.conic == 2) ZOVISpecAttrAccess_var(fillet.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyEdgeFilletConicRatio());
    int chordal = c.chordal;
    ASSERT_EQ(S_OK, ext->SetChordalMode(&chordal));
    unsigned char automatic = c.automatic ? 1 : 0;
    ASSERT_EQ(S_OK, ext->SetAutoKeepEdge(&automatic));
    ZOVIFillet_var common(fillet.get());
    ASSERT_EQ(S_OK, common->SetTrimSupportMode(c.trim));
    common->SetBoundariesRelimitationMode(c.relimitation);
    if (c.deferred) ASSERT_EQ(S_OK, ZOVIPrtManageFeatBuild_var(fillet.get())->SetDeferredResult(1));
    ZOVBody* input = padfix::BodyOut(cube);
    ASSERT_TRUE(input != nullptr);
    ZOVListPtrZOVDynFilletRibbon made = ext->CreateVariableDynRibbons(input->GetFactory(), variable, input, 0);
    ASSERT_EQ(1, made.Size());
    std::unique_ptr<ZOVDynFilletRibbon> op(made[1]);
    auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(op.get());
    ASSERT_TRUE(edgeRibbon != nullptr);
    EXPECT_EQ(1, edgeRibbon->GetSupport().Size());
    EXPECT_EQ(ZOVDynEdgeCrossingOff, edgeRibbon->GetEdgeCrossing());
    ASSERT_EQ(1, op->GetRadii().Size());
    EXPECT_NEAR(2.0, op->GetRadii()[1]->GetValue(), 1e-12);
    EXPECT_EQ(c.expKept, op->GetKeepEdges().Size());
    EXPECT_EQ(c.expRadiusType, op->GetFilletRadiusType());
    EXPECT_NEAR(c.expConic, op->GetConicParameter(), 1e-12);
    EXPECT_EQ(c.expSegmentation, op->GetSegmentationMode());
    EXPECT_EQ(c.expRelimitation, op->GetRelimitationMode());
    EXPECT_EQ(c.expMax, op->GetMaxOption());
    EXPECT_EQ(c.automatic ? 1 : 0, op->GetAutomaticKeepEdgeMode());
    for (ZOVDynFilletRadius* r : op->GetRadii()) delete r;
    // The preview hands the same section and radius type to its operator.
    ZOVIVebbDynAdvancedFillet* preview = nullptr;
    ZOVListPtrZOVDynFilletRibbon shown;
    ASSERT_EQ(S_OK, ZOVIEdgeFillet_var(fillet.get())->ComputePreviewRibbons(&preview, shown));
    std::unique_ptr<ZOVTopData> heldData(preview ? preview->GetTopData() : nullptr);
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> held(preview);
    ASSERT_EQ(1, shown.Size());
    EXPECT_EQ(c.expRadiusType, shown[1]->GetFilletRadiusType());
    EXPECT_NEAR(c.expConic, shown[1]->GetConicParameter(), 1e-12);
  }
}

// Radius points of equal values give one radius with no cell, unless the caller asks for a variable
// ribbon; values that differ at all give one radius per point, on its edge. Either way the round
// follows the law.
TEST_F(FilletDynRibbons, AVariableRibbonOfEqualRadiiIsConstantUnlessAskedVariable) {
  const struct {
    double r0, r1;
    int variable;
    int expRadii;
  } cases[] = {{3.0, 3.0, 0, 1}, {3.0, 3.0, 1, 2}, {3.0, 3.0000001, 0, 2}, {2.0, 3.0, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r0 << " to " << c.r1 << " variable " << c.variable);
    Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.LinearFillet(cube, c.r0, c.r1);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    ZOVISpecObject_var variable;
    for (const ZOVISpecObject_var& r : Scene::RibbonsOf(fillet)) {
      ZOVIPrtEdgeRibbon_var ribbon(r.get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
      if (ribbon->GetFilletType() == 1 && objects && objects->Size()) variable = r;
    }
    ASSERT_TRUE(variable != NULL_var);
    ZOVBody* input = padfix::BodyOut(cube);
    ZOVListPtrZOVDynFilletRibbon made =
        ZOVIPrtEdgeFillet_var(fillet.get())->CreateVariableDynRibbons(input->GetFactory(), variable, input, c.variable);
    ASSERT_EQ(1, made.Size());
    std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(input->GetFactory(), nullptr, input));
    op->AppendOwned(made[1]);
    ASSERT_EQ(c.expRadii, made[1]->GetRadii().Size());
    for (ZOVDynFilletRadius* r : made[1]->GetRadii()) EXPECT_EQ(c.expRadii == 1, r->GetEdge() == nullptr);
    op->Run();
    ZOVBody* result = op->GetResult();
    ASSERT_TRUE(result != nullptr);
    EXPECT_TRUE(padfix::IsValidSolid(result));
    // The round removes between the smaller and the larger constant round.
    const double removed = 1000 - padfix::Volume(result);
    EXPECT_GT(removed, 10 * A(std::min(c.r0, c.r1)) - 1e-3);
    EXPECT_LT(removed, 10 * A(std::max(c.r0, c.r1)) + 1e-3);
  }
}

// The edge of a fillet found on an element: a ribbon whose first element is a plain intersection edge
// (resolution mode 0, picked on the meeting line of boss and base) offers its oriented edges.
TEST_F(FilletDynRibbons, AnIntersectionEdgeOffersItsEdgesToTheSearchOnAnElement) {
  BossScene s;
  ZOVISpecObject_var picked = ZOVMfCreateBRepNearPoint(s._round, ZOVMathPoint(10, 10, 5), 1, MfFeaturizeIntersection);
  int mode = -1;
  ASSERT_EQ(S_OK, ZOVIMfIntersectionEdge_var(picked.get())->GetResolutionMode(mode));
  ASSERT_EQ(0, mode);
  ZOVISpecObject_var fillet = s.Fillet(Scene::One(picked), 1.0, 2);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBaseUnknown_var result(ZOVISpecAttrAccess_var(s._round.get())
                                ->GetSpecObject(ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultOUT())
                                .get());
  ZOVTopData topData;
  ZOVEdge* found = nullptr;
  EXPECT_EQ(0, ZOVIPrtEdgeFillet_var(fillet.get())->FindEdgeOnElement(result, found, &topData));
  ASSERT_NE(nullptr, found);
  ZOVMathBox box;
  found->GetBoundingBox(box);
  double x0, x1, y0, y1, z0, z1;
  box.GetLimits(x0, x1, y0, y1, z0, z1);
  EXPECT_NEAR(5.0, z0, 1e-6);
  EXPECT_NEAR(5.0, z1, 1e-6);
  found->Release();
}

// A face under propagation 0 or 1 gives one operator ribbon per sharp edge bounding it and the faces
// of its face set; the border sorting (level 11 on, all objects faces) puts them in chain order.
TEST_F(FilletDynRibbons, AFaceGivesOneRibbonPerSharpBoundingEdge) {
  const struct {
    int propagation, level;
  } cases[] = {{0, 11}, {1, 11}, {0, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "propagation " << c.propagation << " level " << c.level);
    Scene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 5, 10}}, 2), 1.0, c.propagation);
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    for (int sort : {0, 1}) {
      Made made = Scene::Of(fillet, cube, sort);
      ASSERT_EQ("", made.key);
      ASSERT_EQ(4u, made.ribbons.size());
      for (const auto& r : made.ribbons) EXPECT_EQ(1u, r.size());
      // Sorted, each edge touches the next one.
      for (size_t i = 0; sort && i + 1 < made.ribbons.size(); ++i) {
        ZOVListPtrZOVCell a, b;
        made.ribbons[i][0]->GetBorderCells(a);
        made.ribbons[i + 1][0]->GetBorderCells(b);
        bool touch = false;
        for (ZOVCell* x : a)
          for (ZOVCell* y : b) touch = touch || x->IsSameCell(y);
        EXPECT_TRUE(touch) << i;
      }
    }
    // The same solid as the four edges given as edges, in a part of its own.
    filletfix::FilletScene other;
    ZOVISpecObject_var cube2 = other.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var edges = other.Fillet(other.Select(cube2, {{5, 0, 10}, {5, 10, 10}, {0, 5, 10}, {10, 5, 10}}), 1.0);
    ASSERT_EQ("", padfix::UpdateFailure(edges).key);
    ZOVBody* body = padfix::BodyOut(fillet);
    ASSERT_TRUE(padfix::IsValidSolid(body));
    EXPECT_EQ(padfix::Faces(padfix::BodyOut(edges)), padfix::Faces(body));
    EXPECT_NEAR(padfix::Volume(padfix::BodyOut(edges)), padfix::Volume(body), 1e-6);
    EXPECT_LT(padfix::Volume(body), 1000 - 40 * A(1) + 1.0);
  }
}

// The face set of a face split by a later feature holds its other pieces, and the bounding cells of
// faces are their edges, each once.
TEST_F(FilletDynRibbons, TheBodysFaceSetAndBoundingCells) {
  Scene s;
  s.Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var slot = s.Pocket(4, 0, 6, 10, 10, 3);
  ASSERT_EQ("", padfix::UpdateFailure(slot).key);
  ZOVBody* body = padfix::BodyOut(slot);
  ASSERT_TRUE(body != nullptr);
  auto face = [&](double x, double y, double z) {
    double distance = -1;
    return static_cast<ZOVFace*>(ZOVMfFindNearestCell(body, ZOVMathPoint(x, y, z), 2, &distance));
  };
  ZOVListPtrZOVFace one, set;
  one.Append(face(2, 5, 10));
  body->GetFaceSet(one, set);
  ASSERT_EQ(1, set.Size());
  EXPECT_TRUE(set[1]->IsSameCell(face(8, 5, 10)));
  ZOVListPtrZOVFace bottom, none;
  bottom.Append(face(5, 5, 0));
  body->GetFaceSet(bottom, none);
  EXPECT_EQ(0, none.Size());
  ZOVListPtrZOVCell faces, bounding;
  faces.Append(face(2, 5, 10));
  faces.Append(face(4, 5, 8.5));
  body->GetBoundingCells(faces, bounding);
  EXPECT_EQ(4 + 4 - 1, bounding.Size());
  for (ZOVCell* c : bounding) EXPECT_EQ(1, c->GetDimension());
}

// Where one meeting line is followed (propagation 4 and 7), an intersection edge in two runs is
// refused ("PrtFilletInp54"), unless one of its operands is a functional specification; faces of the
// intersection that cannot be had refuse it too ("PrtFilletInp45").
TEST_F(FilletDynRibbons, ARefusedMeetingLineAndTheFunctionalOperandExemption) {
  // A base and two bosses standing apart on it: the meeting edges are two runs (six sharp edges).
  struct TwoBosses : Scene {
    TwoBosses() {
      base = Box(0, 0, 30, 20, 5);
      left = Pad(0, 0, 5, 20, 5, 10);
      right = Pad(25, 0, 30, 20, 5, 10);
      first.Append(base);
      second.Append(left);
      second.Append(right);
    }
    ZOVISpecObject_var base, left, right;
    ZOVListValZOVISpecObject_var first, second;
  };
  const struct {
    int propagation;
    int functional;  // 0 none, 1 among the first operands, 2 among the second
    const char* key;
    int edges;
  } cases[] = {{4, 0, "PrtFilletInp54", 0}, {7, 0, "PrtFilletInp54", 0}, {2, 0, "", 2},
               {7, 1, "", 0},               {4, 2, "", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "propagation " << c.propagation << " functional " << c.functional);
    TwoBosses s;
    if (c.functional) {
      ZOVISpecObject_var functional = FunctionalSpecBeside(s.base);
      ASSERT_TRUE(ZOVIPrtFunctionalSpecification_var(functional.get()) != NULL_var);
      (c.functional == 1 ? s.first : s.second).Append(functional);
    }
    ZOVISpecObject_var fillet = s.ConstantFillet(Scene::One(CreateIntersectionEdge(s.first, s.second)), 2.0, c.propagation);
    Made made = Scene::Of(fillet, s.right);
    EXPECT_EQ(c.key, made.key);
    EXPECT_EQ(c.edges, int(made.ribbons.size()));
  }
  // One run sorts along the faces of the intersection: those of the element when the fillet holds no
  // intersection edge, else those of the one it holds; faces that none of the edges bounds refuse it.
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    TwoBosses s;
    ZOVListValZOVISpecObject_var leftOnly, rightOnly;
    leftOnly.Append(s.left);
    rightOnly.Append(s.right);
    ZOVISpecObject_var fillet = s.ConstantFillet(Scene::One(CreateIntersectionEdge(s.first, leftOnly)), 2.0, 4);
    // Held: the right boss first, whose faces do not bound the left boss's edge.
    ZOVISpecObject_var other = CreateIntersectionEdge(rightOnly, s.first);
    if (held)
      ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(fillet.get())
                          ->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection(), other.get(), 0));
    Made made = Scene::Of(fillet, s.right);
    EXPECT_EQ(held ? "PrtFilletInp45" : "", made.key);
    EXPECT_EQ(held ? 0u : 1u, made.ribbons.size());
  }
}

}  // namespace
