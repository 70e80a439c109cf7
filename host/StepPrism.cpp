// The "pad" and "pocket" steps: a sketch extruded between two limits (a length, up to a plane or a
// face, through the solid), and what "set" changes on them.
#include <cmath>

#include "RecipeSteps.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVPrtLimitTypes.h"

namespace pymrecipe {

extern const StepKind kPadStep;

namespace {

// One limit; every field is optional (unset: left as the factory made it).
struct LimitParams {
  std::optional<int> type;  // limit type code
  std::optional<double> length, offset;
  std::optional<PlaneRef> upTo;
};

// The parameters of a pad or pocket, at creation or in a "set" step.
struct PrismParams {
  std::string profile;        // at creation: the sketch extruded
  LimitParams first, second;  // end limit (length, type, up_to, offset), start limit (length2, ...)
  std::optional<bool> reverse, symmetric;
  std::optional<ZOVMathVector> direction;
  std::optional<bool> thin;      // false: a full solid again
  double thickness[2] = {0, 0};  // when thin is true
  int limitTypes[2] = {0, 0};    // the types of the two limits once the step is done
};

// What later steps know of a pad or pocket: the types of its limits as the recipe left them.
using LimitTypes = std::pair<int, int>;

const char* LimitTypeName(int iCode) {
  const char* name = ZOVPrtLimitTypeRecipeName(iCode);
  return name ? name : "unknown";
}

std::string LimitTypeList() {
  std::string list;
  for (const char* name : ZOVPrtLimitTypeRecipeNames) list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Reads the prism parameters present in the object (other keys are the caller's business).
void ReadPrism(const StepReader& r, const json& j, PrismParams& oParams) {
  auto twice = [&](const char* a, const char* b) {
    if (j.contains(a) && j.contains(b)) r.Fail(std::string("\"") + a + "\" and \"" + b + "\" are the same parameter");
  };
  twice("length", "depth");
  twice("length2", "depth2");
  for (const char* k : {"length", "depth"})
    if (j.contains(k)) oParams.first.length = r.Number(j[k], k);
  for (const char* k : {"length2", "depth2"})
    if (j.contains(k)) oParams.second.length = r.Number(j[k], k);
  LimitParams* limits[2] = {&oParams.first, &oParams.second};
  const char* suffix[2] = {"", "2"};
  for (int i = 0; i < 2; ++i) {
    const std::string type = std::string("type") + suffix[i], upTo = std::string("up_to") + suffix[i],
                      offset = std::string("offset") + suffix[i];
    if (j.contains(type)) {
      const ZOVPrtLimitTypeCode code =
          j[type].is_string() ? ZOVPrtLimitTypeOfRecipeName(j[type].get<std::string>().c_str()) : ZOVPrtLimitNone;
      if (code == ZOVPrtLimitNone) r.Fail("\"" + type + "\" must be one of " + LimitTypeList());
      limits[i]->type = code;
    }
    if (j.contains(upTo)) limits[i]->upTo = r.Plane(j[upTo], "\"" + upTo + "\"");
    if (j.contains(offset)) limits[i]->offset = r.Number(j[offset], offset);
  }
  if (j.contains("symmetric")) oParams.symmetric = r.Bool(j["symmetric"], "\"symmetric\"");
  if (j.contains("thin")) {
    const json& t = j["thin"];
    if (t.is_boolean() && !t.get<bool>()) {
      oParams.thin = false;
    } else {
      r.Numbers(t, 2, oParams.thickness, "\"thin\" (its two thicknesses, or false)");
      oParams.thin = true;
    }
  }
  if (j.contains("reverse")) oParams.reverse = r.Bool(j["reverse"], "\"reverse\"");
  if (j.contains("direction")) oParams.direction = r.Vector3(j["direction"], "\"direction\"");
}

// The limit types that take an element, and the element kinds they take.
void CheckUpTo(const StepReader& r, const LimitParams& iLimit, int iType, const char* iSuffix) {
  if (!iLimit.upTo) return;
  const std::string upTo = std::string("\"up_to") + iSuffix + "\"";
  if (iType != ZOVPrtLimitUpToPlane && iType != ZOVPrtLimitUpToSurface)
    r.Fail(upTo + " needs the type up_to_plane or up_to_surface (the limit's type is " + LimitTypeName(iType) + ")");
  if (iType == ZOVPrtLimitUpToSurface && iLimit.upTo->kind != PlaneRef::kFace)
    r.Fail(upTo + " of an up_to_surface limit must be a face");
}

// The limit types after the step (ioTypes: before it), checked against the elements given.
void SettleLimitTypes(const StepReader& r, PrismParams& ioParams, LimitTypes& ioTypes) {
  if (ioParams.first.type) ioTypes.first = *ioParams.first.type;
  if (ioParams.second.type) ioTypes.second = *ioParams.second.type;
  CheckUpTo(r, ioParams.first, ioTypes.first, "");
  CheckUpTo(r, ioParams.second, ioTypes.second, "2");
  ioParams.limitTypes[0] = ioTypes.first;
  ioParams.limitTypes[1] = ioTypes.second;
}

void ParsePrism(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j[ioStep.kind->name], "the feature's name", ioStep);
  PrismParams p;
  p.profile = ioContext.Profile(r, j, ioStep);
  ReadPrism(r, j, p);
  LimitTypes types(ZOVPrtLimitLength, ZOVPrtLimitLength);
  SettleLimitTypes(r, p, types);
  ioContext.Own().state = types;
  ioStep.data = std::move(p);
}

void ParsePrismSet(ParseContext&, const StepReader& r, const json& j, ParseContext::Defined& ioTarget, Step& ioStep) {
  PrismParams p;
  ReadPrism(r, j, p);
  SettleLimitTypes(r, p, std::any_cast<LimitTypes&>(ioTarget.state));
  ioStep.data = std::move(p);
}

ZOVISpecObject_var LimitElement(PartSession& ioPart, const Step& iStep, const PrismParams& p, int iLimit,
                                const Entry* iBefore) {
  return ioPart.LimitElement(iStep, *(iLimit == 0 ? p.first.upTo : p.second.upTo),
                             p.limitTypes[iLimit] == ZOVPrtLimitUpToPlane, iLimit == 0 ? "\"up_to\"" : "\"up_to2\"",
                             iBefore);
}

// Sets the parameters present; at creation the lengths and direction the factory was given are
// not set again.
void ApplyPrism(Entry& e, const PrismParams& p, bool iCreating, const ZOVISpecObject_var iUpTo[2]) {
  const bool pad = e.kind == &kPadStep;
  ZOVIPrism_var prism;
  if (pad)
    prism = ZOVIPrism_var(ZOVIPad_var(e.feature.get()).get());
  else
    prism = ZOVIPrism_var(ZOVIPocket_var(e.feature.get()).get());
  if (!prism) {
    PartSession::SettingFailed(e, "NoInterface",
                               "the feature answers no " + std::string(pad ? "ZOVIPad" : "ZOVIPocket"));
    return;
  }
  const bool lengthsGiven = iCreating && p.first.length;
  e.setKey.clear();
  e.setMessage.clear();
  ZOVTry {
    const LimitParams* limits[2] = {&p.first, &p.second};
    for (int i = 0; i < 2; ++i) {
      const LimitParams& l = *limits[i];
      if (l.type) {
        i == 0 ? prism->SetEndType(*l.type) : prism->SetStartType(*l.type);
        // The limit's type enumeration decides which codes it can hold.
        const int taken = i == 0 ? prism->GetEndType() : prism->GetStartType();
        if (taken != *l.type && e.setKey.empty())
          PartSession::SettingFailed(e, "LimitTypeNotTaken", std::string("the ") + (i == 0 ? "first" : "second") +
                                                                 " limit took the type " + LimitTypeName(*l.type) +
                                                                 " as " + LimitTypeName(taken));
      }
      if (iUpTo[i])
        PartSession::Refused(e, i == 0 ? prism->SetEndElement(iUpTo[i]) : prism->SetStartElement(iUpTo[i]),
                i == 0 ? "up_to" : "up_to2");
    }
    if (p.symmetric) PartSession::Refused(e, prism->SetSymmetric(*p.symmetric ? 1 : 0), "symmetric");
    if (p.first.length && !lengthsGiven) PartSession::Refused(e, prism->SetEndLength(*p.first.length), "length", *p.first.length);
    if (p.second.length && !lengthsGiven)
      PartSession::Refused(e, prism->SetStartLength(*p.second.length), "length2", *p.second.length);
    // The factory takes the creation's lengths without a status: they are read back (through the
    // knowledge engine's units, so not to the last bit).
    auto kept = [](double iRead, double iAsked) {
      return std::fabs(iRead - iAsked) <= 1e-9 * std::max(1.0, std::fabs(iAsked));
    };
    if (lengthsGiven && !kept(prism->GetEndLength(), *p.first.length)) PartSession::Refused(e, E_FAIL, "length", *p.first.length);
    if (lengthsGiven && p.second.length && !kept(prism->GetStartLength(), *p.second.length))
      PartSession::Refused(e, E_FAIL, "length2", *p.second.length);
    if (p.first.offset) PartSession::Refused(e, prism->SetEndOffset(*p.first.offset), "offset", *p.first.offset);
    if (p.second.offset) PartSession::Refused(e, prism->SetStartOffset(*p.second.offset), "offset2", *p.second.offset);
    if (p.direction && !lengthsGiven) PartSession::Refused(e, prism->SetDirection(ZOVMathDirection(*p.direction)), "direction");
    if (p.reverse && *p.reverse != e.reversed) {
      if (!PartSession::Refused(e, prism->Reverse(), "reverse")) e.reversed = *p.reverse;
    }
    if (p.thin) {
      PartSession::Refused(e, prism->SetThin(*p.thin ? 1 : 0), "thin");
      if (*p.thin) {
        PartSession::Refused(e, prism->SetThickness1(p.thickness[0]), "thin", p.thickness[0]);
        PartSession::Refused(e, prism->SetThickness2(p.thickness[1]), "thin", p.thickness[1]);
      }
    }
  }
  ZOVCatch(ZOVError, err) {
    PartSession::SettingFailed(e, err);
  }
  ZOVEndTry;
}

void RunPrism(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const PrismParams& p = DataOf<PrismParams>(iStep);
  const bool pad = iStep.kind == &kPadStep;
  if (ioPart.FailsForWantOfASolid(iStep, {p.first.upTo, p.second.upTo})) return;
  // Faces are chosen on the result before the new feature joins the part.
  ZOVISpecObject_var upTo[2];
  if (p.first.upTo) upTo[0] = LimitElement(ioPart, iStep, p, 0, nullptr);
  if (p.second.upTo) upTo[1] = LimitElement(ioPart, iStep, p, 1, nullptr);

  Entry& e = ioPart.Add(iStep, iStep.name);
  ZOVIPrtFactory_var& factory = ioPart.Factory();
  const bool made = ioPart.MakeOnProfile(e, iStep, p.profile, pad ? "pad" : "pocket", [&](const ZOVISpecObject_var& iSketch) {
    if (!p.first.length) return pad ? factory->CreatePad(iSketch) : factory->CreatePocket(iSketch);
    ZOVMathVector d = p.direction.value_or(ZOVMathVector(0, 0, 0));
    const double l1 = *p.first.length, l2 = p.second.length.value_or(0.0);
    return pad ? factory->CreatePad(iSketch, l1, l2, d.GetX(), d.GetY(), d.GetZ())
               : factory->CreatePocket(iSketch, l1, l2, d.GetX(), d.GetY(), d.GetZ());
  });
  if (!made) return;
  ApplyPrism(e, p, true, upTo);
  ioPart.Update(e);
}

void SetPrism(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  const PrismParams& p = DataOf<PrismParams>(iStep);
  // Faces are chosen on the result entering the feature.
  ZOVISpecObject_var upTo[2];
  if (p.first.upTo) upTo[0] = LimitElement(ioPart, iStep, p, 0, &ioEntry);
  if (p.second.upTo) upTo[1] = LimitElement(ioPart, iStep, p, 1, &ioEntry);
  ApplyPrism(ioEntry, p, false, upTo);
}

const std::set<std::string> kPrismKeys = {"length", "depth", "length2", "depth2", "type", "type2", "up_to", "up_to2",
                                          "offset", "offset2", "reverse", "symmetric", "direction", "thin"};

std::set<std::string> WithProfile(std::set<std::string> iKeys) {
  iKeys.insert("profile");
  return iKeys;
}

}  // namespace

extern const StepKind kPadStep{"pad", WithProfile(kPrismKeys), &ParsePrism, &RunPrism, StepKind::kFeature,
                               kPrismKeys, &ParsePrismSet, &SetPrism};
extern const StepKind kPocketStep{"pocket", WithProfile(kPrismKeys), &ParsePrism, &RunPrism, StepKind::kFeature,
                                  kPrismKeys, &ParsePrismSet, &SetPrism};

}  // namespace pymrecipe
