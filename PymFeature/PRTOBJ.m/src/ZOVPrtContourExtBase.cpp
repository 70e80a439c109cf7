/*
 * Forwards the contour interface to the contour object that this extension is attached to, looked
 * up again on each call. The forwarding methods are generated from the interface's operation list;
 * GetPointAndDirection is written out because it makes a second attempt along the edges.
 */
#include "ZOVPrtContourExtBase.h"

#include "ZOVPrtContour.h"

ZOVPrtContourExtBase::ZOVPrtContourExtBase() = default;
ZOVPrtContourExtBase::~ZOVPrtContourExtBase() = default;

ZOVPrtContour* ZOVPrtContourExtBase::Contour() { return dynamic_cast<ZOVPrtContour*>(GetImpl()); }

// Every query but GetPointAndDirection (below) is the contour's own.
#define ZOV_BY_HAND_GetPointAndDirection ZOV_MARKED
#define ZOV_CONTOUR_OP(ret, name, params, args) \
  ZOVForwardTo(ZOVPrtContourExtBase, Contour, ret, name, params, args)
ZOVIPrtContour_OPS(ZOV_CONTOUR_OP)

int ZOVPrtContourExtBase::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                               ZOVMathDirection& oDirection, int& oSide) {
  oSide = 0;
  ZOVPrtContour* c = Contour();
  if (!c) return 0;
  int result = c->GetPointAndDirection(iElement, oPoint, oDirection, oSide);
  // The second attempt is for bodies alone; any other element keeps its 0.
  if (result == 0 && dynamic_cast<ZOVBody*>(iElement.get()))
    return c->GetPointAndDirectionAlongEdges(iElement, oPoint, oDirection, oSide);
  return result;
}

// Makes the first attempt only, so a body for which the contour answers 0 stays at 0.
int ZOVPrtContourExtBase::GetPointAndDirectionWithoutFallback(const ZOVBaseUnknown_var& iElement,
                                                              ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                                                              int& oSide) {
  oSide = 0;
  ZOVPrtContour* c = Contour();
  return c ? c->GetPointAndDirection(iElement, oPoint, oDirection, oSide) : 0;
}
