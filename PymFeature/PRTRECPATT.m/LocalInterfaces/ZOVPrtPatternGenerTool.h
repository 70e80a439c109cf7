#ifndef ZOVPrtPatternGenerTool_h
#define ZOVPrtPatternGenerTool_h
// The design-intent road of a pattern holding a generating tool: every moving position of the grid
// has its block of copies of the patterned features (one copy of each, in the list's order; their
// sketches copied beside them), kept in the tool in the positions' scan order (j outer, i inner),
// one built on the other from the body entering the pattern. At each build the blocks of the
// positions the grid lost leave the tool, new positions get new blocks, the others are found
// again by the grid counts of the build before; every block is brought in line with the patterned
// features, deactivated with its position and moved by its transformation; the tool's body is the
// pattern's result.
#include "ZOVBody.h"
#include "ZOVSpecTypes.h"

#include "ZOVIDescendants.h"

class ZOVMathGridOfVectors;
class ZOVPrtPatternBase;
class ZOVTopData;

class ZOVPrtPatternGenerTool {
 public:
  // The tool's blocks brought in step with the grid and rebuilt; throws "PrtPattInp13" (the failing
  // copy's name before its first ".", its diagnostic) when a copy fails while the tool holds a block
  // for every moving position, "PrtPattInp23" otherwise, "PrtInp3" for a patterned feature of
  // another body (from level 7), "PrtInt5" without tool. The grid counts are kept for the next build
  // ("OldPosi", "OldPosj"). The tool's chain of copies, built.
  static ZOVListValZOVISpecObject_var ManageListInputs(ZOVPrtPatternBase& ioPattern, const ZOVMathGridOfVectors& iGrid);
  // Block iBlock (from 1) of iBlockSize copies taken out of the tool, with the sketches they use;
  // nothing beyond the tool's chain.
  static void RemoveBlock(const ZOVISpecObject_var& iTool, int iBlock, int iBlockSize);
  // The tool's first block walked (its features and their sketches counted); when it holds as many
  // as the list, the list is brought in line with the features' sketches (UpdateCoherence) and read
  // again when that changed it (prt_pattern_1n off). 0.
  static int UpdateGenerToolCoherence(ZOVPrtPatternBase& ioPattern, int iSketchCount, int iFeatureCount,
                                      ZOVListValZOVISpecObject_var& ioList, const ZOVIDescendants_var& iChildren);
  // The number of copies in a block of the pattern's list (its item without list); 0 without.
  static int BlockSize(ZOVPrtPatternBase& iPattern);
};

#endif
