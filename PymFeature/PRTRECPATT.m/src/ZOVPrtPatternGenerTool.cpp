// A pattern's instances kept as real copies in its generating tool.
#include "ZOVPrtPatternGenerTool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMoveFamily.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtMirrorMathDirection.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRectPatt.h"
#include "ZOVIShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"
#include "ZOVIStructureAnalyse.h"
#include "ZOVIUdfFeature.h"
#include "ZOVIUserPatt.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPattern.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSkmRestrictedServices.h"
#include "ZOVSpecStartUp.h"

namespace {

// The copies of one block: its features, in chain order, and their sketches.
struct Block {
  ZOVListValZOVISpecObject_var features, sketches;
};

// Appends to ioSketches without clearing it, so a caller can gather the sketches of several copies
// in one list. A sketch shared by two copies then appears twice, which RemoveFromTool tolerates
// because the second removal finds no child.
void SketchesOf(const ZOVISpecObject_var& iCopy, ZOVListValZOVISpecObject_var& ioSketches) {
  ZOVListValZOVISpecObject_var sketches;
  ZOVPrtPatternServices::GetSketchesOfFeature(iCopy, sketches);
  for (const ZOVISpecObject_var& s : sketches)
    if (ZOVISketch_var(s.get())) ioSketches.Append(s);
}

// The direct children answering the interface of Var, in order.
template <class Var>
ZOVListValZOVISpecObject_var ChildrenAnswering(const ZOVIDescendants_var& iChildren) {
  // The list is a snapshot taken before the caller acts, so callers may remove or reorder children
  // while going through it. A null iChildren gives an empty list.
  ZOVListValZOVISpecObject_var found;
  for (int k = 1; iChildren && k <= iChildren->GetChildrenCount(); ++k)
    if (ZOVISpecObject_var child = iChildren->GetChildAt(k))
      if (Var(child.get())) found.Append(child);
  return found;
}

// Compares by IsEqual and not by handle; a null object is never found, and null entries are passed
// over.
bool Holds(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iObject) {
  for (const ZOVISpecObject_var& o : iList)
    if (o && iObject && o->IsEqual(iObject.get())) return true;
  return false;
}

void Take(ZOVListValZOVISpecObject_var& ioList, const ZOVISpecObject_var& iObject) {
  // Going from the end keeps the ranks still to be visited valid after a removal.
  for (int k = ioList.Size(); k >= 1; --k)
    if (ioList[k] && ioList[k]->IsEqual(iObject.get())) ioList.RemovePosition(k);
}

// A copy out of the tool: out of its chain first, then no longer its child.
void RemoveFromTool(const ZOVIDescendants_var& iTool, const ZOVISpecObject_var& iCopy) {
  // An object that is no child of the tool is left alone, so calling this twice for the same copy
  // does no harm.
  if (!iCopy || !iTool->GetPosition(iCopy.get())) return;
  if (!ZOVISketch_var(iCopy.get()))
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(iCopy.get())) view->ExtractFromProceduralView();
  // The position is asked again because leaving the procedural view may already have taken the
  // copy out of the tool's children.
  if (iTool->GetPosition(iCopy.get())) iTool->RemoveChild(iCopy.get());
}

// A block's copies taken out of the tool.
void Drop(const ZOVIDescendants_var& iTool, const Block& iBlock) {
  for (const ZOVISpecObject_var& f : iBlock.features) RemoveFromTool(iTool, f);
  for (const ZOVISpecObject_var& s : iBlock.sketches) RemoveFromTool(iTool, s);
}

// The tool's child at iIndex taken out, the sketches it uses that the tool holds first.
void RemoveChildAt(const ZOVIDescendants_var& iTool, int iIndex) {
  // The child is held by handle before its sketches go, so their removal may shift ranks without
  // changing which child is removed last. A rank outside the tool does nothing.
  const ZOVISpecObject_var child = iIndex >= 1 && iIndex <= iTool->GetChildrenCount() ? iTool->GetChildAt(iIndex) : ZOVISpecObject_var();
  if (!child) return;
  ZOVListValZOVISpecObject_var sketches;
  SketchesOf(child, sketches);
  for (const ZOVISpecObject_var& s : sketches) RemoveFromTool(iTool, s);
  RemoveFromTool(iTool, child);
}

// The tool's sketch copies moved behind its feature copies, in their order.
void SketchesLast(const ZOVIDescendants_var& iTool) {
  // Block ranks are computed as if only features stood at the front, so this must run before rank
  // arithmetic. Children F1 S1 F2 S2 become F1 F2 S2 S1 after the first move and F1 F2 S1 S2 after
  // the second, which keeps the sketches in order.
  for (const ZOVISpecObject_var& s : ChildrenAnswering<ZOVISketch_var>(iTool))
    iTool->SetPosition(s.get(), iTool->GetChildrenCount());
}

ZOVIPrtPart_var PartOf(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  return ZOVIPrtPart_var(container ? container->GetPart().get() : nullptr);
}

// What one call of ManageIndividualInstances works with.
struct Instances {
  ZOVISpecObject_var pattern, tool;
  ZOVIPrtPattern_var patt;
  ZOVIDescendants_var children;
  ZOVListValZOVISpecObject_var items;
  // shift is the running difference between the ranks computed from block numbers and the real
  // ones, caused by earlier blocks that lost or gained copies. It is right only if blocks are
  // visited in rising order, as the loops of ManageIndividualInstances do.
  int featureCount = 0, blockSize = 0, shift = 0;
  bool user = false;

