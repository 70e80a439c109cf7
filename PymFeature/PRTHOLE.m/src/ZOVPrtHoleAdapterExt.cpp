// The hole type adapters' common road: the hole's dimensions read, the type's points wrapped with
// the bottom apex and the top closure, the profile wire written.
#include "ZOVPrtHoleAdapterExt.h"

#include <cmath>

#include "ZOVI2DWire.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIDescendants.h"
#include "ZOVIPrtPrivateFactory.h"
#include "ZOVISketch.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleParms.h"
#include "ZOVPrtLimitTypes.h"
#include "ZOVSoftwareConfiguration.h"

ZOVPrtHoleAdapterExt::ZOVPrtHoleAdapterExt(ZOVPrtHoleExt* iHole) : _hole(iHole) {}
ZOVPrtHoleAdapterExt::~ZOVPrtHoleAdapterExt() = default;

ZOVISpecObject_var ZOVPrtHoleAdapterExt::TypeObject() const {
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleTypeObject();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return ZOVISpecObject_var();
  return access->GetSpecObject(key);
}

ZOVIVogParm_var ZOVPrtHoleAdapterExt::TypeParm(ZOVISpecAttrKey* iKey, ZOVISpecAttrKey* iNewKey) const {
  return ZOVPrtHoleParm(TypeObject().get(), iKey, iNewKey);
}

double ZOVPrtHoleAdapterExt::Stored(const ZOVIVogParm_var& iParm) { return ZOVPrtHoleStored(iParm); }

HRESULT ZOVPrtHoleAdapterExt::Valuate(const ZOVIVogParm_var& iParm, double iValue) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValuateStored(iValue) : S_OK;
}

double ZOVPrtHoleAdapterExt::TanOfHalf(double iAngle) {
  const double pi = std::acos(-1.0);
  if (!(iAngle > 0.0 && iAngle < pi)) ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp10"));
  return std::tan(iAngle / 2.0);
}

int ZOVPrtHoleAdapterExt::TypeInteger(ZOVISpecAttrKey* iKey) const {
  ZOVISpecAttrAccess_var access(TypeObject().get());
  int value = 0;
  if (access && access->HasAttribute(iKey) && access->TestAttributeValue(iKey)) access->GetIntegerValue(iKey, value);
  return value;
}

HRESULT ZOVPrtHoleAdapterExt::SetTypeInteger(ZOVISpecAttrKey* iKey, int iValue) {
  ZOVISpecAttrAccess_var access(TypeObject().get());
  return access ? access->SetInteger(iKey, iValue) : E_FAIL;
}

void ZOVPrtHoleAdapterExt::GetOrCreateProfile(ZOVISpecObject_var& ioProfile) {
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(_hole));
  if (!access) return;
  // The frame: the hole's origin, its direction and the first axis of its sketch.
  ZOVMathPoint origin;
  ZOVMathVector direction;
  _hole->GetOriginAndDirection(origin, direction);
  ZOVMathVector axis(1.0, 0.0, 0.0);
  ZOVISketch_var sketch(_hole->GetSketch().get());
  ZOVMathPoint o;
  ZOVMathDirection h, v;
  if (sketch && SUCCEEDED(sketch->GetAbsoluteAxis(o, h, v))) axis = ZOVMathVector(h);
  double frame[3][3];
  origin.GetCoord(frame[0]);
  direction.GetCoord(frame[1]);
  axis.GetCoord(frame[2]);

  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleProfile();
  if (access->HasAttribute(key) && access->TestAttributeValue(key)) ioProfile = access->GetSpecObject(key);
  if (ioProfile) {
    ZOVI2DWire_var wire(ioProfile.get());
    if (!wire) return;
    // The second direction of the frame: the sketch axis made normal to the direction.
    ZOVMathVector n = direction ^ axis;
    double norm = n.Norm();
    if (norm <= 0.0) return;
    ZOVMathVector second = (n / norm) ^ direction;
    double s[3];
    second.GetCoord(s);
    wire->SetPlane(frame[0], frame[1], s);
    return;
  }
  ZOVISpecObject_var spec(static_cast<ZOVBaseUnknown*>(_hole));
  ZOVIPrtPrivateFactory_var factory(spec->GetFeatContainer().get());
  if (!factory) return;
  ioProfile = factory->CreateSkt2DWire(frame[0], frame[1], frame[2], 0);
  if (!ioProfile) return;
  ZOVIDescendants_var children(spec.get());
  if (children) children->AddChild(ioProfile);
  access->SetSpecObject(key, ioProfile.get(), 0);
}

void ZOVPrtHoleAdapterExt::BuildProfile(ZOVISpecObject_var& oProfile) {
  oProfile = NULL_var;
  const double pi = std::acos(-1.0);
  ZOVPrtHoleProfileInputs in;
  ZOVISpecObject_var limitObject;
  _hole->GetLimit(limitObject);
  ZOVIHoleLimit_var limit(limitObject.get());
  in.endType = _hole->GetEndLimitType();
  _hole->GetBottomType(in.bottomType);
  _hole->GetAnchorType(in.anchor);
  double diameter = 0.0;
  _hole->GetDiameter(diameter);
  in.r = diameter / 2.0;
  if (limit) {
    in.limitType = limit->GetLimitType();
    in.depth = limit->GetLength();
    double angle = 0.0;
    if (in.bottomType == 1 && limit->GetBottomAngle(angle) == S_OK) in.bottomAngle = angle * pi / 180.0;
  }
  int level = 0, store = 0;
  if (ZOVSoftwareConfiguration* config = ZOVMfAlgoConfigServices::GetConfiguration(ZOVISpecObject_var(_hole), &store)) {
    level = config->GetModificationLevel(ModifHoleRelimit);
    config->Release();
  }
  // A current hole whose stored profile is still a sketch cannot take the profile wire.
  if (level >= 101 && store == 1 && ZOVIUpdateError_var(static_cast<ZOVBaseUnknown*>(_hole))) {
    ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(_hole));
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleProfile();
    if (access && access->HasAttribute(key) && access->TestAttributeValue(key) &&
        ZOVISketch_var(access->GetSpecObject(key).get()))
      ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp26"));
  }
  const bool onElement = in.limitType == ZOVPrtLimitUpToPlane || in.limitType == ZOVPrtLimitUpToSurface;
  if (level >= 3 && onElement && in.bottomType != 2) {
    double depth = in.depth;
    in.upTo = SUCCEEDED(_hole->ComputeUpToDepth(in.limitType, in.bottomType, depth));
    if (in.upTo) in.depth = depth;
  }
  if (in.limitType != ZOVPrtLimitLength) CorrectUpToDepth(in);

  std::vector<double> points;
  ComputePoints(in, points);
  const bool apex = in.bottomType != 2 && (in.limitType == ZOVPrtLimitLength || (onElement && in.upTo));
  std::vector<double> profile;
  if (apex && points.size() >= 2) {
    const double v = in.bottomType == 1 ? points[1] / TanOfHalf(in.bottomAngle) : 0.0;
    profile = {points[0] + v, 0.0};
  }
  profile.insert(profile.end(), points.begin(), points.end());
  if (in.endType == 0 && points.size() >= 2) {
    profile.push_back(points[points.size() - 2]);
    profile.push_back(0.0);
  }

  GetOrCreateProfile(oProfile);
  ZOVI2DWire_var wire(oProfile.get());
  if (wire && profile.size() >= 4) wire->SetPoints((int)profile.size() / 2, profile.data(), apex ? 0 : 1);
}
