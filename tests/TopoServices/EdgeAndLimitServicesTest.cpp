// Edge propagation and limit services on real bodies and B-rep references of block features.
#include <memory>

#include "ServicesFixture.h"
#include "ZOVIPrtEdgeFillet.h"
#include "TstEdgeFilletNeutralAnswers.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVMfBRepServices.h"
#include "ZOVTopData.h"

using namespace topotest;

namespace {
// Runs edge and limit queries on small boxes whose cells are picked by a point lying on them,
// through EdgeNear and FaceNear. A cell reaches the function under test directly, wrapped by
// Holder, or as a reference that Select makes on a block's result, where a last argument of 1
// picks an edge and 2 a face. Level checks use a small feature type declared from catalog text,
// with an extension that reads its level from the object. Several functions hand back heap lists,
// which the tests own through unique_ptr or delete by hand.
ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// An edge fillet whose naming level is its attribute "Level".
class TsEdgeFilletExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  // The level comes from an attribute of the object this extension is attached to, so a test can
  // give each feature its own level. The cast keeps 16 bits, so a value outside 0 to 65535 would
  // wrap.
  HRESULT GetFilletModificationLevel(unsigned short& oLevel) {
    oLevel = static_cast<unsigned short>(ZOVISpecAttrAccess_var(GetImpl())->GetInteger(K("Level")));
    return 0;
  }
  HRESULT GetChordalMode(int*) { return E_FAIL; }
  HRESULT GetSupportCell(const ZOVISpecObject_var&, ZOVCell*&, ZOVTopData*) { return E_FAIL; }
  ZOVListValZOVISpecObject_var* GetRadiusParametersOnLastEdge() { return nullptr; }
  HRESULT GetPreviewRibbons(ZOVIVebbDynAdvancedFillet**, ZOVListPtr<ZOVDynEdgeFilletRibbon>**) { return E_NOTIMPL; }
  HRESULT FeaturizeIntersectionEdge(int&, int, int, const ZOVBaseUnknown_var&, ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT RemoveBrepIntersection() { return E_NOTIMPL; }
  ZOVEdge_var LocatePointOnEdge(const ZOVBaseUnknown_var&, const ZOVISpecObject_var&, ZOVPointOnCurve_var&,
                                ZOVCurve_var&) {
    return ZOVEdge_var();
  }
  int GetSharpEdgeRemoval() { return 0; }
  void SetSharpEdgeRemoval(int*) {}
  HRESULT SetAutoKeepEdge(unsigned char*) { return E_NOTIMPL; }
  HRESULT GetAutoKeepEdge(unsigned char*) { return E_NOTIMPL; }
  HRESULT SetZeroSetbackActivation(unsigned char*) { return E_NOTIMPL; }
  HRESULT GetZeroSetbackActivation(unsigned char&) { return E_NOTIMPL; }
  HRESULT SetRelativeSetbackActivation(int*) { return E_NOTIMPL; }
  HRESULT GetRelativeSetbackActivation(int&) { return E_NOTIMPL; }
  HRESULT RemoveBlendVerticesOnEdge(const ZOVBaseUnknown_var&) { return E_NOTIMPL; }
  TstEdgeFilletNeutralAnswers
  HRESULT GetConicMode(int*) { return E_NOTIMPL; }
  int GetVarFilletValidation() { return 0; }
  void SetVarFilletValidation(int*) {}
  HRESULT SetChordalMode(int*) { return E_NOTIMPL; }
  HRESULT SetConicMode(int*) { return E_NOTIMPL; }
  HRESULT SetConicRatio(double*) { return E_NOTIMPL; }
  HRESULT GetDefaultSharpEdgeRemoval(int&) { return E_NOTIMPL; }
  HRESULT GetDefaultConicMode(int&) { return E_NOTIMPL; }
  HRESULT GetDefaultConicParameter(double&) { return E_NOTIMPL; }
  HRESULT SetDefaultConicMode(int*) { return E_NOTIMPL; }
  HRESULT SetDefaultConicParameter(double*) { return E_NOTIMPL; }
  HRESULT SetParting(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT GetParting(ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT SetTrackActivation(int) { return E_NOTIMPL; }
  int GetTrackActivation() { return 0; }
};
}  // namespace

// The type name must match the startup declared in the catalog text of LevelsForNewParameterNames;
// otherwise the instances created there would not get this extension.
ZOVImplementClass(TsEdgeFilletExt, CodeExtension, ZOVBaseUnknown, "TsFillet");
ZOVImplementTIE(ZOVIPrtEdgeFillet, TsEdgeFilletExt);

namespace {
// A fillet of radius 2 on the corner (10, 20) has its axis at (8, 18). The middle of its arc lies
// at 45 degrees, 2 * cos 45 = 1.4142 further along x and y, so at about (9.4142, 19.4142).
const double kRoot2 = 1.4142135623730951;

// Takes ownership of the returned list, so a failing assertion cannot leak it. The edges in it are
// plain pointers and are not freed with it.
std::unique_ptr<ZOVListPtrZOVEdge> Propagation(const ZOVIPrtContainer_var& c, const ZOVISpecObject_var& spec, int mode,
                                               ZOVBody* body, int flag) {
  return std::unique_ptr<ZOVListPtrZOVEdge>(GetPropagation(c, spec, mode, ZOVBody_var(body), (unsigned char)flag, NULL_var));
}
}  // namespace

class EdgeServices : public ServicesFixture {};

TEST_F(EdgeServices, SharpnessOfEdges) {
  ZOVTopData td;
  ZOVBody* box = Box(_factory, 0, 0, 0, 10, 20, 5);
  EXPECT_EQ(SearchForSharpness(EdgeNear(box, 5, 0, 0), box, td), 1);
  ZOVBody* round = FilletedBox(_factory);
  // This vertical edge at (8, 20) is where the front plane runs into the fillet. The two faces are
  // tangent there, so the edge is smooth although it has two faces.
  EXPECT_EQ(SearchForSharpness(EdgeNear(round, 8, 20, 2.5), round, td), 0);
  // The arc on top separates the fillet from the top plane, which meet at a right angle.
  EXPECT_EQ(SearchForSharpness(EdgeNear(round, 8 + kRoot2, 18 + kRoot2, 5), round, td), 1);
  // A free border (one face) is never sharp; nor is an edge of another body or none.
  ZOVBody* face = Faces(_factory, {Rectangle(_factory, 0, 0, 10, 10)});
  EXPECT_EQ(SearchForSharpness(EdgeNear(face, 5, 0, 0), face, td), 0);
  EXPECT_EQ(SearchForSharpness(EdgeNear(face, 5, 0, 0), box, td), 0);
  EXPECT_EQ(SearchForSharpness(nullptr, box, td), 0);
}

// The chain is the front edge from x = 0 to 8, the fillet's arc, and the side edge from y = 18
// down to 0, all at z = 5. It stops at (0, 20) and (10, 0), where the next edges turn by 90
// degrees.
TEST_F(EdgeServices, TangentChainOfAFilletedBox) {
  ZOVBody* round = FilletedBox(_factory);
  ZOVEdge* topFront = EdgeNear(round, 4, 20, 5);
  ZOVISpecObject_var holder = Holder(topFront);
  struct Case {
    int mode, flag;
    int expected;
  } cases[] = {{0, 0, 3}, {0, 1, 3}, {2, 0, 3}, {1, 0, 1}, {1, 1, 1}};
  // Modes 0 and 2 follow tangency and give three edges; mode 1 keeps the seed alone. The flag
  // changes nothing on this body.
  for (const Case& c : cases) {
    auto edges = Propagation(Container(), holder, c.mode, round, c.flag);
    ASSERT_TRUE(edges);
    EXPECT_EQ(edges->Size(), c.expected) << "mode " << c.mode << " flag " << c.flag;
    // Lists count from 1, and the seed comes first in every mode, even though it is an end of the
    // chain.
    EXPECT_EQ((*edges)[1], topFront);
  }
  // No seed: an empty list, owned by the caller.
  auto none = Propagation(Container(), Holder(nullptr), 0, round, 1);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Size(), 0);
}

TEST_F(EdgeServices, PropagationOfAReferenceOnThePartSolid) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5, 2.0);
  ZOVBody* solid = Result(block);
  ASSERT_NE(solid, nullptr);
  // Compares pointers: the container's solid is the block's own result body, not an equal copy.
  // The ContainsCell check below relies on this.
  EXPECT_EQ(GetSolid(Container()).get(), solid);
  ZOVISpecObject_var ref = Select(block, 4, 20, 5, 1);
  ASSERT_TRUE(ref != NULL_var);
  // Null body: the part's solid.
  auto edges = Propagation(Container(), ref, 0, nullptr, 1);
  ASSERT_TRUE(edges);
  // The same three edges as in the direct case, now reached from a reference instead of a held
  // cell.
  EXPECT_EQ(edges->Size(), 3);
  for (ZOVEdge* e : *edges) EXPECT_TRUE(solid->ContainsCell(e));
}

