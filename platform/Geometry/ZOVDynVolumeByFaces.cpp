// Volume by per-face shares kept from one body to the next.
#include "ZOVDynVolumeByFaces.h"

#include <unordered_map>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

#include "ZOVDynMassProperties3D.h"
#include "ZOVOccAccess.h"
#include "ZOVOccVolumeShares.h"

// The divergence integral over the face about the origin, the reference point of an unplaced body.
double ZOVOccFaceVolumeShare(const TopoDS_Shape& iFace) {
  const TopoDS_Face& face = TopoDS::Face(iFace);
  BRepGProp_Face surface(face);
  const gp_Pnt origin(0.0, 0.0, 0.0);
  if (surface.NaturalRestriction()) return BRepGProp_Vinert(surface, origin).Mass();
  BRepGProp_Domain domain(face);
  return BRepGProp_Vinert(surface, domain, origin).Mass();
}

double ZOVOccLoopVolumeShare(const TopoDS_Face& iFace, const Handle(Geom_Plane)& iPlane, const TopoDS_Shape& iWire) {
  BRep_Builder builder;
  TopoDS_Face loopFace;
  builder.MakeFace(loopFace, iPlane, BRep_Tool::Tolerance(iFace));
  builder.Add(loopFace, iWire);
  return ZOVOccFaceVolumeShare(loopFace.Oriented(iFace.Orientation()));
}

bool ZOVOccFaceMeasuredAlone(const TopoDS_Shape& iFace) {
  if (!iFace.Location().IsIdentity()) return false;
  TopLoc_Location location;
  return !BRep_Tool::Surface(TopoDS::Face(iFace), location).IsNull();
}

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

// A boundary loop of a plane face as it stands in that face: the plane, the face's orientation and
// the loop's edges in order with their orientations. Two loops with the same key integrate alike.
struct LoopKey {
  const void* surface;
  int orientation;
  std::vector<std::pair<const void*, int>> edges;
  bool operator==(const LoopKey& o) const {
    return surface == o.surface && orientation == o.orientation && edges == o.edges;
  }
};
struct LoopKeyHash {
  size_t operator()(const LoopKey& k) const {
    size_t h = std::hash<const void*>()(k.surface) * 31u + size_t(k.orientation);
    for (const auto& e : k.edges) h = (h * 1000003u) ^ (std::hash<const void*>()(e.first) * 31u + size_t(e.second));
    return h;
  }
};
struct LoopShare {
  TopoDS_Shape wire;  // holds the loop's edges, so that their addresses name them while it is kept
  double volume;
};
using LoopMap = std::unordered_map<LoopKey, LoopShare, LoopKeyHash>;

// From this many loops on, a plane face's share is the sum of its loops' shares, each kept while a
// face of the next body still has that loop (a face with many holes, cut once more, costs the loops
// the cut made).
const int kLoopsSummed = 3;

// Faces whose share cannot be taken alone: placed ones (they integrate about another point) and
// those known only by their triangles.
bool MeasuredAlone(const TopoDS_Shape& iFace) { return ZOVOccFaceMeasuredAlone(iFace); }

// The plane of a face measured alone, or null.
Handle(Geom_Plane) PlaneOf(const TopoDS_Face& iFace) {
  TopLoc_Location location;
  return Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(iFace, location));
}

}  // namespace

struct ZOVDynVolumeByFaces::Shares {
  ShareMap kept;
  LoopMap keptLoops;
  LoopMap nextLoops;
  int integrated = 0;

  // The share of a face not kept: by its loops when it is a plane face with many, else whole.
  double NewFaceShare(const TopoDS_Shape& iFace) {
    const TopoDS_Face& face = TopoDS::Face(iFace);
    Handle(Geom_Plane) plane = PlaneOf(face);
    const TopoDS_Shape forward = face.Oriented(TopAbs_FORWARD);
    int loops = 0;
    for (TopoDS_Iterator it(forward); it.More(); it.Next()) loops += it.Value().ShapeType() == TopAbs_WIRE ? 1 : -kLoopsSummed;
    if (plane.IsNull() || loops < kLoopsSummed || BRep_Tool::NaturalRestriction(face)) {
      ++integrated;
      return ZOVOccFaceVolumeShare(face);
    }
    double share = 0.0;
    for (TopoDS_Iterator it(forward); it.More(); it.Next()) share += LoopShareOf(face, plane, it.Value());
    return share;
  }

  // The share of one loop of a plane face: that of a face on the same plane bounded by the loop.
  double LoopShareOf(const TopoDS_Face& iFace, const Handle(Geom_Plane)& iPlane, const TopoDS_Shape& iWire) {
    LoopKey key{iPlane.get(), int(iFace.Orientation()), {}};
    for (TopoDS_Iterator e(iWire); e.More(); e.Next())
      key.edges.emplace_back(e.Value().TShape().get(), int(e.Value().Orientation()));
    auto found = keptLoops.find(key);
    double share;
    if (found != keptLoops.end()) {
      share = found->second.volume;
    } else {
      share = ZOVOccLoopVolumeShare(iFace, iPlane, iWire);
      ++integrated;
    }
    nextLoops.emplace(std::move(key), LoopShare{iWire, share});
    return share;
  }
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
  // A face that cannot be measured alone (a placed copy): the body is measured whole, before any
  // face is integrated for nothing.
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next())
    if (!MeasuredAlone(ex.Current())) {
      _shares->kept.clear();
      _shares->keptLoops.clear();
      _shares->nextLoops.clear();
      _shares->integrated = 0;
      return ZOVDynMassProperties3D(iBody).GetVolume();
    }
  ShareMap next;  // kept only once the whole body is measured: a failure keeps the shares before it
  double volume = 0.0;
  for (TopExp_Explorer ex(shape, TopAbs_FACE); ex.More(); ex.Next()) {
    const TopoDS_Shape& face = ex.Current();
    const FaceKey key{face.TShape().get(), int(face.Orientation())};
    auto found = _shares->kept.find(key);
    double share;
    if (found != _shares->kept.end()) {
      share = found->second.volume;
    } else {
      share = _shares->NewFaceShare(face);
    }
    next.emplace(key, Share{face, share});
    volume += share;
  }
  _shares->kept.swap(next);
  _shares->keptLoops.swap(_shares->nextLoops);
  _shares->nextLoops.clear();
  return volume;
}
