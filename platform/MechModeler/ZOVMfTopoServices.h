#ifndef ZOVMfTopoServices_h
#define ZOVMfTopoServices_h
// Topological services of the mechanical modeler on result bodies.
#include "ZOVTopology.h"

class ZOVGeoFactory;
class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVMfTopoServices {
 public:
  // A new body of the body's factory sharing the body's cells (same tags), held by the factory; null
  // for a null body or one that no factory holds. The configuration is accepted for compatibility.
  static ZOVBody* CopyBody(ZOVBody* iBody, ZOVSoftwareConfiguration* iConfiguration = nullptr);
  // The cells bounding every one of the given cells (the edges common to faces, the vertices common
  // to edges), appended in the body's order with one reference each.
  static void GetCommonNeighbors(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioNeighbors);
  // A new body of the factory made of faces of a body (the faces themselves, same tags; faces that
  // share edges in one shell), used as a skin; faces not of the body are left out (without body every
  // face given is taken). Null without factory or without a face taken; the journal gets no item.
  static ZOVBody* CreateInternalBody(ZOVGeoFactory* iFactory, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces,
                                     ZOVSoftwareConfiguration* iConfiguration = nullptr);
};

#endif
