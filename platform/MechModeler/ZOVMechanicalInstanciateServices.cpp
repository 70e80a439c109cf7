#define ZOV_FRAMEWORK_NAME "MechModeler"
// Copies of mechanical features.
#include "ZOVMechanicalInstanciateServices.h"

#include "ZOVIContainer.h"
#include "ZOVMechModNames.h"
#include "ZOVIVogParm.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using CopyMap = std::map<ZOVSpecObject*, ZOVSpecObject*>;

bool IsParm(const ZOVSpecObject::Value& iValue) { return ZOVIVogParm_var(iValue.o.get()) != NULL_var; }

// An element a feature owns: held as a component, or aggregated under it (not a parameter).
bool IsOwn(ZOVSpecObject* iOwner, const ZOVSpecObject::Attr& iAttr, const ZOVSpecObject::Value& iValue) {
  if (!iValue.native || IsParm(iValue)) return false;
  const int kind = iAttr.kind == tk_list ? iAttr.elementKind : iAttr.kind;
  return kind == tk_component || iValue.native->GetFatherObject() == iOwner;
}

bool HoldsObjects(const ZOVSpecObject::Attr& iAttr) {
  const int kind = iAttr.kind == tk_list ? iAttr.elementKind : iAttr.kind;
  return iAttr.quality != sp_OUT && iAttr.hasValue && (kind == tk_specobject || kind == tk_component);
}

const ZOVSpecObject::Attr* AttrNamed(ZOVSpecObject* iObject, const std::string& iName) {
  for (const ZOVSpecObject::Attr& a : iObject->GetAttrs())
    if (a.name == iName) return &a;
  return nullptr;
}

ZOVSpecObject* NewCopy(ZOVSpecObject* iSource, const ZOVUnicodeString& iName, ZOVIContainer* iContainer,
                       std::vector<ZOVISpecObject_var>& ioHeld) {
  ZOVISpecObject_var copy = iSource->Instanciate(iName, iContainer, 0);
  ZOVSpecObject* made = ZOVSpecObject::NativeOf(copy.get());
  if (made) ioHeld.push_back(copy);
  return made;
}

// Pairs the source's own elements, at any depth, with the copy's at the same place; an element the
// copy lacks (or holds of another type) is made anew.
void PairOwnElements(ZOVSpecObject* iSource, ZOVSpecObject* iCopy, ZOVIContainer* iContainer, CopyMap& ioMap,
                     std::vector<ZOVISpecObject_var>& ioHeld) {
  ioMap[iSource] = iCopy;
  for (const ZOVSpecObject::Attr& a : iSource->GetAttrs()) {
    if (!HoldsObjects(a)) continue;
    const ZOVSpecObject::Attr* mine = AttrNamed(iCopy, a.name);
    for (size_t i = 0; i < a.values.size(); ++i) {
      ZOVSpecObject* element = a.values[i].native;
      if (!IsOwn(iSource, a, a.values[i]) || ioMap.count(element)) continue;
      ZOVSpecObject* existing = mine && i < mine->values.size() ? mine->values[i].native : nullptr;
      if (existing && ZOVSpecObject::NativeOf(existing->GetReference().get()) != element) existing = nullptr;
      ZOVSpecObject* copy = existing ? existing : NewCopy(element, ZOVUnicodeString(), iContainer, ioHeld);
      if (copy) PairOwnElements(element, copy, iContainer, ioMap, ioHeld);
    }
  }
}

bool SameScalar(int iKind, const ZOVSpecObject::Value& a, const ZOVSpecObject::Value& b) {
  if (iKind == tk_double) return a.d == b.d;
  if (iKind == tk_string) return a.s == b.s;
  return a.i == b.i;
}

void WriteScalar(ZOVSpecObject* iCopy, ZOVISpecAttrKey* iKey, int iKind, const ZOVSpecObject::Value& iValue) {
  if (iKind == tk_double)
    iCopy->SetDouble(iKey, iValue.d, 0);
  else if (iKind == tk_string)
    iCopy->SetString(iKey, iValue.s, 0);
  else if (iKind == tk_boolean)
    iCopy->SetBoolean(iKey, iValue.i, 0);
  else
    iCopy->SetInteger(iKey, iValue.i, 0);
}

