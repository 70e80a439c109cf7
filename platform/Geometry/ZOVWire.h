#ifndef ZOVWire_h
#define ZOVWire_h
#include "ZOVTopology.h"
#endif
