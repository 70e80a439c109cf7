// Transformations following an import feature folded into its positioning.
#include "ZOVPrtTransformationRerouteServices.h"

#include <vector>

#include "ZOVIDescendants.h"
#include "ZOVISpecObject.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVILudAxisToAxis.h"
#include "ZOVILudProceduralView.h"
#include "ZOVILudRotate.h"
#include "ZOVILudSymmetry.h"
#include "ZOVILudTool.h"
#include "ZOVILudTransformationAxis.h"
#include "ZOVILudTranslate.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMfBRep.h"
#include "ZOVIRSur.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIMmiPositioningSet.h"
#include "ZOVIParmPublisher.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVStdVisitor.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVMfBRepReroute.h"
#include "ZOVMmrLinearBodyServices.h"

namespace {
bool IsTransformation(const ZOVISpecObject_var& iFeature) {
  return iFeature && (ZOVILudTranslate_var(iFeature.get()) || ZOVILudRotate_var(iFeature.get()) ||
                      ZOVILudSymmetry_var(iFeature.get()) || ZOVILudAxisToAxis_var(iFeature.get()));
}

ZOVISpecObject_var NextShape(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeFeatureBody_var body(iFeature.get());
  return body ? body->GetNextShape() : ZOVISpecObject_var();
}

// The parameters the feature publishes directly.
ZOVListValZOVIVogParm_var Parameters(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVIVogParm_var parms;
  ZOVIParmPublisher_var publisher(iFeature.get());
  ZOVListValZOVBaseUnknown_var children;
  if (publisher) {
    ZOVStdVisitor* collector = new ZOVStdVisitor(ZOVIVogParm::ClassId(), children, 0);
    ZOVIVisitor* visitor = dynamic_cast<ZOVIVisitor*>(collector->QueryObject(ZOVIVisitor::ClassId()));
    collector->Release();
    if (visitor) {
      publisher->VisitChildren(visitor, 0);
      visitor->Release();
    }
  }
  for (const ZOVBaseUnknown_var& c : children)
    if (ZOVIVogParm_var parm = ZOVIVogParm_var(c.get())) parms.Append(parm);
  return parms;
}
}  // namespace

bool ZOVPrtTransformationRerouteServices::CheckImportFeature(ZOVISpecObject_var& iFeature) {
  ZOVIMmiPositioningSet_var positioning(iFeature.get());
  return positioning && SUCCEEDED(positioning->IsPositioned());
}

bool ZOVPrtTransformationRerouteServices::CheckImportFeatureTransformations(ZOVISpecObject_var& iFeature) {
  if (!iFeature || !CheckImportFeature(iFeature)) return false;
  return IsTransformation(NextShape(iFeature));
}

bool ZOVPrtTransformationRerouteServices::GetTransfoFeatList(ZOVISpecObject_var& iFeature,
                                                             ZOVListValZOVISpecObject_var& oList) {
  oList.RemoveAll();
  for (ZOVISpecObject_var next = NextShape(iFeature); IsTransformation(next); next = NextShape(next)) {
    if (oList.Locate(next)) break;
    oList.Append(next);
  }
  return true;
}

bool ZOVPrtTransformationRerouteServices::RerouteImportFeatureTransformations(ZOVISpecObject_var& iPart,
                                                                              ZOVISpecObject_var& iImport) {
  if (!iImport || !CheckImportFeature(iImport)) return false;
  ZOVListValZOVISpecObject_var run;
  GetTransfoFeatList(iImport, run);
  bool result = run.Size() > 0;
  if (run.Size()) {
    ZOVISpecObject_var last = run[run.Size()];
    if (NextShape(last)) RerouteBreps(iImport, last);
  }
  for (ZOVISpecObject_var& transformation : run) {
    if (RerouteTransfoFeat(iPart, iImport, transformation))
      DeleteTransfoFeat(iImport, transformation);
    else
      result = false;
  }
  run.RemoveAll();
  return result;
}

bool ZOVPrtTransformationRerouteServices::RerouteBreps(ZOVISpecObject_var& iImport,
                                                       ZOVISpecObject_var& iLastTransformation) {
  ZOVListValZOVISpecObject_var impacted;
  ZOVMfBRepReroute::BRepListAnalyseImpact(iLastTransformation.get(), impacted);
  for (const ZOVISpecObject_var& o : impacted) {
    ZOVIMfBRep_var brep(o.get());
    // Face references only.
    ZOVIMfRsur_var face(o.get());
    if (!brep || !face || brep->GetDimension() != 2) continue;
    ZOVListPtrZOVIRSur faces;
    ZOVListPtrZOVIBRepAccess accesses;
    ZOVTry {
      face->ListRSurs(ZOVISpecObject_var(), faces);
      if (ZOVIBRepAccess_var first = faces.Size() ? ZOVIBRepAccess_var(faces[1]) : ZOVIBRepAccess_var())
        first->GetCorrespondingAccesses(iImport, 2, accesses);
      if (accesses.Size()) brep->SetSelection(accesses[1]->GetFeature().get(), accesses[1]->GetCellName());
    }
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    for (ZOVIRSur* f : faces) f->Release();
    for (ZOVIBRepAccess* a : accesses) a->Release();
    faces.RemoveAll();
    accesses.RemoveAll();
  }
  impacted.RemoveAll();
  return true;
}

