// Creation of axes.
#include "ZOVPrtFAxis1.h"

#include "ZOVIDescendants.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtStartUpNames.h"

// A bare axis: neither origin nor direction is written.
ZOVISpecObject_var ZOVPrtFAxis1::CreateAxis1(const ZOVIContainer_var& iContainer) {
  return Instanciate(iContainer, strAxis1);
}

ZOVISpecObject_var ZOVPrtFAxis1::CreateAxis1(const ZOVIContainer_var& iContainer, double iOX, double iOY, double iOZ,
                                             double iDX, double iDY, double iDZ) {
  ZOVISpecObject_var axis = Instanciate(iContainer, strAxis1);
  if (!axis) return axis;
  ZOVISpecAttrAccess_var access(axis.get());
  // Only an exact zero vector counts as no direction; the axis then gets its origin alone. Other
  // components are stored as given, without normalising: (0, 0, 5) stores 5 under DZ.
  if (iDX * iDX + iDY * iDY + iDZ * iDZ != 0.0) {
    ZOVISpecObject_var direction = Instanciate(iContainer, strDirection);
    ZOVISpecAttrAccess_var components(direction.get());
    // When the direction cannot be instantiated, the axis is still returned, without one.
    if (components) {
      components->SetDouble(ZOVKeySetPym::GetKeyDirectionDX(), iDX);
      components->SetDouble(ZOVKeySetPym::GetKeyDirectionDY(), iDY);
      components->SetDouble(ZOVKeySetPym::GetKeyDirectionDZ(), iDZ);
      access->SetSpecObject(ZOVKeySetPym::GetKeyAxis1Direction(), direction.get(), 0);
      // The direction is both referenced by the axis and made its child.
      ZOVIDescendants_var(axis.get())->AddChild(direction);
    }
  }
  // The origin is written with or without a direction.
  access->SetDouble(ZOVKeySetPym::GetKeyAxis1OX(), iOX);
  access->SetDouble(ZOVKeySetPym::GetKeyAxis1OY(), iOY);
  access->SetDouble(ZOVKeySetPym::GetKeyAxis1OZ(), iOZ);
  return axis;
}

ZOVISpecObject_var ZOVPrtFAxis1::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strAxis1);
}
