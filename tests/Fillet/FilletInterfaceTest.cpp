// The edge fillet's own interface: option reads, the forwarders to blend vertices, setbacks and
// fillet constraints, the intersection edge's operands and the operator ribbons of one spec ribbon.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FilletFixture.h"
#include "ZOVIFillet.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVTeskApplicativeFastRunServices.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIMbiFastRunContextMode.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIParmManipulator.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVVebbDynAdvancedFillet.h"

using filletfix::A;

namespace {

class FilletInterface : public filletfix::FilletPart {
 protected:
  static ZOVIPrtEdgeFillet_var Ext(const ZOVISpecObject_var& iFillet) { return ZOVIPrtEdgeFillet_var(iFillet.get()); }
  static ZOVListValZOVISpecObject_var RibbonsOf(const ZOVISpecObject_var& iFillet) {
    ZOVListValZOVISpecObject_var ribbons;
    ZOVISpecAttrAccess_var(iFillet.get())->ListSpecObjects(ZOVKeySetPym::GetKeyEdgeFilletRibbonList(), ribbons);
    return ribbons;
  }
};

TEST_F(FilletInterface, OptionReadsAnswerWhatIsStored) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext = Ext(fillet);
  int mode = -1;
  EXPECT_EQ(S_OK, ext->GetChordalMode(&mode));
  EXPECT_EQ(0, mode);
  ASSERT_EQ(S_OK, ext->SetChordalMode(InArg(1)));
  EXPECT_EQ(S_OK, ext->GetChordalMode(&mode));
  EXPECT_EQ(1, mode);
  int conic = -1;
  EXPECT_EQ(S_OK, ext->GetConicMode(&conic));
  EXPECT_EQ(0, conic);
  conic = 1;
  ASSERT_EQ(S_OK, ext->SetConicMode(&conic));
  conic = -1;
  EXPECT_EQ(S_OK, ext->GetConicMode(&conic));
  EXPECT_EQ(1, conic);
  // The factory's conic ratio; none once it is gone: 0.0 and E_FAIL; once stored again, its value.
  double ratio = -1.0;
  ZOVIVogParm_var parameter;
  EXPECT_EQ(S_OK, ext->GetConicRatioValue(&ratio));
  EXPECT_NEAR(0.5, ratio, 1e-12);
  ZOVISpecAttrAccess_var(fillet.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyEdgeFilletConicRatio());
  EXPECT_EQ(E_FAIL, ext->GetConicRatio(parameter));
  EXPECT_EQ(E_FAIL, ext->GetConicRatioValue(&ratio));
  EXPECT_EQ(0.0, ratio);
  // Storing a ratio takes the parameter that is there: none, E_FAIL and nothing made.
  double stored = 0.3;
  EXPECT_EQ(E_FAIL, ext->SetConicRatio(&stored));
  EXPECT_EQ(E_FAIL, ext->GetConicRatio(parameter));
  ASSERT_EQ(0, ext->CreateConicParameters());
  ASSERT_EQ(S_OK, ext->SetConicRatio(&stored));
  EXPECT_EQ(S_OK, ext->GetConicRatio(parameter));
  EXPECT_TRUE(parameter != NULL_var);
  EXPECT_EQ(S_OK, ext->GetConicRatioValue(&ratio));
  EXPECT_NEAR(0.3, ratio, 1e-12);
  // The stored level, and the out value untouched without configuration.
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  unsigned short level = 7;
  EXPECT_EQ(0, ext->GetFilletModificationLevel(level));
  EXPECT_EQ(ZOVMfAlgoConfigServices::GetLevel(fillet.get(), ModifFillet1), int(level));
  // The part's default sharp-edge removal.
  EXPECT_EQ(0, ext->SetDefaultSharpEdgeRemoval(1));
  int removal = -1;
  ext->GetDefaultSharpEdgeRemoval(removal);
  EXPECT_EQ(1, removal);
}

