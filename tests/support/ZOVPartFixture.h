// A part "Part1" whose geometric container is a geometry factory, features inserted in it the way
// a factory inserts them, and sketches drawn in it.
//
//   class MyFixture : public partfix::PartFixture {
//     void SetUp() override {
//       ZOVSpecContainer::RegisterCatalogText("My.feat", "uses MechMod.feat\n...");
//       OpenPart({"My.feat"});
//     }
//     void TearDown() override { ReleasePart(); }
//   };
//   ZOVISpecObject_var f = _cont->InstanciateStartUp("MyBlock", "");
//   partfix::InsertFeature(f, "Block.1", {{"Height", 10}});
#ifndef ZOVPartFixture_h
#define ZOVPartFixture_h
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ZOVGeoFactory.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVISpecObject.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVTopology.h"

namespace partfix {

typedef std::vector<std::pair<const char*, double>> Reals;

// Sets real attributes, in order.
inline void SetReals(const ZOVISpecAttrAccess_var& iAccess, const Reals& iReals) {
  for (const auto& r : iReals) iAccess->SetDouble(ZOVSpecAttrKeyOf(r.first), r.second);
}

// Names the feature and inserts it the way a factory does: within an insertion operation, into the
// procedural view (after iAfter; null: at the part's current position), then its real attributes,
// what iMore sets, and its configuration data. The feature is not updated.
inline void InsertFeature(const ZOVISpecObject_var& iFeature, const char* iName, const Reals& iReals,
                          const std::function<void(const ZOVISpecAttrAccess_var&)>& iMore = nullptr,
                          const ZOVISpecObject_var& iAfter = NULL_var) {
  iFeature->SetName(iName);
  ZOVIMmiInsertionOperation_var op;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
  op->Start();
  op->SetFeature(iFeature);
  ZOVIPrtProceduralView_var view(static_cast<ZOVBaseUnknown*>(iFeature.get()));
  EXPECT_EQ(S_OK, view->InsertInProceduralView(iAfter));
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(iFeature.get()));
  SetReals(access, iReals);
  if (iMore) iMore(access);
  ZOVMfAlgoConfigServices::CreateConfigurationData(iFeature);
  op->End();
}

class PartFixture : public ::testing::Test {
 protected:
  // Makes the part with a new geometry factory, then opens the catalogs in order (registered texts
  // or catalog files); stops at the first that fails to open.
  void OpenPart(std::initializer_list<const char*> iCatalogs = {}) {
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    _factory.Attach(ZOVGeoFactory::Create());
    _cont->SetGeometricContainer(_factory);
    for (const char* catalog : iCatalogs)
      ASSERT_EQ(S_OK, _cont->OpenCatalog(catalog, "")) << _cont->GetLastDiagnostic().str();
  }
  // Releases the part and the factory.
  void ReleasePart() {
    if (_cont) _cont->Release();
    _cont = nullptr;
    _factory = nullptr;
  }

  // A spec object of that start-up type made through the container's feature factory.
  ZOVISpecObject_var Instanciate(const char* iType) {
    ZOVITeskFeatureFactory_var factory(static_cast<ZOVIContainer*>(_cont));
    ZOVISpecObject_var made = factory ? factory->InstanciateStartUp(iType, "") : ZOVISpecObject_var();
    EXPECT_TRUE(made != NULL_var) << iType;
    return made;
  }

  // A sketch on the plane (origin, H, V) of the part.
  ZOVISketch_var NewSketch(const ZOVMathPoint& iOrigin = ZOVMathPoint(), const ZOVMathVector& iH = ZOVMathVector(1, 0, 0),
                           const ZOVMathVector& iV = ZOVMathVector(0, 1, 0)) {
    ZOVISketchFactory_var f(static_cast<ZOVIContainer*>(_cont));
    EXPECT_TRUE(f != NULL_var);
    return f ? f->CreateSketch(iOrigin, iH, iV, 0) : ZOVISketch_var();
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVGeoFactory_var _factory;
};

// A part whose tests draw in sketches and measure the bodies they give.
class SketchPartFixture : public PartFixture {
 protected:
  static ZOVI2DWFFactory_var Draw(const ZOVISketch_var& iSketch) { return ZOVI2DWFFactory_var(iSketch.get()); }

  static ZOVISpecObject_var Line(const ZOVISketch_var& s, double u0, double v0, double u1, double v1) {
    double a[2] = {u0, v0}, b[2] = {u1, v1};
    return Draw(s)->CreateLine(a, b);
  }

  // A closed polygon of lines, each drawn on its own (the ends meet by coincidence); the lines made
  // are appended to oLines when given.
  static void Polygon(const ZOVISketch_var& s, const std::vector<std::pair<double, double>>& iPoints,
                      std::vector<ZOVISpecObject_var>* oLines = nullptr) {
    for (size_t i = 0; i < iPoints.size(); ++i) {
      auto a = iPoints[i], b = iPoints[(i + 1) % iPoints.size()];
      ZOVISpecObject_var l = Line(s, a.first, a.second, b.first, b.second);
      EXPECT_TRUE(l != NULL_var);
      if (oLines) oLines->push_back(l);
    }
  }

  static void Rectangle(const ZOVISketch_var& s, double u0, double v0, double u1, double v1,
                        std::vector<ZOVISpecObject_var>* oLines = nullptr) {
    Polygon(s, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, oLines);
  }

  // How many domains of the body are of that class (0 for no body).
  static int CountDomains(const ZOVBody* b, const char* iClassName) {
    int n = 0;
    for (int i = 1; b && i <= b->GetNbDomains(); ++i)
      if (b->GetDomain(i)->IsAKindOf(iClassName)) ++n;
    return n;
  }
};

}  // namespace partfix

#endif
