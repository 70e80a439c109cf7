#ifndef ZOVPrtFMirror_h
#define ZOVPrtFMirror_h
// Creation of the mirror: instantiated, inserted in the procedural view, stamped, its symmetry
// plane written (a planar face reference aggregated too) and the features to mirror listed in tree
// order, each followed by the sketches it uses without owning them. No list: the body is mirrored.
#include "ZOVPrtFBase.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFMirror : public ZOVPrtFBase {
 public:
  // NULL_var when the start-up cannot be instantiated or the mirror has no attribute access.
  ZOVISpecObject_var CreateMirror(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPlane,
                                  ZOVListValZOVISpecObject_var iElements);
  // The start-up "Mirror", its generic form feature made sure of first.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
