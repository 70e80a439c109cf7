#ifndef ZOVPrtAxis1_h
#define ZOVPrtAxis1_h
// Origin, direction, direction element and reversal of an axis sub-feature ("Axis1"), computed on
// demand from its attributes: Axis1OX/OY/OZ (origin, stored when OX has a value), Axis1Direction
// (the direction element) and Axis1Rev (the reversal flag). A Direction sub-feature and a B-rep
// reference used as the direction element are aggregated under the axis; any other element is
// only referenced.
#include "ZOVClassMacros.h"
#include "ZOVIPrtAxis1.h"

class ZOV_EXPORT ZOVPrtAxis1 : public virtual ZOVIPrtAxis1 {
  ZOVDeclareClass;

 public:
  ZOVPrtAxis1();
  ~ZOVPrtAxis1() override;

  ZOVMathPoint GetOrigin(ZOVMathPoint& oOrigin) override;
  HRESULT SetOrigin(const ZOVMathPoint& iOrigin) override;
  ZOVMathVector GetDirection(ZOVMathVector& oDirection) override;
  ZOVISpecObject_var GetDirectionElement(ZOVISpecObject_var& oElement) override;
  HRESULT SetDirectionElement(const ZOVISpecObject_var& iElement) override;
  HRESULT SetDirection(const ZOVMathVector& iDirection) override;
  int IsReversed() override;
  HRESULT Reverse() override;
  int GetReverseFlag() override;
  HRESULT SetReverseFlag(int iFlag) override;

 private:
  // The axis's attribute access; throws the host's null-pointer error without one.
  ZOVISpecAttrAccess_var Access();
  // The object held under Axis1Direction, or null.
  ZOVISpecObject_var HeldElement();
  // The direction of an element, before the reversal.
  ZOVMathVector DirectionOf(const ZOVISpecObject_var& iElement, double iFactor);
};

#endif
