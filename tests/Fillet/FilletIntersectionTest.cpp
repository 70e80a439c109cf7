// An edge fillet's intersection edge featurized from a selected meeting edge, and the meeting edges
// of a boss sorted along their line.
#include <cmath>
#include <memory>
#include <vector>

#include "FilletFixture.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVIMfBRep.h"
#include "ZOVIFeaturize.h"
#include "ZOVIMfBRepInternalFactory.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVPrtSwitches.h"
#include "ZOVICatalogManager.h"
#include "ZOVIContainer.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtFunctionalMPDServices.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVMechModNames.h"

using filletfix::A;

namespace {

class FilletIntersection : public filletfix::FilletPart {
 protected:
  void SetUp() override {
    _base = Box(0, 0, 20, 20, 5);
    _boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
    ASSERT_EQ("", padfix::UpdateFailure(_boss).key);
  }
  // The held intersection edge, or empty.
  static ZOVISpecObject_var Held(const ZOVISpecObject_var& iFillet) {
    ZOVISpecAttrAccess_var access(iFillet.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection();
    return access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
  }
  // The message key FeaturizeIntersectionEdge throws, "" when it throws none.
  static std::string Featurize(const ZOVISpecObject_var& iFillet, int iKind, const ZOVISpecObject_var& iSelection,
                               ZOVISpecObject_var& oEdge) {
    std::string key;
    ZOVTry {
      EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(iFillet.get())
                          ->FeaturizeIntersectionEdge(iKind, 0, 0, ZOVBaseUnknown_var(iSelection.get()), oEdge));
    }
    ZOVCatch(ZOVPrtInputError, e) {
      key = e->GetMsgId();
      EXPECT_EQ(0x20039, e->GetId());
      e->Flush();
    }
    ZOVEndTry;
    return key;
  }
  // The held edge's operands: iFirst on the first side, iSecond on the other.
  static void Sides(const ZOVISpecObject_var& iHeld, const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond) {
    ZOVListValZOVISpecObject_var first, second;
    first.Append(iFirst);
    second.Append(iSecond);
    ASSERT_EQ(S_OK, SetFirstOperands(ZOVIMfIntersectionEdge_var(iHeld.get()), first));
    ASSERT_EQ(S_OK, SetSecondOperands(ZOVIMfIntersectionEdge_var(iHeld.get()), second));
  }
  ZOVISpecObject_var _base, _boss;
};

// The meeting line of boss and base, picked as an edge of the boss, becomes an intersection edge of
// the two features: held by the fillet, aggregated under it, resolved on the line and rounded.
TEST_F(FilletIntersection, APickedMeetingEdgeBecomesTheFilletsIntersectionEdge) {
  ZOVListValZOVISpecObject_var outer = Select(_boss, {{20, 10, 5}});
  ZOVISpecObject_var fillet = Fillet(outer, 1.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  const ZOVISpecObject_var meeting = Select(_boss, {{10, 10, 5}})[1];
  const struct {
    int kind, c1;
  } cases[] = {{8, 0}, {0, 1}};
  ZOVISpecObject_var former;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ZOVISpecObject_var made;
    ASSERT_EQ("", Featurize(fillet, c.kind, meeting, made));
    ZOVIMfIntersectionEdge_var edge(made.get());
    ASSERT_TRUE(edge != NULL_var);
    EXPECT_EQ(c.c1, edge->GetC1Mode());
    EXPECT_TRUE(Held(fillet) == made);
    EXPECT_TRUE(made->GetFather() == fillet);
    if (former) {
      EXPECT_TRUE(former->GetFather() == NULL_var);  // the former one taken out
    }
    former = made;
    ZOVListValZOVISpecObject_var first, second;
    edge->GetFirstOperands(first);
    edge->GetSecondOperands(second);
    ASSERT_EQ(1, first.Size());
    ASSERT_EQ(1, second.Size());
    EXPECT_TRUE((first[1] == _base && second[1] == _boss) || (first[1] == _boss && second[1] == _base));
    ZOVListPtrZOVEdge edges;
    ZOVRawCollint orientations;
    ASSERT_EQ(S_OK, edge->GetIntersectionEdgesOriented(edges, orientations, _boss));
    // The meeting line, and the seams where the boss's sides continue the base's (left unrounded).
    int lines = 0;
    for (ZOVEdge* e : edges) {
      ZOVMathBox box;
      e->GetBoundingBox(box);
      double x0, x1, y0, y1, z0, z1;
      box.GetLimits(x0, x1, y0, y1, z0, z1);
      EXPECT_NEAR(5, z0, 1e-6);
      if (std::abs(x0 - 10) < 1e-6 && std::abs(x1 - 10) < 1e-6 && std::abs(y1 - y0 - 20) < 1e-6) ++lines;
    }
    EXPECT_EQ(1, lines);
    EXPECT_EQ(4, edges.Size());
    for (ZOVEdge* e : edges) e->Release();
  }
  ZOVListValZOVISpecObject_var objects;
  objects.Append(former);
  ZOVISpecObject_var rounded = Fillet(objects, 2.0, 2);
  ASSERT_EQ("", padfix::UpdateFailure(rounded).key);
  // After the first fillet, which rounds the base's outer top edge at 1.
  EXPECT_NEAR(4000 + 20 * A(2) - 20 * A(1), padfix::Volume(padfix::BodyOut(rounded)), 1e-3);
  // Following the one meeting line, its edges sorted along it: the same round.
  for (int propagation : {4, 7}) {
    SCOPED_TRACE(propagation);
    EXPECT_EQ(S_OK, Edit(rounded)->SetPropagation(propagation));
    ASSERT_EQ("", padfix::UpdateFailure(rounded).key);
    EXPECT_NEAR(4000 + 20 * A(2) - 20 * A(1), padfix::Volume(padfix::BodyOut(rounded)), 1e-3);
  }

  // Removal: out of the attribute and of the fillet's children; a second call finds none.
  EXPECT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->RemoveBrepIntersection());
  EXPECT_TRUE(Held(fillet) == NULL_var);
  EXPECT_TRUE(former->GetFather() == NULL_var);
  EXPECT_EQ(E_FAIL, ZOVIPrtEdgeFillet_var(fillet.get())->RemoveBrepIntersection());
}

