// The edge fillet's data extension: its parameter level, chordal and conic modes, the failure
// reason of its last build (kept with the extension object, not with the part), and where a radius
// position lies on its input.
#include <cmath>
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVDistanceMin.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIntersectionCrvSur.h"
#include "ZOVProjection.h"
#include "ZOVToleranceServices.h"
#include "ZOVPrtBuildRun.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVIDimProvider.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFeaturize.h"
#include "ZOVIMfBRepInternalFactory.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtFilletCst.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmrApplicativeOperands.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVMfBRepServices.h"
#include "ZOVMfBrepTools.h"
#include "ZOVBrpScope.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVTopCreateDomains.h"
#include "ZOVTopData.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopLayDown.h"
#include <algorithm>
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVVebbDynAdvancedFillet.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIShape.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVISpecAttribute.h"
#include "ZOVPrtStartUpNames.h"
#include <string>
#include <vector>
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIParmManipulator.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVIFillet.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVPrtEdgeFillet.h"
#include "ZOVSpecObject.h"
#include "ZOVBRepDecode.h"
#include "ZOVIPrtFunctionalSpecification.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVReportConnexityError.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopSkinBorderSorting.h"

namespace {

// Cells of a class (a name of ZOVBRepImplementationValue) that an element stands for, decoded in
// the fillet's input: the body's own cells, appended once each. An intersection edge gives its own
// edges; under iOneRun, edges falling apart into pieces touching nowhere throw its connexity error,
// as the decoding of an edge reference does.
void DecodeCells(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iContext, const char* iClassName,
                 ZOVBody* iBody, bool iOneRun, ZOVListPtrZOVCell& ioCells) {
  if (!iElement || !iBody) return;
  if (ZOVIMfIntersectionEdge_var(iElement.get())) {
    if (std::string(iClassName) != "ZOVEdge") return;
    ZOVListPtrZOVCell own;
    ZOVPrtCellsInBody(iElement, iContext, iBody, own);
    if (iOneRun && !ZOVMfEdgesConnect(own)) {
      ZOVListValZOVBaseUnknown_var atFault;
      atFault.Append(ZOVBaseUnknown_var(iElement.get()));
      ZOVReportConnexityError::ThrowDisconnected(atFault);
    }
    for (ZOVCell* c : own)
      if (!ioCells.Locate(c)) ioCells.Append(c);
    return;
  }
  ZOVListValZOVBaseUnknown_var values;
  ZOVBRepImplementationValue(iElement.get(), iContext.get(), iClassName, values);
  for (int k = 1; k <= values.Size(); ++k) {
    auto* cell = dynamic_cast<ZOVCell*>(values[k].get());
    ZOVCell* own = cell ? iBody->FindSameCell(cell) : nullptr;
    if (own && !ioCells.Locate(own)) ioCells.Append(own);
  }
}

// Whether an operand of either side of the intersection edge is a functional specification.
bool HasFunctionalOperand(const ZOVIMfIntersectionEdge_var& iEdge) {
  ZOVListValZOVISpecObject_var first, second;
  if (!iEdge) return false;
  iEdge->GetFirstOperands(first);
  iEdge->GetSecondOperands(second);
  for (const ZOVListValZOVISpecObject_var* side : {&first, &second})
    for (const ZOVISpecObject_var& operand : *side)
      if (ZOVIPrtFunctionalSpecification_var(operand.get())) return true;
  return false;
}

// The edges among the cells that the sharpness search finds sharp on the body, in order.
ZOVListPtrZOVEdge SharpEdges(const ZOVListPtrZOVCell& iCells, ZOVBody* iBody, ZOVTopData& iData) {
  ZOVListPtrZOVEdge sharp;
  for (ZOVCell* c : iCells)
    if (auto* edge = dynamic_cast<ZOVEdge*>(c))
      if (SearchForSharpness(edge, iBody, iData)) sharp.Append(edge);
  return sharp;
}

// The border sorting of the edges on the faces: true when it ran and answered a sorted result, the
// edges then replaced by the sorted ones; false when it answered none or its run raised an error of
// the host (flushed). oMade: an operator was created (without one the edges stay as they are).
bool SortBorders(ZOVGeoFactory* iFactory, ZOVTopData& iData, ZOVBody* iBody, ZOVListPtrZOVEdge& ioEdges,
                 const ZOVListPtrZOVFace& iFaces, const ZOVListPtrZOVFace& iOtherFaces, bool& oMade) {
  ZOVListPtrZOVCell edges;
  for (ZOVEdge* e : ioEdges) edges.Append(e);
  std::unique_ptr<ZOVTopSkinBorderSorting> sorting(
      ZOVCreateSkinBorderSorting(iFactory, &iData, iBody, edges, iFaces, iOtherFaces));
  oMade = sorting != nullptr;
  if (!sorting) return false;
  bool sorted = false;
  ZOVTry {
    sorting->Run();
    sorted = sorting->HasSortedEdges() != 0;
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  if (!sorted) return false;
  ZOVListPtrZOVCell result;
  sorting->GetSortedEdges(result);
  ioEdges.RemoveAll();
  for (ZOVCell* c : result)
    if (auto* e = dynamic_cast<ZOVEdge*>(c)) ioEdges.Append(e);
  return true;
}

}  // namespace

class ZOVPrtEdgeFilletExt : public virtual ZOVIPrtEdgeFillet {
  ZOVDeclareClass;

