#ifndef ZOVBRepDecode_h
#define ZOVBRepDecode_h
// Decoding between cells of results and B-rep references (ZOVIMfBRep.h).
#include "ZOVIFeaturize.h"
#include "ZOVILinkableObject.h"
#include "ZOVIMfBRep.h"

// A cell of a feature's current result (the feature, or its result object) decoded into an access
// holding its name; featurize the access to make a reference. Throws ZOVReportInternalError when the
// cell or the feature is null ("MfBRepNoFeature"), the feature has no result ("MfBRepNoResult"), the
// result was stored without a report ("MfBRepNotNamed") or the cell is not a cell of it
// ("MfCellNotInResult").
ZOV_EXPORT ZOVIBRepAccess_var ZOVBRepDecode(ZOVCell* iCell, ZOVBaseUnknown* iFeature);
// A cell decoded in a naming scope: the scope's feature (or result object) as ZOVBRepDecode; with a
// null scope, the container's member whose current result holds the cell (ZOVBRepDecodeCellInBody).
// Throws as those do.
ZOV_EXPORT ZOVIBRepAccess_var ZOVBRepDecodeInScope(ZOVCell* iCell, ZOVBaseUnknown* iScope, ZOVBaseUnknown* iContainer);
// A cell decoded in a body: the feature is the one whose current result is the body (null: the
// cell's), found among the container's members (the container, or any of its objects; null: the
// part whose geometry holds the body). Throws as above, "MfBRepNoFeature" when no feature holds it.
ZOV_EXPORT ZOVIBRepAccess_var ZOVBRepDecodeCellInBody(ZOVCell* iCell, ZOVBody* iBody,
                                                      ZOVBaseUnknown* iContainer = nullptr);
// ZOVBRepDecodeCellInBody with the container first. The decode and select types are accepted for
// compatibility.
ZOV_EXPORT ZOVIBRepAccess_var ZOVBRepDecode(ZOVBaseUnknown* iContainer, ZOVCell* iCell, ZOVBody* iBody,
                                            int iDecodeType = 0, int iSelectType = 0);
// The member of the container (the container, or any of its objects; null: the part whose geometry
// holds the body) whose current result is the body, or null.
class ZOVSpecObject;
ZOV_EXPORT ZOVSpecObject* ZOVMfFeatureHoldingBody(ZOVBaseUnknown* iContainer, ZOVBody* iBody);
// A reference decoded into its cells in a context (null: the selected feature): appended with one
// reference each. S_OK; E_FAIL with nothing appended and the status (ZOVMfBRepStatus) when broken;
// E_INVALIDARG for an object that is no B-rep reference.
ZOV_EXPORT HRESULT ZOVBRepDecode(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iContext, ZOVListPtrZOVCell& ioCells,
                                 int* oStatus = nullptr);
// A reference's implementation value (its cells of a cell class: "ZOVCell", "ZOVVolume", "ZOVFace",
// "ZOVEdge", "ZOVVertex") decoded in a context (null: the selected feature, as GetImplementationValue),
// appended each once with one reference each. Nothing for a broken reference or another class; an
// edge reference whose edges fall apart throws the connexity error (ZOVReportConnexityError).
ZOV_EXPORT void ZOVBRepImplementationValue(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iContext, const char* iClassName,
                                           ZOVListValZOVBaseUnknown_var& ioList);

// True when the edges among the cells make one piece through their shared vertices (fewer than two
// edges always do).
ZOV_EXPORT bool ZOVMfEdgesConnect(const ZOVListPtrZOVCell& iCells);

// The axis through a reference or access (through the support of an axis): that of its first cell now,
// a cylindrical or conical face, a straight or circular edge (ZOVIBRepAxis.h). Throws
// ZOVReportInternalError ("MfBRepNoAxis") when that cell has no axis or the support decodes to none.
ZOV_EXPORT ZOVILinkableObject_var ZOVBRepDecodeAxis(ZOVBaseUnknown* iAccess);
// An axis through a support, not decoded (empty for an empty support).
ZOV_EXPORT ZOVILinkableObject_var ZOVBRepAxisOn(const ZOVILinkableObject_var& iSupport);

// An access to the cells of a geometrical element's result (ZOVMf3DGeometricalElement) carrying a
// label, of one dimension: its name is the label; empty for an object that is no feature.
ZOV_EXPORT ZOVIBRepAccess_var ZOVMfCreateLabelAccess(ZOVBaseUnknown* iElement, const char* iLabel, int iDimension);

// A reference to a cell of the feature's current result (decoded and featurized; iMode as for
// ZOVIFeaturize), or empty when the cell is not a named cell of it.
ZOV_EXPORT ZOVISpecObject_var ZOVMfCreateBRep(ZOVBaseUnknown* iFeature, ZOVCell* iCell, int iMode = MfFeaturizeNone);
// A reference of that kind (ZOVMfBRepKind) selecting a named cell of the feature; empty for a bad kind
// or a feature that is no spec object. The name is not checked against the result.
ZOV_EXPORT ZOVISpecObject_var ZOVMfCreateBRep(ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iCellName, int iKind);

// The cell of a dimension (0 to 3) of the body nearest to a point (the first of equally near ones;
// a volume holding the point is at distance 0),
// and its distance; null for an empty body. No reference is added.
ZOV_EXPORT ZOVCell* ZOVMfFindNearestCell(ZOVBody* iBody, const ZOVMathPoint& iPoint, int iDimension,
                                         double* oDistance = nullptr);
// A reference to the cell of that dimension of the feature's current result nearest to the point:
// what a recipe's geometric selection becomes. Empty when the feature has no named result.
ZOV_EXPORT ZOVISpecObject_var ZOVMfCreateBRepNearPoint(ZOVBaseUnknown* iFeature, const ZOVMathPoint& iPoint,
                                                       int iDimension, int iMode = MfFeaturizeNone);

#endif
