// Multi-pads and multi-pockets made the way the part's feature factory makes them: the start-up
// instantiated and inserted, a direction axis following the sketch (reversed for a multi-pocket),
// the sketch under "Profile", and extrusion domains with their two limits (end first), a profile
// holding the region's element and a result element, aggregated under the feature.
#ifndef ZOVMultiPrismFixture_h
#define ZOVMultiPrismFixture_h

#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVIMultiPad.h"
#include "ZOVIMultiPocket.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVMechModNames.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtMultiPrism.h"

namespace mprism {

using padfix::BodyOut;
using padfix::Box;
using padfix::BuildCount;
using padfix::CarriedError;
using padfix::Faces;
using padfix::IsValidSolid;
using padfix::Rectangle;
using padfix::UpdateFailure;
using padfix::Volume;

class MultiPrismPart : public padfix::PadPart {
 public:
  MultiPrismPart() {
    volatile auto keep = &ZOVPrtMultiPrism::GetScaleAvailability;
    (void)keep;
  }

  // A multi-pad (strMultiPad) or multi-pocket (strMultiPocket) of the sketch, without domains. With
  // a direction the axis takes it instead of following the sketch.
  ZOVISpecObject_var MultiPrism(const char* iType, const ZOVISketch_var& iSketch,
                                const ZOVMathVector& iDirection = ZOVMathVector(0, 0, 0)) {
    ZOVISpecObject_var f = Instanciate(iType);
    if (!f) return f;
    ZOVIMmiInsertionOperation_var op;
    ZOVMmiServicesAccess::CreateMmiInsertionOperation(op);
    if (op) {
      op->Start();
      op->SetFeature(f);
    }
    ZOVIPrtProceduralView_var(f.get())->InsertInProceduralView(NULL_var);
    ZOVISpecObject_var axis = Instanciate(strAxis1);
    ZOVIPrtAxis1_var axisItf(axis.get());
    axisItf->SetOrigin(ZOVMathPoint(0, 0, 0));
    if (iDirection.SquareNorm() == 0.0) {
      axisItf->SetDirectionElement(ZOVISpecObject_var(iSketch.get()));
      if (std::string(iType) == strMultiPocket) axisItf->Reverse();
    } else {
      axisItf->SetDirection(iDirection);
    }
    ZOVISpecAttrAccess_var access(f.get());
    access->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismDirection(), axis.get(), 0);
    ZOVIDescendants_var(f.get())->AddChild(axis);
    if (iSketch) access->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismProfile(), iSketch.get(), 0);
    ZOVMfAlgoConfigServices::CreateConfigurationData(f);
    ZOVMecModServices::SetSolidDeactivateWithResult(f, 1);
    if (op) op->End();
    return f;
  }

  // A domain of the feature extruding the element (a sketch; none: an empty profile) between an end
  // and a start length.
  ZOVISpecObject_var Domain(const ZOVISpecObject_var& iFeature, const ZOVISpecObject_var& iElement, double iEnd,
                            double iStart = 0.0) {
    ZOVISpecObject_var domain = Instanciate(strExtrusionDomain);
    if (!domain) return domain;
    const char* parmName = iFeature->IsSubTypeOf(strMultiPad) ? strLength : strDepth;
    ZOVISpecObject_var end = Limit(iEnd, parmName), start = Limit(iStart, parmName);
    ZOVIAlias_var(end.get())->SetAlias(strFirstLimit);
    ZOVIAlias_var(start.get())->SetAlias(strSecondLimit);
    ZOVISpecObject_var profile = Instanciate(strProfile);
    ZOVITeskFeatureFactory_var factory(static_cast<ZOVIContainer*>(Container()));
    ZOVISpecObject_var result = factory->InstanciateStartUp(MfGeom3D, "");
    ZOVISpecAttrAccess_var access(domain.get());
    ZOVIDescendants_var children(domain.get());
    const std::pair<ZOVISpecAttrKey*, ZOVISpecObject_var> held[] = {
        {ZOVKeySetPym::GetKeyExtrusionDomainEndLimit(), end},
        {ZOVKeySetPym::GetKeyExtrusionDomainStartLimit(), start},
        {ZOVKeySetPym::GetKeyExtrusionDomainProfile(), profile},
        {ZOVKeySetPym::GetKeyExtrusionDomainResult(), result}};
    for (const auto& h : held) {
      if (!h.second) continue;
      access->SetSpecObject(h.first, h.second.get(), 0);
      children->AddChild(h.second);
    }
    if (iElement) ZOVIPrtProfile_var(profile.get())->AddElement(iElement);
    ZOVISpecAttrAccess_var(iFeature.get())->SetSpecObject(ZOVKeySetPym::GetKeyMultiPrismDomainList(), domain.get(), 0);
    ZOVIDescendants_var(iFeature.get())->AddChild(domain);
    return domain;
  }
  ZOVISpecObject_var Domain(const ZOVISpecObject_var& iFeature, const ZOVISketch_var& iSketch, double iEnd,
                            double iStart = 0.0) {
    return Domain(iFeature, ZOVISpecObject_var(iSketch.get()), iEnd, iStart);
  }

  // The domain's end (first) or start (second) limit.
  static ZOVIPrtLimit_var DomainLimit(const ZOVISpecObject_var& iDomain, bool iEnd) {
    ZOVIPrtExtrusionDomain_var domain(iDomain.get());
    ZOVISpecObject_var limit;
    if (iEnd)
      domain->GetEndLimit(limit);
    else
      domain->GetStartLimit(limit);
    return ZOVIPrtLimit_var(limit.get());
  }

  // The warnings of the part's synchronisation-failure report for the feature.
  int WarningsOf(const ZOVISpecObject_var& iFeature, std::string* oLast = nullptr) {
    ZOVIPrtContainer_var container(static_cast<ZOVIContainer*>(Container()));
    ZOVIMfSynchroFailureReportMng_var report(container->GetPart().get());
    int n = 0;
    for (int i = 1; report && i <= report->GetWarningCount(); ++i) {
      ZOVISpecObject_var feature;
      ZOVUnicodeString message;
      report->GetWarning(i, feature, message);
      if (feature == iFeature) {
        ++n;
        if (oLast) *oLast = message.str();
      }
    }
    return n;
  }
};

}  // namespace mprism

#endif
