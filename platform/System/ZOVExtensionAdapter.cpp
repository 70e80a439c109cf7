#define ZOV_FRAMEWORK_NAME "System"
#include "ZOVExtensionAdapter.h"

ZOVImplementAbstractClass(ZOVExtensionAdapter, DataExtension, ZOVBaseUnknown, nullptr);

ZOVExtensionAdapter::ZOVExtensionAdapter() = default;
ZOVExtensionAdapter::~ZOVExtensionAdapter() = default;
