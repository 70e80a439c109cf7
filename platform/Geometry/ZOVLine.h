#ifndef ZOVLine_h
#define ZOVLine_h
#include "ZOVGeometry.h"
#endif
