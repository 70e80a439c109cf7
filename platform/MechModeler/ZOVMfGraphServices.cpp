// Keeps the on-the-fly state as an integer mark on the spec object itself, and finds marked
// features by walking the tree below a feature.
#define ZOV_FRAMEWORK_NAME "MechModeler"
#include "ZOVMfGraphServices.h"

#include "ZOVSpecObject.h"

namespace {

const char kOnTheFly[] = "_OnTheFly";

void AppendMarked(ZOVSpecObject* iFather, ZOVListValZOVISpecObject_var& ioFeatures) {
  for (ZOVSpecObject* child : iFather->GetChildObjects()) {
    if (ZOVMfGraphServices::IsAnOnTheFlyFeature(static_cast<ZOVISpecObject*>(child)))
      ioFeatures.Append(ZOVSpecObject::Dispatch(child));
    // The descent goes on below an unmarked child too, since a marked feature may sit under it.
    // The starting feature itself is never listed.
    AppendMarked(child, ioFeatures);
  }
}

}  // namespace

HRESULT ZOVMfGraphServices::SetOnTheFlyFeature(ZOVBaseUnknown* iFeature, int iOnTheFly) {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  if (!f) return E_FAIL;
  // Any non-zero argument is stored as 1.
  return f->SetIntegerMark(kOnTheFly, iOnTheFly ? 1 : 0);
}

int ZOVMfGraphServices::IsAnOnTheFlyFeature(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  return f && f->GetIntegerMark(kOnTheFly) ? 1 : 0;
}

int ZOVMfGraphServices::ContainsOnTheFlyFeatures(ZOVBaseUnknown* iFeature, ZOVListValZOVISpecObject_var& ioFeatures) {
  ZOVSpecObject* f = ZOVSpecObject::NativeOf(iFeature);
  if (!f) return 0;
  // The size is compared with this one, so features already in the caller's list do not count as
  // found.
  const int before = ioFeatures.Size();
  AppendMarked(f, ioFeatures);
  return ioFeatures.Size() > before ? 1 : 0;
}
