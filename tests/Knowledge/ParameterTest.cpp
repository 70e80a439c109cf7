// Knowledge parameters: kinds, stored values, enumerations, access, manipulators and events.
#include "KnowledgeFixture.h"

#include <vector>

#include "ZOVCallbackManager.h"
#include "ZOVIParmValueList.h"
#include "ZOVISpecObject.h"

namespace {

const double kPi = 3.14159265358979323846;

// The knowledge value is SI while the stored value is in mm or degrees, so one length answers
// 0.020 to GetValue and 20.0 to ValueStored. Show prints in the storage unit.
TEST_F(KnowledgeTest, EveryKindKeepsItsValueAndShowsIt) {
  ZOVIVogParm_var length = Length("Length", 20.0);
  ZOVIVogParm_var angle = parms->CreateAngle("Angle", 0.0);
  ZOVIParmAsStored_var(angle)->ValuateStored(118.0);
  ZOVIVogParm_var real = parms->CreateReal("Ratio", 0.25);
  ZOVIVogParm_var integer = parms->CreateInteger("Count", 3);
  ZOVIVogParm_var boolean = parms->CreateBoolean("Active", ZOVVog::True);
  ZOVIVogParm_var text = parms->CreateString("Standard", "ISO");
  ASSERT_TRUE(length && angle && real && integer && boolean && text);

  double v = 0.0;
  ASSERT_EQ(length->GetValue(v), S_OK);
  EXPECT_DOUBLE_EQ(v, 0.020);  // knowledge value in metres
  EXPECT_DOUBLE_EQ(Stored(length), 20.0);
  ASSERT_EQ(angle->GetValue(v), S_OK);
  EXPECT_NEAR(v, 118.0 * kPi / 180.0, 1e-12);
  EXPECT_NEAR(Stored(angle), 118.0, 1e-12);

  const struct {
    ZOVIVogParm* parm;
    int kind;
    const char* shown;
  } rows[] = {{length, ZOVVogKindLength, "20mm"}, {angle, ZOVVogKindAngle, "118deg"},
              {real, ZOVVogKindReal, "0.25"},     {integer, ZOVVogKindInteger, "3"},
              {boolean, ZOVVogKindBoolean, "true"}, {text, ZOVVogKindString, "ISO"}};
  for (auto& r : rows) {
    EXPECT_EQ(r.parm->GetParmKind(), r.kind) << r.shown;
    EXPECT_EQ(r.parm->Show(), r.shown);
    EXPECT_TRUE(r.parm->HasValue());
  }
  EXPECT_EQ(length->GetName(), "Length");
  EXPECT_TRUE(length->GetMagnitude() == ZOVIVogMagnitude_var(ZOVParmDictionary::LengthType()));
  // Only dimensioned kinds have a magnitude; a plain real answers null, so callers must check
  // before using it.
  EXPECT_EQ(real->GetMagnitude().get(), nullptr);
  ZOVUnicodeString s;
  EXPECT_EQ(text->GetValueAsString(s), S_OK);
  EXPECT_EQ(s, "ISO");
  int i = 0;
  EXPECT_EQ(integer->GetValueAsInteger(i), S_OK);
  EXPECT_EQ(i, 3);
  // Parameters are spec objects of the container.
  EXPECT_EQ(container->IsMember(length), 1);
  // The parameter is asked for its spec object interface here, and both interfaces must report the
  // same name.
  ZOVISpecObject_var spec = length;
  ASSERT_NE(spec.get(), nullptr);
  EXPECT_EQ(spec->GetName(), "Length");
}

// A text goes through the parser of the parameter's kind. For a length the unit is converted to
// storage: "2in" becomes 2 * 25.4 = 50.8 mm.
TEST_F(KnowledgeTest, TextsValuateThroughTheMagnitude) {
  ZOVIVogParm_var p = Length("Depth", 1.0);
  EXPECT_EQ(p->Valuate(ZOVUnicodeString("6.6mm")), S_OK);
  EXPECT_NEAR(Stored(p), 6.6, 1e-12);
  EXPECT_EQ(p->Valuate(ZOVUnicodeString("2in")), S_OK);
  EXPECT_NEAR(Stored(p), 50.8, 1e-12);
  // Unknown unit, wrong magnitude, no number: refused, value kept.
  for (const char* bad : {"3 furlong", "10deg", "mm", ""}) {
    EXPECT_EQ(p->Valuate(ZOVUnicodeString(bad)), E_INVALIDARG) << bad;
    // 50.8 is left from the last accepted text, so each refusal is checked against a value that a
    // partial write would disturb.
    EXPECT_NEAR(Stored(p), 50.8, 1e-12) << bad;
  }
  ZOVIVogParm_var b = parms->CreateBoolean("Flag", ZOVVog::False);
  // Boolean texts ignore case but must be true or false; "yes" is no synonym.
  EXPECT_EQ(b->Valuate(ZOVUnicodeString("TRUE")), S_OK);
  EXPECT_EQ(b->Show(), "true");
  EXPECT_EQ(b->Valuate(ZOVUnicodeString("yes")), E_INVALIDARG);
  ZOVIVogParm_var n = parms->CreateInteger("N", 1);
  EXPECT_EQ(n->Valuate(ZOVUnicodeString("12")), S_OK);
  // A fraction is refused for an integer, neither rounded nor cut to 2, so 12 is still shown
  // below.
  EXPECT_EQ(n->Valuate(ZOVUnicodeString("2.5")), E_INVALIDARG);
  EXPECT_EQ(n->Show(), "12");
}

// An enumerated parameter holds a position counted from 1. Numbers and texts are two ways to set
// the same position, and it can be read back as a name, an integer or a stored double.
TEST_F(KnowledgeTest, EnumerationsByPositionAndByName) {
  ZOVListValZOVUnicodeString values;
  values.Append("Dimension");
  values.Append("UpToNext");
  values.Append("UpToLast");
  ZOVIEnumere* type = ZOVParmDictionary::CreateEnumereType("ParameterTestLimitType", values);
  ASSERT_NE(type, nullptr);
  ZOVIVogParm_var e = parms->CreateEnumere(type, "LimitType", 1);
  ASSERT_NE(e.get(), nullptr);
  EXPECT_EQ(e->GetParmKind(), ZOVVogKindEnum);
  EXPECT_EQ(e->Show(), "Dimension");

  EXPECT_EQ(e->Valuate(2), S_OK);  // by position
  ZOVUnicodeString name;
  EXPECT_EQ(e->GetValueAsString(name), S_OK);
  EXPECT_EQ(name, "UpToNext");
  EXPECT_EQ(e->Valuate(ZOVUnicodeString("UpToLast")), S_OK);  // by name
  int pos = 0;
  EXPECT_EQ(e->GetValueAsInteger(pos), S_OK);
  EXPECT_EQ(pos, 3);
  // The stored form of an enumerated value is its position, so the third name reads 3.0.
  EXPECT_DOUBLE_EQ(Stored(e), 3.0);

  // Outside the enumeration: refused, the value stays.
  EXPECT_EQ(e->Valuate(0), E_INVALIDARG);
  // With three names, 0 and 4 are the nearest positions outside. 1.5 goes in as a double and is
  // refused because it is not whole.
  EXPECT_EQ(e->Valuate(4), E_INVALIDARG);
  EXPECT_EQ(e->Valuate(1.5), E_INVALIDARG);
  EXPECT_EQ(e->Valuate(ZOVUnicodeString("UpToPlane")), E_INVALIDARG);
  EXPECT_EQ(e->Valuate(ZOVUnicodeString("uptolast")), E_INVALIDARG);  // names are exact
  EXPECT_EQ(e->Show(), "UpToLast");
  // Creation outside the enumeration, or without type, gives nothing.
  EXPECT_EQ(parms->CreateEnumere(type, "Bad", 5).get(), nullptr);
  EXPECT_EQ(parms->CreateEnumere(nullptr, "Bad", 1).get(), nullptr);
}

// A failed read must leave the caller's variable alone, so each one is filled with a recognizable
// value first.
TEST_F(KnowledgeTest, UnsetValuesAnswerFailureAndKeepTheOutArguments) {
  ZOVIVogParm_var p = Length("Offset", 4.0);
  ZOVIVogParm_var s = parms->CreateString("Desc", "M6");
  ASSERT_EQ(p->Unset(), S_OK);
  ASSERT_EQ(s->Unset(), S_OK);
  EXPECT_FALSE(p->HasValue());
  double v = 7.0;
  EXPECT_EQ(p->GetValue(v), E_FAIL);
  EXPECT_EQ(ZOVIParmAsStored_var(p)->GetValueStored(v), E_FAIL);
  EXPECT_EQ(v, 7.0);
  // ValueStored returns the number itself and cannot signal failure. An unset parameter reads 0.0
  // here, the same as a real zero; use HasValue or GetValueStored to tell them apart.
  EXPECT_EQ(ZOVIParmAsStored_var(p)->ValueStored(), 0.0);
  EXPECT_EQ(p->Show(), "");
  ZOVUnicodeString t("kept");
  EXPECT_EQ(s->GetValueAsString(t), E_FAIL);
  EXPECT_EQ(t, "kept");
  // Reads of the wrong kind fail too.
  int i = 5;
  // The length gets a value again so that the integer read fails for its kind and not because
  // nothing is set.
  ASSERT_EQ(p->Valuate(0.001), S_OK);
  EXPECT_EQ(p->GetValueAsInteger(i), E_FAIL);
  EXPECT_EQ(s->GetValue(v), E_FAIL);
  EXPECT_EQ(i, 5);
  // Writing a number to a string is a bad argument, whereas the reads above answer plain failure.
  EXPECT_EQ(s->Valuate(1.0), E_INVALIDARG);
  EXPECT_EQ(ZOVIParmAsStored_var(s)->ValuateStored(1.0), E_INVALIDARG);
}

// A creation that cannot take its initial value or type returns null and gives no further reason,
// so the handle must be tested before use.
TEST_F(KnowledgeTest, CreationRefusesValuesOfTheWrongKind) {
  EXPECT_EQ(parms->CreateLength("L", std::nan("")).get(), nullptr);
  EXPECT_EQ(parms->CreateReal("R", HUGE_VAL).get(), nullptr);
  EXPECT_EQ(parms->CreateLength("L", 5.0e9).get(), nullptr);  // 5000 km: beyond the magnitude
  EXPECT_EQ(parms->CreateDimension(nullptr, "D", 1.0).get(), nullptr);
  // Initial values are stored values, as creations give them.
  ZOVIVogParm_var d = parms->CreateDimension(ZOVParmDictionary::AngleType(), "D", 90.0);
  ASSERT_NE(d.get(), nullptr);
  double v = 0.0;
  ASSERT_EQ(d->GetValue(v), S_OK);
  EXPECT_NEAR(v, kPi / 2, 1e-12);
  ZOVIVogParm_var l = parms->CreateLength("SetBack", 6.0);
  ASSERT_EQ(l->GetValue(v), S_OK);
  EXPECT_NEAR(v, 0.006, 1e-15);
  // A dimension needs a magnitude as its type, and the string type is not one.
  EXPECT_EQ(parms->CreateDimension(ZOVParmDictionary::StringType(), "S", 1.0).get(), nullptr);
}

// One range and one value tried against it, both in stored units. Where a bound's kind is none,
// the number beside it is a filler and takes no part.
struct RangeCase {
  double lower;
  int lowerKind;
  double upper;
  int upperKind;
  double value;  // stored
  int check;
};

// Each range is tried twice: CheckStoredValue only reports, ValuateStored reports and writes. A
// strict bound at 0 refuses 0.0 and an inclusive one accepts it. The soft kinds answer with the
// same codes as the hard ones, so 11 above a soft 10 is refused as well.
TEST_F(KnowledgeTest, ManipulatorRangesRefuseValuesOutside) {
  const RangeCase cases[] = {
      {0, ZOVVogBoundInclusive, 0, ZOVVogBoundNone, 0.0, ZOVVogCheckOK},
      {0, ZOVVogBoundInclusive, 0, ZOVVogBoundNone, -0.5, ZOVVogCheckBelowInclusive},
      {0, ZOVVogBoundStrict, 0, ZOVVogBoundNone, 0.0, ZOVVogCheckBelowStrict},
      {0, ZOVVogBoundStrict, 10, ZOVVogBoundInclusive, 10.0, ZOVVogCheckOK},
      {0, ZOVVogBoundStrict, 10, ZOVVogBoundInclusive, 10.5, ZOVVogCheckAboveInclusive},
      {0, ZOVVogBoundNone, 10, ZOVVogBoundStrict, 10.0, ZOVVogCheckAboveStrict},
      {0, ZOVVogBoundStrictSoft, 10, ZOVVogBoundInclusiveSoft, 11.0, ZOVVogCheckAboveInclusive},
      {-90, ZOVVogBoundInclusive, 90, ZOVVogBoundInclusive, -90.0, ZOVVogCheckOK},
  };
  for (const RangeCase& c : cases) {
    // A new parameter for each case. 5.0 lies inside all the ranges of the table, so it is a valid
    // previous value to fall back on after a refusal.
    ZOVIVogParm_var p = Length("Thickness", 5.0);
    ZOVIParmManipulator_var m = parms->CreateParmManipulator();
    ASSERT_EQ(m->SetBounds(c.lower, c.lowerKind, c.upper, c.upperKind), S_OK);
    ASSERT_EQ(p->SetManipulator(m), S_OK);
    ZOVIParmAsStored_var stored = p;
    EXPECT_EQ(stored->CheckStoredValue(c.value), c.check) << c.value;
    HRESULT hr = stored->ValuateStored(c.value);
    if (c.check == ZOVVogCheckOK) {
      EXPECT_EQ(hr, S_OK) << c.value;
      EXPECT_NEAR(stored->ValueStored(), c.value, 1e-12);
    } else {
      // A value outside the range answers E_FAIL, not the E_INVALIDARG given for a malformed one.
      EXPECT_EQ(hr, E_FAIL) << c.value;
      EXPECT_DOUBLE_EQ(stored->ValueStored(), 5.0) << c.value;  // the previous value stays
    }
  }
}

// Bounds are checked as they are set. Reversed limits are refused, and so are equal limits with a
// strict side, since no number satisfies 5 < x <= 5. An unknown bound kind or a NaN limit is
// refused too.
TEST_F(KnowledgeTest, ManipulatorSettingsAndBadBounds) {
  ZOVIParmManipulator_var m = parms->CreateManipulator();
  EXPECT_EQ(m->SetBounds(10, ZOVVogBoundInclusive, 5, ZOVVogBoundInclusive), E_INVALIDARG);
  EXPECT_EQ(m->SetBounds(5, ZOVVogBoundStrict, 5, ZOVVogBoundInclusive), E_INVALIDARG);
  EXPECT_EQ(m->SetBounds(0, 7, 5, 0), E_INVALIDARG);
  EXPECT_EQ(m->SetBounds(std::nan(""), 2, 5, 0), E_INVALIDARG);
  // The flags become bound kinds: True gives an inclusive bound, False gives none. The 2 is
  // therefore ignored, and 100.0 passes the check below.
  EXPECT_EQ(m->SetRange(1, ZOVVog::True, 2, ZOVVog::False), S_OK);
  double lo, up;
  int lk, uk;
  m->GetBounds(lo, lk, up, uk);
  EXPECT_EQ(lk, ZOVVogBoundInclusive);
  EXPECT_EQ(uk, ZOVVogBoundNone);
  EXPECT_EQ(m->CheckValue(100.0), ZOVVogCheckOK);
  EXPECT_EQ(m->CheckValue(0.5), ZOVVogCheckBelowInclusive);
  // A step of zero is refused.
  EXPECT_EQ(m->SetStep(0.0), E_INVALIDARG);
  EXPECT_EQ(m->SetStep(0.5), S_OK);
  EXPECT_EQ(m->GetStep(), 0.5);
  // Listed values are kept as proposals. The integer below accepts 4 although only 5 and 7 are
  // listed.
  m->AddValue(5);
  m->AddValue(7);
  ZOVRawColldouble values;
  m->GetValues(values);
  EXPECT_EQ(values.Size(), 2);
  double d = 0;
  // Until a default is set there is none to read, and the call fails instead of answering zero.
  EXPECT_EQ(m->GetDefaultValue(d), E_FAIL);
  EXPECT_EQ(m->SetDefaultValue(3.0), S_OK);
  EXPECT_EQ(m->GetDefaultValue(d), S_OK);
  EXPECT_EQ(d, 3.0);
  // An integer parameter bounded from 1.
  ZOVIVogParm_var count = parms->CreateInteger("NbCopy", 1);
  // The manipulator made for plain numbers now guards an integer: 0 lies under the bound of 1 and
  // fails, 4 passes.
  count->SetManipulator(m);
  EXPECT_EQ(count->Valuate(0), E_FAIL);
  EXPECT_EQ(count->Valuate(4), S_OK);
  ZOVIVogParm_var text = parms->CreateString("S", "");
  // A range has no meaning for a text, so a string parameter does not take a manipulator.
  EXPECT_EQ(text->SetManipulator(m), E_FAIL);
}

// A string parameter keeps the texts proposed for it, replaced as a whole; they restrict nothing.
TEST_F(KnowledgeTest, AStringParameterKeepsItsValueList) {
  ZOVIVogParm_var text = parms->CreateString("Size", "");
  ZOVIParmValueList_var list(text.get());
  ASSERT_TRUE(list != NULL_var);
  ZOVListValZOVUnicodeString got;
  // An empty list is a success; failure is kept for kinds that have no list.
  EXPECT_EQ(S_OK, list->GetValueList(got));
  EXPECT_EQ(0, got.Size());
  ZOVListValZOVUnicodeString sizes;
  sizes.Append("M6");
  sizes.Append("M8");
  EXPECT_EQ(S_OK, list->SetValueList(sizes));
  ZOVListValZOVUnicodeString one;
  one.Append("M10");
  EXPECT_EQ(S_OK, list->SetValueList(one));
  EXPECT_EQ(S_OK, list->GetValueList(got));
  ASSERT_EQ(1, got.Size());
  EXPECT_EQ("M10", got[1].str());
  EXPECT_EQ(S_OK, text->Valuate(ZOVUnicodeString("M7")));
  // Other kinds have no value list.
  ZOVIParmValueList_var lengthList(Length("Radius", 5.0).get());
  // A length answers this interface too, so a handle that is not null does not prove that value
  // lists are supported. The return code does.
  ASSERT_TRUE(lengthList != NULL_var);
  EXPECT_EQ(E_FAIL, lengthList->SetValueList(one));
  EXPECT_EQ(E_FAIL, lengthList->GetValueList(got));
  // got held "M10" before the failed call. Unlike the scalar reads, a failed GetValueList empties
  // its output.
  EXPECT_EQ(0, got.Size());
}

// The access level binds ValuateByUser and Rename but not Valuate. Code that acts for a user must
// therefore go through ValuateByUser to have read-only respected.
TEST_F(KnowledgeTest, AccessLevelsGovernTheUserAndRenaming) {
  ZOVIVogParm_var p = Length("Radius", 5.0);
  EXPECT_EQ(p->GetAccessLevel(), ZOVVogAccessReadWrite);
  EXPECT_EQ(p->ValuateByUser("6mm"), S_OK);
  EXPECT_EQ(p->SetAccessLevel(ZOVVogAccessReadOnly), S_OK);
  EXPECT_EQ(p->ValuateByUser("7mm"), E_FAIL);
  EXPECT_DOUBLE_EQ(Stored(p), 6.0);
  EXPECT_EQ(p->Valuate(ZOVUnicodeString("7mm")), S_OK);  // programs may
  // An unknown level is refused and the present one stays.
  EXPECT_EQ(p->SetAccessLevel(9), E_INVALIDARG);
  EXPECT_EQ(p->GetAccessLevel(), ZOVVogAccessReadOnly);

  EXPECT_EQ(p->Rename("Radius##2##"), E_FAIL);  // renaming needs full access
  EXPECT_EQ(p->GetName(), "Radius");
  p->SetAccessLevel(ZOVVogAccessFull);
  EXPECT_EQ(p->Rename("Radius##2##"), S_OK);
  EXPECT_EQ(p->GetName(), "Radius##2##");
  EXPECT_EQ(p->Rename(""), E_INVALIDARG);
  p->SetHidden(1);
  p->SetSecondaryState(2);
  EXPECT_EQ(p->IsHidden(), 1);
  EXPECT_EQ(p->GetSecondaryState(), 2);
}

// Records the event names in order of arrival and the last sender, so that tests can check the
// number, order and origin of notifications.
class Watcher : public ZOVEventSubscriber {
 public:
  void OnEvent(ZOVCallbackEvent iEvent, ZOVBaseUnknown* iSender, ZOVNotification*, ZOVSubscriberData, ZOVCallback) {
    events.push_back(iEvent);
    sender = iSender;
  }
  std::vector<std::string> events;
  ZOVBaseUnknown* sender = nullptr;
};

TEST_F(KnowledgeTest, EventsReachSubscribersThroughTheCallbackManager) {
  ZOVIVogParm_var p = Length("Diameter", 10.0);
  ZOVIParmEvents_var ev = p;
  ASSERT_NE(ev.get(), nullptr);
  Watcher w;
  ZOVBaseUnknown* publisher = ev->GetImpl();
  // Only the handle of the value subscription is kept, because it is the one removed at the end.
  // The count of events runs through the whole test, so each step builds on the one before.
  ZOVCallback h = AddCallback(&w, publisher, ev->GetValueChangedEventName(), &Watcher::OnEvent);
  AddCallback(&w, publisher, ev->GetAccessChangedEventName(), &Watcher::OnEvent);
  AddCallback(&w, publisher, ev->GetToleranceChangedEventName(), &Watcher::OnEvent);
  ASSERT_NE(h, 0);

  ZOVIParmAsStored_var(p)->ValuateStored(12.0);
  ASSERT_EQ(w.events.size(), 1u);
  EXPECT_EQ(w.events[0], ev->GetValueChangedEventName());
  // IsEqual compares the objects, since the sender may arrive as a different interface pointer of
  // the same parameter.
  EXPECT_TRUE(p->IsEqual(w.sender));
  ZOVIParmAsStored_var(p)->ValuateStored(12.0);  // no change, no event
  EXPECT_EQ(w.events.size(), 1u);
  ZOVIParmAsStored_var(p)->ValuateStored(-1e12);  // refused, no event
  EXPECT_EQ(w.events.size(), 1u);

  // With notification off the value still changes to 13, but silently. NotifyValueChanged(False)
  // respects the mode, while True sends the event in spite of it, which brings the count to two.
  ev->SetNotificationMode(0);
  ZOVIParmAsStored_var(p)->ValuateStored(13.0);
  EXPECT_EQ(w.events.size(), 1u);
  ev->NotifyValueChanged(ZOVVog::False);
  EXPECT_EQ(w.events.size(), 1u);
  ev->NotifyValueChanged(ZOVVog::True);
  EXPECT_EQ(w.events.size(), 2u);
  ev->SetNotificationMode(1);

  p->SetAccessLevel(ZOVVogAccessReadOnly);
  ZOVIParmTolerance_var tol = p;
  ASSERT_NE(tol.get(), nullptr);
  EXPECT_EQ(tol->SetTolerances(0.1, -0.1), S_OK);
  EXPECT_EQ(tol->SetTolerances(0.1, -0.1), S_OK);  // unchanged: no event
  // The first argument is the upper tolerance, the second the lower. -1 over 1 would put the upper
  // one below the lower, so it is refused and raises no event.
  EXPECT_EQ(tol->SetTolerances(-1, 1), E_INVALIDARG);
  EXPECT_EQ(tol->GetUpTolerance(), 0.1);
  EXPECT_EQ(tol->GetDownTolerance(), -0.1);
  // Two value events, one access event and one tolerance event; the repeated and the refused
  // tolerances added none.
  ASSERT_EQ(w.events.size(), 4u);
  EXPECT_EQ(w.events[2], ev->GetAccessChangedEventName());
  EXPECT_EQ(w.events[3], ev->GetToleranceChangedEventName());

  // Removal takes the same subscriber and publisher as the subscription, together with its handle.
  RemoveCallback(&w, publisher, h);
  ZOVIParmAsStored_var(p)->ValuateStored(14.0);
  EXPECT_EQ(w.events.size(), 4u);
}

}  // namespace
