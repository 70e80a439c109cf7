#ifndef ZOVSpecObject_h
#define ZOVSpecObject_h
// The native spec object: typed by a start-up type (its late type), holding attributes, children
// and update stamps. Extensions registered for its type (or a super-type) take over interfaces
// through the dictionary; what they do not take, this object answers natively.
//
// Update stamps. One global counter moves on at every edit. An object keeps
//   - its spec stamp: last edit of one of its own attributes that is not an output;
//   - its result stamp: last write of an output attribute (quality sp_OUT) or last build;
//   - its build stamp: counter value after its last successful build (0: never built).
// An object is up to date when its build stamp is not older than its spec stamp and than the
// change stamp of every object it points to through non-output attributes (recursively), and
// every such object is itself up to date; an object held under an output attribute of its father
// counts as that father's product, so the father's state counts too.
//
// The up-to-date answer is kept with the object and computed again only after a change upstream:
// a stamp moving, an object value written or a father changing invalidates the object and what
// depends on it (an invalid answer has only invalid answers downstream, so that walk stops early).
// The input list is kept the same way, rebuilt after a write of an object value.
#include <string>
#include <unordered_set>
#include <vector>
#include "LifeCycleObject.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVISpecObject.h"

#include "ZOVInterfaceEvents.h"

class ZOVSpecContainer;

