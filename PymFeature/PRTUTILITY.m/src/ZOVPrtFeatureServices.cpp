#include "ZOVPrtFeatureServices.h"

#include "LifeCycleObject.h"
#include "ZOVIDescendants.h"
#include "ZOVIDimProvider.h"
#include "ZOVIDimVisualization.h"
#include "ZOVILudDatum.h"
#include "ZOVILudTool.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPrtPart.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMechModNames.h"

namespace {

bool Holds(const ZOVListValZOVBaseUnknown_var& iList, ZOVBaseUnknown* iObject) {
  if (!iObject) return false;
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i] && iList[i]->IsEqual(iObject)) return true;
  return false;
}

// The part's model events reached from the feature, when it answers them.
ZOVIModelEvents_var EventsOf(ZOVBaseUnknown* iFeature) { return ZOVIModelEvents_var(iFeature); }

}  // namespace

HRESULT ZOVPrtFeatureServices::RemoveFeatConstraint(const ZOVBaseUnknown_var& iFeature) {
  if (!iFeature) return S_OK;
  ZOVMuiRemoveConstraint notification(iFeature.get());
  ZOVIModelEvents_var events = EventsOf(iFeature.get());
  if (events) events->Dispatch(notification);
  return S_OK;
}

HRESULT ZOVPrtFeatureServices::UpdateFeatDim(const ZOVBaseUnknown_var& iFeature) {
  ZOVISpecObject_var spec(iFeature.get());
  ZOVIDimVisualization_var display(iFeature.get());
  if (!spec || !display) return E_FAIL;
  ZOVIDimProvider_var provider(spec->GetFeatContainer().get());
  return display->SetDimProvider(provider.get());
}

HRESULT ConvertToDatum(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iTarget) {
  ZOVILudDatum_var datum(iFeature.get());
  if (!datum) return E_FAIL;
  // The target is checked before anything changes: a feature detached for a set that cannot take
  // its datums would be lost.
  ZOVIDescendants_var set(iTarget.get());
  if (!set || !ZOVILudTool_var(iTarget.get())) return E_FAIL;
  ZOVListValZOVISpecObject_var* datums = nullptr;
  if (FAILED(datum->ConvertToDatums(datums, 1)) || !datums) {
    delete datums;
    return E_FAIL;
  }
  ZOVListValZOVISpecObject_var taken = *datums;
  delete datums;
  for (int i = 1; i <= taken.Size(); ++i)
    if (!taken[i]) return E_FAIL;

  ZOVIModelEvents_var events = EventsOf(iFeature.get());
  if (events) events->DispatchDelete(iFeature->GetImpl());
  ZOVISpecObject_var father = iFeature->GetFather();
  ZOVIDescendants_var siblings(father.get());
  if (siblings) {
    siblings->RemoveChild(iFeature.get());
  } else {
    LifeCycleObject_var life(iFeature.get());
    if (life) life->remove(0);
  }
  for (int i = 1; i <= taken.Size(); ++i)
    if (FAILED(set->AddChild(taken[i].get()))) return E_FAIL;
  return S_OK;
}

HRESULT CanHixFeatureBeDeleted(const ZOVListValZOVBaseUnknown_var& iDeleted, const ZOVISpecObject_var& iFeature,
                               int& oCanBeDeleted) {
  oCanBeDeleted = 1;
  const int n = iDeleted.Size();
  if (!iFeature || !ZOVIMechanicalFeature_var(iFeature.get())) return S_OK;
  ZOVISpecObject_var body = iFeature->GetFather();
  if (!body) return S_OK;
  // The part is the body's father; its main body must be the feature's.
  ZOVISpecObject_var partObject = body->GetFather();
  ZOVIPrtPart_var part(partObject.get());
  ZOVISpecObject_var main = part ? part->GetMainTool() : ZOVISpecObject_var();
  ZOVIMechanicalTool_var tool(body.get());
  if (!main || !main->IsEqual(body.get()) || !tool) return S_OK;

  // A heads the body's shape features; B is its last one.
  ZOVListValZOVISpecObject_var shapes;
  tool->ListShapeFeatures(shapes);
  if (shapes.Size() == 0) return S_OK;
  ZOVISpecObject_var a = shapes[1], b = shapes[shapes.Size()];
  const bool isA = a->IsEqual(iFeature.get());
  const bool aGoesToo = !isA && Holds(iDeleted, a.get());
  if (!((isA && !b->IsEqual(a.get())) || (aGoesToo && !b->IsEqual(iFeature.get())))) return S_OK;

  // The whole body goes: nothing is left to head it. (Sketches are children of the body too:
  // only its shape features, in order, count.)
  const ZOVListValZOVISpecObject_var& features = shapes;
  bool allGo = features.Size() <= n;
  for (int i = 1; allGo && i <= features.Size(); ++i) allGo = Holds(iDeleted, features[i].get());
  if (allGo) return S_OK;

  auto positionOf = [&](ZOVBaseUnknown* iObject) {
    for (int i = 1; i <= features.Size(); ++i)
      if (features[i]->IsEqual(iObject)) return i;
    return 0;
  };
  const int at = positionOf(iFeature.get()), atA = positionOf(a.get());
  if (!at || !atA) return S_OK;
  // The feature that will head the body, walking over what goes.
  int x = at;
  if (aGoesToo) {
    int i = at - 1;
    while (i >= 1 && Holds(iDeleted, features[i].get()) && i != atA) --i;
    if (i == atA) x = atA;
  }
  if (x != atA) return S_OK;
  int next = atA + 1;
  while (next < features.Size() && (next == at || Holds(iDeleted, features[next].get()))) ++next;
  ZOVUnicodeString polarity = PrtRemove;
  if (next <= features.Size()) {
    ZOVIShapeFeatureProperties_var properties(features[next].get());
    if (properties) polarity = properties->GetPolarity();
  }
  if (polarity == PrtRemove) oCanBeDeleted = 0;
  return S_OK;
}
