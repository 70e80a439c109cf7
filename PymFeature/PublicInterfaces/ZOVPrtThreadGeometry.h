#ifndef ZOVPrtThreadGeometry_h
#define ZOVPrtThreadGeometry_h
// A thread on the faces of a body: the analysis of its support (a cylinder or cone) and limit (a
// plane), its sizes and its thread volume.
//
// Support kind: 0 a shaft (the material inside the cylinder), 1 a hole. The direction runs from the
// limit plane into the support; the maximal depth is the support's extent along it from the plane.
// Bottom types: 0 the depth as given, 1 the support's end (the depth becomes the maximal depth),
// 2 up to a bottom plane (the depth becomes its distance from the limit plane).
//
// Diameters: a tap's diameter is the nominal diameter and must exceed the support's; a shaft's
// thread has the support's diameter and reaches its internal (minor) diameter, the standard's one
// for the size, else 0.9 of the diameter.
#include <string>
#include <vector>

#include "ZOVIMechanicalTool.h"
#include "ZOVIPattern.h"
#include "ZOVISpecObject.h"
#include "ZOVMathAxis.h"
#include "ZOVMathTransformation.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

class ZOVGeoFactory;
class ZOVSoftwareConfiguration;
class ZOVThreadStandardTable;

struct ZOVPrtThreadResult {
  int supportKind = -1;
  bool onCylinder = false;         // the support is a cylinder (else a cone)
  ZOVMathPoint origin;             // on the axis, in the limit plane
  ZOVMathVector direction;         // from the limit into the support
  ZOVMathDirection radial;
  ZOVMathAxis supportAxis;         // the support's axis frame (its third direction the axis)
  ZOVBaseUnknown_var supportSurface; // the support's surface (a cylinder or a cone)
  double supportMin = 0.0;         // the support's extent along the direction, from the frame's origin
  double supportMax = 0.0;
  double supportRadius = 0.0;       // at the origin
  double radiusSlope = 0.0;         // the support radius's change per length along the direction (a cone)
  double supportDiameter = 0.0;
  double maximalDepth = 0.0;
  int limitCheck = -1;             // 1 when the limit plane is normal to the axis at an end of the support
  double diameter = 0.0;
  double internalDiameter = 0.0;
  double depth = 0.0;
  double pitch = 0.0;
  ZOVUnicodeString description;
  std::string warning;             // "PrtThreadInp4" when the depth exceeds the support's length
};

class ZOV_EXPORT ZOVPrtThreadGeometry {
 public:
  // The placement alone (origin, direction, frame, extent, maximal depth, limit check, radius, kind),
  // without checks; false, nothing written beyond the reset, for a support neither cylinder nor cone
  // or a limit that is not planar.
  static bool Place(ZOVFace* iSupport, ZOVFace* iLimit, int iReverse, double iTolerance, ZOVPrtThreadResult& oResult);
  // The same from the limit's plane (a plane feature's geometry, or a planar face's surface).
  static bool Place(ZOVFace* iSupport, ZOVPlane* iLimit, int iReverse, double iTolerance, ZOVPrtThreadResult& oResult);

  // The size of the standard a thread takes: the one of its designation, else (no designation) the
  // one of its nominal diameter. A size found writes its label, nominal diameter, pitch and minor
  // diameter; false, the values untouched, when the standard has none.
  static bool ResolveSize(const ZOVThreadStandardTable& iStandard, ZOVUnicodeString& ioDesignation,
                          double& ioDiameter, double& ioPitch, double& oMinor, double iTolerance);

  // The internal diameter: the standard's minor diameter when known (not 0), else 0.9 of the
  // diameter on a shaft and the support's diameter in a hole.
  static double InternalDiameter(int iSupportKind, double iDiameter, double iSupportDiameter, double iMinor);

  // The solid between the thread and support diameters over the depth, with its run-out; null when
  // none can be made.
  static ZOVBody_var CreateThreadVolume(ZOVGeoFactory* iFactory, const ZOVPrtThreadResult& iThread);

