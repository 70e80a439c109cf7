/*
 * Resolves the elements listed in a profile into geometry and answers the questions other features
 * ask about it. GetBodies turns each kind of element into a body; wires are taken from the bodies,
 * contours from the wires, and GetBody merges the bodies or skins them into a shell. Most queries
 * read the bodies again, and an ElementWireScope lets those reads share decoded wires. Raw pointer
 * lists carry one reference per entry, which the receiver gives back with ReleaseAll, and
 * positions in them start at 1.
 */
#include "ZOVPrtProfileBase.h"

#include <cmath>

#include "ZOVMathPlane.h"
#include "ZOVToleranceServices.h"
#include <map>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVDynIntersectionCrvBody.h"
#include "ZOVI2DOutput.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtContour.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIPrtMonoDimPlanarResult.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtSketch.h"
#include "ZOVISketch.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtContour.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopRegularize.h"

namespace {

// Runs an operator and hands it back, or null when it could not be made or failed with a host error.
template <class Op>
std::unique_ptr<Op> RunGuarded(Op* iOperator) {
  // Ownership is taken before Run, so the operator is deleted even when an exception other than a
  // host error passes through.
  std::unique_ptr<Op> op(iOperator);
  if (!op) return op;
  try {
    op->Run();
  } catch (ZOVError* e) {
    e->Flush();
    // The null return is how callers learn of the failure, so they must test it before asking for
    // a result.
    op.reset();
  }
  return op;
}

// Top data of an operator run here: the configuration (one reference kept) and, optionally, a journal.
struct ProfileTopData {
  explicit ProfileTopData(ZOVRoxJournalList* iJournalForConfig, ZOVRoxJournalList* iJournal = nullptr)
      : config(ZOVPrtProfileBase::NewConfiguration(iJournalForConfig)), data(config, iJournal) {}
  // Must stay declared before data: members are built in declaration order and data is constructed
  // from config, then destroyed ahead of it.
  ZOVPrtConfigurationHolder config;
  ZOVTopData data;
};

bool IsWireEdge(ZOVBaseUnknown* iElement) { return ZOVIMfWireRedge_var(iElement) != NULL_var; }

// The sketch an element of the wire-edge kind is carved from (its selected feature), or null.
ZOVISpecObject_var CarrierOf(ZOVBaseUnknown* iElement) {
  ZOVIMfBRepFeature_var ref(iElement);
  return ref ? ref->GetSelectingFeature() : ZOVISpecObject_var();
}

// The wires decoded under the current ElementWireScope, by element. The library models on one
// thread; a plain static keeps the loaded library free of thread-local storage.
std::map<ZOVBaseUnknown*, ZOVBody_var>* tScopeWires = nullptr;

ZOVBody_var DecodeWireEdgeBody(ZOVBaseUnknown* iElement, ZOVGeoFactory* iFactory);

// The body of a wire-edge element: its ZOVBody result, else a wire made on the curves of the edges
// it selects (decoded in the selected feature's result; a broken reference throws its error).
ZOVBody_var WireEdgeBody(ZOVBaseUnknown* iElement, ZOVGeoFactory* iFactory) {
  ZOVBody_var body = ZOVPrtProfileBase::FirstBodyOf(iElement);
  if (body) return body;
  // Outside a scope nothing is remembered and each call decodes the edges again. Inside one, the
  // first decoded wire is reused for the same element.
  if (!tScopeWires) return DecodeWireEdgeBody(iElement, iFactory);
  auto found = tScopeWires->find(iElement);
  if (found != tScopeWires->end()) return found->second;
  body = DecodeWireEdgeBody(iElement, iFactory);
  // Only a real body is stored, so an element that gave none is decoded again on the next call.
  if (body) (*tScopeWires)[iElement] = body;
  return body;
}

ZOVBody_var DecodeWireEdgeBody(ZOVBaseUnknown* iElement, ZOVGeoFactory* iFactory) {
  ZOVBody_var body;
  ZOVIMfBRepFeature_var ref(iElement);
  if (!ref) return body;
  // The unique_ptr frees the list only. The cells in it hold references of their own, which is why
  // both the normal path and the exception path call ReleaseAll.
  std::unique_ptr<ZOVListPtrZOVCell> cells(ref->GetCells(NULL_var));
  if (!cells) return body;
  ZOVListPtrZOVCurve curves;
  ZOVGeoFactory* factory = iFactory;
  for (ZOVCell* c : *cells)
    if (auto* e = dynamic_cast<ZOVEdge*>(c)) {
      if (ZOVCurve* crv = e->GetCurve()) curves.Append(crv);
      // Without a factory from the caller, the first edge found supplies its own.
      if (!factory) factory = c->GetFactory();
    }
  if (curves.Size() && factory) {
    ZOVTopData td;
    std::unique_ptr<ZOVTopWire> op(ZOVCreateTopWire(factory, &td, curves));
    if (op) {
      try {
        op->Run();
        body = op->GetResult();
      } catch (...) {
        // The error must still reach the caller, so the cells are given back here and the
        // exception is thrown on.
        ZOVPrtProfileBase::ReleaseAll(*cells);
        throw;
      }
    }
  }
  ZOVPrtProfileBase::ReleaseAll(*cells);
  return body;
}

}  // namespace

