#ifndef ZOVLoop_h
#define ZOVLoop_h
#include "ZOVTopology.h"
#endif
