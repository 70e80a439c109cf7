// Factory objects: geometry, bodies, domains and cells over OpenCASCADE shapes; the factory itself.
#include <algorithm>
#include <cmath>

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntTools_Context.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>

#include "ZOVDynMassProperties3D.h"
#include "ZOVError.h"
#include "ZOVElementarySurface.h"
#include "ZOVOccAccess.h"
#include "ZOVRoxJournal.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"
#include "ZOVPointOnSurface.h"

ZOVImplementGeoClass(ZOVGeometry, ZOVBaseUnknown)
ZOVImplementGeoClass(ZOVPoint, ZOVGeometry)
ZOVImplementGeoClass(ZOVPointOnCurve, ZOVPoint)
ZOVImplementGeoClass(ZOVCurve, ZOVGeometry)
ZOVImplementGeoClass(ZOVLine, ZOVCurve)
ZOVImplementGeoClass(ZOVConic, ZOVCurve)
ZOVImplementGeoClass(ZOVCircle, ZOVConic)
ZOVImplementGeoClass(ZOVPCurve, ZOVCurve)
ZOVImplementGeoClass(ZOVSurface, ZOVGeometry)
ZOVImplementGeoClass(ZOVPlane, ZOVSurface)
ZOVImplementGeoClass(ZOVBody, ZOVGeometry)
ZOVImplementGeoClass(ZOVCell, ZOVGeometry)
ZOVImplementGeoClass(ZOVVertex, ZOVCell)
ZOVImplementGeoClass(ZOVEdge, ZOVCell)
ZOVImplementGeoClass(ZOVFace, ZOVCell)
ZOVImplementGeoClass(ZOVVolume, ZOVCell)
ZOVImplementGeoClass(ZOVDomain, ZOVGeometry)
ZOVImplementGeoClass(ZOVWire, ZOVDomain)
ZOVImplementGeoClass(ZOVLoop, ZOVWire)
ZOVImplementGeoClass(ZOVShell, ZOVDomain)
ZOVImplementGeoClass(ZOVLump, ZOVDomain)
ZOVImplementGeoClass(ZOVVertexInVolume, ZOVDomain)
ZOVImplementGeoClass(ZOVIGeomContainer, ZOVBaseUnknown)
ZOVImplementGeoClass(ZOVIRoxContainer, ZOVIGeomContainer)
ZOVImplementGeoClass(ZOVGeoFactory, ZOVIRoxContainer)

namespace {

// Indexed by dimension: 0 vertex, 1 edge, 2 face, 3 solid. DimensionOf is its inverse, and the
// maps, counts and cell lists of a body use the same numbering, so the order here must not change
// alone.
TopAbs_ShapeEnum kCellTypes[4] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

int DimensionOf(TopAbs_ShapeEnum t) {
  switch (t) {
    case TopAbs_VERTEX: return 0;
    case TopAbs_EDGE: return 1;
    case TopAbs_FACE: return 2;
    case TopAbs_SOLID: return 3;
    default: return -1;
  }
}

void MakeDeferredShape(const ZOVBody* b, ZOVBodyData* d);

// The one access to a body's data: a deferred shape is made first.
ZOVBodyData* BodyData(const ZOVBody* b) {
  if (!b) return nullptr;
  // Code that must not trigger the making, such as the destructor and ZOVOccDeferredOf, casts
  // GetData itself instead of coming through here. A throw from the maker passes on to the caller.
  ZOVBodyData* d = static_cast<ZOVBodyData*>(b->GetData());
  if (d->deferred) MakeDeferredShape(b, d);
  return d;
}
ZOVCellData* CellData(const ZOVCell* c) { return c ? static_cast<ZOVCellData*>(c->GetData()) : nullptr; }
ZOVDomainData* DomainData(const ZOVDomain* d) { return d ? static_cast<ZOVDomainData*>(d->GetData()) : nullptr; }
ZOVCurveData* CurveData(const ZOVCurve* c) { return static_cast<ZOVCurveData*>(c->GetData()); }
ZOVSurfaceData* SurfaceData(const ZOVSurface* s) { return static_cast<ZOVSurfaceData*>(s->GetData()); }

// Registers a new object's data with its factory.
void Enter(ZOVGeoFactory* f, ZOVGeometryData* d) {
  // The live set holds data without a reference on the object; the factory's destructor walks it
  // to clear these factory pointers, and the object's own destructor takes its entry out. A null
  // factory is accepted, as for a body that outlived its factory.
  d->factory = f;
  if (f) f->GetData()->live.insert(d);
}

void Hold(ZOVGeoFactory* f, ZOVGeometry* o) {
  // No AddRef here: the list takes over the reference a new object starts with, and Remove or the
  // factory's destructor gives it back. Each object held gets a tag of its own from the counter.
  ZOVGeometryData* d = o->GetData();
  d->tag = f->GetData()->nextTag++;
  f->GetData()->held.push_back(o);
}

// Cells the indexes a factory may drop hold at most, all together: beyond, the least recently used
// are dropped (the last few kept whatever their size), and rebuilt when next asked for. A body's
// index lists its shape's cells in exploration order, so a rebuilt one gives the same positions.
size_t s_indexedCellsBudget = 60000;
size_t s_indexesKept = 8;

size_t IndexedCells(const ZOVBodyIndex& iIndex) {
  size_t n = 0;
  for (const auto& m : iIndex.maps) n += (size_t)m.Extent();
  return n;
}

// Takes the body's index out of its factory's list of droppable indexes.
void UnlistIndex(ZOVBodyData* d) {
  if (!d->inIndexList) return;
  d->inIndexList = false;
  if (!d->factory) return;
  ZOVGeoFactoryData* fd = d->factory->GetData();
  // The number subtracted must equal the one ListIndex added, so the index has to be taken off the
  // list before its maps grow or shrink; ZOVOccFillBodyExtending does so before adding cells.
  fd->indexedCells -= IndexedCells(*d->index);
  fd->indexList.erase(d->indexListAt);
}

void ReleaseIndex(ZOVBodyData* d);

// Lists a body's new index of its own as droppable, then drops the least recently used others while
// the list is over the budget.
void ListIndex(ZOVBodyData* d) {
  // An index shared with a base body is left out, since other bodies may rely on it.
  if (!d->factory || d->baseSerial) return;
  ZOVGeoFactoryData* fd = d->factory->GetData();
  // The tail is the most recently used end. SetCellIndexBudget keeps at least one index, so the
  // loop below, which drops from the front, cannot drop the one just listed that the caller is
  // about to read.
  d->indexListAt = fd->indexList.insert(fd->indexList.end(), d);
  d->inIndexList = true;
  fd->indexedCells += IndexedCells(*d->index);
  while (fd->indexedCells > s_indexedCellsBudget && fd->indexList.size() > s_indexesKept) ReleaseIndex(fd->indexList.front());
}

void IndexBody(const ZOVBody* b) {
  ZOVBodyData* d = BodyData(b);
  if (d->indexed) {
    if (d->inIndexList && d->factory) {
      // Splicing moves the node without invalidating indexListAt, so a body just used goes to the
      // tail and is dropped last.
      std::list<ZOVBodyData*>& list = d->factory->GetData()->indexList;
      list.splice(list.end(), list, d->indexListAt);
    }
    return;
  }
  auto index = std::make_shared<ZOVBodyIndex>();
  // The maps are filled in a local index and handed to the body afterwards: if the modeller
  // throws, the body stays unindexed and the next call starts again.
  ZOVRunMeasurement([&] {
    for (int k = 0; k < 4 && !d->shape.IsNull(); ++k) TopExp::MapShapes(d->shape, kCellTypes[k], index->maps[k]);
  });
  d->index = index;
  // Own counts are kept beside the maps because another body may later append its cells to this
  // shared index; positions past the counts belong to that body.
  for (int k = 0; k < 4; ++k) d->counts[k] = d->index->maps[k].Extent();
  // The tip names the body whose cells end the index. While it is this body,
  // ZOVOccFillBodyExtending may append to it.
  d->index->tip = d->serial;
  d->indexed = true;
  ListIndex(d);
}

// Position (1-based) of a sub-shape among the body's cells of that dimension, 0 when not one of them.
int PositionIn(const ZOVBodyData* d, int iDimension, const TopoDS_Shape& iSubShape) {
  // A shape another body appended is found too, but past this body's count. With 6 faces here and
  // 12 in the map, position 8 answers 0.
  int i = d->index->maps[iDimension].FindIndex(iSubShape);
  return i <= d->counts[iDimension] ? i : 0;
}

// Leaves the shared index; a body that extended it last takes its cells out again, so that the body
// it extends can be extended anew.
void ReleaseIndex(ZOVBodyData* d) {
  if (!d->index) return;
  UnlistIndex(d);
  ZOVBodyIndex& index = *d->index;
  // Cells are taken out from the end, which is right only for the body at the tip. With 6 base
  // faces and 12 in all, six RemoveLast calls restore the base's map, and the tip goes back to the
  // base.
  if (d->baseSerial && index.tip == d->serial) {
    for (int k = 0; k < 4; ++k)
      while (index.maps[k].Extent() > d->baseCounts[k]) index.maps[k].RemoveLast();
    index.tip = d->baseSerial;
  }
  d->index.reset();
  d->indexed = false;
}

void BuildAncestors(const ZOVBody* b) {
  ZOVBodyData* d = BodyData(b);
  // Built whole on first use, one map for each step up: vertex to edges, edge to faces, face to
  // solids, so ancestors[k] is asked with a cell of dimension k. StillOpen takes a built map as a
  // sign that the body has been read.
  if (d->ancestorsBuilt) return;
  if (!d->shape.IsNull()) {
    TopExp::MapShapesAndAncestors(d->shape, TopAbs_VERTEX, TopAbs_EDGE, d->ancestors[0]);
    TopExp::MapShapesAndAncestors(d->shape, TopAbs_EDGE, TopAbs_FACE, d->ancestors[1]);
    TopExp::MapShapesAndAncestors(d->shape, TopAbs_FACE, TopAbs_SOLID, d->ancestors[2]);
  }
  d->ancestorsBuilt = true;
}

// An object belonging to a body: shares the body's factory and count.
template <class T, class D>
T* MakeOwned(const ZOVBody* iBody, D* iData, bool iOwnedList) {
  // The object takes no reference of its own: with lifeOwner set, AddRef and Release go to the
  // body, and the body's destructor deletes the object. Pass iOwnedList as false when the caller
  // keeps it in a cell or domain list that the destructor walks as well, or it would be deleted
  // twice.
  ZOVBodyData* bd = BodyData(iBody);
  iData->lifeOwner = const_cast<ZOVBody*>(iBody);
  Enter(bd->factory, iData);
  T* o = new T(iData);
  if (iOwnedList) bd->owned.push_back(o);
  return o;
}

ZOVCurve* MakeCurveObject(ZOVCurveData* d) {
  // Trims are peeled off because the limits live in first and last, and because ZOVLine and
  // ZOVCircle downcast this handle without a test: a trimmed line left as it is would give them a
  // null handle.
  Handle(Geom_Curve) basis = d->curve;
  while (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_TrimmedCurve)))
    basis = Handle(Geom_TrimmedCurve)::DownCast(basis)->BasisCurve();
  d->curve = basis;
  if (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_Line))) return new ZOVLine(d);
  // A circle is also a conic, so it must be tested first.
  if (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_Circle))) return new ZOVCircle(d);
  if (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_Conic))) return new ZOVConic(d);
  return new ZOVCurve(d);
}

ZOVSurface* MakeSurfaceObject(ZOVSurfaceData* d) {
  Handle(Geom_Surface) basis = d->surface;
  // As for curves, rectangular trims go and the limits stay in u0 to v1. ZOVPlane, ZOVCylinder and
  // ZOVCone read their geometry through a downcast, so the class chosen below must match the type
  // of the peeled surface.
  while (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_RectangularTrimmedSurface)))
    basis = Handle(Geom_RectangularTrimmedSurface)::DownCast(basis)->BasisSurface();
  d->surface = basis;
  if (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_Plane))) return new ZOVPlane(d);
  if (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_CylindricalSurface))) return new ZOVCylinder(d);
  if (!basis.IsNull() && basis->IsKind(STANDARD_TYPE(Geom_ConicalSurface))) return new ZOVCone(d);
  return new ZOVSurface(d);
}

void BoxOf(const TopoDS_Shape& s, ZOVMathBox& oBox) {
  if (s.IsNull()) return;
  Bnd_Box b;
  ZOVRunMeasurement([&] {
    try {
      // The tight box is computed from the exact geometry, without triangulation or shape
      // tolerance. If it fails, whatever was gathered is dropped and the ordinary box, which can
      // be larger, is used.
      BRepBndLib::AddOptimal(s, b, Standard_False, Standard_False);
    } catch (const Standard_Failure&) {
      b.SetVoid();
      BRepBndLib::Add(s, b);
    }
  });
  if (b.IsVoid()) return;
  double x0, y0, z0, x1, y1, z1;
  b.Get(x0, y0, z0, x1, y1, z1);
  oBox.AddInside(ZOVMathPoint(x0, y0, z0));
  oBox.AddInside(ZOVMathPoint(x1, y1, z1));
}

// The box of a body's or cell's shape, added to oBox; computed on first use.
template <class Data>
void CachedBoxOf(Data& ioData, ZOVMathBox& oBox) {
  // An empty result counts as known too, so a shape without extent is not measured again. The box
  // is joined to what the caller's box already holds.
  if (!ioData.boxKnown) {
    BoxOf(ioData.shape, ioData.box);
    ioData.boxKnown = true;
  }
  if (!ioData.box.IsEmpty()) oBox.AddInside(ioData.box);
}

