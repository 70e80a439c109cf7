// Answers the geometry interfaces for the elements of a sketch by reading and writing the
// attributes of the spec object behind each one. The extension classes hold no data of their own:
// a call finds its element through GetImpl, then the sketch that holds it. A line is defined by
// its two end points, an arc by centre, radius and angles, with end points that must agree with
// them. Setters therefore test first, write next, and then let the sketch's AlignDerived bring
// dependent geometry into step. The 2D axis passes its calls on to the sketch.
#define ZOV_FRAMEWORK_NAME "Sketcher"
// Extensions of the 2D elements of sketches: points, lines, circles and arcs, the 2D axis.
#include <cmath>

#include "ZOVClassMacros.h"
#include "ZOVI2DAxis.h"
#include "ZOVI2DCircle.h"
#include "ZOVI2DGeomReport.h"
#include "ZOVI2DLine.h"
#include "ZOVI2DProperties.h"
#include "ZOVIPointGraphicProperties.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVSkmSketchFeature.h"

namespace {

const double kDegree = M_PI / 180.0;

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// Gives the default when the attribute is absent, unset or cannot be read. The default is put back
// after a failed read, so whatever the call left in d is not returned.
double Real(ZOVSpecObject* o, const char* iName, double iDefault = 0.0) {
  double d = iDefault;
  if (o->HasAttribute(Key(iName)) && o->TestAttributeValue(Key(iName)) && FAILED(o->GetDoubleValue(Key(iName), d)))
    d = iDefault;
  return d;
}

// The attribute of a point's drawing symbol.
const char kPointSymbol[] = "PointSymbol";

int Integer(ZOVSpecObject* o, const char* iName, int iDefault = 0) {
  int i = iDefault;
  if (o->HasAttribute(Key(iName)) && o->TestAttributeValue(Key(iName)) && FAILED(o->GetIntegerValue(Key(iName), i)))
    i = iDefault;
  return i;
}

// Null when the attribute is absent, unset or holds no spec object. The result is a bare pointer
// that keeps nothing alive: a caller about to replace the link must take a handle first, as SetEnd
// does.
ZOVSpecObject* HeldSpec(ZOVSpecObject* o, const char* iName) {
  if (!o->HasAttribute(Key(iName)) || !o->TestAttributeValue(Key(iName))) return nullptr;
  ZOVBaseUnknown_var v = o->GetObject(Key(iName), 0);
  return ZOVSpecObject::NativeOf(v);
}

// A null array counts as not finite, so this one test covers both bad pointers and bad numbers in
// the setters.
bool Finite2(const double p[2]) { return p && std::isfinite(p[0]) && std::isfinite(p[1]); }

// A null point reads as (0, 0), so callers that must tell a missing point from the origin test the
// pointer themselves.
void Coordinates(ZOVSpecObject* iPoint, double oUV[2]) {
  oUV[0] = iPoint ? Real(iPoint, SkaU) : 0.0;
  oUV[1] = iPoint ? Real(iPoint, SkaV) : 0.0;
}

void WriteCoordinates(ZOVSpecObject* iPoint, const double iUV[2]) {
  iPoint->SetDouble(Key(SkaU), iUV[0]);
  iPoint->SetDouble(Key(SkaV), iUV[1]);
}

// Angle in degrees of a point seen from a centre, in [0, 360).
double AngleOf(const double iCenter[2], const double iUV[2]) {
  // atan2 gives -180 to 180 degrees, and negative results are raised by a full turn. From centre
  // (0, 0), the point (0, -1) gives -90, returned as 270.
  double a = std::atan2(iUV[1] - iCenter[1], iUV[0] - iCenter[0]) / kDegree;
  return a < 0.0 ? a + 360.0 : a;
}

}  // namespace

