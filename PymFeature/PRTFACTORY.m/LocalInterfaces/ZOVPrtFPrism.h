#ifndef ZOVPrtFPrism_h
#define ZOVPrtFPrism_h
// Creation of pads and pockets: the start-up ("Pad" or "Pocket") inserted in the procedural view,
// its two limits (end: first length, alias "FirstLimit"; start: second length, alias
// "SecondLimit"; their length parameters "Length" for a pad, "Depth" otherwise), its profile (the
// one given, or a new one receiving the given sketch), its direction axis (alias "Direction"; a
// null direction follows the profile, reversed for a pocket), the relation "SymRel" driving the
// second length by the first, the thin-solid thicknesses "ThickThin1" (1 x scale factor) and
// "ThickThin2" (0), the configuration stamped and the solid's activity set.
#include "ZOVPrtFBase.h"

class ZOVPrtFPrism : public ZOVPrtFBase {
 public:
  // NULL_var when the start-up is not instantiated. A missing interface that a step needs (the
  // feature's procedural view, the container's factory or relation factory, a limit, the axis when
  // it follows the profile, the new profile receiving a sketch) raises the host's null-pointer
  // error at that step; what was made before stays in the part.
  ZOVISpecObject_var CreatePrism(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                 const ZOVISpecObject_var& iElement, double iFirstLength, double iSecondLength,
                                 double iDX, double iDY, double iDZ);
  // First length 20 and second length 0 times the container's scale factor, null direction.
  ZOVISpecObject_var CreatePrism(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                 const ZOVISpecObject_var& iElement);
};

#endif
