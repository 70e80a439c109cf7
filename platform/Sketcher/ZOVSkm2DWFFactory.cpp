// Creates and removes the 2D elements of a sketch. The public methods check their input, let
// private helpers build the spec objects, and return them as handles; a refused creation gives an
// empty handle. The helpers make points before the curve that links to them, so a failure part way
// can be undone. The tolerance and the list of elements belong to the sketch, which each call
// looks up again.
#define ZOV_FRAMEWORK_NAME "Sketcher"
// Drawing in a sketch: points, lines, circles and arcs, constraints, projections, 2D profiles.
#include <cmath>

#include "ZOVClassMacros.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVSkmSketchFeature.h"

namespace {

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

bool Finite2(const double p[2]) { return p && std::isfinite(p[0]) && std::isfinite(p[1]); }

}  // namespace

class ZOVSkm2DWFFactory : public virtual ZOVI2DWFFactory {
  ZOVDeclareClass;

 public:
  ZOVSkmSketchFeature* Sketch() { return ZOVSkmSketchFeature::Of(GetImpl()); }

  ZOVISpecObject_var CreatePoint(const double iPoint[2]) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s || !Finite2(iPoint)) return ZOVISpecObject_var();
    // The standalone role makes this point an isolated vertex of the result while its mode is
    // standard. Points made for curves and centres get other roles.
    return ZOVSpecObject::Dispatch(NewPoint(s, iPoint, ZOVSkmStandalonePoint));
  }

  ZOVISpecObject_var CreateLine(const double iStart[2], const double iEnd[2]) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s || !Finite2(iStart) || !Finite2(iEnd)) return ZOVISpecObject_var();
    // Ends no further apart than the sketch's tolerance would make a line without a usable
    // direction, so nothing is created.
    if (std::hypot(iEnd[0] - iStart[0], iEnd[1] - iStart[1]) <= s->GetTolerance()) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(NewLine(s, iStart, iEnd));
  }

  ZOVISpecObject_var CreateCircle(const double iCenter[2], double iRadius) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s || !Finite2(iCenter) || !std::isfinite(iRadius) || iRadius <= s->GetTolerance()) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(NewCircle(s, iCenter, iRadius, 0.0, 360.0, true));
  }

  ZOVISpecObject_var CreateCircle(const double iCenter[2], double iRadius, double iStartAngle, double iEndAngle) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s || !Finite2(iCenter) || !std::isfinite(iRadius) || iRadius <= s->GetTolerance() ||
        !std::isfinite(iStartAngle) || !std::isfinite(iEndAngle))
      return ZOVISpecObject_var();
    // Counter-clockwise from the start: a difference of a full turn or more is a full circle, one
    // of no angle (or that is not a number) no arc.
    const double sweep = iEndAngle - iStartAngle;
    // Two finite angles can still differ by an infinite amount: 1e308 minus -1e308 overflows. That
    // case has to stop here, before fmod is applied to it.
    if (!std::isfinite(sweep) || sweep == 0.0) return ZOVISpecObject_var();
    if (sweep >= 360.0) return ZOVSpecObject::Dispatch(NewCircle(s, iCenter, iRadius, 0.0, 360.0, true));
    double start = std::fmod(iStartAngle, 360.0);
    if (start < 0.0) start += 360.0;
    // The start is brought into [0, 360) and the end is kept above it. From 350 to 10 the sweep is
    // -340, the turn 20 and the stored end 370. From -90 to 90 the arc is stored as 270 to 450.
    double turn = std::fmod(sweep, 360.0);
    if (turn < 0.0) turn += 360.0;
    // A negative sweep of whole turns, such as -360, leaves a turn of 0 and makes nothing, while
    // +360 was already made a full circle above.
    if (turn == 0.0) return ZOVISpecObject_var();
    const double end = start + turn;
    return ZOVSpecObject::Dispatch(NewCircle(s, iCenter, iRadius, start, end, false));
  }

  ZOVISpecObject_var CreateConstraint(const ZOVBaseUnknown_var& iFirst, const ZOVBaseUnknown_var& iSecond,
                                      const ZOVBaseUnknown_var& iThird, int iType, int iFirstOption,
                                      int iSecondOption) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s || !iFirst) return ZOVISpecObject_var();
    ZOVSpecObject* c = s->NewElement(Skm2DConstraint, true);
    if (!c) return ZOVISpecObject_var();
    // Empty handles are skipped, so the list has no gaps: with the first and third elements given,
    // the third is stored as the second entry. Only the first element is required.
    for (const ZOVBaseUnknown_var* e : {&iFirst, &iSecond, &iThird})
      if (*e) c->SetSpecObject(Key(SkaElements), e->get(), 0, 0);
    c->SetInteger(Key(SkaType), iType);
    c->SetInteger(Key(SkaOptions), iFirstOption, 0);
    c->SetInteger(Key(SkaOptions), iSecondOption, 0);
    return ZOVSpecObject::Dispatch(c);
  }

  ZOVISpecObject_var CreateProjection(const ZOVBaseUnknown_var& iElement, ZOVListValZOVI2DWFGeometry_var& ioGeometry,
                                      int iKind, ZOVBaseUnknown* iFirstLimit, ZOVBaseUnknown* iSecondLimit,
                                      int iMode, int iAssociative, int) override {
    ZOVSkmSketchFeature* s = Sketch();
    // Only kind 0 without limits is handled; any other request gives an empty handle and leaves
    // the sketch and the caller's list unchanged.
    if (!s || !iElement || iKind != 0 || iFirstLimit || iSecondLimit) return ZOVISpecObject_var();
    ZOVSkmSketchData plane;
    if (!ZOVSkmReadAxis(s->GetNative(), plane.origin, plane.h, plane.v)) return ZOVISpecObject_var();
    plane.normal = plane.h ^ plane.v;
    int kind = 0;
    double a[2], b[2];
    if (!ZOVSkmProject(iElement, plane, s->GetTolerance(), kind, a, b)) return ZOVISpecObject_var();
    // The second coordinate pair is used only for a line. Any other kind reported by ZOVSkmProject
    // becomes a standalone point at the first pair.
    ZOVSpecObject* made = kind == ZOVSkmLineType ? NewLine(s, a, b) : NewPoint(s, a, ZOVSkmStandalonePoint);
    if (!made) return ZOVISpecObject_var();
    // The helpers create everything as standard geometry, so another mode is written afterwards,
    // on the curve and on the points that define it.
    if (iMode != ZOVSkmStandard) {
      made->SetInteger(Key(SkaMode), iMode);
      std::vector<ZOVSpecObject*> points;
      ZOVSkmSketchFeature::CurvePoints(made, points);
      for (ZOVSpecObject* p : points) p->SetInteger(Key(SkaMode), iMode);
    }
    // The source link is what makes the element a projection: with it, SetPointData refuses to
    // move the element. Without it the result is ordinary geometry that can be edited freely.
    if (iAssociative) made->SetSpecObject(Key(SkaSource), iElement, 0, 0);
    ZOVISpecObject_var out = ZOVSpecObject::Dispatch(made);
    ZOVI2DWFGeometry_var g(out);
    if (g) ioGeometry.Append(g);
    return out;
  }

  HRESULT UpdateProjections(ZOVListValZOVI2DWFGeometry_var& ioUpdated, const ZOVI2DCurve_var& iCurve, int iKinds,
                            int iForce) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s) return E_FAIL;
    ZOVSpecObject* only = nullptr;
    if (iCurve) {
      only = ZOVSpecObject::NativeOf(iCurve);
      if (!s->Holds(iCurve)) return E_INVALIDARG;
    }
    std::vector<ZOVSpecObject*> moved;
    // Projections made here are points or lines, so the other kind bits are masked out. Without a
    // curve, only stays null and the update is not limited to one element.
    HRESULT rc = s->AlignDerived(only, iKinds & (ZOVSkmKindPoint | ZOVSkmKindLine), iForce, moved);
    for (ZOVSpecObject* m : moved) {
      ZOVI2DWFGeometry_var g(static_cast<ZOVISpecObject*>(m));
      if (g) ioUpdated.Append(g);
    }
    // The sketch is touched only if something moved, so an update that changes nothing does not
    // mark it. Elements that moved are reported even when rc is a failure.
    if (!moved.empty()) s->GetNative()->Touch();
    return rc;
  }

  ZOVISpecObject_var CreateProfile(const ZOVListValZOVI2DWFGeometry_var& iCurves) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s || iCurves.Size() == 0) return ZOVISpecObject_var();
    // Each curve is checked before the profile is created, so one bad entry leaves nothing to
    // undo. Points and curves of another sketch are refused.
    for (int i = 1; i <= iCurves.Size(); ++i) {
      ZOVSpecObject* c = ZOVSpecObject::NativeOf(iCurves[i]);
      if (!c || !c->IsSubTypeOf(Skm2DCurve) || !s->Holds(iCurves[i])) return ZOVISpecObject_var();
    }
    ZOVSpecObject* p = s->NewElement(Skm2DProfile, true);
    if (!p) return ZOVISpecObject_var();
    for (int i = 1; i <= iCurves.Size(); ++i)
      p->SetSpecObject(Key(SkaElements), static_cast<ZOVISpecObject*>(ZOVSpecObject::NativeOf(iCurves[i])), 0, 0);
    return ZOVSpecObject::Dispatch(p);
  }

  HRESULT RemoveGeometry(const ZOVBaseUnknown_var& iElement) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s) return E_FAIL;
    return s->RemoveElement(iElement);
  }

 private:
  // Does not check the coordinates: callers pass values already tested or computed from them.
  // Returns null when the sketch cannot make the element.
  static ZOVSpecObject* NewPoint(ZOVSkmSketchFeature* iSketch, const double iUV[2], int iRole) {
    ZOVSpecObject* p = iSketch->NewElement(Skm2DPoint);
    if (!p) return nullptr;
    p->SetDouble(Key(SkaU), iUV[0]);
    p->SetDouble(Key(SkaV), iUV[1]);
    p->SetInteger(Key(SkaRole), iRole);
    p->SetInteger(Key(SkaMode), ZOVSkmStandard);
    return p;
  }

  // Takes back what a failed creation made.
  static void Drop(std::initializer_list<ZOVSpecObject*> iMade) {
    for (ZOVSpecObject* o : iMade)
      if (o) o->remove(0);
  }

  static ZOVSpecObject* NewLine(ZOVSkmSketchFeature* iSketch, const double iStart[2], const double iEnd[2]) {
    ZOVSpecObject* a = NewPoint(iSketch, iStart, ZOVSkmCurvePoint);
    // Each step runs only if the one before succeeded, so a null line covers a failure at any
    // stage. Drop skips the pointers that stayed null.
    ZOVSpecObject* b = a ? NewPoint(iSketch, iEnd, ZOVSkmCurvePoint) : nullptr;
    ZOVSpecObject* line = b ? iSketch->NewElement(Skm2DLine) : nullptr;
    if (!line) {
      Drop({a, b});
      return nullptr;
    }
    line->SetInteger(Key(SkaMode), ZOVSkmStandard);
    line->SetSpecObject(Key(SkaStartPoint), static_cast<ZOVISpecObject*>(a), 0, 0);
    line->SetSpecObject(Key(SkaEndPoint), static_cast<ZOVISpecObject*>(b), 0, 0);
    return line;
  }

  static ZOVSpecObject* NewCircle(ZOVSkmSketchFeature* iSketch, const double iCenter[2], double iRadius,
                                  double iStartAngle, double iEndAngle, bool iFull) {
    ZOVSpecObject* c = NewPoint(iSketch, iCenter, ZOVSkmCenterPoint);
    ZOVSpecObject *a = nullptr, *b = nullptr;
    if (c && !iFull) {
      const double k = M_PI / 180.0;
      // The end points use the same formula as the circle's GetEndPoints, so stored points and
      // computed ends agree. Centre (1, 2), radius 2, from 0 to 90 degrees gives (3, 2) and (1,
      // 4).
      double s[2] = {iCenter[0] + iRadius * std::cos(iStartAngle * k), iCenter[1] + iRadius * std::sin(iStartAngle * k)};
      double e[2] = {iCenter[0] + iRadius * std::cos(iEndAngle * k), iCenter[1] + iRadius * std::sin(iEndAngle * k)};
      a = NewPoint(iSketch, s, ZOVSkmCurvePoint);
      b = a ? NewPoint(iSketch, e, ZOVSkmCurvePoint) : nullptr;
    }
    // A full circle needs just its centre. An arc also needs both ends, and testing b is enough
    // because b is made only after a.
    ZOVSpecObject* circle = (c && (iFull || b)) ? iSketch->NewElement(Skm2DCircle) : nullptr;
    if (!circle) {
      Drop({c, a, b});
      return nullptr;
    }
    circle->SetInteger(Key(SkaMode), ZOVSkmStandard);
    circle->SetSpecObject(Key(SkaCenter), static_cast<ZOVISpecObject*>(c), 0, 0);
    circle->SetDouble(Key(SkaRadius), iRadius);
    circle->SetInteger(Key(SkaFull), iFull ? 1 : 0);
    circle->SetDouble(Key(SkaStartAngle), iStartAngle);
    circle->SetDouble(Key(SkaEndAngle), iEndAngle);
    if (!iFull) {
      circle->SetSpecObject(Key(SkaStartPoint), static_cast<ZOVISpecObject*>(a), 0, 0);
      circle->SetSpecObject(Key(SkaEndPoint), static_cast<ZOVISpecObject*>(b), 0, 0);
    }
    return circle;
  }
};
// The factory is answered by the sketch itself, which is why Sketch() uses Of on its own object
// and not OfElement.
ZOVImplementClass(ZOVSkm2DWFFactory, BOAImplementation, ZOVBaseUnknown, "Sketch");
ZOVImplementBOA(ZOVI2DWFFactory, ZOVSkm2DWFFactory);
