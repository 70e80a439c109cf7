// Gives geometrical elements their result body, the points and directions read from it, and the
// services that name it. Most methods go through GetBodyResult or through the procedural report of
// the element. Copying from another element ends in CreateScopeAndNodes, which stores the body
// with its names in the report. The graph services take another path: from an object to its
// document, then to the B-rep container there that holds the graph.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The host base of geometrical elements: their result, geometry, naming scope and graph services.
#include "ZOVMfGeometricalElement.h"

#include <cmath>
#include <unordered_map>

#include "ZOVBrpGraph.h"
#include "ZOVBrpScope.h"
#include "ZOVGeoFactory.h"
#include "ZOVGeometry.h"
#include "ZOVIContainer.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfBrepContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfTopoServices.h"
#include "ZOVSpecObject.h"

ZOVImplementAbstractClass(ZOVMfGeometricalElement, DataExtension, ZOVMfMechanicalFeature, nullptr);

ZOVMfGeometricalElement::ZOVMfGeometricalElement() = default;
ZOVMfGeometricalElement::~ZOVMfGeometricalElement() = default;

namespace {

// Bound on the norm of the cross product of two directions. For unit vectors that norm is the sine
// of their angle, which is 0 for equal and for opposite directions.
const double kParallel = 1e-9;

// True when the direction is in the list, or its opposite is.
bool HasDirection(const ZOVListValZOVMathDirection& iList, const ZOVMathDirection& iDirection) {
  for (int i = 1; i <= iList.Size(); ++i)
    if ((iList[i] ^ iDirection).Norm() < kParallel) return true;
  return false;
}

}  // namespace

HRESULT ZOVMfGeometricalElement::CreateScope(int iReportType) {
  if (iReportType != MfResultReport && iReportType != MfShapeReport) return E_INVALIDARG;
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(Self());
  return report && report->GetScopeView(iReportType) ? S_OK : E_FAIL;
}

// Names the held result when it has no current table yet. With a table in place it returns at
// once, so a second call does not name the body again.
HRESULT ZOVMfGeometricalElement::CreateScopeAndNodes(int iReportType) {
  HRESULT rc = CreateScope(iReportType);
  if (FAILED(rc)) return rc;
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(Self());
  ZOVBody* held = report->GetHeldBody(iReportType);
  if (!held) return E_FAIL;
  if (report->GetCurrentTable(iReportType)) return S_OK;
  // Only a result can be named here: an own shape gets its names from its build's report.
  if (iReportType != MfResultReport) return E_FAIL;
  return report->StoreNamed(held, {}, 0);
}

// Takes the body from the caller instead of the report. An object that is no body, null included,
// gives E_INVALIDARG.
HRESULT ZOVMfGeometricalElement::CreateScopeAndNodes(ZOVBaseUnknown* iBody, int iScope) {
  ZOVBody* body = dynamic_cast<ZOVBody*>(iBody);
  if (!body) return E_INVALIDARG;
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(Self());
  return report ? report->StoreNamed(body, {}, iScope) : E_FAIL;
}

HRESULT ZOVMfGeometricalElement::DeleteScope() {
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(Self());
  return report ? report->DeleteScope(-1) : E_FAIL;
}

// The answer is -1 when there is no result or when it is not a body.
int ZOVMfGeometricalElement::GetGeometricalType() {
  ZOVBody* body = dynamic_cast<ZOVBody*>(GetBodyResult().get());
  return body ? body->GetHighestDimension() : -1;
}

// The in/out access is preferred when the element has one; otherwise the result comes from the
// naming report.
ZOVBaseUnknown_var ZOVMfGeometricalElement::GetBodyResult() {
  if (ZOVIShapeInOutAccess_var io = ZOVIShapeInOutAccess_var(Self())) return io->GetBodyOutOnCurrentContext();
  return ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(ZOVMfNaming::GetBody(Self(), MfResultReport)));
}

// Gives the result-out feature when there is one, else the element itself. Without a result body
// the answer is null, even if a result-out exists.
ZOVISpecObject_var ZOVMfGeometricalElement::GetGeometryResult() {
  if (!GetBodyResult()) return ZOVISpecObject_var();
  ZOVSpecObject* self = GetNative();
  ZOVSpecObject* resultOut = self ? ZOVMfModel::ResultOutOf(self) : nullptr;
  return ZOVSpecObject::Dispatch(resultOut ? resultOut : self);
}

int ZOVMfGeometricalElement::GetCharacteristicPoints(ZOVListValZOVMathPoint& ioPoints) {
  ZOVBody* body = dynamic_cast<ZOVBody*>(GetBodyResult().get());
  if (!body) return 0;
  int n = body->GetNbCells(0);
  for (int p = 1; p <= n; ++p)
    if (auto* vertex = dynamic_cast<ZOVVertex*>(body->GetCell(0, p))) ioPoints.Append(vertex->GetMathPoint());
  return n;
}

