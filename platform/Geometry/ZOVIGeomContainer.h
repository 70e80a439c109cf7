#ifndef ZOVIGeomContainer_h
#define ZOVIGeomContainer_h
// The geometric container of a part: what the part's feature container gives as its geometric
// container (ZOVIPrtContainer::GetGeometricContainer). The part's geometry factory answers it
// itself, so that the container is also queried as ZOVGeoFactory.
#include "ZOVTopology.h"

class ZOVGeoFactory;

class ZOV_EXPORT ZOVIGeomContainer : public ZOVBaseUnknown {
 public:
  static ZOVMetaClass* MetaObject();
  static const IID& ClassId() { return MetaObject()->GetClassId(); }
  static const char* ClassName() { return "ZOVIGeomContainer"; }
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }

  // The factory making the container's geometry (no reference added).
  virtual ZOVGeoFactory* GetGeoFactory() = 0;
  // The bodies the container holds, in creation order (no reference added); appended.
  virtual void GetBodies(ZOVListPtrZOVBody& oBodies) const = 0;
};

typedef ZOVVar<ZOVIGeomContainer> ZOVIGeomContainer_var;

#endif
