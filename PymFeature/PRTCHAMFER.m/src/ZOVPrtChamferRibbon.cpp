// Chamfer ribbons: the objects a chamfer bevels together, with their mode, propagation and reference
// face. The first listed ribbon of a chamfer carries the five value parameters.
#include <memory>

#include "ZOVBaseUnknown.h"
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtChamferRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIParmManipulator.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// Keeps a ribbon's mode, propagation, reference face and objects in its own attributes, while
// value parameters are read from the first ribbon in the father's list. The mode selects which
// parameters count, so it must be stored before SetFirstValue and SetSecondValue run. Those two
// write to the ribbon itself and create missing parameters only while the father lists no ribbon.
// A ribbon set up later gets none from them, and they then leave it unchanged. Symmetry is a
// relation between Length1 and Length2, held under its own attribute and switched on or off.
ZOVISpecAttrKey* ObjectsKey() { return ZOVKeySetPym::GetKeyChamferRibbonObjectList(); }
ZOVISpecAttrKey* RibbonsKey() { return ZOVKeySetPym::GetKeyChamferRibbonList(); }

int IntegerOf(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iDefault) {
  int value = iDefault;
  // The default is returned explicitly on failure, so whatever a failed read left in the variable
  // is not used.
  if (!iAccess || FAILED(iAccess->GetIntegerValue(iKey, value))) return iDefault;
  return value;
}

// Gives an empty handle when the access, the attribute or the parameter itself is missing, so
// callers need a single test.
ZOVIVogParm_var ParmOf(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey) {
  if (!iAccess || !iAccess->HasAttribute(iKey)) return ZOVIVogParm_var();
  ZOVISpecObject_var held = iAccess->GetSpecObject(iKey);
  return ZOVIVogParm_var(held.get());
}

double Stored(const ZOVIVogParm_var& iParm) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : 0.0;
}

void Valuate(const ZOVIVogParm_var& iParm, double iValue) {
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(iParm.get())) stored->ValuateStored(iValue);
}

}  // namespace

class ZOVPrtChamferRibbon : public virtual ZOVIPrtChamferRibbon, public ZOVPrtAttrAccess<ZOVPrtChamferRibbon> {
  ZOVDeclareClass;

 public:
  // Makes Length1, ChordalLength and Height together, then writes the value to the one the mode
  // selects. On an unlisted ribbon in mode 2, a value of 6 gives ChordalLength 6 and resets
  // Length1 and Height to 1. Once ribbons are listed, the other two keep their values.
  void SetFirstValue(double iValue) {
    ZOVISpecAttrAccess_var father = FatherAccess();
    if (!father) return;
    for (ZOVISpecAttrKey* key : {Length1Key(), ChordalKey(), HeightKey()}) MakeWhenUnlisted(father, key);
    ZOVISpecAttrAccess_var own = Access();
    // A ribbon set up after the first has no parameters of its own and leaves here, so the shared
    // values are not overwritten.
    if (!ParmOf(own.get(), Length1Key()) || !ParmOf(own.get(), ChordalKey()) || !ParmOf(own.get(), HeightKey())) return;
    const bool unlisted = father->GetListSize(RibbonsKey()) == 0;
    ZOVISpecAttrKey* first = nullptr;
    ZOVISpecAttrKey* others[2] = {nullptr, nullptr};
    switch (GetMode()) {
      case 0: case 1: case 5: first = Length1Key(); others[0] = ChordalKey(); others[1] = HeightKey(); break;
      case 2: first = ChordalKey(); others[0] = Length1Key(); others[1] = HeightKey(); break;
      case 3: first = HeightKey(); others[0] = ChordalKey(); others[1] = Length1Key(); break;
      // Mode 4 has no first value. The parameters made above remain, but none is given the value.
      default: return;
    }
    Valuate(ParmOf(own.get(), first), iValue);
    if (unlisted)
      for (ZOVISpecAttrKey* key : others) Valuate(ParmOf(own.get(), key), 1.0);
  }

