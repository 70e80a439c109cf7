// The step kinds of a recipe: one row each (its name, its keys, how its values are read and
// checked, how it is carried out on the part, how "set" changes it), a family's rows in its own
// Step*.cpp file and listed once in RecipeSteps.cpp. What the rows share: the reader of a step's
// values and the part session they build on.
#ifndef PymHostRecipeSteps_h
#define PymHostRecipeSteps_h

#include <any>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Recipe.h"
#include "ZOVDynVolumeByFaces.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVMathDirection.h"
#include "ZOVMathPoint.h"

class ZOVBody;
class ZOVCell;
class ZOVFace;
class ZOVError;
class ZOVMfPrtContainer;
class ZOVGeoFactory;

namespace pymrecipe {

using nlohmann::json;

// A sketch plane or an up-to element: an explicit frame (the standard planes are frames), or the
// face of the current result nearest a point.
struct PlaneRef {
  enum Kind { kFrame, kFace } kind = kFrame;
  ZOVMathPoint origin;    // kFrame
  ZOVMathVector h, v;     // kFrame: orthonormal, normal h ^ v
  ZOVMathPoint point;     // kFace
};

// An element a step works with: the name of an earlier datum, or a face of the current result.
struct ElementRef {
  std::string name;
  std::optional<ZOVMathPoint> face;
};

// A list read from a step with each entry once, first occurrences kept in order: an entry whose key
// (a value ordered by <) an earlier entry has is left out. One pass, before anything is selected
// or built, so that a list repeating one entry costs what the entry costs once.
template <class T, class KeyOf>
void MergeRepeats(std::vector<T>& ioList, const KeyOf& iKeyOf) {
  std::set<decltype(iKeyOf(ioList.front()))> seen;
  std::vector<T> kept;
  kept.reserve(ioList.size());
  for (T& entry : ioList)
    if (seen.insert(iKeyOf(entry)).second) kept.push_back(std::move(entry));
  ioList = std::move(kept);
}
inline std::array<double, 3> PointKey(const ZOVMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }
inline std::array<double, 3> VectorKey(const ZOVMathVector& iVector) {
  return {iVector.GetX(), iVector.GetY(), iVector.GetZ()};
}

// Reads the values of one step, throwing RecipeError with the step's position and kind.
class StepReader {
 public:
  StepReader(int iIndex, std::string iKind) : _index(iIndex), _kind(std::move(iKind)) {}

  [[noreturn]] void Fail(const std::string& iMessage) const;
  double Number(const json& j, const std::string& iWhat) const;
  bool Bool(const json& j, const std::string& iWhat) const;
  std::string Name(const json& j, const std::string& iWhat) const;
  // A coordinate or a size: finite and within the modeller's extent.
  double Coordinate(const json& j, const std::string& iWhat) const;
  void Numbers(const json& j, size_t iCount, double* oValues, const std::string& iWhat) const;
  ZOVMathPoint Point3(const json& j, const std::string& iWhat) const;
  ZOVMathVector Vector3(const json& j, const std::string& iWhat) const;
  // Refuses keys outside the allowed set (a misspelt parameter would otherwise be ignored).
  void OnlyKeys(const json& j, const std::set<std::string>& iAllowed, const std::string& iWhere) const;
  // "XY", "YZ", "ZX", { "origin", "normal", "xdir" } or { "face": [x, y, z] }.
  PlaneRef Plane(const json& j, const std::string& iWhat) const;
  // A face selection { "face": [x, y, z] }: its point.
  ZOVMathPoint FacePoint(const json& j, const std::string& iWhat) const;
  // The key's array of face selections: their points.
  std::vector<ZOVMathPoint> FacePoints(const json& j, const std::string& iKey) const;

