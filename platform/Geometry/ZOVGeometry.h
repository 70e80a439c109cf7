#ifndef ZOVGeometry_h
#define ZOVGeometry_h
// Objects of a geometry factory: points, curves, surfaces, and (ZOVTopology.h) bodies, domains and
// cells. Each has a persistent tag, unique in its factory.
//
// Life cycle: objects are reference counted. The factory holds one reference on every object it
// contains until it is removed (ZOVGeoFactory::Remove). Cells, domains and the geometry of cells belong
// to their body: their AddRef and Release count on the body, so holding a cell keeps its body alive.
// Lists filled by getters add no reference unless said otherwise.
#include "ZOVGeoParams.h"
#include "ZOVInterface.h"
#include "ZOVMathAxis.h"
#include "ZOVMathBox.h"
#include "ZOVMathCircle.h"
#include "ZOVMathPlane.h"

class ZOVGeoFactory;
struct ZOVGeometryData;

// Geometric type identifiers (IsATypeOf).
enum ZOVGeometricTypeId : unsigned int {
  ZOVGeometryType = 0x8000000,
  ZOVPointType = 0x6010004,
  ZOVPointOnCurveType = 0x6011004,
  ZOVCurveType = 0x6020004,
  ZOVLineType = 0x6021004,
  ZOVCircleType = 0x6022004,
  ZOVConicType = 0x6023004,
  ZOVPCurveType = 0x6024004,
  ZOVSurfaceType = 0x6080004,
  ZOVPlaneType = 0x6090004,
  ZOVBodyType = 0x8014005,
  ZOVDomainType = 0x8020005,
  ZOVCellType = 0x8010000,
  ZOVVertexType = 0x8010005,
  ZOVEdgeType = 0x8011005,
  ZOVFaceType = 0x8012005,
  ZOVVolumeType = 0x8013005
};

// Class declaration of factory objects: meta-class (queried like an interface), class name, type id.
#define ZOVDeclareGeoClass(Cls, Base)                                        \
 public:                                                                     \
  static ZOVMetaClass* MetaObject();                                         \
  static const IID& ClassId() { return MetaObject()->GetClassId(); }         \
  static const char* ClassName() { return #Cls; }                            \
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }      \
  int IsATypeOf(unsigned int iTypeId) const override {                       \
    return iTypeId == Cls##TypeIdValue() || Base::IsATypeOf(iTypeId);        \
  }

