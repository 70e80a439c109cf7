#ifndef ZOVIMmiInsertionOperation_h
#define ZOVIMmiInsertionOperation_h
// Insertion of a new feature in the tree: Start, hand the feature, insert it, End. End makes the
// feature the part's current feature when it is in a tool.
#include "ZOVSpecTypes.h"

#define ZOVIMmiInsertionOperation_OPS(X)                                  \
  X(HRESULT, Start, (), ())                                               \
  X(HRESULT, SetFeature, (ZOVISpecObject * iFeature), (iFeature))         \
  X(HRESULT, End, (), ())                                                 \
  X(int, IsStarted, (), ())                                               \
  X(ZOVISpecObject_var, GetFeature, (), ())
#define ZOVIMmiInsertionOperation_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMmiInsertionOperation_OPS(X)
ZOVDeclareInterface(ZOVIMmiInsertionOperation, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMmiInsertionOperation_OPS, "")

class ZOV_EXPORT ZOVMmiServicesAccess {
 public:
  // New insertion operation (S_OK), not started.
  static HRESULT CreateMmiInsertionOperation(ZOVIMmiInsertionOperation_var& oOperation);
  // Number of insertion operations started and not ended (tests).
  static int GetOpenInsertionCount();
};

#endif
