// Answers structural questions about a mechanical feature: its owner, whether something points at
// it, what it refers to and what depends on it. References come from walking down the feature's
// children and collecting inputs from outside; dependents come from the pointing objects, climbed
// to a father of the wanted interface. Nothing is stored, so each call reads the links as they
// are.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Structure analysis of every mechanical feature, from its inputs and the objects pointing at it.
#include "ZOVClassMacros.h"
#include "ZOVDictionary.h"
#include <algorithm>
#include <vector>

#include "ZOVIMechanicalFeature.h"
#include "ZOVSpecObject.h"
#include "ZOVISpecObject.h"
#include "ZOVIStructureAnalyse.h"

namespace {

// A null or empty name stands for ZOVISpecObject; a name unknown to the dictionary is answered by
// no object.
bool Answers(const ZOVISpecObject_var& iObject, const char* iInterfaceName) {
  ZOVMetaClass* meta = ZOVDictionary::FindInterface(iInterfaceName && *iInterfaceName ? iInterfaceName : "ZOVISpecObject");
  ZOVBaseUnknown* found = meta && iObject ? iObject->QueryObject(meta->GetClassId()) : nullptr;
  // QueryObject returned a counted reference, needed here just for the test. The pointer is
  // afterwards compared with null and not followed.
  if (found) found->Release();
  return found != nullptr;
}

bool Holds(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iObject) {
  for (int i = 1; i <= iList.Size(); ++i)
    if (iList[i].get() == iObject.get()) return true;
  return false;
}

// An object counts as inside itself, since the climb starts with iObject.
bool Inside(ZOVSpecObject* iObject, ZOVSpecObject* iRoot) {
  for (ZOVSpecObject* f = iObject; f; f = f->GetFatherObject())
    if (f == iRoot) return true;
  return false;
}

// The inputs of the object and of its aggregated children that lie outside iRoot, each once.
void CollectExternal(ZOVSpecObject* iObject, ZOVSpecObject* iRoot, std::vector<ZOVSpecObject*>& ioExternal) {
  std::vector<ZOVSpecObject*> inputs;
  iObject->ListInputs(inputs);
  for (ZOVSpecObject* in : inputs)
    if (in && !Inside(in, iRoot) && std::find(ioExternal.begin(), ioExternal.end(), in) == ioExternal.end())
      ioExternal.push_back(in);
  // iRoot stays the same down the recursion, so links within the feature are left out at any
  // depth. If P has the child S, P uses S and S uses an outside plane X, the result is X alone.
  for (ZOVSpecObject* child : iObject->GetChildObjects()) CollectExternal(child, iRoot, ioExternal);
}

class ZOVMfStructureAnalyse : public virtual ZOVIStructureAnalyse {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetOwner() override {
    ZOVIMechanicalFeature_var mechanical(GetImpl());
    return mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
  }
  int IsReferenced() override {
    ZOVListValZOVISpecObject_var pointing;
    ZOVISpecObject_var self(GetImpl());
    if (self) self->ListPointingObjects(pointing);
    return pointing.Size() ? 1 : 0;
  }
  HRESULT ListReferences(const char* iInterfaceName, ZOVListValZOVISpecObject_var& ioList) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    if (!self) return E_FAIL;
    std::vector<ZOVSpecObject*> external;
    CollectExternal(self, self, external);
    // Found objects are appended to what the caller's list already holds, without repeating an
    // entry.
    for (ZOVSpecObject* in : external) {
      ZOVISpecObject_var object = ZOVSpecObject::Dispatch(in);
      if (Answers(object, iInterfaceName) && !Holds(ioList, object)) ioList.Append(object);
    }
    return S_OK;
  }
  // A pointing sub-feature counts as its first father answering the interface.
  HRESULT ListChildren(const char* iInterfaceName, ZOVListValZOVISpecObject_var& ioList) override {
    ZOVListValZOVISpecObject_var pointing;
    ZOVISpecObject_var self(GetImpl());
    if (self) self->ListPointingObjects(pointing);
    for (int i = 1; i <= pointing.Size(); ++i) {
      // The climb can end at null, and the pointing object is then skipped. It can also end at
      // this feature, when one of its own sub-features points at it; a feature is not listed as
      // its own child.
      ZOVISpecObject_var child = pointing[i];
      while (child && !Answers(child, iInterfaceName)) child = child->GetFather();
      if (child && child.get() != self.get() && !Holds(ioList, child)) ioList.Append(child);
    }
    return S_OK;
  }
};

ZOVImplementClass(ZOVMfStructureAnalyse, DataExtension, ZOVBaseUnknown, "MechanicalFeature");
ZOVImplementBOA(ZOVIStructureAnalyse, ZOVMfStructureAnalyse);

}  // namespace
