// Supplies default answers about the operands of a feature and sorts out which operands matter at
// an edge. By default a mechanical feature is its own single operand, and the operands to compute
// are the applicative ones. For an edge, GetEdgeOperandsByRole takes the operands by role,
// collects the faces beside the edge when the mode asks for it, and keeps the operands that
// contribute to at least one of those faces.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The host's adapters of operands and of graphic-property delegation.
#include <vector>

#include "ZOVIMmiVisPropertiesDelegation.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVBRepDecode.h"
#include "ZOVIFeaturize.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfProcReportErrors.h"

ZOVImplementAbstractClass(ZOVMmrApplicativeOperandsAdap, BOAImplementation, ZOVIMmrApplicativeOperands, nullptr);
ZOVImplementAbstractClass(ZOVMmrVisPropertiesDelegationForGeometricalElement, BOAImplementation,
                          ZOVIMmiVisPropertiesDelegation, nullptr);
ZOVImplementAbstractClass(ZOVMmrVisPropertiesFederatorAdapter, BOAImplementation, ZOVIMmiVisPropertiesFederator,
                          nullptr);

// Every mechanical feature answers the interface; one that combines no other feature is its own
// applicative operand. Features that combine others (booleans) bind their own implementation.
class ZOVMfMechanicalApplicativeOperands : public ZOVMmrApplicativeOperandsAdap {
  ZOVDeclareClass;

 public:
  HRESULT GetApplicativeOperands(ZOVListValZOVISpecObject_var& ioOperands) override {
    ZOVISpecObject_var self(GetImpl());
    if (self) ioOperands.Append(self);
    return S_OK;
  }
};
ZOVImplementClassExtending(ZOVMfMechanicalApplicativeOperands, BOAImplementation, ZOVMmrApplicativeOperandsAdap,
                           "MechanicalFeature");
ZOVImplementBOA(ZOVIMmrApplicativeOperands, ZOVMfMechanicalApplicativeOperands);

HRESULT ZOVMmrApplicativeOperandsAdap::GetFeatureResolutionMode(int& oMode) {
  oMode = 0;
  return S_OK;
}

HRESULT ZOVMmrApplicativeOperandsAdap::GetOperandsToCompute(ZOVListValZOVISpecObject_var& ioOperands) {
  // The call is virtual, so a type that overrides GetApplicativeOperands changes this answer as
  // well.
  return GetApplicativeOperands(ioOperands);
}

namespace {

// The faces beside the edge access's cells, decoded on the feature whose result holds them.
std::vector<ZOVIBRepAccess_var> FacesBeside(const ZOVIBRepAccess_var& iEdge, int iIntersectionEdgeMode) {
  std::vector<ZOVIBRepAccess_var> faces;
  ZOVISpecObject_var feature = iEdge->GetFeature();
  ZOVListValZOVBaseUnknown_var edges;
  edges.Append(ZOVBaseUnknown_var(iEdge.get()));
  // In this mode the edge is looked up again on the feature currently carrying the result. When no
  // related access is found there, the search stays with the original edge and feature.
  if (iIntersectionEdgeMode == MfIE_Current)
    if (ZOVIShapeInOutAccess_var io = ZOVIShapeInOutAccess_var(feature.get()))
      if (ZOVISpecObject_var out = io->GetFeatureOutOnCurrentContext())
        if (out != feature) {
          ZOVListValZOVBaseUnknown_var now;
          if (iEdge->GetRelatedAccesses(out, 0, now) > 0) {
            // Edges and feature change together, because the faces below must be decoded on the
            // feature whose result holds their cells.
            edges = now;
            feature = out;
          }
        }
  for (int i = 1; i <= edges.Size(); ++i) {
    ZOVIBRepAccess_var edge(edges[i].get());
    ZOVListPtrZOVCell cells;
    if (!edge || FAILED(edge->GetCells(cells))) {
      // A failed call may have filled part of the list, so those references are given back too.
      for (ZOVCell* c : cells) c->Release();
      continue;
    }
    for (ZOVCell* c : cells) {
      ZOVListPtrZOVCell beside;
      c->GetBoundedCells(beside);
      for (ZOVCell* f : beside) {
        ZOVIBRepAccess_var face;
        // A face that cannot be decoded is left out and its error flushed; the other faces are
        // still collected.
        ZOVTry { face = ZOVBRepDecode(f, feature.get()); }
        ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
        ZOVEndTry;
        // A face met from two edge cells is listed twice, which does no harm as callers merely
        // look for one contribution.
        if (face) faces.push_back(face);
      }
      c->Release();
    }
  }
  return faces;
}

void AppendContributing(const ZOVListValZOVISpecObject_var& iOperands, const std::vector<ZOVIBRepAccess_var>* iFaces,
                        ZOVListValZOVISpecObject_var& ioKept) {
  for (int i = 1; i <= iOperands.Size(); ++i) {
    const ZOVISpecObject_var& operand = iOperands[i];
    if (!operand) continue;
    // A null face list means no filter, so every operand that is not null is kept; an empty list
    // keeps none.
    bool contributes = !iFaces;
    if (iFaces)
      for (const ZOVIBRepAccess_var& face : *iFaces) {
        ZOVListValZOVUnicodeString names;
        if (face->GetContributions(operand, names) > 0) {
          contributes = true;
          break;
        }
      }
    if (contributes) ioKept.Append(operand);
  }
}

}  // namespace

HRESULT ZOVMmrApplicativeOperandsAdap::GetEdgeOperandsByRole(const ZOVIBRepAccess_var& iEdge, int iFeaturizeMode,
                                                             int iIntersectionEdgeMode,
                                                             ZOVListValZOVISpecObject_var& ioFirst,
                                                             ZOVListValZOVISpecObject_var& ioSecond) {
  if (!iEdge) return E_INVALIDARG;
  // Local lists keep the caller's two lists untouched when GetOperandsByRole fails.
  ZOVListValZOVISpecObject_var first, second;
  HRESULT rc = GetOperandsByRole(first, second);
  if (FAILED(rc)) return rc;
  std::vector<ZOVIBRepAccess_var> faces;
  // Tests for any of the intersection bits, so other bits of the mode have no influence here.
  const bool atEdge = (iFeaturizeMode & MfFeaturizeAnyIntersection) != 0;
  if (atEdge) faces = FacesBeside(iEdge, iIntersectionEdgeMode);
  AppendContributing(first, atEdge ? &faces : nullptr, ioFirst);
  AppendContributing(second, atEdge ? &faces : nullptr, ioSecond);
  return S_OK;
}