  // The block number of position (i, j): its linear number, one less after the reference (a user
  // pattern's position coinciding with the anchor, a grid's reference at level 140 and above).
  int BlockNumber(int i, int j, int iCount1, int iRef1, int iRef2, int iUserRef, int iPositionCount) {
    int b = 0;
    patt->PlaneToLinearIdentification(i, j, b);
    if (user) return iPositionCount <= iCount1 - 1 && iUserRef != 0 && iUserRef <= b ? b - 1 : b;
    int typeCount = iCount1;
    // The row length comes from the pattern's own definition when it is rectangular or circular;
    // the grid's first size is used for other types.
    if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(pattern.get())) typeCount = rect->GetNb1();
    if (ZOVICircPatt_var circ = ZOVICircPatt_var(pattern.get())) typeCount = circ->GetRadialNumber();
    // This is the 0-based linear index of the reference. With rows of 3 and reference (2, 2) it is
    // (2 - 1) * 3 - 1 + 2 = 4, the same as j * 3 + i for i = 1, j = 1. Positions after it move
    // down one block because the reference itself has no copies.
    const int reference = (iRef2 - 1) * typeCount - 1 + iRef1;
    return ZOVPrtPatternBase::LevelOf(pattern.get()) >= 140 && j * typeCount + i > reference ? b - 1 : b;
  }

  void ExistingBlock(int b, ZOVListValZOVISpecObject_var& ioObjects);
  void Replug(int iBase, const ZOVISpecObject_var& iFirst);
};

// An existing position's block found at its place, reset to the patterned features, its copies
// that the reset dropped or added taken out or put in, and plugged one on the other.
void Instances::ExistingBlock(int b, ZOVListValZOVISpecObject_var& ioObjects) {
  // The block's copies lie at ranks base + 1 to base + blockSize. For b = 3, two features per
  // block and one copy lost earlier (shift -1), base is 3 and the ranks are 4 and 5 instead of 5
  // and 6.
  const int base = (b - 1) * blockSize + shift;
  ZOVListValZOVISpecObject_var collected, found;
  ZOVISpecObject_var first;
  const int n = children->GetChildrenCount();
  for (int k = 1; k <= blockSize; ++k) {
    if (base + k < 1 || base + k > n) continue;
    const ZOVISpecObject_var c = children->GetChildAt(base + k);
    if (!c) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    ZOVListValZOVISpecObject_var sketches;
    if (ZOVIShapeFeatureProperties_var(c.get())) SketchesOf(c, sketches);
    // Sketches are listed before the feature that uses them. collected goes through the reset,
    // while found keeps the state before it, so that the two can be compared afterwards.
    for (const ZOVISpecObject_var& s : sketches) {
      ioObjects.Append(s);
      collected.Append(s);
      found.Append(s);
    }
    ioObjects.Append(c);
    collected.Append(c);
    found.Append(c);
    if (!first) first = c;
  }
  ZOVBaseUnknown_Associations records;
  // The copied BReps are hung under the tool while the copies are reset and go back right after.
  // The two calls must stay paired around ResetCopies and share the same records, or the BReps
  // would remain under the tool.
  ZOVPrtPatternGenerTool::DetachCopiedBReps(ZOVIMechanicalFeature_var(tool.get()), &collected, records);
  ZOVPrtGenerToolServices::ResetCopies(collected, items);
  ZOVPrtPatternGenerTool::ReattachCopiedBReps(records);
  // Sketches back under the tool; a copy's own sketch stays with it.
  for (const ZOVISpecObject_var& s : collected) {
    if (!ZOVISketch_var(s.get())) continue;
    const ZOVISpecObject_var father = s->GetFather();
    // A sketch goes back under the tool when it has no father, or when its father is neither the
    // tool, by identity or by name, nor one of the collected copies.
    if (!father || (!father->IsEqual(tool.get()) && !(father->GetName() == tool->GetName()) && !Holds(collected, father)))
      children->AddChild(s.get());
  }
  ZOVListValZOVISpecObject_var sorted;
  ZOVPrtPattern::QuickSortOfSpecOf(pattern, collected, sorted);
  int counter = 0;
  // Features found before the reset but missing from the sorted result are dropped, with their
  // sketches first. Sketches themselves are passed over here, since they do not count in the
  // block's size.
  for (const ZOVISpecObject_var& e : found) {
    if (ZOVISketch_var(e.get()) || Holds(sorted, e)) continue;
    --counter;
    ZOVListValZOVISpecObject_var sketches;
    SketchesOf(e, sketches);
    for (const ZOVISpecObject_var& s : sketches) {
      Take(ioObjects, s);
      RemoveFromTool(children, s);
    }
    // The child at rank 2 has to be read before the removal, because it becomes the tool's first
    // copy once the present one is gone.
    if (children->GetPosition(e.get()) == 1) first = children->GetChildAt(2);
    Take(ioObjects, e);
    RemoveFromTool(children, e);
  }
  for (int k = 1; k <= sorted.Size(); ++k) {
    const ZOVISpecObject_var& s = sorted[k];
    if (Holds(found, s)) continue;
    // A copy that was not there before is inserted at the rank its place in the sorted list gives
    // it, so the block stays in chain order. Those already found keep their place and are not
    // inserted again.
    children->AddChild(s.get(), base + k);
    if (base + k == 1) first = s;
    ++counter;
    ZOVListValZOVISpecObject_var sketches;
    SketchesOf(s, sketches);
    for (const ZOVISpecObject_var& sk : sketches) {
      // Only a sketch without a father is put under the tool; one that already belongs to a
      // feature stays there. Both kinds are still reported, so that they follow the position's
      // move and activity.
      if (!sk->GetFather()) children->AddChild(sk.get());
      ioObjects.Append(sk);
    }
    ioObjects.Append(s);
  }
  if (found.Size()) ZOVPrtGenerToolServices::HandOverFeature(tool);
  Replug(base, first);
  // Added after Replug, whose base belongs to this block and must not include its own change. Two
  // copies dropped and one added give a counter of -1, so the next blocks are looked for one rank
  // earlier.
  shift += counter;
}

