// Services of the boolean operations between bodies.
#include "ZOVPrtOperationServices.h"

#include <memory>

#include "ZOVPrtFRecipe.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIDescendants.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIFunctionalSpecification.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMmiLiveStructure.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIRedrawEvent.h"
#include "ZOVIPrtPattern.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVTopology.h"
#include "ZOVIMMNotifier.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalVisu.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtTrimFactory.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVITrim.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtTreeServices.h"
#include "ZOVSoftwareConfiguration.h"

namespace {
// The boolean operations pointing at the object (new list, deleted by the caller).
ZOVListValZOVBaseUnknown_var* OperationsPointingAt(ZOVISpecObject* iObject) {
  return iObject->InverseAttrLink(ZOVIPrtBooleanOperation::MetaObject()->IsA(), nullptr);
}
}  // namespace

namespace {
// The boolean operations that may consume the tool: those pointing at its result-out, else (none,
// or no result-out) those pointing at the tool itself; a new list, deleted by the caller.
ZOVListValZOVBaseUnknown_var* CandidatesFor(const ZOVISpecObject_var& iTool) {
  ZOVListValZOVBaseUnknown_var* candidates = nullptr;
  ZOVISpecAttrAccess_var access(iTool);
  ZOVISpecAttrKey* resultKey = ZOVSpecAttrKeyOf(MaResultOUT);
  // The kind is read only if the attribute exists; tk_unknown makes the next test skip the
  // result-out.
  int kind = access && access->HasAttribute(resultKey) ? access->GetAttrKind(resultKey) : tk_unknown;
  if ((kind == tk_specobject || kind == tk_component) && access->TestAttributeValue(resultKey)) {
    ZOVISpecObject_var result(access->GetObject(resultKey, 0));
    if (result) candidates = OperationsPointingAt(result);
  }
  // The two searches are not merged: one operation found through the result-out is enough to skip
  // the tool's own pointings. An empty list has to be deleted before the pointer is reused,
  // because OperationsPointingAt gives a new one.
  if (!candidates || candidates->Size() == 0) {
    delete candidates;
    candidates = OperationsPointingAt(iTool);
  }
  return candidates;
}

// Pointing at the tool is not proof of consuming it, since the link may come from another
// attribute; the operation has to name this object as its tool.
bool UsesAsTool(const ZOVBaseUnknown_var& iOperation, const ZOVISpecObject_var& iTool) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  return operation && operation->GetTool() == iTool;
}
}  // namespace

// Finds the consumer first by position in the tree, then by links. Much of this code climbs
// through nested bodies by repeating this call on the father of the operation returned.
ZOVISpecObject_var GetBooleanOperationOfSolidTool(const ZOVIMechanicalTool_var& iTool) {
  ZOVISpecObject_var tool(iTool);
  if (!tool) return ZOVISpecObject_var();
  ZOVISpecObject_var father = tool->GetFather();
  // A tool directly under an operation counts as consumed by it, without comparing it with the
  // operation's GetTool.
  if (ZOVIPrtBooleanOperation_var(father)) return father;
  // The list belongs to this function, and the unique_ptr frees it on the early return inside the
  // loop too.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> candidates(CandidatesFor(tool));
  for (int i = 1; candidates && i <= candidates->Size(); ++i)
    if (UsesAsTool((*candidates)[i], tool)) return ZOVISpecObject_var((*candidates)[i].get());
  return ZOVISpecObject_var();
}

// Applies the same two searches as GetBooleanOperationOfSolidTool, but keeps all the matches and
// then filters them by display and activity.
HRESULT GetBooleanOperationsOnSolidTool(const ZOVIMechanicalTool_var& iTool, ZOVListValZOVISpecObject_var& ioOperations) {
  ZOVISpecObject_var tool(iTool);
  if (tool) {
    ZOVISpecObject_var father = tool->GetFather();
    ZOVListValZOVBaseUnknown_var counting;
    if (ZOVIPrtBooleanOperation_var(father)) {
      counting.Append(ZOVBaseUnknown_var(father.get()));
    } else {
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> candidates(CandidatesFor(tool));
      // Walked from the end, so matching candidates op1, op2 and op3 are collected as op3, op2,
      // op1.
      for (int i = candidates ? candidates->Size() : 0; i >= 1; --i)
        if (UsesAsTool((*candidates)[i], tool)) counting.Append((*candidates)[i]);
    }
    for (int i = 1; i <= counting.Size(); ++i) {
      ZOVISpecObject_var operation(counting[i].get());
      ZOVIGraphicProperties_var shown(operation.get());
      ZOVIGraphicProperties_var fatherShown(operation->GetFather().get());
      ZOVIMechanicalProperties_var properties(operation.get());
      // An operation counts when it and its father both have show state 1 and it is active; a
      // missing interface on either side excludes it.
      if (shown && shown->GetShowState() == 1 && fatherShown && fatherShown->GetShowState() == 1 && properties &&
          !properties->IsInactive())
        ioOperations.Append(operation);
    }
  }
  // The test covers the whole list, so entries the caller had already put there also give S_OK.
  return ioOperations.Size() ? S_OK : E_FAIL;
}

