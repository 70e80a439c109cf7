// Corner vertices of a chamfer: the corner where three chamfered edges meet, one setback per edge.
#include "ZOVBRepDecode.h"
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVSpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtTopologyServices.h"

class ZOVPrtCornerVertex : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  HRESULT Initialize(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double& iLength, ZOVISpecObject_var) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtPrivateFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!factory || !access || !iEdges.Size()) return E_FAIL;
    ZOVIDescendants_var children(GetImpl());
    HRESULT rc = E_FAIL;
    for (int i = 1; i <= iEdges.Size(); ++i) {
      ZOVISpecObject_var setback = factory->CreateCornerSetback();
      ZOVIPrtSetBack_var made(setback.get());
      if (!made) return E_FAIL;
      if (children) children->AddChild(setback.get());
      access->SetSpecObject(Key(), setback.get(), 0);
      rc = made->Initialize(iVertex, iEdges[i], iLength);
      if (rc == E_FAIL) return E_FAIL;
    }
    return rc;
  }

  int GetSetbackCount() {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access && access->HasAttribute(Key()) ? access->GetListSize(Key()) : 0;
  }

  HRESULT GetSetbacks(ZOVListValZOVISpecObject_var& ioSetbacks) {
    ZOVISpecAttrAccess_var access(GetImpl());
    for (int i = 1; i <= GetSetbackCount(); ++i)
      if (ZOVISpecObject_var s = access->GetSpecObject(Key(), i)) ioSetbacks.Append(s);
    return S_OK;
  }

  HRESULT RemoveSetback(ZOVISpecObject_var iSetback) {
    ZOVISpecAttrAccess_var access(GetImpl());
    for (int i = 1; i <= GetSetbackCount(); ++i) {
      ZOVISpecObject_var entry = access->GetSpecObject(Key(), i);
      if (ZOVSpecObject::NativeOf(entry.get()) != ZOVSpecObject::NativeOf(iSetback.get())) continue;
      if (ZOVIPrtSetBack_var setback = ZOVIPrtSetBack_var(entry.get()))
        if (setback->RemoveValueParm() == E_FAIL) return E_FAIL;
      access->RemovePosition(Key(), i);
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(entry.get());
      return S_OK;
    }
    return S_OK;
  }

  HRESULT GetVertexPoint(ZOVMathPoint& oPoint) {
    ZOVVertex* vertex = nullptr;
    GetVertex(vertex);
    if (vertex) oPoint = vertex->GetMathPoint();
    return S_OK;
  }

  HRESULT GetSetbackParms(ZOVListValZOVISpecObject_var& ioParms) {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      ZOVISpecObject_var edge, parm;
      if (!setback || setback->GetEdgeAndParm(edge, parm) == E_FAIL) break;
      ioParms.Append(parm);
    }
    return S_OK;
  }

  // The end vertex of the first setback's edge that every other setback's edge reaches.
  HRESULT GetVertex(ZOVVertex*& oVertex) {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    ZOVISpecObject_var spec(GetImpl());
    oVertex = ZOVPrtCornerOfSetbacks(setbacks, ZOVIPrtContainer_var(spec ? spec->GetFeatContainer().get() : nullptr));
    return S_OK;
  }

  int ComputeDefaultSetbacks() { return 0; }

 private:
  static ZOVISpecAttrKey* Key() { return ZOVKeySetPym::GetKeyCornerVertexCornerSetbackList(); }
};

ZOVImplementClass(ZOVPrtCornerVertex, DataExtension, ZOVBaseUnknown, "CornerVertex");
ZOVImplementTIE(ZOVIPrtBlendVertex, ZOVPrtCornerVertex);
