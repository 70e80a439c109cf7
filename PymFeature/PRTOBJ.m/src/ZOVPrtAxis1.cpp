/*
 * Stores the origin, direction and reversal of an axis in attributes and works out its vector from
 * whatever element it points at. The origin comes from stored coordinates when they are set, else
 * from the line of the held element. One attribute holds either an outside element or a Direction
 * sub-feature built here from three components; readers fetch it through HeldElement and turn it
 * into a vector in DirectionOf. Setting an element or a vector swaps the child entries and resets
 * the reverse flag, so the flag concerns only the direction now held.
 */
#include "ZOVPrtAxis1.h"

#include "ZOVBRepDecode.h"
#include "ZOVCrvEval.h"
#include "ZOVI2DLProfileAccess.h"
#include "ZOVI2DLine.h"
#include "ZOVI3DSketchedGeometry.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtProfile.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVPrtModifyDirectionNotification.h"
#include "ZOVPrtModifyOriginNotification.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtTopologyServices.h"

ZOVImplementClass(ZOVPrtAxis1, BOAImplementation, ZOVIPrtAxis1, "Axis1");
ZOVImplementBOA(ZOVIPrtAxis1, ZOVPrtAxis1);

namespace {

bool IsDirectionFeature(const ZOVISpecObject_var& iElement) {
  return iElement && iElement->GetType() == ZOVUnicodeString(strDirection);
}

// A real attribute's value; 0 when it has none.
double RealOf(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey) {
  double value = 0.0;
  if (iAccess && iAccess->HasAttribute(iKey)) iAccess->GetDoubleValue(iKey, value);
  return value;
}

// The tangent at the start of the first edge a reference selects; null when there is none.
ZOVMathVector StartTangentOf(const ZOVISpecObject_var& iReference) {
  ZOVMathVector tangent;
  ZOVListPtrZOVCell cells;
  // A decoding error is flushed here, so the caller sees no exception; with no cells the default
  // vector is returned.
  ZOVTry { ZOVBRepDecode(iReference, nullptr, cells); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  if (cells.Size()) {
    auto* edge = dynamic_cast<ZOVEdge*>(cells[1]);
    ZOVEdgeCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (curve) {
      ZOVCrvParam start;
      curve->GetStartParam(start);
      ZOVCrvEvalLocal local;
      if (SUCCEEDED(local.Eval(curve, start, ZOVCrvEvalCommand::EvalFirstDerivative))) local.GetFirstDeriv(tangent);
    }
  }
  // Every decoded cell is released, also when the first is no edge or has no curve, which is why
  // the tests above nest instead of returning early.
  for (ZOVCell* c : cells) c->Release();
  return tangent;
}

}  // namespace

ZOVPrtAxis1::ZOVPrtAxis1() = default;
ZOVPrtAxis1::~ZOVPrtAxis1() = default;

ZOVISpecAttrAccess_var ZOVPrtAxis1::Access() {
  ZOVISpecObject_var spec(GetImpl());
  ZOVISpecAttrAccess_var access(spec.get());
  if (!access) ZOVThrowNullPointer();
  return access;
}

// Gives null when the direction attribute is absent, unset or not of an object kind, so callers
// need only one null test.
ZOVISpecObject_var ZOVPrtAxis1::HeldElement() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAxis1Direction();
  if (!access->HasAttribute(key) || !access->TestAttributeValue(key)) return NULL_var;
  int kind = access->GetAttrKind(key);
  if (kind != tk_specobject && kind != tk_component) return NULL_var;
  return access->GetSpecObject(key);
}

// ---------------------------------------------------------------------------------------------
// Origin

ZOVMathPoint ZOVPrtAxis1::GetOrigin(ZOVMathPoint& oOrigin) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* ox = ZOVKeySetPym::GetKeyAxis1OX();
  // X alone decides, because SetOrigin writes the three coordinates together; an absent Y or Z
  // attribute reads as 0.
  if (access->HasAttribute(ox) && access->TestAttributeValue(ox)) {
    oOrigin = ZOVMathPoint(RealOf(access, ox), RealOf(access, ZOVKeySetPym::GetKeyAxis1OY()),
                           RealOf(access, ZOVKeySetPym::GetKeyAxis1OZ()));
    return oOrigin;
  }
  ZOVMathLine line;
  oOrigin = ZOVPrtGetElementMathLine(HeldElement().get(), line) ? line.GetOrigin() : ZOVMathPoint();
  return oOrigin;
}

