#ifndef ZOVCurve_h
#define ZOVCurve_h
#include "ZOVGeometry.h"
#endif
