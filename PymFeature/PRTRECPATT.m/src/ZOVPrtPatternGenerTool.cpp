// A pattern's instances kept as real copies in its generating tool.
#include "ZOVPrtPatternGenerTool.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMoveFamily.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISketch.h"
#include "ZOVISpecObject.h"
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

namespace {

struct Position {
  int i, j;
  ZOVMathTransformation move;
};

// The copies of one position: its features, in chain order, and their sketches.
struct Block {
  ZOVListValZOVISpecObject_var features, sketches;
};

void SketchesOf(const ZOVISpecObject_var& iCopy, ZOVListValZOVISpecObject_var& ioSketches) {
  ZOVListValZOVISpecObject_var sketches;
  ZOVPrtPatternServices::GetSketchesOfFeature(iCopy, sketches);
  for (const ZOVISpecObject_var& s : sketches)
    if (ZOVISketch_var(s.get())) ioSketches.Append(s);
}

// A block's copies taken out of the tool.
void Drop(const ZOVIDescendants_var& iTool, const Block& iBlock) {
  for (const ZOVISpecObject_var& f : iBlock.features) {
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(f.get())) view->ExtractFromProceduralView();
    if (iTool->GetPosition(f.get())) iTool->RemoveChild(f.get());
  }
  for (const ZOVISpecObject_var& s : iBlock.sketches)
    if (iTool->GetPosition(s.get())) iTool->RemoveChild(s.get());
}

}  // namespace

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
    const bool qualifies = reference ? !(first->GetReference() && reference->IsEqual(first->GetReference().get())) &&
                                           !ZOVISketch_var(child.get())
                                     : !child->IsEqual(previous.get());
    if (!qualifies) break;
    visit(child);
    previous = child;
  }
  if (features != iFeatureCount || sketches != iSketchCount) return 0;
  int changed = 0;
  ZOVListValZOVISpecObject_var copy = ioList;
  if (SUCCEEDED(ioPattern.UpdateCoherence(copy, changed)) && changed && !ZOVPrtSwitch(ZOVSwitch_prt_pattern_1n)) {
    ioList.RemoveAll();
    ioPattern.GetListSpec(ioList);
  }
  return 0;
}

