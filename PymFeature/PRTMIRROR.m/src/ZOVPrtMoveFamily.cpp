// The copies a mirror or a pattern keeps in its generating tool moved by a transformation: each
// sketch's axis carried by it, no longer following a support; a feature standing on its sketches
// follows them.
#include "ZOVClassMacros.h"
#include "ZOVIMoveFamily.h"
#include "ZOVISpecObject.h"
#include "ZOVISketch.h"
#include "ZOVPrtExplodeServices.h"

class ZOVPrtMoveFamily : public virtual ZOVIMoveFamily {
  ZOVDeclareClass;

 public:
  HRESULT MoveFeature(const ZOVISpecObject_var& iFeature, const ZOVMathTransformation& iMove) override {
    if (!iFeature) return E_FAIL;
    if (!ZOVISketch_var(iFeature.get())) return S_OK;
    return ZOVPrtExplodeServices::MoveSketch(iFeature, iMove);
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
