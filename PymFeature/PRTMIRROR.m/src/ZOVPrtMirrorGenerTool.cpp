// The mirror's generating tool: its copies made, resynchronised, reflected and rebuilt.
#include "ZOVPrtMirrorGenerTool.h"

#include <memory>

#include "ZOVIDescendants.h"
#include "ZOVIHole.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIMeshGraphicProperties.h"
#include "ZOVIMoveFamily.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtInvDirection.h"
#include "ZOVIPrtPart.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathTransformation.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVISketch.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecVisibleChild.h"
#include "ZOVIMfSynchroFailureReport.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIPrtMirrorMathDirection.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVPlane.h"
#include <string>

// A null answer means the mirror has no tool. SetListInput then makes one, UpdateCoherence leaves
// with nothing changed, and BuildTool and ResultOf throw PrtInt5.
ZOVISpecObject_var ZOVPrtMirrorGenerTool::GetGenerTool(const ZOVISpecObject_var& iMirror) {
  return ZOVPrtGenerToolServices::GetGenerTool(iMirror);
}

HRESULT ZOVPrtMirrorGenerTool::RemoveGenerTool(const ZOVISpecObject_var& iMirror) {
  ZOVPrtGenerToolServices::RemoveGenerTool(iMirror);
  return S_OK;
}

// Copies the sources behind iList and puts the copies into the mirror's tool. The mirror's own
// list attribute is not written here.
HRESULT ZOVPrtMirrorGenerTool::SetListInput(const ZOVISpecObject_var& iMirror, const ZOVListValZOVISpecObject_var& iList) {
  if (!iList.Size() || !ZOVISpecAttrAccess_var(iMirror.get())) return E_FAIL;
  const ZOVListValZOVISpecObject_var sources = ZOVPrtGenerToolServices::Sources(iList);
  if (!sources.Size()) return E_FAIL;
  std::unique_ptr<ZOVListValZOVISpecObject_var> copies(
      ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(sources, nullptr));
  // A partial result is refused: three sources that give two copies end here with E_FAIL, before
  // the tool is looked up or made.
  if (!copies || copies->Size() != sources.Size()) return E_FAIL;
  // The mirror's own tool takes the copies; a new one only when it has none.
  ZOVISpecObject_var tool = GetGenerTool(iMirror);
  if (!tool) tool = ZOVPrtGenerToolServices::NewGenerTool(iMirror);
  if (!tool) return E_FAIL;
  ZOVPrtGenerToolServices::AddCopies(tool, *copies, ZOVPrtGenerToolServices::ResultIn(iMirror));
  // The mirror becomes the part's current feature once the copies are in. Without a container or a
  // part this step is skipped and the answer is still S_OK.
  ZOVIPrtContainer_var container(iMirror->GetFeatContainer().get());
  ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
  if (management) management->SetCurrentFeature(iMirror.get());
  return S_OK;
}

// Keeps the outside sketch of each given feature listed right behind that feature, with a copy of
// it in the tool. The caller's iList is not rewritten: when oChanged comes back as 1, the list
// attribute must be read again. A mirror without a tool gives S_OK and 0.
HRESULT ZOVPrtMirrorGenerTool::UpdateCoherence(const ZOVISpecObject_var& iMirror, const ZOVListValZOVISpecObject_var& iList,
                                               int& oChanged) {
  oChanged = 0;
  ZOVISpecAttrAccess_var access(iMirror.get());
  ZOVIPrtPatternObj_var object(iMirror.get());
  ZOVIDescendants_var tool(GetGenerTool(iMirror).get());
  if (!access || !object || !tool) return S_OK;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyMirrorListSpec();
  auto given = [&](const ZOVISpecObject_var& iFeature) {
    for (const ZOVISpecObject_var& f : iList)
      if (f && f->IsEqual(iFeature.get())) return true;
    return false;
  };
  for (const ZOVISpecObject_var& feature : iList) {
    // Listed sketches are passed over here: they are handled through the feature that uses them.
    if (!feature || ZOVISketch_var(feature.get()) || !ZOVIShapeFeatureProperties_var(feature.get())) continue;
    ZOVListValZOVISpecObject_var sketches;
    object->GetSketchesOfFeature(feature, sketches);
    // A feature's own sketch is copied with it: only a sketch it uses from outside is listed.
    if (sketches.Size() != 1 || given(sketches[1]) ||
        (sketches[1]->GetFather() && sketches[1]->GetFather()->IsEqual(feature.get())))
      continue;
    // The list is read again for each feature because an insertion shifts what follows. With A, B
    // listed, a sketch put in behind A moves B from 2 to 3.
    ZOVListValZOVISpecObject_var list;
    GetSpecListFromAttribute(access, list, key);
    int k = 0;
    // k is the feature's position counted from 1, the first match ending the search; 0 means it is
    // not in the attribute, and it is skipped.
    for (int m = 1; m <= list.Size() && !k; ++m) k = list[m] && list[m]->IsEqual(feature.get()) ? m : 0;
    if (!k) continue;
    // The copy the tool gets of the sketch now used (the reset services bring copies in line only).
    ZOVListValZOVISpecObject_var source;
    source.Append(sketches[1]);
    // The copy is made before the list is touched, so when it fails the list and the tool keep
    // what they had for this feature.
    std::unique_ptr<ZOVListValZOVISpecObject_var> copy(ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(source, nullptr));
    if (!copy || !copy->Size()) continue;
    oChanged = 1;
    // A sketch directly behind the feature is taken as the one it used before. Its copy and its
    // entry go first, so the new sketch takes the same place: A, S1 becomes A, S2, while A, B
    // becomes A, S2, B.
    if (k < list.Size() && ZOVISketch_var(list[k + 1].get())) {
      object->RemoveSketchCopy(list[k + 1]);
      access->RemovePosition(key, k + 1);
    }
    access->InsertSpecObject(key, sketches[1].get(), k + 1);
    tool->AddChild((*copy)[1].get());
  }
  return S_OK;
}

