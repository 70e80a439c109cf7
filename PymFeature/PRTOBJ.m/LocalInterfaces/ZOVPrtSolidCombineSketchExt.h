/*
 * Adds to the shared sketch base one check that takes no flag and hands back a code through its
 * argument.
 */
#ifndef ZOVPrtSolidCombineSketchExt_h
#define ZOVPrtSolidCombineSketchExt_h
// The solid-combine check of a sketch (ZOVIPrtSolidCombineSketch).
#include "ZOVClassMacros.h"
#include "ZOVPrtSketchExtBase.h"

class ZOVPrtSolidCombineSketchExt : public ZOVPrtSketchExtBase {
  ZOVDeclareClass;

 public:
  ZOVPrtSolidCombineSketchExt();
  ~ZOVPrtSolidCombineSketchExt() override;
  virtual int CheckSketch(int& oCode);
};

#endif
