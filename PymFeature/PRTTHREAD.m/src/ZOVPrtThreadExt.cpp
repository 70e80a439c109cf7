// The thread's feature object (ZOVPrtThreadExt): a cosmetic thread or tap on a cylindrical support of the body before
// it; its result is a copy of that body, its values are checked against the support and
// written back, and the part keeps the values of the last thread built.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVPrtThreadExt.h"
#include "ZOVPrtThread.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIThread.h"
#include "ZOVITerTechResUpdateEvents.h"
#include "ZOVIParmRestore.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtModifyRevNotification.h"
#include "ZOVPrtModifyThreadLimitNotification.h"
#include "ZOVPrtModifyThreadPositionNotification.h"
#include "ZOVPrtModifyThreadSupportNotification.h"
#include "ZOVPrtModifyThreadTypeNotification.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadPlacement.h"
#include "ZOVPrtThreadStandardTables.h"
#include "ZOVPrtThreadTextureServices.h"
#include "ZOVThreadStandardTable.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopAssemble.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopData.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopLayDown.h"


// Edits a thread's type and its links to faces through attributes, and gives out the result of its
// last build. The support and limit setters keep two things in step: the attribute pointing to a
// face, and the child entry of a face owned by the thread; then they send notifications. Building
// is passed to the ZOVPrtThread object made in the constructor. Placement, result and thread body
// are all read from _last and are refused while _built is not set.
ZOVImplementClass(ZOVPrtThreadExt, DataExtension, ZOVBaseUnknown, "Thread");
ZOVImplementTIE(ZOVIThread, ZOVPrtThreadExt);
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtThreadExt);

namespace {

// Goes from the object to its feature container, then to the geometric container. A null object or
// a missing step gives a null factory, so callers must be ready for one.
ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iSpec) {
  ZOVIPrtContainer_var container(iSpec ? iSpec->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

}  // namespace

// Types other than 0 and 1 are ignored without a notification. The polarity is marked as explicit
// before the type is written, and the notification comes last so that listeners find both in
// place.
void ZOVPrtThreadExt::SetType(int iType) {
  ZOVISpecAttrAccess_var access = Access();
  if ((iType != 0 && iType != 1) || !access) return;
  ZOVISpecAttrKey* polarity = ZOVKeySetPym::GetKeyThreadThreadExplicitPolarity();
  // An unset or zero polarity becomes 1; another value already there is kept.
  if (!access->TestAttributeValue(polarity) || !access->GetInteger(polarity)) access->SetInteger(polarity, 1);
  if (access->GetAttributeFlag(polarity) != 1) access->SetAttributeFlag(polarity, 1);
  ZOVISpecAttrKey* type = ZOVKeySetPym::GetKeyThreadTypeThread();
  access->SetInteger(type, iType);
  if (access->GetAttributeFlag(type) != 1) access->SetAttributeFlag(type, 1);
  ZOVPrtNotify<ZOVPrtModifyThreadTypeNotification>(this);
}

// Replaces the face held under iKey, and a null face just clears the attribute. Unlike SetLimit
// and SetSupport it sends no notification, so telling others is left to the caller.
HRESULT ZOVPrtThreadExt::SetFace(ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iFace) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return E_FAIL;
  ZOVIDescendants_var children(GetSpecObject().get());
  ZOVISpecObject_var old = GetHeldObject(access, iKey);
  // Only a boundary representation face is held as a child of the thread; another object used as a
  // face belongs elsewhere and must not be removed from its place.
  if (old && children && ZOVIMfBRep_var(old.get())) {
    ZOVTry {
      if (children->GetPosition(old)) children->RemoveChild(old);
    }
    // An error while removing the old child is discarded, so the new face is still set.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  if (!iFace) {
    if (access->HasAttribute(iKey)) access->UnsetAttributeValue(iKey);
    return S_OK;
  }
  access->SetSpecObject(iKey, iFace.get(), 0);
  if (children && ZOVIMfBRep_var(iFace.get())) children->AddChild(iFace);
  return S_OK;
}