// Climbs to the outermost operation that the feature ends up in. For a pad in body B, consumed by
// op in body A: the pad is no tool, B sets oLastTool and leads to op, A becomes oLastTool and has
// no consumer, and the part stops the walk. The result is op with oLastTool A. A feature in an
// unconsumed body is returned itself.
ZOVISpecObject_var GetUltimateSolidToolForBoolean(const ZOVISpecObject_var& iFeature, ZOVISpecObject_var& oLastTool) {
  oLastTool = nullptr;
  ZOVISpecObject_var result = iFeature;
  for (ZOVISpecObject_var current = iFeature; current; current = current->GetFather()) {
    ZOVIMechanicalTool_var tool(current.get());
    if (tool) {
      oLastTool = current;
      ZOVISpecObject_var operation = GetBooleanOperationOfSolidTool(tool);
      // Moving current to the operation makes the next step climb from there, not from the tool's
      // own father, which may already be the part.
      if (operation) result = current = operation;
    } else if (ZOVIPrtPart_var(current.get()) || ZOVMecModServices::IsAnOGS(current)) {
      break;
    }
  }
  return result;
}

// ---------------------------------------------------------------------------------------------
// Polarity

ZOVUnicodeString GetPolarityOf(const ZOVBaseUnknown_var& iObject) {
  ZOVIShapeFeatureProperties_var properties(iObject.get());
  return properties ? properties->GetPolarity() : ZOVUnicodeString();
}

namespace {
ZOVUnicodeString AddOrRemove(const ZOVUnicodeString& iPolarity) {
  // Whatever is not PrtRemove becomes PrtAdd, so both operand functions return one of two values,
  // even for an object without shape properties.
  return iPolarity == PrtRemove ? iPolarity : ZOVUnicodeString(PrtAdd);
}
}  // namespace

// The order of the arguments matters: PrtRemove then PrtAdd gives PolarityRemoveAdd, the reverse
// gives PolarityAddRemove. If either one is neither add nor remove, the result is PolarityNone.
PolarityOfBothOperands GetPolarityOfBothOperands(const ZOVUnicodeString& iFirst, const ZOVUnicodeString& iSecond) {
  bool firstAdd = iFirst == PrtAdd, firstRemove = iFirst == PrtRemove;
  bool secondAdd = iSecond == PrtAdd, secondRemove = iSecond == PrtRemove;
  if (firstAdd && secondAdd) return PolarityAddAdd;
  if (firstRemove && secondAdd) return PolarityRemoveAdd;
  if (firstAdd && secondRemove) return PolarityAddRemove;
  if (firstRemove && secondRemove) return PolarityRemoveRemove;
  return PolarityNone;
}

ZOVUnicodeString GetPolarityOfFirstOperand(const ZOVISpecObject_var& iFeature, bool iPatternRule) {
  ZOVISpecObject_var father = iFeature ? iFeature->GetFather() : ZOVISpecObject_var();
  // A null feature or one without a father raises an error instead of returning a default, so
  // callers must be ready for a throw.
  if (!father) ZOVThrow(new ZOVPrtInternalError("PrtInt5"));
  ZOVUnicodeString polarity = GetPolarityOf(father);
  // The rule is applied to the father, so it takes effect when the feature's grandfather is a
  // pattern; the polarity then comes from the object above that pattern.
  if (iPatternRule) GetPolarityOfFatherOfPatternOfUDF(father, polarity);
  return AddOrRemove(polarity);
}

ZOVUnicodeString GetPolarityOfSecondOperand(const ZOVISpecObject_var& iTool) { return AddOrRemove(GetPolarityOf(iTool)); }

bool CheckPolarity(const ZOVISpecObject_var& iTool) { return iTool && GetPolarityOf(iTool) == PrtRemove; }

