// Makes surface-design features in the container it extends and fills their attributes from the
// arguments. Most methods go through Feature, which opens the catalog, instantiates the start-up
// and stores the inputs; the draft's own parts go through Part, which uses another catalog and
// stores nothing. Methods that need a further step, such as a repetition or an intersection, run
// it on the new feature and remove that feature if the step fails. One flag, shared by the whole
// process, decides whether the four factory interfaces are answered.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The surface-design factories on a part's feature container: lofts, transformations and their
// reference elements (ZOVILudFactory), the draft's internal parts and shared elements. Each
// feature is made in the container, its inputs held under its attributes; the caller inserts it.
#include "ZOVClassMacros.h"
#include "ZOVILudFactory.h"
#include "ZOVILudPlaneOnSurface.h"
#include "ZOVLudDatumElements.h"
#include "ZOVLudFeatureServices.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVMechModNames.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

namespace {

// Returns the native object for writing attributes, while oMade carries the feature handed to the
// caller, so oMade must stay alive as long as the pointer is used. On an early exit oMade is left
// as it came in, which is why callers pass an empty one.
ZOVSpecObject* Instanciate(ZOVBaseUnknown* iContainer, const char* iCatalog, const char* iType,
                           ZOVISpecObject_var& oMade) {
  auto* c = dynamic_cast<ZOVSpecContainer*>(iContainer);
  if (!c) return nullptr;
  // The catalog is opened on first use only; later calls find it open and go straight to the
  // start-up.
  if (!c->IsCatalogOpen(iCatalog) && FAILED(c->OpenCatalog(iCatalog, ""))) return nullptr;
  if (!c->FindStartUp(iType)) return nullptr;
  oMade = c->InstanciateStartUp(iType, "");
  return ZOVSpecObject::NativeOf(oMade.get());
}

// A feature of the type holding each object under its attribute; null when one cannot be held.
ZOVISpecObject_var Feature(ZOVBaseUnknown* iContainer, const char* iType,
                           std::initializer_list<std::pair<const char*, ZOVBaseUnknown*>> iInputs) {
  ZOVISpecObject_var made;
  ZOVSpecObject* f = Instanciate(iContainer, ZOVMechModCatalog, iType, made);
  if (!f) return ZOVISpecObject_var();
  for (const auto& in : iInputs) {
    // A null input is skipped, not refused: its attribute stays unset and the feature is still
    // made. Methods that cannot do without an input must test it before calling.
    if (!in.second) continue;
    ZOVISpecAttrKey* key = f->GetAttrKey(in.first);
    if (!key || FAILED(f->SetSpecObject(key, in.second, 0, 0))) {
      // The feature is already in the container here, so it is taken out again; otherwise a
      // half-filled one would stay behind with nobody holding it.
      f->remove(0);
      return ZOVISpecObject_var();
    }
  }
  return made;
}

// Writes the three coordinates to one attribute, in the order x, y, z, which a reader has to
// follow. The object must not be null; CreateReference tests it first.
void WriteVector(ZOVSpecObject* iObject, const char* iName, double x, double y, double z) {
  ZOVISpecAttrKey* key = iObject->GetAttrKey(iName);
  const double v[3] = {x, y, z};
  for (double c : v) iObject->SetDouble(key, c, 0);
}

}  // namespace

