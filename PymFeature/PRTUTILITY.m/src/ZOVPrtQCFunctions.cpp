// Evaluation entries of the quality-check functions of "PrtQCPackage".
#include "ZOVPrtQCFunctions.h"

#include <memory>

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
  if (iPosition < 1 || iPosition > iArguments.Size()) return NULL_var;
  ZOVIVogParm_var parm(iArguments[iPosition].get());
  ZOVIVogValue_var value = parm ? parm->GetValueObject() : ZOVIVogValue_var();
  ZOVBaseUnknown_var object = value ? value->GetObject() : ZOVBaseUnknown_var();
  return ZOVISpecObject_var(object.get());
}

bool BooleanArgument(const ZOVListValZOVBaseUnknown_var& iArguments, int iPosition) {
  ZOVIVogParm_var parm(iArguments[iPosition].get());
  int v = 0;
  return parm && SUCCEEDED(parm->GetValueAsInteger(v)) && v != 0;
}

// The one feature of a single-argument call, or empty for another count.
ZOVISpecObject_var OnlyFeature(const ZOVListValZOVBaseUnknown_var& iArguments) {
  return iArguments.Size() == 1 ? FeatureArgument(iArguments, 1) : ZOVISpecObject_var();
}

void Integer(ZOVIVogParm* oResult, int iValue) { oResult->Valuate(static_cast<double>(iValue)); }
void Boolean(ZOVIVogParm* oResult, bool iValue) { oResult->Valuate(iValue ? 1.0 : 0.0); }
void Real(ZOVIVogParm* oResult, double iValue) { oResult->Valuate(iValue); }
void Text(ZOVIVogParm* oResult, const ZOVUnicodeString& iValue) { oResult->Valuate(iValue); }

// A List result: a volatile list "oListOfChildren" of the spec objects collected; no object for an
// empty collection or without factory.
void ListResult(ZOVIVogParm* oResult, const ZOVListValZOVISpecObject_var& iCollected) {
  ZOVIVogParmFactory* factory = ZOVVogGlobalFunctions::GetVolatileFactory();
  ZOVIVogList_var list;
  if (factory && iCollected.Size()) {
    list = factory->CreateList("oListOfChildren");
    for (int i = 1; list && i <= iCollected.Size(); ++i)
      if (iCollected[i]) list->Add(iCollected[i].get());
  }
  oResult->ValuateObject(list && list->Size() ? list.get() : nullptr);
}

// Children in the tree, depth first: each child, then its own descendants.
void CollectDescendants(ZOVISpecObject* iObject, ZOVListValZOVISpecObject_var& ioList) {
  ZOVIDescendants_var node(iObject);
  if (!node) return;
  const int count = node->GetChildrenCount();
  for (int i = 1; i <= count; ++i) {
    ZOVISpecObject_var child = node->GetChildAt(i);
    if (!child) continue;
    ioList.Append(child);
    CollectDescendants(child, ioList);
  }
}

// Dimension of an element: 3, 2, 1, 0 by its result kind, else its B-rep dimension, else -1.
short DimensionOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return -1;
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
  ZOVPathElement active(editor->GetUIActiveObject());
  ZOVIBuildPath_var featureBuild(iFeature.get()), parentBuild(iParent.get());
  if (!featureBuild || !parentBuild) return 0;
  ZOVPathElement *featurePath = nullptr, *parentPath = nullptr;
  featureBuild->ExtractPathElement(&active, &featurePath);
  parentBuild->ExtractPathElement(&active, &parentPath);
  int verdict = 0;
  if (featurePath && parentPath) {
    featurePath->InitToLeafElement();
    ZOVBaseUnknown* owner = featurePath->NextFatherElement();
    parentPath->InitToLeafElement();
    ZOVBaseUnknown* parentOwner = parentPath->NextFatherElement();
    ZOVBaseUnknown* parentOwnerOwner = parentOwner ? parentPath->NextFatherElement() : nullptr;
    ZOVISpecObject_var ownerSpec(owner);
    ZOVIDescendants_var tree(owner);
    ZOVISpecObject* compared = nullptr;
    ZOVISpecObject_var parentOwnerSpec(parentOwner);
    if (ownerSpec && parentOwner && ownerSpec->IsEqual(parentOwner))
      compared = iParent.get();
    else if (ownerSpec && parentOwnerOwner && ownerSpec->IsEqual(parentOwnerOwner))
      compared = parentOwnerSpec.get();
    if (tree && compared) verdict = tree->GetPosition(iFeature.get()) > tree->GetPosition(compared) ? 1 : 0;
  }
  if (featurePath) featurePath->Release();
  if (parentPath) parentPath->Release();
  return verdict;
}

}  // namespace

