// A volume between two offsets of a skin.
#include <memory>

#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRepOffset_MakeOffset.hxx>
#include <TopExp_Explorer.hxx>

#include "ZOVOccTopTools.h"
#include "ZOVThickPlus.h"
#include "ZOVToleranceServices.h"

ZOVThickPlus::ZOVThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iOffset1, double iOffset2)
    : ZOVTopOperator(iFactory, iTopData), _skin(iSkin), _offsets{iOffset1, iOffset2} {}

ZOVThickPlus::~ZOVThickPlus() = default;

void ZOVThickPlus::SetFreezeMode(int iMode) {
  if (iMode) RecordUnhonoured("FreezeMode: one algorithm");
}
void ZOVThickPlus::SetSharpBorderMode(int iMode) {
  if (iMode) RecordUnhonoured("SharpBorderMode: one algorithm");
}
void ZOVThickPlus::SetMixedOffset(int iMode1, int iMode2) {
  if (iMode1 || iMode2) RecordUnhonoured("MixedOffset: one algorithm");
}
void ZOVThickPlus::SetOffsets(ZOVCell*, double, double) { RecordUnhonoured("Offsets by face: the default offsets apply"); }

void ZOVThickPlus::RunOperator() {
  const TopoDS_Shape& s = ZOVOccShape(_skin);
  if (!TopExp_Explorer(s, TopAbs_FACE).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  if (TopExp_Explorer(s, TopAbs_SOLID).More()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NotASolid));
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  const double thickness = _offsets[0] + _offsets[1];
  if (thickness <= tol) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness));
  // The skin moved back by the second offset, then thickened along its normals by the sum.
  std::unique_ptr<BRepOffsetAPI_MakeOffsetShape> back;
  TopoDS_Shape base = s;
  if (_offsets[1] != 0.0) {
    back.reset(new BRepOffsetAPI_MakeOffsetShape);
    back->PerformByJoin(s, -_offsets[1], tol, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Arc);
    if (!back->IsDone()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "offset"));
    base = back->Shape();
  }
  BRepOffset_MakeOffset thick;
  thick.Initialize(base, thickness, tol, BRepOffset_Skin, Standard_False, Standard_False, GeomAbs_Arc, Standard_True);
  thick.MakeOffsetShape();
  if (!thick.IsDone() || !TopExp_Explorer(thick.Shape(), TopAbs_SOLID).More())
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::ThinThickness, "thickening"));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), thick.Shape());
  SetResult(result);
  // Faces of the volume from the skin's faces they offset.
  ZOVOccHistory h;
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next()) {
    TopoDS_Shape f = back ? back->Generated(ex.Current()).IsEmpty() ? ex.Current() : back->Generated(ex.Current()).First()
                          : ex.Current();
    for (TopTools_ListIteratorOfListOfShape it(thick.Generated(f)); it.More(); it.Next()) h.Add(it.Value(), ex.Current(), ZOVRoxInfoNone, true);
    if (!back) h.Add(f, ex.Current(), ZOVRoxInfoNone, true);
  }
  h.AddMissing(thick.Shape(), {});
  ZOVListPtrZOVBody inputs;
  inputs.Append(_skin);
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVThickPlus* ZOVCreateThickPlus(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iSkin, double iOffset1, double iOffset2) {
  if (!iFactory || !iSkin) return nullptr;
  return new ZOVThickPlus(iFactory, iTopData, iSkin, iOffset1, iOffset2);
}