 public:
  // The fillet's ModifFillet1 level (0 without configuration).
  int Level() {
    unsigned short level = 0;
    GetFilletModificationLevel(level);
    return level;
  }
  HRESULT GetSupportCell(const ZOVISpecObject_var&, ZOVCell*& oCell, ZOVTopData*) {
    oCell = nullptr;
    return E_FAIL;
  }
  ZOVListValZOVISpecObject_var* GetRadiusParametersOnLastEdge() {
    ZOVIEdgeFillet_var fillet(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!fillet || !access || fillet->GetFilletType() == 0) return nullptr;
    ZOVIPrtVarEdgeRibbon_var ribbon;
    ZOVListValZOVISpecObject_var edges;
    for (const ZOVISpecObject_var& r : ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList())) {
      ZOVIPrtVarEdgeRibbon_var var(r.get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(var ? var->GetObjects() : nullptr);
      std::unique_ptr<ZOVListValZOVISpecObject_var> points(var ? var->GetRadiusPoints() : nullptr);
      if (!objects || !objects->Size() || !points || !points->Size()) continue;
      ribbon = var;
      edges = *objects;
    }
    if (!ribbon) return nullptr;
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(ribbon->GetRadiusPoints());
    // The points on an edge: every vertex, and the points on that very edge.
    auto onEdge = [&](const ZOVISpecObject_var& iEdge) {
      ZOVListValZOVISpecObject_var found;
      for (int i = 1; points && i <= points->Size(); ++i) {
        const ZOVISpecObject_var& point = (*points)[i];
        if (ZOVIMfFvertex_var(point.get())) {
          found.Append(point);
          continue;
        }
        ZOVIMfPointOnEdge_var onIt(point.get());
        ZOVISpecObject_var edge = onIt ? onIt->GetEdgeReference() : ZOVISpecObject_var();
        // A point whose edge cannot be compared is left out.
        bool same = false;
        ZOVTry {
          if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(edge.get()))
            same = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) &&
                   IsIntersectionSameResult(intersection, ZOVIMfIntersectionEdge_var(iEdge.get()), NULL_var);
          else if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(edge.get()))
            same = brep->IsSameAs(iEdge.get()) != 0;
        }
        ZOVCatch(ZOVError, e) {
          e->Flush();
          same = false;
        }
        ZOVEndTry;
        if (same) found.Append(point);
      }
      return found;
    };
    ZOVListValZOVISpecObject_var located;
    for (int k = edges.Size(); k >= 1 && !located.Size(); --k) located = onEdge(edges[k]);
    if (!located.Size()) return nullptr;
    const double radius = ribbon->GetRadius(located[1]);
    for (int i = 2; i <= located.Size(); ++i)
      if (ribbon->GetRadius(located[i]) != radius) return nullptr;
    auto* parameters = new ZOVListValZOVISpecObject_var;
    for (int i = 1; i <= located.Size(); ++i) parameters->Append(ZOVISpecObject_var(ribbon->GetRadiusParameter(located[i]).get()));
    return parameters;
  }
  HRESULT GetPreviewRibbons(ZOVIVebbDynAdvancedFillet** ioOperator, ZOVListPtrZOVDynEdgeFilletRibbon** oRibbons) {
    ZOVListPtrZOVDynFilletRibbon ribbons;
    if (ZOVIEdgeFillet_var fillet = ZOVIEdgeFillet_var(GetImpl())) fillet->ComputePreviewRibbons(ioOperator, ribbons);
    if (!oRibbons) return S_OK;
    *oRibbons = new ZOVListPtrZOVDynEdgeFilletRibbon;
    for (ZOVDynFilletRibbon* r : ribbons)
      if (auto* edge = dynamic_cast<ZOVDynEdgeFilletRibbon*>(r)) (*oRibbons)->Append(edge);
    return S_OK;
  }
  HRESULT GetConicMode(int* oMode) {
    if (!oMode) return E_INVALIDARG;
    *oMode = 0;
    if (!ZOVISpecAttrAccess_var(GetImpl())) return E_FAIL;
    *oMode = Integer(ZOVKeySetPym::GetKeyEdgeFilletConicMode());
    return S_OK;
  }

  // The validation state 1 is stored as bit 0, -99 as bit 1; a stored -99 is the older form of -99.
  int GetVarFilletValidation() {
    const int stored = Integer(ZOVKeySetPym::GetKeyEdgeFilletVarFilletValidation());
    if (stored == -99 || (stored & 2)) return -99;
    return (stored & 1) ? 1 : 0;
  }
  void SetVarFilletValidation(int* iState) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iState || !access) return;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletVarFilletValidation();
    // An older -99 is first rewritten in the bit form, the requested state left for the next call.
    if (Integer(key) == -99 || *iState == -99) access->SetInteger(key, 2);
    else if (*iState == 0 || *iState == 1) access->SetInteger(key, *iState);
  }
  HRESULT SetChordalMode(int* iMode) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iMode) return E_INVALIDARG;
    if (static_cast<unsigned>(*iMode) > 1u || !access) return E_FAIL;
    return access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletChordalMode(), *iMode);
  }
  // The conic ratio is offered for editing only while the section is conic.
  HRESULT SetConicMode(int* iMode) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iMode) return E_INVALIDARG;
    if (static_cast<unsigned>(*iMode) > 1u || !access) return E_FAIL;
    const HRESULT rc = access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletConicMode(), *iMode);
    ZOVIPrtEdgeFillet_var self(GetImpl());
    ZOVIVogParm_var ratio;
    if (self && SUCCEEDED(self->GetConicRatio(ratio)) && ratio) ratio->SetAccessLevel(*iMode == 0 ? 0 : 3);
    return rc;
  }
  // Stored into the conic ratio parameter, which must exist.
  HRESULT SetConicRatio(double* iRatio) {
    if (!iRatio) return E_INVALIDARG;
    ZOVIPrtEdgeFillet_var self(GetImpl());
    ZOVIVogParm_var parm;
    if (!self || FAILED(self->GetConicRatio(parm)) || !parm) return E_FAIL;
    ZOVIParmAsStored_var stored(parm.get());
    return stored ? stored->ValuateStored(*iRatio) : E_FAIL;
  }
  // The conic ratio parameter, once: 0.5, 0 to 1 (both bounds kind 2), step 0.1, access level 0,
  // held under the conic ratio key and aggregated under the fillet. E_FAIL without the feature's
  // interfaces or a parameter factory.
  HRESULT CreateConicParameters() {
    ZOVIVogParm_var existing;
    if (SUCCEEDED(GetConicRatio(existing))) return 0;
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIVogParmFactory_var parms(self ? self->GetFeatContainer().get() : nullptr);
    if (!self || !access || !ZOVIDescendants_var(GetImpl()) || !parms) return E_FAIL;
    // Both attributes declared again while they hold no value; the conic mode's key without options.
    auto valued = [&](const char* iName) {
      ZOVISpecAttrKey* key = access->FindAttrKey(iName);
      const bool held = key && access->TestAttributeValue(key);
      if (key) key->Release();
      return held;
    };
    if (!valued("ConicMode"))
      if (ZOVISpecAttribute_var mode = self->AddAttribute("ConicMode", tk_integer, sp_IN)) mode->SetOptions(0, 0);
    if (!valued("ConicRatio")) self->AddAttribute("ConicRatio", tk_specobject, sp_IN);
    if (ZOVIVogParm_var(access->GetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletConicRatio()).get())) return 0;
    ZOVIVogParm_var ratio = parms->CreateReal("ConicRatio", 0.5);
    if (!ratio) return E_FAIL;
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(ratio.get())) stored->ValuateStored(0.5);
    ratio->SetAccessLevel(0);
    if (ZOVIParmManipulator_var range = parms->CreateParmManipulator()) {
      range->SetBounds(0.0, 2, 1.0, 2);
      range->SetStep(0.1);
      ratio->SetManipulator(range.get());
    }
    ZOVPrtFRecipe::SetOwned(self, ZOVKeySetPym::GetKeyEdgeFilletConicRatio(), ZOVISpecObject_var(ratio.get()));
    return 0;
  }

 HRESULT GetDefaultSharpEdgeRemoval(int& oValue) { return DefaultInteger(strSharpEdgeRemoval, oValue); }
  HRESULT GetDefaultConicMode(int& oMode) { return DefaultInteger(strConicMode, oMode); }
  HRESULT GetDefaultConicParameter(double& oRatio) {
    ZOVIShape_var shape(GetImpl());
    if (shape) shape->GetDoubleAttribute(DefaultName(strConicParameter), oRatio);
    return S_OK;
  }
  HRESULT SetDefaultConicMode(int* iMode) {
    ZOVIShape_var shape(GetImpl());
    if (shape && iMode) shape->SetIntegerAttribute(DefaultName(strConicMode), *iMode);
    return 0;
  }
  HRESULT SetDefaultConicParameter(double* iRatio) {
    ZOVIShape_var shape(GetImpl());
    if (shape && iRatio) shape->SetDoubleAttribute(DefaultName(strConicParameter), *iRatio);
    return 0;
  }

  HRESULT SetParting(const ZOVISpecObject_var& iElement) {
    ZOVISpecObject_var self(GetImpl());
    if (!self) return E_FAIL;
    ZOVISpecAttribute_var parting = self->GetAttribute(kParting);
    ZOVIDescendants_var children(self.get());
    ZOVISpecObject_var former = parting && parting->HasValue() ? ZOVISpecObject_var(parting->GetObject().get()) : ZOVISpecObject_var();
    if (former && children && children->GetPosition(former.get()) > 0) children->RemoveChild(former.get());
    if (!iElement) return parting ? parting->Unset() : S_OK;
    if (!parting) parting = self->AddAttribute(kParting, tk_specobject, sp_IN);
    if (!parting) return E_FAIL;
    HRESULT hr = parting->SetSpecObject(iElement.get());
    if (SUCCEEDED(hr) && children && !iElement->GetFather() && ZOVIMfBRepFeature_var(iElement.get()))
      children->AddChild(iElement.get());
    return hr;
  }
  HRESULT GetParting(ZOVISpecObject_var& oElement) {
    ZOVISpecObject_var self(GetImpl());
    oElement = ZOVISpecObject_var();
    if (!self) return E_FAIL;
    ZOVISpecAttribute_var parting = self->GetAttribute(kParting);
    if (parting && parting->HasValue()) oElement = ZOVISpecObject_var(parting->GetObject().get());
    return S_OK;
  }

  HRESULT SetTrackActivation(int iActive) {
    ZOVISpecObject_var self(GetImpl());
    if (!self) return E_FAIL;
    if (iActive != 0 && iActive != 1) return E_INVALIDARG;
    ZOVISpecAttribute_var activation = self->GetAttribute(kTrackActivation);
    if (!activation) activation = self->AddAttribute(kTrackActivation, tk_integer, sp_NEUTRAL);
    return activation ? activation->SetInteger(iActive) : E_FAIL;
  }
  int GetTrackActivation() {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecAttribute_var activation = self ? self->GetAttribute(kTrackActivation) : ZOVISpecAttribute_var();
    ZOVISpecAttrAccess_var access(GetImpl());
    int value = 0;
    if (activation && activation->HasValue() && access) access->GetIntegerValue(activation.get(), value);
    return value;
  }

  HRESULT FeaturizeIntersectionEdge(int& iKind, int, int, const ZOVBaseUnknown_var& iSelection, ZOVISpecObject_var& oEdge) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVIFeaturize_var featurize(iSelection);
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    ZOVISpecObject_var resultIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVISpecObject_var made;
    if (featurize && resultIn) {
      const bool exact = iKind == 8;
      made = featurize->Featurize(resultIn, MfTemporaryBody | (exact ? MfFeaturizeIntersection : MfFeaturizeC1Intersection));
      ZOVIMfIntersectionEdge_var edge(made.get());
      if (edge && !exact) {
        edge->SetC1Mode(1);
        made->Update(NULL_var);
      }
    }
    if (!ZOVIMfIntersectionEdge_var(made.get())) ZOVThrow(new ZOVPrtInputError("PrtFilletInp39"));
    RemoveBrepIntersection();
    oEdge = made;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection();
    HRESULT hr = access->SetSpecObject(key, made.get(), 0);
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl()))
      if (SUCCEEDED(hr) && !made->GetFather()) children->AddChild(made.get());
    return S_OK;
  }
  HRESULT RemoveBrepIntersection() {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection();
    ZOVISpecObject_var held = access->TestAttributeValue(key) ? access->GetSpecObject(key, 0) : ZOVISpecObject_var();
    if (!held) return E_FAIL;
    ZOVISpecObject_var father = held->GetFather();
    if (!father) return E_FAIL;
    access->UnsetAttributeValue(key);
    ZOVIDescendants_var children(father.get());
    return children && SUCCEEDED(children->RemoveChild(held.get())) ? S_OK : E_FAIL;
  }

  ZOVEdge_var LocatePointOnEdge(const ZOVBaseUnknown_var& iPosition, const ZOVISpecObject_var& iElement,
                                ZOVPointOnCurve_var& oPoint, ZOVCurve_var& oCurve) {
    ZOVEdge_var edge;
    ZOVIMfPointOnEdge_var onEdge(iPosition.get());
    if (onEdge) {
      oCurve = ZOVCurve_var();
      // The point's own version and location: an error met reading them is dropped.
      double version = MFBRepVersion_Dun3;
      ZOVTry {
        if (FAILED(onEdge->GetVersion(version))) version = MFBRepVersion_Dun3;
      }
      ZOVCatch(ZOVError, error) {
        error->Flush();
        version = MFBRepVersion_Dun3;
      }
      ZOVEndTry;
      if (version >= MFBRepVersion_Dun3) {
        short orientation = 1;
        ZOVTry {
          if (FAILED(onEdge->GetPointOnCurve(oPoint, oCurve, edge, orientation))) edge = ZOVEdge_var();
        }
        ZOVCatch(ZOVError, error) {
          error->Flush();
          edge = ZOVEdge_var();
        }
        ZOVEndTry;
        return edge;
      }
      // An older point: its ratio runs along the edge as the edge runs in its first face.
      ZOVIMfRedge_var reference;
      ZOVTry { reference = ZOVIMfRedge_var(onEdge->GetEdgeReference().get()); }
      ZOVCatch(ZOVError, error) { error->Flush(); }
      ZOVEndTry;
      ZOVListPtrZOVEdge edges;
      ZOVRawCollint orientations;
      if (reference) reference->GetEdges(ZOVISpecObject_var(), edges, &orientations);
      if (edges.Size()) edge = edges[1];
      for (ZOVEdge* e : edges) e->Release();
      ZOVGeoFactory* factory = edge ? edge->GetFactory() : nullptr;
      if (!edge || !factory || !edge->GetCurve()) return edge;
      double t = onEdge->GetRatio();
      if (orientations.Size() && orientations[1] == -1) t = 1.0 - t;
      oCurve = edge->GetCurve();
      ZOVCrvParam start, end, at;
      edge->GetVerticesParams(start, end);
      at.SetParam(t, start, end);
      oPoint = factory->CreatePointOnCurve(at, oCurve.get());
      return edge;
    }
    // Any other position, on the edges the element propagates to in the fillet's input.
    ZOVISpecObject_var self(GetImpl());
    ZOVIEdgeFillet_var fillet(GetImpl());
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    if (!self || !fillet) return edge;
    ZOVIPrtContainer_var container(self->GetFeatContainer().get());
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
    // The body: the first of the input shape's, else body-in.
    ZOVBaseUnknown_var bodyIn;
    if (ZOVISpecObject_var shape = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var()) {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(shape->GetImplementationValue("ZOVBody"));
      if (bodies && bodies->Size()) bodyIn = (*bodies)[1];
    } else if (inOut) {
      bodyIn = inOut->GetBodyInOnCurrentContext();
    }
    const int propagation = fillet->GetCommonPropagation();
    std::unique_ptr<ZOVListPtrZOVEdge> edges(
        iElement ? GetPropagation(container, iElement, ZOVPrtFilletPropagation(propagation),
                                  ZOVBody_var(dynamic_cast<ZOVBody*>(bodyIn.get())), Level() >= 13 ? 1 : 0, self)
                 : new ZOVListPtrZOVEdge);
    double distance = -1.0;
    LocateLimitOn(factory, iPosition, *edges, oCurve, oPoint, edge, distance);
    return edge;
  }

  int GetSharpEdgeRemoval() { return Integer(ZOVKeySetPym::GetKeyEdgeFilletSharpEdgeRemoval()); }
  void SetSharpEdgeRemoval(int* iValue) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (iValue && access) access->SetInteger(ZOVKeySetPym::GetKeyEdgeFilletSharpEdgeRemoval(), *iValue);
  }
  HRESULT SetAutoKeepEdge(unsigned char* iValue) {
    if (iValue) SetNamedOption(kAutoKeepEdge, tk_boolean, *iValue);
    return 0;
  }
  HRESULT GetAutoKeepEdge(unsigned char* oValue) {
    if (oValue) *oValue = NamedOption(kAutoKeepEdge) ? 1 : 0;
    return S_OK;
  }
  HRESULT SetZeroSetbackActivation(unsigned char* iValue) {
    if (iValue) SetNamedOption(kZeroSetback, tk_boolean, *iValue);
    return 0;
  }
  HRESULT GetZeroSetbackActivation(unsigned char& oValue) {
    oValue = NamedOption(kZeroSetback) ? 1 : 0;
    return S_OK;
  }
  HRESULT SetRelativeSetbackActivation(int* iValue) {
    if (iValue) SetNamedOption(kRelativeSetback, tk_integer, *iValue);
    return 0;
  }
  HRESULT GetRelativeSetbackActivation(int& oValue) {
    oValue = NamedOption(kRelativeSetback);
    return S_OK;
  }

  HRESULT RemoveBlendVerticesOnEdge(const ZOVBaseUnknown_var& iEdge) {
    ZOVIEdgeFillet_var fillet(GetImpl());
    ZOVIMfIntersectionEdge_var given(iEdge.get());
    const bool plain = ZOVIMfRedge_var(iEdge.get()) != NULL_var;
    if (!fillet || (!given && !plain)) return S_OK;
    ZOVISpecObject_var givenInit;
    if (given && !plain) GetIntersectionEdgeInit(given, givenInit);
    ZOVListValZOVISpecObject_var vertices, removal;
    fillet->GetBlendVertices(vertices);
    ZOVISpecObject_var spec(GetImpl());
    ZOVIDimProvider_var provider(spec ? spec->GetFeatContainer().get() : nullptr);
    ZOVIPrtEdgeFillet_var self(GetImpl());
    for (int i = 1; self && i <= vertices.Size(); ++i) {
      if (!vertices[i]) continue;
      bool hit = false;
      ZOVListValZOVISpecObject_var setbacks;
      int count = 0;
      self->GetBlendVertexSetbacks(ZOVBaseUnknown_var(vertices[i].get()), setbacks, count);
      for (int k = 1; k <= setbacks.Size(); ++k) {
        if (!RestsOn(self, setbacks[k], iEdge, given, givenInit)) continue;
        hit = true;
        if (!removal.Locate(vertices[i])) removal.Append(vertices[i]);
      }
      // The dimensions of a vertex going away are forgotten with it.
      if (!hit || !provider) continue;
      ZOVListValZOVISpecObject_var parameters;
      self->GetBlendVertexSetbackParameters(ZOVBaseUnknown_var(vertices[i].get()), parameters);
      for (int k = 1; k <= parameters.Size(); ++k) provider->RemoveDimension(spec, parameters[k]);
    }
    for (int i = 1; i <= removal.Size(); ++i) fillet->RemoveBlendVertex(removal[i]);
    return S_OK;
  }

  HRESULT GetChordalMode(int* oMode) {
    if (!oMode) return E_INVALIDARG;
    *oMode = 0;
    if (!ZOVISpecAttrAccess_var(GetImpl())) return E_FAIL;
    *oMode = Integer(ZOVKeySetPym::GetKeyEdgeFilletChordalMode());
    return S_OK;
  }
  HRESULT GetConicRatio(ZOVIVogParm_var& oRatio) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletConicRatio();
    ZOVIVogParm_var ratio(access && access->HasAttribute(key) ? access->GetSpecObject(key).get() : nullptr);
    if (!ratio) return E_FAIL;
    oRatio = ratio;
    return S_OK;
  }
  HRESULT GetConicRatioValue(double* oValue) {
    if (!oValue) return E_INVALIDARG;
    *oValue = 0.0;
    ZOVIVogParm_var ratio;
    ZOVIParmAsStored_var stored(SUCCEEDED(GetConicRatio(ratio)) ? ratio.get() : nullptr);
    return stored ? stored->GetValueStored(*oValue) : E_FAIL;
  }
  HRESULT GetFilletModificationLevel(unsigned short& oLevel) {
    if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(GetImpl())) {
      oLevel = static_cast<unsigned short>(config->GetModificationLevel(ModifFillet1));
      config->Release();
    }
    return 0;
  }
  int IsFilletTypeUnset() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep();
    if (!access || !access->TestAttributeValue(key)) return 1;
    return (Integer(key) & kTypeFlags) ? 0 : 1;
  }
  // The feature-level type goes into an existing "FeatureKeep" only; a constant first ribbon gets any type.
  HRESULT SetFilletType(int* iType) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iType || !access) return 0;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletFeatureKeep();
    if (access->HasAttribute(key)) {
      int keep = Integer(key);
      if (*iType >= 0 && *iType <= 2) keep = (keep & 7) | (8 << *iType);
      access->SetInteger(key, keep);
    }
    ZOVListValZOVISpecObject_var ribbons = ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList());
    if (ZOVIPrtCstEdgeRibbon_var first = ZOVIPrtCstEdgeRibbon_var(ribbons.Size() ? ribbons[1].get() : nullptr))
      first->SetFilletType(*iType);
    return 0;
  }
  HRESULT SetDefaultSharpEdgeRemoval(int iValue) {
    if (ZOVIShape_var shape = ZOVIShape_var(GetImpl())) shape->SetIntegerAttribute(DefaultName(strSharpEdgeRemoval), iValue);
    return 0;
  }
  void RemoveLimitingElementWithOrientation(const ZOVISpecObject_var& iElement) {
    ZOVIFillet_var fillet(GetImpl());
    std::unique_ptr<ZOVListValZOVISpecObject_var> elements(fillet ? fillet->GetLimitingElements() : nullptr);
    std::unique_ptr<ZOVRawCollint> orientations(elements ? fillet->GetOrientations() : nullptr);
    for (int i = 1; elements && i <= elements->Size(); ++i) {
      if (ZOVSpecObject::NativeOf((*elements)[i].get()) != ZOVSpecObject::NativeOf(iElement.get()) || !iElement) continue;
      fillet->RemoveLimitingElement(i);
      fillet->RemoveOrientation(i);
      return;
    }
  }

  HRESULT GetBlendVertexSetbacks(const ZOVBaseUnknown_var& iVertex, ZOVListValZOVISpecObject_var& ioSetbacks,
                                 int& oCount) {
    ZOVIPrtBlendVertex_var vertex(iVertex.get());
    if (!vertex) return E_FAIL;
    oCount = vertex->GetSetBackCount();
    vertex->GetSetBacks(ioSetbacks);
    return 0;
  }
  HRESULT GetBlendVertexSetbackParameters(const ZOVBaseUnknown_var& iVertex, ZOVListValZOVISpecObject_var& ioParameters) {
    ZOVIPrtBlendVertex_var vertex(iVertex.get());
    if (!vertex) return E_FAIL;
    vertex->GetSetBackValueParameters(ioParameters);
    return 0;
  }
  HRESULT GetBlendVertexPoint(const ZOVBaseUnknown_var& iVertex, ZOVMathPoint& oPoint) {
    ZOVIPrtBlendVertex_var vertex(iVertex.get());
    if (!vertex) return E_FAIL;
    vertex->GetVertexPosition(oPoint);
    return 0;
  }
  HRESULT GetSetbackConstraintAndValue(const ZOVBaseUnknown_var& iSetback, ZOVISpecObject_var& oConstraint,
                                       ZOVISpecObject_var& oValue) {
    ZOVIPrtSetBack_var setback(iSetback.get());
    if (!setback) return E_FAIL;
    setback->GetFilletCstAndValue(oConstraint, oValue);
    return 0;
  }
  HRESULT GetSetbackValue(const ZOVBaseUnknown_var& iSetback, double& oValue) {
    ZOVIPrtSetBack_var setback(iSetback.get());
    if (!setback) return E_FAIL;
    oValue = setback->GetSetBackValue();
    return 0;
  }
  HRESULT SetSetbackValue(const ZOVBaseUnknown_var& iSetback, double iValue) {
    ZOVIPrtSetBack_var setback(iSetback.get());
    if (!setback) return E_FAIL;
    setback->SetSetBackValue(&iValue, 1, 0);
    return 0;
  }
  HRESULT GetFilletConstraintElements(const ZOVBaseUnknown_var& iConstraint, ZOVISpecObject_var& oElement,
                                      ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oPoint, ZOVISpecObject_var& oRadius) {
    ZOVIPrtFilletCst_var cst(iConstraint.get());
    if (!cst) return E_FAIL;
    cst->GetInputs(oElement, oEdge, oPoint, oRadius);
    return 0;
  }

  HRESULT GetIntersectionEdge(ZOVISpecObject_var& oEdge) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection();
    ZOVISpecObject_var held = access && access->TestAttributeValue(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    if (!held) return E_FAIL;
    oEdge = held;
    return 0;
  }
  HRESULT GetIntersectionFirstOperands(ZOVListValZOVISpecObject_var** oOperands) { return Operands(oOperands, true); }
  HRESULT GetIntersectionSecondOperands(ZOVListValZOVISpecObject_var** oOperands) { return Operands(oOperands, false); }
  HRESULT AddIntersectionFirstOperand(const ZOVISpecObject_var& iFeature) {
    if (!iFeature) return E_FAIL;
    AddOperand(iFeature, true);
    return UpdateIntersectionResolveMode();
  }
  HRESULT AddIntersectionSecondOperand(const ZOVISpecObject_var& iFeature) {
    return iFeature ? AddOperand(iFeature, false) : E_FAIL;
  }
  HRESULT RemoveIntersectionFirstOperand(const ZOVISpecObject_var& iFeature) {
    return iFeature ? RemoveOperand(iFeature, true) : E_FAIL;
  }
  HRESULT RemoveIntersectionSecondOperand(const ZOVISpecObject_var& iFeature) { return RemoveOperand(iFeature, false); }
  HRESULT UpdateIntersectionResolveMode() {
    ZOVPrtEdgeFillet* fillet = ZOVPrtEdgeFillet::Of(GetImpl());
    return fillet ? fillet->UpdateIntersectionResolveMode() : E_FAIL;
  }
  HRESULT GetIntersectionFaces(ZOVListPtrZOVFace& ioFaces, const ZOVISpecObject_var& iFirst) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> first, second;
    ZOVListValZOVISpecObject_var* made = nullptr;
    if (iFirst) {
      first.reset(new ZOVListValZOVISpecObject_var);
      first->Append(iFirst);
    } else if (SUCCEEDED(GetIntersectionFirstOperands(&made))) {
      first.reset(made);
    } else {
      delete made;
    }
    made = nullptr;
    if (SUCCEEDED(GetIntersectionSecondOperands(&made))) second.reset(made);
    else delete made;
    if (!first || !second) return E_FAIL;
    // The faces the operands made in the fillet's input, as the propagation's search mode selects them.
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    ZOVISpecObject_var featureIn = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    ZOVIGeometricalElement_var element(featureIn.get());
    ZOVBrpScope* scope = element ? element->GetScope() : nullptr;
    if (!scope && featureIn) scope = ZOVMfGNServices::GetScope(featureIn.get(), MfResultReport);
    if (!scope) return E_FAIL;
    HRESULT rc = S_OK;
    // A boolean first operand searches as its tool; any other, as its applicative operands (a plain
    // feature, itself). A feature without them is skipped.
    ZOVListValZOVISpecObject_var firsts, seconds;
    ZOVRawCollint kinds;
    for (int i = 1; i <= first->Size(); ++i) {
      ZOVIMmrApplicativeOperands_var operands((*first)[i].get());
      if (!operands) continue;
      ZOVListValZOVISpecObject_var taken;
      int kind = 2;
      if (ZOVIPrtBooleanOperation_var boolean = ZOVIPrtBooleanOperation_var((*first)[i].get())) {
        if (ZOVISpecObject_var tool = boolean->GetTool()) taken.Append(tool);
      } else {
        rc = operands->GetApplicativeOperands(taken);
      }
      rc = operands->GetFeatureResolutionMode(kind);
      for (const ZOVISpecObject_var& t : taken) {
        firsts.Append(t);
        kinds.Append(kind);
      }
    }
    for (int i = 1; i <= second->Size(); ++i) {
      ZOVIMmrApplicativeOperands_var operands((*second)[i].get());
      if (operands) rc = operands->GetApplicativeOperands(seconds);
      else if ((*second)[i]) seconds.Append((*second)[i]);
    }
    ZOVRawCollint firstNumbers, secondNumbers;
    for (const ZOVISpecObject_var& f : firsts) firstNumbers.Append(ZOVMfBRepServices::GetDiezele(f.get()));
    for (const ZOVISpecObject_var& f : seconds) secondNumbers.Append(ZOVMfBRepServices::GetDiezele(f.get()));
    ZOVIEdgeFillet_var fillet(GetImpl());
    const int propagation = fillet ? fillet->GetPropagationType() : 0;
    const ZOVMfResolutionMode mode = ZOVPrtEdgeFillet::ResolutionModeOf(propagation, MfResolveMeetingFaces);
    ZOVListPtrZOVFace found;
    for (int i = 1; i <= firsts.Size(); ++i) {
      std::vector<ZOVBrpObject> objects, unused;
      ZOVMfBrepTools::GetFacesFromFtr(scope, firsts[i], firsts, seconds, firstNumbers, secondNumbers, mode, kinds[i],
                                      objects, unused, MfIE_NonEncoreVersionnee, 0, 0);
      for (const ZOVBrpObject& o : objects)
        if (ZOVFace* face = dynamic_cast<ZOVFace*>(o.GetFirstCell())) found.Append(face);
    }
    ZOVListPtrZOVFace unique;
    for (ZOVFace* f : found)
      if (!unique.Locate(f)) unique.Append(f);
    for (ZOVFace* f : unique) ioFaces.Append(f);
    return rc;
  }

  ZOVIVogParm_var GetRadiusParameter() {
    double value = ZOVExtremeScaleServices::ScaleTheValue(5.0, GetImpl());
    if (ZOVIEdgeFillet_var fillet = ZOVIEdgeFillet_var(GetImpl())) value = fillet->GetRadiusValue();
    if (!(value > 0.0)) value = GetDefaultRadius();
    ZOVListValZOVISpecObject_var found = GetRadiusParameters();
    if (found.Size()) return ZOVIVogParm_var(found[1].get());
    ZOVISpecObject_var self(GetImpl());
    ZOVIVogParmFactory_var parms(self ? self->GetFeatContainer().get() : nullptr);
    ZOVIDescendants_var children(GetImpl());
    if (!parms || !children) return ZOVIVogParm_var();
    int chordal = 0;
    GetChordalMode(&chordal);
    ZOVUnicodeString name(chordal ? strChordalLength : strRadius);
    ZOVIVogParm_var made;
    if (!IsRightLevelForNewParameters(self)) {
      made = parms->CreateLength(name, 5.0);
    } else {
      made = parms->CreateLength(ZOVUnicodeString(""), 5.0);
      int number = 0;
      if (made) RenameParam(made, name, number);
    }
    if (!made) return made;
    ZOVPrtKnowledgeServices::GiveLengthRange(self, made, 1.0, 5.0);
    children->AddChild(ZOVISpecObject_var(made.get()).get());
    if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(made.get())) stored->ValuateStored(value);
    return made;
  }
  ZOVIVogParm_var GetSetbackParameter() {
    return ZOVPrtKnowledgeServices::GetOrCreateSetBackValueParameter(ZOVISpecObject_var(GetImpl()));
  }

  // The operator ribbons of a constant ribbon (owned by the caller): its elements filtered by the
  // fillet's propagation and the switches, decoded in the fillet's input, laid out in edge sets.
  // "PrtFilletInp54", "PrtFilletInp45".
  ZOVListPtrZOVDynFilletRibbon CreateDynRibbons(ZOVGeoFactory* iFactory, const ZOVISpecObject_var& iRibbon, ZOVBody* iBody,
                                                int iSortBorders) {
    ZOVListPtrZOVDynFilletRibbon made;
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    const int level = config ? config->GetModificationLevel(ModifFillet1) : 0;
    std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(config));
    std::unique_ptr<ZOVTopData> data(new ZOVTopData(config, journal.get()));
    ZOVIEdgeFillet_var edgeFillet(GetImpl());
    ZOVPrtEdgeFillet* fillet = ZOVPrtEdgeFillet::Of(GetImpl());
    if (!edgeFillet || !fillet) return made;
    const unsigned int propagation = static_cast<unsigned int>(edgeFillet->GetPropagationType());
    const bool meetingLine = propagation == 4 || propagation == 7;
    ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    if (!objects) return made;

    // Which elements the propagation takes.
    const bool switches = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) || ZOVPrtSwitch(ZOVSwitch_prt_Hul);
    ZOVIPrtManageFeatBuild_var manager(GetImpl());
    ZOVListValZOVISpecObject_var elements;
    for (int i = 1; i <= objects->Size(); ++i) {
      ZOVIMfIntersectionEdge_var intersection((*objects)[i].get());
      bool passes = false;
      if (!intersection) {
        passes = propagation <= 1;
      } else if (!manager || manager->IsTrimSupportApplicable()) {
        passes = propagation >= 2 || (switches && propagation == 0);
      } else {
        int mode = 0;
        intersection->GetResolutionMode(mode);
        const bool corner = mode == 1 || mode == 2;
        passes = propagation >= 2 ? !(switches && corner) : switches && propagation == 0 && corner;
      }
      if (passes) elements.Append((*objects)[i]);
    }

    const ZOVISpecObject_var featureIn = fillet->FeatureIn();
    const bool initialRoad = (level >= 23 && level <= 99) || level >= 103;
    auto add = [&](const ZOVListPtrZOVEdge& iEdges) {
      if (ZOVDynEdgeFilletRibbon* r = CreateConstantDynRibbon(iRibbon, iEdges)) made.Append(r);
    };
    try {
      for (int i = 1; i <= elements.Size(); ++i) {
        const ZOVISpecObject_var& element = elements[i];
        ZOVIMfIntersectionEdge_var intersection(element.get());
        ZOVListPtrZOVCell cells;
        try {
          int mode = 1;
          if (intersection && initialRoad && SUCCEEDED(intersection->GetResolutionMode(mode)) && (mode == 1 || mode == 2)) {
            ZOVISpecObject_var init;
            GetIntersectionEdgeInit(intersection, init);
            DecodeCells(init, featureIn, "ZOVEdge", iBody, false, cells);
          } else {
            DecodeCells(element, featureIn, "ZOVEdge", iBody, meetingLine, cells);
          }
        } catch (ZOVReportConnexityError* e) {
          if (intersection && HasFunctionalOperand(intersection)) {
            e->Flush();
            continue;
          }
          if (!meetingLine) throw;
          e->Flush();
          ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp54"));
        } catch (ZOVError* e) {
          e->Flush();
          continue;
        }

            if (propagation >= 2) {
          // The sharp edges; along one meeting line, in its order.
          ZOVListPtrZOVEdge sharp = SharpEdges(cells, iBody, *data);
          if (!sharp.Size()) continue;
          if (meetingLine) {
            // The faces of the fillet's own intersection edge; without one held, the element's.
            ZOVListPtrZOVFace faces;
            ZOVISpecObject_var held;
            const HRESULT found = SUCCEEDED(GetIntersectionEdge(held))
                                      ? GetIntersectionFaces(faces, ZOVISpecObject_var())
                                      : ::GetIntersectionFaces(intersection, featureIn, NULL_var, faces);
            if (FAILED(found)) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp45"));
            bool operatorMade = false;
            if (!SortBorders(iFactory, *data, iBody, sharp, faces, ZOVListPtrZOVFace(), operatorMade) && operatorMade)
              ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp45"));
          }
          for (ZOVEdge* e : sharp) {
            if (level < 12) {
              add(sharp);
              continue;
            }
            ZOVListPtrZOVEdge one;
            one.Append(e);
            add(one);
          }
          continue;
        }

        if (cells.Size()) {
          ZOVListPtrZOVEdge all;
          for (ZOVCell* c : cells)
            if (auto* e = dynamic_cast<ZOVEdge*>(c)) all.Append(e);
          add(all);
          continue;
        }
        // A face reference: the sharp edges bounding its faces and their face set.
        ZOVListPtrZOVCell decodedFaces;
        DecodeCells(element, featureIn, "ZOVFace", iBody, false, decodedFaces);
        ZOVListPtrZOVFace faces, faceList;
        for (ZOVCell* c : decodedFaces)
          if (auto* f = dynamic_cast<ZOVFace*>(c)) faces.Append(f);
        if (!faces.Size()) continue;
        iBody->GetFaceSet(faces, faceList);
        for (ZOVFace* f : faces) faceList.Append(f);
        ZOVListPtrZOVCell bounding;
        for (ZOVFace* f : faceList) {
          ZOVListPtrZOVCell one;
          one.Append(f);
          iBody->GetBoundingCells(one, bounding);
        }
        ZOVListPtrZOVEdge sharp = SharpEdges(bounding, iBody, *data);
        if (iSortBorders) {
          bool operatorMade = false;
          SortBorders(iFactory, *data, iBody, sharp, faces, faceList, operatorMade);
        }
        for (ZOVEdge* e : sharp) {
          ZOVListPtrZOVEdge one;
          one.Append(e);
          add(one);
        }
      }
    } catch (...) {
      for (ZOVDynFilletRibbon* r : made) {
        for (ZOVDynFilletRadius* radius : r->GetRadii()) delete radius;
        delete r;
      }
      throw;
    }
    return made;
  }
  // The fillet's settings on one of its operator ribbons. Without keep edges: the chordal radius type
  // and the conic section (ratio 0.5 when unreadable), chordal first or conic first. Then the
  // segmentation of the trim-support mode when the build manager grants trim support, and the
  // relimitation and maximum option of the boundaries relimitation mode.
  void SetOperatorRibbonSettings(ZOVDynFilletRibbon& ioRibbon, bool iKeepEdges, bool iChordalFirst) {
    if (!iKeepEdges) {
      const auto chordal = [&]() {
        int mode = 0;
        GetChordalMode(&mode);
        if (mode) ioRibbon.SetFilletRadiusType(ZOVFilletChordLength);
      };
      const auto conic = [&]() {
        int mode = 0;
        GetConicMode(&mode);
        if (!mode) return;
        double ratio = 0.5;
        if (FAILED(GetConicRatioValue(&ratio))) ratio = 0.5;
        ioRibbon.SetFilletSectionType(ZOVFilletConicSection, ratio);
      };
      if (iChordalFirst) chordal();
      conic();
      if (!iChordalFirst) chordal();
    }
    ZOVIFillet_var common(GetImpl());
    ZOVIPrtManageFeatBuild_var manager(GetImpl());
    if (manager && manager->IsTrimSupportApplicable() && common) {
      int trim = 1;
      common->GetTrimSupportMode(trim);
      if (trim == 0 || trim == 1) ioRibbon.SetSegmentationMode(trim == 1 ? ZOVDynTrimSupportSegmentation : ZOVDynNoSegmentation, 0);
    }
    switch (common ? common->GetBoundariesRelimitationMode() : 0) {
      case 1: ioRibbon.SetRelimitationMode(ZOVDynOperatorRelimitation, 0); ioRibbon.SetMaxOption(ZOVDynMaxRelimitation1, 0); break;
      case 2: ioRibbon.SetRelimitationMode(ZOVDynOperatorRelimitation, 0); ioRibbon.SetMaxOption(ZOVDynMaxRelimitation2, 0); break;
      case 3: ioRibbon.SetRelimitationMode(ZOVDynOperatorRelimitation, 0); ioRibbon.SetMaxOption(ZOVDynMaxRelimitationNone, 0); break;
      case 4: ioRibbon.SetRelimitationMode(ZOVDynRelimitation1, 0); break;
      case 5: ioRibbon.SetRelimitationMode(ZOVDynOperatorRelimitation, 0); ioRibbon.SetMaxOption(ZOVDynMaxRelimitation3, 0); break;
      default: break;
    }
  }
  // One operator ribbon over the edges with the ribbon's and the fillet's settings (owned by the
  // caller); null for a ribbon that is not constant.
  ZOVDynEdgeFilletRibbon* CreateConstantDynRibbon(const ZOVISpecObject_var& iRibbon, const ZOVListPtrZOVEdge& iEdges) {
    ZOVPrtEdgeFillet* fillet = ZOVPrtEdgeFillet::Of(GetImpl());
    ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
    if (!fillet || !ribbon || !ZOVIPrtCstEdgeRibbon_var(iRibbon.get())) return nullptr;
    // The keep edges: the cells of the ribbon's keep-edge references.
    ZOVListPtrZOVCell keep;
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(ribbon->GetKeepEdges());
    ZOVBody* body = nullptr;
    for (ZOVEdge* e : iEdges) body = body ? body : e->GetBody();
    const ZOVISpecObject_var featureIn = fillet->FeatureIn();
    for (int i = 1; kept && body && i <= kept->Size(); ++i) DecodeCells((*kept)[i], featureIn, "ZOVEdge", body, false, keep);
    ZOVListPtrZOVCell edges;
    for (ZOVEdge* e : iEdges) edges.Append(e);
    auto* op = new ZOVDynEdgeFilletRibbon(edges, new ZOVDynFilletRadius(fillet->ConstantRadiusOf(iRibbon)),
                                         ZOVDynEdgeCrossingOff);
    const int stored = ZOVPrtFilletAttributes::Integer(ZOVISpecAttrAccess_var(iRibbon.get()).get(),
                                                       ZOVKeySetPym::GetKeyEdgeRibbonPropagation(), 0);
    op->SetPropagation(stored == 1 ? 0 : 1);
    const bool keepEdges = kept && kept->Size();
    if (keepEdges) op->SetKeepEdges(keep);
    SetOperatorRibbonSettings(*op, keepEdges, false);
    if (fillet->AutomaticKeepEdge()) op->SetAutomaticKeepEdgeMode(1);
    return op;
  }
  ZOVListPtrZOVDynFilletRibbon CreateVariableDynRibbons(ZOVGeoFactory* iFactory, const ZOVISpecObject_var& iRibbon,
                                                        ZOVBody* iBody, int iVariable) {
    bool noRadius = false;
    return VariableDynRibbons(iRibbon, iBody, ZOVListPtrZOVCell(), noRadius, iVariable, iFactory);
  }
  // The operator ribbons of a variable ribbon (zero or one, owned by the caller) with the automatic
  // keep-edge mode; iKeep: kept edges the driver hands to the fillet's first ribbon; iVariable 1: one
  // radius per radius point even when they are all equal.
  ZOVListPtrZOVDynFilletRibbon VariableDynRibbons(const ZOVISpecObject_var& iRibbon, ZOVBody* iBody,
                                                  const ZOVListPtrZOVCell& iKeep, bool& oNoRadius, int iVariable = 0,
                                                  ZOVGeoFactory* iFactory = nullptr) {
    oNoRadius = false;
    ZOVListPtrZOVDynFilletRibbon made;
    ZOVPrtEdgeFillet* fillet = ZOVPrtEdgeFillet::Of(GetImpl());
    ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
    if (!fillet || !ribbon || ribbon->GetFilletType() != 1) return made;
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    if (!objects) return made;
    // The references' edges in one list; first and last: the positions of the edges of the first
    // reference standing for several, at reference index.
    ZOVListPtrZOVEdge edges;
    int first = 0, last = 0, index = 0;
    for (int r = 1; r <= objects->Size(); ++r) {
      ZOVListPtrZOVCell cells;
      fillet->ImplementationEdges((*objects)[r], iBody, cells);
      for (int k = 1; k <= cells.Size(); ++k) {
        if (ZOVEdge* edge = dynamic_cast<ZOVEdge*>(cells[k])) edges.Append(edge);
        if (cells.Size() < 2) continue;
        if (first == 0) {
          first = k;
          index = r;
        } else if (r == index) {
          last = k;
        }
      }
    }
    if (objects->Size() == 0) return made;
    ZOVGeoFactory_var factory(iFactory ? iFactory : iBody ? iBody->GetFactory() : nullptr);
    if (ZOVDynFilletRibbon* op =
            CreateVariableDynRibbon(factory, iRibbon, edges, iBody, first, last, index, iVariable, iKeep, oNoRadius)) {
      if (fillet->AutomaticKeepEdge()) op->SetAutomaticKeepEdgeMode(1);
      made.Append(op);
    }
    return made;
  }
  // A reference refused by the build of its own feature (one granted trim support) is also the
  // feature's update error: the message of the error, the reference at fault.
  void RecordRefusedReference(ZOVError* iError, const ZOVISpecObject_var& iReference) {
    ZOVIPrtManageFeatBuild_var manager(GetImpl());
    if (!manager || !manager->IsTrimSupportApplicable()) return;
    ZOVMfErrUpdate* update = ZOVPrtNewUpdateErrorOfDiagnostic(iError->GetNLSMessage());
    update->AddSickFeature(iReference.get());
    ZOVPrtSetUpdateError(GetImpl(), update);
    update->Release();
  }
  // The operator ribbon of a variable ribbon (owned by the caller), or null when it has no usable
  // radius: its radius points located on its tangent chain, or one radius when they are all equal (the
  // fillet's radius for a constant fillet's ribbon without any). iEdges: its references' edges; iFirst,
  // iLast, iIndex: the edges and the reference standing for several (0 when none does). iKeep: kept
  // edges the driver hands over; oNoRadius: it has edges in the input but no radius. "PrtFilletInp60",
  // "PrtFilletInp11", "PrtFilletInp9", "PrtFilletInp13".
  ZOVDynFilletRibbon* CreateVariableDynRibbon(ZOVGeoFactory_var& iFactory, const ZOVISpecObject_var& iRibbon,
                                              const ZOVListPtrZOVEdge& iEdges, ZOVBody* iInputBody, int iFirst,
                                              int iLast, int iIndex, int iVariable, const ZOVListPtrZOVCell& iKeep,
                                              bool& oNoRadius) {
    oNoRadius = false;
    ZOVPrtEdgeFillet* fillet = ZOVPrtEdgeFillet::Of(GetImpl());
    if (!fillet) return nullptr;
    ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
    ZOVISpecAttrAccess_var ribbonAccess(iRibbon.get());
    if (!ribbon || !ribbonAccess) return nullptr;
    ZOVISpecObject_var spec = fillet->GetSpecObject();
    ZOVISpecObject_var featureIn = fillet->FeatureIn();
    ZOVIPrtVarEdgeRibbon_var var(iRibbon.get());
    const int variation = var ? var->GetVariation() : 0;
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon->GetObjects());
    if (!objects || objects->Size() == 0) return nullptr;
    ZOVListPtrZOVCell edges;
    for (ZOVEdge* e : iEdges) edges.Append(e);
    if (edges.Size() == 0) return nullptr;

    // Constant when every radius point holds the same value (exactly); without radius point a constant
    // fillet's ribbon takes the fillet's radius.
    ZOVListValZOVISpecObject_var radii =
        ZOVPrtFilletAttributes::List(ribbonAccess.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
    int bitangency = 0;
    bool constant = !(SUCCEEDED(fillet->GetBitangencyType(bitangency)) && bitangency == 1);
    if (!constant) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> points(fillet->GetRadiusPoints());
      if (!points || points->Size() == 0) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp60"));
    }
    double radius = -1.0;
    if (iVariable == 1) constant = false;
    for (int i = 1; constant && i <= radii.Size(); ++i) {
      ZOVIPrtFilletRadius_var point(radii[i].get());
      double value = point ? point->GetRadiusValue() : -1.0;
      if (i == 1) radius = value;
      else if (value != radius) constant = false;
    }
    if (constant && radius < 0.0 && fillet->GetFilletType() == 0) radius = fillet->GetRadiusValue();

    // Constant with a radius to give; otherwise checked and located as a variable ribbon.
    ZOVListPtrZOVDynFilletRadius opRadii;
    if (constant && radius >= 0.0) {
      opRadii.Append(new ZOVDynFilletRadius(radius));
    } else {
      ZOVISpecObject_var faulty;
      try {
        for (int i = 1; i <= objects->Size(); ++i) {
          ZOVIMfBRep_var reference((*objects)[i].get());
          if (reference && !reference->IsValid(ZOVISpecObject_var())) {
            faulty = (*objects)[i];
            ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp11"));
          }
        }
        // The spanning reference's own cells are the ones tested.
        if (iFirst > 0 && iLast > 0 && iIndex > 0) fillet->CheckSpanningReference(iRibbon, *objects, featureIn, iInputBody, faulty);
      } catch (ZOVError* e) {
        if (faulty) RecordRefusedReference(e, faulty);
        throw;
      }
      ZOVIPrtEdgeFillet_var ext(spec.get());
      std::unique_ptr<ZOVListPtrZOVEdge> chain;
      chain.reset(GetPropagation(ZOVIPrtContainer_var(spec->GetFeatContainer().get()), (*objects)[1],
                                 ribbon->GetPropagation() == ZOVPrtFilletMinimal ? ZOVPrtFilletMinimal : ZOVPrtFilletTangency,
                                 ZOVBody_var(iInputBody), Level() >= 13 ? 1 : 0, spec));
      // Each radius point located on the chain: a point on an edge by its own edge and ratio, any other
      // position on the edges the ribbon propagates to. One that cannot be located gives no radius.
      ZOVGeoFactory_var factory = iFactory;
      if (!factory) {
        ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
        ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
        factory = ZOVGeoFactory_var(dynamic_cast<ZOVGeoFactory*>(geometric.get()));
      }
      std::vector<ZOVPointOnCurve_var> located(radii.Size() + 1);
      std::vector<ZOVEdge_var> onChain(radii.Size() + 1);
      ZOVListPtrZOVPoint points;
      auto release = [&]() {
        for (ZOVPointOnCurve_var& p : located) fillet->RemovePoint(p);
      };
      try {
        // Radius points without a radius (a constant ribbon with none to give) are not located.
        for (int i = 1; i <= radii.Size() && ext && chain && !constant; ++i) {
          ZOVIPrtFilletRadius_var point(radii[i].get());
          if (!point) ZOVThrowNullPointer();
          const ZOVISpecObject_var position = point->GetVertex();
          ZOVCurve_var curve;
          ZOVEdge_var edge;
          if (ZOVIMfPointOnEdge_var(position.get()) != NULL_var) {
            edge = ext->LocatePointOnEdge(ZOVBaseUnknown_var(position.get()), ZOVISpecObject_var(), located[i], curve);
          } else {
            double distance = 0.0;
            ext->LocateLimitOnEdges(ZOVBaseUnknown_var(factory.get()), ZOVBaseUnknown_var(position.get()), *chain, curve,
                                    located[i], edge, distance);
          }
          // The chain's own edge (the one of the input body) standing for it.
          for (int k = 1; edge && !onChain[i] && k <= chain->Size(); ++k)
            if ((*chain)[k]->IsSameCell(edge.get())) onChain[i] = ZOVEdge_var((*chain)[k]);
          if (located[i] && onChain[i]) points.Append(located[i].get());
        }
      } catch (ZOVError*) {
        release();
        throw;
      }
      // The chain's limits that no radius point stands on, asked with the options of the level.
      const int level = ZOVMfAlgoConfigServices::GetLevel(spec.get(), ModifFillet1);
      const int first = level < 6 ? 0 : 1, second = level < 140 ? 0 : level < 145 ? 1 : 2;
      std::unique_ptr<ZOVListPtrZOVPoint> limits(chain && points.Size() ? GetSALimits(chain.get(), &points, first, second)
                                                                        : nullptr);
      for (int i = 1; i <= radii.Size(); ++i) {
        if (!located[i] || !onChain[i]) continue;
        if (ZOVDynFilletRadius* radius = CreateDynFilletRadius(factory, radii[i], variation, located[i], onChain[i], limits.get()))
          opRadii.Append(radius);
      }
      release();
    }
    if (opRadii.Size() == 0) {
      oNoRadius = true;
      return nullptr;
    }
    auto* op = new ZOVDynEdgeFilletRibbon(edges, nullptr, ZOVDynEdgeCrossingOff);
    for (ZOVDynFilletRadius* r : opRadii) op->GetRadii().Append(r);
    op->SetRadiusVariation(variation);
    op->SetPropagation(ribbon->GetPropagation() == ZOVPrtFilletMinimal ? 0 : 1);
    // The kept edges handed over and those of the ribbon's own keep-edge references, each once.
    ZOVListPtrZOVCell keep = iKeep;
    std::unique_ptr<ZOVListValZOVISpecObject_var> kept(ribbon->GetKeepEdges());
    for (int i = 1; kept && i <= kept->Size(); ++i) {
      ZOVListPtrZOVCell own;
      DecodeCells((*kept)[i], featureIn, "ZOVEdge", iInputBody, false, own);
      for (ZOVCell* c : own) {
        bool known = false;
        for (ZOVCell* k : keep) known = known || k == c;
        if (!known) keep.Append(c);
      }
    }
    if (keep.Size()) op->SetKeepEdges(keep);
    SetOperatorRibbonSettings(*op, iKeep.Size() || (kept && kept->Size()), true);
    return op;
  }

 private:
  // The operator radius of a radius point located at iAt on the chain's edge iEdge: its value, its
  // edge and its length ratio along it; for the smooth law (variation 0) between exactly two chain
  // limits, the further value 0.0 when the point is not distinct from either. A vertex, a point or a plane is
  // measured along iEdge from its start vertex; a point on an edge gives its own edge and ratio.
  ZOVDynFilletRadius* CreateDynFilletRadius(ZOVGeoFactory_var& iFactory, ZOVISpecObject_var& iPoint, int iVariation,
                                            ZOVPointOnCurve_var& iAt, ZOVEdge_var& iEdge, ZOVListPtrZOVPoint* iLimits) {
    ZOVIPrtFilletRadius_var radiusPoint(iPoint.get());
    if (!radiusPoint) ZOVThrowNullPointer();
    const ZOVISpecObject_var position = radiusPoint->GetVertex();
    ZOVMathPoint at(0.0, 0.0, 0.0);
    ZOVEdge_var edge;
    double t = 0.0;
    ZOVIMfPointOnEdge_var onEdge(position.get());
    if (!onEdge) {
      if (iAt) at = iAt->GetMathPoint();
      edge = iEdge;
      const ZOVCrvParam param = iAt ? iAt->GetParam() : ZOVCrvParam();
      ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
      ZOVRoxJournalList journal(config);
      ZOVTopData data(config, &journal);
      std::unique_ptr<ZOVDynMassProperties1DOnEdge> mass(ZOVDynCreateMassProperties1DOnEdge(&data, edge.get()));
      double length = 1.0, partial = 1.0;
      if (mass) length = mass->GetLength();
      ZOVVertex *start = nullptr, *end = nullptr;
      if (edge) edge->GetVertices(start, end);
      ZOVCrvParam from;
      if (start) start->GetParamOnEdge(edge.get(), from);
      if (mass) partial = mass->GetLength(from, param);
      t = partial / length;
    } else {
      if (Level() >= 9) {
        ZOVPointOnCurve_var point;
        ZOVCurve_var curve;
        ZOVEdge_var own;
        short orientation = 1;
        if (SUCCEEDED(onEdge->GetPointOnCurve(point, curve, own, orientation)) && point) at = point->GetMathPoint();
        ZOVPrtEdgeFillet::RemovePoint(point);
      } else if (ZOVPoint* point = dynamic_cast<ZOVPoint*>(position.get())) {
        at = point->GetMathPoint();
      }
      double version = MFBRepVersion_Dun3;
      if (FAILED(onEdge->GetVersion(version))) version = MFBRepVersion_Dun3;
      if (MFBRepVersion_Dun3 > version) {
        // An older point: its ratio runs along the edge as the edge runs in its first face.
        ZOVIMfRedge_var reference(onEdge->GetEdgeReference().get());
        ZOVListPtrZOVEdge edges;
        ZOVRawCollint orientations;
        if (reference) reference->GetEdges(ZOVISpecObject_var(), edges, &orientations);
        if (edges.Size()) edge = edges[1];
        for (ZOVEdge* e : edges) e->Release();
        t = onEdge->GetRatio();
        if (orientations.Size() && orientations[1] == -1) t = 1.0 - t;
      } else {
        ZOVMathPoint onIt;
        ZOVEdge* own = nullptr;
        double parameter = 0.0;
        if (SUCCEEDED(onEdge->GetPointOnEdge(onIt, own, parameter))) edge = own;
        t = onEdge->GetRatio();
      }
      // The operator knows the chain's own cell.
      if (edge && iEdge && edge->IsSameCell(iEdge.get())) edge = iEdge;
    }
    if (t < 0.0) t = -t;
    const double value = radiusPoint->GetRadiusValue();
    if (iVariation == 1 || !iLimits || iLimits->Size() != 2) return new ZOVDynFilletRadius(value, edge.get(), &t, nullptr);
    double additional = -999.0;
    for (ZOVPoint* limit : *iLimits)
      if (!iFactory || !limit || !iFactory->ArePointsDistinct(limit->GetMathPoint(), at)) additional = 0.0;
    return new ZOVDynFilletRadius(value, edge.get(), &t, additional == 0.0 ? &additional : nullptr);
  }

  // A new list of one side's operands of the held intersection edge (empty without one).
  HRESULT Operands(ZOVListValZOVISpecObject_var** oOperands, bool iFirst) {
    if (!oOperands) return E_INVALIDARG;
    if (!iFirst) delete *oOperands;
    *oOperands = new ZOVListValZOVISpecObject_var;
    ZOVISpecObject_var held;
    HRESULT rc = GetIntersectionEdge(held);
    ZOVIMfIntersectionEdge_var edge(held.get());
    if (FAILED(rc) || !edge) return iFirst ? rc : E_FAIL;
    return iFirst ? edge->GetFirstOperands(**oOperands) : edge->GetSecondOperands(**oOperands);
  }
  // The held intersection edge, or a new one on the fillet's result-in: its resolve mode from the
  // propagation, held and made the fillet's element. E_FAIL without attribute access, or (the object
  // handed out) when what was made is no intersection edge or the feature no edge fillet.
  HRESULT GetOrCreateIntersectionEdge(ZOVISpecObject_var& oEdge) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    if (SUCCEEDED(GetIntersectionEdge(oEdge))) return S_OK;
    ZOVISpecObject_var self(GetImpl());
    ZOVIMfBRepInternalFactory_var factory(self ? self->GetFeatContainer().get() : nullptr);
    oEdge = NULL_var;
    if (!factory) return E_FAIL;
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    oEdge = factory->CreateIntersectionEdge(MfTemporaryBody, inOut ? inOut->GetFeatureInOnCurrentContext()
                                                                   : ZOVISpecObject_var());
    ZOVIMfIntersectionEdge_var edge(oEdge.get());
    ZOVIEdgeFillet_var fillet(GetImpl());
    if (!edge || !fillet) return E_FAIL;
    const int propagation = fillet->GetPropagationType();
    SetIntersectionResolveMode(edge, ZOVPrtEdgeFillet::ResolutionModeOf(propagation, MfResolveMeetingLine));
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletBrepIntersection(), oEdge.get(), 0);
    ZOVListValZOVISpecObject_var one;
    one.Append(oEdge);
    fillet->SetObjectsToFillet(one);
    return S_OK;
  }
  HRESULT AddOperand(const ZOVISpecObject_var& iFeature, bool iFirst) {
    ZOVISpecObject_var held;
    if (FAILED(GetOrCreateIntersectionEdge(held))) return E_FAIL;
    ZOVIMfIntersectionEdge_var edge(held.get());
    if (!edge) return E_FAIL;
    ZOVListValZOVISpecObject_var operands;
    HRESULT rc = iFirst ? edge->GetFirstOperands(operands) : edge->GetSecondOperands(operands);
    if (FAILED(rc)) return rc;
    for (const ZOVISpecObject_var& o : operands)
      if (ZOVSpecObject::NativeOf(o.get()) == ZOVSpecObject::NativeOf(iFeature.get())) return rc;
    operands.Append(iFeature);
    return iFirst ? SetFirstOperands(edge, operands) : SetSecondOperands(edge, operands);
  }
  HRESULT RemoveOperand(const ZOVISpecObject_var& iFeature, bool iFirst) {
    ZOVISpecObject_var held;
    ZOVIMfIntersectionEdge_var edge(SUCCEEDED(GetIntersectionEdge(held)) ? held.get() : nullptr);
    if (!edge) return E_FAIL;
    ZOVListValZOVISpecObject_var operands, kept;
    HRESULT rc = iFirst ? edge->GetFirstOperands(operands) : edge->GetSecondOperands(operands);
    if (FAILED(rc) || (iFirst && operands.Size() == 0)) return rc;
    for (const ZOVISpecObject_var& o : operands)
      if (ZOVSpecObject::NativeOf(o.get()) != ZOVSpecObject::NativeOf(iFeature.get())) kept.Append(o);
    return iFirst ? SetFirstOperands(edge, kept) : SetSecondOperands(edge, kept);
  }

  // Whether the setback's constraint stands on the edge: no input edge is no, a comparison that fails
  // is yes (the vertex cannot be shown to stand elsewhere).
  static bool RestsOn(const ZOVIPrtEdgeFillet_var& iSelf, const ZOVISpecObject_var& iSetback, const ZOVBaseUnknown_var& iEdge,
                      const ZOVIMfIntersectionEdge_var& iGiven, const ZOVISpecObject_var& iGivenInit) {
    ZOVISpecObject_var cst, value, element, input, point, radius;
    iSelf->GetSetbackConstraintAndValue(ZOVBaseUnknown_var(iSetback.get()), cst, value);
    if (!cst) return false;
    iSelf->GetFilletConstraintElements(ZOVBaseUnknown_var(cst.get()), element, input, point, radius);
    if (!input) return false;
    bool rests = false;
    ZOVTry {
      ZOVIMfIntersectionEdge_var inputIntersection(input.get());
      ZOVISpecObject_var inputInit;
      if (inputIntersection) GetIntersectionEdgeInit(inputIntersection, inputInit);
      ZOVIMfBRepFeature_var init(inputInit.get());
      if (init && iGivenInit && init->IsSameAs(iGivenInit.get())) rests = true;
      else if (iGiven) rests = inputIntersection && IsIntersectionSameResult(iGiven, inputIntersection, NULL_var);
      else if (ZOVIMfBRepFeature_var brep = ZOVIMfBRepFeature_var(input.get()))
        rests = brep->IsSameAs(iEdge.get()) != 0;
    }
    ZOVCatch(ZOVError, error) {
      error->Flush();
      rests = true;
    }
    ZOVEndTry;
    return rests;
  }

  static constexpr const char* kAutoKeepEdge = "AutoKeepEdge";
  static constexpr const char* kZeroSetback = "ZeroSetbackActivation";
  static constexpr const char* kRelativeSetback = "RelativeSetbackActivation";
  // An option attribute reached by name: its value, 0 while absent (nothing made).
  int NamedOption(const char* iName) {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecAttribute_var option = self ? self->GetAttribute(iName) : ZOVISpecAttribute_var();
    ZOVISpecAttrAccess_var access(GetImpl());
    int value = 0;
    if (!option || !option->HasValue() || !access) return 0;
    if (option->GetKind() == tk_boolean) return access->GetBoolean(option.get());
    access->GetIntegerValue(option.get(), value);
    return value;
  }
  // Written, the attribute made of that kind on the first write; E_INVALIDARG for no value (-1).
  HRESULT SetNamedOption(const char* iName, int iKind, int iValue) {
    ZOVISpecObject_var self(GetImpl());
    if (!self) return E_FAIL;
    if (iValue == -1 && iKind == tk_boolean) return E_INVALIDARG;
    ZOVISpecAttribute_var option = self->GetAttribute(iName);
    if (!option) option = self->AddAttribute(iName, iKind, sp_NEUTRAL);
    if (!option) return E_FAIL;
    return iKind == tk_boolean ? option->SetBoolean(iValue ? 1 : 0) : option->SetInteger(iValue);
  }

  // An element (a point, a plane, a plane feature from level 9 on, a vertex, or the first vertex of its first body)
  // located on the first of the edges it lies on; nothing for an element of none of these kinds.
  void LocateLimitOnEdges(const ZOVBaseUnknown_var& iFactory, const ZOVBaseUnknown_var& iElement,
                          const ZOVListPtrZOVEdge& iEdges, ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint,
                          ZOVEdge_var& oEdge, double& oDistance) {
    LocateLimitOn(dynamic_cast<ZOVGeoFactory*>(iFactory.get()), iElement, iEdges, oCurve, oPoint, oEdge, oDistance);
  }
  void LocatePointOnEdges(const ZOVBaseUnknown_var& iFactory, const ZOVBaseUnknown_var& iPoint,
                          const ZOVListPtrZOVEdge& iEdges, ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint,
                          ZOVEdge_var& oEdge, double& oDistance) {
    ZOVPoint* point = dynamic_cast<ZOVPoint*>(iPoint.get());
    if (!point) {
      oDistance = -1.0;
      ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp10"));
    }
    LocatePointOn(dynamic_cast<ZOVGeoFactory*>(iFactory.get()), point->GetMathPoint(), iEdges, oCurve, oPoint, oEdge,
                  oDistance);
  }
  void LocatePlaneOnEdges(const ZOVBaseUnknown_var& iFactory, const ZOVBaseUnknown_var& iPlane,
                          const ZOVListPtrZOVEdge& iEdges, ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint,
                          ZOVEdge_var& oEdge, double& oDistance) {
    LocatePlaneOn(dynamic_cast<ZOVGeoFactory*>(iFactory.get()), dynamic_cast<ZOVPlane*>(iPlane.get()), iEdges, oCurve,
                  oPoint, oEdge, oDistance);
  }

  void LocateLimitOn(ZOVGeoFactory* iFactory, const ZOVBaseUnknown_var& iElement, const ZOVListPtrZOVEdge& iEdges,
                     ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint, ZOVEdge_var& oEdge, double& oDistance) {
    if (!iElement) return;
    if (ZOVPoint* point = dynamic_cast<ZOVPoint*>(iElement.get()))
      return LocatePointOn(iFactory, point->GetMathPoint(), iEdges, oCurve, oPoint, oEdge, oDistance);
    ZOVPlane_var plane(dynamic_cast<ZOVPlane*>(iElement.get()));
    if (!plane && Level() >= 9) plane = ZOVPrtGetPlaneFeaturePlane(iElement.get());
    if (plane) return LocatePlaneOn(iFactory, plane.get(), iEdges, oCurve, oPoint, oEdge, oDistance);
    ZOVVertex* vertex = nullptr;
    ZOVListPtrZOVVertex vertices;
    if (ZOVIMfFvertex_var reference = ZOVIMfFvertex_var(iElement.get())) reference->GetVertices(ZOVISpecObject_var(), vertices);
    ZOVMathPoint at;
    if (vertices.Size()) {
      at = vertices[1]->GetMathPoint();
      vertex = vertices[1];
    }
    for (ZOVVertex* v : vertices) v->Release();
    if (!vertex) {
      ZOVISpecObject_var spec(iElement.get());
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec ? spec->GetImplementationValue("ZOVBody") : nullptr);
      ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
      vertex = body ? dynamic_cast<ZOVVertex*>(body->GetCell(0, 1)) : nullptr;
      if (!vertex) return;
      at = vertex->GetMathPoint();
    }
    LocatePointOn(iFactory, at, iEdges, oCurve, oPoint, oEdge, oDistance);
  }

  // The edge of the chain nearest the point among those with a foot of it within the edge, its ends
  // widened by the tolerance (a "regular hit"); failing any, the nearest edge with a foot just outside
  // it, the point moved to the nearer end. "PrtFilletInp10" when none.
  void LocatePointOn(ZOVGeoFactory* iFactory, const ZOVMathPoint& iPoint, const ZOVListPtrZOVEdge& iEdges,
                     ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint, ZOVEdge_var& oEdge, double& oDistance) {
    oDistance = -1.0;
    const int level = Level();
    const bool nearEnds = (level >= 24 && level <= 99) || level >= 104;
    const double tol = ZOVToleranceServices(iFactory).GetToleranceForDistances(2);
    ZOVPrtConfigurationHolder configuration(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    ZOVEdge* found = nullptr;
    ZOVCurve* foundCurve = nullptr;
    ZOVCrvParam foundAt;
    bool regular = false;
    for (int i = 1; iFactory && i <= iEdges.Size(); ++i) {
      ZOVEdge* edge = iEdges[i];
      ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
      if (!curve) continue;
      ZOVCrvParam low, high;
      edge->GetVerticesParams(low, high);
      const double L = low.GetParam(), H = high.GetParam();
      const ZOVCrvLimits widened = H > L ? ZOVCrvLimits(L - tol, H + tol) : ZOVCrvLimits(L + tol, H - tol);
      const ZOVCrvLimits within(L, H);
      ZOVPoint* from = iFactory->CreateCartesianPoint(iPoint);
      std::unique_ptr<ZOVProjectionPtCrv> projection(ZOVCreateProjection(iFactory, configuration, from, curve));
      projection->SetLimits(widened, 1);
      bool ran = true;
      ZOVTry { projection->Run(); }
      ZOVCatch(ZOVError, error) {
        error->Flush();
        ran = false;
      }
      ZOVEndTry;
      std::vector<double> solutions;
      for (int k = 1; ran && k <= projection->GetNumberOfPoints(); ++k) {
        ZOVCrvParam p;
        if (SUCCEEDED(projection->GetParam(k, p))) solutions.push_back(p.GetParam());
        iFactory->Remove(projection->GetPoint(k));
      }
      projection.reset();
      // The nearest point of the edge itself (its own limits), or false when it cannot be had.
      auto nearest = [&](double& oD, ZOVCrvParam& oAt) {
        std::unique_ptr<ZOVDistanceMinPtCrv> distance(ZOVCreateDistanceMin(iFactory, configuration, from, curve, &within, 1));
        bool done = false;
        ZOVTry {
          distance->Run();
          done = distance->GetPoint() != nullptr;
        }
        ZOVCatch(ZOVError, error) { error->Flush(); }
        ZOVEndTry;
        if (!done) return false;
        oD = distance->GetDistance();
        ZOVCurve* on = nullptr;
        distance->GetPointOnCurve(oAt, on);
        iFactory->Remove(distance->GetPoint());
        return true;
      };
      for (double p : solutions) {
        const bool nearEnd = nearEnds && ((std::fabs(p - L) <= tol && std::fabs(H - p) >= tol) ||
                                          (std::fabs(p - H) <= tol && std::fabs(L - p) >= tol));
        const bool hit = (p - L <= tol && H - p >= tol) || (p - H <= tol && L - p >= tol) || (L <= p && p <= H) ||
                         (H <= p && p <= L) || nearEnd;
        double d = 0.0;
        ZOVCrvParam at;
        if (hit) {
          if (!nearest(d, at)) continue;
          if (oDistance == -1.0 || oDistance > d || !regular) {
            oDistance = d;
            found = edge;
            foundCurve = curve;
            foundAt = at;
            regular = true;
          }
        } else if (!regular && ((L - tol <= p && p <= H + tol) || (H - tol <= p && p <= L + tol))) {
          if (!nearest(d, at)) continue;
          if (oDistance == -1.0 || oDistance > d) {
            oDistance = d;
            found = edge;
            foundCurve = curve;
            foundAt = ZOVCrvParam(p - L <= tol ? L : H);
          }
        }
      }
      iFactory->Remove(from);
    }
    if (!found) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp10"));
    oEdge = found;
    oCurve = foundCurve;
    oPoint = iFactory->CreatePointOnCurve(foundAt, oCurve.get());
  }

  // The last crossing of the plane with the edges, in chain order; "PrtFilletInp10" when none.
  void LocatePlaneOn(ZOVGeoFactory* iFactory, ZOVPlane* iPlane, const ZOVListPtrZOVEdge& iEdges,
                     ZOVCurve_var& oCurve, ZOVPointOnCurve_var& oPoint, ZOVEdge_var& oEdge, double& oDistance) {
    oDistance = -1.0;
    ZOVPrtConfigurationHolder configuration(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    ZOVEdge* found = nullptr;
    ZOVCrvParam foundAt;
    for (int i = 1; iFactory && iPlane && i <= iEdges.Size(); ++i) {
      ZOVEdge* edge = iEdges[i];
      ZOVCurve* curve = edge ? edge->GetCurve() : nullptr;
      std::unique_ptr<ZOVIntersectionCrvSur> crossing(
          curve ? ZOVCreateIntersection(iFactory, configuration, curve, iPlane, 1) : nullptr);
      if (!crossing) continue;
      ZOVCrvParam low, high;
      edge->GetVerticesParams(low, high);
      const double L = low.GetParam(), H = high.GetParam();
      crossing->SetLimits(ZOVCrvLimits(L, H), 1);
      ZOVTry { crossing->Run(); }
      ZOVCatch(ZOVError, error) {
        error->Flush();
        continue;
      }
      ZOVEndTry;
      for (int k = 1; k <= crossing->GetNumberOfPoints(); ++k) {
        ZOVCrvParam at;
        ZOVSurParam onPlane;
        if (SUCCEEDED(crossing->GetParams(k, at, onPlane)) && at.GetParam() >= std::min(L, H) &&
            at.GetParam() <= std::max(L, H)) {
          oDistance = 0.0;
          found = edge;
          foundAt = at;
        }
        iFactory->Remove(crossing->GetPoint(k));
      }
    }
    if (!found) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp10"));
    oEdge = found;
    oCurve = found->GetCurve();
    oPoint = iFactory->CreatePointOnCurve(foundAt, oCurve.get());
  }

  double GetDefaultRadius() {
    double radius = ZOVExtremeScaleServices::ScaleTheValue(5.0, GetImpl());
    if (ZOVIShape_var shape = ZOVIShape_var(GetImpl())) shape->GetDoubleAttribute(DefaultName(strRadius), radius);
    return radius;
  }
  void SetDefaultRadius(double iRadius) {
    if (ZOVIShape_var shape = ZOVIShape_var(GetImpl())) shape->SetDoubleAttribute(DefaultName(strRadius), iRadius);
  }
  void NoOperation1() {}
  void NoOperation2() {}
  double GetDefaultRadiusWithMargin() {
    ZOVIPrtEdgeFillet_var self(GetImpl());
    return 1.2 * (self ? self->GetDefaultRadius() : GetDefaultRadius());
  }
  int GetFailureGeometryState(int& oState) { return oState = _failureGeometryState; }
  int SetFailureGeometryState(int* iState) {
    if (iState) _failureGeometryState = *iState;
    return _failureGeometryState;
  }

  ZOVListValZOVISpecObject_var GetRadiusParameters() {
    ZOVListValZOVISpecObject_var found;
    for (const ZOVISpecObject_var& parm : ParameterChildren()) {
      ZOVUnicodeString name = parm ? parm->GetName() : ZOVUnicodeString();
      const int dot = name.SearchSubString(ZOVUnicodeString("."), 0);
      if (dot > 0) name = name.SubString(0, dot);
      if (IsRadiusName(name)) found.Append(parm);
    }
    return found;
  }
  void RemoveRadiusParameters() {
    ZOVIDescendants_var children(GetImpl());
    for (const ZOVISpecObject_var& parm : ParameterChildren())
      if (children && parm && IsRadiusName(parm->GetName())) children->RemoveChild(parm.get());
  }
  ZOVListValZOVISpecObject_var* GetVariableRadiusObjects(ZOVListValZOVISpecObject_var& ioRibbons) {
    auto* points = new ZOVListValZOVISpecObject_var;
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return points;
    for (const ZOVISpecObject_var& ribbon : ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList())) {
      ZOVISpecAttrAccess_var ribbonAccess(ribbon.get());
      if (!ZOVIPrtVarEdgeRibbon_var(ribbon.get()) || !ribbonAccess) continue;
      for (const ZOVISpecObject_var& entry :
           ZOVPrtFilletAttributes::List(ribbonAccess.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList())) {
        points->Append(ZOVIPrtFilletRadius_var(entry.get()) ? entry : ZOVISpecObject_var());
        ioRibbons.Append(ribbon);
      }
    }
    if (points->Size()) points->RemoveDuplicates();
    return points;
  }

  HRESULT FindEdgeOnElement(ZOVBaseUnknown_var iElement, ZOVEdge*& oEdge, ZOVTopData* iTopData) {
    ZOVIGeometricalElement_var geometrical(iElement.get());
    ZOVIMfBRep_var brep(iElement.get());
    ZOVBody_var support(geometrical ? dynamic_cast<ZOVBody*>(geometrical->GetBodyResult().get())
                        : brep      ? brep->GetBRepBody(ZOVISpecObject_var())
                                    : nullptr);
    ZOVISpecObject_var self(GetImpl());
    ZOVIPrtContainer_var container(self ? self->GetFeatContainer().get() : nullptr);
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    ZOVGeoFactory* part = dynamic_cast<ZOVGeoFactory*>(geometric.get());
    ZOVGeoFactory* factory = part ? part->GetTemporaryFactory() : nullptr;
    if (!factory) return 0;
    for (ZOVEdge* edge : FilletedEdges()) {
      ZOVBody_var wire, laid;
      int diagnostic = 301;
      ZOVTry {
        ZOVListPtrZOVCell cells;
        cells.Append(edge);
        ZOVTopCreateDomains domains(factory, iTopData, cells);
        domains.Run();
        wire = domains.GetResult();
        if (wire) {
          ZOVLayDownOperator layDown(factory, iTopData, wire.get(), support.get(), 1);
          diagnostic = layDown.GetDiagnostic();
          layDown.Run();
          diagnostic = layDown.GetDiagnostic();
          laid = layDown.GetResult();
        }
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
      const bool on = (diagnostic == 302 && laid) || diagnostic == 303;
      if (wire) factory->Remove(wire.get(), 1);
      if (on && laid) factory->Remove(laid.get(), 1);
      if (on) {
        edge->AddRef();
        oEdge = edge;
        break;
      }
    }
    return 0;
  }

  int HasDifferingRadiiOnChain(ZOVBody_var iBody) {
    // Every ribbon element read as edges first: an error there leaves the operation.
    if (ZOVIEdgeFillet_var fillet = ZOVIEdgeFillet_var(GetImpl())) {
      std::unique_ptr<ZOVListValZOVISpecObject_var> elements(fillet->GetObjectsToFillet());
      for (int i = 1; elements && i <= elements->Size(); ++i)
        if (const ZOVISpecObject_var& element = (*elements)[i])
          std::unique_ptr<ZOVListValZOVBaseUnknown_var>(element->GetImplementationValue("ZOVEdge"));
    }
    ZOVListValZOVISpecObject_var pointRibbons, supports, points, ribbons;
    std::vector<double> values;
    std::unique_ptr<ZOVListValZOVISpecObject_var> all(GetVariableRadiusObjects(pointRibbons));
    for (int i = 1; i <= all->Size(); ++i) {
      ZOVIPrtFilletRadius_var radius((*all)[i].get());
      ZOVIMfPointOnEdge_var onEdge(radius ? radius->GetVertex().get() : nullptr);
      if (!onEdge) return 0;
      ZOVTry {
        ZOVISpecObject_var support = onEdge->GetEdgeReference();
        const double value = radius->GetRadiusValue();
        supports.Append(support);
        values.push_back(value);
        points.Append((*all)[i]);
        ribbons.Append(i <= pointRibbons.Size() ? pointRibbons[i] : ZOVISpecObject_var());
      }
      ZOVCatch(ZOVError, e) { e->Flush(); }
      ZOVEndTry;
    }
    const int n = points.Size();
    bool noConflict = true, allEqual = true;
    for (int i = 1; i <= n && (noConflict || allEqual); ++i)
      for (int j = i; j <= n && (noConflict || allEqual); ++j) {
        if (!SameSupport(supports[j], supports[i])) continue;
        if (values[j - 1] != values[i - 1]) noConflict = false;
        else if (values[j - 1] != values[0]) allEqual = false;
      }
    if (n == 0 || allEqual || !noConflict) return 0;
    std::vector<int> chain = ChainNumbers(supports, iBody);
    for (int i = 1; i <= n; ++i) {
      const int head = chain[i - 1];
      if (head > 0 && !ZOVPrtFilletAttributes::SameReference(ribbons[i], ribbons[head]) &&
          values[i - 1] != values[head - 1])
        return 1;
    }
    return 0;
  }

  static constexpr const char* kParting = "Parting";
  static constexpr const char* kTrackActivation = "TrackActivation";
  // The part-wide default of an option: "EdgeFillet_" and the option's name.
  static ZOVUnicodeString DefaultName(const char* iOption) {
    return ZOVUnicodeString((std::string(strEdgeFillet) + "_" + iOption).c_str());
  }
  HRESULT DefaultInteger(const char* iOption, int& oValue) {
    ZOVIShape_var shape(GetImpl());
    if (shape) shape->GetIntegerAttribute(DefaultName(iOption), oValue);
    return S_OK;
  }
  // The edges the ribbons fillet (the feature's GetFilletedEdges).
  // The edges of the fillet's input that its ribbons cover, each ribbon by its first element: an edge
  // reference propagated in mode 0, a face reference likewise keeping the sharp edges, an intersection
  // edge resolving by meeting line (under prt_blend_corner) as its initial edge, one resolving by its
  // edges its oriented edges; duplicates removed.
  std::vector<ZOVEdge*> FilletedEdges() {
    std::vector<ZOVEdge*> edges;
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    ZOVBody_var body(inOut ? dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()) : nullptr);
    if (!self || !access || !body) return edges;
    ZOVIPrtContainer_var container(self->GetFeatContainer().get());
    unsigned short level = 0;
    GetFilletModificationLevel(level);
    const int stored = level > 12 ? 1 : 0;
    const bool blendCorner = ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) != 0;
    ZOVPrtConfigurationHolder configuration(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    ZOVRoxJournalList journal;
    ZOVTopData data(configuration, &journal);
    ZOVListPtrZOVEdge all;
    for (const ZOVISpecObject_var& entry :
         ZOVPrtFilletAttributes::List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList())) {
      ZOVIPrtEdgeRibbon_var ribbon(entry.get());
      std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
      ZOVISpecObject_var first = objects && objects->Size() ? (*objects)[1] : ZOVISpecObject_var();
      if (!first) continue;
      ZOVISpecObject_var propagated;
      bool sharpOnly = false;
      if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(first.get())) {
        int mode = 0;
        intersection->GetResolutionMode(mode);
        if ((mode == 1 || mode == 2) && blendCorner) {
          GetIntersectionEdgeInit(intersection, propagated);
        } else if (mode == 0) {
          ZOVPrtFilletAttributes::AppendOrientedEdges(intersection.get(), all);
        }
      } else if (ZOVIMfRedge_var(first.get())) {
        propagated = first;
      } else if (ZOVIMfRsur_var(first.get())) {
        propagated = first;
        sharpOnly = true;
      }
      if (propagated) {
        std::unique_ptr<ZOVListPtrZOVEdge> found;
        ZOVTry { found.reset(GetPropagation(container, propagated, ZOVPrtFilletTangency, body, stored, self)); }
        ZOVCatch(ZOVError, e) { e->Flush(); }
        ZOVEndTry;
        for (int k = 1; found && k <= found->Size(); ++k)
          if (ZOVEdge* e = (*found)[k]; e && (!sharpOnly || SearchForSharpness(e, body.get(), data) == 1)) all.Append(e);
      }
      all.RemoveDuplicates();
    }
    for (ZOVEdge* e : all) edges.push_back(e);
    return edges;
  }
  // Two supports of radius points on one edge: the same intersection result (under the corner
  // switch), or the same B-rep feature.
  static bool SameSupport(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB) {
    if (ZOVIMfIntersectionEdge_var intersection = ZOVIMfIntersectionEdge_var(iA.get()))
      return ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) &&
             IsIntersectionSameResult(intersection, ZOVIMfIntersectionEdge_var(iB.get()), NULL_var);
    ZOVIMfBRepFeature_var brep(iA.get());
    return brep && brep->IsSameAs(iB.get()) != 0;
  }
  // Per support, the position of the first support whose tangent chain in iBody holds one of its cells.
  std::vector<int> ChainNumbers(const ZOVListValZOVISpecObject_var& iSupports, const ZOVBody_var& iBody) {
    const int n = iSupports.Size();
    std::vector<int> chain(n, 0);
    ZOVISpecObject_var self(GetImpl());
    ZOVIPrtContainer_var container(self ? self->GetFeatContainer().get() : nullptr);
    if (n) chain[0] = 1;
    int placed = n ? 1 : 0;
    for (int i = 1; i <= n && placed < n; ++i) {
      std::unique_ptr<ZOVListPtrZOVEdge> edges(
          GetPropagation(container, iSupports[i], ZOVPrtFilletTangency, iBody, Level() > 12 ? 1 : 0, self));
      for (int k = i; k <= n; ++k) {
        ZOVIMfBRepFeature_var brep(iSupports[k].get());
        std::unique_ptr<ZOVListPtrZOVCell> cells(brep && chain[k - 1] == 0 ? brep->GetCells(NULL_var) : nullptr);
        bool on = false;
        for (int c = 1; cells && edges && !on && c <= cells->Size(); ++c)
          for (ZOVEdge* e : *edges) on = on || (e && e->IsSameCell((*cells)[c]));
        // Each decoded cell holds its body.
        for (int c = 1; cells && c <= cells->Size(); ++c)
          if ((*cells)[c]) (*cells)[c]->Release();
        if (on) {
          chain[k - 1] = i;
          ++placed;
        }
      }
    }
    return chain;
  }
  // The knowledge-parameter children (an absent descendants interface throws the null-pointer error).
  ZOVListValZOVISpecObject_var ParameterChildren() {
    ZOVListValZOVISpecObject_var children, parms;
    ZOVIDescendants_var(GetImpl())->GetDirectChildren(nullptr, children);
    for (const ZOVISpecObject_var& child : children)
      if (ZOVIVogParm_var(child.get())) parms.Append(child);
    return parms;
  }
  static bool IsRadiusName(const ZOVUnicodeString& iName) {
    return iName == ZOVUnicodeString(strRadius) || iName == ZOVUnicodeString(strChordalLength);
  }
  // Bits 3 to 5 of "FeatureKeep": fillet type 0, 1, 2.
  static const int kTypeFlags = 8 | 16 | 32;
  int Integer(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    int value = 0;
    if (access && access->HasAttribute(iKey)) access->GetIntegerValue(iKey, value);
    return value;
  }
  int _failureGeometryState = 0;
};

ZOVImplementClass(ZOVPrtEdgeFilletExt, DataExtension, ZOVIPrtEdgeFillet, "EdgeFillet");
ZOVImplementBOA(ZOVIPrtEdgeFillet, ZOVPrtEdgeFilletExt);

ZOVDynFilletRibbon* ZOVPrtCreateVariableDynRibbon(ZOVBaseUnknown* iFeature, const ZOVISpecObject_var& iRibbon,
                                                  ZOVBody* iInputBody, const ZOVListPtrZOVCell& iKeep, bool& oNoRadius,
                                                  int iVariable) {
  oNoRadius = false;
  auto* ext = iFeature ? dynamic_cast<ZOVPrtEdgeFilletExt*>(iFeature->GetExtension(ZOVPrtEdgeFilletExt::MetaObject()))
                       : nullptr;
  if (!ext) return nullptr;
  ZOVListPtrZOVDynFilletRibbon made = ext->VariableDynRibbons(iRibbon, iInputBody, iKeep, oNoRadius, iVariable);
  return made.Size() ? made[1] : nullptr;
}