// An edge whose two faces one feature made, or a face, gives no intersection edge: "PrtFilletInp39",
// the held one kept.
TEST_F(FilletIntersection, AnEdgeOfOneFeatureGivesNoIntersectionEdge) {
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
  ZOVISpecObject_var held;
  ASSERT_EQ("", Featurize(fillet, 8, Select(_boss, {{10, 10, 5}})[1], held));
  const ZOVISpecObject_var refused[] = {Select(_boss, {{20, 10, 0}})[1], Select(_boss, {{10, 10, 15}})[1],
                                        Select(_boss, {{15, 10, 5}}, 2)[1]};
  for (const ZOVISpecObject_var& selection : refused) {
    ZOVISpecObject_var made;
    EXPECT_EQ("PrtFilletInp39", Featurize(fillet, 8, selection, made));
    EXPECT_TRUE(made == NULL_var);
    EXPECT_TRUE(Held(fillet) == held);
    EXPECT_TRUE(held->GetFather() == fillet);
  }
}

// What the functional services were asked for, and the object they give.
int gAskedFlag = -1;
ZOVBaseUnknown_var gFunctional;
ZOVBaseUnknown_var GiveFunctional(ZOVBaseUnknown*, int iFlag) {
  gAskedFlag = iFlag;
  return gFunctional;
}