// A parameter of the same name, kind and value; null when the factory cannot make that kind.
ZOVIVogParm_var CopyOf(const ZOVIVogParm_var& iParm, const ZOVIVogParmFactory_var& iFactory) {
  if (!iFactory) return ZOVIVogParm_var();
  const ZOVUnicodeString name = iParm->GetName();
  double value = 0.0;
  int integer = 0;
  ZOVUnicodeString text;
  if (ZOVIVogType_var type = iParm->GetKnowledgeType())
    if (SUCCEEDED(iParm->GetValue(value)))
      if (ZOVIVogParm_var made = iFactory->CreateDimension(type.get(), name, value)) {
        // The value read is the knowledge engine's: given again as such, whatever unit the
        // creation took it in.
        made->Valuate(value);
        return made;
      }
  if (SUCCEEDED(iParm->GetValue(value))) return iFactory->CreateReal(name, value);
  if (SUCCEEDED(iParm->GetValueAsInteger(integer))) return iFactory->CreateInteger(name, integer);
  if (SUCCEEDED(iParm->GetValueAsString(text))) return iFactory->CreateString(name, text);
  return ZOVIVogParm_var();
}

// The copy's parameter takes the source's value (written only when it differs); false when the
// copy's is no parameter of the same kind.
bool ResetParm(const ZOVIVogParm_var& iSource, const ZOVIVogParm_var& ioCopy) {
  if (!ioCopy || iSource->GetParmKind() != ioCopy->GetParmKind()) return false;
  double a = 0.0, b = 0.0;
  ZOVUnicodeString s, t;
  if (SUCCEEDED(iSource->GetValue(a)) && SUCCEEDED(ioCopy->GetValue(b))) {
    if (a != b) ioCopy->Valuate(a);
  } else if (SUCCEEDED(iSource->GetValueAsString(s)) && SUCCEEDED(ioCopy->GetValueAsString(t)) && !(s == t)) {
    ioCopy->Valuate(s);
  }
  return true;
}

// The copy's values as the source's: scalars; own elements and references to copied objects
// through the map; parameters the copy's own; other references shared. Only an attribute whose
// values differ is written again.
void WriteValues(ZOVSpecObject* iSource, ZOVSpecObject* iCopy, const CopyMap& iMap, const ZOVIVogParmFactory_var& iParms) {
  for (const ZOVSpecObject::Attr& a : iSource->GetAttrs()) {
    // Where the copy stands is its own.
    if (a.quality == sp_OUT || a.name == MaResultIN || a.name == "_EnteringResult") continue;
    ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(a.name.c_str());
    const ZOVSpecObject::Attr* mine = AttrNamed(iCopy, a.name);
    if (!mine) {
      iCopy->AddAttribute(a.name.c_str(), a.kind, a.elementKind, a.quality);
      mine = AttrNamed(iCopy, a.name);
      if (!mine) continue;
    }
    const int kind = a.kind == tk_list ? a.elementKind : a.kind;
    const bool objects = kind == tk_specobject || kind == tk_component;
    const size_t n = a.hasValue ? a.values.size() : 0;
    const size_t m = mine->hasValue ? mine->values.size() : 0;
    if (!objects) {
      bool same = n == m;
      for (size_t i = 0; same && i < n; ++i) same = SameScalar(kind, a.values[i], mine->values[i]);
      if (same) continue;
      iCopy->UnsetAttributeValue(key);
      for (size_t i = 0; i < n; ++i) WriteScalar(iCopy, key, kind, a.values[i]);
      continue;
    }
    std::vector<ZOVBaseUnknown_var> wanted;
    for (size_t i = 0; i < n; ++i) {
      const ZOVSpecObject::Value& v = a.values[i];
      auto it = v.native ? iMap.find(v.native) : iMap.end();
      if (it != iMap.end()) {
        wanted.push_back(ZOVBaseUnknown_var(static_cast<ZOVISpecObject*>(it->second)));
      } else if (ZOVIVogParm_var parm = ZOVIVogParm_var(v.o.get())) {
        ZOVIVogParm_var held(i < m ? mine->values[i].o.get() : nullptr);
        if (held && !held->IsEqual(parm.get()) && ResetParm(parm, held)) {
          wanted.push_back(ZOVBaseUnknown_var(held.get()));
        } else if (ZOVIVogParm_var own = CopyOf(parm, iParms)) {
          wanted.push_back(ZOVBaseUnknown_var(own.get()));
        } else {
          wanted.push_back(v.o);
        }
      } else if (kind != tk_component) {
        wanted.push_back(v.o);
      }
    }
    bool same = wanted.size() == m;
    for (size_t i = 0; same && i < m; ++i) {
      ZOVBaseUnknown* held = mine->values[i].o.get();
      same = held && wanted[i] && held->GetBaseObject() == wanted[i]->GetBaseObject();
    }
    if (same) continue;
    // Held values are kept alive while the attribute is rewritten.
    std::vector<ZOVBaseUnknown_var> previous;
    for (size_t i = 0; i < m; ++i) previous.push_back(mine->values[i].o);
    iCopy->UnsetAttributeValue(key);
    for (const ZOVBaseUnknown_var& w : wanted) iCopy->SetSpecObject(key, w.get(), 0, 0);
  }
}

