#ifndef ZOVOccOffsetShape_h
#define ZOVOccOffsetShape_h
// Platform-private: the modeller's offset-shape builder run step by step, so that faces get values of
// their own before the computation (the history is the builder's).
#include <utility>
#include <vector>

#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include "ZOVOccAccess.h"
#include "ZOVTopOperatorErrors.h"

// The solid shape of an offset operator's body: NullInput without body or solid.
inline const TopoDS_Shape& ZOVOccSolidToOffset(ZOVBody* iBody) {
  if (!iBody) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  const TopoDS_Shape& s = ZOVOccShape(iBody);
  if (!TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput, "no solid"));
  return s;
}
// A face given to an offset operator: NotASolid when it is no face of the body.
inline TopoDS_Face ZOVOccFaceToOffset(ZOVBody* iBody, const ZOVCell_var& iCell) {
  if (!iCell || iCell->GetDimension() != 2 || !iBody->ContainsCell(iCell))
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotASolid, "face"));
  return TopoDS::Face(ZOVOccShape(iCell.get()));
}

class ZOVOccOffsetShape : public BRepOffsetAPI_MakeOffsetShape {
 public:
  using FaceValues = std::vector<std::pair<TopoDS_Face, double>>;
  bool Make(const TopoDS_Shape& iShape, double iOffset, double iTol, const FaceValues& iValues,
            GeomAbs_JoinType iJoin = GeomAbs_Intersection) {
    myOffsetShape.Initialize(iShape, iOffset, iTol, BRepOffset_Skin, Standard_False, Standard_False, iJoin);
    for (const auto& v : iValues) myOffsetShape.SetOffsetOnFace(v.first, v.second);
    myOffsetShape.MakeOffsetShape();
    if (!myOffsetShape.IsDone()) return false;
    myShape = myOffsetShape.Shape();
    Done();
    return true;
  }
};

#endif
