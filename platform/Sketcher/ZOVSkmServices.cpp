// The sketcher's services: restricted services on sketches, topological analysis, errors.
#include <memory>

#include "ZOVI2DWFGeometry.h"
#include "ZOVMfBRepServices.h"
#include "ZOVSkmError.h"
#include "ZOVTopology.h"
#include "ZOVSkmRestrictedServices.h"
#include "ZOVSkmSketchFeature.h"
#include "ZOVSkmTopologicalAnalysis.h"

namespace {

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// An attribute that is absent or has no value yet reads as 0, so a sketch that was never given the
// flag answers as if it were off.
int Flag(ZOVSpecObject* o, const char* iName) {
  int v = 0;
  if (o->HasAttribute(Key(iName)) && o->TestAttributeValue(Key(iName))) o->GetIntegerValue(Key(iName), v);
  return v;
}

HRESULT SetFlag(ZOVSpecObject* o, const char* iName, int iValue) {
  if (!o->HasAttribute(Key(iName))) o->AddAttribute(iName, tk_integer, tk_unknown, sp_NEUTRAL);
  // The value test is needed because Flag gives 0 for an unset attribute too: a first write of 0
  // must still reach SetInteger, while repeating a value already stored stops here.
  if (o->TestAttributeValue(Key(iName)) && Flag(o, iName) == iValue) return S_OK;
  return o->SetInteger(Key(iName), iValue);
}

// The cells of a sketch's current result that a 2D element of it made (a curve's edges, a point's
// vertex), with that result body.
bool SketchElementCells(ZOVBaseUnknown* iElement, ZOVBody*& oBody, ZOVListPtrZOVCell& ioCells) {
  // Both early returns leave the outputs untouched; the body is handed out once the feature, the
  // body and the element are all known.
  ZOVI2DWFGeometry_var element(iElement);
  ZOVISketch_var sketch;
  if (!element || FAILED(element->GetSketch(sketch)) || !sketch) return false;
  ZOVSkmSketchFeature* feature = ZOVSkmSketchFeature::Of(sketch);
  ZOVISpecObject_var spec(sketch.get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec ? spec->GetImplementationValue("ZOVBody") : nullptr);
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  ZOVSpecObject* self = ZOVSpecObject::NativeOf(iElement);
  if (!feature || !body || !self) return false;
  oBody = body;
  // Edges come first, then vertices, each in the body's own order. The match goes through
  // ElementOfCell, so it relies on the names recorded by the last successful Build.
  for (int dimension : {1, 0})
    for (int i = 1; i <= body->GetNbCells(dimension); ++i) {
      ZOVCell* cell = body->GetCell(dimension, i);
      if (feature->ElementOfCell(cell->GetPersistentTag()) != self) continue;
      // The list holds plain pointers, so each cell gets a reference of its own before it is
      // appended.
      cell->AddRef();
      ioCells.Append(cell);
    }
  // True even when no cell was appended, as for an element created since the last build.
  return true;
}

// The registration runs during static initialisation. The comma operator drops the call's result
// and gives the constant its value, true.
const bool kElementCells = (ZOVMfSetElementCellsResolver(&SketchElementCells), true);

}  // namespace

// --- errors ---

ZOVSkmError::ZOVSkmError(const char* iMsgKey, const char* iElementName) : ZOVError(iMsgKey, ZOVSketcherMsgCatalog) {
  // A null or empty name adds no parameter to the message.
  if (iElementName && *iElementName) AddNLSParameter(iElementName);
}

// --- restricted services ---

HRESULT ZOVSkmRestrictedServices::IsADatum(const ZOVISketch_var& iSketch, int& oIsDatum) {
  // Set before the check, so the caller reads a defined value on failure as well.
  oIsDatum = 0;
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  if (!s) return E_FAIL;
  oIsDatum = Flag(s->GetNative(), SkaDatum) ? 1 : 0;
  return S_OK;
}

HRESULT ZOVSkmRestrictedServices::SetDatum(const ZOVISketch_var& iSketch, int iIsDatum) {
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  return s ? SetFlag(s->GetNative(), SkaDatum, iIsDatum ? 1 : 0) : E_FAIL;
}

HRESULT ZOVSkmRestrictedServices::GetSupportOrientation(const ZOVISketch_var& iSketch, int& oOrientation) {
  oOrientation = 1;
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  if (!s) return E_FAIL;
  ZOVISpecObject_var support;
  // GetSupport answers S_OK with an empty handle when there is no support, so the handle is tested
  // below and not the return code.
  s->GetSupport(support);
  ZOVMathPlane supportPlane, sketchPlane;
  if (!support || !ZOVSkmSketchFeature::PlaneOf(support, supportPlane) || FAILED(s->GetMathPlane(sketchPlane)))
    return E_FAIL;
  // The sign of the scalar product decides, and perpendicular planes (product 0) count as 1. With
  // a support normal of (0,0,1), H = (1,0,0) and V = (0,-1,0), H ^ V is (0,0,-1), the product is
  // -1 and the answer is -1.
  oOrientation = (sketchPlane.GetNormal() * supportPlane.GetNormal()) < 0.0 ? -1 : 1;
  return S_OK;
}

HRESULT ZOVSkmRestrictedServices::KeepCurveOrientations(const ZOVISketch_var& iSketch) {
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  return s ? SetFlag(s->GetNative(), SkaKeepCurveOrientations, 1) : E_FAIL;
}

