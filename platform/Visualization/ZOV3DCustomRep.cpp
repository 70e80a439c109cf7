// A custom representation of recorded arrows.
#include "ZOV3DCustomRep.h"

ZOV3DCustomRep::~ZOV3DCustomRep() = default;
