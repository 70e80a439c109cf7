// The part library's side of a chamfer: part-level settings, corner vertices and their setbacks.
#include <memory>

#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVIChamfer.h"
#include "ZOVIDescendants.h"
#include "ZOVIDimProvider.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtBlendVertex.h"
#include "ZOVIPrtChamfer.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVIShape.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVToleranceServices.h"

namespace {
// Stores chamfer settings as shape attributes, each named by strChamfer, an underscore and the
// setting's name, and keeps the corner vertices in one attribute list. Setters silently drop
// values outside their range. CreateCornerVertices looks for vertices that join exactly three
// chamfer edges, makes a corner for each, attaches it to the chamfer as list entry and child, then
// has it build its setbacks. RemoveCornerVerticesOnEdge goes the other way: it picks corners by
// edge and passes them to RemoveCornerVertex, which takes away setbacks, list entry and child
// link. List positions start at 1 throughout.
ZOVUnicodeString SettingName(const char* iName) { return ZOVUnicodeString(strChamfer) + "_" + iName; }
ZOVISpecAttrKey* CornersKey() { return ZOVKeySetPym::GetKeyChamferCornerVertexList(); }
}  // namespace

class ZOVPrtChamferExt : public virtual ZOVIPrtChamfer {
  ZOVDeclareClass;

 public:
  int GetModeSetting() { return IntegerSetting(strMode, 1); }
  void SetModeSetting(int iMode) {
    // The cast turns a negative mode into a very large number, so one comparison admits 0 to 3 and
    // drops everything else, -1 included. Modes 4 and 5, which a ribbon accepts, cannot be stored
    // as a setting.
    if ((unsigned)iMode <= 3u) Shape()->SetIntegerAttribute(SettingName(strMode), iMode);
  }
  double GetLength1Setting() { return LengthSetting(strLength1); }
  void SetLength1Setting(double iValue) { SetPositive(strLength1, iValue); }
  double GetLength2Setting() { return LengthSetting(strLength2); }
  void SetLength2Setting(double iValue) { SetPositive(strLength2, iValue); }
  double GetAngleSetting() { return DoubleSetting(strAngle, 45.0); }
  void SetAngleSetting(double iValue) {
    // Both ends are excluded: 45 is stored, while 0 and 90 leave the attribute as it was and the
    // caller gets no signal.
    if (iValue > 0.0 && iValue < 90.0) Shape()->SetDoubleAttribute(SettingName(strAngle), iValue);
  }
  double GetChordalLengthSetting() { return LengthSetting(strChordalLength); }
  void SetChordalLengthSetting(double iValue) { SetPositive(strChordalLength, iValue); }
  double GetHeightSetting() { return LengthSetting(strHeight); }
  void SetHeightSetting(double iValue) { SetPositive(strHeight, iValue); }

  // Only the ribbon at position 1 is completed, because the ribbons of a chamfer read their value
  // parameters from that one. An empty ribbon list is a failure here, not a no-op.
  HRESULT CompleteFirstRibbonParameters() {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferRibbonList();
    if (!access || access->GetListSize(key) < 1) return E_FAIL;
    ZOVIPrtChamferRibbon_var first(access->GetSpecObject(key, 1).get());
    return first ? first->CreateMissingLengthParms() : E_FAIL;
  }

  ZOVIVogParm_var GetSetBackValueParameter() {
    return ZOVPrtKnowledgeServices::GetOrCreateSetBackValueParameter(ZOVISpecObject_var(GetImpl()));
  }

  // The handle conversion doubles as the type test: an object that is not a corner vertex gives
  // E_FAIL and leaves both outputs untouched.
  HRESULT GetCornerVertexSetbacks(ZOVISpecObject_var iCornerVertex, ZOVListValZOVISpecObject_var& oSetbacks, int& oCount) {
    ZOVIPrtBlendVertex_var vertex(iCornerVertex.get());
    if (!vertex) return E_FAIL;
    oCount = vertex->GetSetBackCount();
    vertex->GetSetBacks(oSetbacks);
    return S_OK;
  }

  HRESULT GetSetbackEdgeAndValue(ZOVISpecObject_var iSetback, ZOVISpecObject_var& oEdge, ZOVISpecObject_var& oValue) {
    ZOVIPrtSetBack_var setback(iSetback.get());
    if (!setback) return E_FAIL;
    setback->GetFilletCstAndValue(oEdge, oValue);
    return S_OK;
  }

  HRESULT GetSetbackValue(ZOVISpecObject_var iSetback, double& oValue) {
    ZOVIPrtSetBack_var setback(iSetback.get());
    if (!setback) return E_FAIL;
    oValue = setback->GetSetBackValue();
    return S_OK;
  }

  HRESULT GetCornerVertexPoint(ZOVISpecObject_var iCornerVertex, ZOVMathPoint& oPoint) {
    ZOVIPrtBlendVertex_var vertex(iCornerVertex.get());
    if (!vertex) return E_FAIL;
    vertex->GetVertexPosition(oPoint);
    return S_OK;
  }

