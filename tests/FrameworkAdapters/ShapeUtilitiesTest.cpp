// Shape utilities of modifying features: fillet cross-section bodies on real solids (constant,
// chordal and tritangent tools, reference surfaces, other bodies), their error paths, the previous
// body and the insertion into a body or geometrical set.
#include "FrameworkFixture.h"

#include <cmath>
#include <initializer_list>
#include <map>
#include <string>

#include "../Geometry/GeoTestTools.h"
#include "ZOVBRepDecode.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVILudPoint.h"
#include "ZOVILudPointOnCurve.h"
#include "ZOVILudTool.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "TstEdgeFilletNeutralAnswers.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIShapeUtilities.h"
#include "ZOVITritangentFillet.h"
#include "ZOVKeySetPym.h"
#include "ZOVLudDatumElements.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtShape3DBehaviorExt.h"
#include "ZOVPrtShapeImpl.h"

namespace {

// Runs the utilities of modifying features on small solids whose results can be worked out by
// hand, and compares areas, bounding boxes, error keys and tree positions. The fillets and
// positions are test classes that answer from two shared stores, FilletData() for the one current
// fillet and Points() for data kept per position object. A test builds a base solid, inserts the
// fillet after it, fills the stores and calls BuildFilletRibbonBodies with positions and marks of
// equal length. The stores outlive the fixture, so TearDown empties them before the part goes. The
// last tests need no geometry and check where InsertIntoValidTool puts a feature.
const double kPi = 3.14159265358979323846;

// --- fillets and positions of the tests ---------------------------------------------------------------

struct TstFilletData {
  // 1 is a variable fillet. IsRadiusConstant answers false for 1 alone, while GetRadiusPoints
  // gives a list for any value other than 0.
  int type = 0;
  ZOVListValZOVISpecObject_var radiusPoints;  // of a variable fillet
  double radius = 1.0;
  // When not 0, radius is taken as the chord length of the round and no longer as its radius.
  int chordal = 0;
  ZOVListValZOVISpecObject_var edges;  // edge specifications
  // Null makes the query answer E_FAIL, which is also the state after each reset.
  ZOVCell* support = nullptr;          // answered by the support-cell query
};
TstFilletData& FilletData() {
  // Created at the first call and then shared by the whole program, so a value set in one test
  // stays until TearDown assigns a default object.
  static TstFilletData d;
  return d;
}

class TstEdgeFillet : public ZOVPrtShapeImpl {
  // Edge fillet whose answers come from FilletData() and not from the feature. Two fillets in one
  // test would therefore have the same radius, edges and type.
  ZOVDeclareClass;

