// A recorded fixed arrow.
#include "ZOV3DFixedArrowGP.h"

ZOV3DFixedArrowGP::ZOV3DFixedArrowGP(const float iPoint[3], const float iDirection[3], int iLength, int iHead,
                                     int iStyle)
    : _length(iLength), _head(iHead), _style(iStyle) {
  for (int i = 0; i < 3; ++i) _point[i] = iPoint[i], _direction[i] = iDirection[i];
}

ZOV3DFixedArrowGP::~ZOV3DFixedArrowGP() = default;

void ZOV3DFixedArrowGP::GetPoint(float oPoint[3]) const {
  for (int i = 0; i < 3; ++i) oPoint[i] = _point[i];
}

void ZOV3DFixedArrowGP::GetDirection(float oDirection[3]) const {
  for (int i = 0; i < 3; ++i) oDirection[i] = _direction[i];
}
