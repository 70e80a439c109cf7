// Creation of threads and taps.
#include "ZOVPrtFThread.h"

#include "ZOVExtremeScaleServices.h"
#include "ZOVIThread.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtStartUpNames.h"

ZOVISpecObject_var ZOVPrtFThread::CreateThread(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iSupport,
                                               const ZOVISpecObject_var& iLimit) {
  ZOVISpecObject_var thread = Instanciate(iContainer, strThread);
  if (!thread) return thread;
  ZOVIMmiInsertionOperation_var insertion = ZOVPrtFRecipe::OpenInsertion(thread);
  ZOVPrtFRecipe::InsertInProceduralView(thread, ZOVISpecObject_var());
  ZOVPrtFRecipe::SetReference(thread, ZOVKeySetPym::GetKeyThreadFaceSupport(), iSupport);
  ZOVPrtFRecipe::SetReference(thread, ZOVKeySetPym::GetKeyThreadFaceLimit(), iLimit);
  ZOVIVogParmFactory_var parms(iContainer.get());
  const double scale = ZOVExtremeScaleServices::GetScaleFactor(iContainer.get());
  const struct {
    const char* name;
    ZOVISpecAttrKey* key;
    double value;
  } lengths[] = {
      {strDiameter, ZOVKeySetPym::GetKeyThreadDiameter(), ZOVPrtFRecipe::PartDefault(iContainer, strThread_Thdiameter, 10.0 * scale)},
      {strDepth, ZOVKeySetPym::GetKeyThreadDepth(), ZOVPrtFRecipe::PartDefault(iContainer, strThread_Thdepth, 10.0 * scale)},
      {strPitch, ZOVKeySetPym::GetKeyThreadPitch(), ZOVPrtFRecipe::PartDefault(iContainer, strThread_Thpas, 1.0 * scale)},
      {strSupportDiameter, ZOVKeySetPym::GetKeyThreadSupportDiameter(), 0.0},
      {strSupportDepth, ZOVKeySetPym::GetKeyThreadSupportDepth(), 0.0},
      {strInternalDiameter, ZOVKeySetPym::GetKeyThreadInternalDiameter(), 0.0},
  };
  for (const auto& l : lengths) {
    ZOVIVogParm_var parm = parms ? parms->CreateLength(l.name, 0.0) : ZOVIVogParm_var();
    if (!parm) continue;
    ZOVIParmAsStored_var stored(parm.get());
    if (stored) stored->ValuateStored(l.value);
    ZOVPrtFRecipe::SetOwned(thread, l.key, ZOVISpecObject_var(parm.get()));
  }
  ZOVIThread_var itf(thread.get());
  if (itf) {
    itf->SetBottomType(0);
    itf->SetSide(ZOVPrtFRecipe::PartDefault(iContainer, strThread_Thsens, 0));
    itf->SetReverse(0);
    itf->SetThreadType(0);
  }
  ZOVPrtFRecipe::Stamp(thread);
  ZOVPrtFRecipe::CloseInsertion(insertion);
  return thread;
}

ZOVISpecObject_var ZOVPrtFThread::CreateThreadStartUp(const ZOVIContainer_var& iContainer) {
  return LookUpStartUp(iContainer, strThread);
}
