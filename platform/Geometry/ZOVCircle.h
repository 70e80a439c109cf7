#ifndef ZOVCircle_h
#define ZOVCircle_h
#include "ZOVGeometry.h"
#endif
