#ifndef ZOVPrtBRepListServices_h
#define ZOVPrtBRepListServices_h
// B-rep references held in a feature's list attributes, kept in step with its aggregated children,
// read back as spec objects or cells; and growth of cell sets across a body's topology.
#include "ZOVIDescendants.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVTopology.h"

#include <vector>

// Stores a B-rep reference under the key (appended) and aggregates it under the feature. Nothing for
// an object that is not a B-rep reference or without an attribute access.
ZOV_EXPORT void SetAndAggregateBRep(ZOVISpecAttrAccess_var iAccess, ZOVIDescendants_var iDescendants,
                                    ZOVISpecObject_var iObject, ZOVISpecAttrKey* iKey);
// Removes the object from the key's list and, when it is a child, from the children.
ZOV_EXPORT void RemoveAndUnaggregateSpec(ZOVISpecAttrAccess_var iAccess, ZOVIDescendants_var iDescendants,
                                         ZOVISpecObject_var iObject, ZOVISpecAttrKey* iKey);
// Appends the non-empty elements of the key's list.
ZOV_EXPORT void GetSpecListFromAttribute(ZOVISpecAttrAccess_var iAccess, ZOVListValZOVISpecObject_var& ioList,
                                         ZOVISpecAttrKey* iKey);
// Appends the cells that the valid B-rep references decode to (one reference each, kept by the
// list: release them when done).
ZOV_EXPORT void GetCellsFromBRepList(const ZOVListValZOVISpecObject_var& iList, ZOVListValZOVBaseUnknown_var& ioCells);
// Appends the cells across each boundary of the cell within the body (its neighbours of the same
// dimension).
ZOV_EXPORT void GetNeighbourCells(ZOVCell*& iCell, ZOVBody_var iBody, ZOVListValZOVBaseUnknown_var& ioNeighbours);
// Grows the list to the closure of its cells by adjacency, stopped at the barrier cells (which are
// removed). Nothing with an empty body or barrier.
ZOV_EXPORT void PropagateCellsByNeighbours(ZOVBody_var iBody, ZOVListValZOVBaseUnknown_var& iBarrier,
                                           ZOVListValZOVBaseUnknown_var& ioCells);
// From one face: the cells reached through the edges of its inner loops (spread within the body up to
// the face when a body is given); the face never. E_FAIL, list untouched, unless the list holds
// exactly one face with at least two loops.
ZOV_EXPORT HRESULT GetFacesOfInnerLoops(ZOVBody_var iBody, ZOVListValZOVBaseUnknown_var& ioList);

// The faces a face reference selects in the result of the feature-in (appended; each cell also held
// in ioHeld); false when the reference is no face reference.
ZOV_EXPORT bool ResolveFaceReference(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                                     ZOVListPtrZOVFace& oFaces, std::vector<ZOVCell_var>& ioHeld);

#endif
