// Places vertices at equal arc-length steps along a curve, stores them together as the feature's
// skin body and creates a point feature at each position. The free function does the making and
// records the count and the kind; the extension class after it answers queries from those stored
// attributes, so it has nothing to give until the making has run.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The points repetition: points spaced evenly along a curve, made once from it.
#include <memory>
#include <vector>

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_UniformAbscissa.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVILudFactory.h"
#include "ZOVILudPointsRepetition.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVOccAccess.h"
#include "ZOVTopology.h"

namespace {

// The wire of the curve element: the edges a reference selects, else the first wire (or the
// edges) of its body. Null when it has no edge.
TopoDS_Wire CurveWire(ZOVBaseUnknown* iCurve) {
  BRepBuilderAPI_MakeWire wire;
  ZOVListPtrZOVCell cells;
  // Decoding hands over every cell with a reference, so the loop releases each one, edge or not.
  // Added edges have to connect to those already in the wire; a wire left not done is returned as
  // null.
  if (SUCCEEDED(ZOVBRepDecode(iCurve, nullptr, cells))) {
    for (ZOVCell* c : cells) {
      if (c->GetDimension() == 1) wire.Add(TopoDS::Edge(ZOVOccShape(c)));
      c->Release();
    }
    return wire.IsDone() ? wire.Wire() : TopoDS_Wire();
  }
  // Reached only when decoding fails. A reference that decodes but selects no edge gives a null
  // wire without trying the body.
  ZOVBody* body = ZOVLud::FirstBody(iCurve);
  if (!body) return TopoDS_Wire();
  TopExp_Explorer wires(ZOVOccShape(body), TopAbs_WIRE);
  if (wires.More()) return TopoDS::Wire(wires.Current());
  for (TopExp_Explorer e(ZOVOccShape(body), TopAbs_EDGE); e.More(); e.Next()) wire.Add(TopoDS::Edge(e.Current()));
  return wire.IsDone() ? wire.Wire() : TopoDS_Wire();
}

}  // namespace

namespace ZOVLud {

// Each failure return comes before the first attribute is written, so a failed call leaves the
// feature's skin, points and count as they were.
HRESULT MakePointsRepetition(ZOVSpecObject* iRepetition, int iCount) {
  ZOVGeoFactory* factory = FactoryOf(iRepetition);
  ZOVISpecObject_var curve = Held(iRepetition, "Curve");
  if (!factory || !curve || iCount < 1) return E_FAIL;
  const TopoDS_Wire wire = CurveWire(curve.get());
  if (wire.IsNull()) return E_FAIL;
  BRepAdaptor_CompCurve along(wire);
  // A closed curve does not repeat its start at its end.
  const bool closed = BRep_Tool::IsClosed(wire);
  // The spacing includes both ends of the curve. For 4 points on a closed curve it is asked for 5,
  // at 0, 1/4, 1/2, 3/4 and 1 of the length, and the loop takes the first 4; on an open curve 4
  // points fall at 0, 1/3, 2/3 and 1. A single point has no spacing and sits at the start.
  const int made = iCount == 1 ? 1 : (closed ? iCount + 1 : iCount);
  std::vector<gp_Pnt> points;
  if (made == 1) {
    points.push_back(along.Value(along.FirstParameter()));
  } else {
    GCPnts_UniformAbscissa spacing(along, made);
    if (!spacing.IsDone() || spacing.NbPoints() != made) return E_FAIL;
    for (int k = 1; k <= iCount; ++k) points.push_back(along.Value(spacing.Parameter(k)));
  }
  BRep_Builder builder;
  TopoDS_Compound vertices;
  builder.MakeCompound(vertices);
  for (const gp_Pnt& p : points) builder.Add(vertices, BRepBuilderAPI_MakeVertex(p).Vertex());
  ZOVBody_var body(ZOVOccCreateBody(factory, vertices));
  ZOVILudFactory_var references(static_cast<ZOVIContainer*>(iRepetition->GetContainer()));
  if (!body || !references) return E_FAIL;
  iRepetition->SetSpecObject(iRepetition->GetAttrKey("Skin"), body.get(), 0, 0);
  NameSkin(static_cast<ZOVISpecObject*>(iRepetition));
  for (const gp_Pnt& p : points) {
    ZOVISpecObject_var point = references->CreateReference(0, ZOVMathPoint(p.X(), p.Y(), p.Z()), {}, {});
    if (point) iRepetition->SetSpecObject(iRepetition->GetAttrKey("Points"), point.get(), 0, 0);
  }
  iRepetition->SetInteger(iRepetition->GetAttrKey("Count"), iCount, 0);
  iRepetition->SetInteger(iRepetition->GetAttrKey("RepetitionKind"), 0, 0);
  return S_OK;
}

}  // namespace ZOVLud

class ZOVLudPointsRepetitionExt : public virtual ZOVILudPointsRepetition {
  ZOVDeclareClass;

 public:
  HRESULT GetRepetitionKind(int& oKind) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("RepetitionKind") : nullptr;
    // An unset attribute is a failure, not kind 0, and leaves oKind untouched.
    if (!key || !self->TestAttributeValue(key)) return E_FAIL;
    oKind = self->GetInteger(key, 0);
    return S_OK;
  }
  HRESULT GetGeneratedFeatures(int iSelector, ZOVListValZOVISpecObject_var& ioFeatures) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("Points") : nullptr;
    int kind = -1;
    if (!key || self->GetListSize(key) == 0 || FAILED(GetRepetitionKind(kind))) return E_FAIL;
    // Kind 0, which MakePointsRepetition stores, pairs with selector 4, and kind 1 with selector
    // 1. Other selectors still return S_OK without listing anything, so callers can't read success
    // as points found.
    if ((kind == 0 && iSelector == 4) || (kind == 1 && iSelector == 1)) self->ListSpecObjects(key, ioFeatures);
    return S_OK;
  }
};
ZOVImplementClass(ZOVLudPointsRepetitionExt, DataExtension, ZOVBaseUnknown, "LudPointsRepetition");
ZOVImplementBOA(ZOVILudPointsRepetition, ZOVLudPointsRepetitionExt);
