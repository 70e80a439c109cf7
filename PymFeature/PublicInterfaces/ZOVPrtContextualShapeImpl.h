#ifndef ZOVPrtContextualShapeImpl_h
#define ZOVPrtContextualShapeImpl_h
// Feature-object base of the features that modify an existing shape (fillets, chamfer, drafts,
// shell, thickness, scaling, split, sew, align, remove face, defeaturing, thread).
#include "ZOVPrtShapeImpl.h"

class ZOV_EXPORT ZOVPrtContextualShapeImpl : public ZOVPrtShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtContextualShapeImpl();
  ~ZOVPrtContextualShapeImpl() override;
};

#endif
