#ifndef ZOVPrtProfileBase_h
#define ZOVPrtProfileBase_h
// Common base of the profile extensions ("Profile"): turns the profile's element list
// (GetKeyProfileProfileList) into topology and answers the geometric questions of the profile
// interfaces. No meta-class, no data: every operation reads the element list again.
//
// Element kinds, tested in this order: a 2D output of a sketch (ZOVI2DOutput), a sketch (ZOVISketch),
// an edge of a wire result (ZOVIMfWireRedge), a planar one-dimensional result
// (ZOVIPrtMonoDimPlanarResult), a face reference (ZOVIMfRsur), anything else.
//
// Body lists (GetBodies) and surface and domain lists hold one reference per entry, which the caller
// releases (ReleaseAll).
#include "ZOVGeoFactory.h"
#include "ZOVIPrtProfile.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;

class ZOVPrtProfileBase : public virtual ZOVBaseUnknown, public ZOVPrtAttrAccess<ZOVPrtProfileBase> {
 public:
  ZOVPrtProfileBase();
  ~ZOVPrtProfileBase() override;

  // --- operations of the profile interfaces
  virtual int GetNbContours();
  virtual HRESULT GetContour(int iIndex, ZOVIPrtContour_var& oContour);
  virtual HRESULT GetSketchSupport(ZOVBaseUnknown_var& oSupport);
  virtual HRESULT GetSketchPlane(ZOVPlane_var& oPlane);
  virtual HRESULT GetSketchMathPlane(ZOVMathPlane& oPlane);
  virtual HRESULT GetBoundingBox(ZOVMathBox& oBox);
  virtual HRESULT GetBoxCenter(double& oX, double& oY, double& oZ);
  virtual HRESULT GetBody(int iOptions, ZOVBody_var& oBody);
  virtual int GetPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint,
                                   ZOVMathDirection& oDirection, int& oCode);
  virtual int CheckProfile(int iFlag, int& oCode);
  virtual int GetFirstPoint(ZOVMathPoint& oPoint);
  virtual int IntersectLine(const ZOVMathDirection& iDirection, ZOVMathPoint& oPoint);
  virtual int IsCrossedTwice(const ZOVMathDirection& iDirection);
  virtual int IsLineCrossingBox(const ZOVBaseUnknown_var& iLine);
  virtual int IsMultiBody();
  virtual int CheckPrismDirection(const ZOVMathDirection& iDirection);

  // --- internal operations
  // The profile's contour when it has exactly one and that one is open, else empty.
  ZOVIPrtContour_var GetSingleOpenContour();
  virtual int GetNbIsolatedPoints();
  // 1 when every element gives the same plane object (fewer than two elements: 1).
  virtual int AreElementsOnOnePlane();
  // Asks the geometry of every wire-edge element, so that its errors surface (thrown on).
  virtual void EvaluateWireElements();
  virtual void GetBodies(ZOVListPtrZOVBody& oBodies, ZOVRoxJournalList* iJournal);
  virtual void GetSupportPlanes(ZOVListPtrZOVSurface& oPlanes);
  virtual void GetWires(ZOVListPtrZOVDomain& oWires);
  // Hooks around the face made by GetBody (AfterShell only after a face was attempted).
  virtual void BeforeShell();
  virtual void AfterShell();

  // While one lives on this thread, the wire of each wire-edge element is decoded once and reused by
  // every profile read (a build step that checks a profile and then makes its body: its sketch does
  // not change in between). Scopes nest; the outermost one releases the wires.
  class ElementWireScope {
   public:
    ElementWireScope();
    ~ElementWireScope();
    ElementWireScope(const ElementWireScope&) = delete;
    ElementWireScope& operator=(const ElementWireScope&) = delete;

   private:
    bool mOwner;
  };

  // --- shared with the profile and sketch classes
  // The first ZOVBody among the element's results (null when none); errors pass on.
  static ZOVBody_var FirstBodyOf(ZOVBaseUnknown* iElement);
  // The same inside a guarded block: host errors are flushed and give null.
  static ZOVBody_var FirstBodyOfGuarded(ZOVBaseUnknown* iElement);
  // The part's geometry factory of a feature's container (null when it has none).
  static ZOVGeoFactory_var FactoryOf(ZOVBaseUnknown* iFeature);
  // The nearest ancestor of a feature answering ZOVIPrtManageFeatBuild (the build that uses it).
  static ZOVISpecObject_var FindOwnerOf(ZOVBaseUnknown* iFeature);
  // The journal of the owner's current build: build manager first, then procedural report (or the
  // reverse with iReportFirst); host errors dropped.
  static ZOVRoxJournalList* OwnerJournal(ZOVBaseUnknown* iOwner, bool iReportFirst);
  // A configuration for operators: the journal's (one reference added), else a new default one.
  static ZOVSoftwareConfiguration* NewConfiguration(ZOVRoxJournalList* iJournal);
  // Contour iIndex (from 1) of a list of wires, owned by the ZOVIPrtProfile of iOwner; oContour is
  // left as it is when the index is out of range.
  static void ContourOfWires(ZOVBaseUnknown* iOwner, const ZOVListPtrZOVDomain& iWires, int iIndex,
                             ZOVIPrtContour_var& oContour);
  // The wire domains of a body (none for a null body), appended with a reference each.
  static void AppendWiresOf(ZOVBody* iBody, ZOVListPtrZOVDomain& ioWires);
  // The number of edges of a contour (a null one throws ZOVErrNullPointer).
  static int EdgeCountOf(const ZOVIPrtContour_var& iContour);
  // The centre of a box as GetBoxCenter gives it: the origin for an empty box.
  static HRESULT BoxCenterOf(const ZOVMathBox& iBox, double& oX, double& oY, double& oZ);
  template <class T>
  static void ReleaseAll(ZOVListPtr<T>& ioList) {
    for (T* p : ioList)
      if (p) p->Release();
    ioList.RemoveAll();
  }

 protected:
  // GetPointAndDirection of a family (pads, shafts, ...): a single open contour answers through the
  // family's own contour view FamilyContour, any other profile by the common rule.
  template <class FamilyContour>
  int FamilyPointAndDirection(const ZOVBaseUnknown_var& iElement, ZOVMathPoint& oPoint, ZOVMathDirection& oDirection,
                              int& oCode) {
    if (ZOVIPrtContour_var contour = GetSingleOpenContour()) {
      oCode = 0;
      ZOVVar<FamilyContour> family(contour.get());
      return family->GetPointAndDirection(iElement, oPoint, oDirection, oCode);
    }
    return ZOVPrtProfileBase::GetPointAndDirection(iElement, oPoint, oDirection, oCode);
  }

  ZOVISpecObject_var Profile();
  ZOVISpecObject_var Element(int iPosition);
  int ElementCount();
  // The plane of an element as GetSupportPlanes finds it (carrier fallback when iCarrierFallback).
  ZOVPlane_var PlaneOfElement(const ZOVISpecObject_var& iElement, bool iCarrierFallback);
  // The sketch behind the first element (a 2D output's sketch, a wire edge's carrier, the sketch
  // itself), as ZOVIPrtSketch; null otherwise.
  ZOVIPrtSketch_var FirstElementSketch(ZOVISpecObject_var& oElement);
  ZOVGeoFactory_var Factory();
  // Closure and edge count of contour i; a contour the profile does not give raises the host's
  // null-pointer error.
  int IsContourClosed(int iIndex);
  int ContourEdgeCount(int iIndex);
};

#endif
