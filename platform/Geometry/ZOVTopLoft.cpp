/*
 * Builds one solid through a series of closed planar wire sections. RunOperator reads the section
 * bodies into planes, centres and loops, checks how they follow one another, lofts the outer
 * loops, then lofts the matching inner loops and cuts those solids away. A single ZOVOccHistory
 * passes through these steps, gathering the section edges that faces came from, and is written to
 * the journal last. The result is set only once the finished shape has passed CheckSolid.
 */
#include "ZOVTopLoft.h"

#include <BRepAlgoAPI_Check.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <string>
#include <vector>

#include "ZOVOccAccess.h"
#include "ZOVOccTopTools.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopOperatorErrors.h"

ZOVTopLoft::ZOVTopLoft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iSections)
    : ZOVTopOperator(iFactory, iTopData) {
  // Each body is kept through a ZOVBody_var, so the sections stay referenced as long as the
  // operator lives. ZOV lists count from 1.
  for (int i = 1; i <= iSections.Size(); ++i) _sections.Append(ZOVBody_var(iSections[i]));
}

ZOVTopLoft::~ZOVTopLoft() = default;

namespace {

[[noreturn]] void BadSections(const std::string& iWhy) {
  ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LoftSections, iWhy.c_str()));
}

[[noreturn]] void NotASolid(const char* iWhy) { ZOVThrow(ZOVNewTopOpInError(ZOVTopErrors::LoftNotSolid, iWhy)); }

int EdgeCount(const TopoDS_Wire& iWire) {
  int n = 0;
  for (BRepTools_WireExplorer e(iWire); e.More(); e.Next()) ++n;
  return n;
}

// One section: its plane, its outer loop and its inner loops in the order the section holds them.
struct Section {
  gp_Pln plane;
  // Centre of mass of the outer loop's edges, weighted by length and not by enclosed area;
  // CheckSpans takes it as the section's position.
  gp_Pnt centre;
  TopoDS_Wire outer;
  // The order counts: the j-th loops of all sections together make one hole.
  std::vector<TopoDS_Wire> inner;
};

// The closed planar wires of a section body sorted into one outer loop and the loops inside it.
Section ReadSection(ZOVBody* iBody, int iIndex, double iTolerance) {
  const std::string which = "section " + std::to_string(iIndex);
  if (!iBody || ZOVOccShape(iBody).IsNull()) BadSections(which + " is empty");
  std::vector<TopoDS_Shape> wires;
  ZOVOccCollectWires(ZOVOccShape(iBody), wires);
  if (wires.empty()) BadSections(which + " has no wire");
  for (const TopoDS_Shape& w : wires)
    if (!BRep_Tool::IsClosed(TopoDS::Wire(w))) BadSections(which + " is open");
  Section s;
  if (!ZOVOccWiresPlane(wires, nullptr, iTolerance, s.plane)) BadSections(which + " is not planar");
  std::vector<TopoDS_Shape> faces;
  bool crossing = false;
  ZOVOccFacesFromWires(wires, s.plane, iTolerance, faces, crossing);
  // An outline with two holes gives one face, while two outlines side by side give two and are
  // refused. Wires that give no face at all are refused here too.
  if (faces.size() != 1) BadSections(which + " has more than one outer loop");
  const TopoDS_Wire outer = BRepTools::OuterWire(TopoDS::Face(faces[0]));
  for (const TopoDS_Shape& w : wires) {
    // IsSame ignores orientation, so the outer wire is recognised even if the face holds it
    // reversed. The section's own wire is stored, not the face's, to keep the orientation it was
    // given.
    if (w.IsSame(outer))
      s.outer = TopoDS::Wire(w);
    else
      s.inner.push_back(TopoDS::Wire(w));
  }
  // Reached when the face's outer wire is none of the wires collected, for instance one rebuilt
  // while the face was made.
  if (s.outer.IsNull()) BadSections(which + " has no outer loop");
  GProp_GProps props;
  BRepGProp::LinearProperties(s.outer, props);
  s.centre = props.CentreOfMass();
  return s;
}