ZOVPrtProfileBase::ZOVPrtProfileBase() = default;
ZOVPrtProfileBase::~ZOVPrtProfileBase() = default;

// Only the outermost scope creates the map. A nested scope finds it, records that it is not the
// owner and leaves it alone when it ends, so the outer one keeps its wires.
ZOVPrtProfileBase::ElementWireScope::ElementWireScope() : mOwner(tScopeWires == nullptr) {
  if (mOwner) tScopeWires = new std::map<ZOVBaseUnknown*, ZOVBody_var>();
}

ZOVPrtProfileBase::ElementWireScope::~ElementWireScope() {
  if (!mOwner) return;
  delete tScopeWires;
  tScopeWires = nullptr;
}

// --- shared services ---

ZOVBody_var ZOVPrtProfileBase::FirstBodyOf(ZOVBaseUnknown* iElement) {
  ZOVBody_var body;
  if (auto* direct = dynamic_cast<ZOVBody*>(iElement)) return ZOVBody_var(direct);
  ZOVISpecObject_var spec(iElement);
  if (!spec) return body;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> results(spec->GetImplementationValue(ZOVBody::ClassName()));
  // The result list counts from 1, so this takes the first body. An entry of another type makes
  // the cast null and the element has no body.
  if (results && results->Size() > 0) body = dynamic_cast<ZOVBody*>((*results)[1].get());
  return body;
}

// Turns a host error into a null body, so that one broken element does not stop the reading of the
// others.
ZOVBody_var ZOVPrtProfileBase::FirstBodyOfGuarded(ZOVBaseUnknown* iElement) {
  try {
    return FirstBodyOf(iElement);
  } catch (ZOVError* e) {
    e->Flush();
  }
  return ZOVBody_var();
}

// Goes from the feature to its container and on to the geometric container. A missing link on the
// way gives a null factory, and callers then fall back to the factory of a body.
ZOVGeoFactory_var ZOVPrtProfileBase::FactoryOf(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  if (!spec) return ZOVGeoFactory_var();
  ZOVIPrtContainer_var cont(spec->GetFeatContainer().get());
  if (!cont) return ZOVGeoFactory_var();
  ZOVBaseUnknown_var geo = cont->GetGeometricContainer();
  auto* factory = dynamic_cast<ZOVGeoFactory*>(geo.get());
  return factory ? ZOVGeoFactory_var(factory->GetFactory()) : ZOVGeoFactory_var();
}

// The search starts at the father, so the feature itself is never returned. It stops at the
// nearest ancestor that manages a feature build and gives null when the top is reached.
ZOVISpecObject_var ZOVPrtProfileBase::FindOwnerOf(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  while (father) {
    if (ZOVIPrtManageFeatBuild_var(father.get())) return father;
    father = father->GetFather();
  }
  return ZOVISpecObject_var();
}

ZOVRoxJournalList* ZOVPrtProfileBase::OwnerJournal(ZOVBaseUnknown* iOwner, bool iReportFirst) {
  if (!iOwner) return nullptr;
  ZOVRoxJournalList* journal = nullptr;
  try {
    ZOVIMfProcReport_var report(iOwner);
    ZOVIPrtManageFeatBuild_var manager(iOwner);
    // The two orders are not symmetric. With iReportFirst a report interface decides alone, even
    // if its journal is null; otherwise the manager is asked first and the report fills in
    // whenever that gave no journal.
    if (iReportFirst) {
      if (report)
        journal = report->GetJournal();
      else if (manager)
        journal = manager->GetJournal();
    } else {
      if (manager) journal = manager->GetJournal();
      if (!journal && report) journal = report->GetJournal();
    }
  } catch (ZOVError* e) {
    e->Flush();
    journal = nullptr;
  }
  return journal;
}

ZOVSoftwareConfiguration* ZOVPrtProfileBase::NewConfiguration(ZOVRoxJournalList* iJournal) {
  if (iJournal && iJournal->GetConfiguration()) {
    // The existing configuration gets an extra reference so that both returns hand over one that
    // the holder can give up in the same way.
    iJournal->GetConfiguration()->AddRef();
    return iJournal->GetConfiguration();
  }
  return new ZOVSoftwareConfiguration();
}

// --- reading the profile ---

ZOVISpecObject_var ZOVPrtProfileBase::Profile() { return ZOVISpecObject_var(GetImpl()); }

int ZOVPrtProfileBase::ElementCount() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyProfileProfileList(access);
  if (!access || !access->HasAttribute(key)) return 0;
  return access->GetListSize(key);
}

// A position outside the list gives null, so Element(1) can be asked of an empty profile without
// checking the count first.
ZOVISpecObject_var ZOVPrtProfileBase::Element(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access || iPosition < 1 || iPosition > ElementCount()) return ZOVISpecObject_var();
  return access->GetSpecObject(ZOVKeySetPym::GetKeyProfileProfileList(access), iPosition);
}

