#ifndef ZOVMfInOutBases_h
#define ZOVMfInOutBases_h
// Host implementation bases of a shape feature's result-in / result-out bookkeeping and of its
// place in the procedural view. Each reaches the extended feature through GetImpl() and finds the
// result attributes only through the two hooks GetResultInKey and GetResultOutKey (default: the
// "ResultIN" and "ResultOUT" keys of ZOVKeySetMechMod), which subclasses may override.
// The host registers each for "MechanicalFeature"; the library registers its subclasses for more
// specific types, which take precedence.
#include "ZOVClassMacros.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIApplicativeFastRunBehavior.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVSpecObject.h"

// Common part: the extended feature and the key hooks.
class ZOV_EXPORT ZOVMfResultKeys {
 public:
  virtual ~ZOVMfResultKeys() = default;
  virtual ZOVISpecAttrKey* GetResultInKey();
  virtual ZOVISpecAttrKey* GetResultOutKey();

 protected:
  // The extended native feature; null when the extension stands alone.
  ZOVSpecObject* Feature();
  ZOVSpecObject* HeldUnder(ZOVISpecAttrKey* iKey);
  virtual ZOVBaseUnknown* Self() = 0;
};

class ZOV_EXPORT ZOVMfShapeBodyImpl : public virtual ZOVIShapeFeatureBody,
                                      public virtual ZOVIShapeFeatureBodyPro,
                                      public ZOVMfResultKeys {
  ZOVDeclareClass;

 public:
  ZOVMfShapeBodyImpl();
  ~ZOVMfShapeBodyImpl() override;
  HRESULT GetResultOUT(ZOVIMmiMechanicalFeature_var& oResult) override;
  ZOVListValZOVBaseUnknown_var* GetBodyOUT(const char* iClassName) override;
  ZOVListValZOVBaseUnknown_var* GetShape(const char* iClassName) override;
  ZOVListValZOVBaseUnknown_var* GetBodyIN(const char* iClassName) override;
  HRESULT GetBodyINAttributes(ZOVListValZOVISpecAttribute_var& ioList) override;
  ZOVISpecObject_var GetNextShape() override;
  ZOVISpecObject_var GetPreviousShape() override;
  HRESULT ListPreviousShapeFeatures(ZOVListValZOVISpecObject_var& ioList) override;
  HRESULT ListNextShapeFeatures(ZOVListValZOVISpecObject_var& ioList) override;
  ZOVISpecObject_var GetResultIN() override;
  // Value form: the result-out (empty when none).
  virtual ZOVISpecObject_var GetResultOUT();
  HRESULT GetBodyOUTAttributes(ZOVListValZOVISpecAttribute_var& ioList) override;
  HRESULT SetBodyOUT(const ZOVBaseUnknown_var& iBody) override;
  HRESULT SetBodyOUT(ZOVListValZOVBaseUnknown_var* iBodies) override;
  HRESULT SetShape(const ZOVBaseUnknown_var& iShape) override;
  HRESULT SetShape(ZOVListValZOVBaseUnknown_var* iShapes) override;
  // Body-in belongs to the feature before: not written from here (E_NOTIMPL).
  HRESULT SetBodyIN(const ZOVBaseUnknown_var& iBody) override;
  HRESULT SetBodyIN(ZOVListValZOVBaseUnknown_var* iBodies) override;

 protected:
  ZOVBaseUnknown* Self() override { return this; }
  // The result-out (of a solid body: that of its shape feature), or null.
  ZOVSpecObject* ResultOut();
};

class ZOV_EXPORT ZOVMfInOutAccessImpl : public virtual ZOVIShapeInOutAccess, public ZOVMfResultKeys {
  ZOVDeclareClass;

 public:
  ZOVMfInOutAccessImpl();
  ~ZOVMfInOutAccessImpl() override;
  ZOVISpecObject_var GetFeatureInOnCurrentContext() override;
  ZOVISpecObject_var GetFeatureOutOnCurrentContext() override;
  ZOVBaseUnknown_var GetBodyInOnCurrentContext() override;
  ZOVBaseUnknown_var GetBodyOutOnCurrentContext() override;
  ZOVISpecAttribute_var GetAttributeInOnCurrentContext() override;
  ZOVISpecAttribute_var GetAttributeOutOnCurrentContext() override;
  HRESULT GetAttributesInOnCurrentContext(ZOVListValZOVISpecAttribute_var& ioList) override;
  HRESULT GetAttributesOutOnCurrentContext(ZOVListValZOVISpecAttribute_var& ioList) override;

 protected:
  ZOVBaseUnknown* Self() override { return this; }
};

class ZOV_EXPORT ZOVMfInOutPlugsImpl : public virtual ZOVIShapeInOutPlugs, public ZOVMfResultKeys {
  ZOVDeclareClass;

