// Replaying a recipe on a part: sketches through the platform's sketcher, every feature through
// the library's factory (ZOVIPrtFactory on the part's container) and its feature interfaces,
// updates through the features' own update. Nothing here builds geometry.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <exception>

#include "Recipe.h"
#include "ZOVBRepDecode.h"
#include "ZOVDynMassProperties3D.h"
#include "ZOVGeoExport.h"
#include "ZOVGeoFactory.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMultiPad.h"
#include "ZOVIMultiPocket.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrtExtrusionDomain.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtLimit.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVIUpdateError.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVTopology.h"

namespace pymrecipe {

namespace {

std::string Format(const char* iFormat, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* iFormat, ...) {
  char buf[256];
  va_list args;
  va_start(args, iFormat);
  std::vsnprintf(buf, sizeof buf, iFormat, args);
  va_end(args);
  return buf;
}
std::string PointText(const ZOVMathPoint& p) { return Format("(%g, %g, %g)", p.GetX(), p.GetY(), p.GetZ()); }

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
void Measure(ZOVBody* iBody, double& oVolume, int& oFaces) {
  oVolume = ZOVDynMassProperties3D(iBody).GetVolume();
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

// A sketch or feature the recipe made, and what its last update or setting told.
struct Entry {
  std::string name, kind;
  ZOVISpecObject_var feature;  // null when the factory made nothing
  bool ok = true;
  std::string key, message, upstream;
  std::string setKey, setMessage;  // a failure while its parameters were set
  bool reversed = false;           // the side the recipe asked for ("reverse")
  bool skipped = false;            // deactivated by the host after a failure of its own
  bool Solid() const { return kind != "sketch"; }
  // The volume and faces of a result, measured once per result body (held, so never another one).
  void Measure(ZOVBody* iBody, double& oVolume, int& oFaces) const {
    if (measured.get() != iBody) {
      pymrecipe::Measure(iBody, volume, faces);
      measured = iBody;
    }
    oVolume = volume;
    oFaces = faces;
  }
  mutable ZOVBaseUnknown_var measured;
  mutable double volume = 0;
  mutable int faces = 0;
};

// The part being built and the recipe's names for what it holds.
class PartSession {
 public:
  explicit PartSession(const std::string& iPartName) {
    _container = ZOVMfPrtContainer::CreatePartContainer(iPartName.c_str());
    _geometry = ZOVGeoFactory::Create();
    _container->SetGeometricContainer(_geometry);
    ZOVIContainer* container = static_cast<ZOVIContainer*>(_container);
    _factory = ZOVIPrtFactory_var(container);
    _sketches = ZOVISketchFactory_var(container);
  }
  ~PartSession() {
    _entries.clear();
    _datums.clear();
    _factory = NULL_var;
    _sketches = NULL_var;
    _container->Close();
    _container->Release();
    _geometry->Release();
  }
  PartSession(const PartSession&) = delete;
  PartSession& operator=(const PartSession&) = delete;

  bool HasFactory() const { return _factory != NULL_var; }
  bool HasSketcher() const { return _sketches != NULL_var; }

  void CreateSketch(const Step& iStep);
  void CreatePrism(const Step& iStep);
  void CreateMulti(const Step& iStep);
  void Set(const Step& iStep);
  // Updates what is out of date; a feature up to date and ok keeps its line as it is.
  void UpdateAll() {
    for (Entry& e : _entries)
      if (!e.feature || e.skipped || !e.ok || !e.setKey.empty() || !e.feature->IsUpToDate(NULL_var)) Update(e);
  }

  const std::deque<Entry>& Entries() const { return _entries; }
  const Entry* Find(const std::string& iName) const {
    for (const Entry& e : _entries)
      if (e.name == iName) return &e;
    return nullptr;
  }
  // The part's current solid: the result of the last feature that is up to date (before iBefore
  // when given), or null.
  ZOVBody* CurrentResult(const Entry** oFeature = nullptr, const Entry* iBefore = nullptr) const {
    auto end = _entries.end();
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
      if (&*it == iBefore) end = it;
    for (auto it = std::make_reverse_iterator(end); it != _entries.rend(); ++it)
      if (it->Solid() && it->feature && it->ok)
        if (ZOVBody* b = BodyOut(it->feature)) {
          if (oFeature) *oFeature = &*it;
          return b;
        }
    return nullptr;
  }
  static ZOVBody* BodyOf(const Entry& iEntry) { return iEntry.feature ? BodyOut(iEntry.feature) : nullptr; }

 private:
  struct FaceSelection {
    ZOVISpecObject_var reference;
    bool planar = false;
    ZOVMathDirection normal;  // outward, when planar
  };
  [[noreturn]] static void Fail(const Step& iStep, const std::string& iMessage) {
    throw RecipeError{iStep.index, iStep.kind, iMessage};
  }
  Entry& Add(const Step& iStep, const std::string& iName) {
    Entry e;
    e.name = iName;
    e.kind = iStep.kind;
    _entries.push_back(e);
    return _entries.back();
  }
  Entry* FindEntry(const std::string& iName) { return const_cast<Entry*>(Find(iName)); }
  static void Failed(Entry& e, const std::string& iKey, const std::string& iMessage) {
    e.ok = false;
    e.key = iKey;
    e.message = iMessage;
  }
  // A failure while the parameters were set, told by the feature's next update.
  static void SettingFailed(Entry& e, const std::string& iKey, const std::string& iMessage) {
    e.setKey = iKey;
    e.setMessage = iMessage;
  }
  // The same for a caught error, which is flushed.
  static void SettingFailed(Entry& e, ZOVError* iError) {
    SettingFailed(e, iError->GetNLSMessageId(), MessageOf(iError));
    iError->Flush();
  }
  // Makes the step's feature on iProfile with iMake (a factory creation, given the sketch) and names
  // it; false, with the failure recorded, when the sketch or the feature was not made.
  template <class Make>
  bool MakeFeature(Entry& e, const Step& iStep, const Entry* iProfile, const char* iWhat, Make iMake);

  // A face of the current result (of the result before iBefore) near a point, as a reference.
  FaceSelection SelectFace(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat,
                           const Entry* iBefore = nullptr);
  // The element of limit iLimit (0 the first, 1 the second) of the step.
  ZOVISpecObject_var LimitElement(const Step& iStep, int iLimit, const Entry* iBefore = nullptr);
  void ApplyPrism(Entry& e, const PrismParams& p, bool iCreating, const ZOVISpecObject_var iUpTo[2]);
  void ApplyMulti(const Step& iStep, Entry& e, const PrismParams& p);
  void Update(Entry& e);

  ZOVMfPrtContainer* _container = nullptr;
  ZOVGeoFactory* _geometry = nullptr;
  ZOVIPrtFactory_var _factory;
  ZOVISketchFactory_var _sketches;
  std::deque<Entry> _entries;  // references stay valid as entries are added
  std::vector<ZOVISketch_var> _datums;  // planes of explicit up-to frames
};

// ---------------------------------------------------------------------------------------------
// Selections

PartSession::FaceSelection PartSession::SelectFace(const Step& iStep, const ZOVMathPoint& iPoint,
                                                   const std::string& iWhat, const Entry* iBefore) {
  const Entry* owner = nullptr;
  ZOVBody* body = CurrentResult(&owner, iBefore);
  const std::string what = iWhat + " " + PointText(iPoint);
  if (!body) Fail(iStep, what + ": the part has no solid yet to select a face on");
  double distance = 0;
  auto* face = dynamic_cast<ZOVFace*>(ZOVMfFindNearestCell(body, iPoint, 2, &distance));
  if (!face) Fail(iStep, what + ": the result of " + owner->name + " has no face");
  if (distance > kFaceSelectionTolerance)
    Fail(iStep, what + " is far from every face of the result of " + owner->name +
                    Format(": %g from the nearest, more than %g", distance, kFaceSelectionTolerance));
  FaceSelection sel;
  sel.reference = ZOVMfCreateBRepNearPoint(owner->feature.get(), iPoint, 2);
  if (!sel.reference) Fail(iStep, what + ": the result of " + owner->name + " cannot be referenced");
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

// The element an up-to limit stops at: a face of the current result (planar for an up-to-plane
// limit), or the plane of a datum sketch on an explicit frame.
ZOVISpecObject_var PartSession::LimitElement(const Step& iStep, int iLimit, const Entry* iBefore) {
  const PlaneRef& plane = *(iLimit == 0 ? iStep.params.first.upTo : iStep.params.second.upTo);
  const std::string what = iLimit == 0 ? "\"up_to\"" : "\"up_to2\"";
  if (plane.kind == PlaneRef::kFace) {
    FaceSelection sel = SelectFace(iStep, plane.point, what + " face point", iBefore);
    if (iStep.params.limitTypes[iLimit] == 3 && !sel.planar)
      Fail(iStep, what + ": the face nearest " + PointText(plane.point) + " is not planar (the limit is up_to_plane)");
    return sel.reference;
  }
  ZOVISketch_var datum = _sketches ? _sketches->CreateSketch(plane.origin, plane.h, plane.v, 1) : ZOVISketch_var();
  ZOVISpecObject_var element;
  if (!datum || FAILED(datum->GetPlaneElement(element)) || !element) Fail(iStep, what + ": the sketcher made no plane");
  _datums.push_back(datum);
  return element;
}

// ---------------------------------------------------------------------------------------------
// Sketches

void PartSession::CreateSketch(const Step& iStep) {
  ZOVMathPoint origin = iStep.plane.origin;
  ZOVMathVector h = iStep.plane.h, v = iStep.plane.v;
  ZOVISpecObject_var support;
  if (iStep.plane.kind == PlaneRef::kFace) {
    FaceSelection sel = SelectFace(iStep, iStep.plane.point, "the plane's face point");
    if (!sel.planar) Fail(iStep, "the face nearest " + PointText(iStep.plane.point) + " is not planar");
    // The support puts the sketch on the face's plane: the global origin and X (Y where X is
    // normal to the face) projected, the normal outward.
    const ZOVMathVector& n = sel.normal;
    h = ZOVMathVector(1, 0, 0);
    if ((h - n * (h * n)).Norm() < 1e-9) h = ZOVMathVector(0, 1, 0);
    v = n ^ h;
    origin = ZOVMathPoint(0, 0, 0);
    support = sel.reference;
  }
  Entry& e = Add(iStep, iStep.name);
  ZOVISketch_var sketch = _sketches->CreateSketch(origin, h, v, 0);
  if (!sketch) {
    Failed(e, "NotCreated", "the sketcher made no sketch");
    return;
  }
  e.feature = ZOVISpecObject_var(sketch.get());
  e.feature->SetName(iStep.name);
  ZOVIPrtProceduralView_var view(sketch.get());
  if (view) view->InsertInProceduralView(NULL_var);
  if (support && FAILED(sketch->SetPlanarSupport(support, 1, 1)))
    Fail(iStep, "the face nearest " + PointText(iStep.plane.point) + " cannot support a sketch");
  ZOVI2DWFFactory_var draw(sketch.get());
  if (!draw) Fail(iStep, "the sketch offers no drawing");
  sketch->OpenEdition(0);
  for (const Curve& c : iStep.curves) {
    ZOVISpecObject_var made;
    switch (c.kind) {
      case Curve::kLine: made = draw->CreateLine(c.start, c.end); break;
      case Curve::kCircle: made = draw->CreateCircle(c.center, c.radius); break;
      case Curve::kArc: made = draw->CreateCircle(c.center, c.radius, c.from, c.to); break;
    }
    if (!made) {
      sketch->CloseEdition(0, 0);
      Fail(iStep, "geometry element " + std::to_string(c.element) + " was refused by the sketcher");
    }
  }
  sketch->CloseEdition(0, 0);
  Update(e);
}

// ---------------------------------------------------------------------------------------------
// Features on a sketch

template <class Make>
bool PartSession::MakeFeature(Entry& e, const Step& iStep, const Entry* iProfile, const char* iWhat, Make iMake) {
  if (!iProfile || !iProfile->feature) {
    Failed(e, "NoProfile", "its sketch " + iStep.profile + " was not made");
    return false;
  }
  ZOVTry {
    e.feature = iMake(iProfile->feature);
  }
  ZOVCatch(ZOVError, err) {
    Failed(e, err->GetNLSMessageId(), MessageOf(err));
    err->Flush();
    return false;
  }
  ZOVEndTry;
  if (!e.feature) {
    Failed(e, "NotCreated", std::string("the factory made no ") + iWhat);
    return false;
  }
  e.feature->SetName(iStep.name);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Pads and pockets

void PartSession::CreatePrism(const Step& iStep) {
  const Entry* profile = Find(iStep.profile);
  const bool pad = iStep.kind == "pad";
  const PrismParams& p = iStep.params;
  // Faces are chosen on the result before the new feature joins the part.
  ZOVISpecObject_var upTo[2];
  if (p.first.upTo) upTo[0] = LimitElement(iStep, 0);
  if (p.second.upTo) upTo[1] = LimitElement(iStep, 1);

  Entry& e = Add(iStep, iStep.name);
  const bool made = MakeFeature(e, iStep, profile, pad ? "pad" : "pocket", [&](const ZOVISpecObject_var& iSketch) {
    if (!p.first.length) return pad ? _factory->CreatePad(iSketch) : _factory->CreatePocket(iSketch);
    ZOVMathVector d = p.direction.value_or(ZOVMathVector(0, 0, 0));
    const double l1 = *p.first.length, l2 = p.second.length.value_or(0.0);
    return pad ? _factory->CreatePad(iSketch, l1, l2, d.GetX(), d.GetY(), d.GetZ())
               : _factory->CreatePocket(iSketch, l1, l2, d.GetX(), d.GetY(), d.GetZ());
  });
  if (!made) return;
  ApplyPrism(e, p, true, upTo);
  Update(e);
}

// Sets the parameters present; at creation the lengths and direction the factory was given are
// not set again.
void PartSession::ApplyPrism(Entry& e, const PrismParams& p, bool iCreating, const ZOVISpecObject_var iUpTo[2]) {
  ZOVIPrism_var prism;
  if (e.kind == "pad")
    prism = ZOVIPrism_var(ZOVIPad_var(e.feature.get()).get());
  else
    prism = ZOVIPrism_var(ZOVIPocket_var(e.feature.get()).get());
  if (!prism) {
    SettingFailed(e, "NoInterface",
                  "the feature answers no " + std::string(e.kind == "pad" ? "ZOVIPad" : "ZOVIPocket"));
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
          SettingFailed(e, "LimitTypeNotTaken", std::string("the ") + (i == 0 ? "first" : "second") +
                                                    " limit took the type " + LimitTypeName(*l.type) + " as " +
                                                    LimitTypeName(taken));
      }
      if (iUpTo[i]) i == 0 ? prism->SetEndElement(iUpTo[i]) : prism->SetStartElement(iUpTo[i]);
    }
    if (p.symmetric) prism->SetSymmetric(*p.symmetric ? 1 : 0);
    if (p.first.length && !lengthsGiven) prism->SetEndLength(*p.first.length);
    if (p.second.length && !lengthsGiven) prism->SetStartLength(*p.second.length);
    if (p.first.offset) prism->SetEndOffset(*p.first.offset);
    if (p.second.offset) prism->SetStartOffset(*p.second.offset);
    if (p.direction && !lengthsGiven) prism->SetDirection(ZOVMathDirection(*p.direction));
    if (p.reverse && *p.reverse != e.reversed) {
      prism->Reverse();
      e.reversed = *p.reverse;
    }
    if (p.thin) {
      prism->SetThin(*p.thin ? 1 : 0);
      if (*p.thin) {
        prism->SetThickness1(p.thickness[0]);
        prism->SetThickness2(p.thickness[1]);
      }
    }
  }
  ZOVCatch(ZOVError, err) {
    SettingFailed(e, err);
  }
  ZOVEndTry;
}

// ---------------------------------------------------------------------------------------------
// Multi-pads and multi-pockets

void PartSession::CreateMulti(const Step& iStep) {
  const Entry* profile = Find(iStep.profile);
  const bool pad = iStep.kind == "multipad";
  Entry& e = Add(iStep, iStep.name);
  const char* what = pad ? "multi-pad" : "multi-pocket";
  const bool made = MakeFeature(e, iStep, profile, what, [&](const ZOVISpecObject_var& iSketch) {
    return pad ? _factory->CreateMultiPad(iSketch) : _factory->CreateMultiPocket(iSketch);
  });
  if (!made) return;
  ApplyMulti(iStep, e, iStep.params);
  Update(e);
}

void PartSession::ApplyMulti(const Step& iStep, Entry& e, const PrismParams& p) {
  ZOVIMultiPrism_var multi;
  if (e.kind == "multipad")
    multi = ZOVIMultiPrism_var(ZOVIMultiPad_var(e.feature.get()).get());
  else
    multi = ZOVIMultiPrism_var(ZOVIMultiPocket_var(e.feature.get()).get());
  if (!multi) {
    SettingFailed(e, "NoInterface",
                  "the feature answers no " + std::string(e.kind == "multipad" ? "ZOVIMultiPad" : "ZOVIMultiPocket"));
    return;
  }
  e.setKey.clear();
  e.setMessage.clear();
  if (p.lengths) {
    const int domains = multi->GetNbDomains();
    if (domains == 0) {
      SettingFailed(e, "NoDomains", "the feature made no extrusion domain for the regions of its sketch");
      return;
    }
    if (domains != static_cast<int>(p.lengths->size()))
      Fail(iStep, std::to_string(p.lengths->size()) + " lengths for the " + std::to_string(domains) + " regions of " +
                      e.name + "'s sketch");
  }
  ZOVTry {
    for (size_t i = 0; p.lengths && i < p.lengths->size(); ++i) {
      ZOVISpecObject_var domain, limit;
      multi->GetDomain(static_cast<int>(i) + 1, domain);
      ZOVIPrtExtrusionDomain_var region(domain.get());
      if (region) region->GetEndLimit(limit);
      ZOVIPrtLimit_var end(limit.get());
      if (!end) {
        SettingFailed(e, "NoLimit", "region " + std::to_string(i + 1) + " has no end limit");
        return;
      }
      end->SetLength((*p.lengths)[i]);
    }
    if (p.direction) multi->SetDirection(ZOVMathDirection(*p.direction));
    if (p.reverse && *p.reverse != e.reversed) {
      multi->Reverse();
      e.reversed = *p.reverse;
    }
  }
  ZOVCatch(ZOVError, err) {
    SettingFailed(e, err);
  }
  ZOVEndTry;
}

// ---------------------------------------------------------------------------------------------
// Changes and updates

void PartSession::Set(const Step& iStep) {
  Entry* e = FindEntry(iStep.name);
  if (!e || !e->feature) return;  // never made: its line tells why
  if (e->kind == "multipad" || e->kind == "multipocket") {
    ApplyMulti(iStep, *e, iStep.params);
    return;
  }
  // Faces are chosen on the result entering the feature.
  ZOVISpecObject_var upTo[2];
  if (iStep.params.first.upTo) upTo[0] = LimitElement(iStep, 0, e);
  if (iStep.params.second.upTo) upTo[1] = LimitElement(iStep, 1, e);
  ApplyPrism(*e, iStep.params, false, upTo);
}

// Updates the feature. A solid feature that fails in its own build is then deactivated, so that
// the features after it build on the shape before it (what the host's update does when the user
// skips a failing feature); it is active again for its next update, which tries it anew.
void PartSession::Update(Entry& e) {
  if (!e.feature) return;
  ZOVIMechanicalProperties_var activity(e.feature.get());
  if (e.skipped && activity) activity->Activate();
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
  if (e.ok && !e.setKey.empty()) Failed(e, e.setKey, e.setMessage);
  if (!own || !e.Solid() || !activity || FAILED(activity->Deactivate())) return;
  e.skipped = true;
  try {
    e.feature->Update(NULL_var);
  } catch (ZOVError* err) {
    err->Flush();  // still reported by its first failure
  }
}

// ---------------------------------------------------------------------------------------------
// The runner

RecipeRunner::RecipeRunner(const Recipe& iRecipe) : _recipe(iRecipe), _part(new PartSession(iRecipe.part)) {}
RecipeRunner::~RecipeRunner() { delete _part; }

void RecipeRunner::Run() {
  if (!_part->HasFactory())
    throw RecipeError{0, "", "the loaded feature library offers no feature factory (ZOVIPrtFactory) on the part"};
  if (!_part->HasSketcher()) throw RecipeError{0, "", "the platform offers no sketcher on the part"};
  for (const Step& s : _recipe.steps) {
    if (s.kind == "sketch")
      _part->CreateSketch(s);
    else if (s.kind == "pad" || s.kind == "pocket")
      _part->CreatePrism(s);
    else if (s.kind == "multipad" || s.kind == "multipocket")
      _part->CreateMulti(s);
    else if (s.kind == "set")
      _part->Set(s);
    else if (s.kind == "update")
      _part->UpdateAll();
    else if (s.kind == "check")
      RunCheck(s);
  }
  _part->UpdateAll();
}

std::vector<FeatureReport> RecipeRunner::Report() const {
  std::vector<FeatureReport> lines;
  for (const Entry& e : _part->Entries()) {
    FeatureReport r;
    r.name = e.name;
    r.type = e.feature ? e.feature->GetType().str() : e.kind;
    r.ok = e.ok;
    r.key = e.key;
    r.message = e.message;
    r.failedUpstream = e.upstream;
    // A failed feature has no result of its own (a skipped one passes on the shape before it).
    if (ZOVBody* b = e.Solid() && e.ok ? PartSession::BodyOf(e) : nullptr) {
      r.hasBody = true;
      e.Measure(b, r.volume, r.faces);
    }
    lines.push_back(r);
  }
  return lines;
}

void RecipeRunner::RunCheck(const Step& iStep) {
  const CheckParams& c = iStep.check;
  std::string what = c.feature.empty() ? "part" : c.feature;
  bool hasBody = false, ok = true;
  double volume = 0;
  int faces = 0;
  std::vector<std::string> keys;
  if (c.feature.empty()) {
    const Entry* owner = nullptr;
    if (ZOVBody* b = _part->CurrentResult(&owner)) {
      hasBody = true;
      owner->Measure(b, volume, faces);
    }
    for (const Entry& e : _part->Entries()) {
      ok = ok && e.ok;
      if (!e.ok) keys.push_back(e.key);
    }
  } else {
    const Entry* e = _part->Find(c.feature);
    if (ZOVBody* b = e && e->ok ? PartSession::BodyOf(*e) : nullptr) {
      hasBody = e->Solid();
      e->Measure(b, volume, faces);
    }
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
    std::string found;
    for (const std::string& k : keys) found += (found.empty() ? "" : ",") + k;
    line += " diagnostic " + (found.empty() ? std::string("-") : found) + " (expected " + *c.diagnostic + ")";
    bool match = false;
    for (const std::string& k : keys) match = match || k == *c.diagnostic;
    passed = passed && match;
  }
  line += passed ? ": ok" : ": FAILED";
  _checks.emplace_back(line, passed);
}

bool RecipeRunner::WriteSTEP(const std::string& iPath, std::string& oReason) const {
  return WriteBody(_part->CurrentResult(), oReason, [&](ZOVBody* iBody, ZOVUnicodeString* oMessage) {
    return ZOVExportBodyToSTEP(iBody, iPath.c_str(), oMessage);
  });
}

bool RecipeRunner::WriteSTL(const std::string& iPath, std::string& oReason) const {
  return WriteBody(_part->CurrentResult(), oReason, [&](ZOVBody* iBody, ZOVUnicodeString* oMessage) {
    return ZOVExportBodyToSTL(iBody, iPath.c_str(), 0.0, 0, oMessage);
  });
}

}  // namespace pymrecipe
