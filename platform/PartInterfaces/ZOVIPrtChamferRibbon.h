#ifndef ZOVIPrtChamferRibbon_h
#define ZOVIPrtChamferRibbon_h
// A ribbon of a chamfer: its objects (edge and face references), propagation, reference face and
// mode. The chamfer's first listed ribbon owns the five value parameters (Length1, Length2, Angle,
// ChordalLength, Height); every ribbon reads them there.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

#define ZOVIPrtChamferRibbon_OPS(X)                                                                     \
  /* Value the mode's first / second parameter; a ribbon made before it is listed creates the         \
     parameters it lacks. */                                                                           \
  X(void, SetFirstValue, (double iValue), (iValue))                                                    \
  X(void, SetSecondValue, (double iValue), (iValue))                                                   \
  X(void, SetPropagation, (int iPropagation), (iPropagation))                                          \
  /* Stores the mode and sets the states of the value parameters it uses. */                           \
  X(void, SetMode, (int iMode), (iMode))                                                               \
  X(void, SetReferenceFace, (int iChoice), (iChoice))                                                  \
  /* Appends the objects; each B-rep reference becomes a child of the ribbon. */                       \
  X(void, AddObjects, (const ZOVListValZOVISpecObject_var& iObjects), (iObjects))                      \
  X(double, GetFirstValue, (), ())                                                                     \
  X(ZOVIVogParm_var, GetLength1Parm, (), ())                                                           \
  X(double, GetSecondValue, (), ())                                                                    \
  X(ZOVIVogParm_var, GetLength2Parm, (), ())                                                           \
  X(ZOVIVogParm_var, GetAngleParm, (), ())                                                             \
  /* 0 or 1; other stored values read 0. */                                                            \
  X(int, GetPropagation, (), ())                                                                       \
  /* 0 to 5; other stored values read 1. */                                                            \
  X(int, GetMode, (), ())                                                                              \
  X(int, GetReferenceFace, (), ())                                                                     \
  /* A new list of the objects, in order (the caller deletes it). */                                   \
  X(ZOVListValZOVISpecObject_var*, GetObjects, (), ())                                                 \
  /* The relation "SymRel" holding the first ribbon's Length2 equal to its Length1: made on first     \
     use, then activated or deactivated (a relation driving Length2 otherwise is deactivated). */      \
  X(HRESULT, SetSymmetric, (bool& iSymmetric), (iSymmetric))                                           \
  /* E_FAIL (and false) when the ribbon never had the relation; true while it is active. */            \
  X(HRESULT, IsSymmetric, (bool& oSymmetric), (oSymmetric))                                            \
  X(HRESULT, GetChordalLengthParm, (ZOVIVogParm_var & oParm), (oParm))                                 \
  X(HRESULT, GetHeightParm, (ZOVIVogParm_var & oParm), (oParm))                                        \
  X(HRESULT, CreateMissingLengthParms, (), ())                                                         \
  /* Removes the objects held as the given ones; E_FAIL when none was. */                              \
  X(HRESULT, RemoveObjects, (const ZOVListValZOVISpecObject_var& iObjects), (iObjects))
#define ZOVIPrtChamferRibbon_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtChamferRibbon_OPS(X)
ZOVDeclareInterface(ZOVIPrtChamferRibbon, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtChamferRibbon_OPS, "")

#endif
