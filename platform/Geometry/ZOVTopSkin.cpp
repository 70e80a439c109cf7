// Skin body from faces.
#include "ZOVOccTopTools.h"
#include "ZOVTopSkin.h"

// Collects the distinct faces among the given cells, has them gathered into shells and makes one
// body of these.
ZOVTopSkin::ZOVTopSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces)
    : ZOVTopOperator(iFactory, iTopData) {
  for (ZOVCell* c : iFaces)
    if (c && c->GetDimension() == 2) _faces.Append(c);
}

ZOVTopSkin::~ZOVTopSkin() = default;

void ZOVTopSkin::RunOperator() {
  std::vector<TopoDS_Shape> faces;
  for (const ZOVCell_var& c : _faces) {
    const TopoDS_Shape& s = ZOVOccShape(c.get());
    bool seen = false;
    // IsSame ignores orientation, so a face listed twice, once reversed, enters once, with the
    // orientation of its first entry.
    for (const TopoDS_Shape& f : faces) seen = seen || f.IsSame(s);
    if (!seen) faces.push_back(s);
  }
  if (faces.empty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  SetResult(ZOVOccCreateBody(GetFactory(), ZOVOccShellsOfFaces(faces)));
}

ZOVTopSkin* ZOVCreateTopSkin(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iFaces) {
  return iFactory ? new ZOVTopSkin(iFactory, iTopData, iFaces) : nullptr;
}
