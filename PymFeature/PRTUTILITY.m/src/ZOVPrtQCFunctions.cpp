// Evaluation entries of the quality-check functions of "PrtQCPackage".
#include "ZOVPrtQCFunctions.h"

#include <memory>

#include "ZOVI2DProfile.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVILudFeatureType.h"
#include "ZOVILudLine.h"
#include "ZOVILudPlane.h"
#include "ZOVILudPoint.h"
#include "ZOVIMfPoint.h"
#include "ZOVINavigateObject.h"
#include "ZOVIOffset.h"
#include "ZOVIDraft.h"
#include "ZOVIPrtDraft.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISketch.h"
#include "ZOVISpecVisible.h"
#include "ZOVVebbProjection.h"
#include "ZOVFrmEditor.h"
#include "ZOVIBuildPath.h"
#include "ZOVIChamfer.h"
#include "ZOVIDescendants.h"
#include "ZOVIEdgeFillet.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfBiDimResult.h"
#include "ZOVIMfMonoDimResult.h"
#include "ZOVIMfTriDimResult.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVIParentChildrenList.h"
#include "ZOVIShell.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMecModServices.h"
#include "ZOVSpecObject.h"

namespace {

// The feature a Feature argument stands for: the parameter's value object, its object, as a spec
// object; empty at any missing link.
ZOVISpecObject_var FeatureArgument(const ZOVListValZOVBaseUnknown_var& iArguments, int iPosition) {
  // Positions are 1-based like the list itself, so 0 and Size() + 1 both give an empty handle.
  // This check lets callers ask for an argument without testing the count first.
  if (iPosition < 1 || iPosition > iArguments.Size()) return NULL_var;
  ZOVIVogParm_var parm(iArguments[iPosition].get());
  // Each link is tested before the next is followed, so a parameter without a value object, or a
  // value that holds no object, ends as an empty feature instead of a null call.
  ZOVIVogValue_var value = parm ? parm->GetValueObject() : ZOVIVogValue_var();
  ZOVBaseUnknown_var object = value ? value->GetObject() : ZOVBaseUnknown_var();
  return ZOVISpecObject_var(object.get());
}

// Unlike FeatureArgument, this does not check the position, so the caller must have tested the
// argument count first, as ZOVPrtQCGetParentQCC does. A missing parameter or an unreadable value
// counts as false, and any non-zero integer as true.
bool BooleanArgument(const ZOVListValZOVBaseUnknown_var& iArguments, int iPosition) {
  ZOVIVogParm_var parm(iArguments[iPosition].get());
  int v = 0;
  return parm && SUCCEEDED(parm->GetValueAsInteger(v)) && v != 0;
}

// The one feature of a single-argument call, or empty for another count.
ZOVISpecObject_var OnlyFeature(const ZOVListValZOVBaseUnknown_var& iArguments) {
  // A wrong argument count becomes an empty feature here, so the entries built on this helper meet
  // it in the same way as an argument that holds no feature.
  return iArguments.Size() == 1 ? FeatureArgument(iArguments, 1) : ZOVISpecObject_var();
}

// Integers and booleans reach the result parameter as real numbers, through the same Valuate
// overload as Real. A count of 4 is stored as 4.0 and true as 1.0.
void Integer(ZOVIVogParm* oResult, int iValue) { oResult->Valuate(static_cast<double>(iValue)); }
void Boolean(ZOVIVogParm* oResult, bool iValue) { oResult->Valuate(iValue ? 1.0 : 0.0); }
void Real(ZOVIVogParm* oResult, double iValue) { oResult->Valuate(iValue); }
void Text(ZOVIVogParm* oResult, const ZOVUnicodeString& iValue) { oResult->Valuate(iValue); }

// A List result: a volatile list "oListOfChildren" of the spec objects collected; no object for an
// empty collection or without factory.
void ListResult(ZOVIVogParm* oResult, const ZOVListValZOVISpecObject_var& iCollected) {
  ZOVIVogParmFactory* factory = ZOVVogGlobalFunctions::GetVolatileFactory();
  ZOVIVogList_var list;
  // The list is created only when there is something to put in it. Empty entries of the collection
  // are skipped while filling, so the list can still end up empty.
  if (factory && iCollected.Size()) {
    list = factory->CreateList("oListOfChildren");
    for (int i = 1; list && i <= iCollected.Size(); ++i)
      if (iCollected[i]) list->Add(iCollected[i].get());
  }
  // The size is tested again because the collection may have held nothing but empty entries. The
  // result then gets a null object, not an empty list, and a consumer must expect that.
  oResult->ValuateObject(list && list->Size() ? list.get() : nullptr);
}

// Children in the tree's navigation, depth first: each child, then its own descendants.
void CollectDescendants(ZOVBaseUnknown* iObject, ZOVListValZOVISpecObject_var& ioList) {
  ZOVINavigateObject_var node(iObject);
  // The list returned by GetChildren is owned here, and the unique_ptr deletes it at each level of
  // the recursion.
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> children(node ? node->GetChildren() : nullptr);
  for (int i = 1; children && i <= children->Size(); ++i) {
    ZOVISpecObject_var child((*children)[i].get());
    if (!child) continue;
    // Appending before descending gives parent-first order: for A with child A1, followed by B,
    // the list reads A, A1, B. No visited check is made, so the navigation must be free of loops.
    ioList.Append(child);
    CollectDescendants(child.get(), ioList);
  }
}

// Dimension of an element: 3, 2, 1, 0 by its result kind, else its B-rep dimension, else -1.
short DimensionOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return -1;
  // The result kinds are asked from the highest dimension down, so an object answering to several
  // of them gets the largest one. The B-rep dimension is used only when no result kind matches.
  if (ZOVIMfTriDimResult_var(iObject)) return 3;
  if (ZOVIMfBiDimResult_var(iObject)) return 2;
  if (ZOVIMfMonoDimResult_var(iObject)) return 1;
  if (ZOVIMfZeroDimResult_var(iObject)) return 0;
  if (ZOVIMfBRep_var brep = iObject) return static_cast<short>(brep->GetDimension());
  return -1;
}

