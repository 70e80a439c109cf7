#ifndef ZOVIStiffener_h
#define ZOVIStiffener_h
// A stiffener: a web of material made from an open sketched profile, closed against the solid. The
// ZOVIShape head, then its parameters: the profile (a profile sub-feature; older features hold a
// sketch), the mode (0 from side: the thickness along the sketch's normal; 1 from top: the profile
// extruded along the normal up to the solid, the thickness across it), the thickness and the
// thickness top (the second thin thickness in mode 1), the symmetry (-1 unset, 0, 1), the thickness
// direction (0 or 1) and the depth direction (-1 or 1, 0 never set).
// Getters answer their default (null, 0, 0.0, -1 for an unset symmetry) without the attribute;
// SetSym, SetThicknessDirection and SetDepthDirection ignore values outside their range and notify
// the change (Sym, Rev, Direction); the other setters do not notify.
#include "ZOVISpecObject.h"
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"

#define ZOVIStiffener_OPS(X)                                                                 \
  X(HRESULT, SetProfile, (const ZOVISpecObject_var& iElement), (iElement))                   \
  X(HRESULT, SetSym, (int iSym), (iSym))                                                     \
  X(HRESULT, SetThickness, (double iThickness), (iThickness))                                \
  X(HRESULT, SetThicknessDirection, (int iDirection), (iDirection))                          \
  X(HRESULT, SetDepthDirection, (int iDirection), (iDirection))                              \
  X(ZOVISpecObject_var, GetSketch, (), ())                                                   \
  X(ZOVISpecObject_var, GetProfile, (), ())                                                  \
  X(int, GetSym, (), ())                                                                     \
  X(double, GetThickness, (), ())                                                            \
  X(int, GetThicknessDirection, (), ())                                                      \
  X(int, GetDepthDirection, (), ())                                                          \
  X(HRESULT, GetThicknessTop, (double& oThickness), (oThickness))                            \
  X(HRESULT, GetThicknessTopParm, (ZOVIVogParm_var & oParm), (oParm))                        \
  X(HRESULT, SetThicknessTop, (double iThickness), (iThickness))                             \
  X(HRESULT, GetStiffenerMode, (int& oMode), (oMode))                                        \
  X(HRESULT, SetStiffenerMode, (int iMode), (iMode))
#define ZOVIStiffener_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIStiffener_OPS(X)
ZOVDeclareInterface(ZOVIStiffener, ZOVIShape, ZOVIShape_ALLOPS, ZOVIStiffener_OPS, "")

#endif