// The setback-value parameter is made once, at 10 model units, under the fillet; one whose name only
// begins so is not it.
TEST_F(FilletInterface, TheSetbackParameterIsMadeOnceUnderTheFillet) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVIVogParm_var made = Ext(fillet)->GetSetbackParameter();
  ASSERT_TRUE(made != NULL_var);
  double value = 0.0;
  ASSERT_EQ(S_OK, ZOVIParmAsStored_var(made.get())->GetValueStored(value));
  EXPECT_NEAR(10.0, value, 1e-12);
  ZOVIParmManipulator_var range = made->GetManipulator();
  ASSERT_TRUE(range != NULL_var);
  double fallback = 0.0;
  EXPECT_EQ(S_OK, range->GetDefaultValue(fallback));
  EXPECT_NEAR(10.0, fallback, 1e-12);
  EXPECT_NEAR(1.0, range->GetStep(), 1e-12);
  ZOVIVogParm_var again = Ext(fillet)->GetSetbackParameter();
  EXPECT_TRUE(ZOVSpecObject::NativeOf(again.get()) == ZOVSpecObject::NativeOf(made.get()));
  ZOVISpecObject_var(made.get())->SetName("SetBackValue.1");
  ZOVIVogParm_var other = Ext(fillet)->GetSetbackParameter();
  EXPECT_TRUE(ZOVSpecObject::NativeOf(other.get()) != ZOVSpecObject::NativeOf(made.get()));
}

// "FeatureKeep" stored as 5: type 2 gives 37, no longer unset; another type leaves it but still
// reaches a constant first ribbon.
TEST_F(FilletInterface, TheFilletTypeGoesToFeatureKeepAndTheFirstRibbon) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVISpecAttrAccess_var access(fillet.get());
  ZOVISpecAttrKey* keep = ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep();
  ASSERT_EQ(S_OK, access->SetInteger(keep, 5));
  EXPECT_EQ(1, Ext(fillet)->IsFilletTypeUnset());
  int type = 2;
  EXPECT_EQ(0, Ext(fillet)->SetFilletType(&type));
  int value = 0;
  access->GetIntegerValue(keep, value);
  EXPECT_EQ(37, value);
  EXPECT_EQ(0, Ext(fillet)->IsFilletTypeUnset());
  type = 7;
  EXPECT_EQ(0, Ext(fillet)->SetFilletType(&type));
  access->GetIntegerValue(keep, value);
  EXPECT_EQ(37, value);
  // Stored on the first ribbon as given; a constant ribbon reads anything but 0 and 1 as 0.
  ZOVISpecAttrAccess_var ribbonAccess(RibbonsOf(fillet)[1].get());
  ribbonAccess->GetIntegerValue(ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), value);
  EXPECT_EQ(7, value);
  EXPECT_EQ(0, ZOVIPrtEdgeRibbon_var(ribbonAccess.get())->GetFilletType());
  // Only bits 3 to 5 tell a type; without a value there is none, and a type sets the bit alone.
  struct Case {
    int stored, type, written, unsetAfter;
  } cases[] = {{3, 0, 11, 0}, {7, 1, 23, 0}, {56, 2, 32, 0}, {3, 5, 3, 1}, {-1, 1, 16, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    if (c.stored < 0) access->UnsetAttributeValue(keep);
    else access->SetInteger(keep, c.stored);
    EXPECT_EQ(c.stored == 56 ? 0 : 1, Ext(fillet)->IsFilletTypeUnset());
    type = c.type;
    EXPECT_EQ(0, Ext(fillet)->SetFilletType(&type));
    access->GetIntegerValue(keep, value);
    EXPECT_EQ(c.written, value);
    EXPECT_EQ(c.unsetAfter, Ext(fillet)->IsFilletTypeUnset());
    EXPECT_EQ(c.type == 0 || c.type == 1 ? c.type : 0, ZOVIPrtEdgeRibbon_var(RibbonsOf(fillet)[1].get())->GetFilletType());
  }
}

// The ribbon's answer and the fillet's: the fillet reads the first ribbon's stored type itself
// (0 and 2 as stored, anything else 1) when "FeatureKeep" does not decide.
TEST_F(FilletInterface, TheRibbonAndTheFilletReadTheStoredTypeEachTheirWay) {
  struct Case {
    int stored;
    int ribbonAnswer;
    int filletAnswer;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 2}, {5, 0, 1}, {-3, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored));
    filletfix::FilletScene own;
    ZOVISpecObject_var fillet = own.Fillet(own.Select(own.Box(0, 0, 10, 10, 10), {{5, 0, 10}}), 2.0);
    ZOVISpecAttrAccess_var(fillet.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep());
    ZOVIPrtCstEdgeRibbon_var ribbon(RibbonsOf(fillet)[1].get());
    ASSERT_TRUE(ribbon != NULL_var);
    ASSERT_EQ(S_OK, ribbon->SetFilletType(c.stored));
    EXPECT_EQ(c.ribbonAnswer, ribbon->GetFilletType());
    EXPECT_EQ(c.filletAnswer, ZOVIEdgeFillet_var(fillet.get())->GetFilletType());
  }
}

