// Turns reference elements and stored parameters into geometry and runs the operators that make
// the result. Both Build methods take one path: read the inputs, open a LudBuild, run operators on
// its topological data through Run, and hand the last body to Store. Inputs are read before the
// LudBuild exists, so a bad reference or section fails before any report is created. The edge
// extension gives edge references the same direction interface that ReadReference asks first.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The surface-design shape features: the loft and the six transformations of the body they stand
// in. Each build reads its inputs (reference elements, knowledge parameters held as inputs) at the
// time it runs, makes its result with the topological operators of the platform and stores it
// named from the operator's journal, so that references to the body's cells follow the result.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVClassMacros.h"
#include "ZOVDynBoolean.h"
#include "ZOVDynTransformation.h"
#include "ZOVILudTransfo.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMfProcReport.h"
#include "ZOVILudDirection.h"
#include "ZOVILudLoft.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIVogParm.h"
#include "ZOVMathLine.h"
#include "ZOVMathPlane.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReport.h"
#include "ZOVPoint.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecContainer.h"
#include "ZOVTopData.h"
#include "ZOVTopLoft.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVTopology.h"

namespace {

using ZOVLud::FactoryOf;
using ZOVLud::Fail;
using ZOVLud::Held;

// The stored value of a held knowledge parameter (mm, degrees, the number for a ratio).
bool StoredValue(ZOVSpecObject* iFeature, const char* iName, double& oValue) {
  ZOVIParmAsStored_var stored(Held(iFeature, iName).get());
  ZOVIVogParm_var parm(stored.get());
  if (!stored || !parm->HasValue()) return false;
  oValue = stored->ValueStored();
  // On an infinite or NaN value oValue has already been written, so callers must go by the
  // returned flag.
  return std::isfinite(oValue);
}

// What a reference element stands for: a point (kind 0), a line (1), a plane (2) or an axis system
// (3), from a reference element, a B-rep reference (a vertex, a straight edge, a planar face) or a
// datum's geometry.
struct Reference {
  // -1 until something has been read.
  int kind = -1;
  ZOVMathPoint origin;
  // The direction of a line, the normal of a plane or the first direction of an axis system goes
  // in first; second matters only for an axis system. Neither has to be of unit length, so users
  // pass them through Unit or Frame.
  ZOVMathVector first, second;
};

// The first vertex, edge or face in the list decides the outcome: a closed edge or a non-planar
// face ends the search with false instead of moving on to the next cell. The cells stay the
// caller's to release.
bool FromCells(const ZOVListPtrZOVCell& iCells, Reference& oRef) {
  for (ZOVCell* c : iCells) {
    if (ZOVVertex* v = dynamic_cast<ZOVVertex*>(c)) {
      oRef.kind = 0, oRef.origin = v->GetMathPoint();
      return true;
    }
    if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) {
      ZOVVertex *a = nullptr, *b = nullptr;
      e->GetVertices(a, b);
      // An edge that starts and ends at one vertex has no start-to-end direction.
      if (!a || !b || a == b) return false;
      // The vector keeps the distance between the ends: from (1,0,0) to (4,0,0) it is (3,0,0).
      oRef.kind = 1, oRef.origin = a->GetMathPoint(), oRef.first = b->GetMathPoint() - a->GetMathPoint();
      return true;
    }
    if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) {
      ZOVPlane* plane = dynamic_cast<ZOVPlane*>(f->GetSurface());
      if (!plane) return false;
      const ZOVMathPlane p = plane->GetMathPlane();
      oRef.kind = 2, oRef.origin = p.GetOrigin(), oRef.first = p.GetNormal();
      return true;
    }
  }
  return false;
}

