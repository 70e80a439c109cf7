// What the host's specification tree and part services learn of the face fillets and of the
// automatic fillet: which children show, solid or shape, what they modify, their B-rep references.
#include <memory>
#include <string>

#include "FaceFilletFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIFillet.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVBRepDecode.h"
#include "ZOVError.h"
#include "ZOVIMfBRep.h"
#include "ZOVIInputDescription.h"
#include "ZOVILinkableObject.h"
#include "ZOVIParmManipulator.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIPrtAutoFillet.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"

namespace {

// One expected answer of the visibility query: a label for the failure trace, the child asked
// about, and the code it must get, 1 for a child that shows and 0 for one that is hidden.
struct Row {
  const char* what;
  ZOVBaseUnknown_var child;
  int code;
};

// Asks the feature's visible-child interface about each row in turn, then about a null child,
// which must fail with E_FAIL and leave the caller's code as it was. An ASSERT that fails in here
// leaves this helper alone, so the calling test runs on after it.
void ExpectCodes(const ZOVISpecObject_var& iFeature, const std::vector<Row>& iRows) {
  ZOVISpecVisibleChild_var visible(iFeature.get());
  ASSERT_TRUE(visible != NULL_var);
  for (const Row& r : iRows) {
    SCOPED_TRACE(r.what);
    // A null child is the failing case tested after the loop, so a row whose object could not be
    // made stops here instead of showing up as a wrong code.
    ASSERT_TRUE(r.child != NULL_var);
    // Starting from -1, which no row expects, tells an answer that was never written from a real 0
    // or 1.
    int code = -1;
    EXPECT_EQ(S_OK, visible->GetChildVisibility(0, r.child, code));
    EXPECT_EQ(r.code, code);
  }
  int code = -1;
  EXPECT_EQ(E_FAIL, visible->GetChildVisibility(0, ZOVBaseUnknown_var(), code));
  EXPECT_EQ(-1, code);
}

// Shared by the face fillet and tritangent tests, and the base of the automatic fillet's fixture,
// so the helpers here serve all the tests of the file.
class FaceFilletFamily : public facefilletfix::FaceFilletPart {
 protected:
  // The plane of a datum sketch x = iX.
  ZOVISpecObject_var Plane(double iX) {
    // The sketch's origin is (iX, 0, 0) and its axes run along y and z, so its plane is normal to
    // x: Plane(3) gives x = 3. The check below is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    ZOVISketchFactory_var sketcher(static_cast<ZOVIContainer*>(_part.Container()));
    ZOVISketch_var datum =
        sketcher->CreateSketch(ZOVMathPoint(iX, 0, 0), ZOVMathVector(0, 1, 0), ZOVMathVector(0, 0, 1), 1);
    ZOVISpecObject_var plane;
    EXPECT_TRUE(SUCCEEDED(datum->GetPlaneElement(plane)));
    return plane;
  }
  // Turns a feature handle into the base handle type that a Row holds.
  static ZOVBaseUnknown_var Child(const ZOVISpecObject_var& iObject) { return ZOVBaseUnknown_var(iObject.get()); }
};

// Fills each optional input of one fillet and then asks for all the codes at once. The cube spans
// 0 to 10 on each axis, so the point (5, 5, 10) picks its top face and (5, 0, 5) the side at y =
// 0.
TEST_F(FaceFilletFamily, AFaceFilletShowsItsSupportsAndHidesItsOwnInputs) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVIMfBRepFeature_var top = Face(cube, 5, 5, 10);
  ZOVISpecObject_var fillet = FaceFillet(top, Face(cube, 5, 0, 5), 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIFaceFillet_var face(fillet.get());
  ZOVIPrtFaceFillet_var ext(fillet.get());
  // Each role gets a datum plane of its own, so a wrong code points to one input. The planes also
  // stand in for the curve, the spine and the point: what counts here is the link to the fillet,
  // not a usable geometry.
  ZOVISpecObject_var plane = Plane(3), curve = Plane(4), spine = Plane(6), near = Plane(7);
  face->AddLimitingElement(plane);
  ASSERT_EQ(S_OK, face->SetHoldCurve(curve));
  ASSERT_EQ(S_OK, face->SetSpine(spine));
  ASSERT_EQ(S_OK, ext->SetNearPoint(near));
  ZOVIVogParm_var ratio;
  ASSERT_EQ(S_OK, ext->GetConicRatioParameter(ratio));
  // The cube owns both support faces but was not itself given to the fillet as an input, so it
  // gets 1 like any other feature.
  ExpectCodes(fillet, {{"a support", ZOVBaseUnknown_var(top.get()), 1},
                       {"the radius", ZOVBaseUnknown_var(face->GetRadius().get()), 0},
                       {"the conic ratio", ZOVBaseUnknown_var(ratio.get()), 0},
                       {"a limiting element", Child(plane), 0},
                       {"the hold curve", Child(curve), 0},
                       {"the spine", Child(spine), 0},
                       {"the near point", Child(near), 0},
                       {"another feature", Child(cube), 1}});
}

// A face fillet whose conic ratio is gone gets a new one (0.5, hidden state 0) once; kept edges take
// edge selections only.
TEST_F(FaceFilletFamily, TheConicRatioIsMadeOnceAndKeptEdgesAreEdges) {
  ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
  ZOVIMfBRepFeature_var top = Face(cube, 5, 5, 10);
  ZOVISpecObject_var fillet = FaceFillet(top, Face(cube, 5, 0, 5), 2.0);
  ASSERT_TRUE(fillet != NULL_var);
  ZOVIPrtFaceFillet_var ext(fillet.get());
  ZOVISpecAttrAccess_var access(fillet.get());
  // Unsetting the value differs from removing the attribute, which is done further down:
  // CreateConicParameters has to cope with both, a ratio without a value and a feature without the
  // attributes.
  ASSERT_EQ(S_OK, access->UnsetAttributeValue(ZOVKeySetPym::GetKeyFaceFilletConicRatio()));
  ZOVIVogParm_var none;
  ASSERT_EQ(E_FAIL, ext->GetConicRatioParameter(none));
  ASSERT_EQ(S_OK, ext->CreateConicParameters());
  ZOVIVogParm_var made, again;
  ASSERT_EQ(S_OK, ext->GetConicRatioParameter(made));
  double ratio = 0;
  EXPECT_EQ(S_OK, ext->GetConicRatio(ratio));
  EXPECT_DOUBLE_EQ(0.5, ratio);
  EXPECT_EQ(0, made->GetSecondaryState());
  ASSERT_EQ(S_OK, ext->CreateConicParameters());
  ASSERT_EQ(S_OK, ext->GetConicRatioParameter(again));
  // Compares the objects and not their values, since a second parameter made in place of the first
  // would also read 0.5.
  EXPECT_TRUE(ZOVBaseUnknown_var(again.get()) == ZOVBaseUnknown_var(made.get())) << "made once";

  // An older feature without conic attributes gets both, the mode's options cleared.
  ZOVISpecAttrKey* modeKey = ZOVSpecAttrKeyOf("ConicMode");
  // The options are made non-zero first. Without this, the zeros read at the end would not show
  // that CreateConicParameters cleared them. The same key object is used before the attribute is
  // removed and after it is made again.
  ASSERT_EQ(S_OK, modeKey->SetOptions(7, 7));
  fillet->RemoveAttribute("ConicMode");
  fillet->RemoveAttribute("ConicRatio");
  // Makes sure the attribute is really gone, or the checks after the next call would pass without
  // anything being created.
  ASSERT_TRUE(fillet->GetAttribute("ConicMode") == NULL_var);
  ASSERT_EQ(S_OK, ext->CreateConicParameters());
  ASSERT_TRUE(fillet->GetAttribute("ConicMode") != NULL_var);
  ASSERT_TRUE(fillet->GetAttribute("ConicRatio") != NULL_var);
  int option1 = -1, option2 = -1;
  EXPECT_EQ(S_OK, modeKey->GetOptions(option1, option2));
  EXPECT_EQ(0, option1);
  EXPECT_EQ(0, option2);
  ZOVIVogParm_var remade;
  ASSERT_EQ(S_OK, ext->GetConicRatioParameter(remade));
  EXPECT_EQ(S_OK, ext->GetConicRatio(ratio));
  EXPECT_DOUBLE_EQ(0.5, ratio);

  ZOVListValZOVISpecObject_var kept;
  // The face comes first on purpose: the edge is entry 2 of the given list but must be entry 1 of
  // the stored one, so a skipped entry leaves no gap. These lists count from 1.
  kept.Append(ZOVISpecObject_var(top.get()));                                            // a face
  kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(5, 10, 10), 1));  // an edge
  ext->AddKeepEdges(kept);
  // The caller owns the list that GetKeepEdges returns, hence the unique_ptr.
  std::unique_ptr<ZOVListValZOVISpecObject_var> edges(ext->GetKeepEdges());
  ASSERT_EQ(1, edges->Size());
  EXPECT_TRUE((*edges)[1]->IsEqual(kept[2].get()));
}

