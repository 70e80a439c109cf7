// A hole's geometric standard and description, depth, the defaults of new holes and the checks
// of a counterdrilled hole's profile.
#include "ZOVPrtAdapterHoleManagement.h"

#include <algorithm>
#include <cmath>

#include "ZOVError.h"
#include "ZOVExtremeScaleServices.h"
#include "ZOVICounterBoredHole.h"
#include "ZOVICounterDrilledHole.h"
#include "ZOVICounterSunkHole.h"
#include "ZOVIHoleLimit.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtCDSHoleManagement.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVITaperedHole.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtHoleStandardServices.h"
#include "ZOVPrtHoleStandardSheets.h"
#include "ZOVPrtStartUpNames.h"
#include "ZOVVogLiterals.h"

// Reads and writes the standard table and description of a hole, sets which of its dimensions the
// user may edit, gives starting dimensions and validates counterdrilled profiles. Values are
// fetched through the hole's own interfaces on each call. A table from another part takes a detour
// through RerouteGeometricStandardInNewPart, which comes back to SetGeometricStandard with a table
// found or made for this hole. The profile checks each read a fresh set of counterdrill values and
// share one test of the wall left below the cone.
ZOVImplementAbstractClass(ZOVPrtAdapterHoleManagement, Implementation, ZOVBaseUnknown, "ZOVNull");

ZOVPrtAdapterHoleManagement::ZOVPrtAdapterHoleManagement() = default;
ZOVPrtAdapterHoleManagement::~ZOVPrtAdapterHoleManagement() = default;

namespace {

// The handle is null when the object is no hole or has no limit; callers test it before use.
ZOVIHoleLimit_var StartLimit(ZOVBaseUnknown* iHole) {
  ZOVINewHole_var hole(iHole);
  ZOVISpecObject_var limit;
  if (hole) hole->GetLimit(limit);
  return ZOVIHoleLimit_var(limit.get());
}

// A null parameter is ignored, so callers can pass on whatever a getter left in the handle.
void SetLevel(ZOVIVogParm_var iParm, int iLevel) {
  if (iParm) iParm->SetAccessLevel(iLevel);
}

// The flags of the checks are optional: a caller that wants only the return code passes null.
void Flag(unsigned char* oFlag) {
  if (oFlag) *oFlag = 1;
}
void Clear(unsigned char* oFlag) {
  if (oFlag) *oFlag = 0;
}

// The counterdrill values of a hole; false when it is no counterdrilled hole.
struct Counterdrill {
  // What cannot be read keeps these zeros: the depth without a start limit, the sink diameter and
  // mode without ZOVIPrtCDSHoleManagement.
  double depth = 0.0, diameter = 0.0, drillDepth = 0.0, drillAngle = 0.0, drillDiameter = 0.0, sinkDiameter = 0.0;
  int type = 0, mode = 0;
  bool sink = false;  // the hole answers its countersink
};
// True means only that both interfaces answered, not that the hole is of type 4. Callers that
// depend on the type test it themselves.
bool ReadCounterdrill(ZOVBaseUnknown* iHole, Counterdrill& oValues) {
  ZOVINewHole_var hole(iHole);
  ZOVICounterDrilledHole_var drilled(iHole);
  if (!hole || !drilled) return false;
  hole->GetDiameter(oValues.diameter);
  hole->GetType(oValues.type);
  if (ZOVIHoleLimit_var limit = StartLimit(iHole)) oValues.depth = limit->GetLength();
  drilled->GetCounterDrilledDepth(oValues.drillDepth);
  drilled->GetCounterDrilledAngle(oValues.drillAngle);
  drilled->GetCounterDrilledDiameter(oValues.drillDiameter);
  if (ZOVIPrtCDSHoleManagement_var cds{iHole}) {
    // This records that the interface is there; whether a separate countersink is in use is told
    // by mode 1.
    oValues.sink = true;
    cds->GetCounterDrilledMode(oValues.mode);
    cds->GetCounterDrilledSinkDiameter(oValues.sinkDiameter);
  }
  return true;
}

}  // namespace