// False means that the main body was found but is empty. True also covers the case of no main body
// and the case of no suitable feature, both of which leave oFeature as it was, so a caller has to
// test oFeature as well.
bool RetrieveFirstFeatureInPartBody(const ZOVISpecObject_var& iTool, ZOVISpecObject_var& oFeature) {
  ZOVIMechanicalFeature_var mechanical(iTool.get());
  ZOVIPrtPart_var part(mechanical ? mechanical->GetPart().get() : nullptr);
  ZOVIMechanicalTool_var mainBody(part ? part->GetMainTool().get() : nullptr);
  if (!mainBody) return true;
  ZOVListValZOVISpecObject_var features;
  mainBody->ListShapeFeatures(features);
  if (features.Size() == 0) return false;
  for (int i = 1; i <= features.Size(); ++i) {
    ZOVIMechanicalProperties_var properties(features[i].get());
    // Inactive features and those of polarity PrtNone are passed over, so the result need not be
    // the first in the list.
    if (properties && !properties->IsInactive() && GetPolarityOf(features[i]) != PrtNone) {
      oFeature = features[i];
      break;
    }
  }
  return true;
}

// Decides from the first active feature of the main body that has a polarity, since that feature
// sets what the body starts from. Without such a feature the answer is false.
bool CheckBoolOperandPolarity(const ZOVISpecObject_var& iTool) {
  ZOVISpecObject_var first;
  if (!iTool || !RetrieveFirstFeatureInPartBody(iTool, first) || !first) return false;
  ZOVIPrtBooleanOperation_var operation(first.get());
  // True when that first feature is an operation consuming this very tool, and not another body.
  bool isTool = operation && operation->GetTool().get() == iTool.get();
  ZOVUnicodeString type = first->GetType();
  // A removal in first place is enough by itself; the tool and its polarity are not looked at.
  if (type == strRemove) return true;
  if (type == strAssemble) return isTool && CheckPolarity(iTool);
  if (type == strAdd) {
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(first));
    int level = config ? config->GetModificationLevel(ModifAddID) : 0;
    // An add depends on the modification level as well: 201 with a removing tool of this operation
    // gives true, while another level, or the 0 used without a configuration, gives false.
    return level == 201 && isTool && CheckPolarity(iTool);
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Tree and display

bool IsUnderPart(const ZOVISpecObject_var& iObject) {
  // Only the direct father counts: a body under the part passes, a pad inside that body does not.
  ZOVISpecObject_var father = iObject ? iObject->GetFather() : ZOVISpecObject_var();
  return father && ZOVIPrtPart_var(father.get());
}

void SetShowNoShowForFeature(const ZOVBaseUnknown_var& iFeature, int iValue) {
  ZOVIGraphicProperties_var graphic(iFeature.get());
  ZOVIMMNotifier_var notifier(iFeature.get());
  // Both interfaces are required before anything is written, so the state does not change without
  // its notification.
  if (!graphic || !notifier) return;
  // The value is inverted here: iValue 1 writes state 0 and iValue 0 writes state 1, while the
  // notifier below receives iValue as it came.
  graphic->SetShowState(iValue ? 0 : 1);
  notifier->SendNotification(iValue);
}

// Chooses between acting on the operation and acting on the tool. Operands of different kinds, or
// a functional tool, send the refresh to the operation; otherwise the tool's own display is set to
// 0.
void ManageVisuStatusOfSecondOperand(const ZOVISpecObject_var& iOperation) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation) return;
  ZOVISpecObject_var father = iOperation->GetFather();
  ZOVISpecObject_var tool = operation->GetTool();
  if (!tool) return;
  bool fatherHybrid = ZOVMecModServices::IsAnHybridTool(father) != 0;
  bool toolHybrid = ZOVMecModServices::IsAnHybridTool(tool) != 0;
  // A tool of a functional specification stays shown: its operation is refreshed instead.
  bool functional = !fatherHybrid && !toolHybrid && ZOVIFunctionalSpecification_var(tool->GetFather().get());
  // The inequality holds when exactly one of the two is hybrid. The return keeps the tool's show
  // state untouched in this case.
  if (fatherHybrid != toolHybrid || functional) {
    ZOVIMechanicalTool_var t(tool.get());
    SetShowNoShowForFeature(ZOVBaseUnknown_var(GetBooleanOperationOfSolidTool(t).get()), 1);
    return;
  }
  ZOVIMechanicalVisu_var visu(tool.get());
  if (visu && ZOVMecModServices::IsAMechanicalTool(tool)) visu->SetShowState(0);
}

void RemoveSpecifiedFaces(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey)) return;
  // Removing from the end keeps the remaining positions valid. For a, b, c the removals are 3, 2,
  // 1; going upwards would take a, then c, and leave b.
  for (int i = iAccess->GetListSize(iKey); i >= 1; --i) iAccess->RemovePosition(iKey, i);
}

// ---------------------------------------------------------------------------------------------
// Replacement

