// Generating tools: made, filled with copies, rebuilt.
#include "ZOVPrtGenerToolServices.h"

#include <memory>
#include <string>

#include "ZOVDynTransformation.h"
#include "ZOVGeoFactory.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfActivityRestore.h"
#include "ZOVIMfTool.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathTransformation.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfGraphServices.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVTopData.h"

namespace {

// Null stands for three cases alike: no feature, no such attribute on it, or an attribute never
// set. GetGenerTool and ResultIn pass that null on, so their callers need a single test.
ZOVISpecObject_var Held(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  return access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey) ? access->GetSpecObject(iKey, 0)
                                                                                 : ZOVISpecObject_var();
}

ZOVIPrtPart_var PartOf(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  return ZOVIPrtPart_var(container ? container->GetPart().get() : nullptr);
}

// AddCopies and Chain share this test, so what AddCopies inserts in the procedural view is what
// Chain later counts. Changing it in one place only would make the two disagree on which copy is
// first or last.
bool InChain(const ZOVISpecObject_var& iCopy) {
  return iCopy && !ZOVISketch_var(iCopy.get()) && ZOVIPrtProceduralView_var(iCopy.get()) &&
         ZOVIShapeInOutAccess_var(iCopy.get());
}

}  // namespace

ZOVISpecObject_var ZOVPrtGenerToolServices::GetGenerTool(const ZOVISpecObject_var& iFeature) {
  return Held(iFeature, ZOVKeySetPym::GetKeyPatternGenerTool());
}

// Compares the mode asked for with the one the tool was built in, read from whether the first copy
// has an input body. Intent 0 with a body, or intent 1 without one, is a change; any other intent
// value, or an empty chain, is not.
bool ZOVPrtGenerToolServices::IsModeChanged(const ZOVISpecObject_var& iFeature, int iDesignIntent) {
  const ZOVListValZOVISpecObject_var chain = Chain(GetGenerTool(iFeature));
  if (!chain.Size()) return false;
  ZOVIShapeInOutAccess_var inOut(chain[1].get());
  const bool bodyIn = inOut && inOut->GetBodyInOnCurrentContext();
  return (bodyIn && iDesignIntent == 0) || (!bodyIn && iDesignIntent == 1);
}

// The new tool is made before the old one is removed, so when the factory fails the feature keeps
// the tool it had and the caller gets null.
ZOVISpecObject_var ZOVPrtGenerToolServices::NewGenerTool(const ZOVISpecObject_var& iFeature) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVIPrtFactory_var factory(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  ZOVISpecObject_var tool = access && factory ? factory->CreateGenerativeTool() : ZOVISpecObject_var();
  if (!tool) return tool;
  // Must come before the key is set: RemoveGenerTool finds its tool through that same key and
  // would otherwise take away the new one.
  RemoveGenerTool(iFeature);
  access->SetSpecObject(ZOVKeySetPym::GetKeyPatternGenerTool(), tool.get(), 0);
  if (ZOVIDescendants_var children = ZOVIDescendants_var(iFeature.get())) children->AddChild(tool.get());
  return tool;
}

void ZOVPrtGenerToolServices::RemoveGenerTool(const ZOVISpecObject_var& iFeature) {
  // This handle keeps the tool within reach once the attribute is unset; the child removal below
  // still needs it.
  ZOVISpecObject_var tool = GetGenerTool(iFeature);
  if (!tool) return;
  ZOVISpecAttrAccess_var(iFeature.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyPatternGenerTool());
  ZOVIDescendants_var children(iFeature.get());
  // Positions count from 1, so 0 means the tool is not a child and there is nothing to remove.
  if (children && children->GetPosition(tool.get())) children->RemoveChild(tool.get());
}

// Lists what has to be copied, with a sketch placed before the feature that uses it. For a pad P
// drawn on a sketch S that is not its child, the result is S, P. If a second pad uses S too, S is
// not added again.
ZOVListValZOVISpecObject_var ZOVPrtGenerToolServices::Sources(const ZOVListValZOVISpecObject_var& iList) {
  ZOVListValZOVISpecObject_var ordered, sources;
  ZOVPrtPatternServices::ManageListInput(iList, ordered);
  auto add = [&](const ZOVISpecObject_var& f) {
    for (const ZOVISpecObject_var& s : sources)
      if (s->IsEqual(f.get())) return;
    sources.Append(f);
  };
  for (const ZOVISpecObject_var& f : ordered) {
    // A sketch listed by itself is passed over; it comes in only through a feature that uses it.
    if (!f || ZOVISketch_var(f.get())) continue;
    ZOVListValZOVISpecObject_var sketches;
    ZOVPrtPatternServices::GetSketchesOfFeature(f, sketches);
    // A sketch whose father is the feature itself is left out, as the feature already holds it.
    for (const ZOVISpecObject_var& s : sketches)
      if (ZOVISketch_var(s.get()) && !(s->GetFather() && s->GetFather()->IsEqual(f.get()))) add(s);
    add(f);
  }
  return sources;
}