// Common part of the 2D elements: the sketch, the 2D property, the naming report.
class ZOVSkm2DElementBase : public virtual ZOVI2DWFGeometry,
                            public virtual ZOVI2DProperties,
                            public virtual ZOVI2DGeomReport {
 public:
  ZOVSpecObject* Element() { return ZOVSpecObject::NativeOf(GetImpl()); }
  ZOVSkmSketchFeature* Sketch() { return ZOVSkmSketchFeature::OfElement(GetImpl()); }

  HRESULT GetSketch(ZOVISketch_var& oSketch) override {
    oSketch = ZOVISketch_var();
    ZOVSkmSketchFeature* s = Sketch();
    if (!s) return E_FAIL;
    oSketch = ZOVISketch_var(static_cast<ZOVISketch*>(s));
    return S_OK;
  }

  // The sketch is touched whatever AlignDerived answers, and that answer is then returned. An
  // element outside a sketch has nothing to align with and fails.
  HRESULT UpdateGeometry() override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s) return E_FAIL;
    std::vector<ZOVSpecObject*> moved;
    HRESULT rc = s->AlignDerived(Element(), 0xFF, 0, moved);
    s->GetNative()->Touch();
    return rc;
  }

  HRESULT GetMode(int& oMode) override {
    oMode = Integer(Element(), SkaMode, ZOVSkmStandard);
    return S_OK;
  }

  HRESULT SetMode(int iMode) override {
    ZOVSpecObject* e = Element();
    // An unset mode reads as standard, so equality alone would skip the first explicit write of 0.
    // The second test lets that value be stored.
    if (Integer(e, SkaMode, ZOVSkmStandard) == iMode && e->TestAttributeValue(Key(SkaMode))) return S_OK;
    return e->SetInteger(Key(SkaMode), iMode);
  }

  // Identifiers are added to the caller's list, which is not emptied first. An absent or empty
  // report is a failure and leaves the list as it was.
  HRESULT GetReport(ZOVRawCollint& ioIdentifiers) override {
    ZOVSpecObject* e = Element();
    ZOVISpecAttrKey* k = Key(SkaReport);
    int n = e->HasAttribute(k) ? e->GetListSize(k) : 0;
    if (n == 0) return E_FAIL;
    for (int i = 1; i <= n; ++i) {
      int v = 0;
      e->GetIntegerValue(k, v, i);
      ioIdentifiers.Append(v);
    }
    return S_OK;
  }

  HRESULT SetReport(const ZOVRawCollint& iIdentifiers) override {
    ZOVSpecObject* e = Element();
    ZOVISpecAttrKey* k = Key(SkaReport);
    if (!e->HasAttribute(k)) e->AddAttribute(SkaReport, tk_list, tk_integer, sp_NEUTRAL);
    // The old list is unset first, because the writes below use position 0, which adds an entry
    // instead of replacing one. Entries are read back from position 1.
    e->UnsetAttributeValue(k);
    for (int i = 1; i <= iIdentifiers.Size(); ++i) e->SetInteger(k, iIdentifiers[i], 0);
    return S_OK;
  }

  int HasReport() override {
    ZOVSpecObject* e = Element();
    return e->HasAttribute(Key(SkaReport)) && e->GetListSize(Key(SkaReport)) > 0 ? 1 : 0;
  }
};

// --- points ---

class ZOVSkm2DPointExt : public ZOVSkm2DElementBase, public virtual ZOVI2DPoint, public virtual ZOVIPointGraphicProperties {
  ZOVDeclareClass;

 public:
  int GetGeometricType() override { return ZOVSkmPointType; }

  // The drawing symbol, in an attribute of the point made on first use.
  HRESULT GetPointGraphicProperty(int& oSymbol) override {
    oSymbol = Integer(Element(), kPointSymbol, 0);
    return S_OK;
  }
  HRESULT SetPointGraphicProperty(int iSymbol) override {
    ZOVSpecObject* p = Element();
    if (!p->HasAttribute(Key(kPointSymbol))) p->AddAttribute(kPointSymbol, tk_integer, sp_NEUTRAL);
    return p->SetInteger(Key(kPointSymbol), iSymbol);
  }

  HRESULT GetPointData(double oPoint[2]) override {
    if (!oPoint) return E_INVALIDARG;
    Coordinates(Element(), oPoint);
    return S_OK;
  }

