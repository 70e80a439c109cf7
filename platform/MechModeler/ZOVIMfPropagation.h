#ifndef ZOVIMfPropagation_h
#define ZOVIMfPropagation_h
// Edge propagation objects of B-rep selections: given the initial B-rep of a selection (a super B-rep:
// a reference gathering several elements), a propagation answers the cells the selection stands for
// when the mechanical modeler resolves it. Each propagation type is a start-up; the library registers
// the extension that implements it.
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVBrpScope;
// How a resolution is asked for (the modeler's own modes; passed through).
typedef int ZOVMfResolution;

// The propagation types are the part library's start-up names (ZOVPrtStartUpNames.h:
// strEdgeWirePropagation, ...).

#define ZOVIMfPropagation_OPS(X)                                                                          \
  /* The initial B-rep (a reference answering ZOVIMfBRep, and ZOVIMfSuperBRep for a selection of        \
     several elements). */                                                                              \
  X(HRESULT, Init, (const ZOVBaseUnknown_var& iInitialBRep), (iInitialBRep))                            \
  X(int, GetNbInits, (), ())                                                                            \
  /* The resolved cells, appended. */                                                                   \
  X(HRESULT, GetCells, (ZOVBrpScope * iScope, ZOVListValZOVBaseUnknown_var & ioCells, ZOVMfResolution iResolution), \
    (iScope, ioCells, iResolution))                                                                     \
  /* The body the initial B-rep is resolved in (borrowed), or null. */                                 \
  X(ZOVBody*, GetBody, (ZOVBrpScope * iScope), (iScope))                                                \
  /* The initial B-rep's cells, appended; returns how many. */                                         \
  X(int, ResolveInitialCells, (ZOVBrpScope * iScope, ZOVListValZOVBaseUnknown_var & ioCells, ZOVMfResolution iResolution), \
    (iScope, ioCells, iResolution))                                                                     \
  X(ZOVBaseUnknown_var, GetInitialBRep, (), ())                                                         \
  X(ZOVBaseUnknown_var, GetNamingReference, (), ())                                                     \
  /* 1 when both propagate the same initial B-rep with the same type. */                               \
  X(int, IsSame, (ZOVBaseUnknown * iOther), (iOther))                                                   \
  X(ZOVUnicodeString, GetPropagationType, (), ())                                                       \
  X(int, CanPropagate, (), ())                                                                          \
  X(void, ResolveCells, (ZOVBrpScope * iScope, ZOVListValZOVBaseUnknown_var & ioCells, ZOVMfResolution iResolution), \
    (iScope, ioCells, iResolution))                                                                     \
  X(HRESULT, ResolveSecours, (ZOVBrpScope * iScope, ZOVListValZOVBaseUnknown_var & ioCells), (iScope, ioCells)) \
  X(HRESULT, ResolveSecondaryInits, (ZOVBrpScope * iScope, ZOVListValZOVBaseUnknown_var & ioCells), (iScope, ioCells))
#define ZOVIMfPropagation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfPropagation_OPS(X)
ZOVDeclareInterface(ZOVIMfPropagation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfPropagation_OPS, "")

#endif
