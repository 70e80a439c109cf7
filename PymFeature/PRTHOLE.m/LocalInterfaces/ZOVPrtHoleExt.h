#ifndef ZOVPrtHoleExt_h
#define ZOVPrtHoleExt_h
// The hole's feature object: the data extension of "Hole" that owns the builder (ZOVPrtHole) and
// the adapter of the current hole type, and answers the public hole interfaces. Its operations are
// thin over the hole's attributes: the depth limit, the top limit, the position sketch (the hole's
// origin is its first 2D point), the direction element, the diameter and thread parameters, the
// type, bottom and anchor codes and the type object.
//
// Direction: a line's direction or a plane's normal when a direction element is set, else the
// support's outer normal at the origin reversed (into the material), the sketch's normal for a
// support that is a plane or selects no face; the integer "Rev" (1 or -1) gives the sense.
#include <memory>
#include <utility>
#include <vector>

#include "ZOVI2DPoint.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHole.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVITaperedHole.h"
#include "ZOVPrtFormShapeImpl.h"
#include "ZOVPrtHoleAdapterExt.h"

class ZOVBody;
class ZOVGeoFactory;
class ZOVLine;
class ZOVSoftwareConfiguration;
class ZOVSurface;
class ZOVISketch;

class ZOVPrtHoleExt : public ZOVPrtFormShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtHoleExt();
  ~ZOVPrtHoleExt() override;

  // --- ZOVINewHole, in slot order
  ZOVINewHole_OPS(ZOV_DECLARE_METHOD)

  // --- the type interfaces, handed to the type adapter (ActivateDiameterCheck once for both types)
