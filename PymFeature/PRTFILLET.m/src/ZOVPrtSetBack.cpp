// Setbacks of a fillet's blend vertex: how far from the corner, along one edge, the corner blend starts.
// The setback's fillet constraint holds the edge and a point on it where the setback ends.
#include <algorithm>

#include "LifeCycleObject.h"
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVIMfBRepFactory.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVPrtOffsetValue.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVToleranceServices.h"

class ZOVPrtSetBack : public virtual ZOVIPrtSetBack {
  ZOVDeclareClass;

 public:
  // The constraint on the edge, the orientation from the end of the edge at the corner, then the value.
  // A value longer than the edge is cut to the edge's length. E_FAIL when the constraint cannot be
  // set up on the edge (it stays a child, unlisted); without a constraint the setback goes on alone.
  HRESULT Initialize(ZOVVertex*& iVertex, ZOVBaseUnknown_var& iEdge, double* iValue) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    if (!access || !factory || !iValue) return E_FAIL;
    ZOVIMfBRepFactory_var brepFactory(spec->GetFeatContainer().get());
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForLengthes(2);
    ZOVISpecObject_var constraint = factory->CreateFilletCst();
    if (constraint)
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(constraint.get());
    if (ZOVIPrtFilletCst_var cst = ZOVIPrtFilletCst_var(constraint.get())) {
      if (cst->Initialize(iVertex, iEdge, iValue) == E_FAIL) return E_FAIL;
      access->SetSpecObject(ZOVKeySetPym::GetKeySetBackFilletCst(), constraint.get(), 0);
    }
    // Orientation 1 when the edge starts at the corner.
    ZOVISpecObject_var edge(iEdge.get());
    const ZOVMathPoint start = EdgeStart(brepFactory, edge);
    const bool atStart = iVertex && iVertex->GetMathPoint().DistanceTo(start) <= tolerance;
    access->SetInteger(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), atStart ? 1 : -1);

    HRESULT rc = SetSetBackValue(iValue, 1, 0);
    if (rc == E_INVALIDARG) {
      double length = EdgeLength(edge);
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(Parm().get())) stored->ValuateStored(length);
      rc = S_OK;
    }
    return rc;
  }

  double GetSetBackValue() {
    ZOVIParmAsStored_var stored(Parm().get());
    return stored ? stored->ValueStored() : 0.0;
  }

  // Stores the value and places the constraint's point at the value plus the offset from the corner
  // (the stored orientation, or the given one when iUseGiven is 1); *ioValue receives value plus
  // offset. A zero length sits at the corner, one longer than the edge at its far end (E_INVALIDARG).
  HRESULT SetSetBackValue(double* ioValue, int iOrientation, int iUseGiven) {
    if (!ioValue) return E_FAIL;
    HRESULT rc = E_FAIL;
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(Parm().get())) {
      stored->ValuateStored(*ioValue);
      rc = S_OK;
    }
    ZOVISpecObject_var edge;
    ZOVIMfPointOnEdge_var point(OutputPoint(edge).get());
    if (!point) return rc;
    *ioValue += Offset();
    int orientation = 1;
    GetOrientation(&orientation);
    if (iUseGiven == 1) orientation = iOrientation;
    double ratio = 0.0;
    HRESULT fit = ComputeEdgeRatio(&ratio, *ioValue, edge, orientation);
    if (*ioValue == 0.0) ratio = orientation == -1 ? 1.0 : 0.0;
    if (fit == E_INVALIDARG) {
      ratio = orientation == -1 ? 0.0 : 1.0;
      rc = E_INVALIDARG;
    }
    point->SetRatio(ratio);
    return rc;
  }

  HRESULT GetFilletCstAndValue(ZOVISpecObject_var& oConstraint, ZOVISpecObject_var& oValue) {
    oConstraint = Constraint();
    oValue = Parm();
    return oConstraint && oValue ? S_OK : E_FAIL;
  }

  // Removes the fillet constraint after its point; E_FAIL, the constraint kept, when there is none or
  // its point cannot go.
  HRESULT RemoveFilletCst() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var constraint = Constraint();
    if (!constraint) return E_FAIL;
    if (ZOVIPrtFilletCst_var cst = ZOVIPrtFilletCst_var(constraint.get()))
      if (cst->RemoveOutputPoint() == E_FAIL) return E_FAIL;
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeySetBackFilletCst());
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(constraint.get());
    return S_OK;
  }

  // The output left as it was when the setback gives no attribute access.
  HRESULT GetOrientation(int* oOrientation) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (access && oOrientation) access->GetIntegerValue(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), *oOrientation);
    return S_OK;
  }

  // A new edge for the constraint, whose point is then placed again at the current value; the answer
  // is the constraint's (E_FAIL without constraint).
  HRESULT SetInputEdge(ZOVBaseUnknown_var& iEdge) {
    ZOVIPrtFilletCst_var cst(Constraint().get());
    const HRESULT rc = cst ? cst->SetInputEdge(iEdge) : E_FAIL;
    double value = GetSetBackValue();
    SetSetBackValue(&value, 1, 0);
    return rc;
  }

  HRESULT SetOffsetValue(void*, double* iValue) {
    return iValue ? ZOVPrtSetOffsetValue(ZOVISpecObject_var(GetImpl()), *iValue) : E_FAIL;
  }
  HRESULT GetOffsetValue(void*, double* oValue) {
    return oValue ? ZOVPrtGetOffsetValue(ZOVISpecObject_var(GetImpl()), *oValue) : E_FAIL;
  }

  // A length along the edge as its fraction from the edge's start (1 - fraction for orientation -1):
  // E_INVALIDARG, the ratio kept, when the edge is shorter; the ratio is clamped to [0, 1].
  HRESULT ComputeEdgeRatio(double* ioRatio, double iLength, ZOVISpecObject_var& iEdge, int iOrientation) {
    return ioRatio ? ComputeRatio(*ioRatio, iLength, iEdge, iOrientation) : E_INVALIDARG;
  }

 private:
  ZOVISpecObject_var Parm() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySetBackSetBackValue();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
  ZOVISpecObject_var Constraint() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeySetBackFilletCst();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
  // The constraint's point on its edge (empty without constraint); oEdge its input edge.
  ZOVISpecObject_var OutputPoint(ZOVISpecObject_var& oEdge) {
    ZOVIPrtFilletCst_var cst(Constraint().get());
    ZOVISpecObject_var element, point, radius;
    if (cst) cst->GetInputs(element, oEdge, point, radius);
    return point;
  }
  // The offset added to the value where the point is placed; 0 without one.
  double Offset() {
    double value = 0.0;
    ZOVPrtGetOffsetValue(ZOVISpecObject_var(GetImpl()), value);
    return value;
  }
  // The start of the edge, read on a point made on it for the purpose (the origin when none can be
  // made); an error reading it is passed over when corners are blended.
  static ZOVMathPoint EdgeStart(const ZOVIMfBRepFactory_var& iFactory, const ZOVISpecObject_var& iEdge) {
    ZOVMathPoint start(0, 0, 0);
    ZOVISpecObject_var point =
        iFactory && iEdge ? iFactory->CreatePointOnEdge(iEdge, 0.0, ZOVISpecObject_var()) : ZOVISpecObject_var();
    ZOVIMfPointOnEdge_var onEdge(point.get());
    ZOVEdge* edge = nullptr;
    double parameter = 0.0;
    try {
      if (onEdge) onEdge->GetPointOnEdge(start, edge, parameter);
    } catch (ZOVError* e) {
      if (!ZOVPrtSwitch(ZOVSwitch_prt_blend_corner)) throw;
      e->Flush();
    }
    if (LifeCycleObject_var life = LifeCycleObject_var(point.get())) life->remove();
    return start;
  }
  // The sum of the lengths of the edge's cells; an error resolving them is passed over.
  static double EdgeLength(const ZOVISpecObject_var& iEdge) {
    double length = 0.0;
    ZOVIMfBRep_var brep(iEdge.get());
    ZOVListPtrZOVCell cells;
    try {
      if (brep) brep->ListCells(ZOVISpecObject_var(), cells);
    } catch (ZOVError* e) {
      e->Flush();
    }
    for (ZOVCell* c : cells) {
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) length += e->GetLength();
      c->Release();
    }
    return length;
  }
};

ZOVImplementClass(ZOVPrtSetBack, BOAImplementation, ZOVIPrtSetBack, "SetBack");
ZOVImplementBOA(ZOVIPrtSetBack, ZOVPrtSetBack);