// The block's copies plugged: the tool's first copy on the pattern's input, each other one on
// the copy before it.
void Instances::Replug(int iBase, const ZOVISpecObject_var& iFirst) {
  for (int k = 1; k <= featureCount; ++k) {
    const int p = iBase + k;
    // Rank 1 has no copy before it, so its body comes from the pattern's input attribute; without
    // that attribute it is given a null body.
    if (p == 1) {
      ZOVIShapeInOutAccess_var inOut(pattern.get());
      ZOVISpecAttribute_var in = inOut ? inOut->GetAttributeInOnCurrentContext() : ZOVISpecAttribute_var();
      if (ZOVIShapeFeatureBodyPro_var body = ZOVIShapeFeatureBodyPro_var(iFirst.get()))
        body->SetBodyIN(in ? in->GetObject(0) : ZOVBaseUnknown_var());
      continue;
    }
    ZOVISpecObject_var c = p <= children->GetChildrenCount() ? children->GetChildAt(p) : ZOVISpecObject_var();
    if (!c) continue;
    const ZOVISpecObject_var previous = children->GetChildAt(p - 1);
    ZOVIShapeInOutAccess_var inOut(c.get());
    const ZOVISpecObject_var in = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVISlaveGeometry_var slave(in.get());
    // A copy is left as it is when its input already is the copy before it or is slave geometry of
    // that copy. Only a broken link goes through the replugging below.
    const bool plugged = in && previous && (ZOVPrtPattern::Enters(in, previous) || (slave && slave->IsSlaveTo(previous.get())));
    if (plugged) continue;
    ZOVPrtPattern::ReplugPreviousAndNext(c);
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(c.get())) view->InsertInProceduralView(previous);
    ZOVPrtPattern::DeplugNext(c);
  }
}

// A position's copies deactivated with it (active otherwise), given its transformation.
void Settle(const ZOVISpecObject_var& iPattern, const ZOVListValZOVISpecObject_var& iObjects, bool iOff,
            const ZOVMathTransformation& iMove) {
  // Objects are switched on again as well as off, because a reused copy keeps the activity of the
  // last build. Activate is called just for those that are inactive.
  for (const ZOVISpecObject_var& o : iObjects) {
    if (iOff) ZOVPrtGenerToolServices::InActivateCopy(o);
    else if (ZOVIMechanicalProperties_var activity = ZOVIMechanicalProperties_var(o.get()))
      if (activity->IsInactive()) activity->Activate();
    if (ZOVIPrtMirrorMathDirection_var direction = ZOVIPrtMirrorMathDirection_var(o.get()))
      direction->TransformDirection(iMove);
  }
  // The whole list is moved in one call, sketches and features together. The move is the
  // position's full one from the patterned features and not a step from the last build, so reused
  // copies have to be reset by ExistingBlock before they get here.
  ZOVListValZOVISpecObject_var moved;
  if (ZOVIMoveFamily_var move = ZOVIMoveFamily_var(iPattern.get()))
    if (FAILED(move->MoveFeatures(iObjects, iMove, moved))) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
}

}  // namespace

// Re-reads the pattern's list when the pattern reports a change, but only if the tool's first
// block agrees with the expected counts. The result comes back through ioList; the return value is
// 0 in every case, so callers cannot learn from it whether the list changed.
int ZOVPrtPatternGenerTool::UpdateGenerToolCoherence(ZOVPrtPatternBase& ioPattern, int iSketchCount, int iFeatureCount,
                                                    ZOVListValZOVISpecObject_var& ioList,
                                                    const ZOVIDescendants_var& iChildren) {
  if (!iChildren || iChildren->GetChildrenCount() < 1) return 0;
  int sketches = 0, features = 0;
  auto visit = [&](const ZOVISpecObject_var& iChild) {
    ++features;
    ZOVListValZOVISpecObject_var own;
    if (ZOVIShapeFeatureProperties_var(iChild.get()) && SUCCEEDED(ioPattern.GetSketchesOfFeature(iChild, own)))
      sketches += own.Size();
  };
  const ZOVISpecObject_var first = iChildren->GetChildAt(1);
  if (!first) return 0;
  visit(first);
  ZOVISpecObject_var previous = first;
  for (int k = 2; k <= iChildren->GetChildrenCount(); ++k) {
    const ZOVISpecObject_var child = iChildren->GetChildAt(k);
    if (!child) break;
    const ZOVISpecObject_var reference = child->GetReference();
    // The first block ends at the child made from the same source as the first one, or at a
    // sketch. Copies whose references are A, B, A, B stop at the third child and give 2 features.
    // A child without a reference ends it only when it equals the one before.
    const bool qualifies = reference ? !(first->GetReference() && reference->IsEqual(first->GetReference().get())) &&
                                           !ZOVISketch_var(child.get())
                                     : !child->IsEqual(previous.get());
    if (!qualifies) break;
    visit(child);
    previous = child;
  }
  if (features != iFeatureCount || sketches != iSketchCount) return 0;
  int changed = 0;
  // The check works on a copy, so ioList keeps its content unless a change is reported and the
  // switch is off.
  ZOVListValZOVISpecObject_var copy = ioList;
  if (SUCCEEDED(ioPattern.UpdateCoherence(copy, changed)) && changed && !ZOVPrtSwitch(ZOVSwitch_prt_pattern_1n)) {
    ioList.RemoveAll();
    ioPattern.GetListSpec(ioList);
  }
  return 0;
}

