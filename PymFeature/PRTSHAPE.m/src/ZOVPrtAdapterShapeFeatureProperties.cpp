/*
 * Gives the default answers about a shape feature: whether it is contextual, whether it can be
 * patterned, and which sketches and B-rep specifications it uses. The sketch and B-rep questions
 * start from a candidate list, which is empty here, and filter it by the interfaces the candidates
 * answer. The result is either returned as a new list or appended to the caller's.
 */
#include "ZOVPrtAdapterShapeFeatureProperties.h"


#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVMechModNames.h"

ZOVImplementAbstractClass(ZOVPrtAdapterShapeFeatureProperties, BOAImplementation, ZOVIShapeFeatureProperties, nullptr);

ZOVPrtAdapterShapeFeatureProperties::ZOVPrtAdapterShapeFeatureProperties() = default;
ZOVPrtAdapterShapeFeatureProperties::~ZOVPrtAdapterShapeFeatureProperties() = default;

// Being a form feature wins: a type under both MfFormFeature and MfContextualFeature gives 0. A
// missing spec object also gives 0, so IsAFreeFormFeature then answers 1.
int ZOVPrtAdapterShapeFeatureProperties::IsAContextualFeature() {
  ZOVISpecObject_var spec(GetImpl());
  if (!spec) return 0;
  return (!spec->IsSubTypeOf(MfFormFeature) && spec->IsSubTypeOf(MfContextualFeature)) ? 1 : 0;
}

int ZOVPrtAdapterShapeFeatureProperties::IsAFreeFormFeature() { return IsAContextualFeature() ? 0 : 1; }

ZOVUnicodeString ZOVPrtAdapterShapeFeatureProperties::GetPolarity() { return ZOVUnicodeString(PrtNone); }

HRESULT ZOVPrtAdapterShapeFeatureProperties::GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) {
  AppendSketches(SketchCandidates(), ioSketches);
  return S_OK;
}

HRESULT ZOVPrtAdapterShapeFeatureProperties::GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) {
  AppendBReps(SpecificationCandidates(), ioBReps);
  return S_OK;
}

// The volume test comes first, so a contextual feature that is a volume can still be patterned; a
// contextual one that is not a volume is refused.
int ZOVPrtAdapterShapeFeatureProperties::CanBePatterned() {
  ZOVIMf3DBehavior2_var behavior(GetImpl());
  if (behavior && SUCCEEDED(behavior->IsAVolume())) return 1;
  return IsAContextualFeature() ? 0 : 1;
}

int ZOVPrtAdapterShapeFeatureProperties::HasAnAxis(ZOVBaseUnknown_var&) { return 0; }
int ZOVPrtAdapterShapeFeatureProperties::HasAnAxis() { return 0; }
ZOVMathPlane ZOVPrtAdapterShapeFeatureProperties::GetBoundingPlane(ZOVUnicodeString&) { return ZOVMathPlane(); }
ZOVListValZOVISpecObject_var ZOVPrtAdapterShapeFeatureProperties::GiveMeYourFavoriteSketches() {
  return SketchesAmong(SketchCandidates());
}
ZOVListValZOVISpecObject_var ZOVPrtAdapterShapeFeatureProperties::GiveMeYourBRepSpecifications() {
  return BRepsAmong(SpecificationCandidates());
}
ZOVListValZOVISpecObject_var ZOVPrtAdapterShapeFeatureProperties::SketchCandidates() {
  return ZOVListValZOVISpecObject_var();
}
ZOVListValZOVISpecObject_var ZOVPrtAdapterShapeFeatureProperties::SpecificationCandidates() {
  return ZOVListValZOVISpecObject_var();
}

// Order and duplicates of the candidates are kept; null entries are skipped.
ZOVListValZOVISpecObject_var ZOVPrtAdapterShapeFeatureProperties::SketchesAmong(
    const ZOVListValZOVISpecObject_var& iCandidates) {
  ZOVListValZOVISpecObject_var sketches;
  for (const ZOVISpecObject_var& e : iCandidates)
    if (e && ZOVISketch_var(e.get())) sketches.Append(e);
  return sketches;
}

void ZOVPrtAdapterShapeFeatureProperties::AppendSketches(const ZOVListValZOVISpecObject_var& iCandidates,
                                                         ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) {
  // A candidate passes two filters here: it must be a sketch and also answer
  // ZOVIMmiMechanicalFeature, otherwise it is dropped.
  for (const ZOVISpecObject_var& e : SketchesAmong(iCandidates))
    if (ZOVIMmiMechanicalFeature_var feature = ZOVIMmiMechanicalFeature_var(e.get())) ioSketches.Append(feature);
}

ZOVListValZOVISpecObject_var ZOVPrtAdapterShapeFeatureProperties::BRepsAmong(
    const ZOVListValZOVISpecObject_var& iCandidates) {
  ZOVListValZOVISpecObject_var breps;
  for (const ZOVISpecObject_var& e : iCandidates)
    if (e && ZOVIMfBRep_var(e.get())) breps.Append(e);
  return breps;
}

// This filter asks for ZOVIMmiUseMfBRep, while BRepsAmong asks for ZOVIMfBRep. The two forms of
// GiveMeYourBRepSpecifications can therefore give different elements from the same candidates.
void ZOVPrtAdapterShapeFeatureProperties::AppendBReps(const ZOVListValZOVISpecObject_var& iCandidates,
                                                      ZOVListValZOVIMmiUseMfBRep_var& ioBReps) {
  for (const ZOVISpecObject_var& e : iCandidates)
    if (ZOVIMmiUseMfBRep_var brep = ZOVIMmiUseMfBRep_var(e.get())) ioBReps.Append(brep);
}
