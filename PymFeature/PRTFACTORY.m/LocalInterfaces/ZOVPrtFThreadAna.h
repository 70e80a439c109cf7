#ifndef ZOVPrtFThreadAna_h
#define ZOVPrtFThreadAna_h
// Creation of the thread analysis features: the analysis itself (stamped, with a pseudo body of
// its own made through the private factory), its pseudo body and its surface. Each is handed to
// an insertion operation and placed in the procedural view of the body when it offers the shape
// utilities; a feature that cannot be placed is removed (NULL_var).
#include "ZOVPrtFBase.h"

class ZOVPrtFThreadAna : public ZOVPrtFBase {
 public:
  ZOVISpecObject_var CreateThreadAna(ZOVIContainer_var iContainer);
  ZOVISpecObject_var CreateThreadAnaPseudoBody(ZOVIContainer_var iContainer);
  ZOVISpecObject_var CreateThreadAnaSurface(ZOVIContainer_var iContainer);

 private:
  // Instantiates the start-up and places it; the analysis also gets its stamp and pseudo body.
  ZOVISpecObject_var Create(const ZOVIContainer_var& iContainer, const char* iType, bool iAnalysis);
  static void AddPseudoBody(const ZOVISpecObject_var& iAnalysis);
};

#endif