class ZOV_EXPORT ZOVSpecObject : public virtual ZOVISpecObject,
                                 public virtual ZOVISpecAttrAccess,
                                 public virtual ZOVIDescendants,
                                 public virtual ZOVIAlias,
                                 public virtual LifeCycleObject,
                                 public virtual ZOVInterfaceEventsImpl {
 public:
  // A spec object of that start-up type (declared as a late type when unknown), standalone
  // (no container) unless iContainer is given, in which case the container holds it.
  static ZOVSpecObject* Create(const char* iType, ZOVSpecContainer* iContainer = nullptr,
                               const char* iName = nullptr);

  const char* GetLateType() const override { return _type.c_str(); }

  // --- ZOVISpecObject
  ZOVUnicodeString GetType() override;
  ZOVUnicodeString GetSuperType() override;
  int IsSubTypeOf(const ZOVUnicodeString& iType) override;
  ZOVUnicodeString GetName() override;
  HRESULT SetName(const ZOVUnicodeString& iName) override;
  ZOVUnicodeString GetDisplayName() override;
  HRESULT SetDisplayName(const ZOVUnicodeString& iName) override;
  ZOVISpecObject_var GetFather() override;
  ZOVIContainer_var GetFeatContainer() override;
  ZOVISpecObject_var GetStartUp() override;
  ZOVISpecObject_var GetReference() override;
  HRESULT SetReference(ZOVISpecObject* iOriginal) override;
  ZOVISpecAttribute_var AddAttribute(const ZOVUnicodeString& iName, int iKind, int iQuality) override;
  ZOVISpecAttribute_var AddAttribute(const ZOVUnicodeString& iName, int iKind, int iElementKind,
                                     int iQuality) override;
  ZOVISpecAttribute_var GetAttribute(const ZOVUnicodeString& iName) override;
  HRESULT RemoveAttribute(const ZOVUnicodeString& iName) override;
  HRESULT ListAttributes(ZOVListValZOVISpecAttribute_var& ioList) override;
  ZOVListValZOVBaseUnknown_var* GetImplementationValue(const char* iClassName) override;
  ZOVListValZOVBaseUnknown_var* InverseAttrLink(const char* iInterfaceName, const char* iAttrName) override;
  HRESULT ListPointingObjects(ZOVListValZOVISpecObject_var& ioList) override;
  int IsUpToDate(const ZOVBaseUnknown_var& iDomain) override;
  void SetUpToDate(int iUpToDate) override;
  // Goes through the ZOVISpecObject that the dictionary hands out for this object (an extension
  // when one is registered); when that is this object, runs UpdateNative.
  int Update(const ZOVBaseUnknown_var& iDomain) override;
  // Native build: nothing to compute; 0.
  int Build() override;
  int BuildShape() override;
  int Synchronize(const ZOVBaseUnknown_var& iDomain) override;
  ZOVISpecObject_var Instanciate(const ZOVUnicodeString& iName, ZOVIContainer* iContainer, int iFlag) override;

  // --- ZOVISpecAttrAccess
  ZOVISpecAttrKey* GetAttrKey(const char* iName) override { return FindAttrKey(iName); }
  ZOVISpecAttrKey* FindAttrKey(const char* iName) override;
  int HasAttribute(ZOVISpecAttrKey* iKey) override;
  int TestAttributeValue(ZOVISpecAttrKey* iKey) override;
  int GetAttrKind(ZOVISpecAttrKey* iKey) override;
  int GetListElementKind(ZOVISpecAttrKey* iKey) override;
  int GetAttrQuality(ZOVISpecAttrKey* iKey) override;
  int GetListSize(ZOVISpecAttrKey* iKey) override;
  HRESULT SetInteger(ZOVISpecAttrKey* iKey, int iValue, int iIndex = 0) override;
  HRESULT SetDouble(ZOVISpecAttrKey* iKey, double iValue, int iIndex = 0) override;
  HRESULT SetString(ZOVISpecAttrKey* iKey, const ZOVUnicodeString& iValue, int iIndex = 0) override;
  HRESULT SetBoolean(ZOVISpecAttrKey* iKey, int iValue, int iIndex = 0) override;
  HRESULT SetSpecObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iIndex = 0, int iFlag = 0) override;
  int GetInteger(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  double GetDouble(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  ZOVUnicodeString GetString(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  int GetBoolean(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  ZOVISpecObject_var GetSpecObject(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  ZOVBaseUnknown_var GetObject(ZOVISpecAttrKey* iKey, int iIndex = 0) override;
  HRESULT ListObjects(ZOVISpecAttrKey* iKey, ZOVListValZOVBaseUnknown_var& ioList) override;
  HRESULT ListSpecObjects(ZOVISpecAttrKey* iKey, ZOVListValZOVISpecObject_var& ioList) override;
  HRESULT InsertSpecObject(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue, int iPosition) override;
  HRESULT RemovePosition(ZOVISpecAttrKey* iKey, int iPosition) override;
  HRESULT RemoveValue(ZOVISpecAttrKey* iKey, ZOVBaseUnknown* iValue) override;
  HRESULT UnsetAttributeValue(ZOVISpecAttrKey* iKey) override;
  HRESULT GetIntegerValue(ZOVISpecAttrKey* iKey, int& oValue, int iIndex = 0) override;
  HRESULT GetDoubleValue(ZOVISpecAttrKey* iKey, double& oValue, int iIndex = 0) override;
  HRESULT GetStringValue(ZOVISpecAttrKey* iKey, ZOVUnicodeString& oValue, int iIndex = 0) override;
  HRESULT ListAttrKeys(ZOVListValZOVUnicodeString& ioNames) override;
  HRESULT SetAttributeFlag(ZOVISpecAttrKey* iKey, int iFlag) override;
  int GetAttributeFlag(ZOVISpecAttrKey* iKey) override;

  // --- ZOVIDescendants
  HRESULT AddChild(ZOVISpecObject* iChild, int iPosition = 0) override;
  HRESULT RemoveChild(ZOVISpecObject* iChild) override;
  int GetPosition(ZOVISpecObject* iChild) override;
  HRESULT SetPosition(ZOVISpecObject* iChild, int iPosition) override;
  int GetChildrenCount() override;
  ZOVISpecObject_var GetChildAt(int iPosition) override;
  HRESULT GetDirectChildren(const char* iType, ZOVListValZOVISpecObject_var& ioList) override;
  HRESULT GetAllChildren(const char* iType, ZOVListValZOVISpecObject_var& ioList) override;

  // --- ZOVIAlias
  ZOVUnicodeString GetAlias() override;
  HRESULT SetAlias(const ZOVUnicodeString& iAlias) override;
  // The alias given to the object, empty while it shows its name.
  const std::string& GetGivenAlias() const { return _alias; }

  // --- LifeCycleObject
  HRESULT remove(int iForCloseContext = 0) override;

  // --- native services (for the platform's modelers and extension bases)
  // A neutral integer attribute the platform keeps on the object (a flag or a mark): written, the
  // attribute made first when missing; read, iDefault when absent or unvalued.
  HRESULT SetIntegerMark(const char* iName, int iValue);
  int GetIntegerMark(const char* iName, int iDefault = 0);
  // The update itself: inputs first (through their dispatched ZOVISpecObject), then, when out of
  // date, Build through the dispatched ZOVISpecObject. A build error is stored (see
  // SetBuildErrorHandler) and thrown; the object stays out of date. Returns 0 when up to date.
  int UpdateNative(const ZOVBaseUnknown_var& iDomain);
  // UpdateNative once the pass is open.
  int UpdateInPass(const ZOVBaseUnknown_var& iDomain);
  // Build-needed test after the inputs are up to date (no recursion through producers).
  bool NeedsBuild();
  // Objects this one depends on: values of its non-output object attributes (spec objects only),
  // each once, appended.
  void ListInputs(std::vector<ZOVSpecObject*>& oInputs);
  // The same list, kept with the object until one of its object values changes (borrowed).
  const std::vector<ZOVSpecObject*>& Inputs();
  bool ResultSourcesHold() const;
  // The father when this object is held under one of the father's output attributes.
  ZOVSpecObject* GetProducer();

  unsigned long long GetSpecStamp() const { return _specStamp; }
  unsigned long long GetResultStamp() const { return _resultStamp; }
  unsigned long long GetBuildStamp() const { return _buildStamp; }
  // Latest of the spec and result stamps: what a dependant compares with.
  unsigned long long GetChangeStamp() const;
  // Marks an edit of the specification (as an attribute write does).
  void Touch();
  // Marks a change of the result (as a write of an output attribute does).
  void TouchResult();
  // Number of Build calls made by UpdateNative so far (tests and diagnostics).
  int GetBuildCount() const { return _buildCount; }
  static unsigned long long CurrentStamp();

  // Children in order (borrowed), without going through the dictionary.
  const std::vector<ZOVSpecObject*>& GetChildObjects() const { return _children; }
  ZOVSpecContainer* GetContainer() const { return _container; }
  ZOVSpecObject* GetFatherObject() const { return _father; }
  ZOVSpecObject* GetStartUpObject() const;
  const char* GetNameAsChar() const { return _name.c_str(); }
  // Drops every value and child, the start-up, the reference and the error (used by the container
  // to break reference cycles on close). Subclasses holding references of their own extend it.
  virtual void ClearAll();
  // Copy of the attribute declarations (and scalar values) of another object, for instantiation.
  void CopyAttributesFrom(ZOVSpecObject* iFrom, bool iWithValues);

  // Hook run when a build fails: the mechanical modeler stores the update error on the feature
  // and returns the error to throw (new reference, or the one given). Null: errors pass unchanged.
  typedef ZOVError* (*BuildErrorHandler)(ZOVSpecObject* iFeature, ZOVError* iError);
  static void SetBuildErrorHandler(BuildErrorHandler iHandler);
  // Hook run before a build (to clear the previous update error).
  typedef void (*BuildStartHandler)(ZOVSpecObject* iFeature);
  static void SetBuildStartHandler(BuildStartHandler iHandler);
  // A build the host runs itself after the feature's own build, for features of a start-up type
  // (and its subtypes) whose library build makes no geometry. One per type; null removes it.
  typedef void (*HostBuild)(ZOVSpecObject* iFeature);
  static void SetHostBuild(const char* iStartUpType, HostBuild iBuild);

  // Hook naming the object whose result an object stands for (null: none): an input that stands
  // for another's result makes that result an input too, updated before and followed by the
  // objects pointing at it (the mechanical modeler: a body stands for its last shape feature's
  // result).
  typedef ZOVSpecObject* (*ResultSourceHandler)(ZOVSpecObject* iObject);
  static void SetResultSourceHandler(ResultSourceHandler iHandler);

  // Hook run around each top-level update (the outermost UpdateNative of a pass): iStage 0 before it,
  // 1 after it succeeded (may throw: the update then fails), 2 after it failed. The mechanical
  // modeler opens there the scope in which results may be made on first access.
  typedef void (*PassHandler)(ZOVSpecObject* iObject, int iStage);
  static void SetPassHandler(PassHandler iHandler);

  // Hook answering the implementation objects an object holds through no attribute (the mechanical
  // modeler: a B-rep reference decodes its cells), appended to the list after those its attributes
  // hold. It may throw; the list is then deleted.
  typedef void (*ImplementationHandler)(ZOVSpecObject* iObject, const char* iClassName,
                                        ZOVListValZOVBaseUnknown_var& ioList);
  static void SetImplementationHandler(ImplementationHandler iHandler);

  // Hook run after an object was removed (LifeCycleObject::remove), with its former father (the
  // mechanical modeler plugs a body's result chain again).
  typedef void (*RemoveHandler)(ZOVSpecObject* iFormerFather);
  static void SetRemoveHandler(RemoveHandler iHandler);

  // Error of the last failed build, kept with the object (takes a reference; null clears).
  // The mechanical modeler answers ZOVIUpdateError with it.
  void SetErrorSlot(ZOVError* iError);
  ZOVError* GetErrorSlot() const { return _error; }

  // ZOVISpecObject the dictionary hands out for an object (new reference in the _var).
  static ZOVISpecObject_var Dispatch(ZOVBaseUnknown* iObject);
  // True when the object is of that class or answers the interface of that name (null name: true).
  static bool Answers(ZOVBaseUnknown* iObject, const char* iName);
  // Native spec object behind any interface of an object (the base object), or null.
  static ZOVSpecObject* NativeOf(ZOVBaseUnknown* iObject);

  // While one lives on this thread, updating a fresh product of a producer that has nothing to
  // build from yet (never built, placed nowhere, no input: a feature being made) updates the
  // product alone. Outside it, a product's update builds its producer first, as ever.
  class FreshProductScope {
   public:
    FreshProductScope();
    ~FreshProductScope();
    FreshProductScope(const FreshProductScope&) = delete;
    FreshProductScope& operator=(const FreshProductScope&) = delete;
  };

 protected:
  explicit ZOVSpecObject(const char* iType);
  ~ZOVSpecObject() override;
  void SetContainer(ZOVSpecContainer* iContainer) { _container = iContainer; }
  friend class ZOVSpecContainer;
  friend class ZOVSpecAttribute;

 public:
  struct Value {
    int i = 0;
    double d = 0.0;
    ZOVUnicodeString s;
    ZOVBaseUnknown_var o;
    ZOVSpecObject* native = nullptr;  // the spec object behind o, when it is one (o holds it)
  };
  struct Attr {
    std::string name;
    int kind = tk_unknown;
    int elementKind = tk_unknown;
    int quality = sp_NEUTRAL;
    bool hasValue = false;
    int flag = 0;  // SetAttributeFlag's
    std::vector<Value> values;
  };
  const std::vector<Attr>& GetAttrs() const { return _attrs; }

 private:
  Attr* FindAttr(const char* iName);
  Attr* FindAttr(ZOVISpecAttrKey* iKey);
  Attr* ReadableAttr(ZOVISpecAttrKey* iKey, int iKind, int iIndex, Value** oValue, bool iThrow);
  HRESULT WriteScalar(ZOVISpecAttrKey* iKey, int iKind, int iIndex, const Value& iValue);
  void Edited(const Attr& iAttr);
  void Link(ZOVBaseUnknown* iValue, const Attr& iAttr);
  void Unlink(ZOVBaseUnknown* iValue, const Attr& iAttr);
  void DropValues(Attr& ioAttr);
  bool ComputeUpToDate(bool& ioPartial);
  // Forgets the up-to-date answer of this object and of everything depending on it.
  void Invalidate();
  // An object value of this object changed: its inputs are listed again.
  void InputsChanged();
  void SetFather(ZOVSpecObject* iFather);
  void CollectImplementation(const char* iClassName, ZOVListValZOVBaseUnknown_var& ioList,
                             std::vector<ZOVSpecObject*>& ioVisited);
  void DetachFromFather();

  std::string _type, _name, _displayName, _alias;
  ZOVSpecObject* _father = nullptr;        // weak: the father holds the child
  ZOVSpecContainer* _container = nullptr;  // weak: the container holds the member
  ZOVISpecObject_var _startUp;
  ZOVISpecObject_var _reference;
  std::vector<Attr> _attrs;
  std::vector<ZOVSpecObject*> _children;  // strong
  struct Pointer {
    ZOVSpecObject* owner;  // weak: the owner's value holds this object
    std::string attribute;
    bool output;  // held under an output attribute
  };
  std::vector<Pointer> _pointedBy;
  unsigned long long _specStamp = 0, _resultStamp = 0, _buildStamp = 0;
  unsigned long long _epoch = 0;  // last update pass that settled this object
  std::vector<ZOVSpecObject*> _inputs;  // borrowed: the values hold them
  bool _inputsKnown = false;
  // Inputs that stand for a result of their own (tools), with the result they stood for when the
  // list was made: a tool whose last feature changed makes the list again.
  std::vector<std::pair<ZOVSpecObject*, ZOVSpecObject*>> _resultSources;
  bool _upToDateKnown = false, _upToDate = false, _upToDateOnStack = false;
  unsigned long long _upToDateWalk = 0;  // walk that left a partial answer (dependency cycles)
  int _buildCount = 0;
  bool _updating = false;
  ZOVError* _error = nullptr;  // strong
};

// Error of the feature modeler (bad attribute access and the like); catalog "ZOVSpecModeler".
class ZOV_EXPORT ZOVSpecAttrError : public ZOVError {
  ZOVDeclareError(ZOVSpecAttrError, ZOVError)
 public:
  ZOVSpecAttrError(const char* iKey, const char* iAttribute, const char* iObject);
};

#endif