// Anything but reversed counts as +1, internal and external orientations included.
short OrientationSign(TopAbs_Orientation o) { return o == TopAbs_REVERSED ? -1 : 1; }

// Cells of a wire in connection order with their orientation.
void WireCells(const ZOVBody* iBody, const TopoDS_Shape& iWire, const TopoDS_Face* iFace,
               std::vector<std::pair<ZOVCell*, short>>& oCells) {
  if (iWire.ShapeType() == TopAbs_EDGE) {
    oCells.emplace_back(ZOVOccFindCell(iBody, iWire), OrientationSign(iWire.Orientation()));
    return;
  }
  TopoDS_Wire w = TopoDS::Wire(iWire);
  // The explorer follows connections and stops where none continues, so its result is checked
  // against the plain number of edges. If it reaches 2 edges of a wire of 4, the chain is dropped
  // and the 4 are listed in stored order.
  int total = 0;
  for (TopoDS_Iterator it(w); it.More(); it.Next()) ++total;
  std::vector<std::pair<ZOVCell*, short>> ordered;
  try {
    BRepTools_WireExplorer ex;
    if (iFace)
      ex.Init(w, *iFace);
    else
      ex.Init(w);
    for (; ex.More(); ex.Next()) ordered.emplace_back(ZOVOccFindCell(iBody, ex.Current()), OrientationSign(ex.Orientation()));
  } catch (const Standard_Failure&) {
    ordered.clear();
  }
  if ((int)ordered.size() != total) {
    // Not a simple chain: the wire's own order.
    ordered.clear();
    for (TopoDS_Iterator it(w); it.More(); it.Next())
      ordered.emplace_back(ZOVOccFindCell(iBody, it.Value()), OrientationSign(it.Value().Orientation()));
  }
  for (auto& c : ordered)
    if (c.first) oCells.push_back(c);
}

ZOVDomain* MakeDomain(const ZOVBody* iBody, const TopoDS_Shape& iShape, const ZOVCell* iFace) {
  ZOVDomainData* d = new ZOVDomainData;
  d->body = const_cast<ZOVBody*>(iBody);
  d->shape = iShape;
  d->face = iFace;
  ZOVBodyData* bd = BodyData(iBody);
  // The tag belongs to the shape, so a lump and its volume, made on the same solid, answer the
  // same tag.
  d->tag = ZOVOccTagOfShape(bd->factory, iShape);
  ZOVDomain* o = nullptr;
  switch (iShape.ShapeType()) {
    case TopAbs_SOLID:
      d->lowDimension = 3;
      d->cells.emplace_back(ZOVOccFindCell(iBody, iShape), 1);
      o = MakeOwned<ZOVLump>(iBody, d, false);
      break;
    case TopAbs_SHELL:
    // A face directly in the body becomes a shell of one face; the signs are those of the faces as
    // met within this shape.
    case TopAbs_FACE:
      d->lowDimension = 2;
      for (TopExp_Explorer ex(iShape, TopAbs_FACE); ex.More(); ex.Next())
        if (ZOVCell* c = ZOVOccFindCell(iBody, ex.Current())) d->cells.emplace_back(c, OrientationSign(ex.Current().Orientation()));
      o = MakeOwned<ZOVShell>(iBody, d, false);
      break;
    case TopAbs_WIRE:
    case TopAbs_EDGE: {
      d->lowDimension = 1;
      TopoDS_Face face;
      if (iFace) face = TopoDS::Face(ZOVOccShape(iFace));
      WireCells(iBody, iShape, iFace ? &face : nullptr, d->cells);
      // The face given decides the class: a wire bounding a face is a loop, a free one a plain
      // wire.
      if (iFace)
        o = MakeOwned<ZOVLoop>(iBody, d, false);
      else
        o = MakeOwned<ZOVWire>(iBody, d, false);
      break;
    }
    case TopAbs_VERTEX:
      d->lowDimension = 0;
      d->cells.emplace_back(ZOVOccFindCell(iBody, iShape), 1);
      o = MakeOwned<ZOVVertexInVolume>(iBody, d, false);
      break;
    default:
      delete d;
      return nullptr;
  }
  return o;
}

// The open shell the body made on that shape, its faces now the body's cells; null when none.
ZOVDomain* SettleMadeShell(const ZOVBody* iBody, const TopoDS_Shape& s) {
  for (ZOVShell* shell : BodyData(iBody)->madeShells) {
    ZOVDomainData* d = DomainData(shell);
    if (!d->added || !d->shape.IsSame(s)) continue;
    // From here the shell is an ordinary domain: AddCell refuses it and SettledData no longer
    // triggers a build. The caller's pointer from CreateShell stays good, as the same object goes
    // into the body's domains.
    d->made = false;
    d->tag = ZOVOccTagOfShape(BodyData(iBody)->factory, s);
    d->cells.clear();
    for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next())
      if (ZOVCell* c = ZOVOccFindCell(iBody, ex.Current())) d->cells.emplace_back(c, OrientationSign(ex.Current().Orientation()));
    return shell;
  }
  return nullptr;
}

void CollectDomains(const ZOVBody* iBody, const TopoDS_Shape& s, std::vector<ZOVDomain*>& out) {
  if (s.IsNull()) return;
  switch (s.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
      // Nested compounds are flattened: a compound of a solid and a compound of two shells gives
      // three domains. CountDomains must follow the same rules, since GetNbDomains uses it before
      // the domains exist.
      for (TopoDS_Iterator it(s); it.More(); it.Next()) CollectDomains(iBody, it.Value(), out);
      break;
    default:
      if (ZOVDomain* made = s.ShapeType() == TopAbs_SHELL ? SettleMadeShell(iBody, s) : nullptr)
        out.push_back(made);
      else if (ZOVDomain* d = MakeDomain(iBody, s, nullptr))
        out.push_back(d);
  }
}

// True while nobody has read the body's cells or domains (it may still take domains); a body found
// read is closed for good.
bool StillOpen(ZOVBodyData* d) {
  if (!d->open) return false;
  // Domains, cells or owned objects already made, an ancestor map or a base count as read, because
  // replacing the shape would leave them on old cells. A mere index does not count; AddDomain and
  // AddCell release it themselves.
  bool read = d->domainsBuilt || d->ancestorsBuilt || !d->owned.empty() || d->baseSerial;
  for (int k = 0; k < 4; ++k) read = read || !d->cells[k].empty() || !d->baseCells[k].empty();
  if (read) d->open = false;
  return d->open;
}

// The body's compound with one child replaced (IsSame) by another.
TopoDS_Compound ReplacedChild(const TopoDS_Shape& iCompound, const TopoDS_Shape& iOld, const TopoDS_Shape& iNew) {
  BRep_Builder builder;
  TopoDS_Compound result;
  builder.MakeCompound(result);
  for (TopoDS_Iterator it(iCompound); it.More(); it.Next()) builder.Add(result, it.Value().IsSame(iOld) ? iNew : it.Value());
  return result;
}

// How many domains CollectDomains makes, without making them.
int CountDomains(const TopoDS_Shape& s) {
  if (s.IsNull()) return 0;
  switch (s.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID: {
      int n = 0;
      for (TopoDS_Iterator it(s); it.More(); it.Next()) n += CountDomains(it.Value());
      return n;
    }
    case TopAbs_SOLID:
    case TopAbs_SHELL:
    case TopAbs_FACE:
    case TopAbs_WIRE:
    case TopAbs_EDGE:
    case TopAbs_VERTEX: return 1;
    default: return 0;
  }
}

void BuildBodyDomains(const ZOVBody* b) {
  ZOVBodyData* d = BodyData(b);
  if (d->domainsBuilt) return;
  d->domainsBuilt = true;
  IndexBody(b);
  CollectDomains(b, d->shape, d->domains);
}

void BuildCellDomains(const ZOVCell* c) {
  ZOVCellData* d = CellData(c);
  if (d->domainsBuilt) return;
  d->domainsBuilt = true;
  if (d->dimension == 2) {
    TopoDS_Face f = TopoDS::Face(d->shape);
    // The outer wire is put first, so domain 1 of a face is its outer loop and the holes follow;
    // the loop after it skips that wire by IsSame so that it is not listed twice.
    TopoDS_Wire outer = BRepTools::OuterWire(f);
    if (!outer.IsNull()) d->domains.push_back(MakeDomain(d->body, outer, c));
    for (TopoDS_Iterator it(f); it.More(); it.Next())
      if (it.Value().ShapeType() == TopAbs_WIRE && !it.Value().IsSame(outer)) d->domains.push_back(MakeDomain(d->body, it.Value(), c));
  } else if (d->dimension == 3) {
    for (TopoDS_Iterator it(d->shape); it.More(); it.Next())
      if (it.Value().ShapeType() == TopAbs_SHELL) d->domains.push_back(MakeDomain(d->body, it.Value(), nullptr));
  }
  for (ZOVDomain* x : d->domains) BodyData(d->body)->owned.push_back(x);
}

}  // namespace

// --- geometry base ---

ZOVGeometry::ZOVGeometry(ZOVGeometryData* iData) : _data(iData) {
  if (_data) _data->self = this;
}

ZOVGeometry::~ZOVGeometry() {
  // The entry goes before the data is deleted, or the factory's destructor would write through a
  // dangling pointer.
  if (_data && _data->factory) _data->factory->GetData()->live.erase(_data);
  delete _data;
}

ULONG ZOVGeometry::AddRef() {
  // Holding a cell, domain or curve of a body therefore holds the whole body: the count of the
  // object itself is not used.
  if (_data && _data->lifeOwner) return _data->lifeOwner->AddRef();
  return ZOVBaseUnknown::AddRef();
}

// For a body's object the call may destroy the body and this object with it, so nothing is read
// after it. Otherwise a count of 1 on a retired object can mean that the factory alone holds it:
// Remove drops that last reference through a nested Release, and 0 is returned since the object is
// gone. The count is tested first because at 0 the members can no longer be read.
ULONG ZOVGeometry::Release() {
  if (_data && _data->lifeOwner) return _data->lifeOwner->Release();
  ULONG n = ZOVBaseUnknown::Release();
  // A retired object left with the factory's reference alone goes.
  if (n == 1 && _data && _data->retired && _data->factory && SUCCEEDED(_data->factory->Remove(this))) return 0;
  return n;
}

unsigned int ZOVGeometry::GetPersistentTag() const { return _data ? _data->tag : 0; }
ZOVGeoFactory* ZOVGeometry::GetFactory() const { return _data ? _data->factory : nullptr; }

// --- point, curves, surfaces ---

void ZOVPoint::GetCoord(double& oX, double& oY, double& oZ) const {
  const gp_Pnt& p = static_cast<ZOVPointData*>(_data)->point;
  oX = p.X();
  oY = p.Y();
  oZ = p.Z();
}

ZOVMathPoint ZOVPoint::GetMathPoint() const { return ZOVMathOf(static_cast<ZOVPointData*>(_data)->point); }

ZOVCurve* ZOVPointOnCurve::GetCurve() const { return static_cast<ZOVPointOnCurveData*>(_data)->curve.get(); }
ZOVCrvParam ZOVPointOnCurve::GetParam() const { return ZOVCrvParam(static_cast<ZOVPointOnCurveData*>(_data)->param); }

void ZOVCurve::GetLimits(ZOVCrvLimits& oLimits) const { oLimits = ZOVCrvLimits(CurveData(this)->first, CurveData(this)->last); }
void ZOVCurve::SetLimits(const ZOVCrvLimits& iLimits) {
  CurveData(this)->first = iLimits.GetStart();
  CurveData(this)->last = iLimits.GetEnd();
}
void ZOVCurve::GetStartParam(ZOVCrvParam& o) const { o.SetParam(CurveData(this)->first); }
void ZOVCurve::GetEndParam(ZOVCrvParam& o) const { o.SetParam(CurveData(this)->last); }

// The parameter is not held to the limits: past them the point lies on the underlying curve, so a
// line limited to 0..10 can be evaluated at 15.
ZOVMathPoint ZOVCurve::EvalPoint(const ZOVCrvParam& iParam) const {
  const Handle(Geom_Curve)& c = CurveData(this)->curve;
  return c.IsNull() ? ZOVMathPoint() : ZOVMathOf(c->Value(iParam.GetParam()));
}

ZOVMathVector ZOVCurve::GetDerivative(const ZOVCrvParam& iParam) const {
  const Handle(Geom_Curve)& c = CurveData(this)->curve;
  if (c.IsNull()) return ZOVMathVector();
  return ZOVMathOf(c->DN(iParam.GetParam(), 1));
}

void ZOVCurve::Eval(const ZOVCrvParam& iParam, ZOVMathPoint* oPoint, ZOVMathVector* oFirstDeriv) const {
  if (oPoint) *oPoint = EvalPoint(iParam);
  if (oFirstDeriv) *oFirstDeriv = GetDerivative(iParam);
}

// Projects on the whole underlying curve, not the limited piece, so the parameter found can lie
// outside the limits. When no projection exists the start limit is returned.
ZOVCrvParam ZOVCurve::GetParam(const ZOVMathPoint& iPoint) const {
  const Handle(Geom_Curve)& c = CurveData(this)->curve;
  if (c.IsNull()) return ZOVCrvParam();
  GeomAPI_ProjectPointOnCurve proj(ZOVOccPnt(iPoint), c);
  return proj.NbPoints() ? ZOVCrvParam(proj.LowerDistanceParameter()) : ZOVCrvParam(CurveData(this)->first);
}

