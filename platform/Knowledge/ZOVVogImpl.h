#ifndef ZOVVogImpl_h
#define ZOVVogImpl_h
// Implementation classes of the knowledge engine (platform-private).
//
// Links between parameters and relations, kept acyclic so that reference counts free them:
//   relation -> its inputs: strong (and the input lists the relation among its dependants, weak);
//   output -> its driving relation: strong (and the relation lists its outputs, weak).
// A relation whose output already feeds (directly or not) one of its inputs is refused.
#include <string>
#include <vector>
#include "ZOVClassMacros.h"
#include "ZOVIDesignTable.h"
#include "ZOVIType.h"
#include "ZOVInterfaceEvents.h"
#include "ZOVIVogLink.h"
#include "ZOVIParmValueList.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogRelation.h"
#include "ZOVIZarnActivable.h"
#include "ZOVSpecObject.h"
#include "ZOVVogExpression.h"

class ZOVVogRelationImpl;
class ZOVSpecContainer;

// Late types of the engine's spec objects.
#define ZOVVogParmType "KnowledgeParameter"
#define ZOVVogRelationType "KnowledgeRelation"
#define ZOVVogFormulaType "KnowledgeFormula"
#define ZOVVogFactorOffsetType "KnowledgeFactorOffsetRelation"
#define ZOVVogDesignTableType "DesignTable"
#define ZOVVogSheetType "KnowledgeSheet"
// Declares the late types above (once).
void ZOVVogDeclareTypes();

