// Display state, colour, viewer notifications and redraw requests of features, kept with each feature.
#define ZOV_FRAMEWORK_NAME "Visualization"
#include "ZOVClassMacros.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMeshGraphicProperties.h"
#include "ZOVIRedrawEvent.h"

namespace {

class ZOVVisFeatureDisplay : public virtual ZOVIGraphicProperties,
                             public virtual ZOVIMMNotifier,
                             public virtual ZOVIRedrawEvent,
                             public virtual ZOVIMeshGraphicProperties {
  ZOVDeclareClass;

 public:
  HRESULT SetColor(int iRed, int iGreen, int iBlue) override {
    _color[0] = Clamped(iRed);
    _color[1] = Clamped(iGreen);
    _color[2] = Clamped(iBlue);
    _colored = true;
    return S_OK;
  }
  HRESULT GetColor(int& oRed, int& oGreen, int& oBlue) override {
    if (!_colored) return E_FAIL;
    oRed = _color[0];
    oGreen = _color[1];
    oBlue = _color[2];
    return S_OK;
  }
  HRESULT SetShowState(int iShow) override {
    _shown = iShow == 0 ? 0 : 1;
    return S_OK;
  }
  int GetShowState() override { return _shown; }
  HRESULT SendNotification(int iValue) override {
    ++_notifications;
    _last = iValue;
    return S_OK;
  }
  HRESULT SendReplacement(const ZOVISpecObject_var&, const ZOVISpecObject_var&) override {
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
  static int Clamped(int iValue) { return iValue < 0 ? 0 : iValue > 255 ? 255 : iValue; }
  int _shown = 1;
  bool _colored = false;
  int _color[3] = {0, 0, 0};
  int _notifications = 0, _last = -1, _replacements = 0, _redraws = 0;
};

ZOVImplementClass(ZOVVisFeatureDisplay, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIGraphicProperties, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVIMMNotifier, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVIRedrawEvent, ZOVVisFeatureDisplay);
ZOVImplementBOA(ZOVIMeshGraphicProperties, ZOVVisFeatureDisplay);

int gForbiddenDepth = 0;
int gForbiddenCount = 0;

}  // namespace

void ZOVIExecLogEnv::LogForbidden() {
  ++gForbiddenDepth;
  ++gForbiddenCount;
}
void ZOVIExecLogEnv::LogAuthorized() {
  if (gForbiddenDepth > 0) --gForbiddenDepth;
}
int ZOVIExecLogEnv::IsLogForbidden() { return gForbiddenDepth > 0 ? 1 : 0; }
int ZOVIExecLogEnv::GetNbForbidden() { return gForbiddenCount; }
