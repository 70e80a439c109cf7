// The "sketch" step: a sketch on a plane or a face of the current result, drawn with lines,
// rectangles, circles, arcs and points, and at most one axis (a construction line, the sketch's own
// axis).
#include <algorithm>
#include <cmath>

#include "RecipeSteps.h"
#include "ZOVI2DProperties.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVSketcherNames.h"
#include "ZOVIPrtProceduralView.h"

namespace pymrecipe {

namespace {

// One curve of a sketch, in sketch coordinates; a "rect" is read as four lines.
struct Curve {
  // The kind decides which of the fields below count; the others keep their defaults.
  enum Kind { kLine, kCircle, kArc, kAxis, kPoint } kind = kLine;
  double start[2] = {0, 0}, end[2] = {0, 0};  // kLine, kAxis; kPoint at start
  double center[2] = {0, 0};                  // kCircle, kArc
  double radius = 0, from = 0, to = 0;        // degrees from the sketch's first axis
  // The four lines of a "rect" share one number, so a refused line is reported under the place the
  // rectangle has in the input.
  int element = 0;                            // position in the step's "geometry", from 1
};

struct SketchData {
  PlaneRef plane;
  std::vector<Curve> curves;
};

// Appends the curves in input order and checks each element's shape before indexing into it. The
// code after a failed check counts on Fail not returning: v[1], for one, is read only because the
// size was found to be 2.
void ReadCurves(const StepReader& r, const json& j, std::vector<Curve>& oCurves) {
  if (!j.is_array() || j.empty()) r.Fail("\"geometry\" must be a non-empty array");
  for (size_t i = 0; i < j.size(); ++i) {
    const json& g = j[i];
    const std::string where = "geometry element " + std::to_string(i + 1);
    if (!g.is_object() || g.size() != 1) r.Fail(where + " must be an object with one of rect, line, circle, arc, axis, point");
    const std::string what = g.begin().key();
    const json& v = g.begin().value();
    Curve c;
    c.element = static_cast<int>(i) + 1;
    if (what == "line" || what == "rect" || what == "axis") {
      double a[2], b[2];
      if (!v.is_array() || v.size() != 2) r.Fail(where + " (" + what + ") must be two points [[x, y], [x, y]]");
      r.Numbers(v[0], 2, a, where + " point");
      r.Numbers(v[1], 2, b, where + " point");
      if (what == "axis") {
        // The current axis is not in oCurves yet, so a kAxis found here comes from an earlier
        // element.
        for (const Curve& other : oCurves)
          if (other.kind == Curve::kAxis) r.Fail(where + ": a sketch has one axis");
        // An axis of no length would give no direction. The comparison is exact, so ends that
        // differ at all pass.
        if (a[0] == b[0] && a[1] == b[1]) r.Fail(where + " (axis) must join two distinct points");
      }
      // Lines and axes are finished here; past this block only a "rect" is left.
      if (what == "line" || what == "axis") {
        c.kind = what == "axis" ? Curve::kAxis : Curve::kLine;
        c.start[0] = a[0], c.start[1] = a[1], c.end[0] = b[0], c.end[1] = b[1];
        oCurves.push_back(c);
        continue;
      }
      // One shared coordinate is enough to refuse: [0, 0] and [5, 0] have the same y, so the
      // rectangle would collapse to a segment.
      if (a[0] == b[0] || a[1] == b[1]) r.Fail(where + " (rect) has no area");
      // Four lines, counter-clockwise from the first corner's row.
      const double x0 = std::min(a[0], b[0]), x1 = std::max(a[0], b[0]);
      // Sorting both coordinates makes the loop independent of which opposite corners were given
      // and in what order: [4, 3] and [1, 1] give x0 = 1, x1 = 4, y0 = 1, y1 = 3.
      const double y0 = std::min(a[1], b[1]), y1 = std::max(a[1], b[1]);
      // The first corner is repeated as the fifth so that k + 1 closes the loop without a wrap:
      // (1, 1), (4, 1), (4, 3), (1, 3), (1, 1). Neighbouring lines take their common end from the
      // same entry, so the ends match exactly.
      const double corners[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
      for (int k = 0; k < 4; ++k) {
        c.kind = Curve::kLine;
        c.start[0] = corners[k][0], c.start[1] = corners[k][1];
        c.end[0] = corners[k + 1][0], c.end[1] = corners[k + 1][1];
        oCurves.push_back(c);
      }
    } else if (what == "circle" || what == "arc") {
      if (!v.is_object()) r.Fail(where + " (" + what + ") must be an object");
      if (what == "circle") r.OnlyKeys(v, {"center", "radius"}, where);
      else r.OnlyKeys(v, {"center", "radius", "from", "to"}, where);
      if (!v.contains("center") || !v.contains("radius")) r.Fail(where + " (" + what + ") needs center and radius");
      r.Numbers(v["center"], 2, c.center, where + " center");
      c.radius = r.Coordinate(v["radius"], where + " radius");
      if (c.radius <= 0) r.Fail(where + " radius must be positive");
      c.kind = Curve::kCircle;
      if (what == "arc") {
        if (!v.contains("from") || !v.contains("to")) r.Fail(where + " (arc) needs from and to (degrees)");
        c.kind = Curve::kArc;
        c.from = r.Number(v["from"], where + " from");
        c.to = r.Number(v["to"], where + " to");
        // Counter-clockwise from "from" to "to": a sweep of no angle or of a full turn is no arc.
        const double sweep = c.to - c.from;
        // From -90 to 270 sweeps 360 and is refused, while 350 to 370 sweeps 20 and passes. The
        // isfinite test comes first because the difference of two huge angles can overflow.
        if (!std::isfinite(sweep) || std::fabs(sweep) >= 360.0)
          r.Fail(where + " (arc) must sweep less than a full turn: |to - from| below 360 (a full turn is a circle)");
        if (sweep == 0.0) r.Fail(where + " (arc) sweeps no angle: from and to are the same");
      }
      oCurves.push_back(c);
    } else if (what == "point") {
      c.kind = Curve::kPoint;
      r.Numbers(v, 2, c.start, where + " (point)");
      oCurves.push_back(c);
    } else {
      r.Fail(where + ": unknown geometry \"" + what + "\" (rect, line, circle, arc, axis, point)");
    }
  }
}

// Checks the whole input before the step runs, so RunSketch can take the curves as well formed and
// only has to deal with refusals by the sketcher.
void ParseSketch(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["sketch"], "the sketch's name", ioStep);
  SketchData d;
  if (!j.contains("plane")) r.Fail("missing \"plane\"");
  d.plane = r.Plane(j["plane"], "\"plane\"");
  if (!j.contains("geometry")) r.Fail("missing \"geometry\"");
  ReadCurves(r, j["geometry"], d.curves);
  ioStep.data = std::move(d);
}

// Settles the plane or face first, then adds the entry, creates the sketch, draws every curve
// inside one edition and updates. A sketch that is not created is recorded on its entry and the
// method returns; the other refusals go through PartSession::Fail, after which the code does not
// expect to continue.
void RunSketch(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const SketchData& d = DataOf<SketchData>(iStep);
  ZOVMathPoint origin = d.plane.origin;
  ZOVMathVector h = d.plane.h, v = d.plane.v;
  ZOVISpecObject_var support;
  // This test ends the step before a face is looked for and before an entry is added.
  if (ioPart.FailsForWantOfASolid(iStep, {d.plane})) return;
  if (d.plane.kind == PlaneRef::kFace) {
    PartSession::FaceSelection sel = ioPart.SelectFace(iStep, d.plane.point, "the plane's face point");
    if (!sel.planar) PartSession::Fail(iStep, "the face nearest " + PointText(d.plane.point) + " is not planar");
    // The support puts the sketch on the face's plane: the global origin and X (Y where X is
    // normal to the face) projected, the normal outward.
    const ZOVMathVector& n = sel.normal;
    h = ZOVMathVector(1, 0, 0);
    // h - n * (h * n) is the part of X lying in the face. For n = (1, 0, 0) it is zero, so Y is
    // taken; for n = (0, 0, 1) it is X itself, which stays.
    if ((h - n * (h * n)).Norm() < 1e-9) h = ZOVMathVector(0, 1, 0);
    // The cross product keeps h, v and the normal right-handed: n = Z with h = X gives v = Y, and
    // n = X with h = Y gives v = Z.
    v = n ^ h;
    origin = ZOVMathPoint(0, 0, 0);
    support = sel.reference;
  }
  // The entry is added after the face has been selected, so the face comes from the result without
  // this sketch.
  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVISketch_var sketch = ioPart.Sketcher()->CreateSketch(origin, h, v, 0);
  if (!sketch) {
    PartSession::Failed(e, "NotCreated", "the sketcher made no sketch");
    return;
  }
  e.feature = ZOVISpecObject_var(sketch.get());
  e.feature->SetName(iStep.name);
  ZOVIPrtProceduralView_var view(sketch.get());
  if (view) view->InsertInProceduralView(NULL_var);
  // The support is null unless the plane is a face, and then this call is skipped and the origin
  // and axes given to CreateSketch stand.
  if (support && FAILED(sketch->SetPlanarSupport(support, 1, 1)))
    PartSession::Fail(iStep, "the face nearest " + PointText(d.plane.point) + " cannot support a sketch");
  ZOVI2DWFFactory_var draw(sketch.get());
  if (!draw) PartSession::Fail(iStep, "the sketch offers no drawing");
  // An opened edition must be closed on each way out: the refusal inside the loop closes it before
  // failing, the normal end before the update.
  sketch->OpenEdition(0);
  for (const Curve& c : d.curves) {
    ZOVISpecObject_var made;
    switch (c.kind) {
      case Curve::kLine: made = draw->CreateLine(c.start, c.end); break;
      case Curve::kCircle: made = draw->CreateCircle(c.center, c.radius); break;
      case Curve::kArc: made = draw->CreateCircle(c.center, c.radius, c.from, c.to); break;
      case Curve::kPoint: made = draw->CreatePoint(c.start); break;
      case Curve::kAxis: {
        // A construction line, out of the sketch's result, made the sketch's axis.
        made = draw->CreateLine(c.start, c.end);
        // A line that cannot be made a construction line or the sketch's axis is reset to null, so
        // the common test after the switch reports it like a refused curve.
        ZOVI2DProperties_var properties(made.get());
        if (made && (!properties || FAILED(properties->SetMode(ZOVSkmConstruction)) || FAILED(sketch->SetAxis(made))))
          made = ZOVISpecObject_var();
        break;
      }
    }
    if (!made) {
      sketch->CloseEdition(0, 0);
      PartSession::Fail(iStep, "geometry element " + std::to_string(c.element) + " was refused by the sketcher");
    }
  }
  sketch->CloseEdition(0, 0);
  ioPart.Update(e);
}

}  // namespace

// The kSketch category is the one other steps ask for when they look up a sketch by name, as
// "profile2" and "curve" do. No "set" keys or handlers are given.
extern const StepKind kSketchStep{"sketch", {"plane", "geometry"}, &ParseSketch, &RunSketch, StepKind::kSketch};

}  // namespace pymrecipe