class ZOV_EXPORT ZOVVogParmImpl : public ZOVSpecObject,
                                  public virtual ZOVIVogParm,
                                  public virtual ZOVIParmAsStored,
                                  public virtual ZOVIParmEvents,
                                  public virtual ZOVIParmTolerance,
                                  public virtual ZOVIParmLinks,
                                  public virtual ZOVIParmValueList,
                                  public virtual ZOVInterfaceEventsImpl {
  ZOVDeclareClass;

 public:
  // A parameter of that type (a plain type of the dictionary, a magnitude or an enumeration).
  ZOVVogParmImpl(ZOVIVogType* iType, const ZOVUnicodeString& iName);

  // The engine's object behind any interface of a parameter, or null.
  static ZOVVogParmImpl* From(ZOVBaseUnknown* iObject);

  // ZOVIVogParm
  ZOVUnicodeString GetName() override;
  HRESULT Rename(const ZOVUnicodeString& iName) override;
  int GetParmKind() override { return _kind; }
  ZOVIVogType_var GetKnowledgeType() override;
  ZOVIVogMagnitude_var GetMagnitude() override;
  HRESULT Valuate(double iValue) override;
  HRESULT Valuate(int iValue) override;
  HRESULT Valuate(const ZOVUnicodeString& iText) override;
  HRESULT ValuateByUser(const ZOVUnicodeString& iText) override;
  HRESULT GetValue(double& oValue) override;
  HRESULT GetValueAsInteger(int& oValue) override;
  HRESULT GetValueAsString(ZOVUnicodeString& oText) override;
  int HasValue() override;
  HRESULT Unset() override;
  ZOVUnicodeString Show() override;
  int CheckValue(double iValue) override;
  int GetAccessLevel() override { return _access; }
  HRESULT SetAccessLevel(int iLevel) override;
  int GetSecondaryState() override { return _secondary; }
  void SetSecondaryState(int iState) override { _secondary = iState; }
  int IsHidden() override { return _hidden; }
  void SetHidden(int iHidden) override { _hidden = iHidden ? 1 : 0; }
  HRESULT SetManipulator(ZOVIParmManipulator* iManipulator) override;
  ZOVIParmManipulator_var GetManipulator() override;
  HRESULT SetValuator(ZOVIParmValuator* iValuator, ZOVVog::Boolean iActivate) override;
  ZOVIVogRelation_var GetRelation() override;
  int IsDriven() override;
  HRESULT ValuateObject(ZOVBaseUnknown* iObject) override;
  ZOVIVogValue_var GetValueObject() override;

  // ZOVIParmAsStored
  double ValueStored() override;
  HRESULT GetValueStored(double& oValue) override;
  HRESULT ValuateStored(double iValue) override;
  int CheckStoredValue(double iValue) override;

  // ZOVIParmEvents
  HRESULT NotifyValueChanged(ZOVVog::Boolean iEvenIfSilent) override;
  void SetNotificationMode(int iMode) override { _notify = iMode ? 1 : 0; }
  int GetNotificationMode() override { return _notify; }
  const char* GetDeleteEventName() override;
  const char* GetRenameEventName() override;
  const char* GetValueChangedEventName() override;
  const char* GetToleranceChangedEventName() override;
  const char* GetAccessChangedEventName() override;

  // ZOVIParmValueList
  HRESULT SetValueList(const ZOVListValZOVUnicodeString& iValues) override {
    if (_kind != ZOVVogKindString) return E_FAIL;
    _valueList = iValues;
    return S_OK;
  }
  HRESULT GetValueList(ZOVListValZOVUnicodeString& oValues) override {
    oValues = ZOVListValZOVUnicodeString();
    if (_kind != ZOVVogKindString) return E_FAIL;
    oValues = _valueList;
    return S_OK;
  }

  // ZOVIParmTolerance
  int HasTolerance() override { return _hasTolerance ? 1 : 0; }
  HRESULT SetTolerances(double iUp, double iDown) override;
  double GetUpTolerance() override { return _up; }
  double GetDownTolerance() override { return _down; }
  HRESULT RemoveTolerances() override;

  // ZOVIParmLinks: the driving relation.
  HRESULT ListLinkComponents(const IID& iInterface, ZOVListValZOVBaseUnknown_var& ioList) override;

  // LifeCycleObject: sends the deletion event, lets the driving relation go, then leaves the model.
  HRESULT remove(int iForCloseContext = 0) override;

  // --- engine
  // Valuation by a relation (the driven test is skipped); same checks otherwise.
  HRESULT ValuateFromRelation(double iValue);
  HRESULT ValuateFromRelation(const std::string& iText);
  // Text to a value of this parameter's kind (numbers in .num, strings in .text).
  struct Value {
    double num = 0.0;
    std::string text;
  };
  HRESULT Convert(const std::string& iText, Value& oValue);
  HRESULT Apply(const Value& iValue, bool iFromRelation);
  ZOVVogRelationImpl* GetValuator() const { return _valuator; }
  // Sets the driving relation (a reference is taken; the former one drops this output).
  void AttachValuator(ZOVVogRelationImpl* iRelation);
  // Forgets the driving relation if it is that one (releases its reference).
  void DetachValuator(ZOVVogRelationImpl* iRelation);
  void AddDependent(ZOVVogRelationImpl* iRelation);
  void RemoveDependent(ZOVVogRelationImpl* iRelation);
  // True when iParm is this parameter or feeds it through driving relations.
  bool DependsOn(ZOVVogParmImpl* iParm);
  const std::vector<ZOVVogRelationImpl*>& Dependents() const { return _dependents; }
  // Model object used for the current units (the container, the owner of a literal, or the
  // object a volatile dimension was made for).
  virtual ZOVBaseUnknown* GetModelObject();
  // Object whose model a standalone parameter shows its values in (held).
  void SetModelObject(ZOVBaseUnknown* iObject) { _model = iObject; }
  bool IsNumeric() const { return _kind != ZOVVogKindString; }

 protected:
  ~ZOVVogParmImpl() override;
  // Literal parameters read and write their attribute.
  virtual void ReadBack() {}
  virtual void WriteThrough() {}
  HRESULT Store(double iNum, const std::string& iText, bool iHas, bool iFromRelation);
  void SendEvent(const char* iEvent);
  // After a change of the value: the relations downstream are evaluated, each once and inputs
  // first, then the value-changed events are sent. A change made by a relation during that pass
  // is covered by it; one made by anyone else (an event's subscriber) gets a pass of its own
  // afterwards.
  void Changed(bool iFromRelation);
  static void Propagate(ZOVVogParmImpl* iSource);
  // Knowledge value to stored value, and back (the magnitude's conversion for lengths and angles).
  double ToStored(double iValue) const;
  double FromStored(double iStored) const;

  int _kind = ZOVVogKindUnknown;
  ZOVIVogType* _type = nullptr;            // type objects live with the process
  ZOVIVogMagnitude* _magnitude = nullptr;  // for lengths and angles
  ZOVIEnumere* _enum = nullptr;            // for enumerations
  bool _has = false;
  double _num = 0.0;
  std::string _text;
  ZOVBaseUnknown_var _object;  // Feature and List parameters

 private:
  int _access = ZOVVogAccessReadWrite;
  int _secondary = 0;
  int _hidden = 0;
  int _notify = 1;
  bool _hasTolerance = false;
  ZOVListValZOVUnicodeString _valueList;  // string parameters: the texts proposed
  double _up = 0.0, _down = 0.0;
  ZOVIParmManipulator_var _manipulator;
  ZOVBaseUnknown_var _model;
  ZOVVogRelationImpl* _valuator = nullptr;           // strong
  std::vector<ZOVVogRelationImpl*> _dependents;      // weak: they hold this parameter
};