ZOVGeoFactory_var ZOVPrtProfileBase::Factory() { return FactoryOf(GetImpl()); }

// Tests the kinds in a fixed order: a 2D output names its sketch, a wire edge leads to the feature
// it is selected from, and anything else is tried as a sketch itself. The result is null for an
// element that leads to none of these.
ZOVIPrtSketch_var ZOVPrtProfileBase::FirstElementSketch(ZOVISpecObject_var& oElement) {
  oElement = Element(1);
  if (!oElement) return ZOVIPrtSketch_var();
  if (ZOVI2DOutput_var output = ZOVI2DOutput_var(oElement.get())) {
    ZOVISketch_var sketch;
    output->GetSketch(sketch);
    return ZOVIPrtSketch_var(sketch.get());
  }
  if (IsWireEdge(oElement)) return ZOVIPrtSketch_var(CarrierOf(oElement).get());
  return ZOVIPrtSketch_var(oElement.get());
}

// iCarrierFallback matters only for a wire edge whose carrier is not a sketch. GetSupportPlanes
// sets it to get a plane for the shell, while AreElementsOnOnePlane leaves it off, so such an edge
// takes no part in the comparison.
ZOVPlane_var ZOVPrtProfileBase::PlaneOfElement(const ZOVISpecObject_var& iElement, bool iCarrierFallback) {
  ZOVPlane_var plane;
  if (!iElement) return plane;
  if (ZOVI2DOutput_var output = ZOVI2DOutput_var(iElement.get())) {
    ZOVISketch_var sketch;
    output->GetSketch(sketch);
    if (ZOVIPrtSketch_var s = ZOVIPrtSketch_var(sketch.get())) s->GetPlane(plane);
  } else if (ZOVISketch_var(iElement.get())) {
    if (ZOVIPrtSketch_var s = ZOVIPrtSketch_var(iElement.get())) s->GetPlane(plane);
  } else if (IsWireEdge(iElement)) {
    ZOVISpecObject_var carrier = CarrierOf(iElement);
    if (ZOVIPrtSketch_var s = ZOVIPrtSketch_var(carrier.get()))
      s->GetPlane(plane);
    else if (iCarrierFallback && carrier)
      GetGeomPlaneForProfile(carrier, plane);
  } else if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(iElement.get())) {
    planar->GetPlane(plane);
  }
  return plane;
}

// --- element bodies ---

void ZOVPrtProfileBase::GetBodies(ZOVListPtrZOVBody& oBodies, ZOVRoxJournalList* iJournal) {
  // Bodies come out in element order. An element that yields none is skipped without an error
  // code, so the number of bodies can be smaller than the number of elements.
  ZOVISpecObject_var profile = Profile();
  int n = ElementCount();
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var element = Element(i);
    if (!element) continue;
    ZOVBody_var body;
    bool wireEdge = IsWireEdge(element);
    if (ZOVI2DOutput_var(element.get()) || ZOVISketch_var(element.get()) || wireEdge) {
      if (wireEdge) {
        try {
          // This decoding can throw for a broken reference. The error ends here and the element is
          // skipped; EvaluateWireElements is the call that lets it out.
          body = WireEdgeBody(element, Factory());
        } catch (ZOVError* e) {
          e->Flush();
        }
      } else {
        body = FirstBodyOfGuarded(element);
      }
      // Only wire edges are regularized. If the operator fails, the body as decoded is kept.
      if (body && wireEdge) {
        ZOVGeoFactory_var factory = Factory();
        if (!factory) factory = body->GetFactory();
        ProfileTopData td(iJournal, iJournal);
        if (auto op = RunGuarded(ZOVCreateTopRegularize(factory, &td.data, body)))
          if (op->GetResult()) body = op->GetResult();
      }
    } else if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(element.get())) {
      // The owner supplies the journal for the planar result, so without an owner the element is
      // passed over.
      ZOVISpecObject_var owner = FindOwnerOf(profile);
      if (!owner) continue;
      ZOVRoxJournalList* journal = OwnerJournal(owner, true);
      planar->GetResultBody(body, journal);
    } else if (ZOVIMfRsur_var face = ZOVIMfRsur_var(element.get())) {
      ZOVISpecObject_var owner = FindOwnerOf(profile);
      if (!owner) continue;
      ZOVISpecObject_var featureIn;
      if (ZOVIShapeInOutAccess_var inOut = ZOVIShapeInOutAccess_var(owner.get())) featureIn = inOut->GetFeatureInOnCurrentContext();
      ZOVISpecObject_var faceFeature = face->GetSelectingFeature();
      // The face is on the input when its feature is the owner's current input feature or the
      // father of that input. Its body is then read directly, without the main body test below.
      bool onInput = featureIn && faceFeature &&
                     (featureIn == faceFeature || (featureIn->GetFather() && featureIn->GetFather() == faceFeature));
      if (onInput) {
        body = FirstBodyOfGuarded(element);
      } else if (faceFeature) {
        if (ZOVISlaveGeometry_var slave = ZOVISlaveGeometry_var(faceFeature.get())) {
          ZOVISpecObject_var master;
          // A slave feature is replaced by its master, so the father compared below is that of the
          // master.
          if (slave->IsSlave(master) && master) faceFeature = master;
        }
        ZOVISpecObject_var father = faceFeature->GetFather();
        if (!father) continue;
        ZOVIPrtContainer_var cont(owner->GetFeatContainer().get());
        ZOVIPrtPart_var part(cont ? cont->GetPart().get() : nullptr);
        ZOVISpecObject_var mainBody = part ? part->GetMainTool() : ZOVISpecObject_var();
        // A face that is not on the input counts only if its feature lies directly under the
        // part's main tool; otherwise it adds no body.
        if (!mainBody || !(mainBody == father)) continue;
        ZOVListPtrZOVCell cells;
        // The decoding only tests whether the reference still leads to cells. They are counted and
        // given back, and the body itself comes from FirstBodyOf.
        ZOVBRepDecode(element, nullptr, cells);
        if (cells.Size() > 0) {
          body = FirstBodyOf(element);
        }
        ReleaseAll(cells);
      }
    } else {
      body = FirstBodyOf(element);
    }
    if (body) {
      // The list stores a bare pointer while the local handle lets go at the end of this pass, so
      // the list needs its own reference.
      body->AddRef();
      oBodies.Append(body);
    }
  }
}