 public:
  // The fillet operations these tests do not reach.
  HRESULT SetTrimSupportMode(int) { return E_NOTIMPL; }
  // The operations that answer E_NOTIMPL leave their output arguments untouched, so a caller must
  // look at the result before it uses them.
  HRESULT GetTrimSupportMode(int&) { return E_NOTIMPL; }
  ZOVListValZOVISpecObject_var* GetLimitingElements() { return nullptr; }
  void AddLimitingElement(ZOVISpecObject_var) {}
  void RemoveLimitingElement(int) {}
  ZOVRawCollint* GetOrientations() { return nullptr; }
  void SetLimitingElementOrientation(int, int) {}
  HRESULT SetFilletWorkShop(int) { return E_NOTIMPL; }
  HRESULT GetFilletWorkShop(int&) { return E_NOTIMPL; }
  HRESULT SetRadius(double) { return E_NOTIMPL; }
  HRESULT SetPropagation(int) { return E_NOTIMPL; }
  HRESULT AddObjectsToFillet(const ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT UpdateObjectsOnFeature(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT RemoveEdges(const ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT AddKeepEdges(const ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  ZOVListValZOVISpecObject_var* GetKeepEdges() { return nullptr; }
  double GetRadiusValue() { return FilletData().radius; }
  ZOVIVogParm_var GetRadiusParameterAtPoint(const ZOVISpecObject_var&) { return ZOVIVogParm_var(); }
  int GetCommonPropagation() { return 0; }
  // Returns a new copy on the heap, so changes made to the returned list do not reach
  // FilletData().
  ZOVListValZOVISpecObject_var* GetObjectsToFillet() { return new ZOVListValZOVISpecObject_var(FilletData().edges); }
  int IsRadiusConstant() { return FilletData().type != 1; }
  void AddRadiusPoint(const ZOVBaseUnknown_var&, double, ZOVISpecObject_var&) {}
  ZOVISpecObject_var GetVariableRibbonOfPoint(const ZOVISpecObject_var&) { return ZOVISpecObject_var(); }
  void SetRadiusValueAtPoint(const ZOVISpecObject_var&, double) {}
  void SetVariation(int) {}
  int GetCommonVariation() { return 0; }
  HRESULT SetKeepEdges(const ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT SetSpine(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT GetSpine(ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT SetBitangencyType(int) { return E_NOTIMPL; }
  HRESULT GetBitangencyType(int&) { return E_NOTIMPL; }
  HRESULT SetTrimRibbonMode(int) { return E_NOTIMPL; }
  HRESULT GetTrimRibbonMode(int&) { return E_NOTIMPL; }
  HRESULT SetCliffEdgeMode(int) { return E_NOTIMPL; }
  HRESULT GetCliffEdgeMode(int&) { return E_NOTIMPL; }
  HRESULT GetBlendVertices(ZOVListValZOVISpecObject_var&) { return E_NOTIMPL; }
  int GetBlendVertexCount() { return 0; }
  HRESULT RemoveBlendVertex(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT AddBlendVerticesAtCorners(double*) { return E_NOTIMPL; }
  HRESULT ComputePreviewRibbons(ZOVIVebbDynAdvancedFillet**, ZOVListPtr<ZOVDynFilletRibbon>&) { return E_NOTIMPL; }
  void SetBoundariesRelimitationMode(int) {}
  int GetBoundariesRelimitationMode() { return 1; }
  void SetTransitionalCornerMode(int) {}
  int GetTransitionalCornerMode() { return 1; }
  void AddOrientation(int) {}
  void RemoveOrientation(int) {}
  HRESULT GetDefaultSharpEdgeRemoval(int&) { return E_NOTIMPL; }
  HRESULT GetDefaultConicMode(int&) { return E_NOTIMPL; }
  HRESULT GetDefaultConicParameter(double&) { return E_NOTIMPL; }
  HRESULT SetDefaultConicMode(int*) { return E_NOTIMPL; }
  HRESULT SetDefaultConicParameter(double*) { return E_NOTIMPL; }
  HRESULT SetParting(const ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT GetParting(ZOVISpecObject_var&) { return E_NOTIMPL; }
  HRESULT SetTrackActivation(int) { return E_NOTIMPL; }
  int GetTrackActivation() { return 0; }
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
  HRESULT GetConicMode(int* oMode) {
    *oMode = 0;
    return S_OK;
  }
  int GetVarFilletValidation() { return 0; }
  void SetVarFilletValidation(int*) {}
  HRESULT SetChordalMode(int*) { return E_NOTIMPL; }
  HRESULT SetConicMode(int*) { return E_NOTIMPL; }
  HRESULT SetConicRatio(double*) { return E_NOTIMPL; }

  HRESULT GetEdges(ZOVListValZOVISpecObject_var& ioEdges) {
    // Appends from index 1 and keeps what the caller's list already holds.
    for (int i = 1; i <= FilletData().edges.Size(); ++i) ioEdges.Append(FilletData().edges[i]);
    return S_OK;
  }
  ZOVISpecObject_var GetFirstEdge() {
    // The size is tested first: a fillet without edges answers an empty handle instead of reading
    // element 1 of an empty list.
    return FilletData().edges.Size() ? FilletData().edges[1] : ZOVISpecObject_var();
  }
  int GetFilletType() { return FilletData().type; }
  double GetRadius() { return FilletData().radius; }
  // Only declared here, since the body needs Points(), which is defined further down.
  double GetRadiusValueAtPoint(const ZOVISpecObject_var& iPoint);
  ZOVListValZOVISpecObject_var* GetRadiusPoints() {
    // Null stands for "no radius points" on a constant fillet; a variable one gives a new list
    // even when it is empty.
    return FilletData().type ? new ZOVListValZOVISpecObject_var(FilletData().radiusPoints) : nullptr;
  }
  HRESULT GetFilletModificationLevel(unsigned short&) { return 0; }
  HRESULT GetChordalMode(int* oMode) {
    // The null test lets a caller leave the output out.
    if (oMode) *oMode = FilletData().chordal;
    return S_OK;
  }
  HRESULT GetSupportCell(const ZOVISpecObject_var&, ZOVCell*& oCell, ZOVTopData*) {
    oCell = FilletData().support;
    // The result follows the pointer, so setting support in a test is enough to switch the query
    // from failure to success.
    return oCell ? S_OK : E_FAIL;
  }
};
// Tied to "TstRoundFillet", which the catalog derives from EdgeFillet. The utilities therefore
// treat the feature as an edge fillet, while the two interfaces below are answered by this class.
ZOVImplementClass(TstEdgeFillet, CodeExtension, ZOVPrtShapeImpl, "TstRoundFillet");
ZOVImplementTIE(ZOVIEdgeFillet, TstEdgeFillet);
ZOVImplementTIE(ZOVIPrtEdgeFillet, TstEdgeFillet);


// A point on an edge: its data kept per position object.
struct TstPointData {
  ZOVMathPoint point;
  // Null describes a position that lies on no edge, a case that the tritangent test uses.
  ZOVEdge* edge = nullptr;
  ZOVISpecObject_var reference;
  // 1 or -1 in these tests; the orientation test sets -1 to tell its effect from that of the
  // marks.
  short orientation = 1;
  double radius = 0.0;  // as a radius point of a variable fillet
};
std::map<const ZOVBaseUnknown*, TstPointData>& Points() {
  // The key is the address of the base object, which says nothing once that object is gone. A
  // later feature could get the same address and inherit old data, which is why TearDown clears
  // the map.
  static std::map<const ZOVBaseUnknown*, TstPointData> m;
  return m;
}

double TstEdgeFillet::GetRadiusValueAtPoint(const ZOVISpecObject_var& iPoint) {
  // Uses find and not the index operator, so asking about an unknown point adds no entry. A null
  // point looks up the null key; both cases end in 0.0 unless an entry exists.
  auto it = Points().find(iPoint ? iPoint->GetBaseObject() : nullptr);
  return it == Points().end() ? 0.0 : it->second.radius;
}

class TstPointOnEdge : public ZOVBaseUnknown {
  // Position object of the ribbon tests. Its point, edge, reference and orientation come from the
  // entry that PointOn fills.
  ZOVDeclareClass;

 public:
  double GetRatio() { return 0.0; }
  HRESULT SetRatio(double) { return E_NOTIMPL; }
  int IsSamePoint(ZOVBaseUnknown*) { return 0; }
  HRESULT GetVersion(double&) { return E_NOTIMPL; }
  HRESULT SetVersion(double) { return E_NOTIMPL; }
  HRESULT GetPointOnCurve(ZOVPointOnCurve_var&, ZOVCurve_var&, ZOVEdge_var&, short&) { return E_NOTIMPL; }
  HRESULT GetEdgeOrientation(short&) { return E_NOTIMPL; }
  // The index operator creates a default entry on first use, so a position without data answers a
  // null edge, an empty reference and orientation 1.
  TstPointData& Data() { return Points()[GetImpl()->GetBaseObject()]; }
  ZOVISpecObject_var GetEdgeReference() { return Data().reference; }
  HRESULT GetPointOnEdge(ZOVMathPoint& oPoint, ZOVEdge*& oEdge, double& oParameter) {
    oPoint = Data().point;
    oEdge = Data().edge;
    // The parameter on the edge is a constant 0.0; a section is expected at the point itself, so
    // the tests place positions by coordinates.
    oParameter = 0.0;
    return S_OK;
  }
  HRESULT GetOrientationOnEdge(ZOVEdge*, short& oOrientation) {
    // The edge passed in is not looked at, because a position has one orientation in these tests.
    oOrientation = Data().orientation;
    return S_OK;
  }
};
ZOVImplementClass(TstPointOnEdge, CodeExtension, ZOVBaseUnknown, "TstPosition");
ZOVImplementTIE(ZOVIMfPointOnEdge, TstPointOnEdge);

// A surface-design point that lies on no curve.
class TstSketchPointExt : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPoint_var GetPointGeometry() {
    // Goes from the extension to its feature, on to the container and then to the geometry
    // factory. This works only after the fixture has set the factory as the geometric container.
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(container->GetGeometricContainer().get());
    return ZOVPoint_var(factory->CreateCartesianPoint(1, 1, 1));
  }
};
ZOVImplementClass(TstSketchPointExt, CodeExtension, ZOVBaseUnknown, "TstSketchPoint");
ZOVImplementTIE(ZOVILudPoint, TstSketchPointExt);

// A sewing on a support (context 1) is a shape, not a solid.
void OnSupport(const ZOVISpecObject_var& iSewing) {
  // Tests call this on sewings that must count as shapes before they use them as references for an
  // insertion.
  ZOVISpecAttrAccess_var(iSewing.get())->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingContext(), 1);
}

double Area(ZOVBody* iBody) {
  double area = 0.0;
  // The body is tested inside the loop condition, so a null body gives 0.0. Cells of dimension 2
  // are faces, which makes the cast hold.
  for (int i = 1; iBody && i <= iBody->GetNbCells(2); ++i) area += dynamic_cast<ZOVFace*>(iBody->GetCell(2, i))->GetArea();
  return area;
}

class ShapeUtilities : public FrameworkFixture {
 protected:
  void SetUp() override {
    // Must come first, as it creates the container that receives the factory below.
    FrameworkFixture::SetUp();
    _factory.Attach(ZOVGeoFactory::Create());
    _cont->SetGeometricContainer(_factory);
    // Held as a plain pointer with a reference of its own, which TearDown gives back by Release.
    _config = ZOVSoftwareConfiguration::CreateCurrent();
  }
  void TearDown() override {
    // Both stores hold handles to features of this container, so they are emptied before the
    // container is released at the end.
    FilletData() = TstFilletData();
    Points().clear();
    _config->Release();
    _factory = nullptr;
    FrameworkFixture::TearDown();
  }

  // A base feature holding a named solid, and a fillet after it (its body-in is that solid).
  ZOVISpecObject_var Base(ZOVBody* iSolid) {
    ZOVISpecObject_var base = Feature("TstForm", "Base");
    // Stores the solid as the result of the feature; the fillet inserted next then finds it as its
    // incoming body.
    EXPECT_EQ(S_OK, ZOVPrtGeneralBuildServices::StoreProcReport(base, iSolid));
    return base;
  }
  // The edge of the solid nearest to a point.
  static ZOVEdge* EdgeNear(ZOVBody* iSolid, const ZOVMathPoint& iPoint) {
    // The last argument is the cell dimension, 1 for edges. The cast gives null when no cell was
    // found, so a test can assert on the result.
    return dynamic_cast<ZOVEdge*>(ZOVMfFindNearestCell(iSolid, iPoint, 1));
  }
  ZOVISpecObject_var PointOn(ZOVEdge* iEdge, const ZOVMathPoint& iPoint, const ZOVISpecObject_var& iReference,
                             short iOrientation = 1) {
    // Left out of the tree on purpose: a position is passed in a list and must not become a
    // feature of the body.
    ZOVISpecObject_var p = Loose("TstPosition", "P");
    // The reference to the map entry stays valid while the fields are filled, since std::map does
    // not move its elements.
    TstPointData& d = Points()[p->GetBaseObject()];
    d.point = iPoint;
    d.edge = iEdge;
    d.reference = iReference;
    d.orientation = iOrientation;
    return p;
  }
  ZOVIShapeUtilities_var Utilities(const ZOVISpecObject_var& iFeature) { return Query<ZOVIShapeUtilities>(iFeature); }

  // A 10 x 20 x 5 box as the base feature, and an edge fillet after it.
  struct BoxAndFillet {
    ZOVBody* box;
    ZOVISpecObject_var base, fillet;
  };
  BoxAndFillet FilletOnBox() {
    // The order matters: the base is inserted first and the fillet after it, so that the box is
    // what the fillet works on.
    ZOVBody* box = geotest::Box(_factory, 0, 0, 0, 10, 20, 5);
    ZOVISpecObject_var base = Base(box);
    return {box, base, Feature("TstRoundFillet", "Fillet")};
  }
  static ZOVRawCollint Marks(std::initializer_list<int> iMarks) {
    ZOVRawCollint marks;
    for (int mark : iMarks) marks.Append(mark);
    return marks;
  }

  // The error of class E a ribbon build throws; caught is false when it throws none.
  struct Thrown {
    // Stays false when nothing is thrown, which lets a test tell a missing error from one with a
    // wrong key.
    bool caught = false;
    std::string key, file;
    int id = 0;
  };
  template <class E>
  Thrown RibbonError(const ZOVISpecObject_var& iFillet, ZOVListValZOVISpecObject_var& iPositions, ZOVRawCollint& iMarks,
                     int iMode, ZOVListPtrZOVBody& ioBodies) {
    // Catches class E; a test must therefore name the class it expects, as the input errors of
    // fillets and of closing use different ones here.
    Thrown thrown;
    ZOVRawCollint orientations;
    ZOVTry { Utilities(iFillet)->BuildFilletRibbonBodies(iPositions, iMarks, _config, 0, ioBodies, orientations, iMode); }
    ZOVCatch(E, e) {
      thrown.caught = true;
      // Key and file are copied into strings while the error still exists, because Flush below
      // disposes of it.
      thrown.key = e->GetNLSMessageId();
      thrown.file = e->GetFile();
      thrown.id = e->GetId();
      e->Flush();
    }
    ZOVEndTry;
    return thrown;
  }

  ZOVGeoFactory_var _factory;
  ZOVSoftwareConfiguration* _config = nullptr;
};

// --- registration --------------------------------------------------------------------------------------

TEST_F(ShapeUtilities, AnswersOnEveryModifyingType) {
  const char* types[] = {"Draft", "EdgeFillet", "FaceFillet", "CloseSurface", "ThickSurface", "Add", "Shell",
                         "CircPattern", "RectPattern", "UserPattern", "SewSurface", "Thickness", "RemoveFace",
                         "Chamfer", "Defeaturing", "Align", "Split"};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    // The features are not inserted: the interface depends on the type alone. "Fillet" and
    // "BooleanOperation" are covered through derived types such as EdgeFillet and Add.
    EXPECT_TRUE(Utilities(Loose(type, type)) != NULL_var);
  }
  // A pad adds material without modifying an incoming body and is not among the registered types.
  EXPECT_TRUE(Utilities(Loose("Pad", "Pad")) == NULL_var);
  ZOVMetaClass* meta = fct_LookupMetaObject("ZOVPrtShapeUtilities");
  ASSERT_NE(nullptr, meta);
  // The size pins the list together with its first and last entry; the full order is compared in
  // RegistrationTest.cpp.
  ASSERT_EQ(19u, meta->GetLateTypes().size());
  EXPECT_STREQ("Draft", meta->GetFirstLateType());
  EXPECT_STREQ("Split", meta->GetLateTypes().back()->IsA());
  // These three are not instantiated above, so their link is checked on the meta-class instead.
  for (const char* type : {"LudDraft", "AutoFillet", "AutoDraft"})
    EXPECT_TRUE(meta->Extends(fct_LookupMetaObject(type))) << type;
}

// --- fillet ribbon bodies ---------------------------------------------------------------------------

TEST_F(ShapeUtilities, ConstantAndChordalRibbonsAreTheFilletsCrossSection) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* edge = EdgeNear(box, ZOVMathPoint(5, 0, 5));  // the top front edge, along x
  ASSERT_NE(nullptr, edge);
  // The edge is needed twice: as a cell for the position and as a specification that names it in
  // the result of the base.
  ZOVISpecObject_var edgeRef = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 0, 5), 1);
  ASSERT_TRUE(edgeRef != NULL_var);
  FilletData().edges.Append(edgeRef);

  struct Case {
    int chordal;
    // The value is what the fillet answers as its radius, and the second number is the true radius
    // expected. On a right angle a round of radius r has the chord r times the square root of 2,
    // so a chord of 1.414 must give radius 1.
    double value, radius;
  } cases[] = {{0, 1.0, 1.0}, {0, 2.0, 2.0}, {1, std::sqrt(2.0), 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chordal << " " << c.value);
    FilletData().radius = c.value;
    FilletData().chordal = c.chordal;
    // New lists for each case, since the call appends to the bodies and orientations it is given.
    ZOVListValZOVISpecObject_var positions;
    positions.Append(PointOn(edge, ZOVMathPoint(4, 0, 5), edgeRef));
    // The marks run parallel to the positions and must have the same length.
    ZOVRawCollint marks = Marks({0});
    ZOVListPtrZOVBody bodies;
    ZOVRawCollint orientations;
    ASSERT_EQ(S_OK, Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, 1, bodies, orientations, 0));
    ASSERT_EQ(1, bodies.Size());
    ZOVBody* ribbon = bodies[1];
    // One face means that the section is flat and in one piece.
    EXPECT_EQ(1, ribbon->GetNbCells(2));
    // Square of the radius less the quarter disc, in the plane x = 4.
    EXPECT_NEAR(c.radius * c.radius * (1 - kPi / 4), Area(ribbon), 1e-3);
    ZOVMathBox bb = ribbon->GetBoundingBox();
    // Low and high x are equal: the section has no thickness along the edge and lies exactly at
    // the position's point.
    EXPECT_NEAR(4.0, bb.GetLow().GetX(), 1e-6);
    EXPECT_NEAR(4.0, bb.GetHigh().GetX(), 1e-6);
    // The section reaches one radius from the edge along y, and its top stays on the top face at z
    // = 5.
    EXPECT_NEAR(c.radius, bb.GetHigh().GetY() - bb.GetLow().GetY(), 1e-6);
    EXPECT_NEAR(5.0, bb.GetHigh().GetZ(), 1e-6);
    ASSERT_EQ(1, orientations.Size());
    // Flag 1 asks for orientations; mark 0 in mode 0 gives 1.
    EXPECT_EQ(1, orientations[1]);
  }
}

TEST_F(ShapeUtilities, VariableRadiusTakesThePointsOnTheEdge) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* front = EdgeNear(box, ZOVMathPoint(5, 0, 5));
  ZOVEdge* back = EdgeNear(box, ZOVMathPoint(5, 20, 5));
  ZOVISpecObject_var frontRef = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 0, 5), 1);
  ZOVISpecObject_var backRef = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 20, 5), 1);
  // Makes the fillet variable, so the radius is taken from the radius points and
  // FilletData().radius no longer matters.
  FilletData().type = 1;
  ZOVISpecObject_var onFront = PointOn(front, ZOVMathPoint(2, 0, 5), frontRef);
  ZOVISpecObject_var onBack = PointOn(back, ZOVMathPoint(2, 20, 5), backRef);
  // Radii are kept with the points, where GetRadiusValueAtPoint reads them.
  Points()[onFront->GetBaseObject()].radius = 1.0;
  Points()[onBack->GetBaseObject()].radius = 2.0;

  // Datum points (zero-dimension results) lie on the edge when they project onto it.
  auto datum = [&](double x, double y, double z, double iRadius) {
    ZOVISpecObject_var p = ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(_cont), _factory, ZOVMathPoint(x, y, z));
    EXPECT_TRUE(p != NULL_var);
    // A datum point gets an entry in Points() for its radius alone; whether it lies on the edge is
    // found from its geometry.
    Points()[p->GetBaseObject()].radius = iRadius;
    return p;
  };
  // The second one lies on the top face but 10 away from the front edge. Its radius of 3 is larger
  // than the others, so it would show in the area if it were taken by mistake.
  ZOVISpecObject_var datumOnFront = datum(8, 0, 5, 1.5), datumInside = datum(8, 10, 5, 3.0);
  struct Case {
    std::vector<ZOVISpecObject_var> points;
    // The largest radius is used, with no interpolation. In the third case the points at x = 2 and
    // x = 8 have 1.0 and 1.5; a linear law would give about 1.33 at x = 6, while 1.5 is expected.
    double radius;
  } cases[] = {{{onFront, onBack}, 1.0},                // the largest radius on the front edge
               {{onBack}, 2.0},                         // none on it: the largest of all
               {{onFront, datumOnFront, onBack}, 1.5},  // the datum point on it is larger
               {{onFront, datumInside}, 1.0}};          // the one off it is not taken
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    // The list is shared by the cases, so the points of the previous one are removed first.
    FilletData().radiusPoints.RemoveAll();
    for (const auto& p : c.points) FilletData().radiusPoints.Append(p);
    ZOVListValZOVISpecObject_var positions;
    positions.Append(PointOn(front, ZOVMathPoint(6, 0, 5), frontRef));
    ZOVRawCollint marks = Marks({0});
    ZOVListPtrZOVBody bodies;
    ZOVRawCollint orientations;
    ASSERT_EQ(S_OK, Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, 0, bodies, orientations, 0));
    ASSERT_EQ(1, bodies.Size());
    // The expected areas are about 0.215, 0.858, 0.483 and 0.215, far enough apart for the
    // tolerance to tell the chosen radii from each other.
    EXPECT_NEAR(c.radius * c.radius * (1 - kPi / 4), Area(bodies[1]), 1e-3);
  }
}

