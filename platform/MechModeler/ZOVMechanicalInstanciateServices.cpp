#define ZOV_FRAMEWORK_NAME "MechModeler"
// Copies of mechanical features.
#include "ZOVMechanicalInstanciateServices.h"

#include "ZOVIContainer.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVSpecObject.h"

namespace {
// A parameter of the same name, kind and value; null when the factory cannot make that kind.
ZOVIVogParm_var CopyOf(const ZOVIVogParm_var& iParm, const ZOVIVogParmFactory_var& iFactory) {
  if (!iFactory) return ZOVIVogParm_var();
  const ZOVUnicodeString name = iParm->GetName();
  double value = 0.0;
  int integer = 0;
  ZOVUnicodeString text;
  if (ZOVIVogType_var type = iParm->GetKnowledgeType())
    if (SUCCEEDED(iParm->GetValue(value)))
      if (ZOVIVogParm_var made = iFactory->CreateDimension(type.get(), name, value)) return made;
  if (SUCCEEDED(iParm->GetValue(value))) return iFactory->CreateReal(name, value);
  if (SUCCEEDED(iParm->GetValueAsInteger(integer))) return iFactory->CreateInteger(name, integer);
  if (SUCCEEDED(iParm->GetValueAsString(text))) return iFactory->CreateString(name, text);
  return ZOVIVogParm_var();
}
}  // namespace

ZOVISpecObject_var ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(ZOVISpecObject* iSource,
                                                                                  const ZOVUnicodeString& iName,
                                                                                  ZOVIContainer* iContainer) {
  ZOVSpecObject* source = ZOVSpecObject::NativeOf(iSource);
  if (!source) return ZOVISpecObject_var();
  ZOVISpecObject_var copy = source->Instanciate(iName, iContainer, 0);
  ZOVSpecObject* made = ZOVSpecObject::NativeOf(copy.get());
  if (!made) return ZOVISpecObject_var();
  ZOVIContainer_var container = iContainer ? ZOVIContainer_var(iContainer) : made->GetFeatContainer();
  ZOVIVogParmFactory_var parms(container.get());
  for (const ZOVSpecObject::Attr& a : source->GetAttrs()) {
    if (a.quality == sp_OUT || !a.hasValue) continue;
    const int kind = a.kind == tk_list ? a.elementKind : a.kind;
    if (kind != tk_specobject && kind != tk_component) continue;
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(a.name.c_str());
    for (size_t i = 0; i < a.values.size(); ++i) {
      ZOVBaseUnknown_var value = a.values[i].o;
      ZOVIVogParm_var parm(value.get());
      if (parm) {
        if (ZOVIVogParm_var own = CopyOf(parm, parms)) value = ZOVBaseUnknown_var(own.get());
      } else if (kind == tk_component) {
        continue;  // another feature's own sub-element is not shared
      }
      if (value) made->SetSpecObject(key, value.get(), 0, 0);
    }
  }
  return copy;
}
