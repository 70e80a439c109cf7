// The tritangent fillet: a face replaced by a round tangent to it and to two supports.
#include "ZOVPrtTriFillet.h"

#include "ZOVIMbiDebugServices.h"

#include <memory>

#include "ZOVDynAdvancedFillet.h"
#include "ZOVIDescendants.h"
#include "ZOVIFillet.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIPrtLimitingElement.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVIPrtFunctionalFaceFillet.h"
#include "ZOVIPrtPreview.h"
#include "ZOVIShape.h"
#include "ZOVITritangentFillet.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVSoftwareConfiguration.h"

// Builds the round from three face selections, on top of the general fillet behaviour of
// ZOVPrtFillet. ComputeTritangentBody turns the selections into cells of the input body, wraps
// them in one ribbon, sets the operator up by modification level and hands it to LimitAndRun. The
// other methods settle what is particular to this fillet: which attribute holds each face, which
// father counts as functional, and how limiting elements are dropped or reported as sick.
ZOVImplementClass(ZOVPrtTriFillet, DataExtension, ZOVBaseUnknown, "TritangentFillet");
ZOVImplementTIE(ZOVIPrtPreview, ZOVPrtTriFillet);
ZOVImplementTIE(ZOVITritangentFillet, ZOVPrtTriFillet);

ZOVPrtTriFillet::ZOVPrtTriFillet() = default;
ZOVPrtTriFillet::~ZOVPrtTriFillet() = default;

// Indexes 0 and 1 give the supports; every other value, not just 2, gives the face to remove.
ZOVISpecAttrKey* ZOVPrtTriFillet::Key(int iIndex) {
  switch (iIndex) {
    case 0: return ZOVKeySetPym::GetKeyTritangentFilletFace1();
    case 1: return ZOVKeySetPym::GetKeyTritangentFilletFace2();
    default: return ZOVKeySetPym::GetKeyTritangentFilletRemoveFace();
  }
}

// S_OK comes back whatever the selections hold, so test the outputs themselves.
HRESULT ZOVPrtTriFillet::GetSupports(ZOVISpecObject_var& oFirst, ZOVISpecObject_var& oSecond,
                                     ZOVISpecObject_var& oThird) {
  oFirst = ZOVISpecObject_var(GetFace1().get());
  oSecond = ZOVISpecObject_var(GetFace2().get());
  oThird = ZOVISpecObject_var(GetRemoveFace().get());
  return S_OK;
}

bool ZOVPrtTriFillet::IsFunctionalFather(const ZOVISpecObject_var& iFather) {
  return ZOVIPrtFunctionalTritangentFillet_var(iFather.get()) != NULL_var;
}

void ZOVPrtTriFillet::RemoveLimitingElement(int iPosition) {
  ZOVISpecAttrAccess_var access = Access();
  ZOVISpecAttrKey* older = ZOVKeySetPym::GetKeyFilletLimitingList();
  ZOVISpecAttrKey* newer = ZOVKeySetPym::GetKeyFilletFilletLimitingElementList();
  // A filled older list takes precedence: iPosition is then not looked up in the newer one and
  // only the base call acts.
  const bool olderHeld = access && access->HasAttribute(older) && access->GetListSize(older) > 0;
  if (access && !olderHeld && iPosition >= 1 && access->HasAttribute(newer) && iPosition <= access->GetListSize(newer)) {
    ZOVIPrtLimitingElement_var sub(access->GetSpecObject(newer, iPosition).get());
    ZOVISpecObject_var element = sub ? sub->GetElement() : ZOVISpecObject_var();
    ZOVISpecObject_var self = GetSpecObject();
    // Only a point on an edge fathered by this fillet is dropped as a child; one owned elsewhere
    // stays where it is. This runs before the base call, while iPosition still counts in the
    // unchanged list.
    ZOVISpecObject_var father = element && ZOVIMfPointOnEdge_var(element.get()) ? element->GetFather() : ZOVISpecObject_var();
    ZOVIDescendants_var children(GetImpl());
    if (father && self && father->IsEqual(self.get()) && children && children->GetPosition(element.get()) > 0)
      children->RemoveChild(element.get());
  }
  ZOVPrtFillet::RemoveLimitingElement(iPosition);
}

void ZOVPrtTriFillet::AddFurtherSickFeatures(ZOVMfErrUpdate& ioUpdate) {
  // A null list ends the loop at once; only limits that are vertices and resolve are added.
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(GetLimitingElements());
  for (int i = 1; limits && i <= limits->Size(); ++i)
    if (ZOVIMfFvertex_var((*limits)[i].get()) && IsResolved((*limits)[i])) ioUpdate.AddSickFeature((*limits)[i].get());
}

ZOVBody* ZOVPrtTriFillet::ComputeTritangentBody(ZOVGeoFactory* iFactory, ZOVBody* iInputBody, ZOVTopData* iTopData,
                                                bool iForItself) {
  BuildConfiguration config(GetSpecObject(), {ModifFillet1, ModifTriFillet1, ModifLocalModifier});
  ZOVListPtrZOVCell first = FacesOf(GetFace1(), iInputBody), second = FacesOf(GetFace2(), iInputBody),
                    removed = FacesOf(GetRemoveFace(), iInputBody);
  // Declared before the operator and so destroyed after it, since Append gets a raw pointer. It
  // stays null when any of the three face sets is empty, and the operator then runs without a
  // ribbon.
  std::unique_ptr<ZOVDynRemoveFaceFilletRibbon> ribbon;
  if (first.Size() && second.Size() && removed.Size()) {
    ribbon.reset(new ZOVDynRemoveFaceFilletRibbon(first, second, removed));
    SetRibbonModes(*ribbon, iForItself);
  }
  ZOVMbiDebugReport([](ZOVIMbiDebugServices* d) { d->ReportOperatorName("ZOVCreateDynAdvancedFillet"); });
  std::unique_ptr<ZOVDynAdvancedFillet> op(ZOVCreateDynAdvancedFillet(iFactory, iTopData, iInputBody));
  if (!op) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  if (config.Level(ModifTriFillet1) >= 1) op->SetContinuityLevel(1, 0.0);
  // At level 19 long propagation stays off; from 20 it is on.
  if (config.Level(ModifFillet1) >= 20) op->SetFilletLongPropagation();
  if (ribbon) op->Append(ribbon.get());
  if (!iForItself) op->SetPreviewOption(1);
  return LimitAndRun(*op, "ZOVDynAdvancedFillet", config, iForItself, false, true);
}