// One class serves four factory interfaces, so a caller holding any of them reaches the same
// container through GetImpl.
class ZOVLudFactory : public virtual ZOVILudFactory,
                      public virtual ZOVILudDraftInternalFactory,
                      public virtual ZOVILudSharedElementsFactory,
                      public virtual ZOVILudPrivateFactory {
  ZOVDeclareClass;

 public:
  // Plane features are the datums of ZOVLudDatumElements; none is made here.
  HRESULT CreatePlane(const ZOVMathPoint&, const ZOVMathVector&, const ZOVMathVector&, ZOVISpecObject_var& oPlane) override {
    oPlane = ZOVISpecObject_var();
    return E_FAIL;
  }
  ZOVISpecObject_var CreatePlaneOnSurface(const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iElement,
                                          const ZOVMathPoint& iPoint) override {
    if (!iSupport) return ZOVISpecObject_var();
    // A missing element leaves "Element" unset, and the test below then uses the point instead.
    ZOVISpecObject_var made = Feature(GetImpl(), "LudPlaneOnSurface", {{"Support", iSupport.get()}, {"Element", iElement.get()}});
    ZOVILudPlaneOnSurface_var plane(made.get());
    // The point counts only without an element: when both are given, the element wins and iPoint
    // is ignored.
    if (plane && !iElement && FAILED(plane->SetPoint(iPoint))) {
      ZOVSpecObject::NativeOf(made.get())->remove(0);
      return ZOVISpecObject_var();
    }
    return made;
  }
  ZOVISpecObject_var CreatePlaneTangent(const ZOVISpecObject_var& iSurface, const ZOVISpecObject_var& iElement) override {
    // Without this test a null element would fall through to the point case and place the plane at
    // the default point passed below.
    if (!iElement) return ZOVISpecObject_var();
    return CreatePlaneOnSurface(iSurface, iElement, ZOVMathPoint());
  }
  ZOVISpecObject_var CreateDirection(const ZOVIVogParm_var& iX, const ZOVIVogParm_var& iY,
                                     const ZOVIVogParm_var& iZ) override {
    if (!iX || !iY || !iZ) return ZOVISpecObject_var();
    return Feature(GetImpl(), "LudDirectionByComponents", {{"X", iX.get()}, {"Y", iY.get()}, {"Z", iZ.get()}});
  }
  ZOVISpecObject_var CreatePoint(const ZOVMathPoint& iPoint) override {
    // Kind 0 is the point case; the two vectors are placeholders, stored along with it.
    return CreateReference(0, iPoint, ZOVMathVector(), ZOVMathVector());
  }
  ZOVISpecObject_var CreatePointOnSurface(const ZOVISpecObject_var& iSupport, const ZOVISpecObject_var& iPoint,
                                          const ZOVISpecObject_var& iDirection, const ZOVIVogParm_var& iLength) override {
    // The direction is the one optional input: when it is null the feature is made with
    // "Direction" unset.
    if (!iSupport || !iPoint || !iLength) return ZOVISpecObject_var();
    return Feature(GetImpl(), "LudPointOnSurface",
                   {{"Support", iSupport.get()}, {"Point", iPoint.get()}, {"Direction", iDirection.get()},
                    {"Length", iLength.get()}});
  }
  ZOVISpecObject_var CreateLoft() override { return Feature(GetImpl(), "LudLoft", {}); }
  ZOVISpecObject_var CreateScaling(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iReference,
                                   const ZOVIVogParm_var& iRatio) override {
    // Inputs are not tested here, nor in the other transformations below: a null one gives a
    // feature with that attribute unset, which the caller can fill later.
    return Feature(GetImpl(), "LudScaling", {{"Element", iElement.get()}, {"Reference", iReference.get()}, {"Ratio", iRatio.get()}});
  }
  ZOVISpecObject_var CreateRotate(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iAxis,
                                  const ZOVIVogParm_var& iAngle) override {
    return Feature(GetImpl(), "LudRotate", {{"Element", iElement.get()}, {"Axis", iAxis.get()}, {"Angle", iAngle.get()}});
  }
  ZOVISpecObject_var CreateSymmetry(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iReference) override {
    return Feature(GetImpl(), "LudSymmetry", {{"Element", iElement.get()}, {"Reference", iReference.get()}});
  }
  ZOVISpecObject_var CreateTranslate(const ZOVISpecObject_var& iElement, const ZOVILudDirection_var& iDirection,
                                     const ZOVIVogParm_var& iLength) override {
    return Feature(GetImpl(), "LudTranslate",
                   {{"Element", iElement.get()}, {"Direction", iDirection.get()}, {"Length", iLength.get()}});
  }
  ZOVISpecObject_var CreateAxisToAxis(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iFrom,
                                      const ZOVISpecObject_var& iTo) override {
    // The starting system is held under "Reference" and the one to reach under "Target"; swapping
    // the two would reverse the move.
    return Feature(GetImpl(), "LudAxisToAxis", {{"Element", iElement.get()}, {"Reference", iFrom.get()}, {"Target", iTo.get()}});
  }
  ZOVISpecObject_var CreateAffinity(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iOrigin,
                                    const ZOVISpecObject_var& iXAxis, const ZOVISpecObject_var& iYAxis,
                                    const ZOVIVogParm_var& iRatio1, const ZOVIVogParm_var& iRatio2,
                                    const ZOVIVogParm_var& iRatio3) override {
    return Feature(GetImpl(), "LudAffinity",
                   {{"Element", iElement.get()}, {"Origin", iOrigin.get()}, {"XAxis", iXAxis.get()}, {"YAxis", iYAxis.get()},
                    {"Ratio1", iRatio1.get()}, {"Ratio2", iRatio2.get()}, {"Ratio3", iRatio3.get()}});
  }
  ZOVISpecObject_var CreateReference(int iKind, const ZOVMathPoint& iOrigin, const ZOVMathVector& iFirst,
                                     const ZOVMathVector& iSecond) override {
    // Kinds run from 0 to 3, so -1 or 4 is refused before anything is made in the container.
    // CreatePoint passes 0 and CreateAxisSystemOnPoint passes 3.
    if (iKind < 0 || iKind > 3) return ZOVISpecObject_var();
    ZOVISpecObject_var made;
    ZOVSpecObject* r = Instanciate(GetImpl(), ZOVMechModCatalog, "LudReference", made);
    if (!r) return made;
    r->SetInteger(r->GetAttrKey("ReferenceKind"), iKind, 0);
    WriteVector(r, "Origin", iOrigin.GetX(), iOrigin.GetY(), iOrigin.GetZ());
    WriteVector(r, "First", iFirst.GetX(), iFirst.GetY(), iFirst.GetZ());
    WriteVector(r, "Second", iSecond.GetX(), iSecond.GetY(), iSecond.GetZ());
    return made;
  }
  ZOVISpecObject_var CreateAxisSystemOnPoint(const ZOVISpecObject_var& iOrigin, const ZOVMathVector& iFirst,
                                             const ZOVMathVector& iSecond) override {
    ZOVMathPoint origin;
    // The coordinates are found before the reference is made, so an origin that gives no point
    // leaves nothing to remove.
    if (!iOrigin || !ZOVLud::PointOfElement(iOrigin.get(), origin)) return ZOVISpecObject_var();
    ZOVISpecObject_var made = CreateReference(3, origin, iFirst, iSecond);
    ZOVSpecObject* r = ZOVSpecObject::NativeOf(made.get());
    // The origin is kept twice: as coordinates under "Origin", written by CreateReference, and as
    // a link to the point element itself.
    if (r) r->SetSpecObject(r->GetAttrKey("OriginPoint"), iOrigin.get(), 0, 0);
    return made;
  }
  ZOVISpecObject_var CreatePointsRepetition(const ZOVISpecObject_var& iCurve, int iCount) override {
    ZOVISpecObject_var made = Feature(GetImpl(), "LudPointsRepetition", {{"Curve", iCurve.get()}});
    ZOVSpecObject* r = ZOVSpecObject::NativeOf(made.get());
    // The feature holds its curve before this step, which works on the feature and the count
    // alone. A failure removes the feature, so the caller gets either a complete repetition or an
    // empty result.
    if (r && FAILED(ZOVLud::MakePointsRepetition(r, iCount))) {
      r->remove(0);
      return ZOVISpecObject_var();
    }
    return made;
  }

  ZOVISpecObject_var CreateIntersection(const ZOVISpecObject_var& iFirst, const ZOVISpecObject_var& iSecond) override {
    ZOVISpecObject_var made = Feature(GetImpl(), "LudIntersect", {{"First", iFirst.get()}, {"Second", iSecond.get()}});
    ZOVSpecObject* r = ZOVSpecObject::NativeOf(made.get());
    // Both inputs must be stored before this call, because it receives nothing but the feature.
    if (r && FAILED(ZOVLud::MakeIntersection(r))) {
      r->remove(0);
      return ZOVISpecObject_var();
    }
    return made;
  }

  ZOVISpecObject_var CreateDatum() override { return ZOVLudDatumElements::CreateEmptyDatum(GetImpl()); }

  ZOVISpecObject_var CreateDraftSubDomain() override { return Part("LudDraftSubDomain"); }
  ZOVISpecObject_var CreateDraftParam() override { return Part("LudDraftParam"); }
  ZOVISpecObject_var CreateDraftResultingCurve() override { return Part("LudDraftResultingCurve"); }
  ZOVISpecObject_var CreateSharedElement() override { return Feature(GetImpl(), "LudSharedElement", {}); }

  // An iDefault of exactly 1 presets the draft; with another value its attributes stay as the
  // start-up gives them. An iContext of 5 keeps the draft out of the procedural view.
  HRESULT CreateDraft(ZOVIPrtDraft_var& oDraft, int iContext, int iDefault) override {
    // Cleared first, so that a failed call cannot leave the caller with an earlier draft.
    oDraft = ZOVIPrtDraft_var();
    ZOVISpecObject_var made = Part("LudDraft");
    oDraft = ZOVIPrtDraft_var(made.get());
    if (!oDraft) {
      // A feature was made but does not answer ZOVIPrtDraft, so it is removed before the failure
      // is reported.
      if (made) ZOVSpecObject::NativeOf(made.get())->remove(0);
      return E_FAIL;
    }
    if (iDefault == 1) {
      // Both sides get the same form and angle, so a draft later given a second side starts with 5
      // on each.
      for (int side : {1, 2}) {
        oDraft->SetDraftForm(1, side);
        oDraft->SetAngle(5, side);
      }
      oDraft->SetThirdOption(3);
      oDraft->SetFourthOption(1);
    }
    // The view is optional: a draft that does not answer the interface skips the insertion and is
    // still returned with S_OK.
    if (iContext != 5)
      if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(made.get())) view->InsertInProceduralView(ZOVISpecObject_var());
    return S_OK;
  }

 private:
  // Draft parts come from their own catalog, not from ZOVMechModCatalog, and start with no inputs.
  // The result is empty when the catalog or the type cannot be found.
  ZOVISpecObject_var Part(const char* iType) {
    ZOVISpecObject_var made;
    Instanciate(GetImpl(), "ZOVLudDraft.feat", iType, made);
    return made;
  }
};

