// The face-face fillet: a round between two supports of the body entering it.
#include "ZOVPrtFaceFillet.h"

#include <memory>

#include "ZOVDynFaceFaceFilletRibbon.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIFillet.h"
#include "ZOVIMbiDebugServices.h"
#include "ZOVToleranceServices.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVIPrtFunctionalFaceFillet.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIMbiFastRunContextMode.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIShape.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVPrtSwitches.h"
#include "ZOVTopData.h"
#include "ZOVTopLayDown.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVRoxJournalList.h"
#include "ZOVTopData.h"

// Builds the round between two support faces, either rolling a constant radius or following a hold
// curve along a spine. The supports, radius, hold curve and spine are attributes of the feature,
// read and written by the small accessors; conic section, kept edges and near point come from the
// ZOVIPrtFaceFillet interface of the same feature. ComputeFaceFillet gathers all of them, turns
// the supports into cells of the input body, builds one ribbon and hands it to the fillet
// operator. In the hold curve case LaidDown first puts the curve on one of the supports, and that
// decides which support comes first.
ZOVImplementClass(ZOVPrtFaceFillet, DataExtension, ZOVBaseUnknown, "FaceFillet");
ZOVImplementTIE(ZOVIApplicativeFastRunBehavior, ZOVPrtFaceFillet);
ZOVImplementTIE(ZOVIFaceFillet, ZOVPrtFaceFillet);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtFaceFillet);

ZOVPrtFaceFillet::ZOVPrtFaceFillet() = default;
ZOVPrtFaceFillet::~ZOVPrtFaceFillet() = default;

// Succeeds even when a support is not set, so callers must test the two objects and not the return
// code.
HRESULT ZOVPrtFaceFillet::GetSupports(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oSecond) {
  oFirst = ZOVISpecObject_var(GetFace1().get());
  oSecond = ZOVISpecObject_var(GetFace2().get());
  return S_OK;
}

void ZOVPrtFaceFillet::SetRadiusValue(double iRadius) {
  // Written as a negated comparison so that NaN is refused together with zero and negative values;
  // the stored radius is then left as it was.
  if (!(iRadius > 0.0)) return;
  ZOVIParmAsStored_var stored(GetRadius().get());
  if (stored) stored->ValuateStored(iRadius);
}

// The four support setters differ only in the key they write and in the kind of reference they
// take. Each also passes the keys of both supports, in the same order whichever side is being set.
void ZOVPrtFaceFillet::SetFace1Feature(const ZOVIMfBRepFeature_var& iFace) {
  SetSupport(ZOVKeySetPym::GetKeyFaceFilletFace1(), iFace,
             {ZOVKeySetPym::GetKeyFaceFilletFace1(), ZOVKeySetPym::GetKeyFaceFilletFace2()});
}

void ZOVPrtFaceFillet::SetFace2Feature(const ZOVIMfBRepFeature_var& iFace) {
  SetSupport(ZOVKeySetPym::GetKeyFaceFilletFace2(), iFace,
             {ZOVKeySetPym::GetKeyFaceFilletFace1(), ZOVKeySetPym::GetKeyFaceFilletFace2()});
}

void ZOVPrtFaceFillet::SetFace1(const ZOVIMfBRep_var& iFace) {
  SetSupport(ZOVKeySetPym::GetKeyFaceFilletFace1(), iFace,
             {ZOVKeySetPym::GetKeyFaceFilletFace1(), ZOVKeySetPym::GetKeyFaceFilletFace2()});
}

void ZOVPrtFaceFillet::SetFace2(const ZOVIMfBRep_var& iFace) {
  SetSupport(ZOVKeySetPym::GetKeyFaceFilletFace2(), iFace,
             {ZOVKeySetPym::GetKeyFaceFilletFace1(), ZOVKeySetPym::GetKeyFaceFilletFace2()});
}

