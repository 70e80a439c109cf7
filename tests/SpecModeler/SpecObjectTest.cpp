// Spec objects: catalogs and start-ups, attributes by key, lists, descendants, life cycle.
#include "ZOVThrownKey.h"
#include <gtest/gtest.h>

#include "ZOVClassMacros.h"
#include "ZOVIDimCst.h"
#include "ZOVKeySetPym.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecRoles.h"

namespace {

// The start-ups shared by the fixture's tests. TstThing inherits Count and Ratio from TstBase and
// adds seven attributes of its own, one for each shape the tests need: string, boolean, single
// object, list of objects, list of reals, component and output. TstOther adds nothing, so it
// serves as a plain target or child. Adding or reordering lines here changes the counts and
// positions checked in the inheritance test.
const char* const kTestCatalog =
    "# test start-ups\n"
    "startup TstBase\n"
    "  attr Count integer\n"
    "  attr Ratio real\n"
    "startup TstThing : TstBase\n"
    "  attr Label string\n"
    "  attr Flag boolean\n"
    "  attr Link object in\n"
    "  attr Items list:object in\n"
    "  attr Values list:real\n"
    "  attr Part component\n"
    "  attr Output object out\n"
    "startup TstOther : TstBase\n";

// Gives the key for a name without asking an object, so a test can also build a key for an
// attribute that no object has, such as "NotThere", and check how it is refused.
ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

class SpecFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text has to be registered before the catalog is opened: opening a name with no text
    // behind it gives E_FAIL, as "Missing.feat" shows further down.
    ZOVSpecContainer::RegisterCatalogText("Test.feat", kTestCatalog);
    _cont = ZOVSpecContainer::Create("TestCont");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("Test.feat", ""));
  }
  // The handles in _held are members, so they go only when the fixture object is destroyed, after
  // this call has given up the container.
  void TearDown() override { _cont->Release(); }

  ZOVSpecObject* Make(const char* iType = "TstThing") {
    ZOVISpecObject_var o = _cont->InstanciateStartUp(iType, "");
    // Stored before the raw pointer is handed out. Without this the local handle would be the only
    // one held here, and it ends with the function.
    _held.push_back(o);
    return ZOVSpecObject::NativeOf(o);
  }

  ZOVSpecContainer* _cont = nullptr;
  std::vector<ZOVISpecObject_var> _held;
};


// Attributes of the super type come before the type's own, each group in the order of its
// declaration.
TEST_F(SpecFixture, StartUpInstantiationInheritsAttributesSuperFirst) {
  ZOVSpecObject* o = Make();
  ASSERT_NE(nullptr, o);
  EXPECT_EQ(ZOVUnicodeString("TstThing"), o->GetType());
  EXPECT_EQ(ZOVUnicodeString("TstBase"), o->GetSuperType());
  EXPECT_TRUE(o->IsSubTypeOf("TstBase"));
  EXPECT_FALSE(o->IsSubTypeOf("TstOther"));
  ZOVListValZOVUnicodeString names;
  o->ListAttrKeys(names);
  // Two attributes from TstBase and seven from TstThing. Positions in these lists start at 1, so
  // Count is names[1] and Label, the first of TstThing's own, is names[3].
  ASSERT_EQ(9, names.Size());
  EXPECT_EQ(ZOVUnicodeString("Count"), names[1]);
  EXPECT_EQ(ZOVUnicodeString("Ratio"), names[2]);
  EXPECT_EQ(ZOVUnicodeString("Label"), names[3]);
  EXPECT_EQ(tk_integer, o->GetAttrKind(Key("Count")));
  // A list answers tk_list as its kind; what it holds is asked separately, through the element
  // kind.
  EXPECT_EQ(tk_list, o->GetAttrKind(Key("Items")));
  EXPECT_EQ(tk_specobject, o->GetListElementKind(Key("Items")));
  EXPECT_EQ(sp_OUT, o->GetAttrQuality(Key("Output")));
  // Named after the type, unique in the container; the start-up is remembered.
  ZOVSpecObject* o2 = Make();
  EXPECT_NE(o->GetName(), o2->GetName());
  ZOVISpecObject_var su = o->GetStartUp();
  ASSERT_TRUE(su != NULL_var);
  EXPECT_EQ(ZOVUnicodeString("TstThing"), su->GetType());
  EXPECT_EQ(1, _cont->IsMember(static_cast<ZOVISpecObject*>(o)));
  // The start-up serves as a model for instances and does not count as a member of the container,
  // unlike the instance made from it.
  EXPECT_EQ(0, _cont->IsMember(su));
}

