/*
 * Turns a nest of patterns, where the item of one pattern is itself a pattern, into flat lists of
 * moves. Walk collects the nested patterns from the outside in, Positions lists the active moves
 * of one pattern, and Compose multiplies the lists together starting from the end of the collected
 * list, which is the innermost pattern. Centroid goes through the same list in the same direction,
 * but averages the images of a point and does not read the site. Moves and merge records travel in
 * pairs at equal ranks.
 */
#include "ZOVPrtPatternChain.h"

#include <cmath>

#include "ZOVIPrtPattern.h"
#include "ZOVISpecObject.h"
#include "ZOVIPrtSite.h"
#include "ZOVIUserPatt.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVReportMergeInfo.h"

// The vectors own the objects and the lists hold plain pointers to them at the same 1-based rank,
// so a move and its record must be added together. iRecord is taken over here and must not be
// deleted by the caller.
void ZOVPrtPatternInstances::Add(const ZOVMathTransformation& iMove, ZOVRoxJournalInfo* iRecord) {
  moves.emplace_back(new ZOVMathTransformation(iMove));
  transformations.Append(moves.back().get());
  records.emplace_back(iRecord);
  infos.Append(records.back().get());
}

void ZOVPrtPatternChain::Walk(const ZOVISpecObject_var& iPattern, ZOVListValZOVISpecObject_var& oPatterns,
                              ZOVISpecObject_var& oInnermost) {
  oInnermost = nullptr;
  ZOVIPrtPattern_var pattern(iPattern.get());
  ZOVISpecObject_var item = pattern ? pattern->GetItem() : ZOVISpecObject_var();
  while (item && ZOVIPrtPattern_var(item.get())) {
    // A chain that comes back on itself ends here with oInnermost still null, so the caller does
    // not receive a pattern of the loop as the innermost item.
    for (const ZOVISpecObject_var& met : oPatterns)
      if (met->IsEqual(item.get()) || item->IsEqual(iPattern.get())) return;
    oPatterns.Append(item);
    item = ZOVIPrtPattern_var(item.get())->GetItem();
  }
  oInnermost = item;
}

ZOVPrtUserOrientations::ZOVPrtUserOrientations(const ZOVISpecObject_var& iPattern, bool iWithReference) {
  ZOVIUserPatt_var user(iPattern.get());
  if (!user) return;
  _user = true;
  if (iWithReference) {
    ZOVListValZOVBaseUnknown_var positions;
    user->GetPositions(positions, _reference);
  }
  // The transformations arrive as plain pointers that belong to this object from here on; the
  // destructor deletes them.
  ZOVRawCollPV owned;
  if (SUCCEEDED(user->GetAxisSystemTransformations(owned)))
    for (int k = 1; k <= owned.Size(); ++k) _orientations.Append(static_cast<ZOVMathTransformation*>(owned[k]));
}

ZOVPrtUserOrientations::~ZOVPrtUserOrientations() {
  for (ZOVMathTransformation* t : _orientations) delete t;
}

void ZOVPrtUserOrientations::Apply(int i, ZOVMathTransformation& ioMove) {
  if (_user) ZOVPrtPatternServices::AffectTransfoWithOrientation(i, _reference, _orientations, &ioMove);
}

void ZOVPrtPatternChain::Positions(const ZOVISpecObject_var& iPattern, bool iWithPlace, double iTolerance,
                                   ZOVPrtPatternInstances& oPositions, bool iOrientPlace) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  std::unique_ptr<ZOVMathGridOfVectors> grid(pattern ? pattern->GetTransfo() : nullptr);
  if (!grid) return;
  ZOVIPrtSite_var site(pattern->GetSite().get());
  if (site) {
    site->Load();
    site->Resize();
  }
  const bool simple = pattern->GetIfSimpleGeometry() != 0;
  ZOVPrtUserOrientations orientations(iPattern, true);
  // Starting at true keeps the still position out when the caller does not want it. Otherwise the
  // first still position is added whatever its site value, and later ones are skipped.
  bool placed = !iWithPlace;
  for (int j = 0; j < grid->GetSecondSize(); ++j)
    for (int i = 0; i < grid->GetFirstSize(); ++i) {
      const ZOVMathVector v = grid->GetVector(i, j);
      ZOVMathTransformation rotation;
      pattern->GetRotation(rotation, i, j);
      double angle = 0.0;
      rotation.IsRotation(angle);
      const bool moves = std::fabs(v.GetX()) > iTolerance || std::fabs(v.GetY()) > iTolerance ||
                         std::fabs(v.GetZ()) > iTolerance || angle != 0.0 || !rotation.IsIdentity();
      if (!moves) {
        // The pattern's own place: its item where it stands.
        if (!placed) {
          ZOVMathTransformation place(v);
          if (iOrientPlace) orientations.Apply(i, place);
          oPositions.Add(place, new ZOVReportMergeInfo(i, j));
        }
        placed = true;
        continue;
      }
      const int value = site ? site->GetValue(i, j) : -1;
      // Without a site the value is -1, which is active under both rules. A simple geometry keeps
      // -1 and 2, the others drop 0, 1 and 5, so a value of 3 is active for the others but not for
      // a simple one.
      const bool active = value != 1 && (simple ? value == -1 || value == 2 : value != 0 && value != 5);
      if (!active) continue;
      ZOVMathTransformation move = ZOVMathTransformation(v) * rotation;
      orientations.Apply(i, move);
      oPositions.Add(move, new ZOVReportMergeInfo(i, j));
    }
  if (site) site->ReleaseCache(0);
}

