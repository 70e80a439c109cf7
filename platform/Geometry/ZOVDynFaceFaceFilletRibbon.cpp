// Face-face ribbons of the advanced fillet and their run.
#include "ZOVDynFaceFaceFilletRibbon.h"

#include <string>
#include <vector>

#include "ZOVOccAccess.h"
#include "ZOVOccFaceFillets.h"
#include "ZOVOccTopTools.h"

ZOVDynFaceFaceFilletRibbon::ZOVDynFaceFaceFilletRibbon(const ZOVListPtrZOVCell& iFirst,
                                                       const ZOVListPtrZOVCell& iSecond,
                                                       const ZOVListPtrZOVDynFilletRadius& iRadii,
                                                       ZOVDynEdgeCrossing iEdgeCrossing,
                                                       const ZOVListPtrZOVCell& iEdges)
    : _first(iFirst), _second(iSecond), _edges(iEdges), _edgeCrossing(iEdgeCrossing) {
  // Null radii are dropped and later ones move up: from (null, r) the list holds r at rank 1, the
  // rank the run reads.
  for (ZOVDynFilletRadius* r : iRadii)
    if (r) GetRadii().Append(r);
}

// The bodies of the two face sets are accepted but not stored. No radius is appended, so only a
// non-null hold curve lets the run accept this ribbon.
ZOVDynFaceFaceFilletRibbon::ZOVDynFaceFaceFilletRibbon(ZOVBody* iHoldCurve, ZOVDomain* iCurveDomain, int iCurveSide,
                                                       ZOVBody*, ZOVDomain* iFirstDomain, int iFirstSide,
                                                       const ZOVListPtrZOVCell& iFirst, ZOVBody*,
                                                       ZOVDomain* iSecondDomain, int iSecondSide,
                                                       const ZOVListPtrZOVCell& iSecond, ZOVBody* iSpine,
                                                       const ZOVListPtrZOVCell& iKeepEdges)
    : _first(iFirst), _second(iSecond), _holdCurve(iHoldCurve), _spine(iSpine) {
  _domains[0] = iCurveDomain;
  _domains[1] = iFirstDomain;
  _domains[2] = iSecondDomain;
  _sides[0] = iCurveSide;
  _sides[1] = iFirstSide;
  _sides[2] = iSecondSide;
  SetKeepEdges(iKeepEdges);
}

ZOVDynFaceFaceFilletRibbon::~ZOVDynFaceFaceFilletRibbon() = default;

// The flag tells a near point set at the origin from one never set.
void ZOVIVebbDynAdvancedFillet::SetNearPoint(const ZOVMathPoint& iPoint) {
  _near = iPoint;
  _hasNear = true;
}

// Returns false, with nothing recorded or thrown, when no ribbon is a face-face one, so the caller
// can go on with another kind of run. True means the result has been set; every other outcome
// throws.
bool ZOVIVebbDynAdvancedFillet::RunFaceFaceRibbons() {
  ZOVDynFaceFaceFilletRibbon* ribbon = nullptr;
  for (ZOVDynFilletRibbon* r : _ribbons)
    if (auto* f = dynamic_cast<ZOVDynFaceFaceFilletRibbon*>(r)) ribbon = f;
  if (!ribbon) return false;
  // Two face-face ribbons are refused as well, so it does not matter that the loop above keeps the
  // last one found.
  if (_ribbons.Size() != 1)
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, "a face-face ribbon with other ribbons"));
  RecordRibbonSettings();
  const ZOVListPtrZOVDynFilletRadius& radii = ribbon->GetRadii();
  // Lists count from 1. The negated comparison also refuses a NaN radius, and a held ribbon skips
  // the radius test but still needs the body.
  if (!_body || (!ribbon->IsHeldByCurve() && (radii.Size() == 0 || !(radii[1]->GetValue() > 0.0))))
    ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
  // Turns a face set into modeller shapes; a null cell, a cell that is not a face or a face of
  // another body stops the run. An empty set passes through as an empty vector.
  auto facesOf = [&](const ZOVListPtrZOVCell& iCells) {
    std::vector<TopoDS_Shape> faces;
    for (ZOVCell* c : iCells) {
      if (!c || c->GetDimension() != 2 || !_body->ContainsCell(c))
        ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNoRibbon));
      faces.push_back(ZOVOccShape(c));
    }
    return faces;
  };
  std::vector<TopoDS_Shape> first = facesOf(ribbon->GetFirstFaces()), second = facesOf(ribbon->GetSecondFaces());
  if (ribbon->GetReconfigFillFunction()) RecordUnhonoured("ReconfigFillFunction: a round the modeller cannot make fails");
  gp_Pnt near = ZOVOccPnt(_near);
  std::vector<ZOVOccFilletLimit> limits = ZOVOccFilletLimits(*this);
  ZOVBody* result = nullptr;
  std::string message;
  bool limited = true;
  // radii[1] is read only in the radius branch, since a held ribbon may have an empty list.
  // Without a near point that branch gets a null pointer, not the default point.
  ZOVOccFaceRoundStatus status =
      ribbon->IsHeldByCurve()
          ? ZOVOccHeldFaceFaceRound(GetFactory(), _body, first, second, ZOVOccShape(ribbon->GetHoldCurve()), limits,
                                    GetJournal(), result, limited, message)
          : ZOVOccFaceFaceRound(GetFactory(), _body, first, second, radii[1]->GetValue(), _hasNear ? &near : nullptr,
                                limits, GetJournal(), result, limited, message);
  // Recorded before the status is looked at, so the note is made even when the run then throws.
  if (!limited) RecordUnhonoured("PointLimits: a round of supports apart is not limited");
  // A round that cannot be made is reported as an input error, any other failure as an internal
  // one; SetResult is reached only on success.
  if (status == ZOVOccFaceRoundNotMade) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::FilletNotMade, message.c_str()));
  if (status != ZOVOccFaceRoundDone) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::FilletFailure, message.c_str()));
  SetResult(result);
  return true;
}
