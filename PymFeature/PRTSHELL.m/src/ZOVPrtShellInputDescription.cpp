// Input description of the shell: it modifies its input, unless it is a volume shell kept apart.
#include "ZOVKeySetPym.h"
#include "ZOVPrtSkinFamilyAdapters.h"


class ZOVPrtShellInputDescription : public ZOVPrtSkinFamilyInputDescription {
  ZOVDeclareClass;
};

ZOVImplementClass(ZOVPrtShellInputDescription, BOAImplementation, ZOVIniInputDescriptionAdaptor, "Shell");
ZOVImplementBOA(ZOVIInputDescription, ZOVPrtShellInputDescription);