// A kept-edge selection that no longer resolves must still be one sharp edge, else "PrtFilletInp1"
// (0x20001): the selections before it are kept, it and those after it are not.
TEST_F(FaceFilletFamily, AKeptEdgeThatNoLongerResolvesMustBeSharp) {
  // An empty key means that no error is expected. In the second case entry 1 is stored, entry 2
  // raises the error and entry 3 is never reached, which leaves 1 kept edge.
  const struct {
    const char* what;
    bool lost;
    std::string key;
    int kept;
  } cases[] = {{"every edge resolves", false, "", 3}, {"the second edge selects nothing", true, "PrtFilletInp1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own cube and fillet, so edges kept in one case cannot add to the count
    // of the next.
    ZOVISpecObject_var cube = Box(0, 0, 10, 10, 10);
    ZOVISpecObject_var fillet = FaceFillet(Face(cube, 5, 5, 10), Face(cube, 5, 0, 5), 2.0);
    ASSERT_TRUE(fillet != NULL_var);
    ZOVIPrtFaceFillet_var ext(fillet.get());
    ZOVListValZOVISpecObject_var kept;
    // The three points are the midpoints of three edges of the top face, at y = 10, x = 10 and x =
    // 0. The fourth edge, at y = 0, lies between the two filleted faces and is left out.
    kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(5, 10, 10), 1));
    kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(10, 5, 10), 1));
    kept.Append(ZOVMfCreateBRepNearPoint(cube.get(), ZOVMathPoint(0, 5, 10), 1));
    ZOVIMfBRep_var second(kept[2].get());
    if (c.lost) {
      // The selection is changed through a handle on the object already in the list, so
      // AddKeepEdges meets the lost edge at position 2. The status check confirms that it no
      // longer resolves before the real call is made.
      ASSERT_EQ(S_OK, second->SetSelection(cube.get(), ZOVUnicodeString("#999:Nothing()")));
      ASSERT_NE(MfBRepValid, second->GetStatus(ZOVISpecObject_var()));
    }
    // These values stay as they are when nothing is thrown, so the comparison after the catch
    // serves both cases. Key and id are copied out before Flush, after which the error is not
    // touched.
    std::string key;
    int id = 0;
    try {
      ext->AddKeepEdges(kept);
    } catch (ZOVError* e) {
      key = e->GetNLSMessageId();
      id = (int)e->GetId();
      e->Flush();
    }
    EXPECT_EQ(c.key, key);
    if (c.lost) {
      EXPECT_EQ(0x20001, id);
    }
    std::unique_ptr<ZOVListValZOVISpecObject_var> edges(ext->GetKeepEdges());
    ASSERT_EQ(c.kept, edges->Size());
    // The stored edges must be the first ones given, in the same order.
    for (int i = 1; i <= c.kept; ++i) EXPECT_TRUE((*edges)[i]->IsEqual(kept[i].get())) << i;
  }
}

