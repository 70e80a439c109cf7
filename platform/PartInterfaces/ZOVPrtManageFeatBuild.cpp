// Holds the state that the steps of a feature's build share: flags, result bodies, journals,
// report inputs and the operator manager. StartBuild clears what the last build left, the setters
// and getters pass values between steps, and EndManagedBuild lets go of bodies, journals and
// inputs. The operator manager outlives both calls, which lets a later build compare its input
// with the reference kept there.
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
  // Deletes only the two owned objects; _journal belongs to whoever set it.
  ~ZOVPrtManageFeatBuildExt() override {
    delete _booleanJournal;
    delete _operatorManager;
  }

  // Leaves the build-shape depth, the deferred flag, the transformation and the operator manager
  // as they are.
  HRESULT StartBuild() override {
    DropHeld();
    _shapeBuilt = _operatorBoolean = _invariant = _warning = 0;
    return S_OK;
  }
  // Calls nest: after two begins and one end the depth is 1 and IsInBuildShape still answers 1.
  HRESULT BeginBuildShape() override {
    ++_inBuildShape;
    return S_OK;
  }
  HRESULT EndBuildShape() override {
    // An end without a begin fails and keeps the depth from going below 0.
    if (_inBuildShape == 0) return E_FAIL;
    --_inBuildShape;
    return S_OK;
  }
  int IsInBuildShape() override { return _inBuildShape > 0 ? 1 : 0; }
  HRESULT SetShapeBuilt(int iBuilt) override { return SetFlag(_shapeBuilt, iBuilt); }
  int IsShapeBuilt() override { return _shapeBuilt; }
  HRESULT SetDeferredResult(int iDeferred) override { return SetFlag(_deferred, iDeferred); }
  int IsDeferredResult() override { return _deferred; }
  int IsTrimSupportApplicable() override { return _deferred ? 0 : 1; }
  HRESULT RequestOperatorBoolean(int iOn) override { return SetFlag(_operatorBoolean, iOn); }
  int IsOperatorBoolean() override { return _operatorBoolean; }
  HRESULT SetBooleanResult(ZOVBody* iBody) override { return Set(_booleanResult, iBody); }
  ZOVBody* GetBooleanResult() override { return _booleanResult; }
  HRESULT SetBooleanJournal(ZOVRoxJournalList* iJournal) override { return SetOwned(_booleanJournal, iJournal); }
  // Hands the journal over to the caller, who must delete it. The member is cleared so that
  // DropHeld and the destructor do not delete it too; a second call returns null. GetJournal, in
  // contrast, gives nothing away.
  ZOVRoxJournalList* GetBooleanJournal() override {
    ZOVRoxJournalList* j = _booleanJournal;
    _booleanJournal = nullptr;
    return j;
  }
  HRESULT SetResult(ZOVBody* iBody) override { return Set(_result, iBody); }
  ZOVBody* GetResult(int) override { return _result; }
  HRESULT SetJournal(ZOVRoxJournalList* iJournal) override { return Set(_journal, iJournal); }
  ZOVRoxJournalList* GetJournal() override { return _journal; }
  HRESULT SetInvariance(int iInvariant) override { return SetFlag(_invariant, iInvariant); }
  int GetInvariance() override { return _invariant; }
  HRESULT SetWarning(int iWarning) override { return SetFlag(_warning, iWarning); }
  int IsWarningDue() override { return _warning; }
  // The flags are not reset here, so they can still be read until the next StartBuild.
  HRESULT EndManagedBuild() override {
    DropHeld();
    return S_OK;
  }
  // The manager is owned from here on; setting null deletes the one held.
  HRESULT SetOperatorManager(ZOVPrtOperatorManager* iManager) override { return SetOwned(_operatorManager, iManager); }
  ZOVPrtOperatorManager* GetOperatorManager() override { return _operatorManager; }
  HRESULT SetTransformation(const ZOVMathTransformation& iTransformation) override {
    _transformation = iTransformation;
    return S_OK;
  }
  ZOVMathTransformation GetTransformation() override { return _transformation; }
  HRESULT SetReportInputs(const ZOVListValZOVBaseUnknown_var& iObjects, const ZOVListValZOVUnicodeString& iKeys) override {
    // The two lists are parallel and GetReportInputs reads both with one index, so unequal sizes
    // are refused before either list changes.
    if (iObjects.Size() != iKeys.Size()) return E_INVALIDARG;
    _inputs = iObjects;
    _keys = iKeys;
    return S_OK;
  }
  HRESULT GetReportInputs(ZOVListValZOVBaseUnknown_var& ioObjects, ZOVListValZOVUnicodeString& ioKeys) override {
    // Appends to the caller's lists without clearing them; indexes start at 1.
    for (int i = 1; i <= _inputs.Size(); ++i) {
      ioObjects.Append(_inputs[i]);
      ioKeys.Append(_keys[i]);
    }
    return S_OK;
  }

 private:
  template <class T, class V>
  static HRESULT Set(T& oHeld, V iValue) {
    oHeld = iValue;
    return S_OK;
  }
  // Stores any nonzero value as 1, so the getters return 0 or 1.
  static HRESULT SetFlag(int& oFlag, int iOn) {
    oFlag = iOn ? 1 : 0;
    return S_OK;
  }
  // Takes over iNew in place of the object held, which is deleted unless it is iNew.
  template <class T>
  static HRESULT SetOwned(T*& ioHeld, T* iNew) {
    // Setting the object already held must not delete it, or the member would point to freed
    // memory.
    if (iNew != ioHeld) delete ioHeld;
    ioHeld = iNew;
    return S_OK;
  }
  // Shared by StartBuild and EndManagedBuild. The journal is only forgotten, while the boolean
  // journal, if nobody took it, is deleted and set to null so that it is not deleted again.
  void DropHeld() {
    _booleanResult = nullptr;
    _result = nullptr;
    _journal = nullptr;
    delete _booleanJournal;
    _booleanJournal = nullptr;
    _inputs.RemoveAll();
    _keys.RemoveAll();
  }
  int _inBuildShape = 0;
  int _shapeBuilt = 0, _deferred = 0, _operatorBoolean = 0, _invariant = 0, _warning = 0;
  ZOVBody_var _booleanResult, _result;
  ZOVRoxJournalList* _journal = nullptr;         // not owned
  ZOVRoxJournalList* _booleanJournal = nullptr;  // owned
  ZOVPrtOperatorManager* _operatorManager = nullptr;  // owned
  ZOVMathTransformation _transformation;
  ZOVListValZOVBaseUnknown_var _inputs;
  ZOVListValZOVUnicodeString _keys;
};

// The members hold the state of one feature, hence a data extension.
ZOVImplementClass(ZOVPrtManageFeatBuildExt, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIPrtManageFeatBuild, ZOVPrtManageFeatBuildExt);
