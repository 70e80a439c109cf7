#ifndef ZOVIPrtPatternObj_h
#define ZOVIPrtPatternObj_h
// The replication object of a pattern or mirror (its instances, its item and list), its operations
// in their order.
#include "ZOVIMfBRep.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

#define ZOVIPrtPatternObj_OPS(X)                                                                          \
  /* 1 when one pattern operator builds the pattern (a level from 2, context 0, no design intent). */    \
  X(int, CheckPatternMode, (), ())                                                                        \
  /* The result the pattern's build makes, not stored; null outside that mode or without item. */        \
  X(ZOVBody_var, ComputePatternShape, (int iArgument), (iArgument))                                       \
  /* The pattern's kind: 20 with design intent (21 of a list); else of the current solid 12, of a body \
     11, any other 10, each plus 3 when one pattern operator builds it. */                              \
  X(HRESULT, GetPatternKind, (int& oCode), (oCode))                                                       \
  /* The sketches a feature uses, appended (twice: the same answer). */                                  \
  X(HRESULT, GetSketchesOfFeature, (const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches), \
    (iFeature, ioSketches))                                                                               \
  X(HRESULT, ListSketchesOfFeature, (const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches), \
    (iFeature, ioSketches))                                                                               \
  /* The stable instance numbers of a user pattern's positions, in their order, into ioNumbers (the \
     number iSkip is not given); E_FAIL for another pattern. */                                        \
  X(HRESULT, ComputeInstanceNumbers,                                                                      \
    (ZOVListValZOVBaseUnknown_var & ioPositions, const ZOVISpecObject_var& iPattern, ZOVRawCollint* ioNumbers, \
     int iSkip),                                                                                          \
    (ioPositions, iPattern, ioNumbers, iSkip))                                                            \
  /* The feature no longer the item (the second: nor in the list); E_FAIL for a null feature. */        \
  X(HRESULT, RemoveItem, (const ZOVISpecObject_var& iFeature), (iFeature))                                \
  X(HRESULT, RemoveItemAndListSpec, (const ZOVISpecObject_var& iFeature), (iFeature))                     \
  X(HRESULT, GetItemAttribute, (ZOVISpecObject_var & oItem), (oItem))                                     \
  X(HRESULT, SetItemAttribute, (const ZOVISpecObject_var& iItem), (iItem))                                \
  /* The listed features (emptied first); E_FAIL for an empty list. */                                   \
  X(HRESULT, GetListSpec, (ZOVListValZOVISpecObject_var & ioList), (ioList))                              \
  /* The features of the instance spacings (emptied first); E_NOTIMPL for a type without spacings. */  \
  X(HRESULT, GetInstanceSpacingList, (ZOVListValZOVISpecObject_var & ioList), (ioList))                   \
  X(HRESULT, GetGenerTool, (ZOVISpecObject_var & oTool), (oTool))                                         \
  X(HRESULT, SetGenerTool, (const ZOVISpecObject_var& iTool), (iTool))                                    \
  X(HRESULT, IsItemAUserFeature, (unsigned char& oYes), (oYes))                                           \
  X(HRESULT, GetShapeAttribute, (ZOVISpecObject_var & oShape), (oShape))                                  \
  /* The generating tool's copy of the sketch removed; E_FAIL when it holds none. */                    \
  X(HRESULT, RemoveSketchCopy, (const ZOVISpecObject_var& iSketch), (iSketch))                            \
  /* "Name(2,3)" becomes "-2-3"; other labels stay. */                                                   \
  X(HRESULT, ConvertInstanceLabel, (ZOVUnicodeString & ioLabel), (ioLabel))                               \
  /* Decoded cells whose name holds the text (and, for a diameter, on a cylinder of it). */            \
  X(HRESULT, FindBRepByName,                                                                              \
    (const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText, ZOVIBRepAccess_var& oFound, \
     double iDiameter),                                                                                   \
    (iElements, iText, oFound, iDiameter))                                                                \
  X(HRESULT, CountBRepByName,                                                                             \
    (const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText, int& oCount, double iDiameter), \
    (iElements, iText, oCount, iDiameter))                                                                \
  /* The anchor point computed again (1) or kept (0) at its next query. */                              \
  X(unsigned char, SetAnchorPointToCompute, (unsigned char& ioValue), (ioValue))                          \
  X(unsigned char, UpdateAnchorPointToCompute, (unsigned char& ioValue), (ioValue))                       \
  X(HRESULT, GetShapeOfPatternList, (ZOVBody_var & oBody), (oBody))                                       \
  X(unsigned char, IsPatternOfSurfacicList, (), ())                                                       \
  X(HRESULT, AllowGenerToolReroute, (), ())                                                               \
  /* One feature appended to a rectangular or circular pattern's list; E_FAIL otherwise. */            \
  X(HRESULT, SetListSpec, (const ZOVBaseUnknown_var& iFeature), (iFeature))                               \
  /* 1 when the pattern keeps its instances as results of their own (no shared specification). */       \
  X(int, IsInstanceAsResult, (), ())                                                                      \
  /* Other names of the spacing list, the label conversion and the look-up by name; the index is    \
     the 1-based place of the first element matching (0 when none). */                               \
  X(HRESULT, GetInstanceSpacingParameters, (ZOVListValZOVISpecObject_var & ioList), (ioList))             \
  X(HRESULT, ParseLabelArguments, (ZOVUnicodeString & ioLabel), (ioLabel))                                \
  X(HRESULT, FindVertexByName,                                                                            \
    (const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText, ZOVIBRepAccess_var& oFound, \
     double iDiameter),                                                                                   \
    (iElements, iText, oFound, iDiameter))                                                                \
  X(HRESULT, FindVertexIndexByName,                                                                       \
    (const ZOVListValZOVBaseUnknown_var& iElements, const ZOVUnicodeString& iText, int& oIndex, double iDiameter), \
    (iElements, iText, oIndex, iDiameter))                                                                \
  /* The instance a label names (its indices between "(" and ")") made the current one; E_FAIL, the   \
     current instance kept, for a label that names none. */                                             \
  X(HRESULT, SetCurrentInstance, (const ZOVUnicodeString& iLabel), (iLabel))
#define ZOVIPrtPatternObj_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtPatternObj_OPS(X)
ZOVDeclareInterface(ZOVIPrtPatternObj, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtPatternObj_OPS, "")

#endif
