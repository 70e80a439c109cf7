// Children of a hole that may be moved in the tree: all but the hole's position sketch.
#include "ZOVIMmiReorderableChild.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

// Answers 1 unless the child is the object stored under the hole's sketch key. A null child or a
// hole without a sketch keeps the 1, and the call returns S_OK in every case.
class ZOVPrtHoleReorderChild : public virtual ZOVIMmiReorderableChild {
  ZOVDeclareClass;

 public:
  HRESULT IsChildReorderable(const ZOVISpecObject_var& iChild, int& oReorderable) override {
    oReorderable = 1;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleSketch();
    if (!iChild || !access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return S_OK;
    ZOVISpecObject_var sketch = access->GetSpecObject(key);
    // Base objects are compared because two handles on one object may hold different interface
    // pointers.
    if (sketch && sketch->GetBaseObject() == iChild->GetBaseObject()) oReorderable = 0;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtHoleReorderChild, BOAImplementation, ZOVIMmiReorderableChild, "Hole");
ZOVImplementBOA(ZOVIMmiReorderableChild, ZOVPrtHoleReorderChild);
