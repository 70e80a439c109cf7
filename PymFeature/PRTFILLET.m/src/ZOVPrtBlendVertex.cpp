// Blend vertices of an edge fillet: a corner where filleted edges meet, with one setback per edge.
#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVSpecObject.h"

class ZOVPrtBlendVertex : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  // One setback per edge, each at the length; the first that cannot be set up stops the others
  // (E_FAIL). Then the default offsets.
  HRESULT Initialize(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges, double& iLength, ZOVISpecObject_var) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!factory || !access) return E_FAIL;
    ZOVIDescendants_var children(GetImpl());
    for (int i = 1; i <= iEdges.Size(); ++i) {
      ZOVISpecObject_var setback = factory->CreateSetBack();
      ZOVIPrtSetBack_var made(setback.get());
      if (!made) return E_FAIL;
      if (children) children->AddChild(setback.get());
      access->SetSpecObject(Key(), setback.get(), 0);
      double length = iLength;
      HRESULT rc = E_FAIL;
      ZOVTry { rc = made->Initialize(iVertex, iEdges[i], length); }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
      if (rc == E_FAIL) return E_FAIL;
    }
    return ComputeDefaultSetbacks();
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

  // Nothing when the setback is not this vertex's; E_FAIL, with nothing removed, when its
  // constraint cannot go.
  HRESULT RemoveSetback(ZOVISpecObject_var iSetback) {
    ZOVISpecAttrAccess_var access(GetImpl());
    for (int i = 1; iSetback && i <= GetSetbackCount(); ++i) {
      ZOVISpecObject_var entry = access->GetSpecObject(Key(), i);
      if (ZOVSpecObject::NativeOf(entry.get()) != ZOVSpecObject::NativeOf(iSetback.get())) continue;
      ZOVIPrtSetBack_var setback(entry.get());
      if (setback && setback->RemoveValueParm() == E_FAIL) return E_FAIL;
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

  HRESULT GetVertex(ZOVVertex*& oVertex) {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    ZOVISpecObject_var spec(GetImpl());
    oVertex = ZOVPrtCornerOfSetbacks(setbacks, ZOVIPrtContainer_var(spec ? spec->GetFeatContainer().get() : nullptr));
    return S_OK;
  }

  // Setbacks are absolute here (no operator computes relative ones): every offset back to 0 and
  // every value placed again.
  int ComputeDefaultSetbacks() {
    ZOVListValZOVISpecObject_var setbacks;
    GetSetbacks(setbacks);
    for (int i = 1; i <= setbacks.Size(); ++i) {
      ZOVIPrtSetBack_var setback(setbacks[i].get());
      if (!setback) continue;
      if (ZOVISpecAttribute_var offset = setbacks[i]->GetAttribute("OffsetValue")) offset->SetDouble(0.0);
      double value = setback->GetValue();
      setback->SetValue(value, 1, 0);
    }
    return S_OK;
  }

 private:
  static ZOVISpecAttrKey* Key() { return ZOVKeySetPym::GetKeyBlendVertexSetBackList(); }
};

ZOVImplementClass(ZOVPrtBlendVertex, DataExtension, ZOVBaseUnknown, "BlendVertex");
ZOVImplementTIE(ZOVIPrtBlendVertex, ZOVPrtBlendVertex);
