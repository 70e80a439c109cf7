#ifndef ZOVBody_h
#define ZOVBody_h
#include "ZOVTopology.h"
#endif