TEST_F(FilletInterface, ALimitingElementGoesWithItsOrientation) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(_part.Container()));
  ZOVISpecObject_var planes[2];
  for (int i = 0; i < 2; ++i) {
    ZOVISketch_var datum =
        sketcher->CreateSketch(ZOVMathPoint(3 + 4 * i, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ASSERT_TRUE(SUCCEEDED(datum->GetPlaneElement(planes[i])));
    Edit(fillet)->AddLimitingElement(planes[i]);
    Edit(fillet)->SetLimitingElementOrientation(i + 1, i);
  }
  // Not one of the fillet's: nothing changes.
  Ext(fillet)->RemoveLimitingElementWithOrientation(cube);
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(Edit(fillet)->GetLimitingElements());
  EXPECT_EQ(2, elements->Size());
  Ext(fillet)->RemoveLimitingElementWithOrientation(planes[0]);
  elements.reset(Edit(fillet)->GetLimitingElements());
  std::unique_ptr<ZOVRawCollint> orientations(Edit(fillet)->GetOrientations());
  ASSERT_EQ(1, elements->Size());
  ASSERT_EQ(1, orientations->Size());
  EXPECT_EQ(1, (*orientations)[1]);
  // The plane left at x = 7 keeps the round below it (orientation 1).
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  EXPECT_NEAR(1000 - 7 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
}

TEST_F(FilletInterface, BlendVertexSetbackAndConstraintForwarders) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{10, 5, 10}, {5, 10, 10}, {10, 10, 5}}), 2.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  double length = 3.0;
  ASSERT_EQ(S_OK, Edit(fillet)->AddBlendVerticesAtCorners(&length));
  ZOVListValZOVISpecObject_var vertices;
  Edit(fillet)->GetBlendVertices(vertices);
  ASSERT_EQ(1, vertices.Size());
  ZOVIPrtEdgeFillet_var ext = Ext(fillet);
  const ZOVBaseUnknown_var vertex(vertices[1].get());
  ZOVListValZOVISpecObject_var setbacks, parameters;
  int count = 0;
  EXPECT_EQ(0, ext->GetBlendVertexSetbacks(vertex, setbacks, count));
  EXPECT_EQ(3, count);
  ASSERT_EQ(3, setbacks.Size());
  EXPECT_EQ(0, ext->GetBlendVertexSetbackParameters(vertex, parameters));
  EXPECT_EQ(3, parameters.Size());
  ZOVMathPoint at;
  EXPECT_EQ(0, ext->GetBlendVertexPoint(vertex, at));
  EXPECT_NEAR(0.0, at.DistanceTo(ZOVMathPoint(10, 10, 10)), 1e-6);
  // A setback: its value, written and read back, its constraint and value parameter.
  const ZOVBaseUnknown_var setback(setbacks[1].get());
  double value = 0.0;
  EXPECT_EQ(0, ext->GetSetbackValue(setback, value));
  EXPECT_NEAR(3.0, value, 1e-12);
  EXPECT_EQ(0, ext->SetSetbackValue(setback, 2.5));
  EXPECT_NEAR(2.5, ZOVIPrtSetBack_var(setbacks[1].get())->GetSetBackValue(), 1e-12);
  ZOVISpecObject_var constraint, parameter;
  EXPECT_EQ(0, ext->GetSetbackConstraintAndValue(setback, constraint, parameter));
  ASSERT_TRUE(constraint != NULL_var);
  EXPECT_TRUE(parameter != NULL_var);
  ZOVISpecObject_var element, edge, point, radius;
  EXPECT_EQ(0, ext->GetFilletConstraintElements(ZOVBaseUnknown_var(constraint.get()), element, edge, point, radius));
  EXPECT_TRUE(edge != NULL_var);
  EXPECT_TRUE(point != NULL_var);
  // Objects of another kind.
  const ZOVBaseUnknown_var other(cube.get());
  EXPECT_EQ(E_FAIL, ext->GetBlendVertexSetbacks(other, setbacks, count));
  EXPECT_EQ(E_FAIL, ext->GetBlendVertexSetbackParameters(other, parameters));
  EXPECT_EQ(E_FAIL, ext->GetBlendVertexPoint(other, at));
  EXPECT_EQ(E_FAIL, ext->GetSetbackValue(vertex, value));
  EXPECT_EQ(E_FAIL, ext->SetSetbackValue(vertex, 1.0));
  EXPECT_EQ(E_FAIL, ext->GetSetbackConstraintAndValue(vertex, constraint, parameter));
  EXPECT_EQ(E_FAIL, ext->GetFilletConstraintElements(vertex, element, edge, point, radius));
}

