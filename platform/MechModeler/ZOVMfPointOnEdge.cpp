// Points on edges: an edge reference and an arc-length ratio along its first edge.
#include "ZOVMfPointOnEdge.h"

#include <algorithm>
#include <cmath>

#include "ZOVClassMacros.h"
#include "ZOVGeoFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVMetaClass.h"
#include "ZOVSpecObject.h"

const char MfPointOnEdgeType[] = "MfPointOnEdge";

namespace {

const char kEdge[] = "Edge";
const char kRatio[] = "Ratio";
const char kVersion[] = "Version";
// Sets the number of chords in both conversions and the first scan step of the nearest search;
// each sample costs one EvalPoint.
const int kSamples = 64;

// The constructor of g_lateType runs with the library's static initialisation, so the type is
// declared before ZOVMfCreatePointOnEdge makes an object of it.
struct LateType {
  LateType() { ZOVDeclareLateType(MfPointOnEdgeType, nullptr); }
} g_lateType;

}  // namespace

// Equal steps of parameter need not be equal steps of length, so the ratio is looked up in a table
// of measured lengths. Ratios outside 0 to 1 are clamped to the end vertices, and a null edge
// gives a default parameter.
ZOVCrvParam ZOVMfParamAtLengthRatio(const ZOVEdge* iEdge, double iRatio) {
  ZOVCrvParam start, end;
  if (!iEdge) return start;
  iEdge->GetVerticesParams(start, end);
  iRatio = std::min(1.0, std::max(0.0, iRatio));
  // Cumulative chord lengths of a fine polygon, interpolated at the wanted length.
  double lengths[kSamples + 1] = {0.0};
  ZOVCrvParam p;
  p.SetParam(0.0, start, end);
  ZOVMathPoint previous = iEdge->EvalPoint(p);
  for (int i = 1; i <= kSamples; ++i) {
    p.SetParam(double(i) / kSamples, start, end);
    ZOVMathPoint point = iEdge->EvalPoint(p);
    lengths[i] = lengths[i - 1] + point.DistanceTo(previous);
    previous = point;
  }
  const double wanted = iRatio * lengths[kSamples];
  int i = 1;
  while (i < kSamples && lengths[i] < wanted) ++i;
  const double span = lengths[i] - lengths[i - 1];
  // Coinciding samples give a zero span; the division is then skipped and the start of the
  // interval taken, so an edge of no length answers its first vertex.
  const double local = span > 0.0 ? (wanted - lengths[i - 1]) / span : 0.0;
  ZOVCrvParam result;
  // For ratio 0.5 on a straight edge of length 64 with an even parameter, wanted is 32, the loop
  // stops at i = 32, local is 1, and the result lies (31 + 1) / 64 = 0.5 of the way from start to
  // end.
  result.SetParam((i - 1 + local) / kSamples, start, end);
  return result;
}

double ZOVMfLengthRatioNearest(const ZOVEdge* iEdge, const ZOVMathPoint& iPoint) {
  if (!iEdge) return 0.0;
  ZOVCrvParam start, end;
  iEdge->GetVerticesParams(start, end);
  auto at = [&](double iT) {
    ZOVCrvParam p;
    p.SetParam(iT, start, end);
    return iEdge->EvalPoint(p);
  };
  // The nearest parameter: the nearest of fine samples, then narrowed around it.
  double best = 0.0, bestDistance = -1.0;
  double from = 0.0, to = 1.0;
  // Each pass keeps one step on either side of the best sample and divides the step by 8: 65
  // samples over the whole edge, then about 17 per pass. bestDistance carries over, so a later
  // pass can only improve the result, and on equal distances the sample found first stays.
  for (double step = 1.0 / kSamples; step > 1e-12; step /= 8.0) {
    for (double t = from; t <= to + 1e-15; t += step) {
      const double d = at(std::min(t, 1.0)).DistanceTo(iPoint);
      if (bestDistance < 0.0 || d < bestDistance) {
        bestDistance = d;
        best = std::min(t, 1.0);
      }
    }
    from = std::max(0.0, best - step);
    to = std::min(1.0, best + step);
  }
  // Its arc length from the start over the edge's.
  auto length = [&](double iTo) {
    double total = 0.0;
    ZOVMathPoint previous = at(0.0);
    for (int i = 1; i <= kSamples; ++i) {
      ZOVMathPoint point = at(iTo * i / kSamples);
      total += point.DistanceTo(previous);
      previous = point;
    }
    return total;
  };
  const double whole = length(1.0);
  // Both lengths use 64 chords, so a stretch just short of the whole is measured slightly finer
  // and may come out longer; hence the limit to 1. An edge of no length gives 0.
  return whole > 0.0 ? std::min(1.0, length(best) / whole) : 0.0;
}

