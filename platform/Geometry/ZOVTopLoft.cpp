#include "ZOVTopLoft.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>

#include <string>
#include <vector>

#include "ZOVOccAccess.h"
#include "ZOVTopOperatorErrors.h"

ZOVTopLoft::ZOVTopLoft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iSections)
    : ZOVTopOperator(iFactory, iTopData) {
  for (int i = 1; i <= iSections.Size(); ++i) _sections.Append(ZOVBody_var(iSections[i]));
}

ZOVTopLoft::~ZOVTopLoft() = default;

namespace {

[[noreturn]] void BadSections(const std::string& iWhy) {
  ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LoftSections, iWhy.c_str()));
}

int EdgeCount(const TopoDS_Wire& iWire) {
  int n = 0;
  for (BRepTools_WireExplorer e(iWire); e.More(); e.Next()) ++n;
  return n;
}

}  // namespace

void ZOVTopLoft::RunOperator() {
  if (_sections.Size() < 2) BadSections("fewer than two sections");
  std::vector<TopoDS_Wire> wires;
  ZOVListPtrZOVBody inputs;
  for (int i = 1; i <= _sections.Size(); ++i) {
    ZOVBody* b = _sections[i].get();
    if (!b || ZOVOccShape(b).IsNull()) BadSections("section " + std::to_string(i) + " is empty");
    std::vector<TopoDS_Shape> found;
    ZOVOccCollectWires(ZOVOccShape(b), found);
    if (found.size() != 1) BadSections("section " + std::to_string(i) + " is not one wire");
    const TopoDS_Wire w = TopoDS::Wire(found[0]);
    if (!BRep_Tool::IsClosed(w)) BadSections("section " + std::to_string(i) + " is open");
    if (!wires.empty() && EdgeCount(w) != EdgeCount(wires.front()))
      BadSections("section " + std::to_string(i) + " has another number of edges");
    wires.push_back(w);
    inputs.Append(b);
  }
  BRepOffsetAPI_ThruSections loft(Standard_True, _ruled ? Standard_True : Standard_False);
  for (const TopoDS_Wire& w : wires) loft.AddWire(w);
  loft.CheckCompatibility(Standard_False);
  try {
    loft.Build();
  } catch (const Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  if (!loft.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "loft"));
  const TopoDS_Shape& shape = loft.Shape();
  if (!BRepCheck_Analyzer(shape).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "loft"));
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), shape);
  SetResult(result);

  ZOVOccHistory h;
  for (const TopoDS_Wire& w : wires)
    for (TopExp_Explorer e(w, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Shape face = loft.GeneratedFace(e.Current());
      if (!face.IsNull()) h.Add(face, e.Current(), ZOVRoxInfoLateral, true);
    }
  const std::pair<TopoDS_Shape, int> caps[] = {{loft.FirstShape(), ZOVRoxInfoStart}, {loft.LastShape(), ZOVRoxInfoEnd}};
  const TopoDS_Wire* ends[] = {&wires.front(), &wires.back()};
  for (int c = 0; c < 2; ++c) {
    if (caps[c].first.IsNull()) continue;
    std::vector<ZOVOccHistory::Origin> origins;
    for (TopExp_Explorer e(*ends[c], TopAbs_EDGE); e.More(); e.Next())
      origins.push_back({e.Current(), caps[c].second, true});
    for (TopExp_Explorer f(caps[c].first, TopAbs_FACE); f.More(); f.Next()) h.Add(f.Current(), origins);
  }
  h.AddMissing(shape, {});
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVTopLoft* ZOVCreateTopLoft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iSections) {
  return iFactory ? new ZOVTopLoft(iFactory, iTopData, iSections) : nullptr;
}
