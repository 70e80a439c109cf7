/*
 * Presents a prism feature whose operations are carried out by a ZOVPrtPrism builder made in the
 * constructor. Two macros produce most of the methods: one forwards an operation unchanged, the
 * other tests the argument first.
 */
#include "ZOVPrtPrismFeatureImpl.h"

#include "ZOVPrtBuilderPreview.h"

ZOVPrtPrismFeatureImpl::ZOVPrtPrismFeatureImpl() { _builder = new ZOVPrtPrism(this); }
ZOVPrtPrismFeatureImpl::~ZOVPrtPrismFeatureImpl() = default;

// Written by hand below: the setters with an argument filter, and the limit types (-1 without
// builder). Every other operation is handed to the builder as it is.
#define ZOV_BY_HAND_SetSymmetric ZOV_MARKED
#define ZOV_BY_HAND_SetSide ZOV_MARKED
#define ZOV_BY_HAND_SetStartType ZOV_MARKED
#define ZOV_BY_HAND_GetEndType ZOV_MARKED
#define ZOV_BY_HAND_GetStartType ZOV_MARKED
#define ZOV_BY_HAND_SetNeutralFiber ZOV_MARKED
#define ZOV_BY_HAND_SetMergeThin ZOV_MARKED
#define ZOV_BY_HAND_SetThin ZOV_MARKED

// The marks above must be defined before the list below is expanded; an operation written by hand
// but left unmarked would be defined twice.
#define ZOV_PRISM_OP(ret, name, params, args) \
  ZOVForwardTo(ZOVPrtPrismFeatureImpl, GetPrism, ret, name, params, args)
ZOVIPrism_OPS(ZOV_PRISM_OP)

namespace {
bool IsFlag(int iValue) { return iValue == 0 || iValue == 1; }
}  // namespace

// Accept is an expression on iValue, pasted into the body. A missing builder is reported before a
// bad argument, so E_FAIL wins when both apply.
#define ZOV_PRISM_SET(Name, Accept)                  \
  HRESULT ZOVPrtPrismFeatureImpl::Name(int iValue) { \
    ZOVPrtPrism* prism = GetPrism();                 \
    if (!prism) return E_FAIL;                       \
    if (!(Accept)) return E_INVALIDARG;              \
    return prism->Name(iValue);                      \
  }
#define ZOV_PRISM_TYPE(Name)           \
  int ZOVPrtPrismFeatureImpl::Name() { \
    ZOVPrtPrism* prism = GetPrism();   \
    return prism ? prism->Name() : -1; \
  }

// SetSide refuses 0, and SetStartType takes 0 to 5, so 6 gives E_INVALIDARG without reaching the
// builder.
ZOV_PRISM_SET(SetSymmetric, IsFlag(iValue))
ZOV_PRISM_SET(SetSide, iValue == -1 || iValue == 1)
ZOV_PRISM_SET(SetStartType, iValue >= 0 && iValue <= 5)
ZOV_PRISM_TYPE(GetEndType)
ZOV_PRISM_TYPE(GetStartType)
ZOV_PRISM_SET(SetNeutralFiber, IsFlag(iValue))
ZOV_PRISM_SET(SetMergeThin, IsFlag(iValue))
ZOV_PRISM_SET(SetThin, IsFlag(iValue))

int ZOVPrtPrismFeatureImpl::ComputePreview() { return ZOVPrtPreviewWithBuilder(_builder, _booleanType); }