// Operands of the intersection edge: a first addition makes the edge (the fillet's element, its
// resolve mode from the propagation), a feature is listed once, removing writes the list back.
TEST_F(FilletInterface, IntersectionOperandsEditTheHeldIntersectionEdge) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var boss = Box(2, 2, 6, 6, 14);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext = Ext(fillet);
  ZOVISpecObject_var held;
  EXPECT_EQ(E_FAIL, ext->GetIntersectionEdge(held));
  ZOVListValZOVISpecObject_var* operands = nullptr;
  EXPECT_EQ(E_FAIL, ext->GetIntersectionFirstOperands(&operands));
  ASSERT_TRUE(operands != nullptr);
  EXPECT_EQ(0, operands->Size());
  EXPECT_EQ(E_FAIL, ext->RemoveIntersectionSecondOperand(cube));
  EXPECT_EQ(E_FAIL, ext->AddIntersectionFirstOperand(ZOVISpecObject_var()));

  ASSERT_EQ(S_OK, ext->AddIntersectionSecondOperand(boss));
  ASSERT_EQ(S_OK, ext->GetIntersectionEdge(held));
  std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(fillet)->GetObjectsToFillet());
  ASSERT_EQ(1, objects->Size());
  EXPECT_TRUE(ZOVSpecObject::NativeOf((*objects)[1].get()) == ZOVSpecObject::NativeOf(held.get()));
  int mode = 0;
  EXPECT_EQ(S_OK, GetIntersectionResolveMode(ZOVIMfIntersectionEdge_var(held.get()), mode));
  EXPECT_EQ(1, mode);
  ext->AddIntersectionFirstOperand(cube);
  ext->AddIntersectionFirstOperand(cube);
  delete operands;
  operands = nullptr;
  EXPECT_EQ(S_OK, ext->GetIntersectionFirstOperands(&operands));
  EXPECT_EQ(1, operands->Size());
  EXPECT_EQ(S_OK, ext->GetIntersectionSecondOperands(&operands));
  ASSERT_EQ(1, operands->Size());
  EXPECT_TRUE(ZOVSpecObject::NativeOf((*operands)[1].get()) == ZOVSpecObject::NativeOf(boss.get()));
  EXPECT_EQ(S_OK, ext->RemoveIntersectionFirstOperand(boss));
  delete operands;
  EXPECT_EQ(S_OK, ext->GetIntersectionFirstOperands(&operands));
  EXPECT_EQ(1, operands->Size());
  EXPECT_EQ(S_OK, ext->RemoveIntersectionFirstOperand(cube));
  delete operands;
  EXPECT_EQ(S_OK, ext->GetIntersectionFirstOperands(&operands));
  EXPECT_EQ(0, operands->Size());
  delete operands;
}

