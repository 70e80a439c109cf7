// The part container's factory of the boolean operations between bodies (add, remove, intersect,
// assemble): the feature instantiated from "Pym.feat", its tool list, context and colour mode
// written, placed after its first operand in the body (made current), configuration stamped.
#include "LifeCycleObject.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtVolumeOperationPlacement.h"
#include "ZOVSpecTypes.h"

class ZOVPrtBooleanFactory : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVPrtBooleanFactory() = default;
  ~ZOVPrtBooleanFactory() override = default;

  typedef ZOVISpecObject_var SO;
  // The last argument's type picks the overload: a plain 1 is an int and is taken as the context,
  // with the aggregate flag set to 1. To pass a flag, the caller needs an unsigned char; the
  // context is then 0.
  SO CreateAdd(SO iFirst, SO iSecond, int iContext) { return CreateOperation(iFirst, iSecond, iContext, strAdd, 1); }
  SO CreateAdd(SO iFirst, SO iSecond, unsigned char iFlag) { return CreateOperation(iFirst, iSecond, 0, strAdd, iFlag); }
  SO CreateRemove(SO iFirst, SO iSecond, int iContext) { return CreateOperation(iFirst, iSecond, iContext, strRemove, 1); }
  SO CreateRemove(SO iFirst, SO iSecond, unsigned char iFlag) {
    return CreateOperation(iFirst, iSecond, 0, strRemove, iFlag);
  }
  SO CreateIntersect(SO iFirst, SO iSecond, int iContext) {
    return CreateOperation(iFirst, iSecond, iContext, PrtIntersect, 1);
  }
  SO CreateIntersect(SO iFirst, SO iSecond, unsigned char iFlag) {
    return CreateOperation(iFirst, iSecond, 0, PrtIntersect, iFlag);
  }
  SO CreateAssembleOperation(SO iFirst, SO iSecond, int iContext) {
    return CreateOperation(iFirst, iSecond, iContext, strAssemble, 1);
  }
  SO CreateAssembleOperation(SO iFirst, SO iSecond, unsigned char iFlag) {
    return CreateOperation(iFirst, iSecond, 0, strAssemble, iFlag);
  }
  SO GetBooleanOperationStartUp(const ZOVBaseUnknown_var& iContainer) { return StartUp(iContainer, PrtBooleanOperation); }
  SO GetAddStartUp(const ZOVBaseUnknown_var& iContainer) { return StartUp(iContainer, strAdd); }
  SO GetRemoveStartUp(const ZOVBaseUnknown_var& iContainer) { return StartUp(iContainer, strRemove); }
  SO GetIntersectStartUp(const ZOVBaseUnknown_var& iContainer) { return StartUp(iContainer, PrtIntersect); }
  SO GetAssembleStartUp(const ZOVBaseUnknown_var& iContainer) { return StartUp(iContainer, strAssemble); }
  // The volume variants fix the context at 4 and leave the aggregate flag to the caller.
  SO CreateVolumeAdd(SO iFirst, SO iSecond, unsigned char iFlag) { return CreateOperation(iFirst, iSecond, 4, strAdd, iFlag); }
  SO CreateVolumeRemove(SO iFirst, SO iSecond, unsigned char iFlag) {
    return CreateOperation(iFirst, iSecond, 4, strRemove, iFlag);
  }
  SO CreateVolumeIntersect(SO iFirst, SO iSecond, unsigned char iFlag) {
    return CreateOperation(iFirst, iSecond, 4, PrtIntersect, iFlag);
  }

  SO CreateOperation(SO iFirst, SO iSecond, int iContext, const char* iType, unsigned char iAggregate);

 private:
  // Gives an empty object when the container has no feature factory.
  static SO StartUp(const ZOVBaseUnknown_var& iContainer, const char* iType) {
    ZOVITeskFeatureFactory_var factory(iContainer.get());
    SO startUp;
    if (factory) factory->GetStartUp(iType, ZOVPrtCatalog, startUp);
    return startUp;
  }
};

