#ifndef ZOVPrtEdgeWirePropagation_h
#define ZOVPrtEdgeWirePropagation_h
// The propagation "EdgeWirePropagation": the edges of a selection's initial B-rep are widened to the
// chains of the body's wires that hold them (ZOVPrtPropagationManager), and the super B-rep's element
// list is kept in step: elements that no longer resolve to an initial edge are removed, the chained
// edges that are not initial are added.
#include "ZOVMfPropagationAdapter.h"

class ZOVPrtEdgeWirePropagation : public ZOVMfPropagationAdapter {
  ZOVDeclareClass;

 public:
  ZOVPrtEdgeWirePropagation();
  ~ZOVPrtEdgeWirePropagation() override;

  int CanPropagate() override;
  void ResolveCells(ZOVBrpScope* iScope, ZOVListValZOVBaseUnknown_var& ioCells, ZOVMfResolution iResolution) override;
  ZOVUnicodeString GetPropagationType() override;
};

#endif
