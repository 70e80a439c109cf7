#ifndef ZOVIPattern_h
#define ZOVIPattern_h
// What a pattern answers about what it repeats and its instances (the patterns' own interfaces say
// the rest).
//
// An etiquette names one instance of an element through a chain of patterns, outermost first:
// segments "#" tag "(" i "," j ")", then "##" and the element's tag (ZOVMfFeatureTags.h), for example
// "#12(2,0)#7(1,1)##5": instance (1, 1) of pattern 7, itself the copy (2, 0) of pattern 12, of 5.
#include "ZOVClassMacros.h"
#include "ZOVIMfBRep.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"
#include "ZOVString.h"

typedef ZOVListVal<ZOVString> ZOVListValZOVString;

#define ZOVIPattern_OPS(X)                                                                       \
  /* Appends a new transformation per instance the site keeps (moving positions, scan order); the  \
     caller deletes them. A mirror appends none. */                                              \
  X(int, GetListOfTransformations, (ZOVListPtrZOVMathTransformation & ioTransformations), (ioTransformations)) \
  /* The same with each instance's grid numbers (i, j); E_FAIL without site or grid. */            \
  X(HRESULT, GetListOfTransformationsWithRef,                                                      \
    (ZOVListPtrZOVMathTransformation & ioTransformations, ZOVRawCollint & ioFirsts, ZOVRawCollint & ioSeconds), \
    (ioTransformations, ioFirsts, ioSeconds))                                                    \
  /* The item the pattern repeats; null without one. */                                          \
  X(ZOVBaseUnknown_var, GetPatternMotif, (), ())                                                 \
  /* Its counts of instances along its first and second directions. */                           \
  X(HRESULT, GetNumberOfInstances, (int& oFirst, int& oSecond), (oFirst, oSecond))                  \
  /* One new transformation per etiquette: the instances it names composed, outermost first (the    \
     identity when it names none). E_FAIL for an empty list or an unreadable pattern. */          \
  X(HRESULT, GetListOfTransformationsFromString,                                                   \
    (ZOVListValZOVString & iEtiquettes, ZOVListPtrZOVMathTransformation & ioTransformations),     \
    (iEtiquettes, ioTransformations))                                                            \
  /* The same into an empty list, with the element each etiquette closes on. */                   \
  X(HRESULT, GetListOfTransformationsFromStringWithItem,                                           \
    (ZOVListValZOVString & iEtiquettes, ZOVListPtrZOVMathTransformation & ioTransformations,      \
     ZOVListValZOVBaseUnknown_var & ioItems),                                                    \
    (iEtiquettes, ioTransformations, ioItems))                                                   \
  /* Appends the patterns an etiquette passes through and gives its element. */                  \
  X(HRESULT, GetListOfFeatureFromEtiquette,                                                        \
    (ZOVString * iEtiquette, ZOVListValZOVISpecObject_var & ioFeatures, ZOVISpecObject_var & oItem), \
    (iEtiquette, ioFeatures, oItem))                                                             \
  /* The instance label ("i-j") written in the name of a face of the pattern's result. */           \
  X(HRESULT, GetTransfoIndiceFromPatternFace, (ZOVIBRepAccess_var & iFace, ZOVUnicodeString & oNumber), \
    (iFace, oNumber))                                                                            \
  /* Empties and drops the generating tool (always S_OK); makes a new one holding copies of the     \
     listed features. */                                                                          \
  X(HRESULT, RemoveGenerToolAttr, (), ())                                                        \
  X(HRESULT, RecreateGenerToolAttr, (), ())                                                      \
  /* Appends the elements the pattern repeats, in order. */                                      \
  X(HRESULT, ListPatternedElements, (ZOVListValZOVISpecObject_var & ioElements), (ioElements))
#define ZOVIPattern_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPattern_OPS(X)
ZOVDeclareInterface(ZOVIPattern, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPattern_OPS, "")

#endif
