// Bodies for the geometry tests: polygon wires, faces on them, prisms, measures.
#ifndef GeoTestTools_h
#define GeoTestTools_h
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVDynVolumeByFaces.h"
#include "ZOVGeoFactory.h"
#include "ZOVRoxJournal.h"
#include "ZOVShellFromClosedWire.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVTopPrism.h"

namespace geotest {

// A factory for one test, released at the end.
struct Factory {
  ZOVGeoFactory_var f;
  Factory() { f.Attach(ZOVGeoFactory::Create()); }
  ZOVGeoFactory* operator->() const { return f.get(); }
  operator ZOVGeoFactory*() const { return f.get(); }
};

// Runs an operator, deletes it, gives its result (null when it failed to be made).
template <class Op>
ZOVBody* RunAndTake(Op* op) {
  if (!op) return nullptr;
  std::unique_ptr<Op> keep(op);
  op->Run();
  return op->GetResult();
}

// The name of the error a run of the operator throws (flushed); empty when it runs.
template <class Op>
std::string RunErrorName(Op* op) {
  std::string name;
  try {
    op->Run();
  } catch (ZOVError* e) {
    name = e->GetErrorName();
    e->Flush();
  }
  return name;
}

// A closed (or open) polygon wire through points in the z = iZ plane.
inline ZOVBody* Polygon(ZOVGeoFactory* f, const std::vector<std::pair<double, double>>& pts, bool closed = true,
                        double iZ = 0.0) {
  ZOVListPtrZOVCurve curves;
  size_t n = pts.size();
  for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
    auto a = pts[i], b = pts[(i + 1) % n];
    curves.Append(f->CreateLine(ZOVMathPoint(a.first, a.second, iZ), ZOVMathPoint(b.first, b.second, iZ)));
  }
  return RunAndTake(ZOVCreateTopWire(f, nullptr, curves));
}

inline ZOVBody* Rectangle(ZOVGeoFactory* f, double x0, double y0, double x1, double y1, double z = 0.0) {
  return Polygon(f, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true, z);
}

// Face body on wire bodies (journal optional).
inline ZOVBody* Faces(ZOVGeoFactory* f, const std::vector<ZOVBody*>& wires, ZOVRoxJournalList* journal = nullptr) {
  ZOVListPtrZOVBody l;
  for (ZOVBody* w : wires) l.Append(w);
  ZOVTopData td(nullptr, journal);
  return RunAndTake(ZOVCreateShellFromClosedWire(f, &td, l, ZOVListPtrZOVSurface()));
}

inline ZOVBody* Prism(ZOVGeoFactory* f, ZOVBody* profile, double start, double end, ZOVRoxJournalList* journal = nullptr,
                      ZOVMathDirection dir = ZOVMathDirection(0, 0, 1)) {
  ZOVTopData td(nullptr, journal);
  return RunAndTake(ZOVCreateTopPrism(f, &td, profile, &dir, start, end));
}

// Solid box [x0,x1] x [y0,y1] x [z0,z1] as a prism of a rectangle face.
inline ZOVBody* Box(ZOVGeoFactory* f, double x0, double y0, double z0, double x1, double y1, double z1) {
  return Prism(f, Faces(f, {Rectangle(f, x0, y0, x1, y1, z0)}), 0.0, z1 - z0);
}

// Solid cylinder of radius r standing on the disc at (x, y, z0), of height h.
inline ZOVBody* Cylinder(ZOVGeoFactory* f, double x, double y, double z0, double h, double r) {
  ZOVListPtrZOVCurve circle;
  circle.Append(f->CreateCircle(ZOVMathAxis(ZOVMathPoint(x, y, z0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)), r));
  return Prism(f, Faces(f, {RunAndTake(ZOVCreateTopWire(f, nullptr, circle))}), 0.0, h);
}

inline double Volume(const ZOVBody* b) { return ZOVDynMassProperties3D(b).GetVolume(); }

inline int NbFaces(const ZOVBody* b) { return b ? b->GetNbCells(2) : -1; }

inline std::vector<ZOVRoxJournalItem*> Items(const ZOVRoxJournalList& j, int type = 0) {
  ZOVListPtrZOVRoxJournalItem l;
  j.GetItems(l);
  std::vector<ZOVRoxJournalItem*> v;
  for (ZOVRoxJournalItem* i : l)
    if (!type || i->GetType() == type) v.push_back(i);
  return v;
}

}  // namespace geotest

#endif