bool ReadReference(const ZOVISpecObject_var& iElement, Reference& oRef) {
  if (!iElement) return false;
  ZOVILudDirection_var d(iElement.get());
  // An element that offers the direction interface is judged by it alone; a kind outside 0 to 3
  // fails without trying the cells. The getters' results are not tested, since a valid element may
  // lack one of the values: the edge extension fails GetSecondDirection although its line is good.
  if (d) {
    oRef.kind = d->GetReferenceKind();
    d->GetOrigin(oRef.origin);
    d->GetDirection(oRef.first);
    d->GetSecondDirection(oRef.second);
    return oRef.kind >= 0 && oRef.kind <= 3;
  }
  ZOVListPtrZOVCell cells;
  if (ZOVIMfBRep_var(iElement.get())) {
    ZOVBRepDecode(iElement.get(), nullptr, cells);
  } else {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(iElement->GetImplementationValue("ZOVGeometry"));
    ZOVBody* body = geometry && geometry->Size() ? dynamic_cast<ZOVBody*>((*geometry)[1].get()) : nullptr;
    if (body) {
      // Faces are asked for first, so that a planar body reads as a plane and not as one of its
      // corner points. Vertices are used only when there is no face.
      body->GetAllCells(cells, 2);
      if (cells.Size() == 0) body->GetAllCells(cells, 0);
      // Decoded cells carry a reference for the caller; this gives the body's cells one too, so
      // that the release loop below balances both branches.
      for (ZOVCell* c : cells) c->AddRef();
    }
  }
  const bool found = FromCells(cells, oRef);
  for (ZOVCell* c : cells) c->Release();
  return found;
}

// A vector too short to have a direction gives the zero vector instead of a division by almost
// zero. The result's length is thus about 1 or exactly 0, which is what the callers' tests against
// 0.5 tell apart.
ZOVMathVector Unit(const ZOVMathVector& v) {
  const double n = v.Norm();
  return n > 1e-12 ? v * (1.0 / n) : ZOVMathVector(0, 0, 0);
}

// The orthonormal frame of an axis system: x, y made perpendicular to x, z = x ^ y.
bool Frame(const Reference& iRef, ZOVMathVector oAxes[3]) {
  oAxes[0] = Unit(iRef.first);
  // Takes away the part of the second direction that lies along x. With first (2,0,0) and second
  // (1,3,0), x is (1,0,0), the remainder (0,3,0) gives y (0,1,0), and z is (0,0,1). Parallel
  // directions leave nothing, y stays zero and the frame is refused.
  oAxes[1] = Unit(iRef.second - oAxes[0] * (iRef.second * oAxes[0]));
  oAxes[2] = oAxes[0] ^ oAxes[1];
  return oAxes[0].Norm() > 0.5 && oAxes[1].Norm() > 0.5;
}

// M = F D G^T with F and G the columns given (D diagonal), and the translation that keeps iFixed
// on iTarget.
ZOVMathTransformation Linear(const ZOVMathVector iTo[3], const double iD[3], const ZOVMathVector iFrom[3],
                             const ZOVMathPoint& iFixed, const ZOVMathPoint& iTarget) {
  // Rows first: entry (r,c) sums to[k][r] * d[k] * from[k][c]. The transpose stands in for the
  // inverse of the from axes, which holds only if they are orthonormal, as Frame makes them.
  double m[9];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double v = 0;
      for (int k = 0; k < 3; ++k) {
        const double t[3] = {iTo[k].GetX(), iTo[k].GetY(), iTo[k].GetZ()};
        const double f[3] = {iFrom[k].GetX(), iFrom[k].GetY(), iFrom[k].GetZ()};
        v += t[r] * iD[k] * f[c];
      }
      m[3 * r + c] = v;
    }
  const double p[3] = {iFixed.GetX(), iFixed.GetY(), iFixed.GetZ()};
  const ZOVMathVector moved(m[0] * p[0] + m[1] * p[1] + m[2] * p[2], m[3] * p[0] + m[4] * p[1] + m[5] * p[2],
                            m[6] * p[0] + m[7] * p[1] + m[8] * p[2]);
  // The matrix alone moves iFixed, and the translation makes up the difference. With ratios 2, 1,
  // 1 on the main axes and (1,0,0) fixed, the matrix sends it to (2,0,0), so the translation is
  // (-1,0,0); then (3,0,0) goes to (5,0,0), twice as far from the fixed point.
  return ZOVMathTransformation(m, iTarget - ZOVMathPoint(moved.GetX(), moved.GetY(), moved.GetZ()));
}