double ZOVCurve::GetLength() const {
  ZOVCurveData* d = CurveData(this);
  if (d->curve.IsNull()) return 0.0;
  // The adaptor needs its bounds in rising order, while SetLimits accepts any order: limits 10 and
  // 0 on a line give length 10.
  GeomAdaptor_Curve a(d->curve, std::min(d->first, d->last), std::max(d->first, d->last));
  return GCPnts_AbscissaPoint::Length(a);
}

int ZOVCurve::IsClosed() const {
  ZOVCurveData* d = CurveData(this);
  if (d->curve.IsNull()) return 0;
  // Compares the points at the two limits, not the nature of the curve: a circle limited to
  // 0..2*pi is closed, to 0..pi it is not.
  return d->curve->Value(d->first).Distance(d->curve->Value(d->last)) <= Precision::Confusion() ? 1 : 0;
}

// The point of parameter 0, not the start limit: a line made from a point with the default limits
// starts 1.0e4 before its origin.
ZOVMathPoint ZOVLine::GetOrigin() const {
  return ZOVMathOf(Handle(Geom_Line)::DownCast(CurveData(this)->curve)->Position().Location());
}
ZOVMathDirection ZOVLine::GetDirection() const {
  return ZOVMathOf(Handle(Geom_Line)::DownCast(CurveData(this)->curve)->Position().Direction());
}

ZOVMathPoint ZOVCircle::GetCenter() const {
  return ZOVMathOf(Handle(Geom_Circle)::DownCast(CurveData(this)->curve)->Location());
}
double ZOVCircle::GetRadius() const { return Handle(Geom_Circle)::DownCast(CurveData(this)->curve)->Radius(); }
ZOVMathAxis ZOVCircle::GetAxis() const {
  const gp_Ax2& a = Handle(Geom_Circle)::DownCast(CurveData(this)->curve)->Position();
  return ZOVMathAxis(ZOVMathOf(a.Location()), ZOVMathOf(a.XDirection()), ZOVMathOf(a.YDirection()), ZOVMathOf(a.Direction()));
}

void ZOVSurface::GetLimits(ZOVSurLimits& oLimits) const {
  ZOVSurfaceData* d = SurfaceData(this);
  oLimits.SetExtremities(d->u0, d->u1, d->v0, d->v1);
}

void ZOVSurface::SetLimits(const ZOVSurLimits& iLimits) {
  ZOVSurfaceData* d = SurfaceData(this);
  iLimits.GetExtremities(d->u0, d->u1, d->v0, d->v1);
}

ZOVMathPoint ZOVSurface::EvalPoint(const ZOVSurParam& p) const {
  const Handle(Geom_Surface)& s = SurfaceData(this)->surface;
  return s.IsNull() ? ZOVMathPoint() : ZOVMathOf(s->Value(p.GetU(), p.GetV()));
}

// The surface's own normal, before any face orientation; ZOVFace::EvalNormal applies that. Where
// the derivatives define no normal, as at a cone's apex, a default direction is returned.
ZOVMathDirection ZOVSurface::EvalNormal(const ZOVSurParam& p) const {
  const Handle(Geom_Surface)& s = SurfaceData(this)->surface;
  if (s.IsNull()) return ZOVMathDirection();
  GeomLProp_SLProps props(s, p.GetU(), p.GetV(), 1, Precision::Confusion());
  if (!props.IsNormalDefined()) return ZOVMathDirection();
  return ZOVMathOf(props.Normal());
}

ZOVSurParam ZOVSurface::GetParam(const ZOVMathPoint& iPoint) const {
  const Handle(Geom_Surface)& s = SurfaceData(this)->surface;
  if (s.IsNull()) return ZOVSurParam();
  GeomAPI_ProjectPointOnSurf proj(ZOVOccPnt(iPoint), s);
  if (!proj.NbPoints()) return ZOVSurParam();
  double u, v;
  proj.LowerDistanceParameters(u, v);
  return ZOVSurParam(u, v);
}

ZOVMathPlane ZOVPlane::GetMathPlane() const {
  return ZOVMathOf(Handle(Geom_Plane)::DownCast(SurfaceData(this)->surface)->Pln());
}

void ZOVPlane::GetOriginAndNormal(ZOVMathPoint& oOrigin, ZOVMathDirection& oNormal) const {
  ZOVMathPlane p = GetMathPlane();
  oOrigin = p.GetOrigin();
  oNormal = p.GetNormal();
}

// --- body ---

ZOVBody::~ZOVBody() {
  ZOVBodyData* d = static_cast<ZOVBodyData*>(GetData());
  // A body never asked for its shape must not be made while it dies, so the maker goes first and
  // the data is read by a direct cast.
  d->deferred.reset();
  ZOVGeoFactory* f = d->factory;
  // Shells that reached the domains are deleted with them; those made but not added, or added and
  // not read, are deleted here.
  for (ZOVShell* x : d->madeShells)
    if (std::find(d->domains.begin(), d->domains.end(), x) == d->domains.end()) delete x;
  d->madeShells.clear();
  for (ZOVDomain* x : d->domains) delete x;
  for (ZOVGeometry* x : d->owned) delete x;
  for (int k = 0; k < 4; ++k) {
    for (ZOVCell* c : d->cells[k]) delete c;
    for (auto& c : d->baseCells[k]) delete c.second;
  }
  d->domains.clear();
  d->owned.clear();
  // Tags of sub-shapes that nothing else holds any more are forgotten, from the top down so that a
  // released parent releases its children. A sub-shape still held elsewhere keeps its whole subtree
  // (its children are held through it): only what this body alone held is visited.
  if (f && !d->shape.IsNull()) {
    std::vector<TopoDS_Shape> pending{d->shape};
    // The index, the ancestor maps and the shape itself hold handles on the sub-shapes, which
    // would raise the counts tested below, so they are dropped before the walk. The cells and
    // domains, which hold shapes too, are already deleted.
    ReleaseIndex(d);
    for (int k = 0; k < 3; ++k) d->ancestors[k].Clear();
    d->shape.Nullify();
    ZOVGeoFactoryData* fd = f->GetData();
    while (!pending.empty()) {
      // Moved, not copied, so the stack keeps no second handle. An edge of two faces is still held
      // by the second face when met through the first, and is skipped; met again through the
      // second, it is released.
      TopoDS_Shape s = std::move(pending.back());
      pending.pop_back();
      // Held here once, and once more by the key of each of the factory's records of it.
      const bool tagged = fd->shapeTags.IsBound(s);
      const bool solid = s.ShapeType() == TopAbs_SOLID;
      const bool sound = solid && fd->soundSolids.Contains(s), boxed = solid && fd->solidBoxes.IsBound(s);
      if (s.TShape()->GetRefCount() > 1 + (tagged ? 1 : 0) + (sound ? 1 : 0) + (boxed ? 1 : 0)) continue;
      for (TopoDS_Iterator it(s); it.More(); it.Next()) pending.push_back(it.Value());
      if (tagged) fd->shapeTags.UnBind(s);
      if (sound) fd->soundSolids.Remove(s);
      if (boxed) fd->solidBoxes.UnBind(s);
    }
  }
  ReleaseIndex(d);
}

int ZOVBody::GetNbDomains() const {
  ZOVBodyData* d = BodyData(this);
  // Counting leaves the body open for AddDomain, which building the domains would not.
  if (!d->domainsBuilt) return CountDomains(d->shape);
  return (int)d->domains.size();
}

HRESULT ZOVBody::AddDomain(ZOVDomain* iDomain, int) {
  ZOVBodyData* d = BodyData(this);
  // A domain comes from another body of the same factory or is an open shell this body made with
  // CreateShell. In the second case the added flag records the step, so adding the shell twice
  // fails.
  ZOVBody* from = iDomain ? iDomain->GetBody() : nullptr;
  ZOVDomainData* made = from == this ? DomainData(iDomain) : nullptr;
  // A body's own domain only when it is an open shell it made and has not added yet.
  if (made && (!made->made || made->added)) return E_FAIL;
  if (!from || !d->factory || from->GetFactory() != d->factory || !StillOpen(d)) return E_FAIL;
  if (made) made->added = true;
  const TopoDS_Shape& added = ZOVOccShape(iDomain);
  if (added.IsNull()) return E_FAIL;
  // A new compound of the domains held and the added one: the old one may be shared.
  BRep_Builder builder;
  TopoDS_Compound domains;
  builder.MakeCompound(domains);
  for (TopoDS_Iterator it(d->shape); it.More(); it.Next()) {
    if (it.Value().IsSame(added)) return E_FAIL;
    builder.Add(domains, it.Value());
  }
  builder.Add(domains, added);
  // The index lists the old shape's cells, so it goes before the shape is replaced; the cached
  // box, soundness and solid boxes are stale for the same reason.
  ReleaseIndex(d);
  d->shape = domains;
  d->boxKnown = d->sound = d->planePCurves = d->solidBoxesKnown = false;
  d->solidBoxes.clear();
  return S_OK;
}

ZOVShell* ZOVBody::CreateShell() {
  ZOVBodyData* d = BodyData(this);
  if (!d->factory || !StillOpen(d)) return nullptr;
  ZOVDomainData* data = new ZOVDomainData;
  data->body = this;
  data->lowDimension = 2;
  data->made = true;
  TopoDS_Shell shell;
  BRep_Builder().MakeShell(shell);
  data->shape = shell;
  // Not put on the owned list, because StillOpen takes an entry there as a sign that the body was
  // read and would refuse AddDomain and AddCell from then on. madeShells keeps the pointer for
  // SettleMadeShell and for the destructor.
  ZOVShell* o = MakeOwned<ZOVShell>(this, data, false);
  d->madeShells.push_back(o);
  return o;
}

ZOVDomain* ZOVBody::GetDomain(int iPosition) const {
  BuildBodyDomains(this);
  auto& v = BodyData(this)->domains;
  return (iPosition >= 1 && iPosition <= (int)v.size()) ? v[iPosition - 1] : nullptr;
}

// Cells are matched by shape, so the two may come from different bodies. Two faces of a box
// sharing an edge give 1; a second call with the same list gives 0, as cells already in ioCells
// are not appended again. Unlike GetBorderCells, a reference is added for each cell appended.
int ZOVBody::GetCommonCells(ZOVCell* iFirst, ZOVCell* iSecond, ZOVListPtrZOVCell& ioCells) const {
  if (!iFirst || !iSecond) return 0;
  ZOVListPtrZOVCell a, b;
  iFirst->GetBorderCells(a);
  iSecond->GetBorderCells(b);
  int n = 0;
  for (ZOVCell* x : a)
    for (ZOVCell* y : b) {
      if (!x->IsSameCell(y)) continue;
      bool known = false;
      for (ZOVCell* c : ioCells) known = known || c->IsSameCell(x);
      if (!known) {
        x->AddRef();
        ioCells.Append(x);
        ++n;
      }
      break;
    }
  return n;
}

void ZOVBody::GetFaceSet(const ZOVListPtrZOVFace& iFaces, ZOVListPtrZOVFace& ioSet) const {
  // Faces are matched by the handle of their underlying surface, not by comparing geometry in
  // space: two halves of a cylinder on the same surface belong together, two equal but separately
  // made planes do not. Given faces are looked up in this body first, and ones it lacks are
  // ignored.
  std::vector<Handle(Geom_Surface)> surfaces;
  for (ZOVFace* f : iFaces) {
    ZOVCell* own = f ? FindSameCell(f) : nullptr;
    if (!own || own->GetDimension() != 2) continue;
    TopLoc_Location at;
    Handle(Geom_Surface) s = BRep_Tool::Surface(TopoDS::Face(ZOVOccShape(own)), at);
    if (!s.IsNull()) surfaces.push_back(s);
  }
  if (surfaces.empty()) return;
  const int n = GetNbCells(2);
  for (int i = 1; i <= n; ++i) {
    auto* face = static_cast<ZOVFace*>(GetCell(2, i));
    bool given = false, held = false;
    for (ZOVFace* f : iFaces) given = given || (f && face->IsSameCell(f));
    for (ZOVFace* f : ioSet) held = held || face->IsSameCell(f);
    if (given || held) continue;
    TopLoc_Location at;
    Handle(Geom_Surface) s = BRep_Tool::Surface(TopoDS::Face(ZOVOccShape(face)), at);
    if (!s.IsNull() && std::find(surfaces.begin(), surfaces.end(), s) != surfaces.end()) ioSet.Append(face);
  }
}

void ZOVBody::GetBoundingCells(const ZOVListPtrZOVCell& iCells, ZOVListPtrZOVCell& ioBounding) const {
  for (ZOVCell* c : iCells) {
    // Cells of another body are translated to this body's own cell on the same shape, and skipped
    // when there is none; a border shared by two of the cells, as an edge between two faces, is
    // appended once.
    ZOVCell* own = c ? FindSameCell(c) : nullptr;
    if (!own) continue;
    ZOVListPtrZOVCell border;
    own->GetBorderCells(border);
    for (ZOVCell* b : border) {
      ZOVCell* cell = FindSameCell(b);
      bool held = false;
      for (ZOVCell* k : ioBounding) held = held || (cell && k->IsSameCell(cell));
      if (cell && !held) ioBounding.Append(cell);
    }
  }
}

int ZOVBody::GetHighestDimension() const {
  IndexBody(this);
  // Searched from solids down; an empty body gives -1.
  for (int k = 3; k >= 0; --k)
    if (BodyData(this)->counts[k]) return k;
  return -1;
}

