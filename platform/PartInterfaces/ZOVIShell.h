#ifndef ZOVIShell_h
#define ZOVIShell_h
// The shell: the build operations, then its thicknesses, the faces it removes (openings), its shell
// skins, its non-offset faces by side (1 inside, any other value outside), and its smoothing and
// propagation settings. Lists returned are new lists the caller deletes.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"

#define ZOVIShell_OPS(X)                                                                                        \
  X(void, SetInsideThickness, (double iThickness), (iThickness))                                                \
  X(void, SetOutsideThickness, (double iThickness), (iThickness))                                               \
  X(double, GetInsideThickness, (), ())                                                                         \
  X(double, GetOutsideThickness, (), ())                                                                        \
  X(void, AddFace, (ZOVISpecObject_var iFace), (iFace))                                                         \
  X(void, RemoveFace, (ZOVISpecObject_var iFace), (iFace))                                                      \
  X(ZOVListValZOVISpecObject_var*, GetFaces, (), ())                                                            \
  X(void, AddShellSkin, (ZOVISpecObject_var iFace, double iInside, double iOutside), (iFace, iInside, iOutside)) \
  X(void, RemoveShellSkin, (ZOVISpecObject_var iFace), (iFace))                                                 \
  X(ZOVListValZOVISpecObject_var*, GetShellSkinFaces, (), ())                                                   \
  X(void, GetOffsetFaceAndParms,                                                                                \
    (int iIndex, ZOVISpecObject_var& oFace, ZOVISpecObject_var& oInside, ZOVISpecObject_var& oOutside),         \
    (iIndex, oFace, oInside, oOutside))                                                                         \
  X(void, GetOffsetFaceAndKnowledgeParms,                                                                       \
    (int iIndex, ZOVISpecObject_var& oFace, ZOVIVogParm_var& oInside, ZOVIVogParm_var& oOutside),               \
    (iIndex, oFace, oInside, oOutside))                                                                         \
  X(ZOVListValZOVISpecObject_var*, GetNonOffsetFaces, (int iSide), (iSide))                                     \
  X(void, RemoveNonOffsetFace, (ZOVISpecObject_var iFace, int iSide), (iFace, iSide))                           \
  X(int, GetFaceCount, (), ())                                                                                  \
  X(int, GetShellSkinCount, (), ())                                                                             \
  X(int, GetNonOffsetFaceCount, (int iSide), (iSide))                                                           \
  X(HRESULT, GetSmoothingMode, (int& oMode), (oMode))                                                           \
  X(HRESULT, SetSmoothingMode, (int iMode), (iMode))                                                            \
  X(HRESULT, GetConstantThicknessMode, (int& oMode), (oMode))                                                   \
  X(HRESULT, SetConstantThicknessMode, (int iMode), (iMode))                                                    \
  X(HRESULT, GetMaxDeviation, (double& oDeviation), (oDeviation))                                               \
  X(HRESULT, GetMaxDeviationParm, (ZOVIVogParm_var& oParm), (oParm))                                            \
  X(HRESULT, SetMaxDeviation, (double iDeviation), (iDeviation))                                                \
  X(HRESULT, SetTangencyPropagation, (int iPropagation), (iPropagation))                                        \
  X(HRESULT, GetTangencyPropagation, (int& oPropagation), (oPropagation))                                       \
  X(HRESULT, SetLocalRegularization, (int iValue), (iValue))                                                    \
  X(HRESULT, GetLocalRegularization, (int& oValue), (oValue))                                                   \
  X(HRESULT, GetOtherFacesTangencyPropagation, (int& oPropagation), (oPropagation))                             \
  X(HRESULT, SetOtherFacesTangencyPropagation, (int iPropagation), (iPropagation))
#define ZOVIShell_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIShell_OPS(X)
ZOVDeclareInterface(ZOVIShell, ZOVIShape, ZOVIShape_ALLOPS, ZOVIShell_OPS, "")

#endif
