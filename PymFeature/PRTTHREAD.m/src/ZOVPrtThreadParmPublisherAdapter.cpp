/*
 * Tells the thread's technological results about parameters that come and go before the parent
 * class adds or removes them. A null child is not announced but still reaches the parent class,
 * whose result is returned.
 */
#include "ZOVPrtThreadParmPublisherAdapter.h"

#include "ZOVITerTechResUpdateEvents.h"

ZOVPrtThreadParmPublisherAdapter::ZOVPrtThreadParmPublisherAdapter() = default;
ZOVPrtThreadParmPublisherAdapter::~ZOVPrtThreadParmPublisherAdapter() = default;

HRESULT ZOVPrtThreadParmPublisherAdapter::Append(ZOVBaseUnknown* iChild) {
  if (iChild) Inform(iChild, true);
  return ZOVMfOtherParmPublisherExt::Append(iChild);
}

HRESULT ZOVPrtThreadParmPublisherAdapter::RemoveChild(ZOVBaseUnknown* iChild) {
  if (iChild) Inform(iChild, false);
  return ZOVMfOtherParmPublisherExt::RemoveChild(iChild);
}

void ZOVPrtThreadParmPublisherAdapter::Inform(ZOVBaseUnknown* iChild, bool iAdded) {
  ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(this);
  ZOVITerTechResUpdateEvents_var events(GetImpl());
  ZOVBaseUnknown* child = iChild->GetBaseObject();
  // The rebuild has been asked for by now, so it happens even when there is no event interface to
  // subscribe with.
  if (!events || !child) return;
  if (iAdded)
    events->SubscribeParameters(child);
  else
    events->UnsubscribeParameters(child);
}

ZOVImplementAbstractClass(ZOVPrtThreadParmPublisherAdapter, DataExtension, ZOVMfOtherParmPublisherExt, nullptr);