  // Every refusal comes before the first write, so a rejected move leaves the point and its arcs
  // unchanged. The move is refused for a projected point, for an end of a projected curve, and for
  // an end of an arc that would leave its circle.
  HRESULT SetPointData(const double iPoint[2]) override {
    if (!Finite2(iPoint)) return E_INVALIDARG;
    ZOVSpecObject* p = Element();
    ZOVSkmSketchFeature* s = Sketch();
    if (!s) {
      WriteCoordinates(p, iPoint);
      return S_OK;
    }
    // A projection follows its 3D element, not its coordinates.
    std::vector<ZOVSpecObject*> starts, ends;
    // The curves are gathered separately by start and end, because the list an arc is found in
    // decides which of its two angles is rewritten below.
    s->CurvesUsing(p, SkaStartPoint, starts);
    s->CurvesUsing(p, SkaEndPoint, ends);
    auto projected = [](ZOVSpecObject* o) { return o->HasAttribute(Key(SkaSource)) && o->TestAttributeValue(Key(SkaSource)); };
    if (projected(p)) return E_FAIL;
    for (auto* list : {&starts, &ends})
      for (ZOVSpecObject* c : *list)
        if (projected(c)) return E_FAIL;
    // A point that ends arcs stays on them: it may only move along their circles.
    const double tol = s->GetTolerance();
    struct NewAngle {
      ZOVSpecObject* arc;
      const char* attribute;
      double angle;
    };
    std::vector<NewAngle> angles;
    for (auto* list : {&starts, &ends})
      for (ZOVSpecObject* c : *list) {
        if (!c->IsSubTypeOf(Skm2DCircle)) continue;
        double center[2];
        Coordinates(HeldSpec(c, SkaCenter), center);
        double r = Real(c, SkaRadius);
        // For an arc of centre (0, 0) and radius 5, a move to (3, 4) is at distance 5 and passes,
        // with an angle of about 53.13 degrees. A move to (4, 4) is at about 5.66 and fails if the
        // tolerance is below 0.65.
        if (std::fabs(std::hypot(iPoint[0] - center[0], iPoint[1] - center[1]) - r) > tol) return E_FAIL;
        angles.push_back({c, list == &starts ? SkaStartAngle : SkaEndAngle, AngleOf(center, iPoint)});
      }
    WriteCoordinates(p, iPoint);
    // The angles must be stored before AlignDerived runs. It places arc ends from the arc's own
    // data, so an old angle would send the moved point back.
    for (const NewAngle& a : angles) a.arc->SetDouble(Key(a.attribute), a.angle);
    // The circles it centres move with it; their end points follow.
    std::vector<ZOVSpecObject*> moved;
    // No single element is named here, because the circles centred on this point were not gathered
    // above: the two lists hold curves that start or end on it.
    s->AlignDerived(nullptr, ZOVSkmKindCircle, 0, moved);
    return S_OK;
  }
};
// The last argument is the start-up type these methods answer for and must match the text of
// Skm2DPoint. Each ZOVImplementBOA line names one interface offered on that type.
ZOVImplementClass(ZOVSkm2DPointExt, BOAImplementation, ZOVBaseUnknown, "2DPoint");
ZOVImplementBOA(ZOVI2DWFGeometry, ZOVSkm2DPointExt);
ZOVImplementBOA(ZOVI2DPoint, ZOVSkm2DPointExt);
ZOVImplementBOA(ZOVI2DProperties, ZOVSkm2DPointExt);
ZOVImplementBOA(ZOVIPointGraphicProperties, ZOVSkm2DPointExt);
ZOVImplementBOA(ZOVI2DGeomReport, ZOVSkm2DPointExt);

// --- curves ---

// Ends of curves: the points they share.
class ZOVSkm2DCurveBase : public ZOVSkm2DElementBase, public virtual ZOVI2DCurve {
 public:
  HRESULT GetStartPoint(ZOVI2DPoint_var& oPoint) override { return EndPoint(SkaStartPoint, oPoint); }
  HRESULT GetEndPoint(ZOVI2DPoint_var& oPoint) override { return EndPoint(SkaEndPoint, oPoint); }
  HRESULT SetStartPoint(const ZOVI2DPoint_var& iPoint, int) override { return SetEnd(SkaStartPoint, iPoint); }
  HRESULT SetEndPoint(const ZOVI2DPoint_var& iPoint, int) override { return SetEnd(SkaEndPoint, iPoint); }

 protected:
  HRESULT EndPoint(const char* iAttribute, ZOVI2DPoint_var& oPoint) {
    oPoint = ZOVI2DPoint_var();
    ZOVSpecObject* p = HeldSpec(Element(), iAttribute);
    if (!p) return E_FAIL;
    oPoint = ZOVI2DPoint_var(static_cast<ZOVISpecObject*>(p));
    return oPoint ? S_OK : E_FAIL;
  }

  // Whether the curve accepts the point at that end (an arc only on its circle), and what to
  // write with it.
  virtual HRESULT AcceptEnd(const char* iAttribute, const double iUV[2]) = 0;

