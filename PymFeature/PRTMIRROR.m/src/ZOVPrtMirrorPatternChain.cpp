/*
 * Computes the body that a pattern stands for when it is mirrored, following a pattern of a
 * pattern down to the innermost item. Body is the entry and chooses by level: below 20 it unites
 * stored results, from 20 on it unites what each pattern changed between its input and output
 * bodies, and records inputs and a journal. A null body means "no shape" throughout, and Combine
 * lets a union go on with the other operand.
 */
#include "ZOVPrtMirrorPatternChain.h"

#include <algorithm>
#include <memory>

#include "ZOVError.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfProcReport.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVRoxJournalList.h"
#include "ZOVTopData.h"

namespace {

// A feature without shape properties counts as adding material.
ZOVUnicodeString PolarityOf(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  return properties ? properties->GetPolarity() : ZOVUnicodeString(PrtAdd);
}

ZOVISpecObject_var FatherOf(const ZOVISpecObject_var& iFeature) {
  ZOVIMechanicalFeature_var mechanical(iFeature.get());
  return mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
}

// The boolean of two bodies (either may be null); null when it fails, its error flushed.
ZOVBody_var Combine(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVDynBooleanType iType, ZOVBody* iBody, ZOVBody* iTool) {
  // With no body to start from, a union is just the tool, while a removal has nothing to cut and
  // gives null.
  if (!iBody) return ZOVBody_var(iType == ZOVBooleanUnion ? iTool : nullptr);
  if (!iTool) return ZOVBody_var(iBody);
  ZOVBody_var result;
  ZOVTry { result = ZOVPrtPatternBase::Boolean(iFactory, iTopData, iType, iBody, iTool); }
  ZOVCatch(ZOVError, err) { err->Flush(); }
  ZOVEndTry;
  // Cells of dimension 3 are volumes: a result left with only faces or edges counts as no body.
  return result && result->GetNbCells(3) ? result : ZOVBody_var();
}

// A feature's own shape, else its result.
ZOVBody* BodyOf(const ZOVISpecObject_var& iFeature) {
  // A mechanical tool has its shape in its shape feature's output body; other features are asked
  // for their reports.
  if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(iFeature.get())) {
    ZOVIShapeInOutAccess_var io(tool->GetShapeFeature().get());
    return io ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get()) : nullptr;
  }
  ZOVBody* own = ZOVMfNaming::GetBody(iFeature.get(), MfShapeReport);
  return own ? own : ZOVMfNaming::GetBody(iFeature.get(), MfResultReport);
}

// A pattern's item: the first listed feature with design intent.
ZOVISpecObject_var ItemOf(const ZOVIPrtPattern_var& iPattern) {
  if (iPattern->GetIfDesignIntent() == 1) {
    ZOVListValZOVISpecObject_var items;
    iPattern->GetItemList(items);
    if (items.Size()) return items[1];
  }
  return iPattern->GetItem();
}

// Keeps each input once, in the order first met, and ignores null, so callers need not check.
void AddInput(std::vector<ZOVBaseUnknown*>& ioInputs, ZOVBaseUnknown* iInput) {
  if (iInput && std::find(ioInputs.begin(), ioInputs.end(), iInput) == ioInputs.end()) ioInputs.push_back(iInput);
}

}  // namespace

ZOVDynBooleanType ZOVPrtMirrorPatternChain::ComputeBooleanType(const ZOVISpecObject_var& iFeature) {
  const ZOVUnicodeString remove(PrtRemove);
  ZOVISpecObject_var father = FatherOf(iFeature);
  const bool removes = PolarityOf(iFeature) == remove;
  const bool fatherRemoves = father && PolarityOf(father) == remove;
  // Removal when exactly one of the two removes. A removing feature under an adding father gives a
  // removal; under a removing father the two cancel out and it gives a union. Without a father
  // only the feature's own polarity decides.
  return removes != fatherRemoves ? ZOVBooleanRemoval : ZOVBooleanUnion;
}

// Finds what the feature changed by subtracting its input and output bodies. With an input of
// volume 100, an output of 130 gives the added 30 as output minus input, and an output of 80 gives
// the removed 20 as input minus output. If either body is missing the answer is null.
ZOVBody_var ZOVPrtMirrorPatternChain::GetFeatureContribution(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                              const ZOVISpecObject_var& iFeature) {
  ZOVIShapeInOutAccess_var io(iFeature.get());
  ZOVBody* in = io ? dynamic_cast<ZOVBody*>(io->GetBodyInOnCurrentContext().get()) : nullptr;
  ZOVBody* out = io ? dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get()) : nullptr;
  if (!in || !out) return ZOVBody_var();
  ZOVISpecObject_var father = FatherOf(iFeature);
  // Polarity is taken relative to the father, so a removing feature under a removing father counts
  // as adding.
  const bool adds = PolarityOf(iFeature) == (father ? PolarityOf(father) : ZOVUnicodeString(PrtAdd));
  return adds ? Combine(iFactory, iTopData, ZOVBooleanRemoval, out, in) : Combine(iFactory, iTopData, ZOVBooleanRemoval, in, out);
}

