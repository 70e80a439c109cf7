#ifndef ZOVPrtTechResUpdateEventsAdapter_h
#define ZOVPrtTechResUpdateEventsAdapter_h
// Watches knowledge parameters of a feature carrying technological results: a change of value,
// access or name, or of the tolerance bounds, tells the technological-result framework that the
// feature's results must be rebuilt. A parameter is watched once; one removed from the model is
// forgotten; no callback outlives the adapter.
#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVClassMacros.h"
#include "ZOVITerTechResUpdateEvents.h"

class ZOV_EXPORT ZOVPrtTechResUpdateEventsAdapter : public virtual ZOVITerTechResUpdateEvents,
                                                     public ZOVEventSubscriber {
 public:
  ZOVPrtTechResUpdateEventsAdapter();
  ~ZOVPrtTechResUpdateEventsAdapter() override;

  HRESULT SubscribeParameters(ZOVBaseUnknown* iParameter) override;
  HRESULT UnsubscribeParameters(ZOVBaseUnknown* iParameter) override;

  int GetNbWatchedParameters() const { return (int)_watched.size(); }

 private:
  struct Watched {
    ZOVBaseUnknown* parameter = nullptr;  // the parameter's implementation; no reference held
    ZOVCallback handles[5] = {0, 0, 0, 0, 0};  // value, access, rename, tolerance, deletion
    double lower = 0.0, upper = 0.0;
  };
  // E_INVALIDARG for null, 1 when watched already, S_OK when added, E_FAIL when it answers no events.
  HRESULT AddWatchedParameter(ZOVBaseUnknown* iParameter);
  // E_INVALIDARG for null, E_FAIL when not watched, S_OK once removed.
  HRESULT RemoveWatchedParameter(ZOVBaseUnknown* iParameter);
  int Find(ZOVBaseUnknown* iParameter) const;
  void OnParameterEvent(ZOVCallbackEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback);
  void OnToleranceEvent(ZOVCallbackEvent, ZOVBaseUnknown* iPublisher, ZOVNotification*, ZOVSubscriberData, ZOVCallback);
  void OnDeleteEvent(ZOVCallbackEvent, ZOVBaseUnknown* iPublisher, ZOVNotification*, ZOVSubscriberData, ZOVCallback);

  std::vector<Watched> _watched;  // in the order of subscription
};

#endif
