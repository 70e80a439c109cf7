// The registries that name the same things must agree: the attribute keys of the key sets and the
// start-up names against the feature catalogs the platform reads, and the catalogs' attributes of
// the start-ups the key sets use against the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "ZOVICatalogManager.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMfPrtContainer.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtStartUpNames.h"

namespace {

// One accessor of a key set: its name, the start-up it belongs to (empty: derived from the
// accessor's name), the attribute name it stands for and the key it answers.
struct KeyRow {
  std::string accessor, startUp, name;
  ZOVISpecAttrKey* key;
};

std::vector<KeyRow> PymKeys() {
#define ZOV_PYM_ROW(acc, name) {#acc, "", name, ZOVKeySetPym::GetKey##acc()},
  return {ZOV_KEYSET_PYM(ZOV_PYM_ROW)};
#undef ZOV_PYM_ROW
}

std::vector<KeyRow> MechModKeys() {
#define ZOV_MECHMOD_ROW(acc, type, name) {#acc, #type, name, ZOVKeySetMechMod::GetKey##acc()},
  return {ZOV_KEYSET_MECHMOD(ZOV_MECHMOD_ROW)};
#undef ZOV_MECHMOD_ROW
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The feature catalogs as the platform opens them in a part.
class Catalogs : public ::testing::Test {
 protected:
  void SetUp() override {
    _cont = ZOVMfPrtContainer::CreatePartContainer("Registry");
    for (const char* catalog : {ZOVPrtCatalog, ZOVPrtDraftCatalog, ZOVPrtFilletTrackCatalog})
      ASSERT_EQ(S_OK, _cont->OpenCatalog(catalog, "")) << catalog << ": " << _cont->GetLastDiagnostic().str();
  }
  void TearDown() override {
    if (!_cont) return;
    _cont->Close();
    _cont->Release();
  }

  // The start-ups of a catalog (every open one when null).
  std::vector<std::string> StartUps(const char* iCatalog = nullptr) {
    ZOVListValZOVUnicodeString types;
    _cont->ListStartUps(iCatalog ? ZOVUnicodeString(iCatalog) : ZOVUnicodeString(), types);
    std::vector<std::string> out;
    for (int i = 1; i <= types.Size(); ++i) out.push_back(types[i].str());
    return out;
  }
  bool IsStartUp(const std::string& iType, const char* iCatalog = nullptr) {
    std::vector<std::string> all = StartUps(iCatalog);
    return std::find(all.begin(), all.end(), iType) != all.end();
  }
  // The attribute names of a start-up, inherited ones included.
  std::set<std::string> Attributes(const std::string& iType) {
    std::set<std::string> names;
    ZOVISpecObject_var startUp;
    if (iType.empty() || FAILED(_cont->GetStartUp(iType.c_str(), ZOVUnicodeString(), startUp)) || !startUp)
      return names;
    ZOVListValZOVISpecAttribute_var attributes;
    startUp->ListAttributes(attributes);
    for (int i = 1; i <= attributes.Size(); ++i) names.insert(attributes[i]->GetNameAsChar());
    return names;
  }
  // The attributes a start-up declares itself (not those of its super-type).
  std::set<std::string> OwnAttributes(const std::string& iType) {
    std::set<std::string> own = Attributes(iType), inherited;
    ZOVISpecObject_var startUp;
    _cont->GetStartUp(iType.c_str(), ZOVUnicodeString(), startUp);
    if (startUp) inherited = Attributes(startUp->GetSuperType().str());
    for (const std::string& name : inherited) own.erase(name);
    return own;
  }
  // The start-up a part-library accessor belongs to: the longest start-up name it begins with.
  std::string StartUpOfAccessor(const std::string& iAccessor) {
    std::string best;
    for (const std::string& type : StartUps())
      if (type.size() > best.size() && iAccessor.compare(0, type.size(), type) == 0) best = type;
    return best;
  }
  std::string StartUpOf(const KeyRow& iRow) { return iRow.startUp.empty() ? StartUpOfAccessor(iRow.accessor) : iRow.startUp; }

  ZOVMfPrtContainer* _cont = nullptr;
};

// Each key names an attribute that its start-up (or a super-type) declares, and answers that name.
TEST_F(Catalogs, EveryKeyNamesAnAttributeOfItsStartUp) {
  for (const std::vector<KeyRow>& set : {PymKeys(), MechModKeys()}) {
    ASSERT_FALSE(set.empty());
    for (const KeyRow& row : set) {
      const std::string type = StartUpOf(row);
      ASSERT_TRUE(IsStartUp(type)) << "GetKey" << row.accessor << ": no start-up \"" << type << "\" in the catalogs";
      std::set<std::string> attributes = Attributes(type);
      EXPECT_EQ(1u, attributes.count(row.name))
          << "GetKey" << row.accessor << ": start-up " << type << " declares no attribute \"" << row.name << "\"";
      ASSERT_NE(nullptr, row.key) << row.accessor;
      EXPECT_EQ(row.name, row.key->GetNameAsChar()) << row.accessor;
    }
  }
}

// A part-library accessor is the start-up followed by the attribute, a word they share written
// once: PrismDirection, SimpleLimitType ("LimitType"), HoleType ("HoleType").
TEST_F(Catalogs, PartKeyAccessorsSpellTheirStartUpAndAttribute) {
  for (const KeyRow& row : PymKeys()) {
    const std::string type = StartUpOfAccessor(row.accessor);
    const std::string rest = row.accessor.substr(type.size());
    const bool spelt = rest == row.name ||
                       (!rest.empty() && EndsWith(row.name, rest) &&
                        EndsWith(type, row.name.substr(0, row.name.size() - rest.size())));
    EXPECT_TRUE(spelt) << "GetKey" << row.accessor << " does not spell " << type << " + \"" << row.name << "\"";
  }
  // A short spelling names an accessor of the list, spelt as above, and answers its very key; it
  // keeps the start-up's name and shortens only the attribute's.
  std::map<std::string, ZOVISpecAttrKey*> spelt;
  for (const KeyRow& row : PymKeys()) spelt[row.accessor] = row.key;
  const struct {
    std::string accessor, full;
    ZOVISpecAttrKey* key;
  } shorts[] = {
#define ZOV_PYM_SHORT_ROW(acc, full) {#acc, #full, ZOVKeySetPym::GetKey##acc()},
      ZOV_KEYSET_PYM_SHORT_SPELLINGS(ZOV_PYM_SHORT_ROW)
#undef ZOV_PYM_SHORT_ROW
  };
  for (const auto& s : shorts) {
    ASSERT_EQ(1u, spelt.count(s.full)) << "GetKey" << s.accessor << " names no accessor GetKey" << s.full;
    EXPECT_EQ(spelt[s.full], s.key) << "GetKey" << s.accessor;
    // It begins with the start-up's name (which may also begin a longer start-up's name:
    // ChamferRibbonList on "Chamfer", not "ChamferRibbon").
    const std::string type = StartUpOfAccessor(s.full);
    EXPECT_EQ(0, s.accessor.compare(0, type.size(), type)) << "GetKey" << s.accessor;
    EXPECT_LT(s.accessor.size(), s.full.size()) << "GetKey" << s.accessor << " is no shorter spelling";
  }
}

// The reverse: every attribute that a keyed start-up declares is named by a key (keys are shared
// by name, so any set's key will do) or is read by name ("MMAlias", the alias of limits and axes).
TEST_F(Catalogs, EveryAttributeOfAKeyedStartUpHasAKey) {
  std::set<std::string> keyed, names = {"MMAlias"};
  for (const std::vector<KeyRow>& set : {PymKeys(), MechModKeys()})
    for (const KeyRow& row : set) {
      keyed.insert(StartUpOf(row));
      names.insert(row.name);
    }
  ASSERT_GT(keyed.size(), 20u);
  for (const std::string& type : keyed)
    for (const std::string& attribute : OwnAttributes(type))
      EXPECT_EQ(1u, names.count(attribute)) << "start-up " << type << ": attribute \"" << attribute << "\" has no key";
}

// Start-up names are start-ups of the catalogs; the library's other names are not, so that no
// start-up hides among them.
TEST_F(Catalogs, EveryStartUpNameIsAStartUpOfTheCatalogs) {
  // Start-ups of families not made yet: the catalog gets them with their family.
  const std::set<std::string> pending = {};
#define ZOV_NAME_TEXT(n) str##n,
  const std::vector<std::string> startUpNames = {ZOV_PRT_STARTUP_NAMES(ZOV_NAME_TEXT)};
  const std::vector<std::string> draftNames = {ZOV_PRT_DRAFT_STARTUP_NAMES(ZOV_NAME_TEXT)};
  const std::vector<std::string> otherNames = {ZOV_PRT_OTHER_NAMES(ZOV_NAME_TEXT)};
#undef ZOV_NAME_TEXT
  for (const std::string& name : startUpNames) {
    if (pending.count(name)) {
      EXPECT_FALSE(IsStartUp(name)) << name << " is in the catalog now: drop it from the pending names";
      continue;
    }
    EXPECT_TRUE(IsStartUp(name, ZOVPrtCatalog)) << "start-up name \"" << name << "\" is no start-up of " ZOVPrtCatalog;
  }
  for (const std::string& name : draftNames)
    EXPECT_TRUE(IsStartUp(name, ZOVPrtDraftCatalog)) << "\"" << name << "\" is no start-up of " ZOVPrtDraftCatalog;
  for (const std::string& name : otherNames)
    EXPECT_FALSE(IsStartUp(name)) << "\"" << name << "\" is a start-up: list it among the start-up names";
#define ZOV_MECHMOD_TEXT(n, text) text,
  for (const char* name : {ZOV_MECHMOD_STARTUP_NAMES(ZOV_MECHMOD_TEXT)})
    EXPECT_TRUE(IsStartUp(name, ZOVMechModCatalog)) << "\"" << name << "\" is no start-up of " ZOVMechModCatalog;
#undef ZOV_MECHMOD_TEXT
}

// Errors of the part library are made from their key alone; the identifier follows the key.
TEST(PrtErrorConstruction, OneConstructorTakesTheKeyAlone) {
  static_assert(!std::is_constructible_v<ZOVPrtInputError, long, const char*>);
  static_assert(!std::is_constructible_v<ZOVPrtInputError, const char*, long>);
  static_assert(!std::is_constructible_v<ZOVPrtInternalError, long, const char*>);
  static_assert(!std::is_constructible_v<ZOVPrtPrismInputError, long, const char*>);
  static_assert(!std::is_constructible_v<ZOVPrtSketchInputError, const char*, long>);
  struct Case {
    ZOVError* error;
    long id;
  } cases[] = {{new ZOVPrtSketchInputError("PrtSketchInp12"), 0x20012},
               {new ZOVPrtProfileInputError("PrtProfileInp5"), 0x30005},
               {new ZOVPrtInternalError("PrtInt8"), 0x20008},
               {new ZOVPrtCloseInputError(), 0x20001},
               {new ZOVPrtBooleanInputError("PrtBooleanInp25"), 0x200025},
               {new ZOVPrtBooleanInputError("PrtBooleanInp24"), 0x20024},
               {new ZOVPrtRevolInputError("PrtRevolInp11"), 0x200011},
               {new ZOVPrtSweepInputError("PrtSweepInp10"), 0x200010},
               {new ZOVPrtRemoveFaceInputError("PrtRemoveFaceInp10"), 0x200010},
               {new ZOVPrtRevolInputError("PrtRevolInp12"), 0x20012}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.id, c.error->GetId()) << c.error->GetNLSMessageId();
    c.error->Flush();
  }
}

}  // namespace