TEST_F(SpecFixture, UnknownStartUpGivesNullAndDiagnostic) {
  ZOVISpecObject_var none = _cont->InstanciateStartUp("NoSuchType", "");
  EXPECT_TRUE(none == NULL_var);
  // Zero or more means that the name was found in the message, so the diagnostic tells which type
  // was asked for.
  EXPECT_GE(_cont->GetLastDiagnostic().SearchSubString("NoSuchType"), 0);
  ZOVISpecObject_var su;
  EXPECT_EQ(E_FAIL, _cont->GetStartUp("NoSuchType", "Test.feat", su));
  EXPECT_TRUE(su == NULL_var);
  // With an empty catalog name the start-up is still found, as "Test.feat" is already open.
  EXPECT_EQ(S_OK, _cont->GetStartUp("TstOther", "", su));
}

// One wrong line refuses the whole text. In "BadLine.feat" the start-up and its attribute are well
// formed and only the last line is not, yet the catalog does not count as open. "Redeclared.feat"
// shows that a sub-type may not give an inherited attribute another kind.
TEST_F(SpecFixture, BadCatalogsAreRefusedWhole) {
  struct Case {
    const char* name;
    const char* text;
    HRESULT rc;
  } cases[] = {
      {"BadKind.feat", "startup A\n  attr X colour\n", E_FAIL},
      {"BadLine.feat", "startup A\n  attr X integer\nbogus\n", E_FAIL},
      {"Outside.feat", "attr X integer\n", E_FAIL},
      {"Twice.feat", "startup A\nstartup A\n", E_FAIL},
      {"Redeclared.feat", "startup B\n  attr X integer\nstartup C : B\n  attr X real\n", E_FAIL},
      {"BadInitial.feat", "startup D\n  attr X integer = two\n", E_FAIL},
      {"ObjectInitial.feat", "startup E\n  attr X object in = 1\n", E_FAIL},
      {"NoInitial.feat", "startup F\n  attr X integer in =\n", E_FAIL},
  };
  for (const Case& c : cases) {
    ZOVSpecContainer::RegisterCatalogText(c.name, c.text);
    EXPECT_EQ(c.rc, _cont->OpenCatalog(c.name, "")) << c.name;
    EXPECT_FALSE(_cont->IsCatalogOpen(c.name)) << c.name;
    // Each refusal has to leave a message, since the return code is the same E_FAIL for every case
    // in the table.
    EXPECT_FALSE(_cont->GetLastDiagnostic().IsNull()) << c.name;
  }
  // A name that leads out of the catalog directory is an invalid argument, whereas a well-formed
  // name that cannot be found is a plain failure.
  EXPECT_EQ(E_INVALIDARG, _cont->OpenCatalog("../outside.feat", ""));
  EXPECT_EQ(E_FAIL, _cont->OpenCatalog("Missing.feat", ""));
}

// A scalar declared with an initial value holds it in every instance (and its sub-types'), until
// written or unset like any value.
TEST_F(SpecFixture, DeclaredInitialValuesAreHeldFromInstantiation) {
  // The initial value comes last, after the optional quality word: Mode has none, Scale has "in"
  // and On has "neutral". TstInitSub declares nothing, so whatever its instances hold is
  // inherited.
  ZOVSpecContainer::RegisterCatalogText("Initial.feat",
                                        "startup TstInit\n"
                                        "  attr Mode integer = 3\n"
                                        "  attr Scale real in = -0.5\n"
                                        "  attr On boolean neutral = 1\n"
                                        "  attr Plain integer\n"
                                        "startup TstInitSub : TstInit\n");
  ASSERT_EQ(S_OK, _cont->OpenCatalog("Initial.feat", ""));
  for (const char* type : {"TstInit", "TstInitSub"}) {
    SCOPED_TRACE(type);
    ZOVSpecObject* o = Make(type);
    ASSERT_NE(nullptr, o);
    EXPECT_TRUE(o->TestAttributeValue(Key("Mode")));
    EXPECT_EQ(3, o->GetInteger(Key("Mode")));
    EXPECT_DOUBLE_EQ(-0.5, o->GetDouble(Key("Scale")));
    EXPECT_EQ(sp_IN, o->GetAttrQuality(Key("Scale")));
    EXPECT_EQ(1, o->GetBoolean(Key("On")));
    EXPECT_EQ(sp_NEUTRAL, o->GetAttrQuality(Key("On")));
    // Declared without "=", so the attribute exists but starts without a value instead of with
    // zero.
    EXPECT_FALSE(o->TestAttributeValue(Key("Plain")));
    o->SetInteger(Key("Mode"), 5);
    EXPECT_EQ(5, o->GetInteger(Key("Mode")));
    // Unsetting after the write of 5 leaves no value at all; it does not bring back the declared
    // 3.
    EXPECT_EQ(S_OK, o->UnsetAttributeValue(Key("Mode")));
    EXPECT_FALSE(o->TestAttributeValue(Key("Mode")));
    // Another instance still starts with the declared value.
    EXPECT_EQ(3, Make(type)->GetInteger(Key("Mode")));
  }
}