  // Replaces the point object at one end, where SetPointData moves the existing one. The new point
  // must be a 2D point of the same sketch. Setting the point already there succeeds without
  // writing.
  HRESULT SetEnd(const char* iAttribute, const ZOVI2DPoint_var& iPoint) {
    ZOVSkmSketchFeature* s = Sketch();
    ZOVSpecObject* p = ZOVSpecObject::NativeOf(iPoint);
    if (!s || !p || !p->IsSubTypeOf(Skm2DPoint) || ZOVSkmSketchFeature::OfElement(iPoint) != s) return E_INVALIDARG;
    ZOVSpecObject* c = Element();
    ZOVSpecObject* old = HeldSpec(c, iAttribute);
    if (old == p) return S_OK;
    double uv[2];
    Coordinates(p, uv);
    // The curve is asked before its link changes, so a refused point leaves the link alone. For an
    // arc this call also stores the angle of the new end.
    HRESULT rc = AcceptEnd(iAttribute, uv);
    if (FAILED(rc)) return rc;
    // This handle keeps the old point alive while its link is replaced, since the bare pointer is
    // used again afterwards.
    ZOVISpecObject_var keep = ZOVSpecObject::Dispatch(old);
    rc = c->SetSpecObject(Key(iAttribute), iPoint, 0, 0);
    if (FAILED(rc)) return rc;
    // This comes after the new link is set, because until then the curve itself still uses the old
    // point and it could not count as an orphan.
    s->DropOrphanPoint(old);
    return S_OK;
  }
};

class ZOVSkm2DLineExt : public ZOVSkm2DCurveBase, public virtual ZOVI2DLine {
  ZOVDeclareClass;

 public:
  int GetGeometricType() override { return ZOVSkmLineType; }

  HRESULT GetEndPoints(double oStart[2], double oEnd[2]) override {
    if (!oStart || !oEnd) return E_INVALIDARG;
    ZOVSpecObject* a = HeldSpec(Element(), SkaStartPoint);
    ZOVSpecObject* b = HeldSpec(Element(), SkaEndPoint);
    if (!a || !b) return E_FAIL;
    Coordinates(a, oStart);
    Coordinates(b, oEnd);
    return S_OK;
  }

  double GetLength() override {
    double a[2], b[2];
    if (FAILED(GetEndPoints(a, b))) return 0.0;
    return std::hypot(b[0] - a[0], b[1] - a[1]);
  }

  HRESULT GetLineData(double oOrigin[2], double oDirection[2]) override {
    if (!oOrigin || !oDirection) return E_INVALIDARG;
    double b[2];
    HRESULT rc = GetEndPoints(oOrigin, b);
    if (FAILED(rc)) return rc;
    double l = std::hypot(b[0] - oOrigin[0], b[1] - oOrigin[1]);
    // The direction has length 1: from (1, 1) to (4, 5) the length is 5 and the direction (0.6,
    // 0.8). A line of no length gives (1, 0), which avoids dividing by zero.
    oDirection[0] = l > 0.0 ? (b[0] - oOrigin[0]) / l : 1.0;
    oDirection[1] = l > 0.0 ? (b[1] - oOrigin[1]) / l : 0.0;
    return S_OK;
  }

  HRESULT SetLineData(const double iStart[2], const double iEnd[2]) override {
    if (!Finite2(iStart) || !Finite2(iEnd)) return E_INVALIDARG;
    ZOVI2DPoint_var a, b;
    if (FAILED(GetStartPoint(a)) || FAILED(GetEndPoint(b))) return E_FAIL;
    // The existing points are moved, not replaced, so other curves that share them follow. Each
    // move passes the tests of SetPointData, so a line with a projection source is refused.
    HRESULT rc = a->SetPointData(iStart);
    if (FAILED(rc)) return rc;
    return b->SetPointData(iEnd);
  }

 protected:
  // A line takes any point of its sketch, because its ends alone define it and no other value has
  // to agree with them.
  HRESULT AcceptEnd(const char*, const double*) override { return S_OK; }
};
ZOVImplementClass(ZOVSkm2DLineExt, BOAImplementation, ZOVBaseUnknown, "2DLine");
ZOVImplementBOA(ZOVI2DWFGeometry, ZOVSkm2DLineExt);
ZOVImplementBOA(ZOVI2DCurve, ZOVSkm2DLineExt);
ZOVImplementBOA(ZOVI2DLine, ZOVSkm2DLineExt);
ZOVImplementBOA(ZOVI2DProperties, ZOVSkm2DLineExt);
ZOVImplementBOA(ZOVI2DGeomReport, ZOVSkm2DLineExt);