HRESULT ZOVPrtAxis1::SetOrigin(const ZOVMathPoint& iOrigin) {
  ZOVISpecAttrAccess_var access = Access();
  access->SetDouble(ZOVKeySetPym::GetKeyAxis1OX(), iOrigin.GetX());
  access->SetDouble(ZOVKeySetPym::GetKeyAxis1OY(), iOrigin.GetY());
  access->SetDouble(ZOVKeySetPym::GetKeyAxis1OZ(), iOrigin.GetZ());
  // Sent after the third write, so a listener finds the whole new point.
  ZOVPrtNotify<ZOVPrtModifyOriginNotification>(GetImpl());
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Direction

ZOVMathVector ZOVPrtAxis1::DirectionOf(const ZOVISpecObject_var& iElement, double iFactor) {
  // A profile or a sketch used as one: the normal of its plane.
  if (ZOVIPrtProfile_var profile = ZOVIPrtProfile_var(iElement.get())) {
    // The first matching case decides. A profile whose plane cannot be had ends here with the
    // default vector and is not tried as a line or face below. With a normal of (0, 0, 1) and a
    // factor of -1 the result is (0, 0, -1).
    ZOVMathPlane plane;
    if (profile->GetSketchMathPlane(plane) == S_OK) return plane.GetNormal() * iFactor;
    return ZOVMathVector();
  }
  // A line of a sketch: its direction mapped by the sketch's axis.
  if (ZOVI2DLine_var(iElement.get())) {
    ZOVMathLine line;
    return ZOVPrtGetElementMathLine(iElement.get(), line) ? ZOVMathVector(line.GetDirection()) * iFactor
                                                           : ZOVMathVector();
  }
  // A line, or an edge reference of a line: its direction, in the edge's orientation.
  if (ZOVLine_var line = ZOVPrtGetElementLine(iElement)) {
    ZOVMathVector d = line->GetDirection();
    // An orientation of -1 and a factor of -1 cancel, so a reversed axis on a reversed edge
    // follows the line's own direction.
    if (ZOVIMfFedge_var(iElement.get())) d *= GetFEdgeOrientation(iElement);
    return d * iFactor;
  }
  // A plane, or a face reference of a plane: its normal, in the face's orientation.
  if (ZOVPlane_var plane = ZOVPrtGetElementPlane(iElement)) {
    ZOVMathVector n = plane->GetNormal();
    if (ZOVIMfFsur_var(iElement.get())) n *= GetFSurOrientation(iElement);
    return n * iFactor;
  }
  // A Direction sub-feature: its components (reversed by negating them, not by the flag).
  if (iElement->IsSubTypeOf(strDirection)) {
    ZOVISpecAttrAccess_var components(iElement.get());
    return ZOVMathVector(RealOf(components, ZOVKeySetPym::GetKeyDirectionDX()),
                         RealOf(components, ZOVKeySetPym::GetKeyDirectionDY()),
                         RealOf(components, ZOVKeySetPym::GetKeyDirectionDZ()));
  }
  // Any other edge reference (a curved edge): the tangent at the start of its curve, unreversed.
  ZOVIMfBRep_var reference(iElement.get());
  // References that gave a line or a plane have returned above, so only the remaining ones of
  // dimension 1 get here.
  if (reference && reference->GetDimension() == 1) return StartTangentOf(iElement);
  // 3D sketched geometry and profiles of 2D layouts: the normal of their plane.
  if (ZOVI3DSketchedGeometry_var(iElement.get()) || ZOVI2DLProfileAccess_var(iElement.get())) {
    ZOVISpecObject_var element = iElement;
    ZOVPlane_var plane;
    GetGeomPlaneForProfile(element, plane);
    if (plane) return plane->GetNormal() * iFactor;
  }
  return ZOVMathVector();
}

ZOVMathVector ZOVPrtAxis1::GetDirection(ZOVMathVector& oDirection) {
  oDirection = ZOVMathVector();
  ZOVISpecObject_var element = HeldElement();
  if (!element) return oDirection;
  // Flag 0 gives 1 and flag 1 gives -1. The flag must stay 0 or 1, as any other value would also
  // scale the vector: 2 gives -3.
  double factor = 1.0 - 2.0 * GetReverseFlag();
  oDirection = DirectionOf(element, factor);
  return oDirection;
}

// Reports only an element chosen from outside. For a Direction sub-feature the answer is null,
// which ZOVPrtAxis1Move takes as its cue to transform the vector itself.
ZOVISpecObject_var ZOVPrtAxis1::GetDirectionElement(ZOVISpecObject_var& oElement) {
  ZOVISpecObject_var element = HeldElement();
  oElement = (element && !IsDirectionFeature(element)) ? element : ZOVISpecObject_var();
  return oElement;
}

// B-rep references and Direction sub-features are kept as children of the axis, while other
// elements are only pointed at. The old element is read before the attribute changes, and setting
// the same one again leaves the child list alone. A null element clears the attribute.
HRESULT ZOVPrtAxis1::SetDirectionElement(const ZOVISpecObject_var& iElement) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVIDescendants_var children(GetImpl());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAxis1Direction();
  ZOVISpecObject_var old = HeldElement();
  bool sameElement = old == iElement;
  if (old && (ZOVIMfBRep_var(old.get()) || IsDirectionFeature(old)) && !sameElement && children)
    children->RemoveChild(old);
  if (iElement) {
    access->SetSpecObject(key, iElement, 0);
    if (ZOVIMfBRep_var(iElement.get()) && !sameElement && children) children->AddChild(iElement);
  } else {
    access->UnsetAttributeValue(key);
  }
  // Done for the same element too, so setting it again also undoes a reversal.
  SetReverseFlag(0);
  ZOVPrtNotify<ZOVPrtModifyDirectionNotification>(GetImpl());
  return S_OK;
}

