#ifndef ZOVPrtFCloseSurface_h
#define ZOVPrtFCloseSurface_h
// Creation of the close surface: placed in context with the surface to close; the contextual form
// also writes the context and the surface colour mode of the settings, and stamps the
// configuration when asked. A feature that cannot be placed is removed (NULL_var).
#include "ZOVPrtFBase.h"

class ZOVPrtFCloseSurface : public ZOVPrtFBase {
 public:
  // Context 0, no configuration stamp.
  ZOVISpecObject_var& CreateCloseSurface(ZOVISpecObject_var& oClose, ZOVBaseUnknown_var iContainer,
                                         ZOVISpecObject_var iElement);
  ZOVISpecObject_var& CreateCloseSurface(ZOVISpecObject_var& oClose, ZOVBaseUnknown_var iContainer,
                                         ZOVISpecObject_var iElement, bool iStamp, int iContext);
  ZOVISpecObject_var& LoadStartUp(ZOVISpecObject_var& oStartUp, ZOVBaseUnknown_var iContainer);
};

#endif
