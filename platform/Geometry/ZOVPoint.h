#ifndef ZOVPoint_h
#define ZOVPoint_h
#include "ZOVGeometry.h"
#endif
