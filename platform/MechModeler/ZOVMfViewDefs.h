#ifndef ZOVMfViewDefs_h
#define ZOVMfViewDefs_h
// Names of the mechanical modeler's views of a part: 0 the specification view, 1 the procedural
// view, 2 the functional view.
#include "ZOVTypes.h"
#include "ZOVUnicodeString.h"

class ZOV_EXPORT ZOVMfViewDefs {
 public:
  // The view's name; empty for a number outside 0..2.
  static ZOVUnicodeString GetViewName(int iView);
};

#endif
