#ifndef ZOVPrtMoveValidityServices_h
#define ZOVPrtMoveValidityServices_h
// Whether features can be moved, mirrored or patterned together as one block without losing what
// they reference, and the record-level checks of holes and threads.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtMoveValidityServices {
 public:
  // 1 when the features of iInputs can move as one block (with iPattern, when it is a pattern,
  // its item standing for the block), 0 at the first one that refuses: a free-form feature whose
  // B-rep references leave the block or name no sketch, whose sketch is a datum or placed by
  // positioning supports (a hole's sketch must slide on its support), or a contextual feature
  // whose B-rep references name a feature outside the block (or, for a pattern, whose pattern
  // holds a revolution turning about a B-rep axis). Sketches and the pattern's items are not
  // checked themselves. The switch "mirror_no_inputvalidity_check" answers 1 at once.
  static unsigned char CheckInputValidity(const ZOVListValZOVISpecObject_var& iInputs,
                                          const ZOVISpecObject_var& iPattern);
  // 0 for a datum sketch, 1 for anything else.
  static unsigned char CheckSketchValidity(const ZOVISpecObject_var& iFeature);
};

// Whether a hole (thread) behaviour of level ioLevel may be used: oGranted 1 outside record mode;
// in record mode the level of the key is asked at 10 and oGranted tells whether ioLevel is granted.
// The status is always E_FAIL; the answer is the flag.
ZOV_EXPORT HRESULT IsWofLevelForHoleGranted(int& ioLevel, unsigned char& oGranted);
ZOV_EXPORT HRESULT IsWofLevelForThreadGranted(int& ioLevel, unsigned char& oGranted);

#endif
