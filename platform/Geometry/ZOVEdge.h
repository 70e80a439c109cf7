#ifndef ZOVEdge_h
#define ZOVEdge_h
#include "ZOVTopology.h"
#endif
