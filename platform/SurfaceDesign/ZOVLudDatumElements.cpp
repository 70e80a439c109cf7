#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// Datum planes, points and extruded surfaces as geometrical elements holding a body; a datum point
// answers ZOVIMfPoint, a datum line ZOVIMfLine, a datum surface (a plane, a sheet) or volume ZOVI3DGeometricalElement.
#include "ZOVLudDatumElements.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Curve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "ZOVClassMacros.h"
#include "ZOVI3DGeometricalElement.h"
#include "ZOVBrpScope.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMfTopoServices.h"
#include "ZOVILudLine.h"
#include "ZOVILudPlane.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfLine.h"
#include "ZOVIMfPlane.h"
#include "ZOVIMfPoint.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVISpecObject.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVMechModNames.h"
#include "ZOVMfProcReport.h"
#include "ZOVOccAccess.h"

ZOVISpecObject_var ZOVLudDatumElements::CreateEmptyDatum(ZOVBaseUnknown* iContainer) {
  ZOVITeskFeatureFactory_var features(iContainer);
  if (!features) return NULL_var;
  ZOVISpecObject_var datum = features->InstanciateStartUp(MfGeom3D, "");
  if (!ZOVISpecAttrAccess_var(datum.get())) return NULL_var;
  datum->AddAttribute("Skin", tk_list, tk_specobject, sp_OUT);
  return datum;
}

HRESULT ZOVLud::NameSkin(ZOVBaseUnknown* iElement) {
  ZOVBody* body = FirstBody(iElement);
  ZOVMfProcReportExt* report = body ? ZOVMfProcReportExt::Of(iElement) : nullptr;
  if (!report) return E_FAIL;
  static const char kLetters[] = "VEFC";
  std::unordered_map<unsigned int, std::string> names;
  for (int dim = 0; dim <= 3; ++dim)
    for (int p = 1; p <= body->GetNbCells(dim); ++p)
      names[body->GetCell(dim, p)->GetPersistentTag()] = kLetters[dim] + std::to_string(p);
  return report->NameHeldResult(body, names, 0);
}

HRESULT ZOVLudDatumElements::SetDatumBody(ZOVBaseUnknown* iDatum, ZOVBody* iBody) {
  ZOVISpecAttrAccess_var access(iDatum);
  if (!iBody) return E_INVALIDARG;
  if (!access || !access->HasAttribute(ZOVSpecAttrKeyOf("Skin"))) return E_FAIL;
  access->UnsetAttributeValue(ZOVSpecAttrKeyOf("Skin"));
  const HRESULT rc = access->SetSpecObject(ZOVSpecAttrKeyOf("Skin"), iBody, 0);
  return FAILED(rc) ? rc : ZOVLud::NameSkin(iDatum);
}

ZOVISpecObject_var ZOVLudDatumElements::CreateDatum(ZOVBaseUnknown* iContainer, ZOVBody* iBody) {
  if (!iBody) return NULL_var;
  ZOVISpecObject_var datum = CreateEmptyDatum(iContainer);
  if (!datum || FAILED(SetDatumBody(datum.get(), iBody))) return NULL_var;
  return datum;
}

ZOVISpecObject_var ZOVLudDatumElements::CreatePlane(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory,
                                                    const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal,
                                                    double iHalfSize) {
  const gp_Vec n(iNormal.GetX(), iNormal.GetY(), iNormal.GetZ());
  if (!iFactory || !(n.Magnitude() > gp::Resolution()) || !(iHalfSize > 0) || !std::isfinite(iHalfSize)) return NULL_var;
  const gp_Pln plane(gp_Pnt(iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ()), gp_Dir(n));
  BRepBuilderAPI_MakeFace face(plane, -iHalfSize, iHalfSize, -iHalfSize, iHalfSize);
  if (!face.IsDone()) return NULL_var;
  return CreateDatum(iContainer, ZOVOccCreateBody(iFactory, face.Face()));
}

ZOVISpecObject_var ZOVLudDatumElements::CreatePoint(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory,
                                                    const ZOVMathPoint& iPoint) {
  if (!iFactory) return NULL_var;
  const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ())).Vertex();
  return CreateDatum(iContainer, ZOVOccCreateBody(iFactory, vertex));
}

