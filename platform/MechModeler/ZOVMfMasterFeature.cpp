/*
 * Climbs from an object through at most 256 levels to the first one answering
 * ZOVIMechanicalFeature, and returns the master it is slave to, or that object itself when there
 * is none.
 */
#include "ZOVIMechanicalFeature.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVMfBRepServices.h"

ZOVISpecObject_var ZOVMfBRepServices::GetMasterFeature(const ZOVISpecObject_var& iObject, int iMasterType) {
  if (iMasterType != 1) return ZOVISpecObject_var();
  ZOVISpecObject_var o = iObject;
  for (int guard = 0; o && guard < 256; ++guard, o = o->GetFather()) {
    if (!ZOVIMechanicalFeature_var(o.get())) continue;
    ZOVISpecObject_var master;
    ZOVISlaveGeometry_var slave(o.get());
    if (slave && slave->IsSlave(master) && master) return master;
    return o;
  }
  return ZOVISpecObject_var();
}
