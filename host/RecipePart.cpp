// Replaying a recipe on a part: each step by its kind's row (sketches through the platform's
// sketcher, every feature through the library's factory and its feature interfaces), updates
// through the features' own update. Nothing here builds geometry.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <optional>

#include "RecipeSteps.h"
#include "ZOVBRepDecode.h"
#include "ZOVDynBoolean.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoExport.h"
#include "ZOVGeoFactory.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIUpdateError.h"
#include "ZOVJubQelLevelServices.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSpecObject.h"
#include "ZOVTopology.h"

namespace pymrecipe {

std::string Format(const char* iFormat, ...) {
  char buf[256];
  va_list args;
  va_start(args, iFormat);
  std::vsnprintf(buf, sizeof buf, iFormat, args);
  va_end(args);
  return buf;
}
std::string PointText(const ZOVMathPoint& p) { return Format("(%g, %g, %g)", p.GetX(), p.GetY(), p.GetZ()); }

namespace {

// The text a caught error tells: an update error's diagnostic, else the catalog message.
std::string MessageOf(ZOVError* iError) {
  if (auto* u = dynamic_cast<ZOVMfErrUpdate*>(iError)) return u->GetDiagnostic().str();
  return iError->GetNLSMessage().str();
}

ZOVMfErrUpdate* CarriedError(const ZOVISpecObject_var& iFeature) {
  ZOVIUpdateError_var carried(iFeature.get());
  return carried ? carried->GetUpdateError() : nullptr;
}

ZOVBody* BodyOut(const ZOVISpecObject_var& iFeature) {
  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  if (!inOut) return nullptr;
  ZOVBaseUnknown_var body = inOut->GetBodyOutOnCurrentContext();
  return dynamic_cast<ZOVBody*>(body.get());
}

// What feature lines and checks tell of a solid.
void Measure(ZOVBody* iBody, ZOVDynVolumeByFaces& iVolumes, double& oVolume, int& oFaces) {
  oVolume = iVolumes.GetVolume(iBody);
  oFaces = iBody->GetNbCells(2);
}

// Writes the part's solid iBody with iExport (an exporter of ZOVGeoExport.h, given the body and the
// message it fills); false with the reason when there is no solid or the exporter fails.
template <class Export>
bool WriteBody(ZOVBody* iBody, std::string& oReason, Export iExport) {
  if (!iBody) {
    oReason = "the part has no solid";
    return false;
  }
  ZOVUnicodeString message;
  if (SUCCEEDED(iExport(iBody, &message))) return true;
  oReason = message.str();
  return false;
}

}  // namespace

bool Entry::Solid() const { return kind->role == StepKind::kFeature; }

bool Entry::Measure(ZOVBody* iBody, ZOVDynVolumeByFaces& iVolumes, double& oVolume, int& oFaces) const {
  if (measured.get() != iBody) {
    measureKey.clear();
    measureMessage.clear();
    ZOVTry { pymrecipe::Measure(iBody, iVolumes, volume, faces); }
    ZOVCatch(ZOVError, err) {
      measureKey = err->GetNLSMessageId();
      measureMessage = "its result cannot be measured: " + err->GetNLSMessage().str();
      err->Flush();
    }
    ZOVEndTry;
    measured = iBody;
  }
  oVolume = volume;
  oFaces = faces;
  return measureKey.empty();
}

// ---------------------------------------------------------------------------------------------
// The part session

PartSession::PartSession(const std::string& iPartName) {
  _container = ZOVMfPrtContainer::CreatePartContainer(iPartName.c_str());
  _geometry = ZOVGeoFactory::Create();
  _container->SetGeometricContainer(_geometry);
  ZOVIContainer* container = static_cast<ZOVIContainer*>(_container);
  _factory = ZOVIPrtFactory_var(container);
  _sketches = ZOVISketchFactory_var(container);
  _currentBody = kMainBody;
  if (ZOVIPrtPart_var part = Part()) _bodies[kMainBody] = part->GetMainTool();
}

ZOVIPrtPart_var PartSession::Part() { return ZOVIPrtPart_var(_container->GetPart().get()); }

PartSession::~PartSession() {
  _entries.clear();
  _datums.clear();
  _bodies.clear();
  _factory = NULL_var;
  _sketches = NULL_var;
  _container->Close();
  _container->Release();
  _volumes.reset();
  _geometry->Release();
}

void PartSession::UpdateAll() {
  for (Entry& e : _entries)
    if (!e.feature || e.skipped || !e.ok || !e.setKey.empty() || !e.feature->IsUpToDate(NULL_var)) Update(e);
}

const Entry* PartSession::Find(const std::string& iName) const {
  for (const Entry& e : _entries)
    if (e.name == iName) return &e;
  return nullptr;
}

Entry& PartSession::Add(const Step& iStep, const std::string& iName) {
  // Names stay taken: the copies an explosion made are known by the names the library gave them.
  if (const Entry* held = iName == iStep.name ? Find(iName) : nullptr; held && held->copyOf)
    Fail(iStep, "the name \"" + iName + "\" is taken by a copy that the explode step " +
                    std::to_string(held->copyOf) + " made");
  Entry e;
  e.name = iName;
  e.kind = iStep.kind;
  e.body = _currentBody;
  _entries.push_back(e);
  return _entries.back();
}

namespace {

// The position of the feature among the body's features (from 1), 0 when the body does not hold it.
int PositionInBody(const ZOVListValZOVISpecObject_var& iFeatures, const ZOVISpecObject_var& iFeature) {
  ZOVSpecObject* native = ZOVSpecObject::NativeOf(iFeature.get());
  for (int k = 1; native && k <= iFeatures.Size(); ++k)
    if (ZOVSpecObject::NativeOf(iFeatures[k].get()) == native) return k;
  return 0;
}

}  // namespace

ZOVBody* PartSession::CurrentResult(const Entry** oFeature, const Entry* iBefore, const std::string* iBody) const {
  const std::string& body = iBody ? *iBody : _currentBody;
  auto end = _entries.end();
  for (auto it = _entries.begin(); it != _entries.end(); ++it)
    if (&*it == iBefore) end = it;
  const Entry* last = nullptr;
  ZOVBody* result = nullptr;
  for (auto it = std::make_reverse_iterator(end); it != _entries.rend() && !last; ++it)
    if (it->Solid() && it->body == body && it->feature && it->ok)
      if ((result = BodyOut(it->feature))) last = &*it;
  // The body's order, where it holds that feature: a feature placed before others (a tessellated
  // copy) does not end the body, whatever the order of the steps.
  auto tool = _bodies.find(body);
  ZOVIMechanicalTool_var mechanical(tool != _bodies.end() ? tool->second.get() : nullptr);
  ZOVListValZOVISpecObject_var features;
  if (last && mechanical && SUCCEEDED(mechanical->ListFeatures(features))) {
    int position = PositionInBody(features, last->feature);
    for (auto it = _entries.begin(); position && it != end; ++it) {
      if (!it->Solid() || it->body != body || !it->feature || !it->ok) continue;
      const int at = PositionInBody(features, it->feature);
      ZOVBody* b = at > position ? BodyOut(it->feature) : nullptr;
      if (b) {
        position = at;
        last = &*it;
        result = b;
      }
    }
  }
  if (oFeature && last) *oFeature = last;
  return result;
}

ZOVISpecObject_var PartSession::DatumPlane(const Step& iStep, const PlaneRef& iFrame, const std::string& iWhat) {
  ZOVISketch_var datum = _sketches ? _sketches->CreateSketch(iFrame.origin, iFrame.h, iFrame.v, 1) : ZOVISketch_var();
  ZOVISpecObject_var element;
  if (!datum || FAILED(datum->GetPlaneElement(element)) || !element) Fail(iStep, iWhat + ": the sketcher made no plane");
  KeepDatum(datum);
  return element;
}

bool PartSession::FailsForWantOfASolid(const Step& iStep, std::initializer_list<std::optional<PlaneRef>> iPlanes) {
  bool selects = false;
  for (const std::optional<PlaneRef>& p : iPlanes) selects = selects || (p && p->kind == PlaneRef::kFace);
  const Entry* failed = selects && !CurrentResult() ? LastFailedSolid() : nullptr;
  if (!failed) return false;
  Entry& e = Add(iStep, iStep.name);
  Failed(e, failed->key, failed->message);
  e.upstream = failed->upstream.empty() ? failed->name : failed->upstream;
  return true;
}

const Entry* PartSession::LastFailedSolid() const {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (it->Solid() && !it->ok) return &*it;
  return nullptr;
}

ZOVBody* PartSession::BodyOf(const Entry& iEntry) { return iEntry.feature ? BodyOut(iEntry.feature) : nullptr; }

void PartSession::Fail(const Step& iStep, const std::string& iMessage) {
  throw RecipeError{iStep.index, iStep.KindName(), iMessage};
}

void PartSession::Failed(Entry& e, const std::string& iKey, const std::string& iMessage) {
  e.ok = false;
  e.key = iKey;
  e.message = iMessage;
}

void PartSession::SettingFailed(Entry& e, const std::string& iKey, const std::string& iMessage) {
  e.setKey = iKey;
  e.setMessage = iMessage;
}

void PartSession::SettingFailed(Entry& e, ZOVError* iError) {
  SettingFailed(e, iError->GetNLSMessageId(), MessageOf(iError));
  iError->Flush();
}

void PartSession::CreationFailed(Entry& e, ZOVError* iError) {
  Failed(e, iError->GetNLSMessageId(), MessageOf(iError));
  iError->Flush();
}

bool PartSession::Refused(Entry& e, HRESULT iStatus, const char* iParameter, std::optional<double> iValue) {
  if (SUCCEEDED(iStatus)) return false;
  if (e.setKey.empty())
    SettingFailed(e, "ValueRefused",
                  std::string("the feature refused ") +
                      (iValue ? Format("the value %g of \"%s\"", *iValue, iParameter) : Format("\"%s\"", iParameter)));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Selections

// The cell of that dimension of the current result (of the result before iBefore) nearest the
// point, within the selection tolerance, and a reference to it.
ZOVCell* PartSession::SelectCell(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat, int iDimension,
                                 const Entry* iBefore, const std::string* iBody, ZOVISpecObject_var& oReference) {
  const char* noun = iDimension == 0 ? "vertex" : iDimension == 1 ? "edge" : "face";
  const Entry* owner = nullptr;
  ZOVBody* body = CurrentResult(&owner, iBefore, iBody);
  const std::string what = iWhat + " " + PointText(iPoint);
  if (!body) Fail(iStep, what + ": the part has no solid yet to select " + (iDimension == 1 ? "an " : "a ") + noun + " on");
  double distance = 0;
  ZOVCell* cell = ZOVMfFindNearestCell(body, iPoint, iDimension, &distance);
  if (!cell) Fail(iStep, what + ": the result of " + owner->name + " has no " + noun);
  if (distance > kSelectionTolerance)
    Fail(iStep, what + " is far from every " + noun + " of the result of " + owner->name +
                    Format(": %g from the nearest, more than %g", distance, kSelectionTolerance));
  oReference = ZOVMfCreateBRepNearPoint(owner->feature.get(), iPoint, iDimension);
  if (!oReference) Fail(iStep, what + ": the result of " + owner->name + " cannot be referenced");
  return cell;
}

ZOVISpecObject_var PartSession::SelectEdge(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat,
                                           const Entry* iBefore) {
  ZOVISpecObject_var reference;
  SelectCell(iStep, iPoint, iWhat, 1, iBefore, nullptr, reference);
  return reference;
}

ZOVISpecObject_var PartSession::LimitElement(const Step& iStep, const PlaneRef& iPlane, bool iPlanar,
                                             const std::string& iWhat, const Entry* iBefore) {
  if (iPlane.kind == PlaneRef::kFace) {
    FaceSelection sel = SelectFace(iStep, iPlane.point, iWhat + " face point", iBefore);
    if (iPlanar && !sel.planar)
      Fail(iStep, iWhat + ": the face nearest " + PointText(iPlane.point) + " is not planar (the limit is up_to_plane)");
    return sel.reference;
  }
  return DatumPlane(iStep, iPlane, iWhat);
}

ZOVISpecObject_var PartSession::PlaneElement(const Step& iStep, const PlaneRef& iPlane, const std::string& iWhat,
                                             const Entry* iBefore) {
  if (iPlane.kind == PlaneRef::kFace) {
    FaceSelection sel = SelectFace(iStep, iPlane.point, iWhat + " face point", iBefore);
    if (!sel.planar) Fail(iStep, iWhat + ": the face nearest " + PointText(iPlane.point) + " is not planar");
    return sel.reference;
  }
  return DatumPlane(iStep, iPlane, iWhat);
}

ZOVISpecObject_var PartSession::SelectVertex(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat,
                                             const Entry* iBefore) {
  ZOVISpecObject_var reference;
  SelectCell(iStep, iPoint, iWhat, 0, iBefore, nullptr, reference);
  return reference;
}

ZOVISpecObject_var PartSession::SelectElement(const Step& iStep, const ElementRef& iElement, const std::string& iKey) {
  if (iElement.face) return SelectFace(iStep, *iElement.face, "\"" + iKey + "\" face point").reference;
  const Entry* named = Find(iElement.name);
  return named ? named->feature : ZOVISpecObject_var();
}

std::vector<ZOVISpecObject_var> PartSession::SelectFaces(const Step& iStep, const std::vector<ZOVMathPoint>& iPoints,
                                                         const std::string& iKey, const Entry* iBefore) {
  std::vector<ZOVISpecObject_var> faces;
  for (size_t i = 0; i < iPoints.size(); ++i)
    faces.push_back(
        SelectFace(iStep, iPoints[i], "\"" + iKey + "\" element " + std::to_string(i + 1) + " face point", iBefore).reference);
  return faces;
}

PartSession::FaceSelection PartSession::SelectFace(const Step& iStep, const ZOVMathPoint& iPoint,
                                                   const std::string& iWhat, const Entry* iBefore,
                                                   const std::string* iBody) {
  FaceSelection sel;
  auto* face = dynamic_cast<ZOVFace*>(SelectCell(iStep, iPoint, iWhat, 2, iBefore, iBody, sel.reference));
  if (!face) Fail(iStep, iWhat + " " + PointText(iPoint) + ": the nearest cell is no face");
  sel.face = face;
  if (dynamic_cast<ZOVPlane*>(face->GetSurface())) {
    ZOVMathPoint inner;
    ZOVSurParam param;
    if (SUCCEEDED(face->GetInnerPoint(inner, &param))) {
      sel.planar = true;
      sel.normal = face->EvalNormal(param, 1);
    }
  }
  return sel;
}

// ---------------------------------------------------------------------------------------------
// Changes and updates

// Updates the feature. A solid feature that fails in its own build is then deactivated, so that
// the features after it build on the shape before it (what the host's update does when the user
// skips a failing feature); it is active again for its next update, which tries it anew.
void PartSession::Update(Entry& e) {
  if (!e.feature) return;
  ZOVIMechanicalProperties_var activity(e.feature.get());
  if (e.skipped && !e.inactive && activity) activity->Activate();
  e.skipped = false;
  e.ok = true;
  e.key.clear();
  e.message.clear();
  e.upstream.clear();
  bool own = false;
  try {
    e.feature->Update(NULL_var);
  } catch (ZOVError* err) {
    Failed(e, err->GetNLSMessageId(), MessageOf(err));
    // An error carried by an earlier feature stopped this one before its own build.
    own = CarriedError(e.feature) == err;
    if (!own)
      for (const Entry& other : _entries)
        if (&other != &e && other.feature && CarriedError(other.feature) == err) e.upstream = other.name;
    err->Flush();
  } catch (const std::exception& x) {
    Failed(e, "InternalError", x.what());
  }
  // A failure while setting comes first: a build failure after it follows from it.
  if (!e.setKey.empty()) Failed(e, e.setKey, e.setMessage);
  if (!own || !e.Solid() || !activity || FAILED(activity->Deactivate())) return;
  e.skipped = true;
  try {
    e.feature->Update(NULL_var);
  } catch (ZOVError* err) {
    err->Flush();  // still reported by its first failure
  }
}

void PartSession::SetActive(Entry& e, bool iActive) {
  ZOVIMechanicalProperties_var activity(e.feature.get());
  if (!activity) {
    SettingFailed(e, "NoInterface", "the feature answers no ZOVIMechanicalProperties");
    return;
  }
  if (Refused(e, iActive ? activity->Activate() : activity->Deactivate(), "active")) return;
  e.inactive = !iActive;
  e.skipped = false;
}

// ---------------------------------------------------------------------------------------------
// The runner

RecipeRunner::RecipeRunner(const Recipe& iRecipe) : _recipe(iRecipe), _part(new PartSession(iRecipe.part)) {}
RecipeRunner::~RecipeRunner() {
  delete _part;
  for (auto it = _switchesBefore.rbegin(); it != _switchesBefore.rend(); ++it) ZOVSetPrtSwitch(it->first.c_str(), it->second);
  if (_compatibleBefore >= 0) ZOVJubQelLevelServices::SetCompatibleWithJubQelWyx(_compatibleBefore);
}

void RecipeRunner::Run() {
  if (!_part->HasFactory())
    throw RecipeError{0, "", "the loaded feature library offers no feature factory (ZOVIPrtFactory) on the part"};
  if (!_part->HasSketcher()) throw RecipeError{0, "", "the platform offers no sketcher on the part"};
  for (const auto& w : _recipe.switches) {
    _switchesBefore.emplace_back(w.first, ZOVPrtSwitch(w.first.c_str()));
    ZOVSetPrtSwitch(w.first.c_str(), w.second);
  }
  if (_recipe.jubqelWyxCompatible >= 0) {
    _compatibleBefore = ZOVJubQelLevelServices::IsCompatibleWithJubQelWyx();
    ZOVJubQelLevelServices::SetCompatibleWithJubQelWyx(_recipe.jubqelWyxCompatible);
  }
  // Results left for the end of the steps; any doubt replays the recipe on a new part.
  bool left = false;
  ZOVDynBoolean::SetResultsLeft(1);
  try {
    left = RunSteps(true);
  } catch (const RecipeError&) {
  } catch (const std::exception&) {
  }
  ZOVDynBoolean::SetResultsLeft(0);
  if (left) return;
  delete _part;
  _part = nullptr;
  _checks.clear();
  _part = new PartSession(_recipe.part);
  RunSteps(false);
}

bool RecipeRunner::RunSteps(bool iLeft) {
  for (const Step& s : _recipe.steps) {
    // An error of the platform that a step's own handling let through stops the run on its line.
    std::optional<std::string> why;
    ZOVTry { s.kind->run(*_part, *this, s); }
    ZOVCatch(ZOVError, err) {
      why = err->GetNLSMessage().str();
      err->Flush();
    }
    ZOVEndTry;
    if (why) throw RecipeError{s.index, s.KindName(), "the modeller failed: " + *why};
  }
  _part->UpdateAll();
  if (!iLeft) return true;
  // A feature that failed: its failure might be another's on the road one by one.
  for (const Entry& e : _part->Entries())
    if (!e.ok) return false;
  bool made = true;
  ZOVTry { ZOVDynBoolean::MakeResultsLeft(); }
  ZOVCatch(ZOVError, err) {
    made = false;
    err->Flush();
  }
  ZOVEndTry;
  return made && LeftLinesHold();
}

namespace {

// Whether a volume printed with three decimals may print otherwise when it differs by iBound.
bool NearRounding(double iVolume, double iBound) {
  const double thousandths = iVolume * 1000.0;
  return std::fabs(thousandths - std::floor(thousandths) - 0.5) <= (iBound + 1e-9) * 1000.0 + 1e-6;
}

}  // namespace

// The lines of results left for the end are those the road one by one gives: every feature ok, a
// result made by a raise measured away from a rounding boundary, a result not made measured by the
// raise's shares unless its volume lies near one (it is then made and measured).
bool RecipeRunner::LeftLinesHold() {
  // The results not made since the last one made: made first to last before a result that must be
  // made (each on the one before, instead of a chain of makes within makes).
  std::vector<std::pair<const Entry*, ZOVBody*>> notMade;
  double direct = 0;
  int faces = 0;
  for (const Entry& e : _part->Entries()) {
    if (!e.ok) return false;
    ZOVBody* b = e.Solid() ? PartSession::BodyOf(e) : nullptr;
    double volume = 0, bound = 0;
    const int kind = b ? ZOVDynBoolean::GetRaisedMeasures(b, volume, faces, bound) : 0;
    if (!kind) continue;
    if (kind == 1 && !NearRounding(volume, bound)) {
      notMade.emplace_back(&e, b);
      continue;
    }
    if (kind == 1) {
      for (const auto& [before, body] : notMade)
        if (!before->Measure(body, _part->Volumes(), direct, faces)) return false;
      notMade.clear();
    }
    // Measured as its line will be (the line keeps the measure).
    if (!e.Measure(b, _part->Volumes(), direct, faces) || (kind == 2 && NearRounding(direct, bound))) return false;
  }
  return true;
}

std::vector<FeatureReport> RecipeRunner::Report() const {
  std::vector<FeatureReport> lines;
  for (const Entry& e : _part->Entries()) {
    FeatureReport r;
    r.name = e.name;
    r.type = e.feature ? e.feature->GetType().str() : std::string(e.kind->name);
    r.ok = e.ok;
    r.key = e.key;
    r.message = e.message;
    r.failedUpstream = e.upstream;
    // A failed feature has no result of its own (a skipped one passes on the shape before it).
    if (ZOVBody* b = e.Solid() && e.ok ? PartSession::BodyOf(e) : nullptr) {
      // A result of a raised run not made yet: what it will measure, away from a rounding boundary.
      double bound = 0;
      if (ZOVDynBoolean::GetRaisedMeasures(b, r.volume, r.faces, bound) == 1 && !NearRounding(r.volume, bound)) {
        r.hasBody = true;
        lines.push_back(r);
        continue;
      }
      r.hasBody = e.Measure(b, _part->Volumes(), r.volume, r.faces);
      if (!r.hasBody) {
        r.ok = false;
        r.key = e.measureKey;
        r.message = e.measureMessage;
      }
    }
    lines.push_back(r);
  }
  return lines;
}

bool RecipeRunner::WriteSTEP(const std::string& iPath, std::string& oReason) const {
  const std::string main = kMainBody;
  return WriteBody(_part->CurrentResult(nullptr, nullptr, &main), oReason, [&](ZOVBody* iBody, ZOVUnicodeString* oMessage) {
    return ZOVExportBodyToSTEP(iBody, iPath.c_str(), oMessage);
  });
}

bool RecipeRunner::WriteSTL(const std::string& iPath, std::string& oReason) const {
  const std::string main = kMainBody;
  return WriteBody(_part->CurrentResult(nullptr, nullptr, &main), oReason, [&](ZOVBody* iBody, ZOVUnicodeString* oMessage) {
    return ZOVExportBodyToSTL(iBody, iPath.c_str(), 0.0, 0, oMessage);
  });
}

}  // namespace pymrecipe