void ZOVPrtProfileBase::GetSupportPlanes(ZOVListPtrZOVSurface& oPlanes) {
  int n = ElementCount();
  for (int i = 1; i <= n; ++i) {
    ZOVPlane_var plane = PlaneOfElement(Element(i), true);
    // Elements lying on the same plane add it once, which lets GetBody use its single plane call
    // for them.
    if (!plane || oPlanes.Locate(plane)) continue;
    plane->AddRef();
    oPlanes.Append(plane);
  }
}

// Wires follow the order of the bodies and then of their domains. This order defines the contour
// index, so it must stay the same between GetNbContours and GetContour.
void ZOVPrtProfileBase::GetWires(ZOVListPtrZOVDomain& oWires) {
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  for (ZOVBody* b : bodies) AppendWiresOf(b, oWires);
  ReleaseAll(bodies);
}

void ZOVPrtProfileBase::AppendWiresOf(ZOVBody* iBody, ZOVListPtrZOVDomain& ioWires) {
  for (int d = 1; iBody && d <= iBody->GetNbDomains(); ++d) {
    ZOVDomain* domain = iBody->GetDomain(d);
    // Other domains, such as isolated vertices, are passed over; GetNbIsolatedPoints counts those
    // separately.
    if (!dynamic_cast<ZOVWire*>(domain)) continue;
    domain->AddRef();
    ioWires.Append(domain);
  }
}

int ZOVPrtProfileBase::GetNbIsolatedPoints() {
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  int n = 0;
  for (ZOVBody* b : bodies)
    for (int d = 1; d <= b->GetNbDomains(); ++d)
      if (dynamic_cast<ZOVVertexInVolume*>(b->GetDomain(d))) ++n;
  ReleaseAll(bodies);
  return n;
}

// Refuses only on a proven difference. Fewer than two elements, a first element without a plane,
// or a later one without a plane do not count against the profile.
int ZOVPrtProfileBase::AreElementsOnOnePlane() {
  int n = ElementCount();
  if (n < 2) return 1;
  ZOVPlane_var reference = PlaneOfElement(Element(1), false);
  if (!reference) return 1;
  for (int i = 2; i <= n; ++i) {
    ZOVPlane_var plane = PlaneOfElement(Element(i), false);
    if (plane && !reference->IsEqual(plane)) return 0;
  }
  return 1;
}

// The bodies are dropped on purpose: the call exists for its effects, which are the error thrown
// by a broken reference and, under an ElementWireScope, the wires left ready for later reads.
void ZOVPrtProfileBase::EvaluateWireElements() {
  int n = ElementCount();
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var element = Element(i);
    if (!element || !IsWireEdge(element)) continue;
    WireEdgeBody(element, Factory());
  }
}

// --- contours ---

int ZOVPrtProfileBase::GetNbContours() {
  ZOVListPtrZOVDomain wires;
  GetWires(wires);
  int n = wires.Size();
  ReleaseAll(wires);
  return n;
}

HRESULT ZOVPrtProfileBase::GetContour(int iIndex, ZOVIPrtContour_var& oContour) {
  ZOVListPtrZOVDomain wires;
  GetWires(wires);
  ContourOfWires(GetImpl(), wires, iIndex, oContour);
  ReleaseAll(wires);
  return S_OK;
}

