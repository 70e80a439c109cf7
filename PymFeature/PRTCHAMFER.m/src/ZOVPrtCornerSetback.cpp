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
  // Stores the edge and the length, clamped to the edge's length (then E_INVALIDARG); the vertex takes
  // no part.
  HRESULT Initialize(ZOVVertex*&, ZOVBaseUnknown_var& iEdge, double* iLength) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecObject_var edge(iEdge.get());
    if (edge && access) access->SetSpecObject(ZOVKeySetPym::GetKeyCornerSetbackCstInputEdge(), edge.get(), 0);
    double ratio = 0.0;
    double length = iLength ? *iLength : 0.0;
    HRESULT rc = ComputeRatio(ratio, length, edge, 1);
    if (rc == E_INVALIDARG) {
      length = 0.0;
      try {
        ZOVIMfBRep_var brep(edge.get());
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
    SetSetBackValue(&length, 1, 0);
    return rc == E_INVALIDARG ? E_INVALIDARG : S_OK;
  }

  double GetSetBackValue() {
    ZOVIParmAsStored_var stored(Parm().get());
    return stored ? stored->ValueStored() : 0.0;
  }

  // The two integers are not used: a corner setback has no orientation.
  HRESULT SetSetBackValue(double* iLength, int, int) {
    ZOVIParmAsStored_var stored(Parm().get());
    return stored && iLength ? stored->ValuateStored(*iLength) : E_FAIL;
  }

  // The edge selection and the length parameter.
  HRESULT GetFilletCstAndValue(ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oParm) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCornerSetbackCstInputEdge();
    if (access && access->HasAttribute(key)) oEdge = access->GetSpecObject(key);
    oParm = Parm();
    return oEdge && oParm ? S_OK : E_FAIL;
  }

  // Lets go of the length parameter; E_FAIL without one.
  HRESULT RemoveFilletCst() {
    ZOVISpecObject_var parm = Parm();
    if (!parm) return E_FAIL;
    ZOVISpecAttrAccess_var(GetImpl())->UnsetAttributeValue(ZOVKeySetPym::GetKeyCornerSetbackSetBackValue());
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(parm.get());
    return S_OK;
  }

  HRESULT GetOrientation(int* oOrientation) {
    if (oOrientation) *oOrientation = 0;
    return 0;
  }

  // The new edge, then the setback's own length written back.
  HRESULT SetInputEdge(ZOVBaseUnknown_var& iEdge) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    access->SetSpecObject(ZOVKeySetPym::GetKeyCornerSetbackCstInputEdge(), ZOVISpecObject_var(iEdge.get()).get(), 0);
    double length = GetSetBackValue();
    return SetSetBackValue(&length, 1, 0);
  }

  HRESULT SetOffsetValue(void*, double* iValue) {
    return iValue ? ZOVPrtSetOffsetValue(ZOVISpecObject_var(GetImpl()), *iValue) : E_FAIL;
  }
  HRESULT GetOffsetValue(void*, double* oValue) {
    return oValue ? ZOVPrtGetOffsetValue(ZOVISpecObject_var(GetImpl()), *oValue) : E_FAIL;
  }

 private:
  ZOVISpecObject_var Parm() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyCornerSetbackSetBackValue();
    return access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
  }
};

ZOVImplementClass(ZOVPrtCornerSetback, BOAImplementation, ZOVIPrtSetBack, "CornerSetback");
ZOVImplementBOA(ZOVIPrtSetBack, ZOVPrtCornerSetback);