// Lines of edges and planes of faces give the directions; other curves and surfaces are passed
// over. A box has 12 edges but three directions, and its six face normals are parallel to those,
// so the call adds and returns 3.
int ZOVMfGeometricalElement::GetCharacteristicDirections(ZOVListValZOVMathDirection& ioDirections) {
  ZOVBody* body = dynamic_cast<ZOVBody*>(GetBodyResult().get());
  if (!body) return 0;
  ZOVListValZOVMathDirection found;
  for (int p = 1; p <= body->GetNbCells(1); ++p) {
    auto* edge = dynamic_cast<ZOVEdge*>(body->GetCell(1, p));
    ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
    if (!curve || !curve->IsATypeOf(ZOVLineType)) continue;
    ZOVMathDirection d = static_cast<ZOVLine*>(curve)->GetDirection();
    // Both lists are tested, so a direction the caller already had is neither added again nor
    // counted.
    if (!HasDirection(found, d) && !HasDirection(ioDirections, d)) found.Append(d);
  }
  for (int p = 1; p <= body->GetNbCells(2); ++p) {
    auto* face = dynamic_cast<ZOVFace*>(body->GetCell(2, p));
    ZOVSurface* surface = face ? face->GetSurface() : nullptr;
    if (!surface || !surface->IsATypeOf(ZOVPlaneType)) continue;
    ZOVMathDirection d = static_cast<ZOVPlane*>(surface)->GetNormal();
    if (!HasDirection(found, d) && !HasDirection(ioDirections, d)) found.Append(d);
  }
  ioDirections.Append(found);
  return found.Size();
}

ZOVBody* ZOVMfGeometricalElement::ResultBodyOf(ZOVBaseUnknown* iElement) {
  ZOVIGeometricalElement_var element(iElement);
  return element ? dynamic_cast<ZOVBody*>(element->GetBodyResult().get()) : nullptr;
}

// Copies the body before storing it, so the two elements do not share one, unlike
// CopyGeometryResultOf.
HRESULT ZOVMfGeometricalElement::CopyBodyResultOf(ZOVBaseUnknown* iElement) {
  ZOVBody* source = ResultBodyOf(iElement);
  if (!source) return E_INVALIDARG;
  ZOVBody* copy = ZOVMfTopoServices::CopyBody(source);
  return copy ? CreateScopeAndNodes(copy, 0) : E_FAIL;
}

HRESULT ZOVMfGeometricalElement::CopyGeometryResultOf(ZOVBaseUnknown* iElement) {
  ZOVBody* source = ResultBodyOf(iElement);
  if (!source) return E_INVALIDARG;
  // The source's own body is stored here, so both elements then refer to the same one.
  return CreateScopeAndNodes(source, 0);
}

ZOVBrpScope* ZOVMfGeometricalElement::GetScope() { return ZOVMfGNServices::GetScope(Self(), MfResultReport); }

// Accepts the call and ignores the scope: GetScope reads it from the report.
HRESULT ZOVMfGeometricalElement::SetScope(ZOVBrpScope*) { return S_OK; }

ZOVListValZOVISpecObject_var* ZOVMfGeometricalElement::GetBRepFeatures(const char*) {
  // The list is new and empty, never null; the caller receives the raw pointer.
  return new ZOVListValZOVISpecObject_var;
}

// S_OK means that what was asked for was found. On a failure before or during the graph search
// oFactory is not written, so a caller must not read it then.
HRESULT ZOVMfGeometricalElement::GetGraph(ZOVBaseUnknown* iObject, ZOVBrpGraph** oGraph, ZOVGeoFactory** oFactory) {
  if (!iObject || !oGraph) return E_FAIL;
  *oGraph = nullptr;
  ZOVILinkableObject_var linkable(iObject);
  if (!linkable) return E_NOINTERFACE;
  ZOVIContainerOfDocument_var document = linkable->GetContainerOfDocument();
  if (!document) return E_NOINTERFACE;
  ZOVListValZOVBaseUnknown_var containers;
  HRESULT rc = document->ListContainers(containers);
  if (FAILED(rc)) return rc;
  // This is the answer when the loop meets no B-rep container.
  rc = E_NOINTERFACE;
  for (const ZOVBaseUnknown_var& c : containers)
    if (ZOVIMfBrepContainer_var brep = ZOVIMfBrepContainer_var(c.get())) {
      *oGraph = brep->GetGraph();
      // A container without graph gives 1, which FAILED() does not catch. Callers must compare
      // with S_OK, as the overload below does.
      rc = *oGraph ? S_OK : 1;
      break;
    }
  if (rc != S_OK || !oFactory) return rc;
  ZOVBaseUnknown_var geometric = document->GetGeometricContainer();
  auto* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
  *oFactory = factory;
  // The graph has already been written by now, so a failure here leaves oGraph filled.
  if (!factory) return E_NOINTERFACE;
  // The local smart pointer drops its own reference on return; this one passes to the caller, who
  // must release it.
  factory->AddRef();
  return S_OK;
}

ZOVBrpGraph* ZOVMfGeometricalElement::GetGraph(ZOVBaseUnknown* iObject) {
  ZOVBrpGraph* graph = nullptr;
  return GetGraph(iObject, &graph) == S_OK ? graph : nullptr;
}

ZOVBrpScope* ZOVMfGeometricalElement::FindScope(ZOVBaseUnknown* iObject, int iReportType) {
  ZOVBrpGraph* graph = GetGraph(iObject);
  return graph ? graph->FindScopeOf(iObject, iReportType) : nullptr;
}
