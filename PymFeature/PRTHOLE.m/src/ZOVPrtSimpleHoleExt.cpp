// The simple hole's adapter, and the choice of an adapter by type.
#include "ZOVPrtHoleTypeAdapters.h"

// Describes a plain cylinder as two depth and radius pairs, the bottom at depth and the top at 0,
// and turns the type numbers 0 to 4 into new adapters for a hole.
void ZOVPrtSimpleHoleExt::ComputePoints(const ZOVPrtHoleProfileInputs& iInputs, std::vector<double>& oPoints) {
  oPoints = {iInputs.depth, iInputs.r, 0.0, iInputs.r};
}

ZOVPrtHoleAdapterExt* ZOVPrtCreateHoleAdapter(int iType, ZOVPrtHoleExt* iHole) {
  ZOVPrtHoleAdapterExt* adapter = nullptr;
  switch (iType) {
    case 0: adapter = new ZOVPrtSimpleHoleExt(iHole); break;
    case 1: adapter = new ZOVPrtTaperedHoleExt(iHole); break;
    case 2: adapter = new ZOVPrtCBHoleExt(iHole); break;
    case 3: adapter = new ZOVPrtCSHoleExt(iHole); break;
    case 4: adapter = new ZOVPrtCDHoleExt(iHole); break;
    // Leaves before SetHoleType, which would otherwise be called on null.
    default: return nullptr;
  }
  adapter->SetHoleType(iType);
  return adapter;
}
