#ifndef ZOVPrtFEdgeWirePropagation_h
#define ZOVPrtFEdgeWirePropagation_h
// Creation of the edge-wire propagation object ("EdgeWirePropagation"); the propagation factory
// fills it.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtFEdgeWirePropagation {
 public:
  ZOVPrtFEdgeWirePropagation();
  virtual ~ZOVPrtFEdgeWirePropagation();
  // A new propagation object, not inserted and without attributes, or NULL_var.
  virtual ZOVISpecObject_var& CreateEdgeWirePropagation(ZOVISpecObject_var& oPropagation, const ZOVBaseUnknown_var& iContainer);
  // The "EdgeWirePropagation" start-up of "Pym.feat", or NULL_var.
  virtual ZOVISpecObject_var& LoadStartUp(ZOVISpecObject_var& oStartUp, const ZOVBaseUnknown_var& iContainer);
};

#endif