// Null when the attribute is missing or does not hold a parameter. SetRadiusValue relies on this
// and does nothing without a radius parameter.
ZOVIVogParm_var ZOVPrtFaceFillet::GetRadius() {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFaceFilletRadius();
  if (!access || !access->HasAttribute(key)) return ZOVIVogParm_var();
  ZOVISpecObject_var radius = access->GetSpecObject(key);
  return ZOVIVogParm_var(radius.get());
}

double ZOVPrtFaceFillet::GetRadiusValue() {
  return ZOVPrtFilletAttributes::StoredValue(ZOVISpecObject_var(GetRadius().get()));
}

ZOVIMfBRepFeature_var ZOVPrtFaceFillet::GetFace1Feature() { return GetSupportFeature(ZOVKeySetPym::GetKeyFaceFilletFace1()); }
ZOVIMfBRepFeature_var ZOVPrtFaceFillet::GetFace2Feature() { return GetSupportFeature(ZOVKeySetPym::GetKeyFaceFilletFace2()); }
ZOVIMfBRep_var ZOVPrtFaceFillet::GetFace1() { return GetSupport(ZOVKeySetPym::GetKeyFaceFilletFace1()); }
ZOVIMfBRep_var ZOVPrtFaceFillet::GetFace2() { return GetSupport(ZOVKeySetPym::GetKeyFaceFilletFace2()); }

// A null curve clears the attribute, which is how a hold curve or spine is taken off again. Errors
// raised on the way are flushed and turned into E_FAIL, so none leaves this method as an
// exception.
HRESULT ZOVPrtFaceFillet::SetCurve(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iCurve) {
  try {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    if (iCurve) access->SetSpecObject(iKey, iCurve.get(), 0);
    else access->UnsetAttributeValue(iKey);
  } catch (ZOVError* e) {
    e->Flush();
    return E_FAIL;
  }
  return S_OK;
}

