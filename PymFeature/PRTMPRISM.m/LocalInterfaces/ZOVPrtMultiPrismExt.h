#ifndef ZOVPrtMultiPrismExt_h
#define ZOVPrtMultiPrismExt_h
// The part library's services of a multi-pad or multi-pocket ("MultiPrism"): the direction related
// to the sketch's normal, and the extrusion domains kept in step with the sketch's closed regions.
// Every operation works on the feature's ZOVIMultiPrism operations.
#include "ZOVClassMacros.h"
#include "ZOVIPrtMultiPrism.h"
#include "ZOVToleranceServices.h"

class ZOVPrtMultiPrismExt : public virtual ZOVIPrtMultiPrism {
  ZOVDeclareClass;

 public:
  ZOVPrtMultiPrismExt();
  ~ZOVPrtMultiPrismExt() override;

  int IsDirectionFromProfile() override;
  HRESULT GetSketchNormal(double oNormal[3]) override;
  double* SetDirectionNormalToSketch(double ioNormal[3]) override;
  // The regions come from the disconnection of the sketch's body by its plane. A domain is kept when
  // its wire's B-rep references are those of a region; domains whose wire has no references, or
  // matches no region, are removed; a new domain is made for each region left. A region left needs a
  // new wire of the sketch: a wire propagation from its edges, made through the host's propagation
  // factory, which this platform does not offer: then E_NOTIMPL and nothing is changed.
  HRESULT UpdateDomains(int& oDomains, int& oRemoved, int& oAdded) override;
  int IsOppositeDirection(const double iDirection[3], int& oOpposite) override;

 private:
  ZOVToleranceServices _tolerances;
};

#endif