// 1 when the feature comes after its parent along the current editor's active path: in the owner
// they share, or after the parent's owner in the owner of that one; 0 otherwise or without paths.
int ComesAfterItsParent(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iParent) {
  ZOVFrmEditor* editor = ZOVFrmEditor::GetCurrentEditor();
  if (!editor) return 0;
  // Both paths are extracted against the same active object, which makes the owners found below
  // comparable.
  ZOVPathElement active(editor->GetUIActiveObject());
  ZOVIBuildPath_var featureBuild(iFeature.get()), parentBuild(iParent.get());
  if (!featureBuild || !parentBuild) return 0;
  ZOVPathElement *featurePath = nullptr, *parentPath = nullptr;
  featureBuild->ExtractPathElement(&active, &featurePath);
  parentBuild->ExtractPathElement(&active, &parentPath);
  int verdict = 0;
  if (featurePath && parentPath) {
    // From the leaf, the first father is the object's owner and the second is the owner's owner.
    // The calls step along the path, so their order matters.
    featurePath->InitToLeafElement();
    ZOVBaseUnknown* owner = featurePath->NextFatherElement();
    parentPath->InitToLeafElement();
    ZOVBaseUnknown* parentOwner = parentPath->NextFatherElement();
    ZOVBaseUnknown* parentOwnerOwner = parentOwner ? parentPath->NextFatherElement() : nullptr;
    ZOVISpecObject_var ownerSpec(owner);
    ZOVIDescendants_var tree(owner);
    // This is a borrowed pointer to whichever object sits directly in the feature's owner: the
    // parent itself, or the parent's owner. iParent and parentOwnerSpec keep the two candidates
    // alive until the positions are read.
    ZOVISpecObject* compared = nullptr;
    ZOVISpecObject_var parentOwnerSpec(parentOwner);
    if (ownerSpec && parentOwner && ownerSpec->IsEqual(parentOwner))
      compared = iParent.get();
    else if (ownerSpec && parentOwnerOwner && ownerSpec->IsEqual(parentOwnerOwner))
      compared = parentOwnerSpec.get();
    // Both positions are taken in the same owner, so they can be compared. A feature at 5 with a
    // parent at 3 gives 1; the reverse, or equal positions, gives 0.
    if (tree && compared) verdict = tree->GetPosition(iFeature.get()) > tree->GetPosition(compared) ? 1 : 0;
  }
  // The extracted paths are released here on behalf of this function. The code above sets a
  // verdict instead of returning early, so that both releases are reached.
  if (featurePath) featurePath->Release();
  if (parentPath) parentPath->Release();
  return verdict;
}

}  // namespace

