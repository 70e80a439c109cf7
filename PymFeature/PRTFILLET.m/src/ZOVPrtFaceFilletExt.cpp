// The face-face fillet's data extension: conic section, kept edges, near point and the part-level
// settings of the face fillets.
#include <memory>
#include <string>

#include "ZOVClassMacros.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVGeometry.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtFaceFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVIShape.h"
#include "ZOVPrtStartUpNames.h"

// Holds the optional data of a face fillet and the part-level settings for such fillets. Feature
// data goes through the attribute access of the implementation object, with kept edges and the
// ratio parameter also aggregated as its children; settings go through the shape interface under
// names built by Setting. CreateConicParameters has to have run before a ratio can be stored,
// because the ratio methods work on the parameter it creates. ComputeFaceFillet reads the conic
// data, kept edges and near point from here.
class ZOVPrtFaceFilletExt : public virtual ZOVIPrtFaceFillet {
  ZOVDeclareClass;

 public:
  double GetRadiusSetting() {
    // The default of 5.0 is scaled for the model first, so it is the answer when there is no shape
    // to ask.
    double radius = ZOVExtremeScaleServices::ScaleTheValue(5.0, GetImpl());
    if (ZOVIShape_var shape = Shape()) shape->GetDoubleAttribute(Setting(strRadius), radius);
    return radius;
  }
  void SetRadiusSetting(double iRadius) {
    if (ZOVIShape_var shape = Shape()) shape->SetDoubleAttribute(Setting(strRadius), iRadius);
  }
  void RemoveKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFaceFilletKeepEdgeList();
    for (int i = 1; i <= iEdges.Size(); ++i) {
      // The list is read again for each given edge because the previous round may have removed an
      // entry. Only the first match goes, and it is the stored object, not the given one, that is
      // removed and detached: the two may be different objects for the same reference.
      ZOVListValZOVISpecObject_var kept = ZOVPrtFilletAttributes::List(access.get(), key);
      for (int k = 1; k <= kept.Size(); ++k) {
        if (!ZOVPrtFilletAttributes::SameReference(kept[k], iEdges[i])) continue;
        access->RemoveValue(key, kept[k].get());
        if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(kept[k].get());
        break;
      }
    }
  }
  void AddKeepEdges(const ZOVListValZOVISpecObject_var& iEdges) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return;
    // Each edge selection in turn: one that no longer resolves must still be one sharp edge (the
    // selections before a refused one stay added).
    for (int i = 1; i <= iEdges.Size(); ++i) {
      // Entries that are not edge selections are skipped without an error. With a valid edge A
      // followed by an unresolved edge B that is not sharp, A is added and the error is raised at
      // B.
      ZOVIMfRedge_var edge(iEdges[i].get());
      if (!edge) continue;
      if (edge->GetStatus(ZOVISpecObject_var()) != MfBRepValid && edge->IsSharp(ZOVIGeometricalElement_var()) != 1)
        ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp1"));
      access->SetSpecObject(ZOVKeySetPym::GetKeyFaceFilletKeepEdgeList(), iEdges[i].get(), 0);
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(iEdges[i].get());
    }
  }
  // The caller owns the returned copy and must delete it; changing it does not change the feature.
  ZOVListValZOVISpecObject_var* GetKeepEdges() {
    ZOVISpecAttrAccess_var access(GetImpl());
    return new ZOVListValZOVISpecObject_var(
        ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyFaceFilletKeepEdgeList()));
  }
  HRESULT GetConicMode(int& oMode) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    oMode = ZOVPrtFilletAttributes::Integer(access.get(), ZOVKeySetPym::GetKeyFaceFilletConicMode(), 0);
    return S_OK;
  }
  HRESULT SetConicMode(int iMode) {
    // Anything but 0 or 1 is refused before the feature is touched.
    if (iMode != 0 && iMode != 1) return E_FAIL;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    access->SetInteger(ZOVKeySetPym::GetKeyFaceFilletConicMode(), iMode);
    ZOVIVogParm_var ratio;
    // The ratio parameter's state follows the mode. A fillet without that parameter still takes
    // the mode, so its absence is no failure.
    if (SUCCEEDED(GetConicRatioParameter(ratio))) ratio->SetSecondaryState(iMode == 0 ? 0 : 3);
    return S_OK;
  }
  // Fails when the attribute is missing, empty or holds something other than a parameter.
  // CreateConicParameters uses this as its test for whether there is still anything to create.
  HRESULT GetConicRatioParameter(ZOVIVogParm_var& oParameter) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFaceFilletConicRatio();
    ZOVISpecObject_var parm = access && access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    oParameter = ZOVIVogParm_var(parm.get());
    return oParameter ? S_OK : E_FAIL;
  }
  HRESULT GetConicRatio(double& oRatio) {
    // Callers get 0.0 on failure, not their earlier value. In ComputeFaceFillet that value is out
    // of range and stops a conic fillet.
    oRatio = 0.0;
    ZOVIVogParm_var parm;
    if (FAILED(GetConicRatioParameter(parm))) return E_FAIL;
    oRatio = ZOVPrtFilletAttributes::StoredValue(ZOVISpecObject_var(parm.get()));
    return S_OK;
  }
  // No range is tested here; ComputeFaceFillet is where a ratio too close to 0 or 1 is refused.
  HRESULT SetConicRatio(double iRatio) {
    ZOVIVogParm_var parm;
    if (FAILED(GetConicRatioParameter(parm))) return E_FAIL;
    ZOVIParmAsStored_var stored(parm.get());
    return stored ? stored->ValuateStored(iRatio) : E_FAIL;
  }
  // The ratio parameter (0.5, 0 to 1, step 0.1), aggregated under the fillet, once.
  HRESULT CreateConicParameters() {
    ZOVIVogParm_var existing;
    if (SUCCEEDED(GetConicRatioParameter(existing))) return S_OK;
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    ZOVIVogParmFactory_var parms(self ? self->GetFeatContainer().get() : nullptr);
    // S_OK does not mean that the parameter exists: a missing service ends here with the same
    // answer. GetConicRatioParameter tells whether there is one.
    if (!self || !access || !children || !parms) return S_OK;
    // An older feature gets the two attributes first.
    if (!self->GetAttribute("ConicMode"))
      if (ZOVISpecAttribute_var mode = self->AddAttribute("ConicMode", tk_integer, sp_IN)) mode->SetOptions(0, 0);
    if (!self->GetAttribute("ConicRatio")) self->AddAttribute("ConicRatio", tk_specobject, sp_IN);
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFaceFilletConicRatio();
    // The attribute can be filled although no parameter was found above; what it holds is then
    // left alone.
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) return S_OK;
    ZOVIVogParm_var ratio = parms->CreateReal("ConicRatio", 0.5);
    if (!ratio) return S_OK;
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(ratio.get())) stored->ValuateStored(0.5);
    // The same state SetConicMode gives for mode 0.
    ratio->SetSecondaryState(0);
    if (ZOVIParmManipulator_var range = parms->CreateParmManipulator()) {
      range->SetBounds(0.0, 2, 1.0, 2);
      range->SetStep(0.1);
      ratio->SetManipulator(range.get());
    }
    access->SetSpecObject(ZOVKeySetPym::GetKeyFaceFilletConicRatio(), ZOVISpecObject_var(ratio.get()).get(), 0);
    children->AddChild(ZOVISpecObject_var(ratio.get()).get());
    return S_OK;
  }
  // The three conic and parameter getters below answer S_OK even without a shape and then leave
  // the output untouched, so the caller must set it beforehand.
  HRESULT GetConicModeSetting(int& oMode) {
    if (ZOVIShape_var shape = Shape()) shape->GetIntegerAttribute(Setting(strConicMode), oMode);
    return S_OK;
  }
  HRESULT SetConicModeSetting(int iMode) {
    if (ZOVIShape_var shape = Shape()) shape->SetIntegerAttribute(Setting(strConicMode), iMode);
    return S_OK;
  }
  HRESULT GetConicParameterSetting(double& oParameter) {
    if (ZOVIShape_var shape = Shape()) shape->GetDoubleAttribute(Setting(strConicParameter), oParameter);
    return S_OK;
  }
  HRESULT SetConicParameterSetting(double iParameter) {
    if (ZOVIShape_var shape = Shape()) shape->SetDoubleAttribute(Setting(strConicParameter), iParameter);
    return S_OK;
  }
  // A null point with S_OK means that none is set; E_FAIL means that reading raised an error. The
  // output is null in both cases.
  HRESULT GetNearPoint(ZOVISpecObject_var& oPoint) {
    oPoint = ZOVISpecObject_var();
    try {
      ZOVISpecAttrAccess_var access(GetImpl());
      ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyFaceFilletNearPoint();
      if (access && access->HasAttribute(key)) oPoint = access->GetSpecObject(key);
    } catch (ZOVError* e) {
      e->Flush();
      oPoint = ZOVISpecObject_var();
      return E_FAIL;
    }
    return S_OK;
  }
  HRESULT SetNearPoint(const ZOVISpecObject_var& iPoint) {
    try {
      ZOVISpecAttrAccess_var access(GetImpl());
      if (!access) return E_FAIL;
      if (iPoint) access->SetSpecObject(ZOVKeySetPym::GetKeyFaceFilletNearPoint(), iPoint.get(), 0);
      else access->UnsetAttributeValue(ZOVKeySetPym::GetKeyFaceFilletNearPoint());
    } catch (ZOVError* e) {
      e->Flush();
      return E_FAIL;
    }
    return S_OK;
  }
  ZOVMathPoint GetPointCoordinates(const ZOVBaseUnknown_var& iObject) {
    if (ZOVPoint* point = dynamic_cast<ZOVPoint*>(iObject.get())) return point->GetMathPoint();
    // An object that is no point gives the origin, which cannot be told from a real point at 0, 0,
    // 0.
    return ZOVMathPoint(0, 0, 0);
  }

 private:
  // Names are the face fillet prefix, an underscore and the setting's name. Getter and setter must
  // both build them here to reach the same attribute.
  static ZOVUnicodeString Setting(const char* iName) {
    return ZOVUnicodeString(strFaceFillet) + ZOVUnicodeString("_") + ZOVUnicodeString(iName);
  }
  ZOVIShape_var Shape() { return ZOVIShape_var(GetImpl()); }
};

// Bound to the same "FaceFillet" type as ZOVPrtFaceFillet, which is how that class gets this one
// by asking its own feature for ZOVIPrtFaceFillet.
ZOVImplementClass(ZOVPrtFaceFilletExt, BOAImplementation, ZOVIPrtFaceFillet, "FaceFillet");
ZOVImplementBOA(ZOVIPrtFaceFillet, ZOVPrtFaceFilletExt);
