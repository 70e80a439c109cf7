// Lists the B-rep elements of a feature's result, by dimension, by label or by key, and finds the
// cells behind an access. The listing methods append to the caller's list, and the two written out
// here return how many elements they added.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The B-rep elements of a mechanical feature's result (code extension of "MechanicalFeature").
#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVMf3DGeometricalElement.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"

// Holds no state of its own: each call starts again from the object it extends, through GetImpl.
class ZOVMfGeometryAccessExt : public virtual ZOVIMfGeometryAccess {
  ZOVDeclareClass;

 public:
  ZOVMfGeometryAccessExt() = default;
  ~ZOVMfGeometryAccessExt() override = default;

  int GetBReps(int iMode, ZOVListValZOVBaseUnknown_var& ioElements) override {
    ZOVBaseUnknown* feature = GetImpl();
    ZOVBody* body = feature ? ZOVMfNaming::GetBody(feature) : nullptr;
    const int before = ioElements.Size();
    for (int dimension = 2; body && dimension >= 0; --dimension) {
      // Mode 0 takes all dimensions; 1 gives dimension 2 (faces), 2 gives 1 (edges), 3 gives 0
      // (vertices).
      if (iMode != 0 && dimension != 3 - iMode) continue;
      for (int k = 1; k <= body->GetNbCells(dimension); ++k) {
        ZOVIBRepAccess_var element;
        // A cell that cannot be decoded must not stop the listing: its error is flushed, the
        // element stays null and the loop goes on with the next cell.
        ZOVTry { element = ZOVBRepDecode(body->GetCell(dimension, k), feature); }
        ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
        ZOVEndTry;
        if (element) ioElements.Append(ZOVBaseUnknown_var(element.get()));
      }
    }
    return ioElements.Size() - before;
  }

  // The cells of the label merely show which dimensions exist. A label with four faces and two
  // edges gives two accesses, one for the faces and one for the edges.
  int GetBReps(const ZOVUnicodeString& iLabel, ZOVListValZOVBaseUnknown_var& ioElements, int iOption) override {
    ZOVMf3DGeometricalElement* element = ZOVMf3DGeometricalElement::Of(GetImpl());
    ZOVListPtrZOVCell cells;
    if (element) element->GetCellsOfLabel(iLabel.str().c_str(), cells);
    bool found[3] = {false, false, false};
    for (ZOVCell* c : cells) {
      if (c->GetDimension() >= 0 && c->GetDimension() <= 2) found[c->GetDimension()] = true;
      // The reference is released as soon as the dimension is noted, so the list must not be used
      // after this loop.
      c->Release();
    }
    const int before = ioElements.Size();
    for (int dimension = 2; dimension >= 0; --dimension) {
      // Option 1 keeps faces, option 2 edges; any other value keeps whatever dimensions were
      // found.
      if (!found[dimension] || (iOption == 1 && dimension != 2) || (iOption == 2 && dimension != 1)) continue;
      ZOVIBRepAccess_var access = ZOVMfCreateLabelAccess(GetImpl(), iLabel.str().c_str(), dimension);
      if (access) ioElements.Append(ZOVBaseUnknown_var(access.get()));
    }
    return ioElements.Size() - before;
  }

  HRESULT GetCells(ZOVListPtrZOVCell& ioCells) override { return ZOVMfGetElementCells(GetImpl(), ioCells); }

  HRESULT GetBRepsFromKey(const char* iKey, ZOVBaseUnknown* iInput, ZOVListValZOVBaseUnknown_var& ioAccesses,
                          int) override {
    return ZOVMfGetBRepsFromKey(GetImpl(), iKey, iInput, ioAccesses);
  }

  // Two kinds of access are understood, and ZOVIBRepAccess is tried first. Success means that the
  // list grew, so cells already in it do not hide an access that gives none.
  HRESULT GetAccessCells(ZOVBaseUnknown* iAccess, ZOVListPtrZOVCell& ioCells) override {
    const int before = ioCells.Size();
    if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iAccess)) {
      access->GetCells(ioCells);
    } else if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(iAccess)) {
      reference->ListCells(ZOVISpecObject_var(), ioCells);
    }
    return ioCells.Size() > before ? S_OK : E_FAIL;
  }
};

ZOVImplementClass(ZOVMfGeometryAccessExt, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIMfGeometryAccess, ZOVMfGeometryAccessExt);
