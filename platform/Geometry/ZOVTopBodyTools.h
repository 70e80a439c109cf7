#ifndef ZOVTopBodyTools_h
#define ZOVTopBodyTools_h
// Tests on bodies.
#include "ZOVTopology.h"

class ZOVTopBodyTools {
 public:
  // 1 when the body has faces and every one covers its whole surface (an infinite plane), else 0.
  static int GetInfinite(ZOVBody* iBody) {
    const int n = iBody ? iBody->GetNbCells(2) : 0;
    for (int i = 1; i <= n; ++i) {
      auto* face = dynamic_cast<ZOVFace*>(iBody->GetCell(2, i));
      if (!face || !face->IsInfinite()) return 0;
    }
    return n > 0 ? 1 : 0;
  }
};

#endif
