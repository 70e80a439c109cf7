// A part for pad and pocket tests: the part library's catalog, a geometry factory, real sketches,
// and pads and pockets made the way the part's feature factory makes them (start-up instantiated
// from "Pym.feat", inserted in the procedural view, two limits with their type and length
// parameters, a profile holding the sketch, a direction axis following the profile, the symmetry
// relation, two thin-solid thicknesses, the configuration stamped).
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
};
inline Failure UpdateFailure(const ZOVISpecObject_var& iFeature) {
  Failure f;
  try {
    iFeature->Update(NULL_var);
  } catch (ZOVMfErrUpdate* e) {
    f.key = e->GetNLSMessageId();
    f.id = e->GetId();
    f.diagnostic = e->GetDiagnostic().str();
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

  // A limit with its type parameter (value 1, "Dimension") and its length parameter.
  ZOVISpecObject_var Limit(double iLength, const char* iParmName) {
    ZOVISpecObject_var limit = Instanciate(strLimit);
    if (!limit) return limit;
    ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
    ZOVISpecAttrAccess_var access(limit.get());
    ZOVIDescendants_var children(limit.get());
    ZOVIVogParm_var type = parms->CreateEnumere(LimitTypes(), strPrismLimitType, 1);
    access->SetSpecObject(ZOVKeySetPym::GetKeySimpleLimitType(), type.get(), 0);
    children->AddChild(ZOVISpecObject_var(type.get()));
    ZOVIVogParm_var length = parms->CreateLength(iParmName, 0.0);
    access->SetSpecObject(ZOVKeySetPym::GetKeyLimitLength(), length.get(), 0);
    ZOVIParmAsStored_var(length.get())->ValuateStored(iLength);
    children->AddChild(ZOVISpecObject_var(length.get()));
    return limit;
  }

  // A pad or pocket ("Pad" or "Pocket") of the element (a sketch or a profile) between a first
  // (end) and a second (start) length, along iDirection, or following the profile when it is null.
  ZOVISpecObject_var Prism(const char* iType, const ZOVISpecObject_var& iElement, double iFirst, double iSecond,
                           const ZOVMathVector& iDirection = ZOVMathVector(0, 0, 0)) {
    ZOVISpecObject_var f = Instanciate(iType);
    if (!f) return f;
    ZOVIMmiInsertionOperation_var op;
    ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
    if (op) {
      op->Start();
      op->SetFeature(f);
    }
    ZOVIPrtProceduralView_var(f.get())->InsertInProceduralView(NULL_var);
    const char* parmName = std::string(iType) == strPad ? strLength : strDepth;
    ZOVISpecObject_var end = Limit(iFirst, parmName), start = Limit(iSecond, parmName);
    ZOVIAlias_var(end.get())->SetAlias(strFirstLimit);
    ZOVIAlias_var(start.get())->SetAlias(strSecondLimit);
    ZOVIVogParm_var p1, p2;
    ZOVIPrtLimit_var(end.get())->GetLengthParm(p1);
    ZOVIPrtLimit_var(start.get())->GetLengthParm(p2);
    bool isProfile = iElement && iElement->IsSubTypeOf(strProfile);
    ZOVISpecObject_var profile = isProfile ? iElement : Instanciate(strProfile);
    ZOVISpecObject_var axis = Instanciate(strAxis1);
    ZOVIPrtAxis1_var axisItf(axis.get());
    axisItf->SetOrigin(ZOVMathPoint(0, 0, 0));
    if (iDirection.SquareNorm() == 0.0) {
      axisItf->SetDirectionElement(profile);
      if (std::string(iType) == strPocket) axisItf->Reverse();
    } else {
      axisItf->SetDirection(iDirection);
    }
    ZOVIAlias_var(axis.get())->SetAlias(strDirection);
    ZOVIVogRelationFactory_var relations(static_cast<ZOVIContainer*>(_cont));
    ZOVIVogRelation_var symmetry =
        relations->CreateFactorOffsetRelation(strSymRel, "comment", "family", p1.get(), p2.get(), 1.0, 0.0);
    ZOVISpecAttrAccess_var access(f.get());
    ZOVIDescendants_var children(f.get());
    const std::pair<ZOVISpecAttrKey*, ZOVBaseUnknown*> held[] = {
        {ZOVKeySetPym::GetKeyPrismDirection(), axis.get()},
        {ZOVKeySetPym::GetKeyPrismEndLimit(), end.get()},
        {ZOVKeySetPym::GetKeyPrismStartLimit(), start.get()},
        {ZOVKeySetPym::GetKeyPrismSymRel(), symmetry.get()},
        {ZOVKeySetPym::GetKeyPrismProfile(), profile.get()}};
    for (const auto& h : held) {
      access->SetSpecObject(h.first, h.second, 0);
      children->AddChild(ZOVISpecObject_var(h.second));
    }
    if (iElement && !isProfile) ZOVIPrtProfile_var(profile.get())->AddElement(iElement);
    ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
    const std::pair<const char*, ZOVISpecAttrKey*> thin[] = {{strThickThin1, ZOVKeySetPym::GetKeyPrismThickThin1()},
                                                             {strThickThin2, ZOVKeySetPym::GetKeyPrismThickThin2()}};
    for (int i = 0; i < 2; ++i) {
      ZOVIVogParm_var t = parms->CreateLength(thin[i].first, 0.0);
      ZOVIParmAsStored_var(t.get())->ValuateStored(i == 0 ? 1.0 : 0.0);
      access->SetSpecObject(thin[i].second, t.get(), 0);
      children->AddChild(ZOVISpecObject_var(t.get()));
    }
    ZOVMfAlgoConfigServices::CreateConfigurationData(f);
    ZOVMecModServices::SetSolidDeactivateWithResult(f, 1);
    if (op) op->End();
    return f;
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

  // The enumeration of the prism limit types: Dimension, UpToNext, UpToLast, UpToPlane,
  // UpToSurface, UpThruNext (limit types 0 to 5 at positions 1 to 6).
  static ZOVIEnumere* LimitTypes() {
    static ZOVIEnumere* types = [] {
      ZOVListValZOVUnicodeString values;
      for (const char* v : {"Dimension", "UpToNext", "UpToLast", "UpToPlane", "UpToSurface", "UpThruNext"})
        values.Append(v);
      return ZOVParmDictionary::CreateEnumereType("PadFixturePrismLimitType", values);
    }();
    return types;
  }

 private:
  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory* _factory = nullptr;
};

}  // namespace padfix

#endif