// The held intersection edge's resolve mode follows the fillet's propagation type; functional
// propagations (5 and 6) make the part's functional object, when there is one, its only managed child.
TEST_F(FilletIntersection, TheHeldEdgesResolveModeFollowsThePropagation) {
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ZOVISpecObject_var held;
  ASSERT_EQ("", Featurize(fillet, 8, Select(_boss, {{10, 10, 5}})[1], held));
  ZOVIMfIntersectionEdge_var edge(held.get());
  ASSERT_TRUE(edge != NULL_var);
  // A spec object standing for the functional object.
  ZOVBaseUnknown_var container = fillet->GetFeatContainer();
  ASSERT_EQ(S_OK, ZOVICatalogManager_var(container.get())
                      ->OpenCatalog(ZOVPrtFilletTrackCatalog, ZOVIContainer::MetaObject()->IsA()));
  ZOVISpecObject_var functional =
      ZOVITeskFeatureFactory_var(container.get())->InstanciateStartUp(ZOVPrtFilletTrackStartUp, "");
  ASSERT_TRUE(functional != NULL_var);
  struct Case {
    int propagation;
    bool services;  // the part has functional modelling
    int mode, flag;
    bool child;
  } cases[] = {{3, true, 4, -1, false}, {5, true, 10, 0, true},  {4, true, 3, -1, false},
               {6, true, 10, 1, true},  {7, false, 2, -1, false}, {6, false, 10, -1, false},
               {2, false, 1, -1, false}, {0, false, 1, -1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.propagation);
    SCOPED_TRACE(c.services);
    gAskedFlag = -1;
    gFunctional = ZOVBaseUnknown_var(functional.get());
    ZOVSetFunctionalObjectMakerForTests(c.services ? &GiveFunctional : nullptr);
    Edit(fillet)->SetPropagation(c.propagation);
    ZOVSetFunctionalObjectMakerForTests(nullptr);
    EXPECT_EQ(c.propagation, Edit(fillet)->GetPropagationType());
    int mode = -1;
    EXPECT_EQ(S_OK, GetIntersectionResolveMode(edge, mode));
    EXPECT_EQ(c.mode, mode);
    EXPECT_EQ(c.flag, gAskedFlag);
    ZOVListValZOVISpecObject_var children;
    ZOVIDescendants_var(held.get())->GetDirectChildren("", children);
    ASSERT_EQ(c.child ? 1 : 0, children.Size());
    if (c.child) EXPECT_TRUE(ZOVSpecObject::NativeOf(children[1].get()) == ZOVSpecObject::NativeOf(functional.get()));
    ZOVISpecObject_var kept = GetIntersectionResolveFunctionalObject(edge);
    EXPECT_EQ(c.child, kept != NULL_var);
  }
  gFunctional = ZOVBaseUnknown_var();
  // Whatever its propagation, the fillet rounds the meeting line.
  ASSERT_EQ("", padfix::UpdateFailure(fillet).key);
}

// A new intersection edge takes its resolve mode from the fillet's propagation type: the last
// ribbon's propagation once the ribbons agree again after differing, 0 while the last ones differ.
TEST_F(FilletIntersection, ANewIntersectionEdgeResolvesByThePropagationType) {
  struct Case {
    std::vector<int> propagations;  // of the fillet's ribbons, in order
    int type, mode;
  } cases[] = {{{2, 4, 4}, 4, 3}, {{4, 2, 4}, 4, 3}, {{3, 3, 3}, 3, 4}, {{2, 4}, 0, 1}, {{7, 7}, 7, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.propagations));
    ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    // One constant ribbon per object added.
    access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), 8);
    const padfix::P more[] = {{0, 10, 15}, {5, 0, 15}, {5, 20, 15}, {10, 10, 15}};
    for (int i = 0; access->GetListSize(list) < int(c.propagations.size()); ++i)
      Edit(fillet)->AddObjectsToFillet(Select(_boss, {more[i]}));
    ASSERT_EQ(int(c.propagations.size()), access->GetListSize(list));
    for (int i = 1; i <= access->GetListSize(list); ++i)
      ZOVISpecAttrAccess_var(access->GetSpecObject(list, i).get())
          ->SetInteger(ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), c.propagations[i - 1]);
    ASSERT_EQ(c.type, Edit(fillet)->GetPropagationType());
    ASSERT_EQ(S_OK, ZOVIPrtEdgeFillet_var(fillet.get())->AddIntersectionSecondOperand(_base));
    ZOVIMfIntersectionEdge_var edge(Held(fillet).get());
    ASSERT_TRUE(edge != NULL_var);
    int mode = -1;
    EXPECT_EQ(S_OK, GetIntersectionResolveMode(edge, mode));
    EXPECT_EQ(c.mode, mode);
  }
}

