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

#include "Recipe.h"
#include "ZOVBRepDecode.h"
#include "ZOVDynBoolean.h"
#include "ZOVIPrism.h"
#include "ZOVMfProcReport.h"
#include "ZOVNamingPrintable.h"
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

// The last feature of iFeatures updated where it must fail: its error, carried by the feature too,
// and the volume of feature iKept before it.
inline void FailureOfTheLast(const std::vector<ZOVISpecObject_var>& iFeatures, size_t iKept,
                             padfix::Failure& oFailure, double& oKeptVolume) {
  oFailure = padfix::UpdateFailure(iFeatures.back());
  EXPECT_FALSE(oFailure.key.empty());
  EXPECT_EQ(oFailure.key, padfix::CarriedError(iFeatures.back()).key);
  oKeptVolume = padfix::Volume(padfix::BodyOut(iFeatures[iKept]));
}

// Both roads failed alike and kept the same volume before the failing feature.
inline void ExpectSameFailure(const padfix::Failure (&iFailures)[2], const double (&iKept)[2], double iExpectedKept) {
  EXPECT_EQ(iFailures[0].key, iFailures[1].key);
  EXPECT_EQ(iFailures[0].diagnostic, iFailures[1].diagnostic);
  EXPECT_NEAR(iKept[0], iKept[1], 1e-6 * iKept[0]);
  EXPECT_NEAR(iExpectedKept, iKept[1], 1e-3);
}

// A reference to the floor at (55, 5, 5) of a run's last feature, updated by iUpdate (its error key,
// or ""): its printable text; then the plate made 9 high, the run updated again (raised anew on road
// iOn), the floor found again where it was, and the last result's volume.
template <class Update>
void FloorFoundAgain(const ZOVISpecObject_var& iPlate, const ZOVISpecObject_var& iLast, Update iUpdate, int iOn,
                     std::string& oText, double& oVolume) {
  ZOVISpecObject_var floor = ZOVMfCreateBRepNearPoint(iLast.get(), ZOVMathPoint(55, 5, 5), 2);
  ASSERT_TRUE(floor != NULL_var);
  oText = ZOVNamingPrintable::GetPrintable(floor.get()).str();
  const long raises = ZOVDynBoolean::GetRaiseCount();
  ASSERT_EQ(S_OK, ZOVIPrism_var(iPlate.get())->SetEndLength(9));
  ASSERT_EQ("", iUpdate());
  EXPECT_EQ(iOn, ZOVDynBoolean::GetRaiseCount() - raises);
  ZOVListPtrZOVCell cells;
  ASSERT_EQ(S_OK, ZOVBRepDecode(floor.get(), iLast.get(), cells));
  ASSERT_EQ(1, cells.Size());
  ZOVMathBox box;
  cells[1]->GetBoundingBox(box);
  for (ZOVCell* c : cells) c->Release();
  EXPECT_NEAR(5, box.GetCenter().GetZ(), 1e-6);  // the floor stays at 5 under a plate 9 high
  EXPECT_NEAR(55, box.GetCenter().GetX(), 1e-3);
  oVolume = padfix::Volume(padfix::BodyOut(iLast));
}

// The report lines of one recipe run on both roads, line by line the same, every line ok.
inline void ExpectSameLines(const std::vector<pymrecipe::FeatureReport> (&iLines)[2], size_t iCount) {
  ASSERT_EQ(iLines[0].size(), iLines[1].size());
  ASSERT_EQ(iCount, iLines[1].size());
  for (size_t i = 0; i < iLines[0].size(); ++i) {
    SCOPED_TRACE(iLines[0][i].name);
    EXPECT_EQ(iLines[0][i].name, iLines[1][i].name);
    EXPECT_EQ(iLines[0][i].type, iLines[1][i].type);
    EXPECT_TRUE(iLines[1][i].ok) << iLines[1][i].key << " " << iLines[1][i].message;
    EXPECT_EQ(iLines[0][i].hasBody, iLines[1][i].hasBody);
    EXPECT_NEAR(iLines[0][i].volume, iLines[1][i].volume, 1e-6 * std::max(1.0, iLines[0][i].volume));
    EXPECT_EQ(iLines[0][i].faces, iLines[1][i].faces);
  }
}

}  // namespace raiseroads

#endif