TEST_F(ShapeUtilities, OrientationsFollowMarksFlagAndMode) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* edge = EdgeNear(box, ZOVMathPoint(5, 0, 5));
  ZOVISpecObject_var edgeRef = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 0, 5), 1);
  ZOVListValZOVISpecObject_var positions;
  positions.Append(PointOn(edge, ZOVMathPoint(3, 0, 5), edgeRef, -1));
  positions.Append(ZOVISpecObject_var());  // a null position yields nothing
  positions.Append(PointOn(edge, ZOVMathPoint(7, 0, 5), edgeRef, -1));
  // The empty position uses up its mark: the third position takes the third mark, 1, and not the
  // second.
  ZOVRawCollint marks = Marks({0, 0, 1});

  struct Case {
    int flag, mode;
    // In mode 0 marks 0 and 1 give 1 and -1, whatever orientation the positions have. Mode 1 gives
    // the opposite signs here, where both positions have orientation -1. With flag 0 nothing is
    // appended.
    std::vector<int> expected;
  } cases[] = {{1, 0, {1, -1}}, {1, 1, {-1, 1}}, {0, 1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flag << " " << c.mode);
    ZOVListPtrZOVBody bodies;
    ZOVRawCollint orientations;
    orientations.Append(9);  // appended to, never cleared
    ASSERT_EQ(S_OK, Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, c.flag, bodies,
                                                                orientations, c.mode));
    // The bodies do not depend on the flag: two are built even when no orientation is asked for.
    EXPECT_EQ(2, bodies.Size());
    ASSERT_EQ(1 + (int)c.expected.size(), orientations.Size());
    // The list counts from 1 and its first place holds the 9, so expected[0] is compared with
    // orientations[2].
    for (size_t k = 0; k < c.expected.size(); ++k) EXPECT_EQ(c.expected[k], orientations[(int)k + 2]);
  }
}