  HRESULT SetSetbackValue(ZOVISpecObject_var iSetback, double iValue) {
    ZOVIPrtSetBack_var setback(iSetback.get());
    if (!setback) return E_FAIL;
    setback->SetSetBackValue(&iValue, 1, 0);
    return S_OK;
  }

  // Works in two passes: the first marks the corners with a setback on the edge and drops their
  // dimensions, the second removes the corners. The dimensions go first because their parameters
  // are read from the corner, whose setbacks RemoveCornerVertex takes away. The result is S_OK
  // even when nothing matched.
  HRESULT RemoveCornerVerticesOnEdge(ZOVISpecObject_var iEdge) {
    ZOVListValZOVISpecObject_var vertices, doomed;
    ZOVISpecObject_var spec(GetImpl());
    ZOVIDimProvider_var provider(spec ? spec->GetFeatContainer().get() : nullptr);
    GetCornerVertices(vertices);
    for (int i = 1; i <= vertices.Size(); ++i) {
      ZOVListValZOVISpecObject_var setbacks;
      int count = 0;
      GetCornerVertexSetbacks(vertices[i], setbacks, count);
      // The Locate test ends the loop at the first match, so a corner with several setbacks on the
      // edge is still marked once.
      for (int s = 1; s <= setbacks.Size() && !doomed.Locate(vertices[i]); ++s) {
        ZOVISpecObject_var edge, value;
        GetSetbackEdgeAndValue(setbacks[s], edge, value);
        ZOVIMfBRep_var brep(edge.get());
        // An edge without B-rep access counts as different, but a comparison that throws leaves
        // the flag true, so a corner whose edge cannot be compared is removed as well.
        bool same = true;
        try {
          same = brep && brep->IsSameAs(iEdge.get());
        } catch (ZOVError* e) {
          e->Flush();
        }
        if (same) doomed.Append(vertices[i]);
      }
      // The dimensions of a corner going away are forgotten with it.
      ZOVIPrtBlendVertex_var vertex(vertices[i].get());
      if (!provider || !vertex || !doomed.Locate(vertices[i])) continue;
      ZOVListValZOVISpecObject_var parameters;
      vertex->GetSetBackValueParameters(parameters);
      for (int k = 1; k <= parameters.Size(); ++k) provider->RemoveDimension(spec, parameters[k]);
    }
    for (int i = 1; i <= doomed.Size(); ++i) RemoveCornerVertex(doomed[i]);
    return S_OK;
  }

