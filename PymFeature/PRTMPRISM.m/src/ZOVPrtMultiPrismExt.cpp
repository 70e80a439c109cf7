#include "ZOVPrtMultiPrismExt.h"

#include <algorithm>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVIMfPropagationFactory.h"
#include "ZOVIMfSuperBRep.h"
#include "ZOVIMultiPrism.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIPrtSketch.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVMfBRepServices.h"
#include "ZOVPrtDisconnectEngine.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVSoftwareConfiguration.h"

ZOVImplementClass(ZOVPrtMultiPrismExt, BOAImplementation, ZOVIPrtMultiPrism, "MultiPrism");
ZOVImplementBOA(ZOVIPrtMultiPrism, ZOVPrtMultiPrismExt);

namespace {

ZOVMathVector VectorOf(const double iXYZ[3]) { return ZOVMathVector(iXYZ[0], iXYZ[1], iXYZ[2]); }

// The B-rep references of a domain's wire: the elements gathered by the first element of its
// profile when that is a wire edge reference of several elements. Empty when it is none or when
// reading them fails.
void DomainReferences(const ZOVISpecObject_var& iDomain, ZOVListValZOVBaseUnknown_var& oReferences) {
  ZOVIPrtExtrusionDomain_var domain(iDomain.get());
  ZOVISpecObject_var profileObject;
  if (domain) domain->GetProfile(profileObject);
  ZOVIPrtProfile_var profile(profileObject.get());
  if (!profile || profile->GetNbElements() < 1) return;
  ZOVISpecObject_var first;
  profile->GetElement(1, first);
  ZOVIMfSuperBRep_var super(first.get());
  if (!super || !ZOVIMfWireRedge_var(first.get())) return;
  try {
    int n = super->GetNbElements();
    for (int k = 1; k <= n; ++k)
      if (ZOVBaseUnknown_var element = super->GetElement(k)) oReferences.Append(element);
  } catch (ZOVError* e) {
    e->Flush();
    oReferences.RemoveAll();
  }
}

// Two references (or decoded accesses) of the same element.
bool SameElement(const ZOVBaseUnknown_var& iA, const ZOVBaseUnknown_var& iB) {
  return iA && iB && ZOVMfIsSameBRep(iA.get(), iB.get()) != 0;
}

// 1 when every reference of the region finds its own, distinct partner among the candidate's.
bool Matches(const ZOVListValZOVBaseUnknown_var& iRegion, const ZOVListValZOVBaseUnknown_var& iCandidate) {
  if (iRegion.Size() != iCandidate.Size()) return false;
  std::vector<bool> used(iCandidate.Size() + 1, false);
  for (int r = 1; r <= iRegion.Size(); ++r) {
    bool found = false;
    for (int c = 1; c <= iCandidate.Size() && !found; ++c)
      if (!used[c] && SameElement(iRegion[r], iCandidate[c])) used[c] = found = true;
    if (!found) return false;
  }
  return true;
}

// The references of the boundary edges of each closed region of the profile, region after region.
void ProfileRegions(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iProfile,
                    std::vector<ZOVListValZOVBaseUnknown_var>& oRegions) {
  if (!iProfile) return;
  ZOVBody_var body;
  ZOVPlane_var plane;
  if (ZOVIPrtSketch_var sketch = ZOVIPrtSketch_var(iProfile.get())) {
    sketch->GetBody(body);
    sketch->GetPlane(plane);
  } else {
    body = ZOVPrtProfileBase::FirstBodyOf(iProfile);
    ZOVISpecObject_var profile = iProfile;
    if (body) GetGeomPlaneForProfile(profile, plane);
  }
  if (!body) return;
  ZOVSoftwareConfiguration* configuration = ZOVMfAlgoConfigServices::GetConfiguration(iFeature);
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint counts;
  {
    ZOVPrtDisconnectEngine engine(body, plane, configuration);
    engine.Run();
    engine.GetResult(edges, counts);
  }
  if (configuration) configuration->Release();
  int position = 1;
  for (int r = 1; r <= counts.Size(); ++r) {
    ZOVListValZOVBaseUnknown_var references;
    for (int k = 0; k < counts[r]; ++k, ++position) {
      ZOVEdge* edge = edges[position];
      try {
        if (ZOVIBRepAccess_var access = ZOVBRepDecode(edge, iProfile.get()))
          references.Append(ZOVBaseUnknown_var(access.get()));
      } catch (ZOVError* e) {
        // An edge that the profile's result does not name gives no reference.
        e->Flush();
      }
    }
    oRegions.push_back(references);
  }
}

// A wire for a region that no domain stands for: a wire-edge propagation on the region's first
// reference, gathering the others. Empty when it cannot be made.
ZOVISpecObject_var NewRegionWire(const ZOVISpecObject_var& iFeature, const ZOVListValZOVBaseUnknown_var& iRegion) {
  if (!iRegion.Size()) return NULL_var;
  ZOVIFeaturize_var featurize(iRegion[1].get());
  ZOVISpecObject_var first = featurize ? featurize->Featurize(NULL_var, MfPermanentBody) : ZOVISpecObject_var();
  ZOVIMfPropagFactManager_var manager(iFeature->GetFeatContainer().get());
  if (!first || !manager) return NULL_var;
  ZOVISpecObject_var wire = manager->CreatePropagatedBRep(strEdgeWirePropagation, first, MfSBWithAutomaticSecoursInits);
  ZOVIMfSuperBRep_var super(wire.get());
  if (!super) return NULL_var;
  for (int k = 2; k <= iRegion.Size(); ++k) super->AddElement(iRegion[k]);
  return wire;
}

}  // namespace

