/*
 * Finds the feature that a modifying feature takes as its main input. ListModifiedFeatures and
 * FindMainInput first ask GetFeatureType whether this is a modification and give E_FAIL if not.
 * Both then rely on ComputeMainInput, which takes either the previous shape of the body or the
 * incoming feature of the current context.
 */
#include "ZOVPrtAdapterInputDescription.h"

#include "ZOVILudFeatureType.h"
#include "ZOVILudInverseLocal.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIPrtFunctionalShape.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtSwitches.h"

ZOVImplementAbstractClass(ZOVPrtAdapterInputDescription, BOAImplementation, ZOVIniInputDescriptionAdaptor, nullptr);

ZOVPrtAdapterInputDescription::ZOVPrtAdapterInputDescription() = default;
ZOVPrtAdapterInputDescription::~ZOVPrtAdapterInputDescription() = default;

HRESULT ZOVPrtAdapterInputDescription::GetFeatureType(int& oType) {
  return ZOVIniInputDescriptionAdaptor::GetFeatureType(oType);
}

// The type falls to 0 only for a shape whose keep mode is 1. keepMode starts at 0, so a feature
// without ZOVILudFeatureType stays a modification.
HRESULT ZOVPrtAdapterInputDescription::ModificationUnlessKeptSurface(int& oType) {
  oType = ZOVInputDescription_Modification;
  ZOVIMf3DBehavior_var behavior(GetImpl());
  int keepMode = 0;
  if (ZOVILudFeatureType_var type = ZOVILudFeatureType_var(GetImpl())) type->GetFeatureKeepMode(keepMode);
  if (behavior && SUCCEEDED(behavior->IsAShape()) && keepMode == 1) oType = 0;
  return S_OK;
}

namespace {
bool IsModifying(ZOVIInputDescription* iSelf) {
  int type = ZOVInputDescription_Unknown;
  // The return code is not looked at: a call that writes nothing leaves Unknown, which counts as
  // not modifying.
  iSelf->GetFeatureType(type);
  return type == ZOVInputDescription_Modification;
}
}  // namespace

HRESULT ZOVPrtAdapterInputDescription::ListModifiedFeatures(ZOVListValZOVBaseUnknown_var& ioFeatures) {
  if (!IsModifying(this)) return E_FAIL;
  ZOVBaseUnknown_var input;
  HRESULT rc = ComputeMainInput(input);
  // Appends to what the caller already has in the list; a null input adds nothing even when the
  // code is a success.
  if (SUCCEEDED(rc) && input) ioFeatures.Append(input);
  return rc;
}

HRESULT ZOVPrtAdapterInputDescription::FindMainInput(ZOVBaseUnknown_var& oInput) {
  if (!IsModifying(this)) return E_FAIL;
  oInput = nullptr;
  return ComputeMainInput(oInput);
}

HRESULT ZOVPrtAdapterInputDescription::ComputeMainInput(ZOVBaseUnknown_var& oInput) {
  oInput = nullptr;
  HRESULT rc = E_FAIL;
  ZOVBaseUnknown* feature = GetImpl();

  // Claimed by the father's functional shape.
  bool claimed = false;
  ZOVISpecObject_var spec(feature);
  if (spec) {
    ZOVIPrtFunctionalShape_var functional(spec->GetFather().get());
    if (functional) {
      ZOVBaseUnknown_var claimedFeature = functional->GetClaimedFeature();
      claimed = claimedFeature && claimedFeature->IsEqual(feature);
    }
  }

  ZOVIMf3DBehavior_var behavior(feature);
  HRESULT solid = behavior ? behavior->IsASolid() : E_FAIL;

  // An unclaimed solid is settled here: without a body or a previous shape the answer is E_FAIL,
  // with no fallback to the context path below.
  if (ZOVPrtSwitch(ZOVSwitch_prt_localmodifier_color) && SUCCEEDED(solid) && !claimed) {
    ZOVIShapeFeatureBody_var body(feature);
    if (body) {
      ZOVISpecObject_var previous = body->GetPreviousShape();
      if (previous) {
        oInput = previous;
        rc = S_OK;
      }
    }
    return rc;
  }

  ZOVIShapeInOutAccess_var inOut(feature);
  if (!inOut) return E_FAIL;
  ZOVISpecObject_var featureIn = inOut->GetFeatureInOnCurrentContext();
  if (!featureIn) return E_FAIL;
  // The inversion is undone first, so the slave test below looks at the inverted element and may
  // replace it by its master.
  ZOVILudInverseLocal_var inverse(featureIn);
  if (inverse) featureIn = inverse->GetInvertedElement();
  ZOVISlaveGeometry_var slave(featureIn);
  ZOVISpecObject_var master;
  if (slave && slave->IsSlave(master) && master)
    oInput = master;
  else
    oInput = featureIn;
  return S_OK;
}
