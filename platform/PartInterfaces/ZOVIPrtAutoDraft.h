#ifndef ZOVIPrtAutoDraft_h
#define ZOVIPrtAutoDraft_h
// An automatic draft: the faces to draft, the main angle, the pulling element and orientation that
// give the pulling direction, the parting element, a mode, and the part's defaults for every
// automatic draft. None of the operations builds.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathDirection.h"
#include "ZOVMathVector.h"

#define ZOVIPrtAutoDraft_OPS(X)                                                                         \
  X(HRESULT, GetFSurf, (ZOVListValZOVISpecObject_var & ioFaces), (ioFaces))                            \
  X(HRESULT, SetFSurf, (const ZOVListValZOVISpecObject_var* iFaces), (iFaces))                         \
  X(HRESULT, RemoveFSurf, (ZOVISpecObject_var iFace), (iFace))                                         \
  X(HRESULT, GetMAng, (double& oAngle), (oAngle))                                                      \
  X(HRESULT, SetMAng, (const double* iAngle), (iAngle))                                                \
  X(HRESULT, GetMPull, (ZOVISpecObject_var & oElement), (oElement))                                    \
  /* The pulling element's direction times the orientation, (1, 0, 0) when it gives none. */          \
  X(HRESULT, GetPullingDirection, (ZOVMathDirection & oDirection), (oDirection))                       \
  X(HRESULT, SetMPull, (ZOVISpecObject_var iElement), (iElement))                                      \
  X(HRESULT, GetMode, (int& oMode), (oMode))                                                           \
  /* 1 when the mode had that value already (nothing written). */                                      \
  X(HRESULT, SetMode, (const int* iMode), (iMode))                                                     \
  X(HRESULT, GetMAngParameter, (ZOVIVogParm_var & oParm), (oParm))                                     \
  X(HRESULT, GetPElem, (const IID& iIID, void** oElement), (iIID, oElement))                           \
  X(HRESULT, SetPElem, (ZOVBaseUnknown * iElement, unsigned char iAggregate), (iElement, iAggregate))  \
  X(HRESULT, RemovePElem, (ZOVBaseUnknown * iElement), (iElement))                                     \
  X(HRESULT, GetPOrnt, (int& oOrientation), (oOrientation))                                            \
  X(HRESULT, SetPOrnt, (const int* iOrientation), (iOrientation))                                      \
  /* A face's oriented normal, else an edge's tangent at its middle; E_FAIL when none. */              \
  X(HRESULT, ComputePullingDirection, (ZOVISpecObject_var & iElement, ZOVMathVector& oVector), (iElement, oVector)) \
  X(HRESULT, GetDefaultMainAngle, (double& oAngle), (oAngle))                                          \
  X(HRESULT, SetDefaultMainAngle, (const double* iAngle), (iAngle))                                    \
  X(HRESULT, GetDefaultMode, (int& oMode), (oMode))                                                    \
  X(HRESULT, SetDefaultMode, (const int* iMode), (iMode))                                              \
  X(HRESULT, ApplyDefaults, (), ())                                                                    \
  X(HRESULT, StoreAsDefaults, (), ())
#define ZOVIPrtAutoDraft_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIPrtAutoDraft_OPS(X)
ZOVDeclareInterface(ZOVIPrtAutoDraft, ZOVIShape, ZOVIShape_ALLOPS, ZOVIPrtAutoDraft_OPS, "")

#endif
