#ifndef ZOVPrtBRepListServices_h
#define ZOVPrtBRepListServices_h
// B-rep references held in a feature's list attributes, kept in step with its aggregated children,
// read back as spec objects or cells; and growth of cell sets across a body's topology.
#include "ZOVIDescendants.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVTopData;
class ZOVSoftwareConfiguration;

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
// Appends the faces a face reference selects in the feature-in's result, each cell also held in
// ioHeld; false (nothing appended) for a reference that is null or no face reference.
ZOV_EXPORT bool GetFacesOfReference(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iFeatureIn,
                                    ZOVListPtrZOVFace& ioFaces, std::vector<ZOVCell_var>& ioHeld);
// The body an element stands for: for a face reference its internal body (below, all its faces, on
// the topological data's configuration), or the first body of an element's geometry; null when the
// element gives none.
ZOV_EXPORT ZOVBody* GetBodyOfElement(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, ZOVTopData* iTopData);
// The internal body (ZOVMfTopoServices::CreateInternalBody) of the faces a face reference selects,
// all of them or its first only, made of the body of the feature the reference designates; null for
// a reference that selects no face.
ZOV_EXPORT ZOVBody* GetInternalBodyOfReference(const ZOVISpecObject_var& iReference, ZOVGeoFactory* iFactory,
                                               ZOVSoftwareConfiguration* iConfig, bool iAllFaces = true);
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
// Appends the cells of the body that a reference decodes to in a context, each once (no reference
// held: the body keeps them); a status of the decoding when asked for. Nothing for a broken one.
ZOV_EXPORT void ZOVPrtCellsInBody(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iContext, ZOVBody* iBody,
                                  ZOVListPtrZOVCell& ioCells, int* oStatus = nullptr);
// Appends to the key's list a B-rep reference to each face (a face of the feature-in's result) and
// aggregates it under the feature; faces that give no reference are skipped.
ZOV_EXPORT void AppendFaceReferences(const ZOVISpecObject_var& iFeature, ZOVISpecAttrKey* iKey, const ZOVListPtrZOVFace& iFaces);
// Whether two references designate the same element; one that cannot be compared matches nothing.
ZOV_EXPORT bool ZOVPrtSameBRep(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB);
// The list with each element once: an entry that is an earlier one, or a B-rep reference designating
// what an earlier one does (ZOVPrtSameBRep), is left out (first occurrences kept, in order). One
// pass, the work growing with the entries times the logarithm of the distinct ones.
ZOV_EXPORT ZOVListValZOVISpecObject_var ZOVPrtDistinctElements(const ZOVListValZOVISpecObject_var& iList);
// The positions (1-based, increasing) of the entries ZOVPrtDistinctElements keeps, for lists read
// alongside; with tags (an orientation per element, 0 past their end), entries of different tags are
// never the same.
ZOV_EXPORT std::vector<int> ZOVPrtDistinctPositions(const ZOVListValZOVISpecObject_var& iList,
                                                   const ZOVRawCollint* iTags = nullptr);

#endif
