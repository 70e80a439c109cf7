// The spec-object extension of the solid features built by the library: the update road of
// ZOVPrtShapeFeat and the build entry of ZOVPrtSpec, on 22 feature types
// (the patterns' is their geometrical element, ZOVPrtPatternGeomElem).
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtSpec.h"

class ZOVPrtSpecExt : public ZOVPrtSpec {
  ZOVDeclareClass;

 public:
  ZOVPrtSpecExt() = default;
  ~ZOVPrtSpecExt() override = default;
};

ZOVImplementClassExtending(ZOVPrtSpecExt, DataExtension, ZOVMfSolidGeom, "Prism", "MultiPrism", "Revol", "Stiffener",
                           "Sweep", "ThickSurface", "CloseSurface", "Mirror", "Scaling", "Shell", "Thickness", "Split",
                           "SewSurface", "Align", "Draft", "Chamfer", "EdgeFillet", "FaceFillet", "TritangentFillet",
                           "Thread", "RemoveFace", "SolidCombine");
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVPrtSpecExt);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVPrtSpecExt);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVPrtSpecExt);
ZOVImplementTIE(ZOVISpecObject, ZOVPrtSpecExt);
