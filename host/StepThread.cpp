// The "thread" step: a cosmetic thread or tap on a cylindrical face of the current result, from a
// planar limit face, of a depth (or to the support's end, or up to a bottom face), sized by hand or
// by a size of a thread standard. A "set" changes the same values; a "check" reads them back.
#include <optional>

#include "RecipeSteps.h"
#include "ZOVIThread.h"
#include "ZOVMsgCatalog.h"
#include "ZOVThreadStandardTable.h"

namespace pymrecipe {

namespace {

// Creates and edits a cosmetic thread, and reads its values back for checks. Size and standard are
// validated while parsing; faces are resolved when the step runs. The standard in force is carried
// from the creating step to later "set" steps in the defined name's state, so that a size given
// alone can be checked against it. Creation and "set" both end in ApplyThread, which writes only
// the values given, in an order that matters.
struct ThreadParams {
  std::optional<ZOVMathPoint> support, limit, bottomLimit;
  std::optional<double> diameter, depth, pitch;
  std::optional<int> bottom, side, type;
  std::optional<bool> reverse;
  std::optional<std::string> standard, designation;  // standard "" : none
};

// The position of a name in these arrays is the number handed to the interface, so reordering them
// changes the thread: "up_to" is 2, which ReadThread also relies on, and "tap" is 1.
const char* const kBottoms[] = {"dimension", "support", "up_to"};
const char* const kSides[] = {"right", "left"};
const char* const kTypes[] = {"thread", "tap"};

// Returns the index of the matching name, with N deduced from the array. The list for the message
// grows as the loop goes and is complete only when nothing matched: for kSides it reads "right",
// "left". Nothing is returned after Fail because Fail does not come back.
template <size_t N>
int Choice(const StepReader& r, const json& j, const char* iKey, const char* const (&iNames)[N]) {
  std::string all;
  for (size_t i = 0; i < N; ++i) {
    all += std::string(i ? ", " : "") + "\"" + iNames[i] + "\"";
    if (j.is_string() && j.get<std::string>() == iNames[i]) return (int)i;
  }
  r.Fail(std::string("\"") + iKey + "\" must be one of " + all);
}

double Length(const StepReader& r, const json& j, const char* iKey, bool iZeroAllowed) {
  const double v = r.Coordinate(j, std::string("\"") + iKey + "\"");
  // Negative values are refused for every key, and 0 depends on the caller: a "diameter" of 0
  // passes, a "depth" of 0 fails with "must be more than 0".
  if (v < 0.0 || (v == 0.0 && !iZeroAllowed))
    r.Fail(std::string("\"") + iKey + "\" must be " + (iZeroAllowed ? "0 or more" : "more than 0"));
  return v;
}

void ReadThread(const StepReader& r, const json& j, ThreadParams& p) {
  if (j.contains("support")) p.support = r.FacePoint(j["support"], "\"support\"");
  if (j.contains("limit")) p.limit = r.FacePoint(j["limit"], "\"limit\"");
  if (j.contains("bottom_limit")) p.bottomLimit = r.FacePoint(j["bottom_limit"], "\"bottom_limit\"");
  // A diameter of 0 takes a shaft's own.
  if (j.contains("diameter")) p.diameter = Length(r, j["diameter"], "diameter", true);
  if (j.contains("depth")) p.depth = Length(r, j["depth"], "depth", false);
  if (j.contains("pitch")) p.pitch = Length(r, j["pitch"], "pitch", false);
  if (j.contains("bottom")) p.bottom = Choice(r, j["bottom"], "bottom", kBottoms);
  if (j.contains("side")) p.side = Choice(r, j["side"], "side", kSides);
  if (j.contains("type")) p.type = Choice(r, j["type"], "type", kTypes);
  if (j.contains("reverse")) p.reverse = r.Bool(j["reverse"], "\"reverse\"");
  // Only a contradiction within the same step is refused: "bottom": "support" gives 1 and fails,
  // while a "bottom_limit" without "bottom" is accepted.
  if (p.bottomLimit && p.bottom && *p.bottom != 2) r.Fail("\"bottom_limit\" goes with \"bottom\": \"up_to\"");
  if (j.contains("standard")) {
    const std::string name = r.Name(j["standard"], "\"standard\"");
    // "none" becomes a set but empty value, which differs from an unset one: the first removes the
    // standard in a "set", the second leaves it.
    p.standard = name == "none" ? std::string() : name;
  }
  if (j.contains("designation")) p.designation = r.Name(j["designation"], "\"designation\"");
}

// The standard and its size must exist before anything is built.
void CheckStandard(const StepReader& r, const ThreadParams& p, const std::string& iStandard) {
  CheckThreadStandard(r, iStandard, p.designation, "\"designation\"", "\"standard\"");
}

void ParseThread(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  ioStep.name = ioContext.Define(r, j["thread"], "the feature's name", ioStep);
  ThreadParams p;
  ReadThread(r, j, p);
  CheckStandard(r, p, p.standard.value_or(""));
  // Stored as a std::string even when no standard is given, because ParseThreadSet casts the state
  // to exactly that type and the cast throws on another.
  ioContext.Own().state = p.standard.value_or("");
  ioStep.data = std::move(p);
}

void ParseThreadSet(ParseContext&, const StepReader& r, const json& j, DefinedName& ioTarget, Step& ioStep) {
  ThreadParams p;
  ReadThread(r, j, p);
  // This is a reference into the target's state, so a change carries over to later "set" steps. It
  // is made before the check, so a new standard and a size in one step are checked together; after
  // "standard": "none", a later "designation" alone is refused.
  std::string& standard = std::any_cast<std::string&>(ioTarget.state);
  if (p.standard) standard = *p.standard;
  CheckStandard(r, p, standard);
  ioStep.data = std::move(p);
}

struct ThreadFaces {
  ZOVISpecObject_var support, limit, bottomLimit;
};

// Points that are not given leave their reference null. iBefore is null at creation, when the
// thread has no entry yet, and is the thread's own entry in a "set".
ThreadFaces SelectFaces(PartSession& ioPart, const Step& iStep, const ThreadParams& p, const Entry* iBefore) {
  ThreadFaces f;
  if (p.support) f.support = ioPart.SelectFace(iStep, *p.support, "\"support\" face point", iBefore).reference;
  if (p.limit) f.limit = ioPart.SelectFace(iStep, *p.limit, "\"limit\" face point", iBefore).reference;
  if (p.bottomLimit)
    f.bottomLimit = ioPart.SelectFace(iStep, *p.bottomLimit, "\"bottom_limit\" face point", iBefore).reference;
  return f;
}

// The standard and designation first (a size values the thread), then the numbers.
void ApplyThread(Entry& e, const ThreadParams& p, const ThreadFaces& iFaces, bool iFacesGiven) {
  ZOVIThread_var t(e.feature.get());
  if (!t) {
    PartSession::SettingFailed(e, "NoInterface", "the feature answers no ZOVIThread");
    return;
  }
  // At creation these two faces have already gone to CreateThread, so iFacesGiven is false and
  // they are not set again. The bottom limit is no argument of CreateThread and is applied below
  // in both cases.
  if (iFacesGiven && p.support) t->SetSupport(iFaces.support);
  if (iFacesGiven && p.limit) t->SetLimit(iFaces.limit);
  if (p.type) t->SetType(*p.type);
  // No standard shows as the name catalog's "No_Std", as a new thread does.
  if (p.standard)
    PartSession::Refused(e,
                         t->SetStandard(p.standard->empty()
                                            ? ZOVMsgCatalog::BuildMessage("PymNLS", "No_Std", ZOVListVal<ZOVUnicodeString>(), "No_Std")
                                            : ZOVUnicodeString(p.standard->c_str())),
                         "standard");
  if (p.designation) PartSession::Refused(e, t->SetDescription(p.designation->c_str()), "designation");
  // A size given alone takes its diameter from the standard.
  if (p.designation && !p.diameter) t->SetDiameter(0);
  if (p.bottom) PartSession::Refused(e, t->SetBottomType(*p.bottom), "bottom", *p.bottom);
  if (p.bottomLimit) PartSession::Refused(e, t->SetBottomLimit(iFaces.bottomLimit), "bottom_limit");
  // A "diameter" given with a size is written after it and skips the reset to 0 above: a size with
  // "diameter": 8 ends with SetDiameter(8).
  if (p.diameter) t->SetDiameter(*p.diameter);
  if (p.depth) t->SetDepth(*p.depth);
  if (p.pitch) t->SetPitch(*p.pitch);
  if (p.side) t->SetSide(*p.side);
  // This writes the direction outright instead of inverting it, so repeating a "set" gives the
  // same result.
  if (p.reverse) t->SetDirection(*p.reverse ? 1 : 0);
}

void RunThread(PartSession& ioPart, RecipeRunner&, const Step& iStep) {
  const ThreadParams& p = DataOf<ThreadParams>(iStep);
  // Wraps a point as a face reference, the form the solid check takes; a point not given stays
  // unset.
  auto face = [](const std::optional<ZOVMathPoint>& iPoint) {
    return iPoint ? std::optional<PlaneRef>(PlaneRef{PlaneRef::kFace, {}, {}, {}, *iPoint}) : std::nullopt;
  };
  // When this returns true, the step ends before a face is selected or an entry is added here.
  if (ioPart.FailsForWantOfASolid(iStep, {face(p.support), face(p.limit), face(p.bottomLimit)})) return;
  // Faces are chosen on the result before the thread joins the part.
  const ThreadFaces faces = SelectFaces(ioPart, iStep, p, nullptr);
  Entry& e = ioPart.Add(iStep, iStep.name);
  const bool made = ioPart.MakeFeature(e, iStep, "thread", [&] {
    // One of the two faces is enough for the first form, the other then being passed as null. With
    // neither, the form without arguments is used, even if "bottom_limit" is given.
    return p.support || p.limit ? ioPart.Factory()->CreateThread(faces.support, faces.limit)
                                : ioPart.Factory()->CreateThread();
  });
  if (!made) return;
  ApplyThread(e, p, faces, false);
  ioPart.Update(e);
}

void SetThread(PartSession& ioPart, Entry& ioEntry, const Step& iStep) {
  ioEntry.setKey.clear();
  ioEntry.setMessage.clear();
  const ThreadParams& p = DataOf<ThreadParams>(iStep);
  ApplyThread(ioEntry, p, SelectFaces(ioPart, iStep, p, &ioEntry), true);
}

// Returns false when the interface is missing, the key has no branch here or the value cannot be
// read. Except in the first case, oValue has been reset to 0 beforehand.
bool ReadThreadValue(const Entry& e, const std::string& iKey, double& oValue) {
  ZOVIThread_var t(e.feature.get());
  if (!t) return false;
  oValue = 0;
  HRESULT rc = E_FAIL;
  int type = 0;
  // The values the interface reads without a status exist once their parameter does.
  ZOVIVogParm_var parm;
  // Each branch is a chain of comma expressions whose last part sets rc. A negative type counts as
  // unreadable; for diameter, depth and pitch, the parameter fetched first decides, so a value
  // read without one is reported as a failure.
  if (iKey == "type") t->GetType(type), oValue = type, rc = type < 0 ? E_FAIL : S_OK;
  else if (iKey == "diameter") t->GetDiameter(parm), t->GetDiameter(oValue), rc = parm ? S_OK : E_FAIL;
  else if (iKey == "depth") t->GetDepth(parm), t->GetDepth(oValue), rc = parm ? S_OK : E_FAIL;
  else if (iKey == "pitch") t->GetPitch(parm), t->GetPitch(oValue), rc = parm ? S_OK : E_FAIL;
  else if (iKey == "support_diameter") rc = t->GetSupportDiameter(oValue);
  else if (iKey == "internal_diameter") rc = t->GetInternalDiameter(oValue);
  return SUCCEEDED(rc);
}

bool ReadThreadText(const Entry& e, const std::string& iKey, std::string& oText) {
  ZOVIThread_var t(e.feature.get());
  if (!t) return false;
  ZOVUnicodeString text;
  HRESULT rc = E_FAIL;
  if (iKey == "description") rc = t->GetDescription(text);
  else if (iKey == "warning") rc = t->GetWarning(text);
  oText = text.str();
  // A description counts as read whatever its call returned, so a check compares against the text
  // as it stands; a warning counts only when its call succeeded.
  return iKey == "description" ? true : SUCCEEDED(rc);
}

const std::set<std::string> kThreadKeys = {"support", "limit",  "diameter", "depth", "pitch",    "bottom",
                                           "bottom_limit", "reverse", "side", "type", "standard", "designation"};

}  // namespace

// Defined outside the unnamed namespace, so other steps can call it too; the two key arguments let
// the messages quote the caller's own keys. A size without a standard fails, neither one passes,
// and a standard alone only has to load.
void CheckThreadStandard(const StepReader& r, const std::string& iStandard, const std::optional<std::string>& iSize,
                         const char* iSizeKey, const char* iStandardKey) {
  if (iSize && iStandard.empty()) r.Fail(std::string(iSizeKey) + " needs a " + iStandardKey);
  if (iStandard.empty()) return;
  ZOVThreadStandardTable table;
  if (FAILED(table.Load(iStandard.c_str())))
    r.Fail("the thread standard \"" + iStandard + "\" cannot be read: " + table.GetDiagnostic());
  if (!iSize) return;
  ZOVUnicodeString designation = iSize->c_str();
  double nominal = 0, minor = 0, pitch = 0;
  // The three values found are not used further; the call serves only to learn whether the size is
  // listed, and a result below 2 is taken as not listed.
  if (table.FindValue(0, designation, nominal, minor, pitch, 1e-3) < 2)
    r.Fail("the thread standard \"" + iStandard + "\" lists no size \"" + *iSize + "\"");
}

// The same keys serve creation and "set". A key added to either reading list also needs a branch
// in ReadThreadValue or ReadThreadText; without one, the status stays E_FAIL and the read fails.
extern const StepKind kThreadStep{"thread",
                                  kThreadKeys,
                                  &ParseThread,
                                  &RunThread,
                                  StepKind::kFeature,
                                  kThreadKeys,
                                  &ParseThreadSet,
                                  &SetThread,
                                  {"type", "diameter", "depth", "pitch", "support_diameter", "internal_diameter"},
                                  &ReadThreadValue,
                                  {"description", "warning"},
                                  &ReadThreadText};

}  // namespace pymrecipe