TEST_F(EdgeServices, LevelsForNewParameterNames) {
  // The text has to be registered before OpenCatalog asks for it by name. TsFilletNamed derives
  // from TsFillet, so it has Level as well and differs only by the added attribute.
  ZOVSpecContainer::RegisterCatalogText("TsFillet.feat",
                                        "startup TsFillet\n  attr Level integer\n"
                                        "startup TsFilletNamed : TsFillet\n  attr NewNLSParameter integer\n");
  ASSERT_EQ(S_OK, _cont->OpenCatalog("TsFillet.feat", ""));
  // The levels sit on both sides of each change: 22 and 99 are accepted, 100 and 101 are not, and
  // 102 is accepted again. The accepted levels are therefore not one continuous range.
  struct Case {
    int level;
    unsigned char expected;
  } cases[] = {{21, 0}, {22, 1}, {99, 1}, {100, 0}, {101, 0}, {102, 1}, {0, 0}};
  for (const Case& c : cases)
    for (const char* type : {"TsFillet", "TsFilletNamed"}) {
      // A new object for each pair of level and type, so no attribute value carries over from an
      // earlier round.
      ZOVISpecObject_var f = _cont->InstanciateStartUp(type, "");
      ZOVISpecAttrAccess_var(static_cast<ZOVBaseUnknown*>(f.get()))->SetInteger(K("Level"), c.level);
      // With NewNLSParameter on the feature the answer is 0 at every level. Level 22 gives 1 for
      // TsFillet but 0 for TsFilletNamed.
      unsigned char expected = std::string(type) == "TsFillet" ? c.expected : 0;
      EXPECT_EQ(IsRightLevelForNewParameters(f), expected) << type << " level " << c.level;
    }
  ZOVISpecObject_var none;
  EXPECT_EQ(IsRightLevelForNewParameters(none), 0);
  ZOVISpecObject_var notFillet = Holder(nullptr);
  EXPECT_EQ(IsRightLevelForNewParameters(notFillet), 0);
}

