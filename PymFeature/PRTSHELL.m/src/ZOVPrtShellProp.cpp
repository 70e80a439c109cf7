// Shape-feature properties of the shell: its B-rep specifications are its faces to remove, then
// its skins' faces; the non-offset faces are not among them.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"
#include "ZOVIShellSkin.h"

class ZOVPrtShellProp
    : public ZOVPrtSkinFamilyProp<ZOVKeySetPym::GetKeyShellFaceList, ZOVKeySetPym::GetKeyShellShellSkin, ZOVIShellSkin_var> {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtShellProp, BOAImplementation, ZOVIShapeFeatureProperties, "Shell");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtShellProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtShellProp);