void ZOVPrtProfileBase::ContourOfWires(ZOVBaseUnknown* iOwner, const ZOVListPtrZOVDomain& iWires, int iIndex,
                                       ZOVIPrtContour_var& oContour) {
  // An index outside the list leaves oContour as it was, so a fresh handle stays null.
  if (iIndex < 1 || iIndex > iWires.Size()) return;
  ZOVIPrtProfile_var owner(iOwner);
  ZOVPrtContour* contour = new ZOVPrtContour(ZOVBaseUnknown_var(owner.get()), ZOVBaseUnknown_var(iWires[iIndex]));
  oContour = ZOVIPrtContour_var(static_cast<ZOVBaseUnknown*>(contour));
  // oContour holds its own reference by now, so the one from new is given up and the handle alone
  // keeps the contour alive.
  contour->Release();
}

// The index must lie between 1 and GetNbContours(), since the contour is used without a null test.
// Each call reads the wires again.
int ZOVPrtProfileBase::IsContourClosed(int iIndex) {
  ZOVIPrtContour_var contour;
  GetContour(iIndex, contour);
  return contour->IsClosed() ? 1 : 0;
}

int ZOVPrtProfileBase::EdgeCountOf(const ZOVIPrtContour_var& iContour) {
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  iContour->GetEdges(edges, orientations);
  int n = edges.Size();
  // GetEdges fills the list with referenced edges; only their number is needed, so they go back at
  // once.
  ReleaseAll(edges);
  return n;
}

int ZOVPrtProfileBase::ContourEdgeCount(int iIndex) {
  ZOVIPrtContour_var contour;
  GetContour(iIndex, contour);
  return EdgeCountOf(contour);
}

// --- the first element ---

HRESULT ZOVPrtProfileBase::GetSketchSupport(ZOVBaseUnknown_var& oSupport) {
  ZOVISpecObject_var element = Element(1);
  if (!element) return S_OK;
  // An element that answers the planar interface but none of the sketch or edge kinds is its own
  // support. For the others the support is asked of the sketch behind them.
  if (!ZOVI2DOutput_var(element.get()) && !ZOVISketch_var(element.get()) && !IsWireEdge(element) &&
      ZOVIPrtMonoDimPlanarResult_var(element.get())) {
    oSupport = ZOVBaseUnknown_var(element.get());
    return S_OK;
  }
  ZOVISpecObject_var first;
  if (ZOVIPrtSketch_var sketch = FirstElementSketch(first)) sketch->GetSupport(oSupport);
  return S_OK;
}

// Returns S_OK even when no plane was found and leaves oPlane untouched in that case, unlike
// GetSketchMathPlane, whose result code tells the two apart.
HRESULT ZOVPrtProfileBase::GetSketchPlane(ZOVPlane_var& oPlane) {
  ZOVISpecObject_var element = Element(1);
  if (!element) return S_OK;
  ZOVISpecObject_var first;
  if (ZOVIPrtSketch_var sketch = FirstElementSketch(first)) {
    sketch->GetPlane(oPlane);
  } else if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(element.get())) {
    planar->GetPlane(oPlane);
  }
  return S_OK;
}

// E_FAIL means there is no first element or it has no plane to offer. CheckPrismDirection and
// GetPointAndDirection rely on this code to choose their fallback.
HRESULT ZOVPrtProfileBase::GetSketchMathPlane(ZOVMathPlane& oPlane) {
  ZOVISpecObject_var element = Element(1);
  if (!element) return E_FAIL;
  ZOVISpecObject_var first;
  if (ZOVIPrtSketch_var sketch = FirstElementSketch(first)) return sketch->GetMathPlane(oPlane);
  if (ZOVIPrtMonoDimPlanarResult_var planar = ZOVIPrtMonoDimPlanarResult_var(element.get()))
    return planar->GetMathPlane(oPlane);
  return E_FAIL;
}

// --- box and points ---

HRESULT ZOVPrtProfileBase::GetBoundingBox(ZOVMathBox& oBox) {
  oBox.SetToEmpty();
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  for (ZOVBody* b : bodies) oBox.AddInside(b->GetBoundingBox());
  ReleaseAll(bodies);
  return S_OK;
}

HRESULT ZOVPrtProfileBase::GetBoxCenter(double& oX, double& oY, double& oZ) {
  ZOVMathBox box;
  GetBoundingBox(box);
  return BoxCenterOf(box, oX, oY, oZ);
}

HRESULT ZOVPrtProfileBase::BoxCenterOf(const ZOVMathBox& iBox, double& oX, double& oY, double& oZ) {
  // An empty box has no center, so a profile without bodies answers with a default-built point.
  ZOVMathPoint c = iBox.IsEmpty() ? ZOVMathPoint() : iBox.GetCenter();
  oX = c.GetX();
  oY = c.GetY();
  oZ = c.GetZ();
  return S_OK;
}

