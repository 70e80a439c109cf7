#include "ZOVPrtTechResUpdateEventsAdapter.h"

#include "ZOVIVogParm.h"

namespace {
ZOVBaseUnknown* ImplOf(ZOVBaseUnknown* iObject) {
  ZOVIParmEvents_var events(iObject);
  return events ? events->GetImpl(0) : nullptr;
}
}  // namespace

ZOVPrtTechResUpdateEventsAdapter::ZOVPrtTechResUpdateEventsAdapter() = default;

ZOVPrtTechResUpdateEventsAdapter::~ZOVPrtTechResUpdateEventsAdapter() { UnsubscribeParameters(nullptr); }

int ZOVPrtTechResUpdateEventsAdapter::Find(ZOVBaseUnknown* iParameter) const {
  if (!iParameter) return -1;
  for (size_t i = 0; i < _watched.size(); ++i)
    if (_watched[i].parameter == iParameter) return (int)i;
  return -1;
}

HRESULT ZOVPrtTechResUpdateEventsAdapter::SubscribeParameters(ZOVBaseUnknown* iParameter) {
  if (iParameter) {
    HRESULT rc = AddWatchedParameter(iParameter);
    return rc == S_OK || rc == 1 ? S_OK : E_FAIL;
  }
  ZOVListValZOVBaseUnknown_var parameters;
  ZOVITerTechResParameterSetToPropagate_var set(static_cast<ZOVITerTechResUpdateEvents*>(this));
  if (set) set->ListParametersToPropagate(parameters);
  HRESULT result = S_OK;
  for (int i = 1; i <= parameters.Size(); ++i)
    if (parameters[i] && FAILED(AddWatchedParameter(parameters[i].get()))) result = E_FAIL;
  return result;
}

HRESULT ZOVPrtTechResUpdateEventsAdapter::UnsubscribeParameters(ZOVBaseUnknown* iParameter) {
  if (iParameter) return FAILED(RemoveWatchedParameter(iParameter)) ? E_FAIL : S_OK;
  while (!_watched.empty()) RemoveWatchedParameter(_watched.back().parameter);
  return S_OK;
}

HRESULT ZOVPrtTechResUpdateEventsAdapter::AddWatchedParameter(ZOVBaseUnknown* iParameter) {
  if (!iParameter) return E_INVALIDARG;
  if (Find(iParameter) >= 0) return 1;
  ZOVIParmEvents_var events(iParameter);
  ZOVBaseUnknown* impl = ImplOf(iParameter);
  if (!events || !impl) return E_FAIL;
  if (Find(impl) >= 0) return 1;  // the same parameter through another of its interfaces
  Watched w;
  w.parameter = impl;
  using Self = ZOVPrtTechResUpdateEventsAdapter;
  w.handles[0] = AddCallback(this, impl, events->GetValueChangedEventName(), &Self::OnParameterEvent);
  w.handles[1] = AddCallback(this, impl, events->GetAccessChangedEventName(), &Self::OnParameterEvent);
  w.handles[2] = AddCallback(this, impl, events->GetRenameEventName(), &Self::OnParameterEvent);
  w.handles[3] = AddCallback(this, impl, events->GetToleranceChangedEventName(), &Self::OnToleranceEvent);
  // A parameter removed from the model is forgotten, so that no entry outlives it.
  w.handles[4] = AddCallback(this, impl, events->GetDeleteEventName(), &Self::OnDeleteEvent);
  ZOVIParmTolerance_var tolerance(iParameter);
  if (tolerance) {
    w.lower = tolerance->GetDownTolerance();
    w.upper = tolerance->GetUpTolerance();
  }
  _watched.push_back(w);
  return S_OK;
}

HRESULT ZOVPrtTechResUpdateEventsAdapter::RemoveWatchedParameter(ZOVBaseUnknown* iParameter) {
  if (!iParameter) return E_INVALIDARG;
  int i = Find(iParameter);
  if (i < 0) i = Find(ImplOf(iParameter));
  if (i < 0) return E_FAIL;
  for (ZOVCallback h : _watched[i].handles)
    if (h) RemoveCallback(this, _watched[i].parameter, h);
  _watched.erase(_watched.begin() + i);
  return S_OK;
}

void ZOVPrtTechResUpdateEventsAdapter::OnParameterEvent(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*,
                                                        ZOVSubscriberData, ZOVCallback) {
  ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(this);
}

void ZOVPrtTechResUpdateEventsAdapter::OnToleranceEvent(ZOVCallbackEvent, ZOVBaseUnknown* iPublisher,
                                                        ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
  int i = Find(iPublisher ? iPublisher->GetBaseObject() : nullptr);
  if (i < 0) i = Find(iPublisher);
  if (i < 0) return;
  ZOVIParmTolerance_var tolerance(iPublisher);
  if (!tolerance) return;
  double lower = tolerance->GetDownTolerance(), upper = tolerance->GetUpTolerance();
  if (lower == _watched[i].lower && upper == _watched[i].upper) return;
  _watched[i].lower = lower;
  _watched[i].upper = upper;
  ZOVForceCorrespondingTechnologicalResultsToBeRebuilt(this);
}

void ZOVPrtTechResUpdateEventsAdapter::OnDeleteEvent(ZOVCallbackEvent, ZOVBaseUnknown* iPublisher, ZOVNotification*,
                                                     ZOVSubscriberData, ZOVCallback) {
  int i = Find(iPublisher ? iPublisher->GetBaseObject() : nullptr);
  if (i < 0) i = Find(iPublisher);
  if (i >= 0) RemoveWatchedParameter(_watched[i].parameter);
}
