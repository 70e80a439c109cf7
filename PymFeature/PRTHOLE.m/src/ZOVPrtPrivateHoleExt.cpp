// The private hole services: direction and counter checks, the thread bottom, levels and
// upgrades of older holes, and the state the builder keeps between builds. The hole's data is
// read through its public interfaces.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "ZOVBrpScope.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIDescendants.h"
#include "ZOVIHoleLimit.h"
#include "ZOVIHoleManager.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtHoleManagement.h"
#include "ZOVIPrtHoleTypes.h"
#include "ZOVIFeaturize.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPattern.h"
#include "ZOVElementarySurface.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfProcReport.h"
#include "ZOVDistanceMinPtSur.h"
#include "ZOVMfBRepServices.h"
#include "ZOVIPrtSimpleLimit.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISketch.h"
#include "ZOVI2DPoint.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVPrtProfileBase.h"
#include "ZOVI2DProperties.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVITaperedHole.h"
#include "ZOVIVogLink.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVIVogRelation.h"
#include "ZOVKeySetPym.h"
#include "ZOVSpecObject.h"
#include "ZOVWeakRef.h"
#include "ZOVMechModNames.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPlane.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVTopAssemble.h"
#include "ZOVTopBooleanOperator.h"
#include "ZOVTopIntersect.h"
#include "ZOVTopLayDown.h"
#include "ZOVPrtHoleAdapterExt.h"
#include "ZOVPrtHoleExt.h"
#include "ZOVPrtHoleLiterals.h"
#include "ZOVPrtHoleParms.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtHoleThreadSymbol.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVParmDictionary.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"
#include "ZOVIDftGenView.h"
#include "ZOVIZarnActivable.h"
#include "ZOVPrtThreadProfileWire.h"
#include "ZOVTopRevol.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVSpecClipSource.h"
#include "ZOVToleranceServices.h"
#include "ZOVUuid.h"

namespace {

const double kPi = 3.14159265358979323846;
// Takes the full cone angle in degrees: 90 gives tan(45) = 1. An angle of 0 gives 0, so the
// methods that divide by the result compare it with 0 first.
double TanOfHalf(double iDegrees) { return std::tan(iDegrees * kPi / 360.0); }

// The stored relimitation level of a hole; false without configuration.
bool RelimitLevel(ZOVBaseUnknown* iHole, int& oLevel) {
  ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iHole));
  // oLevel is left as the caller set it. Callers that ignore the result start from 0 and so treat
  // the hole as one of the oldest level, whereas IsOldHole needs a true result and calls such a
  // hole not old.
  if (!config) return false;
  oLevel = config->GetModificationLevel(ModifHoleRelimit);
  return true;
}

// A length parameter of the part stored as iValue, held under the key and a child of the object.
void AddLengthParameter(const ZOVIVogParmFactory_var& iParms, const ZOVISpecAttrAccess_var& iAccess,
                        const ZOVIDescendants_var& iChildren, ZOVISpecAttrKey* iKey, const char* iName, double iValue) {
  // Made at 0.0 and valued afterwards through ZOVIParmAsStored, the interface that
  // CheckThreadBottom also reads lengths with; a parameter that does not answer it stays at 0.0.
  ZOVIVogParm_var parm = iParms->CreateLength(iName, 0.0);
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(parm.get())) stored->ValuateStored(iValue);
  iAccess->SetSpecObject(iKey, parm.get(), 0);
  iChildren->AddChild(ZOVISpecObject_var(parm.get()));
}

}  // namespace

// A tool of a hole for one use: the hole (its extension) and the mode.
class ZOVPrtHoleToolSpec : public ZOVBaseUnknown {
 public:
  ZOVPrtHoleToolSpec(ZOVPrtHoleExt* iHole, int iMode) : hole(iHole), mode(iMode) {}
  // A borrowed pointer that GetToolBody compares with its own hole, so that a tool made for
  // another hole is refused.
  ZOVPrtHoleExt* hole;
  int mode;
};

// Most answers are read anew from the hole through Hole() and Under(). What lasts between calls is
// the symbolic thread, the depth cache and the feature placement. The symbolic thread has an order
// of calls: ComputeThreadSymbolicBody fills the axis, edges and journal, RelimitBySolid adds the
// solid, and ComputePatternSymbolicRep consumes them and clears the set. The pattern mode has to
// be set before the first of these, as it decides whether the thread is moved.
class ZOVPrtPrivateHoleExt : public ZOVIPrtHole {
  ZOVDeclareClass;

 public:
  // The journal is owned and deleted here; _symbolFactory is a raw pointer too, but it belongs to
  // the part.
  ~ZOVPrtPrivateHoleExt() override { delete _journal; }

  void CheckDirectionWithSketch(const ZOVMathVector& iDirection, int iStoreSense) override {
    const ZOVMathVector n = SketchNormal();
    // A direction orthogonal to the sketch normal lies in the sketch plane, and a hole along it
    // would never leave that plane. The throw comes before the sense is stored, so a refused
    // direction changes nothing.
    if (ZOVToleranceServices(GetImpl()).AreDirectionsOrthogonal(iDirection, n, 1))
      ZOVThrow(new ZOVPrtPrismInputError("PrtPrismInp3"));
    ZOVISpecAttrAccess_var access(GetImpl());
    // The sense is -1 when the direction points against the normal: (0, 0, -1) on a sketch of
    // normal (0, 0, 1) has the product -1 and stores -1. A product of zero or more stores 1.
    if (iStoreSense && access) access->SetInteger(ZOVKeySetPym::GetKeyHoleRev(), iDirection * n < 0.0 ? -1 : 1);
  }

  void CheckDirectionWithPlane(const ZOVMathPlane* iPlane) override {
    ZOVPrtHoleExt* hole = Hole();
    if (!hole || !iPlane) return;
    // Without a direction element the hole drills along the sketch normal, so that is the default;
    // an element replaces it with the hole's actual direction.
    ZOVMathVector d = SketchNormal();
    ZOVISpecObject_var element;
    hole->GetDirection(element);
    if (element) {
      ZOVMathPoint origin;
      hole->GetOriginAndDirection(origin, d);
    }
    // A plane whose normal is orthogonal to the drilling direction runs parallel to the hole's
    // axis, so the hole could not be stopped by it.
    if (ZOVToleranceServices(GetImpl()).AreDirectionsOrthogonal(ZOVMathVector(iPlane->GetNormal()), d, 1))
      ZOVThrow(new ZOVPrtHoleInputError("PrtHoleInp15"));
  }

  int IsDirectionValid(const ZOVMathVector& iDirection) override {
    // The same test as in CheckDirectionWithSketch, answered as 1 for valid and 0 for invalid
    // instead of a throw, and with nothing stored.
    return ZOVToleranceServices(GetImpl()).AreDirectionsOrthogonal(iDirection, SketchNormal(), 1) ? 0 : 1;
  }

  int GetThreadSide() override {
    ZOVPrtHoleExt* hole = Hole();
    return hole ? hole->GetThreadSide() : 0;
  }

  // A mode other than 0 has three effects: ComputeThreadSymbolicBody leaves the thread unmoved,
  // ComputePatternSymbolicRep places it with the pattern's transformation, and
  // ThreadLengthOfElement lets a tilted start shorten the thread.
  HRESULT SetPatternMode(int iMode) override {
    _patternMode = iMode;
    return S_OK;
  }
  double GetNullValue() override { return 0.0; }

  // Compares the depth of the countersink with that of the hole. A hole of another type passes,
  // and so does a countersink exactly as deep as the hole.
  HRESULT CheckCounterSunkDepth() override {
    ZOVICounterSunkHole_var cs(GetImpl());
    if (Type() != 3 || !cs) return S_OK;
    int mode = 0;
    double x = 0.0, angle = 0.0, diameter = 0.0;
    cs->GetCounterSunkMode(mode);
    // Modes 0 and 1 hold the depth itself; mode 2 holds diameter and angle, from which the depth
    // has to be worked out.
    if (mode == 0 || mode == 1) {
      cs->GetCounterSunkDepth(x);
    } else if (mode == 2) {
      cs->GetCounterSunkDiameter(diameter);
      cs->GetCounterSunkAngle(angle);
      // A countersink of no angle has no depth to compare.
      if (TanOfHalf(angle) == 0.0) return E_FAIL;
      // The cone has to widen from the hole's radius to its own: diameters 20 and 10 with an angle
      // of 90 degrees give (10 - 5) / 1 = 5.
      x = (diameter / 2.0 - Diameter() / 2.0) / TanOfHalf(angle);
    }
    return HoleDepth() - x < 0.0 ? E_FAIL : S_OK;
  }

