// Display state, colours, viewer notifications and redraw requests of features, kept with each feature.
#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVClassMacros.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVILineicGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMeshGraphicProperties.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVISpecVisible.h"

namespace {

// One object answers all six interfaces, and nothing here draws: setters store, notifications and
// redraws are counted, and the getters hand the values back.
class ZOVVisFeatureDisplay : public virtual ZOVIGraphicProperties,
                             public virtual ZOVIMeshGraphicProperties,
                             public virtual ZOVILineicGraphicProperties,
                             public virtual ZOVIMMNotifier,
                             public virtual ZOVIRedrawEvent,
                             public virtual ZOVISpecVisible {
  ZOVDeclareClass;

 public:
  HRESULT SetShowState(int iShow) override {
    // Any non-zero value is stored as 1, so SetShowState(5) reads back as 1.
    _shown = iShow == 0 ? 0 : 1;
    return S_OK;
  }
  int GetShowState() override { return _shown; }
  HRESULT GetShow(int, int& oShow) override {
    // The sense is the reverse of GetShowState: a shown feature gives 0 here, a hidden one 1. The
    // first argument is ignored.
    oShow = _shown ? 0 : 1;
    return S_OK;
  }
  HRESULT SetColor(int iRed, int iGreen, int iBlue) override {
    // All three channels are checked before one is stored, so (10, 300, 0) returns E_INVALIDARG
    // and the former colour stays whole.
    for (int c : {iRed, iGreen, iBlue})
      if (c < 0 || c > 255) return E_INVALIDARG;
    _color[0] = iRed, _color[1] = iGreen, _color[2] = iBlue;
    return S_OK;
  }
  HRESULT GetColor(int& oRed, int& oGreen, int& oBlue) override {
    oRed = _color[0], oGreen = _color[1], oBlue = _color[2];
    return S_OK;
  }
  HRESULT SetLineicGraphicProperties(int iRed, int iGreen, int iBlue) override {
    // The same rule for the line colour, which is kept apart from the face colour: setting one
    // leaves the other as it was.
    for (int c : {iRed, iGreen, iBlue})
      if (c < 0 || c > 255) return E_INVALIDARG;
    _lineColor[0] = iRed, _lineColor[1] = iGreen, _lineColor[2] = iBlue;
    return S_OK;
  }
  HRESULT GetLineicGraphicProperties(int& oRed, int& oGreen, int& oBlue) override {
    oRed = _lineColor[0], oGreen = _lineColor[1], oBlue = _lineColor[2];
    return S_OK;
  }
  HRESULT SendNotification(int iValue) override {
    ++_notifications;
    _last = iValue;
    return S_OK;
  }
  HRESULT SendReplacement(const ZOVISpecObject_var&, const ZOVISpecObject_var&) override {
    // Replacements have their own counter, so they move neither the notification count nor the
    // last value.
    ++_replacements;
    return S_OK;
  }
  int GetNbNotifications() override { return _notifications; }
  int GetLastNotification() override { return _last; }
  HRESULT Redraw() override {
    ++_redraws;
    return S_OK;
  }
  int GetNbRedraws() override { return _redraws; }

 private:
  int _shown = 1;
  int _color[3] = {210, 210, 255};
  int _lineColor[3] = {0, 0, 0};
  // The last value is -1 until a first notification arrives; callers compare counts before and
  // after an action.
  int _notifications = 0, _last = -1, _replacements = 0, _redraws = 0;
};

ZOVImplementClass(ZOVVisFeatureDisplay, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIGraphicProperties, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVIMeshGraphicProperties, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVILineicGraphicProperties, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVIMMNotifier, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVISpecVisible, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVIRedrawEvent, ZOVVisFeatureDisplay);

// The depth follows nested calls and falls again; the count is a running total that LogAuthorized
// leaves alone.
int gForbiddenDepth = 0;
int gForbiddenCount = 0;

}  // namespace

void ZOVIExecLogEnv::LogForbidden() {
  ++gForbiddenDepth;
  ++gForbiddenCount;
}
void ZOVIExecLogEnv::LogAuthorized() {
  // The depth stops at 0. If a surplus call took it to -1, the next LogForbidden would only bring
  // it back to 0 and the log would still read as authorized.
  if (gForbiddenDepth > 0) --gForbiddenDepth;
}
int ZOVIExecLogEnv::IsLogForbidden() { return gForbiddenDepth > 0 ? 1 : 0; }
int ZOVIExecLogEnv::GetNbForbidden() { return gForbiddenCount; }
