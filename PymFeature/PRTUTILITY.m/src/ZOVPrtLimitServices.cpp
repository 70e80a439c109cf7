// Fillet and draft limit services.
#include "ZOVPrtLimitServices.h"

#include <memory>

#include "ZOVIChamfer.h"
#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIFaceFillet.h"
#include "ZOVIFeaturize.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIREdge.h"
#include "ZOVIPrtFunctionalSpecification.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVITritangentFillet.h"
#include "ZOVBRepDecode.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtEdgePropagationServices.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVTopPropagation.h"

namespace {
ZOVBody_var FirstBodyOf(const ZOVISpecObject_var& iObject) {
  if (!iObject) return NULL_var;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> l(iObject->GetImplementationValue("ZOVBody"));
  if (!l) return NULL_var;
  for (const ZOVBaseUnknown_var& o : *l)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(o.get())) return b;
  return NULL_var;
}

// 1 when the access is an edge whose first cell is sharp in its body.
int AccessIsSharpEdge(ZOVIBRepAccess* iAccess, ZOVTopData& iTopData) {
  if (!iAccess || iAccess->GetDimension() != 1) return 0;
  ZOVListPtrZOVCell cells;
  iAccess->GetCells(cells);
  int sharp = 0;
  if (cells.Size())
    if (ZOVEdge* e = dynamic_cast<ZOVEdge*>(cells[1])) sharp = SearchForSharpness(e, e->GetBody(), iTopData);
  for (ZOVCell* c : cells) c->Release();
  return sharp;
}

void ReleaseAccesses(ZOVListPtrZOVIBRepAccess* iList) {
  if (!iList) return;
  for (ZOVIBRepAccess* a : *iList)
    if (a) a->Release();
  delete iList;
}
}  // namespace

ZOVListPtrZOVCell GetLimitCells(ZOVTopData& iTopData, ZOVIPrtContainer_var iContainer, ZOVIMfRsur* iFaceRef,
                                ZOVListPtrZOVFace& ioFaces, ZOVISpecObject_var iFeature, int iFacePropagation,
                                int iSharpOnly, ZOVBody_var iBody) {
  ZOVListPtrZOVCell result;
  ZOVListPtrZOVFace surfaceFaces;  // one reference each
  ZOVTry {
    ZOVBody_var body = FirstBodyOf(iFeature);
    if (!body) body = iBody;
    if (!body) body = ZOVPrtHybridTopoServices::GetSolid(iContainer);
    if (iFaceRef) {
      ZOVListPtrZOVCell cells;
      iFaceRef->ListCells(iFeature, cells);
      for (ZOVCell* c : cells) {
        if (ZOVFace* f = dynamic_cast<ZOVFace*>(c))
          surfaceFaces.Append(f);
        else
          c->Release();
      }
    }
    if (iFacePropagation == 1 && body) {
      ZOVListPtrZOVCell seeds, propagated;
      for (ZOVFace* f : surfaceFaces) seeds.Append(f);
      ZOVTopPropagateFaces(body, seeds, propagated);
      ioFaces.RemoveAll();
      for (ZOVCell* c : propagated) ioFaces.Append(static_cast<ZOVFace*>(c));
    }
    for (ZOVFace* f : surfaceFaces) ioFaces.Append(f);
    ZOVListPtrZOVCell edges;
    for (ZOVFace* f : ioFaces) {
      ZOVListPtrZOVCell one;
      one.Append(f);
      ZOVTopBoundaryEdges(body, one, edges);
    }
    edges.RemoveDuplicates();
    if (iSharpOnly == 1) {
      for (ZOVCell* e : edges)
        if (SearchForSharpness(static_cast<ZOVEdge*>(e), body, iTopData)) result.Append(e);
    } else {
      result = edges;
    }
  }
  ZOVCatchOthers {
    for (ZOVFace* f : surfaceFaces) f->Release();
    ZOVRethrow;
  }
  for (ZOVFace* f : surfaceFaces) f->Release();
  return result;
}

ZOVListPtrZOVIBRepAccess* GetLimits(ZOVTopData& iTopData, ZOVIPrtContainer_var iContainer, ZOVIMfRsur* iFaceRef,
                                    ZOVListPtrZOVFace& ioFaces, ZOVISpecObject_var iFeature, int iFacePropagation) {
  ZOVListPtrZOVIBRepAccess* result = new ZOVListPtrZOVIBRepAccess;
  ZOVTry {
    ZOVListPtrZOVCell cells =
        GetLimitCells(iTopData, iContainer, iFaceRef, ioFaces, iFeature, iFacePropagation, 0, ZOVBody_var());
    ZOVISpecObject_var scope = iFeature ? iFeature : ZOVPrtHybridTopoServices::GetPartResultOut(iContainer);
    for (ZOVCell* c : cells) {
      ZOVIBRepAccess_var access = ZOVBRepDecodeInScope(c, scope.get(), iContainer.get());
      if (ZOVIREdge_var(access.get()) && AccessIsSharpEdge(access, iTopData)) result->Append(access.Detach());
    }
  }
  ZOVCatchOthers {
    ReleaseAccesses(result);
    ZOVRethrow;
  }
  return result;
}