class ZOV_EXPORT ZOVVogRelationImpl : public ZOVSpecObject,
                                      public virtual ZOVIVogRelation,
                                      public virtual ZOVIParmValuator,
                                      public virtual ZOVIVogLink,
                                      public virtual ZOVIZarnActivable {
 public:
  static ZOVVogRelationImpl* From(ZOVBaseUnknown* iObject);

  // ZOVIVogRelation
  ZOVUnicodeString GetName() override;
  ZOVUnicodeString GetComment() override { return _comment; }
  ZOVUnicodeString GetFamily() override { return _family; }
  ZOVUnicodeString GetBody() override { return ZOVUnicodeString(); }
  HRESULT GetInParameters(ZOVListValZOVIVogParm_var& ioList) override;
  HRESULT GetOutParameters(ZOVListValZOVIVogParm_var& ioList) override;
  HRESULT Evaluate() override;
  ZOVVog::Boolean IsValid() override { return _valid ? ZOVVog::True : ZOVVog::False; }
  HRESULT Activate() override;
  HRESULT Deactivate() override;
  ZOVVog::Boolean IsActivated() override { return _active ? ZOVVog::True : ZOVVog::False; }
  void SetState(int iState) override { _state = iState; }
  int GetState() override { return _state; }
  HRESULT Remove() override;
  HRESULT SubstituteParameter(ZOVIVogParm* iOld, ZOVIVogParm* iNew) override;
  ZOVUnicodeString GetDiagnostic() override { return _diagnostic; }
  // ZOVIParmValuator
  int IsValuating(ZOVIVogParm* iParm) override;
  // ZOVIVogLink: the relation itself.
  ZOVIVogRelation_var GetLinkRelation() override;
  int IsLinkActive() override { return _active ? 1 : 0; }
  // LifeCycleObject: stops driving, lets the inputs go, then leaves the model.
  HRESULT remove(int iForCloseContext = 0) override;

  // --- engine
  bool IsActive() const { return _active; }
  bool IsInSet() const { return _inSet; }
  // Relation sets (ZOVVogServices).
  HRESULT AddToSet();
  HRESULT RemoveFromSet();
  // An input changed: evaluates when active; a failure is raised as a knowledge error.
  void InputChanged();
  // The output is going: forget it (its reference on this relation is the caller's business).
  virtual void ForgetOutput(ZOVVogParmImpl* iParm);
  bool HasOutput(ZOVVogParmImpl* iParm) const;
  const std::vector<ZOVVogParmImpl*>& Inputs() const { return _inputs; }
  const std::vector<ZOVVogParmImpl*>& Outputs() const { return _outputs; }

 protected:
  ZOVVogRelationImpl(const char* iType, const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                     const ZOVUnicodeString& iFamily);
  ~ZOVVogRelationImpl() override;
  // Computes and valuates the outputs; false with the reason.
  virtual bool Compute(std::string& oWhy) = 0;
  // An input was replaced at that position (subclasses keep their own view of the inputs).
  virtual void InputReplaced(size_t iPosition) {}
  // Refuses a link that would make a cycle; true when added.
  bool AddInput(ZOVVogParmImpl* iParm);
  bool AddOutput(ZOVVogParmImpl* iParm);
  void DropOutputs();
  void DropInputs();
  // True when some output feeds the parameter (the parameter could not be an input).
  bool OutputsFeed(ZOVVogParmImpl* iParm) const;

  std::string _comment, _family, _diagnostic;
  bool _active = false;
  bool _valid = true;
  bool _inSet = true;
  bool _evaluating = false;
  bool _detached = false;  // its outputs were let go: it drives nothing any more
  int _state = 0;
  std::vector<ZOVVogParmImpl*> _inputs;   // strong
  std::vector<ZOVVogParmImpl*> _outputs;  // weak: they hold this relation
};

