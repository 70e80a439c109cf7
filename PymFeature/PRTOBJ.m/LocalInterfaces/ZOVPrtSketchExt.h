#ifndef ZOVPrtSketchExt_h
#define ZOVPrtSketchExt_h
// The part library's sketch interface of a sketch ("PRTSketch", ZOVIPrtSketch): contours, plane,
// support, box and body of the sketch, its display while profiles use it, and its check.
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchExt();
  ~ZOVPrtSketchExt() override;

  virtual int GetNbContours();
  virtual HRESULT GetContour(int iIndex, ZOVIPrtContour_var& oContour);
  virtual HRESULT GetSupport(ZOVBaseUnknown_var& oSupport);
  virtual HRESULT GetPlane(ZOVPlane_var& oPlane);
  virtual HRESULT GetMathPlane(ZOVMathPlane& oPlane);
  virtual HRESULT GetBoundingBox(ZOVMathBox& oBox);
  virtual HRESULT GetBoxCenter(double& oX, double& oY, double& oZ);
  virtual HRESULT UpdateForProfile();
  virtual HRESULT ShowSketch(int iShow);
  virtual int CheckSketch(int iFlag, int& oCode);
  virtual HRESULT GetDomainsGeometry(ZOVListValZOVISpecObject_var& oElements, ZOVRawCollint& oCounts);
  // The wire domains of the sketch body (one reference each, released by the caller).
  virtual void GetWires(ZOVListPtrZOVDomain& oWires);

  // Number of profiles whose attributes point to the sketch.
  int GetNbPointingProfiles();
};

#endif
