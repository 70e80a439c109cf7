#ifndef ZOVPrtCornerSetbacks_h
#define ZOVPrtCornerSetbacks_h
// What the corners with setbacks share (a chamfer's corner vertex, a fillet's blend vertex): their
// setbacks (ZOVIPrtSetBack) listed under a key of their own, each a child of the corner, and the
// vertex where the setbacks' edges meet.
#include <functional>

#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVMathPoint.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVISpecAttrKey;

class ZOV_EXPORT ZOVPrtCornerSetbacks : public virtual ZOVIPrtBlendVertex {
  ZOVDeclareClass;

 public:
  int GetSetBackCount();
  // Appended, in order.
  HRESULT GetSetBacks(ZOVListValZOVISpecObject_var& ioSetbacks);
  // Nothing when the setback is not this corner's; E_FAIL, with nothing removed, when the setback
  // cannot let go of its constraint (a corner setback: its length parameter).
  HRESULT RemoveSetBack(ZOVBaseUnknown_var* iSetBack);
  // The value parameters of the setbacks up to the first without edge or value.
  HRESULT GetSetBackValueParameters(ZOVListValZOVISpecObject_var& ioParms);
  // The end of the first setback's edge that every other setback's edge reaches (null when none).
  HRESULT GetVertex(ZOVVertex*& oVertex);

 protected:
  // The key of the setback list.
  virtual ZOVISpecAttrKey* SetbackKey() = 0;
  // One setback per edge made by iMake, listed and made a child, then initialised on its edge at the
  // length (iGuarded: an error there counts as E_FAIL); the first that answers E_FAIL stops the
  // others. The last answer; E_FAIL without edge or when iMake makes no setback.
  HRESULT MakeSetBacks(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double iLength,
                       const std::function<ZOVISpecObject_var()>& iMake, bool iGuarded);
  // The same, every setback given the caller's pointer to the length.
  HRESULT MakeSetBacks(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double* iLength,
                       const std::function<ZOVISpecObject_var()>& iMake, bool iGuarded);

 private:
  // The setbacks of MakeSetBacks on one length pointer, reset to *iFresh before each when given.
  HRESULT MakeSetBacksAt(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double* iLength,
                         const double* iFresh, const std::function<ZOVISpecObject_var()>& iMake, bool iGuarded);
  HRESULT MakeSetBack(const ZOVISpecAttrAccess_var& iAccess, const ZOVIDescendants_var& iChildren, ZOVVertex*& iVertex,
                      const ZOVISpecObject_var& iEdge, double* iLength,
                      const std::function<ZOVISpecObject_var()>& iMake, bool iGuarded);
};

#endif
