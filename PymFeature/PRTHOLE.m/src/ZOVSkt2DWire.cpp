// The 2D wire feature of hole profiles: its stored points, its wire body and the labels of its cells.
#include "ZOVSkt2DWire.h"

#include <cmath>
#include <memory>
#include <vector>
#include <string>

#include "ZOVBrpGraph.h"
#include "ZOVI3DGeometricalElement.h"
#include "ZOVIContainerOfDocument.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMfBrepContainer.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfScopeAccess.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIUpdateError.h"
#include "ZOVIWF3DUpgrade.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathPlane.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtGeneralBuildServices.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopData.h"
#include "ZOVToleranceServices.h"

// Keeps a profile as one list of reals, a plane frame followed by 2D points, plus a mode, and
// turns it into a labelled wire body. SetPlane and SetPoints each replace their own part of that
// list and build nothing. Build compares the list with the values of its last run, held in _plane,
// _points and _count, and calls BuildGeometry only on a difference. BuildGeometry then has
// MakeWire join the points by lines and LabelWire name the edges and end vertices in the scope of
// the feature's tag.
ZOVImplementClass(ZOVSkt2DWire, DataExtension, ZOVBaseUnknown, "Skt2DWire");
ZOVImplementTIE(ZOVI2DWire, ZOVSkt2DWire);
ZOVImplementTIE(ZOVI3DGeometricalElement, ZOVSkt2DWire);
ZOVImplementTIE(ZOVIGeometricalElement, ZOVSkt2DWire);
ZOVImplementTIE(ZOVIMechanicalFeature, ZOVSkt2DWire);
ZOVImplementTIE(ZOVIMfGeom, ZOVSkt2DWire);
ZOVImplementTIE(ZOVIMfScopeAccess, ZOVSkt2DWire);
ZOVImplementTIE(ZOVIMmiMechanicalFeature, ZOVSkt2DWire);
ZOVImplementTIE(ZOVIMmiUseGeometricalElement, ZOVSkt2DWire);
ZOVImplementTIE(ZOVISlaveGeometry, ZOVSkt2DWire);
ZOVImplementTIE(ZOVISpecObject, ZOVSkt2DWire);

// The wire needs no upgrade of its wireframe data.
class ZOVPrtSkt2DWireWF3DUpgrade : public virtual ZOVIWF3DUpgrade {
  ZOVDeclareClass;

 public:
  int NeedsUpgrade() override { return 0; }
};
ZOVImplementClass(ZOVPrtSkt2DWireWF3DUpgrade, BOAImplementation, ZOVIWF3DUpgrade, "Skt2DWire");
ZOVImplementBOA(ZOVIWF3DUpgrade, ZOVPrtSkt2DWireWF3DUpgrade);

namespace {

// Reals 0 to 2 are the first direction, 3 to 5 the second, 6 to 8 the origin. The points follow as
// pairs, so four points make a list of 9 + 8 = 17 reals.
const int kFrame = 9;

// The stored list of reals (empty without value).
std::vector<double> ReadList(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  std::vector<double> values;
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return values;
  int n = iAccess->GetListSize(iKey);
  // The attribute's list counts from 1, the vector from 0.
  for (int i = 1; i <= n; ++i) values.push_back(iAccess->GetDouble(iKey, i));
  return values;
}

// Writes the list; the same values leave the attribute (and the wire's stamp) as they are.
HRESULT WriteList(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey, const std::vector<double>& iValues) {
  if (ReadList(iAccess, iKey) == iValues) return S_OK;
  // The old list has to go first, since the loop below adds the values one after another.
  if (iAccess->TestAttributeValue(iKey)) iAccess->UnsetAttributeValue(iKey);
  for (double v : iValues)
    if (FAILED(iAccess->SetDouble(iKey, v, 0))) return E_FAIL;
  return S_OK;
}

}  // namespace

ZOVSkt2DWire::ZOVSkt2DWire() = default;
ZOVSkt2DWire::~ZOVSkt2DWire() {
  _factory = nullptr;
  _graph = nullptr;
}

