#ifndef ZOV3DCustomRep_h
#define ZOV3DCustomRep_h
// A custom 3D representation made of labelled arrows. This host draws nothing: each arrow is
// recorded with its point, direction, text and graphic attributes.
#include <string>
#include <vector>

#include "ZOVGraphicAttributeSet.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"

class ZOV_EXPORT ZOV3DCustomRep {
 public:
  struct Arrow {
    ZOVMathPoint point;
    ZOVMathVector direction;
    std::string text;
    ZOVGraphicAttributeSet attributes;
  };

  virtual ~ZOV3DCustomRep();
  void AddArrow(const Arrow& iArrow) { _arrows.push_back(iArrow); }
  const std::vector<Arrow>& GetArrows() const { return _arrows; }

 private:
  std::vector<Arrow> _arrows;
};

#endif
