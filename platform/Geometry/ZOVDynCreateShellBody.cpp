/*
 * Runs the skin operator on the given cells, provided at least one of them is a face.
 */
#include "ZOVDynCreateShellBody.h"

#include <memory>

#include "ZOVTopData.h"
#include "ZOVTopSkin.h"

ZOVBody* ZOVDynCreateShellBody(ZOVGeoFactory* iFactory, const ZOVListPtrZOVCell& iFaces) {
  int faces = 0;
  for (ZOVCell* c : iFaces) faces += c && c->GetDimension() == 2 ? 1 : 0;
  if (!iFactory || !faces) return nullptr;
  // Declared before the operator that takes its address, so it is destroyed after it.
  ZOVTopData data;
  std::unique_ptr<ZOVTopSkin> skin(ZOVCreateTopSkin(iFactory, &data, iFaces));
  return ZOVRunForHeldResult(skin.get());
}