// One build: the report on the feature before it, the operator's topological data, the result
// stored named from the journal.
struct LudBuild {
  ZOVSpecObject* self;
  ZOVISpecObject_var spec;
  // Null when the feature has no body before it.
  ZOVBody_var bodyIn;
  ZOVGeoFactory* factory = nullptr;
  // Released by the destructor.
  ZOVSoftwareConfiguration* config = nullptr;
  // Shared by all operators of one build and then by Store, which names the result from what they
  // recorded.
  std::unique_ptr<ZOVTopData> topData;

  LudBuild(ZOVSpecObject* iSelf, bool iNeedsBody) : self(iSelf), spec(static_cast<ZOVISpecObject*>(iSelf)) {
    ZOVIShapeInOutAccess_var inOut(spec.get());
    bodyIn = ZOVBody_var(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    factory = FactoryOf(self);
    // The transformations and a removing loft have nothing to work on without a non-empty body; an
    // adding loft may be the first shape and passes false for iNeedsBody.
    if (!factory || (iNeedsBody && (!bodyIn || bodyIn->IsEmpty()))) Fail("LudNoInput", self);
    ZOVListValZOVBaseUnknown_var objects;
    ZOVListValZOVUnicodeString keys;
    // With no feature before this one both lists stay empty, and they must keep the same length:
    // one key for each object.
    if (featureIn) {
      objects.Append(ZOVBaseUnknown_var(featureIn.get()));
      keys.Append(MfKeyNone);
    }
    config = ZOVMfAlgoConfigServices::GetConfiguration(spec);
    ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(spec.get());
    topData.reset(new ZOVTopData(config));
    // The report has to exist before an operator runs, because Run discards it on a refusal and
    // Store completes it on success.
    if (!report || FAILED(report->Create(objects, keys, 1, topData.get()))) Fail("LudFailed", self);
  }
  ~LudBuild() {
    if (config) config->Release();
  }
  // Runs the operator; a modeller's refusal becomes the feature's update error of that key.
  void Run(ZOVTopOperator& iOperator) {
    ZOVTry { iOperator.Run(); }
    ZOVCatch(ZOVOperatorError, e) {
      // The key and its parameters are copied before the error is flushed, since the new error is
      // built from them afterwards.
      const std::string key = e->GetNLSMessageId();
      const std::vector<ZOVUnicodeString> parameters = e->GetNLSParameters();
      e->Flush();
      // Drops the report opened by the constructor, so that the failed build leaves none half
      // made.
      ZOVMfProcReportExt::Of(spec.get())->DiscardReport();
      auto* error = new ZOVMfErrUpdate(key.c_str(), "ZOVTopologicalOperators");
      for (const ZOVUnicodeString& p : parameters) error->AddNLSParameter(p);
      error->AddSickFeature(spec.get());
      ZOVThrow(error);
    }
    ZOVEndTry;
  }
  void Store(ZOVBody* iResult) {
    ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(spec.get());
    // A null result fails here, so builds can pass an operator's GetResult() straight in.
    if (!iResult || FAILED(report->Store(iResult, 0, 1, topData.get()))) Fail("LudFailed", self);
  }
};

}  // namespace

// An edge reference answers as a direction: the line from its start to its end.
class ZOVLudEdgeDirectionExt : public virtual ZOVILudDirection {
  ZOVDeclareClass;