namespace {

// The reference position of the type (1-based) and, for a user pattern, its reference index and
// number of positions.
void ReferenceOf(const ZOVISpecObject_var& iPattern, int& oRef1, int& oRef2, int& oUserRef, int& oPositions) {
  // These defaults stand for types that have no reference of their own. A user pattern keeps 1 and
  // 1 here and is described by oUserRef and oPositions instead; if its positions cannot be read,
  // oPositions is 0.
  oRef1 = oRef2 = 1;
  oUserRef = oPositions = 0;
  if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(iPattern.get())) {
    oRef1 = rect->GetNu();
    oRef2 = rect->GetNv();
  } else if (ZOVICircPatt_var circ = ZOVICircPatt_var(iPattern.get())) {
    oRef1 = circ->GetRadialPosition();
    oRef2 = circ->GetAngularPosition();
  } else if (ZOVIUserPatt_var user = ZOVIUserPatt_var(iPattern.get())) {
    ZOVListValZOVBaseUnknown_var positions;
    if (SUCCEEDED(user->GetPositions(positions, oUserRef))) oPositions = positions.Size();
  }
}

// The number of blocks the tool holds for an old grid of iOld1 x iOld2: its moving positions (a
// position beyond the grid now moved then: only the reference does not move).
int OldBlocks(ZOVPrtPatternBase& ioPattern, const ZOVMathGridOfVectors& iGrid, int iOld1, int iOld2) {
  int blocks = 0;
  for (int j = 0; j < iOld2; ++j)
    for (int i = 0; i < iOld1; ++i) {
      ZOVMathTransformation rotation;
      const bool inside = i < iGrid.GetFirstSize() && j < iGrid.GetSecondSize();
      // For an old 4 x 1 grid that is now 3 x 1 with one still position, two inside positions move
      // and the one outside counts too, which gives 3 blocks.
      if (!inside || ioPattern.MovesAt(iGrid, i, j, rotation)) ++blocks;
    }
  return blocks;
}

}  // namespace

