// Reaches the standard manager from the object's document container; an object that is not
// linkable leaves the container handle null.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// The standard manager of an object's document.
#include "ZOVILinkableObject.h"

ZOVIStandardManager_var ZOVMfGetStandardManager(ZOVBaseUnknown* iObject) {
  ZOVILinkableObject_var linkable(iObject);
  ZOVIContainerOfDocument_var document = linkable ? linkable->GetContainerOfDocument() : ZOVIContainerOfDocument_var();
  return ZOVIStandardManager_var(document.get());
}