namespace {
bool gWithheld = false;
// The argument is ignored, so withholding applies to all containers at once.
int Answered(ZOVBaseUnknown*) { return gWithheld ? 0 : 1; }
}  // namespace

// Any non-zero value withholds the four factories and 0 gives them back. The setting lasts until
// the next call, so code that withholds them must restore them itself.
void ZOVLudWithholdFactories(int iWithheld) { gWithheld = iWithheld != 0; }

ZOVImplementClass(ZOVLudFactory, BOAImplementation, ZOVBaseUnknown, "ZOVFeatCont");
// The four interfaces share one condition, so they are answered or withheld together; a factory
// interface added to the class needs its own conditional and BOA line to follow suit.
ZOVImplementConditional("ZOVLudFactory", ZOVILudFactory, Answered);
ZOVImplementConditional("ZOVLudFactory", ZOVILudDraftInternalFactory, Answered);
ZOVImplementConditional("ZOVLudFactory", ZOVILudSharedElementsFactory, Answered);
ZOVImplementConditional("ZOVLudFactory", ZOVILudPrivateFactory, Answered);
ZOVImplementBOA(ZOVILudFactory, ZOVLudFactory);
ZOVImplementBOA(ZOVILudDraftInternalFactory, ZOVLudFactory);
ZOVImplementBOA(ZOVILudSharedElementsFactory, ZOVLudFactory);
ZOVImplementBOA(ZOVILudPrivateFactory, ZOVLudFactory);
