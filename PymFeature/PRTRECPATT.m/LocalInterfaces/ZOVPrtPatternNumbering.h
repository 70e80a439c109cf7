#ifndef ZOVPrtPatternNumbering_h
#define ZOVPrtPatternNumbering_h
// How the exported pattern class numbers a pattern's instances and tags them for naming, reading
// the pattern only through its interfaces (ZOVIPrtPattern, its site, ZOVIUserPatt).
//
// An instance is the identity (the item's own place) when it has no rotation and no translation:
// each coordinate exactly 0 below a level of NewPolarity1 (5 for the numbering, 6 for the records),
// within the length tolerance from it. A counted instance is another one whose site value is not 1
// and, with simple geometry, is -1 or 2, without it is not 0 (a pattern without site counts none).
// A user pattern's k-th moving position takes the k-th of its positions' stable numbers as its
// first number.
#include "ZOVMathTransformation.h"
#include "ZOVRoxJournal.h"
#include "ZOVSpecTypes.h"

#include "ZOVIPrtPattern.h"

class ZOVPrtPatternNumbering {
 public:
  // The grid position of counted instance iNumber; 1 when found, else 0 with (0, 0).
  static int ScopeOf(const ZOVISpecObject_var& iPattern, int iNumber, int& oI, int& oJ);
  // The number of the counted instance whose first number is iI and second iJ; 1 when found, else 0
  // with 0.
  static int NumberOf(const ZOVISpecObject_var& iPattern, int iI, int iJ, int& oNumber);
  // One record (first number, j) per instance of iGiven that iFeature's site lets through, or, for
  // a pattern of patterns that one pattern operator builds, the records and transformations of every
  // instance of the chain, appended last first. 0.
  static int JournalInfosOf(const ZOVISpecObject_var& iFeature, const ZOVIPrtPattern_var& iGiven,
                            ZOVListPtrZOVRoxJournalInfo& ioInfos, ZOVListPtrZOVMathTransformation& ioTransformations);
};

#endif