// iPoints must hold 2 * iCount reals. The frame at the head of the list is kept, so the plane may
// be set before or after the points.
HRESULT ZOVSkt2DWire::SetPoints(int iCount, const double* iPoints, unsigned char iMode) {
  if (iCount < 1 || !iPoints) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* points = ZOVKeySetPym::GetKeySkt2DWirePts();
  if (!access->HasAttribute(points)) return E_FAIL;
  std::vector<double> values = ReadList(access, points);
  // Cuts the old points off behind the frame; when no plane was stored yet, zeros hold its place.
  values.resize(kFrame, 0.0);
  values.insert(values.end(), iPoints, iPoints + 2 * iCount);
  if (FAILED(WriteList(access, points, values))) return E_FAIL;
  ZOVISpecAttrKey* mode = ZOVKeySetPym::GetKeySkt2DWireMode();
  // An equal mode is not written again, for the same reason as in WriteList.
  if (access->TestAttributeValue(mode) && access->GetInteger(mode) == iMode) return S_OK;
  return access->SetInteger(mode, iMode);
}

// The caller frees *oPoints with delete[], also when E_FAIL comes from a missing frame or mode,
// because the array is allocated before these are reported. Without attribute access or with a
// null oPoints nothing is allocated.
HRESULT ZOVSkt2DWire::GetPoints(int& oCount, double** oPoints, unsigned char& oMode) {
  if (!oPoints) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* points = ZOVKeySetPym::GetKeySkt2DWirePts();
  std::vector<double> values = ReadList(access, points);
  bool read = values.size() >= (size_t)kFrame;
  size_t rest = read ? values.size() - kFrame : 0;
  // A list of 17 reals leaves 8 behind the frame, hence 4 points.
  oCount = (int)(rest / 2);
  *oPoints = new double[rest > 0 ? rest : 1];
  for (size_t i = 0; i < rest; ++i) (*oPoints)[i] = values[kFrame + i];
  ZOVISpecAttrKey* mode = ZOVKeySetPym::GetKeySkt2DWireMode();
  bool modeRead = access->HasAttribute(mode) && access->TestAttributeValue(mode);
  // Without a stored mode oMode keeps the caller's value and the method returns E_FAIL.
  if (modeRead) oMode = (unsigned char)access->GetInteger(mode);
  return read && modeRead ? S_OK : E_FAIL;
}

HRESULT ZOVSkt2DWire::SetPlane(const double* iOrigin, const double* iFirstDirection, const double* iSecondDirection) {
  if (!iOrigin || !iFirstDirection || !iSecondDirection) return E_INVALIDARG;
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecAttrKey* points = ZOVKeySetPym::GetKeySkt2DWirePts();
  if (!access->HasAttribute(points)) return E_INVALIDARG;
  std::vector<double> values = ReadList(access, points);
  // A list shorter than a frame starts again as nine zeros; in a longer one the points from index
  // 9 on stay untouched.
  if (values.size() < (size_t)kFrame) values.assign(kFrame, 0.0);
  for (int i = 0; i < 3; ++i) {
    values[i] = iFirstDirection[i];
    values[3 + i] = iSecondDirection[i];
    values[6 + i] = iOrigin[i];
  }
  return WriteList(access, points, values);
}

// Ranks count from 1 along the wire, and the plain labels run backwards so that the last edge is
// 1. With four edges, mode 0 gives 99, 98, 2, 1 and another mode gives 98, 3, 2, 1. With two
// edges, mode 0 gives 99, 1, as 98 needs a third edge there.
int ZOVSkt2DWire::EdgeLabel(int iRank, int iCount, int iMode) {
  if (iMode == 0 && iRank == 1) return 99;
  if (iMode == 0 && iRank == 2 && iCount >= 3) return 98;
  if (iMode != 0 && iRank == 1 && iCount >= 2) return 98;
  return iCount + 1 - iRank;
}

