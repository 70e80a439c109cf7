#ifndef ZOVIMmrApplicativeOperands_h
#define ZOVIMmrApplicativeOperands_h
// The operands a feature combines, as the mechanical modeler's update analysis sees them: which
// features it really uses, by role, and which of them it computes.
#include "ZOVClassMacros.h"
#include "ZOVIMfBRep.h"
#include "ZOVISpecObject.h"
#include "ZOVSpecTypes.h"

// Where the per-edge operand lists read the faces beside the edge: MfIE_Current in the result the
// edge's body holds now (the feature leaving the edge's feature in the current context), any other
// value in the edge's own feature's result.
enum ZOVMmrIntersectionEdgeMode { MfIE_Own = 0, MfIE_Current = 1 };

#define ZOVIMmrApplicativeOperands_OPS(X)                                                                  \
  /* Appends the features the feature really uses as operands. */                                         \
  X(HRESULT, GetApplicativeOperands, (ZOVListValZOVISpecObject_var & ioOperands), (ioOperands))           \
  /* Appends the first operands and the second operands (a null entry for a missing one). */              \
  X(HRESULT, GetOperandsByRole, (ZOVListValZOVISpecObject_var & ioFirst, ZOVListValZOVISpecObject_var & ioSecond), \
    (ioFirst, ioSecond))                                                                                  \
  /* The operands by role that make the cells at an edge access: with a featurize mode holding an   \
     intersection (MfFeaturizeIntersection, ZOVIFeaturize.h), the first and the second operands that  \
     contribute to a face beside the edge (read as the mode MfIE_... says); with any other mode all of  \
     them. Null operands are skipped. E_INVALIDARG for no edge access. */                              \
  X(HRESULT, GetEdgeOperandsByRole,                                                                      \
    (const ZOVIBRepAccess_var& iEdge, int iFeaturizeMode, int iIntersectionEdgeMode,                      \
     ZOVListValZOVISpecObject_var& ioFirst, ZOVListValZOVISpecObject_var& ioSecond),                       \
    (iEdge, iFeaturizeMode, iIntersectionEdgeMode, ioFirst, ioSecond))                                   \
  /* 0: operands resolved as features; 1: as their results. */                                            \
  X(HRESULT, GetFeatureResolutionMode, (int& oMode), (oMode))                                             \
  /* Appends the operands the feature's build computes. */                                                \
  X(HRESULT, GetOperandsToCompute, (ZOVListValZOVISpecObject_var & ioOperands), (ioOperands))             \
  /* Appends the operands whose results the feature intersects: all of them, those meeting one operand,   \
     those meeting one of a list. */                                                                      \
  X(HRESULT, GetIntersectedOperands, (ZOVListValZOVISpecObject_var & ioOperands), (ioOperands))           \
  X(HRESULT, GetIntersectedOperands, (const ZOVISpecObject_var& iOperand, ZOVListValZOVISpecObject_var& ioOperands), \
    (iOperand, ioOperands))                                                                               \
  X(HRESULT, GetIntersectedOperands,                                                                      \
    (const ZOVListValZOVISpecObject_var& iOperands, ZOVListValZOVISpecObject_var& ioOperands), (iOperands, ioOperands))
#define ZOVIMmrApplicativeOperands_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmrApplicativeOperands_OPS(X)
ZOVDeclareInterface(ZOVIMmrApplicativeOperands, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmrApplicativeOperands_OPS,
                    "")

// The host's adapter: operands resolved as features, computed as they are used; none intersected.
class ZOV_EXPORT ZOVMmrApplicativeOperandsAdap : public virtual ZOVIMmrApplicativeOperands {
  ZOVDeclareClass;

 public:
  HRESULT GetApplicativeOperands(ZOVListValZOVISpecObject_var&) override { return S_OK; }
  HRESULT GetOperandsByRole(ZOVListValZOVISpecObject_var&, ZOVListValZOVISpecObject_var&) override { return S_OK; }
  HRESULT GetEdgeOperandsByRole(const ZOVIBRepAccess_var& iEdge, int iFeaturizeMode, int iIntersectionEdgeMode,
                                ZOVListValZOVISpecObject_var& ioFirst, ZOVListValZOVISpecObject_var& ioSecond) override;
  HRESULT GetFeatureResolutionMode(int& oMode) override;
  HRESULT GetOperandsToCompute(ZOVListValZOVISpecObject_var& ioOperands) override;
  HRESULT GetIntersectedOperands(ZOVListValZOVISpecObject_var&) override { return S_OK; }
  HRESULT GetIntersectedOperands(const ZOVISpecObject_var&, ZOVListValZOVISpecObject_var&) override { return S_OK; }
  HRESULT GetIntersectedOperands(const ZOVListValZOVISpecObject_var&, ZOVListValZOVISpecObject_var&) override {
    return S_OK;
  }
};

#endif