 public:
  // Nothing is kept between calls: each query decodes the reference again and so answers for the
  // geometry of that moment. -1 makes ReadReference turn the element down.
  int GetReferenceKind() override { return Line() ? 1 : -1; }
  HRESULT GetOrigin(ZOVMathPoint& oOrigin) override {
    Reference r;
    if (!Line(&r)) return E_FAIL;
    oOrigin = r.origin;
    return S_OK;
  }
  HRESULT GetDirection(ZOVMathVector& oDirection) override {
    Reference r;
    if (!Line(&r)) return E_FAIL;
    oDirection = r.first;
    return S_OK;
  }
  HRESULT GetSecondDirection(ZOVMathVector&) override { return E_FAIL; }

 private:
  bool Line(Reference* oRef = nullptr) {
    ZOVListPtrZOVCell cells;
    Reference r;
    if (FAILED(ZOVBRepDecode(GetImpl(), nullptr, cells))) return false;
    // FromCells also accepts vertices and planar faces, so the kind is tested to let only edges
    // through. It copies coordinates into r, which is why the cells can be released straight
    // after.
    const bool found = FromCells(cells, r) && r.kind == 1;
    for (ZOVCell* c : cells) c->Release();
    if (found && oRef) *oRef = r;
    return found;
  }
};

ZOVImplementClassExtending(ZOVLudEdgeDirectionExt, CodeExtension, ZOVBaseUnknown, "MfRedge", "MfBorderRedge",
                           "MfWireRedge", "MfFedge");
ZOVImplementBOA(ZOVILudDirection, ZOVLudEdgeDirectionExt);

// The transformations: translation, rotation, symmetry, scaling, axis to axis and affinity, by the
// feature's start-up.
class ZOVLudTransformFeature : public ZOVMfMechanicalFeature {
  ZOVDeclareClass;

 public:
  int Build() override;
  // Gives the transformation without building the feature. An error thrown while reading the
  // inputs is flushed and becomes E_FAIL, with oTransformation left as it was.
  HRESULT GetTransformation(ZOVMathTransformation& oTransformation) {
    try {
      oTransformation = Transformation(GetNative());
      return S_OK;
    } catch (ZOVError* e) {
      e->Flush();
      return E_FAIL;
    }
  }
  HRESULT SetVolumeResult(int iVolume) {
    ZOVSpecObject* self = GetNative();
    if (!self) return E_FAIL;
    // The attribute is declared on the first write, so a feature that never had a value set this
    // way may lack it.
    if (!self->HasAttribute(self->GetAttrKey("VolumeResult"))) self->AddAttribute("VolumeResult", tk_integer, sp_NEUTRAL);
    return self->SetInteger(self->GetAttrKey("VolumeResult"), iVolume, 0);
  }

 private:
  ZOVMathTransformation Transformation(ZOVSpecObject* iSelf);
};

ZOVImplementClassExtending(ZOVLudTransformFeature, DataExtension, ZOVMfMechanicalFeature, "LudTranslate",
                           "LudRotate", "LudSymmetry", "LudScaling", "LudAxisToAxis", "LudAffinity");
ZOVImplementBOA(ZOVISpecObject, ZOVLudTransformFeature);
ZOVImplementTIE(ZOVILudTransfo, ZOVLudTransformFeature);