ZOVImplementClass(ZOVPrtBooleanFactory, CodeExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementTIE(ZOVIPrtBooleanFactory, ZOVPrtBooleanFactory);

namespace {

// Ends the insertion operation on every exit.
struct Insertion {
  ZOVIMmiInsertionOperation_var operation;
  // The destructor ends the operation on early returns and exceptions alike; one that is not
  // started is left alone.
  ~Insertion() {
    if (operation && operation->IsStarted()) operation->End();
  }
};

// Any other operation after its first operand (at the end of its body when it is one), made current.
void PlaceOperation(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iFirst, int iContext,
                    const ZOVIPrtPart_var& iPart) {
  ZOVIPrtManagement_var management(iPart.get());
  ZOVIPrtProceduralView_var view(iFeature.get());
  ZOVISpecObject_var reference = iFirst;
  // In context 0 a body given as first operand is replaced by its current feature, so the
  // operation lands after that feature. A body without a current feature stays the reference.
  if (iFirst && ZOVIMechanicalTool_var(iFirst.get()) && iContext == 0) {
    ZOVISpecObject_var position = ZOVIMechanicalTool_var(iFirst.get())->GetCurrentFeature();
    if (position) reference = position;
  }
  // When the reference is still a body, it is made current first and the insertion gets an empty
  // reference, so the place follows from the current feature.
  if (reference && ZOVIMechanicalTool_var(reference.get())) {
    if (management) management->SetCurrentFeature(reference);
    if (view) view->InsertInProceduralView(ZOVISpecObject_var());
  } else if (view) {
    view->InsertInProceduralView(reference);
  }
  // Made current only after the insertion, which relies on the previous current feature when its
  // reference is empty.
  if (management) management->SetCurrentFeature(iFeature);
  ManageVisuStatusOfSecondOperand(iFeature);
}

}  // namespace

// Returns an empty object when both operands are the same or the start-up cannot be instantiated.
// A failed placement is undone and its exception passed on.
ZOVISpecObject_var ZOVPrtBooleanFactory::CreateOperation(SO iFirst, SO iSecond, int iContext, const char* iType,
                                                         unsigned char iAggregate) {
  // The class extends the container, so its implementation object is the container that receives
  // the feature.
  ZOVBaseUnknown* container = GetImpl();
  // A first operand inside a body stands for that body.
  ZOVISpecObject_var first = iFirst;
  ZOVISpecObject_var firstTool = ZOVIMechanicalTool_var(first.get()) ? first : ZOVISpecObject_var();
  if (first && !firstTool) {
    ZOVIMf3DBehavior2_var behavior(first.get());
    // A first operand that reports a volume stands for itself; only the others are looked up
    // through their father.
    if (!behavior || FAILED(behavior->IsAVolume())) {
      ZOVISpecObject_var father = first->GetFather();
      if (father) {
        firstTool = ZOVIMechanicalTool_var(father.get()) ? father : ZOVISpecObject_var();
        // Only context 4 replaces the operand itself. In context 0 a feature inside a body stays
        // the operand, so the operation is placed right after it, while firstTool holds the body
        // for the hybrid test below.
        if (iContext == 4) first = father;
      }
    }
  }
  // Compared after the replacement above: in context 4, a feature of the tool's own body is
  // refused as well. Two empty operands are also equal. Nothing has been created yet, so there is
  // nothing to undo.
  if (first.get() == iSecond.get()) return SO();
  int toolKind = 1;
  // Kind 1 lets a hybrid tool move under the operation. A first body that is not hybrid gives 0 in
  // context 0, and the tool stays where it is; in context 4 it gives 1.
  if (firstTool && !ZOVMecModServices::IsAnHybridTool(firstTool)) toolKind = iContext == 4 ? 1 : 0;

  ZOVIPrtFactory_var prtFactory(container);
  if (prtFactory) prtFactory->OpenCatalog();
  ZOVITeskFeatureFactory_var featureFactory(container);
  SO feature = featureFactory ? featureFactory->InstanciateStartUp(iType, "") : SO();
  if (!feature) return feature;

  // Declared outside the try block, so it ends after the undo steps on failure, and after the
  // configuration is stamped on success.
  Insertion insertion;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(insertion.operation);
  if (insertion.operation) {
    insertion.operation->Start();
    insertion.operation->SetFeature(feature);
  }
  ZOVISpecAttrAccess_var access(feature.get());
  // The start-up may lack these attributes; they are added before the tool and the context are
  // written to them.
  if (!feature->GetAttribute(PrtToolList)) feature->AddAttribute(PrtToolList, tk_list, tk_specobject, sp_IN);
  if (!feature->GetAttribute(PrtContext)) feature->AddAttribute(PrtContext, tk_integer, sp_NEUTRAL);
  if (iSecond) access->SetSpecObject(ZOVKeySetPym::GetKeyBooleanOperationToolList(), iSecond, 0);

  // A hybrid tool body becomes a child of the operation.
  ZOVIPrtContainer_var prtContainer(container);
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVISpecObject_var movedFrom;
  int movedAt = 0;
  if (ZOVIMechanicalTool_var(iSecond.get()) && ZOVMecModServices::IsAnHybridTool(iSecond) && toolKind == 1) {
    bool currentIsSet = iContext == 4 && part && ZOVMecModServices::IsAGS(part->GetCurrentTool());
    // Context 4 moves only a tool that is under the part; contexts 0 and -1 move it without that
    // test, and no other value moves it.
    bool move = (iContext == 4 && IsUnderPart(iSecond)) || iContext == 0 || iContext == -1;
    ZOVISpecObject_var father = iSecond->GetFather();
    // The tool also stays with its father when that is a "ThinPrtCFS", when a volume operation is
    // created while the current tool is a set, or when the flag is anything but 1.
    if (move && father && !father->IsSubTypeOf("ThinPrtCFS") && !currentIsSet && iAggregate == 1) {
      ZOVIDescendants_var children(father.get());
      // The position must be read before the move, since the tool then leaves this father's
      // children. 0 means that no position is known.
      movedAt = children ? children->GetPosition(iSecond) : 0;
      ZOVIMechanicalFeature_var mechanical(iSecond.get());
      // The old father is remembered only after a successful move, so the undo below touches only
      // a tool that was really moved.
      if (mechanical && SUCCEEDED(mechanical->ChangeMechanicalFather(feature))) movedFrom = father;
    }
  }
  // Only 0 and 4 are stored: -1 is written as 0, but iContext itself keeps -1 for the placement.
  access->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), iContext == 4 ? 4 : 0);
  ZOVISpecAttrKey* colorMode = access->GetAttrKey(PrtColorMode);
  if (colorMode && access->HasAttribute(colorMode)) {
    // Stays 0 if the option's reader writes nothing.
    int value = 0;
    RetrieveSurfaceColorInheritanceOption(value);
    access->SetInteger(colorMode, value);
  }

  // Placement: a volume operation where its first operand's context wants it; any other after the
  // first operand (at the end of its body when it is one).
  try {
    // Where no set takes a volume operation, it goes in as any other, rather than out of the tree.
    bool currentIsSet = part && ZOVMecModServices::IsAGS(part->GetCurrentTool());
    // Other contexts skip the volume placement altogether. When that placement gives false,
    // PlaceOperation gets the same first operand with context 4, so a body is used as the
    // reference itself and not replaced by its current feature.
    if (iContext != 4 || !ZOVPrtPlaceVolumeOperation(feature, first, iSecond, currentIsSet))
      PlaceOperation(feature, first, iContext, part);
  } catch (...) {
    // Any failure of the placement undoes the creation: the tool goes back where it was.
    if (movedFrom) {
      ZOVIMechanicalFeature_var mechanical(iSecond.get());
      // The tool is still a child of the operation here, so it goes back before the operation is
      // removed. Its rank is restored after the father, because it counts among that father's
      // children.
      if (mechanical) mechanical->ChangeMechanicalFather(movedFrom);
      ZOVIDescendants_var children(movedFrom.get());
      if (children && movedAt > 0) children->SetPosition(iSecond, movedAt);
    }
    LifeCycleObject_var life(feature.get());
    if (life) life->remove(0);
    throw;
  }
  // Done after the placement, so an operation removed by the undo never gets this far.
  ZOVMfAlgoConfigServices::CreateConfigurationData(feature);
  ZOVMecModServices::SetSolidDeactivateWithResult(feature);
  return feature;
}
