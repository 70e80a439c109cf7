#ifndef ZOVDomain_h
#define ZOVDomain_h
#include "ZOVTopology.h"
#endif
