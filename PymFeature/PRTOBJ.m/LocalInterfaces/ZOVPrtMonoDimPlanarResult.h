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
#include "ZOVIPrtMonoDimPlanarResult.h"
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

  // --- contour checks, on the element's ZOVIPrtMonoDimPlanarResult: each family's extension
  // states its rule with these.
  struct ContourFacts {
    bool closed = false;
    int edges = 0;
  };
  // The element's planar result and its contour count; 0 (with 0x20001) when there is none.
  static int OpenResult(ZOVBaseUnknown* iElement, ZOVIPrtMonoDimPlanarResult_var& oResult, int& oErrorId);
  // Closure and edge count of contour iIndex of the result (a missing contour: open, no edge).
  static ContourFacts FactsOfContour(ZOVIPrtMonoDimPlanarResult* iResult, int iIndex);
  // Contours 1 to iCount of the result, in order: an open one among several answers iManyOpenId, a
  // single open one iSingleOpenId (0: accepted), one without edges 0x20001. 1 when all pass.
  static int CheckContoursInOrder(ZOVIPrtMonoDimPlanarResult* iResult, int iCount, int iManyOpenId,
                                  int iSingleOpenId, int& oErrorId);
  // The closed-profile rule of prisms and sweeps: iOpenRefused non-zero refuses a single open
  // contour (0x20002); an open contour among several 0x20004; no contour or one without edges 0x20001.
  static int CheckPrismContours(ZOVBaseUnknown* iElement, int iOpenRefused, int& oErrorId);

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
