// Moves a feature to a given place among a destination's children: it settles the destination,
// works out the position, detaches the feature from its present father and adds it again. With no
// destination and no next child to take one from, it hands over to the feature's other procedural
// view.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The surface-design procedural view of a feature: its place among a geometrical set's or a body's
// children.
#include "ZOVClassMacros.h"
#include "ZOVILudProceduralView.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVSpecObject.h"

class ZOVLudProceduralViewExt : public virtual ZOVILudProceduralView {
  ZOVDeclareClass;

 public:
  HRESULT InsertInProceduralView(const ZOVIDescendants_var& iDestination, int iAtEnd,
                                 const ZOVISpecObject_var& iNextChild) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    ZOVISpecObject_var feature(static_cast<ZOVISpecObject*>(self));
    ZOVIPrtProceduralView_var view(feature.get());
    ZOVIDescendants_var destination = iDestination;
    if (!destination && iNextChild) destination = ZOVIDescendants_var(iNextChild->GetFather().get());
    if (!destination) return view ? view->InsertInProceduralView(ZOVISpecObject_var()) : E_FAIL;
    int position = 0;
    if (!iAtEnd) {
      position = iNextChild ? destination->GetPosition(iNextChild.get()) : 0;
      // Position 0 means the end to AddChild, so a next child that is not found must be refused
      // here or the feature would land last.
      if (position <= 0) return E_INVALIDARG;
    }
    ZOVBaseUnknown_var hold(feature.get());
    if (ZOVIDescendants_var father = ZOVIDescendants_var(feature->GetFather().get())) {
      // Removing the feature shifts its later siblings down by one: moving child 2 before child 5
      // must insert at 4.
      if (father->IsEqual(destination.get()) && position > father->GetPosition(feature.get())) --position;
      father->RemoveChild(feature.get());
    }
    return destination->AddChild(feature.get(), position);
  }
};
ZOVImplementClass(ZOVLudProceduralViewExt, CodeExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVILudProceduralView, ZOVLudProceduralViewExt);