// Each span between sections must leave its section's plane, and the loft may not turn back at a
// section: the sections before and after it lie on either side of its plane.
void CheckSpans(const std::vector<Section>& iSections, double iTolerance) {
  const size_t n = iSections.size();
  // Both distances must be within tolerance to refuse a span. A section in z = 0 centred at the
  // origin, followed by one in x = 10 centred at (10, 0, 0), passes: the second centre lies in the
  // first plane, but the first centre is 10 from the second plane.
  for (size_t k = 0; k + 1 < n; ++k)
    if (iSections[k].plane.Distance(iSections[k + 1].centre) <= iTolerance &&
        iSections[k + 1].plane.Distance(iSections[k].centre) <= iTolerance)
      NotASolid("successive sections lie in one plane");
  for (size_t k = 1; k + 1 < n; ++k) {
    const gp_Dir normal = iSections[k].plane.Axis().Direction();
    const gp_Pnt& at = iSections[k].centre;
    // Signed distances of the neighbours' centres along the normal must differ in sign. Parallel
    // sections at z = 0, 10, 20 give -10 and 10 at the middle one, product -100, and pass; z = 0,
    // 10, 5 gives -10 and -5, product 50, and is refused. A zero product, a neighbour's centre in
    // the plane itself, is refused as well.
    const double before = gp_Vec(at, iSections[k - 1].centre).Dot(normal);
    const double after = gp_Vec(at, iSections[k + 1].centre).Dot(normal);
    if (before * after >= 0.0) NotASolid("the loft turns back on itself at a section");
  }
}

// The solid through one loop of each section, with its lateral faces recorded from the loop edges
// and, for the outer loops, its caps from the first and last section's edges.
TopoDS_Shape LoftLoops(const std::vector<TopoDS_Wire>& iLoops, bool iRuled, const std::vector<Section>* iCaps,
                       ZOVOccHistory& ioHistory) {
  // True only if every loop has as many edges as the first: 4, 4, 4 is alike, 4, 6, 4 is not.
  // Alike loops skip the compatibility step and are joined as they stand, so the order of their
  // edges decides which edges meet.
  bool alike = true;
  for (const TopoDS_Wire& w : iLoops) alike = alike && EdgeCount(w) == EdgeCount(iLoops.front());
  BRepOffsetAPI_ThruSections loft(Standard_True, iRuled ? Standard_True : Standard_False);
  for (const TopoDS_Wire& w : iLoops) loft.AddWire(w);
  // Loops of unlike edge counts are made compatible by the modeller.
  loft.CheckCompatibility(alike ? Standard_False : Standard_True);
  // The modeller can fail by an exception or by a false IsDone; both end as ModellerFailure.
  try {
    loft.Build();
  } catch (const Standard_Failure& f) {
    ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, f.GetMessageString()));
  }
  if (!loft.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "loft"));
  for (const TopoDS_Wire& w : iLoops)
    for (TopExp_Explorer e(w, TopAbs_EDGE); e.More(); e.Next()) {
      const TopoDS_Shape face = loft.GeneratedFace(e.Current());
      // The modeller may know no face for an edge, so null answers are passed over.
      if (!face.IsNull()) ioHistory.Add(face, e.Current(), ZOVRoxInfoLateral, true);
    }
  if (!iCaps) return loft.Shape();
  const std::pair<TopoDS_Shape, int> caps[] = {{loft.FirstShape(), ZOVRoxInfoStart}, {loft.LastShape(), ZOVRoxInfoEnd}};
  const Section* ends[] = {&iCaps->front(), &iCaps->back()};
  for (int c = 0; c < 2; ++c) {
    if (caps[c].first.IsNull()) continue;
    std::vector<ZOVOccHistory::Origin> origins;
    // The inner loops count as origins of a cap too, since after the cut their edges bound it as
    // well.
    std::vector<TopoDS_Wire> loops(1, ends[c]->outer);
    loops.insert(loops.end(), ends[c]->inner.begin(), ends[c]->inner.end());
    for (const TopoDS_Wire& loop : loops)
      for (TopExp_Explorer e(loop, TopAbs_EDGE); e.More(); e.Next()) origins.push_back({e.Current(), caps[c].second, true});
    for (TopExp_Explorer f(caps[c].first, TopAbs_FACE); f.More(); f.Next()) ioHistory.Add(f.Current(), origins);
  }
  return loft.Shape();
}

