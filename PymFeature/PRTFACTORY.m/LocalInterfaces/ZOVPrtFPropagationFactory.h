#ifndef ZOVPrtFPropagationFactory_h
#define ZOVPrtFPropagationFactory_h
// The part library's factory of edge propagations ("PrtPropagationFactory"), standalone, answering
// ZOVIMfPropagationFactory through a generated adapter; registered once per container with the
// container's propagation-factory manager by the private factory. No state.
#include "ZOVClassMacros.h"
#include "ZOVIMfPropagationFactory.h"
#include "ZOVImplementationAdapter.h"

class ZOVPrtFPropagationFactory : public ZOVImplementationAdapter {
  ZOVDeclareClass;

 public:
  ZOVPrtFPropagationFactory();
  ~ZOVPrtFPropagationFactory() override;

  // "EdgeTangencyPropagation" and "EdgeMinimalPropagation": an instance of the start-up the
  // container's start-ups factory gives for the type (none in this library: the host's null-pointer
  // error); "EdgeWirePropagation": an instance of that start-up of "Pym.feat". Each is initialised
  // (no initial B-rep). NULL_var for any other name; the host's null-pointer error when the object
  // made is no propagation.
  virtual ZOVIMfPropagation_var CreatePropagation(const ZOVIContainer_var& iContainer, const ZOVUnicodeString& iType);
  // The three type names above, in that order; returns 3.
  virtual int ListPropagationTypes(ZOVListValZOVUnicodeString& ioTypes);
  virtual void GetFactoryName(ZOVUnicodeString& oName);
};

#endif