ZOVISpecObject_var ReplaceOperation(const ZOVISpecObject_var& iOperation, const ZOVString& iType) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation) return ZOVISpecObject_var();
  ZOVUnicodeString type(iType.ConvertToChar());
  bool trim = type == "TrimOperation";
  // An unknown type name is refused here, before the tree has been changed.
  if (type != "AddOperation" && type != "RemoveOperation" && type != "AssembleOperation" && !trim)
    return ZOVISpecObject_var();
  // Thrown before the first change, so a trim without a first operand body leaves the old
  // operation as it was.
  if (trim && !operation->GetFirstOperandBody()) ZOVThrow(ZOVPrtWithId(new ZOVPrtInputError("PrtInp10"), 0x20001));

  ZOVISpecObject_var father = iOperation->GetFather();
  // If the operation stands in a mechanical tool, the operation itself is the first operand given
  // to the factory; otherwise its father is.
  ZOVISpecObject_var first = ZOVIMechanicalTool_var(father.get()) ? iOperation : father;
  ZOVIBooleanOperation_var boolean(iOperation.get());
  ZOVISpecObject_var tool = boolean ? boolean->GetToolBody() : operation->GetSecondOperand();
  // Takes a hybrid tool out to the part before the operation that may hold it is deleted further
  // down.
  if (tool && ZOVMecModServices::IsAnHybridTool(tool)) {
    ZOVIMechanicalFeature_var mechanical(tool.get());
    if (mechanical) mechanical->ChangeMechanicalFather(mechanical->GetPart());
  }
  // An old trim has its six face lists emptied while it still exists and its attributes can be
  // reached.
  if (ZOVITrim_var(iOperation.get())) {
    ZOVISpecAttrAccess_var access(iOperation.get());
    for (ZOVISpecAttrKey* key :
         {ZOVKeySetPym::GetKeyTrimRemoveFacesList(), ZOVKeySetPym::GetKeyTrimKeepFacesList(),
          ZOVKeySetPym::GetKeyTrimRemoveByAdjacentFacesList(), ZOVKeySetPym::GetKeyTrimAdjacentForRemoveFacesList(),
          ZOVKeySetPym::GetKeyTrimKeepByAdjacentFacesList(), ZOVKeySetPym::GetKeyTrimAdjacentForKeepFacesList()})
      RemoveSpecifiedFaces(access, key);
  }

  ZOVIContainer_var container = iOperation->GetFeatContainer();
  ZOVISpecObject_var made;
  ZOVIPrtTrimFactory_var trims(container.get());
  ZOVListValZOVISpecObject_var noRemove, noKeep;
  // The new trim starts with empty remove and keep lists, so the face choices of an old trim are
  // not carried over.
  if (trim && trims) made = trims->CreateTrim(first, tool, &noRemove, &noKeep, nullptr, nullptr, nullptr, nullptr);
  ZOVIPrtBooleanFactory_var factory(container.get());
  if (factory && type == "AddOperation") made = factory->CreateAdd(first, tool, -1);
  if (factory && type == "RemoveOperation") made = factory->CreateRemove(first, tool, -1);
  if (factory && type == "AssembleOperation") made = factory->CreateAssembleOperation(first, tool, -1);
  // A failed creation leaves before the links are moved and the old operation is deleted.
  if (!made) return made;
  ZOVMecModServices::ValidateInsertInShapeBody(made, iOperation);
  ZOVISpecObject_var old = iOperation;
  // The links have to move before the deletion; afterwards they would refer to a deleted object.
  ReplaceOnPointings(old, made, nullptr);
  ZOVPrtFRecipe::Delete(iOperation);
  // Comes last because it looks up the operation consuming the tool, which by now has to be the
  // new one.
  ManageVisuStatusOfSecondOperand(made);
  return made;
}

// ---------------------------------------------------------------------------------------------
// Further services on operations and the bodies they consume

namespace {
ZOVISpecObject_var FatherOf(const ZOVBaseUnknown_var& iObject) {
  ZOVISpecObject_var spec(iObject.get());
  return spec ? spec->GetFather() : ZOVISpecObject_var();
}

bool IsOperation(const ZOVBaseUnknown_var& iObject) { return iObject && ZOVIPrtBooleanOperation_var(iObject.get()); }

// ZOVIMf3DBehavior2's answer; E_FAIL without the interface.
HRESULT VolumeAnswer(const ZOVBaseUnknown_var& iObject) {
  ZOVIMf3DBehavior2_var behavior(iObject.get());
  return behavior ? behavior->IsAVolume() : E_FAIL;
}

// The master of slave geometry, else the object itself.
ZOVISpecObject_var MasterOrSelf(const ZOVISpecObject_var& iObject) {
  ZOVISlaveGeometry_var slave(iObject.get());
  ZOVISpecObject_var master;
  if (slave && slave->IsSlave(master) && master) return master;
  return iObject;
}

// iWithout lets the caller decide what a missing interface means: IsBooleanOperationMixed passes 0
// to count it as hidden, IsSecondOpDisplayIncorrect passes -1, which equals neither state.
int ShowStateOf(const ZOVBaseUnknown_var& iObject, int iWithout) {
  ZOVIMechanicalVisu_var visu(iObject.get());
  return visu ? visu->GetShowState() : iWithout;
}

void Redraw(const ZOVBaseUnknown_var& iObject) {
  ZOVIRedrawEvent_var redraw(iObject.get());
  if (redraw) redraw->Redraw();
}

// The operation consuming the tool shown again in the tree (SetShowNoShowForFeature with 1).
void RefreshOperationOf(const ZOVISpecObject_var& iTool) {
  ZOVIMechanicalTool_var tool(iTool.get());
  if (tool) SetShowNoShowForFeature(ZOVBaseUnknown_var(GetBooleanOperationOfSolidTool(tool).get()), 1);
}
}  // namespace

