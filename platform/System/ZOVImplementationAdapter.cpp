#define ZOV_FRAMEWORK_NAME "System"
#include "ZOVImplementationAdapter.h"

ZOVImplementAbstractClass(ZOVImplementationAdapter, Implementation, ZOVBaseUnknown, nullptr);

ZOVImplementationAdapter::ZOVImplementationAdapter() = default;
ZOVImplementationAdapter::~ZOVImplementationAdapter() = default;
