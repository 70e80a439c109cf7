/*
 * Lets a single sketch stand wherever a profile is expected. Most geometric queries are forwarded
 * to the ZOVIPrtSketch of the same object, and the element list is fixed to the sketch itself.
 * GetBody does real work: it returns the sketch's wires or builds a shell from them on the sketch
 * plane.
 */
#include "ZOVPrtSketchProfileExt.h"

#include <memory>

#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVMathPlane.h"
#include "ZOVToleranceServices.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"

ZOVImplementClass(ZOVPrtSketchProfileExt, BOAImplementation, ZOVIPrtProfile, "PRTSketch");
ZOVImplementBOA(ZOVIPrtProfile, ZOVPrtSketchProfileExt);

ZOVPrtSketchProfileExt::ZOVPrtSketchProfileExt() = default;
ZOVPrtSketchProfileExt::~ZOVPrtSketchProfileExt() = default;

ZOVIPrtSketch_var ZOVPrtSketchProfileExt::Sketch() { return ZOVIPrtSketch_var(GetImpl()); }

// The sketch is its own only element, so the calls that add, remove or set a support succeed
// without changing anything.
int ZOVPrtSketchProfileExt::GetNbElements() { return 1; }
HRESULT ZOVPrtSketchProfileExt::AddElement(const ZOVISpecObject_var&) { return S_OK; }
HRESULT ZOVPrtSketchProfileExt::GetElement(int iPosition, ZOVISpecObject_var& oElement) {
  // Positions other than 1 leave oElement untouched and still return S_OK.
  if (iPosition == 1) oElement = ZOVISpecObject_var(GetImpl());
  return S_OK;
}
HRESULT ZOVPrtSketchProfileExt::RemoveElement(const ZOVISpecObject_var&) { return S_OK; }
HRESULT ZOVPrtSketchProfileExt::RemoveElementAt(int) { return S_OK; }
HRESULT ZOVPrtSketchProfileExt::RemoveAllElements() { return S_OK; }
HRESULT ZOVPrtSketchProfileExt::SetSupport(const ZOVISpecObject_var&) { return S_OK; }
HRESULT ZOVPrtSketchProfileExt::GetSupport(ZOVISpecObject_var&) { return S_OK; }

int ZOVPrtSketchProfileExt::GetNbContours() {
  ZOVIPrtSketch_var s = Sketch();
  return s ? s->GetNbContours() : 0;
}
HRESULT ZOVPrtSketchProfileExt::GetContour(int iIndex, ZOVIPrtContour_var& oContour) {
  ZOVIPrtSketch_var s = Sketch();
  return s ? s->GetContour(iIndex, oContour) : S_OK;
}
HRESULT ZOVPrtSketchProfileExt::GetSketchSupport(ZOVBaseUnknown_var& oSupport) {
  ZOVIPrtSketch_var s = Sketch();
  return s ? s->GetSupport(oSupport) : S_OK;
}
HRESULT ZOVPrtSketchProfileExt::GetSketchPlane(ZOVPlane_var& oPlane) {
  ZOVIPrtSketch_var s = Sketch();
  return s ? s->GetPlane(oPlane) : S_OK;
}
HRESULT ZOVPrtSketchProfileExt::GetSketchMathPlane(ZOVMathPlane& oPlane) {
  ZOVIPrtSketch_var s = Sketch();
  // Fails without a sketch, unlike the neighbouring getters, because a ZOVMathPlane has no null
  // value that could tell the caller nothing was set.
  return s ? s->GetMathPlane(oPlane) : E_FAIL;
}
HRESULT ZOVPrtSketchProfileExt::GetBoundingBox(ZOVMathBox& oBox) {
  ZOVIPrtSketch_var s = Sketch();
  return s ? s->GetBoundingBox(oBox) : S_OK;
}
HRESULT ZOVPrtSketchProfileExt::GetBoxCenter(double& oX, double& oY, double& oZ) {
  ZOVIPrtSketch_var s = Sketch();
  return s ? s->GetBoxCenter(oX, oY, oZ) : S_OK;
}
int ZOVPrtSketchProfileExt::CheckProfile(int iFlag, int& oCode) {
  ZOVIPrtSketch_var s = Sketch();
  if (s) return s->CheckSketch(iFlag, oCode);
  oCode = 0x20001;
  return 0;
}
int ZOVPrtSketchProfileExt::GetPointAndDirection(const ZOVBaseUnknown_var&, ZOVMathPoint&, ZOVMathDirection&, int&) {
  return 0;
}
int ZOVPrtSketchProfileExt::GetFirstPoint(ZOVMathPoint&) { return 0; }
int ZOVPrtSketchProfileExt::IntersectLine(const ZOVMathDirection&, ZOVMathPoint&) { return 0; }
int ZOVPrtSketchProfileExt::IsCrossedTwice(const ZOVMathDirection&) { return 0; }
int ZOVPrtSketchProfileExt::IsLineCrossingBox(const ZOVBaseUnknown_var&) { return 0; }
int ZOVPrtSketchProfileExt::IsMultiBody() { return 0; }