class ZOVSkm2DCircleExt : public ZOVSkm2DCurveBase, public virtual ZOVI2DCircle {
  ZOVDeclareClass;

 public:
  int GetGeometricType() override { return ZOVSkmCircleType; }

  // A full circle has no ends, so it fails here before any attribute is read, with the handle
  // already emptied. GetEndPoint does the same.
  HRESULT GetStartPoint(ZOVI2DPoint_var& oPoint) override {
    oPoint = ZOVI2DPoint_var();
    return IsFullCircle() ? E_FAIL : EndPoint(SkaStartPoint, oPoint);
  }
  HRESULT GetEndPoint(ZOVI2DPoint_var& oPoint) override {
    oPoint = ZOVI2DPoint_var();
    return IsFullCircle() ? E_FAIL : EndPoint(SkaEndPoint, oPoint);
  }

  HRESULT GetEndPoints(double oStart[2], double oEnd[2]) override {
    if (!oStart || !oEnd) return E_INVALIDARG;
    double c[2], r, a0, a1;
    HRESULT rc = GetCircleData(c, r, a0, a1);
    if (FAILED(rc)) return rc;
    // The ends are computed from centre, radius and angles, not read from the end points. A full
    // circle therefore still answers, with both ends at angle 0 apart from rounding.
    oStart[0] = c[0] + r * std::cos(a0 * kDegree);
    oStart[1] = c[1] + r * std::sin(a0 * kDegree);
    oEnd[0] = c[0] + r * std::cos(a1 * kDegree);
    oEnd[1] = c[1] + r * std::sin(a1 * kDegree);
    return S_OK;
  }

  double GetLength() override {
    double c[2], r, a0, a1;
    if (FAILED(GetCircleData(c, r, a0, a1))) return 0.0;
    // Angles are in degrees, hence the factor. Radius 2 from 90 to 270 gives 2 * 180 * pi / 180,
    // about 6.283. It relies on GetCircleData returning an end above the start.
    return r * (a1 - a0) * kDegree;
  }

  HRESULT GetCenterPoint(ZOVI2DPoint_var& oCenter) override { return EndPoint(SkaCenter, oCenter); }

  HRESULT GetCircleData(double oCenter[2], double& oRadius, double& oStartAngle, double& oEndAngle) override {
    if (!oCenter) return E_INVALIDARG;
    ZOVSpecObject* e = Element();
    ZOVSpecObject* center = HeldSpec(e, SkaCenter);
    if (!center) return E_FAIL;
    Coordinates(center, oCenter);
    oRadius = Real(e, SkaRadius);
    if (IsFullCircle()) {
      oStartAngle = 0.0;
      oEndAngle = 360.0;
      return S_OK;
    }
    // Stored angles may exceed a turn, so both are reduced and the end is then raised above the
    // start. Stored 350 and 370 become 350 and 10, then 350 and 370 again. Equal angles give a
    // whole turn, and an unset end reads as 360.
    oStartAngle = std::fmod(Real(e, SkaStartAngle), 360.0);
    double end = std::fmod(Real(e, SkaEndAngle, 360.0), 360.0);
    while (end <= oStartAngle) end += 360.0;
    oEndAngle = end;
    return S_OK;
  }

  // An unset flag reads as 0, so such an element is treated as an arc.
  int IsFullCircle() override { return Integer(Element(), SkaFull) != 0 ? 1 : 0; }

  HRESULT SetRadius(double iRadius) override {
    if (!std::isfinite(iRadius)) return E_INVALIDARG;
    HRESULT rc = Element()->SetDouble(Key(SkaRadius), iRadius);
    if (FAILED(rc)) return rc;
    // Centre and angles are kept, so the end points move along their rays: with centre (0, 0), an
    // end at (5, 0) goes to (10, 0) when the radius becomes 10.
    return FollowEnds();
  }

  HRESULT SetAngles(double iStartAngle, double iEndAngle) override {
    if (!std::isfinite(iStartAngle) || !std::isfinite(iEndAngle)) return E_INVALIDARG;
    if (IsFullCircle()) return E_FAIL;
    ZOVSpecObject* e = Element();
    // Angles are stored as given, and GetCircleData reduces them on reading. A full circle was
    // refused above because its stored angles are not used.
    e->SetDouble(Key(SkaStartAngle), iStartAngle);
    e->SetDouble(Key(SkaEndAngle), iEndAngle);
    return FollowEnds();
  }