// Gives the start vertex of the first edge of the first body that has both. If none is found, it
// returns 0 and leaves oPoint unchanged.
int ZOVPrtProfileBase::GetFirstPoint(ZOVMathPoint& oPoint) {
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  int found = 0;
  for (ZOVBody* b : bodies) {
    if (b->GetNbCells(1) < 1) continue;
    if (auto* edge = dynamic_cast<ZOVEdge*>(b->GetCell(1, 1)))
      if (ZOVVertex* start = edge->GetVertex(0)) {
        oPoint = start->GetMathPoint();
        found = 1;
        break;
      }
  }
  ReleaseAll(bodies);
  return found;
}

int ZOVPrtProfileBase::IsMultiBody() {
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  int multi = bodies.Size() > 1 ? 1 : 0;
  ReleaseAll(bodies);
  return multi;
}

// Returns 1 to refuse the direction and 0 to accept it. When faces are found they decide alone;
// the normal of the sketch plane is consulted only when there are none.
int ZOVPrtProfileBase::CheckPrismDirection(const ZOVMathDirection& iDirection) {
  const ZOVToleranceServices tolerances(GetImpl());
  // The sine of the angular tolerance: a normal closer than that to orthogonal meets it tangentially.
  const double tangent = std::sin(tolerances.GetToleranceForRadAngles());
  int faces = 0, facing = 0, refused = 0;
  // Normals on a grid of the face's parameters, all on one side of the direction.
  auto check = [&](const ZOVFace* iFace) {
    ++faces;
    ZOVSurLimits limits;
    iFace->GetLimits(limits);
    // Steps from 0 to n inclusive, so a face is sampled at 6 x 6 = 36 points, its parameter
    // borders included.
    const int n = 5;
    for (int u = 0; u <= n && !refused; ++u)
      for (int v = 0; v <= n && !refused; ++v) {
        const double dot = iFace->EvalNormal(limits.GetLocalParam(double(u) / n, double(v) / n)) * iDirection;
        const int side = dot > tangent ? 1 : dot < -tangent ? -1 : 0;
        // facing is shared by all faces and starts at 0, meaning no side chosen yet. Sides 1, 1,
        // -1 refuse at the third sample, whether it lies on the same face or on another, and a
        // side of 0 refuses at once.
        if (side == 0 || (facing && side != facing)) refused = 1;
        facing = side;
      }
  };
  // The faces of face elements, then those of the element bodies.
  for (int i = 1; i <= ElementCount() && !refused; ++i) {
    ZOVIMfRsur_var reference(Element(i).get());
    ZOVListPtrZOVFace selected;
    if (!reference || FAILED(reference->GetFaces(ZOVISpecObject_var(), selected))) continue;
    for (ZOVFace* f : selected) {
      // The loop runs on after a refusal because the remaining faces still have to be released.
      if (!refused) check(f);
      f->Release();
    }
  }
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  for (ZOVBody* b : bodies)
    for (int i = 1; !refused && i <= b->GetNbCells(2); ++i)
      if (auto* face = dynamic_cast<ZOVFace*>(b->GetCell(2, i))) check(face);
  ReleaseAll(bodies);
  if (faces) return refused;
  ZOVMathPlane plane;
  // With neither faces nor a plane there is nothing to judge by, so the direction is not refused.
  if (FAILED(GetSketchMathPlane(plane))) return 0;
  return tolerances.AreDirectionsOrthogonal(plane.GetNormal(), iDirection) ? 1 : 0;
}

int ZOVPrtProfileBase::IsLineCrossingBox(const ZOVBaseUnknown_var& iLine) {
  // Used when iLine is not a line: the x axis through the origin is tested instead.
  ZOVMathLine line(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0));
  if (auto* l = dynamic_cast<ZOVLine*>(iLine.get())) line = l->GetMathLine();
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  int crossing = 0;
  for (ZOVBody* b : bodies) {
    crossing = b->GetBoundingBox().IsIntersecting(line) ? 1 : 0;
    if (crossing) break;
  }
  ReleaseAll(bodies);
  return crossing;
}

namespace {
// The intersection points of the line through a point along a direction with a body: their
// parameters on the line (the line is made and removed in the factory).
std::vector<double> ProbeLine(ZOVGeoFactory* iFactory, const ZOVMathPoint& iOrigin, const ZOVMathDirection& iDirection,
                              ZOVBody* iBody) {
  std::vector<double> params;
  if (!iFactory || !iBody) return params;
  ZOVLine* line = iFactory->CreateLine(iOrigin, iDirection);
  if (!line) return params;
  ProfileTopData td(nullptr);
  try {
    std::unique_ptr<ZOVDynIntersectionCrvBody> op(ZOVDynCreateIntersectionCrvBody(iFactory, &td.data, line, iBody));
    if (op) {
      op->Run();
      for (int i = 1; i <= op->GetNumberOfPoints(); ++i) {
        ZOVCrvParam t;
        op->GetParamOnCurve(i, t);
        params.push_back(t.GetParam());
      }
    }
  } catch (...) {
    // The line exists only for this probe. It is removed on the error path as well, otherwise it
    // would stay behind in the factory.
    iFactory->Remove(line);
    throw;
  }
  iFactory->Remove(line);
  return params;
}
}  // namespace

