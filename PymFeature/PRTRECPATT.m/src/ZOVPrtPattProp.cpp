// Shape-feature properties of the patterns: the polarity of what they replicate (a pattern of
// surfaces adds), their sketches, their direction references and their item's axis.
#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIRectPatt.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVMechModNames.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtPatternContext.h"

// Answers for the pattern mostly by asking its item, the feature it replicates, so the properties
// follow the item without being stored here.
class ZOVPrtPattProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  ZOVUnicodeString GetPolarity() override {
    const ZOVPrtPatternContext context(GetImpl());
    if (context.readable && context.OfSurfaces()) return PrtAdd;
    ZOVIPrtPattern_var pattern(GetImpl());
    ZOVISpecObject_var item = pattern ? pattern->GetItem() : ZOVISpecObject_var();
    // The item's own polarity wins and is passed on unchanged. The body that holds the item, then
    // the boolean operation of an item that is itself a body, are asked only when the item has no
    // shape properties.
    if (ZOVIShapeFeatureProperties_var own = ZOVIShapeFeatureProperties_var(item.get())) return own->GetPolarity();
    ZOVIMechanicalFeature_var mechanical(item.get());
    ZOVISpecObject_var holder = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
    if (ZOVIShapeFeatureProperties_var held = ZOVIShapeFeatureProperties_var(holder.get())) {
      ZOVIMechanicalTool_var body(holder.get());
      ZOVISpecObject_var bodyFeature = body ? body->GetShapeFeature() : ZOVISpecObject_var();
      // Here the pattern is itself the shape feature of the body that holds its item, so that
      // body's polarity would be the pattern's own question again. It answers PrtNone instead.
      if (bodyFeature && bodyFeature->IsEqual(GetImpl())) return PrtNone;
      // Narrowed to two values: anything but a removal, an intersection for instance, counts as
      // adding.
      return held->GetPolarity() == ZOVUnicodeString(PrtRemove) ? PrtRemove : PrtAdd;
    }
    if (ZOVIMechanicalTool_var body = ZOVIMechanicalTool_var(item.get())) {
      ZOVIShapeFeatureProperties_var operation(GetBooleanOperationOfSolidTool(body).get());
      if (operation) return operation->GetPolarity() == ZOVUnicodeString(PrtRemove) ? PrtRemove : PrtAdd;
    }
    return PrtAdd;
  }
  // The axis is the item's. An item that is a pattern answers this interface as well, so the
  // question passes down to the innermost item; 0 comes back when the item is missing or does not
  // answer.
  int HasAnAxis(ZOVBaseUnknown_var& oAxis) override {
    ZOVIPrtPattern_var pattern(GetImpl());
    ZOVIShapeFeaturePropertiesPro_var item(pattern ? pattern->GetItem().get() : nullptr);
    return item ? item->HasAnAxis(oAxis) : 0;
  }
  int HasAnAxis() override { return -1; }

 protected:
  // The pattern's children, last first.
  ZOVListValZOVISpecObject_var SketchCandidates() override {
    ZOVListValZOVISpecObject_var children;
    ZOVIDescendants_var descendants(GetImpl());
    if (!descendants) return children;
    for (int k = descendants->GetChildrenCount(); k >= 1; --k)
      if (ZOVISpecObject_var child = descendants->GetChildAt(k)) children.Append(child);
    return children;
  }
  // Both directions of a rectangular pattern; the axis element and origin of a circular one.
  ZOVListValZOVISpecObject_var SpecificationCandidates() override {
    // Stays empty for a user pattern, which matches neither branch below.
    ZOVListValZOVISpecObject_var specs;
    ZOVISpecObject_var first, second;
    if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(GetImpl())) {
      rect->GetLine1(first);
      rect->GetLine2(second);
    } else if (ZOVICircPatt_var circ = ZOVICircPatt_var(GetImpl())) {
      first = circ->GetDirection();
      second = circ->GetOriginPoint();
    }
    // The first direction stays ahead of the second, and unset ones are left out: a rectangular
    // pattern with only its first line gives one entry.
    for (const ZOVISpecObject_var& s : {first, second})
      if (s) specs.Append(s);
    return specs;
  }
};

ZOVImplementClassExtending(ZOVPrtPattProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "RectPattern",
                           "CircPattern", "UserPattern");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtPattProp);
// HasAnAxis asks the item for this second interface, so patterns of patterns depend on this tie.
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtPattProp);