// The rib stands on the base plate: it starts at z = 5 and is 10 high, so its top face is at z =
// 15. The fillet takes the sides at x = 12 and x = 18, and the top as its third face.
TEST_F(FaceFilletFamily, ATritangentFilletShowsItsFacesAndHidesItsLimits) {
  ZOVISpecObject_var base = Box(0, 0, 30, 20, 5);
  ZOVISpecObject_var rib = Box(12, 0, 18, 20, 10, 5);
  ZOVIMfBRepFeature_var side = Face(rib, 12, 10, 10);
  ZOVISpecObject_var fillet = Tritangent(side, Face(rib, 18, 10, 10), Face(rib, 15, 10, 15));
  ASSERT_TRUE(fillet != NULL_var);
  ZOVISpecObject_var plane = Plane(3);
  // The limit is added through the general fillet interface, which a tritangent fillet supports as
  // well as its own.
  ZOVIFillet_var(fillet.get())->AddLimitingElement(plane);
  ExpectCodes(fillet, {{"a support", ZOVBaseUnknown_var(side.get()), 1},
                       {"a limiting element", Child(plane), 0},
                       {"another feature", Child(base), 1}});
}

// Removing a tritangent fillet's limiting element takes its sub-feature out of the list and of the
// children; a point on an edge aggregated under the fillet leaves the fillet's children with it, one
// aggregated elsewhere stays where it is.
TEST_F(FaceFilletFamily, ATritangentLimitLeavesWithThePointOnEdgeAggregatedUnderIt) {
  Box(0, 0, 30, 20, 5);
  ZOVISpecObject_var rib = Box(12, 0, 18, 20, 10, 5);
  ZOVISpecObject_var fillet = Tritangent(Face(rib, 12, 10, 10), Face(rib, 18, 10, 10), Face(rib, 15, 10, 15));
  ASSERT_TRUE(fillet != NULL_var);
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(rib.get(), ZOVMathPoint(12, 10, 15), 1);
  ASSERT_TRUE(edge != NULL_var);
  ZOVIDescendants_var children(fillet.get());
  // Both points lie on the same edge and differ in their father: own is put under the fillet
  // below, while held keeps the father it has. That difference decides what their removal as
  // limits does.
  ZOVISpecObject_var own = ZOVMfCreatePointOnEdge(edge, 0.25);
  ZOVISpecObject_var held = ZOVMfCreatePointOnEdge(edge, 0.75);
  ASSERT_TRUE(own != NULL_var && held != NULL_var);
  children->AddChild(own.get());
  ZOVISpecObject_var plane = Plane(3);
  ZOVIFillet_var base(fillet.get());
  // The order sets the positions used below: held is 1, own is 2 and plane is 3. Taking out 2
  // first leaves held at 1.
  base->AddLimitingElement(held);
  base->AddLimitingElement(own);
  base->AddLimitingElement(plane);
  // Read after the limits are added and before any is removed, so the later comparison shows the
  // effect of the removal alone. It may be null, and then it must still be null afterwards.
  ZOVISpecObject_var heldFather = held->GetFather();
  // Counts the limits afresh on each call and frees the list it was given. A missing list gives
  // -1, which cannot be mistaken for an empty one.
  auto elements = [&] {
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(base->GetLimitingElements());
    return list ? list->Size() : -1;
  };
  ASSERT_EQ(3, elements());
  ASSERT_GT(children->GetPosition(own.get()), 0);
  // Through the tritangent interface, as the host calls it.
  ZOVITritangentFillet_var tri(fillet.get());
  tri->RemoveLimitingElement(2);
  EXPECT_EQ(2, elements());
  // Position 0 means that the object is not among the children.
  EXPECT_EQ(0, children->GetPosition(own.get()));
  tri->RemoveLimitingElement(1);
  EXPECT_EQ(1, elements());
  ZOVISpecObject_var father = held->GetFather();
  EXPECT_TRUE(heldFather ? father && father->IsEqual(heldFather.get()) : !father);
  tri->RemoveLimitingElement(2);  // past the end: nothing
  EXPECT_EQ(1, elements());
}