void GetPolarityOfFatherOfPatternOfUDF(const ZOVISpecObject_var& iFeature, ZOVUnicodeString& ioPolarity) {
  ZOVISpecObject_var father = FatherOf(ZOVBaseUnknown_var(iFeature.get()));
  // ioPolarity is overwritten only below a pattern, so the caller must fill it beforehand.
  if (father && ZOVIPrtPattern_var(father.get())) ioPolarity = GetPolarityOf(ZOVBaseUnknown_var(father->GetFather().get()));
}

bool IsAggregatedBy(const ZOVISpecObject_var& iObject, const ZOVISpecObject_var& iAncestor) {
  // The walk starts at the father, so an object does not count as aggregated by itself, and the
  // comparison is by pointer.
  for (ZOVISpecObject_var father = FatherOf(ZOVBaseUnknown_var(iObject.get())); father; father = father->GetFather())
    if (father.get() == iAncestor.get()) return true;
  return false;
}

bool IsAnHybridBodyUnderPart(const ZOVISpecObject_var& iTool) {
  if (!iTool || !ZOVMecModServices::IsAnHybridTool(iTool)) return false;
  ZOVIMechanicalFeature_var mechanical(iTool.get());
  ZOVISpecObject_var father = iTool->GetFather();
  // The hybrid tool must be a direct child of the part that it reports; one standing under an
  // operation fails this test.
  return mechanical && father && father.get() == mechanical->GetPart().get();
}

// Asks whether tool B leads to tool A, by identity, by reference, or through the tools of the
// operations directly below B. If B holds an operation whose tool C has A as reference, the first
// call finds no match, goes down to C and returns true from there.
bool CheckReference(const ZOVISpecObject_var& iToolA, const ZOVISpecObject_var& iToolB) {
  if (!iToolB) return false;
  if (iToolA.get() == iToolB.get()) return true;
  ZOVISpecObject_var reference = iToolB->GetReference();
  // Without a reference the search stops here, and the operations below this tool are not visited.
  if (!reference) return false;
  if (reference.get() == iToolA.get()) return true;
  ZOVIDescendants_var descendants(iToolB.get());
  ZOVListValZOVISpecObject_var children;
  if (descendants) descendants->GetDirectChildren(ZOVIPrtBooleanOperation::MetaObject()->IsA(), children);
  for (int i = 1; i <= children.Size(); ++i) {
    ZOVIPrtBooleanOperation_var operation(children[i].get());
    ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
    if (ZOVIMechanicalTool_var(tool.get()) && CheckReference(iToolA, tool)) return true;
  }
  return false;
}

// Climbs to the outermost tool. If iTool is consumed by op1 in B, and B by op2 in A, the first
// pass finds B and its consumer op2, the second finds A, which has none, and A is returned. A tool
// that nothing consumes gives null and leaves oFather alone.
ZOVIBasicTool_var GetMechanicalFatherTool(const ZOVIMechanicalTool_var& iTool, ZOVIMechanicalFeature_var& oFather) {
  ZOVIMechanicalFeature_var operation(GetBooleanOperationOfSolidTool(iTool).get());
  while (operation) {
    // Rewritten on each pass, so oFather can hold the last father reached even when null is
    // returned because that father is no basic tool.
    oFather = ZOVIMechanicalFeature_var(operation->GetMechanicalFather().get());
    ZOVIBasicTool_var father(oFather.get());
    if (!father) return ZOVIBasicTool_var();
    ZOVIMechanicalFeature_var consumer(GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(father.get())).get());
    if (!consumer) return father;
    operation = consumer;
  }
  return ZOVIBasicTool_var();
}

