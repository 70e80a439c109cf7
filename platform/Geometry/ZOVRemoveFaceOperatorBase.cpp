// Faces removed from a solid: the operators' common run.
#include "ZOVRemoveFaceOperatorBase.h"

#include "ZOVTopOperatorErrors.h"

#include <functional>
#include <string>
#include <utility>

#include "ZOVFace.h"
#include "ZOVOccRemoveFaces.h"

ZOVRemoveFaceOperatorBase::ZOVRemoveFaceOperatorBase(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody)
    : ZOVTopOperator(iFactory, iTopData), _body(iBody) {}

ZOVRemoveFaceOperatorBase::~ZOVRemoveFaceOperatorBase() = default;

void ZOVRemoveFaceOperatorBase::SetFacesToRemove(const ZOVListPtrZOVFace& iFaces) {
  // A second call replaces the faces of the first. Null entries are dropped, so later positions
  // count within the kept list: of (A, null, B), B is at position 1.
  _faces.clear();
  for (ZOVFace* f : iFaces)
    if (f) _faces.push_back(ZOVCell_var(static_cast<ZOVCell*>(f)));
}

void ZOVRemoveFaceOperatorBase::AddLimitedFace(ZOVFace* iFace, ZOVBody* iSupport, short iOrientation) {
  if (!iFace) return;
  // The face is not stored; the request leaves a record and does not change what the run computes.
  RecordUnhonoured(ZOVUnicodeString(("LimitedFace (orientation " + std::to_string(iOrientation) +
                                     (iSupport ? ")" : ", no support)") +
                                     ": the neighbours are extended to their own intersections")
                                        .c_str()));
}

void ZOVRemoveFaceOperatorBase::GetFacesNotRemoved(ZOVListPtrZOVFace& oFaces, ZOVListVal<int>* oPositions) const {
  for (const ZOVCell_var& c : _left) {
    ZOVFace* f = dynamic_cast<ZOVFace*>(c.get());
    if (!f) continue;
    oFaces.Append(f);
    if (!oPositions) continue;
    // The search compares cell pointers from the front, so a face given twice reports its first
    // place both times.
    int position = 0;
    while (position < static_cast<int>(_faces.size()) && _faces[position].get() != c.get()) ++position;
    oPositions->Append(position);
  }
}

namespace {
// These values are shared by every operator of the process and stay in force until they are set
// again.
std::string gFailureKey;
std::vector<std::string> gFailureDiagnoses;
std::function<void()> gRunObserver;
}  // namespace

void ZOVRemoveFaceOperatorBase::SetRunObserverForTests(std::function<void()> iObserver) {
  gRunObserver = std::move(iObserver);
}

void ZOVRemoveFaceOperatorBase::SetRunFailureForTests(const char* iMsgKey, const std::vector<std::string>& iDiagnoses) {
  gFailureKey = iMsgKey ? iMsgKey : "";
  gFailureDiagnoses = iDiagnoses;
}

void ZOVRemoveFaceOperatorBase::RunOperator() {
  // Emptied first, so that a run stopped by the failure set below does not still show the faces
  // left by the run before it.
  _left.clear();
  // The observer comes before the failure test, so it also sees the runs that throw.
  if (gRunObserver) gRunObserver();
  if (!gFailureKey.empty()) {
    auto* error = new ZOVTopOpInError(0, gFailureKey.c_str(), nullptr);
    for (const std::string& d : gFailureDiagnoses) error->AddDiagnosis(new ZOVRoxDiagnosis(d.c_str()));
    ZOVThrow(error);
  }
  SetResult(ZOVOccRemoveFaces(GetFactory(), GetJournal(), _body, _faces, _left));
}