// The start-up type selects the branch, and a type matching none of the tests is handled as an
// affinity, so a new start-up needs its own branch before that point. Each branch reads only the
// inputs it needs, and bad input leaves through Fail, which throws.
ZOVMathTransformation ZOVLudTransformFeature::Transformation(ZOVSpecObject* iSelf) {
  const std::string type = iSelf->GetType().str();
  Reference ref;
  double value = 0;
  // Returns only an element whose kind the branch accepts; a missing one and one of another kind
  // raise the same error.
  auto reference = [&](const char* iName, std::initializer_list<int> iKinds) {
    Reference r;
    if (!ReadReference(Held(iSelf, iName), r)) Fail("LudBadReference", iSelf);
    for (int k : iKinds)
      if (k == r.kind) return r;
    Fail("LudBadReference", iSelf);
  };
  auto parameter = [&](const char* iName) {
    double v = 0;
    if (!StoredValue(iSelf, iName, v)) Fail("LudBadValue", iSelf);
    return v;
  };
  if (type == "LudTranslate") {
    ref = reference("Direction", {1, 2});
    const ZOVMathVector d = Unit(ref.first);
    if (d.Norm() < 0.5) Fail("LudBadReference", iSelf);
    // The direction is cut to unit length, so Length alone sets the distance: direction (0,0,5)
    // with Length 10 moves by (0,0,10). For a plane the move is along its normal.
    return ZOVMathTransformation::Translation(d * parameter("Length"));
  }
  if (type == "LudRotate") {
    ref = reference("Axis", {1});
    if (Unit(ref.first).Norm() < 0.5) Fail("LudBadReference", iSelf);
    // The stored angle is in degrees and the rotation takes radians: 90 becomes about 1.5708.
    return ZOVMathTransformation::Rotation(ZOVMathLine(ref.origin, Unit(ref.first)), parameter("Angle") * M_PI / 180.0);
  }
  if (type == "LudSymmetry") {
    ref = reference("Reference", {0, 1, 2});
    if (ref.kind == 0) return ZOVMathTransformation::Mirror(ref.origin);
    if (ref.kind == 2) return ZOVMathTransformation::Mirror(ZOVMathPlane(ref.origin, Unit(ref.first)));
    // Symmetry about a line is a half turn around it.
    return ZOVMathTransformation::Rotation(ZOVMathLine(ref.origin, Unit(ref.first)), M_PI);
  }
  if (type == "LudScaling") {
    ref = reference("Reference", {0, 2});
    value = parameter("Ratio");
    // A ratio of nearly zero would flatten the body. Only the size is tested, so negative ratios
    // pass.
    if (std::fabs(value) < 1e-12) Fail("LudBadValue", iSelf);
    if (ref.kind == 0) return ZOVMathTransformation::Scaling(ref.origin, value);
    return ZOVMathTransformation::Affinity(ZOVMathPlane(ref.origin, Unit(ref.first)), value);
  }
  if (type == "LudAxisToAxis") {
    const Reference from = reference("Reference", {3}), to = reference("Target", {3});
    ZOVMathVector f[3], t[3];
    if (!Frame(from, f) || !Frame(to, t)) Fail("LudBadReference", iSelf);
    const double one[3] = {1, 1, 1};
    // All ratios are 1 and both frames get z from x ^ y, so this is a rigid motion that never
    // mirrors: the reference's axes turn onto the target's and its origin lands on the target's
    // origin.
    return Linear(t, one, f, from.origin, to.origin);
  }
  // Affinity: ratios along the axes of the system of an origin and two directions.
  Reference system;
  // An axis system may serve for any of the three inputs: it gives its origin here and its first
  // direction below. The two directions need not be perpendicular, as Frame corrects the second.
  system.origin = reference("Origin", {0, 3}).origin;
  system.first = reference("XAxis", {1, 2, 3}).first;
  system.second = reference("YAxis", {1, 2, 3}).first;
  ZOVMathVector axes[3];
  if (!Frame(system, axes)) Fail("LudBadReference", iSelf);
  const double ratios[3] = {parameter("Ratio1"), parameter("Ratio2"), parameter("Ratio3")};
  // The product is the factor by which volume changes, so one test catches a zero in any ratio: 2,
  // 3 and 0 give 0.
  if (std::fabs(ratios[0] * ratios[1] * ratios[2]) < 1e-12) Fail("LudBadValue", iSelf);
  // The same axes on both sides scale along those axes without turning, and the origin stays in
  // place.
  return Linear(axes, ratios, axes, system.origin, system.origin);
}

