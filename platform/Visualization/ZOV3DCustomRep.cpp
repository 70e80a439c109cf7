// A custom representation of recorded primitives.
#include "ZOV3DCustomRep.h"

ZOV3DCustomRep::ZOV3DCustomRep() = default;
ZOV3DCustomRep::~ZOV3DCustomRep() = default;

HRESULT ZOV3DCustomRep::AddGP(ZOV3DFixedArrowGP* iPrimitive, const ZOVGraphicAttributeSet& iAttributes) {
  if (!iPrimitive) return E_FAIL;
  _entries.push_back({std::unique_ptr<ZOV3DFixedArrowGP>(iPrimitive), iAttributes});
  return S_OK;
}

std::vector<ZOV3DCustomRep::Arrow> ZOV3DCustomRep::GetArrows() const {
  std::vector<Arrow> arrows;
  for (const Entry& e : _entries) {
    float p[3], d[3];
    e.primitive->GetPoint(p);
    e.primitive->GetDirection(d);
    arrows.push_back({ZOVMathPoint(p[0], p[1], p[2]), ZOVMathVector(d[0], d[1], d[2]), e.primitive->GetText(),
                      e.attributes});
  }
  return arrows;
}