// Adds an automatic fillet whose single functional surface is the top face of a cube. The tests
// start from a feature with no workshop, support surface, sliver or part element set by the
// fixture.
class AutoFilletFamily : public FaceFilletFamily {
 protected:
  void SetUp() override {
    _cube = Box(0, 0, 10, 10, 10);
    _surface = ZOVISpecObject_var(Face(_cube, 5, 5, 10).get());
    ZOVListValZOVISpecObject_var surfaces;
    surfaces.Append(_surface);
    ZOVIPrtPrivateFactory_var factory(static_cast<ZOVIContainer*>(_part.Container()));
    _feature = factory->CreateAutoFillet(&surfaces, 1.0, 2.0, nullptr, ZOVISpecObject_var(), ZOVISpecObject_var(), 0);
    _fillet = ZOVIPrtAutoFillet_var(_feature.get());
    ASSERT_TRUE(_fillet != NULL_var);
  }
  // _feature and _fillet are two handles on the same object: the first serves to reach its other
  // interfaces, the second to call the automatic fillet's own setters.
  ZOVISpecObject_var _cube, _surface, _feature;
  ZOVIPrtAutoFillet_var _fillet;
};

// The two questions get opposite answers in each state. Going back to 0 at the end shows that a
// stored 0 acts like no stored value, and that the choice can be undone.
TEST_F(AutoFilletFamily, TheWorkshopMakesItASolidOrAShape) {
  ZOVIMf3DBehavior_var behavior(_feature.get());
  ASSERT_TRUE(behavior != NULL_var);
  EXPECT_EQ(S_OK, behavior->IsASolid());  // none stored
  EXPECT_EQ(E_FAIL, behavior->IsAShape());
  ASSERT_EQ(S_OK, _fillet->SetAutoFilletWorkshop(1));
  EXPECT_EQ(E_FAIL, behavior->IsASolid());
  EXPECT_EQ(S_OK, behavior->IsAShape());
  ASSERT_EQ(S_OK, _fillet->SetAutoFilletWorkshop(0));
  EXPECT_EQ(S_OK, behavior->IsASolid());
  EXPECT_EQ(E_FAIL, behavior->IsAShape());
}

