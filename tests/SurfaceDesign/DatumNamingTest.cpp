// Datum elements name the body they hold as a feature names its result: each cell of it decodes into
// an access listing that one cell, the datum's scope has a node for each of them, its geometry access
// gives its faces, and a reference to one of its faces finds the face again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "ZOVBRepDecode.h"
#include "ZOVBrpScope.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVILudFactory.h"
#include "ZOVLudDatumElements.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtElementGeometry.h"

namespace {

struct Datums : padfix::PadPart {
  ZOVBaseUnknown* Here() const { return static_cast<ZOVIContainer*>(Container()); }
  static ZOVBody* BodyOf(const ZOVISpecObject_var& iDatum) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iDatum->GetImplementationValue("ZOVBody"));
    return bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  }
  // The key of the internal error decoding the cell in the datum throws, "" when it decodes; the
  // access made.
  static std::string Decode(ZOVCell* iCell, const ZOVISpecObject_var& iDatum, ZOVIBRepAccess_var& oAccess) {
    std::string key;
    ZOVTry { oAccess = ZOVBRepDecode(iCell, iDatum.get()); }
    ZOVCatch(ZOVReportInternalError, e) {
      key = e->GetMsgId();
      e->Flush();
    }
    ZOVEndTry;
    return key;
  }
};

}  // namespace

// Every cell of a datum's body, whatever its kind, decodes (in the datum and in its body) into an
// access listing exactly that cell; the datum's scope and its geometry access see them all.
TEST(DatumNaming, EveryCellOfADatumDecodesIntoItself) {
  const struct {
    const char* name;
    std::function<ZOVISpecObject_var(Datums&)> make;
    int faces, edges, vertices;
  } cases[] = {
      {"a plane",
       [](Datums& p) {
         return ZOVLudDatumElements::CreatePlane(p.Here(), p.Factory(), ZOVMathPoint(1, 2, 3), ZOVMathVector(0, 1, 1), 20);
       },
       1, 4, 4},
      {"a line",
       [](Datums& p) {
         return ZOVLudDatumElements::CreateLine(p.Here(), p.Factory(), ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), 5);
       },
       0, 1, 2},
      {"a point",
       [](Datums& p) { return ZOVLudDatumElements::CreatePoint(p.Here(), p.Factory(), ZOVMathPoint(4, 5, 6)); }, 0, 0,
       1},
      {"an extruded surface of two faces",
       [](Datums& p) {
         ZOVISketch_var s = p.Sketch();
         padfix::Line(s, 0, 0, 10, 0);
         padfix::Line(s, 10, 0, 10, 10);
         EXPECT_EQ(0, ZOVISpecObject_var(s.get())->Update(NULL_var));
         return ZOVLudDatumElements::CreateExtrudedSurface(p.Here(), p.Factory(), padfix::BodyOut(ZOVISpecObject_var(s.get())),
                                                           ZOVMathVector(0, 0, 1), 5, 0);
       },
       2, 7, 6},
      {"a datum of the surface-design factory given its body later",
       [](Datums& p) {
         ZOVISpecObject_var datum = ZOVILudFactory_var(p.Here())->CreateDatum();
         // The body of another datum plane, which lets it go.
         ZOVISpecObject_var plane =
             ZOVLudDatumElements::CreatePlane(p.Here(), p.Factory(), ZOVMathPoint(0, 0, 7), ZOVMathVector(0, 0, 1), 3);
         ZOVBody_var body(Datums::BodyOf(plane));
         EXPECT_EQ(S_OK, ZOVIMfScopeAccess_var(plane.get())->DeleteScope());
         EXPECT_EQ(nullptr, ZOVIMfScopeAccess_var(datum.get())->GetScope()) << "no body yet";
         EXPECT_EQ(S_OK, ZOVIMfScopeAccess_var(datum.get())->CreateScopeAndNodes(body.get()));
         return datum;
       },
       1, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Datums part;
    ZOVISpecObject_var datum = c.make(part);
    ASSERT_TRUE(datum != NULL_var);
    ZOVBody* body = Datums::BodyOf(datum);
    ASSERT_NE(nullptr, body);
    const int counts[3] = {c.vertices, c.edges, c.faces};
    for (int dim = 0; dim <= 2; ++dim) {
      ASSERT_EQ(counts[dim], body->GetNbCells(dim)) << "dimension " << dim;
      for (int k = 1; k <= counts[dim]; ++k) {
        ZOVCell* cell = body->GetCell(dim, k);
        ZOVIBRepAccess_var access;
        ASSERT_EQ("", Datums::Decode(cell, datum, access)) << "dimension " << dim << ", cell " << k;
        ASSERT_TRUE(access != NULL_var);
        EXPECT_EQ(dim, access->GetDimension());
        EXPECT_TRUE(access->GetFeature() == datum);
        ZOVListPtrZOVCell cells;
        ASSERT_EQ(S_OK, access->GetCells(cells));
        ASSERT_EQ(1, cells.Size());
        EXPECT_TRUE(cells[1]->IsSameCell(cell));
        for (ZOVCell* found : cells) found->Release();
        ZOVIBRepAccess_var inBody = ZOVBRepDecode(part.Here(), cell, body);
        ASSERT_TRUE(inBody != NULL_var) << "found in its body through the part";
        EXPECT_TRUE(inBody->GetFeature() == datum);
        EXPECT_EQ(access->GetCellName(), inBody->GetCellName());
      }
    }
    ZOVIMfScopeAccess_var scopes(datum.get());
    ASSERT_TRUE(scopes);
    ZOVBrpScope* scope = scopes->GetScope();
    ASSERT_NE(nullptr, scope);
    EXPECT_EQ(c.faces + c.edges + c.vertices, scope->GetNbNodes(0));
    EXPECT_EQ(c.faces, scope->GetNbNodes(3));
    for (const ZOVBrpNode& node : scope->GetListOfGNNodes()) EXPECT_EQ(MfNodeCreated, node.reportType) << node.name;
    ZOVListValZOVBaseUnknown_var accesses;
    ZOVIMfGeometryAccess_var geometry(datum.get());
    ASSERT_TRUE(geometry);
    EXPECT_EQ(c.faces + c.edges + c.vertices, geometry->GetBReps(0, accesses));
  }
}