// Brings the tool in line with the pattern and returns its rebuilt chain, reusing the copies of
// earlier builds where it can. The order matters: the sources are settled first, then the tool is
// checked against the old grid, dropped positions leave, the remaining ones are managed, and
// leftover sketches go before the chain is rebuilt. Failure is reported by throwing, so a returned
// chain has been rebuilt.
ZOVListValZOVISpecObject_var ZOVPrtPatternGenerTool::BuildWithDesignIntent(ZOVPrtPatternBase& ioPattern,
                                                                           const ZOVMathGridOfVectors& iGrid) {
  ZOVISpecObject_var spec = ioPattern.GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  // The site's table shaped to the grid for the instances' states; its cache dropped however the
  // build ends (the instances' management drops it first when it runs).
  struct LoadedSite {
    ZOVIPrtSite_var site;
    ~LoadedSite() {
      if (site) site->ReleaseCache(0);
    }
  } loaded{ZOVIPrtSite_var(ioPattern.GetSite().get())};
  if (loaded.site) {
    loaded.site->Load();
    loaded.site->Resize();
  }
  int stored1 = 0, stored2 = 0, old1 = 0, old2 = 0;
  const int count1 = iGrid.GetFirstSize(), count2 = iGrid.GetSecondSize();
  ZOVPrtPattern::GetOldPositionsOf(spec, 1, count1, count2, old1, old2, stored1, stored2);
  // A tool built before whose first copy takes no body in is made again.
  ZOVISpecObject_var tool = ZOVPrtGenerToolServices::GetGenerTool(spec);
  const ZOVListValZOVISpecObject_var before = ZOVPrtGenerToolServices::Chain(tool);
  if ((stored1 || stored2) && before.Size()) {
    ZOVIShapeInOutAccess_var inOut(before[1].get());
    ZOVIPattern_var query(spec.get());
    if (query && !(inOut && inOut->GetBodyInOnCurrentContext()) && SUCCEEDED(query->RemoveGenerToolAttr()) &&
        SUCCEEDED(query->RecreateGenerToolAttr()) && access) {
      // The stored counts are cleared only once the tool has been both removed and made again,
      // since they describe blocks that the new tool does not have. The tool is fetched again
      // below for the same reason.
      access->SetInteger(ZOVKeySetPym::GetKeyPatternOldPosi(), 0, 0);
      access->SetInteger(ZOVKeySetPym::GetKeyPatternOldPosj(), 0, 0);
    }
    tool = ZOVPrtGenerToolServices::GetGenerTool(spec);
  }
  ZOVIDescendants_var toolChildren(tool.get());
  if (!access || !toolChildren) ZOVThrow(new ZOVPrtInputError("PrtInt5"));

  // What each block copies: the listed features (else the item) with their sketches.
  ZOVListValZOVISpecObject_var listed;
  ioPattern.GetListSpec(listed);
  if (!listed.Size()) listed.Append(ioPattern.GetItem());
  ZOVListValZOVISpecObject_var sources = ZOVPrtGenerToolServices::Sources(listed);
  int featureCount = 0, sketchCount = 0, listedCount = 0, childCount = 0;
  ZOVPrtPattern::GetPatternInfoOf(spec, featureCount, listedCount, sketchCount, childCount, tool, sources);
  if (!featureCount) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  UpdateGenerToolCoherence(ioPattern, sketchCount, featureCount, listed, toolChildren);
  if (!listed.Size()) listed.Append(ioPattern.GetItem());
  sources = ZOVPrtGenerToolServices::Sources(listed);
  // The coherence check may have replaced the list, so the sources and both counts are worked out
  // again from it. Counts taken before it would give a block size that does not fit the features
  // copied now.
  featureCount = 0;
  for (const ZOVISpecObject_var& f : sources)
    if (!ZOVISketch_var(f.get())) ++featureCount;
  sketchCount = sources.Size() - featureCount;

  // A listed feature that took another sketch (one no copy in the tool comes from): the copies
  // made from the former one would follow the new sketch where it lies, so every block is made again.
  bool stale = false;
  if (toolChildren->GetChildrenCount()) {
    const ZOVListValZOVISpecObject_var copies = ChildrenAnswering<ZOVISketch_var>(toolChildren);
    for (const ZOVISpecObject_var& s : sources) {
      if (!ZOVISketch_var(s.get())) continue;
      bool copied = false;
      for (const ZOVISpecObject_var& c : copies) {
        ZOVISpecObject_var reference = c->GetReference();
        copied = copied || (reference && reference->IsEqual(s.get()));
      }
      stale = stale || !copied;
    }
  }

  // The blocks first, the sketch copies after them; the old grid counts (a tool out of step with
  // them starts again: every position new).
  SketchesLast(toolChildren);
  ZOVPrtPattern::GetOldPositionsOf(spec, toolChildren->GetChildrenCount() > 0, count1, count2, old1, old2, stored1, stored2);
  const ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(tool);
  // The old grid predicts how many copies the chain must hold: an old 4 x 1 grid with one still
  // position and 2 features per block needs 3 * 2 = 6. With another number the rank arithmetic
  // would hit the wrong copies, so the tool is emptied instead of repaired.
  if (stale || chain.Size() != OldBlocks(ioPattern, iGrid, old1, old2) * featureCount) {
    Block all;
    all.features = chain;
    all.sketches = ChildrenAnswering<ZOVISketch_var>(toolChildren);
    Drop(toolChildren, all);
    old1 = old2 = 0;
    // With zeros here ManageIndividualInstances would take this for a first management and could
    // look for existing blocks at the reference row and column. With -1 it compares with the old
    // counts of 0, so each position is new.
    stored1 = stored2 = -1;
  }
  // Must run before the positions are managed, because block numbers there follow the new grid and
  // would not match a chain that still holds dropped rows or columns.
  RemoveDroppedInstances(old1, old2, count1, count2, featureCount, toolChildren);
  int ref1 = 1, ref2 = 1, userRef = 0, positions = 0;
  ReferenceOf(spec, ref1, ref2, userRef, positions);
  if (toolChildren->GetChildrenCount()) ZOVPrtGenerToolServices::HandOverFeature(tool);
  ZOVIPrtPart_var part = PartOf(spec);
  // Remembered and put back after the copies are managed, so the build leaves the part's current
  // feature as it found it.
  const ZOVISpecObject_var current = part ? part->GetCurrentFeature() : ZOVISpecObject_var();
  // The block size passed is the number of features alone; sketches lie behind the blocks and do
  // not take part in the ranks.
  ManageIndividualInstances(spec, old1, old2, count1, count2, stored1, stored2, ref1, ref2, userRef, &iGrid, tool,
                            positions, toolChildren, featureCount, sources, featureCount, sketchCount);
  if (part) part->SetCurrentFeature(current.get());

  for (const ZOVISpecObject_var& s : ChildrenAnswering<ZOVISketch_var>(toolChildren))
    ZOVSkmRestrictedServices::EditedByWorkshopSketcher(ZOVISketch_var(s.get()), 0);
  // Has to come before the chain is rebuilt, so that sketch copies which no longer belong to the
  // pattern are already out of the tool.
  CleanGenerToolSketches(ioPattern);
  const ZOVListValZOVISpecObject_var built = ZOVPrtGenerToolServices::Chain(tool);
  ZOVISpecObject_var failed;
  ZOVUnicodeString diagnostic;
  const ZOVISpecObject_var resultIn = ZOVPrtGenerToolServices::ResultIn(spec);
  const int failure = ZOVPrtGenerToolServices::Rebuild(built, resultIn, failed, diagnostic);
  if (failure) {
    // The failing copy is named when every moving position has its block.
    if (failure == 1 && built.Size() == (OldBlocks(ioPattern, iGrid, count1, count2)) * featureCount) {
      // The message gets the short name of the failing copy first and the diagnostic second. Other
      // failures, and a chain with too few or too many copies, end in the general error below.
      auto* error = new ZOVPrtPatternInputError("PrtPattInp13");
      const ZOVUnicodeString params[2] = {ZOVPrtGenerToolServices::ShortName(failed), diagnostic};
      error->SetNLSParameters(2, params);
      ZOVThrow(error);
    }
    ZOVThrow(new ZOVPrtPatternInputError("PrtPattInp23"));
  }
  return built;
}