// The definition of its meta-class, in the platform's sources (framework "Geometry").
#define ZOVImplementGeoClass(Cls, Base)                                                              \
  ZOVMetaClass* Cls::MetaObject() {                                                                  \
    static ZOVMetaClass* m = [] {                                                                    \
      static const IID id = IID::FromName(#Cls);                                                     \
      ZOVMetaClass* mc = new ZOVMetaClass(&id, #Cls, Base::MetaObject(), nullptr, ZOVKindInterface); \
      mc->SetFWname("Geometry");                                                                     \
      mc->SetInterfaceCaster([](ZOVBaseUnknown* o) -> void* { return dynamic_cast<Cls*>(o); });      \
      return fct_RegisterMetaObject(mc);                                                             \
    }();                                                                                             \
    return m;                                                                                        \
  }

class ZOV_EXPORT ZOVGeometry : public ZOVBaseUnknown {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVGeometry"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  // 1 when the object is of that type or derives from it.
  virtual int IsATypeOf(unsigned int iTypeId) const { return iTypeId == ZOVGeometryType; }

  ~ZOVGeometry() override;
  ULONG AddRef() override;
  ULONG Release() override;

  // Unsigned identifier of the object in its factory (0 once the factory is gone, for objects that
  // never had one).
  unsigned int GetPersistentTag() const;
  // The factory holding the object; null once the factory is destroyed.
  ZOVGeoFactory* GetFactory() const;
  ZOVGeoFactory* GetContainer() const { return GetFactory(); }

  // Platform-private data (see ZOVOccAccess.h).
  ZOVGeometryData* GetData() const { return _data; }

 protected:
  explicit ZOVGeometry(ZOVGeometryData* iData);
  ZOVGeometryData* _data;
};

typedef ZOVVar<ZOVGeometry> ZOVGeometry_var;
typedef ZOVListPtr<ZOVGeometry> ZOVListPtrZOVGeometry;

// A point of space.
class ZOV_EXPORT ZOVPoint : public ZOVGeometry {
  static unsigned int ZOVPointTypeIdValue() { return ZOVPointType; }
  ZOVDeclareGeoClass(ZOVPoint, ZOVGeometry)
 public:
  explicit ZOVPoint(ZOVGeometryData* iData) : ZOVGeometry(iData) {}
  void GetCoord(double& oX, double& oY, double& oZ) const;
  ZOVMathPoint GetMathPoint() const;
  void GetMathPoint(ZOVMathPoint& oPoint) const { oPoint = GetMathPoint(); }
};

class ZOVCurve;

// A point at a parameter of a curve (ZOVGeoFactory::CreatePointOnCurve); it holds its curve.
class ZOV_EXPORT ZOVPointOnCurve : public ZOVPoint {
  static unsigned int ZOVPointOnCurveTypeIdValue() { return ZOVPointOnCurveType; }
  ZOVDeclareGeoClass(ZOVPointOnCurve, ZOVPoint)
 public:
  explicit ZOVPointOnCurve(ZOVGeometryData* iData) : ZOVPoint(iData) {}
  // The curve carrying the point (no reference added).
  ZOVCurve* GetCurve() const;
  ZOVCrvParam GetParam() const;
  void GetParam(ZOVCrvParam& oParam) const { oParam = GetParam(); }
};

class ZOVPCurve;

// A curve with its limits (a bounded piece of its parametrisation).
class ZOV_EXPORT ZOVCurve : public ZOVGeometry {
  static unsigned int ZOVCurveTypeIdValue() { return ZOVCurveType; }
  ZOVDeclareGeoClass(ZOVCurve, ZOVGeometry)
 public:
  explicit ZOVCurve(ZOVGeometryData* iData) : ZOVGeometry(iData) {}
  void GetLimits(ZOVCrvLimits& oLimits) const;
  // Changes the limits used by later evaluations of this curve object.
  void SetLimits(const ZOVCrvLimits& iLimits);
  void GetStartParam(ZOVCrvParam& oParam) const;
  void GetEndParam(ZOVCrvParam& oParam) const;
  ZOVMathPoint EvalPoint(const ZOVCrvParam& iParam) const;
  void EvalPoint(const ZOVCrvParam& iParam, ZOVMathPoint& oPoint) const { oPoint = EvalPoint(iParam); }
  // First derivative at the parameter.
  ZOVMathVector GetDerivative(const ZOVCrvParam& iParam) const;
  void Eval(const ZOVCrvParam& iParam, ZOVMathPoint* oPoint, ZOVMathVector* oFirstDeriv) const;
  // Parameter of the nearest point of the (unbounded) curve.
  ZOVCrvParam GetParam(const ZOVMathPoint& iPoint) const;
  // Length between the limits.
  double GetLength() const;
  int IsClosed() const;
  // The p-curves an edge's curve carries (the edge's curves on the surfaces of its faces, or on the
  // plane of the sketch it was drawn in), in the edge's order; none for another curve. Owned by the
  // edge's body (no reference added); position from 1, null beyond.
  int GetNbPCurves() const;
  ZOVPCurve* GetPCurve(int iPosition) const;
};

class ZOV_EXPORT ZOVLine : public ZOVCurve {
  static unsigned int ZOVLineTypeIdValue() { return ZOVLineType; }
  ZOVDeclareGeoClass(ZOVLine, ZOVCurve)
 public:
  explicit ZOVLine(ZOVGeometryData* iData) : ZOVCurve(iData) {}
  ZOVMathPoint GetOrigin() const;
  ZOVMathDirection GetDirection() const;
  void GetOrigin(ZOVMathPoint& o) const { o = GetOrigin(); }
  void GetDirection(ZOVMathDirection& o) const { o = GetDirection(); }
  ZOVMathLine GetMathLine() const { return ZOVMathLine(GetOrigin(), GetDirection()); }
};

// A conic section: a circle, an ellipse, a parabola or a hyperbola.
class ZOV_EXPORT ZOVConic : public ZOVCurve {
  static unsigned int ZOVConicTypeIdValue() { return ZOVConicType; }
  ZOVDeclareGeoClass(ZOVConic, ZOVCurve)
 public:
  explicit ZOVConic(ZOVGeometryData* iData) : ZOVCurve(iData) {}
};

class ZOV_EXPORT ZOVCircle : public ZOVConic {
  static unsigned int ZOVCircleTypeIdValue() { return ZOVCircleType; }
  ZOVDeclareGeoClass(ZOVCircle, ZOVConic)
 public:
  explicit ZOVCircle(ZOVGeometryData* iData) : ZOVConic(iData) {}
  ZOVMathPoint GetCenter() const;
  double GetRadius() const;
  // Axis: first direction toward parameter 0, third the circle's normal.
  ZOVMathAxis GetAxis() const;
  // The circle as a mathematical curve.
  ZOVMathCircle GetMathCircle() const { return ZOVMathCircle(GetAxis(), GetRadius()); }
};

class ZOVSurface;

// A curve lying on a surface: a curve of the surface's parameters (u, v), seen in space. Its
// parameter is the parameter curve's.
class ZOV_EXPORT ZOVPCurve : public ZOVCurve {
  static unsigned int ZOVPCurveTypeIdValue() { return ZOVPCurveType; }
  ZOVDeclareGeoClass(ZOVPCurve, ZOVCurve)
 public:
  explicit ZOVPCurve(ZOVGeometryData* iData) : ZOVCurve(iData) {}
  // The surface carrying the curve (no reference added).
  ZOVSurface* GetSurface() const;
  // The surface's parameters at a parameter of the curve.
  ZOVSurParam EvalParam(const ZOVCrvParam& iParam) const;
};

// A surface with its limits.
class ZOV_EXPORT ZOVSurface : public ZOVGeometry {
  static unsigned int ZOVSurfaceTypeIdValue() { return ZOVSurfaceType; }
  ZOVDeclareGeoClass(ZOVSurface, ZOVGeometry)
 public:
  explicit ZOVSurface(ZOVGeometryData* iData) : ZOVGeometry(iData) {}
  void GetLimits(ZOVSurLimits& oLimits) const;
  // Changes the limits used by later queries of this surface object.
  void SetLimits(const ZOVSurLimits& iLimits);
  ZOVMathPoint EvalPoint(const ZOVSurParam& iParam) const;
  ZOVMathPoint EvalPoint(double iU, double iV) const { return EvalPoint(ZOVSurParam(iU, iV)); }
  // Unit normal of the surface's own orientation; (1, 0, 0) at a singular point.
  ZOVMathDirection EvalNormal(const ZOVSurParam& iParam) const;
  ZOVMathDirection EvalNormal(double iU, double iV) const { return EvalNormal(ZOVSurParam(iU, iV)); }
  // Parameter of the nearest point of the surface.
  ZOVSurParam GetParam(const ZOVMathPoint& iPoint) const;
};

class ZOV_EXPORT ZOVPlane : public ZOVSurface {
  static unsigned int ZOVPlaneTypeIdValue() { return ZOVPlaneType; }
  ZOVDeclareGeoClass(ZOVPlane, ZOVSurface)
 public:
  explicit ZOVPlane(ZOVGeometryData* iData) : ZOVSurface(iData) {}
  ZOVMathPlane GetMathPlane() const;
  void GetMathPlane(ZOVMathPlane& o) const { o = GetMathPlane(); }
  void GetOriginAndNormal(ZOVMathPoint& oOrigin, ZOVMathDirection& oNormal) const;
  ZOVMathPoint GetOrigin() const { return GetMathPlane().GetOrigin(); }
  ZOVMathDirection GetNormal() const { return GetMathPlane().GetNormal(); }
};

typedef ZOVVar<ZOVPoint> ZOVPoint_var;
typedef ZOVVar<ZOVPointOnCurve> ZOVPointOnCurve_var;
typedef ZOVVar<ZOVCurve> ZOVCurve_var;
typedef ZOVVar<ZOVLine> ZOVLine_var;
typedef ZOVVar<ZOVCircle> ZOVCircle_var;
typedef ZOVVar<ZOVPCurve> ZOVPCurve_var;
typedef ZOVVar<ZOVSurface> ZOVSurface_var;
typedef ZOVVar<ZOVPlane> ZOVPlane_var;
typedef ZOVListPtr<ZOVPoint> ZOVListPtrZOVPoint;
typedef ZOVListPtr<ZOVCurve> ZOVListPtrZOVCurve;
typedef ZOVListPtr<ZOVSurface> ZOVListPtrZOVSurface;
typedef ZOVListPtr<ZOVPlane> ZOVListPtrZOVPlane;

#endif
