#ifndef ZOV3DFixedArrowGP_h
#define ZOV3DFixedArrowGP_h
// A graphic primitive: an arrow of fixed screen size at a point along a direction (single
// precision), with its length, head and style values, and the 8-bit text associated with it.
#include <string>

#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOV3DFixedArrowGP {
 public:
  ZOV3DFixedArrowGP(const float iPoint[3], const float iDirection[3], int iLength, int iHead, int iStyle);
  virtual ~ZOV3DFixedArrowGP();
  ZOV3DFixedArrowGP(const ZOV3DFixedArrowGP&) = delete;
  ZOV3DFixedArrowGP& operator=(const ZOV3DFixedArrowGP&) = delete;

  void AssociateText(const char* iText) { _text = iText ? iText : ""; }
  const std::string& GetText() const { return _text; }
  void GetPoint(float oPoint[3]) const;
  void GetDirection(float oDirection[3]) const;
  void GetValues(int& oLength, int& oHead, int& oStyle) const { oLength = _length, oHead = _head, oStyle = _style; }

 private:
  float _point[3], _direction[3];
  int _length, _head, _style;
  std::string _text;
};

#endif
