#ifndef ZOVPrtFMultiPrism_h
#define ZOVPrtFMultiPrism_h
// Creation of multi-pads and multi-pockets ("MultiPad", "MultiPocket") of a sketch or a planar
// result: inserted in the procedural view, with a direction axis following the element (reversed
// for a multi-pocket, and once more when the sketch's support is reversed), the element stored as
// the profile (not aggregated), the sketch hidden, the extrusion domains computed by the feature,
// the configuration stamped and the solid's activity set.
#include "ZOVPrtFBase.h"

class ZOVPrtFMultiPrism : public ZOVPrtFBase {
 public:
  // NULL_var for an element that is neither a sketch nor a planar result, or when the start-up is
  // not instantiated. A feature without procedural view, attribute access, descendants or
  // multi-prism services, or a container without factory, raises the host's null-pointer error.
  ZOVISpecObject_var CreateMultiPrism(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType,
                                      const ZOVISpecObject_var& iElement);
  // The start-up of any type of "Pym.feat"; NULL_var without one.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType);
};

#endif
