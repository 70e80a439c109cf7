#ifndef ZOVSkmError_h
#define ZOVSkmError_h
// Errors of the sketcher (catalog "ZOVSketcher"): a sketch whose geometry cannot make a result.
// A failed sketch build reaches the host as the mechanical modeler's update error made from it.
//
// Keys: "SketchDegenerateLine" (a line shorter than the tolerance), "SketchBadRadius" (a radius not
// above the tolerance), "SketchBadArc" (an arc whose span is not above the tolerance),
// "SketchBadAxis" (an absolute axis that gives no plane), "SketchBadValue" (a coordinate that is not
// a number), "SketchMissingPoint" (a curve without its points), "SketchBadProjection" (a projection
// whose 3D element has no point or line geometry left), "SketchNoGeometryFactory" (no geometry factory to build in), "SketchBuildFailed" (the
// modeller could not make the result). The first parameter names the element.
#include "ZOVError.h"
#include "ZOVSketcherNames.h"

class ZOV_EXPORT ZOVSkmError : public ZOVError {
  ZOVDeclareError(ZOVSkmError, ZOVError)
 public:
  explicit ZOVSkmError(const char* iMsgKey, const char* iElementName = nullptr);
};

#endif
