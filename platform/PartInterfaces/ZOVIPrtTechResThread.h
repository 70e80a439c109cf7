#ifndef ZOVIPrtTechResThread_h
#define ZOVIPrtTechResThread_h
// Technological results of threads, known here by the values the thread analysis uses.
//   ZOVIPrtTechResThread: the thread type (0 external, 1 internal), three value triples (1 the
//     nominal diameter, 2 the depth, 3 the pitch; first value the nominal one) and a description.
//   ZOVITerTechResBase: the result's axis system by name (the empty name: its own); the third
//     direction is the thread's axis.
//   ZOVIPrtTechResThreadRepresentation: the bodies of the threaded zone, as a thread makes them
//     (thread body, relimited by the tool, external skin of that), kept in the part's factory, and
//     the tool specification of that zone with its tool's body.
//   ZOVITerTechResToPropagateBase: a technological result to propagate, of any kind: the feature that
//     owns it, its axis system and its faces by name (the empty name: its own), and its propagation
//     flag.
//   ZOVIPrtTechResToPropagateThread: the values of a thread to propagate: thirteen values (1 the
//     nominal diameter, 4 the minor one, 5 the support's, 8 the thread length; the others unused
//     here), two texts, a flag, an integer and the thread type (0 on a shaft, 1 a tap); for its label,
//     a unit factor, three value triples (1 the diameter, 2 the depth, 3 the pitch) and a description.
#include "ZOVClassMacros.h"
#include "ZOVISpecObject.h"
#include "ZOVMathAxis.h"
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
    (iBody, oSkin, oFirstFace, iNoFaces))                                                                  \
  /* The tool specification of the threaded zone in the mode asked, and that tool's body. */             \
  X(HRESULT, ComputeToolSpec, (ZOVBaseUnknown_var & oToolSpec, int iMode), (oToolSpec, iMode))            \
  X(HRESULT, GetToolBody, (const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody), (iToolSpec, oBody))
#define ZOVIPrtTechResThreadRepresentation_ALLOPS(X) \
  ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTechResThreadRepresentation_OPS(X)
ZOVDeclareInterface(ZOVIPrtTechResThreadRepresentation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtTechResThreadRepresentation_OPS, "")

#define ZOVITerTechResToPropagateBase_OPS(X)                                                          \
  X(ZOVISpecObject_var, GetOwnerFeature, (), ())                                                      \
  X(HRESULT, GetAxisSystem, (const ZOVUnicodeString& iName, ZOVMathAxis& oAxis), (iName, oAxis))      \
  X(HRESULT, GetFaces, (const ZOVUnicodeString& iName, ZOVListPtrZOVFace& oFaces), (iName, oFaces))   \
  X(int, GetPropagationFlag, (), ())
#define ZOVITerTechResToPropagateBase_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVITerTechResToPropagateBase_OPS(X)
ZOVDeclareInterface(ZOVITerTechResToPropagateBase, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVITerTechResToPropagateBase_OPS, "{0E8D7D7A-48CF-436D-A9CE-857D0A3A9C8F}")

#define ZOVIPrtTechResToPropagateThread_OPS(X)                                                              \
  X(HRESULT, GetThreadValues,                                                                               \
    (double oValues[13], ZOVUnicodeString& oFirstText, ZOVUnicodeString& oSecondText, unsigned char& oFlag, \
     int& oInteger, int& oType),                                                                            \
    (oValues, oFirstText, oSecondText, oFlag, oInteger, oType))                                             \
  X(HRESULT, GetUnitFactor, (double& oFactor), (oFactor))                                                   \
  /* E_INVALIDARG for a triple outside 1..3. */                                                             \
  X(HRESULT, GetValues, (int iTriple, double oValues[3]), (iTriple, oValues))                               \
  X(HRESULT, GetDescriptionText, (ZOVUnicodeString & oText), (oText))
#define ZOVIPrtTechResToPropagateThread_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtTechResToPropagateThread_OPS(X)
ZOVDeclareInterface(ZOVIPrtTechResToPropagateThread, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIPrtTechResToPropagateThread_OPS, "")

#endif
