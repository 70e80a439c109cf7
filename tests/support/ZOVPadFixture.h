// A part for pad and pocket tests: the part library's catalog, a geometry factory, real sketches,
// and pads and pockets made by the part's feature factory (ZOVIPrtFactory), as the host makes them.
//
//   padfix::PadPart part;
//   ZOVISketch_var s = part.Sketch();
//   padfix::Rectangle(s, 0, 0, 10, 20);
//   ZOVISpecObject_var pad = part.Pad(s, 5);
//   ASSERT_EQ(0, pad->Update(NULL_var));
//   EXPECT_NEAR(1000, padfix::Volume(padfix::BodyOut(pad)), 1e-6);
#ifndef ZOVPadFixture_h
#define ZOVPadFixture_h

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoFactory.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIAlias.h"
#include "ZOVIDescendants.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtAxis1.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVIUpdateError.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtPrism.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSpecObject.h"
#include "ZOVTopology.h"
// The factory's own limit creation (a local class of the factory module).
#include "../../PymFeature/PRTFACTORY.m/LocalInterfaces/ZOVPrtFLimit.h"

namespace padfix {

// --- sketches

inline ZOVI2DWFFactory_var Draw(const ZOVISketch_var& iSketch) { return ZOVI2DWFFactory_var(iSketch.get()); }

inline ZOVISpecObject_var Line(const ZOVISketch_var& iSketch, double u0, double v0, double u1, double v1) {
  double a[2] = {u0, v0}, b[2] = {u1, v1};
  return Draw(iSketch)->CreateLine(a, b);
}

// A polygon of lines through the points (closed unless iClosed is false).
inline void Polygon(const ZOVISketch_var& iSketch, const std::vector<std::pair<double, double>>& iPoints,
                    bool iClosed = true) {
  for (size_t i = 0; i + (iClosed ? 0 : 1) < iPoints.size(); ++i) {
    auto a = iPoints[i], b = iPoints[(i + 1) % iPoints.size()];
    Line(iSketch, a.first, a.second, b.first, b.second);
  }
}

inline void Rectangle(const ZOVISketch_var& iSketch, double u0, double v0, double u1, double v1) {
  Polygon(iSketch, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
}

inline ZOVISpecObject_var Circle(const ZOVISketch_var& iSketch, double u, double v, double iRadius) {
  double c[2] = {u, v};
  return Draw(iSketch)->CreateCircle(c, iRadius);
}

// --- measures

inline ZOVBody* BodyOut(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  return inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyOutOnCurrentContext().get()) : nullptr;
}
inline double Volume(const ZOVBody* iBody) { return iBody ? ZOVDynMassProperties3D(iBody).GetVolume() : -1.0; }
inline int Faces(const ZOVBody* iBody) { return iBody ? iBody->GetNbCells(2) : -1; }
inline bool IsValidSolid(const ZOVBody* iBody) {
  return iBody && iBody->GetNbCells(3) >= 1 && ZOVVebbTopTools::IsValid(iBody);
}
// Bounding box limits (x0, x1, y0, y1, z0, z1).
inline std::vector<double> Box(const ZOVBody* iBody) {
  std::vector<double> v(6, 0.0);
  if (iBody) iBody->GetBoundingBox().GetLimits(v[0], v[1], v[2], v[3], v[4], v[5]);
  return v;
}
// The face of the body whose inner point is nearest the point; null for a body without faces.
inline ZOVFace* NearestFace(ZOVBody* iBody, const ZOVMathPoint& iPoint) {
  ZOVFace* best = nullptr;
  double bestDistance = 0.0;
  for (int i = 1; iBody && i <= iBody->GetNbCells(2); ++i) {
    ZOVFace* f = static_cast<ZOVFace*>(iBody->GetCell(2, i));
    ZOVMathPoint p;
    if (FAILED(f->GetInnerPoint(p))) continue;
    const double d = p.DistanceTo(iPoint);
    if (!best || d < bestDistance) {
      best = f;
      bestDistance = d;
    }
  }
  return best;
}
inline int BuildCount(const ZOVISpecObject_var& iFeature) {
  ZOVSpecObject* native = ZOVSpecObject::NativeOf(iFeature.get());
  return native ? native->GetBuildCount() : -1;
}

// The update error a failing update throws: key, identifier and diagnostic; the caught error is
// flushed. Empty key when the update succeeds.
struct Failure {
  std::string key;
  long id = 0;
  std::string diagnostic;
  std::string errorClass;  // the class of the error thrown
};
inline Failure UpdateFailure(const ZOVISpecObject_var& iFeature) {
  Failure f;
  try {
    iFeature->Update(NULL_var);
  } catch (ZOVMfErrUpdate* e) {
    f.key = e->GetNLSMessageId();
    f.id = e->GetId();
    f.diagnostic = e->GetDiagnostic().str();
    f.errorClass = e->GetMetaObject()->GetClassName();
    e->Flush();
  }
  return f;
}
// The update error the feature carries (empty key without one).
inline Failure CarriedError(const ZOVISpecObject_var& iFeature) {
  Failure f;
  ZOVIUpdateError_var carried(iFeature.get());
  ZOVMfErrUpdate* e = carried ? carried->GetUpdateError() : nullptr;
  if (e) {
    f.key = e->GetNLSMessageId();
    f.id = e->GetId();
    f.diagnostic = e->GetDiagnostic().str();
  }
  return f;
}

// --- the part

class PadPart {
 public:
  PadPart() {
    // Keeps the feature library linked: it registers the pad and pocket when it is loaded.
    volatile auto keep = &ZOVPrtPrism::CleanJournal;
    (void)keep;
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    _factory = ZOVGeoFactory::Create();
    _cont->SetGeometricContainer(_factory);
    _cont->OpenCatalog(ZOVPrtCatalog, "");
  }
  ~PadPart() {
    _cont->Close();
    _cont->Release();
    _factory->Release();
  }
  PadPart(const PadPart&) = delete;
  PadPart& operator=(const PadPart&) = delete;