namespace {

// The colour of the copy's source given to the copy (nothing when the source has none).
void TakeSourceColor(const ZOVISpecObject_var& iCopy) {
  ZOVIMeshGraphicProperties_var source(iCopy->GetReference().get()), copy(iCopy.get());
  int r = 0, g = 0, b = 0;
  // When the colour can't be read, the copy keeps its own and the zeros above are not used.
  if (source && copy && SUCCEEDED(source->GetColor(r, g, b))) copy->SetColor(r, g, b);
}

// Each copy the mirror image of its source: turned over (from level 1 the elements of a copied user
// feature too), its own directions given the symmetry.
void TurnOver(const ZOVListValZOVISpecObject_var& iChain, const ZOVMathTransformation& iSymmetry, int iLevel) {
  for (const ZOVISpecObject_var& copy : iChain) {
    if (ZOVPrtSwitch(ZOVSwitch_colorize_transfo)) TakeSourceColor(copy);
    if (ZOVIPrtInvDirection_var invert = ZOVIPrtInvDirection_var(copy.get())) invert->InvertDirection();
    ZOVIUdfFeatureInstancePrivate_var instance(copy.get());
    // GetComponents hands over a list that is deleted below. It starts as null so that the delete
    // does nothing when the call is not made.
    ZOVListValZOVISpecObject_var* elements = nullptr;
    if (iLevel >= 1 && instance && SUCCEEDED(instance->GetComponents(elements)) && elements)
      for (const ZOVISpecObject_var& e : *elements)
        if (ZOVIPrtInvDirection_var invert = ZOVIPrtInvDirection_var(e.get())) invert->InvertDirection();
    delete elements;
    if (ZOVIPrtMirrorMathDirection_var direction = ZOVIPrtMirrorMathDirection_var(copy.get()))
      direction->TransformDirection(iSymmetry);
  }
}

// The placement of the holes among the copies, taken by their next build.
void PlaceHoles(const ZOVListValZOVISpecObject_var& iChain, const ZOVMathTransformation& iPlacement) {
  for (const ZOVISpecObject_var& copy : iChain)
    if (ZOVIHole_var(copy.get()))
      if (ZOVIPrtManageFeatBuild_var manager = ZOVIPrtManageFeatBuild_var(copy.get())) manager->SetTransformation(iPlacement);
}

// The warnings of the tool's copies moved onto the mirror, each line break a space.
void MoveWarnings(const ZOVISpecObject_var& iMirror, const ZOVISpecObject_var& iTool) {
  ZOVIPrtContainer_var container(iMirror->GetFeatContainer().get());
  ZOVIMfSynchroFailureReport_var report(container ? container->GetPart().get() : nullptr);
  ZOVIMfSynchroFailureReportMng_var manager(report.get());
  ZOVIDescendants_var copies(iTool.get());
  ZOVISpecVisibleChild_var visible(iMirror.get());
  if (!report || !manager || !copies) return;
  // Runs from the last warning down, with the count read once, because the loop itself removes and
  // adds warnings. Counting up, a removal would shift the next warning into the place just passed.
  for (int k = report->GetWarningCount(); k >= 1; --k) {
    ZOVISpecObject_var feature;
    ZOVUnicodeString message;
    // Warnings on features that are not children of the tool stay where they are.
    if (FAILED(report->GetWarning(k, feature, message)) || !feature || !copies->GetPosition(feature)) continue;
    // Starts as shown, so a mirror without the visibility interface still gets the warning. A copy
    // answered as hidden keeps its own.
    int shown = 1;
    if (visible) visible->GetChildVisibility(0, ZOVBaseUnknown_var(feature.get()), shown);
    if (shown != 1) continue;
    // Changed in a string of our own; a carriage return followed by a line feed becomes two
    // spaces.
    std::string text = message.ConvertToChar();
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    manager->RemoveWarning(feature.get());
    manager->AddWarning(iMirror.get(), ZOVUnicodeString(text.c_str()));
  }
}

}  // namespace