  HRESULT CreateCornerVertices(double* iSetback) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIChamfer_var chamfer(GetImpl());
    if (!spec || !access || !chamfer || !iSetback) return E_FAIL;
    ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
    ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
    const double tolerance = ZOVToleranceServices(geometric.get()).GetToleranceForDistances(2);
    std::unique_ptr<ZOVListValZOVISpecObject_var> edges(chamfer->GetChamferEdges());
    // Both lists are filled by GetConnectedEdges and deleted at the end of this method. They start
    // null because the loop tests them after an error has been caught.
    ZOVListPtrZOVVertex* vertices = nullptr;
    ZOVListValZOVISpecObject_var* grouped = nullptr;
    ZOVRawCollint counts;
    try {
      GetConnectedEdges(edges.get(), vertices, grouped, counts, 0, ZOVBody_var(), tolerance);
    } catch (ZOVError* e) {
      e->Flush();
    }
    ZOVIShapeInOutAccess_var inOut(GetImpl());
    ZOVBaseUnknown_var in = inOut ? inOut->GetBodyInOnCurrentContext() : ZOVBaseUnknown_var();
    ZOVBody_var body(dynamic_cast<ZOVBody*>(in.get()));
    ZOVListValZOVISpecObject_var existing;
    GetCornerVertices(existing);
    ZOVIPrtPrivateFactory_var factory(spec->GetFeatContainer().get());
    ZOVIDescendants_var children(GetImpl());
    bool crowded = false;
    // Starts as a failure, so a call that makes no corner returns E_FAIL, even if that is because
    // the vertices already have theirs.
    HRESULT rc = E_FAIL;
    int offset = 0;
    for (int i = 1; vertices && grouped && i <= vertices->Size() && i <= counts.Size(); ++i) {
      const int n = counts[i];
      crowded = crowded || n > 3;
      ZOVListValZOVISpecObject_var three;
      // The edges of all vertices lie end to end in one list. With counts of 3, 4 and 3, the
      // vertices own positions 1 to 3, 4 to 7 and 8 to 10. The offset must advance before the
      // first continue, or later vertices would pick up the wrong edges.
      for (int k = offset + 1; k <= offset + n && k <= grouped->Size(); ++k) three.Append((*grouped)[k]);
      offset += n;
      if (three.Size() != 3) continue;
      ZOVVertex* vertex = (*vertices)[i];
      bool known = false;
      for (int k = 1; k <= existing.Size(); ++k) {
        ZOVVertex* at = nullptr;
        if (ZOVIPrtBlendVertex_var v = ZOVIPrtBlendVertex_var(existing[k].get())) v->GetVertex(at);
        // Recognising a vertex by its cell keeps a repeated call from adding a second corner where
        // one exists.
        known = known || (at && vertex && at->IsSameCell(vertex));
      }
      if (known || !body) continue;
      int clean = 0;
      try {
        clean = VerifyVertex(vertex, &three, body, container, spec, tolerance);
      } catch (ZOVError* e) {
        e->Flush();
      }
      // A verification that throws leaves the flag at 0, so the vertex is skipped just as if it
      // had been refused.
      if (!clean) continue;
      ZOVISpecObject_var corner = factory ? factory->CreateCornerVertex() : ZOVISpecObject_var();
      ZOVIPrtBlendVertex_var made(corner.get());
      if (!made) continue;
      if (children) children->AddChild(corner.get());
      access->SetSpecObject(CornersKey(), corner.get(), 0);
      ZOVBaseUnknown_var chamfer(spec.get());
      rc = made->CreateSetBacks(&vertex, three, iSetback, &chamfer);
      if (rc == E_FAIL) break;
    }
    delete vertices;
    delete grouped;
    // Raised after the loop and the deletes, so vertices with three edges have had their turn and
    // both lists are released. A single vertex with four edges is enough to trigger it.
    if (crowded) ZOVThrow(new ZOVPrtFilletInputError("PrtChamferInp3"));
    return rc;
  }

  // Appends without clearing the caller's list and skips empty entries, so an index in the result
  // need not equal the stored position.
  HRESULT GetCornerVertices(ZOVListValZOVISpecObject_var& ioVertices) {
    ZOVISpecAttrAccess_var access(GetImpl());
    const int n = access && access->HasAttribute(CornersKey()) ? access->GetListSize(CornersKey()) : 0;
    for (int i = 1; i <= n; ++i)
      if (ZOVISpecObject_var v = access->GetSpecObject(CornersKey(), i)) ioVertices.Append(v);
    return S_OK;
  }

  HRESULT RemoveCornerVertex(ZOVISpecObject_var iCornerVertex) {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVMathPoint wanted(0, 0, 0);
    GetCornerVertexPoint(iCornerVertex, wanted);
    for (int k = 1; k <= GetCornerVertexCount(); ++k) {
      ZOVISpecObject_var entry = access->GetSpecObject(CornersKey(), k);
      ZOVMathPoint at(0, 0, 0);
      GetCornerVertexPoint(entry, at);
      // Entries are matched by location, with an exact distance of 0.0 and no tolerance. The first
      // entry at that point is the one removed.
      if (at.DistanceTo(wanted) != 0.0) continue;
      ZOVIPrtBlendVertex_var vertex(entry.get());
      ZOVListValZOVISpecObject_var setbacks;
      if (vertex && FAILED(vertex->GetSetBacks(setbacks))) return E_FAIL;
      for (int s = 1; vertex && s <= setbacks.Size(); ++s) {
        ZOVBaseUnknown_var setback(setbacks[s].get());
        if (vertex->RemoveSetBack(&setback) == E_FAIL) return E_FAIL;
      }
      // The list entry goes only after the setbacks, so a failing setback removal returns with the
      // corner still listed.
      access->RemovePosition(CornersKey(), k);
      if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(entry.get());
      return S_OK;
    }
    return S_OK;
  }

  // Counts stored entries, empty ones included, so the figure can exceed what GetCornerVertices
  // appends. A missing attribute counts as zero.
  int GetCornerVertexCount() {
    ZOVISpecAttrAccess_var access(GetImpl());
    return access && access->HasAttribute(CornersKey()) ? access->GetListSize(CornersKey()) : 0;
  }

 private:
  ZOVIShape_var Shape() { return ZOVIShape_var(GetImpl()); }
  int IntegerSetting(const char* iName, int iDefault) {
    // The default is the starting value and stands unless the attribute read overwrites it.
    int value = iDefault;
    Shape()->GetIntegerAttribute(SettingName(iName), value);
    return value;
  }
  double DoubleSetting(const char* iName, double iDefault) {
    double value = iDefault;
    Shape()->GetDoubleAttribute(SettingName(iName), value);
    return value;
  }
  double LengthSetting(const char* iName) {
    // The fallback length is 1.0 passed through the scale service for this object, not a fixed
    // number.
    return DoubleSetting(iName, ZOVExtremeScaleServices::ScaleTheValue(1.0, GetImpl()));
  }
  void SetPositive(const char* iName, double iValue) {
    // Zero, negative values and NaN all fail this test and leave the stored setting unchanged.
    if (iValue > 0.0) Shape()->SetDoubleAttribute(SettingName(iName), iValue);
  }
};

ZOVImplementClass(ZOVPrtChamferExt, BOAImplementation, ZOVIPrtChamfer, "Chamfer");
ZOVImplementBOA(ZOVIPrtChamfer, ZOVPrtChamferExt);