ZOVIVogParmFactory_var ParmFactoryOf(ZOVSpecObject* iObject, ZOVIContainer* iContainer) {
  ZOVIContainer_var container = iContainer ? ZOVIContainer_var(iContainer) : iObject->GetFeatContainer();
  return ZOVIVogParmFactory_var(container.get());
}

}  // namespace

ZOVListValZOVISpecObject_var* ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(
    const ZOVListValZOVISpecObject_var& iSources, ZOVIContainer* iContainer) {
  std::vector<ZOVSpecObject*> sources;
  for (const ZOVISpecObject_var& s : iSources) {
    ZOVSpecObject* source = ZOVSpecObject::NativeOf(s.get());
    if (!source) return nullptr;
    sources.push_back(source);
  }
  if (sources.empty()) return nullptr;
  CopyMap map;
  std::vector<ZOVISpecObject_var> held;
  std::vector<ZOVSpecObject*> copies;
  for (ZOVSpecObject* source : sources) {
    ZOVSpecObject* copy = map.count(source) ? map[source] : NewCopy(source, source->GetName(), iContainer, held);
    if (!copy) return nullptr;
    copy->SetReference(static_cast<ZOVISpecObject*>(source));
    map[source] = copy;
    copies.push_back(copy);
  }
  for (size_t k = 0; k < sources.size(); ++k) PairOwnElements(sources[k], copies[k], iContainer, map, held);
  ZOVIVogParmFactory_var parms = ParmFactoryOf(sources[0], iContainer);
  for (const auto& pair : map) WriteValues(pair.first, pair.second, map, parms);
  auto* list = new ZOVListValZOVISpecObject_var;
  for (ZOVSpecObject* copy : copies) list->Append(ZOVSpecObject::Dispatch(copy));
  return list;
}

namespace {
// Each copy (at any depth) of a value the source aggregates, with its source: a value of the copy
// whose reference is that value.
void PairAggregated(ZOVSpecObject* iSource, ZOVSpecObject* iCopy,
                    std::vector<std::pair<ZOVSpecObject*, ZOVSpecObject*>>& ioPairs, int iDepth = 0) {
  if (iDepth > 32) return;
  for (const ZOVSpecObject::Attr& a : iCopy->GetAttrs()) {
    if (a.quality == sp_OUT || !a.hasValue) continue;
    for (const ZOVSpecObject::Value& v : a.values) {
      ZOVSpecObject* copy = v.native ? v.native : ZOVSpecObject::NativeOf(v.o.get());
      ZOVSpecObject* source = copy ? ZOVSpecObject::NativeOf(copy->GetReference().get()) : nullptr;
      if (!source || source == copy || source->GetFatherObject() != iSource) continue;
      bool known = false;
      for (const auto& p : ioPairs) known = known || p.second == copy;
      if (known) continue;
      ioPairs.emplace_back(source, copy);
      PairAggregated(source, copy, ioPairs, iDepth + 1);
    }
  }
}
}  // namespace