class ZOV_EXPORT ZOVVogFormula : public ZOVVogRelationImpl {
  ZOVDeclareClass;

 public:
  // NULL when the links are refused (an output among or upstream of the inputs).
  static ZOVVogFormula* Make(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                             const ZOVUnicodeString& iFamily, ZOVVogParmImpl* iOutput,
                             const std::vector<ZOVVogParmImpl*>& iInputs, const ZOVUnicodeString& iBody);
  ZOVUnicodeString GetBody() override { return _body; }
  // The value of the last successful evaluation (for formulas without output, such as checks).
  double GetResult() const { return _result; }

 protected:
  ZOVVogFormula(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFamily);
  // Links the inputs and the output and parses the body (a body that does not parse leaves the
  // formula invalid); false when the output link is refused.
  bool Init(ZOVVogParmImpl* iOutput, const std::vector<ZOVVogParmImpl*>& iInputs, const ZOVUnicodeString& iBody);
  bool Compute(std::string& oWhy) override;

 private:
  std::string _body;
  ZOVVogExpression _expression;
  bool _hasOutput = false;
  double _result = 0.0;
};

class ZOV_EXPORT ZOVVogFactorOffset : public ZOVVogRelationImpl {
  ZOVDeclareClass;

 public:
  static ZOVVogFactorOffset* Make(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment,
                                  const ZOVUnicodeString& iFamily, ZOVVogParmImpl* iInput, ZOVVogParmImpl* iOutput,
                                  double iFactor, double iOffset);
  ZOVUnicodeString GetBody() override;

 protected:
  ZOVVogFactorOffset(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iFamily,
                     double iFactor, double iOffset);
  bool Compute(std::string& oWhy) override;

 private:
  double _factor, _offset;
};

class ZOV_EXPORT ZOVVogSheetImpl : public ZOVSpecObject, public virtual ZOVIVogSheet {
  ZOVDeclareClass;

 public:
  ZOVVogSheetImpl(const ZOVUnicodeString& iFilePath, int iKind);
  static ZOVVogSheetImpl* From(ZOVBaseUnknown* iObject);

  int GetRowCount() override { return (int)_cells.size(); }
  int GetColumnCount() override { return _columns; }
  HRESULT GetCell(int iRow, int iColumn, ZOVUnicodeString& oText) override;
  ZOVUnicodeString CellAsString(int iRow, int iColumn) override;
  HRESULT SetCell(int iRow, int iColumn, const ZOVUnicodeString& iText, int iHeading, int iFlag2) override;
  int LocateColumn(const ZOVUnicodeString& iHeading) override;
  int LocateRow(int iColumn, const ZOVUnicodeString& iText) override;
  ZOVUnicodeString GetFilePath() override { return _path; }
  void SetFilePath(const ZOVUnicodeString& iPath) override { _path = iPath.str(); }
  int GetSheetKind() override { return _kind; }
  void SetFlag(int iFlag) override { _flag = iFlag; }
  int GetFlag() override { return _flag; }
  HRESULT Commit(int iCode) override;
  // The sheet's file path is a link to the file until it is broken (ZOVOsmExternalServices::Break):
  // the path stays as a plain text and the file no longer stands behind the sheet.
  int IsFileLinked() const { return _fileLinked; }
  void BreakFileLink() { _fileLinked = 0; }

