// The alias of limits and axes, the visibility of a prism's children in the specification tree,
// and the holder of a preview's 3D representation.
#include <gtest/gtest.h>

#include "ZOVDictionary.h"
#include "ZOVIAlias.h"
#include "ZOVIPrt3DRepPreview.h"
#include "ZOVIPrtPrismSVChildServices.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVMsgCatalog.h"
#include "ZOVSpecObject.h"
#include "ZOVTempResourceDir.h"

namespace {

ZOVISpecAttrKey* K(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// A standalone spec object of a type (the caller's reference).
ZOVISpecObject_var Make(const char* iType) {
  // Create hands over a reference of its own. It is released once the handle holds the object, so
  // the object lives exactly as long as its handles.
  ZOVSpecObject* made = ZOVSpecObject::Create(iType);
  ZOVISpecObject_var object(static_cast<ZOVISpecObject*>(made));
  static_cast<ZOVISpecObject*>(made)->Release();
  return object;
}

// Gives null when no row has that creator name, so a caller must check the pointer before reading
// the row.
const ZOVDictionaryRow* RowOf(const char* iCreator) {
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    if (r.creatorName == iCreator) return &r;
  return nullptr;
}

class Alias : public ::testing::Test {
 protected:
  // The messages are written to a temporary resource directory first, then the catalog is reset so
  // that it reads them and not ones loaded earlier. TearDown resets it again to keep them from
  // later tests.
  void SetUp() override {
    _resources.Write("msgcatalog/PymNLS.nls", "Pad_FirstLimit = \"First limit\";\nPad_SecondLimit = \"Second limit\";\n");
    ZOVMsgCatalog::Reset();
  }
  void TearDown() override { ZOVMsgCatalog::Reset(); }

  // The attribute is added without a value, and every object is called Limit.7, whatever its type,
  // so a fallback to the display name is easy to see.
  static ZOVISpecObject_var WithAliasAttribute(const char* iType) {
    ZOVISpecObject_var f = Make(iType);
    f->AddAttribute("MMAlias", tk_string, sp_NEUTRAL);
    f->SetDisplayName("Limit.7");
    return f;
  }
  static ZOVUnicodeString AliasOf(const ZOVISpecObject_var& iFeature) {
    ZOVIAlias_var alias(iFeature.get());
    EXPECT_TRUE(alias != NULL_var);
    return alias ? alias->GetAlias() : ZOVUnicodeString("<none>");
  }

  ZOVTempResourceDir _resources;
};

// The attribute stores a message key, and GetAlias looks it up at each call. A key the catalog
// does not know comes back unchanged.
TEST_F(Alias, IsTheCatalogMessageOfTheStoredKey) {
  ZOVISpecObject_var limit = WithAliasAttribute("Limit");
  ZOVISpecAttrAccess_var(limit.get())->SetString(K("MMAlias"), "Pad_FirstLimit");
  EXPECT_EQ(ZOVUnicodeString("First limit"), AliasOf(limit));
  ZOVISpecAttrAccess_var(limit.get())->SetString(K("MMAlias"), "Pad_NoSuchKey");
  EXPECT_EQ(ZOVUnicodeString("Pad_NoSuchKey"), AliasOf(limit));
}

// The two cases look alike but differ: an attribute without a value falls back to the display
// name, while a missing attribute gives an empty alias even though a display name is set.
TEST_F(Alias, WithoutValueIsTheDisplayNameAndWithoutAttributeEmpty) {
  ZOVISpecObject_var limit = WithAliasAttribute("Limit");
  EXPECT_EQ(ZOVUnicodeString("Limit.7"), AliasOf(limit));
  ZOVISpecObject_var axis = Make("Axis1");
  axis->SetDisplayName("Axis.1");
  EXPECT_EQ(ZOVUnicodeString(), AliasOf(axis));
}

// SetAlias stores the text as it is, and the translation happens only on reading. On an object
// without the attribute it fails and does not add one.
TEST_F(Alias, SetAliasWritesTheAttributeOnlyWhenItExists) {
  ZOVISpecObject_var axis = WithAliasAttribute("Axis1");
  EXPECT_EQ(S_OK, ZOVIAlias_var(axis.get())->SetAlias("Pad_SecondLimit"));
  EXPECT_EQ(ZOVUnicodeString("Pad_SecondLimit"), ZOVISpecAttrAccess_var(axis.get())->GetString(K("MMAlias")));
  EXPECT_EQ(ZOVUnicodeString("Second limit"), AliasOf(axis));

  ZOVISpecObject_var bare = Make("Limit");
  EXPECT_EQ(E_FAIL, ZOVIAlias_var(bare.get())->SetAlias("Pad_SecondLimit"));
  EXPECT_EQ(0, ZOVISpecAttrAccess_var(bare.get())->HasAttribute(K("MMAlias")));
  EXPECT_EQ(ZOVUnicodeString(), AliasOf(bare));
}

TEST_F(Alias, RegisteredForLimitsAndAxes) {
  const ZOVDictionaryRow* row = RowOf("CreateBOAZOVIAliasZOVEPrtAlias");
  ASSERT_NE(nullptr, row);
  EXPECT_EQ(ZOVKindBOAImplementation, row->implementation->GetTypeOfClass());
  // The size is asserted first because the next lines index the list. The order, Limit before
  // Axis1, is checked too.
  ASSERT_EQ(2u, row->implementation->GetLateTypes().size());
  EXPECT_STREQ("Limit", row->implementation->GetLateTypes()[0]->IsA());
  EXPECT_STREQ("Axis1", row->implementation->GetLateTypes()[1]->IsA());
  EXPECT_STREQ("PymFeature", row->implementation->GetFWname());
}

// --- children of a prism

class PrismChildren : public ::testing::Test {
 protected:
  // Builds a pad with its inputs on two levels: the profile, direction and limits are attributes
  // of the pad itself, while the sketch hangs on the profile and each plane on one of the limits.
  void SetUp() override {
    _cont = ZOVMfPrtContainer::CreatePartContainer("Part1");
    ASSERT_EQ(S_OK, _cont->OpenCatalog("Pym.feat", "")) << _cont->GetLastDiagnostic().str();
    ASSERT_EQ(S_OK, ZOVCreateZOVIPrtPrismSVChildServices(&_services));
    _pad = New("Pad");
    _profile = New("Profile");
    _sketch = New("TstSketch");
    _direction = New("Direction");
    _end = New("Limit");
    _start = New("Limit");
    _endInit = New("TstPlane");
    _startInit = New("TstPlane");
    Set(_pad, ZOVKeySetPym::GetKeyPrismProfile(), _profile);
    Set(_pad, ZOVKeySetPym::GetKeyPrismDirection(), _direction);
    Set(_pad, ZOVKeySetPym::GetKeyPrismEndLimit(), _end);
    Set(_pad, ZOVKeySetPym::GetKeyPrismStartLimit(), _start);
    Set(_end, ZOVKeySetPym::GetKeySimpleLimitInit(), _endInit);
    Set(_start, ZOVKeySetPym::GetKeySimpleLimitInit(), _startInit);
    Set(_profile, ZOVKeySetPym::GetKeyProfileProfileList(), _sketch);
  }
  void TearDown() override {
    if (_services) _services->Release();
    _pad = _profile = _sketch = _direction = _end = _start = _endInit = _startInit = nullptr;
    _cont->Close();
    static_cast<ZOVIContainer*>(_cont)->Release();
  }
  // Types with a startup in the catalog are instantiated from it. The others are created as bare
  // objects in the same container, so the tests can use types the catalog lacks.
  ZOVISpecObject_var New(const char* iType) {
    if (_cont->FindStartUp(iType)) return _cont->InstanciateStartUp(iType, "");
    ZOVSpecObject* raw = ZOVSpecObject::Create(iType, _cont);
    ZOVISpecObject_var object(static_cast<ZOVISpecObject*>(raw));
    static_cast<ZOVISpecObject*>(raw)->Release();
    return object;
  }
  static void Set(const ZOVISpecObject_var& iOwner, ZOVISpecAttrKey* iKey, const ZOVISpecObject_var& iValue) {
    ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(iOwner.get())->SetSpecObject(iKey, iValue, 0)) << iKey->GetNameAsChar();
  }
  // The service is expected to return S_OK even when it reaches no decision; that shows in the
  // code, which is 0 for hidden, 1 for shown and 2 for undecided.
  int Code(ZOVISpecObject_var& iPrism, ZOVBaseUnknown* iChild) {
    int code = -1;
    EXPECT_EQ(S_OK, _services->GetChildVisibility(iPrism, 0, iChild, code));
    return code;
  }

  ZOVMfPrtContainer* _cont = nullptr;
  ZOVIPrtPrismSVChildServices* _services = nullptr;
  ZOVISpecObject_var _pad, _profile, _sketch, _direction, _end, _start, _endInit, _startInit;
};

TEST_F(PrismChildren, TheInputsOfThePrismAreHiddenAndOtherChildrenShown) {
  // The list includes the sketch and the two planes, so the service must look through the profile
  // and the limits and not only at the pad's own attributes.
  for (ZOVISpecObject_var* hidden : {&_profile, &_sketch, &_direction, &_end, &_start, &_endInit, &_startInit})
    EXPECT_EQ(0, Code(_pad, *hidden)) << (*hidden)->GetType().str();
  ZOVISpecObject_var other = New("TstPlane");
  EXPECT_EQ(1, Code(_pad, other));
}

TEST_F(PrismChildren, ParametersAreHiddenAndBRepReferencesShownFirst) {
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
  ZOVIVogParm_var length = parms->CreateLength("Length", 20.0);
  // The length is linked to nothing in the pad, so it is hidden for being a parameter and not for
  // being an input.
  EXPECT_EQ(0, Code(_pad, length));
  // A B-rep reference is shown even when it is one of the prism's inputs.
  ZOVISpecObject_var face = New("MfRsur");
  // The face replaces the plane as the end limit's input. If inputs were tested before B-rep
  // references, the answer would be 0 instead of 1.
  Set(_end, ZOVKeySetPym::GetKeySimpleLimitInit(), face);
  EXPECT_EQ(1, Code(_pad, face));
}

// The sketch and the limit can only be judged against a prism, so they get 2. Parameters and B-rep
// references are settled by their own nature and keep 0 and 1 whatever the parent is.
TEST_F(PrismChildren, NotAPrismGivesNoDecision) {
  ZOVISpecObject_var notPrism = New("TstPlane");
  EXPECT_EQ(2, Code(notPrism, _sketch));
  EXPECT_EQ(2, Code(notPrism, _end));
  ZOVIVogParmFactory_var parms(static_cast<ZOVIContainer*>(_cont));
  EXPECT_EQ(0, Code(notPrism, parms->CreateLength("Length", 20.0)));
  EXPECT_EQ(1, Code(notPrism, New("MfRsur")));
  ZOVISpecObject_var none;
  EXPECT_EQ(2, Code(none, _sketch));
}

// The service is called directly because Code() expects S_OK. The starting 7 is none of the codes,
// so it proves that a failure leaves the output alone.
TEST_F(PrismChildren, ANullChildFailsAndLeavesTheCode) {
  int code = 7;
  EXPECT_EQ(E_FAIL, _services->GetChildVisibility(_pad, 0, nullptr, code));
  EXPECT_EQ(7, code);
}

TEST_F(PrismChildren, ServicesAreCreatedByName) {
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtPrismSVChildServices");
  ASSERT_NE(nullptr, made);
  EXPECT_STREQ("ZOVEPrtPrismSVChildServices", made->IsA());
  made->Release();
  EXPECT_NE(nullptr, RowOf("CreateBOAZOVIPrtPrismSVChildServicesZOVEPrtPrismSVChildServices"));
  EXPECT_EQ(E_INVALIDARG, ZOVCreateZOVIPrtPrismSVChildServices(nullptr));
}

// --- preview holder

TEST(PreviewHolder, KeepsTheLastRepresentationWithoutOwningIt) {
  ZOVISpecObject_var fillet = Make("AutoFillet");
  ZOVISpecObject_var draft = Make("AutoDraft");
  ZOVIPrt3DRepPreview_var filletPreview(fillet.get());
  ZOVIPrt3DRepPreview_var draftPreview(draft.get());
  ASSERT_TRUE(filletPreview != NULL_var);
  ASSERT_TRUE(draftPreview != NULL_var);
  // The made-up address is never followed. It only shows that GetPreviewRep writes null when
  // nothing has been set, instead of leaving the variable as it was.
  ZOV3DRep* rep = reinterpret_cast<ZOV3DRep*>(0x1);
  EXPECT_EQ(S_OK, filletPreview->GetPreviewRep(&rep));
  EXPECT_EQ(nullptr, rep);
  // The two addresses are plain integers and not representations. The holder may therefore only
  // store the pointer: any call on it, such as counting a reference, would act on something that
  // is no object.
  int a = 0, b = 0;
  ZOV3DRep* first = reinterpret_cast<ZOV3DRep*>(&a);
  ZOV3DRep* second = reinterpret_cast<ZOV3DRep*>(&b);
  EXPECT_EQ(S_OK, filletPreview->SetPreviewRep(first));
  EXPECT_EQ(S_OK, filletPreview->SetPreviewRep(second));
  EXPECT_EQ(S_OK, ZOVIPrt3DRepPreview_var(fillet.get())->GetPreviewRep(&rep));  // kept with the feature
  EXPECT_EQ(second, rep);
  EXPECT_EQ(S_OK, draftPreview->GetPreviewRep(&rep));
  EXPECT_EQ(nullptr, rep);  // each feature has its own
  EXPECT_EQ(E_INVALIDARG, draftPreview->GetPreviewRep(nullptr));
  // A pad does not offer this interface, so the handle built on it is null.
  EXPECT_TRUE(ZOVIPrt3DRepPreview_var(Make("Pad").get()) == NULL_var);
}

}  // namespace
