#ifndef ZOVPrtSolidCombineOpMngmentResult_h
#define ZOVPrtSolidCombineOpMngmentResult_h
// What one solid combine computation made: the journals of its two extrusions (and of the second
// extrusion's own intersection with the first) and the common volume. The record owns the journals
// and holds the body; the destructor deletes the journals and drops the geometry factory's reference
// on the body (a body stored elsewhere stays).
#include "ZOVPrtOpMngmentResult.h"

class ZOVRoxJournalList;

class ZOV_EXPORT ZOVPrtSolidCombineOpMngmentResult : public ZOVPrtOpMngmentResult {
 public:
  ZOVPrtSolidCombineOpMngmentResult(ZOVRoxJournalList* iFirstJournal, ZOVRoxJournalList* iSecondJournal,
                                    ZOVRoxJournalList* iIntersectionJournal, ZOVBody* iBody);
  ~ZOVPrtSolidCombineOpMngmentResult() override;

  // True when the record holds a body equal to the given one.
  bool IsBodyInResult(const ZOVBody_var& iBody);

  ZOVRoxJournalList* FirstJournal = nullptr;         // owned
  ZOVRoxJournalList* SecondJournal = nullptr;        // owned
  ZOVRoxJournalList* IntersectionJournal = nullptr;  // owned, may be null
  ZOVBody* Body = nullptr;
};

#endif