 private:
  int _index;
  std::string _kind;
};

struct StepKind;

// What an earlier step defined under a name: the kind of the step and what its row keeps of it
// for later steps (the prism's limit types, for one).
struct DefinedName {
  const StepKind* kind = nullptr;
  std::any state;
};
// What a pattern step keeps under its name: the kinds of the steps that made its items.
using PatternedKinds = std::vector<const StepKind*>;
struct ParseContext;

// The part's main body, current when the recipe starts.
constexpr const char* kMainBody = "PartBody";

// A sketch or feature the recipe made, and what its last update or setting told.
struct Entry {
  std::string name;
  const StepKind* kind = nullptr;
  std::string body;              // the body it was put in (features)
  ZOVISpecObject_var feature;    // null when the factory made nothing
  bool ok = true;
  std::string key, message, upstream;
  std::string setKey, setMessage;  // a failure while its parameters were set
  bool reversed = false;           // the side the recipe asked for ("reverse")
  bool skipped = false;            // deactivated by the host after a failure of its own
  bool inactive = false;           // deactivated by the recipe ("active": false)
  int copyOf = 0;                  // the explode step that made it, under the library's name
  std::any state;                  // what its row keeps of it
  bool Solid() const;
  // The volume and faces of a result, measured once per result body (held, so never another one);
  // the volume by the faces iVolumes has not measured yet; false, with measureKey and
  // measureMessage set, when the modeller could not measure it.
  bool Measure(ZOVBody* iBody, ZOVDynVolumeByFaces& iVolumes, double& oVolume, int& oFaces) const;
  mutable ZOVBaseUnknown_var measured;
  mutable double volume = 0;
  mutable int faces = 0;
  mutable std::string measureKey, measureMessage;
};

// The part being built and the recipe's names for what it holds. Rows build through it.
class PartSession {
 public:
  explicit PartSession(const std::string& iPartName);
  ~PartSession();
  PartSession(const PartSession&) = delete;
  PartSession& operator=(const PartSession&) = delete;

  struct FaceSelection {
    ZOVISpecObject_var reference;
    ZOVFace* face = nullptr;  // the face of the result
    bool planar = false;
    ZOVMathDirection normal;  // outward, when planar
  };

  bool HasFactory() const { return _factory != NULL_var; }
  bool HasSketcher() const { return _sketches != NULL_var; }
  ZOVIPrtFactory_var& Factory() { return _factory; }
  ZOVISketchFactory_var& Sketcher() { return _sketches; }
  ZOVMfPrtContainer* Container() { return _container; }
  ZOVGeoFactory* Geometry() { return _geometry; }
  // Volumes of the results, each at the cost of the faces the result before it did not have.
  ZOVDynVolumeByFaces& Volumes() const { return *_volumes; }
  ZOVIPrtPart_var Part();
  // Sketches kept for the life of the part (planes of explicit frames).
  void KeepDatum(const ZOVISketch_var& iDatum) { _datums.push_back(iDatum); }
  // The plane element of a datum sketch on an explicit frame, kept for the life of the part; the
  // step fails (iWhat names it) when the sketcher makes none.
  ZOVISpecObject_var DatumPlane(const Step& iStep, const PlaneRef& iFrame, const std::string& iWhat);

  // Updates what is out of date; a feature up to date and ok keeps its line as it is.
  void UpdateAll();
  // Updates the entry's feature; a solid feature failing in its own build is then deactivated.
  void Update(Entry& e);
  // Activates or deactivates the feature (a deactivated one passes the shape before it on).
  void SetActive(Entry& e, bool iActive);

  const std::deque<Entry>& Entries() const { return _entries; }
  const Entry* Find(const std::string& iName) const;
  Entry* FindEntry(const std::string& iName) { return const_cast<Entry*>(Find(iName)); }
  // A new entry; the step is malformed when the name it gives is a copy's the library named.
  Entry& Add(const Step& iStep, const std::string& iName);

  // The current body's solid: the result of its last feature that is up to date (before iBefore
  // when given), or null. iBody: that body instead of the current one.
  ZOVBody* CurrentResult(const Entry** oFeature = nullptr, const Entry* iBefore = nullptr,
                         const std::string* iBody = nullptr) const;
  // A step selecting a face (one of iPlanes) when the part has no solid because a feature failed:
  // the step's sketch or feature fails with that feature (true), it is not malformed.
  bool FailsForWantOfASolid(const Step& iStep, std::initializer_list<std::optional<PlaneRef>> iPlanes);
  // The last solid feature that failed, or null.
  const Entry* LastFailedSolid() const;
  static ZOVBody* BodyOf(const Entry& iEntry);