void ZOVPrtTransformationRerouteServices::RerouteVogRelation(ZOVISpecObject_var& iPart, ZOVISpecObject_var& iSource,
                                                             ZOVISpecObject_var& iCopy) {
  ZOVIVogRelationFactory_var factory(iPart ? iPart->GetFeatContainer().get() : nullptr);
  ZOVListValZOVIVogParm_var sources = Parameters(iSource), copies = Parameters(iCopy);
  // Matched by position only.
  if (sources.Size() != copies.Size()) return;
  for (int i = 1; factory && i <= sources.Size(); ++i) {
    ZOVIVogRelation_var relation = sources[i]->GetRelation();
    if (!relation || !copies[i]) continue;
    ZOVListValZOVIVogParm_var inputs;
    relation->GetInParameters(inputs);
    // The same formula, now valuating the copy's parameter.
    ZOVIVogRelation_var made =
        factory->CreateFormula(relation->GetName(), relation->GetComment(), relation->GetFamily(), copies[i].get(),
                               inputs, relation->GetBody(), iCopy.get(), ZOVVog::True);
    if (!made) continue;
    if (ZOVIVogRelation_var valuating = copies[i]->GetRelation()) valuating->Evaluate();
  }
}

bool ZOVPrtTransformationRerouteServices::RerouteTransfoFeat(ZOVISpecObject_var& iPart, ZOVISpecObject_var& iImport,
                                                             ZOVISpecObject_var& iTransformation) {
  bool result = false;
  ZOVIMmiPositioningSet_var positioning(iImport.get());
  ZOVISpecObject_var set;
  if (!positioning || FAILED(positioning->GetPositioningSet(set)) || !ZOVILudTool_var(set.get())) return false;
  // The set's last axis system: the copies folded in before go after it.
  ZOVIDescendants_var children(set.get());
  ZOVISpecObject_var axis;
  for (int k = children ? children->GetChildrenCount() : 0; k >= 1 && !axis; --k) {
    ZOVISpecObject_var child = children->GetChildAt(k);
    ZOVIMf3DAxisSystem_var axes(child.get());
    ZOVMathPoint origin;
    ZOVMathVector x, y, z;
    if (axes && SUCCEEDED(axes->GetAxes(origin, x, y, z))) axis = child;
    else if (!IsTransformation(child)) break;
  }
  if (!axis) return false;
  ZOVIPrtManagement_var management(iPart.get());
  if (management) management->SetCurrentFeature(set.get());
  if (IsTransformation(iTransformation)) {
    ZOVISpecObject_var copy =
        ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(iTransformation.get(), ZOVUnicodeString(), nullptr);
    if (ZOVILudTransformationAxis_var aim = ZOVILudTransformationAxis_var(copy.get())) aim->SetAxisSystem(axis);
    RerouteVogRelation(iPart, iTransformation, copy);
    if (ZOVILudProceduralView_var view = ZOVILudProceduralView_var(copy.get())) {
      view->InsertInProceduralView(ZOVIDescendants_var(set.get()), 1, ZOVISpecObject_var());
      ZOVTry {
        copy->Update(NULL_var);
        ZOVMmrLinearBodyServices::Insert(copy);
        result = true;
      }
      ZOVCatch(ZOVError, e) {
        // A copy that does not build is taken away: the source stays where it is.
        e->Flush();
        DeleteTransfoFeat(iImport, copy);
        result = false;
      }
      ZOVEndTry;
    }
  }
  if (result) {
    ZOVIGraphicProperties_var graphic(set.get());
    if (graphic && graphic->GetShowState() == 1) {
      graphic->SetShowState(0);
      if (ZOVIMMNotifier_var notifier = ZOVIMMNotifier_var(set.get())) notifier->SendNotification(1);
    }
  }
  return result;
}

bool ZOVPrtTransformationRerouteServices::DeleteTransfoFeat(ZOVISpecObject_var&, ZOVISpecObject_var& iTransformation) {
  if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(iTransformation.get())) view->ExtractFromProceduralView();
  if (iTransformation) {
    ZOVISpecObject_var father = iTransformation->GetFather();
    if (ZOVIDescendants_var children = ZOVIDescendants_var(father.get())) children->RemoveChild(iTransformation.get());
  }
  return true;
}