// Appends the operands, replacing slave geometry by its master. A slave whose master is not a
// volume is left out, while an operand that is its own master is taken without a volume test.
HRESULT GetListOfInputFeatures(const ZOVISpecObject_var& iOperation, ZOVListValZOVBaseUnknown_var& ioFeatures) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (operation) {
    for (const ZOVISpecObject_var& operand : {operation->GetFirstOperand(), operation->GetSecondOperand()}) {
      if (!operand) continue;
      ZOVISpecObject_var master = MasterOrSelf(operand);
      if (master.get() == operand.get())
        ioFeatures.Append(ZOVBaseUnknown_var(operand.get()));
      else if (VolumeAnswer(ZOVBaseUnknown_var(master.get())) == S_OK)
        ioFeatures.Append(ZOVBaseUnknown_var(master.get()));
    }
  }
  // Entries that were in the list before the call count too, so S_OK does not prove that one was
  // added.
  return ioFeatures.Size() ? S_OK : E_FAIL;
}

HRESULT RetrieveBodyFromSpec(const ZOVISpecObject_var& iObject, ZOVBody_var& oBody) {
  ZOVIGeometricalElement_var element(iObject.get());
  if (!element) return E_FAIL;
  ZOVTry {
    oBody = ZOVBody_var(element->GetBodyResult().get());
  }
  ZOVCatch(ZOVError, error) {
    error->Flush();
    return E_FAIL;
  }
  ZOVEndTry;
  // S_OK says that the request raised no error; the body can still be null, which is why
  // RetrieveDimensionOfLSFeatureInTool tests both.
  return S_OK;
}

void IsBooleanOperationBetweenTwoVolumes(const ZOVISpecObject_var& iOperation, bool& oFlag) {
  oFlag = false;
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation || operation->GetContext() == 0) return;
  ZOVISpecObject_var first = operation->GetFirstOperand();
  ZOVISpecObject_var master = MasterOrSelf(first);
  // A master replaces the first operand unless it is itself an operation; in that case the slave
  // is the one asked whether it is a volume.
  if (master && !IsOperation(ZOVBaseUnknown_var(master.get()))) first = master;
  // An operand without the behavior interface answers E_FAIL and so counts as no volume.
  oFlag = first && VolumeAnswer(ZOVBaseUnknown_var(first.get())) == S_OK &&
          VolumeAnswer(ZOVBaseUnknown_var(operation->GetSecondOperand().get())) == S_OK;
}

// Uses one test per context: in context 4 the operands must not both be volumes, in context 0 the
// operation must stand in a mechanical tool and consume a volume. Other contexts give false.
void IsBooleanOperationBetweenToolAndVolume(const ZOVISpecObject_var& iOperation, bool& oFlag) {
  oFlag = false;
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation) return;
  int context = operation->GetContext();
  if (context == 4) {
    bool volumes = false;
    IsBooleanOperationBetweenTwoVolumes(iOperation, volumes);
    // In context 4 a volume combined with a non-volume gives volumes false and so a true flag; two
    // volumes give false.
    oFlag = operation->GetFirstOperand() && !volumes;
  } else if (context == 0) {
    oFlag = ZOVIMechanicalTool_var(iOperation->GetFather().get()) &&
            VolumeAnswer(ZOVBaseUnknown_var(operation->GetSecondOperand().get())) == S_OK;
  }
}

// The HRESULT is a yes or no: S_OK marks an operation between a hybrid and a solid, or a set and a
// hybrid, whose tool is in the state tested below. E_FAIL covers a plain no as well as missing
// input.
HRESULT IsBooleanOperationMixed(const ZOVISpecObject_var& iOperation) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation) return E_FAIL;
  ZOVISpecObject_var father = iOperation->GetFather();
  if (!father || ZOVMecModServices::IsAnOGS(father)) return E_FAIL;
  ZOVISpecObject_var tool = operation->GetTool();
  // Hybrid is tested first, then solid, then set, and each result excludes the later ones, so the
  // father gets at most one kind.
  bool fatherHybrid = ZOVMecModServices::IsAnHybridTool(father) != 0;
  bool fatherSolid = !fatherHybrid && ZOVMecModServices::IsAMechanicalTool(father);
  bool fatherSet = !fatherHybrid && !fatherSolid && ZOVMecModServices::IsAGS(father);
  bool toolHybrid = tool && ZOVMecModServices::IsAnHybridTool(tool);
  bool toolSolid = tool && !toolHybrid && ZOVMecModServices::IsAMechanicalTool(tool);
  // For a solid with a hybrid, in either order, the tool has to be hidden; one without a display
  // interface counts as hidden.
  if ((fatherSolid && toolHybrid) || (fatherHybrid && toolSolid))
    return ShowStateOf(ZOVBaseUnknown_var(tool.get()), 0) == 0 ? S_OK : E_FAIL;
  // Here the tool's place decides instead of its display: it must still stand under an operation.
  if (fatherSet && toolHybrid) return IsOperation(ZOVBaseUnknown_var(tool->GetFather().get())) ? S_OK : E_FAIL;
  return E_FAIL;
}