ZOVListValZOVISpecObject_var* ZOVMechanicalInstanciateServices::MechanicalCloneByList(
    const ZOVListValZOVISpecObject_var& iSources, ZOVIContainer* iContainer, int) {
  ZOVListValZOVISpecObject_var* clones = MechanicalInstanciateByList(iSources, iContainer);
  if (!clones) return nullptr;
  std::vector<std::pair<ZOVSpecObject*, ZOVSpecObject*>> pairs;
  for (int k = 1; k <= clones->Size() && k <= iSources.Size(); ++k)
    pairs.emplace_back(ZOVSpecObject::NativeOf(iSources[k].get()), ZOVSpecObject::NativeOf((*clones)[k].get()));
  const size_t listed = pairs.size();
  for (size_t k = 0; k < listed; ++k)
    if (pairs[k].first && pairs[k].second) PairAggregated(pairs[k].first, pairs[k].second, pairs);
  for (size_t k = listed; k < pairs.size(); ++k) {
    ZOVSpecObject* copy = pairs[k].second;
    if (copy->GetFatherObject()) continue;
    ZOVSpecObject* sourceFather = pairs[k].first->GetFatherObject();
    for (const auto& p : pairs)
      if (p.first == sourceFather && p.second) {
        p.second->AddChild(static_cast<ZOVISpecObject*>(copy));
        break;
      }
  }
  for (int k = 1; k <= clones->Size(); ++k) GiveNewName((*clones)[k].get());
  return clones;
}

HRESULT ZOVMechanicalInstanciateServices::GiveNewName(ZOVISpecObject* ioCopy) {
  ZOVSpecObject* copy = ZOVSpecObject::NativeOf(ioCopy);
  ZOVIContainer_var container = copy ? copy->GetFeatContainer() : ZOVIContainer_var();
  auto* members = container ? dynamic_cast<ZOVSpecContainer*>(container->GetBaseObject()) : nullptr;
  if (!members) return E_FAIL;
  return copy->SetName(ZOVUnicodeString(members->MakeUniqueName(copy->GetLateType()).c_str()));
}

HRESULT ZOVMechanicalResetServices::MechanicalResetByList(ZOVListValZOVISpecObject_var& ioCopies,
                                                          const ZOVListValZOVISpecObject_var& iSources) {
  CopyMap map;
  std::vector<ZOVISpecObject_var> held;
  std::vector<std::pair<ZOVSpecObject*, ZOVSpecObject*>> pairs;
  for (const ZOVISpecObject_var& c : ioCopies) {
    ZOVSpecObject* copy = ZOVSpecObject::NativeOf(c.get());
    ZOVSpecObject* source = copy ? ZOVSpecObject::NativeOf(copy->GetReference().get()) : nullptr;
    if (!source) continue;
    bool listed = false;
    for (const ZOVISpecObject_var& s : iSources) listed = listed || ZOVSpecObject::NativeOf(s.get()) == source;
    if (!listed) continue;
    map[source] = copy;
    pairs.emplace_back(source, copy);
  }
  if (pairs.empty()) return E_FAIL;
  for (const auto& p : pairs) PairOwnElements(p.first, p.second, nullptr, map, held);
  ZOVIVogParmFactory_var parms = ParmFactoryOf(pairs[0].first, nullptr);
  for (const auto& pair : map) WriteValues(pair.first, pair.second, map, parms);
  return S_OK;
}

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

ZOVISpecObject_var ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(ZOVISpecObject* iSource,
                                                                                  const ZOVUnicodeString& iName,
                                                                                  const ZOVUnicodeString& iInterface) {
  if (!iSource) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var sources;
  sources.Append(ZOVISpecObject_var(iSource));
  std::unique_ptr<ZOVListValZOVISpecObject_var> made(MechanicalInstanciateByList(sources, nullptr));
  ZOVISpecObject_var copy = made && made->Size() == 1 ? (*made)[1] : ZOVISpecObject_var();
  const std::string wanted = iInterface.ConvertToChar();
  if (!copy || (!wanted.empty() && wanted != "ZOVISpecObject" && !copy->IsAKindOf(wanted.c_str())))
    return ZOVISpecObject_var();
  if (iName.GetLengthInChar()) copy->SetName(iName);
  return copy;
}