  // A face of the current result (of the result before iBefore) near a point, as a reference.
  FaceSelection SelectFace(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat,
                           const Entry* iBefore = nullptr, const std::string* iBody = nullptr);
  // The element an up-to limit stops at: a face of the current result (of the result before
  // iBefore; planar when iPlanar), or the plane of a datum sketch on an explicit frame.
  ZOVISpecObject_var LimitElement(const Step& iStep, const PlaneRef& iPlane, bool iPlanar, const std::string& iWhat,
                                  const Entry* iBefore);
  // The element: the datum's feature, or a reference to the face of the current result near the
  // point; NULL_var when the datum was not made.
  ZOVISpecObject_var SelectElement(const Step& iStep, const ElementRef& iElement, const std::string& iKey);
  // The faces near the points, as references; iKey names the list in diagnostics.
  std::vector<ZOVISpecObject_var> SelectFaces(const Step& iStep, const std::vector<ZOVMathPoint>& iPoints,
                                              const std::string& iKey, const Entry* iBefore = nullptr);
  // An edge of the current result (of the result before iBefore) near a point, as a reference.
  ZOVISpecObject_var SelectEdge(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat,
                                const Entry* iBefore = nullptr);
  // A plane element: the face of the current result (before iBefore) nearest the point, planar, or
  // the plane of a datum sketch on the frame.
  ZOVISpecObject_var PlaneElement(const Step& iStep, const PlaneRef& iPlane, const std::string& iWhat,
                                  const Entry* iBefore = nullptr);
  // A vertex of the current result (of the result before iBefore) near a point, as a reference.
  ZOVISpecObject_var SelectVertex(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat,
                                  const Entry* iBefore = nullptr);

  // The element a limit stops at: a face of the current result (of the result before iBefore; planar
  // when iPlanar), or the plane of a datum sketch on an explicit frame.
  ZOVISpecObject_var LimitElement(const Step& iStep, const PlaneRef& iPlane, const std::string& iWhat, bool iPlanar,
                                  const Entry* iBefore);

  // Makes the step's feature with iMake (a factory creation) and names it; false, with the
  // failure recorded, when nothing was made.
  template <class Make>
  bool MakeFeature(Entry& e, const Step& iStep, const char* iWhat, Make iMake);
  // The same on a sketch (iProfile): a sketch not made fails the feature.
  template <class Make>
  bool MakeOnProfile(Entry& e, const Step& iStep, const std::string& iProfile, const char* iWhat, Make iMake);

  // The body features go to, and the bodies the recipe made by name (the main body included).
  const std::string& CurrentBody() const { return _currentBody; }
  void SetCurrentBody(const std::string& iBody) { _currentBody = iBody; }
  std::map<std::string, ZOVISpecObject_var>& Bodies() { return _bodies; }

  [[noreturn]] static void Fail(const Step& iStep, const std::string& iMessage);
  static void Failed(Entry& e, const std::string& iKey, const std::string& iMessage);
  // A failure while the parameters were set, told by the feature's next update.
  static void SettingFailed(Entry& e, const std::string& iKey, const std::string& iMessage);
  // The same for a caught error, which is flushed.
  static void SettingFailed(Entry& e, ZOVError* iError);
  // A setter's status: true, with the failure recorded (the first one only), when the value was
  // refused and the feature kept its old one.
  static bool Refused(Entry& e, HRESULT iStatus, const char* iParameter, std::optional<double> iValue = {});

 private:
  ZOVCell* SelectCell(const Step& iStep, const ZOVMathPoint& iPoint, const std::string& iWhat, int iDimension,
                      const Entry* iBefore, const std::string* iBody, ZOVISpecObject_var& oReference);
  // A caught error turned into the entry's failure.
  static void CreationFailed(Entry& e, ZOVError* iError);