TEST_F(SpecFixture, ScalarAttributesByKind) {
  ZOVSpecObject* o = Make();
  EXPECT_EQ(S_OK, o->SetInteger(Key("Count"), 7));
  EXPECT_EQ(S_OK, o->SetDouble(Key("Ratio"), 2.5));
  EXPECT_EQ(S_OK, o->SetString(Key("Label"), "abc"));
  // Any non-zero number is meant to be stored as true: 5 is written here and 1 is read back below.
  EXPECT_EQ(S_OK, o->SetBoolean(Key("Flag"), 5));
  EXPECT_EQ(7, o->GetInteger(Key("Count")));
  EXPECT_DOUBLE_EQ(2.5, o->GetDouble(Key("Ratio")));
  EXPECT_EQ(ZOVUnicodeString("abc"), o->GetString(Key("Label")));
  EXPECT_EQ(1, o->GetBoolean(Key("Flag")));
  // Wrong kinds are refused and change nothing.
  EXPECT_EQ(E_INVALIDARG, o->SetDouble(Key("Count"), 1.0));
  EXPECT_EQ(E_INVALIDARG, o->SetInteger(Key("Label"), 1));
  // The object passed is a real one, so the refusal comes from the kind of the attribute and not
  // from a null value.
  EXPECT_EQ(E_INVALIDARG, o->SetSpecObject(Key("Count"), o->GetStartUp()));
  EXPECT_EQ(E_INVALIDARG, o->SetInteger(nullptr, 1));
  // A missing attribute gives E_FAIL, while a null key or a wrong kind gives E_INVALIDARG, so
  // callers can tell the two apart.
  EXPECT_EQ(E_FAIL, o->SetInteger(Key("NotThere"), 1));
  // Count was the target of two refused writes, a real and an object, and still holds the 7
  // written at the start.
  EXPECT_EQ(7, o->GetInteger(Key("Count")));
}

TEST_F(SpecFixture, ExistsIsDistinctFromHoldsAValue) {
  ZOVSpecObject* o = Make();
  EXPECT_TRUE(o->HasAttribute(Key("Count")));
  EXPECT_FALSE(o->TestAttributeValue(Key("Count")));
  EXPECT_FALSE(o->HasAttribute(Key("NotThere")));
  // A recognisable start value: after the failed read it must still be 42, which shows that the
  // output is left alone when there is nothing to read.
  int v = 42;
  EXPECT_EQ(E_FAIL, o->GetIntegerValue(Key("Count"), v));
  EXPECT_EQ(42, v);
  o->SetInteger(Key("Count"), 3);
  EXPECT_TRUE(o->TestAttributeValue(Key("Count")));
  // Unsetting takes away the value only. The attribute itself remains and can be written again.
  EXPECT_EQ(S_OK, o->UnsetAttributeValue(Key("Count")));
  EXPECT_TRUE(o->HasAttribute(Key("Count")));
  EXPECT_FALSE(o->TestAttributeValue(Key("Count")));
  // Throwing reads say why.
  EXPECT_EQ("SpecAttrNoValue", ThrownKey([&] { o->GetInteger(Key("Count")); }));
  EXPECT_EQ("SpecAttrMissing", ThrownKey([&] { o->GetInteger(Key("NotThere")); }));
  // Label has no value either, so the key reported here shows that the kind is checked before the
  // value. The same holds for Count on the next line, which was unset above.
  EXPECT_EQ("SpecAttrWrongKind", ThrownKey([&] { o->GetDouble(Key("Label")); }));
  EXPECT_EQ("SpecAttrWrongKind", ThrownKey([&] { o->GetSpecObject(Key("Count")); }));
  // An object attribute without value reads as null.
  EXPECT_TRUE(o->GetSpecObject(Key("Link")) == NULL_var);
}