// Goes through the grid with i running fastest, makes or finds the copies of each moving position,
// then sets their activity and place through Settle. The counts are stored at the end for the next
// build, and are left unchanged if something throws before that. The return value is 0 in every
// case.
int ZOVPrtPatternGenerTool::ManageIndividualInstances(const ZOVISpecObject_var& iPattern, int iOld1, int iOld2,
                                                      int iCount1, int iCount2, int iStored1, int iStored2, int iRef1,
                                                      int iRef2, int iUserRef, const ZOVMathGridOfVectors* iGrid,
                                                      const ZOVISpecObject_var& iTool, int iPositionCount,
                                                      const ZOVIDescendants_var& iToolChildren, int iFeatureCount,
                                                      const ZOVListValZOVISpecObject_var& iItems, int iBlockSize,
                                                      int iSketchCount) {
  Instances run;
  run.pattern = iPattern;
  run.tool = iTool;
  run.patt = ZOVIPrtPattern_var(iPattern.get());
  run.children = iToolChildren;
  run.items = iItems;
  run.featureCount = iFeatureCount;
  run.blockSize = iBlockSize;
  ZOVIUserPatt_var user(iPattern.get());
  run.user = user;
  ZOVIShape_var shape(iPattern.get());
  // Without a shape the tolerance is 0, so a position must be exactly at the origin to count as
  // still.
  const double tolerance = shape ? shape->GetLengthTolerance() : 0.0;
  // Read as it is: its first value makes its cache when it has none.
  ZOVIPrtSite_var site(run.patt ? run.patt->GetSite().get() : nullptr);
  // A user pattern's orientations at its positions; whose first positioning element and anchor are
  // axis systems, every copy moves.
  ZOVListPtrZOVMathTransformation orientations;
  bool axes = false;
  if (user) {
    ZOVRawCollPV owned;
    if (SUCCEEDED(user->GetAxisSystemTransformations(owned)))
      for (int k = 1; k <= owned.Size(); ++k) orientations.Append(static_cast<ZOVMathTransformation*>(owned[k]));
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(user->GetPositioningElements());
    axes = elements && elements->Size() && ZOVIMf3DAxisSystem_var((*elements)[1].get()) &&
           ZOVIMf3DAxisSystem_var(user->GetAnchorPointElement().get());
  }
  int localOld1 = iOld1, storedCount1 = iCount1, status = 0;
  // Both stored counts at 0 mean that no earlier build has recorded a grid for this pattern.
  const bool firstManagement = iStored1 == 0 && iStored2 == 0;
  for (int j = 0; j < iCount2; ++j)
    for (int i = 0; i < iCount1; ++i) {
      // The column of the user reference is not part of the stored count, so the old limit grows
      // by one when it is passed. With iOld1 = 4, five columns and reference 2, the limit becomes
      // 5 at i = 2, so column 4 still counts as existing, and 5 - 1 = 4 is stored again.
      if (user && iUserRef != 0 && i == iUserRef) {
        ++localOld1;
        --storedCount1;
      }
      const bool rowNew = firstManagement && iRef2 != 1 ? !(j == iRef2 - 1 || (j == 0 && iCount1 == 1)) : j >= iOld2;
      // On a first management with a reference other than 1, the first column and the reference
      // column count as existing; with iRef1 = 3 these are i = 0 and i = 2. Otherwise the old
      // count decides. A position is reused only when both its row and its column are existing.
      const bool columnNew = firstManagement && iRef1 != 1 ? !(i == 0 || i == iRef1 - 1) : i >= localOld1;
      const ZOVMathVector v = iGrid ? iGrid->GetVector(i, j) : ZOVMathVector(0, 0, 0);
      ZOVMathTransformation rotation;
      if (run.patt) run.patt->GetRotation(rotation, i, j);
      double angle = 0.0;
      rotation.IsRotation(angle);
      const bool still = std::fabs(v.GetX()) <= tolerance && std::fabs(v.GetY()) <= tolerance &&
                         std::fabs(v.GetZ()) <= tolerance && angle == 0.0 && rotation.IsIdentity();
      // A still position gets no block, which is why block numbers skip it. With axis systems the
      // positions after the first are kept even if they do not move, since their orientation may
      // still differ.
      if (still && !(axes && i != 0)) continue;
      ZOVMathTransformation move = ZOVMathTransformation(v) * rotation;
      if (user) ZOVPrtPatternServices::AffectTransfoWithOrientation(i, iUserRef, orientations, &move);
      if (site) status = site->GetValue(i, j);
      const bool simple = run.patt && run.patt->GetIfSimpleGeometry();
      const int b = run.BlockNumber(i, j, iCount1, iRef1, iRef2, iUserRef, iPositionCount);
      ZOVListValZOVISpecObject_var objects;
      if (rowNew || columnNew) {
        ZOVListValZOVBaseUnknown_var inserted;
        // New blocks are inserted at their number while the loop advances, so the blocks before b
        // are already in place and the rank of a later existing block can be computed from its
        // number.
        ZOVPrtPattern::InsertListOf(iPattern, b, iFeatureCount, iItems, inserted, 1);
        for (const ZOVBaseUnknown_var& o : inserted)
          if (ZOVISpecObject_var copy = ZOVISpecObject_var(o.get())) objects.Append(copy);
      } else {
        run.ExistingBlock(b, objects);
      }
      // A simple geometry is active for -1 and 2 and off for the rest, while the others are off
      // for 0 and 5 alone. A status of 2 is thus active under both rules, and 5 is off under both.
      const bool off = simple ? status != -1 && status != 2 : status == 0 || status == 5;
      Settle(iPattern, objects, off, move);
    }
  (void)iSketchCount;
  // The list holds plain pointers that this method owns, so they are deleted once the last
  // position has used them.
  for (int k = 1; k <= orientations.Size(); ++k) delete orientations[k];
  if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(iPattern.get())) {
    access->SetInteger(ZOVKeySetPym::GetKeyPatternOldPosi(), storedCount1, 0);
    access->SetInteger(ZOVKeySetPym::GetKeyPatternOldPosj(), iCount2, 0);
  }
  if (site) site->ReleaseCache(0);
  return 0;
}

