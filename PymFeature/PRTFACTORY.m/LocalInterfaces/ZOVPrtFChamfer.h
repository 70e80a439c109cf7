#ifndef ZOVPrtFChamfer_h
#define ZOVPrtFChamfer_h
// Creation of the chamfer: one ribbon per element given, the first one holding the values. A creation that fails removes what it made and throws the error on.
#include "ZOVPrtFBase.h"

class ZOVPrtFChamfer : public ZOVPrtFBase {
 public:
  // Without a list one ribbon without element is made; with an empty list none.
  ZOVISpecObject_var& CreateChamfer(ZOVISpecObject_var& oChamfer, ZOVIContainer_var iContainer,
                                    const ZOVListValZOVISpecObject_var* iElements, int iPropagation, int iMode,
                                    double iFirstValue, double iSecondValue, int iReferenceFace,
                                    ZOVISpecObject_var iTarget, int iContext);
  // The contextual start-up the chamfer derives from is made sure of.
  void LoadStartUp(ZOVIContainer_var iContainer);
};

#endif
