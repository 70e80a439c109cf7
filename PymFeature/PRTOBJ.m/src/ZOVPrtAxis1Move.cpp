/*
 * Applies a transformation to an axis and tells which objects a move should act on. Move rewrites
 * the direction only when no outside element gives it; otherwise it changes nothing.
 * GetObjectsToMove names that element, or whatever the element's own mover lists when the switch
 * is on, and falls back to the axis itself for a profile or no element.
 */
#include "ZOVPrtAxis1Move.h"

#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtProfile.h"
#include "ZOVMathDirection.h"
#include "ZOVPrtSwitches.h"

ZOVImplementClass(ZOVPrtAxis1Move, BOAImplementation, ZOVIMove, "Axis1");
ZOVImplementBOA(ZOVIMove, ZOVPrtAxis1Move);

ZOVPrtAxis1Move::ZOVPrtAxis1Move() = default;
ZOVPrtAxis1Move::~ZOVPrtAxis1Move() = default;

HRESULT ZOVPrtAxis1Move::Move(const ZOVMathTransformation& iTransformation) {
  ZOVIPrtAxis1_var axis(GetImpl());
  ZOVISpecObject_var element;
  if (axis->GetDirectionElement(element)) return S_OK;
  ZOVMathVector direction;
  // A unit direction before and after the transformation ((1, 0, 0) for a null vector).
  ZOVMathDirection unit(axis->GetDirection(direction));
  ZOVMathDirection moved(iTransformation * static_cast<const ZOVMathVector&>(unit));
  // The unit vector is stored, so the length of the former direction is lost.
  return axis->SetDirection(moved);
}

ZOVListValZOVBaseUnknown_var ZOVPrtAxis1Move::GetObjectsToMove(ZOVListValZOVBaseUnknown_var& oObjects) {
  oObjects.RemoveAll();
  ZOVIPrtAxis1_var axis(GetImpl());
  ZOVISpecObject_var element;
  axis->GetDirectionElement(element);
  if (element && !ZOVIPrtProfile_var(element.get())) {
    ZOVIMove_var move(element.get());
    if (move && ZOVPrtSwitch(ZOVSwitch_analysis_mirror_as_spec))
      move->GetObjectsToMove(oObjects);
    else
      oObjects.Append(ZOVBaseUnknown_var(element.get()));
  } else {
    oObjects.Append(ZOVBaseUnknown_var(GetImpl()));
  }
  return oObjects;
}
