#ifndef ZOVPrtOperationExt_h
#define ZOVPrtOperationExt_h
// Feature object of the boolean operations between bodies (add, assemble, intersect, remove,
// trim): their operands and tool, contexts and simplification mode, the operator runners of their
// builds and the editing of their tool. No builder: each subclass builds itself.
//
// First operand: in a volume operation (context 4) the body-out of the body named by the
// first-operand attribute, else the shape before the feature (its result-in). Second operand: the
// first entry of the tool list (a body stands for its result-out), else the second-operand
// attribute. Operand bodies are the first volume body each gives (null otherwise).
#include "ZOVIMechanicalTool.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVTopData;

class ZOVPrtOperationExt : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtOperationExt();
  ~ZOVPrtOperationExt() override;

  // --- ZOVIPrtBooleanOperation
  ZOVISpecObject_var GetTool();
  ZOVBody_var GetFirstOperandBody();
  ZOVBody_var GetSecondOperandBody();
  ZOVISpecObject_var GetFirstOperand();
  ZOVISpecObject_var GetSecondOperand();
  virtual void GetTrimFaces(const ZOVUnicodeString& iKind, ZOVListValZOVISpecObject_var& ioFaces);
  HRESULT GetOperands(ZOVListValZOVBaseUnknown_var& ioOperands);
  HRESULT SetFirstOperand(const ZOVISpecObject_var& iOperand);
  HRESULT SetTool(const ZOVISpecObject_var& iTool);
  HRESULT SwapOperands();
  virtual int GetContext();

  // --- ZOVIBooleanOperation
  HRESULT NotifyToolReplaced(const ZOVBaseUnknown_var& iObject);
  int GetCreateContext();
  int SetCreateContext(int iContext);
  ZOVISpecObject_var GetFirstOperandOrBody();
  ZOVISpecObject_var GetToolBody();
  HRESULT SetToolAndTake(const ZOVBaseUnknown_var& iTool, unsigned char iTake);
  bool IsUnderThinPart();

  // --- ZOVIBooleanSimplification
  HRESULT SetSimplificationMode(int iMode);
  HRESULT GetSimplificationMode(int& oMode);

  // Tool state: a released tool is shown again (and given back to its part when the operation
  // held it); a taken one is hidden (and held by the operation when both are hybrid).
  virtual HRESULT ReleaseTool(const ZOVBaseUnknown_var& iTool);
  virtual HRESULT TakeTool(const ZOVBaseUnknown_var& iTool);


  // The shape-only build computes nothing.
  int BuildShape() override;

  // The master of slave geometry (else the object itself).
  static ZOVISpecObject_var MasterOf(const ZOVISpecObject_var& iObject);
  // 1 when the object's 3D behaviour reports a volume, 0 when it reports none, -1 without behaviour.
  static int VolumeTest(const ZOVBaseUnknown_var& iObject);

 protected:
  // --- runners: each makes the topological data (handed out, owned by the caller) with the
  // feature's configuration and the journal of its report; null result when the operator gives none.
  ZOVBody* RunDynamicBoolean(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iFirst, ZOVBody* iSecond,
                             int iType, int iStoreConfiguration, int iFastRun);
  ZOVBody* RunUnion(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond, ZOVTopData*& oTopData, int iFastRun);
  ZOVBody* RunRemoval(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond, ZOVTopData*& oTopData, int iFastRun);
  // Throws ZOVPrtInputError "PrtInp5" (0x20001) without result; an operator's empty result counts
  // as none.
  ZOVBody* RunIntersection(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond, ZOVTopData*& oTopData,
                           int iFastRun);
  // A copy of the body named as the feature's result; throws "PrtInt5" when none could be made.
  ZOVBody* CopyOperandBody(ZOVGeoFactory* iFactory, ZOVBody* iBody, ZOVTopData*& oTopData);

  // The part's geometry factory (borrowed), or null.
  ZOVGeoFactory* GeometryFactory();
  // The spec object's attribute access, or empty.
  // The first volume body of an operand feature, or null.
  static ZOVBody_var VolumeBodyOf(const ZOVISpecObject_var& iOperand);

  int _volumeOperands = 0;

 private:
  ZOVBody* RunTyped(ZOVGeoFactory* iFactory, ZOVBody* iFirst, ZOVBody* iSecond, int iType, ZOVTopData*& oTopData,
                    int iFastRun);
};

#endif
