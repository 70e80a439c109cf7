#ifndef ZOVIRectPatt_h
#define ZOVIRectPatt_h
// A rectangular pattern: its item repeated Nb1 x Nb2 times along two directions (each given by a
// plane, a line or a straight edge, turned around by a false sense), Step1 and Step2 apart, the
// item's own place at (Nu, Nv) counted from 1, both directions turned by AngleXY (degrees) in
// their plane. A staggered pattern shifts its odd rows by the stagger step.
// Its first operations are those of ZOVIPrtPattern.
#include "ZOVIPrtPattern.h"
#include "ZOVIVogParm.h"
#include "ZOVMathDirection.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"

#define ZOVIRectPatt_OPS(X)                                                                         \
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
  X(void, SetStaggerChoice, (bool iOn), (iOn))                                                    \
  /* Spacing modes ("Combo1", "Combo2": 0 the step follows number and length, 2 the number follows  \
     step and length, 3 instance spacings); -1 without attribute, written only where one exists. */ \
  X(void, SetFirstSpacingMode, (int iMode), (iMode))                                               \
  X(void, SetSecondSpacingMode, (int iMode), (iMode))                                              \
  X(int, GetFirstSpacingMode, (), ())                                                              \
  X(int, GetSecondSpacingMode, (), ())                                                             \
  /* Nb2 following Nb1 ("a1*1") and the stagger step following half of Step2 ("a1*0.5"): 1 on,      \
     0 off; E_FAIL while their switch (prt_pattern_iden_inst, prt_pattern_stagger_half) is off.     \
     The getters answer 0 once the relation is gone. */                                             \
  X(HRESULT, GetIdenticalNbInst, (int& oOn), (oOn))                                                \
  X(HRESULT, SetIdenticalNbInst, (int iOn), (iOn))                                                 \
  X(HRESULT, GetStaggerHalf, (int& oOn), (oOn))                                                    \
  X(HRESULT, SetStaggerHalf, (int iOn), (iOn))                                                     \
  X(double, GetLength1, (), ())                                                                    \
  X(double, GetLength2, (), ())                                                                    \
  X(void, GetLength1Parm, (ZOVISpecObject_var & oParm), (oParm))                                   \
  X(void, GetLength2Parm, (ZOVISpecObject_var & oParm), (oParm))                                   \
  X(HRESULT, SetLength1Parm, (const ZOVISpecObject_var& iParm), (iParm))                           \
  X(HRESULT, SetLength2Parm, (const ZOVISpecObject_var& iParm), (iParm))                           \
  X(HRESULT, SetStaggerStepParm, (const ZOVISpecObject_var& iParm), (iParm))
#define ZOVIRectPatt_ALLOPS(X) ZOVIPrtPattern_ALLOPS(X) ZOVIRectPatt_OPS(X)
ZOVDeclareInterface(ZOVIRectPatt, ZOVIPrtPattern, ZOVIPrtPattern_ALLOPS, ZOVIRectPatt_OPS, "")

#endif
