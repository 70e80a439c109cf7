#ifndef ZOVLump_h
#define ZOVLump_h
#include "ZOVTopology.h"
#endif
