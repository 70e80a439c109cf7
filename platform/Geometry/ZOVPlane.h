#ifndef ZOVPlane_h
#define ZOVPlane_h
#include "ZOVGeometry.h"
#endif