// The name is empty when the hole has no table, and the call still succeeds.
HRESULT ZOVPrtAdapterHoleManagement::GetGeometricStandard(ZOVUnicodeString& oStandard) {
  if (!ZOVISpecAttrAccess_var(this)) return E_FAIL;
  ZOVISpecObject_var table = ZOVPrtHoleGeometricStandardTable(ZOVISpecObject_var(this));
  oStandard = table ? table->GetName() : ZOVUnicodeString();
  return S_OK;
}

HRESULT ZOVPrtAdapterHoleManagement::GetGeometricDescription(ZOVUnicodeString& oDescription) {
  if (!ZOVISpecAttrAccess_var(this)) return E_FAIL;
  // A hole without description parameter leaves the text as it was.
  ZOVIVogParm_var parm = ZOVPrtHoleGeometricDescription(ZOVISpecObject_var(this), false);
  if (parm) {
    oDescription = ZOVUnicodeString();
    if (parm->HasValue()) parm->GetValueAsString(oDescription);
  }
  return S_OK;
}

HRESULT ZOVPrtAdapterHoleManagement::SetGeometricStandardAndDescription(const ZOVUnicodeString& iStandard,
                                                                        const ZOVUnicodeString& iDescription) {
  return ZOVPrtSetHoleStandard(ZOVISpecObject_var(this), iStandard, iDescription);
}

// Succeeds with a null table too, so the caller has to test the handle and not the return code.
HRESULT ZOVPrtAdapterHoleManagement::GetGeometricStandard(ZOVISpecObject_var& oTable) {
  oTable = ZOVPrtHoleGeometricStandardTable(ZOVISpecObject_var(this));
  return S_OK;
}

// A null table detaches the standard. Otherwise the table is first made available in the hole's
// container, then the old reference is removed and the new one set.
HRESULT ZOVPrtAdapterHoleManagement::SetGeometricStandard(ZOVISpecObject_var& iTable) {
  ZOVISpecAttrAccess_var access(this);
  if (!access) return E_FAIL;
  ZOVISpecObject_var hole(this);
  if (iTable) {
    // Another part's table is never referred to: this part's table of the same standard is used.
    if (iTable->GetFeatContainer().get() != hole->GetFeatContainer().get()) {
      // This ends in a second call of this method with the table found or created. S_OK here does
      // not tell whether there was one, as the rerouting returns nothing.
      RerouteGeometricStandardInNewPart(iTable);
      return S_OK;
    }
    ZOVISpecObject_var stored;
    ZOVUnicodeString name = iTable->GetName();
    unsigned char found = 0;
    IsStandardAlreadyStoredInData(hole, name, stored, found);
    // The table is aggregated only when no stored one has its name, which avoids a second standard
    // of the same name.
    if (!found) AgregationOfGeomDesignTable(hole, iTable);
  }
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyHoleGeometricStandard();
  if (ZOVISpecObject_var old = ZOVPrtHoleGeometricStandardTable(hole)) access->RemoveValue(key, old.get());
  // The comma runs the unset first and then returns S_OK, whatever the unset answered.
  if (!iTable) return access->UnsetAttributeValue(key), S_OK;
  return access->SetSpecObject(key, iTable.get(), 0);
}

