#ifndef ZOVPrtSketchProfileExt_h
#define ZOVPrtSketchProfileExt_h
// A sketch ("PRTSketch") used directly as a profile (ZOVIPrtProfile): a profile of one element, the
// sketch itself. List editing does nothing; the geometry comes from the sketch's ZOVIPrtSketch; the
// face body is made here (GetBody).
#include "ZOVClassMacros.h"
#include "ZOVIPrtProfile.h"

class ZOVPrtSketchProfileExt : public virtual ZOVIPrtProfile {
  ZOVDeclareClass;

 public:
  ZOVPrtSketchProfileExt();
  ~ZOVPrtSketchProfileExt() override;

  int GetNbElements() override;
  HRESULT AddElement(const ZOVISpecObject_var& iElement) override;
  HRESULT GetElement(int iPosition, ZOVISpecObject_var& oElement) override;
  HRESULT RemoveElement(const ZOVISpecObject_var& iElement) override;
  HRESULT RemoveElementAt(int iPosition) override;
  HRESULT RemoveAllElements() override;
  int GetNbContours() override;
  HRESULT GetContour(int iIndex, ZOVIPrtContour_var& oContour) override;
  HRESULT GetSketchSupport(ZOVBaseUnknown_var& oSupport) override;
  HRESULT GetSketchPlane(ZOVPlane_var& oPlane) override;
  HRESULT GetSketchMathPlane(ZOVMathPlane& oPlane) override;
  HRESULT SetSupport(const ZOVISpecObject_var& iSupport) override;
  HRESULT GetSupport(ZOVISpecObject_var& oSupport) override;
  HRESULT GetBoundingBox(ZOVMathBox& oBox) override;
  HRESULT GetBoxCenter(double& oX, double& oY, double& oZ) override;
  // The sketch body for one open contour, or one closed contour without option 1; otherwise a face
  // body made on the sketch's plane. Throws ZOVPrtSketchInputError "PrtSketchInp1" (0x20001) when
  // the face cannot be made or the wire crosses itself.
  HRESULT GetBody(int iOptions, ZOVBody_var& oBody) override;
  int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                           int& oCode) override;
  int CheckProfile(int iFlag, int& oCode) override;
  int GetFirstPoint(ZOVMathPoint& oPoint) override;
  int IntersectLine(const ZOVMathDirection& iDirection, ZOVMathPoint& oPoint) override;
  int IsCrossedTwice(const ZOVMathDirection& iDirection) override;
  int IsLineCrossingBox(const ZOVBaseUnknown_var& iLine) override;
  int IsMultiBody() override;
  // The sketch's plane against the direction.
  int CheckPrismDirection(const ZOVMathDirection& iDirection) override;

 private:
  ZOVIPrtSketch_var Sketch();
};

#endif
