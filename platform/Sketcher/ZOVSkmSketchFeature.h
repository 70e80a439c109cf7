#ifndef ZOVSkmSketchFeature_h
#define ZOVSkmSketchFeature_h
// Platform-private: the sketch's extension ("Sketch" and its sub-types). It answers the sketch's
// ZOVISpecObject (its build makes the result body), ZOVISketch, ZOVISketchPositioning and
// ZOVISketchProperties, and gives the sketcher's other classes what they share: the element
// creation and removal, the geometry factory and tolerance, the reading of the sketch.
#include <map>
#include <string>

#include "ZOVGeoFactory.h"
#include "ZOVISketch.h"
#include "ZOVISketchPositioning.h"
#include "ZOVISketchProperties.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVSkmModel.h"

class ZOV_EXPORT ZOVSkmSketchFeature : public ZOVMfMechanicalFeature,
                                       public virtual ZOVISketch,
                                       public virtual ZOVISketchPositioning,
                                       public virtual ZOVISketchProperties {
  ZOVDeclareClass;

 public:
  ZOVSkmSketchFeature();
  ~ZOVSkmSketchFeature() override;

  // The extension of the sketch behind any interface of it; null for an object that is no sketch.
  static ZOVSkmSketchFeature* Of(ZOVBaseUnknown* iObject);
  // The sketch holding a 2D element (its father through "Geometry" or "Components"), or null.
  static ZOVSkmSketchFeature* OfElement(ZOVBaseUnknown* iElement);

  // --- ZOVISpecObject
  int Build() override;

  // --- ZOVISketch
  HRESULT GetAbsoluteAxis(ZOVMathPoint& oOrigin, ZOVMathDirection& oH, ZOVMathDirection& oV) override;
  HRESULT SetAbsoluteAxis(const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV) override;
  HRESULT GetMathPlane(ZOVMathPlane& oPlane) override;
  HRESULT GetPlaneElement(ZOVISpecObject_var& oPlaneElement) override;
  HRESULT GetSupport(ZOVISpecObject_var& oSupport) override;
  HRESULT SetPlanarSupport(const ZOVISpecObject_var& iSupport, int iMode, int iOrientation) override;
  HRESULT OpenEdition(int iMode) override;
  HRESULT CloseEdition(int iMode, int iOption) override;
  int IsEditionOpen() override;
  HRESULT GetAxis(ZOVISpecObject_var& oAxis) override;
  HRESULT SetAxis(const ZOVISpecObject_var& iAxis) override;
  HRESULT Get2DAxis(ZOVI2DAxis_var& oAxis) override;
  HRESULT Evaluate() override;
  HRESULT SetAutoNameFather(const ZOVISpecObject_var& iFather) override;
  HRESULT GetAutoNameFather(ZOVISpecObject_var& oFather) override;

  // --- ZOVISketchPositioning
  HRESULT GetPositioningType(int& oType) override;
  HRESULT SetPositioningType(int iType) override;
  HRESULT GetPositioningSupports(ZOVListValZOVISpecObject_var& ioSupports) override;
  HRESULT SetPositioningSupports(const ZOVListValZOVISpecObject_var& iSupports) override;

  // --- ZOVISketchProperties
  HRESULT SetProperty(int iProperty, int iValue) override;
  HRESULT GetProperty(int iProperty, int& oValue) override;

  // --- shared services
  // The part's geometry factory (the container's geometric container), else one of the sketch's
  // own (borrowed).
  ZOVGeoFactory* GetGeometryFactory();
  // The distance tolerance of that factory (application 2).
  double GetTolerance();
  // A new element of that start-up type held under "Geometry" (or "Components" when iComponent),
  // appended; null when the start-up cannot be instantiated. Borrowed: the sketch holds it.
  ZOVSpecObject* NewElement(const char* iType, bool iComponent = false);
  // 1 when the element is held by this sketch.
  int Holds(ZOVBaseUnknown* iElement);
  // Takes an element out of the sketch (a curve's points that no other curve uses go with it).
  HRESULT RemoveElement(ZOVBaseUnknown* iElement);
  // Removes a point made for curves (not a point of its own) that no curve of the sketch uses.
  void DropOrphanPoint(ZOVSpecObject* iPoint);
  // Points an element (curve) of this sketch uses as its ends and centre (borrowed).
  static void CurvePoints(ZOVSpecObject* iCurve, std::vector<ZOVSpecObject*>& oPoints);
  // The curves of this sketch that use the point (under the attribute, or any when null).
  void CurvesUsing(ZOVSpecObject* iPoint, const char* iAttribute, std::vector<ZOVSpecObject*>& oCurves);
  // Reads the sketch (see ZOVSkmReadSketch).
  bool Read(ZOVSkmSketchData& oData, ZOVSkmFault& oFault);
  // Brings associative projections and arc end points in line with what defines them; the
  // elements that moved are appended (all looked at when iForce).
  HRESULT AlignDerived(ZOVSpecObject* iOnly, int iKinds, int iForce, std::vector<ZOVSpecObject*>& oMoved);
  // The plane element, made when missing, its plane made again when the axis changed.
  ZOVSpecObject* PlaneElement();
  ZOVSpecObject* AxisElement();
  // The plane of a support element (its geometry as a plane), false when it has none.
  static bool PlaneOf(ZOVBaseUnknown* iElement, ZOVMathPlane& oPlane);
  // The element an edge or vertex of the current result comes from (by the cell's tag), or null.
  ZOVSpecObject* ElementOfCell(unsigned int iTag);
  // Writes the 9 values of the absolute axis (already made orthonormal).
  HRESULT WriteAxis(const ZOVMathPoint& iOrigin, const ZOVMathDirection& iH, const ZOVMathDirection& iV);
  // The axis put on a plane: the origin projected, H projected (the plane's first direction when
  // H is normal to it), V = normal ^ H.
  static void PlaceOnPlane(const ZOVMathPlane& iPlane, ZOVMathPoint& ioOrigin, ZOVMathDirection& ioH,
                           ZOVMathDirection& ioV);
  // A sketch put on its support (SetPlanarSupport mode 1) follows the support's plane when it
  // moved, on the same side of it; false when nothing moved.
  bool FollowSupport();

 private:
  int _editionDepth = 0;
  ZOVGeoFactory_var _ownFactory;
  std::map<unsigned int, std::string> _cellOrigins;  // tag of a result cell -> name of its element
};

#endif