// Adding objects stores them only: the held edge's resolve mode changes with the propagation, not
// with the objects added in either ribbon organisation.
TEST_F(FilletIntersection, AddingObjectsLeavesTheHeldEdgesResolveMode) {
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ZOVISpecObject_var held;
  ASSERT_EQ("", Featurize(fillet, 8, Select(_boss, {{10, 10, 5}})[1], held));
  ZOVIMfIntersectionEdge_var edge(held.get());
  ASSERT_TRUE(edge != NULL_var);
  struct Case {
    int featureKeep;  // 8: constant ribbons, one per object; 16: by tangent chain into variable ribbons
    int propagation;
    padfix::P added;
  } cases[] = {{8, 1, {0, 10, 15}}, {16, 1, {5, 0, 15}}, {8, 3, {5, 20, 15}}};
  int count = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.featureKeep);
    SCOPED_TRACE(c.propagation);
    ZOVISpecAttrAccess_var(fillet.get())->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep(), c.featureKeep);
    ASSERT_EQ(S_OK, Edit(fillet)->SetPropagation(c.propagation));
    ASSERT_EQ(S_OK, SetIntersectionResolveMode(edge, 2));
    Edit(fillet)->AddObjectsToFillet(Select(_boss, {c.added}));
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(Edit(fillet)->GetObjectsToFillet());
    EXPECT_EQ(++count, objects->Size());
    int mode = -1;
    EXPECT_EQ(S_OK, GetIntersectionResolveMode(edge, mode));
    EXPECT_EQ(2, mode);
  }
}

// The faces of the fillet's input along the held intersection edge that a first operand made: the
// base's top and sides for the base, the boss's sides for the boss, each once.
TEST_F(FilletIntersection, TheIntersectionFacesAreThoseOfTheFirstOperands) {
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVListPtrZOVFace faces;
  EXPECT_EQ(E_FAIL, ext->GetIntersectionFaces(faces, ZOVISpecObject_var()));
  EXPECT_EQ(0, faces.Size());
  ZOVISpecObject_var held;
  ASSERT_EQ("", Featurize(fillet, 8, Select(_boss, {{10, 10, 5}})[1], held));
  auto flat = [](ZOVFace* iFace, int iAxis, double iAt) {
    ZOVMathBox box;
    iFace->GetBoundingBox(box);
    double l[6];
    box.GetLimits(l[0], l[1], l[2], l[3], l[4], l[5]);
    return std::abs(l[2 * iAxis] - iAt) < 1e-6 && std::abs(l[2 * iAxis + 1] - iAt) < 1e-6;
  };
  for (const ZOVISpecObject_var& first : {_base, _boss}) {
    SCOPED_TRACE(first == _base ? "base" : "boss");
    // The given feature searched against the held edge's other side.
    Sides(held, first, first == _base ? _boss : _base);
    faces.RemoveAll();
    ASSERT_EQ(S_OK, ext->GetIntersectionFaces(faces, first));
    EXPECT_EQ(4, faces.Size());
    int top = 0, bossSide = 0;
    for (ZOVFace* f : faces) {
      top += flat(f, 2, 5);
      bossSide += flat(f, 0, 10);
    }
    EXPECT_EQ(first == _base ? 1 : 0, top);
    EXPECT_EQ(first == _base ? 0 : 1, bossSide);
    // Given again, the search's own faces (each once among them) are appended to what the list held.
    ASSERT_EQ(S_OK, ext->GetIntersectionFaces(faces, first));
    ASSERT_EQ(8, faces.Size());
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(faces[i], faces[i + 4]);
  }
  // Without a given operand, the edge's own first operands.
  Sides(held, _base, _boss);
  faces.RemoveAll();
  EXPECT_EQ(S_OK, ext->GetIntersectionFaces(faces, ZOVISpecObject_var()));
  EXPECT_EQ(4, faces.Size());
  // A pad is its own applicative operand; an object that is no mechanical feature has none, and as
  // first operand it finds nothing.
  for (const ZOVISpecObject_var& pad : {_base, _boss}) {
    ZOVIMmrApplicativeOperands_var operands(pad.get());
    ASSERT_TRUE(operands != NULL_var);
    ZOVListValZOVISpecObject_var own;
    EXPECT_EQ(S_OK, operands->GetApplicativeOperands(own));
    ASSERT_EQ(1, own.Size());
    EXPECT_TRUE(own[1] == pad);
  }
  ZOVISpecObject_var notAFeature = ZOVMfCreatePointOnEdge(Select(_boss, {{10, 10, 5}})[1], 0.5);
  ASSERT_TRUE(notAFeature != NULL_var);
  EXPECT_TRUE(ZOVIMmrApplicativeOperands_var(notAFeature.get()) == NULL_var);
  faces.RemoveAll();
  ext->GetIntersectionFaces(faces, notAFeature);
  EXPECT_EQ(0, faces.Size());
}