// Tries three sources in turn: a stored table of the same name, a table created from the type and
// name, then one created from the file behind the source's sheet. If none gives a table, the hole
// keeps the standard it had.
void ZOVPrtAdapterHoleManagement::RerouteGeometricStandardInNewPart(const ZOVISpecObject_var& iSource) {
  if (!iSource) return;
  ZOVISpecObject_var hole(this), target;
  ZOVUnicodeString name = iSource->GetName();
  unsigned char found = 0;
  if (!name.IsNull()) IsStandardAlreadyStoredInData(hole, name, target, found);
  if (!found) {
    // Drops whatever the failed lookup may have left, since a non-null target is taken below as a
    // table that was created.
    target = ZOVISpecObject_var();
    ZOVTry {
      int type = 0;
      if (ZOVINewHole_var newHole{this}) newHole->GetType(type);
      ZOVUnicodeString path;
      CreateUserDesignTable(hole, type, path, name, target);
      ZOVIDesignTable_var source(iSource.get());
      ZOVIVogSheet_var sheet = source ? source->GetSheet() : ZOVIVogSheet_var();
      if (!target && sheet) {
        // Reached only when the first creation gave nothing and the source has a sheet; its file
        // path then tells where to read the table.
        path = sheet->GetFilePath();
        CreateUserDesignTable(hole, type, path, name, target);
      }
    }
    // An error during creation is flushed and goes no further. The test of the target below then
    // decides whether anything is set.
    ZOVCatch(ZOVError, e) { e->Flush(); }
    ZOVEndTry;
  }
  if (target) SetGeometricStandard(target);
}

// Writes only into a description parameter the hole already has; without one the text is dropped.
void ZOVPrtAdapterHoleManagement::SetGeometricDescription(ZOVUnicodeString& iDescription) {
  if (ZOVIVogParm_var parm = ZOVPrtHoleGeometricDescription(ZOVISpecObject_var(this), false)) parm->Valuate(iDescription);
}

// Unlike the table getter, this one fails when there is nothing to return.
HRESULT ZOVPrtAdapterHoleManagement::GetGeometricDescription(ZOVIVogParm_var& oDescription) {
  oDescription = ZOVPrtHoleGeometricDescription(ZOVISpecObject_var(this), false);
  return oDescription ? S_OK : E_FAIL;
}

// Replaces the parameter object itself, not its text. Null unsets the attribute, and a hole that
// lacks the attribute is left alone.
void ZOVPrtAdapterHoleManagement::SetGeometricDescription(ZOVIVogParm_var& iDescription) {
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecAttrKey* key = access ? ZOVKeySetPym::GetKeyHoleGeometricDescription(access) : nullptr;
  if (!key || !access->HasAttribute(key)) return;
  if (!iDescription) {
    access->UnsetAttributeValue(key);
    return;
  }
  const ZOVISpecObject_var held(iDescription.get());
  access->SetSpecObject(key, held.get(), 0);
}

