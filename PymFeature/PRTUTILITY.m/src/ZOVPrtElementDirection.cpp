/*
 * Derives a direction from an element by decoding it into cells: a face gives its normal, an edge
 * its tangent at mid-parameter. On failure the caller's vector stays as it was.
 */
#include "ZOVPrtElementDirection.h"

#include "ZOVBRepDecode.h"
#include "ZOVISpecObject.h"
#include "ZOVGeoParams.h"
#include "ZOVTopology.h"

bool ZOVPrtDirectionOfElement(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iContext,
                              ZOVMathVector& oDirection) {
  ZOVListPtrZOVCell cells;
  if (!iElement || FAILED(ZOVBRepDecode(iElement.get(), iContext.get(), cells))) return false;
  bool found = false;
  ZOVMathVector direction;
  // Dimension 2 is tried before 1, so a face wins over an edge listed ahead of it.
  for (int pass = 2; pass >= 1 && !found; --pass)
    for (ZOVCell* c : cells) {
      if (found || c->GetDimension() != pass) continue;
      if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) {
        ZOVMathPoint p;
        ZOVSurParam param;
        if (FAILED(f->GetInnerPoint(p, &param))) continue;
        ZOVMathDirection n = f->EvalNormal(param, 1);
        direction = ZOVMathVector(n.GetX(), n.GetY(), n.GetZ());
        found = true;
      } else if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) {
        ZOVCrvParam a, b;
        e->GetVerticesParams(a, b);
        // Parameters 2 and 6 evaluate at 4. The derivative is not normalised.
        direction = e->EvalFirstDeriv(ZOVCrvParam(0.5 * (a.GetParam() + b.GetParam())), 1);
        found = true;
      }
    }
  for (ZOVCell* c : cells) c->Release();
  if (found) oDirection = direction;
  return found;
}
