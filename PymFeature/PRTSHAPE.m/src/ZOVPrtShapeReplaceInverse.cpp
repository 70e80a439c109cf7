#include "ZOVPrtShapeReplaceInverse.h"

#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMechModNames.h"

ZOVImplementClassExtending(ZOVPrtShapeReplaceInverse, BOAImplementation, ZOVIPartReplaceInverse, "Fillet",
                           "CloseSurface", "ThickSurface", "BooleanOperation", "Chamfer", "Draft", "Shell",
                           "CircPattern", "RectPattern", "UserPattern", "SewSurface", "Thickness", "AutoFillet",
                           "RemoveFace");
ZOVImplementBOA(ZOVIPartReplaceInverse, ZOVPrtShapeReplaceInverse);

ZOVPrtShapeReplaceInverse::ZOVPrtShapeReplaceInverse() = default;
ZOVPrtShapeReplaceInverse::~ZOVPrtShapeReplaceInverse() = default;

namespace {

// Attributes whose owner exists, that are neither components nor lists of components, and are no
// output: their names and owners are appended.
void FilterAttributes(const ZOVListValZOVISpecAttribute_var& iAttributes, ZOVListValZOVUnicodeString& ioNames,
                      ZOVListValZOVBaseUnknown_var& ioHolders) {
  for (int i = 1; i <= iAttributes.Size(); ++i) {
    const ZOVISpecAttribute_var& attribute = iAttributes[i];
    if (!attribute) continue;
    ZOVISpecObject_var holder = attribute->GetOwner();
    if (!holder) continue;
    if (attribute->GetKind() == tk_component || attribute->GetElementKind() == tk_component ||
        attribute->GetQuality() == sp_OUT)
      continue;
    ioNames.Append(attribute->GetName());
    ioHolders.Append(ZOVBaseUnknown_var(holder.get()));
  }
}

// The attributes of the holder whose values hold the target (appended).
void AttributesHolding(const ZOVISpecObject_var& iHolder, ZOVBaseUnknown* iTarget,
                       ZOVListValZOVISpecAttribute_var& ioAttributes) {
  ZOVISpecAttrAccess_var access(iHolder.get());
  if (!access || !iTarget) return;
  ZOVListValZOVISpecAttribute_var all;
  iHolder->ListAttributes(all);
  for (int i = 1; i <= all.Size(); ++i) {
    ZOVISpecAttribute_var attribute = all[i];
    if (!attribute || !attribute->HasValue()) continue;
    int kind = attribute->GetKind();
    bool holds = false;
    if (kind == tk_list) {
      int element = attribute->GetElementKind();
      if (element != tk_specobject && element != tk_component) continue;
      int size = access->GetListSize(attribute);
      for (int j = 1; j <= size && !holds; ++j) {
        ZOVBaseUnknown_var value = attribute->GetObject(j);
        holds = value && value->IsEqual(iTarget);
      }
    } else if (kind == tk_specobject || kind == tk_component) {
      ZOVBaseUnknown_var value = attribute->GetObject(0);
      holds = value && value->IsEqual(iTarget);
    }
    if (holds) ioAttributes.Append(attribute);
  }
}

// Attributes of the objects that point to the target (one pointing object may hold it twice).
void AttributesPointingTo(const ZOVISpecObject_var& iTarget, ZOVListValZOVISpecAttribute_var& ioAttributes) {
  ZOVListValZOVBaseUnknown_var* pointing = iTarget->InverseAttrLink("ZOVISpecObject", "");
  if (!pointing) return;
  for (int i = 1; i <= pointing->Size(); ++i)
    AttributesHolding(ZOVISpecObject_var((*pointing)[i].get()), iTarget, ioAttributes);
  delete pointing;
}

}  // namespace

HRESULT ZOVPrtShapeReplaceInverse::GetReplaceInverseLinks(ZOVListValZOVUnicodeString& ioNames,
                                                          ZOVListValZOVBaseUnknown_var& ioHolders) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVIMf3DBehavior_var behavior(feature);
  bool modifies = behavior && SUCCEEDED(behavior->IsAShape());
  if (!modifies) {
    ZOVIMf3DBehavior2_var behavior2(feature);
    modifies = behavior2 && SUCCEEDED(behavior2->IsAVolume());
  }
  if (!modifies) return E_FAIL;

  ZOVISpecObject_var spec(feature);
  if (!spec) return E_FAIL;
  {
    ZOVListValZOVISpecAttribute_var pointing;
    AttributesPointingTo(spec, pointing);
    FilterAttributes(pointing, ioNames, ioHolders);
  }

  // What points to the result: B-rep references keep their support, consumers their inputs.
  ZOVISpecAttrAccess_var access(feature);
  ZOVISpecAttrKey* resultKey = access ? access->GetAttrKey("ResultOUT") : nullptr;
  if (!resultKey || !access->HasAttribute(resultKey) || !access->TestAttributeValue(resultKey)) return E_FAIL;
  ZOVISpecObject_var result = access->GetSpecObject(resultKey, 0);
  if (!result) return E_FAIL;
  ZOVListValZOVBaseUnknown_var* users = result->InverseAttrLink("ZOVISpecObject", "");
  for (int i = 1; users && i <= users->Size(); ++i) {
    ZOVBaseUnknown_var user = (*users)[i];
    if (!user || user->IsEqual(feature)) continue;  // the feature aggregates its result: no pointer
    ZOVIShapeInOutAccess_var userInOut(user.get());
    ZOVIMfBRep_var brep(user.get());
    ZOVISpecObject_var userSpec(user.get());
    // The host's in/out access answers every mechanical feature: a shape feature is also of that type.
    bool shapeFeature = userInOut && userSpec && userSpec->IsSubTypeOf(MfShapeFeature);
    if (!shapeFeature && brep && userSpec) {
      ZOVISpecAttrAccess_var userAccess(user.get());
      ZOVISpecAttrKey* support = userAccess ? userAccess->GetAttrKey("Support") : nullptr;
      if (support && userAccess->HasAttribute(support)) {
        ioNames.Append(ZOVUnicodeString("Support"));
        ioHolders.Append(ZOVBaseUnknown_var(userSpec.get()));
      }
    } else if (shapeFeature) {
      ZOVListValZOVISpecAttribute_var inputs;
      userInOut->GetAttributesInOnCurrentContext(inputs);
      FilterAttributes(inputs, ioNames, ioHolders);
    }
  }
  delete users;
  return E_FAIL;
}