 protected:
  HRESULT AcceptEnd(const char* iAttribute, const double iUV[2]) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (IsFullCircle() || !s) return E_FAIL;
    double c[2], r, a0, a1;
    if (FAILED(GetCircleData(c, r, a0, a1))) return E_FAIL;
    if (std::fabs(std::hypot(iUV[0] - c[0], iUV[1] - c[1]) - r) > s->GetTolerance()) return E_FAIL;
    // The comparison goes through std::string to compare the text of the names. Comparing the two
    // char pointers would compare addresses.
    const char* angle = std::string(iAttribute) == SkaStartPoint ? SkaStartAngle : SkaEndAngle;
    return Element()->SetDouble(Key(angle), AngleOf(c, iUV));
  }

  // The arc's end points follow the arc.
  HRESULT FollowEnds() {
    ZOVSkmSketchFeature* s = Sketch();
    // Without a sketch there is nothing to align, so this counts as success and the values written
    // by the caller stay.
    if (!s) return S_OK;
    std::vector<ZOVSpecObject*> moved;
    s->AlignDerived(Element(), ZOVSkmKindCircle, 0, moved);
    return S_OK;
  }
};
ZOVImplementClass(ZOVSkm2DCircleExt, BOAImplementation, ZOVBaseUnknown, "2DCircle");
ZOVImplementBOA(ZOVI2DWFGeometry, ZOVSkm2DCircleExt);
ZOVImplementBOA(ZOVI2DCurve, ZOVSkm2DCircleExt);
ZOVImplementBOA(ZOVI2DCircle, ZOVSkm2DCircleExt);
ZOVImplementBOA(ZOVI2DProperties, ZOVSkm2DCircleExt);
ZOVImplementBOA(ZOVI2DGeomReport, ZOVSkm2DCircleExt);

// --- the 2D axis ---

class ZOVSkm2DAxisExt : public virtual ZOVI2DAxis, public virtual ZOVISketchPositioning {
  ZOVDeclareClass;

 public:
  ZOVSkmSketchFeature* Sketch() {
    ZOVSpecObject* e = ZOVSpecObject::NativeOf(GetImpl());
    return e ? ZOVSkmSketchFeature::Of(static_cast<ZOVISpecObject*>(e->GetFatherObject())) : nullptr;
  }

  HRESULT GetSketch(ZOVISketch_var& oSketch) override {
    ZOVSkmSketchFeature* s = Sketch();
    oSketch = s ? ZOVISketch_var(static_cast<ZOVISketch*>(s)) : ZOVISketch_var();
    return s ? S_OK : E_FAIL;
  }
  // 0 is none of the ZOVSkmGeometricType values, so code that sorts elements by type does not take
  // the axis for a point, line or circle.
  int GetGeometricType() override { return 0; }
  // Nothing needs recomputing, because GetAxisData asks the sketch for its axis at each call.
  HRESULT UpdateGeometry() override { return S_OK; }

  HRESULT GetAxisData(ZOVMathPoint& oOrigin, ZOVMathDirection& oH, ZOVMathDirection& oV) override {
    ZOVSkmSketchFeature* s = Sketch();
    return s ? s->GetAbsoluteAxis(oOrigin, oH, oV) : E_FAIL;
  }

  HRESULT GetPositioningType(int& oType) override {
    ZOVSkmSketchFeature* s = Sketch();
    return s ? s->GetPositioningType(oType) : E_FAIL;
  }
  HRESULT SetPositioningType(int iType) override {
    ZOVSkmSketchFeature* s = Sketch();
    return s ? s->SetPositioningType(iType) : E_FAIL;
  }
  HRESULT GetPositioningSupports(ZOVListValZOVISpecObject_var& ioSupports) override {
    ZOVSkmSketchFeature* s = Sketch();
    return s ? s->GetPositioningSupports(ioSupports) : E_FAIL;
  }
  HRESULT SetPositioningSupports(const ZOVListValZOVISpecObject_var& iSupports) override {
    ZOVSkmSketchFeature* s = Sketch();
    return s ? s->SetPositioningSupports(iSupports) : E_FAIL;
  }
};
ZOVImplementClass(ZOVSkm2DAxisExt, BOAImplementation, ZOVBaseUnknown, "2DAxis");
ZOVImplementBOA(ZOVI2DWFGeometry, ZOVSkm2DAxisExt);
ZOVImplementBOA(ZOVI2DAxis, ZOVSkm2DAxisExt);
ZOVImplementBOA(ZOVISketchPositioning, ZOVSkm2DAxisExt);
