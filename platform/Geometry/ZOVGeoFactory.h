#ifndef ZOVGeoFactory_h
#define ZOVGeoFactory_h
// The geometry container of one part: it makes, holds and removes bodies, points, curves and surfaces,
// gives each its persistent tag, and keeps the part's tolerances.
#include <cstddef>

#include "ZOVIRoxContainer.h"
#include "ZOVTopology.h"

struct ZOVGeoFactoryData;

// A part's geometry factory is its geometric container (ZOVIGeomContainer, ZOVIRoxContainer).
class ZOV_EXPORT ZOVGeoFactory : public ZOVIRoxContainer {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVGeoFactory"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }

  // A new, empty factory (one reference, released by the caller).
  static ZOVGeoFactory* Create();
  ~ZOVGeoFactory() override;
  // The factory itself.
  ZOVGeoFactory* GetFactory() { return this; }
  // ZOVIGeomContainer: the factory itself and the bodies it holds.
  ZOVGeoFactory* GetGeoFactory() override { return this; }
  // The factory of the bodies a computation makes and removes again before it ends: the part's own
  // factory (such bodies are taken away with Remove).
  ZOVGeoFactory* GetTemporaryFactory() { return this; }

  // A new empty body held by the factory, open for domains (ZOVBody::AddDomain) until its cells or
  // domains are first read. iMode and iName are accepted for compatibility and have no effect.
  ZOVBody* CreateBody(int iMode = 1, const char* iName = "Unknown");

  // Points, lines, circles and planes; each new object is held by the factory (no reference is added
  // for the caller). A line made from two points is limited to them; a line made from a point and a
  // direction has the limits [iStart, iEnd] of its parameter (the distance from the point).
  ZOVPoint* CreateCartesianPoint(double iX, double iY, double iZ);
  ZOVPoint* CreateCartesianPoint(const ZOVMathPoint& iPoint);
  // The point of the curve at the parameter; the point holds a reference on the curve. Null without
  // curve.
  ZOVPointOnCurve* CreatePointOnCurve(const ZOVCrvParam& iParam, ZOVCurve* iCurve);
  ZOVLine* CreateLine(const ZOVMathPoint& iStart, const ZOVMathPoint& iEnd);
  ZOVLine* CreateLine(const ZOVMathPoint& iOrigin, const ZOVMathDirection& iDirection, double iStart = -1.0e4,
                      double iEnd = 1.0e4);
  // The line of a plane's parameters from iStart to iEnd (a p-curve on the plane, its parameter the
  // length along it). Null without plane, on another surface or for coincident ends.
  ZOVPCurve* CreatePLine(const ZOVSurParam& iStart, const ZOVSurParam& iEnd, ZOVSurface* iSurface);
  // Arc of circle in the plane of the axis (first and second directions), from iStartAngle to
  // iEndAngle radians measured from the first direction.
  ZOVCircle* CreateCircle(const ZOVMathAxis& iAxis, double iRadius, double iStartAngle = 0.0,
                          double iEndAngle = 2.0 * 3.14159265358979323846);
  // Plane with limits in its (u, v) parameters; default limits are a square of side 2.0e4.
  ZOVPlane* CreatePlane(const ZOVMathPlane& iPlane);
  ZOVPlane* CreatePlane(const ZOVMathPlane& iPlane, const ZOVSurLimits& iLimits);
  ZOVPlane* CreatePlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal);
  // The surface at a signed distance along the normal of the given one (its own orientation), with its
  // parameter limits; a plane's offset is a plane. Null without surface.
  ZOVSurface* CreateOffsetSurface(ZOVSurface* iSurface, double iOffset);
  // The surface swept by a curve (within its limits) turned about the axis's third direction from
  // iStartAngle to iEndAngle radians, angle 0 where the curve lies. Its parameters are the angle and
  // the curve's run backwards, so that its normal is the curve's tangent crossed with the turning
  // direction (toward the axis for a curve running along it). Null without curve or for an empty turn.
  ZOVSurface* CreateRevolutionSurface(ZOVCurve* iProfile, const ZOVMathAxis& iAxis, double iStartAngle = 0.0,
                                      double iEndAngle = 2.0 * 3.14159265358979323846);

  // Drops the factory's reference on the object (a body, point, curve or surface it holds); the object
  // goes when nobody else holds it. E_FAIL when the factory does not hold it. The objects made on it
  // hold it themselves (a p-curve its surface), so both modes remove the object alone.
  HRESULT Remove(ZOVGeometry* iObject, int iMode = ZOVRoxRemoveAlone) override;
  // The object is no longer wanted by the part: the factory drops its reference now when nobody else
  // holds the object, else as soon as the last other holder releases it. Ignored for an object the
  // factory does not hold and for cells (they live with their body).
  void Retire(ZOVGeometry* iObject);
  // 1 when the factory holds the object.
  int Contains(const ZOVGeometry* iObject) const;
  // Bodies held, in creation order (no reference added).
  void GetBodies(ZOVListPtrZOVBody& oBodies) const override;
  int GetNbObjects() const;
  // A length that a line from any point of any body held goes beyond every body held: four times the
  // largest coordinate of their boxes, at least 1000.
  double GetLengthBeyondExtent() const;
  // The object held with that tag, a cell of a held body with that tag, or null.
  ZOVGeometry* FindObjectFromTag(unsigned int iTag) const;

  // Point distinction: 1 when the points are farther apart than the distance tolerance (application 2).
  int ArePointsDistinct(const ZOVMathPoint& iP1, const ZOVMathPoint& iP2) const;
  int ArePointsDistinct(const ZOVPoint* iP1, const ZOVPoint* iP2) const;

  // Tolerances of the part (see ZOVToleranceServices): lengths and distances by application (1 or 2),
  // angles in degrees by application, the norm under which a direction is null, adimensional values.
  void SetToleranceForLengthes(int iApplication, double iValue);
  void SetToleranceForDistances(int iApplication, double iValue);
  void SetToleranceForDegAngles(int iApplication, double iValue);
  double GetToleranceForLengthes(int iApplication) const;
  double GetToleranceForDistances(int iApplication) const;
  double GetToleranceForDegAngles(int iApplication) const;

  // A body indexes its cells on first use; the indexes a factory holds of bodies not extended by
  // another are dropped, least recently used first, past iCells cells in all (the iKept last used
  // stay whatever their size), and made again when next asked for, the cells at the same positions.
  // Test hook: sets the budget of every factory (no arguments: the default).
  static void SetCellIndexBudget(size_t iCells = 60000, size_t iKept = 8);
  // Cells the droppable indexes of this factory hold now.
  size_t GetNbIndexedCells() const;

  // Platform-private data (see ZOVOccAccess.h).
  ZOVGeoFactoryData* GetData() const { return _data; }

 private:
  ZOVGeoFactory();
  ZOVGeoFactoryData* _data;
};

typedef ZOVVar<ZOVGeoFactory> ZOVGeoFactory_var;

#endif
