// Both update roads of a part: results made on first access (deferral on, the raise) against the
// road one by one (deferral off). Figures of a feature's result to compare across two parts built
// alike: volume, cell counts, validity and the names of every face and edge, each feature's naming
// identifier read as its place in the part.
//
//   std::vector<ZOVISpecObject_var> features;  // in part order
//   raiseroads::Figures f = raiseroads::Measure(features, features.back());
#ifndef ZOVRaiseRoads_h
#define ZOVRaiseRoads_h

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVMfProcReport.h"
#include "ZOVPadFixture.h"

namespace raiseroads {

// Deferral on or off for a scope's life.
struct Deferral {
  explicit Deferral(int iOn) : before(ZOVDynBoolean::GetDeferral()) { ZOVDynBoolean::SetDeferral(iOn); }
  ~Deferral() { ZOVDynBoolean::SetDeferral(before); }
  Deferral(const Deferral&) = delete;
  Deferral& operator=(const Deferral&) = delete;
  int before;
};

// Runs iRoad(on) with results made on first access off (0: the road one by one), then on (1).
template <class Road>
void OnBothRoads(Road iRoad) {
  for (int on : {0, 1}) {
    Deferral deferral(on);
    iRoad(on);
  }
}

// The names of a feature's result, cell by cell, sorted; "#N" read as "#F<place in iFeatures>".
inline std::vector<std::string> Names(const std::vector<ZOVISpecObject_var>& iFeatures,
                                      const ZOVISpecObject_var& iFeature, int iDimension) {
  std::map<std::string, std::string> places;
  for (size_t k = 0; k < iFeatures.size(); ++k)
    if (ZOVMfProcReportExt* r = ZOVMfProcReportExt::Of(iFeatures[k].get()))
      if (unsigned int id = r->GetGivenNamingIdentifier()) places["#" + std::to_string(id)] = "#F" + std::to_string(k);
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(iFeature.get());
  ZOVBody* body = padfix::BodyOut(iFeature);
  std::vector<std::string> out;
  if (!report || !body) return out;
  const std::regex id("#[0-9]+");
  for (int i = 1; i <= body->GetNbCells(iDimension); ++i) {
    ZOVListValZOVUnicodeString names;
    if (FAILED(report->GetCellNames(body->GetCell(iDimension, i), names, MfResultReport)) || !names.Size()) {
      out.push_back("<unnamed>");
      continue;
    }
    const std::string n = names[1].str();
    std::string mapped;
    auto at = n.cbegin();
    for (std::sregex_iterator m(n.begin(), n.end(), id), end; m != end; ++m) {
      mapped.append(at, (*m)[0].first);
      auto found = places.find(m->str());
      mapped += found == places.end() ? std::string("#?") : found->second;
      at = (*m)[0].second;
    }
    mapped.append(at, n.cend());
    out.push_back(mapped);
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Figures {
  double volume = 0;
  int cells[4] = {0, 0, 0, 0};
  std::vector<std::string> faces, edges;
  bool valid = false;
};

inline Figures Measure(const std::vector<ZOVISpecObject_var>& iFeatures, const ZOVISpecObject_var& iFeature) {
  Figures f;
  ZOVBody* body = padfix::BodyOut(iFeature);
  if (!body) return f;
  f.volume = padfix::Volume(body);
  for (int d = 0; d <= 3; ++d) f.cells[d] = body->GetNbCells(d);
  f.faces = Names(iFeatures, iFeature, 2);
  f.edges = Names(iFeatures, iFeature, 1);
  f.valid = padfix::IsValidSolid(body);
  return f;
}

inline void ExpectSame(const Figures& a, const Figures& b, const std::string& iWhat) {
  SCOPED_TRACE(iWhat);
  EXPECT_TRUE(a.valid);
  EXPECT_TRUE(b.valid);
  EXPECT_NEAR(a.volume, b.volume, 1e-6 * std::fabs(a.volume));
  for (int d = 0; d <= 3; ++d) EXPECT_EQ(a.cells[d], b.cells[d]) << "dimension " << d;
  EXPECT_EQ(a.faces, b.faces);
  EXPECT_EQ(a.edges, b.edges);
}

}  // namespace raiseroads

#endif