ZOVListValZOVISpecObject_var ZOVPrtPatternGenerTool::ManageListInputs(ZOVPrtPatternBase& ioPattern,
                                                                      const ZOVMathGridOfVectors& iGrid) {
  ZOVISpecObject_var spec = ioPattern.GetSpecObject();
  ZOVISpecAttrAccess_var access(spec.get());
  ZOVISpecObject_var tool = ZOVPrtGenerToolServices::GetGenerTool(spec);
  ZOVIDescendants_var toolChildren(tool.get());
  if (!access || !toolChildren) ZOVThrow(new ZOVPrtInputError("PrtInt5"));

  // What each block copies: the listed features (else the item) with their sketches.
  ZOVListValZOVISpecObject_var listed;
  ioPattern.GetListSpec(listed);
  if (!listed.Size()) listed.Append(ioPattern.GetItem());
  ZOVListValZOVISpecObject_var sources = ZOVPrtGenerToolServices::Sources(listed);
  int blockSize = 0;
  for (const ZOVISpecObject_var& f : sources) {
    if (ZOVISketch_var(f.get())) continue;
    ++blockSize;
    if (ioPattern.GetLevel() >= 7 && f->GetFather() && spec->GetFather() && !f->GetFather()->IsEqual(spec->GetFather().get()))
      ZOVThrow(new ZOVPrtInputError("PrtInp3"));
  }
  if (!blockSize) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  // The list in line with the features' sketches, as the tool's first block shows them.
  UpdateGenerToolCoherence(ioPattern, sources.Size() - blockSize, blockSize, listed, toolChildren);
  if (!listed.Size()) listed.Append(ioPattern.GetItem());
  sources = ZOVPrtGenerToolServices::Sources(listed);

  // The moving positions of a grid of n1 x n2 in scan order (the item's place has no block).
  const int count1 = iGrid.GetFirstSize(), count2 = iGrid.GetSecondSize();
  auto moving = [&](int n1, int n2) {
    std::vector<Position> positions;
    for (int j = 0; j < n2 && j < count2; ++j)
      for (int i = 0; i < n1 && i < count1; ++i) {
        ZOVMathTransformation rotation;
        if (ioPattern.MovesAt(iGrid, i, j, rotation))
          positions.push_back({i, j, ZOVMathTransformation(iGrid.GetVector(i, j)) * rotation});
      }
    return positions;
  };
  const std::vector<Position> now = moving(count1, count2);

  // The blocks of the last build, by position: a tool fresh from its list holds the block of the
  // first moving position of a grid of two.
  int old1 = 0, old2 = 0, stored1 = 0, stored2 = 0;
  ZOVPrtPattern::GetOldPositionsOf(spec, 1, count1, count2, old1, old2, stored1, stored2);
  std::vector<Position> before;
  for (int j = 0; j < old2; ++j)
    for (int i = 0; i < old1; ++i) {
      ZOVMathTransformation rotation;
      // A position beyond the grid now was a moving one then (only the item's place does not move).
      const bool inside = i < count1 && j < count2;
      if (!inside || ioPattern.MovesAt(iGrid, i, j, rotation)) before.push_back({i, j, ZOVMathTransformation()});
    }
  const ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(tool);
  std::map<std::pair<int, int>, Block> found;
  if (chain.Size() == (int)before.size() * blockSize) {
    for (size_t b = 0; b < before.size(); ++b) {
      Block& block = found[{before[b].i, before[b].j}];
      for (int k = 1; k <= blockSize; ++k) {
        block.features.Append(chain[(int)b * blockSize + k]);
        SketchesOf(chain[(int)b * blockSize + k], block.sketches);
      }
    }
  } else {
    // A tool out of step with the grid starts again.
    Block all;
    all.features = chain;
    for (int k = toolChildren->GetChildrenCount(); k >= 1; --k)
      if (ZOVISpecObject_var child = toolChildren->GetChildAt(k))
        if (ZOVISketch_var(child.get())) all.sketches.Append(child);
    Drop(toolChildren, all);
  }

  // Every chain copy out; the positions' blocks, found or new, back in scan order.
  for (int k = chain.Size(); k >= 1; --k)
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(chain[k].get())) view->ExtractFromProceduralView();
  std::vector<Block> blocks;
  for (const Position& p : now) {
    auto it = found.find({p.i, p.j});
    if (it != found.end()) {
      blocks.push_back(it->second);
      found.erase(it);
      continue;
    }
    std::unique_ptr<ZOVListValZOVISpecObject_var> copies(
        ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(sources, nullptr));
    if (!copies) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    Block block;
    for (const ZOVISpecObject_var& c : *copies) {
      if (ZOVISketch_var(c.get())) {
        block.sketches.Append(c);
        toolChildren->AddChild(c.get());
      } else {
        block.features.Append(c);
      }
    }
    blocks.push_back(block);
  }
  for (const auto& lost : found) Drop(toolChildren, lost.second);
  ZOVListValZOVISpecObject_var ordered;
  for (const Block& block : blocks)
    for (const ZOVISpecObject_var& f : block.features) ordered.Append(f);
  const ZOVISpecObject_var resultIn = ZOVPrtGenerToolServices::ResultIn(spec);
  ZOVPrtGenerToolServices::AddCopies(tool, ordered, resultIn);

  // Each block as the patterned features, active with its position, at its place.
  ZOVIMoveFamily_var move(spec.get());
  if (!move) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  const bool simple = ioPattern.GetIfSimpleGeometry() != 0;
  for (size_t b = 0; b < blocks.size(); ++b) {
    ZOVListValZOVISpecObject_var objects = blocks[b].sketches;
    for (const ZOVISpecObject_var& f : blocks[b].features) objects.Append(f);
    ZOVMechanicalResetServices::MechanicalResetByList(objects, sources);
    const int value = ioPattern.SiteValue(now[b].i, now[b].j);
    const bool off = simple ? value != -1 && value != 2 : value == 0 || value == 5;
    for (const ZOVISpecObject_var& f : blocks[b].features)
      if (ZOVIMechanicalProperties_var activity = ZOVIMechanicalProperties_var(f.get())) {
        if (off && !activity->IsInactive()) activity->Deactivate();
        if (!off && activity->IsInactive()) activity->Activate();
      }
    ZOVListValZOVISpecObject_var moved;
    if (FAILED(move->MoveFeatures(objects, now[b].move, moved))) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  }
  access->SetInteger(ZOVKeySetPym::GetKeyPatternOldPosi(), count1, 0);
  access->SetInteger(ZOVKeySetPym::GetKeyPatternOldPosj(), count2, 0);

  const ZOVListValZOVISpecObject_var built = ZOVPrtGenerToolServices::Chain(tool);
  ZOVISpecObject_var failed;
  ZOVUnicodeString diagnostic;
  const int failure = ZOVPrtGenerToolServices::Rebuild(built, resultIn, failed, diagnostic);
  if (failure) {
    // The failing copy is named when every moving position has its block.
    if (failure == 1 && built.Size() == (int)now.size() * blockSize) {
      auto* error = new ZOVPrtPatternInputError("PrtPattInp13");
      const ZOVUnicodeString params[2] = {ZOVPrtGenerToolServices::ShortName(failed), diagnostic};
      error->SetNLSParameters(2, params);
      ZOVThrow(error);
    }
    ZOVThrow(new ZOVPrtPatternInputError("PrtPattInp23"));
  }
  return built;
}

void ZOVPrtPatternGenerTool::RemoveBlock(const ZOVISpecObject_var& iTool, int iBlock, int iBlockSize) {
  ZOVIDescendants_var toolChildren(iTool.get());
  if (!toolChildren || iBlock < 1 || iBlockSize < 1) return;
  const ZOVListValZOVISpecObject_var chain = ZOVPrtGenerToolServices::Chain(iTool);
  Block block;
  for (int k = (iBlock - 1) * iBlockSize + 1; k <= iBlock * iBlockSize && k <= chain.Size(); ++k) {
    block.features.Append(chain[k]);
    SketchesOf(chain[k], block.sketches);
  }
  Drop(toolChildren, block);
}

int ZOVPrtPatternGenerTool::BlockSize(ZOVPrtPatternBase& iPattern) {
  ZOVListValZOVISpecObject_var listed;
  iPattern.GetListSpec(listed);
  if (!listed.Size() && iPattern.GetItem()) listed.Append(iPattern.GetItem());
  int size = 0;
  for (const ZOVISpecObject_var& f : ZOVPrtGenerToolServices::Sources(listed))
    if (!ZOVISketch_var(f.get())) ++size;
  return size;
}