// An attribute's flag stays with the attribute whatever its value does; a missing attribute has
// none to keep.
TEST_F(SpecFixture, AnAttributesFlagOutlivesItsValue) {
  ZOVSpecObject* o = Make();
  // The flag starts at 0 and is kept apart from the value: it is set while Count has none, then
  // survives both a write and an unset.
  EXPECT_EQ(0, o->GetAttributeFlag(Key("Count")));
  EXPECT_EQ(S_OK, o->SetAttributeFlag(Key("Count"), 1));
  o->SetInteger(Key("Count"), 3);
  EXPECT_EQ(S_OK, o->UnsetAttributeValue(Key("Count")));
  EXPECT_EQ(1, o->GetAttributeFlag(Key("Count")));
  EXPECT_EQ(0, o->GetAttributeFlag(Key("Label")));
  EXPECT_EQ(E_FAIL, o->SetAttributeFlag(Key("NotThere"), 1));
  // Reading the flag of a missing attribute also gives 0, so 0 alone does not tell whether the
  // attribute exists; the setter's E_FAIL does.
  EXPECT_EQ(0, o->GetAttributeFlag(Key("NotThere")));
}

TEST_F(SpecFixture, AddedAttributesAndKeysByName) {
  // TstOther declares no ConicMode, so the attribute belongs to this one object and not to its
  // start-up.
  ZOVSpecObject* o = Make("TstOther");
  ZOVISpecAttribute_var a = o->AddAttribute("ConicMode", tk_integer, 1);
  ASSERT_TRUE(a != NULL_var);
  EXPECT_EQ(tk_integer, a->GetKind());
  EXPECT_EQ(S_OK, a->SetInteger(4));
  EXPECT_EQ(4, o->GetInteger(a));  // the attribute is a key
  // The same again is the same attribute; another kind is refused; bad kinds are refused.
  EXPECT_TRUE(o->AddAttribute("ConicMode", tk_integer, 1) != NULL_var);
  // Refusals come back as a null handle. The attribute that already exists keeps its integer kind,
  // and an unknown kind or an empty name creates nothing.
  EXPECT_TRUE(o->AddAttribute("ConicMode", tk_double, 1) == NULL_var);
  EXPECT_TRUE(o->AddAttribute("Strange", 99, 0) == NULL_var);
  EXPECT_TRUE(o->AddAttribute("", tk_integer, 0) == NULL_var);
  ZOVISpecAttrKey* k = o->GetAttrKey("ConicMode");
  ASSERT_NE(nullptr, k);
  EXPECT_EQ(ZOVUnicodeString("ConicMode"), k->GetName());
  // A key obtained from GetAttrKey is a counted reference that the caller has to release.
  k->Release();
  EXPECT_EQ(nullptr, o->GetAttrKey("Missing"));
  EXPECT_TRUE(o->GetAttribute("Missing") == NULL_var);
  EXPECT_EQ(S_OK, o->RemoveAttribute("ConicMode"));
  EXPECT_FALSE(o->HasAttribute(Key("ConicMode")));
}

