#ifndef ZOVFace_h
#define ZOVFace_h
#include "ZOVTopology.h"
#endif