void ZOVPrtAdapterHoleManagement::ManageUserAccessParmGeometricStandard() {
  ZOVINewHole_var hole(this);
  if (!hole) return;
  ZOVISpecObject_var standard;
  GetGeometricStandard(standard);
  // With a standard the dimensions get level 1, without one level 3, the same two levels as for
  // the option columns below.
  const int level = standard ? 1 : 3;
  ZOVIVogParm_var p;
  hole->GetDiameter(p);
  SetLevel(p, level);
  int type = 0;
  hole->GetType(type);
  // Calls each getter on the interface and sets the level on the parameter it yields. The braced
  // list needs getters of one type, and the casts at the calls pick the overload that yields a
  // parameter; ReadCounterdrill uses the one that yields a number.
  auto Each = [&](auto& iItf, auto... iGetters) {
    if (!iItf) return;
    for (auto getter : {iGetters...}) {
      ZOVIVogParm_var parm;
      ((*iItf).*getter)(parm);
      SetLevel(parm, level);
    }
  };
  if (type == 1) {
    ZOVITaperedHole_var tapered(this);
    Each(tapered, static_cast<HRESULT (ZOVITaperedHole::*)(ZOVIVogParm_var&)>(&ZOVITaperedHole::GetTaperedAngle));
  } else if (type == 2) {
    ZOVICounterBoredHole_var bored(this);
    using Get = HRESULT (ZOVICounterBoredHole::*)(ZOVIVogParm_var&);
    Each(bored, static_cast<Get>(&ZOVICounterBoredHole::GetCounterBoredDiameter),
         static_cast<Get>(&ZOVICounterBoredHole::GetCounterBoredDepth));
  } else if (type == 3) {
    ZOVICounterSunkHole_var sunk(this);
    using Get = HRESULT (ZOVICounterSunkHole::*)(ZOVIVogParm_var&);
    Each(sunk, static_cast<Get>(&ZOVICounterSunkHole::GetCounterSunkAngle),
         static_cast<Get>(&ZOVICounterSunkHole::GetCounterSunkDepth),
         static_cast<Get>(&ZOVICounterSunkHole::GetCounterSunkDiameter));
  } else if (type == 4) {
    ZOVICounterDrilledHole_var drilled(this);
    ZOVIPrtCDSHoleManagement_var cds(this);
    // Both interfaces are needed: if either is missing, none of the four counterdrill parameters
    // changes level.
    if (drilled && cds) {
      using Get = HRESULT (ZOVICounterDrilledHole::*)(ZOVIVogParm_var&);
      Each(drilled, static_cast<Get>(&ZOVICounterDrilledHole::GetCounterDrilledAngle),
           static_cast<Get>(&ZOVICounterDrilledHole::GetCounterDrilledDepth),
           static_cast<Get>(&ZOVICounterDrilledHole::GetCounterDrilledDiameter));
      ZOVIVogParm_var sink;
      cds->GetCounterDrilledSinkDiameter(sink);
      SetLevel(sink, level);
    }
  }
  // Runs with or without a standard, because these columns are decided one by one and not by the
  // level above.
  ManageUserAccessOfStandardColumns();
}

// Four option columns of the standard: an included value is the standard's (1), else the user's (3).
void ZOVPrtAdapterHoleManagement::ManageUserAccessOfStandardColumns() {
  ZOVINewHole_var hole(this);
  ZOVISpecObject_var spec(this);
  if (!hole || !spec) return;
  // The flag starts at 0 and the query's return code is not looked at, so a query that sets
  // nothing leaves the value to the user (3).
  auto LevelOf = [&](HRESULT (*iQuery)(ZOVISpecObject_var&, int&)) {
    int flag = 0;
    iQuery(spec, flag);
    return flag == 1 ? 1 : 3;
  };
  // Without a start limit only the bottom angle and the depth are skipped; the thread values below
  // are still handled.
  if (ZOVIHoleLimit_var limit = StartLimit(this)) {
    ZOVIVogParm_var angle, length;
    limit->GetBottomAngleParm(angle);
    SetLevel(angle, LevelOf(IsBottomAngleIncludedInHoleStandard));
    limit->GetLengthParm(length);
    SetLevel(length, LevelOf(IsMainDepthIncludedInHoleStandard));
  }
  ZOVIVogParm_var threadDepth, threadDescription;
  hole->GetThreadDepth(threadDepth);
  SetLevel(threadDepth, LevelOf(IsThreadDepthIncludedInHoleStandard));
  if (ZOVIPrtThreadStandard_var thread{this}) {
    thread->GetThreadDescription(threadDescription);
    SetLevel(threadDescription, LevelOf(IsThreadDescriptionIncludedInHoleStandard));
  }
}

// Tells only that the description attribute exists and holds a value. No dimension is compared
// with the standard.
void ZOVPrtAdapterHoleManagement::IsCompliantWithGeometricStandard(unsigned char& oFlag) {
  oFlag = 0;
  ZOVISpecAttrAccess_var access(this);
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(strGeometricDescription) : nullptr;
  if (key && access->HasAttribute(key) && access->TestAttributeValue(key)) oFlag = 1;
}

// Without a start limit the output is left as it was, so the caller should give it a value first.
void ZOVPrtAdapterHoleManagement::GetDepth(double& oDepth) {
  if (ZOVIHoleLimit_var limit = StartLimit(this)) oDepth = limit->GetLength();
}

