#ifndef ZOVPrtPatternGenerTool_h
#define ZOVPrtPatternGenerTool_h
// The design-intent road of a pattern holding a generating tool. The tool's children are the
// instance blocks, one after the other in the order of their block numbers (one copy of each
// patterned feature that is no sketch, in the list's order), then the copies of sketches, outside
// the blocks. The reference position has no block. At each build the blocks of the positions the
// grid lost leave the tool (RemoveDroppedInstances), new positions get new blocks, the others are
// found by their block number from the grid counts of the build before, brought in line with the
// patterned features, deactivated with their position and moved by their transformation
// (ManageIndividualInstances); the tool's sketch copies are cleaned (CleanGenerToolSketches) and
// the tool rebuilt: its body is the pattern's result.
#include "ZOVBaseUnknown_Associations.h"
#include "ZOVBody.h"
#include "ZOVSpecTypes.h"

#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"

class ZOVMathGridOfVectors;
class ZOVPrtPatternBase;
class ZOVTopData;


class ZOVPrtPatternGenerTool {
 public:
  // The tool's blocks brought in step with the grid and its chain of copies built, returned; throws
  // "PrtPattInp13" (the failing copy's name before its first ".", its diagnostic) when a copy fails
  // while the tool holds a block for every moving position, "PrtPattInp23" otherwise, "PrtInp3" for a
  // patterned feature of another body (from level 7), "PrtInt5" without tool or with a block lacking
  // a copy. The grid counts are kept for the next build ("OldPosi", "OldPosj").
  static ZOVListValZOVISpecObject_var BuildWithDesignIntent(ZOVPrtPatternBase& ioPattern, const ZOVMathGridOfVectors& iGrid);

  // The blocks of iPattern's positions kept in step with the grid, row by row: a new position
  // (beyond iOld1 x iOld2, or, with both stored counts 0 and the reference elsewhere than first,
  // any but the first and the reference's) gets copies of iItems as its block, an existing one has
  // its block of iBlockSize copies reset to iItems and the tool handed over to its feature before
  // the block is re-plugged; every block is deactivated with its position (a copied user feature
  // with its features, a copy with what was made on the fly below it) and moved by its
  // transformation. iCount1 less the user reference and iCount2 are
  // stored as the old counts. 0; "PrtInt5" for a missing copy of an existing block.
  static int ManageIndividualInstances(const ZOVISpecObject_var& iPattern, int iOld1, int iOld2, int iCount1, int iCount2,
                                       int iStored1, int iStored2, int iRef1, int iRef2, int iUserRef,
                                       const ZOVMathGridOfVectors* iGrid, const ZOVISpecObject_var& iTool,
                                       int iPositionCount, const ZOVIDescendants_var& iToolChildren, int iFeatureCount,
                                       const ZOVListValZOVISpecObject_var& iItems, int iBlockSize, int iSketchCount);
  // The blocks of the rows and columns an iOld1 x iOld2 grid loses as iCount1 x iCount2 taken out
  // of the tool (each with the sketches it uses). 0.
  static int RemoveDroppedInstances(int iOld1, int iOld2, int iCount1, int iCount2, int iBlockSize,
                                    const ZOVIDescendants_var& iToolChildren);
  // Sketch copies of no listed sketch leave the tool (under prt_bpapwf_pattern also those of the
  // sketches a user feature's own sketches use); copies repeating a sketch in every block too.
  static void CleanGenerToolSketches(ZOVPrtPatternBase& ioPattern);
  static void RemoveDuplicateSketchCopies(ZOVPrtPatternBase& ioPattern);
  // The copies' own B-rep features (of no start-up reference) given to the tool feature, each
  // recorded with its copy; and given back to their copies.
  static void DetachCopiedBReps(const ZOVIMechanicalFeature_var& iToolFeature, const ZOVListValZOVISpecObject_var* iCopies,
                                ZOVBaseUnknown_Associations& oRecords);
  static void ReattachCopiedBReps(const ZOVBaseUnknown_Associations& iRecords);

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