void ZOVBody::GetAllCells(ZOVListPtrZOVCell& oCells, int iDimension) const {
  int n = GetNbCells(iDimension);
  for (int i = 1; i <= n; ++i) oCells.Append(GetCell(iDimension, i));
}

int ZOVBody::GetNbCells(int iDimension) const {
  if (iDimension < 0 || iDimension > 3) return 0;
  IndexBody(this);
  return BodyData(this)->counts[iDimension];
}

ZOVCell* ZOVBody::GetCell(int iDimension, int iPosition) const {
  if (iDimension < 0 || iDimension > 3) return nullptr;
  IndexBody(this);
  ZOVBodyData* d = BodyData(this);
  if (iPosition < 1 || iPosition > d->counts[iDimension]) return nullptr;
  // Cells made are kept in two places: those after the base's in a vector, those in the base's
  // range in a map by position, so that no slot is set aside for untouched base cells. With 6 base
  // faces of 12, position 8 is cells[1] and position 3 is baseCells[3].
  const int after = iPosition - d->baseCounts[iDimension];
  std::vector<ZOVCell*>& cells = d->cells[iDimension];
  if (after > 0 && cells.empty()) cells.assign(d->counts[iDimension] - d->baseCounts[iDimension], nullptr);
  ZOVCell*& slot = after > 0 ? cells[after - 1] : d->baseCells[iDimension][iPosition];
  // One object for each position: pointers to a cell can be compared and stay valid as long as the
  // body does.
  if (slot) return slot;
  ZOVCellData* cd = new ZOVCellData;
  cd->body = const_cast<ZOVBody*>(this);
  cd->dimension = iDimension;
  cd->index = iPosition;
  const TopoDS_Shape& s = d->index->maps[iDimension](iPosition);
  // Faces keep their orientation in the body (for outward normals); other cells run forward.
  cd->shape = iDimension == 2 ? s : s.Oriented(TopAbs_FORWARD);
  cd->tag = ZOVOccTagOfShape(d->factory, s);
  switch (iDimension) {
    case 0: slot = MakeOwned<ZOVVertex>(this, cd, false); break;
    case 1: slot = MakeOwned<ZOVEdge>(this, cd, false); break;
    case 2: slot = MakeOwned<ZOVFace>(this, cd, false); break;
    default: slot = MakeOwned<ZOVVolume>(this, cd, false); break;
  }
  return slot;
}

ZOVCell* ZOVBody::FindCellFromTag(unsigned int iTag) const {
  ZOVBodyData* d = BodyData(this);
  if (!d->factory || !iTag) return nullptr;
  IndexBody(this);
  auto& tags = d->factory->GetData()->shapeTags;
  for (int k = 0; k < 4; ++k)
    for (int i = 1; i <= d->counts[k]; ++i) {
      // Seek and not ZOVOccTagOfShape, which would hand out new tags to untagged shapes during a
      // mere search.
      const unsigned int* t = tags.Seek(d->index->maps[k](i));
      if (t && *t == iTag) return GetCell(k, i);
    }
  return nullptr;
}

int ZOVBody::ContainsCell(const ZOVCell* iCell) const { return FindSameCell(iCell) ? 1 : 0; }

// A cell of another body is matched by its shape, as when an operation passed a face on unchanged;
// this body's own cell is returned as it is.
ZOVCell* ZOVBody::FindSameCell(const ZOVCell* iCell) const {
  ZOVCellData* cd = CellData(iCell);
  if (!cd) return nullptr;
  if (cd->body == this) return const_cast<ZOVCell*>(iCell);
  return ZOVOccFindCell(this, cd->shape);
}

// Boxes of bodies and cells are computed once: their shapes never change.
void ZOVBody::GetBoundingBox(ZOVMathBox& oBox) const { CachedBoxOf(*BodyData(this), oBox); }

// --- cells ---

int ZOVCell::GetDimension() const { return CellData(this)->dimension; }
ZOVBody* ZOVCell::GetBody() const { return CellData(this)->body; }

int ZOVCell::GetNbDomains() const {
  BuildCellDomains(this);
  return (int)CellData(this)->domains.size();
}

ZOVDomain* ZOVCell::GetDomain(int iPosition) const {
  BuildCellDomains(this);
  auto& v = CellData(this)->domains;
  return (iPosition >= 1 && iPosition <= (int)v.size()) ? v[iPosition - 1] : nullptr;
}

void ZOVCell::GetBorderCells(ZOVListPtrZOVCell& oCells) const {
  ZOVCellData* d = CellData(this);
  if (d->dimension == 0) return;
  // The map lists a shared sub-shape once, so a box face gives 4 edges and a box volume 6 faces.
  TopTools_IndexedMapOfShape m;
  TopExp::MapShapes(d->shape, kCellTypes[d->dimension - 1], m);
  for (int i = 1; i <= m.Extent(); ++i)
    if (ZOVCell* c = ZOVOccFindCell(d->body, m(i))) oCells.Append(c);
}

void ZOVCell::GetBoundedCells(ZOVListPtrZOVCell& oCells) const {
  ZOVCellData* d = CellData(this);
  if (d->dimension >= 3) return;
  BuildAncestors(d->body);
  const TopTools_ListOfShape* up = BodyData(d->body)->ancestors[d->dimension].Seek(d->shape);
  if (!up) return;
  // The list names an ancestor once for each time the cell occurs in it: the seam edge of a
  // cylinder occurs twice in its one face, which must be reported once.
  TopTools_IndexedMapOfShape seen;
  for (TopTools_ListIteratorOfListOfShape it(*up); it.More(); it.Next())
    if (!seen.Contains(it.Value())) {
      seen.Add(it.Value());
      if (ZOVCell* c = ZOVOccFindCell(d->body, it.Value())) oCells.Append(c);
    }
}

void ZOVCell::GetBoundingBox(ZOVMathBox& oBox) const { CachedBoxOf(*CellData(this), oBox); }

int ZOVCell::IsSameCell(const ZOVCell* iOther) const {
  // Same underlying shape at the same location; orientation does not matter.
  return iOther && CellData(this)->shape.IsSame(CellData(iOther)->shape) ? 1 : 0;
}

ZOVPoint* ZOVVertex::GetPoint() const {
  ZOVCellData* d = CellData(this);
  // Made once and owned by the body; its tag comes from the counter, apart from the vertex's own
  // tag.
  if (!d->geometry) {
    ZOVPointData* pd = new ZOVPointData;
    pd->point = BRep_Tool::Pnt(TopoDS::Vertex(d->shape));
    pd->tag = d->factory ? d->factory->GetData()->nextTag++ : 0;
    d->geometry = MakeOwned<ZOVPoint>(d->body, pd, true);
  }
  return static_cast<ZOVPoint*>(d->geometry);
}

ZOVMathPoint ZOVVertex::GetMathPoint() const { return ZOVMathOf(BRep_Tool::Pnt(TopoDS::Vertex(CellData(this)->shape))); }

HRESULT ZOVVertex::GetParamOnEdge(const ZOVEdge* iEdge, ZOVCrvParam& oParam) const {
  if (!iEdge) return E_FAIL;
  const TopoDS_Edge& e = TopoDS::Edge(CellData(iEdge)->shape);
  const TopoDS_Vertex& v = TopoDS::Vertex(CellData(this)->shape);
  // The vertex is taken as the edge holds it, with its orientation there, since the vertex cell
  // runs forward. On a closed edge both ends are one vertex and the first one met answers.
  for (TopExp_Explorer ex(e, TopAbs_VERTEX); ex.More(); ex.Next())
    if (ex.Current().IsSame(v)) {
      try {
        oParam.SetParam(BRep_Tool::Parameter(TopoDS::Vertex(ex.Current()), e));
        return S_OK;
      } catch (const Standard_Failure&) {
        return E_FAIL;
      }
    }
  return E_FAIL;
}

ZOVCurve* ZOVEdge::GetCurve(short* oSense) const {
  // Edge cells are stored forward by GetCell, so the curve and the edge run the same way.
  if (oSense) *oSense = 1;
  ZOVCellData* d = CellData(this);
  if (!d->geometry) {
    double f = 0.0, l = 0.0;
    Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(d->shape), f, l);
    // An edge without a 3D curve, such as a degenerated one at a cone's apex, answers null; no
    // object is kept for it.
    if (c.IsNull()) return nullptr;
    ZOVCurveData* cd = new ZOVCurveData;
    cd->curve = c;
    cd->first = f;
    cd->last = l;
    cd->edge = TopoDS::Edge(d->shape);
    cd->tag = d->factory ? d->factory->GetData()->nextTag++ : 0;
    // The class depends on the geometry, so MakeOwned cannot be used and its steps are done here:
    // life owner, entry in the factory, owned list.
    cd->lifeOwner = d->body;
    Enter(d->factory, cd);
    ZOVCurve* o = MakeCurveObject(cd);
    BodyData(d->body)->owned.push_back(o);
    d->geometry = o;
  }
  return static_cast<ZOVCurve*>(d->geometry);
}

void ZOVEdge::GetVertices(ZOVVertex*& oStart, ZOVVertex*& oEnd) const {
  TopoDS_Vertex v1, v2;
  // The edge is forward, so v1 is at the lower parameter. An edge open at an end, such as an
  // unlimited line, gives null for that vertex.
  TopExp::Vertices(TopoDS::Edge(CellData(this)->shape), v1, v2);
  oStart = v1.IsNull() ? nullptr : static_cast<ZOVVertex*>(ZOVOccFindCell(GetBody(), v1));
  oEnd = v2.IsNull() ? nullptr : static_cast<ZOVVertex*>(ZOVOccFindCell(GetBody(), v2));
}

ZOVVertex* ZOVEdge::GetVertex(int iSide) const {
  ZOVVertex *a = nullptr, *b = nullptr;
  GetVertices(a, b);
  return iSide == 0 ? a : b;
}

void ZOVEdge::GetVerticesParams(ZOVCrvParam& oStart, ZOVCrvParam& oEnd) const {
  double f = 0.0, l = 0.0;
  BRep_Tool::Range(TopoDS::Edge(CellData(this)->shape), f, l);
  oStart.SetParam(f);
  oEnd.SetParam(l);
}

ZOVMathPoint ZOVEdge::EvalPoint(const ZOVCrvParam& iParam) const {
  double f, l;
  Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(CellData(this)->shape), f, l);
  return c.IsNull() ? ZOVMathPoint() : ZOVMathOf(c->Value(iParam.GetParam()));
}

ZOVMathVector ZOVEdge::EvalFirstDeriv(const ZOVCrvParam& iParam, int iNormalize) const {
  double f, l;
  Handle(Geom_Curve) c = BRep_Tool::Curve(TopoDS::Edge(CellData(this)->shape), f, l);
  if (c.IsNull()) return ZOVMathVector(1.0, 0.0, 0.0);
  ZOVMathVector v = ZOVMathOf(c->DN(iParam.GetParam(), 1));
  // A derivative that cannot be normalised gives the X direction, as a missing curve does, so the
  // caller gets a unit vector when it asked for one.
  if (iNormalize && v.Normalize() != 0) return ZOVMathVector(1.0, 0.0, 0.0);
  return v;
}

double ZOVEdge::GetLength() const {
  GProp_GProps g;
  BRepGProp::LinearProperties(CellData(this)->shape, g);
  return g.Mass();
}

int ZOVEdge::IsClosed() const {
  TopoDS_Vertex v1, v2;
  TopExp::Vertices(TopoDS::Edge(CellData(this)->shape), v1, v2);
  return !v1.IsNull() && v1.IsSame(v2) ? 1 : 0;
}

ZOVSurface* ZOVFace::GetSurface(short* oOrientation) const {
  ZOVCellData* d = CellData(this);
  if (oOrientation) *oOrientation = OrientationSign(d->shape.Orientation());
  if (!d->geometry) {
    const TopoDS_Face& f = TopoDS::Face(d->shape);
    Handle(Geom_Surface) s = BRep_Tool::Surface(f);
    if (s.IsNull()) return nullptr;
    ZOVSurfaceData* sd = new ZOVSurfaceData;
    sd->surface = s;
    BRepTools::UVBounds(f, sd->u0, sd->u1, sd->v0, sd->v1);
    sd->tag = d->factory ? d->factory->GetData()->nextTag++ : 0;
    sd->lifeOwner = d->body;
    Enter(d->factory, sd);
    ZOVSurface* o = MakeSurfaceObject(sd);
    BodyData(d->body)->owned.push_back(o);
    d->geometry = o;
  }
  return static_cast<ZOVSurface*>(d->geometry);
}

void ZOVFace::GetLimits(ZOVSurLimits& oLimits) const {
  double u0, u1, v0, v1;
  BRepTools::UVBounds(TopoDS::Face(CellData(this)->shape), u0, u1, v0, v1);
  oLimits.SetExtremities(u0, u1, v0, v1);
}

ZOVMathPoint ZOVFace::EvalPoint(const ZOVSurParam& iParam) const {
  Handle(Geom_Surface) s = BRep_Tool::Surface(TopoDS::Face(CellData(this)->shape));
  return s.IsNull() ? ZOVMathPoint() : ZOVMathOf(s->Value(iParam.GetU(), iParam.GetV()));
}

