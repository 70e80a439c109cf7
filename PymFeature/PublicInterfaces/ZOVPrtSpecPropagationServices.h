#ifndef ZOVPrtSpecPropagationServices_h
#define ZOVPrtSpecPropagationServices_h
// Widening of edge and face selections along tangency for the dress-up features, and the copy of an
// attribute's value between spec objects.
//
// Face accesses are decoded accesses (ZOVIBRepAccess) of dimension 2. Lists returned by pointer are
// new and belong to the caller; their cells belong to their body.
#include "ZOVISpecAttrAccess.h"
#include "ZOVPrtHybridTopoServices.h"
#include "ZOVPrtPropagationTypes.h"

// The sharp edges a fillet or chamfer must follow for the selections (edge references, intersection
// edges and, in modes 0 and 1, face references: their sharp boundary edges): a new list of the seed
// edges. ioAdded (when given) receives the edges that tangency propagation added (appended).
// Decoding failures drop the selection; a failed propagation falls back to the seeds.
ZOV_EXPORT ZOVListPtrZOVCell* PropagateSpecs(ZOVListValZOVISpecObject_var* iSelections, ZOVPrtFilletPropagation iMode,
                                             ZOVIPrtContainer_var iContainer, ZOVListPtrZOVCell* ioAdded,
                                             ZOVISpecObject_var iFeature, ZOVListValZOVISpecObject_var* iLimitingSelections);
// In draft propagation mode 1: the faces smoothly propagated, in the body (the part's solid when
// empty), from the faces of the last access that decodes; any other mode: an empty list.
ZOV_EXPORT ZOVListPtrZOVCell* GetOnlyPropagation(ZOVIPrtContainer_var iContainer, ZOVListPtrZOVIBRepAccess* iAccesses,
                                                 ZOVPrtDraftPropagation iMode, ZOVBody_var iBody);
ZOV_EXPORT ZOVListPtrZOVCell* GetPropagation(const ZOVIPrtContainer_var& iContainer, const ZOVISpecObject_var& iSelection,
                                             ZOVPrtDraftPropagation iMode, const ZOVBody_var& iBody);
ZOV_EXPORT ZOVListPtrZOVCell* GetPropagation(ZOVIPrtContainer_var iContainer, ZOVListPtrZOVIBRepAccess* iAccesses,
                                             ZOVPrtDraftPropagation iMode, ZOVBody_var iBody);
ZOV_EXPORT ZOVListPtrZOVCell* GetRSurNeighbours(ZOVIPrtContainer_var iContainer, ZOVListPtrZOVIBRepAccess* iFaces,
                                                ZOVISpecObject_var iFeature);
// Releases every access and empties the list.
ZOV_EXPORT void Reinitialize(ZOVListPtrZOVIBRepAccess& ioFaces);
// Copies the value of the attribute of that name (real, integer, string or spec object) from the
// source to the target. E_FAIL in every case.
ZOV_EXPORT HRESULT PropagateGenericSpec(ZOVISpecAttrAccess_var& iSource, ZOVUnicodeString& iName,
                                        ZOVISpecAttrAccess_var& iTarget);

#endif