// S_OK means that the display is wrong. The wrong states are the opposite of those written by
// UpgradeBooleanSecondOpDisplay, 0 for a hybrid tool and 1 for a solid one, so the two functions
// must be changed together.
HRESULT IsSecondOpDisplayIncorrect(const ZOVISpecObject_var& iOperation) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation) return E_FAIL;
  ZOVISpecObject_var father = iOperation->GetFather();
  ZOVISpecObject_var tool = operation->GetTool();
  if (!father || !tool) return E_FAIL;
  // The hybrid pair is tested before the general one, and a hybrid tool still under an operation
  // is not reported.
  if (ZOVMecModServices::IsAnHybridTool(father) && ZOVMecModServices::IsAnHybridTool(tool))
    return !IsOperation(ZOVBaseUnknown_var(tool->GetFather().get())) && ShowStateOf(ZOVBaseUnknown_var(tool.get()), -1) == 0
               ? S_OK
               : E_FAIL;
  if (ZOVMecModServices::IsAMechanicalTool(father) && ZOVMecModServices::IsAMechanicalTool(tool))
    return ShowStateOf(ZOVBaseUnknown_var(tool.get()), -1) == 1 ? S_OK : E_FAIL;
  return E_FAIL;
}

HRESULT UpgradeBooleanSecondOpDisplay(const ZOVISpecObject_var& iOperation) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
  ZOVIMechanicalVisu_var visu(tool.get());
  if (visu) {
    // The hybrid test has to come first so that a hybrid tool which is also a mechanical tool gets
    // state 1 and not 0.
    if (ZOVMecModServices::IsAnHybridTool(tool)) {
      visu->SetShowState(1);
      RefreshOperationOf(tool);
    } else if (ZOVMecModServices::IsAMechanicalTool(tool)) {
      visu->SetShowState(0);
    }
  }
  ZOVIMechanicalFeature_var mechanical(tool.get());
  // The redraws follow the state change, first the part and then the operation. They are requested
  // even if the state already had the right value.
  if (mechanical) Redraw(ZOVBaseUnknown_var(mechanical->GetPart().get()));
  Redraw(ZOVBaseUnknown_var(iOperation.get()));
  return S_OK;
}

// Brings a mixed operation to the arrangement with the tool under the part and shown. A tool still
// below an operation is moved out first; one already outside just needs its display corrected.
HRESULT UpgradeMixedBooleanOperation(const ZOVISpecObject_var& iOperation) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
  if (!tool) return S_OK;
  ZOVIMechanicalVisu_var visu(tool.get());
  ZOVIMechanicalFeature_var mechanical(tool.get());
  if (IsOperation(ZOVBaseUnknown_var(tool->GetFather().get()))) {
    if (mechanical) mechanical->ChangeMechanicalFather(mechanical->GetPart());
    if (visu) visu->SetShowState(1);
  } else if (visu) {
    // State 1 is written only over 0, so a tool already shown is not set again, though both
    // redraws are still requested.
    if (visu->GetShowState() == 0) visu->SetShowState(1);
    if (mechanical) Redraw(ZOVBaseUnknown_var(mechanical->GetPart().get()));
    Redraw(ZOVBaseUnknown_var(iOperation.get()));
  }
  // Runs after both branches, so the lookup of the consuming operation sees the tool in its new
  // place.
  if (ZOVIMechanicalTool_var(tool.get())) RefreshOperationOf(tool);
  return S_OK;
}

// ---------------------------------------------------------------------------------------------
// Order of the tools, kinds of tools, live structures

