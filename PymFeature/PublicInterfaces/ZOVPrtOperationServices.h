#ifndef ZOVPrtOperationServices_h
#define ZOVPrtOperationServices_h
// Services of the boolean operations between bodies.
#include "ZOVIMechanicalFeature.h"
#include "ZOVIBasicTool.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVTopology.h"
#include "ZOVISpecObject.h"
#include "ZOVString.h"

// The boolean operation (a feature answering ZOVIPrtBooleanOperation) that consumes the body as
// its tool: the body's father when that is a boolean operation; else the first operation pointing
// at the body's result-out (or, without one, at the body itself) whose tool is the body. Empty when
// there is none, which ends the callers' climb from a body to the operations above it. Changes
// nothing and throws nothing.
ZOV_EXPORT ZOVISpecObject_var GetBooleanOperationOfSolidTool(const ZOVIMechanicalTool_var& iTool);
// Appends the shown, active boolean operations (in a shown body) that consume the body (its father
// when that is an operation, else the pointing operations from the last gathered to the first);
// E_FAIL when the list is empty afterwards.
ZOV_EXPORT HRESULT GetBooleanOperationsOnSolidTool(const ZOVIMechanicalTool_var& iTool,
                                                   ZOVListValZOVISpecObject_var& ioOperations);
// The outermost operation reached from the feature climbing through the bodies consumed by
// operations (the feature itself when none), up to the part or an ordered geometrical set;
// oLastTool is the last body met.
ZOV_EXPORT ZOVISpecObject_var GetUltimateSolidToolForBoolean(const ZOVISpecObject_var& iFeature,
                                                             ZOVISpecObject_var& oLastTool);

// Polarities of the two operands of an operation: 1 both PrtAdd, 2 PrtRemove then PrtAdd, 3 PrtAdd
// then PrtRemove, 4 both PrtRemove, 0 any other pair.
enum PolarityOfBothOperands { PolarityNone = 0, PolarityAddAdd = 1, PolarityRemoveAdd = 2, PolarityAddRemove = 3,
                              PolarityRemoveRemove = 4 };
ZOV_EXPORT PolarityOfBothOperands GetPolarityOfBothOperands(const ZOVUnicodeString& iFirst,
                                                            const ZOVUnicodeString& iSecond);
// The polarity the object's shape-feature properties give (empty without them).
ZOV_EXPORT ZOVUnicodeString GetPolarityOf(const ZOVBaseUnknown_var& iObject);
// The polarity of the body holding the feature (PrtAdd or PrtRemove, PrtAdd for any other);
// throws ZOVPrtInternalError "PrtInt5" (0x20005) for a feature without father. With the pattern
// rule, the body of a pattern of a user feature gives the polarity (GetPolarityOfFatherOfPatternOfUDF).
ZOV_EXPORT ZOVUnicodeString GetPolarityOfFirstOperand(const ZOVISpecObject_var& iFeature, bool iPatternRule = true);
// The tool's polarity, PrtAdd for any other than PrtAdd and PrtRemove.
ZOV_EXPORT ZOVUnicodeString GetPolarityOfSecondOperand(const ZOVISpecObject_var& iTool);
// True when the tool's polarity is PrtRemove.
ZOV_EXPORT bool CheckPolarity(const ZOVISpecObject_var& iTool);
// Whether a polarity check applies to the tool, from the first feature of the part's main body:
// a remove always, an assemble of this negative tool, an add of level 201 of this negative tool.
ZOV_EXPORT bool CheckBoolOperandPolarity(const ZOVISpecObject_var& iTool);
// The first active feature with a polarity among the shape features of the part's main body
// (oFeature, null when none); false when the main body has no shape feature.
ZOV_EXPORT bool RetrieveFirstFeatureInPartBody(const ZOVISpecObject_var& iTool, ZOVISpecObject_var& oFeature);
// True when the object's father is the part.
ZOV_EXPORT bool IsUnderPart(const ZOVISpecObject_var& iObject);
// Graphic state 0 when iValue is non-zero (1 otherwise), then the notifier told iValue; nothing
// without both interfaces.
ZOV_EXPORT void SetShowNoShowForFeature(const ZOVBaseUnknown_var& iFeature, int iValue);
// Hides the operation's tool body (a solid body in a solid body).
ZOV_EXPORT void ManageVisuStatusOfSecondOperand(const ZOVISpecObject_var& iOperation);
// Replaces the boolean operation by one of another type ("AddOperation", "RemoveOperation",
// "AssembleOperation", "TrimOperation") with the same tool, at the same place: every pointing moves
// to the new one and the old one is removed. Null when the object is no boolean operation or the
// type is unknown (nothing changed); "PrtInp10" (0x20001) for a trim of an operation without
// first operand body.
ZOV_EXPORT ZOVISpecObject_var ReplaceOperation(const ZOVISpecObject_var& iOperation, const ZOVString& iType);
// Empties the list attribute under the key (from its last entry to its first).
ZOV_EXPORT void RemoveSpecifiedFaces(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey);

