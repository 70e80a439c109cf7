#ifndef ZOVPrtProfileTypes_h
#define ZOVPrtProfileTypes_h
// Forward declarations of the profile, sketch and contour interfaces of the part library.
#include "ZOVSpecTypes.h"

class ZOVIPrtProfile;
class ZOVIPrtSketch;
class ZOVIPrtContour;
class ZOVMathBox;
class ZOVMathPlane;
class ZOVMathPoint;
class ZOVMathDirection;
typedef ZOVVar<ZOVIPrtProfile> ZOVIPrtProfile_var;
typedef ZOVVar<ZOVIPrtSketch> ZOVIPrtSketch_var;
typedef ZOVVar<ZOVIPrtContour> ZOVIPrtContour_var;

#endif
