#ifndef ZOVTopOperatorErrors_h
#define ZOVTopOperatorErrors_h
// Errors of the topological operators, from the catalog "ZOVTopologicalOperators": a message key, an
// identifier, and diagnoses whose names (such as "TopOpInAllTopo_ERR_7505") tell the case; the error's
// name (GetErrorName) is the first diagnosis's name.
//   ZOVBasicTopInputError  the base of the two input errors below
//   ZOVTopOpInError   bad input (a self-crossing wire, an empty profile, a limit not reached, ...)
//   ZOVTopOpIntError  the underlying modeller failed on input that looked valid
//   ZOVTopObInError   an input object of a kind the operator does not accept
//   ZOVTopObjInternalError  a topological object broke inside the modeller (a frozen, locked or
//                     incompatible shape met while the operator worked on it)
// and, outside the operators' catalog, ZOVRoxInputError: the geometric modeller's own input errors
// (catalog "ZOVGeometricModeler"), such as an interrupted operator (110, "MathInteruptedOperator_ERR_110").
#include "ZOVError.h"
#include "ZOVTopology.h"

// One diagnosis: its name and the bodies and cells where it was found (one reference held on each).
class ZOV_EXPORT ZOVRoxDiagnosis {
 public:
  explicit ZOVRoxDiagnosis(const char* iName);
  ~ZOVRoxDiagnosis();
  ZOVRoxDiagnosis(const ZOVRoxDiagnosis&) = delete;
  ZOVRoxDiagnosis& operator=(const ZOVRoxDiagnosis&) = delete;
  const char* GetName() const { return _name.c_str(); }
  // The catalog's message of the name's key (the name before "_ERR_"), and its advice (the key's
  // ".Advice" message); empty when the catalog has none.
  ZOVUnicodeString GetNLSDiagnostic() const;
  ZOVUnicodeString GetNLSAdvice() const;
  void AddLocation(ZOVGeometry* iObject);
  // The bodies, and the cells, of the location (appended).
  void GetLocation(ZOVListPtrZOVBody& oBodies) const;
  void GetLocation(ZOVListPtrZOVCell& oCells) const;
  // The bodies of the location become those given (each held); its cells stay.
  void SetLocation(const ZOVListPtrZOVBody& iBodies);

 private:
  std::string _name;
  ZOVListPtrZOVGeometry _where;
};
typedef ZOVListPtr<ZOVRoxDiagnosis> ZOVListPtrZOVRoxDiagnosis;

class ZOV_EXPORT ZOVOperatorError : public ZOVError {
  ZOVDeclareError(ZOVOperatorError, ZOVError)
 public:
  ZOVOperatorError(long iId, const char* iMsgKey, const char* iDiagnosis);
  ~ZOVOperatorError() override;
  // Its diagnoses (owned by the error); iFlag is accepted for compatibility.
  const ZOVListPtrZOVRoxDiagnosis* GetDiagnosisList(int iFlag = 0) const { return &_diagnoses; }
  // Adds a diagnosis (taken over); the first names the error.
  ZOVRoxDiagnosis* AddDiagnosis(ZOVRoxDiagnosis* iDiagnosis);

 private:
  ZOVListPtrZOVRoxDiagnosis _diagnoses;
};

// An input the topology's operators refuse (the input's fault, not theirs).
class ZOV_EXPORT ZOVBasicTopInputError : public ZOVOperatorError {
  ZOVDeclareError(ZOVBasicTopInputError, ZOVOperatorError)
 public:
  ZOVBasicTopInputError(long iId, const char* iMsgKey, const char* iDiagnosis)
      : ZOVOperatorError(iId, iMsgKey, iDiagnosis) {}
};

class ZOV_EXPORT ZOVTopOpInError : public ZOVBasicTopInputError {
  ZOVDeclareError(ZOVTopOpInError, ZOVBasicTopInputError)
 public:
  ZOVTopOpInError(long iId, const char* iMsgKey, const char* iDiagnosis)
      : ZOVBasicTopInputError(iId, iMsgKey, iDiagnosis) {}
};