// Works on the ranks of the old grid and counts on one position without copies, standing before
// the dropped ones; this is the 1 subtracted in the ranks below. Sketches must already lie behind
// the features. Nothing is done when neither direction shrinks.
int ZOVPrtPatternGenerTool::RemoveDroppedInstances(int iOld1, int iOld2, int iCount1, int iCount2, int iBlockSize,
                                                   const ZOVIDescendants_var& iToolChildren) {
  if (!iToolChildren || (iOld1 <= iCount1 && iOld2 <= iCount2)) return 0;
  int rows = iOld2;
  if (iOld2 > iCount2) {
    const int kept = iOld1 * iCount2;
    // The same rank is used throughout because the copies behind move up after each removal. Going
    // from 3 x 3 to 3 x 2 with 2 features, kept is 6, and 6 copies leave from rank (6 - 1) * 2 + 1
    // = 11, which are ranks 11 to 16 of 16.
    for (int n = (iOld2 - iCount2) * iOld1 * iBlockSize; n > 0; --n) RemoveChildAt(iToolChildren, (kept - 1) * iBlockSize + 1);
    if (iOld1 <= iCount1) return 0;
    // The rows beyond the new count are already gone, so the columns are taken out of the
    // remaining rows only.
    rows = iCount2;
  }
  int removed = 0;
  for (int r = 0; r < rows; ++r)
    for (int c = iCount1; c < iOld1; ++c) {
      // removed corrects the rank for copies that have left already. From 4 x 2 to 3 x 2 with one
      // feature, the first rank is 3; the second would be 7 in the old chain and is 6 after that
      // removal.
      const int index = (r * iOld1 + c - 1) * iBlockSize - removed + 1;
      for (int n = 0; n < iBlockSize; ++n) RemoveChildAt(iToolChildren, index);
      removed += iBlockSize;
    }
  return 0;
}

namespace {

// Under prt_bpapwf_pattern, the listed sketches that the own sketches of the first listed user
// feature use: their copies leave the tool. False without such a feature.
bool UserFeatureSketches(ZOVPrtPatternBase& ioPattern, const ZOVListValZOVISpecObject_var& iItems,
                         ZOVListValZOVISpecObject_var& oUsed) {
  // True means that a user feature was found, even if oUsed stays empty, so the caller has to test
  // the list as well.
  if (!ZOVPrtSwitch(ZOVSwitch_prt_bpapwf_pattern)) return false;
  ZOVISpecObject_var user;
  for (int k = 1; k <= iItems.Size() && !user; ++k)
    if (ZOVIUdfFeature_var(iItems[k].get())) user = iItems[k];
  if (!user) return false;
  ZOVListValZOVISpecObject_var sketches, listed, own;
  ioPattern.GetSketchesOfFeature(user, sketches);
  // Sketches of the user feature are split in two: those that are listed themselves, and those
  // that are its own children. Only listed ones that an own sketch refers to end up in oUsed.
  for (const ZOVISpecObject_var& s : sketches) {
    const ZOVISpecObject_var father = s->GetFather();
    if (Holds(iItems, s)) listed.Append(s);
    else if (father && father->IsEqual(user.get())) own.Append(s);
  }
  for (const ZOVISpecObject_var& s : own) {
    ZOVListValZOVISpecObject_var used;
    if (ZOVIStructureAnalyse_var structure = ZOVIStructureAnalyse_var(s.get())) structure->ListReferences("ZOVISketch", used);
    for (const ZOVISpecObject_var& u : used)
      if (Holds(listed, u)) oUsed.Append(u);
  }
  return true;
}

}  // namespace

void ZOVPrtPatternGenerTool::CleanGenerToolSketches(ZOVPrtPatternBase& ioPattern) {
  ZOVISpecObject_var tool;
  ioPattern.GetGenerTool(tool);
  ZOVIDescendants_var children(tool.get());
  if (!children) return;
  // The patterned sketches: those listed and those the listed features are made of.
  ZOVListValZOVISpecObject_var items;
  ioPattern.GetListSpec(items);
  if (!items.Size() && ioPattern.GetItem()) items.Append(ioPattern.GetItem());
  ZOVListValZOVISpecObject_var itemSketches;
  for (const ZOVISpecObject_var& f : items)
    if (ZOVISketch_var(f.get()) && !Holds(itemSketches, f)) itemSketches.Append(f);
  // The sources add the sketches that the listed features use without being listed themselves; the
  // test with Holds keeps each one once, which the count comparison at the end relies on.
  for (const ZOVISpecObject_var& f : ZOVPrtGenerToolServices::Sources(items))
    if (ZOVISketch_var(f.get()) && !Holds(itemSketches, f)) itemSketches.Append(f);
  ZOVListValZOVISpecObject_var usedByUser;
  const bool userRule = UserFeatureSketches(ioPattern, items, usedByUser);
  for (const ZOVISpecObject_var& s : ChildrenAnswering<ZOVISketch_var>(children)) {
    const ZOVISpecObject_var reference = s->GetReference();
    // A copy stays when it comes from a patterned sketch that the user feature rule does not
    // exclude. A copy without a reference cannot be traced back and goes.
    const bool kept = reference && Holds(itemSketches, reference) && !(userRule && Holds(usedByUser, reference));
    if (!kept) RemoveFromTool(children, s);
  }
  int count1 = 0, count2 = 0;
  ioPattern.GetNumberOfInstances(count1, count2);
  const int total = count1 * count2;
  int userFeatures = 0;
  for (const ZOVISpecObject_var& f : items)
    if (ZOVIUdfFeature_var(f.get())) ++userFeatures;
  const int sketches = ChildrenAnswering<ZOVISketch_var>(children).Size();
  // One position has no copies, hence total - 1: four positions and 6 sketch copies give 2 per
  // block. The division rounds down, so 7 copies give 2 as well.
  const int per = total > 1 ? sketches / (total - 1) : sketches;
  // Duplicates are looked for only when a block holds as many copies as there are patterned
  // sketches, and no user feature is listed.
  if (per != 0 && !userFeatures && per == itemSketches.Size()) RemoveDuplicateSketchCopies(ioPattern);
}