// A reference given a feature's input attribute decodes, without a context of its own, in the
// feature that attribute holds: the base's top face as the boss left it.
TEST_F(FilletIntersection, AReferenceWithAnInputAttributeDecodesInThatInput) {
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ZOVISpecObject_var covered = Select(_base, {{5, 10, 5}}, 2)[1];  // the base's top face
  ZOVIMfBRep_var reference(covered.get());
  ASSERT_TRUE(reference != NULL_var);
  const int onBase = reference->GetStatus(ZOVISpecObject_var()), onBoss = reference->GetStatus(_boss);
  ASSERT_EQ(MfBRepValid, onBoss);
  ZOVISpecAttribute_var input = ZOVIShapeInOutAccess_var(fillet.get())->GetAttributeInOnCurrentContext();
  ASSERT_EQ(S_OK, reference->SetInputAttribute(input));
  EXPECT_EQ(onBoss, reference->GetStatus(ZOVISpecObject_var()));
  ZOVListPtrZOVCell* inBoss = reference->GetStatus(_boss) == 0 ? reference->GetCells(_boss) : nullptr;
  ZOVListPtrZOVCell* asGiven = reference->GetStatus(ZOVISpecObject_var()) == 0 ? reference->GetCells(ZOVISpecObject_var()) : nullptr;
  ASSERT_TRUE(inBoss && asGiven);
  {
    ASSERT_EQ(inBoss->Size(), asGiven->Size());
    for (int i = 1; i <= inBoss->Size(); ++i) EXPECT_TRUE((*inBoss)[i]->IsSameCell((*asGiven)[i]));
  }
  for (auto* list : {inBoss, asGiven}) {
    for (int i = 1; list && i <= list->Size(); ++i) (*list)[i]->Release();
    delete list;
  }
  ASSERT_EQ(S_OK, reference->SetInputAttribute(ZOVISpecAttribute_var()));
  EXPECT_TRUE(reference->GetInputAttribute() == NULL_var);
  EXPECT_EQ(onBase, reference->GetStatus(ZOVISpecObject_var()));
}