// --- counts of dress-up inputs

void ZOVPrtQCGetNumberOfOtherThicknessFaces(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  // The count stays 0 unless the feature answers as a shell and returns a face list. The caller
  // cannot tell a shell without such faces from a feature that is no shell.
  int count = 0;
  if (ZOVIShell_var shell = OnlyFeature(iArguments).get()) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> faces(shell->GetShellSkinFaces());
    if (faces) count = faces->Size();
  }
  Integer(oResult, count);
}

void ZOVPrtQCGetNumerOfObjectsToFillet(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  int count = 0;
  if (ZOVIEdgeFillet_var fillet = OnlyFeature(iArguments).get()) {
    ZOVListValZOVISpecObject_var objects;
    // Only a successful GetEdges counts; after a failure the result is 0 whatever the list holds.
    if (SUCCEEDED(fillet->GetEdges(objects))) count = objects.Size();
  }
  Integer(oResult, count);
}

void ZOVPrtQCGetChamferMode(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVIChamfer_var chamfer = OnlyFeature(iArguments).get();
  Integer(oResult, chamfer->GetMode());  // a feature that is no chamfer throws the null-pointer error
}

void ZOVPrtQCGetChamferAngle(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVIChamfer_var chamfer = OnlyFeature(iArguments).get();
  ZOVIParmAsStored_var angle(chamfer->GetAngleParm().get());  // as above
  Real(oResult, angle ? angle->ValueStored() : 0.0);
}

// --- the feature tree

void ZOVPrtQCGetAllChildren(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  // This walks the navigation tree through all levels, whereas
  // ZOVPrtQCGetChildrenFromParentChildren reads one level of the parent-children relation. The two
  // can therefore return different objects for the same feature.
  ZOVListValZOVISpecObject_var collected;
  if (ZOVISpecObject_var feature = OnlyFeature(iArguments)) CollectDescendants(feature.get(), collected);
  ListResult(oResult, collected);
}

void ZOVPrtQCGetParentQCC(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  // On a wrong count, a missing relation or no parents, the function returns without valuating
  // oResult, which keeps the value it had before the call.
  if (iArguments.Size() != 2) return;
  ZOVISpecObject_var feature = FeatureArgument(iArguments, 1);
  ZOVIParentChildrenList_var relation(feature.get());
  ZOVListValZOVISpecObject_var parents;
  if (!relation || FAILED(relation->GetParents(parents)) || parents.Size() == 0) return;
  const bool accept = BooleanArgument(iArguments, 2);
  int verdict = 0;
  for (int i = 1; i <= parents.Size(); ++i) {
    // The answer is 1 only if every parent passes. The first parent giving 0 ends the loop, so
    // with parents passing, failing, passing, the third is never examined and the result is 0.
    verdict = 0;
    ZOVIMf3DBehavior_var behavior(parents[i].get());
    // With the second argument true, a datum parent is accepted wherever it stands in the tree.
    // The test is for S_OK exactly, because S_FALSE would also pass SUCCEEDED.
    if (accept && behavior && behavior->IsADatum() == S_OK) {
      verdict = 1;
      continue;
    }
    verdict = ComesAfterItsParent(feature, parents[i]);
    if (verdict == 0) break;
  }
  Integer(oResult, verdict);
}

void ZOVPrtQCGetChildrenFromParentChildren(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVListValZOVISpecObject_var children;
  if (ZOVISpecObject_var feature = OnlyFeature(iArguments)) {
    ZOVIParentChildrenList_var relation(feature.get());
    relation->GetChildren(children);  // a feature without the relation throws the null-pointer error
  }
  ListResult(oResult, children);
}

