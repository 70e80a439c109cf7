// The part container's factory of trims: the "Trim" start-up instantiated, its tool, context and
// face selections written (each face also a child), placed after its first operand.
#include "LifeCycleObject.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMmiInsertionOperation.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtTrimFactory.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtSettingsReaders.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtVolumeOperationPlacement.h"

// CreateTrim works on the container this object extends, read through GetImpl, while
// GetTrimStartUp works on the container it is handed, so the two need not address the same one.
class ZOVPrtTrimFactory : public virtual ZOVIPrtTrimFactory {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var CreateTrim(ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond, ZOVListValZOVISpecObject_var* iRemove,
                                ZOVListValZOVISpecObject_var* iKeep, ZOVListValZOVISpecObject_var* iRemoveByAdjacent,
                                ZOVListValZOVISpecObject_var* iAdjacentForRemove,
                                ZOVListValZOVISpecObject_var* iKeepByAdjacent,
                                ZOVListValZOVISpecObject_var* iAdjacentForKeep) override;

  // The result is null both when the container offers no feature factory and when GetStartUp
  // leaves the variable unset, so a caller tests the returned object and gets no separate error.
  ZOVISpecObject_var GetTrimStartUp(const ZOVBaseUnknown_var& iContainer) override {
    ZOVITeskFeatureFactory_var factory(iContainer.get());
    ZOVISpecObject_var startUp;
    if (factory) factory->GetStartUp(PrtTrim, ZOVPrtCatalog, startUp);
    return startUp;
  }
};

ZOVImplementClass(ZOVPrtTrimFactory, BOAImplementation, ZOVIPrtTrimFactory, "ZOVFeatCont");
ZOVImplementBOA(ZOVIPrtTrimFactory, ZOVPrtTrimFactory);

