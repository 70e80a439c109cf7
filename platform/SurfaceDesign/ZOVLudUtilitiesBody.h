#ifndef ZOVLudUtilitiesBody_h
#define ZOVLudUtilitiesBody_h
// Small readers of bodies' cells for the surface-design features.
#include "ZOVTopology.h"

class ZOVLudUtilitiesBody {
 public:
  // The coordinates of a vertex; E_FAIL (the point left as it was) without vertex.
  static HRESULT GetMathPointFromVertex(const ZOVVertex* iVertex, ZOVMathPoint& oPoint) {
    if (!iVertex) return E_FAIL;
    oPoint = iVertex->GetMathPoint();
    return S_OK;
  }
};

#endif