  ZOVMfPrtContainer* _container = nullptr;
  ZOVGeoFactory* _geometry = nullptr;
  std::unique_ptr<ZOVDynVolumeByFaces> _volumes{new ZOVDynVolumeByFaces};
  ZOVIPrtFactory_var _factory;
  ZOVISketchFactory_var _sketches;
  std::deque<Entry> _entries;  // references stay valid as entries are added
  std::vector<ZOVISketch_var> _datums;
  std::string _currentBody;
  std::map<std::string, ZOVISpecObject_var> _bodies;
};

// One row of the table of step kinds.
struct StepKind {
  const char* name;  // the step's own key, which holds its name or value
  // The other keys a step of this kind may hold.
  std::set<std::string> keys;
  // Reads and checks the step's values into iStep.data (and iStep.name); throws through r.
  void (*parse)(ParseContext& ioContext, const StepReader& r, const json& j, Step& ioStep);
  // Carries the step out on the part.
  void (*run)(PartSession& ioPart, RecipeRunner& ioRunner, const Step& iStep);
  // What a step of this kind names: nothing, a sketch, a feature with a result body, a body, an
  // element with no result body of its own (a datum surface).
  enum Role { kNothing, kSketch, kFeature, kBody, kElement } role = kNothing;
  // What a "set" of a feature of this kind may change besides "feature" (none: it cannot be set),
  // how the values are read into ioStep.data and how they are applied to the feature.
  std::set<std::string> setKeys = {};
  void (*parseSet)(ParseContext& ioContext, const StepReader& r, const json& j, DefinedName& ioTarget,
                   Step& ioStep) = nullptr;
  void (*applySet)(PartSession& ioPart, Entry& ioEntry, const Step& iStep) = nullptr;
  // What a "check" may read of a feature of this kind under "values" (none: nothing), and how.
  std::set<std::string> valueKeys = {};
  bool (*readValue)(const Entry& iEntry, const std::string& iKey, double& oValue) = nullptr;
  // The same for values that are texts ("values" given as strings, and "warning").
  std::set<std::string> textKeys = {};
  bool (*readText)(const Entry& iEntry, const std::string& iKey, std::string& oText) = nullptr;
};

// What the steps read so far defined, by name.
struct ParseContext {
  using Defined = DefinedName;
  std::map<std::string, Defined> names;
  // Every name a step has taken, those no longer defined (an exploded pattern) included: none is
  // defined again.
  std::set<std::string> taken;
  const Defined* Find(const std::string& iName) const {
    auto it = names.find(iName);
    return it == names.end() ? nullptr : &it->second;
  }
  // The step's name read from j, which no earlier step may have taken. It is defined once the
  // step is read (Commit), so that the step's own references cannot name it.
  std::string Define(const StepReader& r, const json& j, const char* iWhat, const Step& iStep);
  // What the step being read defines under its name, for its row to keep state in.
  Defined& Own() { return _own; }
  // Defines the name of the step just read, if it took one.
  void Commit();
  // Takes a name no recipe step gave (a copy the library names), defined as a iKind.
  void Take(const std::string& iName, const StepKind* iKind);
  // The step's "profile": a sketch an earlier step made.
  std::string Profile(const StepReader& r, const json& iStepObject, const Step& iStep) const;
  // The step's iKey: an earlier datum's name or a face { "face": [x, y, z] }; missing is refused.
  ElementRef Element(const StepReader& r, const json& iStepObject, const std::string& iKey) const;
  // A name (the value j of iWhat) an earlier step defined with that role (iNoun in messages).
  std::string Named(const StepReader& r, const json& j, const std::string& iWhat, StepKind::Role iRole,
                    const char* iNoun) const;