// Builds a Direction sub-feature from the vector and holds it as a child. Both failure returns
// come before the axis is touched, so it then keeps its old direction.
HRESULT ZOVPrtAxis1::SetDirection(const ZOVMathVector& iDirection) {
  ZOVISpecObject_var spec(GetImpl());
  ZOVIContainer_var container = spec->GetFeatContainer();
  ZOVITeskFeatureFactory_var factory(container.get());
  if (!factory) return E_FAIL;
  ZOVISpecObject_var startUp;
  factory->GetStartUp(strDirection, ZOVPrtCatalog, startUp);  // opens the catalog when needed
  ZOVISpecObject_var direction = factory->InstanciateStartUp(strDirection, "");
  if (!direction) return E_FAIL;
  ZOVISpecAttrAccess_var components(direction.get());
  components->SetDouble(ZOVKeySetPym::GetKeyDirectionDX(), iDirection.GetX());
  components->SetDouble(ZOVKeySetPym::GetKeyDirectionDY(), iDirection.GetY());
  components->SetDouble(ZOVKeySetPym::GetKeyDirectionDZ(), iDirection.GetZ());
  ZOVISpecAttrAccess_var access = Access();
  ZOVIDescendants_var children(GetImpl());
  // Must be read before the attribute is set below; afterwards HeldElement would return the new
  // feature, and that one would leave the children.
  ZOVISpecObject_var old = HeldElement();
  if (old && (ZOVIMfBRep_var(old.get()) || IsDirectionFeature(old)) && children) children->RemoveChild(old);
  access->SetSpecObject(ZOVKeySetPym::GetKeyAxis1Direction(), direction, 0);
  if (children) children->AddChild(direction);
  SetReverseFlag(0);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Reversal

int ZOVPrtAxis1::GetReverseFlag() {
  int flag = 0;
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyAxis1Rev();
  // An axis without the attribute counts as not reversed.
  if (access->HasAttribute(key)) access->GetIntegerValue(key, flag);
  return flag;
}

int ZOVPrtAxis1::IsReversed() { return GetReverseFlag(); }

HRESULT ZOVPrtAxis1::SetReverseFlag(int iFlag) { return Access()->SetInteger(ZOVKeySetPym::GetKeyAxis1Rev(), iFlag); }

// Flips the flag with 1 - flag. When no element is held the flipped flag stays, but no
// notification is sent.
HRESULT ZOVPrtAxis1::Reverse() {
  SetReverseFlag(1 - GetReverseFlag());
  ZOVISpecObject_var element = HeldElement();
  if (!element) return S_OK;
  // A Direction sub-feature is replaced by one of negated components (the flag goes back to 0).
  if (IsDirectionFeature(element)) {
    ZOVMathVector d;
    // DirectionOf ignores the flag for a Direction, so the flip above does not disturb this read.
    // Components (0, 0, 1) become (0, 0, -1).
    SetDirection(-GetDirection(d));
  }
  ZOVPrtNotify<ZOVPrtModifyRevNotification>(GetImpl());
  return S_OK;
}