// Returns 1 when the direction is orthogonal to the normal of the sketch plane within the
// tolerances of this object. The 0 also covers a sketch without a plane.
int ZOVPrtSketchProfileExt::CheckPrismDirection(const ZOVMathDirection& iDirection) {
  ZOVMathPlane plane;
  if (FAILED(GetSketchMathPlane(plane))) return 0;
  const ZOVToleranceServices tolerances(GetImpl());
  return tolerances.AreDirectionsOrthogonal(plane.GetNormal(), iDirection) ? 1 : 0;
}

// Gives the sketch's own body for one contour that is open, or closed without bit 0 of iOptions;
// otherwise a shell is built. With one closed contour, iOptions 2 returns the wire body and 3 a
// shell; with two contours the option is not looked at.
HRESULT ZOVPrtSketchProfileExt::GetBody(int iOptions, ZOVBody_var& oBody) {
  ZOVIPrtSketch_var sketch = Sketch();
  ZOVBody_var body = ZOVPrtProfileBase::FirstBodyOf(GetImpl());
  int n = sketch ? sketch->GetNbContours() : 0;
  if (n == 1) {
    ZOVIPrtContour_var contour;
    sketch->GetContour(1, contour);
    bool closed = contour && contour->IsClosed();
    if (!closed || !(iOptions & 1)) {
      oBody = body;
      return S_OK;
    }
  }
  ZOVGeoFactory_var factory = ZOVPrtProfileBase::FactoryOf(GetImpl());
  // The body's own factory serves when none is found from the object.
  if (!factory && body) factory = body->GetFactory();

  // The configuration of the build of the feature the sketch belongs to, else a default one.
  ZOVRoxJournalList* journal = nullptr;
  ZOVISpecObject_var spec(GetImpl());
  if (ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var()) {
    if (ZOVIPrtManageFeatBuild_var manager = ZOVIPrtManageFeatBuild_var(father.get())) journal = manager->GetJournal();
    // The build manager's journal comes first; the father's report is asked only when that gives
    // none. An error there is flushed and the journal stays null, which is accepted below.
    if (!journal) {
      try {
        if (ZOVIMfProcReport_var report = ZOVIMfProcReport_var(father.get())) journal = report->GetJournal();
      } catch (ZOVError* e) {
        e->Flush();
      }
    }
  }
  ZOVPrtConfigurationHolder config(ZOVPrtProfileBase::NewConfiguration(journal));
  ZOVPlane_var plane;
  if (sketch) sketch->GetPlane(plane);

  ZOVBody_var result;
  bool failed = false, crossing = false;
  {
    ZOVTopData topData(config, nullptr);
    // Declared after topData so that it is destroyed before it, since the operator was given its
    // address. The block ends both before the clean-up and the throw below.
    std::unique_ptr<ZOVShellFromClosedWire> op;
    try {
      // Without a plane no operator is created, and the method ends with a null oBody and S_OK.
      if (plane) op.reset(ZOVCreateShellFromClosedWire(factory, &topData, body, plane));
      if (op) {
        op->Run();
        result = op->GetResult();
        crossing = op->CheckAutoCrossing() != 0;
      }
    } catch (ZOVError* e) {
      e->Flush();
      failed = true;
      // The result is fetched even after an error, so that a partly built body can be removed from
      // the factory below.
      if (op) result = op->GetResult();
    }
  }
  // Wires that cross themselves are refused even if the operator gave a shell. The shell is
  // removed first, as no caller will receive it.
  if (failed || crossing) {
    if (result && factory) factory->Remove(result);
    ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
  }
  oBody = result;
  return S_OK;
}
