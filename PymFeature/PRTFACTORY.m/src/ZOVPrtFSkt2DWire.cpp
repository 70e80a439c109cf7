// Creation of 2D wires.
#include "ZOVPrtFSkt2DWire.h"

#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"

// iValues must hold at least iCount doubles; a null array or a count of zero or less writes no
// points.
ZOVISpecObject_var ZOVPrtFSkt2DWire::CreateSkt2DWire(const ZOVIContainer_var& iContainer, int /*iMode*/, int iCount,
                                                     const double* iValues) {
  ZOVISpecObject_var wire = Instanciate(iContainer, strSkt2DWire);
  ZOVISpecAttrAccess_var access(wire.get());
  // This key is obtained through the wire's own attribute access, so a failed instantiation leaves
  // it null and skips the loop.
  ZOVISpecAttrKey* key = access ? ZOVKeySetPym::GetKeySkt2DWirePts(access.get()) : nullptr;
  if (key && iValues)
    for (int i = 0; i < iCount; ++i) access->SetDouble(key, iValues[i], 0);
  return wire;
}

ZOVISpecObject_var ZOVPrtFSkt2DWire::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strSkt2DWire);
}
