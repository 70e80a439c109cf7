#ifndef ZOVCrvEval_h
#define ZOVCrvEval_h
// Evaluation of a curve at a parameter by command: what is computed (point, first derivative or
// both) and a local record the results are read from.
#include "ZOVGeometry.h"

// The curve an edge lies on, as edges give it (ZOVEdge::GetCurve).
typedef ZOVCurve ZOVEdgeCurve;

class ZOVCrvEvalCommand {
 public:
  // EvalUpToFirstDerivative: the point and the first derivative.
  enum Command { EvalPoint = 1, EvalFirstDerivative = 2, EvalUpToFirstDerivative = 3 };
};

class ZOVCrvEvalLocal {
 public:
  // What the last evaluation computed; a result not asked for stays null.
  void GetPoint(ZOVMathPoint& oPoint) const { oPoint = _point; }
  void GetFirstDeriv(ZOVMathVector& oDerivative) const { oDerivative = _derivative; }
  // Evaluates the curve at the parameter for the command; E_FAIL without curve (nothing computed).
  HRESULT Eval(const ZOVCurve* iCurve, const ZOVCrvParam& iParam, int iCommand) {
    _point = ZOVMathPoint();
    _derivative = ZOVMathVector();
    if (!iCurve) return E_FAIL;
    iCurve->Eval(iParam, (iCommand & ZOVCrvEvalCommand::EvalPoint) ? &_point : nullptr,
                 (iCommand & ZOVCrvEvalCommand::EvalFirstDerivative) ? &_derivative : nullptr);
    return S_OK;
  }

 private:
  ZOVMathPoint _point;
  ZOVMathVector _derivative;
};

#endif
