// The exported pattern class's instance numbers and journal records.
#include "ZOVPrtPatternNumbering.h"

#include <cmath>
#include <functional>
#include <memory>

#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtSite.h"
#include "ZOVIShape.h"
#include "ZOVIUserPatt.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtPatternChain.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVReportMergeInfo.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVToleranceServices.h"

namespace {

// A null feature gives 0, which is below every level threshold used here.
int LevelOf(const ZOVISpecObject_var& iFeature) {
  return iFeature ? ZOVMfAlgoConfigServices::GetLevel(iFeature.get(), NewPolarity1) : 0;
}

// Without ZOVIShape the tolerance is 0.0, so only an exactly null translation passes for the
// identity in Walk.
double LengthTolerance(const ZOVISpecObject_var& iFeature) {
  ZOVIShape_var shape(iFeature.get());
  return shape ? shape->GetLengthTolerance() : 0.0;
}

// A user pattern's stable numbers of its positions (the index query), empty for another pattern.
ZOVRawCollint UserNumbers(const ZOVISpecObject_var& iPattern, bool iWithReference) {
  ZOVRawCollint numbers;
  ZOVIUserPatt_var user(iPattern.get());
  ZOVIPrtPatternObj_var object(iPattern.get());
  ZOVListValZOVBaseUnknown_var positions;
  int reference = 0;
  if (!user || !object || FAILED(user->GetPositions(positions, reference))) return numbers;
  object->ComputeInstanceNumbers(positions, iPattern, &numbers, iWithReference ? reference : -1);
  return numbers;
}

// The grid of iGiven walked j outer, i inner, iFeature's site begun and shaped to it: iVisit gets
// each instance that is not the identity (from iThreshold within the tolerance), its rank k among
// them, its site value (0 without site) and its first number; it stops the walk by answering true.
// 1 when stopped.
int Walk(const ZOVISpecObject_var& iFeature, const ZOVIPrtPattern_var& iGiven, int iThreshold, double iTolerance,
         const ZOVRawCollint& iNumbers,
         const std::function<bool(int i, int j, int k, int value, int first)>& iVisit) {
  // The grid returned by GetTransfo is owned and deleted here. Positions come from iGiven but site
  // values from iFeature, which may be another pattern.
  std::unique_ptr<ZOVMathGridOfVectors> grid(iGiven ? iGiven->GetTransfo() : nullptr);
  ZOVIPrtPattern_var own(iFeature.get());
  if (!grid || !own) return 0;
  ZOVIPrtSite_var site(own->GetSite().get());
  if (site) {
    site->Load();
    site->Resize();
  }
  const double tolerance = LevelOf(iFeature) >= iThreshold ? iTolerance : 0.0;
  int k = 0, stopped = 0;
  for (int j = 0; j < grid->GetSecondSize() && !stopped; ++j)
    for (int i = 0; i < grid->GetFirstSize() && !stopped; ++i) {
      ZOVMathTransformation rotation;
      // A rotated position counts as moved even when its vector is null. The translation is tested
      // axis by axis, not by its length.
      const bool rotated = iGiven->GetRotation(rotation, i, j) != 0;
      const ZOVMathVector v = grid->GetVector(i, j);
      if (!rotated && std::fabs(v.GetX()) <= tolerance && std::fabs(v.GetY()) <= tolerance &&
          std::fabs(v.GetZ()) <= tolerance)
        continue;
      ++k;
      // In a single row with the identity at i = 0, the instance at i = 2 has k = 2 and takes
      // iNumbers[2]. Past the end of the numbers, or when there are none, the grid index i serves
      // instead.
      const int first = k <= iNumbers.Size() ? iNumbers[k] : i;
      if (iVisit(i, j, k, site ? site->GetValue(i, j) : 0, first)) stopped = 1;
    }
  // An early stop also passes here, so the loaded site is released either way.
  if (site) site->ReleaseCache(0);
  return stopped;
}

// A simple geometry counts only -1 and 2; otherwise everything but 0 and 1 counts, so 3 counts
// there alone. Without a site the value is 0 and nothing is counted.
bool Counted(int iValue, bool iSimple) { return iValue != 1 && (iSimple ? iValue == -1 || iValue == 2 : iValue != 0); }

// The counted instances walked: iVisit gets each one's number, first number and j; it stops the walk
// by answering true. 1 when stopped.
int WalkCounted(const ZOVISpecObject_var& iPattern, const std::function<bool(int number, int first, int j)>& iVisit) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return 0;
  const bool simple = pattern->GetIfSimpleGeometry() != 0;
  // Grows only when Counted holds, because of the && in the visitor. Site values 2, 0, 2 on three
  // moving instances give the numbers 1, none and 2, so a change of one site value can shift all
  // later numbers.
  int c = 0;
  return Walk(iPattern, pattern, 5, LengthTolerance(iPattern), UserNumbers(iPattern, false),
              [&](int, int j, int, int value, int first) { return Counted(value, simple) && iVisit(++c, first, j); });
}

}  // namespace