ZOVPrtMultiPrismExt::ZOVPrtMultiPrismExt() : _tolerances(this) {}
ZOVPrtMultiPrismExt::~ZOVPrtMultiPrismExt() = default;

int ZOVPrtMultiPrismExt::IsDirectionFromProfile() {
  ZOVIMultiPrism_var multi(GetImpl());
  if (!multi) return 0;
  ZOVBaseUnknown_var element;
  multi->GetDirectionElement(element);
  return element && ZOVIPrtProfile_var(element.get()) ? 1 : 0;
}

HRESULT ZOVPrtMultiPrismExt::GetSketchNormal(double oNormal[3]) {
  ZOVIMultiPrism_var multi(GetImpl());
  ZOVISpecObject_var profileObject;
  if (multi) multi->GetProfile(profileObject);
  ZOVIPrtProfile_var profile(profileObject.get());
  if (!profile) return E_FAIL;
  ZOVMathPlane plane;
  profile->GetSketchMathPlane(plane);
  ZOVMathDirection normal(plane.GetNormal());
  oNormal[0] = normal.GetX();
  oNormal[1] = normal.GetY();
  oNormal[2] = normal.GetZ();
  return S_OK;
}

double* ZOVPrtMultiPrismExt::SetDirectionNormalToSketch(double ioNormal[3]) {
  ZOVIMultiPrism_var multi(GetImpl());
  GetSketchNormal(ioNormal);
  ZOVMathDirection before;
  multi->GetDirection(before);
  ZOVISpecObject_var profile;
  multi->GetProfile(profile);
  multi->SetDirectionElement(profile);
  if (before * VectorOf(ioNormal) < 0.0) multi->Reverse();
  return ioNormal;
}

int ZOVPrtMultiPrismExt::IsOppositeDirection(const double iDirection[3], int& oOpposite) {
  oOpposite = 0;
  ZOVIMultiPrism_var multi(GetImpl());
  double normalXYZ[3] = {1.0, 0.0, 0.0};
  GetSketchNormal(normalXYZ);
  ZOVMathVector normal = VectorOf(normalXYZ);
  ZOVMathDirection current;
  multi->GetDirection(current);
  ZOVMathVector reference = _tolerances.AreDirectionsOrthogonal(current, normal, 1) ? normal : ZOVMathVector(current);
  ZOVMathVector direction = VectorOf(iDirection);
  if (_tolerances.AreDirectionsOrthogonal(direction, normal, 1)) return 0;
  oOpposite = direction * reference < 0.0 ? 1 : 0;
  return 1;
}

HRESULT ZOVPrtMultiPrismExt::UpdateDomains(int& oDomains, int& oRemoved, int& oAdded) {
  oDomains = oRemoved = oAdded = 0;
  ZOVIMultiPrism_var multi(GetImpl());
  if (!multi) return E_FAIL;
  ZOVISpecObject_var feature(GetImpl());

  // Existing domains: those with references may match a region; the others go.
  struct Remembered {
    int index;
    ZOVListValZOVBaseUnknown_var references;
  };
  std::vector<Remembered> remembered;
  int domains = multi->GetNbDomains();
  for (int i = 1; i <= domains;) {
    ZOVISpecObject_var domain;
    multi->GetDomain(i, domain);
    Remembered r{i, {}};
    DomainReferences(domain, r.references);
    if (r.references.Size()) {
      remembered.push_back(r);
      ++i;
    } else {
      multi->RemoveDomain(i);
      --domains;
      ++oRemoved;
    }
  }

  // Regions, each matched with the first remembered domain of the same references.
  ZOVISpecObject_var profile;
  multi->GetProfile(profile);
  std::vector<ZOVListValZOVBaseUnknown_var> regions;
  ProfileRegions(feature, profile, regions);
  std::vector<ZOVISpecObject_var> wires;
  bool missing = false;  // a region for which no wire could be made
  for (const ZOVListValZOVBaseUnknown_var& region : regions) {
    bool matched = false;
    for (size_t c = 0; c < remembered.size() && !matched; ++c) {
      if (!Matches(region, remembered[c].references)) continue;
      remembered.erase(remembered.begin() + c);
      matched = true;
    }
    if (matched) continue;
    if (ZOVISpecObject_var wire = NewRegionWire(feature, region))
      wires.push_back(wire);
    else
      missing = true;
  }

  // Remembered in the order of their indices: removed from the last.
  for (auto it = remembered.rbegin(); it != remembered.rend(); ++it) multi->RemoveDomain(it->index);
  oRemoved += (int)remembered.size();
  oDomains = domains - (int)remembered.size();

  HRESULT rc = missing ? E_FAIL : S_OK;
  for (const ZOVISpecObject_var& wire : wires) {
    if (FAILED(multi->AddDomain(ZOVBaseUnknown_var(wire.get())))) {
      rc = E_FAIL;
      continue;
    }
    ++oAdded;
    ++oDomains;
  }
  return rc;
}
