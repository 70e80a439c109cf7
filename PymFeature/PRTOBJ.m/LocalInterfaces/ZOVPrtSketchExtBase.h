#ifndef ZOVPrtSketchExtBase_h
#define ZOVPrtSketchExtBase_h
// Common base of the sketch extensions ("PRTSketch"): the sketch body (the first ZOVBody of the
// sketch's results) and what the checks read of it. No meta-class, no data.
#include "ZOVIPrtSketch.h"
#include "ZOVTopology.h"

class ZOVPrtSketchExtBase : public virtual ZOVBaseUnknown {
 public:
  ZOVPrtSketchExtBase();
  ~ZOVPrtSketchExtBase() override;

  // The sketch body (output emptied first; empty when the sketch has none).
  virtual HRESULT GetBody(ZOVBody_var& oBody);
  // Point domains of the sketch body (0 without a body).
  virtual int GetNbIsolatedPoints();

 protected:
  // The sketch's own ZOVIPrtSketch (empty when it does not answer it).
  ZOVIPrtSketch_var Sketch();
  // Closure and edge count of contour i of a sketch; a contour the sketch does not give raises the
  // host's null-pointer error.
  static int IsContourClosed(const ZOVIPrtSketch_var& iSketch, int iIndex);
  static int ContourEdgeCount(const ZOVIPrtSketch_var& iSketch, int iIndex);
};

#endif