int ZOVPrtProfileBase::IntersectLine(const ZOVMathDirection& iDirection, ZOVMathPoint& oPoint) {
  try {
    ZOVBody_var body;
    // Option 0 asks for the plain or merged body, never for a shell, so the line is intersected
    // with the elements' own geometry.
    GetBody(0, body);
    ZOVGeoFactory_var factory = Factory();
    if (!factory && body) factory = body->GetFactory();
    if (body && factory) {
      double x = 0, y = 0, z = 0;
      GetBoxCenter(x, y, z);
      ZOVMathPoint center(x, y, z);
      std::vector<double> params = ProbeLine(factory, center, iDirection, body);
      // The parameter is measured from the box center, where the line starts. Center (10, 0, 0),
      // direction (0, 0, 1) and parameter 5 give (10, 0, 5). Without a hit oPoint keeps its value,
      // and the return value is 0 either way.
      if (!params.empty()) oPoint = center + iDirection * params.front();
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  return 0;
}

int ZOVPrtProfileBase::IsCrossedTwice(const ZOVMathDirection& iDirection) {
  ZOVGeoFactory_var factory = Factory();
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, nullptr);
  int twice = 0;
  try {
    for (ZOVBody* b : bodies) {
      ZOVGeoFactory_var f = factory ? factory : ZOVGeoFactory_var(b->GetFactory());
      for (int i = 1; !twice && i <= b->GetNbCells(1); ++i) {
        auto* edge = dynamic_cast<ZOVEdge*>(b->GetCell(1, i));
        if (!edge) continue;
        // Both end vertices of each edge are probed. The line runs through the vertex, which lies
        // on the body itself, so a count of two or more points to a further crossing.
        for (int side = 0; side <= 1 && !twice; ++side)
          if (ZOVVertex* v = edge->GetVertex(side))
            twice = ProbeLine(f, v->GetMathPoint(), iDirection, b).size() >= 2 ? 1 : 0;
      }
      if (twice) break;
    }
  } catch (...) {
    // ProbeLine throws its errors on, so the bodies are given back here before the exception
    // leaves.
    ReleaseAll(bodies);
    throw;
  }
  ReleaseAll(bodies);
  return twice;
}

// --- the profile's body ---

void ZOVPrtProfileBase::BeforeShell() {}
void ZOVPrtProfileBase::AfterShell() {}

// Bit 1 of iOptions allows a shell, and bit 4 also hands the owner's journal to the operators, so
// 5 asks for both. Without bit 1 the result is the single body or the merge of several.
HRESULT ZOVPrtProfileBase::GetBody(int iOptions, ZOVBody_var& oBody) {
  BeforeShell();
  ZOVISpecObject_var owner = FindOwnerOf(GetImpl());
  ZOVRoxJournalList* journal = owner ? OwnerJournal(owner, false) : nullptr;
  ZOVListPtrZOVBody bodies;
  GetBodies(bodies, journal);
  // An empty profile is not an error: the call succeeds and oBody keeps its value, so callers must
  // test the body.
  if (bodies.Size() == 0) return S_OK;
  ZOVGeoFactory_var factory = Factory();
  if (!factory) factory = bodies[1]->GetFactory();
  ProfileTopData td(journal, (iOptions & 4) ? journal : nullptr);

  // The contours are the wires of the bodies just read: resolving the elements again for them would
  // decode and regularize every element twice more.
  bool shellMode = false;
  if (iOptions & 1) {
    ZOVListPtrZOVDomain wires;
    for (ZOVBody* b : bodies) AppendWiresOf(b, wires);
    // One open wire keeps its wire body, since it bounds no area. One closed wire, or any other
    // number of wires, goes to the shell operator.
    if (wires.Size() != 1) {
      shellMode = true;
    } else {
      ZOVIPrtContour_var first;
      ContourOfWires(GetImpl(), wires, 1, first);
      shellMode = !first || first->IsClosed();
    }
    ReleaseAll(wires);
  }

  if (!shellMode) {
    if (bodies.Size() == 1) {
      // The handle takes its own reference, so the body survives the ReleaseAll below.
      oBody = bodies[1];
    } else {
      ZOVBody* merged = nullptr;
      try {
        // A failed merge leaves oBody unchanged and still ends in S_OK.
        if (SUCCEEDED(ZOVTopMergeBodies(factory, bodies, merged, 1, &td.data)) && merged) oBody = merged;
      } catch (ZOVError* e) {
        e->Flush();
      }
    }
    ReleaseAll(bodies);
    return S_OK;
  }

  ZOVListPtrZOVSurface planes;
  GetSupportPlanes(planes);
  // The shell needs a plane to lie on. Without one the call returns S_OK and no body.
  if (planes.Size() == 0) {
    ReleaseAll(bodies);
    return S_OK;
  }
  ZOVBody_var result;
  int crossing = 0;
  bool failed = false;
  std::unique_ptr<ZOVShellFromClosedWire> op;
  try {
    if (bodies.Size() == 1 && planes.Size() == 1)
      op.reset(ZOVCreateShellFromClosedWire(factory, &td.data, bodies[1], planes[1]));
    else
      op.reset(ZOVCreateShellFromClosedWire(factory, &td.data, bodies, planes));
    if (!op) {
      failed = true;
    } else {
      try {
        op->Run();
      } catch (ZOVError* e) {
        e->Flush();
        failed = true;
      }
      // Asked even after a failed run, so that a self-crossing profile gets its own message and a
      // leftover result can be removed below.
      crossing = op->CheckAutoCrossing();
      result = op->GetResult();
    }
  } catch (...) {
    ReleaseAll(bodies);
    ReleaseAll(planes);
    throw;
  }
  ReleaseAll(bodies);
  ReleaseAll(planes);
  // The operator goes before AfterShell clears the planar results it worked from, and before its
  // result may be removed.
  op.reset();
  AfterShell();
  if (!crossing && !failed && result) {
    oBody = result;
    return S_OK;
  }
  // A refused shell is taken out of the factory before the throw, otherwise it would remain in the
  // model.
  if (result && factory) factory->Remove(result);
  result = nullptr;
  // Crossing is tested first because it is the more precise cause when the run failed as well.
  if (crossing) ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp12"));
  ZOVThrow(new ZOVPrtSketchInputError("PrtSketchInp1"));
}

// --- checks and side ---

int ZOVPrtProfileBase::CheckProfile(int, int& oCode) {
  oCode = 0;
  // Lets a broken wire edge raise its error before the counts below, which go through GetBodies
  // and would just miss the element.
  EvaluateWireElements();
  if (GetNbIsolatedPoints() != 0) {
    oCode = 0x20006;
    return 0;
  }
  int n = GetNbContours();
  if (n == 0) {
    oCode = 0x20001;
    return 0;
  }
  for (int i = 1; i <= n; ++i) {
    // A single open contour is accepted here, but with two or more each must be closed. A contour
    // without edges is refused in either case.
    if ((n > 1 && !IsContourClosed(i)) || ContourEdgeCount(i) == 0) {
      oCode = 0x20001;
      return 0;
    }
  }
  return 1;
}

// Null covers three cases alike: no contour, several contours, or a single closed one.
// GetPointAndDirection takes it as the sign to work on the skinned face.
ZOVIPrtContour_var ZOVPrtProfileBase::GetSingleOpenContour() {
  if (GetNbContours() != 1) return ZOVIPrtContour_var();
  ZOVIPrtContour_var contour;
  GetContour(1, contour);
  return (contour && !contour->IsClosed()) ? contour : ZOVIPrtContour_var();
}

int ZOVPrtProfileBase::GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                            ZOVMathDirection& oDirection, int& oCode) {
  oCode = 0;
  if (GetNbContours() == 0) return 0;
  // A lone open contour answers for itself. The code below is for closed or multiple contours,
  // where the direction comes from the first edge of the first face.
  if (ZOVIPrtContour_var contour = GetSingleOpenContour())
    return contour->GetPointAndDirection(iElement, oPoint, oDirection, oCode);
  ZOVMathVector normal(1, 0, 0);
  ZOVMathPlane plane;
  // If no sketch plane is available, the x axis set above stays as the normal.
  if (SUCCEEDED(GetSketchMathPlane(plane))) normal = plane.GetNormal();
  try {
    ZOVBody_var body;
    GetBody(1, body);
    // Shell, face, loop and edge are each taken only if the level above has one. A gap leaves edge
    // null and the outputs as they were.
    ZOVShell* shell = body && body->GetNbDomains() ? dynamic_cast<ZOVShell*>(body->GetDomain(1)) : nullptr;
    ZOVFace* face = shell && shell->GetNbFaces() ? shell->GetFace(1) : nullptr;
    ZOVLoop* loop = face && face->GetNbDomains() ? dynamic_cast<ZOVLoop*>(face->GetDomain(1)) : nullptr;
    short sense = 1;
    ZOVEdge* edge = loop && loop->GetNbEdges() ? loop->GetEdge(1, &sense) : nullptr;
    if (edge) {
      ZOVCrvParam p0, p1, mid;
      edge->GetVerticesParams(p0, p1);
      // The ratio 0.5 picks the parameter halfway between the two ends, so the point lies inside
      // the edge and not on a vertex.
      mid.SetParam(0.5, p0, p1);
      ZOVMathVector tangent(1, 0, 0);
      if (edge->GetCurve()) {
        oPoint = edge->EvalPoint(mid);
        tangent = edge->EvalFirstDeriv(mid, 1);
      } else {
        oPoint = ZOVMathPoint(0, 0, 0);
      }
      // sense turns the tangent to the loop's own direction before the cross product. Normal (0,
      // 0, 1) and tangent (1, 0, 0) give (0, 1, 0) for sense 1 and (0, -1, 0) for sense -1.
      oDirection = ZOVMathDirection(normal ^ (tangent * (double)sense));
      oCode = 0;
    }
  } catch (ZOVError* e) {
    e->Flush();
  }
  return 0;
}