class ZOV_EXPORT ZOVTopOpIntError : public ZOVOperatorError {
  ZOVDeclareError(ZOVTopOpIntError, ZOVOperatorError)
 public:
  ZOVTopOpIntError(long iId, const char* iMsgKey, const char* iDiagnosis) : ZOVOperatorError(iId, iMsgKey, iDiagnosis) {}
};

class ZOV_EXPORT ZOVTopObInError : public ZOVBasicTopInputError {
  ZOVDeclareError(ZOVTopObInError, ZOVBasicTopInputError)
 public:
  ZOVTopObInError(long iId, const char* iMsgKey, const char* iDiagnosis)
      : ZOVBasicTopInputError(iId, iMsgKey, iDiagnosis) {}
};

class ZOV_EXPORT ZOVTopObjInternalError : public ZOVOperatorError {
  ZOVDeclareError(ZOVTopObjInternalError, ZOVOperatorError)
 public:
  ZOVTopObjInternalError(long iId, const char* iMsgKey, const char* iDiagnosis)
      : ZOVOperatorError(iId, iMsgKey, iDiagnosis) {}
};

// An input error of the geometric modeller; its name (GetErrorName) is the diagnosis given.
class ZOV_EXPORT ZOVRoxInputError : public ZOVError {
  ZOVDeclareError(ZOVRoxInputError, ZOVError)
 public:
  ZOVRoxInputError(long iId, const char* iMsgKey, const char* iName);
};