TEST_F(SpecFixture, ObjectListsAppendAtZeroAndRemoveByPositionOrValue) {
  ZOVSpecObject* o = Make();
  ZOVSpecObject* a = Make("TstOther");
  ZOVSpecObject* b = Make("TstOther");
  ZOVSpecObject* c = Make("TstOther");
  ZOVISpecAttrKey* items = Key("Items");
  // Position 0 means "append", so the three calls give a, b, c at positions 1 to 3.
  EXPECT_EQ(S_OK, o->SetSpecObject(items, static_cast<ZOVISpecObject*>(a), 0));
  EXPECT_EQ(S_OK, o->SetSpecObject(items, static_cast<ZOVISpecObject*>(b), 0));
  EXPECT_EQ(S_OK, o->SetSpecObject(items, static_cast<ZOVISpecObject*>(c), 0));
  EXPECT_EQ(3, o->GetListSize(items));
  EXPECT_EQ(b, ZOVSpecObject::NativeOf(o->GetSpecObject(items, 2)));
  // The list has three elements, so position 5 fails; the list is not padded to reach it.
  EXPECT_EQ(E_FAIL, o->SetSpecObject(items, static_cast<ZOVISpecObject*>(a), 5));
  // Replace at a position, then remove by value and by position.
  EXPECT_EQ(S_OK, o->SetSpecObject(items, static_cast<ZOVISpecObject*>(a), 3));
  // The list is now a, b, a. Removing by value takes out only the first match and leaves b, a;
  // removing position 1 then leaves a alone.
  EXPECT_EQ(S_OK, o->RemoveValue(items, static_cast<ZOVISpecObject*>(a)));  // first of the two
  EXPECT_EQ(b, ZOVSpecObject::NativeOf(o->GetSpecObject(items, 1)));
  EXPECT_EQ(S_OK, o->RemovePosition(items, 1));
  EXPECT_EQ(1, o->GetListSize(items));
  EXPECT_EQ(E_FAIL, o->RemovePosition(items, 2));
  // c was overwritten when position 3 was replaced, so there is no such value left to remove.
  EXPECT_EQ(E_FAIL, o->RemoveValue(items, static_cast<ZOVISpecObject*>(c)));
  // Inserting shifts instead of replacing: c goes to position 1 and a moves to 2, where writing at
  // position 1 would have overwritten a.
  EXPECT_EQ(S_OK, o->InsertSpecObject(items, static_cast<ZOVISpecObject*>(c), 1));
  ZOVListValZOVISpecObject_var listed;
  o->ListSpecObjects(items, listed);
  ASSERT_EQ(2, listed.Size());
  EXPECT_EQ(c, ZOVSpecObject::NativeOf(listed[1]));
  EXPECT_EQ(a, ZOVSpecObject::NativeOf(listed[2]));
  // Lists of reals take positions the same way.
  o->SetDouble(Key("Values"), 1.5, 0);
  o->SetDouble(Key("Values"), 2.5, 0);
  EXPECT_DOUBLE_EQ(2.5, o->GetDouble(Key("Values"), 2));
  // Two reals are stored, so position 3 is the first one out of range. The throwing read reports
  // this with a key of its own, distinct from a missing value.
  EXPECT_EQ("SpecAttrBadIndex", ThrownKey([&] { o->GetDouble(Key("Values"), 3); }));
  // An object never holds itself.
  EXPECT_EQ(E_INVALIDARG, o->SetSpecObject(Key("Link"), static_cast<ZOVISpecObject*>(o)));
}

// Links can be followed backwards from the target, either through one named attribute or over all
// objects that point at it.
TEST_F(SpecFixture, InverseLinksAndComponents) {
  ZOVSpecObject* o = Make();
  ZOVSpecObject* p = Make();
  ZOVSpecObject* target = Make("TstOther");
  o->SetSpecObject(Key("Link"), static_cast<ZOVISpecObject*>(target));
  p->SetSpecObject(Key("Items"), static_cast<ZOVISpecObject*>(target));
  // Only o reaches the target through Link; p holds it in Items and must not appear. The list is
  // allocated for the caller, hence the delete below.
  ZOVListValZOVBaseUnknown_var* byLink = target->InverseAttrLink("ZOVISpecObject", "Link");
  ASSERT_EQ(1, byLink->Size());
  EXPECT_EQ(o, ZOVSpecObject::NativeOf((*byLink)[1]));
  delete byLink;
  ZOVListValZOVISpecObject_var pointing;
  target->ListPointingObjects(pointing);
  EXPECT_EQ(2, pointing.Size());
  o->UnsetAttributeValue(Key("Link"));
  // Emptied before it is used again, so that the count of 1 cannot depend on entries from the
  // previous call.
  pointing.RemoveAll();
  target->ListPointingObjects(pointing);
  EXPECT_EQ(1, pointing.Size());
  // A component is aggregated under its holder.
  ZOVSpecObject* comp = Make("TstOther");
  // Setting a component attribute also makes the holder its father, with no AddChild, and
  // unsetting the attribute undoes that link.
  o->SetSpecObject(Key("Part"), static_cast<ZOVISpecObject*>(comp));
  EXPECT_EQ(o, comp->GetFatherObject());
  o->UnsetAttributeValue(Key("Part"));
  EXPECT_EQ(nullptr, comp->GetFatherObject());
}