TEST_F(ShapeUtilities, BadListsAndMissingConfigurationAppendNothing) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* edge = EdgeNear(box, ZOVMathPoint(5, 0, 5));
  ZOVListValZOVISpecObject_var positions;
  positions.Append(PointOn(edge, ZOVMathPoint(3, 0, 5), ZOVISpecObject_var()));
  ZOVRawCollint marks = Marks({0}), noMarks;
  ZOVListPtrZOVBody bodies;
  ZOVRawCollint orientations;
  ZOVIShapeUtilities_var utilities = Utilities(fillet);
  // One position against no marks: the lengths are compared before any work, so no body is built.
  EXPECT_EQ(E_FAIL, utilities->BuildFilletRibbonBodies(positions, noMarks, _config, 1, bodies, orientations, 0));
  // Here the lengths agree, so the failure comes from the missing configuration alone.
  EXPECT_EQ(E_FAIL, utilities->BuildFilletRibbonBodies(positions, marks, nullptr, 1, bodies, orientations, 0));
  EXPECT_EQ(0, bodies.Size());
  EXPECT_EQ(0, orientations.Size());
  ZOVListValZOVISpecObject_var none;
  // Two empty lists have equal lengths, which makes this a success without result and not an
  // error.
  EXPECT_EQ(S_OK, utilities->BuildFilletRibbonBodies(none, noMarks, _config, 1, bodies, orientations, 0));
  EXPECT_EQ(0, bodies.Size());
}

