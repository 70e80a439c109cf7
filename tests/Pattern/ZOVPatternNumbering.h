// Checks of a pattern's instance numbering both ways, and the numbers its journal records carry:
//   numberfix::ExpectNumbering(pattern, {{0, 0}, {1, 0}}, {1, 2}, {{0, 0}, {1, 0}});
#ifndef ZOVPatternNumbering_h
#define ZOVPatternNumbering_h

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ZOVIPrtPattern.h"
#include "ZOVReportMergeInfo.h"

namespace numberfix {

using Place = std::pair<int, int>;

// The numbers of the places given, and the places of the numbers 1, 2, ...
inline void ExpectNumbering(const ZOVIPrtPattern_var& iPattern, const std::vector<Place>& iPlaces,
                            const std::vector<int>& iNumbers, const std::vector<Place>& iPlacesOfNumbers) {
  ASSERT_TRUE(iPattern);
  for (size_t p = 0; p < iPlaces.size(); ++p) {
    int n = -1;
    iPattern->PlaneToLinearIdentification(iPlaces[p].first, iPlaces[p].second, n);
    EXPECT_EQ(n, iNumbers[p]) << "place " << p;
  }
  for (size_t n = 1; n <= iPlacesOfNumbers.size(); ++n) {
    int i = -1, j = -1;
    iPattern->LinearToPlaneIdentification(static_cast<int>(n), i, j);
    EXPECT_EQ(Place(i, j), iPlacesOfNumbers[n - 1]) << "number " << n;
  }
}

// The (first, second) numbers of journal records that merge two numbers, in order.
inline std::vector<Place> Records(const ZOVListPtrZOVRoxJournalInfo& iInfos) {
  std::vector<Place> out;
  for (ZOVRoxJournalInfo* info : iInfos) {
    auto* merge = dynamic_cast<ZOVReportMergeInfo*>(info);
    if (merge && merge->GetFirstInfo() && merge->GetSecondInfo())
      out.emplace_back(merge->GetFirstInfo()->GetNumber(), merge->GetSecondInfo()->GetNumber());
  }
  return out;
}

}  // namespace numberfix

#endif