// The output is reset first, so it never keeps an older object. A curve that is not set gives S_OK
// with a null object; E_FAIL is kept for an error raised while reading. ComputeFaceFillet
// therefore tests the objects and not the return codes.
HRESULT ZOVPrtFaceFillet::GetCurve(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oCurve) {
  oCurve = ZOVISpecObject_var();
  try {
    ZOVISpecAttrAccess_var access = Access();
    if (access && access->HasAttribute(iKey)) oCurve = access->GetSpecObject(iKey);
  } catch (ZOVError* e) {
    e->Flush();
    oCurve = ZOVISpecObject_var();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT ZOVPrtFaceFillet::SetHoldCurve(const ZOVISpecObject_var& iCurve) {
  return SetCurve(ZOVKeySetPym::GetKeyFaceFilletHoldCurve(), iCurve);
}
HRESULT ZOVPrtFaceFillet::GetHoldCurve(ZOVISpecObject_var& oCurve) {
  return GetCurve(ZOVKeySetPym::GetKeyFaceFilletHoldCurve(), oCurve);
}
HRESULT ZOVPrtFaceFillet::SetSpine(const ZOVISpecObject_var& iSpine) {
  return SetCurve(ZOVKeySetPym::GetKeyFaceFilletSpine(), iSpine);
}
HRESULT ZOVPrtFaceFillet::GetSpine(ZOVISpecObject_var& oSpine) {
  return GetCurve(ZOVKeySetPym::GetKeyFaceFilletSpine(), oSpine);
}

int ZOVPrtFaceFillet::IsFastRunActivable() {
  // The same modification is among those given to the configuration in ComputeFaceFillet, so a
  // change of this threshold should be weighed together with that build.
  return ZOVSoftwareConfiguration::GetCurrentLevel(ModifFastUpdateFaceFillet) >= 10;
}

namespace {
// A point element's coordinates, when it is a point.
bool PointOf(const ZOVISpecObject_var& iElement, ZOVMathPoint& oPoint) {
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> points(ZOVPrtListElementGeometries(iElement.get(), "ZOVPoint"));
  // Lists here are numbered from 1. Only the first geometry is looked at, and oPoint keeps its
  // former value when the answer is false.
  ZOVPoint* point = points && points->Size() ? dynamic_cast<ZOVPoint*>((*points)[1].get()) : nullptr;
  if (point) oPoint = point->GetMathPoint();
  return point != nullptr;
}
}  // namespace

bool ZOVPrtFaceFillet::IsFunctionalFather(const ZOVISpecObject_var& iFather) {
  return ZOVIPrtFunctionalFaceFillet_var(iFather.get()) != NULL_var;
}

void ZOVPrtFaceFillet::AddFurtherSickFeatures(ZOVMfErrUpdate& ioUpdate) {
  ZOVIPrtFaceFillet_var ext(GetSpecObject().get());
  std::unique_ptr<ZOVListValZOVISpecObject_var> kept(ext ? ext->GetKeepEdges() : nullptr);
  // Only kept entries that are edge selections and are resolved get reported. The list returned by
  // GetKeepEdges belongs to the caller, hence the unique_ptr holding it.
  for (int i = 1; kept && i <= kept->Size(); ++i)
    if (ZOVIMfRedge_var((*kept)[i].get()) && IsResolved((*kept)[i])) ioUpdate.AddSickFeature((*kept)[i].get());
}

namespace {

void RemoveFromFactory(ZOVBody* iBody) {
  ZOVGeoFactory* factory = iBody ? iBody->GetFactory() : nullptr;
  // The factory is asked first, so a body it does not contain is left alone; a null body is
  // accepted, which lets LaidDown call this without testing its result.
  if (factory && factory->Contains(iBody)) factory->Remove(iBody, 1);
}

}  // namespace

// Returns the curve laid on the given faces, or null when no skin could be made of them or the
// operator ended with a diagnostic other than the three accepted ones. A returned body stays in
// the factory, while the skin is temporary and is removed either way once the operator has run.
ZOVBody* ZOVPrtFaceFillet::LaidDown(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iCurve,
                                    ZOVBody* iInputBody, const ZOVListPtrZOVCell& iFaces) {
  ZOVListPtrZOVFace faces;
  for (ZOVCell* c : iFaces)
    if (auto* f = dynamic_cast<ZOVFace*>(c)) faces.Append(f);
  ZOVBody_var skin = CreatePropagatedFacesBody(iFactory, iTopData ? iTopData->GetSoftwareConfiguration() : nullptr,
                                               &faces, iInputBody);
  if (!skin) return nullptr;
  // Laid down without projection: projected, a curve lying on the other support would reach this one
  // too (a wall facing it, or the edge it shares with it) and the round be held on the wrong support.
  std::unique_ptr<ZOVTopLayDown> layDown(new ZOVLayDownOperator(iFactory, iTopData, iCurve, skin.get(), 0));
  layDown->Run();
  const int diagnostic = layDown->GetDiagnostic();
  ZOVBody* laid = layDown->GetResult();
  // A result can exist even with a refused diagnostic; it is removed from the factory so that a
  // failed attempt on one support leaves no body behind before the other is tried.
  if (diagnostic != 302 && diagnostic != 303 && diagnostic != 304) {
    RemoveFromFactory(laid);
    laid = nullptr;
  }
  RemoveFromFactory(skin.get());
  return laid;
}

ZOVBody* ZOVPrtFaceFillet::ComputeFaceFillet(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData,
                                             bool iForItself) {
  ZOVISpecObject_var spec = GetSpecObject();
  BuildConfiguration config(spec, {ModifFillet1, ModifFaceFillet1, ModifLocalModifier, ModifFastUpdateFaceFillet});
  ZOVIPrtFaceFillet_var ext(spec.get());
  int conicMode = 0;
  if (ext) ext->GetConicMode(conicMode);
  double conicRatio = 0.5;
  if (conicMode) {
    // GetConicRatio sets 0.0 when there is no ratio parameter, so the 0.5 above does not survive a
    // failure: the test below then refuses the fillet.
    ext->GetConicRatio(conicRatio);
    const double tolerance = ZOVIFaceFillet_var(spec.get())
                                 ? ZOVToleranceServices(spec.get()).GetToleranceForAdimensionalValues()
                                 : 1e-05;
    // Both ends of the range are excluded by the tolerance. With 1e-05, a ratio of 0.5 passes,
    // while 0.999995 gives 1.000005 and is refused, as is 0.000005, which gives -0.000005.
    if (conicRatio + tolerance > 1.0 || conicRatio - tolerance < 0.0)
      ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp49"));
  }
  ZOVListPtrZOVCell first = FacesOf(GetFace1(), iInputBody), second = FacesOf(GetFace2(), iInputBody);
  ZOVListPtrZOVCell kept;
  std::unique_ptr<ZOVListValZOVISpecObject_var> keptEdges(ext ? ext->GetKeepEdges() : nullptr);
  for (int i = 1; keptEdges && i <= keptEdges->Size(); ++i)
    for (ZOVCell* c : CellsOf(ZOVIMfBRep_var((*keptEdges)[i].get()), iInputBody, 1)) kept.Append(c);
  // The radius, its list and the ribbon are declared before the operator, so they are destroyed
  // after it; the operator and the ribbon are given plain pointers to them.
  std::unique_ptr<ZOVDynFilletRadius> radius;
  ZOVListPtrZOVDynFilletRadius radii;
  std::unique_ptr<ZOVDynFaceFaceFilletRibbon> ribbon;
  ZOVListValZOVBaseUnknown_var inputs;  // every body given to an operator, in order
  ZOVISpecObject_var holdCurve, spine;
  GetHoldCurve(holdCurve);
  if (first.Size() && second.Size()) {
    GetSpine(spine);
    // The rolling ball case needs neither curve and the hold curve case needs both. With only one
    // of them set, or with a support that has no cell in the input body, no ribbon is built.
    if (!holdCurve && !spine) {
      radius.reset(new ZOVDynFilletRadius(GetRadiusValue()));
      radii.Append(radius.get());
      ribbon.reset(new ZOVDynFaceFaceFilletRibbon(first, second, radii, ZOVDynEdgeCrossingOn, ZOVListPtrZOVCell()));
      if (conicMode) ribbon->SetFilletSectionType(ZOVFilletConicSection, conicRatio);
    } else if (holdCurve && spine) {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> curve(ZOVPrtListElementGeometries(holdCurve.get(), "ZOVBody"));
      ZOVBody* held = curve && curve->Size() ? dynamic_cast<ZOVBody*>((*curve)[1].get()) : nullptr;
      if (held) inputs.Append(ZOVBaseUnknown_var(held));
      for (const ZOVIMfBRep_var& support : {GetFace1(), GetFace2()}) {
        std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(support.get(), "ZOVBody"));
        if (bodies && bodies->Size() && (*bodies)[1]) inputs.Append((*bodies)[1]);
      }
      // The spine as one curve.
      ZOVBody_var wire = CleanWire(iFactory, spine, config.Get());
      if (!wire) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
      inputs.Append(ZOVBaseUnknown_var(wire.get()));
      // Laid down on the first support, else on the second one (which then comes first); up to level 4
      // on topological data of its own.
      std::unique_ptr<ZOVRoxJournalList> layJournal;
      std::unique_ptr<ZOVTopData> layData;
      if (config.Level(ModifFillet1) <= 4) {
        layJournal.reset(new ZOVRoxJournalList(config.Get()));
        layData.reset(new ZOVTopData(config.Get(), layJournal.get()));
      }
      ZOVTopData* layTopData = layData ? layData.get() : iTopData;
      ZOVBody* laid = held ? LaidDown(iFactory, layTopData, held, iInputBody, first) : nullptr;
      // If the curve lies on the second support, the lists are swapped so that the support
      // carrying it is the first one given to the ribbon. For supports A and B with the curve on
      // B, the ribbon receives B, then A.
      if (!laid && held && (laid = LaidDown(iFactory, layTopData, held, iInputBody, second))) std::swap(first, second);
      // The topological data was built on the journal, so it is released before it. Both are gone
      // before the test that may throw.
      layData.reset();
      layJournal.reset();
      if (!laid) ZOVThrow(new ZOVPrtInputError("PrtFilletInp22"));
      inputs.Append(ZOVBaseUnknown_var(laid));
      ZOVDomain* curveDomain = held->GetNbDomains() ? held->GetDomain(1) : nullptr;
      ZOVDomain* inDomain = iInputBody && iInputBody->GetNbDomains() ? iInputBody->GetDomain(1) : nullptr;
      // The radius is not used here: the hold curve and the spine wire define the section. This is
      // also the only ribbon that receives the kept edges; the constant radius one gets an empty
      // list.
      ribbon.reset(new ZOVDynFaceFaceFilletRibbon(laid, curveDomain, 2, iInputBody, inDomain, 2, first, iInputBody,
                                                  inDomain, 2, second, wire.get(), kept));
      ribbon->SetFilletTool(1);
    }
  }
  if (ribbon) {
    ribbon->SetReconfigFillFunction(ZOVDynC1SingleFaceFilling, true);
    SetRibbonModes(*ribbon, iForItself);
  }
  ZOVMbiDebugReport([](ZOVIMbiDebugServices* d) { d->ReportOperatorName("ZOVVebbCreateDynAdvancedFillet"); });
  inputs.Append(ZOVBaseUnknown_var(iInputBody));
  std::unique_ptr<ZOVIVebbDynAdvancedFillet> op(ZOVVebbCreateDynAdvancedFillet(iFactory, iTopData, iInputBody));
  // The near point, when the switch turns it on.
  ZOVISpecObject_var near;
  if (ext && ZOVPrtSwitch(ZOVSwitch_prt_face_fillet_near_point) != 0) ext->GetNearPoint(near);
  if (near) {
    ZOVIMechanicalProperties_var properties(near.get());
    // A near point without the mechanical properties interface counts as active. An inactive one
    // falls through to the error below, as does an object that is no point.
    const bool active = !properties || !properties->IsInactive();
    ZOVMathPoint at;
    if (active && ZOVIMfZeroDimResult_var(near.get())) {
      // The point of the first cell of its body; none sets no near point.
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(near.get(), "ZOVBody"));
      ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
      ZOVListPtrZOVCell cells;
      if (body) inputs.Append(ZOVBaseUnknown_var(body));
      if (body) body->GetAllCells(cells, 0);
      ZOVVertex* vertex = cells.Size() ? dynamic_cast<ZOVVertex*>(cells[1]) : nullptr;
      if (op && vertex && vertex->GetPoint()) op->SetNearPoint(vertex->GetMathPoint());
    } else if (active && PointOf(near, at)) {
      if (op) op->SetNearPoint(at);
    } else {
      ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp56"));
    }
  }
  // Tested only after the near point, so an invalid near point is reported first; this is why the
  // calls above check the operator themselves.
  if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  if (ribbon) op->AppendRibbon(ribbon.get());
  if (!iForItself) op->SetPreviewOption(1);
  if (config.Level(ModifFillet1) >= 20) op->SetFilletLongPropagation();
  // Asked for only with a hold curve, so a constant radius fillet keeps the operator's own
  // continuity setting.
  if (config.Level(ModifFaceFillet1) >= 1 && holdCurve) op->SetContinuityLevel(1, 0.0);
  // The recorded inputs go along in the order they were appended: curve, support bodies, wire and
  // laid curve when there are any, then the input body and the near point's body. Appending a new
  // one elsewhere changes that order.
  return LimitAndRun(*op, "ZOVDynAdvancedFillet", config, iForItself, true, false, &inputs);
}