 public:
  ZOVMfInOutPlugsImpl();
  ~ZOVMfInOutPlugsImpl() override;
  HRESULT GetInPlugs(ZOVListValZOVISpecAttribute_var& ioList) override;
  HRESULT GetOutPlugs(ZOVListValZOVISpecAttribute_var& ioList) override;
  HRESULT GetInOutPlugs(ZOVListValZOVISpecAttribute_var& ioIn, ZOVListValZOVISpecAttribute_var& ioOut) override;
  HRESULT GetInOutPlugsWith(ZOVBaseUnknown* iObject, ZOVListValZOVISpecAttribute_var& ioIn,
                            ZOVListValZOVISpecAttribute_var& ioOut) override;
  // Plugs the result chain of the feature's tool again.
  HRESULT UpdateAfterInsertion() override;

 protected:
  ZOVBaseUnknown* Self() override { return this; }
};

// Virtual operations in slot order: GetExternalSpecificationsForView, GetInsertionParameters,
// GetEffectiveDestination, Reorder, GetLimitPositionsForReorder, ExtractFromProceduralView,
// InsertInProceduralView, GetResultInKey, GetResultOutKey, PlugIns, PlugOuts, Aggregate.
class ZOV_EXPORT ZOVMfProcViewImpl : public virtual ZOVIPrtProceduralView,
                                     public virtual ZOVIMfProcView,
                                     public ZOVMfResultKeys {
  ZOVDeclareClass;

 public:
  ZOVMfProcViewImpl();
  ~ZOVMfProcViewImpl() override;
  // Appends the feature's external specifications (inputs not aggregated under it); 0.
  virtual HRESULT GetExternalSpecificationsForView(ZOVListValZOVISpecObject_var& ioList);
  HRESULT GetInsertionParameters(ZOVISpecObject_var& oFather, ZOVISpecObject_var& oPrevious) override;
  // Tool and previous feature for a destination (null: the part's current position); E_FAIL
  // when there is no tool to insert into.
  virtual HRESULT GetEffectiveDestination(const ZOVISpecObject_var& iDestination, ZOVISpecObject_var& oTool,
                                          ZOVISpecObject_var& oPrevious);
  HRESULT Reorder(const ZOVISpecObject_var& iDestination) override;
  HRESULT GetLimitPositionsForReorder(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oLast) override;
  HRESULT ExtractFromProceduralView() override;
  HRESULT InsertInProceduralView(const ZOVISpecObject_var& iDestination) override;
  ZOVISpecAttrKey* GetResultInKey() override;
  ZOVISpecAttrKey* GetResultOutKey() override;
  HRESULT PlugIns() override;
  HRESULT PlugOuts() override;
  HRESULT Aggregate(const ZOVISpecObject_var& iFather) override;

 protected:
  ZOVBaseUnknown* Self() override { return this; }
};

// 3D behaviour: a shape feature in a body is a solid; a feature of a geometrical set is a shape.
class ZOV_EXPORT ZOVMf3DBehaviorImpl : public virtual ZOVIMf3DBehavior {
  ZOVDeclareClass;

 public:
  ZOVMf3DBehaviorImpl();
  ~ZOVMf3DBehaviorImpl() override;
  HRESULT IsASolid() override;
  HRESULT IsAShape() override;
  HRESULT IsADatum() override;
  HRESULT IsAVolume() override;
};

// Update-data collector: records the transaction state; the library's collectors derive from it.
class ZOV_EXPORT ZOVEMbiUpdateDataCollectorAdpt : public virtual ZOVIMbiUpdateDataCollector {
  ZOVDeclareClass;

 public:
  ZOVEMbiUpdateDataCollectorAdpt();
  ~ZOVEMbiUpdateDataCollectorAdpt() override;
  HRESULT StartUpdateTransaction() override;
  HRESULT EndUpdateTransaction() override;
  // Ends the transaction and keeps the error's message key (GetLastErrorKey).
  HRESULT EndUpdateTransactionWithError(ZOVError* iError) override;
  int IsInUpdateTransaction() override;
  int IsModificationCandidateForFastUpdate() override;
  HRESULT GetListOfUpdateDataCollectorElem(ZOVListValZOVBaseUnknown_var& ioList) override;
  int GetAnalyzeMode() override;
  HRESULT InitWithProcReportInfos(ZOVBaseUnknown* iInfos) override;
  ZOVBaseUnknown_var GetTopContextForFastRun() override;
  HRESULT SetTopContextForFastRun(ZOVBaseUnknown* iContext) override;
  HRESULT UnsetTopContextForFastRun() override;
  ZOVBaseUnknown_var GetCalledBy() override;
  HRESULT SetCalledBy(ZOVBaseUnknown* iCaller) override;
  HRESULT InitWithExcludedInputs(ZOVListValZOVBaseUnknown_var* iInputs) override;
  int GetUpdateUpdateDataCollectorBehavior() override;

  int GetTransactionCount() const { return _transactions; }
  int GetErrorCount() const { return _errors; }
  const std::string& GetLastErrorKey() const { return _lastErrorKey; }

 private:
  bool _inTransaction = false;
  int _transactions = 0, _errors = 0;
  std::string _lastErrorKey;
  ZOVBaseUnknown_var _topContext;
  ZOVBaseUnknown* _calledBy = nullptr;  // weak: the caller outlives the call
};

#endif