namespace {

// Each pattern of the chain gives its contribution, the innermost item its own shape.
ZOVBody_var UnionOfPatternContributions(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVIPrtPattern_var& iPattern,
                                        ZOVBody_var iBody, std::vector<ZOVBaseUnknown*>& ioInputs) {
  // Items already met end the walk, so a chain that loops back on itself can't run for ever.
  std::vector<ZOVBaseUnknown*> met;
  for (ZOVIPrtPattern_var p = iPattern; p;) {
    ZOVISpecObject_var item = ItemOf(p);
    // Recorded before the item is tested, so the feature-in of a pattern without an item is still
    // reported.
    ZOVPrtMirrorPatternChain::AddPatternInputsToReport(ZOVISpecObject_var(p.get()), ioInputs);
    if (!item || std::find(met.begin(), met.end(), item.get()) != met.end()) break;
    met.push_back(item.get());
    ZOVIPrtPattern_var inner(item.get());
    ZOVBody_var part = inner ? ZOVPrtMirrorPatternChain::GetFeatureContribution(iFactory, iTopData, item) : ZOVBody_var(BodyOf(item));
    // For P2 patterning P1 patterning a pad, iBody comes in as P2's contribution, then takes P1's
    // contribution and last the pad's own shape.
    iBody = Combine(iFactory, iTopData, ZOVBooleanUnion, iBody.get(), part.get());
    p = inner;
  }
  return iBody;
}

}  // namespace

void ZOVPrtMirrorPatternChain::AddPatternInputsToReport(const ZOVISpecObject_var& iPattern,
                                                        std::vector<ZOVBaseUnknown*>& ioInputs) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return;
  ZOVISpecObject_var item = ItemOf(pattern);
  ZOVIShapeInOutAccess_var io(iPattern.get());
  AddInput(ioInputs, item.get());
  AddInput(ioInputs, io ? io->GetFeatureInOnCurrentContext().get() : nullptr);
}

ZOVBody_var ZOVPrtMirrorPatternChain::GetPatternContributionBody(ZOVGeoFactory* iFactory, ZOVTopData* iTopData,
                                                                 const ZOVISpecObject_var& iPattern,
                                                                 std::vector<ZOVBaseUnknown*>& ioInputs) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return ZOVBody_var();
  // The walk adds only items, so the outermost pattern's own contribution has to be given as the
  // starting body.
  return UnionOfPatternContributions(iFactory, iTopData, pattern, GetFeatureContribution(iFactory, iTopData, iPattern),
                                     ioInputs);
}

// Unites the stored results of the patterns in the chain with the innermost item's shape. Whole
// results are used, not differences, so no input bodies are needed.
ZOVBody_var ZOVPrtMirrorPatternChain::UnionOfPatternChain(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                                          const ZOVISpecObject_var& iPattern) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return ZOVBody_var();
  ZOVTopData data(iConfig, nullptr);
  ZOVBody_var body(ZOVMfNaming::GetBody(iPattern.get(), MfResultReport));
  for (ZOVISpecObject_var e = pattern->GetItem(); e;) {
    ZOVIPrtPattern_var inner(e.get());
    ZOVBody* next = inner ? ZOVMfNaming::GetBody(e.get(), MfResultReport) : BodyOf(e);
    body = Combine(iFactory, &data, ZOVBooleanUnion, body.get(), next);
    // An item that is not a pattern ends the chain.
    e = inner ? inner->GetItem() : ZOVISpecObject_var();
  }
  return body;
}

ZOVBody_var ZOVPrtMirrorPatternChain::UnionOfRebuiltPatternChain(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                                                 const ZOVISpecObject_var& iPattern) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return ZOVBody_var();
  // The pattern stands up to date before the mirror: its stored result is the body a rebuild gives.
  ZOVBody_var rebuilt(ZOVMfNaming::GetBody(iPattern.get(), MfResultReport));
  ZOVISpecObject_var item = pattern->GetItem();
  // Goes one level down only: when the item is itself a pattern, the stored result is given alone.
  if (!item || ZOVIPrtPattern_var(item.get())) return rebuilt;
  ZOVTopData data(iConfig, nullptr);
  ZOVBody_var united = Combine(iFactory, &data, ZOVBooleanUnion, rebuilt.get(), BodyOf(item));
  // A failed union falls back on the pattern's result, so the item's shape is then left out.
  return united ? united : rebuilt;
}

// The caller takes ownership of oJournal, which is null below level 20. ioInputs is also filled
// only from level 20 on.
ZOVBody_var ZOVPrtMirrorPatternChain::Body(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                                           const ZOVISpecObject_var& iPattern, int iLevel,
                                           std::vector<ZOVBaseUnknown*>& ioInputs, ZOVRoxJournalList*& oJournal) {
  oJournal = nullptr;
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return ZOVBody_var();
  if (iLevel < 20)
    return pattern->GetIfDesignIntent() == 1 ? UnionOfPatternChain(iFactory, iConfig, iPattern)
                                             : UnionOfRebuiltPatternChain(iFactory, iConfig, iPattern);
  // Held here while the contribution is computed, because data works on the same journal; it is
  // released to the caller even when the body is null.
  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(iConfig));
  ZOVTopData data(iConfig, journal.get());
  ZOVBody_var body = GetPatternContributionBody(iFactory, &data, iPattern, ioInputs);
  oJournal = journal.release();
  return body;
}