class ZOVMfPointOnEdgeImpl : public ZOVBaseUnknown {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetEdgeReference() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(kEdge) : nullptr;
    ZOVISpecObject_var edge = key ? access->GetSpecObject(key) : ZOVISpecObject_var();
    // GetAttrKey hands over a reference to the key, which is why the methods of this class release
    // it after use.
    if (key) key->Release();
    return edge;
  }

  HRESULT GetPointOnEdge(ZOVMathPoint& oPoint, ZOVEdge*& oEdge, double& oParameter) {
    oEdge = nullptr;
    ZOVIMfBRep_var reference(GetEdgeReference().get());
    ZOVListPtrZOVCell cells;
    if (!reference || FAILED(reference->ListCells(ZOVISpecObject_var(), cells))) return E_FAIL;
    for (ZOVCell* c : cells) {
      // The first cell that is an edge is used, but the loop runs on because every listed cell
      // must be released. oEdge is therefore borrowed, and valid only as long as the body keeps
      // the cell.
      if (!oEdge) oEdge = dynamic_cast<ZOVEdge*>(c);
      c->Release();  // the body holds the cells
    }
    if (!oEdge) return E_FAIL;
    ZOVCrvParam at = ZOVMfParamAtLengthRatio(oEdge, GetRatio());
    oParameter = at.GetParam();
    oPoint = oEdge->EvalPoint(at);
    return S_OK;
  }

  // -1 when the edge runs against the point's own edge (its ratio then counts from the edge's end),
  // else 1: each edge's points at a quarter and three quarters of its length are matched crosswise.
  HRESULT GetOrientationOnEdge(ZOVEdge* iEdge, short& oOrientation) {
    oOrientation = 1;
    ZOVMathPoint point;
    ZOVEdge* own = nullptr;
    double parameter = 0.0;
    // With no edge to compare, or when both are the same edge, the orientation stays 1 and the
    // call succeeds.
    if (!iEdge || FAILED(GetPointOnEdge(point, own, parameter)) || !own || own == iEdge) return S_OK;
    const ZOVMathPoint a = own->EvalPoint(ZOVMfParamAtLengthRatio(own, 0.25));
    const ZOVMathPoint b = own->EvalPoint(ZOVMfParamAtLengthRatio(own, 0.75));
    const ZOVMathPoint c = iEdge->EvalPoint(ZOVMfParamAtLengthRatio(iEdge, 0.25));
    const ZOVMathPoint d = iEdge->EvalPoint(ZOVMfParamAtLengthRatio(iEdge, 0.75));
    // An own edge from 0 to 4 on a line has a = 1 and b = 3; the same line run backwards has c = 3
    // and d = 1. The crosswise sum is 0 and the straight one 4, so the answer is -1. A tie leaves
    // 1.
    if (a.DistanceTo(d) + b.DistanceTo(c) < a.DistanceTo(c) + b.DistanceTo(d)) oOrientation = -1;
    return S_OK;
  }

  // The ratio is counted from the edge's first vertex (GetPointOnEdge).
  HRESULT GetEdgeOrientation(short& oOrientation) {
    oOrientation = 1;
    return S_OK;
  }

  double GetRatio() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(kRatio) : nullptr;
    double ratio = 0.0;
    if (key) {
      access->GetDoubleValue(key, ratio);
      key->Release();
    }
    return ratio;
  }

  HRESULT SetRatio(double iRatio) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? access->GetAttrKey(kRatio) : nullptr;
    if (!key) return E_FAIL;
    HRESULT hr = access->SetDouble(key, std::min(1.0, std::max(0.0, iRatio)));
    key->Release();
    return hr;
  }

  int IsSamePoint(ZOVBaseUnknown* iOther) {
    ZOVIMfPointOnEdge_var other(iOther);
    if (!other) return 0;
    ZOVISpecObject_var mine = GetEdgeReference(), theirs = other->GetEdgeReference();
    ZOVIMfBRepFeature_var edge(mine.get());
    // Two reference objects can stand for one edge, so different pointers are compared again
    // through IsSameAs.
    const bool sameEdge = mine.get() == theirs.get() || (edge && theirs && edge->IsSameAs(theirs.get()));
    return sameEdge && std::fabs(GetRatio() - other->GetRatio()) <= 1e-9 ? 1 : 0;
  }

  HRESULT GetVersion(double& oVersion) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = access->GetAttrKey(kVersion);
    oVersion = 0.0;
    if (key) {
      // A version that was not set reads as 0 with S_OK.
      if (access->TestAttributeValue(key)) access->GetDoubleValue(key, oVersion);
      key->Release();
    }
    return S_OK;
  }

  HRESULT SetVersion(double iVersion) {
    ZOVISpecObject_var self(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!self || !access) return E_FAIL;
    ZOVISpecAttrKey* key = access->GetAttrKey(kVersion);
    // The attribute is added on the first set, and the key must then be looked up again because
    // the first lookup found none.
    if (!key) {
      self->AddAttribute(kVersion, tk_double, sp_NEUTRAL);
      key = access->GetAttrKey(kVersion);
    }
    if (!key) return E_FAIL;
    HRESULT hr = access->SetDouble(key, iVersion);
    key->Release();
    return hr;
  }

  HRESULT GetPointOnCurve(ZOVPointOnCurve_var& oPoint, ZOVCurve_var& oCurve, ZOVEdge_var& oEdge, short& oOrientation) {
    oOrientation = 1;
    ZOVMathPoint at;
    ZOVEdge* edge = nullptr;
    double parameter = 0.0;
    ZOVGeoFactory* factory = nullptr;
    // The edge is tested before its factory and curve are asked for; on failure only oOrientation
    // has been written.
    if (FAILED(GetPointOnEdge(at, edge, parameter)) || !edge || !(factory = edge->GetFactory()) || !edge->GetCurve())
      return E_FAIL;
    oEdge = edge;
    oCurve = edge->GetCurve();
    oPoint = factory->CreatePointOnCurve(ZOVCrvParam(parameter), oCurve.get());
    return S_OK;
  }
};

