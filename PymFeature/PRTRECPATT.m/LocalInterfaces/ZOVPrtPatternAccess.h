#ifndef ZOVPrtPatternAccess_h
#define ZOVPrtPatternAccess_h
// What the services read of a rectangular or a circular pattern: its item, site, grid and
// rotations; all empty for anything else.
#include "ZOVICircPatt.h"
#include "ZOVIRectPatt.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"

struct ZOVPrtPatternAccess {
  ZOVIRectPatt_var rect;
  ZOVICircPatt_var circ;

  explicit ZOVPrtPatternAccess(const ZOVISpecObject_var& iPattern) : rect(iPattern.get()), circ(iPattern.get()) {}
  bool IsPattern() const { return rect || circ; }
  ZOVISpecObject_var Item() const { return rect ? rect->GetItem() : circ ? circ->GetItem() : ZOVISpecObject_var(); }
  // The items as a list (the one item, or none).
  ZOVListValZOVISpecObject_var Items() const {
    ZOVListValZOVISpecObject_var items;
    ZOVISpecObject_var item = Item();
    if (item) items.Append(item);
    return items;
  }
  ZOVISpecObject_var Site() const { return rect ? rect->GetSite() : circ ? circ->GetSite() : ZOVISpecObject_var(); }
  // A new grid the caller owns; null when it cannot be computed.
  ZOVMathGridOfVectors* Grid() const { return rect ? rect->GetTransfo() : circ ? circ->GetTransfo() : nullptr; }
  void Rotation(ZOVMathTransformation& oRotation, int i, int j) const {
    if (rect) rect->GetRotation(oRotation, i, j);
    else if (circ) circ->GetRotation(oRotation, i, j);
  }
};

#endif