TEST_F(ShapeUtilities, InvalidEdgeStopsTheLoopAndRaisesPrtFilletInp42) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* edge = EdgeNear(box, ZOVMathPoint(5, 0, 5));
  ZOVISpecObject_var good = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 0, 5), 1);
  ZOVISpecObject_var broken = ZOVMfCreateBRep(base, ZOVUnicodeString("NoSuchEdge"), MfBRepKindRedge);
  // Makes sure that the made-up name really gives an invalid edge; otherwise the test could pass
  // or fail for another reason.
  ASSERT_EQ(0, ZOVIMfBRep_var(broken.get())->IsValid(NULL_var));
  ZOVListValZOVISpecObject_var positions;
  positions.Append(PointOn(edge, ZOVMathPoint(3, 0, 5), good));
  // Placed between two good positions to show both sides: the body before it is kept and the one
  // after it is not built.
  positions.Append(PointOn(edge, ZOVMathPoint(5, 0, 5), broken));
  positions.Append(PointOn(edge, ZOVMathPoint(7, 0, 5), good));
  ZOVRawCollint marks = Marks({0, 0, 0});
  ZOVListPtrZOVBody bodies;
  // The bodies list is passed by reference and filled as the loop goes, so its content can be
  // checked after the error.
  Thrown thrown = RibbonError<ZOVPrtFilletInputError>(fillet, positions, marks, 0, bodies);
  EXPECT_TRUE(thrown.caught);
  EXPECT_EQ("PrtFilletInp42", thrown.key);
  EXPECT_EQ(0x20042, thrown.id);
  EXPECT_EQ("PymFeature/PRTSHAPE.m/src/ZOVPrtShapeUtilities", thrown.file);
  EXPECT_EQ(1, bodies.Size());  // the first position's body stays
}

