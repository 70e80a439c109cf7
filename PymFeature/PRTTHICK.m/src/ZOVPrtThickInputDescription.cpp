// Input description of the thickness: it modifies its input, unless it is a volume thickness kept
// apart or whose result is not assembled.
#include "ZOVIThick.h"
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVPrtThickInputDescription : public ZOVPrtSkinFamilyInputDescription {
  ZOVDeclareClass;

 protected:
  bool StandsAlone() override {
    ZOVIThick_var thick(GetImpl());
    int assemble = 1;
    if (thick) thick->GetAssembleResult(assemble);
    return assemble == 0;
  }
};

ZOVImplementClass(ZOVPrtThickInputDescription, BOAImplementation, ZOVIniInputDescriptionAdaptor, "Thickness");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtThickInputDescription);