// A null face removes the limit. Both notifications are sent in that case too, as losing the limit
// also changes the thread.
void ZOVPrtThreadExt::SetLimit(const ZOVISpecObject_var& iFace) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThreadFaceLimit();
  ZOVIDescendants_var children(GetSpecObject().get());
  ZOVISpecObject_var old = GetHeldObject(access, key);
  if (old && children) {
    // The attribute is cleared before the child goes, so it does not point to a removed object.
    access->UnsetAttributeValue(key);
    if (ZOVIMfBRep_var(old.get())) RemoveOwnChild(children, old);
  }
  if (iFace) {
    access->SetSpecObject(key, iFace.get(), 0);
    if (ZOVIMfBRep_var(iFace.get()) && children) children->AddChild(iFace);
  }
  ZOVPrtNotify<ZOVPrtModifyThreadPositionNotification>(this);
  ZOVPrtNotify<ZOVPrtModifyThreadLimitNotification>(this);
}

// Needs the descendants interface both to drop the old support and to set the new one; without it
// the attribute stays unchanged, though the three notifications are still sent.
void ZOVPrtThreadExt::SetSupport(const ZOVISpecObject_var& iFace) {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThreadFaceSupport();
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVIDescendants_var children(spec.get());
  ZOVISpecObject_var old = GetHeldObject(access, key);
  if (old && children) {
    // The texture lies on the old support's faces: it goes while they are still the thread's.
    int textured = 0;
    IsVizualisationTextureAlreadyCreated(spec, textured);
    if (textured) ResetThreadTapTextureEffect(spec);
    access->UnsetAttributeValue(key);
    RemoveOwnChild(children, old);
  }
  if (iFace && children) {
    access->SetSpecObject(key, iFace.get(), 0);
    // A feature of the tree chosen as support stays where it is.
    if (ZOVIMfBRep_var(iFace.get()) || !iFace->GetFather()) children->AddChild(iFace);
  }
  ZOVPrtNotify<ZOVPrtModifyThreadTypeNotification>(this);
  ZOVPrtNotify<ZOVPrtModifyThreadPositionNotification>(this);
  ZOVPrtNotify<ZOVPrtModifyThreadSupportNotification>(this);
}

// An object that is not a child is left alone, and an error during removal is discarded so the
// setters can go on.
void ZOVPrtThreadExt::RemoveOwnChild(const ZOVIDescendants_var& iChildren, const ZOVISpecObject_var& iChild) {
  ZOVTry {
    if (iChildren->GetPosition(iChild)) iChildren->RemoveChild(iChild);
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
}

ZOVPrtThreadExt::ZOVPrtThreadExt() : _build(new ZOVPrtThread(this)) {}

ZOVPrtThreadExt::~ZOVPrtThreadExt() = default;

// Without a builder the answer is 1. The mode is passed by address, but of the local copy, so the
// caller's value can't change.
int ZOVPrtThreadExt::BuildThread(int iMode) { return _build ? _build->Build(&iMode) : 1; }

// Makes a new volume from _last at each call and does not store it; a thread that isn't built
// gives a null body.
ZOVBody_var ZOVPrtThreadExt::CreateThreadBody() {
  if (!_built) return ZOVBody_var();
  return ZOVPrtThreadGeometry::CreateThreadVolume(FactoryOf(GetSpecObject()), _last);
}

// On E_FAIL neither output is written, whether the object is no thread of this class or isn't
// built.
HRESULT ZOVPrtGetThreadPlacement(const ZOVISpecObject_var& iThread, ZOVMathPoint& oPoint, ZOVMathVector& oDirection) {
  ZOVIThread_var itf(iThread.get());
  ZOVPrtThreadExt* thread = itf ? dynamic_cast<ZOVPrtThreadExt*>(itf->GetImpl()) : nullptr;
  if (!thread || !thread->_built) return E_FAIL;
  oPoint = thread->_last.origin;
  oDirection = thread->_last.direction;
  return S_OK;
}

// Hands out the whole result by assignment, so a later build replaces _last without altering the
// caller's result structure.
HRESULT ZOVPrtGetThreadResult(const ZOVISpecObject_var& iThread, ZOVPrtThreadResult& oResult) {
  ZOVIThread_var itf(iThread.get());
  ZOVPrtThreadExt* thread = itf ? dynamic_cast<ZOVPrtThreadExt*>(itf->GetImpl()) : nullptr;
  if (!thread || !thread->_built) return E_FAIL;
  oResult = thread->_last;
  return S_OK;
}