TEST_F(ShapeUtilities, SectionWithoutFilletIsAbsorbedWithEarlierBodiesKept) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* edge = EdgeNear(box, ZOVMathPoint(5, 0, 5));
  ZOVListValZOVISpecObject_var positions;
  positions.Append(PointOn(edge, ZOVMathPoint(3, 0, 5), ZOVISpecObject_var()));
  // The point lies outside the box, whose edge ends at x = 10, so the plane through it cuts no
  // round.
  positions.Append(PointOn(edge, ZOVMathPoint(500, 0, 5), ZOVISpecObject_var()));  // far from the edge
  positions.Append(PointOn(edge, ZOVMathPoint(7, 0, 5), ZOVISpecObject_var()));
  ZOVRawCollint marks = Marks({0, 0, 0});
  ZOVListPtrZOVBody bodies;
  ZOVRawCollint orientations;
  // Unlike an invalid edge, a section that cannot be built does not reach the caller as an error
  // but as E_FAIL. The third position is not built, as the count of 1 shows.
  EXPECT_EQ(E_FAIL, Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, 1, bodies, orientations, 0));
  EXPECT_EQ(1, bodies.Size());
  EXPECT_EQ(1, orientations.Size());
}

TEST_F(ShapeUtilities, SketchPointOffCurveIsRefusedBelowMode2) {
  BoxAndFillet onBox = FilletOnBox();
  ZOVListValZOVISpecObject_var positions;
  // The point is a point object without any curve under it, which is what modes 0 and 1 refuse.
  positions.Append(Loose("TstSketchPoint", "Pt"));
  ZOVRawCollint marks = Marks({0});
  struct Case {
    int mode;
    const char* key;
    int id;
  } cases[] = {{0, "PrtCloseInp1", 0x20001},
               {1, "PrtCloseInp1", 0x20001},
               {2, "PrtFilletInp27", 0x20027}};  // mode 2 accepts it: the support cell must carry an edge of it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ZOVListPtrZOVBody bodies;
    // FilletData().support is null in this test, so the fillet's support-cell query answers E_FAIL
    // if it is asked.
    Thrown thrown = RibbonError<ZOVPrtCloseInputError>(onBox.fillet, positions, marks, c.mode, bodies);
    EXPECT_TRUE(thrown.caught);
    EXPECT_EQ(c.key, thrown.key);
    EXPECT_EQ(c.id, thrown.id);
  }
}

// A datum point is a zero-dimension result: its section is the fillet's at its vertex, on the edge
// the fillet's support-cell query finds, and one whose cell carries no edge of the fillet is refused.
TEST_F(ShapeUtilities, ADatumPointIsASectionAtItsVertex) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVEdge* edge = EdgeNear(box, ZOVMathPoint(5, 0, 5));
  ZOVISpecObject_var edgeRef = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 0, 5), 1);
  ASSERT_TRUE(edgeRef != NULL_var);
  // The fillet must know the edge, because the cell found for the datum point is compared with the
  // fillet's own edges.
  FilletData().edges.Append(edgeRef);
  FilletData().radius = 2.0;
  ZOVListValZOVISpecObject_var positions;
  positions.Append(ZOVLudDatumElements::CreatePoint(static_cast<ZOVIContainer*>(_cont), _factory, ZOVMathPoint(4, 0, 5)));
  ASSERT_TRUE(positions[1] != NULL_var);
  ZOVRawCollint marks = Marks({0});

  // A datum point has no edge of its own; the support-cell query is made to answer the front edge.
  FilletData().support = edge;
  ZOVListPtrZOVBody bodies;
  ZOVRawCollint orientations;
  ASSERT_EQ(S_OK, Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, 0, bodies, orientations, 0));
  ASSERT_EQ(1, bodies.Size());
  EXPECT_EQ(1, bodies[1]->GetNbCells(2));
  // The radius is 2, so the area is 4 times 0.2146, about 0.858.
  EXPECT_NEAR(4 * (1 - kPi / 4), Area(bodies[1]), 1e-3);
  ZOVMathBox bb = bodies[1]->GetBoundingBox();
  EXPECT_NEAR(4.0, bb.GetLow().GetX(), 1e-6);
  EXPECT_NEAR(4.0, bb.GetHigh().GetX(), 1e-6);

  // The top back edge is no edge of the fillet.
  FilletData().support = EdgeNear(box, ZOVMathPoint(5, 20, 5));
  ZOVListPtrZOVBody none;
  Thrown thrown = RibbonError<ZOVPrtCloseInputError>(fillet, positions, marks, 0, none);
  EXPECT_TRUE(thrown.caught);
  EXPECT_EQ("PrtFilletInp27", thrown.key);
  // The error comes before the body is appended, so the list stays empty.
  EXPECT_EQ(0, none.Size());
}

