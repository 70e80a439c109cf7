#ifndef ZOVShell_h
#define ZOVShell_h
#include "ZOVTopology.h"
#endif