void ZOVPrtQCGetNumerOfChildrenFromSolid(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVListValZOVISpecObject_var children;
  // A feature without the relation gives 0 here, while ZOVPrtQCGetChildrenFromParentChildren
  // dereferences the relation unchecked. Only direct children are counted.
  ZOVIParentChildrenList_var relation(OnlyFeature(iArguments).get());
  if (relation) relation->GetChildren(children);
  Integer(oResult, children.Size());
}

void ZOVPrtQCIsEqualObject(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool equal = false;
  if (iArguments.Size() == 2) {
    // What is compared is the reference behind each feature, not the feature itself, so two
    // distinct features sharing one reference are equal. If either has no reference, the answer is
    // false.
    ZOVISpecObject_var a = FeatureArgument(iArguments, 1), b = FeatureArgument(iArguments, 2);
    ZOVISpecObject_var ra = a ? a->GetReference() : ZOVISpecObject_var();
    ZOVISpecObject_var rb = b ? b->GetReference() : ZOVISpecObject_var();
    equal = ra && rb && ra->IsEqual(rb.get());
  }
  Boolean(oResult, equal);
}

void ZOVPrtQCIsFeatureDeactivated(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool deactivated = false;
  ZOVISpecObject_var feature = OnlyFeature(iArguments);
  ZOVIMechanicalProperties_var properties(feature.get());
  // Being inactive is not enough. The feature must also be a shape, or the deactivation service
  // must report success together with a non-zero withResult.
  if (properties && properties->IsInactive()) {
    ZOVIMf3DBehavior_var behavior(feature.get());
    int withResult = 0;
    deactivated = (behavior && SUCCEEDED(behavior->IsAShape())) ||
                  (SUCCEEDED(ZOVMecModServices::GetSolidDeactivateWithResult(feature.get(), withResult)) && withResult);
  }
  Boolean(oResult, deactivated);
}

namespace {
bool Listed(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iObject) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] && iList[i]->IsEqual(iObject.get())) return true;
  return false;
}

// Appends the element's children, then each child's descendants, skipping those already listed
// (a relation looping back ends there).
void AppendDescendants(const ZOVISpecObject_var& iElement, ZOVListValZOVISpecObject_var& ioDescendants) {
  // The starting element is not put in the list, so a relation looping back can add it once. After
  // that, Listed stops the walk.
  ZOVIParentChildrenList_var relation(iElement.get());
  ZOVListValZOVISpecObject_var children, added;
  if (relation) relation->GetChildren(children);
  for (int i = 1; i <= children.Size(); ++i)
    if (children[i] && !Listed(ioDescendants, children[i])) {
      ioDescendants.Append(children[i]);
      added.Append(children[i]);
    }
  // Recursion starts only after all direct children are listed, so a child also reachable through
  // a sibling is not added or walked a second time.
  for (int i = 1; i <= added.Size(); ++i) AppendDescendants(added[i], ioDescendants);
}
}  // namespace

void ZOVPrtQCGetObsoleteGeomElementStatus(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  // Without a feature the answer stays true; the tests below can only turn it to false.
  bool obsolete = true;
  ZOVISpecObject_var element = OnlyFeature(iArguments);
  if (element) {
    const short d = DimensionOf(element.get());
    // The start value of -1 matters: for an element that is not mechanical, or has no part,
    // nothing raises it. Since DimensionOf gives at least -1 for an element without a known
    // dimension, such an element is then not obsolete.
    short highest = -1;
    if (ZOVIMechanicalFeature_var mechanical = element.get()) {
      ZOVIDescendants_var part(mechanical->GetPart().get());
      ZOVListValZOVISpecObject_var all;
      if (part) part->GetAllChildren(nullptr, all);
      // The highest dimension in the part is searched, leaving out the reference planes, and the
      // loop stops at 3 because no result kind ranks above it.
      for (int i = 1; i <= all.Size() && highest < 3; ++i)
        if (!ZOVSpecObject::Answers(all[i].get(), "ZOVIMechanicalRefPlane"))
          highest = std::max<short>(highest, DimensionOf(all[i].get()));
    }
    // An element already at the highest dimension needs no descendants to justify it. In a part
    // whose highest is 3, a curve of dimension 1 is obsolete unless something derived from it, at
    // any depth, has dimension 3.
    if (d >= highest) {
      obsolete = false;
    } else {
      // Its descendants through the parent-children relation, children before their own, each once.
      ZOVListValZOVISpecObject_var descendants;
      AppendDescendants(element, descendants);
      for (int i = 1; i <= descendants.Size() && obsolete; ++i)
        if (DimensionOf(descendants[i].get()) == highest) obsolete = false;
    }
  }
  Boolean(oResult, obsolete);
}