// Returns 0 on every path; whether a wire was made shows in the result body, not in this value.
int ZOVSkt2DWire::Build() {
  if (ZOVIUpdateError_var error{this}) error->UnsetUpdateError();
  // The tag is taken once and then kept, because it identifies the scope that later builds find
  // and replace.
  if (_tag == 0) _tag = (unsigned int)ZOVMfBRepServices::GetDiezele(this);
  // Both are looked up until found, then reused by later builds.
  if (!_graph || !_factory) {
    ZOVTry {
      ZOVIContainerOfDocument_var document(GetFeatContainer().get());
      ZOVListValZOVBaseUnknown_var containers;
      if (document) document->ListContainers(containers);
      for (int i = 1; i <= containers.Size(); ++i)
        if (ZOVIMfBrepContainer_var brep{containers[i].get()}) _graph = brep->GetGraph();
      if (document) _factory = ZOVGeoFactory_var(document->GetGeometricContainer().get());
    }
    ZOVCatch(ZOVError, e) {
      e->Flush();
      // A throw may come after only one of the two was found; clearing both makes the next build
      // search again.
      _graph = nullptr;
      _factory = nullptr;
    }
    ZOVEndTry;
  }
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecAttrKey* pointsKey = ZOVKeySetPym::GetKeySkt2DWirePts();
  ZOVISpecAttrKey* modeKey = ZOVKeySetPym::GetKeySkt2DWireMode();
  if (!access || !pointsKey || !modeKey || !access->HasAttribute(modeKey) || !access->TestAttributeValue(modeKey))
    return 0;
  const std::vector<double> values = ReadList(access, pointsKey);
  // Without a full frame there is no plane to build on, and the previous result stays.
  if (values.size() < (size_t)kFrame) return 0;
  const int count = (int)((values.size() - kFrame) / 2);
  const std::vector<double> points(values.begin() + kFrame, values.begin() + kFrame + 2 * count);
  // Exact comparisons: the mode alone does not make the geometry again.
  bool changed = count != _count;
  for (int i = 0; i < kFrame; ++i) changed = changed || values[i] != _plane[i];
  if (!changed && (count == 0 || points == _points)) return 0;
  for (int i = 0; i < kFrame; ++i) _plane[i] = values[i];
  // Read only when the geometry is made again, so _mode always belongs to the labels made with it.
  _mode = (unsigned char)access->GetInteger(modeKey);
  _count = count;
  _points = points;
  BuildGeometry();
  return 0;
}

// Joins each point to the next, so n points give at most n - 1 lines; oLines is the number really
// made. Needs _factory, which BuildGeometry checks beforehand.
HRESULT ZOVSkt2DWire::MakeWire(ZOVPlane* iPlane, ZOVBody_var& oWire, int& oLines) {
  oLines = 0;
  const double threshold = ZOVToleranceServices(_factory.get()).GetToleranceForDistances();
  ZOVListPtrZOVCurve lines;
  HRESULT rc = S_OK;
  ZOVTry {
    for (int k = 0; k + 1 < _count; ++k) {
      const double du = std::fabs(_points[2 * k] - _points[2 * k + 2]);
      const double dv = std::fabs(_points[2 * k + 1] - _points[2 * k + 3]);
      // Neighbours that coincide within the tolerance in both coordinates give no line. Four
      // points with one such pair make two lines, and the labels then count two edges, not three.
      if (du <= threshold && dv <= threshold) continue;
      const ZOVSurParam from(_points[2 * k], _points[2 * k + 1]), to(_points[2 * k + 2], _points[2 * k + 3]);
      ZOVPCurve* line = _factory->CreatePLine(from, to, iPlane);
      if (!line) {
        // The lines made so far stay in the list, so the removal at the end still reaches them.
        rc = E_FAIL;
        break;
      }
      lines.Append(line);
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    rc = E_FAIL;
  }
  ZOVEndTry;
  oLines = lines.Size();
  if (SUCCEEDED(rc) && oLines > 0) {
    ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(this));
    // Declared before the operator that is given it, so that the operator is destroyed first.
    std::unique_ptr<ZOVTopData> data(new ZOVTopData(config, nullptr));
    // Each line within its limits, forwards.
    std::vector<ZOVCurve*> curves;
    std::vector<ZOVCrvLimits> limits(oLines);
    std::vector<short> orientations(oLines, 1);
    for (int k = 1; k <= oLines; ++k) {
      ZOVCurve* line = lines[k];
      // One entry is added per line, even a null one, to keep curves in step with limits and
      // orientations.
      curves.push_back(dynamic_cast<ZOVPCurve*>(line));
      if (line) line->GetLimits(limits[k - 1]);
    }
    std::unique_ptr<ZOVTopWire> op(
        ZOVCreateTopWire(_factory.get(), data.get(), oLines, curves.data(), limits.data(), orientations.data()));
    ZOVTry {
      if (op) op->Run();
      if (op) oWire = op->GetResult();
    }
    // After a throw oWire is still null as BuildGeometry passed it, which the final return turns
    // into E_FAIL. The same test catches a profile whose points all coincide and so give no line.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
    if (config) config->Release();
  }
  // The wire's edges carry their own curves.
  for (ZOVCurve* line : lines) _factory->Remove(line);
  return SUCCEEDED(rc) && oWire ? S_OK : E_FAIL;
}