  // Gives an older countersunk hole the diameter parameter it lacks, computed from its depth and
  // angle and rounded up to a whole number: diameter 10, depth 3 and angle 82 give 15.2, stored as
  // 16. Nothing is done when the diameter is already there, so the upgrade can be called again.
  void UpgradeCounterSunkDiameter() override {
    ZOVICounterSunkHole_var cs(GetImpl());
    ZOVIVogParm_var present;
    // The comma expression calls the getter for its output and then tests that output, so the
    // HRESULT plays no part: a parameter present means there is nothing to upgrade.
    if (Type() != 3 || (cs && (cs->GetCounterSunkDiameter(present), present))) return;
    double depth = 0.0, angle = 0.0;
    if (cs) {
      cs->GetCounterSunkDepth(depth);
      cs->GetCounterSunkAngle(angle);
    }
    // The diameter the cone reaches at the countersink's depth.
    const double value = std::ceil(Diameter() + 2.0 * depth * TanOfHalf(angle));
    ZOVISpecObject_var type;
    GetTypeObject(type);
    ZOVISpecAttrAccess_var access(type.get());
    ZOVIDescendants_var children(type.get());
    ZOVISpecObject_var spec(GetImpl());
    ZOVIVogParmFactory_var parms(spec ? spec->GetFeatContainer().get() : nullptr);
    // All the interfaces are obtained before the first write, so a hole without a type object, or
    // one outside a container, is left as it was.
    if (!access || !children || !parms) return;
    // Null when the object lacks the attribute, even where the name has a key; the branches below
    // use this to choose between filling an attribute and adding one.
    auto named = [&](const char* iName) -> ZOVISpecAttrKey* {
      ZOVISpecAttrKey* key = access->GetAttrKey(iName);
      return key && access->HasAttribute(key) ? key : nullptr;
    };
    auto stored = [&](const ZOVIVogParm_var& iParm) {
      if (ZOVIParmAsStored_var held = ZOVIParmAsStored_var(iParm.get())) held->ValuateStored(value);
    };
    // With literal parameters, the literal diameter of the type object; a newer attribute that
    // holds no literal (an object attribute of the catalog) leaves the older parameter to be made.
    bool written = false;
    if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole)) {
      ZOVPrtDeclareHoleLiterals();
      if (ZOVISpecAttrKey* key = named(strNewDiameter)) {
        // An existing literal is revalued; one is made only when the attribute holds none. written
        // stays false if neither gives a parameter, which sends the value to the older attribute
        // further down.
        ZOVIVogParm_var parm = ZOVVog_GetParm(access.get(), key);
        if (!parm) parm = ZOVVog_MakeParm(strDiameter, access.get(), key);
        if ((written = parm != NULL_var)) stored(parm);
      } else {
        // The attribute has to be on the type object before named() can return its key, and it
        // gets its length type before the literal is made on it.
        type->AddAttribute(strNewDiameter, tk_double, 1);
        ZOVVog_SetAttributeType(strNewDiameter, ZOVParmDictionary::LengthType());
        ZOVIVogParm_var parm = ZOVVog_MakeParm(strDiameter, access.get(), named(strNewDiameter));
        if ((written = parm != NULL_var)) stored(parm);
      }
    }
    // Reached when the literal switch is off or no literal could be made: the value then goes into
    // a length parameter held as an object.
    if (!written) {
      ZOVISpecAttrKey* key = named(strDiameter);
      if (!key) {
        type->AddAttribute(strDiameter, tk_specobject, 1);
        key = named(strDiameter);
      }
      // An object already under the key is kept. TestAttributeValue comes first so that an unset
      // attribute is not read.
      if (key && !(access->TestAttributeValue(key) && access->GetSpecObject(key)))
        AddLengthParameter(parms, access, children, key, strDiameter, value);
    }
    // Mode 0 is the one in which depth and angle define the countersink, the same two values the
    // new diameter was computed from. A mode already present is not touched.
    if (!named(strMode)) {
      type->AddAttribute(strMode, tk_integer, 0);
      if (ZOVISpecAttrKey* mode = named(strMode)) access->SetInteger(mode, 0);
    }
  }

  // Adds what a hole needs to carry a thread: thread diameter, pitch, side and bottom type.
  // Whatever the hole already holds is kept, so a second call adds no second set.
  void CreateThreadParameters() override {
    ZOVPrtHoleExt* hole = Hole();
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    if (!hole || !spec || !access || !children) return;
    ZOVIVogParm_var diameter;
    hole->GetDiameter(diameter);
    // With the literal switch on, a hole without a diameter parameter gets no thread parameters,
    // since the default thread diameter is derived from it.
    if (ZOVPrtSwitch(ZOVSwitch_prt_newlit_hole) && !diameter) return;
    ZOVIVogParmFactory_var parms(spec->GetFeatContainer().get());
    if (!parms) return;
    const double d = ZOVPrtHoleStored(diameter);
    // A thread parameter the hole holds in either form stays.
    ZOVIVogParm_var threadDiameter, pitch;
    hole->GetThreadDiameter(threadDiameter);
    hole->GetThreadPitch(pitch);
    // Name, parameter already held and default value of the two lengths: a hole of diameter 10
    // gets a thread diameter of 11 and a pitch of 1.
    const struct {
      const char* name;
      const ZOVIVogParm_var& held;
      double value;
    } lengths[] = {{strDiameterThread, threadDiameter, 1.1 * d}, {strPas, pitch, 1.0}};
    for (const auto& l : lengths) {
      if (l.held) continue;
      ZOVISpecAttrKey* key = access->GetAttrKey(l.name);
      if (!key || !access->HasAttribute(key)) {
        spec->AddAttribute(l.name, tk_specobject, sp_IN);
        // The key is asked for again because the first lookup may have returned null, the
        // attribute not having been there yet.
        key = access->GetAttrKey(l.name);
      }
      // Under() finds an object that the getters above did not report, and keeps it from being
      // replaced.
      if (key && !Under(key)) AddLengthParameter(parms, access, children, key, l.name, l.value);
    }
    ZOVISpecAttrKey* side = access->GetAttrKey(strSensThread);
    if (!side || !access->HasAttribute(side)) {
      spec->AddAttribute(strSensThread, tk_integer, sp_NEUTRAL);
      // The side is set to 0 only when its attribute has just been added, so a side chosen earlier
      // survives.
      if ((side = access->GetAttrKey(strSensThread))) access->SetInteger(side, 0);
    }
    int bottom = 0;
    hole->GetThreadBottomType(bottom);
    // A bottom of type 1 takes its depth from the hole's limit in CheckThreadBottom, which would
    // overwrite the thread depth; the hole goes back to type 0, where that method leaves the depth
    // alone.
    if (bottom == 1) hole->SetThreadBottomType(0);
  }

  // The object is null whenever the result is E_FAIL. UpgradeCounterSunkDiameter and
  // CheckThreadBottom rely on this: they ignore the result and go by the object.
  HRESULT GetTypeObject(ZOVISpecObject_var& oTypeObject) override {
    oTypeObject = NULL_var;
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleTypeObject();
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    oTypeObject = access->GetSpecObject(key);
    return oTypeObject ? S_OK : E_FAIL;
  }

  // The counterpart of CheckCounterSunkDepth, with the roles turned round: modes 1 and 2 hold the
  // diameter, and mode 0 has it derived. A countersink exactly as wide as the hole passes.
  HRESULT CheckCounterSunkDiameter() override {
    ZOVICounterSunkHole_var cs(GetImpl());
    if (Type() != 3 || !cs) return S_OK;
    int mode = 0;
    double x = 0.0;
    cs->GetCounterSunkMode(mode);
    if (mode == 1 || mode == 2) {
      cs->GetCounterSunkDiameter(x);
    } else if (mode == 0) {
      double angle = 0.0, depth = 0.0;
      cs->GetCounterSunkAngle(angle);
      cs->GetCounterSunkDepth(depth);
      // The cone's width at its depth: an angle of 90 degrees, depth 3 and hole diameter 10 give 2
      // * (1 * 3 + 5) = 16.
      x = 2.0 * (TanOfHalf(angle) * depth + Diameter() / 2.0);
    }
    return x - Diameter() < 0.0 ? E_FAIL : S_OK;
  }

  // The four checks that follow share CheckCounter. Their first argument is the hole type
  // concerned, and the last one chooses the comparison: false for the hole's diameter, true for
  // its depth.
  HRESULT CheckCounterBoredDiameter() override {
    return CheckCounter<ZOVICounterBoredHole>(2, &ZOVICounterBoredHole::GetCounterBoredDiameter, false);
  }
  HRESULT CheckCounterBoredDepth() override {
    return CheckCounter<ZOVICounterBoredHole>(2, &ZOVICounterBoredHole::GetCounterBoredDepth, true);
  }
  HRESULT CheckCounterDrilledDiameter() override {
    return CheckCounter<ZOVICounterDrilledHole>(4, &ZOVICounterDrilledHole::GetCounterDrilledDiameter, false);
  }
  HRESULT CheckCounterDrilledDepth() override {
    return CheckCounter<ZOVICounterDrilledHole>(4, &ZOVICounterDrilledHole::GetCounterDrilledDepth, true);
  }

  void StoreHoleDefaults() override {
    if (ZOVPrtHoleExt* hole = Hole()) hole->StoreHoleDefaults();
  }

  void SetProfileState(int iState) override { _profileState = iState; }
  int GetProfileState() override { return _profileState; }
  void ResetProfileState() override { _profileState = 0; }

  HRESULT ComputeUpToDepth(int iLimitType, int iBottomType, double& oDepth) override {
    ZOVPrtHoleExt* hole = Hole();
    if (!hole) return E_FAIL;
    const HRESULT rc = hole->ComputeUpToDepth(iLimitType, iBottomType, oDepth);
    // The depth found is kept for the builder (which empties the cache at the start of a build and
    // once it has taken the depth).
    if (SUCCEEDED(rc)) {
      // Value and flag are set together because they are read apart: GetCachedDepth goes by the
      // value and IsDepthCached by the flag. A failed computation leaves both as they were.
      _cachedDepth = oDepth;
      _depthCached = 1;
    }
    return rc;
  }

  // Returns 1 when the bottom type was changed and 0 when the hole was left as it is, so the
  // caller can tell whether there is something to rebuild.
  int UpgradeBottomType() override {
    ZOVINewHole_var hole(GetImpl());
    if (!hole) return 0;
    int bottom = 0;
    hole->GetBottomType(bottom);
    ZOVISpecObject_var limitObject;
    hole->GetLimit(limitObject);
    ZOVIPrtLimit_var limit(limitObject.get());
    // A hole without a limit is judged by its bottom type instead, so bottom 0 without a limit
    // also counts as type 0 below and is left alone.
    const int limitType = limit ? limit->GetLimitType() : bottom;
    // Only a hole stored below level 3, with a limit type other than 0 and a bottom type below 2,
    // goes on to get bottom type 2.
    if (!IsOldHole() || limitType == 0 || bottom >= 2) return 0;
    hole->SetBottomType(2);
    return 1;
  }

  void GetRelimitLevels(short& oStored, short& oReference) override {
    // 3 is the first level that IsOldHole does not count as old, so a hole without configuration
    // is reported as a newer one.
    oReference = 3;
    oStored = 3;
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    if (!config) return;
    // Read before the configuration is raised: the caller gets the level the hole was stored with,
    // while a later call returns the raised one.
    oStored = (short)config->GetModificationLevel(ModifHoleRelimit);
    const int current = ZOVSoftwareConfiguration::GetCurrentLevel(ModifHoleRelimit);
    if (oStored < current) {
      config->ForceModification(ModifHoleRelimit, current);
      // ForceModification changes the configuration that was fetched; storing it back on the hole
      // is what keeps the new level.
      ZOVMfAlgoConfigServices::StoreConfiguration(GetImpl(), config, 1);
    }
  }

  int GetTopRadiusFlag() override { return _topRadius; }
  void SetTopRadiusFlag(int iFlag) override { _topRadius = iFlag; }
  unsigned char GetOldUpToFlag() override { return _oldUpTo; }
  // The flag can be raised only on a hole below level 3; on a newer one the request is dropped and
  // the flag reads 0.
  void SetOldUpToFlag(unsigned char iFlag) override { _oldUpTo = iFlag && IsOldHole() ? 1 : 0; }
  int IsOldHole() override {
    int level = 0;
    // The call has to come first, as it fills level; without configuration the test stops there
    // and the hole is not old.
    return RelimitLevel(GetImpl(), level) && level < 3 ? 1 : 0;
  }
  unsigned char IsDepthCached() override { return _depthCached; }
  void SetDepthCached(unsigned char iCached) override {
    _depthCached = iCached ? 1 : 0;
    // -1.0 marks an empty cache, and GetCachedDepth compares with exactly that value. Raising the
    // flag supplies no depth: GetCachedDepth still fails until ComputeUpToDepth has stored one.
    if (!iCached) _cachedDepth = -1.0;
  }
  HRESULT GetCachedDepth(double& oDepth) override {
    if (_cachedDepth == -1.0) return E_FAIL;
    oDepth = _cachedDepth;
    return S_OK;
  }

  // Decides which of the diameter, thread sizes and thread description the user may edit. The
  // thread type and table give a first answer, and a hole standard then overrides it, so the order
  // of the two blocks matters.
  void UpdateParameterAccess() override {
    ZOVINewHole_var hole(GetImpl());
    if (!hole) return;
    // All start as read-only and are opened case by case, so a thread type other than 0 or 1
    // leaves everything locked.
    int diameter = ZOVVogAccessReadOnly, thread = ZOVVogAccessReadOnly, description = ZOVVogAccessReadOnly;
    int threaded = -1;
    hole->GetThreadType(threaded);
    ZOVIPrtThreadStandard_var standard(GetImpl());
    if (threaded == 1) {
      // A thread from a table: its description is the user's choice, its sizes the table's.
      ZOVISpecObject_var table;
      // With a table the description alone is opened, as the sizes follow from it; without one the
      // sizes are free and the description has nothing to choose from.
      if (standard) standard->GetStandardTable(table);
      if (table)
        description = ZOVVogAccessReadWrite;
      else
        diameter = thread = ZOVVogAccessReadWrite;
    } else if (threaded == 0) {
      diameter = ZOVVogAccessReadWrite;
    }
    // A hole standard gives the drill, and the thread when it has thread data.
    ZOVIPrtHoleManagement_var management(GetImpl());
    ZOVISpecObject_var geometric;
    if (management) management->GetGeometricStandard(geometric);
    if (geometric) {
      ZOVISpecObject_var self(GetImpl());
      // Starts at 1, so if the call leaves it untouched the thread sizes are locked, the stricter
      // of the two outcomes.
      int included = 1;
      IsThreadStandardIncludedInHoleStandard(self, included);
      if (included) thread = ZOVVogAccessReadOnly;
      diameter = ZOVVogAccessReadOnly;
    }
    ZOVIVogParm_var parm;
    auto Set = [](const ZOVIVogParm_var& iParm, int iLevel) {
      if (iParm) iParm->SetAccessLevel(iLevel);
    };
    hole->GetDiameter(parm);
    Set(parm, diameter);
    // Emptied before the next getter: one that gives no parameter would otherwise leave the
    // previous one in place, and the next access level would be applied to that.
    parm = nullptr;
    hole->GetThreadDiameter(parm);
    Set(parm, thread);
    parm = nullptr;
    hole->GetThreadPitch(parm);
    Set(parm, thread);
    parm = nullptr;
    if (standard) standard->GetThreadDescription(parm);
    Set(parm, description);
  }

  // On S_OK oLink carries the reference taken by QueryInterface and the caller has to release it,
  // as IsAnyDiameterLinked does. Several failures return before oLink is written, so the caller
  // should start it at null.
  HRESULT GetParameterLink(ZOVBaseUnknown* iParameter, ZOVBaseUnknown*& oLink) override {
    ZOVISpecAttrAccess_var attributes(iParameter);
    if (!attributes) return E_FAIL;
    ZOVListValZOVBaseUnknown_var components;
    if (ZOVIParmLinks_var links = ZOVIParmLinks_var(iParameter)) links->ListLinkComponents(ZOVIVogLink::ClassId(), components);
    // The list counts from 1, and its first component alone is looked at.
    if (components.Size() == 0 || !components[1]) return E_FAIL;
    void* found = nullptr;
    HRESULT rc = components[1]->QueryInterface(ZOVIVogLink::ClassId(), &found);
    if (FAILED(rc)) return rc;
    ZOVIVogLink* link = static_cast<ZOVIVogLink*>(found);
    // A link copied along with its parameter, not yet pasted, links nothing.
    ZOVISpecObject_var spec(link);
    if (spec && ZOVSpecIsClipSource(spec->GetFeatContainer().get())) {
      // The reference is given back before the failure is reported, since the caller has nothing
      // to release in that case.
      link->Release();
      oLink = nullptr;
      return E_FAIL;
    }
    oLink = link;
    return rc;
  }

  // Looks at the hole, counterbore and counterdrill diameters in turn and stops at the first
  // linked one. An interface the hole does not answer leaves its entry null, and the loop skips
  // it.
  void IsAnyDiameterLinked(unsigned char& oLinked) override {
    oLinked = 0;
    ZOVIVogParm_var diameters[3];
    if (ZOVINewHole_var hole = ZOVINewHole_var(GetImpl())) hole->GetDiameter(diameters[0]);
    if (ZOVICounterBoredHole_var cb = ZOVICounterBoredHole_var(GetImpl())) cb->GetCounterBoredDiameter(diameters[1]);
    if (ZOVICounterDrilledHole_var cd = ZOVICounterDrilledHole_var(GetImpl())) cd->GetCounterDrilledDiameter(diameters[2]);
    for (const ZOVIVogParm_var& diameter : diameters) {
      ZOVBaseUnknown* link = nullptr;
      if (!diameter || FAILED(GetParameterLink(diameter.get(), link))) continue;
      // The link was wanted as a yes or no, so the reference from GetParameterLink is released at
      // once.
      link->Release();
      oLinked = 1;
      return;
    }
  }

  HRESULT AttachToHoleManager(ZOVBaseUnknown* iObject, int iValue) override {
    ZOVINewHole_var hole(GetImpl());
    if (!iObject || !hole) return E_FAIL;
    ZOVIHoleManager_var manager(hole.get());
    ZOVISpecObject_var object(iObject);
    // The manager is asked whether it can take objects before anything is handed over; a refusal
    // ends as E_FAIL with the object unattached.
    if (!manager || !object || FAILED(manager->CanManage())) return E_FAIL;
    int position = 0, count = 0;
    manager->ManageObject(object.get(), position, count, 0, iValue);
    return S_OK;
  }

  // Recomputes the thread depth when the thread's bottom follows something else: the hole's depth
  // for type 1, a plane for type 2. Returns 1 when the bottom is of another type and the depth is
  // the user's own, and 0 once the depth has been brought up to date or when there is no hole.
  int CheckThreadBottom() override {
    ZOVPrtHoleExt* hole = Hole();
    if (!hole) return 0;
    int bottom = -99, anchor = -1, limitType = -1;
    hole->GetThreadBottomType(bottom);
    ZOVISpecObject_var limitObject;
    hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    if (bottom == 1 && limit) {
      limitType = limit->GetLimitType();
      // Done before the length is read, as a formula making that length follow the thread depth
      // would feed the result back into its own input.
      ReportDepthFedByThread(hole, limit, limitObject);
    }
    if (bottom != 1 && bottom != 2) return 1;
    double depth = 0.0;
    if (bottom == 1) {
      // With type 1 the thread runs to the bottom of the hole, so its depth starts out as the
      // length of the limit.
      depth = limit ? limit->GetLength() : 0.0;
    } else {
      ZOVMathPoint origin;
      ZOVMathVector direction;
      // The origin is measured against the plane along the plane's normal: an origin at z = 0 and
      // a horizontal plane at z = -25 give 25. An element that has no plane leaves the depth at 0.
      hole->GetOriginAndDirection(origin, direction);
      ZOVISpecObject_var element;
      hole->GetThreadBottomLimit(element);
      ZOVMathPlane plane;
      if (SUCCEEDED(GetPlaneOfElement(ZOVBaseUnknown_var(element.get()), plane)))
        depth = std::fabs((origin - plane.GetOrigin()) * ZOVMathVector(plane.GetNormal()));
    }
    hole->GetAnchorType(anchor);
    // limitType is filled for a bottom of type 1 alone. With type 2 it is still -1, so the counter
    // part is then deducted for anchor 0 and not for anchor 1.
    const bool counts = anchor == 0 || (anchor == 1 && limitType == 0);
    double counter = 0.0;
    ZOVISpecObject_var type;
    GetTypeObject(type);
    ZOVIPrtHoleCBType_var cbType(type.get());
    ZOVIVogParm_var cbDepth;
    if (cbType) cbType->GetDepth(cbDepth);
    // The thread is measured from the floor of the counterbore: a depth of 30 with a bore of 8
    // leaves 22.
    if (cbDepth && counts) depth -= ZOVIParmAsStored_var(cbDepth.get())->ValueStored();
    ZOVIPrtCDSHoleManagement_var cds(GetImpl());
    int cdMode = 0;
    // The counterdrill is deducted in its mode 1 alone, and only if its depth could be read;
    // counter is filled by the last call of this condition.
    if (cds && ZOVICounterDrilledHole_var(GetImpl()) && SUCCEEDED(cds->GetCounterDrilledMode(cdMode)) && cdMode == 1 &&
        counts && SUCCEEDED(ZOVICounterDrilledHole_var(GetImpl())->GetCounterDrilledDepth(counter)))
      depth -= counter;
    double present = 0.0;
    hole->GetThreadDepth(present);
    // Written only when it differs, so checking a hole that is already up to date does not count
    // as a modification of it.
    if (present != depth) hole->SetThreadDepth(depth);
    return 0;
  }

  // Checks that the plane limiting the thread stands square to the hole. iElement may be that
  // plane; otherwise the thread's own bottom limit is used.
  HRESULT GetThreadBottomPlane(const ZOVBaseUnknown_var& iElement) override {
    ZOVPrtHoleExt* hole = Hole();
    if (!hole) return E_FAIL;
    int bottom = 0;
    hole->GetThreadBottomType(bottom);
    // 1 is a success code for an HRESULT, so SUCCEEDED holds for it; a caller that needs to know
    // whether a plane was checked has to compare with S_OK.
    if (bottom != 2) return 1;
    ZOVPlane_var plane(dynamic_cast<ZOVPlane*>(iElement.get()));
    if (!plane) {
      ZOVISpecObject_var limit;
      hole->GetThreadBottomLimit(limit);
      if (!limit) return E_FAIL;
      plane = ZOVPrtGetElementPlane(limit.get());
    }
    ZOVMathVector normal(1.0, 0.0, 0.0);
    if (plane) normal = ZOVMathVector(plane->GetNormal());
    ZOVMathPoint origin;
    ZOVMathVector direction;
    hole->GetOriginAndDirection(origin, direction);
    // The plane's normal parallel to the drilling direction means that the plane crosses the hole
    // at a right angle, which is what lets CheckThreadBottom measure the depth along that normal.
    return normal.IsParallel(direction, ZOVToleranceServices(GetImpl()).GetToleranceForRadAngles()) ? S_OK : E_FAIL;
  }

  // Gives the depth taken up by the counter part. For types other than 3 and 4 ioDepth keeps the
  // caller's value, so the caller sets it first, as ThreadLengthOfElement does with 0.
  HRESULT ComputeCounterDepth(double& ioDepth) override {
    const int type = Type();
    const double d = Diameter();
    // A counterdrill is its straight part plus its cone: diameters 20 and 10, an angle of 90
    // degrees and a depth of 4 give (10 - 5) / 1 + 4 = 9. An angle of 0 has no cone, and the
    // straight part alone counts.
    if (type == 4) {
      ZOVICounterDrilledHole_var cd(GetImpl());
      ioDepth = 0.0;
      double c = 0.0, angle = 0.0, h = 0.0;
      if (cd && SUCCEEDED(cd->GetCounterDrilledDiameter(c)) && SUCCEEDED(cd->GetCounterDrilledAngle(angle)) &&
          SUCCEEDED(cd->GetCounterDrilledDepth(h)))
        ioDepth = TanOfHalf(angle) != 0.0 ? (c / 2.0 - d / 2.0) / TanOfHalf(angle) + h : h;
    } else if (type == 3) {
      ZOVICounterSunkHole_var cs(GetImpl());
      if (!cs) return S_OK;
      int mode = 0;
      cs->GetCounterSunkMode(mode);
      double c = 0.0, angle = 0.0;
      if (mode == 0 || mode == 1) {
        cs->GetCounterSunkDepth(ioDepth);
      } else if (mode == 2) {
        cs->GetCounterSunkDiameter(c);
        cs->GetCounterSunkAngle(angle);
        // The same cone without a straight part; an angle of 0 yields depth 0 instead of a
        // division by zero.
        ioDepth = TanOfHalf(angle) != 0.0 ? (c / 2.0 - d / 2.0) / TanOfHalf(angle) : 0.0;
      } else {
        ioDepth = 0.0;
      }
    }
    return S_OK;
  }

  // Builds the symbolic thread by revolving its section about the hole's axis, and keeps the axis,
  // edges, end points and journal for ComputePatternSymbolicRep. oBody stays null when the hole is
  // not threaded, cuts no material, or has no valid section.
  void ComputeThreadSymbolicBody(ZOVBody_var& oBody, const ZOVBaseUnknown_var& iElement, int iMode) override {
    oBody = nullptr;
    // Cleared before the early returns, so a thread that can no longer be computed does not leave
    // the previous body and journal behind.
    CleanSymbolicData();
    ZOVPrtThreadSymbolInput in;
    // SymbolInput is true only with a hole present, which is why hole is used further down without
    // another test.
    if (!SymbolInput(iMode, in) || !CutsMaterial()) return;
    // May replace the thread depth and the mode in the input, so it has to run between SymbolInput
    // and the computation of the section.
    ThreadLengthOfElement(iElement, in);
    ZOVPrtHoleExt* hole = Hole();
    ZOVPrtThreadSymbolSection section;
    ZOVMathPoint origin;
    ZOVMathVector a;
    ZOVGeoFactory* factory = PartFactory();
    if (!ZOVPrtComputeThreadSymbolSection(in, section) || !factory || FAILED(hole->GetOriginAndDirection(origin, a)))
      return;
    // The section's frame: first direction that of the plane normal to the axis, second the axis.
    origin = origin + section.shift * a;
    const ZOVMathPlane across(origin, a);
    const ZOVMathVector radial(across.GetFirstDirection());
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(GetImpl()));
    // CleanSymbolicData has already deleted the previous journal. This one outlives the method, as
    // GetJournal and ComputePatternSymbolicRep use it afterwards.
    _journal = new ZOVRoxJournalList(config);
    // Two sets of data: the revolution and the move are recorded in the journal, while the wire
    // and its filling, removed again below, are made without one.
    ZOVTopData data(config, _journal), plain(config, nullptr);
    _symbolFactory = factory;
    _axis = ZOVMathAxis(origin, across.GetFirstDirection(), across.GetSecondDirection(), a);
    // Places a (radius, depth) pair of the section in space: (6, 20) lies 6 away from the axis and
    // 20 along it.
    auto at = [&](const std::pair<double, double>& p) { return origin + p.first * radial + p.second * a; };
    std::vector<ZOVMathPoint> corners;
    for (const auto& p : section.points) corners.push_back(at(p));
    std::vector<ZOVCurve*> lines;
    // Declared outside the guarded steps, together with the curves and the filling, so that they
    // can be removed below even when a step throws.
    ZOVBody_var wire;
    ZOVPrtThreadProfileWire::Filling filling;
    Guarded(factory, [&] {
      wire = ZOVPrtThreadProfileWire::MakeClosed(factory, &plain, corners, 0, lines);
      if (!wire) return;
      // The first three corners bound the two edges kept: from the first to the second runs the
      // thread's wall, from the second to the third its end. The order of the points in the
      // section must not change for this reason.
      ZOVPrtThreadServices::FindEdgesFromProfile(factory, wire.get(), (int)corners.size(), _firstEdge, _secondEdge,
                                                 corners[0], corners[1], corners[2]);
      ZOVBody* profile = wire.get();
      // Mode 2 revolves the filled face; the other modes, or a filling that gave no face, revolve
      // the outline.
      if (iMode == 2) {
        filling = ZOVPrtThreadProfileWire::FillOnPlane(factory, &plain, ZOVMathPlane(origin, radial, a), wire.get());
        if (filling.face) profile = filling.face;
      }
      std::unique_ptr<ZOVTopRevol> revol(ZOVCreateTopRevol(factory, &data, profile, _axis, 0.0, 360.0));
      revol->Run();
      _symbolic = revol->GetResult();
    });
    // The revolution has its own result, so the profile and its helpers are taken out of the
    // part's factory whether the steps succeeded or not.
    for (ZOVBody* body : {wire.get(), filling.laidDown, filling.skin, filling.face})
      if (body) factory->Remove(body, 0);
    if (filling.plane) factory->Remove(filling.plane, 1);
    for (ZOVCurve* line : lines) factory->Remove(line, 1);
    // Guarded has cleared everything if a step failed, and the end points would then describe a
    // thread that does not exist.
    if (!_symbolic) return;
    _threadEnd = at(section.endOnThread);
    _drillEnd = at(section.endOnDrill);
    // Features after the hole move it: its thread follows (the move journaled even when it is none),
    // unless a pattern places it.
    if (ZOVIPrtThreadStandard_var(GetImpl())) {
      ZOVIMechanicalTool_var tool;
      GetFeatureTransformationAndTool(_featureTransformation, tool);
      if (!_patternMode)
        Guarded(factory, [&] { _symbolic = ZOVPrtThreadServices::MoveBody(factory, &data, _symbolic, _featureTransformation); });
    }
    // Null if the move failed, as Guarded then cleared _symbolic along with the rest.
    oBody = _symbolic;
  }

  void ComputeHoleThreadBody(ZOVBody_var& oBody, const ZOVBaseUnknown_var&, int iMode) override {
    oBody = nullptr;
    ZOVPrtThreadSymbolInput in;
    ZOVPrtThreadSymbolSection section;
    ZOVMathPoint origin;
    ZOVMathVector a;
    ZOVGeoFactory* factory = PartFactory();
    // A tapered hole's thread narrows with it: no profile of constant diameters stands for it.
    if (!SymbolInput(0, in) || in.type == 1 || !factory || !ZOVPrtComputeThreadSymbolSection(in, section) ||
        FAILED(Hole()->GetOriginAndDirection(origin, a)))
      return;
    // From where the thread starts, as a thread's profile between its diameter and the drill's.
    const double start = section.points[0].second, end = section.endOnThread.second;
    // The section's own shift and starting depth both move the origin, and the lengths are counted
    // from there: shift 0, start 4 and thread end 20 give a profile 16 long.
    origin = origin + (section.shift + start) * a;
    // The first direction of the thread's profile, chosen by RadialOf from the axis alone.
    const ZOVMathVector radial = RadialOf(a);
    ZOVBody_var body;
    ZOVPrtThreadServices::CreateProfileAndRevol(factory, a, origin, ZOVMathDirection(radial), end - start,
                                                in.threadDiameter, in.diameter, in.depth - section.shift - start,
                                                iMode, nullptr, body, nullptr, nullptr, nullptr, nullptr);
    ZOVMathTransformation t;
    GetHoleFeatureTransformation(t);
    // Features after the hole can move it, so the body follows them, unless it is to stay where it
    // was computed or there is no movement to apply.
    if (body && !_keepLocal && !t.IsIdentity()) {
      try {
        body = ZOVPrtThreadServices::MoveBody(factory, nullptr, body, t);
      } catch (ZOVError* e) {
        e->Flush();
        // A body that could not be moved is removed and null is returned, since it would otherwise
        // show the thread in the wrong place.
        factory->Remove(body.get());
        body = nullptr;
      }
    }
    oBody = body;
  }
  int SetHoleKeepLocal(int& iKeepLocal) override { return _keepLocal = iKeepLocal; }
  HRESULT GetHoleFeatureTransformation(ZOVMathTransformation& oTransformation) override {
    oTransformation = ZOVMathTransformation();
    ZOVIMechanicalTool_var tool;
    if (ZOVIPrtThreadStandard_var standard{GetImpl()}) standard->RetrieveFeatureTransformationAndTool(oTransformation, tool);
    return E_FAIL;
  }

  void SetOriginPoint(const double iPosition[2]) override {
    if (ZOVPrtHoleExt* hole = Hole()) hole->MovePositionPoint(iPosition);
  }

  // Projects the point on the surfaces behind the element and returns the nearest foot, with the
  // surface normal there when oNormal is given. E_FAIL means that no surface gave a foot, and then
  // the outputs are untouched.
  HRESULT FindSupportPoint(ZOVBaseUnknown_var& iContainer, const ZOVMathPoint& iPoint, ZOVBaseUnknown_var& iElement,
                           ZOVMathPoint& oProjection, ZOVISpecObject_var& iFeature, ZOVMathVector* oNormal,
                           int iWithoutContext) override {
    ZOVIPrtContainer_var part(iContainer.get());
    ZOVGeoFactory* factory = part ? dynamic_cast<ZOVGeoFactory*>(part->GetGeometricContainer().get()) : nullptr;
    if (!factory) return E_FAIL;
    const double tolerance = factory->GetToleranceForDistances(2);
    int level = 0;
    // The level is that of iFeature when there is one, else of this hole; it decides below how
    // distances are compared.
    RelimitLevel(iFeature ? static_cast<ZOVBaseUnknown*>(iFeature.get()) : GetImpl(), level);

    // The faces and surfaces to project on; the lists hold what they designate.
    ZOVListPtrZOVFace faces;
    // Declared outside the branches because the targets point into this result, which has to be
    // held until the last projection is done.
    ZOVBaseUnknown_var result;
    std::vector<std::pair<ZOVSurface*, ZOVCell*>> targets;
    // Releases the faces at every way out of the method, the throw for an unsuitable element
    // included.
    struct Release {
      ZOVListPtrZOVFace& faces;
      ~Release() {
        for (ZOVFace* f : faces)
          if (f) f->Release();
      }
    } release{faces};
    // A null context makes the face lists be asked for without reference to the feature.
    const ZOVISpecObject_var context = iWithoutContext ? ZOVISpecObject_var() : iFeature;
    if (ZOVIMfFsur_var fsur = ZOVIMfFsur_var(iElement.get())) {
      fsur->GetFaces(context, faces);
    } else if (ZOVIMfRsur_var rsur = ZOVIMfRsur_var(iElement.get())) {
      rsur->GetFaces(context, faces);
    } else if (ZOVIMfGeom_var geom = ZOVIMfGeom_var(iElement.get())) {
      result = geom->GetBodyResult();
      if (auto* body = dynamic_cast<ZOVBody*>(result.get())) {
        ZOVListPtrZOVCell cells;
        // Cells of dimension 2 are faces, which is what makes the cast below valid.
        body->GetAllCells(cells, 2);
        for (ZOVCell* c : cells) targets.emplace_back(static_cast<ZOVFace*>(c)->GetSurface(), c);
      } else if (auto* face = dynamic_cast<ZOVFace*>(result.get())) {
        targets.emplace_back(face->GetSurface(), face);
      } else if (auto* surface = dynamic_cast<ZOVSurface*>(result.get())) {
        // A bare surface has no cell to bound it, so the projection gets a null one.
        targets.emplace_back(surface, nullptr);
      }
    } else {
      ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    }
    for (ZOVFace* f : faces)
      if (f) targets.emplace_back(f->GetSurface(), f);

    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(iFeature.get()));
    bool found = false;
    double reference = 0.0;
    for (const auto& target : targets) {
      if (!target.first) continue;
      ZOVDistanceMinPtSur projection(factory, config, iPoint, target.first, nullptr, target.second);
      projection.Run();
      ZOVSurParam param;
      ZOVSurface* surface = nullptr;
      ZOVPoint* foot = projection.GetPoint();
      if (!foot) continue;
      // The coordinates are copied before the foot is removed from the factory, as the point
      // cannot be read after that.
      const ZOVMathPoint at = foot->GetMathPoint();
      factory->Remove(foot);
      if (!projection.GetPointOnSurface(param, surface) || !surface) continue;
      const double d = projection.GetDistance();
      // A foot within tolerance counts as lying on the surface: it is taken at once and the search
      // ends, even if a later surface were closer still.
      const bool close = d <= tolerance;
      if (close || !found || d < reference) {
        oProjection = at;
        if (oNormal) *oNormal = ZOVMathVector(surface->EvalNormal(param));
        found = true;
        if (close) break;
        // From level 107 on the reference is the smallest distance so far. Below it the last
        // distance examined takes its place: with distances 5, 9 and 7 newer holes keep the first
        // surface, while older ones compare 7 with 9 and take the third. Changing this would move
        // existing holes.
        reference = d;
      } else if (level < 107) {
        reference = d;  // older holes compared with the last face examined
      }
    }
    return found ? S_OK : E_FAIL;
  }

  // Appends the curves of the hole's profile that are in mode 0, after whatever the list already
  // holds.
  void GetProfileCurves(ZOVListValZOVI2DWFGeometry_var& ioCurves) override {
    ZOVISpecObject_var profile = Under(ZOVKeySetPym::GetKeyHoleProfile());
    // A profile that is not a sketch gives a null interface here, and the method ends with the
    // list unchanged.
    ZOVIDescendants_var children(ZOVISketch_var(profile.get()) ? profile.get() : nullptr);
    ZOVListValZOVISpecObject_var curves;
    if (!children || FAILED(children->GetAllChildren("ZOVI2DCurve", curves))) return;
    for (int i = 1; i <= curves.Size(); ++i) {
      ZOVI2DProperties_var properties(curves[i].get());
      int mode = -1;
      ZOVI2DWFGeometry_var curve(curves[i].get());
      if (curve && properties && SUCCEEDED(properties->GetMode(mode)) && mode == 0) ioCurves.Append(curve);
    }
  }

  // The faces swept from the profile's edge of the hole's name code: 1 (the wall of a simple or
  // tapered hole's profile), 98 (the drill's wall after the bottom) for the other types and for a
  // simple or tapered hole of context 5.
  HRESULT GetProfileFaces(ZOVListPtrZOVIBRepAccess& ioFaces) override {
    int level = 0;
    // Holes stored below level 101, or without configuration, get no faces by this way.
    if (!RelimitLevel(GetImpl(), level) || level < 101) return E_FAIL;
    int code = 98, type = 0, context = 0;
    if (ZOVINewHole_var hole{GetImpl()}) {
      hole->GetType(type);
      hole->GetHoleContext(context);
      if (type < 2 && context != 5) code = 1;
    }
    ZOVISpecObject_var profile;
    GetHoleProfile(profile);
    if (!profile) return E_FAIL;
    // The B-rep objects are looked up on the profile's current result, so it is updated first; an
    // error there is dropped and the lookup goes on with what the profile has.
    ZOVTry {
      if (!profile->IsUpToDate(NULL_var)) profile->Update(NULL_var);
    }
    ZOVCatch(ZOVError, err) { err->Flush(); }
    ZOVEndTry;
    // The profile's B-rep object of the name code, ungrouped against the hole's result: the faces
    // made from it, decoded in that body.
    char text[16];
    std::snprintf(text, sizeof text, "%d", code);
    ZOVListValZOVBaseUnknown_var objects;
    if (ZOVIMfGeometryAccess_var geometry = ZOVIMfGeometryAccess_var(profile.get()))
      geometry->GetBReps(ZOVUnicodeString(text), objects, 3);
    // The code has to lead to exactly one object; none or several give a null access and E_FAIL
    // below.
    ZOVIBRepAccess_var brep(objects.Size() == 1 ? objects[1].get() : nullptr);
    ZOVIGeometricalElement_var element(GetImpl());
    ZOVBody* body = element ? dynamic_cast<ZOVBody*>(element->GetBodyResult().get()) : nullptr;
    if (!brep || !body) return E_FAIL;
    HRESULT rc = S_OK;
    ZOVTry {
      ZOVListValZOVBaseUnknown_var made;
      ZOVMfGNServices::UnGroup(brep.get(), body, 1, made);
      for (int i = 1; i <= made.Size(); ++i) {
        ZOVListPtrZOVCell cells;
        if (ZOVIBRepAccess_var group = ZOVIBRepAccess_var(made[i].get())) group->GetCells(cells);
        for (ZOVCell* cell : cells) {
          // Only cells of dimension 2 can become faces; the others get a null access and are
          // passed over.
          ZOVIBRepAccess_var face = cell->GetDimension() == 2 ? ZOVBRepDecodeCellInBody(cell, body) : ZOVIBRepAccess_var();
          if (face) {
            // The list holds raw pointers, so a reference is added for it, which the caller has to
            // release once done with the face.
            face->AddRef();
            ioFaces.Append(face.get());
          }
        }
        // GetCells handed out references to the cells; they are given back after the decoding,
        // which still needs them.
        for (ZOVCell* cell : cells) cell->Release();
      }
    }
    ZOVCatch(ZOVError, err) {
      err->Flush();
      // Faces appended before the error stay in the list, so the caller has to release them on
      // failure too.
      rc = E_FAIL;
    }
    ZOVEndTry;
    // Each face once.
    for (int i = ioFaces.Size(); i >= 2; --i)
      for (int k = 1; k < i; ++k)
        if (ZOVMfIsSameBRep(ioFaces[k], ioFaces[i])) {
          // The reference added for the list goes with the entry. The outer loop runs downwards,
          // so removing an entry does not shift those still to be compared.
          ioFaces[i]->Release();
          ioFaces.RemovePosition(i);
          break;
        }
    return rc;
  }

  // The journal stays this object's property, and the pointer is invalid after the next
  // CleanSymbolicData.
  ZOVRoxJournalList* GetJournal() override { return _journal; }
  void SetPatternTransformation(const ZOVMathTransformation& iTransformation) override {
    _patternTransformation = iTransformation;
  }

  // Turns the thread kept by ComputeThreadSymbolicBody into the representation of one place in a
  // pattern. That method has to run before each call, because the kept data is cleared at the end.
  void ComputePatternSymbolicRep(const ZOVBody_var&, ZOVBody_var& oBody, ZOVFace_var& oFace, int* iSkip) override {
    oBody = nullptr;
    oFace = nullptr;
    ZOVGeoFactory* factory = PartFactory();
    // A missing journal shows that no symbolic thread is kept, so there are no edges to start
    // from.
    if (!factory || !Hole() || !_journal) return;
    // In pattern mode the pattern's transformation places the thread; otherwise that of the
    // features after the hole does, with null when it moves nothing.
    const ZOVMathTransformation* move = _patternMode ? &_patternTransformation
                                        : _featureTransformation.IsIdentity() ? nullptr : &_featureTransformation;
    ZOVPrtThreadServices::CreateSymbolicRepresentation(
        factory, _journal, _firstEdge.get(), _secondEdge.get(), _axis.GetOrigin(), _axis.GetThirdDirection(), _threadEnd,
        _drillEnd, move, _solid.get(), iSkip && *iSkip, oBody, oFace);
    // GetPatternFaces reports the face of the latest call alone, so the earlier one is dropped
    // first.
    _patternFaces.RemoveAll();
    if (oFace) _patternFaces.Append(oFace);
    CleanSymbolicData();
  }

  HRESULT GetPatternFaces(ZOVListVal<ZOVFace_var>* ioFaces) override {
    if (!ioFaces) return E_FAIL;
    for (const ZOVFace_var& face : _patternFaces)
      if (face) ioFaces->Append(face);
    return S_OK;
  }

  HRESULT GetProfilePlane(double oOrigin[3], double oFirst[3], double oSecond[3]) override {
    ZOVPrtHoleExt* hole = Hole();
    ZOVPrtHoleAdapterExt* adapter = hole ? hole->GetAdapter() : nullptr;
    ZOVMathPoint origin;
    ZOVMathVector direction, second;
    // The arrays are written only after the frame was found, so a failure leaves them as they
    // were; each has to hold three values.
    if (!adapter || !oOrigin || !oFirst || !oSecond || !adapter->ProfileFrame(origin, direction, second)) return E_FAIL;
    origin.GetCoord(oOrigin);
    direction.GetCoord(oFirst);
    second.GetCoord(oSecond);
    return S_OK;
  }

  HRESULT ComputeToolSpec(ZOVBaseUnknown_var& oToolSpec, ZOVISpecObject_var& oSecond, int iMode) override {
    oToolSpec = NULL_var;
    oSecond = NULL_var;
    ZOVPrtHoleExt* hole = Hole();
    int threaded = 0;
    // A tool exists for mode 2 of a threaded hole alone. oSecond is null in both outcomes.
    if (!hole || iMode != 2 || FAILED(hole->GetThreadType(threaded)) || !threaded) return E_FAIL;
    oToolSpec.Attach(new ZOVPrtHoleToolSpec(hole, iMode));
    return S_OK;
  }

  HRESULT GetToolBody(const ZOVBaseUnknown_var& iToolSpec, ZOVBody_var& oBody, int) override {
    oBody = NULL_var;
    auto* tool = dynamic_cast<ZOVPrtHoleToolSpec*>(iToolSpec.get());
    ZOVPrtHoleExt* hole = Hole();
    // A tool that is of another class, of another hole or of another mode is refused before
    // anything is computed.
    if (!tool || !hole || tool->hole != hole || tool->mode != 2) return E_FAIL;
    ZOVGeoFactory* factory = nullptr;
    oBody = hole->ComputeThreadToolBody(factory);
    return oBody ? S_OK : E_FAIL;
  }

  // The cached placement while the thread tool is held, else the one the thread standard gives, cached
  // with its tool. The tool (the body the hole lies in, which holds the hole) is held weakly and stamped:
  // a tool gone, or any change since, reads it anew.
  HRESULT GetFeatureTransformationAndTool(ZOVMathTransformation& oTransformation, ZOVIMechanicalTool_var& oTool) override {
    oTool = NULL_var;
    if (ZOVBaseUnknown* held = _threadTool.Lock()) {
      // keep takes a reference of its own before the one from Lock is released, so the tool stays
      // alive to the end of the block.
      ZOVBaseUnknown_var keep;
      keep = held;
      held->Release();
      // A tool that is still alive does not prove the placement current: the stamp must also match
      // the one stored with it.
      if (_threadTool.IsCurrent(PlacementStamp())) {
        oTool = ZOVIMechanicalTool_var(held);
        oTransformation = _featureTransformation;
        return S_OK;
      }
    }
    _threadTool.Reset();
    // Set back to the identity, so that a hole without a thread standard is left unmoved and does
    // not keep its former placement.
    _featureTransformation = ZOVMathTransformation();
    if (ZOVIPrtThreadStandard_var standard{GetImpl()}) standard->RetrieveFeatureTransformationAndTool(_featureTransformation, oTool);
    // Without a tool nothing is marked as cached, and the next call reads the placement again.
    if (oTool) _threadTool.Set(oTool.get(), PlacementStamp());
    oTransformation = _featureTransformation;
    return S_OK;
  }
  void ResetThreadTool() override { _threadTool.Reset(); }
  void ResetLimitLength() override {
    ZOVPrtHoleExt* hole = Hole();
    ZOVISpecObject_var limitObject;
    if (hole) hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    ZOVISpecAttrAccess_var access(limitObject.get());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleLimitLength();
    // A limit of type 0 keeps its stored length; for the other types the value is unset below, so
    // that no old length remains.
    if (!limit || !access || limit->GetLimitType() == 0) return;
    if (access->HasAttribute(key) && access->TestAttributeValue(key)) access->UnsetAttributeValue(key);
  }

  // Puts the symbolic thread back to nothing. The order matters: the bodies are removed through
  // _symbolFactory, which therefore is cleared after them.
  void CleanSymbolicData() override {
    for (ZOVBody_var* body : {&_symbolic, &_section, &_relimited, &_relimiting}) {
      if (*body && _symbolFactory) _symbolFactory->Remove(body->get());
      *body = nullptr;
    }
    _symbolFactory = nullptr;
    delete _journal;
    _journal = nullptr;
    _firstEdge = nullptr;
    _secondEdge = nullptr;
    // Only let go and not removed from the factory: the solid can be the result of another body of
    // the part. When it was gathered here, _relimiting holds it as well and the loop above has
    // removed it.
    _solid = nullptr;
  }

  void ComputeSketchPlaneSection(const ZOVBody_var& iBody, ZOVBody_var& oSection) override {
    oSection = nullptr;
    // The section of an earlier call is removed before the tests, so a failure does not leave it
    // in the factory.
    ForgetBody(_section);
    ZOVPrtHoleExt* hole = Hole();
    ZOVISketch_var sketch(hole ? hole->GetSketch().get() : nullptr);
    ZOVGeoFactory* factory = PartFactory();
    ZOVMathPoint origin, sketchOrigin;
    ZOVMathVector direction;
    ZOVMathDirection h, v;
    if (!iBody || !sketch || !factory || FAILED(hole->GetOriginAndDirection(origin, direction)) ||
        FAILED(sketch->GetAbsoluteAxis(sketchOrigin, h, v)))
      return;
    // The plane has the sketch's directions but passes through the hole's origin; the sketch's own
    // origin is fetched only because the call returns it.
    ZOVPlane* plane = factory->CreatePlane(ZOVMathPlane(origin, Unit(h), Unit(v)));
    // Kept outside the guarded steps so that it is removed even when the intersection throws.
    ZOVBody* skin = nullptr;
    ZOVSurLimits limits;
    plane->GetLimits(limits);
    Guarded(factory, [&] {
      // The intersection works on bodies, so the plane is first made into a skin within its
      // limits.
      std::unique_ptr<ZOVTopSurfaceSkin> skinOp(ZOVCreateTopSkin(factory, nullptr, plane, limits));
      skinOp->Run();
      skin = skinOp->GetResult();
      std::unique_ptr<ZOVTopIntersect> section(ZOVCreateTopIntersect(factory, nullptr, skin, iBody.get()));
      section->Run();
      _section = section->GetResult();
    });
    if (skin) factory->Remove(skin);
    factory->Remove(plane);
    oSection = _section;
  }

  // Cuts iBody by the solid in which the hole finally ends up, which may be the result of boolean
  // operations on the hole's body. The solid is kept for ComputePatternSymbolicRep.
  void RelimitBySolid(const ZOVBody_var& iBody, ZOVBody_var& oRelimited, ZOVBaseUnknown* iView) override {
    oRelimited = nullptr;
    ForgetBody(_relimited);
    ForgetBody(_relimiting);
    // The thread tool when cached, else the body the hole (or its functional hole) lies in.
    ZOVIMechanicalTool_var tool;
    if (ZOVBaseUnknown* held = _threadTool.Lock()) {
      tool = ZOVIMechanicalTool_var(held);
      held->Release();
    }
    ZOVISpecObject_var spec(GetImpl());
    // Without a cached tool the father of the hole is taken, and the method ends below if that is
    // not a mechanical tool.
    if (!tool) tool = ZOVIMechanicalTool_var(spec ? spec->GetFather().get() : nullptr);
    ZOVGeoFactory* factory = PartFactory();
    if (!iBody || !tool || !factory) return;
    // The last tools of the chains of the view's mechanical tools.
    std::vector<ZOVBaseUnknown*> viewLasts;
    ZOVListValZOVBaseUnknown_var viewElements;
    if (ZOVIDftGenView_var view = ZOVIDftGenView_var(iView)) view->GetGeneratingElements(viewElements);
    for (int i = 1; i <= viewElements.Size(); ++i) {
      ZOVIMechanicalTool_var shown(viewElements[i].get());
      ZOVISpecObject_var operation = shown ? GetBooleanOperationOfSolidTool(shown) : ZOVISpecObject_var();
      ZOVISpecObject_var last;
      if (operation) GetUltimateSolidToolForBoolean(operation, last);
      // Kept as implementation pointers, so that the comparison below does not depend on the
      // interface through which an object was reached.
      if (last) viewLasts.push_back(last->GetImpl());
    }
    // The solid: what each operation on the hole's body ends in, else that body's own result.
    ZOVListValZOVISpecObject_var operations;
    ZOVListPtrZOVBody solids;
    ZOVBody* solid = nullptr;
    ZOVBody_var output;
    if (FAILED(GetBooleanOperationsOnSolidTool(tool, operations))) {
      GetOutputBody(ZOVBaseUnknown_var(tool.get()), output);
      solid = output.get();  // held by the tool's result
    } else {
      for (int i = 1; i <= operations.Size(); ++i) {
        ZOVISpecObject_var lastTool;
        ZOVISpecObject_var lastOperation = GetUltimateSolidToolForBoolean(operations[i], lastTool);
        // marked means that the view shows the tool in which this chain of operations ends. If
        // that is not the hole's own body, the solid is read at the last operation; in the other
        // cases it is read at the last tool.
        const bool marked = lastTool && std::find(viewLasts.begin(), viewLasts.end(), lastTool->GetImpl()) != viewLasts.end();
        const bool own = lastTool && lastTool->GetImpl() == tool->GetImpl();
        ZOVBaseUnknown_var feature;
        if (marked && !own) feature = ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(lastOperation.get()));
        else if (ZOVIMechanicalTool_var designated = ZOVIMechanicalTool_var(lastTool.get()))
          feature = ZOVBaseUnknown_var(static_cast<ZOVBaseUnknown*>(designated.get()));
        GetOutputBody(feature, output);
        ZOVBody* body = output.get();
        // Several chains can end in the same body, which must enter the assembly once.
        if (body && !solids.Locate(body)) solids.Append(body);
      }
      // A single body is used directly, and one that was not made here must not be removed;
      // _relimiting therefore stays null in this case.
      if (solids.Size() == 1) solid = solids[1];
    }
    Guarded(factory, [&] {
      if (solids.Size() > 1) {
        // Several solids are gathered into one, which this object makes itself and so records in
        // _relimiting for removal.
        std::unique_ptr<ZOVTopAssemble> gather(new ZOVTopAssemble(factory, nullptr, solids));
        gather->Run();
        _relimiting = solid = gather->GetResult();
      }
      _solid = solid;
      if (solid) _relimited = ZOVTopBooleanOperator::RelimitBody(factory, nullptr, solid, iBody.get(), 1);
    });
    oRelimited = _relimited;
  }

  void GetSketch(ZOVISpecObject_var& oSketch) override { oSketch = Under(ZOVKeySetPym::GetKeyHoleSketch()); }
  // S_OK says that the hole could be read, not that it has a support: oSupport can be null with
  // it.
  HRESULT GetSupport(ZOVISpecObject_var& oSupport) override {
    if (!ZOVISpecAttrAccess_var(GetImpl())) return E_FAIL;
    oSupport = Under(ZOVKeySetPym::GetKeyHoleSupport());
    return S_OK;
  }
  HRESULT GetHoleProfile(ZOVISpecObject_var& oProfile) override {
    // Without a profile oProfile keeps the caller's value, so a caller that tests it has to start
    // from null, as GetProfileFaces does.
    if (ZOVISpecObject_var profile = Under(ZOVKeySetPym::GetKeyHoleProfile())) oProfile = profile;
    return S_OK;
  }
  HRESULT GetHoleStandardTable(ZOVISpecObject_var& oTable) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleStandardTable();
    if (!access || !access->HasAttribute(key)) return E_FAIL;
    oTable = Under(key);
    return S_OK;
  }
  HRESULT SetHoleStandardTable(const ZOVISpecObject_var& iTable) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleStandardTable();
    if (!access || !access->HasAttribute(key)) return E_FAIL;
    // A null table empties the attribute instead of storing a null object.
    if (!iTable) return access->UnsetAttributeValue(key);
    return access->SetSpecObject(key, iTable.get(), 0);
  }
  HRESULT GetReferencePlane(ZOVISpecObject_var& oPlane) override {
    if (!ZOVISpecAttrAccess_var(GetImpl())) return E_FAIL;
    oPlane = Under(ZOVKeySetPym::GetKeyHoleRefPlane());
    return S_OK;
  }
  // The former plane is removed from the attribute before the new one is set. A null plane ends
  // with the attribute unset and E_FAIL as the answer.
  HRESULT SetReferencePlane(ZOVISpecObject_var& iPlane) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleRefPlane();
    if (ZOVISpecObject_var previous = Under(key)) access->RemoveValue(key, previous.get());
    if (!iPlane) {
      access->UnsetAttributeValue(key);
      return E_FAIL;
    }
    return access->SetSpecObject(key, iPlane.get(), 0);
  }
  int GetDirectionSense() override {
    ZOVPrtHoleExt* hole = Hole();
    return hole ? hole->ReadInteger(ZOVKeySetPym::GetKeyHoleRev()) : 0;
  }
  void SetDirectionSense(int iSense) override {
    if (ZOVISpecAttrAccess_var access = ZOVISpecAttrAccess_var(GetImpl()))
      access->SetInteger(ZOVKeySetPym::GetKeyHoleRev(), iSense);
  }
  // The sketch's positioning point on its plane; without one, the vertex the sketch's result is
  // made of, else a point added at (0, 0).
  void ComputeOrigin(ZOVMathPoint& oOrigin) override {
    // The coordinates start at (0, 0), so a sketch without a point falls back on its own origin.
    // Without a sketch oOrigin is not written.
    ZOVPrtHoleExt* hole = Hole();
    ZOVISpecObject_var sketchObject = hole ? hole->GetSketch() : ZOVISpecObject_var();
    ZOVISketch_var sketch(sketchObject.get());
    if (!sketch) return;
    ZOVListValZOVISpecObject_var points;
    if (ZOVIDescendants_var children = ZOVIDescendants_var(sketchObject.get()))
      children->GetDirectChildren("ZOVI2DPoint", points);
    double uv[2] = {0.0, 0.0};
    if (ZOVI2DPoint_var point = ZOVI2DPoint_var(points.Size() ? points[1].get() : nullptr)) {
      point->GetPointData(uv);
    } else {
      ZOVBody_var body = ZOVPrtProfileBase::FirstBodyOf(sketchObject.get());
      // -1 stands for no body at all and 0 for a body of vertices; the cell asked for below is
      // therefore a vertex only in the latter case.
      const int dimension = body ? body->GetHighestDimension() : -1;
      if (auto* vertex = dimension >= 0 ? dynamic_cast<ZOVVertex*>(body->GetCell(dimension, 1)) : nullptr) {
        oOrigin = vertex->GetMathPoint();
        return;
      }
      // A point is added only to a sketch without a body. One that holds curves is not edited, and
      // its origin is used all the same.
      if (dimension < 0) AddPositioningPoint(sketch);
    }
    ZOVMathPoint origin;
    ZOVMathDirection h, v;
    if (FAILED(sketch->GetAbsoluteAxis(origin, h, v))) return;
    // The sketch coordinates are laid along its two axes: (3, 4) gives the origin plus 3 along the
    // first and 4 along the second.
    oOrigin = origin + uv[0] * ZOVMathVector(h) + uv[1] * ZOVMathVector(v);
  }
  // A positioning point at (0, 0), the command log forbidden; a host error is dropped.
  static void AddPositioningPoint(const ZOVISketch_var& iSketch) {
    // Logging is switched off for the whole edition and has to be switched on again; a caught host
    // error also reaches the call at the end.
    ZOVIExecLogEnv::LogForbidden();
    ZOVTry {
      iSketch->OpenEdition(0);
      const double zero[2] = {0.0, 0.0};
      if (ZOVI2DWFFactory_var factory = ZOVI2DWFFactory_var(iSketch.get())) factory->CreatePoint(zero);
      iSketch->CloseEdition(0, 0);
    }
    ZOVCatch(ZOVError, err) {
      // The error may have come while the sketch was open for edition, and it must not be left
      // open.
      if (iSketch->IsEditionOpen()) iSketch->CloseEdition(0, 0);
      err->Flush();
    }
    ZOVEndTry;
    ZOVIExecLogEnv::LogAuthorized();
  }
  void GetOriginAndSketchAxes(ZOVMathPoint& oOrigin, ZOVMathDirection& oDirection, ZOVMathVector& oFirstAxis) override {
    // The origin (0, 0, 0) and direction (1, 0, 0) are returned when the hole cannot be read.
    // oFirstAxis has no such default and keeps the caller's value without a sketch.
    ZOVMathPoint origin(0.0, 0.0, 0.0);
    ZOVMathVector direction(1.0, 0.0, 0.0);
    ZOVPrtHoleExt* hole = Hole();
    if (hole) hole->GetOriginAndDirection(origin, direction);
    oOrigin = origin;
    oDirection = ZOVMathDirection(direction);
    ZOVISketch_var sketch(hole ? hole->GetSketch().get() : nullptr);
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    if (sketch && SUCCEEDED(sketch->GetAbsoluteAxis(o, h, v))) oFirstAxis = ZOVMathVector(h);
  }
  // The old direction is the sketch normal without an old element, as the hole then drills along
  // that normal: a first element keeps the hole on its side too.
  void SetDirection(ZOVISpecObject_var& iElement) override {
    ZOVPrtHoleExt* hole = Hole();
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!hole || !access) return;
    const ZOVMathVector n = SketchNormal();
    ZOVISpecObject_var old;
    hole->GetDirection(old);
    ZOVMathVector d0 = n, d1;
    if (old) ZOVPrtHoleExt::ElementDirection(old.get(), d0);
    // An element that gives no direction is refused before the hole is changed.
    if (!iElement || !ZOVPrtHoleExt::ElementDirection(iElement.get(), d1)) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
    ZOVIDescendants_var children(GetImpl());
    // A B-rep element is kept as a child of the hole, so the old one is taken out and the new one
    // added; elements of other kinds belong elsewhere and are only referred to.
    if (old && ZOVIMfBRep_var(old.get()) && children) children->RemoveChild(old.get());
    access->SetSpecObject(ZOVKeySetPym::GetKeyHoleDirection(), iElement.get(), 0);
    if (ZOVIMfBRep_var(iElement.get()) && children) children->AddChild(iElement.get());
    // Whatever is stored besides -1, such as the 0 of a hole never given a sense, counts as 1.
    const int sense = GetDirectionSense() == -1 ? -1 : 1;
    // The products tell on which side of the sketch each direction points. With n and d0 (0, 0, 1)
    // and d1 (0, 0, -1) the result is -1, so the sense is reversed and the hole goes on drilling
    // to the same side.
    SetDirectionSense((n * d1) * (n * d0) < 0.0 ? -sense : sense);
  }
  void SetEndLimit(int iType, ZOVBaseUnknown_var& iElement) override {
    ZOVIPrtSimpleLimit_var top = EndLimit();
    if (!top) return;
    // A limit of type 3 needs no element; the other types are refused unless the element has a
    // surface to stop at.
    if (iType != 3 && !HasSurface(iElement.get())) ZOVThrow(new ZOVPrtInputError("PrtInp1"));
    ZOVISpecObject_var element(iElement.get());
    if (ZOVIMfFsur_var(iElement.get())) {
      // A face of this kind is first made into a feature, since the limit has to hold a
      // specification object.
      ZOVIFeaturize_var featurize(iElement.get());
      element = featurize ? featurize->Featurize(NULL_var, MfDuplicateFeature) : ZOVISpecObject_var();
      if (!element) ZOVThrow(new ZOVPrtInternalError("PrtInt3"));
    }
    // Set after both possible throws, so a refused element leaves the former limit in place.
    top->SetLimitType(iType);
    top->SetLimitInit(element);
  }

  // Sets the same two values as SetEndLimit without its surface test or the making of a feature,
  // so the caller must pass an element the limit can hold as it is.
  void SetEndLimitInit(int iType, ZOVBaseUnknown_var& iElement) override {
    ZOVIPrtSimpleLimit_var top = EndLimit();
    if (!top) return;
    top->SetLimitType(iType);
    top->SetLimitInit(ZOVISpecObject_var(iElement.get()));
  }
  void GetEndLimitData(int& oMode, int& oFlag, ZOVBaseUnknown_var& oGeometry) override {
    ZOVIPrtSimpleLimit_var top = EndLimit();
    if (!top) return;
    int level = 0;
    RelimitLevel(GetImpl(), level);
    // From level 2 on, type 3 is answered without a computation: mode 1, flag 0 and oGeometry as
    // the caller left it.
    if (top->GetLimitType() == 3 && level >= 2) {
      oMode = 1;
      oFlag = 0;
      return;
    }
    // The three getters read what this call computes, and the reset that follows them discards it,
    // so the order has to stay.
    top->ComputeLimitingElement();
    top->GetLimitingMode(oMode);
    top->GetLimitingSupportType(oFlag);
    top->GetLimitingGeometry(oGeometry);
    top->ResetLimitingElement();
  }

  void GetEndLimitElement(int& oType, ZOVISpecObject_var& oElement) override {
    // Null for a hole without an end limit; oType is then not written.
    oElement = nullptr;
    if (ZOVIPrtSimpleLimit_var top = EndLimit()) {
      oType = top->GetLimitType();
      oElement = top->GetLimitInit();
    }
  }

  void InitEndLimitType() override {
    ZOVIPrtSimpleLimit_var top = EndLimit();
    if (top && top->GetLimitType() == 0) top->SetLimitType(1);
  }

  // Fits the type of the end limit to whether the hole lies in a removing body or has no shape
  // before it, with one set of rules below level 2 and another from there on.
  HRESULT UpdateEndLimitType() override {
    ZOVIPrtSimpleLimit_var top = EndLimit();
    if (!top) return S_OK;
    const int t = top->GetLimitType();
    int level = 0;
    RelimitLevel(GetImpl(), level);
    // The input-shape test of the hole, or of the hole it refers to (other than its start-up).
    ZOVISpecObject_var spec(GetImpl()), tested = spec;
    ZOVISpecObject_var reference = spec ? spec->GetReference() : ZOVISpecObject_var();
    ZOVISpecObject_var startUp = spec ? spec->GetStartUp() : ZOVISpecObject_var();
    // A hole made from another one is tested on that one. Each hole can also refer to its start-up
    // object, which is not such a model, so the two are compared as native objects.
    if (reference && ZOVSpecObject::NativeOf(reference.get()) != ZOVSpecObject::NativeOf(startUp.get())) tested = reference;
    ZOVINewHole_var newHole(tested.get());
    ZOVPrtHoleExt* hole = newHole ? dynamic_cast<ZOVPrtHoleExt*>(newHole->GetImpl()) : nullptr;
    // -1 stands for a hole that could not be reached; it differs from 0 and so does not count as a
    // missing input shape.
    const int a = hole ? hole->CheckInputShape() : -1;
    const bool otherThanRemove = BodyPolarity() != ZOVUnicodeString(PrtRemove);
    const bool removes = a == 0 || !otherThanRemove;
    if (level < 2) {
      // Below level 2 types 1 and 3 become 0 here, while the branch after it turns 0 and 3 into 1
      // when material precedes the hole.
      if (removes && (t == 1 || t == 3)) return top->SetLimitType(0), S_OK;
      if (a == 0) return S_OK;
      if (otherThanRemove && (t == 0 || t == 3)) top->SetLimitType(1);
      return S_OK;
    }
    if (removes) {
      // From level 2 on type 1 becomes 3, and type 6 does so from level 120 only: at level 119 a
      // type 6 stays as it is.
      if (t == 1 || (t == 6 && level >= 120)) top->SetLimitType(3);
      return S_OK;
    }
    if (otherThanRemove && t == 3) top->SetLimitType(1);
    return S_OK;
  }

  // Answers S_OK as soon as one plane is parallel to the hole's axis, where the thread is seen
  // from the side. An empty list sets no condition and passes.
  HRESULT CheckViewPlanes(ZOVRawCollPV* iPlanes, const ZOVMathTransformation* iExtra) override {
    ZOVPrtHoleExt* hole = Hole();
    int threaded = 0;
    if (!hole || FAILED(hole->GetThreadType(threaded)) || !threaded) return E_FAIL;
    if (!iPlanes || iPlanes->Size() == 0) return S_OK;
    const double tol = ZOVToleranceServices(GetImpl()).GetToleranceForDegAngles(2);
    ZOVMathPoint origin;
    ZOVMathVector axis;
    hole->GetOriginAndDirection(origin, axis);
    // The extra transformation is applied before that of the features after the hole; two
    // rotations can give another axis in the other order.
    if (iExtra) axis = *iExtra * axis;
    // Where the features after the hole turn it.
    ZOVMathTransformation moved;
    ZOVIMechanicalTool_var tool;
    GetFeatureTransformationAndTool(moved, tool);
    axis = moved * axis;
    if (axis.Norm() > 0.0) axis = axis / axis.Norm();
    for (int i = 1; i <= iPlanes->Size(); ++i) {
      const ZOVMathPlane* plane = static_cast<const ZOVMathPlane*>((*iPlanes)[i]);
      if (!plane) continue;
      const double degrees = axis.GetAngleTo(ZOVMathVector(plane->GetNormal())) * 180.0 / kPi;
      // A plane parallel to the axis has its normal at 90 degrees to it: normal (0, 0, 1) and axis
      // (1, 0, 0) pass. Both sides are in degrees, as is the tolerance.
      if (std::fabs(90.0 - degrees) < tol) return S_OK;
    }
    return E_FAIL;
  }

  // Returns a new object that the caller has to delete, or null when the identifier is absent,
  // unset or not readable as one.
  ZOVUuid* GetUuid() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access) : nullptr;
    ZOVUnicodeString text;
    if (!key || !access->HasAttribute(key) || !access->TestAttributeValue(key) || FAILED(access->GetStringValue(key, text)))
      return nullptr;
    ZOVUuid identifier;
    if (!ZOVUuid::FromText(text.ConvertToChar(), identifier)) return nullptr;
    return new ZOVUuid(identifier);
  }

  HRESULT SetUuid(ZOVUuid* iIdentifier) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = access ? ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access) : nullptr;
    if (!iIdentifier || !key || !access->HasAttribute(key)) return E_FAIL;
    // The text form of a UUID has 36 characters, and one more is needed for the ending null.
    char text[37];
    iIdentifier->UUID_to_chaine(text);
    return access->SetString(key, ZOVUnicodeString(text));
  }

  HRESULT ResetUuid() override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return E_FAIL;
    return access->UnsetAttributeValue(ZOVKeySetPym::GetKeyHoleVisuThreadUUID(access));
  }

  HRESULT IsOffsetDrivenByLength(ZOVIVogParm_var& iDriven, ZOVBaseUnknown_var& iInput) override {
    // The two codes serve as yes and no, so E_FAIL here means that the parameter does not depend
    // on the input.
    return RelationReading(iDriven, iInput) ? S_OK : E_FAIL;
  }

  HRESULT GetHoleRelimitLevel(short& oLevel) override {
    oLevel = 0;
    int level = 0;
    if (!RelimitLevel(GetImpl(), level)) return E_FAIL;
    oLevel = (short)level;
    return S_OK;
  }

 private:
  // The placement is made of the hole, the tools and operations above it and the features after it in
  // each: the last change or build of any object of the session stands for theirs.
  static unsigned long long PlacementStamp() { return ZOVSpecObject::CurrentStamp(); }

  // A counter dimension of the type against the hole's diameter (no narrower) or depth (no deeper);
  // S_OK for another type.
  template <class Itf>
  HRESULT CheckCounter(int iType, HRESULT (Itf::*iGet)(double&), bool iDepth) {
    ZOVVar<Itf> counter(GetImpl());
    double x = 0.0;
    // A dimension that cannot be read passes too, so the check fails only on a value that was
    // compared.
    if (Type() != iType || !counter || FAILED((counter.get()->*iGet)(x))) return S_OK;
    // Both differences are the room left, so equal values pass: a bore of 12 in a hole of 12 gives
    // 0, and a bore of 11 gives -1 and E_FAIL.
    return (iDepth ? HoleDepth() - x : x - Diameter()) < 0.0 ? E_FAIL : S_OK;
  }
  // What the symbolic thread of a threaded hole is computed from; false for a hole not threaded.
  bool SymbolInput(int iMode, ZOVPrtThreadSymbolInput& in) {
    ZOVPrtHoleExt* hole = Hole();
    int threaded = 0;
    // hole is known to exist after this line, and both callers count on that once the result is
    // true.
    if (!hole || FAILED(hole->GetThreadType(threaded)) || !threaded) return false;
    in.type = Type();
    in.mode = iMode;
    hole->GetAnchorType(in.anchor);
    hole->GetThreadDiameter(in.threadDiameter);
    hole->GetThreadDepth(in.threadDepth);
    in.diameter = Diameter();
    // The total depth from the hole's limit, against which the section tests whether the thread
    // reaches the bottom.
    in.depth = HoleDepth();
    in.tolerance = ZOVToleranceServices(GetImpl()).GetToleranceForLengthes(2);
    if (ZOVITaperedHole_var tapered(GetImpl()); tapered && in.type == 1) tapered->GetTaperedAngle(in.taperAngle);
    ZOVISpecObject_var element;
    hole->GetDirection(element);
    ZOVMathPoint origin;
    ZOVMathVector a;
    const ZOVMathVector n = SketchNormal();
    // The tilt is the angle in radians between axis and sketch normal, for simple and tapered
    // holes with a direction element. An orthogonal axis is left out, as the tangent taken of the
    // tilt has no finite value there. Rounding can push the cosine slightly past 1, where acos
    // gives no number, hence its limits.
    if (element && in.type < 2 && SUCCEEDED(hole->GetOriginAndDirection(origin, a)) && a.Norm() > 0.0 &&
        !ZOVToleranceServices(GetImpl()).AreDirectionsOrthogonal(a, n, 1))
      in.tilt = std::acos(std::max(-1.0, std::min(1.0, a * n / a.Norm())));
    // The dimensions of a counter part are read only for the matching type; the others keep the
    // defaults of the input structure.
    if (ZOVICounterBoredHole_var cb(GetImpl()); cb && in.type == 2) cb->GetCounterBoredDepth(in.counterBoredDepth);
    if (ZOVICounterSunkHole_var cs(GetImpl()); cs && in.type == 3) {
      cs->GetCounterSunkMode(in.counterSunkMode);
      cs->GetCounterSunkDepth(in.counterSunkDepth);
      cs->GetCounterSunkAngle(in.counterSunkAngle);
      cs->GetCounterSunkDiameter(in.counterSunkDiameter);
    }
    if (ZOVICounterDrilledHole_var cd(GetImpl()); cd && in.type == 4) {
      cd->GetCounterDrilledDiameter(in.counterDrilledDiameter);
      cd->GetCounterDrilledDepth(in.counterDrilledDepth);
      cd->GetCounterDrilledAngle(in.counterDrilledAngle);
      if (ZOVIPrtCDSHoleManagement_var cds(GetImpl()); cds) cds->GetCounterDrilledMode(in.counterDrilledSunk);
    }
    return true;
  }
  // With a thread bottom of type 1 or 2, the thread's length read from the element's faces: down to
  // the thread's bottom plane when the hole stops at the same face, else the height of the faces
  // (mode 3: of the last one) below the counter part, the section then of four points.
  void ThreadLengthOfElement(const ZOVBaseUnknown_var& iElement, ZOVPrtThreadSymbolInput& io) {
    ZOVPrtHoleExt* hole = Hole();
    int bottom = 0;
    // Without an element, or with a bottom of another type, the thread depth from SymbolInput
    // stands.
    if (!iElement || FAILED(hole->GetThreadBottomType(bottom)) || (bottom != 1 && bottom != 2)) return;
    io.startShortens = _patternMode != 0;
    ZOVListPtrZOVCell cells;
    if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iElement.get())) {
      brep->ListCells(ZOVISpecObject_var(), cells);
    } else if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iElement.get())) {
      access->GetCells(cells);
    }
    ZOVListPtrZOVFace faces;
    // The cells come with references: those that are not faces are released here, the faces at the
    // end of the method.
    for (ZOVCell* c : cells)
      if (c->GetDimension() == 2) faces.Append(static_cast<ZOVFace*>(c));
      else c->Release();
    ZOVISpecObject_var limitObject, limiting, threadBottom;
    hole->GetLimit(limitObject);
    hole->GetThreadBottomLimit(threadBottom);
    ZOVIHoleLimit_var limit(limitObject.get());
    const int limitType = limit ? limit->GetLimitType() : -1;
    if (limit) limiting = limit->GetLimitInit();
    // The two limits are compared as faces because they can be separate objects that designate the
    // same one.
    ZOVIMfFsur_var a(limiting.get()), b(threadBottom.get());
    ZOVMathPlane plane;
    if (bottom == 2 && (limitType == 3 || limitType == 4) && a && b && a->IsSameAs(b.get()) &&
        SUCCEEDED(GetPlaneOfElement(ZOVBaseUnknown_var(threadBottom.get()), plane))) {
      ZOVMathPoint origin(0.0, 0.0, 0.0);
      if (auto* axial = faces.Size() ? dynamic_cast<ZOVElementarySurface*>(faces[1]->GetSurface()) : nullptr)
        origin = axial->GetAxis().GetOrigin();
      // The origin of the first face's axis stands for the start of the hole; its distance to the
      // bottom plane is the thread's depth.
      io.threadDepth = std::fabs((origin - plane.GetOrigin()) * ZOVMathVector(plane.GetNormal()));
      // The section is shifted by the counterbore for anchor 0, so its depth must not be counted
      // twice: 30 less a bore of 8 leaves 22.
      if (io.type == 2 && io.anchor == 0) io.threadDepth -= io.counterBoredDepth;
    } else {
      double height = io.threadDepth, counter = 0.0;
      ZOVBaseUnknown_var feature(GetImpl());
      ZOVListPtrZOVFace last;
      if (io.mode == 3 && faces.Size()) last.Append(faces[faces.Size()]);
      // height starts at the stored thread depth and is replaced by what is measured on the faces.
      GetFaceHeight(io.mode == 3 ? last : faces, feature, height);
      ComputeCounterDepth(counter);
      // The faces begin below the counter part, while the section counts from the top: a height of
      // 20 under a counter part of 5 gives 25.
      io.threadDepth = height + counter;
      // Set last, since the choice of faces above still needs the mode that was asked for.
      io.mode = 4;
    }
    for (ZOVFace* f : faces) f->Release();
  }
  // The thread is shown where the hole cuts material: in a body of another polarity with a shape
  // before the hole, or in a removing body that a boolean consumes or a pattern repeats.
  bool CutsMaterial() {
    ZOVPrtHoleExt* hole = Hole();
    if (!hole) return false;
    // A result other than 1, such as 0 for no shape before the hole, means that there is nothing
    // to cut and no thread to show.
    if (BodyPolarity() != ZOVUnicodeString(PrtRemove)) return hole->CheckInputShape() == 1;
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecObject_var body = spec ? spec->GetFather() : ZOVISpecObject_var();
    if (GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(body.get()))) return true;
    ZOVISpecObject_var parent = body ? body->GetFather() : ZOVISpecObject_var();
    // The body of a pattern lies directly under it, so the test is made on the father of the
    // hole's body.
    return ZOVIPattern_var(parent.get()) != NULL_var;
  }
  // Null for a hole outside a part container or one whose geometry is held by another kind of
  // factory; the callers test for it.
  ZOVGeoFactory* PartFactory() {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtContainer_var part(spec ? spec->GetFeatContainer().get() : nullptr);
    return part ? dynamic_cast<ZOVGeoFactory*>(part->GetGeometricContainer().get()) : nullptr;
  }
  // The radial direction of the symbolic thread's section about the axis.
  static ZOVMathVector RadialOf(const ZOVMathVector& iAxis) {
    // The cross product vanishes for parallel vectors, so the reference changes with the axis: for
    // (1, 0, 0) it is the second axis, otherwise the first. The limit of 0.9 keeps the product
    // well away from zero before it is divided by its length.
    const ZOVMathVector r = std::fabs(iAxis.GetX()) < 0.9 ? ZOVMathVector(1, 0, 0) ^ iAxis : ZOVMathVector(0, 1, 0) ^ iAxis;
    return r / r.Norm();
  }
  static ZOVMathVector Unit(const ZOVMathDirection& iDirection) {
    const ZOVMathVector v(iDirection);
    return v.Norm() > 0.0 ? v / v.Norm() : ZOVMathVector(1.0, 0.0, 0.0);
  }
  // A feature's result body: through its in/out access, else the first body of its body-out
  // (null when none).
  static void GetOutputBody(const ZOVBaseUnknown_var& iFeature, ZOVBody_var& oBody) {
    oBody = nullptr;
    if (ZOVIShapeInOutAccess_var io(iFeature.get()); io)
      if (ZOVBody* body = dynamic_cast<ZOVBody*>(io->GetBodyOutOnCurrentContext().get())) {
        oBody = body;
        return;
      }
    ZOVIShapeFeatureBody_var shape(iFeature.get());
    if (!shape) return;
    // The list is owned here and deleted on return, while oBody keeps its own hold on the body
    // taken from it.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(shape->GetBodyOUT("ZOVBody"));
    if (bodies && bodies->Size()) oBody = dynamic_cast<ZOVBody*>((*bodies)[1].get());
  }

  // A body of a computation of the symbolic thread, removed before it is made again.
  void ForgetBody(ZOVBody_var& ioBody) {
    // Removing the body through the factory takes it out of the part; emptying the variable alone
    // would leave it there.
    if (ioBody && _symbolFactory) _symbolFactory->Remove(ioBody.get());
    ioBody = nullptr;
  }
  // Runs a geometric computation of the symbolic thread: a host error clears all its bodies.
  template <class Steps>
  void Guarded(ZOVGeoFactory* iFactory, Steps&& iSteps) {
    // Set before the steps run, so that CleanSymbolicData knows where to remove the bodies a
    // failed step leaves.
    _symbolFactory = iFactory;
    try {
      iSteps();
    } catch (ZOVError* e) {
      // This also deletes the journal, so after a failure the caller must not go on with data that
      // refers to it. ComputeThreadSymbolicBody sees the failure by the empty _symbolic.
      CleanSymbolicData();
      e->Flush();
    }
  }
  ZOVPrtHoleExt* Hole() {
    ZOVINewHole_var itf(GetImpl());
    // The cast goes from the interface to the class that implements it, to reach methods the
    // interface lacks. It gives null for another implementation, and the pointer returned is
    // borrowed, so it must not be released.
    return itf ? dynamic_cast<ZOVPrtHoleExt*>(itf->GetImpl()) : nullptr;
  }
  // True when the element's geometry is a surface or faces.
  static bool HasSurface(ZOVBaseUnknown* iElement) {
    for (const char* kind : {"ZOVSurface", "ZOVFace"}) {
      // The list is handed over to this method, and the pointer deletes it in both outcomes.
      std::unique_ptr<ZOVListValZOVBaseUnknown_var> found(ZOVPrtListElementGeometries(iElement, kind));
      if (found && found->Size() > 0) return true;
    }
    return false;
  }
  // The object under the hole's attribute, null when it has none.
  ZOVISpecObject_var Under(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    // Absent and unset are told apart by two calls, and the object is read only when both hold;
    // the callers see null in either case.
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVISpecObject_var();
    return access->GetSpecObject(iKey);
  }
  ZOVIPrtSimpleLimit_var EndLimit() { return ZOVIPrtSimpleLimit_var(Under(ZOVKeySetPym::GetKeyHoleEndLimit()).get()); }

  // The polarity of the body the hole lies in ("None" outside a body).
  ZOVUnicodeString BodyPolarity() {
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
    if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(father.get())) return tool->GetPolarity();
    // Outside a body the polarity differs from the removing one, so CutsMaterial and
    // UpdateEndLimitType treat such a hole like one in an adding body.
    return ZOVUnicodeString(PrtNone);
  }
  int Type() {
    // -1 matches none of the types, so the counter checks pass when the hole cannot be reached.
    int type = -1;
    if (ZOVPrtHoleExt* hole = Hole()) hole->GetType(type);
    return type;
  }
  double Diameter() {
    double d = 0.0;
    if (ZOVPrtHoleExt* hole = Hole()) hole->GetDiameter(d);
    return d;
  }
  double HoleDepth() {
    ZOVPrtHoleExt* hole = Hole();
    ZOVISpecObject_var limitObject;
    if (hole) hole->GetLimit(limitObject);
    ZOVIHoleLimit_var limit(limitObject.get());
    // 0.0 without a limit, in which case a counter part of some depth fails its depth check.
    return limit ? limit->GetLength() : 0.0;
  }
  // The normal of the hole's sketch, (1, 0, 0) without a sketch or axes.
  // The plane of an element whose surface is a plane; E_FAIL for any other element.
  HRESULT GetPlaneOfElement(const ZOVBaseUnknown_var& iElement, ZOVMathPlane& oPlane) {
    ZOVPlane_var plane = ZOVPrtGetElementPlane(iElement.get());
    if (!plane) return E_FAIL;
    oPlane = plane->GetMathPlane();
    return S_OK;
  }
  ZOVMathVector SketchNormal() {
    ZOVPrtHoleExt* hole = Hole();
    ZOVISketch_var sketch(hole ? hole->GetSketch().get() : nullptr);
    ZOVMathPoint o;
    ZOVMathDirection h, v;
    if (!sketch || FAILED(sketch->GetAbsoluteAxis(o, h, v))) return ZOVMathVector(1.0, 0.0, 0.0);
    // The normal follows the order of the axes: first (1, 0, 0) and second (0, 1, 0) give (0, 0,
    // 1). Swapping them would reverse it, and with it each stored sense.
    ZOVMathVector n = ZOVMathVector(h) ^ ZOVMathVector(v);
    const double norm = n.Norm();
    // Axes that are parallel have no cross product to scale, so the default normal is used instead
    // of dividing by zero.
    return norm > 0.0 ? n / norm : ZOVMathVector(1.0, 0.0, 0.0);
  }
  // A formula of the depth limit's length that reads the thread depth would make the two follow
  // each other: it is reported and deactivated.
  void ReportDepthFedByThread(ZOVPrtHoleExt* iHole, const ZOVIHoleLimit_var& iLimit,
                              const ZOVISpecObject_var& iLimitObject) {
    ZOVIVogParm_var threadDepth, length;
    iHole->GetThreadDepth(threadDepth);
    iLimit->GetLengthParm(length);
    ZOVIVogRelation_var relation = RelationReading(length, ZOVBaseUnknown_var(threadDepth.get()));
    if (!relation) return;
    ZOVPrtRaiseKnowledgeError("PrtThreadInp22", iLimitObject.get(), 1);
    // The formula is switched off but not deleted; a relation that cannot be deactivated is
    // reported all the same.
    if (ZOVIZarnActivable_var activable = ZOVIZarnActivable_var(relation.get())) activable->Deactivate();
  }
  // The relation driving the parameter when it reads iInput; null otherwise.
  static ZOVIVogRelation_var RelationReading(const ZOVIVogParm_var& iDriven, const ZOVBaseUnknown_var& iInput) {
    // A parameter that nothing drives has no relation to search, and null on either side answers
    // null.
    if (!iDriven || !iInput || !iDriven->IsDriven()) return ZOVIVogRelation_var();
    ZOVIVogRelation_var relation = iDriven->GetRelation();
    if (!relation) return relation;
    ZOVListValZOVIVogParm_var inputs;
    relation->GetInParameters(inputs);
    // Inputs are compared by implementation, as one object can be reached through different
    // interface pointers.
    for (int i = 1; i <= inputs.Size(); ++i)
      if (inputs[i] && inputs[i]->GetImpl() == iInput->GetImpl()) return relation;
    return ZOVIVogRelation_var();
  }

  // Results of ComputeThreadSymbolicBody, ComputeSketchPlaneSection and RelimitBySolid. They live
  // in the part's factory and are to be removed through it, not just emptied.
  ZOVBody_var _symbolic, _section, _relimited;
  ZOVBody_var _relimiting;  // made here from several results (else null)
  ZOVGeoFactory* _symbolFactory = nullptr;  // the part's, which outlives the hole's extensions
  ZOVRoxJournalList* _journal = nullptr;    // of the symbolic thread, owned
  ZOVEdge_var _firstEdge, _secondEdge;      // its profile edges on the thread diameter and the run-out
  ZOVMathAxis _axis;                        // its frame before any move
  ZOVMathPoint _threadEnd, _drillEnd;       // where the thread ends on each radius, in that frame
  ZOVMathTransformation _featureTransformation, _patternTransformation;
  ZOVListVal<ZOVFace_var> _patternFaces;    // of the last pattern representation
  ZOVBody_var _solid;                       // the solid of the last relimitation
  ZOVWeakRef _threadTool;                   // the tool of the cached feature placement
  int _keepLocal = 0;                       // the thread body is left where it is computed
  // 0 for a hole placed by itself, another value while a pattern places it.
  int _patternMode = 0;
  int _profileState = 0;
  // The depth of the last successful ComputeUpToDepth, or -1.0 when there is none.
  double _cachedDepth = -1.0;
  // Stays 0 for holes of level 3 and above, as SetOldUpToFlag filters it.
  unsigned char _oldUpTo = 0;
  int _topRadius = 0;
  unsigned char _depthCached = 0;
};

ZOVImplementClass(ZOVPrtPrivateHoleExt, BOAImplementation, ZOVIPrtHole, "Hole");
ZOVImplementBOA(ZOVIPrtHole, ZOVPrtPrivateHoleExt);