// The propagation chooses how the faces are searched: along the meeting line (7), the faces meeting
// the second operands' (the default), or every face of the first operand (3).
TEST_F(FilletIntersection, ThePropagationChoosesTheFacesSearched) {
  const struct {
    int propagation;
    int base, boss;  // faces found with the base, then the boss, as first operand
  } cases[] = {{0, 4, 4}, {7, 4, 4}, {3, 6, 5}, {4, 4, 4}};
  ZOVISpecObject_var fillet = Fillet(Select(_boss, {{20, 10, 5}}), 1.0);
  ZOVISpecObject_var held;
  ASSERT_EQ("", Featurize(fillet, 8, Select(_boss, {{10, 10, 5}})[1], held));
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.propagation);
    ASSERT_EQ(S_OK, Edit(fillet)->SetPropagation(c.propagation));
    ZOVListPtrZOVFace faces;
    Sides(held, _base, _boss);
    ASSERT_EQ(S_OK, ext->GetIntersectionFaces(faces, _base));
    EXPECT_EQ(c.base, faces.Size());
    faces.RemoveAll();
    Sides(held, _boss, _base);
    ASSERT_EQ(S_OK, ext->GetIntersectionFaces(faces, _boss));
    EXPECT_EQ(c.boss, faces.Size());
    // Without functional propagation the mode is set and the update answers E_FAIL.
    EXPECT_EQ(E_FAIL, ext->UpdateIntersectionResolveMode());
  }
}

// The part's container makes an intersection edge without operands: resolved by the meeting line, not
// smooth until set.
TEST_F(FilletIntersection, ThePartContainerMakesAnIntersectionEdgeWithoutOperands) {
  ZOVIMfBRepInternalFactory_var factory(_boss->GetFeatContainer().get());
  ASSERT_TRUE(factory != NULL_var);
  ZOVIMfIntersectionEdge_var edge(factory->CreateIntersectionEdge(MfTemporaryBody, _boss).get());
  ASSERT_TRUE(edge != NULL_var);
  int mode = 0;
  EXPECT_EQ(S_OK, GetIntersectionResolveMode(edge, mode));
  EXPECT_EQ(1, mode);
  ZOVListValZOVISpecObject_var first, second;
  edge->GetFirstOperands(first);
  edge->GetSecondOperands(second);
  EXPECT_EQ(0, first.Size() + second.Size());
  EXPECT_EQ(0, edge->GetC1Mode());
  EXPECT_EQ(S_OK, edge->SetC1Mode(1));
  EXPECT_EQ(1, edge->GetC1Mode());
  // A container that is no part's makes none.
  EXPECT_TRUE(ZOVIMfBRepInternalFactory_var(_boss.get()) == NULL_var);
}