#define ZOV_BY_HAND_ActivateDiameterCheck ZOV_MARKED
#define ZOV_HOLE_DECLARE(ret, name, params, args) \
  ZOVIfMarked(ZOV_BY_HAND_##name, ZOV_SKIP_OP, ZOV_DECLARE_METHOD)(ret, name, params, args)
  ZOVITaperedHole_OPS(ZOV_HOLE_DECLARE)
  ZOVICounterBoredHole_OPS(ZOV_HOLE_DECLARE)
  ZOVICounterSunkHole_OPS(ZOV_HOLE_DECLARE)
  ZOVICounterDrilledHole_OPS(ZOV_HOLE_DECLARE)
  ZOVIPrtCDSHoleManagement_OPS(ZOV_HOLE_DECLARE)
#undef ZOV_HOLE_DECLARE
  HRESULT ActivateDiameterCheck(int iOn);

  // --- ZOVIHole's own operations (the others are ZOVINewHole's)
  HRESULT GetHoleParameters(ZOVIHole_PARMS(ZOVIVogParm_var), ZOVIVogParm_var& oSinkDiameter, ZOVIVogParm_var& oThreadDepth);
  HRESULT GetHoleParameters(ZOVIHole_PARMS(ZOVIVogParm_var), ZOVIVogParm_var& oThreadDepth);
  HRESULT GetHoleValues(ZOVIHole_PARMS(double), double& oSinkDiameter, double& oThreadDepth);
  HRESULT GetHoleValues(ZOVIHole_PARMS(double), double& oThreadDepth);

  // --- ZOVIPrtPreview
  int ComputePreview();

  // --- for the builder and the type adapters
  // The adapter of the stored type, made on first need and replaced when the type changed.
  ZOVPrtHoleAdapterExt* GetAdapter();
  // The position sketch (null without one).
  ZOVISpecObject_var GetSketch();
  // The outer normal of the support's face at the point nearest iOrigin (the surface's normal there,
  // by the face's orientation in its body); ioDirection kept for no support, a support that is a
  // plane, selects no face, or whose faces give no nearest point.
  void ComputeSupportDirection(const ZOVISpecObject_var& iSupport, const ZOVMathPoint& iOrigin,
                               ZOVMathVector& ioDirection);
  // The top limit's type (-1 without a top limit).
  int GetEndLimitType();
  // The depth from the origin along the direction to the plane or surface of a limit of type 3 or
  // 4, less the V of a V bottom (type 1); E_FAIL when the axis does not meet it ahead.
  HRESULT ComputeUpToDepth(int iLimitType, int iBottomType, double& oDepth);
  // The first point where the axis line meets the surface ahead of the origin (the direction within
  // 90 degrees less the angular tolerance), with the side the line comes from; E_FAIL when none.
  HRESULT IntersectAxis(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis, ZOVSurface* iSurface,
                        ZOVMathPoint& oPoint, int& oSide);
  // The faces of a limiting element (a face reference, a functional face or a surface result); with
  // several, the faces of their simplified body. Held by ioHeld; the bodies made for them are
  // appended to ioMade (the caller removes them).
  void GetLimitingFaces(const ZOVISpecObject_var& iElement, ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig,
                        ZOVListPtrZOVFace& oFaces, std::vector<ZOVCell_var>& ioHeld, std::vector<ZOVBody*>& ioMade);
  // The thread's tool in mode 2: the ring between the drill and the thread diameters along the
  // thread depth from the origin, a new body of the part's factory (removed by the caller); null
  // without thread, or for a thread no wider than the drill.
  ZOVBody* ComputeThreadToolBody(ZOVGeoFactory*& oFactory);
  // A full turn about the hole's axis of the closed section of (r, z) points, r from the axis and
  // z along the direction from the origin moved by iShift: a new body of the part's factory
  // (removed by the caller); null when it cannot be made.
  ZOVBody* RevolveSection(const std::vector<std::pair<double, double>>& iPoints, double iShift, ZOVGeoFactory*& oFactory);
  // Records the hole's values in the part's hole defaults (named attributes of the part's attribute
  // holder, made when missing and written at once), for the next hole to start from.
  void StoreHoleDefaults();
  // The stored value of the integer attribute (0 without value).
  int ReadInteger(ZOVISpecAttrKey* iKey);
  // The least depth over the faces (each split by the drill's thin cylinder, its part inside the
  // cylinder measured along the axis from the origin) plus the offset, in ioDepth; E_FAIL when no
  // face lies ahead within it.
  HRESULT ComputeUpToDepthByExtremum(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis,
                                     const ZOVListValZOVBaseUnknown_var& iFaces, double iDiameter, double iOffset,
                                     double& ioDepth);
  // The drill's thin cylinder: the skin of the line at the hole's radius along the axis, of the length
  // the factory gives beyond its bodies, turned a full turn about the axis (its normal toward the
  // axis). A new body of the factory (removed by the caller); null when it cannot be made.
  ZOVBody* CreateThinCylinder(ZOVGeoFactory* iFactory, double iDiameter);
  // The least reach along the axis of the part of a shell body inside the thin cylinder: its extremum
  // projected on the axis, its distance from the origin when it lies ahead; false otherwise. Throws
  // the operators' errors.
  bool ReachInsideCylinder(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis, ZOVBody* iShell,
                           ZOVBody* iCylinder, double& oDistance);
  // The merged faces in a skin thickened by the tolerance on both sides: a new body of the factory
  // (removed by the caller); null when it cannot be made.
  ZOVBody* ThickenMergedFaces(ZOVGeoFactory* iFactory, const ZOVListPtrZOVFace& iFaces, double iTolerance);
  // What the bottom takes from the depth up to a limit: for a plane, the tilt of the plane or the
  // cone of a V bottom (angle in degrees), whichever meets the plane first; else the cone.
  double UpToBottomCorrection(const ZOVPlane* iPlane, const ZOVMathVector& iDirection, int iBottomType, double iTheta,
                              double iDiameter);
  // Depth of a V bottom (angle in degrees) where its cone's side reaches the surface: the axis met by
  // the surface moved toward the origin by D / (2 sin angle); the rim's depth when it is not met.
  double UpToConeDepth(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfig, ZOVLine* iAxis,
                       ZOVSurface* iSurface, double iDiameter, double iTheta, double iOffset, double iRimDepth);
  // The direction a direction element gives: a line's direction, a plane's normal; false for
  // another element.
  static bool ElementDirection(ZOVBaseUnknown* iElement, ZOVMathVector& oDirection);
  // For the old curves of a profile sketch (in order), the slot of the new line that takes over each
  // curve's geometric report, by the type and limit type the profile was drawn for (stamped on it by
  // GetProfile) against the current ones: the report's identifiers into oLists, the slot's flag set.
  // Slots beyond the lists' size are not recorded.
  void RecordProfileReports(const ZOVListValZOVI2DWFGeometry_var& iCurves, std::vector<ZOVRawCollint>& oLists,
                            std::vector<int>& oFlags);
  // Removes the elements from their sketch (their points with them), or from their father, or
  // deletes them.
  void DeleteProfileElements(const ZOVListValZOVI2DWFGeometry_var& iElements);
  // Moves the sketch's positioning point to (u, v) in the sketch plane, the command log forbidden,
  // and notifies the origin's change; E_FAIL without sketch or point (nothing changed). The sketch's
  // edition and the log are closed again when an error leaves.
  HRESULT MovePositionPoint(const double iUV[2]);

 private:
  // The sketch's positioning point, its first 2D point (null without).
  ZOVI2DPoint_var PositionPoint();
  HRESULT WriteInteger(ZOVISpecAttrKey* iKey, int iValue);
  ZOVIVogParm_var ParmUnder(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey);
  ZOVIVogParm_var ThreadParmByNames(const char* iName, const char* iNewName, ZOVISpecAttrKey* iKey);
  HRESULT ReadStored(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey, double& oValue);
  HRESULT WriteStored(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey, double iValue);

  std::unique_ptr<ZOVPrtHoleAdapterExt> _adapter;
};

#endif
