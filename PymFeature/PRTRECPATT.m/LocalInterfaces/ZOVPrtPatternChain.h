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

// A user pattern's orientations at its positions (none for another pattern): an instance
// transformation takes the orientation of its position, when that is no identity. With
// iWithReference the index of the position at the anchor is read too (from the positions).
class ZOVPrtUserOrientations {
 public:
  ZOVPrtUserOrientations(const ZOVISpecObject_var& iPattern, bool iWithReference);
  ~ZOVPrtUserOrientations();
  ZOVPrtUserOrientations(const ZOVPrtUserOrientations&) = delete;
  ZOVPrtUserOrientations& operator=(const ZOVPrtUserOrientations&) = delete;
  bool IsUser() const { return _user; }
  // ioMove replaced by the orientation of the position of first index i (a user pattern only).
  void Apply(int i, ZOVMathTransformation& ioMove);

 private:
  bool _user = false;
  int _reference = 0;
  ZOVListPtrZOVMathTransformation _orientations;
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
  // A user pattern's moving positions take their orientations, and so does its place with
  // iOrientPlace.
  static void Positions(const ZOVISpecObject_var& iPattern, bool iWithPlace, double iTolerance,
                        ZOVPrtPatternInstances& oPositions, bool iOrientPlace = false);
  // ioInstances (an outer pattern's positions) composed with the instances of the chain iPatterns.
  static void Compose(const ZOVListValZOVISpecObject_var& iPatterns, double iTolerance, ZOVPrtPatternInstances& ioInstances);
  // The mean of the innermost centre (when iHasCentre) and its images by every moving position of
  // each pattern of the chain over the instances below it, removed copies included. A position
  // moves when it turns or, from level 5, when its vector exceeds iTolerance (below: is not exactly
  // null). iCentre when nothing is counted.
  static ZOVMathPoint Centroid(const ZOVListValZOVISpecObject_var& iPatterns, const ZOVMathPoint& iCentre,
                               bool iHasCentre, int iLevel, double iTolerance);
};

#endif
