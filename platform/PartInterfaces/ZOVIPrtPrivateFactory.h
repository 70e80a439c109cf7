#ifndef ZOVIPrtPrivateFactory_h
#define ZOVIPrtPrivateFactory_h
// The part library's private factory, answered by the part's container ("ZOVPrtCont"): creations
// kept out of the public factory (holes in context 5, drafts, automatic fillets and drafts, corner
// features, defeaturing, the 2D wire, thread analysis features, a close surface and a split of their
// own forms, a boolean with simplification) and the registration of the edge propagation factory.
// Unlike ZOVIPrtFactory these operations do not open the catalog first. Operations of feature
// types the library does not make yet answer NULL_var and create nothing.
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtPrivateFactory_SO const ZOVISpecObject_var&
#define ZOVIPrtPrivateFactory_LIST const ZOVListValZOVISpecObject_var*

#define ZOVIPrtPrivateFactory_OPS(X)                                                                                   \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (ZOVIPrtPrivateFactory_SO iPointElement, ZOVIPrtPrivateFactory_SO iSupport, ZOVIPrtPrivateFactory_SO iDirection,   \
     int iOnSupport),                                                                                                  \
    (iPointElement, iSupport, iDirection, iOnSupport))                                                                 \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (const ZOVMathPoint& iPoint, ZOVIPrtPrivateFactory_SO iFirstReference, ZOVIPrtPrivateFactory_SO iSecondReference,  \
     ZOVIPrtPrivateFactory_SO iSupport, ZOVIPrtPrivateFactory_SO iDirection),                                          \
    (iPoint, iFirstReference, iSecondReference, iSupport, iDirection))                                                 \
  X(ZOVISpecObject_var, CreateHole, (ZOVIPrtPrivateFactory_SO iSupport, ZOVIPrtPrivateFactory_SO iDirection),          \
    (iSupport, iDirection))                                                                                            \
  X(ZOVISpecObject_var, CreateHole,                                                                                    \
    (const ZOVMathPoint& iPoint, ZOVIPrtPrivateFactory_SO iSupport, ZOVIPrtPrivateFactory_SO iDirection,               \
     int iOnSupport),                                                                                                  \
    (iPoint, iSupport, iDirection, iOnSupport))                                                                        \
  X(ZOVISpecObject_var, CreateAutoFillet,                                                                              \
    (ZOVIPrtPrivateFactory_LIST iFaces, double iRoundRadius, double iFilletRadius, ZOVIPrtPrivateFactory_LIST iSlivers, \
     ZOVIPrtPrivateFactory_SO iPartElement, ZOVIPrtPrivateFactory_SO iDestination, int iContext),                      \
    (iFaces, iRoundRadius, iFilletRadius, iSlivers, iPartElement, iDestination, iContext))                             \
  X(ZOVISpecObject_var, CreateDraftDefault, (), ())                                                                    \
  X(ZOVISpecObject_var, CreateDraft, (), ())                                                                           \
  /* A 2D wire ("Skt2DWire") placed by the origin and two directions: its attribute "WirePts" holds the first        \
     direction, the second made orthogonal to it (of the first one's length), and the origin. NULL_var when the      \
     directions are parallel or null, or an array is missing. iMode is not used. */                                  \
  X(ZOVISpecObject_var, CreateSkt2DWire,                                                                               \
    (const double iOrigin[3], const double iFirstDirection[3], const double iSecondDirection[3], int iMode),           \
    (iOrigin, iFirstDirection, iSecondDirection, iMode))                                                               \
  /* Registers the edge propagation factory ("PrtPropagationFactory") with the container's propagation-factory       \
     manager, once; nothing without a manager. */                                                                    \
  X(void, InitializePropagationFactory, (), ())                                                                        \
  X(ZOVISpecObject_var, CreateAutoDraft,                                                                               \
    (ZOVIPrtPrivateFactory_LIST iFaces, double iMainAngle, int iOption, ZOVIPrtPrivateFactory_SO iElement,             \
     ZOVIPrtPrivateFactory_SO iDestination),                                                                           \
    (iFaces, iMainAngle, iOption, iElement, iDestination))                                                             \
  X(ZOVISpecObject_var, CreateThreadAna, (), ())                                                                       \
  X(ZOVISpecObject_var, CreateThreadAnaSurface, (), ())                                                                \
  X(ZOVISpecObject_var, CreateThreadAnaPseudoBody, (), ())                                                             \
  X(ZOVISpecObject_var, CreateDefeaturing, (int iFlag), (iFlag))                                                       \
  X(ZOVISpecObject_var, CreateDefeaturingFilter, (const ZOVUnicodeString& iTypeName), (iTypeName))                     \
  X(ZOVISpecObject_var, CreateCornerVertex, (), ())                                                                    \
  X(ZOVISpecObject_var, CreateCornerSetback, (), ())                                                                   \
  X(ZOVISpecObject_var, CreateCloseSurface, (ZOVISpecObject_var & ioElement, unsigned char& ioStampConfiguration),    \
    (ioElement, ioStampConfiguration))                                                                                 \
  X(ZOVISpecObject_var, CreateSplit, (ZOVIPrtPrivateFactory_SO iElement, int iSplitType), (iElement, iSplitType))      \
  X(ZOVISpecObject_var, CreateVolumeDefeaturing, (int iFlag), (iFlag))                                                 \
  X(ZOVISpecObject_var, CreateBoolean,                                                                                 \
    (ZOVISpecObject_var & ioFirstElement, ZOVISpecObject_var & ioSecondElement, unsigned char iFlag),                  \
    (ioFirstElement, ioSecondElement, iFlag))
#define ZOVIPrtPrivateFactory_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPrivateFactory_OPS(X)
ZOVDeclareInterface(ZOVIPrtPrivateFactory, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPrivateFactory_OPS, "")

#endif