// Turns a number, counted from 1, into its first number and j. Answers 1 when found; otherwise 0,
// with both outputs left at 0. For a user pattern oI is the stable number, not the grid index.
int ZOVPrtPatternNumbering::ScopeOf(const ZOVISpecObject_var& iPattern, int iNumber, int& oI, int& oJ) {
  oI = oJ = 0;
  return WalkCounted(iPattern, [&](int number, int first, int j) {
    if (number != iNumber) return false;
    oI = first;
    oJ = j;
    return true;
  });
}

// The inverse of ScopeOf over the same walk, so iI must be the first number that ScopeOf gives.
// oNumber stays 0 when no counted instance matches.
int ZOVPrtPatternNumbering::NumberOf(const ZOVISpecObject_var& iPattern, int iI, int iJ, int& oNumber) {
  oNumber = 0;
  return WalkCounted(iPattern, [&](int number, int first, int j) {
    if (first != iI || j != iJ) return false;
    oNumber = number;
    return true;
  });
}

// Appends to the caller's lists and answers 0 on both roads. Only the road for a pattern of a
// pattern fills ioTransformations; the plain walk adds merge infos alone.
int ZOVPrtPatternNumbering::JournalInfosOf(const ZOVISpecObject_var& iFeature, const ZOVIPrtPattern_var& iGiven,
                                           ZOVListPtrZOVRoxJournalInfo& ioInfos,
                                           ZOVListPtrZOVMathTransformation& ioTransformations) {
  ZOVIPrtPatternObj_var object(iFeature.get());
  const int mode = object ? object->CheckPatternMode() : 0;
  const int level = LevelOf(iFeature);
  const ZOVISpecObject_var item = iGiven ? iGiven->GetItem() : ZOVISpecObject_var();
  const bool ofPattern = item && ZOVIPrtPattern_var(item.get());
  double tolerance = 0.0;
  if (ofPattern)
    tolerance = ZOVToleranceServices(ZOVPrtPatternServices::GetGeometryFactory(item)).GetToleranceForLengthes(2);
  else if ((level >= 10 && level <= 99) || level >= 104)
    tolerance = LengthTolerance(ZOVISpecObject_var(iGiven.get()));

  if (ofPattern && mode) {
    // Every moving position of the given pattern over every instance of the chain below it.
    const ZOVISpecObject_var given(iGiven.get());
    ZOVListValZOVISpecObject_var chain;
    ZOVISpecObject_var innermost;
    ZOVPrtPatternChain::Walk(given, chain, innermost);
    ZOVPrtPatternInstances all;
    ZOVPrtPatternChain::Positions(given, false, tolerance, all);
    ZOVPrtPatternChain::Compose(chain, tolerance, all);
    // Runs backwards, so three instances are appended as 3, 2, 1. Each transformation and info is
    // copied, as the originals belong to the local collection; both lists grow in step and must
    // stay aligned.
    for (int k = all.Size(); k >= 1; --k) {
      ioTransformations.Append(new ZOVMathTransformation(*all.transformations[k]));
      ioInfos.Append(all.infos[k]->Clone());
    }
    return 0;
  }
  int context = 0;
  iGiven->GetContext(context);
  // This matters only for a user pattern: for another one UserNumbers is empty, and first is i
  // anyway.
  const bool renumbered = mode != 0 || (context == 1 && ((level >= 9 && level <= 100) || level >= 103));
  const bool simple = iGiven->GetIfSimpleGeometry() != 0;
  // The level bands are not continuous. Level 102 falls outside all of them: in mode 0 with a
  // plain item it gets tolerance 0, grid indices and the older retention rule.
  const bool newer = (level >= 10 && level <= 100) || level >= 105;
  Walk(iFeature, iGiven, 6, tolerance, renumbered ? UserNumbers(iFeature, true) : ZOVRawCollint(),
       [&](int i, int j, int, int value, int first) {
         // Value 2 is retained at every level. Value 0, which also stands for no site, is retained
         // only below level 4. Value 3 on a simple geometry is retained by the older rule but
         // dropped by the newer one.
         if (value == 1 && !simple) value = 0;
         const bool retained = newer ? (simple ? value == -1 || value == 2 : value != 0)
                                     : (level < 4 ? value != 1 : value != 0 && value != 1);
         if (retained) ioInfos.Append(new ZOVReportMergeInfo(renumbered ? first : i, j));
         return false;
       });
  return 0;
}