TEST_F(ShapeUtilities, TritangentRibbonOfARib) {
  // A slab with a rib of width 2 on top: the tritangent fillet rounds the rib's top.
  ZOVBody* slab = geotest::Box(_factory, 0, 0, 0, 10, 20, 5);
  ZOVBody* rib = geotest::Box(_factory, 4, 0, 5, 6, 20, 10);
  ZOVListPtrZOVBody tools;
  tools.Append(rib);
  // The union turns slab and rib into one solid, in which the flanks at x = 4 and x = 6 and the
  // top at z = 10 are separate faces.
  ZOVBody* part = geotest::RunAndTake(ZOVCreateDynBoolean(_factory, nullptr, ZOVBooleanUnion, slab, tools));
  ASSERT_NE(nullptr, part);
  ZOVISpecObject_var base = Base(part);
  ZOVISpecObject_var fillet = Feature("TritangentFillet", "Tri");
  ZOVISpecObject_var faces[3] = {ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(4, 10, 8), 2),
                                 ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(6, 10, 8), 2),
                                 ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 10, 10), 2)};
  for (auto& f : faces) ASSERT_TRUE(f != NULL_var);
  ZOVITritangentFillet_var tritangent(fillet.get());
  ASSERT_TRUE(tritangent != NULL_var);
  // The two flanks are the supports and the top is the face to be replaced. With the flanks 2
  // apart, the round that touches all three has radius 1.
  tritangent->SetFace1(ZOVIMfBRep_var(faces[0].get()));
  tritangent->SetFace2(ZOVIMfBRep_var(faces[1].get()));
  tritangent->SetRemoveFace(ZOVIMfBRep_var(faces[2].get()));

  // A position without edge gives nothing until a face vertex was met in the call.
  ZOVISpecObject_var vertex = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(4, 0, 10), 0);
  ASSERT_TRUE(vertex != NULL_var);
  ZOVEdge* topEdge = EdgeNear(part, ZOVMathPoint(4, 10, 10));
  ZOVListValZOVISpecObject_var positions;
  // Put before the vertex on purpose: it has no edge and gives no body. The similar position after
  // the vertex does, so the order of this list is what the test is about.
  positions.Append(PointOn(nullptr, ZOVMathPoint(5, 10, 10), ZOVISpecObject_var()));
  positions.Append(vertex);
  positions.Append(PointOn(nullptr, ZOVMathPoint(5, 12, 10), ZOVISpecObject_var()));
  // Has an edge, so it does not depend on the vertex that came before it.
  positions.Append(PointOn(topEdge, ZOVMathPoint(4, 14, 10), ZOVISpecObject_var()));
  ZOVRawCollint marks = Marks({0, 0, 0, 0});
  ZOVListPtrZOVBody bodies;
  ZOVRawCollint orientations;
  ASSERT_EQ(S_OK, Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, 0, bodies, orientations, 0));
  // Four positions, less the first one, which was skipped without an error.
  ASSERT_EQ(3, bodies.Size());  // the vertex, and both later positions
  // Starts at 2 because the first body belongs to the vertex and is checked by the count alone.
  for (int k = 2; k <= 3; ++k) {
    // The round's section: the half disc of radius 1 over the chord at z = 9, one face.
    EXPECT_NEAR(kPi / 2.0, Area(bodies[k]), 1e-3) << k;
    EXPECT_EQ(1, bodies[k]->GetNbDomains());
    ZOVMathBox bb = bodies[k]->GetBoundingBox();
    EXPECT_NEAR(4.0, bb.GetLow().GetX(), 1e-6);
    EXPECT_NEAR(6.0, bb.GetHigh().GetX(), 1e-6);
    EXPECT_NEAR(9.0, bb.GetLow().GetZ(), 1e-6);
    EXPECT_NEAR(10.0, bb.GetHigh().GetZ(), 1e-6);
    // No extent along y: the section stands across the rib.
    EXPECT_NEAR(bb.GetLow().GetY(), bb.GetHigh().GetY(), 1e-6);
  }
}

TEST_F(ShapeUtilities, ReferenceSurfaceAndOtherBodies) {
  auto [box, base, fillet] = FilletOnBox();
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(base, ZOVMathPoint(5, 10, 5), 2);
  ASSERT_TRUE(top != NULL_var);
  ZOVListValZOVISpecObject_var positions;
  // A face reference is treated as a reference surface and gives a piece of its plane, not the
  // bounded face.
  positions.Append(top);
  positions.Append(base);  // any other object: its first body
  ZOVRawCollint marks = Marks({1, 0});
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    ZOVListPtrZOVBody bodies;
    ZOVRawCollint orientations;
    ASSERT_EQ(S_OK,
              Utilities(fillet)->BuildFilletRibbonBodies(positions, marks, _config, 1, bodies, orientations, mode));
    ASSERT_EQ(2, bodies.Size());
    // The face's plane as far as a plane of the factory reaches: a square of 2 x 10^4 around the
    // surface's origin, in the face's plane, holding the face.
    EXPECT_NEAR(4.0e8, Area(bodies[1]), 1.0);
    EXPECT_EQ(1, bodies[1]->GetNbCells(2));
    const ZOVMathBox skinBox = bodies[1]->GetBoundingBox();
    EXPECT_NEAR(5.0, skinBox.GetLow().GetZ(), 1e-6);
    EXPECT_NEAR(5.0, skinBox.GetHigh().GetZ(), 1e-6);
    // The limits leave 1000 of the half side of 10000 as a margin, since the origin of the plane
    // within the face is not checked exactly.
    EXPECT_LT(skinBox.GetLow().GetX(), -9.0e3);
    EXPECT_GT(skinBox.GetHigh().GetY(), 9.0e3);
    // 10 times 20 times 5: the whole box is there, whether it is the same body or a newly
    // assembled one.
    EXPECT_NEAR(1000.0, geotest::Volume(bodies[2]), 1e-6);
    EXPECT_EQ(mode != 0, bodies[2] == box);  // mode 0 assembles a new body
    ASSERT_EQ(2, orientations.Size());
    EXPECT_EQ(-1, orientations[1]);  // the mark, times the face's orientation in its shell
  }
}

// --- previous body and insertion ---------------------------------------------------------------------