TEST_F(SpecFixture, DescendantsKeepOrderMoveAndFilterByType) {
  ZOVSpecObject* f = Make();
  ZOVSpecObject* a = Make("TstOther");
  ZOVSpecObject* b = Make("TstThing");
  ZOVSpecObject* c = Make("TstOther");
  EXPECT_EQ(S_OK, f->AddChild(a));
  EXPECT_EQ(S_OK, f->AddChild(b));
  // Inserted at position 1, c pushes the others back: c, a, b. Moving it to position 3 then gives
  // a, b, c.
  EXPECT_EQ(S_OK, f->AddChild(c, 1));  // first
  EXPECT_EQ(1, f->GetPosition(c));
  EXPECT_EQ(2, f->GetPosition(a));
  EXPECT_EQ(3, f->GetPosition(b));
  EXPECT_EQ(S_OK, f->SetPosition(c, 3));
  EXPECT_EQ(3, f->GetPosition(c));
  ZOVListValZOVISpecObject_var others;
  // The order of the children is kept by the filter: a and c match, while b, a TstThing, is
  // skipped.
  f->GetDirectChildren("TstOther", others);
  ASSERT_EQ(2, others.Size());
  EXPECT_EQ(a, ZOVSpecObject::NativeOf(others[1]));
  // A father cannot become its child's child; moving a child to another father detaches it.
  EXPECT_EQ(E_INVALIDARG, a->AddChild(f));
  // No RemoveChild is needed first. Adding a to b takes it from f, where its position then reads
  // 0, the answer for an object that is not a direct child.
  EXPECT_EQ(S_OK, b->AddChild(a));
  EXPECT_EQ(0, f->GetPosition(a));
  EXPECT_EQ(b, a->GetFatherObject());
  ZOVListValZOVISpecObject_var all;
  // A null type filters nothing. The call goes down the whole sub-tree, so it finds b, c and also
  // a under b, three objects although f has only two direct children.
  f->GetAllChildren(nullptr, all);
  EXPECT_EQ(3, all.Size());
  EXPECT_EQ(S_OK, b->RemoveChild(a));
  // The second removal fails because a is no longer a child of b.
  EXPECT_EQ(E_FAIL, b->RemoveChild(a));
  EXPECT_EQ(nullptr, a->GetFatherObject());
}

// TstOther objects answer the dimension-constraint interface through an extension.
class TstOtherAsDimCst : public virtual ZOVIDimCst {
  ZOVDeclareClass;
};
// The extension is tied to the type name "TstOther" alone. TstThing shares the super type TstBase
// but does not get the interface, which the next test relies on.
ZOVImplementClass(TstOtherAsDimCst, CodeExtension, ZOVBaseUnknown, "TstOther");
ZOVImplementBOA(ZOVIDimCst, TstOtherAsDimCst);

// A type naming an interface picks the children answering it, directly or over the sub-tree; a
// name that is neither a type nor an interface picks none.
TEST_F(SpecFixture, DescendantsFilterByAnInterfaceTheyAnswer) {
  ZOVSpecObject* f = Make();
  ZOVSpecObject* a = Make("TstOther");
  ZOVSpecObject* b = Make("TstThing");
  ZOVSpecObject* c = Make("TstOther");
  ASSERT_EQ(S_OK, f->AddChild(a));
  ASSERT_EQ(S_OK, f->AddChild(b));
  ASSERT_EQ(S_OK, b->AddChild(c));
  // Taken from the interface's meta object, so the filter receives the exact name under which the
  // interface is known.
  const char* name = ZOVIDimCst::MetaObject()->GetClassName();
  ZOVListValZOVISpecObject_var direct, all, none;
  f->GetDirectChildren(name, direct);
  ASSERT_EQ(1, direct.Size());
  EXPECT_EQ(a, ZOVSpecObject::NativeOf(direct[1]));
  // c is reached through b even though b does not answer the interface: a child that the filter
  // rejects is still searched for matches below it.
  f->GetAllChildren(name, all);
  ASSERT_EQ(2, all.Size());
  EXPECT_EQ(a, ZOVSpecObject::NativeOf(all[1]));
  EXPECT_EQ(c, ZOVSpecObject::NativeOf(all[2]));
  f->GetDirectChildren("ZOVINoSuchInterface", none);
  EXPECT_EQ(0, none.Size());
}

