#ifndef ZOVPrtShapeUtilities_h
#define ZOVPrtShapeUtilities_h
// Services of modifying and replicating features for the editing commands: fillet cross-section
// bodies at given positions, the previous body, the body or set a feature is inserted into, and the
// insertion check of surface features.
#include "ZOVClassMacros.h"
#include "ZOVIShapeUtilities.h"

class ZOVEdge;
class ZOVCell;

class ZOVPrtShapeUtilities : public virtual ZOVIShapeUtilities {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeUtilities();
  ~ZOVPrtShapeUtilities() override;

  HRESULT BuildFilletRibbonBodies(ZOVListValZOVISpecObject_var& iPositions, ZOVRawCollint& iOrientationMarks,
                                  ZOVSoftwareConfiguration* iConfiguration, int iOrientationFlag,
                                  ZOVListPtrZOVBody& ioBodies, ZOVRawCollint& ioOrientations, int iMode) override;
  HRESULT SetPreviousBody(const ZOVBaseUnknown_var& iFirst, const ZOVBaseUnknown_var& iSecond, int iCheck) override;
  HRESULT InsertIntoValidTool(const ZOVBaseUnknown_var& iReference, int iMode) override;
  HRESULT ValidateInsertion() override;
  // The fillet ribbon body of each element (BuildFilletRibbonBodies), empty entries passed over;
  // E_FAIL as soon as an element gives none (the bodies before stay).
  HRESULT BuildLimitingBodies(ZOVListValZOVISpecObject_var& iElements, ZOVRawCollint& iOrientations,
                              ZOVSoftwareConfiguration* iConfiguration, int iOrientationFlag, ZOVListPtrZOVBody& ioBodies,
                              ZOVRawCollint& ioOrientations, int iMode, ZOVTopData*, ZOVListPtrZOVBody*) override;

  // The orientation of an edge along the fillet edge it lies on, times the current one.
  short ComputeEdgeOrientation(short iOrientation, ZOVEdge* iEdge, const ZOVISpecObject_var& iReference);
  // The radius of a variable fillet for an edge: the largest radius of the points on the edge, or of
  // all points when none lies on it (below the length tolerance); 0.0 without points.
  double ComputeRibbonParameter(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iFillet, ZOVEdge* iEdge,
                                ZOVListValZOVISpecObject_var* iPoints);
  // The fillet's edge specification whose cells hold the cell; empty when none.
  ZOVISpecObject_var FindFilletEdgeOfCell(const ZOVISpecObject_var& iFillet, ZOVCell* iCell);
};

#endif
