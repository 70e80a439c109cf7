// Works out which selected objects of a feature container are to be deleted in their own right,
// and deletes objects through their LifeCycleObject interface. BoundaryExtract reduces a selection
// to container members that no other selected object aggregates, because removing a father takes
// its children along. Remove works on the list it is given as it stands. The class extends the
// container's late type, so GetImpl gives the container.
#define ZOV_FRAMEWORK_NAME "SpecModeler"
// Deletion of a feature container's objects.
#include "LifeCycleObject.h"
#include "ZOVClassMacros.h"
#include "ZOVICutAndPastable.h"
#include "ZOVIContainer.h"
#include "ZOVSpecObject.h"

class ZOVSpecCutAndPastable : public virtual ZOVICutAndPastable {
  ZOVDeclareClass;

 public:
  int BoundaryExtract(ZOVListValZOVBaseUnknown_var& ioObjects, const ZOVListValZOVBaseUnknown_var* iAlready,
                      const ZOVFormat*) override {
    ZOVIContainer_var self(GetImpl());
    ZOVListValZOVBaseUnknown_var boundary;
    for (int i = 1; i <= ioObjects.Size(); ++i) {
      ZOVSpecObject* spec = ZOVSpecObject::NativeOf(ioObjects[i].get());
      if (!spec || !self || !self->IsMember(static_cast<ZOVISpecObject*>(spec))) continue;
      ZOVBaseUnknown_var object(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(spec)));
      if (Holds(boundary, spec) || (iAlready && Holds(*iAlready, spec))) continue;
      // An object aggregated under another of the selection goes with it.
      bool under = false;
      for (int k = 1; k <= ioObjects.Size() && !under; ++k) {
        ZOVSpecObject* other = ZOVSpecObject::NativeOf(ioObjects[k].get());
        // Walks up the whole chain of fathers: with a body, its pad and the pad's sketch selected,
        // the body alone stays.
        for (ZOVSpecObject* f = spec->GetFatherObject(); f && other && other != spec && !under; f = f->GetFatherObject())
          under = f == other;
      }
      if (!under) boundary.Append(object);
    }
    ioObjects = boundary;
    return boundary.Size() ? 1 : 0;
  }

  int Remove(ZOVListValZOVBaseUnknown_var& ioObjects, const ZOVFormat*) override {
    int all = 1;
    ZOVListValZOVBaseUnknown_var objects = ioObjects;
    ioObjects = ZOVListValZOVBaseUnknown_var();
    for (int i = 1; i <= objects.Size(); ++i) {
      LifeCycleObject_var life(objects[i].get());
      // A failure does not stop the loop; the rest is still removed and the result is 0.
      if (!life || FAILED(life->remove(0))) all = 0;
    }
    return all;
  }

 private:
  static bool Holds(const ZOVListValZOVBaseUnknown_var& iList, ZOVSpecObject* iObject) {
    for (int i = 1; i <= iList.Size(); ++i)
      if (ZOVSpecObject::NativeOf(iList[i].get()) == iObject) return true;
    return false;
  }
};
ZOVImplementClass(ZOVSpecCutAndPastable, DataExtension, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementBOA(ZOVICutAndPastable, ZOVSpecCutAndPastable);
