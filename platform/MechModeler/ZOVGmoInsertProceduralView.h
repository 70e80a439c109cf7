#ifndef ZOVGmoInsertProceduralView_h
#define ZOVGmoInsertProceduralView_h
// Where the surface-design commands insert features: the current geometrical set, a new one, and the
// set valid for a feature.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVGmoInsertProceduralView {
 public:
  // The part's current tool when it is a geometrical set or a hybrid body, else the part's last
  // geometrical set (searched among its tools), else empty. The three flags are the host's search
  // options, accepted for compatibility.
  static ZOVISpecObject_var GetCurrentLudTool(ZOVBaseUnknown* iContainer, int iFlag1 = 1, int iFlag2 = 1,
                                              int iFlag3 = 1);
  // A new geometrical set ("GeometricalSet") under the part of the container, named when a name is
  // given; iOrdered 1 makes an ordered one. Empty without part.
  static ZOVISpecObject_var CreateLudTool(ZOVBaseUnknown* iContainer, int iOrdered, const ZOVUnicodeString& iName,
                                          int iFlag);
  // The set a feature goes into: the part's current tool when it is a set or a hybrid body, else the
  // current geometrical set; empty when there is none. The mode and destination are accepted for
  // compatibility.
  static ZOVISpecObject_var GetValidToolForInsertion(ZOVBaseUnknown* iFeature, int iMode,
                                                     const ZOVISpecObject_var& iDestination);
};

class ZOV_EXPORT ZOVMfGraphServices {
 public:
  // The first father of the object that is a tool (body or set) and not private; empty when none.
  static ZOVISpecObject_var GetFirstPublicToolFather(ZOVBaseUnknown* iObject);
};

#endif
