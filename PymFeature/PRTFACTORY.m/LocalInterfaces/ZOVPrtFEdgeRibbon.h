#ifndef ZOVPrtFEdgeRibbon_h
#define ZOVPrtFEdgeRibbon_h
// Creation of the three ribbon kinds of an edge fillet (common, constant and variable radius):
// sub-features instantiated and nothing else; the fillet that asks for one fills it.
#include "ZOVPrtFBase.h"

class ZOVPrtFEdgeRibbon : public ZOVPrtFBase {
 public:
  // The new ribbon; NULL_var when the container has no feature factory.
  ZOVISpecObject_var CreateEdgeRibbon(const ZOVBaseUnknown_var& iContainer);
  ZOVISpecObject_var CreateCstEdgeRibbon(const ZOVBaseUnknown_var& iContainer);
  ZOVISpecObject_var CreateVarEdgeRibbon(const ZOVBaseUnknown_var& iContainer);
  // The common ribbon's start-up of "Pym.feat".
  ZOVISpecObject_var LoadStartUp(const ZOVBaseUnknown_var& iContainer);
  // Brings the common start-up and the constant (variable) one into the container.
  void PrepareCstEdgeRibbonStartUps(const ZOVBaseUnknown_var& iContainer);
  void PrepareVarEdgeRibbonStartUps(const ZOVBaseUnknown_var& iContainer);

 private:
  void PrepareStartUps(const ZOVBaseUnknown_var& iContainer, const char* iSpecificType);
};

#endif