// An edge reference of no owner joins a ribbon taking radii as itself (listed and aggregated); a
// ribbon of a constant fillet takes nothing.
TEST_F(FilletIntersection, AnEdgeJoinsOnlyARibbonTakingRadii) {
  const struct {
    const char* name;
    bool variable;
  } cases[] = {{"constant fillet", false}, {"variable fillet", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ZOVListValZOVISpecObject_var outer = Select(_boss, {{20, 10, 5}});
    ZOVISpecObject_var fillet = c.variable ? _part.PartFactory()->CreateSolidFillet(&outer, 0, 1, ZOVISpecObject_var())
                                           : _part.PartFactory()->CreateSolidFillet(&outer, 0, 1.0, ZOVISpecObject_var());
    ASSERT_TRUE(fillet != NULL_var);
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    ZOVISpecObject_var held;
    for (int i = 1; i <= access->GetListSize(list) && !held; ++i) {
      ZOVISpecObject_var r = access->GetSpecObject(list, i);
      ZOVIPrtEdgeRibbon_var edgeRibbon(r.get());
      if (edgeRibbon && edgeRibbon->GetFilletType() == (c.variable ? 1 : 0)) held = r;
    }
    ZOVIPrtVariableEdgeFilletRibbon_var ribbon(held.get());
    ASSERT_TRUE(ribbon != NULL_var);
    ZOVISpecObject_var edge = Select(_boss, {{10, 10, 5}})[1];
    ASSERT_TRUE(edge->GetFather() == NULL_var);
    std::unique_ptr<ZOVListValZOVISpecObject_var> before(ZOVIPrtEdgeRibbon_var(held.get())->GetObjects());
    ribbon->AddEdge(edge);
    std::unique_ptr<ZOVListValZOVISpecObject_var> after(ZOVIPrtEdgeRibbon_var(held.get())->GetObjects());
    const int added = (after ? after->Size() : 0) - (before ? before->Size() : 0);
    EXPECT_EQ(c.variable ? 1 : 0, added);
    const bool child = edge->GetFather() != NULL_var &&
                       ZOVSpecObject::NativeOf(edge->GetFather().get()) == ZOVSpecObject::NativeOf(held.get());
    EXPECT_EQ(c.variable, child);
  }
}

// An edge that a point on an edge owns joins a variable ribbon as a copy aggregated under it (an
// intersection copy made while corners are blended is smooth, C1); the ribbon lists the edge itself,
// which stays the point's.
TEST_F(FilletIntersection, APointsEdgeJoinsAVariableRibbonAsACopy) {
  for (int blend : {0, 1}) {
    SCOPED_TRACE(blend);
    ZOVPrtSwitchOverride corners("prt_blend_corner", blend);
    ZOVListValZOVISpecObject_var outer = Select(_boss, {{20, 10, 5}});
    ZOVISpecObject_var fillet = _part.PartFactory()->CreateSolidFillet(&outer, 0, 1, ZOVISpecObject_var());
    ZOVISpecAttrAccess_var access(fillet.get());
    ZOVISpecAttrKey* list = ZOVKeySetPym::GetKeyEdgeFilletRibbonList();
    ZOVIPrtVariableEdgeFilletRibbon_var ribbon;
    for (int i = 1; i <= access->GetListSize(list) && !ribbon; ++i) {
      ZOVISpecObject_var held = access->GetSpecObject(list, i);
      ZOVIPrtEdgeRibbon_var edgeRibbon(held.get());
      if (edgeRibbon && edgeRibbon->GetFilletType() == 1) ribbon = ZOVIPrtVariableEdgeFilletRibbon_var(held.get());
    }
    ASSERT_TRUE(ribbon != NULL_var);
    ZOVISpecObject_var point = ZOVMfCreatePointOnEdge(Select(_boss, {{10, 10, 5}})[1], 0.5);
    ZOVISpecObject_var edge = ZOVIMfPointOnEdge_var(point.get())->GetEdgeReference();
    ASSERT_TRUE(edge != NULL_var);
    ASSERT_TRUE(edge->GetFather() != NULL_var);
    ZOVListValZOVISpecObject_var before;
    ZOVIDescendants_var(ribbon.get())->GetDirectChildren("", before);
    ribbon->AddEdge(edge);
    ZOVListValZOVISpecObject_var after;
    ZOVIDescendants_var(ribbon.get())->GetDirectChildren("", after);
    ASSERT_EQ(before.Size() + 1, after.Size());
    const ZOVISpecObject_var copy = after[after.Size()];
    EXPECT_FALSE(ZOVSpecObject::NativeOf(copy.get()) == ZOVSpecObject::NativeOf(edge.get()));
    EXPECT_TRUE(ZOVSpecObject::NativeOf(edge->GetFather().get()) == ZOVSpecObject::NativeOf(point.get()));
    // A ribbon has no input of its own here: the copy is the duplicate of the same cell.
    EXPECT_TRUE(ZOVIMfBRep_var(copy.get()) != NULL_var);
    if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(copy.get())) {
      EXPECT_EQ(1, intersection->GetC1Mode());
    } else {
      EXPECT_EQ(ZOVIMfBRep_var(edge.get())->GetCellName(), ZOVIMfBRep_var(copy.get())->GetCellName());
    }
    // The copy decodes in the fillet's input: it holds the fillet's input attribute.
    ZOVISpecAttribute_var input = ZOVIShapeInOutAccess_var(fillet.get())->GetAttributeInOnCurrentContext();
    ASSERT_TRUE(input != NULL_var);
    ZOVISpecAttribute_var held = ZOVIMfBRep_var(copy.get())->GetInputAttribute();
    ASSERT_TRUE(held != NULL_var);
    EXPECT_EQ(input->GetName(), held->GetName());
    EXPECT_TRUE(ZOVSpecObject::NativeOf(held->GetOwner().get()) == ZOVSpecObject::NativeOf(fillet.get()));
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ZOVIPrtEdgeRibbon_var(ribbon.get())->GetObjects());
    bool listed = false;
    for (int i = 1; i <= objects->Size(); ++i)
      listed = listed || ZOVSpecObject::NativeOf((*objects)[i].get()) == ZOVSpecObject::NativeOf(edge.get());
    EXPECT_TRUE(listed);
  }
}

}  // namespace