void ZOVPrtPatternGenerTool::RemoveDuplicateSketchCopies(ZOVPrtPatternBase& ioPattern) {
  ZOVISpecObject_var tool;
  ioPattern.GetGenerTool(tool);
  ZOVIDescendants_var children(tool.get());
  if (!children) return;
  int count1 = 0, count2 = 0;
  ioPattern.GetNumberOfInstances(count1, count2);
  const int total = count1 * count2;
  const ZOVListValZOVISpecObject_var sketches = ChildrenAnswering<ZOVISketch_var>(children);
  const int per = total > 1 ? sketches.Size() / (total - 1) : sketches.Size();
  if (per < 2) return;
  std::vector<int> repeated;
  // Only the first block is examined, and the ranks found are applied to the others, which relies
  // on the blocks holding their sketches in the same order. A rank is repeated when an earlier
  // copy has the same reference, so the first one stays.
  for (int k = per; k >= 2; --k) {
    const ZOVISpecObject_var reference = sketches[k]->GetReference();
    for (int m = k - 1; m >= 1 && reference; --m) {
      const ZOVISpecObject_var other = sketches[m]->GetReference();
      if (other && other->IsEqual(reference.get())) {
        repeated.push_back(k);
        break;
      }
    }
  }
  for (int t = 1; t <= total - 1 && !repeated.empty(); ++t)
    for (int k : repeated)
      if ((t - 1) * per + k <= sketches.Size()) RemoveFromTool(children, sketches[(t - 1) * per + k]);
}

void ZOVPrtPatternGenerTool::DetachCopiedBReps(const ZOVIMechanicalFeature_var& iToolFeature,
                                               const ZOVListValZOVISpecObject_var* iCopies,
                                               ZOVBaseUnknown_Associations& oRecords) {
  if (!iToolFeature || !iCopies) return;
  ZOVISpecObject_var toolSpec(iToolFeature.get());
  for (const ZOVISpecObject_var& copy : *iCopies) {
    for (const ZOVISpecObject_var& brep : ChildrenAnswering<ZOVIMfBRep_var>(ZOVIDescendants_var(copy.get()))) {
      const ZOVISpecObject_var reference = brep->GetReference();
      ZOVIMechanicalFeature_var feature(brep.get());
      // BReps without a reference, or whose reference is a start-up, stay under their copy. Only a
      // change of father that succeeded is recorded, so ReattachCopiedBReps does not touch the
      // others.
      if (!reference || ZOVSpecIsAStartUp(reference.get()) || !feature) continue;
      if (SUCCEEDED(feature->ChangeMechanicalFather(toolSpec.get()))) oRecords.Associate(brep.get(), copy.get());
    }
  }
}

// Undoes DetachCopiedBReps from its records alone. A pair in which either side no longer answers
// as a mechanical feature is skipped.
void ZOVPrtPatternGenerTool::ReattachCopiedBReps(const ZOVBaseUnknown_Associations& iRecords) {
  for (const auto& record : iRecords) {
    ZOVIMechanicalFeature_var brep(record.first.get());
    ZOVISpecObject_var copy(record.second.get());
    if (brep && copy && ZOVIMechanicalFeature_var(copy.get())) brep->ChangeMechanicalFather(copy.get());
  }
}

void ZOVPrtPatternGenerTool::RemoveBlock(const ZOVISpecObject_var& iTool, int iBlock, int iBlockSize) {
  ZOVIDescendants_var toolChildren(iTool.get());
  if (!toolChildren || iBlock < 1 || iBlockSize < 1) return;
  const ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(iTool);
  Block block;
  // Block 2 with a size of 3 covers ranks 4 to 6 of the chain, and a block cut short by the end of
  // the chain is taken as far as it goes. The copies are collected before Drop removes them, so
  // the ranks stay valid; blocks behind then move down by one number.
  for (int k = (iBlock - 1) * iBlockSize + 1; k <= iBlock * iBlockSize && k <= chain.Size(); ++k) {
    block.features.Append(chain[k]);
    SketchesOf(chain[k], block.sketches);
  }
  Drop(toolChildren, block);
}

// Follows the same rule as the feature count in BuildWithDesignIntent: the listed features or else
// the item, with sketches left out. The two have to stay in step, because ranks in the chain are
// multiples of this size.
int ZOVPrtPatternGenerTool::BlockSize(ZOVPrtPatternBase& iPattern) {
  ZOVListValZOVISpecObject_var listed;
  iPattern.GetListSpec(listed);
  if (!listed.Size() && iPattern.GetItem()) listed.Append(iPattern.GetItem());
  int size = 0;
  for (const ZOVISpecObject_var& f : ZOVPrtGenerToolServices::Sources(listed))
    if (!ZOVISketch_var(f.get())) ++size;
  return size;
}
