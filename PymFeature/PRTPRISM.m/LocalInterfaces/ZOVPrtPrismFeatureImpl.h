#ifndef ZOVPrtPrismFeatureImpl_h
#define ZOVPrtPrismFeatureImpl_h
// What the pad's and the pocket's feature objects share: the prism operations of ZOVIPrism handed
// to their builder (ZOVPrtPrism), with the argument filters of the interface, and the preview.
// Without a builder a setter does nothing and a getter answers its default. No field, no
// meta-class: the pad and the pocket register themselves.
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtPrism.h"

class ZOVPrtPrismFeatureImpl : public ZOVPrtFormShapeImpl {
 public:
  ZOVPrtPrismFeatureImpl();
  ~ZOVPrtPrismFeatureImpl() override;

  // --- ZOVIPrism
  HRESULT SetProfileElement(const ZOVISpecObject_var& iElement);
  HRESULT SetSymmetric(int iSymmetric);  // 0 or 1
  HRESULT SetSide(int iSide);            // -1 or 1
  HRESULT SetOuter(int iOuter);
  HRESULT SetDirectionElement(const ZOVISpecObject_var& iElement);
  HRESULT SetDirection(const ZOVMathDirection& iDirection);
  HRESULT Reverse();
  HRESULT SetEndType(int iType);
  HRESULT SetEndLength(double iLength);
  HRESULT SetEndElement(const ZOVISpecObject_var& iElement);
  HRESULT SetEndOffset(double iOffset);
  HRESULT SetStartType(int iType);  // 0 to 5
  HRESULT SetStartLength(double iLength);
  HRESULT SetStartElement(const ZOVISpecObject_var& iElement);
  HRESULT SetStartOffset(double iOffset);
  ZOVISpecObject_var GetSketch();
  ZOVISpecObject_var GetProfile();
  int IsSymmetric();
  int GetSide();
  int GetOuter();
  ZOVISpecObject_var GetDirectionFeature();
  ZOVMathDirection GetDirection();
  ZOVISpecObject_var GetDirectionElement();
  int IsReversed();
  ZOVISpecObject_var GetEndLimit();
  int GetEndType();
  double GetEndLength();
  ZOVISpecObject_var GetEndElement();
  double GetEndOffset();
  ZOVISpecObject_var GetStartLimit();
  int GetStartType();
  double GetStartLength();
  ZOVISpecObject_var GetStartElement();
  double GetStartOffset();
  HRESULT GetThickness1(double& oThickness);
  HRESULT GetThickness1Parm(ZOVIVogParm_var& oParm);
  HRESULT SetThickness1(double iThickness);
  HRESULT GetThickness2(double& oThickness);
  HRESULT GetThickness2Parm(ZOVIVogParm_var& oParm);
  HRESULT SetThickness2(double iThickness);
  HRESULT GetNeutralFiber(int& oNeutralFiber);
  HRESULT SetNeutralFiber(int iNeutralFiber);  // 0 or 1
  HRESULT GetMergeThin(int& oMergeThin);
  HRESULT SetMergeThin(int iMergeThin);  // 0 or 1
  HRESULT GetThin(int& oThin);
  HRESULT SetThin(int iThin);  // 0 or 1

  // --- ZOVIPrtPreview: the builder's shape-only build as a partial run with the feature's boolean
  // type; 0 whatever it did (a failure is dropped).
  int Preview();

  ZOVPrtPrism* GetPrism() const { return dynamic_cast<ZOVPrtPrism*>(_builder); }
};

#endif