namespace {
// A boss padded in a second body and added to the main body's base by a boolean, then a fillet on the
// add's meeting line.
class FilletOnAddedBody : public filletfix::FilletPart {
 protected:
  void SetUp() override {
    _base = Box(0, 0, 20, 20, 5);
    ZOVIPrtPart_var part(_part.Container()->GetPart().get());
    ZOVISpecObject_var main = part->GetMainTool();
    _body = part->CreateTool(MfTool);
    ASSERT_TRUE(_body != NULL_var);
    ZOVIMechanicalTool_var(_body.get())->SetPolarity(PrtAdd);
    part->SetCurrentTool(_body);
    _boss = _part.Pad(_part.RectangleSketch(0, 0, 10, 20, 5), 10);
    ASSERT_EQ("", padfix::UpdateFailure(_boss).key);
    part->SetCurrentTool(main);
    _add = ZOVIPrtBooleanFactory_var(static_cast<ZOVIContainer*>(_part.Container()))->CreateAdd(main, _body, 0);
    ASSERT_TRUE(_add != NULL_var);
    ASSERT_EQ("", padfix::UpdateFailure(_add).key);
  }
  ZOVISpecObject_var _base, _body, _boss, _add;
};
}  // namespace

// The add as a first operand searches as the body it adds: the faces of its boss meeting the base,
// as the boss itself finds them; the base's faces are not among them.
TEST_F(FilletOnAddedBody, ABooleanFirstOperandFindsTheFacesOfItsToolsFeatures) {
  ZOVISpecObject_var fillet = Fillet(Select(_add, {{10, 10, 5}}), 1.0);
  ZOVIPrtEdgeFillet_var ext(fillet.get());
  ZOVISpecObject_var held;
  int kind = 8;
  std::string key;
  ZOVTry {
    EXPECT_EQ(S_OK, ext->FeaturizeIntersectionEdge(kind, 0, 0, ZOVBaseUnknown_var(Select(_add, {{10, 10, 5}})[1].get()), held));
  }
  ZOVCatch(ZOVError, e) {
    key = e->GetMsgId();
    e->Flush();
  }
  ZOVEndTry;
  ASSERT_EQ("", key);
  ASSERT_TRUE(held != NULL_var);
  ZOVIMfIntersectionEdge_var edge(held.get());
  auto faces = [&](const ZOVISpecObject_var& iFirst) {
    ZOVListValZOVISpecObject_var first, second;
    first.Append(iFirst);
    second.Append(_base);
    EXPECT_EQ(S_OK, SetFirstOperands(edge, first));
    EXPECT_EQ(S_OK, SetSecondOperands(edge, second));
    ZOVListPtrZOVFace found;
    EXPECT_EQ(S_OK, ext->GetIntersectionFaces(found, ZOVISpecObject_var()));
    return found;
  };
  const ZOVListPtrZOVFace byBoss = faces(_boss), byAdd = faces(_add), byBase = faces(_base);
  EXPECT_EQ(4, byBoss.Size());
  ASSERT_EQ(byBoss.Size(), byAdd.Size());
  for (ZOVFace* f : byAdd) {
    EXPECT_TRUE(byBoss.Locate(f));
    EXPECT_FALSE(byBase.Locate(f));
    ZOVMathBox box;
    f->GetBoundingBox(box);
    double l[6];
    box.GetLimits(l[0], l[1], l[2], l[3], l[4], l[5]);
    EXPECT_GT(l[5], 5.0 + 1e-6);  // a face of the boss, above the base
  }
}
