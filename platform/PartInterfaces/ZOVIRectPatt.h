#ifndef ZOVIRectPatt_h
#define ZOVIRectPatt_h
// A rectangular pattern: its item repeated Nb1 x Nb2 times along two directions (each given by a
// plane, a line or a straight edge, turned around by a false sense), Step1 and Step2 apart, the
// item's own place at (Nu, Nv) counted from 1, both directions turned by AngleXY (degrees) in
// their plane. A staggered pattern shifts its odd rows by the stagger step.
#include "ZOVIShape.h"
#include "ZOVIVogParm.h"
#include "ZOVMathDirection.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"

#define ZOVIRectPatt_OPS(X)                                                                         \
  /* The instance vectors, Nb1 x Nb2 (a missing direction counts 1); a new grid the caller          \
     deletes, null when it cannot be computed. */                                                   \
  X(ZOVMathGridOfVectors*, GetTransfo, (), ())                                                      \
  /* The rotation of position (i, j): none for a rectangular pattern (0, unchanged). */             \
  X(int, GetRotation, (ZOVMathTransformation & ioRotation, int i, int j), (ioRotation, i, j))       \
  X(ZOVISpecObject_var, GetItem, (), ())                                                            \
  X(HRESULT, ModifyItem, (const ZOVISpecObject_var& iItem), (iItem))                                \
  X(ZOVISpecObject_var, GetSite, (), ())                                                            \
  X(HRESULT, GetNumberOfInstances, (int& oCount1, int& oCount2), (oCount1, oCount2))                \
  /* oOff 1 when position (i, j) is deactivated in the site. */                                     \
  X(int, IsInstanceAtLocationDeactivated, (int& i, int& j, unsigned char& oOff), (i, j, oOff))      \
  X(ZOVMathDirection, GetFirstDirection, (), ())                                                    \
  X(ZOVMathDirection, GetSecondDirection, (), ())                                                   \
  X(bool, GetSens1, (), ())                                                                         \
  X(bool, GetSens2, (), ())                                                                         \
  X(int, GetNb1, (), ())                                                                            \
  X(int, GetNb2, (), ())                                                                            \
  X(double, GetStep1, (), ())                                                                       \
  X(double, GetStep2, (), ())                                                                       \
  X(int, GetNu, (), ())                                                                             \
  X(int, GetNv, (), ())                                                                             \
  X(double, GetAngleXY, (), ())                                                                     \
  X(void, GetLine1, (ZOVISpecObject_var & oLine), (oLine))                                          \
  X(void, GetLine2, (ZOVISpecObject_var & oLine), (oLine))                                          \
  X(void, GetNb1Parm, (ZOVISpecObject_var & oParm), (oParm))                                        \
  X(void, GetNb2Parm, (ZOVISpecObject_var & oParm), (oParm))                                        \
  X(void, GetStep1Parm, (ZOVISpecObject_var & oParm), (oParm))                                      \
  X(void, GetStep2Parm, (ZOVISpecObject_var & oParm), (oParm))                                      \
  X(void, GetNuParm, (ZOVISpecObject_var & oParm), (oParm))                                         \
  X(void, GetNvParm, (ZOVISpecObject_var & oParm), (oParm))                                         \
  X(void, GetAngleXYParm, (ZOVISpecObject_var & oParm), (oParm))                                    \
  X(void, SetSens1, (bool iSens), (iSens))                                                          \
  X(void, SetSens2, (bool iSens), (iSens))                                                          \
  X(void, SetLine1, (const ZOVISpecObject_var& iLine), (iLine))                                     \
  X(void, SetLine2, (const ZOVISpecObject_var& iLine), (iLine))                                     \
  X(void, GetStaggerStepParm, (ZOVISpecObject_var & oParm), (oParm))                                \
  X(double, GetStaggerStep, (), ())                                                                 \
  X(void, GetStaggerPatt, (int& oPattern), (oPattern))                                              \
  X(void, SetStaggerPatt, (int iPattern), (iPattern))                                               \
  X(void, GetStaggerChoice, (unsigned char& oOn), (oOn))                                            \
  X(void, SetStaggerChoice, (bool iOn), (iOn))
#define ZOVIRectPatt_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIRectPatt_OPS(X)
ZOVDeclareInterface(ZOVIRectPatt, ZOVIShape, ZOVIShape_ALLOPS, ZOVIRectPatt_OPS, "")

#endif