TEST_F(EdgeServices, EdgesInPropagationOfAFeatureInput) {
  ZOVISpecObject_var round = Block("Round", 0, 0, 0, 10, 20, 5, 2.0);
  // This block starts at x = 50, well away from the first one, which ends at x = 10. Adding it
  // leaves the three tangent edges of the first block as they were.
  ZOVISpecObject_var next = Block("Next", 50, 0, 0, 60, 10, 10);
  // The edge is taken from the result of the first block, which is the input of the second. The
  // propagation for the second feature is looked up in that input.
  ZOVEdge_var topFront(EdgeNear(Result(round), 4, 20, 5));
  ZOVListPtrZOVEdge* list = nullptr;
  EXPECT_EQ(GetEdgesInPropagation(next, topFront, list), 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Size(), 3);
  // The next call overwrites the pointer without freeing it, so this list has to go first.
  delete list;
  // The first feature has no input: an empty list.
  EXPECT_EQ(GetEdgesInPropagation(round, topFront, list), 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Size(), 0);
  delete list;
}

// The list argument is output only, and it is set even when the feature and the edge give nothing
// to work on. A caller must therefore not pass in a pointer that is its sole hold on a list, and
// must delete what comes back even if it is empty.
TEST_F(EdgeServices, EdgesInPropagationAlwaysGivesANewList) {
  ZOVListPtrZOVEdge* list = reinterpret_cast<ZOVListPtrZOVEdge*>(0x1);  // not used, not deleted
  EXPECT_EQ(GetEdgesInPropagation(Holder(nullptr), ZOVEdge_var(), list), 0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Size(), 0);
  delete list;
  ZOVPrtFilletPropagation mode = 0;
  // With a null first argument and an empty fillet the answer is 0.
  EXPECT_EQ(GetRibbonForBrep(nullptr, ZOVIFillet_var(), mode), 0);
}

class LimitServices : public ServicesFixture {};