ZOVISpecObject_var ZOVLudDatumElements::CreateLine(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory,
                                                   const ZOVMathPoint& iOrigin, const ZOVMathVector& iDirection,
                                                   double iHalfLength) {
  const gp_Vec d(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ());
  if (!iFactory || !(d.Magnitude() > gp::Resolution()) || !(iHalfLength > 0) || !std::isfinite(iHalfLength))
    return NULL_var;
  const gp_Lin line(gp_Pnt(iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ()), gp_Dir(d));
  BRepBuilderAPI_MakeEdge edge(line, -iHalfLength, iHalfLength);
  if (!edge.IsDone()) return NULL_var;
  return CreateDatum(iContainer, ZOVOccCreateBody(iFactory, edge.Edge()));
}

ZOVISpecObject_var ZOVLudDatumElements::CreateExtrudedSurface(ZOVBaseUnknown* iContainer, ZOVGeoFactory* iFactory,
                                                              ZOVBody* iWire, const ZOVMathVector& iDirection,
                                                              double iLength1, double iLength2) {
  gp_Vec d(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ());
  const double length = iLength1 + iLength2;
  if (!iFactory || !iWire || !(d.Magnitude() > gp::Resolution()) || !std::isfinite(length) || !(length > 0))
    return NULL_var;
  d.Normalize();
  const TopoDS_Shape& wire = ZOVOccShape(iWire);
  if (!TopExp_Explorer(wire, TopAbs_EDGE).More()) return NULL_var;
  gp_Trsf back;
  back.SetTranslation(-d * iLength2);
  const TopoDS_Shape start = BRepBuilderAPI_Transform(wire, back, Standard_True).Shape();
  BRepPrimAPI_MakePrism prism(start, d * length, Standard_True);
  if (!prism.IsDone()) return NULL_var;
  // Each face turned so that its normal is the travel of its edge crossed with the direction.
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (TopExp_Explorer ex(start, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& edge = TopoDS::Edge(ex.Current());
    const TopTools_ListOfShape& made = prism.Generated(edge);
    if (made.IsEmpty()) continue;
    TopoDS_Face face = TopoDS::Face(made.First());
    double first, last;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull()) continue;
    gp_Pnt p;
    gp_Vec t;
    curve->D1((first + last) / 2, p, t);
    if (edge.Orientation() == TopAbs_REVERSED) t.Reverse();
    const gp_Vec expected = t.Crossed(d);
    BRepAdaptor_Surface surface(face);
    double u0 = surface.FirstUParameter(), u1 = surface.LastUParameter(), v0 = surface.FirstVParameter(),
           v1 = surface.LastVParameter();
    gp_Pnt q;
    gp_Vec du, dv;
    surface.D1((u0 + u1) / 2, (v0 + v1) / 2, q, du, dv);
    gp_Vec normal = du.Crossed(dv);
    if (face.Orientation() == TopAbs_REVERSED) normal.Reverse();
    if (normal.Dot(expected) < 0) face.Reverse();
    builder.Add(shell, face);
  }
  if (!TopExp_Explorer(shell, TopAbs_FACE).More()) return NULL_var;
  return CreateDatum(iContainer, ZOVOccCreateBody(iFactory, shell));
}

namespace {

// The body a datum holds under "Skin", or null.
ZOVBody* SkinBody(ZOVBaseUnknown* iDatum) { return ZOVLud::FirstBody(iDatum); }

// A datum whose body is a point: its highest dimension 0.
int IsDatumPoint(ZOVBaseUnknown* iDatum) {
  ZOVBody* body = SkinBody(iDatum);
  return body && body->GetHighestDimension() == 0 && body->GetNbCells(0) >= 1 ? 1 : 0;
}

// A datum whose body is a surface or a volume.
int IsDatumShape(ZOVBaseUnknown* iDatum) {
  ZOVBody* body = SkinBody(iDatum);
  return body && body->GetHighestDimension() >= 2 ? 1 : 0;
}

// The one face of a datum whose body is a single planar face, or null.
ZOVFace* PlanarFaceOf(ZOVBaseUnknown* iDatum) {
  ZOVBody* body = SkinBody(iDatum);
  if (!body || body->GetNbCells(2) != 1) return nullptr;
  auto* face = dynamic_cast<ZOVFace*>(body->GetCell(2, 1));
  return face && dynamic_cast<ZOVPlane*>(face->GetSurface()) ? face : nullptr;
}
int IsDatumPlane(ZOVBaseUnknown* iDatum) { return PlanarFaceOf(iDatum) ? 1 : 0; }

// The edge of a datum whose body is a single straight edge and no face, or null.
ZOVEdge* StraightEdgeOf(ZOVBaseUnknown* iDatum) {
  ZOVBody* body = SkinBody(iDatum);
  if (!body || body->GetNbCells(2) != 0 || body->GetNbCells(1) != 1) return nullptr;
  auto* edge = dynamic_cast<ZOVEdge*>(body->GetCell(1, 1));
  return edge && dynamic_cast<ZOVLine*>(edge->GetCurve()) ? edge : nullptr;
}
int IsDatumLine(ZOVBaseUnknown* iDatum) { return StraightEdgeOf(iDatum) ? 1 : 0; }

}  // namespace

