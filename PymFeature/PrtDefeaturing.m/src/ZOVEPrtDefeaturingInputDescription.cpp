// Input description of the defeaturing: a modifying feature (type 1) of its main input, except
// without main input or as a shape whose feature type is 1 (type 0).
#include "ZOVPrtSkinFamilyAdapters.h"

class ZOVEPrtDefeaturingInputDescription : public ZOVPrtMainInputDescription {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVEPrtDefeaturingInputDescription, BOAImplementation, ZOVPrtAdapterInputDescription,
                  "Defeaturing");
ZOVImplementBOA(ZOVIInputDescription, ZOVEPrtDefeaturingInputDescription);