// A reference to a datum plane's face finds the face; a new body given to the datum is named in its
// turn (the former body's cells no longer decode), and a datum whose scope is deleted holds no result.
TEST(DatumNaming, ADatumsNamesFollowTheBodyItHolds) {
  Datums part;
  ZOVISpecObject_var plane =
      ZOVLudDatumElements::CreatePlane(part.Here(), part.Factory(), ZOVMathPoint(0, 0, 2), ZOVMathVector(0, 0, 1), 10);
  ASSERT_TRUE(plane != NULL_var);
  ZOVBody* first = Datums::BodyOf(plane);
  ZOVISpecObject_var face = ZOVMfCreateBRep(plane.get(), first->GetCell(2, 1));
  ASSERT_TRUE(face != NULL_var);
  ZOVListPtrZOVFace faces;
  ASSERT_EQ(S_OK, ZOVIMfRsur_var(face.get())->GetFaces(NULL_var, faces));
  ASSERT_EQ(1, faces.Size());
  EXPECT_NEAR(400.0, faces[1]->GetArea(), 1e-6);
  for (ZOVFace* f : faces) f->Release();

  ZOVISpecObject_var other =
      ZOVLudDatumElements::CreatePlane(part.Here(), part.Factory(), ZOVMathPoint(0, 0, 5), ZOVMathVector(1, 0, 0), 4);
  ZOVBody* second = Datums::BodyOf(other);
  ZOVIMfScopeAccess_var scopes(plane.get());
  ASSERT_EQ(S_OK, scopes->CreateScopeAndNodesFromGeom(other.get()));
  ASSERT_EQ(second, Datums::BodyOf(plane));
  ZOVIBRepAccess_var access;
  EXPECT_EQ("", Datums::Decode(second->GetCell(2, 1), plane, access));
  EXPECT_EQ("MfCellNotInResult", Datums::Decode(first->GetCell(2, 1), plane, access));
  // The reference to the face of the first body names the face of the body held now (by its place).
  faces.RemoveAll();
  ASSERT_EQ(S_OK, ZOVIMfRsur_var(face.get())->GetFaces(NULL_var, faces));
  ASSERT_EQ(1, faces.Size());
  EXPECT_NEAR(64.0, faces[1]->GetArea(), 1e-6);
  for (ZOVFace* f : faces) f->Release();

  ASSERT_EQ(S_OK, scopes->DeleteScope());
  EXPECT_EQ(nullptr, scopes->GetScope());
  EXPECT_EQ("MfBRepNoResult", Datums::Decode(second->GetCell(2, 1), plane, access));
  EXPECT_EQ(E_FAIL, scopes->CreateScopeAndNodes(0)) << "nothing to name";
}

// The plane of a datum plane read through its geometry access, as a plane feature's: its face's plane,
// tilted or not; a datum line gives none.
TEST(DatumNaming, ADatumPlanesGeometryAccessGivesItsFace) {
  const struct {
    ZOVMathPoint origin;
    ZOVMathVector normal;
  } cases[] = {{{0, 0, 0}, {0, 0, 1}}, {{6, 0, 0}, {1, 1, 0}}, {{1, 2, 3}, {1, -2, 2}}};
  for (const auto& c : cases) {
    Datums part;
    ZOVISpecObject_var plane = ZOVLudDatumElements::CreatePlane(part.Here(), part.Factory(), c.origin, c.normal, 50);
    ASSERT_TRUE(plane != NULL_var);
    ZOVListValZOVBaseUnknown_var faces;
    ASSERT_EQ(1, ZOVIMfGeometryAccess_var(plane.get())->GetBReps(3, faces));
    ZOVPlane_var found = ZOVPrtGetPlaneFeaturePlane(plane.get());
    ASSERT_TRUE(found != NULL_var);
    ZOVMathPlane geometry = found->GetMathPlane();
    ZOVMathVector n = c.normal;
    n.Normalize();
    const ZOVMathDirection normal = geometry.GetNormal();
    EXPECT_NEAR(1.0, std::fabs(normal.GetX() * n.GetX() + normal.GetY() * n.GetY() + normal.GetZ() * n.GetZ()), 1e-12);
    EXPECT_NEAR(0.0, geometry.DistanceTo(c.origin), 1e-9);
    ZOVISpecObject_var line =
        ZOVLudDatumElements::CreateLine(part.Here(), part.Factory(), c.origin, c.normal, 10);
    EXPECT_TRUE(ZOVPrtGetPlaneFeaturePlane(line.get()) == NULL_var);
  }
}