 private:
  std::string _ownName;  // empty while the step being read defines nothing
  Defined _own;
};

// An edge or a face of the current body, by a point near it.
struct Pick {
  bool edge = true;
  ZOVMathPoint point;
};
// The array of { "edge": [x, y, z] } (and { "face": [x, y, z] } with iFaces) under iKey.
std::vector<Pick> ReadPicks(const StepReader& r, const json& j, const std::string& iKey, bool iFaces);
// References to the picked cells of the result before iBefore (the current result when null);
// none without picks.
ZOVListValZOVISpecObject_var SelectPicks(PartSession& ioPart, const Step& iStep,
                                         const std::optional<std::vector<Pick>>& iPicks, const char* iKey,
                                         const Entry* iBefore);

// A skin of a shell or a thickness: a point near its face and its values, one a value key (0 for a
// key not given).
struct SkinPick {
  ZOVMathPoint face;
  std::vector<double> values;
};
// The array of { "face": [x, y, z], KEY: number, ... } under "skins", KEY each of iValueKeys.
std::vector<SkinPick> ReadSkins(const StepReader& r, const json& j, const std::vector<std::string>& iValueKeys);
// References to the skins' faces on the result before iBefore (the current result when null).
std::vector<ZOVISpecObject_var> SelectSkins(PartSession& ioPart, const Step& iStep, const std::vector<SkinPick>& iSkins,
                                            const Entry* iBefore);

// The plane element of a datum sketch on an explicit frame, kept with the part (the step fails when
// the sketcher makes none).
ZOVISpecObject_var DatumPlane(PartSession& ioPart, const Step& iStep, const PlaneRef& iPlane, const std::string& iWhat);

// The thin-solid keys of the revolutions and sweeps: "thin" (false, or its two thicknesses, not
// negative and not both null), "neutral_fiber", "merge_ends"; unset: left as it is.
struct ThinKeys {
  std::optional<bool> thin;
  double thickness[2] = {0, 0};
  std::optional<bool> neutralFiber, mergeEnds;
};
void ReadThinKeys(const StepReader& r, const json& j, ThinKeys& oKeys);

// A thread standard that can be read and, when a size is given, lists it; fails the step otherwise
// (a size without standard too). The keys name the values in the diagnostics.
void CheckThreadStandard(const StepReader& r, const std::string& iStandard, const std::optional<std::string>& iSize,
                         const char* iSizeKey, const char* iStandardKey);
// Sets them on a feature interface with the thin-solid operations (ZOVIRevol, ZOVISweep).
template <class Feature>
void ApplyThinKeys(Entry& e, Feature* iFeature, const ThinKeys& k) {
  if (k.thin && *k.thin) {
    PartSession::Refused(e, iFeature->SetThickThin1(k.thickness[0]), "thin", k.thickness[0]);
    PartSession::Refused(e, iFeature->SetThickThin2(k.thickness[1]), "thin", k.thickness[1]);
  }
  if (k.neutralFiber) PartSession::Refused(e, iFeature->SetNeutralFiber(*k.neutralFiber ? 1 : 0), "neutral_fiber");
  if (k.mergeEnds) PartSession::Refused(e, iFeature->SetMergeThin(*k.mergeEnds ? 1 : 0), "merge_ends");
  if (k.thin) PartSession::Refused(e, iFeature->SetThin(*k.thin ? 1 : 0), "thin");
}

// Every step kind, in the order messages list them.
const std::vector<const StepKind*>& StepKinds();

// printf-style text of at most 255 characters, and a point as "(x, y, z)".
std::string Format(const char* iFormat, ...) __attribute__((format(printf, 1, 2)));
std::string PointText(const ZOVMathPoint& p);

// The values of a step of kind T (the type its row stored).
template <class T>
const T& DataOf(const Step& iStep) {
  return std::any_cast<const T&>(iStep.data);
}

// ---------------------------------------------------------------------------------------------

template <class Make>
bool PartSession::MakeFeature(Entry& e, const Step& iStep, const char* iWhat, Make iMake) {
  ZOVTry {
    e.feature = iMake();
  }
  ZOVCatch(ZOVError, err) {
    CreationFailed(e, err);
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

template <class Make>
bool PartSession::MakeOnProfile(Entry& e, const Step& iStep, const std::string& iProfile, const char* iWhat,
                                Make iMake) {
  const Entry* profile = Find(iProfile);
  if (!profile || !profile->feature) {
    if (profile && !profile->ok && profile->key != "NotCreated") {
      // The sketch was stopped by a failure before it.
      Failed(e, profile->key, profile->message);
      e.upstream = profile->upstream.empty() ? profile->name : profile->upstream;
      return false;
    }
    Failed(e, "NoProfile", "its sketch " + iProfile + " was not made");
    return false;
  }
  return MakeFeature(e, iStep, iWhat, [&] { return iMake(profile->feature); });
}

}  // namespace pymrecipe

#endif
