// Edges and radius points of the edge ribbons of a variable fillet.
#include <cmath>
#include <memory>
#include <vector>

#include "ZOVClassMacros.h"
#include "LifeCycleObject.h"
#include "ZOVGeoFactory.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtBRepListServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVBRepDecode.h"
#include "ZOVIREdge.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVIDescendants.h"
#include "ZOVGeometry.h"
#include "ZOVILudPoint.h"
#include "ZOVIDimProvider.h"
#include "ZOVIFeaturize.h"
#include "ZOVMfIntersectionEdgeServices.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIMfBRepFactory.h"
#include "ZOVMfPointOnEdge.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtEdgeRibbon.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtFilletRadius.h"
#include "ZOVIPrtVariableEdgeFilletRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"

using ZOVPrtFilletAttributes::InputResult;
using ZOVPrtFilletAttributes::List;
using ZOVPrtFilletAttributes::SameReference;

class ZOVPrtVariableEdgeFilletRibbon : public virtual ZOVIPrtVariableEdgeFilletRibbon {
  ZOVDeclareClass;

 public:
  void AddEdge(const ZOVISpecObject_var& iObject) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!TakesRadii() || !access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyEdgeRibbonObjectList(), iObject.get(), 0);
    if (!iObject || !(ZOVIMfBRep_var(iObject.get()) || ZOVIMfIntersectionEdge_var(iObject.get()))) return;
    ZOVIDescendants_var children(GetImpl());
    if (!children) return;
    ZOVISpecObject_var owner = iObject->GetFather();
    if (!owner) {
      children->AddChild(iObject.get());
      return;
    }
    if (!ZOVIMfPointOnEdge_var(owner.get())) return;
    // The edge of a point on an edge stays that point's: the ribbon holds a featurized copy of it,
    // which decodes in the fillet's input.
    ZOVISpecObject_var copy = FeaturizedCopy(iObject);
    if (!copy) return;
    children->AddChild(copy.get());
    ZOVISpecObject_var self(GetImpl());
    ZOVIShapeInOutAccess_var fillet(self->GetFather().get());
    ZOVISpecAttribute_var input = fillet ? fillet->GetAttributeInOnCurrentContext() : ZOVISpecAttribute_var();
    if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(copy.get()))
      if (input) reference->SetInputAttribute(input);
  }

  void AddRadiusPoint(const ZOVISpecObject_var& iPoint, double iValue, const ZOVPoint_var& iPosition,
                      const ZOVBaseUnknown_var& iEdge, const ZOVISpecObject_var& iLink) {
    if (!TakesRadii()) return;
    if (IsGeometry(iPoint)) AddRadiusOnGeometry(iPoint, iValue, iPosition, iEdge, iLink);
    else if (IsEdgeOfTheBody(iPoint)) AddRadiusPointsOnEdge(iPoint, iValue);
    else AddRadiusAtPoint(iPoint, iValue, iPosition, iEdge);
  }

  int RemoveRadiusPoint(const ZOVISpecObject_var& iPoint) {
    if (!TakesRadii()) return 0;
    ZOVISpecObject_var radius = FindRadius(iPoint);
    if (!radius) return 0;
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self->GetFather();
    int uses = CountRadiusUses(fillet, radius);
    ZOVISpecAttrAccess_var(GetImpl())->RemoveValue(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(), radius.get());
    if (uses == 1) DeleteRadius(radius, iPoint, fillet);
    return 1;
  }

  void AddRadiusAtPoint(const ZOVISpecObject_var& iPoint, double iValue, const ZOVPoint_var& iPosition,
                        const ZOVBaseUnknown_var& iEdge) {
    CheckPlaceIsFree(iPoint, iValue, iPosition, iEdge);
    CreateRadius(iPoint, iValue, ZOVISpecObject_var(), false);
  }

  void AddRadiusOnGeometry(const ZOVISpecObject_var& iPoint, double iValue, const ZOVPoint_var& iPosition,
                           const ZOVBaseUnknown_var& iEdge, const ZOVISpecObject_var& iLink) {
    // An error met while checking the place is held and thrown from here.
    ZOVError* held = nullptr;
    ZOVTry { CheckPlaceIsFree(iPoint, iValue, iPosition, iEdge); }
    ZOVCatch(ZOVError, e) { held = e; }
    ZOVEndTry;
    if (held) ZOVThrow(held);
    CreateRadius(iPoint, iValue, iLink, true);
  }

  void AddRadiusPointsOnEdge(const ZOVISpecObject_var& iEdge, double iValue) {
    if (!TakesRadii() || !iEdge) return;
    ZOVISpecObject_var self(GetImpl());
    ZOVIEdgeFillet_var fillet(self->GetFather().get());
    const int type = fillet ? fillet->GetFilletType() : 1;
    const bool checked = Checked();
    // Type 2: the edge's middle; otherwise its ends, the second one flagged.
    const std::vector<std::pair<double, int>> passes =
        type == 2 ? std::vector<std::pair<double, int>>{{0.5, 1}} : std::vector<std::pair<double, int>>{{0.0, 0}, {1.0, 1}};
    bool clash = false;
    for (const auto& pass : passes) {
      ZOVIMfBRepFactory_var breps(self->GetFeatContainer().get());
      ZOVISpecObject_var point = breps ? breps->CreatePointOnEdge(iEdge, pass.first, ZOVISpecObject_var()) : ZOVISpecObject_var();
      if (!point) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
      bool create = true;
      if (checked) {
        int status = kPointFree;
        ZOVISpecObject_var foundRibbon;
        ZOVIPrtFilletRadius_var found;
        FindRadiusAtPoint(found, point, foundRibbon, &status, ZOVPoint_var(), ZOVBaseUnknown_var(), pass.second);
        // The edge closes on itself, or spans a loop of an older reference: its second end is its first.
        const bool loop = status == kPointOnClosedLoop || (status == kPointOnSeveralEdges && VersionOf(iEdge) < MFBRepVersion_Dun3);
        const bool mine = foundRibbon && SameReference(foundRibbon, self);
        if (found && found->GetRadiusValue() == iValue) create = !(mine || (loop && pass.second));
        else if (found) {
          create = !mine;
          clash = clash || mine;
        } else if (loop && pass.second && type != 2) create = false;
      }
      if (create) CreateRadius(point, iValue, ZOVISpecObject_var(), false, true);
      else if (LifeCycleObject_var life = LifeCycleObject_var(point.get()))
        if (!iEdge->GetFather() || !SameReference(iEdge->GetFather(), point)) life->remove();
    }
    // The other end's radius point stays.
    if (clash) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp5"));
  }

  // What stands at a candidate radius point. The status tells what the candidate's edge reference has
  // become (kPoint*); the result is the first radius object of the fillet's ribbons at the same place,
  // with its ribbon. A point that is no point on an edge stands at iPosition when one is given, with
  // iEdge the edge it lies on; else it is located on the edges the ribbon's first object propagates
  // to in the fillet's input (a point they do not reach raises the locator's input error). iFlag 1 (an
  // edge's second end or middle) counts a reference spanning several edges round a loop as closed even
  // under prt_point_on_closed_loop. A candidate found not valid, or not placed, matches nothing.
  ZOVIPrtFilletRadius_var FindRadiusAtPoint(ZOVIPrtFilletRadius_var& oRadius, const ZOVISpecObject_var& iPoint,
                                            ZOVISpecObject_var& oRibbon, int* oStatus, const ZOVPoint_var& iPosition,
                                            const ZOVBaseUnknown_var& iEdge, int iFlag) {
    int ignored = kPointFree;
    int& status = oStatus ? *oStatus : ignored;
    status = kPointFree;
    oRadius = ZOVIPrtFilletRadius_var();
    oRibbon = ZOVISpecObject_var();
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self ? self->GetFather() : ZOVISpecObject_var();
    ZOVIPrtContainer_var container(fillet ? fillet->GetFeatContainer().get() : nullptr);
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    const ZOVGeoFactory* factory = dynamic_cast<ZOVGeoFactory*>(geometric.get());
    ZOVListValZOVISpecObject_var ribbons = List(ZOVISpecAttrAccess_var(fillet.get()).get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList());
    if (!iPoint || ribbons.Size() == 0) return oRadius;
    if (!factory) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));

    bool valid = true;
    ZOVMathPoint place;
    bool placed = false;
    ZOVPoint_var geo(dynamic_cast<ZOVPoint*>(iPoint->GetImpl()));
    ZOVIMfPointOnEdge_var onEdge(iPoint.get());
    ZOVEdge_var cell(dynamic_cast<ZOVEdge*>(iEdge.get()));
    ZOVISpecObject_var input = InputResult(fillet);
    ZOVISpecObject_var edgeRef = onEdge ? onEdge->GetEdgeReference() : ZOVISpecObject_var();
    if (!onEdge) {
      const bool locate = !iPosition;
      if (iPosition) geo = iPosition;
      else LocateOnPropagation(iPoint, input, geometric, geo, cell);
      if (geo) {
        place = geo->GetMathPoint();
        placed = true;
        // The located point is the search's own.
        if (locate && geo.get() != iPoint->GetImpl() && geo->GetFactory()) geo->GetFactory()->Remove(geo.get());
      }
      if (cell && !IsEdgeValidOn(cell.get(), input)) {
        valid = false;
        status = kPointNotValid;
      }
    } else {
      // The edge reference on the fillet's input, then the point's own place on its edge: one its
      // reference cannot reach tells what the reference spans.
      if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(edgeRef.get()))
        if (!reference->IsValid(input)) {
          valid = false;
          status = kPointNotValid;
        }
      ZOVTry { placed = OwnPlace(onEdge, place); }
      ZOVCatch(ZOVError, e) {
        if (!IsReferenceAccessError(e) && !ZOVPrtSwitch(ZOVSwitch_prt_blend_corner)) ZOVRethrow;
        const bool access = IsReferenceAccessError(e);
        e->Flush();
        placed = false;
        // A reference already found not valid keeps that status.
        if (access && valid) {
          status = LoopStatus(edgeRef, input, iFlag) == kPointOnClosedLoop ? kPointOnClosedLoop : kPointOnSeveralEdges;
          valid = false;
        }
      }
      ZOVEndTry;
      if (valid && edgeRef) {
        const int loop = LoopStatus(edgeRef, input, iFlag);
        ZOVBody_var bodyIn;
        if (ZOVIShapeInOutAccess_var inOut = ZOVIShapeInOutAccess_var(fillet.get()))
          bodyIn = ZOVBody_var(dynamic_cast<ZOVBody*>(inOut->GetBodyInOnCurrentContext().get()));
        if (loop == kPointOnClosedLoop &&
            IsClosedEdge(ZOVIMfBRepFeature_var(edgeRef.get()), bodyIn, ZOVIContainer_var(geometric.get()))) {
          valid = false;
          status = kPointOnClosedLoop;
        } else if (loop == kPointOnSeveralEdges) {
          valid = false;
          status = kPointOnSeveralEdges;
        }
      }
    }
    if (!valid || !placed) return oRadius;

    for (int r = 1; r <= ribbons.Size(); ++r) {
      ZOVListValZOVISpecObject_var radii = List(ZOVISpecAttrAccess_var(ribbons[r].get()).get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
      for (int i = 1; i <= radii.Size(); ++i) {
        ZOVIPrtFilletRadius_var radius(radii[i].get());
        ZOVISpecObject_var at = radius ? radius->GetVertex() : ZOVISpecObject_var();
        if (!at) continue;
        ZOVIMfPointOnEdge_var atOnEdge(at.get());
        ZOVMathPoint other;
        bool otherPlaced = false;
        if (!atOnEdge) {
          // A vertex: where it lies on the ribbon's edges; one that cannot be located is passed over.
          ZOVTry { otherPlaced = Locate(at, ribbons[r], other); }
          ZOVCatch(ZOVError, e) {
            if (!e->IsAKindOf("ZOVReportInternalError") && !e->IsAKindOf("ZOVPrtFilletInputError")) ZOVRethrow;
            e->Flush();
          }
          ZOVEndTry;
        } else {
          // A point on an edge at its own place; against a candidate on an edge, only when the
          // candidate's edge is one of the ribbon's.
          ZOVTry { otherPlaced = (!onEdge || HoldsEdge(ribbons[r], edgeRef)) && OwnPlace(atOnEdge, other); }
          ZOVCatch(ZOVError, e) {
            const bool access = IsReferenceAccessError(e);
            if (!access && !e->IsAKindOf("ZOVReportConnexityError") && !ZOVPrtSwitch(ZOVSwitch_prt_blend_corner))
              ZOVRethrow;
            e->Flush();
            otherPlaced = false;
            // A reference it no longer reaches tells what that reference has become.
            if (access) {
              const int spread = SpreadStatus(atOnEdge->GetEdgeReference(), input);
              if (spread != kPointFree) status = spread;
            }
          }
          ZOVEndTry;
        }
        if (otherPlaced && !factory->ArePointsDistinct(other, place)) {
          oRibbon = ribbons[r];
          oRadius = radius;
          return oRadius;
        }
      }
    }
    return oRadius;
  }

 private:
  enum { kPointFree = 0, kPointOnClosedLoop = 1, kPointNotValid = 2, kPointOnSeveralEdges = 3 };

  bool Checked() {
    ZOVISpecObject_var self(GetImpl());
    ZOVIPrtEdgeFillet_var ext(self ? self->GetFather().get() : nullptr);
    return ext && ext->GetVarFilletValidation() == 1;
  }

  // A new radius object at the point, listed by the ribbon and the fillet, aggregated under the fillet.
  // "PrtFilletInp4" when a radius object stands at the point already, "PrtFilletInp9" on a closed edge
  // or loop, "PrtFilletInp11" for a reference no longer valid, "PrtInt2" for an older reference over
  // several edges; checked while the fillet's validation state is 1.
  void CheckPlaceIsFree(const ZOVISpecObject_var& iPoint, double iValue, const ZOVPoint_var& iPosition,
                        const ZOVBaseUnknown_var& iEdge) {
    if (!Checked()) return;
    int status = kPointFree;
    ZOVISpecObject_var foundRibbon;
    ZOVIPrtFilletRadius_var found;
    FindRadiusAtPoint(found, iPoint, foundRibbon, &status, iPosition, iEdge, 0);
    if (found) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp4"));
    if (status == kPointOnClosedLoop) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp9"));
    if (status == kPointNotValid) ZOVThrow(new ZOVPrtFilletInputError("PrtFilletInp11"));
    if (status == kPointOnSeveralEdges && VersionOf(iPoint) < MFBRepVersion_Dun3)
      ZOVThrow(new ZOVPrtInternalError("PrtInt2"));
  }

  // A B-rep reference to an edge itself (not a vertex, nor a point on an edge).
  static bool IsEdgeOfTheBody(const ZOVISpecObject_var& iPoint) {
    ZOVIMfBRep_var brep(iPoint.get());
    return brep && !ZOVIMfPointOnEdge_var(iPoint.get()) && brep->GetDimension() == 1;
  }

  // A geometric point or plane, rather than a reference to the body's topology.
  static bool IsGeometry(const ZOVISpecObject_var& iPoint) {
    ZOVBaseUnknown* impl = iPoint ? iPoint->GetImpl() : nullptr;
    return impl && (dynamic_cast<ZOVPoint*>(impl) || dynamic_cast<ZOVPlane*>(impl) || ZOVILudPoint_var(iPoint.get()));
  }

  // The edge duplicated as a reference of its own: on the fillet's input as an intersection when
  // corners are blended, else a plain duplicate.
  ZOVISpecObject_var FeaturizedCopy(const ZOVISpecObject_var& iEdge) {
    ZOVIFeaturize_var featurize(iEdge.get());
    if (!featurize) return ZOVISpecObject_var();
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    ZOVISpecObject_var context = inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
    if (ZOVPrtSwitch(ZOVSwitch_prt_blend_corner) && inOut && context) {
      ZOVISpecObject_var copy =
          featurize->Featurize(ZOVBaseUnknown_var(context.get()), MfFeaturizeIntersection | MfDuplicateFeature);
      if (ZOVIMfIntersectionEdge_var edge = ZOVIMfIntersectionEdge_var(copy.get())) edge->SetC1Mode(1);
      if (copy) copy->Update(ZOVBaseUnknown_var());
      return copy;
    }
    return featurize->Featurize(NULL_var, MfDuplicateFeature);
  }

  // A radius object no ribbon lists any more: its point and parameter let go (the parameter's
  // dimension forgotten), then taken out of the fillet.
  void DeleteRadius(const ZOVISpecObject_var& iRadius, const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iFillet) {
    ZOVISpecAttrAccess_var radiusAccess(iRadius.get());
    ZOVIDescendants_var radiusChildren(iRadius.get());
    if (iPoint && radiusAccess)
      if (ZOVIPrtFilletRadius_var radius = ZOVIPrtFilletRadius_var(iRadius.get())) radius->SetVertex(ZOVISpecObject_var());
    ZOVISpecObject_var parameter =
        radiusAccess ? radiusAccess->GetSpecObject(ZOVKeySetPym::GetKeyFilletRadiusRadius()) : ZOVISpecObject_var();
    ZOVISpecObject_var self(GetImpl());
    if (ZOVIDimProvider_var provider = ZOVIDimProvider_var(self->GetFeatContainer().get()))
      provider->RemoveDimension(iFillet, parameter);
    if (parameter) {
      radiusAccess->UnsetAttributeValue(ZOVKeySetPym::GetKeyFilletRadiusRadius());
      if (radiusChildren && radiusChildren->GetPosition(parameter.get()) > 0) radiusChildren->RemoveChild(parameter.get());
    }
    if (ZOVISpecAttrAccess_var filletAccess = ZOVISpecAttrAccess_var(iFillet.get()))
      filletAccess->RemoveValue(ZOVKeySetPym::GetKeyEdgeFilletFilletRadiiSet(), iRadius.get());
    ZOVIDescendants_var children(iFillet.get());
    if (children && children->GetPosition(iRadius.get()) > 0) children->RemoveChild(iRadius.get());
  }

  // The radius object of the point: a point on an edge becomes its child, and so does any other B-rep
  // reference when iOwnReference (a point given as geometry). A point another feature owns stays its own.
  void CreateRadius(const ZOVISpecObject_var& iPoint, double iValue, const ZOVISpecObject_var& iLink,
                    bool iOwnReference, bool iAdoptFirst = false) {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self ? self->GetFather() : ZOVISpecObject_var();
    ZOVIPrtFactory_var factory(self ? self->GetFeatContainer().get() : nullptr);
    ZOVISpecObject_var radius = factory ? factory->CreateFilletRadius() : ZOVISpecObject_var();
    ZOVIPrtFilletRadius_var filletRadius(radius.get());
    ZOVISpecAttrAccess_var access(GetImpl()), filletAccess(fillet.get()), radiusAccess(radius.get());
    if (!filletRadius || !access || !filletAccess || !radiusAccess) ZOVThrow(new ZOVPrtInternalError("PrtInt1"));
    // The radius objects of an edge's ends or middle go under the fillet before they are listed.
    ZOVIDescendants_var children(fillet.get());
    if (iAdoptFirst && children) children->AddChild(radius.get());
    access->SetSpecObject(ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList(), radius.get(), 0);
    filletAccess->SetSpecObject(ZOVKeySetPym::GetKeyEdgeFilletFilletRadiiSet(), radius.get(), 0);
    if (!iAdoptFirst && children) children->AddChild(radius.get());
    filletRadius->SetRadius(iValue, iLink);
    filletRadius->SetVertex(iPoint);
    ZOVIDescendants_var radiusChildren(radius.get());
    const bool owned = ZOVIMfPointOnEdge_var(iPoint.get()) || (iOwnReference && ZOVIMfBRep_var(iPoint.get()));
    if (owned && radiusChildren && !iPoint->GetFather()) radiusChildren->AddChild(iPoint.get());
  }

  // The version of a point on an edge, else of a B-rep reference; the current one for anything else.
  static double VersionOf(const ZOVISpecObject_var& iPoint) {
    double version = MFBRepVersion_Dun3;
    if (ZOVIMfPointOnEdge_var onEdge = ZOVIMfPointOnEdge_var(iPoint.get())) onEdge->GetVersion(version);
    else if (ZOVIMfBRep_var reference = ZOVIMfBRep_var(iPoint.get())) reference->GetVersion(version);
    return version;
  }

  // Where a point lies on the edges the ribbon's first object propagates to in the input result's
  // first body (a propagation error leaves no edge, and the locator its input error): oPoint and oEdge
  // set, or left as they were when the ribbon has no object or the input no body.
  void LocateOnPropagation(const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iInput,
                           const ZOVBaseUnknown_var& iFactory, ZOVPoint_var& oPoint, ZOVEdge_var& oEdge) {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecObject_var fillet = self->GetFather();
    ZOVIPrtEdgeRibbon_var ribbon(self.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    ZOVISpecObject_var first = objects && objects->Size() ? (*objects)[1] : ZOVISpecObject_var();
    if (!first || !iInput) return;
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iInput->GetImplementationValue("ZOVBody"));
    ZOVBody_var body(bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr);
    if (!body) return;
    ZOVIPrtEdgeFillet_var ext(fillet.get());
    unsigned short level = 0;
    if (ext) ext->GetFilletModificationLevel(level);
    const unsigned char propagationLevel = static_cast<unsigned char>(level < 13 ? 13 : level > 255 ? 255 : level);
    std::unique_ptr<ZOVListPtrZOVEdge> propagated;
    ZOVTry {
      propagated.reset(GetPropagation(ZOVIPrtContainer_var(self->GetFeatContainer().get()), first,
                                      ZOVPrtFilletPropagation(0), body, propagationLevel, fillet));
    }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      propagated.reset();
    }
    ZOVEndTry;
    if (!ext) return;
    if (!propagated) propagated.reset(new ZOVListPtrZOVEdge);
    ZOVCurve_var curve;
    ZOVPointOnCurve_var located;
    ZOVEdge_var edge;
    double distance = -1.0;
    ext->LocateLimitOnEdges(iFactory, ZOVBaseUnknown_var(iPoint->GetImpl()), *propagated, curve, located, edge, distance);
    if (located) {
      oPoint = ZOVPoint_var(located.get());
      oEdge = edge;
    }
  }

  // Whether a located edge is still a valid edge of the fillet's input result; a cell not of it is
  // not judged here.
  static bool IsEdgeValidOn(ZOVEdge* iEdge, const ZOVISpecObject_var& iInput) {
    if (!iInput) return true;
    ZOVIBRepAccess_var access;
    ZOVTry { access = ZOVBRepDecode(iEdge, iInput.get()); }
    ZOVCatch(ZOVReportInternalError, e) { e->Flush(); }
    ZOVEndTry;
    ZOVIREdge_var decoded(access.get());
    return !decoded || decoded->IsEdgeValidInContext(iInput, ZOVREdgeDesignated | ZOVREdgeBetweenFaces) != 0;
  }

  // A vertex radius point where it lies on the edges the ribbon's first object propagates to
  // (LocateRadiusPoint); false when the ribbon or the fillet has none.
  bool Locate(const ZOVISpecObject_var& iPoint, const ZOVISpecObject_var& iRibbon, ZOVMathPoint& oPlace) {
    ZOVISpecObject_var self(GetImpl());
    ZOVIEdgeFillet_var fillet(self->GetFather().get());
    ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    ZOVISpecObject_var element = objects && objects->Size() ? (*objects)[1] : ZOVISpecObject_var();
    if (!fillet || !element) return false;
    ZOVPointOnCurve_var located;
    ZOVCurve_var curve;
    fillet->LocateRadiusPoint(iPoint, element, located, curve);
    if (!located) return false;
    oPlace = located->GetMathPoint();
    if (located->GetFactory()) located->GetFactory()->Remove(located.get());
    return true;
  }

  // A point on an edge at its own coordinates.
  static bool OwnPlace(const ZOVIMfPointOnEdge_var& iPoint, ZOVMathPoint& oPlace) {
    ZOVEdge* on = nullptr;
    double parameter = 0.0;
    return iPoint && SUCCEEDED(iPoint->GetPointOnEdge(oPlace, on, parameter));
  }

  // What an edge reference spans on the fillet's input: kPointFree for at most one
  // edge, else kPointOnClosedLoop when the edges close on themselves (at most two of them, or the
  // switch prt_point_on_closed_loop off, or the flag set), else kPointOnSeveralEdges.
  static int LoopStatus(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iInput, int iFlag) {
    ZOVIMfBRep_var reference(iReference.get());
    ZOVListPtrZOVCell cells;
    if (!reference || FAILED(reference->ListCells(iInput, cells))) return kPointFree;
    const int n = cells.Size();
    std::unique_ptr<ZOVListPtrZOVPoint> limits(n > 1 ? GetEdgesLimits(&cells, 0, 0) : nullptr);
    for (ZOVCell* c : cells) c->Release();
    if (n <= 1) return kPointFree;
    const bool closed = limits && limits->Size() == 1 &&
                        (n <= 2 || !ZOVPrtSwitch(ZOVSwitch_prt_point_on_closed_loop) || iFlag != 0);
    return closed ? kPointOnClosedLoop : kPointOnSeveralEdges;
  }

  // The cells of a radius point's edge reference on the fillet's input: kPointOnClosedLoop for several
  // cells with a single limit, kPointOnSeveralEdges for any other, kPointFree without cells (or when
  // the reference cannot be decoded).
  static int SpreadStatus(const ZOVISpecObject_var& iReference, const ZOVISpecObject_var& iInput) {
    ZOVIMfBRep_var reference(iReference.get());
    ZOVListPtrZOVCell cells;
    bool listed = false;
    ZOVTry { listed = reference && !FAILED(reference->ListCells(iInput, cells)); }
    ZOVCatch(ZOVError, e) {
      if (!e->IsAKindOf("ZOVReportInternalError")) ZOVRethrow;
      e->Flush();
    }
    ZOVEndTry;
    const int n = cells.Size();
    if (!listed || n == 0) {
      for (ZOVCell* c : cells) c->Release();
      return kPointFree;
    }
    std::unique_ptr<ZOVListPtrZOVPoint> limits(GetEdgesLimits(&cells, 0, 0));
    for (ZOVCell* c : cells) c->Release();
    return n > 1 && limits && limits->Size() == 1 ? kPointOnClosedLoop : kPointOnSeveralEdges;
  }

  // The failures of reaching a point through its references: the mechanical modeller's internal errors
  // (the decoding's among them) and the topology's input errors.
  static bool IsReferenceAccessError(ZOVError* iError) {
    return iError->IsAKindOf("ZOVMfErrInternalError") || iError->IsAKindOf("ZOVReportInternalError") ||
           iError->IsAKindOf("ZOVBasicTopInputError");
  }

  // Whether one of the ribbon's edge references is the edge reference.
  static bool HoldsEdge(const ZOVISpecObject_var& iRibbon, const ZOVISpecObject_var& iEdge) {
    ZOVIPrtEdgeRibbon_var ribbon(iRibbon.get());
    std::unique_ptr<ZOVListValZOVISpecObject_var> objects(ribbon ? ribbon->GetObjects() : nullptr);
    for (int k = 1; objects && k <= objects->Size(); ++k)
      if (SameReference((*objects)[k], iEdge)) return true;
    return false;
  }

  bool TakesRadii() {
    ZOVIPrtEdgeRibbon_var ribbon(GetImpl());
    int type = ribbon ? ribbon->GetFilletType() : 0;
    return type == 1 || type == 2;
  }
  // The ribbon's radius object at the point, or empty.
  ZOVISpecObject_var FindRadius(const ZOVISpecObject_var& iPoint) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVListValZOVISpecObject_var radii = List(access.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
    for (int i = 1; i <= radii.Size(); ++i) {
      ZOVIPrtFilletRadius_var radius(radii[i].get());
      if (radius && iPoint && SameReference(radius->GetVertex(), iPoint)) return radii[i];
    }
    return ZOVISpecObject_var();
  }
  // How many ribbon lists of the fillet hold the radius object.
  static int CountRadiusUses(const ZOVISpecObject_var& iFillet, const ZOVISpecObject_var& iRadius) {
    ZOVISpecAttrAccess_var access(iFillet.get());
    ZOVListValZOVISpecObject_var ribbons = List(access.get(), ZOVKeySetPym::GetKeyEdgeFilletRibbonList());
    int uses = 0;
    for (int r = 1; r <= ribbons.Size(); ++r) {
      ZOVISpecAttrAccess_var ribbon(ribbons[r].get());
      ZOVListValZOVISpecObject_var radii = List(ribbon.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList());
      for (int i = 1; i <= radii.Size(); ++i) uses += SameReference(radii[i], iRadius) ? 1 : 0;
    }
    return uses;
  }
};

ZOVImplementClass(ZOVPrtVariableEdgeFilletRibbon, BOAImplementation, ZOVIPrtVariableEdgeFilletRibbon, "EdgeRibbon");
ZOVImplementBOA(ZOVIPrtVariableEdgeFilletRibbon, ZOVPrtVariableEdgeFilletRibbon);