ZOVMathDirection ZOVFace::EvalNormal(const ZOVSurParam& iParam, int iOriented) const {
  const TopoDS_Shape& sh = CellData(this)->shape;
  Handle(Geom_Surface) s = BRep_Tool::Surface(TopoDS::Face(sh));
  if (s.IsNull()) return ZOVMathDirection();
  GeomLProp_SLProps props(s, iParam.GetU(), iParam.GetV(), 1, Precision::Confusion());
  if (!props.IsNormalDefined()) return ZOVMathDirection();
  gp_Dir n = props.Normal();
  // Reversed face cells keep their orientation (see GetCell), so flipping here gives the normal on
  // the face's own side, outward for a solid's face.
  if (iOriented && sh.Orientation() == TopAbs_REVERSED) n.Reverse();
  return ZOVMathOf(n);
}

HRESULT ZOVFace::GetInnerPoint(ZOVMathPoint& oPoint, ZOVSurParam* oParam) const {
  try {
    gp_Pnt p;
    gp_Pnt2d uv;
    Handle(IntTools_Context) ctx = new IntTools_Context;
    // PointInFace answers 0 on success and finds a point off the boundary, holes included; its
    // parameters come with it, so no projection is needed.
    if (BOPTools_AlgoTools3D::PointInFace(TopoDS::Face(CellData(this)->shape), p, uv, ctx) != 0) return E_FAIL;
    oPoint = ZOVMathOf(p);
    if (oParam) oParam->SetParams(uv.X(), uv.Y());
    return S_OK;
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
}

double ZOVFace::GetArea() const {
  GProp_GProps g;
  BRepGProp::SurfaceProperties(CellData(this)->shape, g);
  return g.Mass();
}

int ZOVFace::IsInfinite() const {
  double u0, u1, v0, v1;
  BRepTools::UVBounds(TopoDS::Face(CellData(this)->shape), u0, u1, v0, v1);
  return Precision::IsInfinite(u0) || Precision::IsInfinite(u1) || Precision::IsInfinite(v0) || Precision::IsInfinite(v1);
}

// --- domains ---

ZOVBody* ZOVDomain::GetBody() const { return DomainData(this)->body; }
int ZOVDomain::GetLowDimension() const { return DomainData(this)->lowDimension; }
namespace {
// An open shell added to its body has its cells once the body's domains are read.
const ZOVDomainData* SettledData(const ZOVDomain* iDomain) {
  ZOVDomainData* d = DomainData(iDomain);
  // Building the body's domains runs SettleMadeShell, which fills the cells and clears the made
  // flag, so later calls skip this. It also closes the body: add the remaining faces before asking
  // for cells.
  if (d->made && d->added && d->body) BuildBodyDomains(d->body);
  return d;
}
}  // namespace

int ZOVDomain::GetNbCells() const { return (int)SettledData(this)->cells.size(); }

ZOVCell* ZOVDomain::GetCell(int iPosition, short* oOrientation) const {
  auto& v = SettledData(this)->cells;
  if (iPosition < 1 || iPosition > (int)v.size()) return nullptr;
  if (oOrientation) *oOrientation = v[iPosition - 1].second;
  return v[iPosition - 1].first;
}

void ZOVDomain::GetCells(ZOVListPtrZOVCell& oCells) const {
  for (auto& c : SettledData(this)->cells) oCells.Append(c.first);
}

void ZOVDomain::GetBoundingBox(ZOVMathBox& oBox) const { BoxOf(DomainData(this)->shape, oBox); }

ZOVEdge* ZOVWire::GetEdge(int iPosition, short* oOrientation) const {
  return static_cast<ZOVEdge*>(GetCell(iPosition, oOrientation));
}

int ZOVWire::IsClosed() const {
  const TopoDS_Shape& s = DomainData(this)->shape;
  TopoDS_Vertex v1, v2;
  if (s.ShapeType() == TopAbs_EDGE)
    TopExp::Vertices(TopoDS::Edge(s), v1, v2, Standard_True);
  else
    TopExp::Vertices(TopoDS::Wire(s), v1, v2);
  return !v1.IsNull() && v1.IsSame(v2) ? 1 : 0;
}

int ZOVLoop::IsOuter() const {
  ZOVDomainData* d = DomainData(this);
  if (!d->face) return 0;
  return BRepTools::OuterWire(TopoDS::Face(ZOVOccShape(d->face))).IsSame(d->shape) ? 1 : 0;
}

ZOVFace* ZOVShell::GetFace(int iPosition, short* oOrientation) const {
  return static_cast<ZOVFace*>(GetCell(iPosition, oOrientation));
}

HRESULT ZOVShell::AddCell(ZOVCell* iFace, short iOrientation) {
  ZOVDomainData* d = DomainData(this);
  ZOVBodyData* body = d->body ? BodyData(d->body) : nullptr;
  // The shell must be one from CreateShell that is not settled yet, and the face a cell of a body
  // of the same factory. Taking the face from this very body would first make one of its cells,
  // and so close it.
  if (!d->made || !body || !iFace || iFace->GetDimension() != 2 || !iFace->GetBody() ||
      iFace->GetBody()->GetFactory() != body->factory || !StillOpen(body))
    return E_FAIL;
  const TopoDS_Shape& face = ZOVOccShape(iFace);
  if (face.IsNull()) return E_FAIL;
  // A new shell of the faces held and the added one: the old one may be shared.
  BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (TopoDS_Iterator it(d->shape); it.More(); it.Next()) {
    if (it.Value().IsSame(face)) return E_FAIL;
    builder.Add(shell, it.Value());
  }
  // The sign is relative to the face's own orientation: -1 turns a reversed face forward.
  builder.Add(shell, iOrientation < 0 ? face.Reversed() : face);
  if (d->added) {
    ReleaseIndex(body);
    // The body's compound holds the old shell, found by d->shape, so the child is replaced before
    // d->shape moves on to the new one.
    body->shape = ReplacedChild(body->shape, d->shape, shell);
    body->boxKnown = body->sound = body->planePCurves = body->solidBoxesKnown = false;
    body->solidBoxes.clear();
  }
  d->shape = shell;
  return S_OK;
}

int ZOVShell::IsClosed() const {
  const TopoDS_Shape& s = DomainData(this)->shape;
  if (s.ShapeType() != TopAbs_SHELL) return 0;
  TopTools_IndexedDataMapOfShapeListOfShape m;
  // A closed shell has two face uses for each edge. A seam edge is listed twice for its one face
  // and passes; a degenerated edge, as at a sphere's pole, has one use and is skipped. A shell
  // without edges is not closed.
  TopExp::MapShapesAndAncestors(s, TopAbs_EDGE, TopAbs_FACE, m);
  for (int i = 1; i <= m.Extent(); ++i)
    if (m(i).Extent() < 2 && !BRep_Tool::Degenerated(TopoDS::Edge(m.FindKey(i)))) return 0;
  return m.Extent() > 0 ? 1 : 0;
}

ZOVVolume* ZOVLump::GetVolume() const { return static_cast<ZOVVolume*>(GetCell(1)); }
ZOVVertex* ZOVVertexInVolume::GetVertex() const { return static_cast<ZOVVertex*>(GetCell(1)); }

// --- tools ---

HRESULT ZOVTopTools::Get2DExactBoundingBox(const ZOVFace* iFace, ZOVSurLimits& oBox) {
  if (!iFace) return E_FAIL;
  const TopoDS_Face face = TopoDS::Face(ZOVOccShape(iFace));
  Bnd_Box2d box;
  try {
    // The box of the edges' curves in the face's parameters can be tighter than the general
    // bounds. Without any such curve, or after a failure, the box is void and UVBounds is used.
    for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(e.Current());
      double first = 0.0, last = 0.0;
      Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, face, first, last);
      if (!pcurve.IsNull()) BndLib_Add2dCurve::AddOptimal(pcurve, first, last, 0.0, box);
    }
  } catch (const Standard_Failure&) {
    box.SetVoid();
  }
  double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
  if (box.IsVoid()) BRepTools::UVBounds(face, u0, u1, v0, v1);
  else box.Get(u0, v0, u1, v1);
  oBox.SetExtremities(u0, u1, v0, v1);
  return S_OK;
}

ZOVShell* ZOVTopTools::GetShell(const ZOVBody* iBody, const ZOVFace* iFace, short& oOrientation) {
  if (!iBody || !iFace) return nullptr;
  const TopoDS_Shape& f = ZOVOccShape(iFace);
  auto search = [&](ZOVDomain* d) -> ZOVShell* {
    ZOVShell* s = dynamic_cast<ZOVShell*>(d);
    if (!s) return nullptr;
    for (int i = 1; i <= s->GetNbCells(); ++i) {
      short o = 1;
      ZOVCell* c = s->GetCell(i, &o);
      if (c && ZOVOccShape(c).IsSame(f)) {
        oOrientation = o;
        return s;
      }
    }
    return nullptr;
  };
  // Shells lying directly in the body and shells of its volumes are both searched, in domain
  // order, and the first holding the face wins. For a face between two solids that is the shell of
  // the earlier lump, with the orientation it has there. oOrientation is left alone when null is
  // returned.
  for (int i = 1; i <= iBody->GetNbDomains(); ++i) {
    ZOVDomain* d = iBody->GetDomain(i);
    if (ZOVShell* s = search(d)) return s;
    if (ZOVLump* l = dynamic_cast<ZOVLump*>(d)) {
      ZOVVolume* v = l->GetVolume();
      for (int k = 1; v && k <= v->GetNbDomains(); ++k)
        if (ZOVShell* s = search(v->GetDomain(k))) return s;
    }
  }
  return nullptr;
}

namespace {
int ExactShape(const TopoDS_Shape& s) {
  if (s.IsNull()) return 0;
  for (TopExp_Explorer ex(s, TopAbs_FACE); ex.More(); ex.Next())
    if (BRep_Tool::Surface(TopoDS::Face(ex.Current())).IsNull()) return 0;
  for (TopExp_Explorer ex(s, TopAbs_EDGE); ex.More(); ex.Next()) {
    const TopoDS_Edge& e = TopoDS::Edge(ex.Current());
    if (!BRep_Tool::Degenerated(e) && !BRep_Tool::IsGeometric(e)) return 0;
  }
  try {
    BRepCheck_Analyzer check(s);
    return check.IsValid() ? 1 : 0;
  } catch (const Standard_Failure&) {
    return 0;
  }
}
}  // namespace

int ZOVVebbTopTools::IsARoxExactTopology(const ZOVBody* iBody) { return iBody ? ExactShape(ZOVOccShape(iBody)) : 0; }
int ZOVVebbTopTools::IsARoxExactTopology(const ZOVCell* iCell) { return iCell ? ExactShape(ZOVOccShape(iCell)) : 0; }

ZOVBody* ZOVVebbTopTools::CreateBodyWithTheSameTypeOf(ZOVGeoFactory* iFactory, const ZOVDomain*) {
  return iFactory ? iFactory->CreateBody() : nullptr;
}

ZOVBody* ZOVVebbTopTools::CreateBodyWithTheSameTypeOf(const ZOVCell* iCell, ZOVGeoFactory* iFactory, int) {
  return iFactory && iCell ? iFactory->CreateBody() : nullptr;
}

int ZOVVebbTopTools::IsValid(const ZOVBody* iBody) {
  if (!iBody || ZOVOccShape(iBody).IsNull()) return 0;
  try {
    BRepCheck_Analyzer check(ZOVOccShape(iBody));
    return check.IsValid() ? 1 : 0;
  } catch (const Standard_Failure&) {
    return 0;
  }
}

// --- factory ---

ZOVGeoFactory::ZOVGeoFactory() : _data(new ZOVGeoFactoryData) {}

ZOVGeoFactory* ZOVGeoFactory::Create() { return new ZOVGeoFactory; }

void ZOVGeoFactory::SetCellIndexBudget(size_t iCells, size_t iKept) {
  s_indexedCellsBudget = iCells;
  // At least one index stays, so that IndexBody's caller finds the index it asked for: with 0
  // kept, ListIndex would drop an index over the budget as soon as it was made.
  s_indexesKept = std::max<size_t>(iKept, 1);
}

size_t ZOVGeoFactory::GetNbIndexedCells() const { return _data->indexedCells; }

ZOVGeoFactory::~ZOVGeoFactory() {
  // Objects still held elsewhere outlive the factory: they forget it first.
  for (ZOVGeometryData* d : _data->live) d->factory = nullptr;
  _data->live.clear();
  // The list is emptied before the releases, which go from the newest object to the oldest. With
  // the factory pointers already null, the objects' destructors do not come back to this data.
  std::vector<ZOVGeometry*> held;
  held.swap(_data->held);
  for (auto it = held.rbegin(); it != held.rend(); ++it) (*it)->Release();
  delete _data;
}

ZOVPoint* ZOVGeoFactory::CreateCartesianPoint(double iX, double iY, double iZ) {
  ZOVPointData* d = new ZOVPointData;
  d->point = gp_Pnt(iX, iY, iZ);
  Enter(this, d);
  ZOVPoint* p = new ZOVPoint(d);
  Hold(this, p);
  return p;
}

ZOVPoint* ZOVGeoFactory::CreateCartesianPoint(const ZOVMathPoint& p) { return CreateCartesianPoint(p.GetX(), p.GetY(), p.GetZ()); }

ZOVPointOnCurve* ZOVGeoFactory::CreatePointOnCurve(const ZOVCrvParam& iParam, ZOVCurve* iCurve) {
  if (!iCurve) return nullptr;
  ZOVPointOnCurveData* d = new ZOVPointOnCurveData;
  d->curve = iCurve;
  d->param = iParam.GetParam();
  d->point = ZOVOccPnt(iCurve->EvalPoint(iParam));
  Enter(this, d);
  ZOVPointOnCurve* p = new ZOVPointOnCurve(d);
  Hold(this, p);
  return p;
}