// The operator errors raised by this platform: identifier, message key, diagnosis name. Their texts are
// in resources/msgcatalog/ZOVTopologicalOperators.nls.
struct ZOVTopErrorCode {
  long id;
  const char* key;
  const char* diagnosis;
};
namespace ZOVTopErrors {
// Input errors (ZOVTopOpInError).
constexpr ZOVTopErrorCode NullInput = {7001, "TopOpInNullInput", "TopOpInNullInput_ERR_7001"};
constexpr ZOVTopErrorCode EmptyProfile = {7002, "TopOpInEmptyProfile", "TopOpInPrismEmptyProfile_ERR_7002"};
constexpr ZOVTopErrorCode WireSelfCrossing = {7003, "TopOpInWireSelfCrossing", "TopOpInShellWireAutoCrossing_ERR_7003"};
constexpr ZOVTopErrorCode WireNotClosed = {7004, "TopOpInWireNotClosed", "TopOpInShellWireNotClosed_ERR_7004"};
constexpr ZOVTopErrorCode WireNotPlanar = {7005, "TopOpInWireNotPlanar", "TopOpInShellWireNotPlanar_ERR_7005"};
constexpr ZOVTopErrorCode NullDirection = {7006, "TopOpInNullDirection", "TopOpInPrismNullDirection_ERR_7006"};
constexpr ZOVTopErrorCode EmptyPrism = {7007, "TopOpInEmptyPrism", "TopOpInPrismEmptyLength_ERR_7007"};
constexpr ZOVTopErrorCode DirectionInProfilePlane = {7008, "TopOpInDirectionInProfilePlane", "TopOpInPrismDirectionInPlane_ERR_7008"};
constexpr ZOVTopErrorCode LimitNotReached = {7009, "TopOpInLimitNotReached", "TopOpInPrismLimitNotReached_ERR_7009"};
constexpr ZOVTopErrorCode NoCurrentSolid = {7010, "TopOpInNoCurrentSolid", "TopOpInPrismNoCurrentSolid_ERR_7010"};
constexpr ZOVTopErrorCode OpenWireNeedsThin = {7011, "TopOpInOpenProfile", "TopOpInPrismOpenProfile_ERR_7011"};
constexpr ZOVTopErrorCode ThinThickness = {7012, "TopOpInThinThickness", "TopOpInPrismThinThickness_ERR_7012"};
constexpr ZOVTopErrorCode BadLimit = {7013, "TopOpInBadLimit", "TopOpInPrismBadLimit_ERR_7013"};
constexpr ZOVTopErrorCode BooleanType = {7014, "TopOpInBooleanType", "TopOpInBooleanType_ERR_7014"};
constexpr ZOVTopErrorCode EmptyResult = {7505, "TopOpInEmptyResult", "TopOpInAllTopo_ERR_7505"};
constexpr ZOVTopErrorCode SingularTransformation = {7016, "TopOpInSingularTransformation", "TopOpInTransfoSingular_ERR_7016"};
constexpr ZOVTopErrorCode FlattenedBody = {7041, "TopOpInFlattenedBody", "TopOpInTransfoFlattened_ERR_7041"};
constexpr ZOVTopErrorCode BeyondExtent = {7042, "TopOpInBeyondExtent", "TopOpInTransfoBeyondExtent_ERR_7042"};
constexpr ZOVTopErrorCode NoSupport = {7017, "TopOpInNoSupport", "TopOpInShellNoSupport_ERR_7017"};
constexpr ZOVTopErrorCode WireNotOnSupport = {7018, "TopOpInNotLyingOn", "TopOpInShellWireNotOnSupport_ERR_7018"};
constexpr ZOVTopErrorCode EmptyWire = {7019, "TopOpInEmptyWire", "TopOpInWireNoEdge_ERR_7019"};
constexpr ZOVTopErrorCode NotASolid = {7020, "TopOpInNotASolid", "TopOpInBodyNotASolid_ERR_7020"};
constexpr ZOVTopErrorCode EmptyRevolution = {7021, "TopOpInEmptyRevolution", "TopOpInRevolEmptyAngle_ERR_7021"};
constexpr ZOVTopErrorCode OpenEndsAmbiguous = {7022, "TopOpInOpenEnds", "TopOpInRevolOpenEnds_ERR_7022"};
constexpr ZOVTopErrorCode AxisProfileIntersection = {7024, "TopOpInAxisProfileIntersection", "TopOpInRevolAxisProfile_ERR_7024"};
constexpr ZOVTopErrorCode PatternNoInstance = {7023, "TopOpInPatternNoInstance", "TopOpInPatternNoInstance_ERR_7023"};
constexpr ZOVTopErrorCode PatternInfoCount = {7024, "TopOpInPatternInfoCount", "TopOpInPatternInfoCount_ERR_7024"};
constexpr ZOVTopErrorCode SweepTwisted = {7027, "TopOpInSweepTwisted", "TopOpInSweepTwisted_ERR_7027"};
constexpr ZOVTopErrorCode EmptyPath = {7028, "TopOpInEmptyPath", "TopOpInSweepEmptyPath_ERR_7028"};
constexpr ZOVTopErrorCode OpenWireNotClosed = {7029, "TopOpInOpenWireNotClosed", "TopOpInPrismOpenWireNotClosed_ERR_7029"};
constexpr ZOVTopErrorCode ShellFaceNotOffsetable = {7030, "TopOpInShellFaceNotOffsetable", "TopOpInShellFaceNotOffsetable_ERR_7030"};
constexpr ZOVTopErrorCode FilletNotMade = {6101, "TopOpInFilletNotMade", "TopOpInFilletNotMade_ERR_6101"};
constexpr ZOVTopErrorCode FilletEdgeTwoRadii = {6102, "TopOpInFilletEdgeTwoRadii", "TopOpInFilletEdgeTwoRadii_ERR_6102"};
constexpr ZOVTopErrorCode FilletNoRibbon = {6103, "TopOpInFilletNoRibbon", "TopOpInFilletNoRibbon_ERR_6103"};
// A variable ribbon given two radii at one place of an edge.
constexpr ZOVTopErrorCode VariableFilletIncoherentSpecs = {6109, "TopOpInVariableFilletIncoherentSpecs",
                                                           "TopOpInVariableFilletIncoherentSpecs_ERR_6109"};
// A corner where fillets meet: the fillet not carried up to it (track), or its blend not made (surface).
constexpr ZOVTopErrorCode VertexBlendTrack = {6130, "TopOpInVertexBlendTrackCreation", "TopOpInVertexBlendTrackCreation_ERR_6130"};
constexpr ZOVTopErrorCode VertexBlendSurface = {6131, "TopOpInVertexBlendSurfaceCreation", "TopOpInVertexBlendSurfaceCreation_ERR_6131"};
constexpr ZOVTopErrorCode ChamferNotMade = {6111, "TopOpInChamferNotMade", "TopOpInChamferNotMade_ERR_6111"};
constexpr ZOVTopErrorCode ChamferBadRibbon = {6113, "TopOpInChamferBadRibbon", "TopOpInChamferBadRibbon_ERR_6113"};
constexpr ZOVTopErrorCode DraftNotMade = {6121, "TopOpInDraftNotMade", "TopOpInDraftNotMade_ERR_6121"};
constexpr ZOVTopErrorCode DraftBadInput = {6123, "TopOpInDraftBadInput", "TopOpInDraftBadInput_ERR_6123"};
constexpr ZOVTopErrorCode LoftSections = {6141, "TopOpInLoftSections", "TopOpInLoftSections_ERR_6141"};
constexpr ZOVTopErrorCode LoftNotSolid = {6142, "TopOpInLoftNotSolid", "TopOpInLoftNotSolid_ERR_6142"};
constexpr ZOVTopErrorCode TrimSewFaceToReplaceInResult = {6178, "TopOpInTrimSewFaceToReplaceInResult", "TopOpInTrimSewFaceToReplaceInResult_ERR_6178"};
constexpr ZOVTopErrorCode SewSkinDoesNotCut = {6179, "TopOpInSewSkinDoesNotCut", "TopOpInSewSkinDoesNotCut_ERR_6179"};
// Warnings (ZOVTopOpInError kept by the operator, GetWarnings): the run went on.
constexpr ZOVTopErrorCode SkinBeyondSurface = {7031, "TopOpWarnSkinBeyondSurface", "TopOpWarnSkinBeyondSurface_WRN_7031"};
// Object input errors (ZOVTopObInError).
constexpr ZOVTopErrorCode MixPolyExactInputs = {7601, "TopObInMixPolyExactInputs", "TopObInMixPolyExactInputs_ERR_7601"};
constexpr ZOVTopErrorCode NotClosedSkin = {6851, "TopOpInNotClosedSkin", "TopOpInCloseNotClosed_ERR_6851"};
// Internal errors (ZOVTopOpIntError); the modeller's own report is the message's parameter.
constexpr ZOVTopErrorCode ModellerFailure = {9001, "TopOpIntModellerFailure", "TopOpIntModellerFailure_ERR_9001"};
constexpr ZOVTopErrorCode InvalidResult = {9002, "TopOpIntInvalidResult", "TopOpIntInvalidResult_ERR_9002"};
constexpr ZOVTopErrorCode FilletFailure = {28, "TopOpIntFilletFailure", "TopOpIntFilletFailure_ERR_28"};
// Object internal errors (ZOVTopObjInternalError).
constexpr ZOVTopErrorCode ObjectBroken = {9101, "TopObjIntObjectBroken", "TopObjIntObjectBroken_ERR_9101"};
// The geometric modeller's input errors (ZOVRoxInputError, catalog "ZOVGeometricModeler").
constexpr ZOVTopErrorCode InterruptedOperator = {110, "MathInteruptedOperator", "MathInteruptedOperator_ERR_110"};
}  // namespace ZOVTopErrors