void ZOVPrtAdapterHoleManagement::GetDepth(ZOVIVogParm_var& oDepth) {
  if (ZOVIHoleLimit_var limit = StartLimit(this)) limit->GetLengthParm(oDepth);
}

void ZOVPrtAdapterHoleManagement::SetDepth(double iDepth) {
  if (ZOVIHoleLimit_var limit = StartLimit(this)) limit->SetLength(iDepth);
}

// A hole whose description already holds a value is left alone, so a repeated call does not touch
// it.
void ZOVPrtAdapterHoleManagement::UpgradeHoleCreatedBeforeGant() {
  unsigned char compliant = 0;
  IsCompliantWithGeometricStandard(compliant);
  if (compliant) return;
  ZOVPrtHoleGeometricDescription(ZOVISpecObject_var(this), true);
}

void ZOVPrtAdapterHoleManagement::GetDefaultValueOfCBHole(double& oDepth, double& oDiameter) {
  double angle = 0.0, sink = 0.0;
  GetDefaultValueOfCDHole(oDepth, oDiameter, angle, sink);
}

// Countersunk holes share the counterbore's depth and diameter defaults, since all three methods
// end in the counterdrill one.
void ZOVPrtAdapterHoleManagement::GetDefaultValueOfCSHole(double& oDepth, double& oDiameter, double& oAngle) {
  double sink = 0.0;
  GetDefaultValueOfCDHole(oDepth, oDiameter, oAngle, sink);
}

// Lengths follow the scale of the model while the angle does not: with a factor of 10 the diameter
// and depth are asked for with 150 and 50 in place of 15 and 5.
void ZOVPrtAdapterHoleManagement::GetDefaultValueOfCDHole(double& oDepth, double& oDiameter, double& oAngle,
                                                          double& oSinkDiameter) {
  const double s = ZOVExtremeScaleServices::GetScaleFactor(this);
  ZOVISpecObject_var spec(this);
  ZOVIContainer_var container = spec ? spec->GetFeatContainer() : ZOVIContainer_var();
  oDiameter = ZOVPrtFRecipe::PartDefault(container, strHole_CBDiameter, 15.0 * s);
  oAngle = ZOVPrtFRecipe::PartDefault(container, strHole_CSAngle, 0.0);
  oDepth = ZOVPrtFRecipe::PartDefault(container, strHole_CBDepth, 5.0 * s);
  oSinkDiameter = ZOVPrtFRecipe::PartDefault(container, strHole_CDSDiameter, 0.0);
}

// Tests that some drill wall, or exactly none, is left below the counterdrill and its cone. With
// depth 30, counterdrill depth 5, diameters 20 and 10 and an angle of 90, the cone is 5 / tan(45)
// = 5 deep and 20 remain. At depth 9 the remainder is -1 and the profile is invalid. A hole whose
// values or limit cannot be read counts as valid.
bool ZOVPrtAdapterHoleManagement::IsCDHoleProfileValidForOnePerticularCase(unsigned char iSink) {
  Counterdrill v;
  if (!ReadCounterdrill(this, v) || !StartLimit(this)) return true;
  const double half = v.drillAngle * (std::acos(-1.0) / 180.0) * 0.5;
  double r = (v.drillDiameter - v.diameter) * 0.5;
  // With iSink set, the cone widens only to the countersink diameter, and only in mode 1. In
  // another mode the step is 0, so for a nonzero angle just the counterdrill depth is subtracted.
  if (iSink) r = v.sink && v.mode == 1 ? (v.sinkDiameter - v.diameter) * 0.5 : 0.0;
  // A positive step with angle 0 divides by zero and gives minus infinity, which is invalid; only
  // 0 / 0 gives the undefined remainder.
  const double remaining = v.depth - v.drillDepth - r / std::tan(half);
  // An undefined remainder (no step, no angle) counts as valid, and so does a remainder of 0 that
  // rounding of the cone's tangent leaves a hair below it.
  return !(remaining < -1e-9 * std::max(1.0, std::fabs(v.depth)));
}