TEST_F(LimitServices, LimitCellsOfAFace) {
  ZOVTopData td;
  ZOVBody* box = Box(_factory, 0, 0, 0, 10, 20, 5);
  // Run with the sharp filter off and on. The four edges around the top of a plain box all border
  // a perpendicular side face, so the filter drops none and both rounds expect 4.
  for (int sharp = 0; sharp <= 1; ++sharp) {
    ZOVListPtrZOVFace faces;
    faces.Append(FaceNear(box, 5, 10, 5));
    ZOVListPtrZOVCell limits = GetLimitCells(td, Container(), nullptr, faces, NULL_var, 0, sharp, ZOVBody_var(box));
    EXPECT_EQ(limits.Size(), 4);
    for (ZOVCell* e : limits) {
      ZOVMathBox b;
      e->GetBoundingBox(b);
      // A low z of 5 proves that the edge lies in the top face; a vertical edge of the box would
      // have a low z of 0.
      EXPECT_NEAR(b.GetLow().GetZ(), 5.0, 1e-6);
    }
  }
  // The front face of a filleted box propagated through its tangent edges: front, fillet and side
  // faces, ten edges of which eight are sharp.
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5, 2.0);
  ZOVBody* round = Result(block);
  ZOVIMfRsur_var front(Select(block, 4, 20, 2.5, 2));
  ASSERT_TRUE(front != NULL_var);
  for (int sharp = 0; sharp <= 1; ++sharp) {
    ZOVListPtrZOVFace faces;
    faces.Append(FaceNear(round, 5, 10, 0));  // overwritten by the propagation
    // The 1 before the sharp flag asks for propagation, which the plain box call left at 0. Three
    // faces with four edges each make 12; the two seams at the fillet are shared, which leaves 10.
    // Both seams are tangent, so the sharp filter leaves 8.
    ZOVListPtrZOVCell limits = GetLimitCells(td, Container(), front, faces, NULL_var, 1, sharp, ZOVBody_var(round));
    // The list can hold the same face twice, so its size is not the number of distinct faces.
    EXPECT_EQ(faces.Size(), 4);  // the three propagated faces, then the reference's face again
    EXPECT_FALSE(faces.Locate(static_cast<ZOVFace*>(FaceNear(round, 5, 10, 0))));
    EXPECT_EQ(limits.Size(), sharp ? 8 : 10);
  }
}

TEST_F(LimitServices, LimitsAsAccessesAndSharpness) {
  ZOVTopData td;
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVIMfRsur_var top(Select(block, 5, 10, 5, 2));
  ASSERT_TRUE(top != NULL_var);
  // Without a feature the limits decode in the scope of the part's result-out.
  std::unique_ptr<ZOVListPtrZOVIBRepAccess> accesses(GetLimits(td, Container(), top, ZOVISpecObject_var(), 0));
  ASSERT_TRUE(accesses);
  EXPECT_EQ(accesses->Size(), 4);
  // The unique_ptr frees the list but not the accesses in it, so each one is released here, after
  // its last use.
  for (ZOVIBRepAccess* a : *accesses) {
    EXPECT_EQ(a->GetDimension(), 1);
    EXPECT_EQ(IsBrepSharp(ZOVIBRepAccess_var(a), NULL_var, NULL_var, td), 1);
    a->Release();
  }
  ZOVIBRepAccess_var face = ZOVBRepDecode(FaceNear(Result(block), 5, 10, 5), block.get());
  // The sharpness query also answers 1 for a face access, so a result of 1 does not by itself mean
  // that the access is an edge.
  EXPECT_EQ(IsBrepSharp(face, NULL_var, NULL_var, td), 1);
  EXPECT_EQ(IsBrepSharp(ZOVIBRepAccess_var(), NULL_var, NULL_var, td), 0);
  // Chamfer limits: featurized edge references.
  std::unique_ptr<ZOVListValZOVISpecObject_var> specs(
      GetLimits(td, ZOVIMfBRepFeature_var(top), block, ZOVISpecObject_var(block), 0));
  ASSERT_TRUE(specs);
  EXPECT_EQ(specs->Size(), 4);
  // These elements are smart pointers, so unlike the accesses above they need no release by hand.
  // The conversion gives a null handle for anything that is not an edge reference.
  for (const ZOVISpecObject_var& s : *specs) EXPECT_TRUE(ZOVIMfRedge_var(s) != NULL_var);
}

