#ifndef ZOVPrtFRevol_h
#define ZOVPrtFRevol_h
// Creation of shafts and grooves: the start-up ("Shaft" or "Groove") inserted in the procedural
// view; with the switch prt_revol_upto two revolution limits (end 360, parameter "FirstAngle", alias
// "FirstLimit"; start 0, "SecondAngle", alias "SecondLimit"), else two angle parameters
// ("FirstAngle" stored 360, "SecondAngle" 0); a new profile receiving the given element; the
// thin-solid thicknesses "ThickThin1" (1 x scale factor) and "ThickThin2" (0); the configuration
// stamped and the solid's activity set.
#include "ZOVPrtFBase.h"

class ZOVPrtFRevol : public ZOVPrtFBase {
 public:
  // NULL_var when the start-up is not instantiated. A missing interface that a step needs raises
  // the host's null-pointer error at that step; what was made before stays in the part.
  ZOVISpecObject_var CreateRevol(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                 const ZOVISpecObject_var& iElement);
  // Makes the shaft start-up available (nothing without feature factory).
  void GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