void ZOVPrtGenerToolServices::AddCopies(const ZOVISpecObject_var& iTool, const ZOVListValZOVISpecObject_var& iCopies,
                                        const ZOVISpecObject_var& iResultIn) {
  ZOVIDescendants_var children(iTool.get());
  if (!children) return;
  ZOVIPrtPart_var part = PartOf(iTool);
  // Read before the insertions and set again after them, so the part's current feature ends as it
  // was found.
  ZOVISpecObject_var current = part ? part->GetCurrentFeature() : ZOVISpecObject_var();
  // True only while the tool holds no chain yet. A later call on the same tool appends its copies
  // and leaves the input body of the existing first copy alone.
  bool first = Chain(iTool).Size() == 0;
  for (const ZOVISpecObject_var& copy : iCopies) {
    if (!InChain(copy)) {
      children->AddChild(copy.get());
      continue;
    }
    // Only the copy that opens the chain takes iResultIn. With a sketch, pad A and pad B on an
    // empty tool, the sketch becomes a plain child without using up the flag, A gets the input
    // body, and B is just inserted.
    if (first)
      if (ZOVIShapeFeatureBodyPro_var in = ZOVIShapeFeatureBodyPro_var(copy.get()))
        in->SetBodyIN(ZOVBaseUnknown_var(iResultIn.get()));
    first = false;
    ZOVIPrtProceduralView_var(copy.get())->InsertInProceduralView(iTool);
  }
  if (part) part->SetCurrentFeature(current.get());
}

// Keeps the order of the children, which Rebuild and ResultOf depend on: entry 1 receives the
// input body and the last entry carries the result. A null tool gives an empty list.
ZOVListValZOVISpecObject_var ZOVPrtGenerToolServices::Chain(const ZOVISpecObject_var& iTool) {
  ZOVListValZOVISpecObject_var chain;
  ZOVIDescendants_var children(iTool.get());
  for (int k = 1; children && k <= children->GetChildrenCount(); ++k) {
    ZOVISpecObject_var child = children->GetChildAt(k);
    if (InChain(child)) chain.Append(child);
  }
  return chain;
}

ZOVISpecObject_var ZOVPrtGenerToolServices::ResultIn(const ZOVISpecObject_var& iFeature) {
  return Held(iFeature, ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN());
}

// Returns 0 on success, 1 when the update raised a ZOVMfErrUpdate, and 2 for any other ZOVError or
// an empty chain. oFailed and oDiagnostic are not written on success or for an empty chain, so
// read them only after a failure of the update.
int ZOVPrtGenerToolServices::Rebuild(const ZOVListValZOVISpecObject_var& iChain, const ZOVISpecObject_var& iResultIn,
                                     ZOVISpecObject_var& oFailed, ZOVUnicodeString& oDiagnostic) {
  if (!iChain.Size()) return 2;
  if (ZOVIShapeFeatureBodyPro_var in = ZOVIShapeFeatureBodyPro_var(iChain[1].get()))
    in->SetBodyIN(ZOVBaseUnknown_var(iResultIn.get()));
  if (ZOVIMfProcView_var plug = ZOVIMfProcView_var(iChain[1].get())) plug->PlugIns();
  int failure = 0;
  // Only the last copy is asked to update; the earlier ones are reached as its inputs.
  ZOVTry { iChain[iChain.Size()]->Update(NULL_var); }
  ZOVCatch(ZOVError, err) {
    ZOVMfErrUpdate* update = dynamic_cast<ZOVMfErrUpdate*>(err);
    failure = update ? 1 : 2;
    oDiagnostic = update ? update->GetDiagnostic() : ZOVUnicodeString();
    // An update error may carry no diagnostic, and other errors have none here, so the general
    // message stands in. Both texts are read before Flush disposes of the error.
    if (!oDiagnostic.GetLengthInChar()) oDiagnostic = err->GetNLSMessage();
    err->Flush();
  }
  ZOVEndTry;
  if (!failure) return 0;
  // The last copy is the fallback. The search then runs from the front, because copies after the
  // failing one are out of date as well: with A up to date and B and C not, B is reported.
  oFailed = iChain[iChain.Size()];
  for (const ZOVISpecObject_var& copy : iChain)
    if (!copy->IsUpToDate(NULL_var)) {
      oFailed = copy;
      break;
    }
  return failure;
}

void ZOVPrtGenerToolServices::HandOverFeature(const ZOVISpecObject_var& iTool) {
  ZOVIMfTool_var featureTool(iTool.get());
  ZOVIMechanicalTool_var mechanicalTool(iTool.get());
  if (!featureTool || !mechanicalTool) return;
  // Without a shape feature the tool keeps whatever feature it had.
  if (ZOVISpecObject_var feature = mechanicalTool->GetShapeFeature()) featureTool->SetFeature(feature.get());
}

