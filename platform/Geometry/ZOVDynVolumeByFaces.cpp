// Volume by per-face shares kept from one body to the next.
#include "ZOVDynVolumeByFaces.h"

#include <unordered_map>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>

#include "ZOVDynMassProperties3D.h"
#include "ZOVOccAccess.h"

namespace {

// A face as it stands in a body: its geometry and its orientation (the share changes sign with it).
struct FaceKey {
  const void* face;
  int orientation;
  bool operator==(const FaceKey& o) const { return face == o.face && orientation == o.orientation; }
};
struct FaceKeyHash {
  size_t operator()(const FaceKey& k) const { return std::hash<const void*>()(k.face) * 31u + size_t(k.orientation); }
};
struct Share {
  TopoDS_Shape face;  // holds the face, so that its address names it while it is kept
  double volume;
};
using ShareMap = std::unordered_map<FaceKey, Share, FaceKeyHash>;

// The share of one face in the volume: the divergence integral over the face about the origin,
// the reference point of an unplaced body.
double FaceShare(const TopoDS_Shape& iFace) {
  const TopoDS_Face& face = TopoDS::Face(iFace);
  BRepGProp_Face surface(face);
  const gp_Pnt origin(0.0, 0.0, 0.0);
  if (surface.NaturalRestriction()) return BRepGProp_Vinert(surface, origin).Mass();
  BRepGProp_Domain domain(face);
  return BRepGProp_Vinert(surface, domain, origin).Mass();
}

// Faces whose share cannot be taken alone: placed ones (they integrate about another point) and
// those known only by their triangles.
bool MeasuredAlone(const TopoDS_Shape& iFace) {
  if (!iFace.Location().IsIdentity()) return false;
  TopLoc_Location location;
  return !BRep_Tool::Surface(TopoDS::Face(iFace), location).IsNull();
}

}  // namespace

struct ZOVDynVolumeByFaces::Shares {
  ShareMap kept;
  int integrated = 0;
};

ZOVDynVolumeByFaces::ZOVDynVolumeByFaces() : _shares(new Shares) {}
ZOVDynVolumeByFaces::~ZOVDynVolumeByFaces() = default;

int ZOVDynVolumeByFaces::GetNbIntegratedFaces() const { return _shares->integrated; }

double ZOVDynVolumeByFaces::GetVolume(const ZOVBody* iBody) {
  double volume = 0.0;
  ZOVRunMeasurement([&] { volume = Measure(iBody); });
  return volume;
}

double ZOVDynVolumeByFaces::Measure(const ZOVBody* iBody) {
  _shares->integrated = 0;
  const TopoDS_Shape shape = iBody ? ZOVOccShape(iBody) : TopoDS_Shape();
  if (shape.IsNull() || !TopExp_Explorer(shape, TopAbs_SOLID).More()) return 0.0;
  ShareMap next;  // kept only once the whole body is measured: a failure keeps the shares before it
  double volume = 0.0;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Shape& face = ex.Current();
    if (!MeasuredAlone(face)) {
      _shares->kept.clear();
      _shares->integrated = 0;
      return ZOVDynMassProperties3D(iBody).GetVolume();
    }
    const FaceKey key{face.TShape().get(), int(face.Orientation())};
    auto found = _shares->kept.find(key);
    double share;
    if (found != _shares->kept.end()) {
      share = found->second.volume;
    } else {
      share = FaceShare(face);
      ++_shares->integrated;
    }
    next.emplace(key, Share{face, share});
    volume += share;
  }
  _shares->kept.swap(next);
  return volume;
}
