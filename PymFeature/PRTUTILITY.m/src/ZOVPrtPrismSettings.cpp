// What a new prism takes over from another.
#include "ZOVPrtPrismSettings.h"

// An object that is not a ZOVIPrtProfile stands for itself and is returned as is; a profile
// without elements gives null.
ZOVISpecObject_var ZOVPrtPrismSettings::FirstOfProfile(const ZOVISpecObject_var& iProfile) {
  ZOVIPrtProfile_var profile(iProfile.get());
  if (!profile) return iProfile;
  ZOVISpecObject_var first;
  if (profile->GetNbElements() >= 1) profile->GetElement(1, first);
  return first;
}

void ZOVPrtPrismSettings::Read(const ZOVIPrism_var& iOld) {
  if (!iOld) return;
  symmetric = iOld->IsSymmetric();
  reversed = iOld->IsReversed();
  direction = iOld->GetDirectionElement();
  ZOVISpecObject_var profile = iOld->GetProfile(), first = FirstOfProfile(profile);
  // A direction that is the old profile or its first element is dropped, so only one independent
  // of that profile is kept.
  if (direction && ((profile && direction->IsEqual(profile.get())) || (first && direction->IsEqual(first.get()))))
    direction = nullptr;
  endType = iOld->GetEndType();
  endLength = iOld->GetEndLength();
  startType = iOld->GetStartType();
  startLength = iOld->GetStartLength();
  iOld->GetThin(thin);
  // Thicknesses are read only for a thin prism; otherwise thick1 and thick2 keep their previous
  // values.
  if (thin) {
    iOld->GetThickness1(thick1);
    iOld->GetThickness2(thick2);
  }
}

// Neither the stored direction nor the reversed flag is applied here: the direction comes in as an
// argument, and the sense is set through Reversal.
void ZOVPrtPrismSettings::Apply(const ZOVIPrism_var& iNew, const ZOVISpecObject_var& iSketch,
                                const ZOVISpecObject_var& iDirection) const {
  if (!iNew) return;
  if (symmetric) iNew->SetSymmetric(symmetric);
  if (thin) {
    iNew->SetThin(thin);
    iNew->SetThickness1(thick1);
    iNew->SetThickness2(thick2);
  }
  if (iSketch) iNew->SetProfileElement(iSketch);
  if (iDirection) iNew->SetDirectionElement(iDirection);
  iNew->SetEndType(endType);
  iNew->SetEndLength(endLength);
  iNew->SetStartType(startType);
  iNew->SetStartLength(startLength);
}

void ZOVPrtPrismSettings::Reversal(const ZOVIPrism_var& iNew, int iWanted) {
  // Reverse toggles, so it is called only on a mismatch. Both sides are reduced to 0 or 1 first: a
  // wanted value of 5 matches an already reversed prism.
  if (iNew && (iNew->IsReversed() ? 1 : 0) != (iWanted ? 1 : 0)) iNew->Reverse();
}
