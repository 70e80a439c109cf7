#ifndef ZOVPrtFRectPatt_h
#define ZOVPrtFRectPatt_h
// Creation of rectangular patterns: instantiated, placed by its context, stamped, its item, directions and senses written, its grid parameters made as children
// (counts, steps, lengths, reference place, i and j, angle, stagger step), its site, its stagger
// pattern 1 and its simple-geometry flag false.
#include "ZOVPrtFBase.h"
#include "ZOVSpecTypes.h"

class ZOVPrtFRectPatt : public ZOVPrtFBase {
 public:
  struct Grid {
    bool sens1 = true, sens2 = true;
    int nb1 = 1, nb2 = 1;
    double step1 = 0, step2 = 0;
    int nu = 1, nv = 1;
    double angle = 0;  // degrees
    int context = 0;  // where it is placed and what it combines with (ZOVPrtFPattern)
  };
  // NULL_var when the start-up cannot be instantiated or the pattern has no attribute access.
  ZOVISpecObject_var CreateRectPatt(const ZOVIContainer_var& iContainer, const ZOVISpecObject_var& iItem,
                                    const ZOVISpecObject_var& iLine1, const ZOVISpecObject_var& iLine2,
                                    const Grid& iGrid);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