// New errors of a code, with optional message parameters (one reference, to be thrown or flushed).
ZOV_EXPORT ZOVTopOpInError* ZOVNewTopOpInError(const ZOVTopErrorCode& iCode, const char* iParam1 = nullptr,
                                                const char* iParam2 = nullptr);
ZOV_EXPORT ZOVTopOpIntError* ZOVNewTopOpIntError(const ZOVTopErrorCode& iCode, const char* iParam1 = nullptr);
ZOV_EXPORT ZOVTopObInError* ZOVNewTopObInError(const ZOVTopErrorCode& iCode, const char* iParam1 = nullptr);
ZOV_EXPORT ZOVTopObjInternalError* ZOVNewTopObjInternalError(const ZOVTopErrorCode& iCode, const char* iParam1 = nullptr);
ZOV_EXPORT ZOVRoxInputError* ZOVNewRoxInputError(const ZOVTopErrorCode& iCode);

// The host's request to stop the operators (its interrupt): while it is set, an operator's run ends with
// ZOVRoxInputError 110 ("MathInteruptedOperator_ERR_110") and leaves no result. Cleared by the host.
ZOV_EXPORT void ZOVSetOperatorInterrupt(bool iInterrupt);
ZOV_EXPORT bool ZOVIsOperatorInterrupted();

#endif