// A datum plane: the plane of its face, its normal the face's.
class ZOVLudDatumPlaneExt : public virtual ZOVILudPlane {
  ZOVDeclareClass;

 public:
  HRESULT GetPlane(ZOVMathPlane& oPlane) override {
    ZOVFace* face = PlanarFaceOf(GetImpl());
    auto* plane = face ? dynamic_cast<ZOVPlane*>(face->GetSurface()) : nullptr;
    if (!plane) return E_FAIL;
    oPlane = plane->GetMathPlane();
    return S_OK;
  }
};
ZOVImplementClass(ZOVLudDatumPlaneExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVILudPlane, ZOVLudDatumPlaneExt);
ZOVImplementConditional("ZOVLudDatumPlaneExt", ZOVILudPlane, IsDatumPlane);

// A datum line: the line of its edge, oriented as the edge runs on it.
class ZOVLudDatumLineExt : public virtual ZOVILudLine {
  ZOVDeclareClass;

 public:
  ZOVLine_var GetLineGeometry() override {
    ZOVEdge* edge = StraightEdgeOf(GetImpl());
    return ZOVLine_var(edge ? dynamic_cast<ZOVLine*>(edge->GetCurve()) : nullptr);
  }
  HRESULT GetOrientation(int& oOrientation) override {
    ZOVEdge* edge = StraightEdgeOf(GetImpl());
    if (!edge) return E_FAIL;
    short sense = 1;
    edge->GetCurve(&sense);
    oOrientation = sense < 0 ? -1 : 1;
    return S_OK;
  }
};
ZOVImplementClass(ZOVLudDatumLineExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVILudLine, ZOVLudDatumLineExt);
ZOVImplementConditional("ZOVLudDatumLineExt", ZOVILudLine, IsDatumLine);

// A datum line is a line element of the mechanical modeler.
class ZOVLudDatumMfLineExt : public virtual ZOVIMfLine {
  ZOVDeclareClass;
};
ZOVImplementClass(ZOVLudDatumMfLineExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVIMfLine, ZOVLudDatumMfLineExt);
ZOVImplementConditional("ZOVLudDatumMfLineExt", ZOVIMfLine, IsDatumLine);

// A datum plane is a plane element of the mechanical modeler.
class ZOVLudDatumMfPlaneExt : public virtual ZOVIMfPlane {
  ZOVDeclareClass;
};
ZOVImplementClass(ZOVLudDatumMfPlaneExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVIMfPlane, ZOVLudDatumMfPlaneExt);
ZOVImplementConditional("ZOVLudDatumMfPlaneExt", ZOVIMfPlane, IsDatumPlane);

// The scope and nodes of a datum's result: its body named now when it holds one without names. Only
// a result is named so (E_FAIL for an own shape, or without body).
static HRESULT NameDatum(ZOVBaseUnknown* iDatum, int iReportType) {
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(iDatum);
  if (iReportType != MfResultReport || !report || !SkinBody(iDatum)) return E_FAIL;
  return report->GetCurrentTable(MfResultReport) ? S_OK : ZOVLud::NameSkin(iDatum);
}

// A datum surface or volume is a 3D geometrical element: its result is the body it holds, named by
// the datum; a body it is given stays under its "Skin".
class ZOVLudDatumSurfaceExt : public ZOVMfGeometricalElement {
  ZOVDeclareClass;

 public:
  ZOVBaseUnknown_var GetBodyResult() override { return ZOVBaseUnknown_var(SkinBody(Self())); }
  HRESULT CreateScopeAndNodes(int iReportType) override { return NameDatum(Self(), iReportType); }
  HRESULT CopyBodyResultOf(ZOVBaseUnknown* iElement) override {
    ZOVBody* source = ResultBodyOf(iElement);
    if (!source) return E_INVALIDARG;
    ZOVBody* copy = ZOVMfTopoServices::CopyBody(source);
    return copy ? ZOVLudDatumElements::SetDatumBody(Self(), copy) : E_FAIL;
  }
  HRESULT CopyGeometryResultOf(ZOVBaseUnknown* iElement) override {
    ZOVBody* source = ResultBodyOf(iElement);
    return source ? ZOVLudDatumElements::SetDatumBody(Self(), source) : E_INVALIDARG;
  }
};
ZOVImplementClass(ZOVLudDatumSurfaceExt, DataExtension, ZOVMfGeometricalElement, "GeometricalElement3D");
ZOVImplementTIE(ZOVI3DGeometricalElement, ZOVLudDatumSurfaceExt);
ZOVImplementConditional("ZOVLudDatumSurfaceExt", ZOVI3DGeometricalElement, IsDatumShape);