// The first rule broken decides the answer. E_FAIL without a flag means the hole is wider than the
// counterdrill, oProfile that no room is left for the cone, oSink that the hole is wider than the
// countersink. Holes of another type pass.
HRESULT ZOVPrtAdapterHoleManagement::CheckMainDiameterOfHole(unsigned char* oProfile, unsigned char* oSink) {
  Clear(oProfile), Clear(oSink);
  Counterdrill v;
  if (!ReadCounterdrill(this, v) || v.type != 4) return 0;
  // Equal diameters pass here, as in the other diameter checks; only a negative difference fails.
  if (v.drillDiameter - v.diameter < 0.0) return E_FAIL;
  if (!IsCDHoleProfileValidForOnePerticularCase(0)) return Flag(oProfile), E_FAIL;
  if (v.sink && v.mode == 1 && v.sinkDiameter - v.diameter < 0.0) return Flag(oSink), E_FAIL;
  return 0;
}

// There is no test of the type here: a hole that yields no counterdrill values passes because the
// shared test answers true.
HRESULT ZOVPrtAdapterHoleManagement::CheckAngleCDHole() {
  return IsCDHoleProfileValidForOnePerticularCase(0) ? 0 : E_FAIL;
}

// Applies only in mode 1 and keeps the countersink between the hole and the counterdrill. With a
// hole of 10, a counterdrill of 12 and a countersink of 14, the last test fails and sets
// oDiameter, provided the depth leaves room for the cone.
HRESULT ZOVPrtAdapterHoleManagement::CheckDiameterCDSHole(unsigned char* oProfile, unsigned char* oDiameter) {
  Clear(oProfile), Clear(oDiameter);
  Counterdrill v;
  if (!ReadCounterdrill(this, v) || !v.sink || v.type != 4 || v.mode != 1) return 0;
  if (v.sinkDiameter - v.diameter < 0.0) return E_FAIL;
  if (!IsCDHoleProfileValidForOnePerticularCase(1)) return Flag(oProfile), E_FAIL;
  if (v.drillDiameter - v.sinkDiameter < 0.0) return Flag(oDiameter), E_FAIL;
  return 0;
}

// A counterdrill deeper than the hole, say 25 in a hole of 20, fails without a flag; oProfile is
// set when the counterdrill fits but its cone does not.
HRESULT ZOVPrtAdapterHoleManagement::CheckDepthCDHole(unsigned char* oProfile) {
  Clear(oProfile);
  Counterdrill v;
  if (!ReadCounterdrill(this, v) || v.type != 4) return 0;
  if (v.depth - v.drillDepth < 0.0) return E_FAIL;
  if (!IsCDHoleProfileValidForOnePerticularCase(0)) return Flag(oProfile), E_FAIL;
  return 0;
}

// Differs from CheckMainDiameterOfHole in its last test: here the counterdrill is held against the
// countersink, there the countersink against the hole. oSink therefore means a different conflict
// in each.
HRESULT ZOVPrtAdapterHoleManagement::CheckDiameterCDHole(unsigned char* oProfile, unsigned char* oSink) {
  Clear(oProfile), Clear(oSink);
  Counterdrill v;
  if (!ReadCounterdrill(this, v) || v.type != 4) return 0;
  if (v.drillDiameter - v.diameter < 0.0) return E_FAIL;
  if (!IsCDHoleProfileValidForOnePerticularCase(0)) return Flag(oProfile), E_FAIL;
  if (v.sink && v.mode == 1 && v.drillDiameter - v.sinkDiameter < 0.0) return Flag(oSink), E_FAIL;
  return 0;
}
