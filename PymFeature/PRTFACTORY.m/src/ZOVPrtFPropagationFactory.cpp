// The part library's factory of edge propagations.
#include "ZOVPrtFPropagationFactory.h"

#include "ZOVIPrtStartUpsFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtFEdgeWirePropagation.h"
#include "ZOVPrtStartUpNames.h"

ZOVImplementClass(ZOVPrtFPropagationFactory, Implementation, ZOVImplementationAdapter, "ZOVNull");
ZOVImplementTIE(ZOVIMfPropagationFactory, ZOVPrtFPropagationFactory);

ZOVPrtFPropagationFactory::ZOVPrtFPropagationFactory() = default;
ZOVPrtFPropagationFactory::~ZOVPrtFPropagationFactory() = default;

// Makes the propagation by one of two routes according to its type, then initialises it in the
// same way for both. A type outside the three known names gives a null handle, without Init being
// called.
ZOVIMfPropagation_var ZOVPrtFPropagationFactory::CreatePropagation(const ZOVIContainer_var& iContainer,
                                                                   const ZOVUnicodeString& iType) {
  ZOVISpecObject_var made;
  if (iType == strEdgeTangencyPropagation || iType == strEdgeMinimalPropagation) {
    ZOVIPrtStartUpsFactory_var startUps(iContainer.get());
    ZOVISpecObject_var startUp = iType == strEdgeTangencyPropagation
                                     ? startUps->CreateEdgeTangencyPropagationStartUp(iContainer)
                                     : startUps->CreateEdgeMinimalPropagationStartUp(iContainer);
    // The two edge types differ only in the start-up they are instantiated from.
    made = startUp->Instanciate("", iContainer.get(), 0);
  } else if (iType == strEdgeWirePropagation) {
    ZOVPrtFEdgeWirePropagation creation;
    // The wire type has its own creation class, which hands the feature back through the first
    // argument.
    creation.CreateEdgeWirePropagation(made, ZOVBaseUnknown_var(iContainer.get()));
  } else {
    return NULL_var;
  }
  ZOVIMfPropagation_var propagation(made.get());
  propagation->Init(NULL_var);
  return propagation;
}

// Clears what the caller had in the list, then fills it and returns 3. The names have to match the
// branches of CreatePropagation, or a listed type would come back null.
int ZOVPrtFPropagationFactory::ListPropagationTypes(ZOVListValZOVUnicodeString& ioTypes) {
  ioTypes.RemoveAll();
  ioTypes.Append(strEdgeTangencyPropagation);
  ioTypes.Append(strEdgeMinimalPropagation);
  ioTypes.Append(strEdgeWirePropagation);
  return ioTypes.Size();
}

void ZOVPrtFPropagationFactory::GetFactoryName(ZOVUnicodeString& oName) { oName = "PrtPropagationFactory"; }
