/*
 * Creates a sewing feature and places it in the context of a destination before giving it its
 * surface and deviation. The placement decides whether the feature survives: on failure it is
 * removed and the caller gets a null handle. Otherwise the attributes are written, the
 * configuration data is created and the insertion is closed.
 */
#include "ZOVPrtFSewSurface.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

// Declared here directly, so a change to its parameters must be repeated here or the call no
// longer links.
ZOVIVogParm_var ZOVPrtFOwnLength(const ZOVIVogParmFactory_var& iParms, const ZOVISpecObject_var& iFeature,
                                 const char* iName, ZOVISpecAttrKey* iKey, double iValue, double iStored);

ZOVISpecObject_var ZOVPrtFSewSurface::MakeSewSurface(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSurface,
                                                     int iType, int iContext, const ZOVISpecObject_var& iDestination) {
  ZOVISpecObject_var sew = Instanciate(iContainer, strSewSurface);
  if (!sew) return sew;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(sew);
  ZOVISpecAttrAccess_var access(sew.get());
  // Only contexts 4 and 1 are recorded as they are; a value such as 2 is recorded as 0.
  // InsertInContext below still receives the original number.
  if (access) access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingContext(), iContext == 4 || iContext == 1 ? iContext : 0);
  SetSurfaceColorMode(sew);
  const HRESULT placed = ZOVPrtFRecipe::InsertInContext(sew, iDestination, iContext);
  if (FAILED(placed)) {
    // The feature is removed while the insertion is still open, and the operation is then closed
    // on this path too.
    ZOVPrtFRecipe::Remove(sew);
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return ZOVISpecObject_var();
  }
  ZOVIDescendants_var children(sew.get());
  if (access) {
    access->SetSpecObject(ZOVKeySetPym::GetKeySewSurfaceSplitPlane(), iSurface.get(), 0);
    // The surface is referenced in any case but aggregated only if it is a BRep.
    if (iSurface && ZOVIMfBRep_var(iSurface.get()) && children) children->AddChild(iSurface);
    access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSplitType(), iType);
    access->SetInteger(ZOVKeySetPym::GetKeySewSurfaceSewingIntersectMode(), 0);
  }
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  ZOVIVogParm_var deviation = ZOVPrtFOwnLength(parms, sew, "Deviation", ZOVKeySetPym::GetKeySewSurfaceDeviation(), 0.0 * scale,
                                               0.1 * scale);
  ZOVIParmManipulator_var manipulator = parms->CreateParmManipulator();
  if (manipulator && deviation) {
    // The manipulator's step and added value follow the scale: with a scale of 10 they are 0.01
    // and 1.0.
    manipulator->SetBounds(0.0, 2, 0.0, 0);
    manipulator->SetStep(0.001 * scale);
    manipulator->AddValue(0.1 * scale);
    deviation->SetManipulator(manipulator.get());
  }
  ZOVMfAlgoConfigServices::CreateConfigurationData(sew);
  ZOVMecModServices::SetSolidDeactivateWithResult(sew);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return sew;
}

ZOVISpecObject_var ZOVPrtFSewSurface::GetStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strSewSurface);
}
