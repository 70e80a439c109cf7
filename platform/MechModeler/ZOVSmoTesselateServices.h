#ifndef ZOVSmoTesselateServices_h
#define ZOVSmoTesselateServices_h
// Tessellation features: a feature of type "Tessellation" whose result is a polyhedral copy of
// the bodies of its input (IsAPolyhedralBody answers 1 for them). The input is a result object
// (a feature-in or feature-out) or a feature with a result-out (a shape feature, a datum), which is
// then read; it is held
// under "Input" and updated before the tessellation. The copy meshes the input's faces within
// "Sag" (mm, 0.1 when unset) and "MeshAngle" (degrees, 20 when unset) and sews the planar
// triangles into a solid.
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVSmoTesselateServices {
 public:
  // A new tessellation feature of the container for the input, not yet inserted in a tool nor
  // updated; iMode is kept under "TessellationMode". A null input leaves "Input" unset (its build
  // then fails with "MfTessellateNoInput"). NULL_var for a null container, or one that cannot
  // make the type.
  static ZOVISpecObject_var CreateTesselate(ZOVISpecObject* iInput, ZOVIContainer* iContainer, int iMode);
};

#endif