  ZOVMfPrtContainer* Container() const { return _cont; }
  ZOVGeoFactory* Factory() const { return _factory; }

  // A sketch on the plane (origin, H, V), placed in the current body.
  ZOVISketch_var Sketch(const ZOVMathPoint& iOrigin = ZOVMathPoint(0, 0, 0),
                        const ZOVMathVector& iH = ZOVMathVector(1, 0, 0),
                        const ZOVMathVector& iV = ZOVMathVector(0, 1, 0)) {
    ZOVISketchFactory_var factory(static_cast<ZOVIContainer*>(_cont));
    ZOVISketch_var sketch = factory ? factory->CreateSketch(iOrigin, iH, iV, 0) : ZOVISketch_var();
    if (sketch) ZOVIPrtProceduralView_var(sketch.get())->InsertInProceduralView(NULL_var);
    return sketch;
  }

  ZOVISpecObject_var Instanciate(const char* iType) {
    ZOVITeskFeatureFactory_var factory(static_cast<ZOVIContainer*>(_cont));
    return factory ? factory->InstanciateStartUp(iType, "") : ZOVISpecObject_var();
  }

  // The part's feature factory, which makes the pads and pockets as the host makes them.
  ZOVIPrtFactory_var PartFactory() const { return ZOVIPrtFactory_var(static_cast<ZOVIContainer*>(_cont)); }

  // A limit of a pad or pocket (type parameter at "Dimension", length parameter) made by the
  // factory's limit creation itself: the part's factory would also set up the propagation factory,
  // which some multi-prism tests need the container to lack.
  ZOVISpecObject_var Limit(double iLength, const char* iParmName) {
    return ZOVPrtFLimit().CreateLimit(ZOVIContainer_var(static_cast<ZOVIContainer*>(_cont)), strPrismLimitType,
                                      iLength, iParmName);
  }

  // A pad (strPad) or a pocket (any other type) of the element (a sketch or a profile) between a first
  // (end) and a second (start) length, along iDirection, or following the profile when it is null.
  ZOVISpecObject_var Prism(const char* iType, const ZOVISpecObject_var& iElement, double iFirst, double iSecond,
                           const ZOVMathVector& iDirection = ZOVMathVector(0, 0, 0)) {
    ZOVIPrtFactory_var factory = PartFactory();
    double d[3];
    iDirection.GetCoord(d);
    return std::string(iType) == strPad ? factory->CreatePad(iElement, iFirst, iSecond, d[0], d[1], d[2])
                                        : factory->CreatePocket(iElement, iFirst, iSecond, d[0], d[1], d[2]);
  }

  ZOVISpecObject_var Pad(const ZOVISketch_var& iSketch, double iFirst, double iSecond = 0.0,
                         const ZOVMathVector& iDirection = ZOVMathVector(0, 0, 0)) {
    return Prism(strPad, ZOVISpecObject_var(iSketch.get()), iFirst, iSecond, iDirection);
  }
  ZOVISpecObject_var Pocket(const ZOVISketch_var& iSketch, double iFirst, double iSecond = 0.0,
                            const ZOVMathVector& iDirection = ZOVMathVector(0, 0, 0)) {
    return Prism(strPocket, ZOVISpecObject_var(iSketch.get()), iFirst, iSecond, iDirection);
  }

  // A sketch of one rectangle [u0,u1] x [v0,v1] on the plane z = iZ.
  ZOVISketch_var RectangleSketch(double u0, double v0, double u1, double v1, double iZ = 0.0) {
    ZOVISketch_var s = Sketch(ZOVMathPoint(0, 0, iZ));
    Rectangle(s, u0, v0, u1, v1);
    return s;
  }

 private:
  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory* _factory = nullptr;
};

}  // namespace padfix

#endif
