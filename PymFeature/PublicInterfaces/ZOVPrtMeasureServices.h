#ifndef ZOVPrtMeasureServices_h
#define ZOVPrtMeasureServices_h
// Measures of a feature's result and small limiting geometry: centres of gravity, the height of
// cylindrical or conical faces along their axis, the axis lines of such faces, the plane of a profile,
// planarity of a result, the support cell nearest to a point, and the limiting disc of a split shell.
#include "ZOVGeoFactory.h"
#include "ZOVMathLine.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;
typedef ZOVListPtr<ZOVMathLine> ZOVListPtrZOVMathLine;

// Centre of gravity of the feature's first body (mass properties). E_FAIL for a null feature, a
// feature without a body, or a failed measure.
ZOV_EXPORT HRESULT ComputeGravityCenter(ZOVISpecObject_var& iFeature, ZOVMathPoint& oCenter);
// Mean of the body's edge ends (each edge counted by its two vertices); without edges the point of its
// first vertex; (0, 0, 0) for a null or empty body. Edges without both vertices are skipped.
ZOV_EXPORT ZOVMathPoint GetBodyCG(const ZOVBody_var& iBody, ZOVISpecObject_var& iFeature);
// Extent along their axis of the faces, the axis being that of the first cylindrical or conical face
// (a zero direction when there is none: the height is then 0). The height is unchanged without faces
// or without the feature's geometry factory.
ZOV_EXPORT void GetFaceHeight(ZOVListPtrZOVFace& iFaces, ZOVBaseUnknown_var& iFeature, double& oHeight);
// The same for the faces of a face access.
ZOV_EXPORT void GetFaceHeight(const ZOVBaseUnknown_var& iFaceAccess, ZOVBaseUnknown_var& iFeature, double& oHeight);
// One new line per face along its axis, with the face's axial extent as its scale (the caller deletes
// them). E_FAIL, with nothing left allocated, for any face without an axis or no face.
ZOV_EXPORT HRESULT GetListAxisLines(ZOVListPtrZOVFace* iFaces, ZOVListPtrZOVMathLine* oLines);
// The plane of the profile's first body: the surface of the face that the first edge of its first
// wire (a wire domain, or the first loop of a shell's first face) bounds, when it is a plane; null
// otherwise (a wire body has no face: null).
ZOV_EXPORT void GetGeomPlaneForProfile(ZOVISpecObject_var& iProfile, ZOVPlane_var& oPlane);
// 1 when the plane faces of the feature's geometry are coplanar and the last face is one of them.
ZOV_EXPORT int TestPlanarResult(const ZOVISpecObject_var& iFeature);
// The cell (an edge) of the support selection within the length tolerance of the point, with a
// reference for the caller, and the support's local direction there. 0 also when no cell is near
// (oCell unchanged); E_FAIL for a null support, factory or point. Raises "PrtCloseInp1"
// (ZOVPrtCloseInputError) when the support's body is not a single chain of one edge.
ZOV_EXPORT HRESULT GetSupportCell(ZOVGeoFactory_var& iFactory, ZOVISpecObject_var& iSupport, ZOVPoint_var& iPoint,
                                  ZOVCell*& oCell, ZOVISpecObject_var& iFeature, ZOVMathDirection* oDirection);
// The part of the shell split by the cutting body that lies around the point: the smaller (by area)
// of the two sides, each side keeping only its domains that touch the point; its journal is inserted
// into ioJournal (when given). Null when that side's split failed. With the switch draft_visu_error
// set, raises ZOVTopOpInError "TopOpInNotLyingOn" instead.
ZOV_EXPORT ZOVBody* GetSplitLimitingDisc(ZOVGeoFactory_var& iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                         ZOVBody* iShell, ZOVBody* iCuttingBody, ZOVISpecObject_var& iFeature,
                                         ZOVMathPoint& iPoint, ZOVRoxJournalList* ioJournal);

#endif
