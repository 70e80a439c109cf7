#ifndef ZOVPrtFSweep_h
#define ZOVPrtFSweep_h
// Creation of ribs and slots: the start-up ("Rib" for the kind 3, "Slot" for any other) inserted in
// the procedural view; two sweep limits of type 0 ("StartLimit", "EndLimit"); a new profile receiving
// the given element; a new center curve holding the given curve; a pulling-direction axis without
// direction ("PullingDirection"); the thin-solid thicknesses "ThickThin1" (1 x scale factor) and
// "ThickThin2" (0); twist reduction off, sweep tolerance -1; the configuration stamped and the
// solid's activity set.
#include "ZOVPrtFBase.h"

class ZOVPrtFSweep : public ZOVPrtFBase {
 public:
  explicit ZOVPrtFSweep(int iKind);
  // NULL_var when the start-up is not instantiated. A missing interface that a step needs raises
  // the host's null-pointer error at that step; what was made before stays in the part.
  ZOVISpecObject_var CreateSweep(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iProfile,
                                 const ZOVISpecObject_var& iCenterCurve);
  // Make the start-up of the type available in the container (nothing without feature factory).
  void GetStartUp(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType);
  void GetRibStartUp(const ZOVIContainer_var& iContainer);
  void GetSlotStartUp(const ZOVIContainer_var& iContainer);

 private:
  ZOVUnicodeString _type;
};

#endif