// --- profiles, sketches and visibility

void ZOVPrtQCGetProfileCountQCC(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  int count = 0;
  ZOVIParentChildrenList_var relation(OnlyFeature(iArguments).get());
  ZOVListValZOVISpecObject_var parents;
  if (relation) relation->GetParents(parents);
  for (int i = 1; i <= parents.Size(); ++i) {
    // The first parent that is a sketch decides. The loop ends there even when that sketch gives
    // no profile, in which case the count stays 0.
    if (!ZOVISketch_var(parents[i].get())) continue;
    ZOVIPrtProfile_var profile(parents[i].get());
    if (profile) count = profile->GetNbContours();
    break;
  }
  Integer(oResult, count);
}

void ZOVPrtQCGetFaultySketchElements(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool faulty = false;
  ZOVISpecObject_var element = OnlyFeature(iArguments);
  ZOVI2DWFGeometry_var geometry(element.get());
  ZOVISketch_var sketch;
  if (geometry && SUCCEEDED(geometry->GetSketch(sketch)) && sketch) {
    ZOVIDescendants_var content(sketch.get());
    ZOVListValZOVISpecObject_var profiles;
    if (content) content->GetAllChildren("ZOVI2DProfile", profiles);
    // Counts the profiles of the sketch that contain the element and also have a solid among their
    // children. Two solids built on one profile count once, since the inner loop stops at the
    // first.
    int feeding = 0;
    for (int i = 1; i <= profiles.Size(); ++i) {
      ZOVI2DProfile_var profile(profiles[i].get());
      ZOVListValZOVI2DWFGeometry_var elements;
      if (!profile || FAILED(profile->GetElements(elements))) continue;
      bool holds = false;
      for (int k = 1; k <= elements.Size() && !holds; ++k)
        holds = elements[k] && element->IsEqual(ZOVISpecObject_var(elements[k].get()).get());
      if (!holds) continue;
      ZOVIParentChildrenList_var relation(profiles[i].get());
      ZOVListValZOVISpecObject_var children;
      if (!relation) continue;
      relation->GetChildren(children);
      bool solid = false;
      for (int k = 1; k <= children.Size() && !solid; ++k) {
        ZOVIMf3DBehavior_var behavior(children[k].get());
        solid = behavior && SUCCEEDED(behavior->IsASolid());
      }
      if (solid) ++feeding;
    }
    // Example: a line used by two profiles, each with a solid child, gives 2 and is faulty. If
    // only one of those profiles has a solid child, the count is 1 and it is not.
    faulty = feeding >= 2;
  }
  Boolean(oResult, faulty);
}

void ZOVPrtQCGetElementEligibleForConsideration(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool eligible = false;
  ZOVISpecObject_var element = OnlyFeature(iArguments);
  ZOVISpecVisible_var visible(element.get());
  // The start value of -1 fails the comparison with 0, so a GetShow call that sets nothing leaves
  // the element not eligible.
  int show = -1;
  if (visible && (visible->GetShow(0, show), show == 0)) {
    ZOVIMf3DBehavior_var behavior(element.get());
    eligible = ZOVILudFeatureType_var(element.get()) || (behavior && SUCCEEDED(behavior->IsASolid())) ||
               ZOVISketch_var(element.get());
  }
  Boolean(oResult, eligible);
}

// --- drafts, holes and surfaces

