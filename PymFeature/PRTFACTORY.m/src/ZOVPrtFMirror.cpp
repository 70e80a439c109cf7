#include "ZOVPrtFMirror.h"

#include "ZOVIMf3DBehavior.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtMirror.h"
#include "ZOVIPrtPart.h"
#include "ZOVISketch.h"
#include "ZOVJubQelFeatureCompatibility.h"
#include "ZOVJubQelLevelServices.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSysLog.h"

namespace {

// One element that is a solid body by itself: mirrored as it stands, without copies.
bool IsOneSolid(const ZOVListValZOVISpecObject_var& iElements) {
  if (iElements.Size() != 1) return false;
  ZOVIMf3DBehavior_var behaviour(iElements[1].get());
  return behaviour && SUCCEEDED(behaviour->IsASolid()) && SUCCEEDED(behaviour->IsADatum());
}

}  // namespace

ZOVISpecObject_var ZOVPrtFMirror::GetStartUp(const ZOVIContainer_var& iContainer) {
  MakeSureOfGenericStartUp(iContainer, MfFormFeature);
  return LookUpStartUp(iContainer, strMirror);
}

ZOVISpecObject_var ZOVPrtFMirror::CreateMirror(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iPlane,
                                               ZOVListValZOVISpecObject_var iElements) {
  GetStartUp(iContainer);
  ZOVISpecObject_var mirror = Instanciate(iContainer, strMirror);
  if (!mirror) return mirror;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(mirror);
  ZOVMfAlgoConfigServices::CreateConfigurationData(mirror);
  ZOVPrtFRecipe::InsertInProceduralView(mirror, ZOVISpecObject_var());
  ZOVISpecAttrAccess_var access(mirror.get());
  if (!access) {
    ZOVSysLogAbend("error in ZOVPrtFMirror::CreateMirror: NULL_var == hMirrorAcc");
    ZOVPrtFRecipe::CloseInsertion(insertion);
    return ZOVISpecObject_var();
  }
  ZOVPrtFRecipe::SetReference(mirror, ZOVKeySetPym::GetKeyMirrorSymPlane(), iPlane);
  // A mirror copying features becomes the part's current feature; one of a plane alone or of one
  // datum solid, reflected as it stands, leaves the current feature where it is.
  bool copies = false;
  if (iElements.Size()) {
    ZOVListValZOVISpecObject_var ordered;
    ZOVPrtPatternServices::ManageListInput(iElements, ordered);
    for (const ZOVISpecObject_var& e : ordered) {
      access->SetSpecObject(ZOVKeySetPym::GetKeyMirrorListSpec(), e.get(), 0);
      ZOVListValZOVISpecObject_var sketches;
      ZOVPrtPatternServices::GetSketchesOfFeature(e, sketches);
      for (const ZOVISpecObject_var& s : sketches)
        if (ZOVISketch_var(s.get()) && s->GetFather().get() != e.get())
          access->SetSpecObject(ZOVKeySetPym::GetKeyMirrorListSpec(), s.get(), 0);
    }
    // Copies of the list rebuilt in a generating tool.
    copies = !IsOneSolid(iElements);
    if (copies)
      if (ZOVIPrtMirror_var generating = ZOVIPrtMirror_var(mirror.get())) generating->SetListInput(ordered);
  }
  if (copies) {
    ZOVIPrtContainer_var container(iContainer.get());
    ZOVIPrtManagement_var management(container ? container->GetPart().get() : nullptr);
    if (management) management->SetCurrentFeature(mirror.get());
  }
  ZOVPrtFRecipe::CloseInsertion(insertion);
  SetSurfaceColorMode(mirror);
  ZOVMecModServices::SetSolidDeactivateWithResult(mirror);
  // Made outside the JubQel Wyx compatibility: a mirror that generation cannot read back.
  if (!ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx())
    ZOVJubQelFeatureCompatibility::MakeQelJubWyxIncompatible(mirror.get());
  return mirror;
}