ZOVListPtrZOVIBRepAccess* GetLimits(ZOVTopData& iTopData, ZOVIPrtContainer_var iContainer, ZOVIMfRsur* iFaceRef,
                                    ZOVISpecObject_var iFeature, int iFacePropagation) {
  ZOVListPtrZOVFace faces;
  return GetLimits(iTopData, iContainer, iFaceRef, faces, iFeature, iFacePropagation);
}

ZOVListValZOVISpecObject_var* GetLimits(ZOVTopData& iTopData, ZOVIMfBRepFeature_var iBRepFeature,
                                        ZOVISpecObject_var iFeature, ZOVListPtrZOVFace& ioFaces,
                                        ZOVISpecObject_var iScopeFeature, int iFacePropagation) {
  ZOVListValZOVISpecObject_var* result = new ZOVListValZOVISpecObject_var;
  ZOVIPrtContainer_var container;
  if (iFeature) container = ZOVIPrtContainer_var(iFeature->GetFeatContainer());
  ZOVIMfRsur_var faceRef(iBRepFeature);
  ZOVISpecObject_var scope = iScopeFeature;
  if (!scope && iFeature && !ZOVIShapeInOutAccess_var(iFeature) && !ZOVIShapeFeatureBody_var(iFeature)) scope = iFeature;
  ZOVListPtrZOVIBRepAccess* accesses = nullptr;
  ZOVTry { accesses = GetLimits(iTopData, container, faceRef.get(), ioFaces, scope, iFacePropagation); }
  ZOVCatchOthers {
    delete result;
    ZOVRethrow;
  }
  ZOVBaseUnknown_var context;
  if (ZOVIShapeInOutAccess_var io = ZOVIShapeInOutAccess_var(iFeature)) context = io->GetAttributeInOnCurrentContext();
  ZOVIChamfer_var chamfer(iFeature);
  int chamferContext = 0;
  if (chamfer) chamfer->GetChamferContext(chamferContext);
  if (chamfer && (chamferContext == 1 || chamferContext == 4)) {
    ZOVISpecObject_var support;
    chamfer->GetChamferSupport(support);
    context = support;
  }
  ZOVListPtrZOVIBRepAccess remembered;
  for (ZOVIBRepAccess* a : *accesses) {
    if (a) remembered.Append(a);
    if (!ZOVIREdge_var(a)) continue;
    ZOVIFeaturize_var featurize(a);
    result->Append(featurize ? featurize->Featurize(context, MfTemporaryBody) : ZOVISpecObject_var());
  }
  // The accesses let go of the temporary references: the result holds them.
  if (ZOVIMfBrepContainer_var brep = ZOVMfBRepServices::GetBRepContainer(iFeature))
    ZOVMfBRepServices::RazAllImpactedSelObjects(brep, remembered);
  ReleaseAccesses(accesses);
  return result;
}

ZOVListValZOVISpecObject_var* GetLimits(ZOVTopData& iTopData, ZOVIMfBRepFeature_var iBRepFeature,
                                        ZOVISpecObject_var iFeature, ZOVISpecObject_var iScopeFeature,
                                        int iFacePropagation) {
  ZOVListPtrZOVFace faces;
  return GetLimits(iTopData, iBRepFeature, iFeature, faces, iScopeFeature, iFacePropagation);
}

void CheckSameBodyAndLinearity(ZOVISpecObject_var& iFillet, ZOVListValZOVISpecObject_var& ioNotInBody,
                               ZOVListValZOVISpecObject_var& ioAfterFillet) {
  if (!iFillet) return;
  ZOVISpecObject_var filletBody = iFillet->GetFather();
  ZOVIEdgeFillet_var fillet(iFillet);
  ZOVISpecObject_var firstEdge = fillet ? fillet->GetFirstEdge() : ZOVISpecObject_var();
  ZOVIMfIntersectionEdge_var inter(firstEdge);
  ZOVListValZOVISpecObject_var operands;
  if (inter) {
    inter->GetFirstOperands(operands);
    inter->GetSecondOperands(operands);
  }
  for (const ZOVISpecObject_var& operand : operands) {
    if (!operand || ZOVIPrtFunctionalSpecification_var(operand)) continue;
    ZOVISpecObject_var boolean;
    ZOVISpecObject_var father = operand->GetFather();
    while (father) {
      if (father == filletBody) {
        ZOVIDescendants_var children(father);
        if (!children) break;
        // The operand itself when it lies in the fillet's body, else the operation that brought it.
        ZOVISpecObject_var inBody = boolean ? boolean : operand;
        if (children->GetPosition(iFillet) < children->GetPosition(inBody)) ioAfterFillet.Append(operand);
        break;
      }
      ZOVISpecObject_var op = GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(father));
      if (!op) {
        ioNotInBody.Append(operand);
        break;
      }
      boolean = op;
      father = op->GetFather();
    }
  }
}

