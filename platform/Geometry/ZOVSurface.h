#ifndef ZOVSurface_h
#define ZOVSurface_h
#include "ZOVGeometry.h"
#endif