namespace {

// The element giving a draft's pulling direction (side 1), looked for in the direction sub-feature
// that holds it; null for no draft or a direction given by its components.
ZOVISpecObject_var PullingDirectionElement(const ZOVISpecObject_var& iFeature) {
  // The draft interface is checked first, so another feature that happens to carry a direction
  // holder gives nothing. If the holder exists its answer is final, and the draft is asked only
  // when there is none.
  ZOVIPrtDraft_var draft(iFeature.get());
  if (!draft) return NULL_var;
  ZOVIDraft_var holder(iFeature.get());
  return holder ? holder->GetDirectionElement(1) : draft->GetPullingDirectionElement(1);
}

}  // namespace

void ZOVPrtQCGetDraftControlByRef(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  Boolean(oResult, !!PullingDirectionElement(OnlyFeature(iArguments)));
}

void ZOVPrtQCGetPullingDirElemType(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  // Stays false for a wrong count, a direction without an element, an unreadable text, or a text
  // other than the two names tested below.
  bool matches = false;
  if (iArguments.Size() == 2) {
    ZOVISpecObject_var element = PullingDirectionElement(FeatureArgument(iArguments, 1));
    ZOVIVogParm_var kind(iArguments[2].get());
    ZOVUnicodeString text;
    if (element && kind && SUCCEEDED(kind->GetValueAsString(text))) {
      if (text == "LudLine") matches = !!ZOVILudLine_var(element.get());
      else if (text == "LudPlane") matches = !!ZOVILudPlane_var(element.get());
    }
  }
  Boolean(oResult, matches);
}

void ZOVPrtQCGetThreadDescription(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVUnicodeString description;
  ZOVISpecObject_var feature = OnlyFeature(iArguments);
  // A feature that is no hole gives an empty text and never reaches the unchecked standard below.
  if (ZOVIPrtHole_var(feature.get())) {
    ZOVIPrtThreadStandard_var standard(feature.get());
    standard->GetThreadDescription(description);  // a hole without standard throws the null-pointer error
  }
  Text(oResult, description);
}

void ZOVPrtQCGetThreadType(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVUnicodeString type;
  ZOVISpecObject_var feature = OnlyFeature(iArguments);
  if (ZOVIPrtHole_var(feature.get())) {
    // The thread kind of a hole is named by its thread standard's table, when it has one.
    ZOVIPrtThreadStandard_var standard(feature.get());
    ZOVISpecObject_var table;
    // Each link is optional here, unlike in ZOVPrtQCGetThreadDescription: a hole without standard
    // or table gives an empty text.
    if (standard) standard->GetStandardTable(table);
    if (table) type = table->GetName();
  }
  Text(oResult, type);
}

void ZOVPrtQCGetSurfaceOrientation(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVIOffset_var offset(OnlyFeature(iArguments).get());
  Integer(oResult, offset->GetIsensOffset());  // a feature that offsets nothing throws the null-pointer error
}

void ZOVPrtQCGetThickSurfaceOffset(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVIOffset_var offset(OnlyFeature(iArguments).get());
  ZOVISpecObject_var surface = offset->GetSurface();  // as above
  oResult->ValuateObject(surface.get());
}

void ZOVPrtQCGetLineOrientation(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVILudLine_var line(OnlyFeature(iArguments).get());
  int orientation = 0;
  line->GetOrientation(orientation);  // a feature that is no line throws the null-pointer error
  Integer(oResult, orientation);
}

// --- geometric checks of a point or a line against a surface