  void SetSecondValue(double iValue) {
    ZOVISpecAttrAccess_var own = Access();
    // Reads the stored mode without the range check of GetMode, so an out-of-range mode matches
    // neither branch below instead of being taken as 1.
    const int mode = IntegerOf(own.get(), ZOVKeySetPym::GetKeyChamferRibbonMode(), 1);
    ZOVISpecAttrAccess_var father = FatherAccess();
    // A ribbon must already belong to a chamfer here. SetFirstValue returns quietly in the same
    // situation, whereas this method raises an error.
    if (!father) ZOVThrowNullPointer();
    for (ZOVISpecAttrKey* key : {Length2Key(), AngleKey()}) MakeWhenUnlisted(father, key);
    if (!ParmOf(own.get(), Length2Key()) || !ParmOf(own.get(), AngleKey())) return;
    const bool unlisted = father->GetListSize(RibbonsKey()) == 0;
    // In mode 0 the second value is a length and a new ribbon's angle becomes 45. In modes 1 to 4
    // it is the angle and a new ribbon's Length2 becomes 1. Mode 5 has no second value, so nothing
    // is written.
    if (mode == 0) {
      Valuate(ParmOf(own.get(), Length2Key()), iValue);
      if (unlisted) Valuate(ParmOf(own.get(), AngleKey()), 45.0);
    } else if (mode >= 1 && mode <= 4) {
      Valuate(ParmOf(own.get(), AngleKey()), iValue);
      if (unlisted) Valuate(ParmOf(own.get(), Length2Key()), 1.0);
    }
  }

