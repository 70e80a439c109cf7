// The copies a mirror or a pattern keeps in its generating tool moved by a transformation: each
// sketch's axis carried by it, no longer following a support; a feature standing on its sketches
// follows them.
#include "ZOVClassMacros.h"
#include "ZOVIMoveFamily.h"
#include "ZOVISpecObject.h"
#include "ZOVISketch.h"

class ZOVPrtMoveFamily : public virtual ZOVIMoveFamily {
  ZOVDeclareClass;

 public:
  HRESULT MoveFeature(const ZOVISpecObject_var& iFeature, const ZOVMathTransformation& iMove) override {
    ZOVISketch_var sketch(iFeature.get());
    if (!iFeature) return E_FAIL;
    if (!sketch) return S_OK;
    ZOVMathPoint origin;
    ZOVMathDirection h, v;
    if (FAILED(sketch->GetAbsoluteAxis(origin, h, v))) return E_FAIL;
    ZOVISpecObject_var support;
    if (SUCCEEDED(sketch->GetSupport(support)) && support) sketch->SetPlanarSupport(ZOVISpecObject_var(), 0, 1);
    return sketch->SetAbsoluteAxis(iMove * origin, iMove * static_cast<const ZOVMathVector&>(h),
                                   iMove * static_cast<const ZOVMathVector&>(v));
  }

  HRESULT MoveFeatures(const ZOVListValZOVISpecObject_var& iFeatures, const ZOVMathTransformation& iMove,
                       ZOVListValZOVISpecObject_var& oMoved) override {
    HRESULT rc = S_OK;
    for (const ZOVISpecObject_var& f : iFeatures) {
      if (FAILED(MoveFeature(f, iMove))) {
        rc = E_FAIL;
        continue;
      }
      oMoved.Append(f);
    }
    return rc;
  }
};

ZOVImplementClassExtending(ZOVPrtMoveFamily, BOAImplementation, ZOVIMoveFamily, "Mirror", "RectPattern", "CircPattern",
                           "UserPattern");
ZOVImplementBOA(ZOVIMoveFamily, ZOVPrtMoveFamily);
