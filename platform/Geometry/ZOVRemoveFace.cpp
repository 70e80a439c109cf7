// The face-removal operator made with its faces.
#include "ZOVRemoveFace.h"

#include "ZOVTopology.h"

ZOVRemoveFace::ZOVRemoveFace(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, ZOVBody* iBody,
                             const ZOVListPtrZOVFace& iFaces)
    : ZOVRemoveFaceOperatorBase(iFactory, iTopData, iBody) {
  SetFacesToRemove(iFaces);
}

ZOVRemoveFace::~ZOVRemoveFace() = default;

ZOVRemoveFace* ZOVCreateRemoveFace(ZOVTopData* iTopData, ZOVBody* iBody, const ZOVListPtrZOVFace& iFaces) {
  // The factory is taken from the body, so a body that has none also gives null. An empty face
  // list is not refused here; the operator is made with nothing to remove.
  if (!iBody || !iBody->GetFactory()) return nullptr;
  return new ZOVRemoveFace(iBody->GetFactory(), iTopData, iBody, iFaces);
}