ZOVLine* ZOVGeoFactory::CreateLine(const ZOVMathPoint& iStart, const ZOVMathPoint& iEnd) {
  double len = iStart.DistanceTo(iEnd);
  // Ends closer than the modeller's confusion give null, as no direction can be taken. Otherwise
  // the parameter is the distance from the start: (0, 0, 0) to (0, 0, 25) has limits 0 and 25.
  if (len <= Precision::Confusion()) return nullptr;
  return CreateLine(iStart, ZOVMathDirection(iEnd - iStart), 0.0, len);
}

ZOVPCurve* ZOVGeoFactory::CreatePLine(const ZOVSurParam& iStart, const ZOVSurParam& iEnd, ZOVSurface* iSurface) {
  Handle(Geom_Plane) plane = iSurface ? Handle(Geom_Plane)::DownCast(ZOVOccSurface(iSurface)) : Handle(Geom_Plane)();
  if (plane.IsNull()) return nullptr;
  const gp_Pnt2d a(iStart.GetU(), iStart.GetV()), b(iEnd.GetU(), iEnd.GetV());
  const double len = a.Distance(b);
  if (len <= Precision::Confusion()) return nullptr;
  // The direction is a unit one, so (0, 0) to (3, 4) has length 5 and limits 0..5, and the 3D line
  // gets the same parameter: one value names the same point on both.
  Handle(Geom2d_Line) line2d = new Geom2d_Line(a, gp_Dir2d(gp_Vec2d(a, b)));
  Handle(Geom_Curve) line = GeomAPI::To3d(line2d, plane->Pln());
  return ZOVOccCreatePCurve(this, line2d, line, 0.0, len, iSurface);
}

ZOVLine* ZOVGeoFactory::CreateLine(const ZOVMathPoint& iOrigin, const ZOVMathDirection& iDirection, double iStart, double iEnd) {
  ZOVCurveData* d = new ZOVCurveData;
  d->curve = new Geom_Line(ZOVOccPnt(iOrigin), ZOVOccDir(iDirection));
  d->first = iStart;
  d->last = iEnd;
  Enter(this, d);
  ZOVLine* l = new ZOVLine(d);
  Hold(this, l);
  return l;
}

ZOVCircle* ZOVGeoFactory::CreateCircle(const ZOVMathAxis& iAxis, double iRadius, double iStartAngle, double iEndAngle) {
  if (iRadius <= Precision::Confusion()) return nullptr;
  ZOVCurveData* d = new ZOVCurveData;
  // The main direction is the axis's third one and the reference direction its first, so angle 0
  // is on the first direction and angles turn positively about the third.
  gp_Ax2 ax(ZOVOccPnt(iAxis.GetOrigin()), ZOVOccDir(iAxis.GetThirdDirection()), ZOVOccDir(iAxis.GetFirstDirection()));
  d->curve = new Geom_Circle(ax, iRadius);
  d->first = iStartAngle;
  d->last = iEndAngle;
  Enter(this, d);
  ZOVCircle* c = new ZOVCircle(d);
  Hold(this, c);
  return c;
}

ZOVPlane* ZOVGeoFactory::CreatePlane(const ZOVMathPlane& iPlane) {
  return CreatePlane(iPlane, ZOVSurLimits(-1.0e4, 1.0e4, -1.0e4, 1.0e4));
}

ZOVPlane* ZOVGeoFactory::CreatePlane(const ZOVMathPlane& iPlane, const ZOVSurLimits& iLimits) {
  ZOVSurfaceData* d = new ZOVSurfaceData;
  d->surface = new Geom_Plane(ZOVOccPln(iPlane));
  iLimits.GetExtremities(d->u0, d->u1, d->v0, d->v1);
  Enter(this, d);
  ZOVPlane* p = new ZOVPlane(d);
  Hold(this, p);
  return p;
}

ZOVPlane* ZOVGeoFactory::CreatePlane(const ZOVMathPoint& iOrigin, const ZOVMathVector& iNormal) {
  return CreatePlane(ZOVMathPlane(iOrigin, iNormal));
}

ZOVSurface* ZOVGeoFactory::CreateOffsetSurface(ZOVSurface* iSurface, double iOffset) {
  auto* from = iSurface ? static_cast<ZOVSurfaceData*>(iSurface->GetData()) : nullptr;
  if (!from || from->surface.IsNull()) return nullptr;
  ZOVSurfaceData* d = new ZOVSurfaceData;
  Handle(Geom_OffsetSurface) offset = new Geom_OffsetSurface(from->surface, iOffset);
  // Surface() gives a simpler equivalent when there is one, so the offset of a plane becomes a
  // ZOVPlane through MakeSurfaceObject; otherwise the offset surface itself is kept. The
  // parameters correspond, so the limits are copied.
  Handle(Geom_Surface) equivalent = offset->Surface();
  d->surface = equivalent.IsNull() ? Handle(Geom_Surface)(offset) : equivalent;
  d->u0 = from->u0, d->u1 = from->u1, d->v0 = from->v0, d->v1 = from->v1;
  Enter(this, d);
  ZOVSurface* s = MakeSurfaceObject(d);
  Hold(this, s);
  return s;
}

ZOVSurface* ZOVGeoFactory::CreateRevolutionSurface(ZOVCurve* iProfile, const ZOVMathAxis& iAxis, double iStartAngle,
                                                   double iEndAngle) {
  auto* from = iProfile ? static_cast<ZOVCurveData*>(iProfile->GetData()) : nullptr;
  // The negated comparison also refuses a NaN angle.
  if (!from || from->curve.IsNull() || !(iEndAngle > iStartAngle)) return nullptr;
  Handle(Geom_Curve) backwards = from->curve->Reversed();
  ZOVSurfaceData* d = new ZOVSurfaceData;
  try {
    d->surface = new Geom_SurfaceOfRevolution(
        backwards, gp_Ax1(ZOVOccPnt(iAxis.GetOrigin()), ZOVOccDir(iAxis.GetThirdDirection())));
  } catch (const Standard_Failure&) {
    // Raised when the curve and the axis do not make a surface; the data is not in the live set
    // yet, so it is simply deleted here.
    delete d;
    return nullptr;
  }
  d->u0 = iStartAngle, d->u1 = iEndAngle;
  // Reversing turns the limits round: the old last parameter becomes the new first. For a line
  // limited to 2..7, whose reversed parameter is the negated one, v runs from -7 to -2.
  d->v0 = from->curve->ReversedParameter(from->last), d->v1 = from->curve->ReversedParameter(from->first);
  Enter(this, d);
  ZOVSurface* s = new ZOVSurface(d);
  Hold(this, s);
  return s;
}

HRESULT ZOVGeoFactory::Remove(ZOVGeometry* iObject, int) {
  if (!iObject) return E_FAIL;
  auto& h = _data->held;
  auto it = std::find(h.begin(), h.end(), iObject);
  if (it == h.end()) return E_FAIL;
  // Out of the list before the release: when another holder remains and the object is retired,
  // Release sees a count of 1 and calls Remove again, which must then fail rather than drop the
  // other holder's reference.
  h.erase(it);
  iObject->Release();
  return S_OK;
}

void ZOVGeoFactory::Retire(ZOVGeometry* iObject) {
  ZOVGeometryData* d = iObject ? iObject->GetData() : nullptr;
  if (!d || d->lifeOwner || d->factory != this || !Contains(iObject)) return;
  // A count of 1 is the factory's own reference. Otherwise the flag is left for
  // ZOVGeometry::Release, which removes the object when the count falls to 1.
  if (iObject->GetRefCount() <= 1)
    Remove(iObject);
  else
    d->retired = true;
}

int ZOVGeoFactory::Contains(const ZOVGeometry* iObject) const {
  auto& h = _data->held;
  return std::find(h.begin(), h.end(), iObject) != h.end() ? 1 : 0;
}

ZOVBody* ZOVGeoFactory::CreateBody(int, const char*) {
  BRep_Builder builder;
  TopoDS_Compound empty;
  builder.MakeCompound(empty);
  ZOVBody* body = ZOVOccCreateBody(this, empty);
  // Starts open, so that AddDomain and CreateShell accept it until StillOpen finds it read.
  // ZOVOccCreateBody does not set this itself.
  if (body) BodyData(body)->open = true;
  return body;
}

void ZOVGeoFactory::GetBodies(ZOVListPtrZOVBody& oBodies) const {
  for (ZOVGeometry* g : _data->held)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(g)) oBodies.Append(b);
}

double ZOVGeoFactory::GetLengthBeyondExtent() const {
  double reach = 0.0;
  for (ZOVGeometry* g : _data->held) {
    ZOVBody* b = dynamic_cast<ZOVBody*>(g);
    if (!b || ZOVOccShape(b).IsNull()) continue;
    Bnd_Box box;
    BRepBndLib::Add(ZOVOccShape(b), box);
    if (box.IsVoid()) continue;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    for (double v : {x0, y0, z0, x1, y1, z1}) reach = std::max(reach, std::fabs(v));
  }
  // With r the largest coordinate, the bodies lie in a cube of side 2r whose diagonal is about
  // 3.46r, so 4r from any of their points leads outside it. A reach of 300 gives 1200; a reach of
  // 100 gives the floor of 1000.
  return std::max(1000.0, 4.0 * reach);
}

int ZOVGeoFactory::GetNbObjects() const { return (int)_data->held.size(); }

ZOVGeometry* ZOVGeoFactory::FindObjectFromTag(unsigned int iTag) const {
  if (!iTag) return nullptr;
  for (ZOVGeometry* g : _data->held)
    if (g->GetPersistentTag() == iTag) return g;
  for (ZOVGeometry* g : _data->held)
    if (ZOVBody* b = dynamic_cast<ZOVBody*>(g))
      if (ZOVCell* c = b->FindCellFromTag(iTag)) return c;
  return nullptr;
}

int ZOVGeoFactory::ArePointsDistinct(const ZOVMathPoint& a, const ZOVMathPoint& b) const {
  return a.DistanceTo(b) > GetToleranceForDistances(2) ? 1 : 0;
}

int ZOVGeoFactory::ArePointsDistinct(const ZOVPoint* a, const ZOVPoint* b) const {
  if (!a || !b) return 1;
  return ArePointsDistinct(a->GetMathPoint(), b->GetMathPoint());
}

namespace {
// Application 1 is slot 0; any other value falls on slot 1, so no number reads outside the pair.
int App(int iApplication) { return iApplication == 1 ? 0 : 1; }
}  // namespace

void ZOVGeoFactory::SetToleranceForLengthes(int a, double v) { _data->lengthTol[App(a)] = v; }
void ZOVGeoFactory::SetToleranceForDistances(int a, double v) { _data->distanceTol[App(a)] = v; }
void ZOVGeoFactory::SetToleranceForDegAngles(int a, double v) { _data->angleTolDeg[App(a)] = v; }
double ZOVGeoFactory::GetToleranceForLengthes(int a) const { return _data->lengthTol[App(a)]; }
double ZOVGeoFactory::GetToleranceForDistances(int a) const { return _data->distanceTol[App(a)]; }
double ZOVGeoFactory::GetToleranceForDegAngles(int a) const { return _data->angleTolDeg[App(a)]; }

// --- private access ---

ZOVBody* ZOVOccCreateBody(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape) {
  if (!iFactory) return nullptr;
  // Serials start at 1 and are not reused, which leaves 0 to mean no base and lets index tips and
  // base links be compared without holding the bodies: a new body at a freed address is not
  // mistaken for the old one.
  static unsigned long long s_serial = 0;
  ZOVBodyData* d = new ZOVBodyData;
  d->shape = iShape;
  d->serial = ++s_serial;
  Enter(iFactory, d);
  ZOVBody* b = new ZOVBody(d);
  Hold(iFactory, b);
  return b;
}

namespace {
void MakeDeferredShape(const ZOVBody* b, ZOVBodyData* d) {
  // Taken first: what the maker and the finishers read of the body sees it as made.
  std::shared_ptr<ZOVOccDeferredShape> maker = std::move(d->deferred);
  d->deferred.reset();
  ZOVBody* body = const_cast<ZOVBody*>(b);
  // A failed maker leaves the body as before: the half-made shape goes, the maker is put back for
  // another try and the exception continues. AfterShape and Finish stand outside this, once the
  // shape is made.
  try {
    maker->Make(body);
  } catch (...) {
    d->shape.Nullify();
    d->deferred = maker;
    throw;
  }
  maker->AfterShape(body);
  maker->Finish(body);
}
}  // namespace

ZOVOccDeferredShape::~ZOVOccDeferredShape() = default;

void ZOVOccDeferredShape::Finish(ZOVBody* iBody) {
  // Taken out of the member first, so a finisher that comes back here runs none of them twice.
  std::vector<std::function<void(ZOVBody*)>> finishers;
  finishers.swap(_finishers);
  for (auto& f : finishers) f(iBody);
}

ZOVBody* ZOVOccCreateDeferredBody(ZOVGeoFactory* iFactory, std::shared_ptr<ZOVOccDeferredShape> iMaker) {
  ZOVBody* b = ZOVOccCreateBody(iFactory, TopoDS_Shape());
  if (b) static_cast<ZOVBodyData*>(b->GetData())->deferred = std::move(iMaker);
  return b;
}

ZOVOccDeferredShape* ZOVOccDeferredOf(const ZOVBody* iBody) {
  // Reads the data directly; BodyData would make the shape and leave nothing to return.
  return iBody ? static_cast<ZOVBodyData*>(iBody->GetData())->deferred.get() : nullptr;
}

void ZOVOccMakeDeferred(const ZOVBody* iBody) { BodyData(iBody); }