// A solid the modeller accepts, closed, bounding a volume thicker than its tolerance, and not
// passing through itself.
void CheckSolid(const TopoDS_Shape& iShape) {
  // Validity comes first because the measurements below mean little on a broken shape. Its failure
  // is an internal error, while the later tests blame the sections.
  if (!BRepCheck_Analyzer(iShape).IsValid()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::InvalidResult, "loft"));
  if (!ZOVOccIsClosedSolid(iShape)) NotASolid("the loft is not closed");
  // A thin slab of face area A and thickness t has volume A t and surface about 2 A, so 2 V / S
  // gives t. For 100 by 100 by 0.002, V = 20 and S is about 20000, giving 0.002. The test is
  // multiplied out to avoid dividing by a zero area, and its negated form also refuses a NaN.
  GProp_GProps surface;
  BRepGProp::SurfaceProperties(iShape, surface);
  // The thickness of a slab of that volume and that area.
  if (!(2.0 * ZOVOccVolume(iShape) > ZOVGetModellerTolerance() * surface.Mass())) NotASolid("the loft is flat");
  // The two flags switch off the search for small edges and switch on the one for
  // self-interference.
  BRepAlgoAPI_Check check(iShape, Standard_False, Standard_True);
  if (!check.IsValid()) NotASolid("the loft passes through itself");
}

}  // namespace

void ZOVTopLoft::RunOperator() {
  if (_sections.Size() < 2) BadSections("fewer than two sections");
  const double tol = ZOVToleranceServices(GetFactory()).GetToleranceForLengthes(2);
  std::vector<Section> sections;
  ZOVListPtrZOVBody inputs;
  for (int i = 1; i <= _sections.Size(); ++i) {
    sections.push_back(ReadSection(_sections[i].get(), i, tol));
    if (sections.back().inner.size() != sections.front().inner.size())
      BadSections("section " + std::to_string(i) + " has another number of inner loops");
    inputs.Append(_sections[i].get());
  }
  CheckSpans(sections, tol);

  ZOVOccHistory h;
  std::vector<TopoDS_Wire> outer;
  for (const Section& s : sections) outer.push_back(s.outer);
  TopoDS_Shape shape = LoftLoops(outer, _ruled, &sections, h);
  TopTools_ListOfShape holes;
  // Loop j is taken from every section, so three sections with two inner loops each give two
  // cutting solids of three loops. The equal counts enforced above keep inner[j] in range. No caps
  // are recorded for these solids, as their ends are cut away.
  for (size_t j = 0; j < sections.front().inner.size(); ++j) {
    std::vector<TopoDS_Wire> loops;
    for (const Section& s : sections) loops.push_back(s.inner[j]);
    holes.Append(LoftLoops(loops, _ruled, nullptr, h));
  }
  if (!holes.IsEmpty()) {
    TopTools_ListOfShape args;
    args.Append(shape);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(args);
    cut.SetTools(holes);
    cut.Build();
    if (cut.HasErrors() || !cut.IsDone()) ZOVThrow(ZOVNewTopOpIntError(ZOVTopErrors::ModellerFailure, "inner loops of the loft"));
    // The history so far names faces of the uncut solids; this step takes it through the cut and
    // must come before the journal is written for the new shape.
    h.Step(cut.Shape(), cut);
    shape = cut.Shape();
  }
  CheckSolid(shape);
  ZOVBody* result = ZOVOccCreateBody(GetFactory(), shape);
  SetResult(result);
  h.AddMissing(shape, {});
  ZOVOccWriteJournal(GetJournal(), result, inputs, h);
}

ZOVTopLoft* ZOVCreateTopLoft(ZOVGeoFactory* iFactory, ZOVTopData* iTopData, const ZOVListPtrZOVBody& iSections) {
  return iFactory ? new ZOVTopLoft(iFactory, iTopData, iSections) : nullptr;
}