TEST_F(ShapeUtilities, SetPreviousBodyAnswersZero) {
  ZOVBody* box = geotest::Box(_factory, 0, 0, 0, 10, 20, 5);
  ZOVISpecObject_var base = Base(box);
  ZOVISpecObject_var shell = Feature("Shell", "Shell");
  ZOVIShapeUtilities_var utilities = Utilities(shell);
  // Tries a feature, then a body, then neither, and each answers S_OK; the null arguments are
  // accepted too.
  EXPECT_EQ(S_OK, utilities->SetPreviousBody(base, NULL_var, 1));
  EXPECT_EQ(S_OK, utilities->SetPreviousBody(NULL_var, ZOVBaseUnknown_var(box), 0));
  EXPECT_EQ(S_OK, utilities->SetPreviousBody(NULL_var, NULL_var, 0));
}

TEST_F(ShapeUtilities, InsertionWithASolidReferenceGoesToTheProceduralView) {
  ZOVISpecObject_var base = Feature("TstForm", "Base");
  ZOVISpecObject_var shell = Loose("Shell", "Shell");
  // The base lies in the main body, so its father and the current feature below show that the
  // shell was really inserted and not just accepted.
  EXPECT_EQ(S_OK, Utilities(shell)->InsertIntoValidTool(ZOVBaseUnknown_var(base.get()), 0));
  EXPECT_TRUE(shell->GetFather() == MainBody());
  EXPECT_TRUE(_part->GetCurrentFeature() == shell);
  // A reference without 3D behaviour is refused.
  ZOVISpecObject_var other = Loose("Shell", "Other");
  EXPECT_EQ(E_FAIL, Utilities(other)->InsertIntoValidTool(ZOVBaseUnknown_var(Loose("TstPlain", "X").get()), 1));
  // A refusal must leave the feature out of the tree, so that the caller can try another
  // reference.
  EXPECT_TRUE(other->GetFather() == NULL_var);
}

TEST_F(ShapeUtilities, ShapeReferenceGoesIntoTheCurrentSet) {
  ZOVISpecObject_var set = _part->CreateTool("OrderedGeometricalSet");
  // The set is passed as the place to insert after, which puts the sewing inside it and not in the
  // main body.
  ZOVISpecObject_var first = Feature("SewSurface", "First", set);
  ZOVISpecObject_var second = Feature("SewSurface", "Second", set);
  // Must come before the insertion below: as a solid, the reference would send the split to the
  // procedural view.
  OnSupport(first);
  OnSupport(second);
  // Moves the current position back to the first sewing. Otherwise the split would follow the
  // second one, and the test could not tell "after the current feature" from "at the end".
  _part->SetCurrentFeature(first);
  ZOVISpecObject_var split = Loose("Split", "Split");
  EXPECT_EQ(S_OK, Utilities(split)->InsertIntoValidTool(ZOVBaseUnknown_var(first.get()), 1));
  EXPECT_TRUE(split->GetFather() == set);
  ZOVIDescendants_var children(set.get());
  // Positions count from 1: first is 1, split 2, and second moves to 3.
  EXPECT_EQ(2, children->GetPosition(split));  // right after the current feature
  EXPECT_TRUE(_part->GetCurrentFeature() == split);
}

TEST_F(ShapeUtilities, HybridBodyRefusedInMode4) {
  ZOVISpecObject_var hybrid = _part->CreateTool("HybridBody");
  ZOVISpecObject_var surface = Feature("SewSurface", "Surface", hybrid);
  OnSupport(surface);
  ZOVISpecObject_var split = Loose("Split", "Split");
  // The same reference is accepted in mode 1 below, so the refusal comes from the mode and not
  // from the surface.
  EXPECT_EQ(E_FAIL, Utilities(split)->InsertIntoValidTool(ZOVBaseUnknown_var(surface.get()), 4));
  // Checked between the calls because the same split is used again; it must still be free for the
  // last one.
  EXPECT_TRUE(split->GetFather() == NULL_var);
  // With no reference the hybrid set is still where the part currently works, and mode 4 refuses
  // it as well.
  EXPECT_EQ(E_FAIL, Utilities(split)->InsertIntoValidTool(NULL_var, 4));
  EXPECT_EQ(S_OK, Utilities(split)->InsertIntoValidTool(ZOVBaseUnknown_var(surface.get()), 1));
  EXPECT_TRUE(split->GetFather() == hybrid);
}

TEST_F(ShapeUtilities, WithoutReferenceAndValidToolTheFeatureGoesToTheProceduralView) {
  Feature("TstForm", "Base");  // the main body is current: no geometrical set anywhere
  // No set takes the feature: a success only with the feature in the tree, at the current position.
  for (int mode : {1, 4}) {
    SCOPED_TRACE(mode);
    ZOVISpecObject_var split = Loose("Split", "Split");
    // The result alone would not be enough: the father is checked after it, so a success without
    // insertion fails the test.
    EXPECT_EQ(S_OK, Utilities(split)->InsertIntoValidTool(NULL_var, mode));
    EXPECT_TRUE(split->GetFather() == MainBody());
  }
  // A new feature for each mode, since one that is already in the tree would satisfy the father
  // check before the call.
  ZOVISpecObject_var split = Loose("Split", "Split");
  // Any other mode: the procedural view.
  EXPECT_EQ(S_OK, Utilities(split)->InsertIntoValidTool(NULL_var, 2));
  EXPECT_TRUE(split->GetFather() == MainBody());
}

TEST_F(ShapeUtilities, ValidateInsertion) {
  ZOVISpecObject_var solid = Feature("Shell", "Shell");
  EXPECT_EQ(S_OK, Utilities(solid)->ValidateInsertion());  // a solid is always valid
  ZOVISpecObject_var set = _part->CreateTool("OrderedGeometricalSet");
  Feature("SewSurface", "Sew", set);
  // Both sewings are in an ordered set, and the second follows the first, which is a valid place
  // for it.
  ZOVISpecObject_var next = Feature("SewSurface", "Next", set);
  EXPECT_EQ(S_OK, Utilities(next)->ValidateInsertion());
}

}  // namespace
