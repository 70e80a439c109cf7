// The "check" step: the volume, faces, status or diagnostic of the part or of one feature, or a
// warning the part's synchronisation-failure report holds for a feature (by its message key),
// compared with what the recipe expects; one line each, passed or not.
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <memory>

#include "RecipeSteps.h"
#include "ZOVIMfSynchroFailureReportMng.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMsgCatalog.h"
#include "ZOVSpecObject.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVIThread.h"
#include "ZOVMathBox.h"
#include "ZOVDynBoolean.h"
#include "ZOVIVogFunction.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVParmDictionary.h"

namespace pymrecipe {

namespace {

// ParseCheck fills this and RunCheck reads it. Each optional that is set, and each map or string
// that is not empty, asks for one comparison, so a key the recipe leaves out adds nothing to the
// line.
struct CheckParams {
  std::string feature;  // empty: the part (its main body) or the body
  std::string body;
  std::optional<double> volume;
  // Shared by the volume, the box, the feature values and the thread volume. The number a "qc"
  // function returns has its own fixed tolerance in QCResult.
  double tolerance = 1e-3;
  std::optional<int> faces;
  std::optional<bool> ok;  // "status": "ok" (true) or "failed" (false)
  // A "warning" lands here only for features whose kind has no text key "warning"; for the others
  // ParseCheck puts it in texts, where it is compared as text and may be empty.
  std::optional<std::string> diagnostic, warning;
  std::map<std::string, double> values;  // the feature's parameters by its step's keys
  std::map<std::string, std::string> texts;  // the same for texts ("warning" among them)
  std::optional<double> threadVolume;    // the union of the part's thread volumes
  std::optional<std::array<double, 6>> box;  // the result's bounding box (low, high), within the tolerance
  // A function of the quality-check package, evaluated on the feature (and on "feature2" or with
  // "arg" as the next argument), and the value it must give.
  std::string qc, feature2;
  // Kept as JSON because the function's description decides its type: ParseQC checks it against
  // that description and QCArguments converts it when the check runs.
  std::optional<json> arg;
  json expected;
};

// Whether the part's report holds the key's message (as the catalog gives it, or on one line) as a
// warning of the feature; oMessages: the feature's warnings.
bool HoldsWarning(PartSession& ioPart, const ZOVISpecObject_var& iFeature, const std::string& iKey,
                  std::vector<std::string>& oMessages) {
  ZOVIMfSynchroFailureReportMng_var report(ioPart.Container()->GetPart().get());
  // The catalog text may span several lines, so a second copy with blanks for the line breaks is
  // kept and a reported message may equal either one.
  std::string text = ZOVMsgCatalog::BuildMessage("ZOVPrtErrorMsg", iKey.c_str()).str(), oneLine = text;
  for (char& ch : oneLine)
    if (ch == '\n') ch = ' ';
  bool held = false;
  // Warnings are counted from 1. A null report or a null feature ends the loop before its first
  // pass, which leaves the warning not held and oMessages as it was.
  for (int i = 1; report && iFeature && i <= report->GetWarningCount(); ++i) {
    ZOVISpecObject_var feature;
    ZOVUnicodeString message;
    report->GetWarning(i, feature, message);
    // Two handles may stand for the same feature, so the native objects behind them are compared
    // and not the handles.
    if (ZOVSpecObject::NativeOf(feature.get()) != ZOVSpecObject::NativeOf(iFeature.get())) continue;
    // Collected whether or not it matches, so that RunCheck can show the first warning the feature
    // does have when the expected one is absent.
    oMessages.push_back(message.str());
    held = held || message.str() == text || message.str() == oneLine;
  }
  return held;
}

// The union of the thread volumes of the threads of the part that are up to date and active.
bool ThreadVolume(PartSession& ioPart, double& oVolume) {
  ZOVListPtrZOVBody bodies;
  // The lists passed to the boolean operator hold plain pointers; these handles keep the thread
  // bodies referenced until the union has been made and measured.
  std::vector<ZOVBody_var> held;
  for (const Entry& e : ioPart.Entries()) {
    ZOVIThread_var t(e.feature.get());
    // Entries that are no thread, failed, inactive or skipped add no volume; they do not make the
    // reading fail.
    if (!t || !e.ok || e.inactive || e.skipped) continue;
    ZOVBody_var b = t->CreateThreadBody();
    if (!b) continue;
    held.push_back(b);
    bodies.Append(b.get());
  }
  oVolume = 0.0;
  // A part without such threads reads as 0 and counts as read, so an expected "thread_volume" of 0
  // passes.
  if (bodies.Size() == 0) return true;
  // One union of all the volumes.
  ZOVListPtrZOVBody tools;
  // The first body is the operand and the rest are its tools: with three threads, bodies 2 and 3
  // are united into body 1. Being a union, it counts shared space once: two volumes of 10 that
  // overlap by 4 give 16, not 20.
  for (int i = 2; i <= bodies.Size(); ++i) tools.Append(bodies[i]);
  ZOVTry {
    if (bodies.Size() == 1) {
      // A single body has no tool to unite it with, so it is measured as it is.
      oVolume = ZOVDynMassProperties3D(bodies[1]).GetVolume();
      return true;
    }
    std::unique_ptr<ZOVDynBoolean> op(ZOVCreateDynBoolean(ioPart.Geometry(), nullptr, ZOVBooleanUnion, bodies[1], tools));
    if (!op) return false;
    op->Run();
    ZOVBody_var all(op->GetResult());
    if (!all) return false;
    oVolume = ZOVDynMassProperties3D(all.get()).GetVolume();
  }
  // An error becomes a failed reading, not an aborted recipe. RunCheck needs the returned false,
  // because the volume still shows as 0 and could otherwise match an expected 0.
  ZOVCatch(ZOVError, e) {
    e->Flush();
    return false;
  }
  ZOVEndTry;
  return true;
}

constexpr const char* kQCPackage = "PrtQCPackage";
constexpr const char* kQCLibrary = "ZOVPrtQCDictionary";

// The package's function of that name, its library declared first when needed; null when none.
ZOVIVogFunction_var QCFunction(const std::string& iName) {
  ZOVIVogTypeDictionary* dictionary = ZOVGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return NULL_var;
  // The package is asked for by one name and loaded by its library's name. Both ParseQC and
  // RunCheck come through here, so the load is skipped once the package is present.
  if (!dictionary->HasPackage(kQCPackage)) dictionary->LoadTypeLibrary(kQCLibrary);
  return dictionary->FindFunction(kQCPackage, iName);
}

// A null type reads as the unknown kind, which fits none of the JSON types ParseQC accepts, so a
// missing description is refused there instead of dereferenced.
int KindOf(const ZOVIVogType_var& iType) { return iType ? iType->GetTypeKind() : ZOVVogKindUnknown; }

// The "qc" keys: the function, its other arguments and the expected value, each of its type.
void ParseQC(ParseContext& ioContext, const StepReader& r, const json& v, CheckParams& c) {
  // Relies on ParseCheck having read "feature" before it calls this.
  if (c.feature.empty()) r.Fail("\"qc\" is evaluated on a \"feature\"");
  c.qc = r.Name(v["qc"], "\"qc\"");
  ZOVIVogFunction_var f = QCFunction(c.qc);
  if (!f) r.Fail("\"qc\": \"" + c.qc + "\" is no function of " + kQCPackage);
  if (!v.contains("value")) r.Fail("\"qc\" needs the \"value\" it must give");
  // Position of the last argument filled so far, counted from 1: "feature" is argument 1. With
  // "feature2" present "arg" is argument 3, without it argument 2.
  int position = 1;
  if (v.contains("feature2")) {
    c.feature2 = r.Name(v["feature2"], "\"feature2\"");
    if (!ioContext.Find(c.feature2)) r.Fail("unknown feature \"" + c.feature2 + "\"");
    ++position;
  }
  if (v.contains("arg")) {
    ++position;
    const json& a = v["arg"];
    ZOVIVogArgDesc_var desc = f->GetArgument(position);
    const int kind = desc ? KindOf(desc->GetType()) : ZOVVogKindUnknown;
    // The JSON type must suit the argument's declared kind, since QCArguments later reads the
    // value by that kind without testing it again.
    const bool fits = (kind == ZOVVogKindBoolean && a.is_boolean()) || (kind == ZOVVogKindString && a.is_string()) ||
                      ((kind == ZOVVogKindReal || kind == ZOVVogKindInteger) && a.is_number() &&
                       std::isfinite(a.get<double>()));
    if (!fits) r.Fail("\"arg\" is no value of argument " + std::to_string(position) + " of \"" + c.qc + "\"");
    c.arg = a;
  }
  const json& e = v["value"];
  const int kind = KindOf(f->GetReturnType());
  // The expected value follows the return type. For a feature, null means that none must be
  // returned; for a list, the value is the number of its objects, so a negative or fractional one
  // is refused.
  const bool fits = (kind == ZOVVogKindBoolean && e.is_boolean()) || (kind == ZOVVogKindString && e.is_string()) ||
                    ((kind == ZOVVogKindReal || kind == ZOVVogKindInteger) && e.is_number()) ||
                    (kind == ZOVVogKindFeature && (e.is_null() || e.is_string())) ||
                    (kind == ZOVVogKindList && e.is_number_unsigned());
  if (!fits)
    r.Fail("\"value\" of \"" + c.qc +
           "\" must be a boolean, a text, a number, a feature name (or null) or a count of objects as it returns");
  c.expected = e;
}

// The call's argument values: the features as Feature parameters, "arg" of its argument's type.
ZOVListValZOVBaseUnknown_var QCArguments(PartSession& ioPart, const CheckParams& c, ZOVIVogFunction* iFunction) {
  ZOVListValZOVBaseUnknown_var args;
  ZOVIVogParmFactory* factory = ZOVVogGlobalFunctions::GetVolatileFactory();
  auto feature = [&](const std::string& iName) {
    // A name that has no entry in the session is passed on as a null object, and the argument
    // keeps its place.
    const Entry* e = ioPart.Find(iName);
    args.Append(ZOVBaseUnknown_var(
        factory->CreateObjectParm(ZOVParmDictionary::FeatureType(), "Part", e ? e->feature.get() : nullptr).get()));
  };
  feature(c.feature);
  if (!c.feature2.empty()) feature(c.feature2);
  if (c.arg) {
    // The features already appended give the position of "arg": after one feature it is argument
    // 2, after two it is 3, the same count ParseQC made.
    ZOVIVogArgDesc_var desc = iFunction->GetArgument(args.Size() + 1);
    const int kind = desc ? KindOf(desc->GetType()) : ZOVVogKindUnknown;
    ZOVIVogParm_var p;
    if (kind == ZOVVogKindBoolean) p = factory->CreateBoolean("Part", c.arg->get<bool>() ? ZOVVog::True : ZOVVog::False);
    else if (kind == ZOVVogKindString) p = factory->CreateString("Part", c.arg->get<std::string>().c_str());
    else if (kind == ZOVVogKindInteger) p = factory->CreateInteger("Part", static_cast<int>(c.arg->get<double>()));
    else p = factory->CreateReal("Part", c.arg->get<double>());
    args.Append(ZOVBaseUnknown_var(p.get()));
  }
  return args;
}

// The function's result as text, and whether it is the expected value.
bool QCResult(PartSession& ioPart, const CheckParams& c, ZOVIVogParm* iResult, std::string& oShown) {
  // The kind comes from the result itself. Features and lists are read through their value object,
  // the other kinds through the parameter, which must first hold a value.
  const int kind = KindOf(iResult->GetKnowledgeType());
  if (kind == ZOVVogKindFeature || kind == ZOVVogKindList) {
    ZOVIVogValue_var value = iResult->GetValueObject();
    ZOVBaseUnknown_var object = value ? value->GetObject() : ZOVBaseUnknown_var();
    if (kind == ZOVVogKindList) {
      ZOVIVogList_var list(object.get());
      // A result that holds no list counts as 0 objects, so an expected count of 0 accepts it.
      const int size = list ? list->Size() : 0;
      oShown = std::to_string(size) + " objects";
      return size == c.expected.get<long long>();
    }
    ZOVISpecObject_var feature(object.get());
    oShown = feature ? feature->GetName().ConvertToChar() : "null";
    if (c.expected.is_null()) return !feature;
    // The expected name is looked up among the session's entries and the feature objects are
    // compared, so a returned feature that merely bears the same name does not pass.
    const Entry* e = ioPart.Find(c.expected.get<std::string>());
    return feature && e && e->feature && feature->IsEqual(e->feature.get());
  }
  if (!iResult->HasValue()) {
    oShown = "no value";
    return false;
  }
  oShown = iResult->Show().ConvertToChar();
  if (kind == ZOVVogKindString) {
    ZOVUnicodeString text;
    iResult->GetValueAsString(text);
    return text.str() == c.expected.get<std::string>();
  }
  // Booleans come out as numbers too, where anything but 0 is true.
  double number = 0;
  iResult->GetValue(number);
  if (kind == ZOVVogKindBoolean) return (number != 0) == c.expected.get<bool>();
  // The check's "tolerance" plays no part here: with 2.5 expected, 2.5000005 passes and 2.50001
  // fails, whatever the recipe gives.
  return std::fabs(number - c.expected.get<double>()) <= 1e-6;
}

// "box": [[xmin, ymin, zmin], [xmax, ymax, zmax]], the low corner at or below the high one.
std::array<double, 6> ReadBox(const StepReader& r, const json& j) {
  if (!j.is_array() || j.size() != 2) r.Fail("\"box\" must be [[xmin, ymin, zmin], [xmax, ymax, zmax]]");
  // The low corner fills places 0 to 2 and the high one 3 to 5, the layout CheckBox compares with.
  // Equal coordinates are allowed, so a flat box is accepted.
  std::array<double, 6> box;
  r.Numbers(j[0], 3, box.data(), "\"box\" low corner");
  r.Numbers(j[1], 3, box.data() + 3, "\"box\" high corner");
  for (int k = 0; k < 3; ++k)
    if (box[k] > box[k + 3]) r.Fail("\"box\": the low corner must not lie above the high one");
  return box;
}

// The box check's text and whether the result's box is the expected one within the tolerance.
bool CheckBox(const std::array<double, 6>& iExpected, double iTolerance, ZOVBody* iBody, std::string& ioLine) {
  // Stays empty when there is no body; an empty box is the sign below that nothing was measured.
  ZOVMathBox found;
  std::string why;
  if (iBody) {
    ZOVTry { iBody->GetBoundingBox(found); }
    ZOVCatch(ZOVError, err) {
      why = " (" + err->GetNLSMessage().str() + ")";
      // Emptied again, because the failed call may have left part of a box behind that would then
      // be compared.
      found = ZOVMathBox();
      err->Flush();
    }
    ZOVEndTry;
  }
  const double* e = iExpected.data();
  const std::string expected =
      Format("(expected [%.10g, %.10g, %.10g] [%.10g, %.10g, %.10g] +- %.10g)", e[0], e[1], e[2], e[3], e[4], e[5], iTolerance);
  if (found.IsEmpty()) {
    // Without a box the line shows a dash and, after an error, its reason. The check fails
    // whatever the tolerance.
    ioLine += " box -" + why + " " + expected;
    return false;
  }
  double f[6];
  found.GetLow().GetCoord(f);
  found.GetHigh().GetCoord(f + 3);
  ioLine += Format(" box [%.3f, %.3f, %.3f] [%.3f, %.3f, %.3f] ", f[0], f[1], f[2], f[3], f[4], f[5]) + expected;
  bool good = true;
  // Each coordinate is held to the tolerance by itself. The comparison uses the full values, while
  // the line shows three decimals: 10.0004 against 10 with a tolerance of 0.0001 prints as 10.000
  // and still fails.
  for (int k = 0; k < 6; ++k) good = good && std::fabs(f[k] - e[k]) <= iTolerance;
  return good;
}

// The order of reading matters: "feature" and "body" come first because "values", "warning",
// "thread_volume" and "qc" depend on them, and "tolerance" follows the keys it applies to.
void ParseCheck(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep) {
  CheckParams c;
  const json& v = j["check"];
  if (!v.is_object()) r.Fail("\"check\" must be an object");
  r.OnlyKeys(v, {"feature", "body", "volume", "tolerance", "faces", "status", "diagnostic", "values", "warning",
                 "thread_volume", "box", "qc", "value", "feature2", "arg"},
             "\"check\"");
  if (v.contains("feature") && v.contains("body")) r.Fail("a check reads a \"feature\" or a \"body\", not both");
  if (v.contains("body")) c.body = ioContext.Named(r, v["body"], "\"body\"", StepKind::kBody, "body");
  if (v.contains("feature")) {
    c.feature = r.Name(v["feature"], "\"feature\"");
    if (!ioContext.Find(c.feature)) r.Fail("unknown feature \"" + c.feature + "\"");
  }
  if (v.contains("values")) {
    const json& vals = v["values"];
    const ParseContext::Defined* defined = c.feature.empty() ? nullptr : ioContext.Find(c.feature);
    // Fail must not return: the lines below use the definition without testing it for null again.
    if (!defined) r.Fail("\"values\" are read of a \"feature\"");
    if (!vals.is_object() || vals.empty()) r.Fail("\"values\" must be an object of parameter names and numbers");
    for (auto it = vals.begin(); it != vals.end(); ++it) {
      // A text is taken only for a key the feature's kind lists among its text keys. Any other key
      // must be one of its value keys and hold a number.
      if (it.value().is_string() && defined->kind && defined->kind->textKeys.count(it.key())) {
        c.texts[it.key()] = it.value().get<std::string>();
        continue;
      }
      if (!defined->kind || !defined->kind->valueKeys.count(it.key()))
        r.Fail("\"values\": a " + std::string(defined->kind ? defined->kind->name : "?") + " has no value \"" +
               it.key() + "\"");
      c.values[it.key()] = r.Number(it.value(), "\"values\" \"" + it.key() + "\"");
    }
  }
  // For a kind with a text key "warning" the expected text is compared with what the feature
  // reports, and "" stands for no warning. For other kinds the branch further down takes the key
  // of a message in the part's report.
  if (v.contains("warning") && c.feature.size() && ioContext.Find(c.feature)->kind &&
      ioContext.Find(c.feature)->kind->textKeys.count("warning")) {
    const ParseContext::Defined* defined = c.feature.empty() ? nullptr : ioContext.Find(c.feature);
    if (!defined || !defined->kind || !defined->kind->textKeys.count("warning"))
      r.Fail("\"warning\" is read of a feature that reports warnings");
    const json& w = v["warning"];
    if (!w.is_string()) r.Fail("\"warning\" must be a key, or \"\" for none");
    c.texts["warning"] = w.get<std::string>();
  }
  if (v.contains("thread_volume")) {
    // The union runs over the threads of the whole part, so a feature or a body has no meaning
    // here.
    if (!c.feature.empty() || !c.body.empty()) r.Fail("\"thread_volume\" is read of the part");
    c.threadVolume = r.Number(v["thread_volume"], "\"thread_volume\"");
  }
  if (v.contains("volume")) c.volume = r.Number(v["volume"], "\"volume\"");
  if (v.contains("box")) c.box = ReadBox(r, v["box"]);
  if (v.contains("tolerance")) {
    if (!c.volume && c.values.empty() && !c.threadVolume && !c.box)
      r.Fail("\"tolerance\" goes with \"volume\", \"values\", \"thread_volume\" or \"box\"");
    c.tolerance = r.Number(v["tolerance"], "\"tolerance\"");
    if (c.tolerance < 0) r.Fail("\"tolerance\" must not be negative");
  }
  if (v.contains("faces")) {
    const json& f = v["faces"];
    // An unsigned number is compared as unsigned first: one above the range of long long would
    // change its value in the conversion. So 12 is accepted, while -1, 2.0 and INT_MAX + 1 are
    // refused.
    const bool fits = f.is_number_unsigned() ? f.get<unsigned long long>() <= INT_MAX
                                             : f.is_number_integer() && f.get<long long>() >= 0 &&
                                                   f.get<long long>() <= INT_MAX;
    if (!fits) r.Fail("\"faces\" must be a whole number from 0 to " + std::to_string(INT_MAX));
    c.faces = static_cast<int>(f.get<long long>());
  }
  if (v.contains("status")) {
    const json& st = v["status"];
    if (!st.is_string() || (st.get<std::string>() != "ok" && st.get<std::string>() != "failed"))
      r.Fail("\"status\" must be \"ok\" or \"failed\"");
    c.ok = st.get<std::string>() == "ok";
  }
  if (v.contains("diagnostic")) c.diagnostic = r.Name(v["diagnostic"], "\"diagnostic\"");
  // Skipped when the text branch above has already taken the warning, so it is not checked twice.
  if (v.contains("warning") && !c.texts.count("warning")) {
    c.warning = r.Name(v["warning"], "\"warning\"");
    if (c.feature.empty()) r.Fail("\"warning\" goes with \"feature\"");
  }
  if (v.contains("qc")) ParseQC(ioContext, r, v, c);
  else if (v.contains("value") || v.contains("feature2") || v.contains("arg"))
    r.Fail("\"value\", \"feature2\" and \"arg\" go with \"qc\"");
  if (!c.volume && !c.faces && !c.ok && !c.diagnostic && c.values.empty() && !c.warning && c.texts.empty() &&
      !c.threadVolume && !c.box && c.qc.empty())
    r.Fail("nothing to check: give volume, faces, status, diagnostic, values, warning, thread_volume, box or qc");
  ioStep.data = std::move(c);
}

// Gathers the result, its measures and the failure keys first, then runs each comparison asked
// for. A failed comparison does not stop the rest: the single line shows them all and passes only
// if each one does.
void RunCheck(PartSession& ioPart, RecipeRunner& ioRunner, const Step& iStep) {
  const CheckParams& c = DataOf<CheckParams>(iStep);
  std::string what = !c.feature.empty() ? c.feature : !c.body.empty() ? c.body : "part";
  bool hasBody = false, ok = true;
  double volume = 0;
  int faces = 0;
  std::vector<std::string> keys;
  std::string unmeasured;  // why the result could not be measured
  ZOVBody* result = nullptr;  // the result read, when a solid
  if (c.feature.empty()) {
    // The part's solid is its main body's.
    const std::string body = c.body.empty() ? std::string(kMainBody) : c.body;
    // CurrentResult fills this with the entry the body's result belongs to, which then does the
    // measuring.
    const Entry* owner = nullptr;
    if (ZOVBody* b = ioPart.CurrentResult(&owner, nullptr, &body)) {
      result = b;
      hasBody = owner->Measure(b, ioPart.Volumes(), volume, faces);
      unmeasured = owner->measureMessage;
    }
    // With neither a feature nor a body named, entries of every body count towards the status,
    // though the volume is the main body's: a failed feature in a second body makes the part
    // "failed" while its volume still reads.
    for (const Entry& e : ioPart.Entries()) {
      if (!c.body.empty() && e.body != c.body) continue;
      ok = ok && e.ok;
      if (!e.ok) keys.push_back(e.key);
    }
  } else {
    const Entry* e = ioPart.Find(c.feature);
    // The body of a failed feature is not read, and one that is no solid gives no result, so
    // volume, faces and box show a dash and fail.
    if (ZOVBody* b = e && e->ok ? PartSession::BodyOf(*e) : nullptr) {
      result = e->Solid() ? b : nullptr;
      hasBody = e->Solid() && e->Measure(b, ioPart.Volumes(), volume, faces);
      unmeasured = e->measureMessage;
    }
    // A feature without an entry counts as failed but has no key, so its diagnostic shows as a
    // dash.
    ok = e && e->ok;
    if (e && !e->ok) keys.push_back(e->key);
  }
  bool passed = true;
  std::string line = "check step " + std::to_string(iStep.index) + " " + what + ":";
  char buf[256];
  if (c.volume) {
    const bool good = hasBody && std::fabs(volume - *c.volume) <= c.tolerance;
    if (hasBody)
      std::snprintf(buf, sizeof buf, " volume %.3f (expected %.10g +- %.10g)", volume, *c.volume, c.tolerance);
    else
      std::snprintf(buf, sizeof buf, " volume - (expected %.10g +- %.10g)", *c.volume, c.tolerance);
    line += buf;
    passed = passed && good;
  }
  // CheckBox stands before "passed" so that it runs, and adds its text to the line, even after an
  // earlier comparison has failed.
  if (c.box) passed = CheckBox(*c.box, c.tolerance, result, line) && passed;
  if (c.faces) {
    std::snprintf(buf, sizeof buf, " faces %s (expected %d)", hasBody ? std::to_string(faces).c_str() : "-", *c.faces);
    line += buf;
    passed = passed && hasBody && faces == *c.faces;
  }
  if (c.ok) {
    line += std::string(" status ") + (ok ? "ok" : "failed") + " (expected " + (*c.ok ? "ok" : "failed") + ")";
    passed = passed && ok == *c.ok;
  }
  if (c.diagnostic) {
    // The failing entries' keys are shown joined by commas, and one equal to the expected key is
    // enough. With no failed entry there is no key, so the comparison fails.
    std::string found;
    for (const std::string& k : keys) found += (found.empty() ? "" : ",") + k;
    line += " diagnostic " + (found.empty() ? std::string("-") : found) + " (expected " + *c.diagnostic + ")";
    bool match = false;
    for (const std::string& k : keys) match = match || k == *c.diagnostic;
    passed = passed && match;
  }
  const Entry* entry = c.feature.empty() ? nullptr : ioPart.Find(c.feature);
  for (const auto& value : c.values) {
    double found = 0;
    // Each link is tested before the next is used. A parameter that cannot be read shows as a dash
    // and fails, even when 0 is expected.
    const bool read = entry && entry->feature && entry->kind && entry->kind->readValue &&
                      entry->kind->readValue(*entry, value.first, found);
    // Values are compared within the tolerance (a micrometre unless given).
    const double tol = c.tolerance;
    if (read)
      std::snprintf(buf, sizeof buf, " %s %.6g (expected %.10g)", value.first.c_str(), found, value.second);
    else
      std::snprintf(buf, sizeof buf, " %s - (expected %.10g)", value.first.c_str(), value.second);
    line += buf;
    passed = passed && read && std::fabs(found - value.second) <= tol;
  }
  if (c.warning) {
    std::vector<std::string> messages;
    const Entry* e = ioPart.Find(c.feature);
    const bool held = e && HoldsWarning(ioPart, e->feature, *c.warning, messages);
    // Shows the key when it is held, otherwise the feature's first warning in quotes, or a dash
    // when it has none.
    line += " warning " + (held ? *c.warning : messages.empty() ? std::string("-") : "\"" + messages[0] + "\"") +
            " (expected " + *c.warning + ")";
    passed = passed && held;
  }
  for (const auto& text : c.texts) {
    std::string found;
    const bool read = entry && entry->feature && entry->kind && entry->kind->readText &&
                      entry->kind->readText(*entry, text.first, found);
    line += " " + text.first + " " + (read ? "\"" + found + "\"" : std::string("-")) + " (expected \"" + text.second + "\")";
    // An expected "" passes only when the text was read and is empty; a text that could not be
    // read fails.
    passed = passed && read && found == text.second;
  }
  if (c.threadVolume) {
    double found = 0;
    const bool read = ThreadVolume(ioPart, found);
    const double tol = c.tolerance;
    std::snprintf(buf, sizeof buf, " thread volume %.3f (expected %.10g)", found, *c.threadVolume);
    line += buf;
    passed = passed && read && std::fabs(found - *c.threadVolume) <= tol;
  }
  if (!c.qc.empty()) {
    ZOVIVogTypeDictionary* dictionary = ZOVGlobalFunctions::GetTypeDictionary();
    ZOVIVogFunction_var f = QCFunction(c.qc);
    ZOVIVogParm_var result;
    std::string shown = "-";
    bool good = false;
    // The function is tested before its arguments are built, since QCArguments asks it for the
    // type of "arg". If the call fails or gives no result, the line keeps the dash and the check
    // fails.
    if (f && dictionary &&
        SUCCEEDED(dictionary->Evaluate(kQCPackage, c.qc.c_str(), QCArguments(ioPart, c, f), result)) && result)
      good = QCResult(ioPart, c, result, shown);
    line += " " + c.qc + " " + shown + " (expected " + c.expected.dump() + ")";
    passed = passed && good;
  }
  // Only explains a dash above; it does not change whether the check passes.
  if (!unmeasured.empty()) line += " (" + unmeasured + ")";
  line += passed ? ": ok" : ": FAILED";
  ioRunner.AddCheckLine(line, passed);
}

}  // namespace

// The key list is empty because the check's keys sit inside its own object, where ParseCheck
// refuses unknown ones. The step defines no name, so later steps cannot refer to it.
extern const StepKind kCheckStep{"check", {}, &ParseCheck, &RunCheck};

}  // namespace pymrecipe