int ZOVLudTransformFeature::Build() {
  ZOVSpecObject* self = GetNative();
  const ZOVMathTransformation t = Transformation(self);
  LudBuild run(self, true);
  // Declared after run, the operator is destroyed before the topological data it works on.
  std::unique_ptr<ZOVDynTransformation> op(ZOVCreateDynTransformation(run.factory, run.topData.get(), run.bodyIn.get()));
  if (!op) Fail("LudFailed", self);
  op->SetMode(0);
  op->SetTransformation(t);
  run.Run(*op);
  run.Store(op->GetResult());
  return 0;
}

// The loft: a solid through the sections, added to the body before it or removed from it.
class ZOVLudLoftFeature : public ZOVMfMechanicalFeature {
  ZOVDeclareClass;

 public:
  int Build() override;
};

ZOVImplementClass(ZOVLudLoftFeature, DataExtension, ZOVMfMechanicalFeature, "LudLoft");
ZOVImplementBOA(ZOVISpecObject, ZOVLudLoftFeature);

int ZOVLudLoftFeature::Build() {
  ZOVSpecObject* self = GetNative();
  ZOVILudLoft_var loft(static_cast<ZOVISpecObject*>(self));
  ZOVListValZOVISpecObject_var sections;
  if (loft) loft->GetSections(sections);
  // Type 3 removes the loft from the body; other types add it.
  const int type = loft ? loft->GetLoftType() : 2;
  // Each section's wire: the result of a sketch or the body of a wire element.
  ZOVListPtrZOVBody wires;
  ZOVListValZOVBaseUnknown_var holders;
  for (int i = 1; i <= sections.Size(); ++i) {
    ZOVSpecObject* s = ZOVSpecObject::NativeOf(sections[i].get());
    // The section's computed result is tried first, and the geometry held by the element itself
    // only when that gives no body. List positions start at 1, and only the first body is used.
    ZOVSpecObject* out = s ? ZOVMfModel::ResultOutOf(s) : nullptr;
    ZOVListValZOVBaseUnknown_var bodies;
    if (out) ZOVMfModel::ListBodies(out, nullptr, bodies);
    if (bodies.Size() == 0 && sections[i]) {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(sections[i]->GetImplementationValue("ZOVGeometry"));
      if (geometry)
        for (int k = 1; k <= geometry->Size(); ++k) bodies.Append((*geometry)[k]);
    }
    ZOVBody* wire = bodies.Size() ? dynamic_cast<ZOVBody*>(bodies[1].get()) : nullptr;
    // One section without a usable body fails the whole loft, so a section is never silently
    // dropped.
    if (!wire) Fail("LudBadSections", self);
    // wires holds bare pointers, and bodies goes away at the end of each pass; the holders keep
    // the bodies alive until the operator has run.
    holders.Append(bodies[1]);
    wires.Append(wire);
  }
  LudBuild run(self, type == 3);
  std::unique_ptr<ZOVTopLoft> op(ZOVCreateTopLoft(run.factory, run.topData.get(), wires));
  op->SetRuled(loft ? loft->IsRuled() : 0);
  run.Run(*op);
  ZOVBody_var tool(op->GetResult());
  // With nothing to combine with, the loft itself is the result. A removing loft does not get
  // here, as LudBuild has already refused it.
  if (!run.bodyIn || run.bodyIn->IsEmpty()) {
    run.Store(tool.get());
    return 0;
  }
  // Uses the same topological data as the loft, so the journal behind the stored names covers both
  // steps.
  std::unique_ptr<ZOVDynBoolean> combine(ZOVCreateDynBoolean(run.factory, run.topData.get(),
                                                             type == 3 ? ZOVBooleanRemoval : ZOVBooleanUnion,
                                                             run.bodyIn.get(), tool.get()));
  run.Run(*combine);
  run.Store(combine->GetResult());
  // The tool was only an intermediate body. It is removed after the combined result has been
  // stored, and only if the factory still has it.
  if (run.factory->Contains(tool.get())) run.factory->Remove(tool.get());
  return 0;
}
