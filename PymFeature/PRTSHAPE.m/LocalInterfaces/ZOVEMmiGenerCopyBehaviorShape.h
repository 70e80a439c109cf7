#ifndef ZOVEMmiGenerCopyBehaviorShape_h
#define ZOVEMmiGenerCopyBehaviorShape_h
// Colour behaviour of generative copies of sewn, closed and split surfaces: only for data of the
// older product generation, in a part whose graphic-behaviour mode is 2, from "ColorMode".
#include "ZOVIMmiGenerCopyBehavior.h"

class ZOVEMmiGenerCopyBehaviorShape : public ZOVMmrGenerCopyBehaviorAdapter {
  ZOVDeclareClass;

 public:
  ZOVEMmiGenerCopyBehaviorShape();
  ~ZOVEMmiGenerCopyBehaviorShape() override;
  HRESULT GetCopyColorBehavior(int& oKeep) override;
};

#endif
