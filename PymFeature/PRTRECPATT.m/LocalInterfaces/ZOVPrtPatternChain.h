#ifndef ZOVPrtPatternChain_h
#define ZOVPrtPatternChain_h
// A pattern of patterns: the patterns from a pattern's item down to the first item that is no
// pattern (the innermost item), and the instances of the whole chain. An instance of the chain is
// one position of each pattern composed, outer after inner: the outer pattern's active moving
// positions over every instance of the chain below, whose patterns keep their own place (the
// unmoving position) beside their active moving positions. Its record merges the outer position's
// record with the inner instance's ("Inst(1,0/2,0)").
#include <memory>
#include <vector>

#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVRoxJournal.h"
#include "ZOVSpecTypes.h"

// Instances handed to the pattern operator, owned here: one transformation and one record each,
// in the same order.
struct ZOVPrtPatternInstances {
  std::vector<std::unique_ptr<ZOVMathTransformation>> moves;
  std::vector<std::unique_ptr<ZOVRoxJournalInfo>> records;
  ZOVListPtrZOVMathTransformation transformations;
  ZOVListPtrZOVRoxJournalInfo infos;
  // Takes the record.
  void Add(const ZOVMathTransformation& iMove, ZOVRoxJournalInfo* iRecord);
  int Size() const { return transformations.Size(); }
};

class ZOVPrtPatternChain {
 public:
  // The patterns below iPattern, its item first; oInnermost the first item that is no pattern
  // (null when a pattern of the chain has no item). A chain that comes back to a pattern already
  // met stops there.
  static void Walk(const ZOVISpecObject_var& iPattern, ZOVListValZOVISpecObject_var& oPatterns,
                   ZOVISpecObject_var& oInnermost);
  // The positions of one pattern: its place (when iWithPlace) and its active moving positions, in
  // scan order (j outer, i inner), each with the record (i, j). Nothing without grid.
  static void Positions(const ZOVISpecObject_var& iPattern, bool iWithPlace, double iTolerance,
                        ZOVPrtPatternInstances& oPositions);
  // ioInstances (an outer pattern's positions) composed with the instances of the chain iPatterns.
  static void Compose(const ZOVListValZOVISpecObject_var& iPatterns, double iTolerance, ZOVPrtPatternInstances& ioInstances);
  // The mean of iCentre's images by every instance of the chain, places included (iCentre without
  // instance).
  static ZOVMathPoint Centroid(const ZOVListValZOVISpecObject_var& iPatterns, const ZOVMathPoint& iCentre,
                               double iTolerance);
};

#endif
