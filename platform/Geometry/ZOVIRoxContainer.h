#ifndef ZOVIRoxContainer_h
#define ZOVIRoxContainer_h
// The geometric container seen as the keeper of its objects: what a caller removes from it.
#include "ZOVIGeomContainer.h"

class ZOVGeometry;

// Removal modes: the object alone, or with the objects made on it that nothing else holds.
enum ZOVRoxRemoveMode { ZOVRoxRemoveAlone = 0, ZOVRoxRemoveWithDependencies = 1 };

class ZOV_EXPORT ZOVIRoxContainer : public ZOVIGeomContainer {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVIRoxContainer"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }

  // Drops the container's reference on the object; E_FAIL when it does not hold it.
  virtual HRESULT Remove(ZOVGeometry* iObject, int iMode = ZOVRoxRemoveAlone) = 0;
};

typedef ZOVVar<ZOVIRoxContainer> ZOVIRoxContainer_var;

#endif