// The role an object plays under its father, and the move that takes it out of one role into another.
TEST_F(SpecFixture, RoleNamesFollowTheFatherAndGuardTheMove) {
  // Each row gives the starting relation, the role named as the one to leave, and the outcome. The
  // named role matters only when the object already plays one: a plain child moves with any name,
  // a child in "Old" only when "Old" is named. A component stays even when its own role "Part" is
  // named.
  struct Case {
    const char* what;
    int start;                 // 0 no father, 1 a plain child, 2 a child in role "Old", 3 a component "Part"
    const char* leaving;       // the role the move takes the object out of
    HRESULT expected;
    bool underTarget;          // where the object is afterwards
    const char* roleAfter;
  };
  const Case cases[] = {
      {"no father: aggregated in the new role", 0, "Old", S_OK, true, "New"},
      {"plain child: moves whatever role is named", 1, "Other", S_OK, true, "New"},
      {"child in the named role: moves", 2, "Old", S_OK, true, "New"},
      {"child in another role: stays", 2, "Other", E_FAIL, false, "Old"},
      {"component of its father: stays", 3, "Part", E_FAIL, false, "Part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh objects for each row, so that no father or role carries over from the row before.
    ZOVSpecObject* former = Make();
    ZOVSpecObject* target = Make();
    ZOVSpecObject* o = Make("TstOther");
    ZOVISpecObject* self = o;
    if (c.start == 1) ASSERT_EQ(S_OK, former->AddChild(self));
    // An object without a father has no role to leave, so an empty name is enough to place it in
    // its first role.
    if (c.start == 2) ASSERT_EQ(S_OK, ZOVSpecMoveUnder(o, "", former, "Old"));
    if (c.start == 3) former->SetSpecObject(Key("Part"), self);
    // Checks the start before the move: a component's role is the name of the attribute that holds
    // it, and an object with no father or a plain child reads as an empty name.
    EXPECT_EQ(ZOVUnicodeString(c.start == 2 ? "Old" : c.start == 3 ? "Part" : ""), ZOVSpecGetRoleName(o));
    EXPECT_EQ(c.expected, ZOVSpecMoveUnder(o, c.leaving, target, "New"));
    // A refused move must change nothing: the object keeps its former father, is absent from the
    // target's children and, by the last check, keeps its role.
    EXPECT_EQ(c.underTarget ? target : (c.start ? former : nullptr), o->GetFatherObject());
    EXPECT_EQ(c.underTarget ? 1 : 0, target->GetPosition(self));
    EXPECT_EQ(ZOVUnicodeString(c.roleAfter), ZOVSpecGetRoleName(o));
  }
  // A role goes with the father: taken by another father as a plain child, or released, it plays none.
  ZOVSpecObject* f = Make();
  ZOVSpecObject* g = Make();
  ZOVSpecObject* o = Make("TstOther");
  ASSERT_EQ(S_OK, ZOVSpecMoveUnder(o, "", f, "Old"));
  EXPECT_EQ(S_OK, ZOVSpecMoveUnder(o, "Old", f, "Again"));  // same father: only the role changes
  // Still one child, so changing the role under the same father does not add the object a second
  // time.
  EXPECT_EQ(1, f->GetChildrenCount());
  EXPECT_EQ(ZOVUnicodeString("Again"), ZOVSpecGetRoleName(o));
  ASSERT_EQ(S_OK, g->AddChild(o));
  EXPECT_EQ(ZOVUnicodeString(""), ZOVSpecGetRoleName(o));
  // Here o is a plain child of g, with no role, so the empty name lets it move to f.
  ASSERT_EQ(S_OK, ZOVSpecMoveUnder(o, "", f, "Old"));
  ASSERT_EQ(S_OK, f->RemoveChild(o));
  EXPECT_EQ(ZOVUnicodeString(""), ZOVSpecGetRoleName(o));
  EXPECT_EQ(E_INVALIDARG, ZOVSpecMoveUnder(o, "", nullptr, "New"));
  ASSERT_EQ(S_OK, f->AddChild(o));
  // Refused because f would end up below its own child. The father of f stays null, so no part of
  // the move was carried out.
  EXPECT_EQ(E_INVALIDARG, ZOVSpecMoveUnder(f, "", o, "New"));  // a father under its own child
  EXPECT_EQ(nullptr, f->GetFatherObject());
}

// The child is tied in three ways, as a child, through a single link and through a list entry, and
// one remove() has to undo them all and take it out of the container.
TEST_F(SpecFixture, RemoveTakesTheObjectOutOfEverything) {
  ZOVSpecObject* f = Make();
  ZOVSpecObject* child = Make("TstOther");
  ZOVSpecObject* user = Make();
  f->AddChild(child);
  user->SetSpecObject(Key("Link"), static_cast<ZOVISpecObject*>(child));
  user->SetSpecObject(Key("Items"), static_cast<ZOVISpecObject*>(child));
  // Counted just before the removal, so the last check sees the loss of exactly one member.
  int members = _cont->GetMemberCount();
  // The life cycle is asked for as an interface on the object; the inner cast fixes through which
  // base the conversion to ZOVBaseUnknown goes.
  LifeCycleObject_var life(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(child)));
  ASSERT_TRUE(life != NULL_var);
  EXPECT_EQ(S_OK, life->remove());
  EXPECT_EQ(0, f->GetChildrenCount());
  // The single link ends up without a value and the list loses its entry, so neither refers to the
  // removed object.
  EXPECT_FALSE(user->TestAttributeValue(Key("Link")));
  EXPECT_EQ(0, user->GetListSize(Key("Items")));
  EXPECT_EQ(members - 1, _cont->GetMemberCount());
}