 protected:
  ~ZOVVogSheetImpl() override = default;

 private:
  struct Cell {
    std::string text;
    int heading = 0, flag2 = 0;
  };
  std::vector<std::vector<Cell>> _cells;  // rows of cells
  int _columns = 0;
  std::string _path;
  int _kind = 0, _flag = 0, _commitCode = 0, _fileLinked = 1;
};

class ZOV_EXPORT ZOVVogDesignTable : public ZOVVogRelationImpl, public virtual ZOVIDesignTable {
  ZOVDeclareClass;

 public:
  ZOVVogDesignTable(const ZOVUnicodeString& iName, const ZOVUnicodeString& iComment, const ZOVUnicodeString& iPath,
                    int iActive, int iLinkedToFile);

  HRESULT ResetConfiguration() override;
  ZOVIVogSheet_var GetSheet() override;
  HRESULT SetSheet(ZOVIVogSheet* iSheet) override;
  ZOVUnicodeString CellAsString(int iRow, int iColumn) override;
  ZOVUnicodeString GetFilePath() override { return _path; }
  void SetMode(int iMode) override { _mode = iMode; }
  int GetMode() override { return _mode; }
  void SetLinkedToFile(int iLinked) override { _linked = iLinked ? 1 : 0; }
  int IsLinkedToFile() override { return _linked; }
  HRESULT Associate(ZOVIVogParm* iParm, const ZOVUnicodeString& iHeading) override;
  HRESULT SetConfiguration(int iRow) override;
  int GetConfiguration() override { return _row; }
  void ForgetOutput(ZOVVogParmImpl* iParm) override;

 protected:
  ~ZOVVogDesignTable() override;
  bool Compute(std::string& oWhy) override;

 private:
  ZOVIVogSheet_var _sheet;
  std::vector<std::pair<ZOVVogParmImpl*, std::string>> _headings;  // column of each output
  std::string _path;
  int _mode = 0, _linked = 0, _row = 0;
};

// New objects of the engine (reference count 1, standalone: no container).
ZOVIParmManipulator* ZOVVogNewManipulator();
ZOVIVogList* ZOVVogNewList(const ZOVUnicodeString& iName);
ZOVIVogValue_var ZOVVogNewValue(ZOVBaseUnknown* iObject);
// A parameter of any type of the dictionary (Feature and List included), without value.
ZOVIVogParm_var ZOVVogNewEmptyParm(ZOVIVogType* iType, const ZOVUnicodeString& iName);
// A parameter of that type, valued iValue (a stored value: mm, degrees) or iText, member of
// iContainer when it is a spec container (else standalone); NULL_var for a value that is not of
// the type.
ZOVIVogParm_var ZOVVogNewParm(ZOVIVogType* iType, const ZOVUnicodeString& iName, double iValue,
                              const std::string* iText, ZOVBaseUnknown* iContainer);
// Makes a new spec object of the engine a member of the container when it is a spec container.
void ZOVVogAdopt(ZOVSpecObject* iObject, ZOVBaseUnknown* iContainer);
// The model (container) an object belongs to: its feature container for a spec object in one,
// the owner's for a literal parameter, else the object itself (its base object).
ZOVBaseUnknown* ZOVVogModelOf(ZOVBaseUnknown* iObject);
// The knowledge types of feature kinds and the instance declarations (ZOVKnwInstances.cpp).
ZOVIType_var ZOVKnwFindType(const ZOVUnicodeString& iName);
HRESULT ZOVKnwDeclareInstance(ZOVIType* iType, ZOVBaseUnknown* iInstance);

#endif
