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
  HRESULT Initialize(ZOVVertex*& iVertex, ZOVISpecObject_var iEdge, double& iLength) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    if (!access || !factory || !iEdge) return E_FAIL;
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForLengthes(2);
    ZOVISpecObject_var constraint = factory->CreateFilletCst();
    if (constraint)
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(constraint.get());
    if (ZOVIPrtFilletCst_var cst = ZOVIPrtFilletCst_var(constraint.get())) {
      // The constraint's point starts at the edge's start; the value places it below.
      ZOVBaseUnknown_var edgeObject(iEdge.get());
      double startRatio = 0.0;
      if (cst->Initialize(nullptr, edgeObject, &startRatio) == E_FAIL) return E_FAIL;
      access->SetSpecObject(ZOVKeySetPym::GetKeySetBackFilletCst(), constraint.get(), 0);
    }
    // Orientation 1 when the edge starts at the corner.
    const ZOVMathPoint start = EdgeStart(iEdge);
    const bool atStart = iVertex && iVertex->GetMathPoint().DistanceTo(start) <= tolerance;
    access->SetInteger(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), atStart ? 1 : -1);

    double value = iLength;
    HRESULT rc = SetValue(value, 1, 0);
    if (rc == E_INVALIDARG) {
      double length = EdgeLength(iEdge);
      if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(Parm().get())) stored->ValuateStored(length);
      rc = S_OK;
    }
    return rc;
  }

  // The start of the edge, read on a point made on it for the purpose (the origin when none can be
  // made); an error reading it is passed over when corners are blended.
  static ZOVMathPoint EdgeStart(const ZOVISpecObject_var& iEdge) {
    ZOVMathPoint start(0, 0, 0);
    ZOVIMfBRepFactory_var factory(iEdge ? iEdge->GetFeatContainer().get() : nullptr);
    ZOVISpecObject_var point = factory ? factory->CreatePointOnEdge(iEdge, 0.0, ZOVISpecObject_var()) : ZOVISpecObject_var();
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

  double GetValue() {
    ZOVIParmAsStored_var stored(Parm().get());
    return stored ? stored->ValueStored() : 0.0;
  }

  // Stores the value and places the constraint's point at the value plus the offset from the corner
  // (the stored orientation, or the given one when iUseGiven is 1); ioLength receives value plus
  // offset. A zero length sits at the corner, one longer than the edge at its far end (E_INVALIDARG).
  HRESULT SetValue(double& ioLength, int iOrientation, int iUseGiven) {
    HRESULT rc = E_FAIL;
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(Parm().get())) {
      stored->ValuateStored(ioLength);
      rc = S_OK;
    }
    ZOVISpecObject_var edge;
    ZOVIMfPointOnEdge_var point(OutputPoint(edge).get());
    if (!point) return rc;
    ioLength += Offset();
    const int orientation = iUseGiven == 1 ? iOrientation : GetOrientation();
    double ratio = 0.0;
    HRESULT fit = ComputeEdgeRatio(ratio, ioLength, edge, orientation);
    if (ioLength == 0.0) ratio = orientation == -1 ? 1.0 : 0.0;
    if (fit == E_INVALIDARG) {
      ratio = orientation == -1 ? 0.0 : 1.0;
      rc = E_INVALIDARG;
    }
    point->SetRatio(ratio);
    return rc;
  }

  HRESULT GetEdgeAndParm(ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oParm) {
    OutputPoint(oEdge);
    oParm = Parm();
    return oEdge && oParm ? S_OK : E_FAIL;
  }

  // Removes the fillet constraint with its point; E_FAIL without constraint.
  HRESULT RemoveValueParm() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var constraint = Constraint();
    if (!constraint) return E_FAIL;
    if (ZOVIPrtFilletCst_var cst = ZOVIPrtFilletCst_var(constraint.get())) cst->RemoveOutputPoint();
    access->UnsetAttributeValue(ZOVKeySetPym::GetKeySetBackFilletCst());
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(constraint.get());
    return S_OK;
  }

  int GetOrientation() {
    ZOVISpecAttrAccess_var access(GetImpl());
    int orientation = 1;
    if (access) access->GetIntegerValue(ZOVKeySetPym::GetKeySetBackSetBackOrientation(), orientation);
    return orientation;
  }

  HRESULT SetOffsetValue(void*, double& iValue) { return ZOVPrtSetOffsetValue(ZOVISpecObject_var(GetImpl()), iValue); }
  HRESULT GetOffsetValue(void*, double& oValue) { return ZOVPrtGetOffsetValue(ZOVISpecObject_var(GetImpl()), oValue); }

  // A new edge: the constraint's point moves onto it at the current value.
  HRESULT SetEdge(ZOVISpecObject_var iEdge) {
    ZOVIPrtFilletCst_var cst(Constraint().get());
    ZOVBaseUnknown_var edge(iEdge.get());
    if (!cst || FAILED(cst->SetInputEdge(edge))) return E_FAIL;
    double value = GetValue();
    SetValue(value, 1, 0);
    return S_OK;
  }

 private:
  // A length along the edge as its fraction from the corner end (the part library's ratio rule):
  // E_INVALIDARG, the ratio kept, when the edge is shorter; the ratio is clamped to [0, 1].
  HRESULT ComputeEdgeRatio(double& ioRatio, double iLength, ZOVISpecObject_var& iEdge, int iOrientation) {
    return ComputeRatio(ioRatio, iLength, iEdge, iOrientation);
  }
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
  static double EdgeLength(const ZOVISpecObject_var& iEdge) {
    double length = 0.0;
    ZOVIMfBRep_var brep(iEdge.get());
    ZOVListPtrZOVCell cells;
    if (brep) brep->ListCells(ZOVISpecObject_var(), cells);
    for (ZOVCell* c : cells) {
      if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) length += e->GetLength();
      c->Release();
    }
    return length;
  }
};

ZOVImplementClass(ZOVPrtSetBack, BOAImplementation, ZOVIPrtSetBack, "SetBack");
ZOVImplementBOA(ZOVIPrtSetBack, ZOVPrtSetBack);