void ZOVPrtGenerToolServices::InActivateCopy(const ZOVISpecObject_var& iCopy) {
  if (!iCopy) return;
  // For a user feature the activity subscription is restored first, ahead of any deactivation.
  if (ZOVMmiUdfServices::IsAUserFeature(iCopy.get()))
    if (ZOVIMfActivityRestore_var restore = ZOVIMfActivityRestore_var(iCopy.get())) restore->RestoreActivitySubscription();
  ZOVListValZOVISpecObject_var onTheFly;
  ZOVMfGraphServices::ContainsOnTheFlyFeatures(iCopy.get(), onTheFly);
  // The copy goes last, so the features found inside it are deactivated before it.
  onTheFly.Append(iCopy);
  for (const ZOVISpecObject_var& f : onTheFly)
    if (ZOVIMechanicalProperties_var activity = ZOVIMechanicalProperties_var(f.get())) activity->InActivate();
}

ZOVUnicodeString ZOVPrtGenerToolServices::ShortName(const ZOVISpecObject_var& iCopy) {
  ZOVIAlias_var alias(iCopy.get());
  // The characters are copied into the string within this statement, since the temporary they
  // belong to ends with it. The cut is at the first dot: "Pad.2" gives "Pad", and a name without a
  // dot stays whole.
  std::string name = iCopy ? (alias ? alias->GetAlias() : iCopy->GetName()).ConvertToChar() : "";
  return ZOVUnicodeString(name.substr(0, name.find('.')).c_str());
}

// Gives the caller a new body made from the last copy's output, not that output itself. An empty
// chain, a missing body or factory, or a run without a result all throw the same input error, so
// the returned body is never null.
ZOVBody_var ZOVPrtGenerToolServices::ResultOf(const ZOVListValZOVISpecObject_var& iChain, ZOVTopData* iTopData) {
  ZOVIShapeInOutAccess_var out(iChain.Size() ? iChain[iChain.Size()].get() : nullptr);
  ZOVBody* body = out ? dynamic_cast<ZOVBody*>(out->GetBodyOutOnCurrentContext().get()) : nullptr;
  ZOVGeoFactory* factory = body ? body->GetFactory() : nullptr;
  if (!body || !factory) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  std::unique_ptr<ZOVDynTransformation> copy(ZOVCreateDynTransformation(factory, iTopData, body));
  if (!copy) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  copy->SetTransformation(ZOVMathTransformation());
  copy->SetMode(1);
  copy->Run();
  ZOVBody_var result(copy->GetResult());
  if (!result) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return result;
}

HRESULT ZOVPrtGenerToolServices::ResetCopies(ZOVListValZOVISpecObject_var& ioCopies,
                                             const ZOVListValZOVISpecObject_var& iSources) {
  auto IdOf = [](ZOVBaseUnknown* iFeature) {
    ZOVIPrtThreadStandard_var standard(iFeature);
    // The unique_ptr deletes what GetUuid returns, so each call must hand over an object the
    // caller owns.
    return std::unique_ptr<ZOVUuid>(standard ? standard->GetUuid() : nullptr);
  };
  std::vector<std::unique_ptr<ZOVUuid>> own;
  // Taken before the reset, which can replace a copy's identifier with its source's. Copies
  // without a thread standard get a null entry, so own[k - 1] stays paired with ioCopies[k].
  for (const ZOVISpecObject_var& copy : ioCopies) own.push_back(IdOf(copy.get()));
  const HRESULT rc = ZOVMechanicalResetServices::MechanicalResetByList(ioCopies, iSources);
  for (int k = 1; k <= ioCopies.Size(); ++k) {
    ZOVIPrtThreadStandard_var standard(ioCopies[k].get());
    if (!standard) continue;
    const ZOVISpecObject_var source = ioCopies[k]->GetReference();
    std::unique_ptr<ZOVUuid> sources = source ? IdOf(source.get()) : nullptr;
    std::unique_ptr<ZOVUuid> now = IdOf(ioCopies[k].get());
    const std::unique_ptr<ZOVUuid>& mine = own[k - 1];
    // A copy that had an identifier of its own gets it back. With source S and copy A, a reset
    // that leaves S on the copy is undone by setting A; if A is still there, nothing is written. A
    // copy that had none, or already had S, and now shows S is given a reset instead.
    if (mine && !(sources && *mine == *sources)) {
      if (!(now && *now == *mine)) standard->SetUuid(mine.get());
    } else if (now && sources && *now == *sources) {
      standard->ResetUuid();
    }
  }
  // The identifiers are put right whatever the reset returned; its code is passed on unchanged.
  return rc;
}
