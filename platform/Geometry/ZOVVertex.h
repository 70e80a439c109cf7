#ifndef ZOVVertex_h
#define ZOVVertex_h
#include "ZOVTopology.h"
#endif
