#define ZOV_FRAMEWORK_NAME "PartInterfaces"
// The build management kept with every mechanical feature for the duration of a build.
#include "ZOVClassMacros.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVPrtOperatorManager.h"
#include "ZOVRoxJournal.h"

class ZOVPrtManageFeatBuildExt : public virtual ZOVIPrtManageFeatBuild {
  ZOVDeclareClass;

 public:
  ZOVPrtManageFeatBuildExt() = default;
  ~ZOVPrtManageFeatBuildExt() override {
    delete _booleanJournal;
    delete _operatorManager;
  }

  HRESULT StartBuild() override {
    DropHeld();
    _shapeBuilt = _operatorBoolean = _invariant = _warning = 0;
    return S_OK;
  }
  HRESULT BeginBuildShape() override {
    ++_inBuildShape;
    return S_OK;
  }
  HRESULT EndBuildShape() override {
    if (_inBuildShape == 0) return E_FAIL;
    --_inBuildShape;
    return S_OK;
  }
  int IsInBuildShape() override { return _inBuildShape > 0 ? 1 : 0; }
  HRESULT SetShapeBuilt(int iBuilt) override {
    _shapeBuilt = iBuilt ? 1 : 0;
    return S_OK;
  }
  int IsShapeBuilt() override { return _shapeBuilt; }
  HRESULT SetDeferredResult(int iDeferred) override {
    _deferred = iDeferred ? 1 : 0;
    return S_OK;
  }
  int IsDeferredResult() override { return _deferred; }
  HRESULT RequestOperatorBoolean(int iOn) override {
    _operatorBoolean = iOn ? 1 : 0;
    return S_OK;
  }
  int IsOperatorBoolean() override { return _operatorBoolean; }
  HRESULT SetBooleanResult(ZOVBody* iBody) override {
    _booleanResult = iBody;
    return S_OK;
  }
  ZOVBody* GetBooleanResult() override { return _booleanResult; }
  HRESULT SetBooleanJournal(ZOVRoxJournalList* iJournal) override {
    if (iJournal != _booleanJournal) delete _booleanJournal;
    _booleanJournal = iJournal;
    return S_OK;
  }
  ZOVRoxJournalList* GetBooleanJournal() override {
    ZOVRoxJournalList* j = _booleanJournal;
    _booleanJournal = nullptr;
    return j;
  }
  HRESULT SetResult(ZOVBody* iBody) override {
    _result = iBody;
    return S_OK;
  }
  ZOVBody* GetResult(int) override { return _result; }
  HRESULT SetJournal(ZOVRoxJournalList* iJournal) override {
    _journal = iJournal;
    return S_OK;
  }
  ZOVRoxJournalList* GetJournal() override { return _journal; }
  HRESULT SetInvariance(int iInvariant) override {
    _invariant = iInvariant ? 1 : 0;
    return S_OK;
  }
  int GetInvariance() override { return _invariant; }
  HRESULT SetWarning(int iWarning) override {
    _warning = iWarning ? 1 : 0;
    return S_OK;
  }
  int IsWarningDue() override { return _warning; }
  HRESULT EndManagedBuild() override {
    DropHeld();
    return S_OK;
  }
  HRESULT SetOperatorManager(ZOVPrtOperatorManager* iManager) override {
    if (iManager != _operatorManager) delete _operatorManager;
    _operatorManager = iManager;
    return S_OK;
  }
  ZOVPrtOperatorManager* GetOperatorManager() override { return _operatorManager; }

 private:
  void DropHeld() {
    _booleanResult = nullptr;
    _result = nullptr;
    _journal = nullptr;
    delete _booleanJournal;
    _booleanJournal = nullptr;
  }
  int _inBuildShape = 0;
  int _shapeBuilt = 0, _deferred = 0, _operatorBoolean = 0, _invariant = 0, _warning = 0;
  ZOVBody_var _booleanResult, _result;
  ZOVRoxJournalList* _journal = nullptr;         // not owned
  ZOVRoxJournalList* _booleanJournal = nullptr;  // owned
  ZOVPrtOperatorManager* _operatorManager = nullptr;  // owned
};

ZOVImplementClass(ZOVPrtManageFeatBuildExt, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIPrtManageFeatBuild, ZOVPrtManageFeatBuildExt);
