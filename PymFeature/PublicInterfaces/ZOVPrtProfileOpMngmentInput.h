#ifndef ZOVPrtProfileOpMngmentInput_h
#define ZOVPrtProfileOpMngmentInput_h
// The profile's part of an operator-management input record: the persistent tags of the profile's
// element bodies (the first ZOVBody of each element that has one, in element order) and of the plane
// of its first element. Two records are identical when both tag lists are equal (same length, same
// values, same order). The record that holds it fills it once, with FillProfileOpMngmentInput, right
// after its construction.
#include "ZOVIPrtProfile.h"
#include "ZOVLists.h"
#include "ZOVPrtOpMngmentInput.h"

class ZOVPrtProfileOpMngmentInput;
// Appends the profile's tags to the record (nothing for an empty profile or a null record). An element
// whose geometry query fails with a host error leaves no tag.
ZOV_EXPORT void FillProfileOpMngmentInput(const ZOVIPrtProfile_var& iProfile, ZOVPrtProfileOpMngmentInput* ioRecord);

class ZOV_EXPORT ZOVPrtProfileOpMngmentInput : public ZOVPrtOpMngmentInput {
 public:
  ZOVPrtProfileOpMngmentInput();
  ~ZOVPrtProfileOpMngmentInput() override;

  // 1 when the other record (a ZOVPrtProfileOpMngmentInput) holds the same tags; 0 for a null or
  // foreign record.
  int IsIdentical(const ZOVPrtOpMngmentInput* iOther) const override;

  const ZOVRawCollint& GetElementBodyTags() const { return _elementBodyTags; }
  const ZOVRawCollint& GetSupportPlaneTags() const { return _supportPlaneTags; }

 private:
  friend void FillProfileOpMngmentInput(const ZOVIPrtProfile_var& iProfile, ZOVPrtProfileOpMngmentInput* ioRecord);
  ZOVRawCollint _elementBodyTags;
  ZOVRawCollint _supportPlaneTags;
};


#endif
