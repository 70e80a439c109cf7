#ifndef ZOVPrtFExtrusionDomain_h
#define ZOVPrtFExtrusionDomain_h
// Creation of an extrusion domain of a multi-pad or multi-pocket ("ExtrusionDomain"): the domain
// with its end limit (alias "FirstLimit"), start limit (alias "SecondLimit"), profile and, when
// it can be made, its result element ("GeometricalElement3D"), each held and aggregated by it.
// A sub-feature: neither inserted nor stamped.
#include "ZOVISpecObject.h"

class ZOVPrtFExtrusionDomain {
 public:
  ZOVPrtFExtrusionDomain() = default;
  virtual ~ZOVPrtFExtrusionDomain() = default;

  // The domain, or NULL_var when it could not be instantiated. The limits' length parameters are
  // named "Length" for the type name "MultiPad", "Depth" otherwise, both at 0. The limits and the
  // profile come from the container's ZOVIPrtFactory; without it the host's null-pointer error.
  virtual ZOVISpecObject_var CreateExtrusionDomain(const ZOVIContainer_var& iContainer,
                                                   const ZOVUnicodeString& iTypeName);
  virtual ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