HRESULT CheckIfLinearityIsOk(const ZOVISpecObject_var& iOperation, const ZOVISpecObject_var& iTarget, int iPosition) {
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation) return S_OK;
  ZOVISpecObject_var father = iOperation->GetFather();
  // Other fathers impose no order here, so the operation passes without a check.
  if (!father || (!ZOVMecModServices::IsAnOGS(father) && !ZOVMecModServices::IsAnHybridTool(father))) return S_OK;
  ZOVMmiOrderingServices* ordering = nullptr;
  ZOVMmiImplementServicesAccess::CreateMmiOrderingServices(ordering);
  // The preset means that missing ordering services lead to the same path as a failed check.
  HRESULT check = E_FAIL;
  if (ordering) {
    ZOVISpecObject_var highest = ZOVMecModServices::GetHighestPublicTool(iOperation.get());
    check = ordering->CheckLinearity(highest.get(), 1, 0, 0);
    ordering->Release();
  }
  if (check == S_OK) return S_OK;

  // The tool leaves the operation for the target.
  int context = operation->GetContext();
  ZOVISpecObject_var tool = operation->GetTool();
  if (tool && ZOVMecModServices::IsAnHybridTool(tool)) {
    ZOVIMechanicalFeature_var mechanical(tool.get());
    if (mechanical) mechanical->ChangeMechanicalFather(iTarget.get());
    ZOVIMechanicalVisu_var visu(tool.get());
    if (visu && context == 0) visu->SetShowState(1);
  }
  ZOVIMechanicalTool_var asTool(tool.get());
  if (asTool) {
    ZOVIDescendants_var descendants(iTarget.get());
    // The father was changed above for a hybrid tool; this call gives the tool its position among
    // the target's children.
    if (descendants) descendants->AddChild(tool.get(), iPosition);
    SetShowNoShowForFeature(ZOVBaseUnknown_var(GetBooleanOperationOfSolidTool(asTool).get()), 1);
  }
  // Returned even though the tool has been moved, so the caller learns that the order was not
  // right on entry.
  return E_FAIL;
}

// Tells whether the father and the tool are both mechanical tools and, if so, of one kind. A solid
// with a hybrid gives oBothTools true and oSameType false; context 4 or missing set services give
// false for both.
void IsBooleanOperationBetweenToolsOfSameType(const ZOVISpecObject_var& iOperation, bool& oBothTools,
                                              bool& oSameType) {
  oBothTools = oSameType = false;
  ZOVIPrtBooleanOperation_var operation(iOperation.get());
  if (!operation || operation->GetContext() == 4) return;
  ZOVIMmiSetServices* sets = nullptr;
  ZOVMmiImplementServicesAccess::CreateMmiSetServices(sets);
  if (!sets) return;
  ZOVISpecObject_var father = iOperation->GetFather();
  ZOVISpecObject_var tool = operation->GetTool();
  if (ZOVIMechanicalTool_var(father.get()) && ZOVIMechanicalTool_var(tool.get())) {
    oBothTools = true;
    oSameType = (sets->IsASolidBodyKind(father.get()) == S_OK && sets->IsASolidBodyKind(tool.get()) == S_OK) ||
                (sets->IsAnHybridBodyKind(father.get()) == S_OK && sets->IsAnHybridBodyKind(tool.get()) == S_OK);
  }
  // The returns above happen before the services are obtained, so this single release balances the
  // creation.
  sets->Release();
}

// For a mechanical tool, looks for the first live structure among its direct children and does not
// go deeper; another object is tested itself. On false, oFeature keeps its former value.
bool RetrieveLSFeatureInTool(const ZOVISpecObject_var& iObject, ZOVISpecObject_var& oFeature) {
  if (!iObject) return false;
  if (ZOVIMechanicalTool_var(iObject.get())) {
    ZOVIDescendants_var descendants(iObject.get());
    ZOVListValZOVISpecObject_var children;
    if (descendants) descendants->GetDirectChildren(nullptr, children);
    for (int i = 1; i <= children.Size(); ++i)
      if (ZOVIMmiLiveStructure_var(children[i].get())) {
        oFeature = children[i];
        return true;
      }
    return false;
  }
  if (!ZOVIMmiLiveStructure_var(iObject.get())) return false;
  oFeature = iObject;
  return true;
}

HRESULT RetrieveDimensionOfLSFeatureInTool(const ZOVISpecObject_var& iObject, bool& oDim0, bool& oDim1, bool& oDim2,
                                           bool& oDim3) {
  if (!iObject) return E_FAIL;
  bool* flags[4] = {&oDim0, &oDim1, &oDim2, &oDim3};
  // Cleared before the interface test, so an object that is no live structure gives four false
  // flags, while a null object leaves the flags untouched.
  for (bool* flag : flags) *flag = false;
  ZOVIMmiLiveStructure_var structure(iObject.get());
  if (!structure) return E_FAIL;
  HRESULT rc = E_FAIL;
  for (int dimension = 0; dimension <= 3; ++dimension) {
    ZOVISpecObject_var feature;
    rc = structure->GetFeatureOfDimension(dimension, feature);
    // A flag needs all three: a feature of that dimension, a successful read and a non-null body.
    // If the structure has a surface feature whose body is null, oDim2 stays false.
    ZOVBody_var body;
    *flags[dimension] = SUCCEEDED(rc) && SUCCEEDED(RetrieveBodyFromSpec(feature, body)) && body;
  }
  // rc is overwritten on each pass, so it reports the request for dimension 3; what was found for
  // the other dimensions is in the flags.
  return rc;
}
