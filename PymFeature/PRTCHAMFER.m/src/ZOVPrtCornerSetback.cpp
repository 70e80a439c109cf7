// Corner setbacks: the edge along which a chamfer corner is cut and the length from the corner.
#include <memory>

#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVPrtOffsetValue.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtTopologyServices.h"

class ZOVPrtCornerSetback : public virtual ZOVIPrtSetBack {
  ZOVDeclareClass;

 public:
  HRESULT Initialize(ZOVVertex*&, ZOVISpecObject_var iEdge, double& iLength) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (iEdge && access) access->SetSpecObject(ZOVKeySetPym::GetKeyCornerSetbackCstInputEdge(), iEdge.get(), 0);
    double ratio = 0.0;
    HRESULT rc = ComputeRatio(ratio, iLength, iEdge, 1);
    double length = iLength;
    if (rc == E_INVALIDARG) {
      // Clamped to the length of the edge.
      length = 0.0;
      try {
        ZOVIMfBRep_var brep(iEdge.get());
        ZOVListPtrZOVCell cells;
        if (brep) brep->ListCells(NULL_var, cells);
        for (ZOVCell* c : cells) {
          if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(c)) length += e->GetLength();
          c->Release();
        }
      } catch (ZOVError* e) {
        e->Flush();
      }
    }
    SetValue(length, 1, 0);
    return rc == E_INVALIDARG ? E_INVALIDARG : S_OK;
  }

  double GetValue() {
    ZOVIParmAsStored_var stored(Parm().get());
    return stored ? stored->ValueStored() : 0.0;
  }

  HRESULT SetValue(double& iLength, int, int) {
    ZOVIParmAsStored_var stored(Parm().get());
    return stored ? stored->ValuateStored(iLength) : E_FAIL;
  }

  HRESULT GetEdgeAndParm(ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oParm) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCornerSetbackCstInputEdge();
    if (access && access->HasAttribute(key)) oEdge = access->GetSpecObject(key);
    oParm = Parm();
    return oEdge && oParm ? S_OK : E_FAIL;
  }

  HRESULT RemoveValueParm() {
    ZOVISpecObject_var parm = Parm();
    if (!parm) return E_FAIL;
    ZOVISpecAttrAccess_var(GetImpl())->UnsetAttributeValue(ZOVKeySetPym::GetKeyCornerSetbackSetBackValue());
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(parm.get());
    return S_OK;
  }

  int GetOrientation() { return 0; }

  HRESULT SetEdge(ZOVISpecObject_var iEdge) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    access->SetSpecObject(ZOVKeySetPym::GetKeyCornerSetbackCstInputEdge(), iEdge.get(), 0);
    double length = GetValue();
    return SetValue(length, 1, 0);
  }

  HRESULT SetOffsetValue(void*, double& iValue) { return ZOVPrtSetOffsetValue(ZOVISpecObject_var(GetImpl()), iValue); }
  HRESULT GetOffsetValue(void*, double& oValue) { return ZOVPrtGetOffsetValue(ZOVISpecObject_var(GetImpl()), oValue); }

 private:
  ZOVISpecObject_var Parm() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCornerSetbackSetBackValue();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
};

ZOVImplementClass(ZOVPrtCornerSetback, BOAImplementation, ZOVIPrtSetBack, "CornerSetback");
ZOVImplementBOA(ZOVIPrtSetBack, ZOVPrtCornerSetback);