// Takes one feature through successive states, each built on the one before: solid, shape without
// support, shape with support, then shape kept as a surface. The order of the blocks therefore
// matters. Each query gets a new list, so the counts do not depend on earlier results.
TEST_F(AutoFilletFamily, AShapeModifiesItsSupportSurfaceAndASolidItsFeatureIn) {
  ZOVIInputDescription_var description(_feature.get());
  ASSERT_TRUE(description != NULL_var);
  int type = -1;
  EXPECT_EQ(S_OK, description->GetFeatureType(type));
  EXPECT_EQ(ZOVInputDescription_Modification, type);
  // A solid: the framework's answer, the body entering it (the pad's result).
  ZOVBaseUnknown_var padOut = ZOVIShapeInOutAccess_var(_cube.get())->GetFeatureOutOnCurrentContext();
  ZOVListValZOVBaseUnknown_var modified;
  EXPECT_EQ(S_OK, description->ListModifiedFeatures(modified));
  ASSERT_EQ(1, modified.Size());
  EXPECT_TRUE(modified[1] == padOut);

  // A shape without support surface modifies nothing; with one, that one only.
  _fillet->SetAutoFilletWorkshop(1);
  ZOVListValZOVBaseUnknown_var none;
  // Starts as the cube so that the null found after the failing call proves FindMainInput cleared
  // it. The kept-surface case at the end expects the contrary: its input must survive.
  ZOVBaseUnknown_var main(_cube.get());
  EXPECT_EQ(E_FAIL, description->ListModifiedFeatures(none));
  EXPECT_EQ(0, none.Size());
  EXPECT_EQ(E_FAIL, description->FindMainInput(main));
  EXPECT_TRUE(main == NULL_var);
  ZOVISpecObject_var support = Box(20, 0, 30, 10, 1);
  ASSERT_EQ(S_OK, _fillet->SetSupportSurface(support));
  ZOVListValZOVBaseUnknown_var one;
  EXPECT_EQ(S_OK, description->ListModifiedFeatures(one));
  ASSERT_EQ(1, one.Size());
  EXPECT_TRUE(one[1] == ZOVBaseUnknown_var(support.get()));
  EXPECT_EQ(S_OK, description->FindMainInput(main));
  EXPECT_TRUE(main == ZOVBaseUnknown_var(support.get()));

  // A shape kept as a surface (keep mode 1) is no modification: nothing is read, the caller's input
  // left as it was.
  ZOVISpecObject_var(_feature.get())->AddAttribute("FeatureKeep", tk_integer, sp_IN);
  ZOVISpecAttrAccess_var access(_feature.get());
  access->SetInteger(access->GetAttrKey("FeatureKeep"), 1);
  EXPECT_EQ(S_OK, description->GetFeatureType(type));
  EXPECT_EQ(0, type);
  ZOVListValZOVBaseUnknown_var kept;
  EXPECT_EQ(E_FAIL, description->ListModifiedFeatures(kept));
  EXPECT_EQ(0, kept.Size());
  ZOVBaseUnknown_var given(_cube.get());
  EXPECT_EQ(E_FAIL, description->FindMainInput(given));
  EXPECT_TRUE(given == ZOVBaseUnknown_var(_cube.get()));
}

