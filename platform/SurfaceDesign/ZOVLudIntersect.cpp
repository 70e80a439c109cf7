// Sections the shapes of the elements held under "First" and "Second" and stores the outcome as a
// body under "Skin". MakeIntersection runs the whole path: shapes, section, check for content,
// body, names. The extension class recomputes nothing: it reads the inputs back and derives the
// dimension from the stored body.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The intersection: what two elements have in common, made once from them.
#include <BRepAlgoAPI_Section.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVILudIntersect.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVOccAccess.h"
#include "ZOVTopology.h"

namespace {

// The shape of an element: the cells a B-rep reference selects, else its first body.
TopoDS_Shape ElementShape(ZOVBaseUnknown* iElement) {
  // A successful decode returns a compound even when it lists no cells, so it isn't null then; the
  // dimension check in MakeIntersection catches an empty outcome. Each cell is released once its
  // shape is in the compound, which shares the underlying geometry.
  ZOVListPtrZOVCell cells;
  if (SUCCEEDED(ZOVBRepDecode(iElement, nullptr, cells))) {
    BRep_Builder builder;
    TopoDS_Compound selected;
    builder.MakeCompound(selected);
    for (ZOVCell* c : cells) {
      builder.Add(selected, ZOVOccShape(c));
      c->Release();
    }
    return selected;
  }
  ZOVBody* body = ZOVLud::FirstBody(iElement);
  return body ? ZOVOccShape(body) : TopoDS_Shape();
}

// The vertices of the section that bound no edge of it (the points where curves cross), and its
// edges.
TopoDS_Shape Common(const TopoDS_Shape& iFirst, const TopoDS_Shape& iSecond) {
  try {
    // Standard_False puts off the computation, so that the approximation option is set before
    // Build runs.
    BRepAlgoAPI_Section section(iFirst, iSecond, Standard_False);
    section.Approximation(Standard_True);
    section.Build();
    if (!section.IsDone()) return TopoDS_Shape();
    return section.Shape();
  } catch (const Standard_Failure&) {
    // A kernel exception ends as a null shape, which DimensionOf turns into -1 and
    // MakeIntersection into E_FAIL.
    return TopoDS_Shape();
  }
}

int DimensionOf(const TopoDS_Shape& iShape) {
  if (iShape.IsNull()) return -1;
  // Edges are looked for first because they carry vertices themselves: a curve tested for vertices
  // first would give 0. A mix of curves and points gives 1.
  if (TopExp_Explorer(iShape, TopAbs_EDGE).More()) return 1;
  return TopExp_Explorer(iShape, TopAbs_VERTEX).More() ? 0 : -1;
}

}  // namespace

namespace ZOVLud {

HRESULT MakeIntersection(ZOVSpecObject* iIntersection) {
  ZOVGeoFactory* factory = FactoryOf(iIntersection);
  ZOVISpecObject_var first = Held(iIntersection, "First"), second = Held(iIntersection, "Second");
  if (!factory || !first || !second) return E_FAIL;
  const TopoDS_Shape a = ElementShape(first.get()), b = ElementShape(second.get());
  if (a.IsNull() || b.IsNull()) return E_FAIL;
  const TopoDS_Shape common = Common(a, b);
  // A section can succeed and still be empty, when the elements don't meet.
  if (DimensionOf(common) < 0) return E_FAIL;
  ZOVBody_var body(ZOVOccCreateBody(factory, common));
  if (!body) return E_FAIL;
  // Stored before NameSkin, which looks for the body under "Skin".
  iIntersection->SetSpecObject(iIntersection->GetAttrKey("Skin"), body.get(), 0, 0);
  NameSkin(static_cast<ZOVISpecObject*>(iIntersection));
  return S_OK;
}

}  // namespace ZOVLud

class ZOVLudIntersectExt : public virtual ZOVILudIntersect {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetFirstElement() override { return Input("First"); }
  ZOVISpecObject_var GetSecondElement() override { return Input("Second"); }
  int GetResultDimension() override {
    ZOVBody* body = ZOVLud::FirstBody(GetImpl());
    return body ? DimensionOf(ZOVOccShape(body)) : -1;
  }

 private:
  ZOVISpecObject_var Input(const char* iName) {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    return self ? ZOVLud::Held(self, iName) : ZOVISpecObject_var();
  }
};
ZOVImplementClass(ZOVLudIntersectExt, DataExtension, ZOVBaseUnknown, "LudIntersect");
ZOVImplementBOA(ZOVILudIntersect, ZOVLudIntersectExt);
