#ifndef ZOVIPrtTechResThread_h
#define ZOVIPrtTechResThread_h
// Technological results of threads, known here by the values the thread analysis uses.
//   ZOVIPrtTechResThread: the thread type (0 external, 1 internal), three value triples (1 the
//     nominal diameter, 2 the depth, 3 the pitch; first value the nominal one) and a description.
//   ZOVITerTechResBase: the result's axis system by name (the empty name: its own); the third
//     direction is the thread's axis.
//   ZOVIPrtTechResThreadRepresentation: the bodies of the threaded zone, as a thread makes them
//     (thread body, relimited by the tool, external skin of that), kept in the part's factory.
#include "ZOVClassMacros.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

#define ZOVIPrtTechResThread_OPS(X)                                                           \
  X(HRESULT, GetThreadType, (int& oType), (oType))                                            \
  /* E_INVALIDARG for a triple outside 1..3. */                                               \
  X(HRESULT, GetValues, (int iTriple, double oValues[3]), (iTriple, oValues))                 \
  X(HRESULT, GetDescriptionText, (ZOVUnicodeString & oText), (oText))
#define ZOVIPrtTechResThread_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTechResThread_OPS(X)
ZOVDeclareInterface(ZOVIPrtTechResThread, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtTechResThread_OPS, "")

#define ZOVITerTechResBase_OPS(X)                                                                     \
  X(HRESULT, GetAxisSystem,                                                                           \
    (const ZOVUnicodeString& iName, ZOVMathPoint& oOrigin, ZOVMathVector& oFirst, ZOVMathVector& oSecond, \
     ZOVMathVector& oThird),                                                                          \
    (iName, oOrigin, oFirst, oSecond, oThird))
#define ZOVITerTechResBase_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITerTechResBase_OPS(X)
// The identifier under which the library publishes it.
ZOVDeclareInterface(ZOVITerTechResBase, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVITerTechResBase_OPS,
                    "{57ACDF38-106F-4E09-83F5-CF4CCFE131B7}")

#define ZOVIPrtTechResThreadRepresentation_OPS(X)                                                          \
  X(void, CreateThreadBody, (ZOVBody_var & oBody, int iBuildFlag), (oBody, iBuildFlag))                    \
  X(void, RelimitByTool, (const ZOVBody_var& iBody, ZOVBody_var& oRelimited), (iBody, oRelimited))         \
  X(void, CreateExternalSkin, (const ZOVBody_var& iBody, ZOVBody_var& oSkin, ZOVFace_var& oFirstFace, int iNoFaces), \
    (iBody, oSkin, oFirstFace, iNoFaces))
#define ZOVIPrtTechResThreadRepresentation_ALLOPS(X) \
  ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTechResThreadRepresentation_OPS(X)
ZOVDeclareInterface(ZOVIPrtTechResThreadRepresentation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtTechResThreadRepresentation_OPS, "")

#endif