// The operator ribbons of one spec ribbon: a variable ribbon's one ribbon (its radius the fillet's
// while no radius point differs), a constant ribbon's ribbons at its radius, one over given edges.
TEST_F(FilletInterface, OperatorRibbonsOfOneSpecRibbon) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 0, 10}}), 2.0);
  ZOVIPrtEdgeFillet_var ext = Ext(fillet);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBaseUnknown_var in = ZOVIShapeInOutAccess_var(fillet.get())->GetBodyInOnCurrentContext();
  ZOVBody* input = dynamic_cast<ZOVBody*>(in.get());
  ASSERT_TRUE(input != nullptr);
  // The factory's first ribbon holds the radius, a variable ribbon the edge.
  ZOVListValZOVISpecObject_var specRibbons = RibbonsOf(fillet);
  ASSERT_EQ(2, specRibbons.Size());
  const ZOVISpecObject_var first = specRibbons[1], variable = specRibbons[2];
  ASSERT_EQ(1, ZOVIPrtEdgeRibbon_var(variable.get())->GetFilletType());
  EXPECT_EQ(0, ext->CreateDynRibbons(_part.Factory(), variable, input, 0).Size());
  EXPECT_EQ(0, ext->CreateVariableDynRibbons(_part.Factory(), first, input, 0).Size());
  ZOVListPtrZOVDynFilletRibbon ribbons = ext->CreateVariableDynRibbons(_part.Factory(), variable, input, 0);
  ASSERT_EQ(1, ribbons.Size());
  auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(ribbons[1]);
  ASSERT_TRUE(edgeRibbon != nullptr);
  EXPECT_EQ(1, edgeRibbon->GetSupport().Size());
  ASSERT_EQ(1, edgeRibbon->GetRadii().Size());
  EXPECT_NEAR(2.0, edgeRibbon->GetRadii()[1]->GetValue(), 1e-12);
  // Through the operator: the edge rounded.
  std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(_part.Factory(), nullptr, input));
  op->AppendOwned(ribbons[1]);
  op->Run();
  EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(op->GetResult()), 1e-4);
  // Over every edge of the body, at the first ribbon's radius (the fillet's).
  ZOVListPtrZOVEdge edges;
  for (int i = 1; i <= input->GetNbCells(1); ++i) edges.Append(static_cast<ZOVEdge*>(input->GetCell(1, i)));
  std::unique_ptr<ZOVDynEdgeFilletRibbon> over(ext->CreateConstantDynRibbon(first, edges));
  ASSERT_TRUE(over != nullptr);
  EXPECT_EQ(12, over->GetSupport().Size());
  ASSERT_EQ(1, over->GetRadii().Size());
  EXPECT_NEAR(2.0, over->GetRadii()[1]->GetValue(), 1e-12);
  delete over->GetRadii()[1];
  EXPECT_TRUE(ext->CreateConstantDynRibbon(variable, edges) == nullptr);
}

// A face to fillet makes a constant ribbon: its operator ribbon holds the face's four edges.
TEST_F(FilletInterface, AConstantRibbonOfAFaceGivesItsEdges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVISpecObject_var fillet = Fillet(Select(cube, {{5, 5, 10}}, 2), 1.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVBaseUnknown_var in = ZOVIShapeInOutAccess_var(fillet.get())->GetBodyInOnCurrentContext();
  ZOVBody* input = dynamic_cast<ZOVBody*>(in.get());
  ASSERT_TRUE(input != nullptr);
  int edges = 0;
  for (const ZOVISpecObject_var& r : RibbonsOf(fillet)) {
    ZOVListPtrZOVDynFilletRibbon made = Ext(fillet)->CreateDynRibbons(_part.Factory(), r, input, 0);
    for (ZOVDynFilletRibbon* m : made) {
      auto* edgeRibbon = dynamic_cast<ZOVDynEdgeFilletRibbon*>(m);
      ASSERT_TRUE(edgeRibbon != nullptr);
      edges += edgeRibbon->GetSupport().Size();
      EXPECT_NEAR(1.0, m->GetRadii()[1]->GetValue(), 1e-12);
      for (ZOVDynFilletRadius* radius : m->GetRadii()) delete radius;
      delete m;
    }
  }
  EXPECT_EQ(4, edges);
}

}  // namespace