int ZOVSkmRestrictedServices::AreCurveOrientationsKept(const ZOVISketch_var& iSketch) {
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  // An empty handle answers 0, just like a sketch on which the request was never recorded.
  return s ? Flag(s->GetNative(), SkaKeepCurveOrientations) : 0;
}

HRESULT ZOVSkmRestrictedServices::EditedByWorkshopSketcher(const ZOVISketch_var& iSketch, int iFlag) {
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  return s ? SetFlag(s->GetNative(), SkaEditedByWorkshop, iFlag ? 1 : 0) : E_FAIL;
}

int ZOVSkmRestrictedServices::IsEditedByWorkshopSketcher(const ZOVISketch_var& iSketch) {
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  return s ? Flag(s->GetNative(), SkaEditedByWorkshop) : 0;
}

HRESULT ZOVSkmRestrictedServices::GetElementOfCell(const ZOVISketch_var& iSketch, const ZOVCell* iCell,
                                                   ZOVISpecObject_var& oElement) {
  oElement = ZOVISpecObject_var();
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  if (!s || !iCell) return E_FAIL;
  ZOVISpecObject_var spec(iSketch.get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec->GetImplementationValue("ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  // Membership is checked before the tag is looked up: a tag says nothing about the body its cell
  // belongs to, so a foreign cell could otherwise match a recorded one.
  if (!body || !body->ContainsCell(iCell)) return E_FAIL;
  oElement = ZOVSpecObject::Dispatch(s->ElementOfCell(iCell->GetPersistentTag()));
  return oElement ? S_OK : E_FAIL;
}

// --- topological analysis ---

ZOVSkmTopologicalAnalysis::ZOVSkmTopologicalAnalysis(const ZOVISketch_var& iSketch, int iAnalysisMode, int iResultMode) {
  ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(iSketch);
  if (!s) return;
  ZOVSkmSketchData data;
  ZOVSkmFault fault;
  if (!s->Read(data, fault)) return;
  ZOVSkmTopology topology;
  // The two modes convert in opposite ways: a non-zero iAnalysisMode passes true, whereas it is a
  // zero iResultMode that passes true.
  ZOVSkmComputeTopology(data, s->GetTolerance(), iAnalysisMode != 0, iResultMode == 0, topology);
  for (const ZOVSkmElement& e : data.elements) {
    // Appended even when the handle is empty, so that element n here stays the entry at position n
    // - 1 of data.elements and the domain indexes remain valid.
    ZOVI2DWFGeometry_var g(static_cast<ZOVISpecObject*>(e.object));
    _elements.Append(g);
  }
  for (const ZOVSkmDomain& d : topology.domains) {
    Domain out;
    out.closed = d.closed;
    out.point = d.point >= 0;
    // Positions count from 0 in the topology and from 1 in the results: curves at positions 0 and
    // 2 are reported as 1 and 3. A negative point position means the domain has no point.
    if (out.point) out.elements.push_back(d.point + 1);
    for (const auto& c : d.curves) out.elements.push_back(c.first + 1);
    _domains.push_back(out);
  }
  // Reached only after a full analysis; the early returns leave both lists empty and the status at
  // its initial value.
  _status = S_OK;
}

ZOVSkmTopologicalAnalysis::~ZOVSkmTopologicalAnalysis() = default;

int ZOVSkmTopologicalAnalysis::GetNbElements() const { return _elements.Size(); }
int ZOVSkmTopologicalAnalysis::GetNbDomains() const { return (int)_domains.size(); }

HRESULT ZOVSkmTopologicalAnalysis::GetDomainElements(int iDomain, ZOVRawCollint& ioIndexes) const {
  if (iDomain < 1 || iDomain > GetNbDomains()) return E_INVALIDARG;
  // Indexes are added to what the caller's list already holds.
  for (int i : _domains[iDomain - 1].elements) ioIndexes.Append(i);
  return S_OK;
}

int ZOVSkmTopologicalAnalysis::IsDomainClosed(int iDomain) const {
  return iDomain >= 1 && iDomain <= GetNbDomains() && _domains[iDomain - 1].closed ? 1 : 0;
}

int ZOVSkmTopologicalAnalysis::IsPointDomain(int iDomain) const {
  return iDomain >= 1 && iDomain <= GetNbDomains() && _domains[iDomain - 1].point ? 1 : 0;
}

HRESULT ZOVSkmTopologicalAnalysis::GetElementGeometry(int iElement, ZOVListValZOVI2DWFGeometry_var& ioGeometry) const {
  if (iElement < 1 || iElement > GetNbElements()) return E_INVALIDARG;
  // An element without the geometry interface adds nothing, yet the call still succeeds.
  if (_elements[iElement]) ioGeometry.Append(_elements[iElement]);
  return S_OK;
}

// --- interfaces known to the dictionary from loading on ---

#include "ZOVI2DDirection.h"
#include "ZOVI2DLProfileAccess.h"
#include "ZOVI2DOutput.h"
#include "ZOVI2DWire.h"
#include "ZOVI3DSketchedGeometry.h"

namespace {
// The constructor of the single global object below runs during static initialisation; the
// MetaObject calls are made for their effect and their results are dropped.
struct ZOVSkmDeclareInterfaces {
  ZOVSkmDeclareInterfaces() {
    ZOVI2DDirection::MetaObject();
    ZOVI2DLProfileAccess::MetaObject();
    ZOVI2DOutput::MetaObject();
    ZOVI2DWire::MetaObject();
    ZOVI3DSketchedGeometry::MetaObject();
  }
} zovSkmDeclareInterfaces;
}  // namespace