HRESULT ZOVSkt2DWire::BuildGeometry() {
  if (!_graph || !_factory) return E_FAIL;
  const ZOVMathVector first(_plane[0], _plane[1], _plane[2]), second(_plane[3], _plane[4], _plane[5]);
  const ZOVMathPoint origin(_plane[6], _plane[7], _plane[8]);
  ZOVPlane* plane = _factory->CreatePlane(ZOVMathPlane(origin, first, second));
  if (!plane) return E_FAIL;
  ZOVBody_var wire;
  int lines = 0;
  HRESULT rc = MakeWire(plane, wire, lines);
  // The plane only carries the lines during construction and goes whether or not the wire was
  // made.
  _factory->Remove(plane);
  // A profile that makes no wire holds none: its hole fails rather than keep an older profile.
  if (FAILED(rc)) {
    SetResultBody(nullptr);
    return E_FAIL;
  }
  // The scope of the previous build has the same tag and must go before a new one is created under
  // it. This happens only once the new wire exists.
  if (_graph->FindScope((int)_tag)) ZOVPrtGeneralBuildServices::DeleteScope(this, 0, 1, nullptr);
  ZOVBrpScope* scope = _graph->CreateScope((int)_tag);
  if (!scope) return E_FAIL;
  LabelWire(scope, wire.get(), lines);
  SetResultBody(wire.get());
  scope->AddAssociatedObject(wire.get());
  return S_OK;
}

// The labels rest on edge k of the wire being line k of the profile. Anything but a single wire
// domain with exactly iLines edges therefore gets no labels at all.
void ZOVSkt2DWire::LabelWire(ZOVBrpScope* iScope, ZOVBody* iWire, int iLines) {
  ZOVWire* chain = iWire->GetNbDomains() == 1 ? dynamic_cast<ZOVWire*>(iWire->GetDomain(1)) : nullptr;
  if (!chain || chain->GetNbEdges() != iLines) return;
  for (int k = iLines; k >= 1; --k) iScope->CreateNode(std::to_string(EdgeLabel(k, iLines, _mode)), chain->GetEdge(k));
  short first = 1, last = 1;
  ZOVEdge* start = chain->GetEdge(1, &first);
  ZOVEdge* end = chain->GetEdge(iLines, &last);
  // A reversed edge runs from its vertex 1 to its vertex 0, so the side is chosen by orientation:
  // 100 marks where the chain starts and 101 where it ends, whichever way the edges lie.
  if (start) iScope->CreateNode("100", start->GetVertex(first > 0 ? 0 : 1));
  if (end) iScope->CreateNode("101", end->GetVertex(last > 0 ? 1 : 0));
}