namespace {

// Every outer position over every inner instance: outer after inner, records merged.
void Over(const ZOVPrtPatternInstances& iOuter, const ZOVPrtPatternInstances& iInner, ZOVPrtPatternInstances& oComposed) {
  for (int o = 1; o <= iOuter.Size(); ++o)
    for (int n = 1; n <= iInner.Size(); ++n) {
      auto* record = new ZOVReportMergeInfo();
      // Clones are merged so that both input lists keep their own records for the next pairing; 3
      // outer and 4 inner instances make 12.
      record->MergeInfo(iOuter.infos[o]->Clone(), iInner.infos[n]->Clone());
      oComposed.Add(*iOuter.transformations[o] * *iInner.transformations[n], record);
    }
}

// The instances of the chain, each pattern's place included.
ZOVPrtPatternInstances ChainInstances(const ZOVListValZOVISpecObject_var& iPatterns, double iTolerance) {
  ZOVPrtPatternInstances held;
  if (!iPatterns.Size()) return held;
  ZOVPrtPatternChain::Positions(iPatterns[iPatterns.Size()], true, iTolerance, held, true);
  for (int k = iPatterns.Size() - 1; k >= 1; --k) {
    ZOVPrtPatternInstances positions, composed;
    ZOVPrtPatternChain::Positions(iPatterns[k], true, iTolerance, positions);
    Over(positions, held, composed);
    held = std::move(composed);
  }
  return held;
}

}  // namespace

void ZOVPrtPatternChain::Compose(const ZOVListValZOVISpecObject_var& iPatterns, double iTolerance,
                                 ZOVPrtPatternInstances& ioInstances) {
  if (!iPatterns.Size()) return;
  // Over reads ioInstances while it fills the result, so the result needs its own list and
  // replaces the input afterwards.
  ZOVPrtPatternInstances composed;
  Over(ioInstances, ChainInstances(iPatterns, iTolerance), composed);
  ioInstances = std::move(composed);
}

ZOVMathPoint ZOVPrtPatternChain::Centroid(const ZOVListValZOVISpecObject_var& iPatterns, const ZOVMathPoint& iCentre,
                                          bool iHasCentre, int iLevel, double iTolerance) {
  // From the innermost pattern out: every moving position over every instance held so far, each
  // image of the centre counted once, whatever the site keeps.
  double x = iHasCentre ? iCentre.GetX() : 0, y = iHasCentre ? iCentre.GetY() : 0, z = iHasCentre ? iCentre.GetZ() : 0;
  int count = iHasCentre ? 1 : 0;
  std::vector<ZOVMathTransformation> held(1);
  for (int k = iPatterns.Size(); k >= 1; --k) {
    ZOVIPrtPattern_var pattern(iPatterns[k].get());
    std::unique_ptr<ZOVMathGridOfVectors> grid(pattern ? pattern->GetTransfo() : nullptr);
    if (!grid) continue;
    std::vector<ZOVMathTransformation> next;
    for (int j = 0; j < grid->GetSecondSize(); ++j)
      for (int i = 0; i < grid->GetFirstSize(); ++i) {
        const ZOVMathVector v = grid->GetVector(i, j);
        ZOVMathTransformation rotation;
        const int turns = pattern->GetRotation(rotation, i, j);
        const double limit = iLevel >= 5 ? iTolerance : 0.0;
        const bool moves = turns != 0 || std::fabs(v.GetX()) > limit || std::fabs(v.GetY()) > limit ||
                           std::fabs(v.GetZ()) > limit;
        const ZOVMathTransformation move = moves ? ZOVMathTransformation(v) * rotation : ZOVMathTransformation(v);
        for (const ZOVMathTransformation& t : held) {
          next.push_back(move * t);
          // A still position repeats images that are already counted, so it is carried forward but
          // not summed. With a centre, and patterns of 3 and then 2 positions with one still in
          // each, the count goes 1, 3, 6.
          if (!moves) continue;
          const ZOVMathPoint p = next.back() * iCentre;
          x += p.GetX(), y += p.GetY(), z += p.GetZ();
          ++count;
        }
      }
    held = std::move(next);
  }
  // Nothing was counted: there is no centre of its own and no position moves. This also keeps the
  // division below from dividing by zero.
  if (!count) return iCentre;
  return ZOVMathPoint(x / count, y / count, z / count);
}
