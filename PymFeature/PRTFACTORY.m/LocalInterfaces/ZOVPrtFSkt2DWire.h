#ifndef ZOVPrtFSkt2DWire_h
#define ZOVPrtFSkt2DWire_h
// Creation of a 2D wire ("Skt2DWire") placed by an axis system held as doubles under "WirePts".
#include "ZOVPrtFBase.h"

class ZOVPrtFSkt2DWire : public ZOVPrtFBase {
 public:
  // The wire with the iCount doubles of iValues under GetKeySkt2DWirePts; NULL_var when not
  // instantiated. iMode is not used. Host errors pass through.
  ZOVISpecObject_var CreateSkt2DWire(const ZOVIContainer_var& iContainer, int iMode, int iCount, const double* iValues);
  ZOVISpecObject_var GetStartUp(const ZOVIContainer_var& iContainer);
};

#endif
