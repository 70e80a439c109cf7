#include "ZOVPrtProfileOpMngmentInput.h"

#include "ZOVISpecObject.h"
#include "ZOVPrtProfileBase.h"

ZOVPrtProfileOpMngmentInput::ZOVPrtProfileOpMngmentInput() = default;
ZOVPrtProfileOpMngmentInput::~ZOVPrtProfileOpMngmentInput() = default;

int ZOVPrtProfileOpMngmentInput::IsIdentical(const ZOVPrtOpMngmentInput* iOther) const {
  auto* other = dynamic_cast<const ZOVPrtProfileOpMngmentInput*>(iOther);
  if (!other) return 0;
  if (!(_elementBodyTags == other->_elementBodyTags)) return 0;
  return _supportPlaneTags == other->_supportPlaneTags ? 1 : 0;
}

void FillProfileOpMngmentInput(const ZOVIPrtProfile_var& iProfile, ZOVPrtProfileOpMngmentInput* ioRecord) {
  if (!iProfile || !ioRecord) return;
  int n = iProfile->GetNbElements();
  for (int i = 1; i <= n; ++i) {
    ZOVISpecObject_var element;
    iProfile->GetElement(i, element);
    if (!element) continue;
    ZOVBody_var body = ZOVPrtProfileBase::FirstBodyOfGuarded(element);
    if (body) ioRecord->_elementBodyTags.Append((int)body->GetPersistentTag());
  }
  ZOVPlane_var plane;
  iProfile->GetSketchPlane(plane);
  if (plane) ioRecord->_supportPlaneTags.Append((int)plane->GetPersistentTag());
}
