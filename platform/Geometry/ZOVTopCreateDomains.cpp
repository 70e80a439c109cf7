/*
 * Gathers loose cells into a body without rebuilding them. A run sorts the cells by dimension into
 * two maps, has the faces sewn into shells by a helper, and splits the edges into connected groups
 * with a flood fill over shared vertices. Shells go into the compound first and wires after them,
 * so the domain order follows from the build order. The domain count is stored just before the
 * result is set.
 */
#include "ZOVTopCreateDomains.h"

#include <vector>

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVTopOperatorErrors.h"

ZOVTopCreateDomains::ZOVTopCreateDomains(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iCells)
    : ZOVTopOperator(iFactory, iTopData), _cells(iCells) {}

ZOVTopCreateDomains::~ZOVTopCreateDomains() = default;

void ZOVTopCreateDomains::RunOperator() {
  // Distinct faces and edges, in the order given.
  TopTools_IndexedMapOfShape edges, faceMap;
  // The maps compare shapes without regard to orientation, so a cell given twice, even reversed,
  // counts once.
  for (ZOVCell* c : _cells)
    if (c && c->GetDimension() == 1) edges.Add(ZOVOccShape(c));
    else if (c && c->GetDimension() == 2) faceMap.Add(ZOVOccShape(c));
  if (edges.IsEmpty() && faceMap.IsEmpty()) ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::NullInput));
  // Connected groups through shared vertices (same sub-shape, or coincident within tolerance).
  const int n = edges.Extent();
  // Map indices start at 1, so entry 0 is unused; 0 elsewhere means not yet grouped.
  std::vector<int> group(n + 1, 0);
  auto touches = [](const TopoDS_Shape& a, const TopoDS_Shape& b) {
    TopTools_IndexedMapOfShape va, vb;
    TopExp::MapShapes(a, TopAbs_VERTEX, va);
    TopExp::MapShapes(b, TopAbs_VERTEX, vb);
    for (int i = 1; i <= va.Extent(); ++i)
      for (int j = 1; j <= vb.Extent(); ++j)
        if (va(i).IsSame(vb(j))) return true;
    return false;
  };
  int groups = 0;
  // Each ungrouped edge starts a group and pulls in what it reaches. If edge 2 touches 1 and 4
  // while 3 stands alone, the groups become 1, 1, 2, 1.
  for (int i = 1; i <= n; ++i) {
    if (group[i]) continue;
    group[i] = ++groups;
    std::vector<int> todo{i};
    while (!todo.empty()) {
      int k = todo.back();
      todo.pop_back();
      for (int j = 1; j <= n; ++j)
        if (!group[j] && touches(edges(k), edges(j))) {
          group[j] = groups;
          todo.push_back(j);
        }
    }
  }
  BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  int shells = 0;
  if (!faceMap.IsEmpty()) {
    std::vector<TopoDS_Shape> faces;
    for (int i = 1; i <= faceMap.Extent(); ++i) faces.push_back(faceMap(i));
    for (TopExp_Explorer shell(ZOVOccShellsOfFaces(faces), TopAbs_SHELL); shell.More(); shell.Next(), ++shells)
      builder.Add(compound, shell.Current());
  }
  for (int g = 1; g <= groups; ++g) {
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    // Edges enter the wire in the order given, not in the order they connect.
    for (int i = 1; i <= n; ++i)
      if (group[i] == g) builder.Add(wire, edges(i));
    builder.Add(compound, wire);
  }
  _domains = shells + groups;
  SetResult(ZOVOccCreateBody(GetFactory(), compound));
}

ZOVTopCreateDomains* ZOVCreateTopCreateDomains(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVCell& iCells) {
  return iFactory ? new ZOVTopCreateDomains(iFactory, iTopData, iCells) : nullptr;
}