// The functional surface comes from SetUp, the sliver and the face to fillet are set here. The
// three are different faces of the cube, so the positions 1, 2 and 3 in the result show the order
// of the groups.
TEST_F(AutoFilletFamily, ItsReferencesListFunctionalSurfacesSliversThenFacesAndItsInputsHide) {
  ZOVISpecObject_var sliver(Face(_cube, 0, 5, 5).get()), face(Face(_cube, 5, 0, 5).get());
  ZOVListValZOVISpecObject_var slivers, faces, elements;
  slivers.Append(sliver);
  faces.Append(face);
  ASSERT_EQ(S_OK, _fillet->SetSlivers(&slivers));
  ASSERT_EQ(S_OK, _fillet->SetFacesToFillet(faces));
  ZOVISpecObject_var element = Box(20, 0, 30, 10, 1);
  elements.Append(element);
  // A point on an edge among the part elements hides as one; another one shows.
  ZOVISpecObject_var edge = ZOVMfCreateBRepNearPoint(_cube.get(), ZOVMathPoint(5, 0, 10), 1);
  // Two points on the same edge, of which one is put among the part elements. Their different
  // codes then come from that membership and not from the kind of object.
  ZOVISpecObject_var pointElement = ZOVMfCreatePointOnEdge(edge, 0.5), point = ZOVMfCreatePointOnEdge(edge, 0.25);
  elements.Append(pointElement);
  ASSERT_EQ(S_OK, _fillet->SetPartElements(&elements, 0));

  ZOVIShapeFeatureProperties_var properties(_feature.get());
  // The form that returns the list directly is called on the adapter class, so the interface
  // pointer is cast to it first.
  auto* impl = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get());
  ASSERT_NE(nullptr, impl);
  ZOVListValZOVISpecObject_var specs = impl->GiveMeYourBRepSpecifications();
  ASSERT_EQ(3, specs.Size());
  EXPECT_TRUE(specs[1] == _surface);
  EXPECT_TRUE(specs[2] == sliver);
  EXPECT_TRUE(specs[3] == face);
  // The newer form keeps only the entries that are B-rep uses, in the same order.
  ZOVListValZOVIMmiUseMfBRep_var breps;
  EXPECT_EQ(S_OK, properties->GiveMeYourBRepSpecifications(breps));
  // Counts the matches apart from the loop index, because skipped entries shift the positions. If
  // entries 1 and 3 were uses and 2 was not, breps[2] would have to equal specs[3].
  int uses = 0;
  for (int i = 1; i <= specs.Size(); ++i)
    if (ZOVIMmiUseMfBRep_var(specs[i].get())) {
      EXPECT_TRUE(breps[++uses] == specs[i]) << i;
    }
  EXPECT_EQ(uses, breps.Size());

  ZOVIVogParm_var radius;
  ASSERT_EQ(S_OK, _fillet->GetAutoFilletRadius(radius));
  ExpectCodes(_feature, {{"a functional surface", Child(_surface), 1},
                         {"a point on an edge among the part elements", Child(pointElement), 0},
                         {"a point on an edge", Child(point), 1},
                         {"the radius", ZOVBaseUnknown_var(radius.get()), 0},
                         {"a part element", Child(element), 0},
                         {"another feature", Child(_cube), 1}});
}

}  // namespace