TEST_F(SpecFixture, AliasAndDisplayName) {
  ZOVSpecObject* o = Make();
  o->SetName("Limit.1");
  // With no alias set, the display name is the name itself. Once an alias exists it is shown
  // instead, and the name stays as it was.
  EXPECT_EQ(ZOVUnicodeString("Limit.1"), o->GetDisplayName());
  ZOVIAlias_var alias(static_cast<ZOVBaseUnknown*>(static_cast<ZOVISpecObject*>(o)));
  ASSERT_TRUE(alias != NULL_var);
  alias->SetAlias("First Limit");
  EXPECT_EQ(ZOVUnicodeString("First Limit"), o->GetDisplayName());
  EXPECT_EQ(ZOVUnicodeString("Limit.1"), o->GetName());
}

// Uses a container of its own and the real catalogs instead of the fixture's test text, so it also
// checks that these catalogs parse and depend on each other as expected.
TEST(SpecCatalogs, RealCatalogsGivePadItsInheritedAttributes) {
  ZOVSpecContainer* cont = ZOVSpecContainer::Create("Real");
  ASSERT_EQ(S_OK, cont->OpenCatalog("Pym.feat", "")) << cont->GetLastDiagnostic().str();
  // "MechMod.feat" was never opened by name here; opening "Pym.feat" brings it in.
  EXPECT_TRUE(cont->IsCatalogOpen("MechMod.feat"));
  EXPECT_EQ(S_OK, cont->OpenCatalog("ZOVLudDraft.feat", ""));
  EXPECT_EQ(S_OK, cont->OpenCatalog("PRTFilletTrack.feat", ""));
  ZOVISpecObject_var pad = cont->InstanciateStartUp("Pad", "");
  ASSERT_TRUE(pad != NULL_var);
  EXPECT_TRUE(pad->IsSubTypeOf("Prism"));
  EXPECT_TRUE(pad->IsSubTypeOf("MechanicalFormFeature"));
  EXPECT_TRUE(pad->IsSubTypeOf("MechanicalShapeFeature"));
  ZOVISpecAttrAccess_var access(static_cast<ZOVBaseUnknown*>(pad.get()));
  ASSERT_TRUE(access != NULL_var);
  // The keys come from the same key set that other code uses, so a key whose name does not match
  // an attribute declared for Pad is caught here. On failure the name of the key is printed.
  ZOVISpecAttrKey* keys[] = {ZOVKeySetPym::GetKeyPrismDirection(access),   ZOVKeySetPym::GetKeyPrismEndLimit(access),
                             ZOVKeySetPym::GetKeyPrismStartLimit(access),  ZOVKeySetPym::GetKeyPrismSymRel(access),
                             ZOVKeySetPym::GetKeyPrismProfile(access),     ZOVKeySetPym::GetKeyPrismThickThin1(access),
                             ZOVKeySetPym::GetKeyPrismThickThin2(access),  ZOVKeySetPym::GetKeyPrismThin(access)};
  for (ZOVISpecAttrKey* k : keys) EXPECT_TRUE(access->HasAttribute(k)) << k->GetNameAsChar();
  // Checked through a key made from the bare name, as the array above covers only the prism's own
  // keys.
  EXPECT_TRUE(access->HasAttribute(ZOVSpecAttrKeyOf("ResultOUT")));
  ZOVISpecObject_var limit = cont->InstanciateStartUp("Limit", "");
  ZOVISpecAttrAccess_var la(static_cast<ZOVBaseUnknown*>(limit.get()));
  EXPECT_TRUE(la->HasAttribute(ZOVKeySetPym::GetKeyLimitLength()));
  EXPECT_TRUE(la->HasAttribute(ZOVKeySetPym::GetKeySimpleLimitInit()));
  cont->Release();
}

}  // namespace
