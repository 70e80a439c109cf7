#ifndef ZOVListPtrZOVMathVector_h
#define ZOVListPtrZOVMathVector_h
// A 1-based list of vector pointers (the list owns nothing: its holder frees the entries).
#include "ZOVLists.h"
#include "ZOVMathVector.h"

typedef ZOVListPtr<ZOVMathVector> ZOVListPtrZOVMathVector;

#endif
