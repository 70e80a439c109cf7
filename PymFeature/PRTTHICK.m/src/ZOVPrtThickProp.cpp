// Shape-feature properties of the thickness: its B-rep specifications are its faces, then its
// skins' faces; the non-offset faces are not among them.
#include "ZOVIThickSkin.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtThickProp : public ZOVPrtSkinFamilyProp<ZOVKeySetPym::GetKeyThicknessFaceList,
                                                    ZOVKeySetPym::GetKeyThicknessThickSkin, ZOVIThickSkin_var> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtThickProp, BOAImplementation, ZOVIShapeFeatureProperties, "Thickness");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtThickProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtThickProp);