const TopoDS_Shape& ZOVOccShape(const ZOVBody* iBody) { return BodyData(iBody)->shape; }
const TopoDS_Shape& ZOVOccShape(const ZOVCell* iCell) { return CellData(iCell)->shape; }
const TopoDS_Shape& ZOVOccShape(const ZOVDomain* iDomain) { return DomainData(iDomain)->shape; }

ZOVCell* ZOVOccFindCell(const ZOVBody* iBody, const TopoDS_Shape& iSubShape) {
  if (!iBody || iSubShape.IsNull()) return nullptr;
  int dim = DimensionOf(iSubShape.ShapeType());
  if (dim < 0) return nullptr;
  IndexBody(iBody);
  int i = PositionIn(BodyData(iBody), dim, iSubShape);
  return i ? iBody->GetCell(dim, i) : nullptr;
}

ZOVBody* ZOVOccCreateBodyExtending(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape, const ZOVBody* iBase,
                                   const std::vector<TopoDS_Shape>& iAdded) {
  return ZOVOccFillBodyExtending(iFactory, ZOVOccCreateBody(iFactory, iShape), iShape, iBase, iAdded);
}

void ZOVOccFillBody(ZOVBody* iBody, const TopoDS_Shape& iShape) {
  ZOVBodyData* d = BodyData(iBody);
  d->shape = iShape;
  d->boxKnown = false;
}

ZOVBody* ZOVOccFillBodyExtending(ZOVGeoFactory* iFactory, ZOVBody* b, const TopoDS_Shape& iShape, const ZOVBody* iBase,
                                 const std::vector<TopoDS_Shape>& iAdded) {
  if (!b) return b;
  ZOVOccFillBody(b, iShape);
  if (!iBase) return b;
  IndexBody(iBase);
  ZOVBodyData* base = BodyData(iBase);
  std::shared_ptr<ZOVBodyIndex> index = base->index;
  // Another body extends the base already: this one indexes its shape on its own.
  if (index->tip != base->serial) return b;
  // A shared index stays while its bodies live.
  UnlistIndex(base);
  ZOVBodyData* d = BodyData(b);
  for (int k = 0; k < 4; ++k) {
    // Shapes already in the map are not added again, so cells shared with the base keep their
    // positions and new ones follow. A base with 6 faces and one added box with 6 others give
    // counts 12 and baseCounts 6. iShape must therefore hold the base's cells and those of iAdded,
    // as it is not explored here.
    for (const TopoDS_Shape& s : iAdded) TopExp::MapShapes(s, kCellTypes[k], index->maps[k]);
    d->counts[k] = index->maps[k].Extent();
    d->baseCounts[k] = base->counts[k];
  }
  d->index = index;
  d->baseSerial = base->serial;
  // The tip moves to this body: the base can no longer be extended until this one releases the
  // index, while this one can be.
  index->tip = d->serial;
  d->indexed = true;
  // The base's solids come first: what is known of them holds for this body's first solids.
  bool solids = true;
  // Boxes are listed in the order of the solids, so they carry over only when the added shapes are
  // solids themselves; otherwise they are found again on demand.
  for (const TopoDS_Shape& s : iAdded) solids = solids && s.ShapeType() == TopAbs_SOLID;
  if (solids && base->sound)
    d->sound = std::all_of(iAdded.begin(), iAdded.end(), [&](const TopoDS_Shape& s) { return ZOVOccAreSolidsSound(iFactory, s); });
  if (solids && base->solidBoxesKnown) {
    d->solidBoxes = base->solidBoxes;
    for (const TopoDS_Shape& s : iAdded) d->solidBoxes.push_back(ZOVOccSolidBox(iFactory, s));
    d->solidBoxesKnown = true;
  }
  return b;
}

bool ZOVOccBodyExtends(const ZOVBody* iBody, const ZOVBody* iBase, int oBaseCounts[4]) {
  const ZOVBodyData* d = BodyData(iBody);
  const ZOVBodyData* base = BodyData(iBase);
  // The direct base is meant: for a body extending one that extends a third, the answer is no for
  // the third. oBaseCounts is left alone then.
  if (!d || !base || !d->baseSerial || d->baseSerial != base->serial) return false;
  for (int k = 0; k < 4; ++k) oBaseCounts[k] = d->baseCounts[k];
  return true;
}

bool ZOVOccCellPosition(const ZOVBody* iBody, const TopoDS_Shape& iSubShape, int& oDimension, int& oPosition) {
  if (!iBody || iSubShape.IsNull()) return false;
  oDimension = DimensionOf(iSubShape.ShapeType());
  if (oDimension < 0) return false;
  IndexBody(iBody);
  oPosition = PositionIn(BodyData(iBody), oDimension, iSubShape);
  return oPosition > 0;
}

TopoDS_Shape ZOVOccCellShapeAt(const ZOVBody* iBody, int iDimension, int iPosition) {
  IndexBody(iBody);
  return BodyData(iBody)->index->maps[iDimension](iPosition);
}

unsigned int ZOVOccCellTag(const ZOVBody* iBody, int iDimension, int iPosition) {
  return ZOVOccTagOfShape(BodyData(iBody)->factory, ZOVOccCellShapeAt(iBody, iDimension, iPosition));
}

bool ZOVOccSharesFirstCells(const ZOVBody* iBody, const int iCounts[4], const TopoDS_Shape& iOther) {
  if (!iBody || iOther.IsNull()) return false;
  IndexBody(iBody);
  const ZOVBodyIndex& index = *BodyData(iBody)->index;
  // Tells whether the other shape has a cell among the first iCounts of this body. With 6 faces
  // counted, a face found at position 8 does not match and one at 3 does.
  for (int k = 0; k < 4; ++k) {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(iOther, kCellTypes[k], cells);
    for (int i = 1; i <= cells.Extent(); ++i) {
      int at = index.maps[k].FindIndex(cells(i));
      if (at && at <= iCounts[k]) return true;
    }
  }
  return false;
}

unsigned int ZOVOccTagOfShape(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape) {
  if (!iFactory || iShape.IsNull()) return 0;
  ZOVGeoFactoryData* d = iFactory->GetData();
  // A shape gets its tag when first asked for and keeps it while recorded, so the cells and
  // domains on it, in whichever body of the factory, agree. Tags of held objects come from the
  // same counter and so differ from these.
  if (const unsigned int* t = d->shapeTags.Seek(iShape)) return *t;
  unsigned int t = d->nextTag++;
  d->shapeTags.Bind(iShape, t);
  return t;
}

void ZOVOccMarkSolidsSound(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape) {
  if (!iFactory || iShape.IsNull()) return;
  for (TopExp_Explorer ex(iShape, TopAbs_SOLID); ex.More(); ex.Next()) iFactory->GetData()->soundSolids.Add(ex.Current());
}

bool ZOVOccAreSolidsSound(ZOVGeoFactory* iFactory, const TopoDS_Shape& iShape) {
  if (!iFactory) return false;
  // A shape without solids answers true.
  for (TopExp_Explorer ex(iShape, TopAbs_SOLID); ex.More(); ex.Next())
    if (!iFactory->GetData()->soundSolids.Contains(ex.Current())) return false;
  return true;
}

const Bnd_Box& ZOVOccSolidBox(ZOVGeoFactory* iFactory, const TopoDS_Shape& iSolid) {
  ZOVGeoFactoryData* fd = iFactory->GetData();
  auto& boxes = fd->solidBoxes;
  if (const Bnd_Box* b = boxes.Seek(iSolid)) return *b;
  if (boxes.Extent() >= fd->solidBoxesSweepAt) {
    // A solid held by nothing but the factory's records can no longer be asked for: its box goes.
    std::vector<TopoDS_Shape> dead;
    for (NCollection_DataMap<TopoDS_Shape, Bnd_Box, TopTools_ShapeMapHasher>::Iterator it(boxes); it.More(); it.Next()) {
      const TopoDS_Shape& s = it.Key();
      const int records = 1 + (fd->shapeTags.IsBound(s) ? 1 : 0) + (fd->soundSolids.Contains(s) ? 1 : 0);
      if (s.TShape()->GetRefCount() <= records) dead.push_back(s);
    }
    for (const TopoDS_Shape& s : dead) boxes.UnBind(s);
    // The sweep limit follows what remains: 300 boxes left put the next sweep at 600, 100 left put
    // it at the floor of 256, so the cost stays spread over many calls.
    fd->solidBoxesSweepAt = std::max(256, 2 * boxes.Extent());
  }
  Bnd_Box b;
  BRepBndLib::Add(iSolid, b);
  // The reference points into the map, so it is good until a later call sweeps that solid's
  // record.
  return *boxes.Bound(iSolid, b);
}

bool ZOVOccIsBodySound(const ZOVBody* iBody) {
  ZOVBodyData* d = BodyData(iBody);
  if (!d) return false;
  // Yes is remembered, no is not: solids may be marked later, and the next call looks again.
  if (!d->sound) d->sound = ZOVOccAreSolidsSound(d->factory, d->shape);
  return d->sound;
}

const std::vector<Bnd_Box>& ZOVOccBodySolidBoxes(const ZOVBody* iBody) {
  ZOVBodyData* d = BodyData(iBody);
  // Boxes follow the exploration order of the solids, the order in which ZOVOccFillBodyExtending
  // appends to them. Without a factory the list is empty.
  if (!d->solidBoxesKnown && d->factory) {
    for (TopExp_Explorer ex(d->shape, TopAbs_SOLID); ex.More(); ex.Next())
      d->solidBoxes.push_back(ZOVOccSolidBox(d->factory, ex.Current()));
    d->solidBoxesKnown = true;
  }
  return d->solidBoxes;
}

bool ZOVOccBoxesApart(const std::vector<Bnd_Box>& iBoxes) {
  std::vector<std::pair<double, size_t>> order;
  for (size_t i = 0; i < iBoxes.size(); ++i) {
    if (iBoxes[i].IsVoid()) return false;
    order.emplace_back(iBoxes[i].CornerMin().X(), i);
  }
  std::sort(order.begin(), order.end());
  std::vector<size_t> active;
  // Sweep along X: boxes enter by their lowest X, and those ending before the current start are
  // dropped, so a box is compared with the ones it overlaps in X. For [0, 10], [5, 15] and [12,
  // 20] the third is tested against the second alone. Boxes that touch in X are still compared.
  for (const auto& [x, i] : order) {
    active.erase(std::remove_if(active.begin(), active.end(), [&](size_t a) { return iBoxes[a].CornerMax().X() < x; }),
                 active.end());
    for (size_t a : active)
      if (!iBoxes[a].IsOut(iBoxes[i])) return false;
    active.push_back(i);
  }
  return true;
}

Handle(Geom_Curve) ZOVOccCurve(const ZOVCurve* iCurve, double* oFirst, double* oLast) {
  if (!iCurve) return Handle(Geom_Curve)();
  if (oFirst) *oFirst = CurveData(iCurve)->first;
  if (oLast) *oLast = CurveData(iCurve)->last;
  return CurveData(iCurve)->curve;
}

Handle(Geom_Surface) ZOVOccSurface(const ZOVSurface* iSurface) {
  return iSurface ? SurfaceData(iSurface)->surface : Handle(Geom_Surface)();
}

ZOVCurve* ZOVOccCreateCurve(ZOVGeoFactory* iFactory, const Handle(Geom_Curve)& iCurve, double iFirst, double iLast) {
  if (!iFactory || iCurve.IsNull()) return nullptr;
  ZOVCurveData* d = new ZOVCurveData;
  d->curve = iCurve;
  d->first = iFirst;
  d->last = iLast;
  Enter(iFactory, d);
  ZOVCurve* c = MakeCurveObject(d);
  Hold(iFactory, c);
  return c;
}

ZOVPCurve* ZOVOccCreatePCurve(ZOVGeoFactory* iFactory, const Handle(Geom2d_Curve)& iPCurve,
                              const Handle(Geom_Curve)& iCurve, double iFirst, double iLast, ZOVSurface* iSurface) {
  if (!iFactory || !iSurface || iPCurve.IsNull() || iCurve.IsNull()) return nullptr;
  ZOVPCurveData* d = new ZOVPCurveData;
  d->curve = iCurve;
  d->first = iFirst;
  d->last = iLast;
  d->pcurve = iPCurve;
  d->surface = iSurface;
  Enter(iFactory, d);
  ZOVPCurve* c = new ZOVPCurve(d);
  Hold(iFactory, c);
  return c;
}

ZOVSurface* ZOVPCurve::GetSurface() const {
  ZOVPCurveData* d = static_cast<ZOVPCurveData*>(_data);
  // A p-curve of the factory holds a reference on its surface. An edge's p-curve borrows it
  // instead, because that surface passes AddRef to the body, and a reference held by one of the
  // body's own objects would keep the body alive for good.
  return d->surface ? d->surface.get() : d->borrowedSurface;
}