// --- counts of dress-up inputs

void ZOVPrtQCGetNumberOfOtherThicknessFaces(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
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
    if (SUCCEEDED(fillet->GetEdges(objects))) count = objects.Size();
  }
  Integer(oResult, count);
}

void ZOVPrtQCGetChamferMode(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVIChamfer_var chamfer = OnlyFeature(iArguments).get();
  Integer(oResult, chamfer ? chamfer->GetMode() : 0);
}

void ZOVPrtQCGetChamferAngle(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVIChamfer_var chamfer = OnlyFeature(iArguments).get();
  ZOVIParmAsStored_var angle(chamfer ? chamfer->GetAngleParm().get() : nullptr);
  Real(oResult, angle ? angle->ValueStored() : 0.0);
}

// --- the feature tree

void ZOVPrtQCGetAllChildren(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  ZOVListValZOVISpecObject_var collected;
  if (ZOVISpecObject_var feature = OnlyFeature(iArguments)) CollectDescendants(feature, collected);
  ListResult(oResult, collected);
}

void ZOVPrtQCGetParentQCC(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  if (iArguments.Size() != 2) return;
  ZOVISpecObject_var feature = FeatureArgument(iArguments, 1);
  ZOVIParentChildrenList_var relation(feature.get());
  ZOVListValZOVISpecObject_var parents;
  if (!relation || FAILED(relation->GetParents(parents)) || parents.Size() == 0) return;
  const bool accept = BooleanArgument(iArguments, 2);
  int verdict = 0;
  for (int i = 1; i <= parents.Size(); ++i) {
    verdict = 0;
    ZOVIMf3DBehavior_var behavior(parents[i].get());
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
  ZOVIParentChildrenList_var relation(OnlyFeature(iArguments).get());
  if (relation) relation->GetChildren(children);
  Integer(oResult, children.Size());
}

void ZOVPrtQCIsEqualObject(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool equal = false;
  if (iArguments.Size() == 2) {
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
  if (properties && properties->IsInactive()) {
    ZOVIMf3DBehavior_var behavior(feature.get());
    int withResult = 0;
    deactivated = (behavior && SUCCEEDED(behavior->IsAShape())) ||
                  (SUCCEEDED(ZOVMecModServices::GetSolidDeactivateWithResult(feature.get(), withResult)) && withResult);
  }
  Boolean(oResult, deactivated);
}

void ZOVPrtQCGetObsoleteGeomElementStatus(const ZOVListValZOVBaseUnknown_var& iArguments, ZOVIVogParm* oResult) {
  bool obsolete = true;
  ZOVISpecObject_var element = OnlyFeature(iArguments);
  if (element) {
    const short d = DimensionOf(element.get());
    short highest = -1;
    if (ZOVIMechanicalFeature_var mechanical = element.get()) {
      ZOVIDescendants_var part(mechanical->GetPart().get());
      ZOVListValZOVISpecObject_var all;
      if (part) part->GetAllChildren(nullptr, all);
      for (int i = 1; i <= all.Size() && highest < 3; ++i)
        if (!ZOVSpecObject::Answers(all[i].get(), "ZOVIMechanicalRefPlane"))
          highest = std::max<short>(highest, DimensionOf(all[i].get()));
    }
    // The element's own descendants of the highest dimension are not listed by the tree: it
    // stays obsolete below that dimension.
    if (d >= highest) obsolete = false;
  }
  Boolean(oResult, obsolete);
}

// --- functions whose interfaces no feature answers here: the default

void ZOVPrtQCGetProfileCountQCC(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Integer(oResult, 0); }
void ZOVPrtQCGetSurfaceOrientation(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Integer(oResult, 0); }
void ZOVPrtQCGetThreadType(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Text(oResult, ""); }
void ZOVPrtQCGetThreadDescription(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Text(oResult, ""); }
void ZOVPrtQCGetDraftControlByRef(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Boolean(oResult, false); }
void ZOVPrtQCGetPullingDirElemType(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) {
  Boolean(oResult, false);
}
void ZOVPrtQCGetFaultySketchElements(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) {
  Boolean(oResult, false);
}
void ZOVPrtQCGetElementEligibleForConsideration(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) {
  Boolean(oResult, false);
}
void ZOVPrtQCGetThickSurfaceOffset(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) {
  oResult->ValuateObject(nullptr);
}
void ZOVPrtQCGetLineOrientation(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Integer(oResult, 0); }
void ZOVPrtQCGetPointDistanceFromSurface(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) {
  Real(oResult, 0.0);
}
void ZOVPrtQCIsMTVNormalToSurface(const ZOVListValZOVBaseUnknown_var&, ZOVIVogParm* oResult) { Boolean(oResult, false); }