int IsLimitingElementValid(ZOVISpecObject_var iFillet, ZOVISpecObject_var iLimitingElement) {
  if (!iFillet || !iLimitingElement) return 0;
  ZOVISpecObject_var support;
  auto featureOf = [](const ZOVISpecObject_var& iRef) {
    ZOVIMfBRep_var brep(iRef);
    return brep ? brep->GetSelectingFeature() : ZOVISpecObject_var();
  };
  if (iFillet->IsSubTypeOf("EdgeFillet")) {
    if (ZOVIEdgeFillet_var f = ZOVIEdgeFillet_var(iFillet)) support = featureOf(f->GetFirstEdge());
  } else if (iFillet->IsSubTypeOf("FaceFillet")) {
    if (ZOVIFaceFillet_var f = ZOVIFaceFillet_var(iFillet)) {
      ZOVISpecObject_var s1, s2;
      f->GetSupports(s1, s2);
      support = featureOf(s1 ? s1 : s2);
    }
  } else if (iFillet->IsSubTypeOf("TritangentFillet")) {
    if (ZOVITritangentFillet_var f = ZOVITritangentFillet_var(iFillet)) {
      ZOVISpecObject_var s1, s2, s3;
      f->GetSupports(s1, s2, s3);
      support = featureOf(s1 ? s1 : s2 ? s2 : s3);
    }
  }
  if (!support) {
    if (ZOVIShapeInOutAccess_var io = ZOVIShapeInOutAccess_var(iFillet)) support = io->GetFeatureInOnCurrentContext();
    ZOVISlaveGeometry_var slave(support);
    ZOVISpecObject_var master;
    if (slave && slave->IsSlave(master) && master) support = master;
  }
  return support && support == iLimitingElement ? 1 : 0;
}

ZOVBody_var GetSolid(ZOVIPrtContainer_var iContainer) { return ZOVPrtHybridTopoServices::GetSolid(iContainer); }
ZOVISpecObject_var GetPartResultOut(ZOVIPrtContainer_var iContainer) {
  return ZOVPrtHybridTopoServices::GetPartResultOut(iContainer);
}
ZOVISpecObject_var GetFeatureResultOut(ZOVISpecObject_var iFeature) {
  return ZOVPrtHybridTopoServices::GetFeatureResultOut(iFeature);
}
ZOVListPtrZOVPoint* GetEdgesLimits(ZOVListPtrZOVCell* iCells, int iOption1, int iOption2) {
  return ZOVPrtHybridTopoServices::GetEdgesLimits(iCells, iOption1, iOption2);
}
ZOVListPtrZOVPoint* GetEdgesLimits(ZOVListPtrZOVCell* iCells, ZOVListPtrZOVEdge& oEdges, int iFlag,
                                   ZOVIPrtContainer_var iContainer, int iOption1, int iOption2) {
  return ZOVPrtHybridTopoServices::GetEdgesLimits(iCells, oEdges, iFlag, iContainer, iOption1, iOption2);
}
ZOVListPtrZOVPoint* GetSALimits(ZOVListPtrZOVEdge* iEdges, ZOVListPtrZOVPoint* iPoints, int iOption1, int iOption2) {
  ZOVListPtrZOVEdge none;
  ZOVTry { return ZOVPrtHybridTopoServices::GetSALimits(iEdges, iPoints, none, 0, iOption1, iOption2); }
  ZOVCatchOthers { ZOVRethrow; }
}
ZOVListPtrZOVPoint* GetSALimits(ZOVListPtrZOVEdge* iEdges, ZOVListPtrZOVPoint* iPoints, ZOVListPtrZOVEdge& oEdges,
                                int iFlag, int iOption1, int iOption2) {
  return ZOVPrtHybridTopoServices::GetSALimits(iEdges, iPoints, oEdges, iFlag, iOption1, iOption2);
}

unsigned char IsBrepSharp(ZOVIBRepAccess_var iAccess, ZOVISpecObject_var iFeature, ZOVIContainer_var iContainer,
                          ZOVTopData& iTopData) {
  if (!iAccess) return 0;
  if (iAccess->GetDimension() == 1) return AccessIsSharpEdge(iAccess, iTopData) ? 1 : 0;
  if (iAccess->GetDimension() != 2) return 0;
  unsigned char sharp = 0;
  ZOVListPtrZOVCell cells;
  ZOVTry {
    iAccess->GetCells(cells);
    ZOVListPtrZOVFace faces;
    ZOVBody_var body;
    for (ZOVCell* c : cells)
      if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) {
        faces.Append(f);
        if (!body) body = f->GetBody();
      }
    // The access stands for the face reference: its faces are propagated here.
    ZOVListPtrZOVCell seeds, propagated;
    for (ZOVFace* f : faces) seeds.Append(f);
    ZOVTopPropagateFaces(body, seeds, propagated);
    faces.RemoveAll();
    for (ZOVCell* c : propagated) faces.Append(static_cast<ZOVFace*>(c));
    ZOVListPtrZOVCell limits =
        GetLimitCells(iTopData, ZOVIPrtContainer_var(iContainer), nullptr, faces, iFeature, 0, 1, body);
    sharp = limits.Size() > 0 ? 1 : 0;
  }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVCatchOthers {}
  for (ZOVCell* c : cells) c->Release();
  return sharp;
}
