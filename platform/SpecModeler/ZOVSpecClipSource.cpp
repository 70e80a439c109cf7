/*
 * Tests the late type of the base object, whichever interface pointer is passed.
 */
#include "ZOVSpecClipSource.h"

#include "ZOVMetaClass.h"

int ZOVSpecIsClipSource(ZOVBaseUnknown* iContainer) {
  const char* type = iContainer ? iContainer->GetBaseObject()->GetLateType() : nullptr;
  return type && ZOVIsLateTypeKindOf(type, ZOVSpecClipSourceType) ? 1 : 0;
}
