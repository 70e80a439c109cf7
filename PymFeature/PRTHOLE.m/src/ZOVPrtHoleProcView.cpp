// Procedural view of a hole: the shape features' view, whose sketches default to the hole's
// position sketch, and whose insertion brings the top limit's type in line with the new body.
#include "ZOVIPrtHole.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtShapeProcViewExt.h"

class ZOVPrtHoleProcView : public ZOVPrtShapeProcViewExt {
  ZOVDeclareClass;

 public:
  // The host's insertion (the activity is left as it is), then the top limit's type.
  HRESULT InsertInProceduralView(const ZOVISpecObject_var& iDestination) override {
    HRESULT rc = ZOVMfProcViewImpl::InsertInProceduralView(iDestination);
    if (ZOVIPrtHole_var hole = ZOVIPrtHole_var(GetImpl())) hole->UpdateEndLimitType();
    return rc;
  }

 protected:
  void ListViewSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches) override {
    const int before = ioSketches.Size();
    ZOVPrtShapeProcViewExt::ListViewSketches(ioSketches);
    if (ioSketches.Size() > before) return;
    ZOVINewHole_var hole(GetImpl());
    ZOVPrtHoleExt* data = hole ? dynamic_cast<ZOVPrtHoleExt*>(hole->GetImpl()) : nullptr;
    ZOVISpecObject_var sketch = data ? data->GetSketch() : ZOVISpecObject_var();
    if (ZOVIMmiMechanicalFeature_var feature = ZOVIMmiMechanicalFeature_var(sketch.get())) ioSketches.Append(feature);
  }
};

ZOVImplementClass(ZOVPrtHoleProcView, CodeExtension, ZOVPrtShapeProcViewExt, "Hole");
ZOVImplementTIE(ZOVIPrtProceduralView, ZOVPrtHoleProcView);
