#ifndef ZOV3DCustomRep_h
#define ZOV3DCustomRep_h
// A custom 3D representation made of graphic primitives, each with its graphic attributes; it owns
// the primitives added to it.
#include <memory>
#include <string>
#include <vector>

#include "ZOV3DFixedArrowGP.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVRep.h"

class ZOV_EXPORT ZOV3DCustomRep : public ZOVRep {
 public:
  // A labelled arrow as drawn.
  struct Arrow {
    ZOVMathPoint point;
    ZOVMathVector direction;
    std::string text;
    ZOVGraphicAttributeSet attributes;
  };

  ZOV3DCustomRep();
  ~ZOV3DCustomRep() override;
  // Takes the primitive; 0, E_FAIL without one.
  HRESULT AddGP(ZOV3DFixedArrowGP* iPrimitive, const ZOVGraphicAttributeSet& iAttributes);
  std::vector<Arrow> GetArrows() const;

 private:
  struct Entry {
    std::unique_ptr<ZOV3DFixedArrowGP> primitive;
    ZOVGraphicAttributeSet attributes;
  };
  std::vector<Entry> _entries;
};

#endif