// A datum's geometry: a datum plane's plane, any other datum's body.
class ZOVLudDatumGeomExt : public virtual ZOVIMfGeom {
  ZOVDeclareClass;

 public:
  ZOVBaseUnknown_var GetBodyResult() override {
    if (ZOVFace* face = PlanarFaceOf(GetImpl())) return ZOVBaseUnknown_var(face->GetSurface());
    return ZOVBaseUnknown_var(SkinBody(GetImpl()));
  }
};
static int HasSkinBody(ZOVBaseUnknown* iDatum) { return SkinBody(iDatum) ? 1 : 0; }
ZOVImplementClass(ZOVLudDatumGeomExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVIMfGeom, ZOVLudDatumGeomExt);
ZOVImplementConditional("ZOVLudDatumGeomExt", ZOVIMfGeom, HasSkinBody);

// A datum point is a point element: the first vertex of its body.
class ZOVLudDatumPointExt : public virtual ZOVIMfPoint {
  ZOVDeclareClass;

 public:
  ZOVVertex_var GetVertex() override {
    ZOVBody* body = SkinBody(GetImpl());
    ZOVVertex* vertex = body && body->GetNbCells(0) ? dynamic_cast<ZOVVertex*>(body->GetCell(0, 1)) : nullptr;
    return ZOVVertex_var(vertex);
  }
};
ZOVImplementClass(ZOVLudDatumPointExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVIMfPoint, ZOVLudDatumPointExt);
ZOVImplementConditional("ZOVLudDatumPointExt", ZOVIMfPoint, IsDatumPoint);

// A datum point is a zero-dimension result: its body is its vertex.
class ZOVLudDatumZeroDimExt : public virtual ZOVIMfZeroDimResult {
  ZOVDeclareClass;
};
ZOVImplementClass(ZOVLudDatumZeroDimExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVIMfZeroDimResult, ZOVLudDatumZeroDimExt);
ZOVImplementConditional("ZOVLudDatumZeroDimExt", ZOVIMfZeroDimResult, IsDatumPoint);

// A datum is given its body through its scope access: the body it holds is its geometry and its
// result, named by the datum (its naming scope).
namespace {
int IsDatum(ZOVBaseUnknown* iObject) {
  ZOVISpecAttrAccess_var access(iObject);
  return access && access->HasAttribute(ZOVSpecAttrKeyOf("Skin")) ? 1 : 0;
}
}  // namespace

class ZOVLudDatumScopeExt : public virtual ZOVIMfScopeAccess {
  ZOVDeclareClass;

 public:
  // The naming view of its body, or null while it holds none named.
  ZOVBrpScope* GetScope() override {
    ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(GetImpl());
    return report && report->GetCurrentTable(MfResultReport) ? report->GetScopeView(MfResultReport) : nullptr;
  }
  HRESULT CreateScopeAndNodes(int iReportType) override { return NameDatum(GetImpl(), iReportType); }
  HRESULT CreateScopeAndNodes(ZOVBaseUnknown* iBody) override {
    return ZOVLudDatumElements::SetDatumBody(GetImpl(), dynamic_cast<ZOVBody*>(iBody));
  }
  HRESULT CreateScopeAndNodes(ZOVBaseUnknown* iBody, int) override { return CreateScopeAndNodes(iBody); }
  HRESULT DeleteScope() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    const HRESULT rc = access->UnsetAttributeValue(ZOVSpecAttrKeyOf("Skin"));
    if (ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(GetImpl())) report->DeleteScope(-1);
    return rc;
  }
  HRESULT CreateScopeAndNodesFromGeom(ZOVBaseUnknown* iElement) override {
    ZOVIGeometricalElement_var element(iElement);
    return CreateScopeAndNodes(element ? element->GetBodyResult().get() : nullptr);
  }
};
ZOVImplementClass(ZOVLudDatumScopeExt, DataExtension, ZOVBaseUnknown, "GeometricalElement3D");
ZOVImplementBOA(ZOVIMfScopeAccess, ZOVLudDatumScopeExt);
ZOVImplementConditional("ZOVLudDatumScopeExt", ZOVIMfScopeAccess, IsDatum);
