#ifndef ZOVPrtShapeProcViewExt_h
#define ZOVPrtShapeProcViewExt_h
// Procedural view of shape features: the host's, plus the external specifications brought by the
// favourite sketches, the activity parameter's mode after an insertion, and "MMShape" trace lines.
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMfInOutBases.h"

class ZOVPrtShapeProcViewExt : public ZOVMfProcViewImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeProcViewExt();
  ~ZOVPrtShapeProcViewExt() override;

  // The feature's external specifications (its own view of them, or its mechanical-feature
  // answer), with those its favourite sketches add; appended. 0.
  HRESULT GetExternalSpecificationsForView(ZOVListValZOVISpecObject_var& ioList) override;
  // The host's insertion; then the activity parameter is locked (0) when the feature is the
  // reference feature of the part's current body, else left read-write (3). The host's status.
  HRESULT InsertInProceduralView(const ZOVISpecObject_var& iDestination) override;
  ZOVISpecAttrKey* GetResultInKey() override;
  ZOVISpecAttrKey* GetResultOutKey() override;

 protected:
  // The sketches whose external specifications join the feature's: its favourite sketches.
  virtual void ListViewSketches(ZOVListValZOVIMmiMechanicalFeature_var& ioSketches);
};

#endif
