// Procedural view of a hole: the shape features' view, whose sketches default to the hole's
// position sketch, and whose insertion names the sketch after the hole and brings the top limit's
// type in line with the new body.
#include "ZOVIPrtHole.h"
#include "ZOVISketch.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtShapeProcViewExt.h"

class ZOVPrtHoleProcView : public ZOVPrtShapeProcViewExt {
  ZOVDeclareClass;

 public:
  // The host's insertion (the activity is left as it is), then the sketch's automatic-name father
  // and the top limit's type.
  HRESULT InsertInProceduralView(const ZOVISpecObject_var& iDestination) override {
    HRESULT rc = ZOVMfProcViewImpl::InsertInProceduralView(iDestination);
    if (ZOVIPrtHole_var hole = ZOVIPrtHole_var(GetImpl())) {
      ZOVISpecObject_var sketch;
      hole->GetSketch(sketch);
      if (ZOVISketch_var named = ZOVISketch_var(sketch.get())) {
        ZOVISpecObject_var father = ZOVMfProceduralServices::ComputeAutoNameFather(sketch.get());
        if (father) named->SetAutoNameFather(father);
      }
      hole->UpdateEndLimitType();
    }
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
