/*
 * Decides by identity: the object must itself be what its container finds as start-up for its
 * type.
 */
#include "ZOVSpecStartUp.h"

#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

int ZOVSpecIsAStartUp(ZOVBaseUnknown* iObject) {
  ZOVSpecObject* object = iObject ? ZOVSpecObject::NativeOf(iObject) : nullptr;
  ZOVSpecContainer* container = object ? object->GetContainer() : nullptr;
  return container && container->FindStartUp(object->GetType().ConvertToChar()) == object ? 1 : 0;
}
