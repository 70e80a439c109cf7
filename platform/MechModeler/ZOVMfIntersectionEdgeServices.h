#ifndef ZOVMfIntersectionEdgeServices_h
#define ZOVMfIntersectionEdgeServices_h
// Intersection edges (ZOVIMfIntersectionEdge.h): made over two lists of features, resolved in the
// result of a feature as the edges between a face named after a first operand and a face named
// after a second one (a face is named after the feature whose report created it, whatever later
// features modified it).
#include "ZOVIMfIntersectionEdge.h"

// A new intersection edge in the container of the first operand; empty without operands of both kinds.
ZOV_EXPORT ZOVISpecObject_var CreateIntersectionEdge(const ZOVListValZOVISpecObject_var& iFirst,
                                                     const ZOVListValZOVISpecObject_var& iSecond);
// The operands of one side written over (empty entries left out); E_FAIL for no intersection edge.
ZOV_EXPORT HRESULT SetFirstOperands(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVListValZOVISpecObject_var& iOperands);
ZOV_EXPORT HRESULT SetSecondOperands(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVListValZOVISpecObject_var& iOperands);
// Resolution mode, an integer kept with the edge (1 unless set); E_FAIL for no intersection edge.
ZOV_EXPORT HRESULT SetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int iMode);
ZOV_EXPORT HRESULT GetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int& oMode);
// The mode with the functional object it goes with (mode 10; empty: none), kept with the edge.
ZOV_EXPORT HRESULT SetIntersectionResolveMode(const ZOVIMfIntersectionEdge_var& iEdge, int iMode,
                                              const ZOVISpecObject_var& iFunctional);
ZOV_EXPORT ZOVISpecObject_var GetIntersectionResolveFunctionalObject(const ZOVIMfIntersectionEdge_var& iEdge);
// A new intersection edge over the features that made the two faces an edge of a feature's result
// bounds (first operand: the maker of its first face); empty for a cell that is no edge between two
// faces, or whose faces were made by one feature only. An edge that a blend made (see
// ZOVMfSetBlendFeatureTest) gives instead an intersection edge of a blend corner: type 2 for an edge the
// blend modified, 1 for an edge bounding a face the blend made along an edge of its input (the latest
// blend's); its operands the features that made the faces (the blend's input when the blend made both)
// against the blend, its initial B-rep the edge reference of the edge picked (in the feature's result,
// the input of what is built on it), and its edges that edge found again in a result. Resolved without a feature, an
// intersection edge made here is resolved in the feature it was picked in.
ZOV_EXPORT ZOVISpecObject_var CreateIntersectionEdgeAt(ZOVBaseUnknown* iFeature, ZOVCell* iEdge);
// The test telling the blends (the features whose corners make typed intersection edges); none: no
// blend corners.
typedef bool (*ZOVMfBlendFeatureTest)(ZOVBaseUnknown* iFeature);
ZOV_EXPORT void ZOVMfSetBlendFeatureTest(ZOVMfBlendFeatureTest iTest);
// The faces of the feature's result named after a first operand (iFirst alone when given) that bound
// an edge of the intersection, appended once each (the body's cells, no reference added). E_FAIL
// without operands of both kinds or a named result.
ZOV_EXPORT HRESULT GetIntersectionFaces(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVISpecObject_var& iFeature,
                                        const ZOVISpecObject_var& iFirst, ZOVListPtrZOVFace& ioFaces);
// The same faces as the resolve mode selects them: 1 and 2 (the meeting line) those bounding an edge
// of the intersection, as above; 3 and 10 (the meeting faces) those that touch a face of the other
// side (named after another operand of the intersection, not after those searched), along an edge or
// at a vertex; 4 (the operands' faces) every face named after a first
// operand. Any other mode selects as 1 does.
ZOV_EXPORT HRESULT GetIntersectionFaces(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVISpecObject_var& iFeature,
                                        const ZOVISpecObject_var& iFirst, int iMode, ZOVListPtrZOVFace& ioFaces);
// 1 when both intersection edges resolve to the same edges in the result of the feature (empty: each
// its own current result); 0 otherwise, and when either resolves to none.
ZOV_EXPORT int IsIntersectionSameResult(const ZOVIMfIntersectionEdge_var& iEdge, const ZOVIMfIntersectionEdge_var& iOther,
                                        const ZOVISpecObject_var& iFeature);

#endif
