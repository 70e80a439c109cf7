// Finds the straight line behind a selected support and wraps the support as an axis object. A
// support is reduced to its first cell, and the line comes from the cell's geometry: the third
// direction of an elementary surface or circle, or the line itself for a straight edge.
// ZOVBRepDecodeAxis checks that such a line exists before it builds the axis through
// ZOVBRepAxisOn. The axis stores the support and not the line, so GetLine works it out again at
// each call.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Axes of B-rep supports.
#include "ZOVBRepDecode.h"
#include "ZOVElementarySurface.h"
#include "ZOVIBRepAxis.h"
#include "ZOVISpecObject.h"
#include "ZOVMfProcReportErrors.h"

namespace {

// The first cell a reference or access selects now (one reference), or null.
ZOVCell* FirstCell(ZOVBaseUnknown* iSupport) {
  ZOVListPtrZOVCell cells;
  if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(iSupport)) {
    reference->ListCells(ZOVISpecObject_var(), cells);
  } else if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iSupport)) {
    access->GetCells(cells);
  }
  ZOVCell* first = cells.Size() ? cells[1] : nullptr;
  // The list counts from 1 and holds one reference per cell; the first cell's reference passes to
  // the caller and the others are given back here.
  for (int k = 2; k <= cells.Size(); ++k) cells[k]->Release();
  return first;
}

bool AxisOfCell(ZOVCell* iCell, ZOVMathLine& oLine) {
  if (auto* face = dynamic_cast<ZOVFace*>(iCell)) {
    auto* surface = dynamic_cast<ZOVElementarySurface*>(face->GetSurface());
    // A face on any other kind of surface has no axis, and oLine is left as it was.
    if (!surface) return false;
    const ZOVMathAxis axis = surface->GetAxis();
    oLine = ZOVMathLine(axis.GetOrigin(), axis.GetThirdDirection());
    return true;
  }
  if (auto* edge = dynamic_cast<ZOVEdge*>(iCell)) {
    ZOVCurve* curve = edge->GetCurve();
    if (auto* line = dynamic_cast<ZOVLine*>(curve)) return oLine = line->GetMathLine(), true;
    if (auto* circle = dynamic_cast<ZOVCircle*>(curve)) {
      const ZOVMathAxis axis = circle->GetAxis();
      oLine = ZOVMathLine(axis.GetOrigin(), axis.GetThirdDirection());
      return true;
    }
  }
  return false;
}

bool AxisOf(ZOVBaseUnknown* iSupport, ZOVMathLine& oLine) {
  ZOVCell* cell = FirstCell(iSupport);
  const bool found = cell && AxisOfCell(cell, oLine);
  if (cell) cell->Release();
  return found;
}

class ZOVMfBRepAxis : public virtual ZOVIBRepAxis, public virtual ZOVILinkableObject {
 public:
  explicit ZOVMfBRepAxis(const ZOVILinkableObject_var& iSupport) : _support(iSupport) {}

  ZOVISpecObject_var GetLinkedFeature() override { return _support->GetLinkedFeature(); }
  ZOVIContainerOfDocument_var GetContainerOfDocument() override { return _support->GetContainerOfDocument(); }
  ZOVILinkableObject_var GetSupport() override { return _support; }
  HRESULT GetLine(ZOVMathLine& oLine) override { return AxisOf(_support.get(), oLine) ? S_OK : E_FAIL; }

 private:
  ZOVILinkableObject_var _support;
};

}  // namespace

// Does not check that the support has a line; a null support gives a null axis.
ZOVILinkableObject_var ZOVBRepAxisOn(const ZOVILinkableObject_var& iSupport) {
  ZOVILinkableObject_var axis;
  if (iSupport) axis.Attach(new ZOVMfBRepAxis(iSupport));
  return axis;
}

ZOVILinkableObject_var ZOVBRepDecodeAxis(ZOVBaseUnknown* iAccess) {
  ZOVILinkableObject_var support(iAccess);
  // An object that is already an axis is replaced by its own support, so axes are not nested.
  if (ZOVIBRepAxis_var axis = ZOVIBRepAxis_var(iAccess)) support = axis->GetSupport();
  ZOVMathLine line;
  if (!support || !AxisOf(support.get(), line)) {
    ZOVISpecObject_var feature = support ? support->GetLinkedFeature() : ZOVISpecObject_var();
    ZOVThrow(new ZOVReportInternalError("MfBRepNoAxis", feature ? feature->GetName().str().c_str() : ""));
  }
  return ZOVBRepAxisOn(support);
}
