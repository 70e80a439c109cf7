#include "ZOVPrtContextualFeat.h"

ZOVImplementAbstractClass(ZOVPrtContextualFeat, DataExtension, ZOVPrtShapeFeat, nullptr);

ZOVPrtContextualFeat::ZOVPrtContextualFeat() = default;
ZOVPrtContextualFeat::~ZOVPrtContextualFeat() = default;

ZOVBrpScope* ZOVPrtContextualFeat::GetScope() {
  ZOVSpecObject* self = GetNative();
  ZOVBaseUnknown_var result;
  for (const char* name : {"ResultOUT", "ShapeFeatureOut"}) {
    ZOVISpecAttrKey* key = self->GetAttrKey(name);
    if (key && self->HasAttribute(key) && self->TestAttributeValue(key)) {
      int kind = self->GetAttrKind(key);
      if (kind == tk_specobject || kind == tk_component) result = self->GetObject(key, 0);
      break;
    }
  }
  ZOVIGeometricalElement_var element(result.get());
  if (!element || element->IsEqual(Self())) return nullptr;
  return element->GetScope();
}

HRESULT ZOVPrtContextualFeat::SetScope(ZOVBrpScope*) { return S_OK; }
