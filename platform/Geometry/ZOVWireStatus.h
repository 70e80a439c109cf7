#ifndef ZOVWireStatus_h
#define ZOVWireStatus_h
// What a wire (a domain of edges) is at its ends: first and last points, unit tangents along the
// wire there (an edge run against the wire turned over).
#include "ZOVTopology.h"

class ZOVWireStatus {
 public:
  explicit ZOVWireStatus(ZOVDomain* iDomain) : _domain(iDomain) {}
  // E_FAIL (output untouched) for a domain without edge.
  HRESULT GetFirstTangent(ZOVMathVector& oTangent) const { return End(1, nullptr, &oTangent); }
  HRESULT GetLastTangent(ZOVMathVector& oTangent) const { return End(0, nullptr, &oTangent); }
  HRESULT GetFirstPoint(ZOVMathPoint& oPoint) const { return End(1, &oPoint, nullptr); }
  HRESULT GetLastPoint(ZOVMathPoint& oPoint) const { return End(0, &oPoint, nullptr); }

 private:
  HRESULT End(int iFirst, ZOVMathPoint* oPoint, ZOVMathVector* oTangent) const {
    const int n = _domain ? _domain->GetNbCells() : 0;
    short orientation = 1;
    auto* edge = n > 0 ? dynamic_cast<ZOVEdge*>(_domain->GetCell(iFirst ? 1 : n, &orientation)) : nullptr;
    if (!edge) return E_FAIL;
    ZOVCrvParam start, end;
    edge->GetVerticesParams(start, end);
    // The wire's end on this edge: its start along the wire.
    const bool atEdgeStart = (iFirst != 0) == (orientation != -1);
    const ZOVCrvParam& at = atEdgeStart ? start : end;
    if (oPoint) *oPoint = edge->EvalPoint(at);
    if (oTangent) {
      ZOVMathVector t = edge->EvalFirstDeriv(at, 1);
      *oTangent = orientation == -1 ? -t : t;
    }
    return S_OK;
  }
  ZOVDomain* _domain;
};

#endif
