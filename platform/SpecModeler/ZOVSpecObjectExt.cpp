#define ZOV_FRAMEWORK_NAME "SpecModeler"
#include "ZOVSpecObjectExt.h"

ZOVImplementAbstractClass(ZOVSpecObjectExt, DataExtension, ZOVBaseUnknown, nullptr);

ZOVSpecObjectExt::ZOVSpecObjectExt() = default;
ZOVSpecObjectExt::~ZOVSpecObjectExt() = default;

ZOVSpecObject* ZOVSpecObjectExt::GetNative() const {
  ZOVSpecObject* n = ZOVSpecObject::NativeOf(const_cast<ZOVSpecObjectExt*>(this)->GetImpl());
  if (!n) ZOVThrowNullPointer();
  return n;
}

// The dispatched Update of the object may be this very extension: go to the native update.
int ZOVSpecObjectExt::Update(const ZOVBaseUnknown_var& iDomain) { return GetNative()->UpdateNative(iDomain); }
