#include "ZOVPrtPrismFeatureImpl.h"

#include "ZOVError.h"

ZOVPrtPrismFeatureImpl::ZOVPrtPrismFeatureImpl() { _builder = new ZOVPrtPrism(this); }
ZOVPrtPrismFeatureImpl::~ZOVPrtPrismFeatureImpl() = default;

namespace {
bool IsFlag(int iValue) { return iValue == 0 || iValue == 1; }
}  // namespace

#define ZOV_PRISM_SET(Name, Type, Accept)                   \
  HRESULT ZOVPrtPrismFeatureImpl::Name(Type iValue) {       \
    ZOVPrtPrism* prism = GetPrism();                        \
    if (!prism) return E_FAIL;                              \
    if (!(Accept)) return E_INVALIDARG;                     \
    return prism->Name(iValue);                             \
  }
#define ZOV_PRISM_GET(Name, Type, Default)                  \
  Type ZOVPrtPrismFeatureImpl::Name() {                     \
    ZOVPrtPrism* prism = GetPrism();                        \
    return prism ? prism->Name() : Default;                 \
  }
#define ZOV_PRISM_OUT(Name, Type)                           \
  HRESULT ZOVPrtPrismFeatureImpl::Name(Type oValue) {       \
    ZOVPrtPrism* prism = GetPrism();                        \
    return prism ? prism->Name(oValue) : E_FAIL;            \
  }

ZOV_PRISM_SET(SetProfileElement, const ZOVISpecObject_var&, true)
ZOV_PRISM_SET(SetSymmetric, int, IsFlag(iValue))
ZOV_PRISM_SET(SetSide, int, iValue == -1 || iValue == 1)
ZOV_PRISM_SET(SetOuter, int, true)
ZOV_PRISM_SET(SetDirectionElement, const ZOVISpecObject_var&, true)
ZOV_PRISM_SET(SetDirection, const ZOVMathDirection&, true)
ZOV_PRISM_SET(SetEndType, int, true)
ZOV_PRISM_SET(SetEndLength, double, true)
ZOV_PRISM_SET(SetEndElement, const ZOVISpecObject_var&, true)
ZOV_PRISM_SET(SetEndOffset, double, true)
ZOV_PRISM_SET(SetStartType, int, iValue >= 0 && iValue <= 5)
ZOV_PRISM_SET(SetStartLength, double, true)
ZOV_PRISM_SET(SetStartElement, const ZOVISpecObject_var&, true)
ZOV_PRISM_SET(SetStartOffset, double, true)
ZOV_PRISM_SET(SetThickness1, double, true)
ZOV_PRISM_SET(SetThickness2, double, true)
ZOV_PRISM_SET(SetNeutralFiber, int, IsFlag(iValue))
ZOV_PRISM_SET(SetMergeThin, int, IsFlag(iValue))
ZOV_PRISM_SET(SetThin, int, IsFlag(iValue))

HRESULT ZOVPrtPrismFeatureImpl::Reverse() {
  ZOVPrtPrism* prism = GetPrism();
  return prism ? prism->Reverse() : E_FAIL;
}

ZOV_PRISM_GET(GetSketch, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(GetProfile, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(IsSymmetric, int, 0)
ZOV_PRISM_GET(GetSide, int, 0)
ZOV_PRISM_GET(GetOuter, int, 0)
ZOV_PRISM_GET(GetDirectionFeature, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(GetDirection, ZOVMathDirection, ZOVMathDirection(1.0, 0.0, 0.0))
ZOV_PRISM_GET(GetDirectionElement, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(IsReversed, int, 0)
ZOV_PRISM_GET(GetEndLimit, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(GetEndType, int, -1)
ZOV_PRISM_GET(GetEndLength, double, 0.0)
ZOV_PRISM_GET(GetEndElement, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(GetEndOffset, double, 0.0)
ZOV_PRISM_GET(GetStartLimit, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(GetStartType, int, -1)
ZOV_PRISM_GET(GetStartLength, double, 0.0)
ZOV_PRISM_GET(GetStartElement, ZOVISpecObject_var, ZOVISpecObject_var())
ZOV_PRISM_GET(GetStartOffset, double, 0.0)

ZOV_PRISM_OUT(GetThickness1, double&)
ZOV_PRISM_OUT(GetThickness1Parm, ZOVIVogParm_var&)
ZOV_PRISM_OUT(GetThickness2, double&)
ZOV_PRISM_OUT(GetThickness2Parm, ZOVIVogParm_var&)
ZOV_PRISM_OUT(GetNeutralFiber, int&)
ZOV_PRISM_OUT(GetMergeThin, int&)
ZOV_PRISM_OUT(GetThin, int&)

int ZOVPrtPrismFeatureImpl::Preview() {
  if (!_builder) return 0;
  try {
    _builder->BuildShape(_booleanType, 1, nullptr);
  } catch (ZOVError* e) {
    e->Flush();
  }
  return 0;
}