// Decoding in a scope, or without one in the container; the accesses of a document let go of the
// references featurizing them made, those of another document keep theirs.
TEST_F(LimitServices, DecodedInAScopeAndReleasedFromTheBRepContainer) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  ZOVCell* top = FaceNear(Result(block), 5, 10, 5);
  // The same face is decoded twice, once with a scope and no container, once with a container and
  // no scope. The second way has to find the owning block by itself, yet both must give the same
  // cell name.
  ZOVIBRepAccess_var inScope = ZOVBRepDecodeInScope(top, block.get(), nullptr);
  ZOVIBRepAccess_var inContainer = ZOVBRepDecodeInScope(top, nullptr, Container().get());
  ASSERT_TRUE(inScope && inContainer);
  EXPECT_TRUE(inContainer->GetFeature()->IsEqual(block.get()));
  EXPECT_EQ(inScope->GetCellName(), inContainer->GetCellName());

  ZOVIMfBrepContainer_var brep = ZOVMfBRepServices::GetBRepContainer(block);
  ASSERT_TRUE(brep);
  EXPECT_FALSE(ZOVMfBRepServices::GetBRepContainer(ZOVISpecObject_var()));
  ZOVISpecObject_var made = ZOVIFeaturize_var(inScope.get())->Featurize(NULL_var, MfTemporaryBody);
  ASSERT_TRUE(made);
  // The second access is featurized too but stays out of the list below. It is the control that
  // shows the release reaches only the listed accesses.
  ZOVIFeaturize_var(inContainer.get())->Featurize(NULL_var, MfTemporaryBody);
  ZOVListPtrZOVIBRepAccess accesses;
  accesses.Append(inScope.get());
  // A null container is refused before anything is released: the listed access still has its
  // reference on the next line.
  EXPECT_EQ(E_INVALIDARG, ZOVMfBRepServices::RazAllImpactedSelObjects(ZOVIMfBrepContainer_var(), accesses));
  EXPECT_TRUE(ZOVIFeaturize_var(inScope.get())->GetBRepFeature());
  EXPECT_EQ(S_OK, ZOVMfBRepServices::RazAllImpactedSelObjects(brep, accesses));
  EXPECT_FALSE(ZOVIFeaturize_var(inScope.get())->GetBRepFeature());
  EXPECT_TRUE(ZOVIFeaturize_var(inContainer.get())->GetBRepFeature());
  // The reference made stays with its holder.
  EXPECT_TRUE(ZOVIMfRsur_var(made.get()));
}

TEST_F(LimitServices, ForwardersAndNullArguments) {
  ZOVISpecObject_var block = Block("Block", 0, 0, 0, 10, 20, 5);
  // The block's result-out is the part's own, so both queries must give the same object, and a
  // null feature gives a null one.
  EXPECT_TRUE(GetPartResultOut(Container()) != NULL_var);
  EXPECT_TRUE(GetFeatureResultOut(block) == GetPartResultOut(Container()));
  EXPECT_TRUE(GetFeatureResultOut(NULL_var) == NULL_var);
  EXPECT_EQ(IsLimitingElementValid(NULL_var, block), 0);
  EXPECT_EQ(IsLimitingElementValid(block, NULL_var), 0);
  // The limits of the chain of the top face's four edges: a closed chain has one; three of them: two.
  ZOVBody* body = Result(block);
  ZOVListPtrZOVCell edges;
  ZOVListPtrZOVCell top;
  top.Append(FaceNear(body, 5, 10, 5));
  ZOVTopBoundaryEdges(body, top, edges);
  std::unique_ptr<ZOVListPtrZOVPoint> closed(GetEdgesLimits(&edges, 0, 0));
  EXPECT_EQ(closed->Size(), 1);
  // Whichever edge is first, taking one from a closed loop of four leaves three that are still
  // connected, with two free ends.
  edges.RemovePosition(1);
  ZOVListPtrZOVEdge out;
  // This overload also fills a list with the edges it worked on, which the GetSALimits call below
  // takes as input along with the two end points.
  std::unique_ptr<ZOVListPtrZOVPoint> open(GetEdgesLimits(&edges, out, 0, Container(), 0, 0));
  EXPECT_EQ(open->Size(), 2);
  EXPECT_EQ(out.Size(), 3);
  std::unique_ptr<ZOVListPtrZOVPoint> sa(GetSALimits(&out, open.get(), 0, 0));
  EXPECT_EQ(sa->Size(), 0);
  ZOVListValZOVISpecObject_var notInBody, after;
  CheckSameBodyAndLinearity(block, notInBody, after);  // no edge fillet: nothing
  EXPECT_EQ(notInBody.Size() + after.Size(), 0);
}
