// A recorded representation.
#include "ZOVRep.h"

ZOVRep::ZOVRep() = default;
ZOVRep::~ZOVRep() = default;