namespace {

// The first face of the surface feature's first body, with the factory holding it; null when the
// feature has no body or the body no face.
ZOVFace* FirstFaceOf(const ZOVISpecObject_var& iSurface, ZOVGeoFactory*& oFactory) {
  // The factory is reset first, so callers see null on each early return and cannot use a stale
  // one.
  oFactory = nullptr;
  if (!iSurface) return nullptr;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(iSurface->GetImplementationValue("ZOVBody"));
  ZOVBody* body = bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  // Cells are asked by dimension, here 2 for faces, and then by 1-based index. Testing the count
  // first avoids asking an empty body for face 1.
  if (!body || body->GetNbCells(2) == 0) return nullptr;
  oFactory = body->GetFactory();
  return dynamic_cast<ZOVFace*>(body->GetCell(2, 1));
}

// The point a point feature stands for: a surface-design point's geometry, or the vertex of a datum
// point as a point of the factory; null otherwise (a B-rep reference to a vertex is no point feature).
ZOVPoint_var PointOf(const ZOVISpecObject_var& iFeature, ZOVGeoFactory* iFactory) {
  // The geometry returned here belongs to the feature, whereas the last line creates a new point
  // in the factory. The caller has to tell the two cases apart and remove only the created one.
  if (ZOVILudPoint_var point = ZOVILudPoint_var(iFeature.get())) return point->GetPointGeometry();
  if (ZOVIMfBRep_var(iFeature.get())) return ZOVPoint_var();
  ZOVIMfPoint_var element(iFeature.get());
  ZOVVertex_var vertex = element ? element->GetVertex() : ZOVVertex_var();
  return vertex && iFactory ? ZOVPoint_var(iFactory->CreateCartesianPoint(vertex->GetMathPoint())) : ZOVPoint_var();
}

}  // namespace

void ZOVPrtQCGetPointDistanceFromSurface(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  // 0.0 is also the result when there is no face, no point or no projection, so it does not prove
  // that the point lies on the surface.
  double distance = 0.0;
  if (iArguments.Size() == 2) {
    ZOVGeoFactory* factory = nullptr;
    // The surface must be resolved before the point, because FirstFaceOf supplies the factory in
    // which PointOf creates a point for a vertex.
    ZOVFace* face = FirstFaceOf(FeatureArgument(iArguments, 2), factory);
    ZOVPoint_var geometry = PointOf(FeatureArgument(iArguments, 1), factory);
    ZOVSurface* surface = face ? face->GetSurface() : nullptr;
    std::unique_ptr<ZOVVebbProjectionPtSur> projection(
        geometry && surface ? ZOVVebbCreateProjection(factory, nullptr, geometry.get(), surface, nullptr, 0) : nullptr);
    if (projection) {
      projection->Run();
      if (projection->GetNumberOfResults() > 0) distance = projection->GetDistance();
    }
    // A point made for a point element's vertex leaves the factory again.
    if (geometry && factory && !ZOVILudPoint_var(FeatureArgument(iArguments, 1).get()) && factory->Contains(geometry.get()))
      factory->Remove(geometry.get());
  }
  Real(oResult, distance);
}

void ZOVPrtQCIsMTVNormalToSurface(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool normal = false;
  if (iArguments.Size() == 3) {
    ZOVILudLine_var line(FeatureArgument(iArguments, 1).get());
    ZOVLine_var geometry = line ? line->GetLineGeometry() : ZOVLine_var();
    ZOVGeoFactory* factory = nullptr;
    ZOVFace* face = FirstFaceOf(FeatureArgument(iArguments, 2), factory);
    ZOVSurface* surface = face ? face->GetSurface() : nullptr;
    ZOVIVogParm_var toleranceParm(iArguments[3].get());
    double tolerance = 0.0;
    if (geometry && surface && toleranceParm && SUCCEEDED(toleranceParm->GetValue(tolerance))) {
      // The normal is taken at one place only, the middle of the face's parameter limits (0.5,
      // 0.5). On a curved face the answer therefore holds for that place, not for the whole face.
      ZOVSurLimits limits;
      face->GetLimits(limits);
      const ZOVMathDirection n = surface->EvalNormal(limits.GetLocalParam(0.5, 0.5));
      const double a = ZOVMathVector(geometry->GetDirection()).AngleTo(ZOVMathVector(n));
      // Both senses of the line are accepted, and squaring makes the sign of the tolerance
      // irrelevant. With tolerance 1, an angle of 179.5 gives 0.5 * 0.5 = 0.25 < 1 and passes,
      // while 90 fails. The comparison is strict, so a tolerance of 0 never passes.
      normal = a * a < tolerance * tolerance || (180.0 - a) * (180.0 - a) < tolerance * tolerance;
    }
  }
  Boolean(oResult, normal);
}