  // The component body of threads and threaded holes: their thread volumes (build flag 2, moved by
  // the transformations after them) and those of the instances of the patterns that repeat threaded
  // features (named by the patterns' labels, each placed by its instance's transformation), united in
  // one multi-tool union; a single volume is itself. Inactive threads and patterns add nothing, and
  // so do the instances without configuration. Null without volume or when the union fails.
  static ZOVBody_var ComputeComponentBody(ZOVGeoFactory* iFactory, const ZOVListValZOVISpecObject_var& iThreads,
                                          const ZOVListValZOVISpecObject_var& iPatterns = ZOVListValZOVISpecObject_var(),
                                          ZOVSoftwareConfiguration* iConfiguration = nullptr);

  // The volumes united in one multi-tool union; a single volume is itself; null without volume or
  // when the union fails.
  static ZOVBody_var UniteVolumes(ZOVGeoFactory* iFactory, const std::vector<ZOVBody_var>& iVolumes);

  // The thread volume of one pattern instance of a thread or threaded hole: built where the feature
  // was built (keep-local, reset after), then moved by the feature transformation after the
  // instance's. E_FAIL without factory or configuration, without volume or when the move fails.
  // A hole takes the instance's face, when given.
  static HRESULT CreateElementBodyForPattern(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                             const ZOVISpecObject_var& iFeature,
                                             const ZOVMathTransformation& iTransformation, ZOVBody_var& oBody,
                                             const ZOVBaseUnknown_var& iFace = ZOVBaseUnknown_var());
};

// The component body of a body: the union of the thread bodies of its technological results when it
// has any, else of its threads and threaded holes and of the patterns of them in it, as the thread
// analysis services list them. S_OK (oBody untouched when there is no thread volume); E_FAIL without
// body.
ZOV_EXPORT HRESULT ComputeThreadTapComponentBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                 ZOVIMechanicalTool* iBody, ZOVBody_var& oBody);

// The boolean of two bodies: a removal for operation 2, else a union. E_FAIL without factory or
// configuration, or when the operator fails (oResult then untouched).
ZOV_EXPORT HRESULT CreateBooleanOperation(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                          int& iOperation, const ZOVBody_var& iFirst, const ZOVBody_var& iSecond,
                                          ZOVBody_var& oResult);

// The instances of a pattern named by its labels (those holding "##" after their start, each once):
// one new transformation each (the caller deletes them), the patterned feature of each, and for a
// design-intent pattern of holes the instance's face. The pattern's answer; E_FAIL without the
// pattern interfaces.
ZOV_EXPORT HRESULT RetrieveTransfoAndItem(const ZOVISpecObject_var& iPattern,
                                          ZOVListPtrZOVMathTransformation& oTransformations,
                                          ZOVListValZOVBaseUnknown_var& oItems, ZOVListValZOVBaseUnknown_var& oFaces);

// For a design-intent pattern whose first item is a hole with a thread bottom type 1 or 2: the face of
// each labelled instance (possibly null), appended in label order. Always E_FAIL.
ZOV_EXPORT HRESULT RetrieveBrepFaceForPattern(const ZOVISpecObject_var& iPattern, ZOVListValZOVString& iLabels,
                                              ZOVListValZOVBaseUnknown_var& oFaces);

// The volumes under the feature, appended in the order of its children: a child that answers as a
// volume, and those of the bodies and ordered geometrical sets below it, searched the same way. S_OK.
ZOV_EXPORT HRESULT GetAllVolumes(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioVolumes);

// oInactive 1 when the feature is inactive or it or one of its fathers is hidden; S_OK.
ZOV_EXPORT HRESULT IsComponentInactive(const ZOVISpecObject_var& iFeature, int& oInactive);

// oFlag 1 and S_OK when a pattern points at the feature; S_OK with 0 when only a mirror does; E_FAIL
// otherwise (a null feature too).
ZOV_EXPORT HRESULT IsObjectReferencedByMirrorOrPattern(const ZOVISpecObject_var& iFeature, unsigned char& oFlag);

#endif
