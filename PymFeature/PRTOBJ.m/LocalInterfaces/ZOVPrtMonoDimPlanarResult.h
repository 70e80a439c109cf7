#ifndef ZOVPrtMonoDimPlanarResult_h
#define ZOVPrtMonoDimPlanarResult_h
// Planar result of a wireframe element (the spec object this extension belongs to): the element's
// wires laid down on a plane skin, computed on demand and kept until the element changes, with the
// plane surface and the lay-down's journal. A sketch output (ZOVI2DOutput) needs no result: its
// body and plane are its sketch's.
//
// The plane comes from the planarity test (ZOVPrtMonoDimPlanarResultPreCond); its normal is turned
// to agree with the plane supports of the profiles that use the element, and a profile without a
// support, or whose support is another plane, gets a new plane feature made by the container's
// ZOVILudFactory. A failed computation leaves the stored result as it was.
//
// No meta-class; the registered class derives from it.
#include <memory>

#include "ZOVGeometry.h"
#include "ZOVIPrtContour.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;

class ZOVPrtMonoDimPlanarResult : public virtual ZOVBaseUnknown {
 public:
  ZOVPrtMonoDimPlanarResult();
  ~ZOVPrtMonoDimPlanarResult() override;

  // --- ZOVIPrtMonoDimPlanarResult
  virtual HRESULT ComputeResult();
  virtual HRESULT ClearResult();
  virtual int GetNbContours();
  virtual HRESULT GetContour(int iIndex, ZOVIPrtContour_var& oContour);
  virtual HRESULT GetPlane(ZOVPlane_var& oPlane);
  virtual int GetMathPlane(ZOVMathPlane& oPlane);
  virtual HRESULT GetResultBody(ZOVBody_var& oBody, ZOVRoxJournalList* ioJournal);
  virtual HRESULT ChangeShowState(int iShow);
  virtual int CheckContours(int iFlag, int& oErrorId);

  // --- checks of the families, on the element's ZOVIPrtMonoDimPlanarResult
  // Prism and sweep: iOpenRefused non-zero refuses a single open contour (0x20002); an open contour
  // among several 0x20004; no contour or a contour without edges 0x20001.
  static int CheckPrismContours(ZOVBaseUnknown* iElement, int iOpenRefused, int& oErrorId);
  // Revolution: an open contour among several 0x20007; no contour or one without edges 0x20001.
  static int CheckRevolContours(ZOVBaseUnknown* iElement, int iFlag, int& oErrorId);
  // Stiffener: two contours or more 0x20004; a closed contour 0x20003; none or no edge 0x20001.
  static int CheckStiffenerContours(ZOVBaseUnknown* iElement, int iFlag, int& oErrorId);

  // The element's stamp: the last change of its specification or of its result.
  static long long StampOf(ZOVBaseUnknown* iElement);

 protected:
  // Brings the result in line with the element (recomputed, into iJournal's configuration and items
  // when given); 1 when a result stands.
  int Compute(ZOVRoxJournalList* iJournal);
  // Wire domains of the result body, one reference added each (the caller releases them).
  void GetWires(ZOVListPtrZOVDomain& oWires);

 private:
  ZOVBaseUnknown* Element();
  void Drop();

  long long _stamp = 0;
  std::unique_ptr<ZOVMathPlane> _plane;
  ZOVPlane_var _planeSurface;
  ZOVBody_var _resultBody;
  std::unique_ptr<ZOVRoxJournalList> _journal;
};

#endif