// SetSliverFaces returns S_OK even when there is no list to write to, so its result does not tell
// whether the faces were stored. CreateSliverFaceList has to come first.
TEST_F(AutoFilletFamily, SliverFacesAreLinkedOnlyOnceTheirListExists) {
  ZOVBody* body = padfix::BodyOut(_cube);
  ASSERT_TRUE(body != nullptr);
  ZOVListPtrZOVFace faces;
  // Dimension 2 selects the faces of the body, numbered from 1.
  for (int i = 1; i <= 2; ++i) faces.Append(dynamic_cast<ZOVFace*>(body->GetCell(2, i)));
  // Reads the links into a new list each time. GetSliverFaces must succeed even before the list is
  // created and after it is removed, so both cases look like an empty list.
  auto linked = [&] {
    ZOVListValZOVBaseUnknown_var list;
    EXPECT_EQ(S_OK, _fillet->GetSliverFaces(list));
    return list;
  };
  ASSERT_EQ(S_OK, _fillet->SetSliverFaces(faces));
  EXPECT_EQ(0, linked().Size());  // no list yet: nothing written
  ASSERT_EQ(S_OK, _fillet->CreateSliverFaceList());
  ASSERT_EQ(S_OK, _fillet->SetSliverFaces(faces));
  ZOVListValZOVBaseUnknown_var list = linked();
  ASSERT_EQ(2, list.Size());
  // The links must lead back to the very same face objects, in the order given.
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(faces[i], dynamic_cast<ZOVFace*>(list[i].get())) << i;
  // A new set replaces the old one; empty entries are skipped.
  ZOVListPtrZOVFace again;
  // One count checks two rules: adding to the old set would give 3 entries, and storing the null
  // would give 2, so 1 means replaced and skipped.
  again.Append(nullptr);
  again.Append(faces[2]);
  ASSERT_EQ(S_OK, _fillet->SetSliverFaces(again));
  list = linked();
  ASSERT_EQ(1, list.Size());
  EXPECT_EQ(faces[2], dynamic_cast<ZOVFace*>(list[1].get()));
  ASSERT_EQ(S_OK, _fillet->RemoveSliverFaceList());
  EXPECT_EQ(0, linked().Size());
}

// Goes from a face of the result body back to the feature, here the box that made the body, then
// checks that the link stored by the fillet gives the same answer.
TEST_F(AutoFilletFamily, ASliverFaceLinkTellsTheFeatureWhoseResultHoldsIt) {
  ZOVBody* body = padfix::BodyOut(_cube);
  ASSERT_TRUE(body != nullptr);
  ZOVFace* face = dynamic_cast<ZOVFace*>(body->GetCell(2, 1));
  ZOVILinkableObject_var link(face);
  ASSERT_TRUE(link != NULL_var);
  ZOVISpecObject_var holder = link->GetLinkedFeature();
  ASSERT_TRUE(holder != NULL_var);
  EXPECT_TRUE(holder->IsEqual(_cube.get()));
  EXPECT_TRUE(link->GetContainerOfDocument() != NULL_var);
  // A cell of dimension 1 is an edge. It lacks the interface, so the handle built from it is null.
  ZOVILinkableObject_var edge(body->GetCell(1, 1));
  EXPECT_TRUE(edge == NULL_var);  // edges are not linked this way
  // The stored link is the face's.
  ASSERT_EQ(S_OK, _fillet->CreateSliverFaceList());
  ZOVListPtrZOVFace faces;
  faces.Append(face);
  ASSERT_EQ(S_OK, _fillet->SetSliverFaces(faces));
  ZOVISpecAttrAccess_var access(_feature.get());
  ZOVListValZOVBaseUnknown_var stored;
  // Reads the attribute directly instead of through GetSliverFaces, to check what is stored on the
  // feature itself.
  access->ListObjects(access->GetAttrKey("listFacesSlivers"), stored);
  ASSERT_EQ(1, stored.Size());
  ZOVILinkableObject_var kept(stored[1].get());
  ASSERT_TRUE(kept != NULL_var);
  EXPECT_TRUE(kept->GetLinkedFeature()->IsEqual(_cube.get()));
}
