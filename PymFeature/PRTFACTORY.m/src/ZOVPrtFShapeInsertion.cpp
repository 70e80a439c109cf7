/*
 * Puts a new shape feature in the right place among its neighbours, based on the part's current
 * feature and the element it works on. Context 0 goes to the procedural view; other contexts add
 * the feature to a set or body, fill in its input and may make it current. Positions are read from
 * the current feature, so that the new one lands just after it.
 */
#include "ZOVPrtFShapeInsertion.h"

#include "ZOVGmoInsertProceduralView.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecAttribute.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtSetServices.h"

// The return value is 0 on each path, so it tells the caller nothing about whether the feature was
// inserted.
int ZOVPrtFShapeInsertion::InsertShapeFeature(const ZOVISpecObject_var& iElement, const ZOVISpecObject_var& iFeature,
                                              int iContext) {
  if (!iFeature) return 0;
  ZOVIContainer_var container = iFeature->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  // What the user works in.
  ZOVISpecObject_var current = part ? part->GetCurrentFeature() : ZOVISpecObject_var();
  ZOVIPrtManagement_var management(part.get());

  if (iContext == 0) {
    if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(iFeature.get()))
      view->InsertInProceduralView(ZOVISpecObject_var());
    return 0;
  }

  // Without an element there is no input to fill in: the feature joins the current tool, and is
  // ordered and made current only if that tool is of kind 1 or a hybrid body.
  if (!iElement) {
    ZOVISpecObject_var tool = ZOVPrtSetServices::AsSet(part ? part->GetCurrentTool() : ZOVISpecObject_var());
    ZOVIDescendants_var children(tool.get());
    if (!children) return 0;
    const bool chained = ZOVPrtSetServices::KindOf(tool) == 1 || ZOVPrtSetServices::IsHybridBody(tool);
    children->AddChild(iFeature.get());
    if (!chained) return 0;
    const int p = ZOVPrtSetServices::AsSet(current) ? children->GetChildrenCount()
                                                    : (current ? children->GetPosition(current.get()) : 0);
    if (p) children->SetPosition(iFeature.get(), p + 1);
    if (management) management->SetCurrentFeature(iFeature.get());
    return 0;
  }

  // The destination set.
  ZOVISpecObject_var set = ZOVPrtSetServices::AsSet(current);
  if (!set && current) set = ZOVPrtSetServices::AsSet(current->GetFather());
  if (!set) set = ZOVPrtSetServices::AsSet(iElement->GetFather());
  if (!set) {
    set = ZOVGmoInsertProceduralView::CreateLudTool(container.get(), 0, ZOVUnicodeString(), 0);
    if (set && part) part->SetCurrentFeature(set.get());
  }
  // A private tool is not used as the destination; its father is taken if that is a set.
  if (set && ZOVMecModServices::IsPrivateLudTool(set.get())) set = ZOVPrtSetServices::AsSet(set->GetFather());
  // Kind 1 is the starting value, so when no set is found and the element's father is used, the
  // feature still becomes current.
  int kind = 1, p = 0;
  bool hybrid = false;
  if (set) {
    kind = ZOVPrtSetServices::KindOf(set);
    hybrid = ZOVPrtSetServices::IsHybridBody(set);
    ZOVIDescendants_var children(set.get());
    // Read before the feature is added. If the current feature is at position 3 of 5, the new one
    // is appended and then moved to 4; a p of 0 leaves it where AddChild put it.
    if ((kind == 1 || hybrid) && children && current) p = children->GetPosition(current.get());
  }
  ZOVISpecObject_var destination = set ? set : iElement->GetFather();

  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  ZOVISpecAttribute_var input = inOut ? inOut->GetAttributeInOnCurrentContext() : ZOVISpecAttribute_var();
  // An input that already has a value is kept.
  if (input && !input->HasValue()) {
    // The element enters by its result, as the feature before a feature in a body does.
    ZOVIShapeInOutAccess_var elementInOut(iElement.get());
    ZOVISpecObject_var result = elementInOut ? elementInOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
    // An element without a result of its own in this context is used directly.
    input->SetSpecObject(result ? result.get() : iElement.get());
  }

  ZOVIDescendants_var children(destination.get());
  if (!children) return 0;
  children->AddChild(iFeature.get());
  if (kind == 1 || hybrid) {
    if (p) children->SetPosition(iFeature.get(), p + 1);
    if (management) management->SetCurrentFeature(iFeature.get());
  }
  return 0;
}