// Brings the list and the copies in step, reflects the copies, rebuilds their chain and moves the
// warnings up. Failures are thrown, not returned. From iLevel 2 a result-in feature and a plane
// are required; a nonzero iAsResult skips the check on the number of copies.
void ZOVPrtMirrorGenerTool::BuildTool(const ZOVISpecObject_var& iMirror, const ZOVPlane_var& iPlane, int iLevel,
                                      int iAsResult) {
  ZOVISpecAttrAccess_var access(iMirror.get());
  ZOVISpecObject_var tool = GetGenerTool(iMirror);
  ZOVIDescendants_var toolChildren(tool.get());
  if (!access || !toolChildren) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVListValZOVISpecObject_var sources;
  GetSpecListFromAttribute(access, sources, ZOVKeySetPym::GetKeyMirrorListSpec());
  // One copy of every entry of the list.
  int entries = 0;
  // An entry listed twice counts once: A, B, A gives 2, so the tool must hold two copies.
  for (int k = 1; k <= sources.Size(); ++k) {
    bool again = false;
    for (int m = 1; m < k && !again; ++m) again = sources[m]->IsEqual(sources[k].get());
    if (!again) ++entries;
  }
  // Checked before the coherence update below, which may itself change both the list and the
  // tool's children.
  if (!iAsResult && toolChildren->GetChildrenCount() != entries) ZOVThrow(new ZOVPrtInputError("PrtPattInp7"));
  int changed = 0;
  ZOVIPrtPattern_var pattern(iMirror.get());
  // After a change the list is read afresh, so that ResetCopies gets the sources as they now
  // stand.
  if (pattern && SUCCEEDED(pattern->UpdateCoherence(sources, changed)) && changed) {
    sources.RemoveAll();
    GetSpecListFromAttribute(access, sources, ZOVKeySetPym::GetKeyMirrorListSpec());
  }

  // Collected only now, since the coherence update may have added or removed children.
  ZOVListValZOVISpecObject_var copies;
  for (int k = 1; k <= toolChildren->GetChildrenCount(); ++k)
    if (ZOVISpecObject_var child = toolChildren->GetChildAt(k)) copies.Append(child);
  ZOVPrtGenerToolServices::ResetCopies(copies, sources);
  const ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(tool);
  if (!chain.Size()) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  const ZOVISpecObject_var resultIn = ZOVPrtGenerToolServices::ResultIn(iMirror);
  if (iLevel >= 2 && !resultIn) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  ZOVPrtGenerToolServices::HandOverFeature(tool);
  if (iLevel >= 2 && !iPlane) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  // Below level 2 a missing plane is not refused: the symmetry is then taken from a default plane.
  const ZOVMathTransformation symmetry = ZOVMathTransformation::Mirror(iPlane ? iPlane->GetMathPlane() : ZOVMathPlane());
  TurnOver(chain, symmetry, iLevel);
  ZOVIMoveFamily_var move(iMirror.get());
  ZOVListValZOVISpecObject_var moved;
  // The move gets all the tool's children, not just the chain. One copy that can't be moved makes
  // the whole call fail, even though the others have been moved. The list of moved copies is not
  // used further.
  if (!move || FAILED(move->MoveFeatures(copies, symmetry, moved))) ZOVThrow(new ZOVPrtInputError("PrtInt5"));

  // A hole's copy carries its own sketch, which no move reaches: its build manager places it.
  PlaceHoles(chain, symmetry);
  ZOVISpecObject_var failed;
  ZOVUnicodeString diagnostic;
  // 0 is success, 1 names the feature that failed along with its diagnostic, and any other value
  // is reported without a name.
  const int failure = ZOVPrtGenerToolServices::Rebuild(chain, resultIn, failed, diagnostic);
  // The default placement is put back before the failure is looked at: both error branches throw,
  // and the holes would otherwise keep the symmetry for a later build.
  PlaceHoles(chain, ZOVMathTransformation());
  if (failure == 1) {
    auto* error = new ZOVPrtPatternInputError("PrtPattInp13");
    const ZOVUnicodeString params[2] = {ZOVPrtGenerToolServices::ShortName(failed), diagnostic};
    error->SetNLSParameters(2, params);
    ZOVThrow(error);
  }
  if (failure) ZOVThrow(new ZOVPrtPatternInputError("PrtInt4"));
  // Reached only after a successful rebuild; on failure the warnings stay on the copies.
  MoveWarnings(iMirror, tool);
}

// Reads the result from the tool's chain. It does not call BuildTool, so the copies must have been
// brought up to date before.
ZOVBody_var ZOVPrtMirrorGenerTool::ResultOf(const ZOVISpecObject_var& iMirror, ZOVTopData* iTopData) {
  ZOVISpecObject_var tool = GetGenerTool(iMirror);
  if (!tool) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  return ZOVPrtGenerToolServices::ResultOf(ZOVPrtGenerToolServices::Chain(tool), iTopData);
}