ZOVImplementClass(ZOVMfPointOnEdgeImpl, CodeExtension, ZOVBaseUnknown, "MfPointOnEdge");
ZOVImplementTIE(ZOVIMfPointOnEdge, ZOVMfPointOnEdgeImpl);

ZOVISpecObject_var ZOVMfCreatePointOnEdge(const ZOVISpecObject_var& iEdge, double iRatio) {
  ZOVSpecObject* edge = iEdge ? ZOVSpecObject::NativeOf(iEdge.get()) : nullptr;
  if (!edge) return ZOVISpecObject_var();
  ZOVSpecObject* made = ZOVSpecObject::Create(MfPointOnEdgeType, edge->GetContainer());
  ZOVISpecObject_var result = ZOVSpecObject::Dispatch(made);
  static_cast<ZOVISpecObject*>(made)->Release();  // the container (or the _var) holds it now
  result->AddAttribute(kEdge, tk_specobject, sp_IN);
  // Ratio must be added before the SetRatio call below, which fails when the attribute is missing;
  // Version needs no such step, as SetVersion adds it.
  result->AddAttribute(kRatio, tk_double, sp_NEUTRAL);
  ZOVISpecAttrAccess_var access(result.get());
  ZOVISpecAttrKey* key = access->GetAttrKey(kEdge);
  access->SetSpecObject(key, iEdge.get(), 0);
  key->Release();
  if (!iEdge->GetFather())
    if (ZOVIDescendants_var children = ZOVIDescendants_var(result.get())) children->AddChild(iEdge.get());
  ZOVIMfPointOnEdge_var point(result.get());
  point->SetRatio(iRatio);
  point->SetVersion(MFBRepVersion_Dun3);
  return result;
}
