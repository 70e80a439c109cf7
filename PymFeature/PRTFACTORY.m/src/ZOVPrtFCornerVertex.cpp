#include "ZOVPrtFCornerVertex.h"

#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var& ZOVPrtFCornerVertex::CreateCornerVertex(ZOVISpecObject_var& oVertex, ZOVIContainer_var& iContainer) {
  LookUpStartUp(iContainer, strCornerVertex);
  oVertex = Instanciate(iContainer, strCornerVertex);
  return oVertex;
}

void ZOVPrtFCornerVertex::LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer) {
  oStartUp = LookUpStartUp(iContainer, strCornerVertex);
}
