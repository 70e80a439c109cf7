// Result-in and result-out access answered for every shape feature.
#include "ZOVPrtShapeFeatBody.h"

class ZOVPrtShapeFeatureBodyExt : public ZOVPrtShapeFeatBody {
  ZOVDeclareClass;

 public:
  ZOVPrtShapeFeatureBodyExt() = default;
  ~ZOVPrtShapeFeatureBodyExt() override = default;
};

ZOVImplementClass(ZOVPrtShapeFeatureBodyExt, CodeExtension, ZOVIShapeFeatureBody, "MechanicalShapeFeature");
ZOVImplementTIE(ZOVIShapeFeatureBody, ZOVPrtShapeFeatureBodyExt);
ZOVImplementTIE(ZOVIShapeFeatureBodyPro, ZOVPrtShapeFeatureBodyExt);
