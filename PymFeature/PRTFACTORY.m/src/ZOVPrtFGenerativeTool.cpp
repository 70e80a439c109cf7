// Creation of generating tools.
#include "ZOVPrtFGenerativeTool.h"

#include "ZOVPrtStartUpNames.h"

// Adds no attributes or parameters; the result is exactly what Instanciate returns.
ZOVISpecObject_var ZOVPrtFGenerativeTool::CreateGenerativeTool(const ZOVIContainer_var& iContainer) {
  return Instanciate(iContainer, strGenerativeTool);
}

// Only looks the start-up up, without instantiating it.
ZOVISpecObject_var ZOVPrtFGenerativeTool::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strGenerativeTool);
}
