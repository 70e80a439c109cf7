// Solid features built with the real operators and named through the procedural report the way the
// library's contour build does (own shape from the profile, then the result from the shape and
// whatever else it lists), so that B-rep references of their faces and edges select and decode.
//
//   int MyBlockExt::Build() {  // an extension of ZOVMfSolidGeom
//     ZOVBaseUnknown* self = GetImpl();
//     ZOVGeoFactory* f = partfix::FactoryOf(self);
//     ZOVBody* prism = nullptr;
//     partfix::StorePrismShape(self, f, geotest::Rectangle(f, 0, 0, 10, 20), 5, prism);
//     partfix::StoreResult(self, {}, [&](ZOVTopData* td) { return geotest::RunAndTake(ZOVCreateTopCopy(f, td, prism)); });
//     return 0;
//   }
#ifndef ZOVNamedBlockFixture_h
#define ZOVNamedBlockFixture_h
#include <functional>
#include <string>
#include <vector>

#include "../Geometry/GeoTestTools.h"
#include "ZOVBRepDecode.h"
#include "ZOVCallbackManager.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVMfProcReport.h"
#include "ZOVPartFixture.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVPrtModifyNotification.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"

namespace partfix {

// The geometry factory of the part holding the feature.
inline ZOVGeoFactory* FactoryOf(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  ZOVIPrtContainer_var container(static_cast<ZOVBaseUnknown*>(spec->GetFeatContainer().get()));
  ZOVBaseUnknown_var geometric = container->GetGeometricContainer();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

// Stores the feature's own shape (its naming scope deleted first): the prism of the profile along +z
// by iLength, its report listing the profile (MfKeyExtrudedFrom) and holding the prism operator's
// journal, on which iBeforeStore may work before the shape is stored. A prism operator that throws
// leaves no report behind. Gives the prism in oPrism; S_OK or the first report call that failed.
inline HRESULT StorePrismShape(ZOVBaseUnknown* iFeature, ZOVGeoFactory* f, ZOVBody* iProfile, double iLength,
                               ZOVBody*& oPrism,
                               const std::function<void(ZOVRoxJournalList*)>& iBeforeStore = nullptr) {
  ZOVIMfProcReport_var report(iFeature);
  ZOVPrtGeneralBuildServices::DeleteScope(iFeature, 1);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(iProfile)));
  keys.Append(MfKeyExtrudedFrom);
  HRESULT created = ZOVPrtGeneralBuildServices::CreateProcReport(iFeature, objects, keys, 1);
  auto* journal = new ZOVRoxJournalList;
  try {
    oPrism = geotest::Prism(f, iProfile, 0.0, iLength, journal);
  } catch (...) {
    delete journal;
    ZOVPrtGeneralBuildServices::DeleteProcReport(iFeature);
    throw;
  }
  report->GetJournal()->InsertJournal(journal);
  if (iBeforeStore) iBeforeStore(report->GetJournal());
  HRESULT stored = ZOVPrtGeneralBuildServices::StoreProcReport(iFeature, oPrism, MfShapeReport, 1);
  return FAILED(created) ? created : stored;
}

// Stores the feature's result: its report lists the feature itself, then iInputs (MfKeyNone each);
// iMake builds the result with the report's journal. S_OK or the first report call that failed.
inline HRESULT StoreResult(ZOVBaseUnknown* iFeature, const std::vector<ZOVBaseUnknown*>& iInputs,
                           const std::function<ZOVBody*(ZOVTopData*)>& iMake) {
  ZOVIMfProcReport_var report(iFeature);
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(iFeature));
  keys.Append(MfKeyNone);
  for (ZOVBaseUnknown* input : iInputs) {
    objects.Append(ZOVBaseUnknown_var(input));
    keys.Append(MfKeyNone);
  }
  HRESULT created = ZOVPrtGeneralBuildServices::CreateProcReport(iFeature, objects, keys, 1);
  ZOVBody* result = nullptr;
  {
    ZOVTopData td(nullptr, report->GetJournal());
    result = iMake(&td);
  }
  HRESULT stored = ZOVPrtGeneralBuildServices::StoreProcReport(iFeature, result, MfResultReport, 1);
  return FAILED(created) ? created : stored;
}

// Records the modification notifications sent by an object, by class name.
class NotificationLog : public ZOVEventSubscriber {
 public:
  explicit NotificationLog(ZOVBaseUnknown* iPublisher) {
    AddCallback(this, iPublisher, "ZOVPrtModifyNotification",
                [this](ZOVCallbackEvent iEvent, ZOVBaseUnknown*, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
                  _names.push_back(iEvent ? iEvent : "");
                });
  }
  int Count(const char* iClassName) const {
    int n = 0;
    for (const std::string& s : _names) n += s == iClassName ? 1 : 0;
    return n;
  }
  int Total() const { return (int)_names.size(); }
  void Clear() { _names.clear(); }

 private:
  std::vector<std::string> _names;
};

// A part whose features' results are named, so that their cells can be selected.
class NamedBlockFixture : public PartFixture {
 protected:
  // The current result body of a feature (borrowed).
  static ZOVBody* Result(const ZOVISpecObject_var& iFeature) { return ZOVMfNaming::GetBody(iFeature); }
  // A reference to the cell of that dimension of the feature's result nearest to the point.
  static ZOVISpecObject_var Select(const ZOVISpecObject_var& iFeature, double iX, double iY, double iZ,
                                   int iDimension) {
    return ZOVMfCreateBRepNearPoint(iFeature, ZOVMathPoint(iX, iY, iZ), iDimension);
  }
};

}  // namespace partfix

#endif
