#ifndef ZOVPrtFAutoDraft_h
#define ZOVPrtFAutoDraft_h
// Creation of the automatic draft: its faces, main angle (with its manipulator), mode and pulling
// orientation 1, placed in context 0; no insertion operation.
#include "ZOVPrtFBase.h"

class ZOVPrtFAutoDraft : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var& CreateAutoDraft(ZOVISpecObject_var& oDraft, ZOVIContainer_var& iContainer,
                                      const ZOVListValZOVISpecObject_var* iFaces, double iAngle, int, const void*,
                                      ZOVISpecObject_var& iTarget);
  void LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVIContainer_var iContainer);
};

#endif
