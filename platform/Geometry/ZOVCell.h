#ifndef ZOVCell_h
#define ZOVCell_h
#include "ZOVTopology.h"
#endif
