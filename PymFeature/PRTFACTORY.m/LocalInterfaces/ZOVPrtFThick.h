#ifndef ZOVPrtFThick_h
#define ZOVPrtFThick_h
// Creation of the thickness and of its skins. A thickness of context 4 is a volume placed in a
// geometrical set (NULL_var, and nothing left in the part, when it cannot be placed); any other
// context inserts it in the procedural view. It holds its faces, its thickness (stored as given), no
// smoothing and a maximum deviation of 0.1 model scale; it is stamped. A skin holds an offset of 0.
#include "ZOVPrtFBase.h"

class ZOVPrtFThick : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  // Places a new thickness: context 4 in the destination (its context recorded; negative when it
  // cannot be placed), any other in the procedural view at the current position (0).
  static HRESULT InsertThick(const ZOVISpecObject_var& iDestination, const ZOVISpecObject_var& iThick, int iContext);
  ZOVISpecObject_var MakeThick(const ZOVIContainer_var& iContainer, int iContext, const ZOVISpecObject_var& iDestination,
                               const ZOVListValZOVISpecObject_var* iFaces, double iThickness);
  ZOVISpecObject_var CreateThick(const ZOVIContainer_var& iContainer, const ZOVListValZOVISpecObject_var* iFaces,
                                 double iThickness) {
    return MakeThick(iContainer, 0, ZOVISpecObject_var(), iFaces, iThickness);
  }
};

class ZOVPrtFThickSkin : public ZOVPrtFBase {
 public:
  // The start-up of the type, made available in the container.
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
  ZOVISpecObject_var CreateThickSkin(const ZOVIContainer_var& iContainer);
};

#endif