namespace {

int VolumeOf(const ZOVISpecObject_var& iObject) {
  ZOVIMf3DBehavior2_var behavior(iObject.get());
  return behavior && SUCCEEDED(behavior->IsAVolume()) ? 1 : 0;
}

// Appends every face of the list under the key, each also a child of the trim.
void AppendFaces(const ZOVISpecObject_var& iTrim, ZOVISpecAttrKey* iKey, const ZOVListValZOVISpecObject_var& iFaces) {
  ZOVISpecAttrAccess_var access(iTrim.get());
  ZOVIDescendants_var children(iTrim.get());
  for (int i = 1; access && i <= iFaces.Size(); ++i) {
    if (!iFaces[i]) continue;
    access->SetSpecObject(iKey, iFaces[i], 0);
    // A face can come in twice, for example when AppendPairs uses a face as its own adjacent one.
    // Both attributes then hold it, but the position test (0 for an object that is no child yet)
    // lets it become a child once.
    if (children && ZOVIMfBRep_var(iFaces[i].get()) && children->GetPosition(iFaces[i]) == 0) children->AddChild(iFaces[i]);
  }
}

// The pairs, index by index; a missing adjacent face is the face itself.
void AppendPairs(const ZOVISpecObject_var& iTrim, ZOVISpecAttrKey* iByKey, ZOVISpecAttrKey* iAdjKey,
                 const ZOVListValZOVISpecObject_var* iBy, const ZOVListValZOVISpecObject_var* iAdjacent) {
  if (!iBy || !iAdjacent) return;
  ZOVListValZOVISpecObject_var by, adjacent;
  for (int i = 1; i <= iBy->Size(); ++i) {
    by.Append((*iBy)[i]);
    // With faces F1, F2, F3 and the single adjacent face A1, the local lists become F1, F2, F3 and
    // A1, F2, F3, so they have equal length.
    adjacent.Append(i <= iAdjacent->Size() ? (*iAdjacent)[i] : (*iBy)[i]);
  }
  AppendFaces(iTrim, iByKey, by);
  AppendFaces(iTrim, iAdjKey, adjacent);
}

// The trim after its first operand (at the end of the body when it is one), made current.
void PlaceAfterFirst(const ZOVISpecObject_var& iTrim, const ZOVISpecObject_var& iFirst) {
  ZOVIPrtContainer_var prtContainer(iTrim->GetFeatContainer().get());
  ZOVIPrtManagement_var management(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVIPrtProceduralView_var view(iTrim.get());
  ZOVISpecObject_var reference = iFirst;
  if (ZOVIMechanicalTool_var firstTool = ZOVIMechanicalTool_var(iFirst.get())) {
    // The body is made current before its current feature is read, so the trim is inserted after
    // the feature at which that body stands and not after the body itself.
    if (management) management->SetCurrentFeature(iFirst);
    reference = firstTool->GetCurrentFeature();
  }
  if (view) view->InsertInProceduralView(reference);
  if (management) management->SetCurrentFeature(iTrim);
  ManageVisuStatusOfSecondOperand(iTrim);
}

}  // namespace

ZOVISpecObject_var ZOVPrtTrimFactory::CreateTrim(ZOVISpecObject_var iFirst, ZOVISpecObject_var iSecond,
                                                 ZOVListValZOVISpecObject_var* iRemove, ZOVListValZOVISpecObject_var* iKeep,
                                                 ZOVListValZOVISpecObject_var* iRemoveByAdjacent,
                                                 ZOVListValZOVISpecObject_var* iAdjacentForRemove,
                                                 ZOVListValZOVISpecObject_var* iKeepByAdjacent,
                                                 ZOVListValZOVISpecObject_var* iAdjacentForKeep) {
  ZOVBaseUnknown* container = GetImpl();
  int context = 0;
  if (VolumeOf(iFirst)) {
    // A volume is trimmed by another volume or not at all. The refusal comes before the catalogue
    // is opened or a feature is made, so the null result leaves nothing to undo.
    if (!VolumeOf(iSecond)) return ZOVISpecObject_var();
    context = 4;
  }
  // A feature inside a body stands for that body; a hybrid tool is taken by the trim when the
  // first operand's tool is hybrid too, or in a volume trim.
  ZOVISpecObject_var firstTool = ZOVIMechanicalTool_var(iFirst.get()) ? iFirst : ZOVISpecObject_var();
  // With a feature F in body B as first operand, F offers no tool interface but its father B does,
  // so B decides about the hybrid kind below. F itself stays the reference for the placement.
  if (!firstTool && iFirst && context == 0 && ZOVIMechanicalTool_var(iFirst->GetFather().get()))
    firstTool = iFirst->GetFather();
  bool toolKind = !firstTool || ZOVMecModServices::IsAnHybridTool(firstTool) || context == 4;
  ZOVIPrtFactory_var prtFactory(container);
  if (prtFactory) prtFactory->OpenCatalog();

  // A tool that is the first operand, or whose insertion position is, is dropped.
  ZOVISpecObject_var tool = iSecond;
  ZOVIMechanicalTool_var secondTool(tool.get());
  if (secondTool && (tool.get() == iFirst.get() || (secondTool->GetCurrentFeature() &&
                                                    secondTool->GetCurrentFeature().get() == iFirst.get())))
    tool = nullptr;
  ZOVITeskFeatureFactory_var featureFactory(container);
  ZOVISpecObject_var trim = featureFactory ? featureFactory->InstanciateStartUp(PrtTrim, "") : ZOVISpecObject_var();
  // The insertion operation has not been started yet, so this return has nothing to end. From its
  // start on, the normal road and the catch block both have to end it.
  if (!trim) return trim;
  ZOVIMmiInsertionOperation_var insertion;
  ZOVMmiServicesAccess::CreateMmiInsertionOperation(insertion);
  if (insertion) {
    insertion->Start();
    insertion->SetFeature(trim);
  }
  try {
    ZOVISpecAttrAccess_var access(trim.get());
    if (tool) access->SetSpecObject(ZOVKeySetPym::GetKeyBooleanOperationToolList(), tool, 0);
    access->SetInteger(ZOVKeySetPym::GetKeyBooleanOperationContext(), context);
    // In a volume trim whose first operand has a father for which IsAGS holds, a hybrid tool keeps
    // its own father. The same flag goes to the volume placement below, which then also shows the
    // operation of a hybrid tool.
    bool firstInSet = context == 4 && iFirst && ZOVMecModServices::IsAGS(iFirst->GetFather());
    if (tool && ZOVMecModServices::IsAnHybridTool(tool) && toolKind && !firstInSet) {
      ZOVIMechanicalFeature_var mechanical(tool.get());
      if (mechanical) mechanical->ChangeMechanicalFather(trim);
    }
    ZOVMfAlgoConfigServices::CreateConfigurationData(trim);
    ZOVMecModServices::SetSolidDeactivateWithResult(trim);
    // Context 0 goes straight to PlaceAfterFirst. In context 4 the volume placement is tried
    // first, and a false answer from it leads to the same fallback, so the trim is placed on
    // either road.
    if (context != 4 || !ZOVPrtPlaceVolumeOperation(trim, iFirst, tool, firstInSet)) PlaceAfterFirst(trim, iFirst);

    if (iRemove) AppendFaces(trim, ZOVKeySetPym::GetKeyTrimRemoveFacesList(), *iRemove);
    if (iKeep) AppendFaces(trim, ZOVKeySetPym::GetKeyTrimKeepFacesList(), *iKeep);
    AppendPairs(trim, ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList(),
                ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList(), iRemoveByAdjacent, iAdjacentForRemove);
    AppendPairs(trim, ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList(), ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList(),
                iKeepByAdjacent, iAdjacentForKeep);
    ZOVISpecAttrKey* colorMode = access->GetAttrKey(PrtColorMode);
    // A trim without this attribute is left as it is; otherwise the inheritance setting is copied
    // in once, at creation.
    if (colorMode && access->HasAttribute(colorMode)) {
      int value = 0;
      RetrieveSurfaceColorInheritanceOption(value);
      access->SetInteger(colorMode, value);
    }
  } catch (...) {
    // A trim whose set-up failed does not stay half made in the tree.
    LifeCycleObject_var life(trim.get());
    if (life) life->remove(0);
    // The throw below skips the normal end, so the operation is ended here too. IsStarted keeps
    // End from being called on an operation that is not running.
    if (insertion && insertion->IsStarted()) insertion->End();
    throw;
  }
  if (insertion && insertion->IsStarted()) insertion->End();
  return trim;
}
