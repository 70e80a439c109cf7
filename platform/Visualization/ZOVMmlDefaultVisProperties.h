#ifndef ZOVMmlDefaultVisProperties_h
#define ZOVMmlDefaultVisProperties_h
// Access to a part's rendering bag and to the graphic properties of the faces of its results.
#include "ZOVIMmiRBag.h"
#include "ZOVIMfBRep.h"

class ZOV_EXPORT ZOVMmlDefaultVisProperties {
 public:
  // The rendering bag of the part (a feature of the part gives its part), made on first use;
  // E_FAIL without part.
  static HRESULT GetOrCreateRenderingBag(ZOVBaseUnknown* iPart, ZOVIMmiRBag_var& oBag);
  // The graphic properties of one face: types 0 (colour, the owning feature's own properties when
  // the face has none) and 11 (the effect shown), kept in the bag of the face's part. Null when the
  // access has no feature or the feature no part.
  static ZOVIVisProperties_var GetFaceProperties(const ZOVIBRepAccess_var& iFace);
  // The face's key in the bag: its feature's name and cell name.
  static ZOVUnicodeString FaceKey(const ZOVIBRepAccess_var& iFace);
};

#endif