// The polarity of the pattern's father when the feature's father is a pattern; else unchanged.
ZOV_EXPORT void GetPolarityOfFatherOfPatternOfUDF(const ZOVISpecObject_var& iFeature, ZOVUnicodeString& ioPolarity);
// True when the ancestor is among the object's fathers.
ZOV_EXPORT bool IsAggregatedBy(const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iAncestor);
// True for a hybrid body whose father is its part.
ZOV_EXPORT bool IsAnHybridBodyUnderPart(const ZOVISpecObject_var& iTool);
// True when B is A, or B's reference object is A or is a body whose operations' tools refer to A.
ZOV_EXPORT bool CheckReference(const ZOVISpecObject_var& iToolA, const ZOVISpecObject_var& iToolB);
// The first body up the chain of operations consuming the tool that no operation consumes
// (oFather: the last mechanical father met); null when the chain leaves the bodies.
ZOV_EXPORT ZOVIBasicTool_var GetMechanicalFatherTool(const ZOVIMechanicalTool_var& iTool,
                                                          ZOVIMechanicalFeature_var& oFather);
// Appends the operation's two operands (slave geometry by its master, only when that is a volume);
// E_FAIL when the list is empty afterwards.
ZOV_EXPORT HRESULT GetListOfInputFeatures(const ZOVISpecObject_var& iOperation, ZOVListValZOVBaseUnknown_var& ioFeatures);
// The geometrical element's result body; E_FAIL without element or when the query fails.
ZOV_EXPORT HRESULT RetrieveBodyFromSpec(const ZOVISpecObject_var& iObject, ZOVBody_var& oBody);
// Set for an operation outside a body whose two operands are volumes.
ZOV_EXPORT void IsBooleanOperationBetweenTwoVolumes(const ZOVISpecObject_var& iOperation, bool& oFlag);
// Set for a volume operation with a first operand not between two volumes, or for an operation in
// a body whose tool is a volume.
ZOV_EXPORT void IsBooleanOperationBetweenToolAndVolume(const ZOVISpecObject_var& iOperation, bool& oFlag);
// S_OK when the operation mixes a solid body and a hybrid body (hidden tool), or a geometrical set
// and a hybrid body held by its operation.
ZOV_EXPORT HRESULT IsBooleanOperationMixed(const ZOVISpecObject_var& iOperation);
// S_OK when the tool's show state is wrong: a free hybrid tool hidden, a solid tool shown.
ZOV_EXPORT HRESULT IsSecondOpDisplayIncorrect(const ZOVISpecObject_var& iOperation);
// Sets the tool's show state (solid hidden, hybrid shown with its operation) and redraws; S_OK.
ZOV_EXPORT HRESULT UpgradeBooleanSecondOpDisplay(const ZOVISpecObject_var& iOperation);
// Shows the tool of a mixed operation (taken out to its part when the operation holds it); S_OK.
ZOV_EXPORT HRESULT UpgradeMixedBooleanOperation(const ZOVISpecObject_var& iOperation);
// Whether a boolean operation in a hybrid body or an ordered set may stay there: S_OK when the
// highest public tool above it is ordered throughout (or the operation is not in such a tool); else
// E_FAIL and its tool is taken out to the target at that position (a hybrid tool under the target,
// shown in a body operation) and its operation shown again.
ZOV_EXPORT HRESULT CheckIfLinearityIsOk(const ZOVISpecObject_var& iOperation, const ZOVISpecObject_var& iTarget,
                                        int iPosition);
// oBothTools: the operation (not a volume operation) combines two bodies; oSameType: both solid
// bodies or both hybrid bodies.
ZOV_EXPORT void IsBooleanOperationBetweenToolsOfSameType(const ZOVISpecObject_var& iOperation, bool& oBothTools,
                                                         bool& oSameType);
// The live structure of the tool (its first such child), or the object itself when it is one.
ZOV_EXPORT bool RetrieveLSFeatureInTool(const ZOVISpecObject_var& iObject, ZOVISpecObject_var& oFeature);
// For a live structure, which dimensions (0 to 3) have a feature with a body; the answer of the
// query of dimension 3. E_FAIL for a null object or one that is no live structure.
ZOV_EXPORT HRESULT RetrieveDimensionOfLSFeatureInTool(const ZOVISpecObject_var& iObject, bool& oDim0, bool& oDim1,
                                                      bool& oDim2, bool& oDim3);

#endif