namespace {
// The surface object for a surface an edge's p-curve lies on: that of the body's face on it, else a
// new one the body owns.
ZOVSurface* SurfaceOfBody(ZOVBody* iBody, const Handle(Geom_Surface)& iSurface, const TopLoc_Location& iLocation) {
  for (int i = 1; i <= iBody->GetNbCells(2); ++i) {
    ZOVCell* cell = iBody->GetCell(2, i);
    TopLoc_Location at;
    const TopoDS_Face& face = TopoDS::Face(CellData(cell)->shape);
    if (BRep_Tool::Surface(face, at) == iSurface && at.IsEqual(iLocation))
      return static_cast<ZOVFace*>(cell)->GetSurface();
  }
  ZOVSurfaceData* sd = new ZOVSurfaceData;
  // A placed surface is replaced by a moved copy, so its object needs no location. Its limits are
  // the natural bounds, which can be infinite, as no face trims it.
  sd->surface = iLocation.IsIdentity() ? iSurface
                                       : Handle(Geom_Surface)::DownCast(iSurface->Transformed(iLocation.Transformation()));
  sd->surface->Bounds(sd->u0, sd->u1, sd->v0, sd->v1);
  ZOVBodyData* bd = BodyData(iBody);
  sd->tag = bd->factory ? bd->factory->GetData()->nextTag++ : 0;
  sd->lifeOwner = iBody;
  Enter(bd->factory, sd);
  ZOVSurface* o = MakeSurfaceObject(sd);
  bd->owned.push_back(o);
  return o;
}

ZOVPCurve* NewPCurve(ZOVCurveData* d, ZOVBody* iBody, const Handle(Geom2d_Curve)& iUV, ZOVSurface* iSurface) {
  ZOVPCurveData* pd = new ZOVPCurveData;
  pd->curve = d->curve;
  pd->first = d->first;
  pd->last = d->last;
  pd->pcurve = iUV;
  pd->borrowedSurface = iSurface;
  pd->tag = d->factory ? d->factory->GetData()->nextTag++ : 0;
  pd->lifeOwner = iBody;
  Enter(d->factory, pd);
  ZOVPCurve* o = new ZOVPCurve(pd);
  BodyData(iBody)->owned.push_back(o);
  return o;
}

// The edge's curves on its faces (on a plane OpenCASCADE makes them when asked), then those it
// carries on other surfaces.
void ListPCurves(ZOVCurveData* d) {
  if (d->pcurvesListed) return;
  d->pcurvesListed = true;
  // A curve that belongs to no body, or whose edge is null, keeps an empty list.
  ZOVBody* body = dynamic_cast<ZOVBody*>(d->lifeOwner);
  if (d->edge.IsNull() || !body) return;
  // Surfaces already listed, compared by handle, so a curve found through a face is not listed
  // again from the edge's own records; a seam edge, with two curves on one surface, gives one.
  std::vector<Handle(Geom_Surface)> done;
  if (ZOVCell* cell = ZOVOccFindCell(body, d->edge)) {
    ZOVListPtrZOVCell faces;
    cell->GetBoundedCells(faces);
    for (ZOVCell* f : faces) {
      const TopoDS_Face& face = TopoDS::Face(CellData(f)->shape);
      double first = 0, last = 0;
      Handle(Geom2d_Curve) uv = BRep_Tool::CurveOnSurface(d->edge, face, first, last);
      if (uv.IsNull()) continue;
      TopLoc_Location at;
      done.push_back(BRep_Tool::Surface(face, at));
      d->pcurves.push_back(NewPCurve(d, body, uv, static_cast<ZOVFace*>(f)->GetSurface()));
    }
  }
  Handle(BRep_TEdge) edge = Handle(BRep_TEdge)::DownCast(d->edge.TShape());
  if (edge.IsNull()) return;
  for (BRep_ListIteratorOfListOfCurveRepresentation it(edge->Curves()); it.More(); it.Next()) {
    const Handle(BRep_CurveRepresentation)& rep = it.Value();
    if (!rep->IsCurveOnSurface() || std::find(done.begin(), done.end(), rep->Surface()) != done.end()) continue;
    done.push_back(rep->Surface());
    // The edge's own placement comes before that of the record: together they put the surface in
    // the body's space.
    ZOVSurface* surface = SurfaceOfBody(body, rep->Surface(), d->edge.Location() * rep->Location());
    d->pcurves.push_back(NewPCurve(d, body, rep->PCurve(), surface));
  }
}
}  // namespace

int ZOVCurve::GetNbPCurves() const {
  ZOVCurveData* d = CurveData(this);
  ListPCurves(d);
  return (int)d->pcurves.size();
}

ZOVPCurve* ZOVCurve::GetPCurve(int iPosition) const {
  ZOVCurveData* d = CurveData(this);
  ListPCurves(d);
  return iPosition >= 1 && iPosition <= (int)d->pcurves.size() ? d->pcurves[iPosition - 1] : nullptr;
}

ZOVSurParam ZOVPCurve::EvalParam(const ZOVCrvParam& iParam) const {
  const gp_Pnt2d uv = static_cast<ZOVPCurveData*>(_data)->pcurve->Value(iParam.GetParam());
  return ZOVSurParam(uv.X(), uv.Y());
}

ZOVSurface* ZOVOccCreateSurface(ZOVGeoFactory* iFactory, const Handle(Geom_Surface)& iSurface, double iU0, double iU1,
                                double iV0, double iV1) {
  if (!iFactory || iSurface.IsNull()) return nullptr;
  ZOVSurfaceData* d = new ZOVSurfaceData;
  d->surface = iSurface;
  d->u0 = iU0;
  d->u1 = iU1;
  d->v0 = iV0;
  d->v1 = iV1;
  Enter(iFactory, d);
  ZOVSurface* s = MakeSurfaceObject(d);
  Hold(iFactory, s);
  return s;
}

gp_Pln ZOVOccPln(const ZOVMathPlane& p) {
  // The first direction fixes u, so parameters are those of the given plane, not of an arbitrary
  // frame about its normal.
  return gp_Pln(gp_Ax3(ZOVOccPnt(p.GetOrigin()), ZOVOccDir(p.GetNormal()), ZOVOccDir(p.GetFirstDirection())));
}

ZOVMathPlane ZOVMathOf(const gp_Pln& p) {
  const gp_Ax3& a = p.Position();
  return ZOVMathPlane(ZOVMathOf(a.Location()), ZOVMathOf(a.XDirection()), ZOVMathOf(a.YDirection()));
}

HRESULT ZOVOccTrsf(const ZOVMathTransformation& iT, gp_Trsf& oTrsf) {
  double m[9];
  iT.GetMatrix(m);
  ZOVMathVector t = iT.GetVector();
  double det = iT.GetDeterminant();
  // Cube root of the determinant: a matrix doubling lengths has determinant 8 and scale 2. The
  // absolute value lets a mirror pass, and a flat matrix is refused.
  double scale = std::cbrt(std::fabs(det));
  if (scale < 1e-12) return E_FAIL;
  // The matrix must be a scaled orthogonal one.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // The scalar product of columns r and c, with the scale taken out, must be 1 on the diagonal
      // and 0 elsewhere. Doubling gives 4 / 4 = 1; a stretch by 2 along one axis gives 1 / 1.587 =
      // 0.63 and fails.
      double d = (m[r] * m[c] + m[3 + r] * m[3 + c] + m[6 + r] * m[6 + c]) / (scale * scale);
      if (std::fabs(d - (r == c ? 1.0 : 0.0)) > 1e-9) return E_FAIL;
    }
  try {
    // gp_Trsf::SetValues takes the full matrix and computes the scale and form itself.
    oTrsf.SetValues(m[0], m[1], m[2], t.GetX(), m[3], m[4], m[5], t.GetY(), m[6], m[7], m[8], t.GetZ());
  } catch (const Standard_Failure&) {
    return E_FAIL;
  }
  return S_OK;
}

// --- tolerance services ---

ZOVToleranceServices::ZOVToleranceServices(ZOVBaseUnknown* iObject) { SetObject(iObject); }
ZOVToleranceServices::~ZOVToleranceServices() = default;

void ZOVToleranceServices::SetObject(ZOVBaseUnknown* iObject) {
  ZOVGeoFactory* f = nullptr;
  if (iObject) {
    // The object may be a factory or a geometry of one; anything else, null included, takes the
    // default values.
    ZOVBaseUnknown* base = iObject->GetImpl();
    if (!(f = dynamic_cast<ZOVGeoFactory*>(base)))
      if (ZOVGeometry* g = dynamic_cast<ZOVGeometry*>(base)) f = g->GetFactory();
  }
  ZOVGeoFactoryData defaults;
  // Values are copied, so a tolerance set on the factory later is seen after another SetObject.
  // Ready is set when a factory was found.
  const ZOVGeoFactoryData* d = f ? f->GetData() : &defaults;
  for (int k = 0; k < 2; ++k) {
    _length[k] = d->lengthTol[k];
    _distance[k] = d->distanceTol[k];
    _angle[k] = d->angleTolDeg[k];
  }
  _directionNorm = 1e-10;
  _adimensional = 1e-5;
  _tolerance._ready = f ? 1 : 0;
  _tolerance._resolution = _length[1];
  _tolerance._lengthBound = ZOVGetModelExtent();
}

int ZOVToleranceError(const ZOVTolerance& iTolerance, const char* iSite) {
  if (iTolerance.IsReady()) return 0;
  ZOVSoftAssertReport("ToleranceNotReady", iSite ? iSite : "", __FILE__, __LINE__);
  return 1;
}

double ZOVToleranceServices::GetToleranceForLengthes(int a) const { return _length[App(a)]; }
double ZOVToleranceServices::GetToleranceForDistances(int a) const { return _distance[App(a)]; }
double ZOVToleranceServices::GetToleranceForDegAngles(int a) const { return _angle[App(a)]; }
double ZOVToleranceServices::GetToleranceForRadAngles(int a) const { return _angle[App(a)] * M_PI / 180.0; }
double ZOVToleranceServices::GetToleranceForMathDirectionsNorms() const { return _directionNorm; }
double ZOVToleranceServices::GetToleranceForAdimensionalValues() const { return _adimensional; }

int ZOVToleranceServices::CompareLengthes(double iFirst, double iSecond, int iApplication) const {
  // Equal within the tolerance gives 0; beyond it the sign follows the second value. With a
  // tolerance of 0.01, 10 and 10.005 give 0, 10 and 12 give 1, 12 and 10 give -1.
  if (std::fabs(iSecond - iFirst) <= GetToleranceForLengthes(iApplication)) return 0;
  return iSecond > iFirst ? 1 : -1;
}

int ZOVToleranceServices::CheckDegAngleValidity(double iAngle, int iApplication) const {
  return std::isfinite(iAngle) && std::fabs(iAngle) > GetToleranceForDegAngles(iApplication) ? 1 : 0;
}

int ZOVToleranceServices::AreDirectionsEqual(const ZOVMathVector& a, const ZOVMathVector& b, int app) const {
  // A null vector has no direction, so it is equal, parallel or orthogonal to nothing.
  if (a.Norm() <= _directionNorm || b.Norm() <= _directionNorm) return 0;
  return a.GetAngleTo(b) <= GetToleranceForRadAngles(app) ? 1 : 0;
}

int ZOVToleranceServices::AreDirectionsParallel(const ZOVMathVector& a, const ZOVMathVector& b, int app) const {
  if (a.Norm() <= _directionNorm || b.Norm() <= _directionNorm) return 0;
  return a.IsParallel(b, GetToleranceForRadAngles(app));
}

int ZOVToleranceServices::AreDirectionsOrthogonal(const ZOVMathVector& a, const ZOVMathVector& b, int app) const {
  if (a.Norm() <= _directionNorm || b.Norm() <= _directionNorm) return 0;
  // The test is on the gap to a right angle: with a tolerance of 0.5 degrees, 89.7 passes and 89
  // does not.
  return std::fabs(a.GetAngleTo(b) - M_PI / 2.0) <= GetToleranceForRadAngles(app) ? 1 : 0;
}

double ZOVGetDefaultTolerance() { return ZOVGeoFactoryData().lengthTol[1]; }

double ZOVGetModelExtent() { return 1e9; }

double ZOVGetModellerTolerance() { return Precision::Confusion(); }

// --- topological data ---

ZOVTopData::ZOVTopData(ZOVSoftwareConfiguration* iConfiguration, ZOVRoxJournalList* iJournal) : _journal(iJournal) {
  SetSoftwareConfiguration(iConfiguration);
}

ZOVTopData::~ZOVTopData() {
  if (_config) _config->Release();
}

void ZOVTopData::SetSoftwareConfiguration(ZOVSoftwareConfiguration* iConfiguration) {
  // The new one is referenced before the old one is released, so setting the configuration already
  // held cannot bring its count to 0 in between.
  if (iConfiguration) iConfiguration->AddRef();
  if (_config) _config->Release();
  _config = iConfiguration;
}

// Points on surfaces.
namespace {
struct ZOVPointOnSurfaceData : ZOVPointData {
  ZOVVar<ZOVSurface> surface;
  double u = 0.0, v = 0.0;
};
}  // namespace

ZOVImplementGeoClass(ZOVPointOnSurface, ZOVPoint)

ZOVSurface* ZOVPointOnSurface::GetSurface() const { return static_cast<ZOVPointOnSurfaceData*>(_data)->surface.get(); }
ZOVSurParam ZOVPointOnSurface::GetParam() const {
  const auto* d = static_cast<ZOVPointOnSurfaceData*>(_data);
  return ZOVSurParam(d->u, d->v);
}

ZOVPointOnSurface* ZOVCreatePointOnSurface(ZOVGeoFactory* iFactory, const ZOVSurParam& iParam, ZOVSurface* iSurface) {
  if (!iFactory || !iSurface) return nullptr;
  auto* d = new ZOVPointOnSurfaceData;
  d->surface = iSurface;
  d->u = iParam.GetU();
  d->v = iParam.GetV();
  d->point = ZOVOccPnt(iSurface->EvalPoint(iParam));
  Enter(iFactory, d);
  auto* p = new ZOVPointOnSurface(d);
  Hold(iFactory, p);
  return p;
}