namespace {

int gFillFunction = -1;
void SeeFillFunction(const ZOVIVebbDynAdvancedFillet& iOperator) {
  gFillFunction = iOperator.GetRibbons().Size() ? iOperator.GetRibbons()[1]->GetReconfigFillFunction() : -1;
}

// The round between two faces asks for the C1 single-face filling of its reconfiguration.
TEST(FilletInterfaceFaceFillet, AFaceFaceRibbonAsksForTheSingleFaceFilling) {
  filletfix::FilletScene s;
  ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
  ZOVListValZOVISpecObject_var faces = s.Select(cube, {{5, 5, 10}, {5, 0, 5}}, 2);
  ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(
      ZOVIMfBRepFeature_var(faces[1].get()), ZOVIMfBRepFeature_var(faces[2].get()), 2.0, ZOVISpecObject_var());
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(&SeeFillFunction);
  const std::string key = padfix::UpdateFailure(fillet).key;
  ZOVIVebbDynAdvancedFillet::SetRunObserverForTests(nullptr);
  EXPECT_EQ("", key);
  EXPECT_EQ(ZOVDynC1SingleFaceFilling, gFillFunction);
}

// The edge fillet's build traces the creation of its operator and its run; with fast run active for
// the fillet, the operator is set up for a fast update and its fast-run context traced before the run.
TEST(FilletInterfaceEdgeFillet, TheBuildTracesItsOperatorCreation) {
  for (int active : {0, 1}) {
    SCOPED_TRACE(active);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(active);
    if (active) ASSERT_EQ(S_OK, ZOVTeskApplicativeFastRunServices::TryToActivateFastRunForThisFeature(fillet.get()));
    ZOVIMbiDebugServices::SetRecording(1);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    const std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
    ZOVIMbiDebugServices::SetRecording(0);
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
    auto at = [&](const std::string& iLine) {
      auto it = std::find(trace.begin(), trace.end(), iLine);
      return it == trace.end() ? -1 : int(it - trace.begin());
    };
    const int created = at("operator ZOVVebbCreateDynAdvancedFillet");
    const int context = at("fast run ZOVIVebbDynAdvancedFillet only input bodies");
    const int run = at("run ZOVIVebbDynAdvancedFillet inputs 1 result yes");
    EXPECT_GE(created, 0);
    EXPECT_GT(run, created);
    if (active) {
      EXPECT_GT(context, created);
      EXPECT_LT(context, run);
    } else {
      EXPECT_EQ(-1, context);
    }
    EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
  }
}

// A round between two faces is set up for a fast update from its fast-run state: with fast run
// active, the build trace records the operator's fast-run context before its run; otherwise none.
TEST(FilletInterfaceFaceFillet, AFaceFaceRoundSetsItsOperatorUpForAFastUpdate) {
  for (int active : {0, 1}) {
    SCOPED_TRACE(active);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVListValZOVISpecObject_var faces = s.Select(cube, {{5, 5, 10}, {5, 0, 5}}, 2);
    ZOVISpecObject_var fillet = s._part.PartFactory()->CreateSolidFillet(
        ZOVIMfBRepFeature_var(faces[1].get()), ZOVIMfBRepFeature_var(faces[2].get()), 2.0, ZOVISpecObject_var());
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(active);
    if (active) ASSERT_EQ(S_OK, ZOVTeskApplicativeFastRunServices::TryToActivateFastRunForThisFeature(fillet.get()));
    ZOVIMbiDebugServices::SetRecording(1);
    ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
    const std::vector<std::string> trace = ZOVIMbiDebugServices::GetTrace();
    ZOVIMbiDebugServices::SetRecording(0);
    ZOVTeskApplicativeFastRunServices::SetFastRunAllowed(0);
    auto at = [&](const std::string& iLine) {
      auto it = std::find(trace.begin(), trace.end(), iLine);
      return it == trace.end() ? -1 : int(it - trace.begin());
    };
    const int context = at("fast run ZOVDynAdvancedFillet only input bodies");
    const int run = at("run ZOVDynAdvancedFillet inputs 1 result yes");
    EXPECT_GE(run, 0);
    if (active) {
      EXPECT_GE(context, 0);
      EXPECT_LT(context, run);
    } else {
      EXPECT_EQ(-1, context);
    }
    EXPECT_NEAR(1000 - 10 * A(2), padfix::Volume(padfix::BodyOut(fillet)), 1e-3);
  }
}

}  // namespace

// The edge fillet answers the fast-run tests itself: activable without builder from the current
// level 120 of ModifFillet1, its fast run started from the input bodies in fast-run mode.
TEST(FilletInterfaceEdgeFillet, ItsFastRunAnswersFollowItsLevel) {
  const struct {
    int level, activable;
  } cases[] = {{119, 0}, {120, 1}, {1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    filletfix::FilletScene s;
    ZOVISpecObject_var cube = s.Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = s.Fillet(s.Select(cube, {{5, 0, 10}}), 2.0);
    ZOVIApplicativeFastRunBehavior_var fast(fillet.get());
    ASSERT_TRUE(fast != NULL_var);
    ZOVSoftwareConfiguration::SetCurrentLevel(ModifFillet1, c.level);
    int activable = -1;
    EXPECT_EQ(0, fast->IsImplicitBooleanFastRunActivable(activable));
    ZOVSoftwareConfiguration::ResetCurrentLevels();
    EXPECT_EQ(c.activable, activable);
    int active = 0, context = 0, mode = 0;
    EXPECT_EQ(S_OK, fast->GetFastRunInitContext(active, context, mode));
    EXPECT_EQ(1, active);
    EXPECT_EQ(ZOVMbiInitFastRunContext_OnlyInputBodies, context);
    EXPECT_EQ(ZOVMbiTopoOperatorMode_FastRun, mode);
  }
}