  void SetPropagation(int iPropagation) { SetInteger(ZOVKeySetPym::GetKeyChamferRibbonPropagation(), iPropagation); }
  void SetReferenceFace(int iChoice) { SetInteger(ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), iChoice); }

  void SetMode(int iMode) {
    SetInteger(ZOVKeySetPym::GetKeyChamferRibbonMode(), iMode);
    // The mode has been stored by now, even if out of range. The return protects the table lookup
    // below, and GetMode later reads such a mode as 1.
    if (iMode < 0 || iMode > 5) return;
    // Mode by mode, the parameters it uses: Length1, Length2, ChordalLength, Height, Angle.
    static const int kUsed[6][5] = {{1, 1, 0, 0, 0}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 1},
                                    {0, 0, 0, 1, 1}, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}};
    ZOVIVogParm_var chordal, height;
    GetChordalLengthParm(chordal);
    GetHeightParm(height);
    // The order must match the table's columns. The handles come from the first listed ribbon, so
    // they are empty while the chamfer lists none, and a later ribbon's mode changes the state of
    // the shared parameters.
    const ZOVIVogParm_var parms[5] = {GetLength1Parm(), GetLength2Parm(), chordal, height, GetAngleParm()};
    for (int k = 0; k < 5; ++k)
      if (parms[k]) parms[k]->SetSecondaryState(kUsed[iMode][k] ? 3 : 0);
  }

  void AddObjects(const ZOVListValZOVISpecObject_var& iObjects) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    ZOVIDescendants_var children(GetImpl());
    for (int i = 1; i <= iObjects.Size(); ++i) {
      access->SetSpecObject(ObjectsKey(), iObjects[i].get(), 0);
      // Objects are all stored in the list, but only those with B-rep access also become children
      // of the ribbon. RemoveObjects therefore checks for the child before detaching it.
      if (iObjects[i] && children && ZOVIMfBRep_var(iObjects[i].get())) children->AddChild(iObjects[i].get());
    }
  }

  double GetFirstValue() {
    switch (GetMode()) {
      case 0: case 1: case 5: return Stored(GetLength1Parm());
      case 2: { ZOVIVogParm_var p; GetChordalLengthParm(p); return Stored(p); }
      case 3: { ZOVIVogParm_var p; GetHeightParm(p); return Stored(p); }
      default: return 0.0;
    }
  }
  // Mirrors the choice in SetSecondValue: Length2 in mode 0, the angle in modes 1 to 4, and 0.0 in
  // mode 5.
  double GetSecondValue() {
    const int mode = GetMode();
    if (mode == 0) return Stored(GetLength2Parm());
    return mode == 5 ? 0.0 : Stored(GetAngleParm());
  }

  ZOVIVogParm_var GetLength1Parm() { return FirstRibbonParm(Length1Key()); }
  ZOVIVogParm_var GetLength2Parm() { return FirstRibbonParm(Length2Key()); }
  ZOVIVogParm_var GetAngleParm() { return FirstRibbonParm(AngleKey()); }

  int GetPropagation() {
    int p = IntegerOf(Access().get(), ZOVKeySetPym::GetKeyChamferRibbonPropagation(), 0);
    return p == 0 || p == 1 ? p : 0;
  }
  int GetMode() {
    int m = IntegerOf(Access().get(), ZOVKeySetPym::GetKeyChamferRibbonMode(), 1);
    return m >= 0 && m <= 5 ? m : 1;
  }
  int GetReferenceFace() {
    int r = IntegerOf(Access().get(), ZOVKeySetPym::GetKeyChamferRibbonReferenceFace(), 0);
    return r == 0 || r == 1 ? r : 0;
  }

  // The caller owns the returned list and must delete it. It is empty, not null, when the ribbon
  // holds no objects.
  ZOVListValZOVISpecObject_var* GetObjects() {
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
    ZOVISpecAttrAccess_var access = Access();
    const int n = access && access->HasAttribute(ObjectsKey()) ? access->GetListSize(ObjectsKey()) : 0;
    for (int i = 1; i <= n; ++i) list->Append(access->GetSpecObject(ObjectsKey(), i));
    return list.release();
  }

  // S_OK means that the first ribbon was reached. The handle can still be empty if that ribbon
  // lacks the parameter, so test it before use.
  HRESULT GetChordalLengthParm(ZOVIVogParm_var& oParm) { return FirstRibbonParm(ChordalKey(), oParm); }
  HRESULT GetHeightParm(ZOVIVogParm_var& oParm) { return FirstRibbonParm(HeightKey(), oParm); }

  // Works on this ribbon whether or not it is listed, unlike the creation in the value setters.
  // Parameters already present keep their values, so a repeated call changes nothing.
  HRESULT CreateMissingLengthParms() {
    ZOVISpecAttrAccess_var own = Access();
    if (!own) return E_FAIL;
    for (ZOVISpecAttrKey* key : {ChordalKey(), HeightKey()})
      if (!ParmOf(own.get(), key)) Valuate(MakeParm(key), 1.0);
    return S_OK;
  }

  // Objects are matched through IsSameAs instead of by handle, so the caller may pass a different
  // object for the same B-rep element. The result is that of the last removal attempted, or E_FAIL
  // if nothing matched.
  HRESULT RemoveObjects(const ZOVListValZOVISpecObject_var& iObjects) {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    std::unique_ptr<ZOVListValZOVISpecObject_var> held(GetObjects());
    ZOVIDescendants_var children(GetImpl());
    HRESULT rc = E_FAIL;
    for (int i = 1; i <= iObjects.Size(); ++i) {
      ZOVIMfBRepFeature_var wanted(iObjects[i].get());
      for (int k = 1; wanted && k <= held->Size(); ++k) {
        ZOVIMfBRepFeature_var entry((*held)[k].get());
        if (!entry || !entry->IsSameAs(wanted.get())) continue;
        // The stored entry is passed on, not the caller's object, since the two may be different
        // handles.
        rc = access->RemoveValue(ObjectsKey(), (*held)[k].get());
        if (children && children->GetPosition((*held)[k].get()) > 0) children->RemoveChild((*held)[k].get());
        break;
      }
    }
    return rc;
  }

  // The relation is created at the first request for symmetry and afterwards only activated or
  // deactivated. S_OK is also returned when no relation could be made, so a caller that needs the
  // outcome asks IsSymmetric.
  HRESULT SetSymmetric(bool& iSymmetric) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferRibbonSymmetricExtent();
    if (!access || !key) return E_FAIL;
    ZOVIVogParm_var length2 = GetLength2Parm();
    ZOVISpecObject_var held = access->HasAttribute(key) ? access->GetSpecObject(key) : ZOVISpecObject_var();
    if (held) {
      ZOVIVogRelation_var relation(held->GetImpl());
      if (!relation) return S_OK;
      if (!iSymmetric) return relation->Deactivate(), S_OK;
      // Any other relation driving Length2 is switched off before this one is activated, so that
      // two do not drive it at once.
      ReleaseLength2(length2, relation);
      relation->Activate();
      return S_OK;
    }
    if (!iSymmetric) return S_OK;
    ZOVISpecObject_var spec(GetImpl());
    ZOVIVogRelationFactory_var factory(spec->GetFeatContainer().get());
    ZOVIVogParm_var length1 = GetLength1Parm();
    if (!factory || !length1 || !length2) return S_OK;
    ReleaseLength2(length2, ZOVIVogRelation_var());
    // Factor 1.0 and offset 0.0 make the two lengths equal: 5 pairs with 5 × 1.0 + 0.0 = 5.
    ZOVIVogRelation_var relation =
        factory->CreateFactorOffsetRelation("SymRel", "comment", "family", length1.get(), length2.get(), 1.0, 0.0);
    if (!relation) return S_OK;
    relation->Activate();
    ZOVISpecObject_var made(relation.get());
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(made.get());
    access->SetSpecObject(key, made.get(), 0, 0);
    return S_OK;
  }
  // E_FAIL with false means that no relation is stored. S_OK with false means that one exists but
  // is inactive, or that the held object is not a relation.
  HRESULT IsSymmetric(bool& oSymmetric) {
    oSymmetric = false;
    ZOVISpecAttrAccess_var access = Access();
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyChamferRibbonSymmetricExtent();
    if (!access || !key || !access->HasAttribute(key)) return E_FAIL;
    ZOVISpecObject_var held = access->GetSpecObject(key);
    if (!held) return E_FAIL;
    ZOVIVogRelation_var relation(held->GetImpl());
    oSymmetric = relation && relation->IsActivated() == ZOVVog::True;
    return S_OK;
  }

 private:
  // Another relation driving Length2 stops doing so.
  static void ReleaseLength2(const ZOVIVogParm_var& iLength2, const ZOVIVogRelation_var& iKept) {
    // An empty Length2 yields an empty relation, which ends the test below before Length2 is
    // dereferenced. An empty iKept spares nothing.
    ZOVIVogRelation_var driving = iLength2 ? iLength2->GetRelation() : ZOVIVogRelation_var();
    if (driving && !(iKept && driving == iKept) && iLength2->IsDriven()) driving->Deactivate();
  }
  static ZOVISpecAttrKey* Length1Key() { return ZOVKeySetPym::GetKeyChamferRibbonLength1(); }
  static ZOVISpecAttrKey* Length2Key() { return ZOVKeySetPym::GetKeyChamferRibbonLength2(); }
  static ZOVISpecAttrKey* AngleKey() { return ZOVKeySetPym::GetKeyChamferRibbonAngle(); }
  static ZOVISpecAttrKey* ChordalKey() { return ZOVKeySetPym::GetKeyChamferRibbonChordalLength(); }
  static ZOVISpecAttrKey* HeightKey() { return ZOVKeySetPym::GetKeyChamferRibbonHeight(); }

  ZOVISpecAttrAccess_var FatherAccess() {
    ZOVISpecObject_var spec(GetImpl());
    ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
    return ZOVISpecAttrAccess_var(father.get());
  }
  void SetInteger(ZOVISpecAttrKey* iKey, int iValue) {
    if (ZOVISpecAttrAccess_var access = Access()) access->SetInteger(iKey, iValue);
  }

  // A value parameter of this ribbon, made and aggregated under its attribute (lengths 1 mm, the angle 1°).
  ZOVIVogParm_var MakeParm(ZOVISpecAttrKey* iKey) {
    ZOVISpecObject_var spec(GetImpl());
    ZOVIVogParmFactory_var factory(spec ? spec->GetFeatContainer().get() : nullptr);
    if (!factory) return ZOVIVogParm_var();
    // Keys are compared by pointer, and a key matching none of the first four gets the Height
    // name.
    const char* name = iKey == Length1Key() ? strLength1 : iKey == Length2Key() ? strLength2 : iKey == AngleKey() ? strAngle
                       : iKey == ChordalKey() ? strChordalLength : strHeight;
    ZOVIVogParm_var parm = iKey == AngleKey() ? factory->CreateAngle(name, 1.0) : factory->CreateLength(name, 1.0);
    if (!parm) return parm;
    // Lengths from 0 up, the angle from 0 to 90 degrees.
    if (ZOVIParmManipulator_var manipulator = factory->CreateParmManipulator()) {
      const bool angle = iKey == AngleKey();
      // The upper bound of 0.0 given for lengths is only a filler, as its bound kind is
      // ZOVVogBoundNone. An angle of 90 is still accepted because that bound is inclusive.
      manipulator->SetBounds(0.0, ZOVVogBoundInclusive, angle ? 90.0 : 0.0, angle ? ZOVVogBoundInclusive : ZOVVogBoundNone);
      manipulator->SetStep(1.0);
      // This default belongs to the manipulator. The parameter itself was created with 1.0, which
      // is why SetSecondValue writes 45 to a new angle explicitly.
      manipulator->SetDefaultValue(angle ? 45.0 : 1.0);
      parm->SetManipulator(manipulator.get());
    }
    Access()->SetSpecObject(iKey, parm.get(), 0);
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->AddChild(ZOVISpecObject_var(parm.get()).get());
    return parm;
  }
  // Made only while the chamfer lists no ribbon yet: a later ribbon reads the first one's.
  void MakeWhenUnlisted(const ZOVISpecAttrAccess_var& iFather, ZOVISpecAttrKey* iKey) {
    // An existing parameter is left alone, so the value setters can run repeatedly on an unlisted
    // ribbon without making duplicates.
    if (!ParmOf(Access().get(), iKey) && iFather->GetListSize(RibbonsKey()) == 0) MakeParm(iKey);
  }
  // On E_FAIL the caller's handle is left untouched.
  HRESULT FirstRibbonParm(ZOVISpecAttrKey* iKey, ZOVIVogParm_var& oParm) {
    ZOVISpecAttrAccess_var father = FatherAccess();
    if (!father || father->GetListSize(RibbonsKey()) < 1) return E_FAIL;
    ZOVISpecObject_var first = father->GetSpecObject(RibbonsKey(), 1);
    ZOVISpecAttrAccess_var access(first.get());
    if (!access) return E_FAIL;
    oParm = ParmOf(access.get(), iKey);
    return S_OK;
  }
  // As above; a first ribbon without attribute access raises the null-pointer error.
  ZOVIVogParm_var FirstRibbonParm(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var father = FatherAccess();
    if (!father || father->GetListSize(RibbonsKey()) < 1) return ZOVIVogParm_var();
    ZOVISpecAttrAccess_var access(father->GetSpecObject(RibbonsKey(), 1).get());
    // Dereferencing the handle is what raises the error. Passing access.get() would hand ParmOf a
    // null pointer, which it answers with an empty parameter.
    return ParmOf(&*access, iKey);
  }
};

ZOVImplementClass(ZOVPrtChamferRibbon, BOAImplementation, ZOVIPrtChamferRibbon, "ChamferRibbon");
ZOVImplementBOA(ZOVIPrtChamferRibbon, ZOVPrtChamferRibbon);
