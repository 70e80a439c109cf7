#ifndef ZOVOccOffsetShape_h
#define ZOVOccOffsetShape_h
// Platform-private: the modeller's offset-shape builder run step by step, so that faces get values of
// their own before the computation (the history is the builder's).
#include <utility>
#include <vector>

#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <TopoDS_Face.hxx>

class ZOVOccOffsetShape : public BRepOffsetAPI_MakeOffsetShape {
 public:
  using FaceValues = std::vector<std::pair<TopoDS_Face, double>>;
  bool Make(const TopoDS_Shape& iShape, double iOffset, double iTol, const FaceValues& iValues) {
    myOffsetShape.Initialize(iShape, iOffset, iTol, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Intersection);
    for (const auto& v : iValues) myOffsetShape.SetOffsetOnFace(v.first, v.second);
    myOffsetShape.MakeOffsetShape();
    if (!myOffsetShape.IsDone()) return false;
    myShape = myOffsetShape.Shape();
    Done();
    return true;
  }
};

#endif
