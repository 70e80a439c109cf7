// The spec-object extension of the solid features: one meta-class on 22 feature types, four rows,
// and what the dictionary hands out for features of those types (and of types derived from them).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "TstFramework.h"
#include "ZOVDictionary.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIMmiUseGeometricalElement.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVPrtSpec.h"

namespace {

// The order counts. One test compares this list index by index with the types of the meta-class,
// and the host test joins it with commas and compares the text. A new type also changes the 22
// expected below.
const char* const kTypes[] = {"Prism",      "MultiPrism", "Revol",      "Stiffener", "Sweep",          "ThickSurface",
                              "CloseSurface", "Mirror",   "Scaling",    "Shell",     "Thickness",      "Split",
                              "SewSurface", "Align",      "Draft",      "Chamfer",   "EdgeFillet",     "FaceFillet",
                              "TritangentFillet", "Thread", "RemoveFace", "SolidCombine"};

// Class of the object answering the interface on the feature.
template <class Itf>
std::string AnsweredBy(const ZOVISpecObject_var& iFeature) {
  // The two failures get different texts, so that a failed comparison shows whether the feature
  // lacks the interface or the interface has no implementation object behind it.
  ZOVVar<Itf> itf(iFeature.get());
  if (!itf) return "(none)";
  ZOVBaseUnknown* impl = itf->GetImpl();
  return impl ? impl->IsA() : "(null)";
}

class SpecExt : public ::testing::Test {
 protected:
  void SetUp() override { Log() = TstLog(); }
  TstPart part;
};

TEST_F(SpecExt, OneMetaClassExtendsTheTwentyTwoTypesInOrder) {
  ZOVMetaClass* meta = fct_LookupMetaObject("ZOVPrtSpecExt");
  ASSERT_TRUE(meta != nullptr);
  EXPECT_EQ(ZOVKindDataExtension, meta->GetTypeOfClass());
  EXPECT_STREQ("PymFeature", meta->GetFWname());
  EXPECT_EQ(ZOVMfSolidGeom::MetaObject(), meta->GetBaseMetaObject());
  const auto& types = meta->GetLateTypes();
  ASSERT_EQ(22u, types.size());
  for (size_t i = 0; i < types.size(); ++i) EXPECT_STREQ(kTypes[i], types[i]->IsA()) << i;
  int rows = 0;
  // Walks the whole dictionary and keeps the rows implemented by this meta-class. The creator's
  // name is put together from the interface and the class, for example
  // CreateTIEZOVISpecObjectZOVPrtSpecExt.
  for (const ZOVDictionaryRow& r : ZOVDictionary::Rows())
    if (r.implementation == meta) {
      ++rows;
      EXPECT_EQ(std::string("CreateTIE") + r.interfaceMeta->IsA() + "ZOVPrtSpecExt", r.creatorName);
    }
  EXPECT_EQ(4, rows);
}

TEST_F(SpecExt, EachTypeAndItsSubTypesGetTheExtensionAsSpecObject) {
  std::vector<std::string> types(std::begin(kTypes), std::end(kTypes));
  // The two types added here are not in kTypes and get the extension by derivation alone. TstPad
  // is two steps away: it derives from TstBlock, which derives from Prism.
  types.push_back("Pad");  // a sub-type of Prism
  types.push_back("TstPad");
  for (const std::string& type : types) {
    SCOPED_TRACE(type);
    ZOVISpecObject_var f = part.Container()->InstanciateStartUp(type.c_str(), "");
    ASSERT_TRUE(f != NULL_var) << part.Container()->GetLastDiagnostic().str();
    EXPECT_EQ("ZOVPrtSpecExt", AnsweredBy<ZOVISpecObject>(f));
    EXPECT_EQ("ZOVPrtSpecExt", AnsweredBy<ZOVIMmiMechanicalFeature>(f));
    EXPECT_EQ("ZOVPrtSpecExt", AnsweredBy<ZOVIMmiUseGeometricalElement>(f));
    EXPECT_EQ("ZOVPrtSpecExt", AnsweredBy<ZOVISlaveGeometry>(f));
    // One extension object answers all four.
    ZOVISpecObject_var spec(f.get());
    ZOVIMmiMechanicalFeature_var mech(f.get());
    // Equal implementation pointers mean that state kept in the extension is shared by its
    // interfaces. Comparing the class names, as above, would not tell one object from two of the
    // same class.
    EXPECT_EQ(spec->GetImpl(), mech->GetImpl());
    EXPECT_TRUE(dynamic_cast<ZOVPrtSpec*>(spec->GetImpl()) != nullptr);
  }
  // The patterns' spec object is their geometrical element, one object for the five interfaces.
  for (const char* type : {"RectPattern", "CircPattern", "UserPattern"}) {
    SCOPED_TRACE(type);
    ZOVISpecObject_var f = part.Container()->InstanciateStartUp(type, "");
    ASSERT_TRUE(f != NULL_var);
    EXPECT_EQ("ZOVPrtPatternGeomElem", AnsweredBy<ZOVISpecObject>(f));
    EXPECT_EQ("ZOVPrtPatternGeomElem", AnsweredBy<ZOVISlaveGeometry>(f));
    ZOVISpecObject_var spec(f.get());
    ZOVIGeometricalElement_var element(f.get());
    EXPECT_EQ(spec->GetImpl(), element->GetImpl());
  }
  // A generic form feature is answered by the form variant.
  ZOVISpecObject_var generic = part.Container()->InstanciateStartUp("MechanicalFormFeature", "");
  ASSERT_TRUE(generic != NULL_var);
  EXPECT_EQ("ZOVPrtFormFeatureExt", AnsweredBy<ZOVIGeometricalElement>(generic));
  ZOVISpecObject_var contextual = part.Container()->InstanciateStartUp("MechanicalContextualFeature", "");
  EXPECT_EQ("ZOVPrtContextualFeatureExt", AnsweredBy<ZOVIGeometricalElement>(contextual));
}

// Runs the host program through the shell and returns what it printed, error output included, so
// that a failed check can show it. oStatus receives the exit code, or -1 if the pipe could not be
// opened or the process did not end by a normal exit, for instance after a signal.
std::string RunHost(const std::string& iArguments, int& oStatus) {
  std::string out;
  // The quotes keep a program path with blanks in one piece. The arguments stay unquoted, so the
  // shell splits them into words.
  std::string cmd = std::string("'") + ZOV_HOST_BINARY + "' " + iArguments + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  oStatus = -1;
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // pclose returns a wait status and not the exit code itself, so the code has to be taken out
  // with the macros, and only after a normal exit.
  int st = pclose(p);
  oStatus = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return out;
}

TEST(SpecExtHost, DictionaryListsTheFourRowsOnTheTwentyTwoTypes) {
  int status = 0;
  std::string out = RunHost("dictionary", status);
  ASSERT_EQ(0, status) << out;
  std::string types;
  // Gives "Prism,MultiPrism,Revol" and so on, without blanks: the lines are split at blanks below,
  // so the list has to be a single word to be compared.
  for (const char* t : kTypes) types += (types.empty() ? "" : ",") + std::string(t);
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> interfaces;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string kind, cls, itf, how, classKind, lateTypes;
    words >> kind >> cls >> itf >> how >> classKind >> lateTypes;
    // Lines with fewer words leave the remaining strings empty. They are dropped here by their
    // first two words, before the checks that would fail on them.
    if (kind != "row" || cls != "ZOVPrtSpecExt") continue;
    interfaces.push_back(itf);
    EXPECT_EQ("TIE", how) << line;
    EXPECT_EQ("kind=2", classKind) << line;
    EXPECT_EQ("types=" + types, lateTypes) << line;
  }
  // Sorted because the order in which the host prints its rows is not part of the check; the
  // expected list is written in the same alphabetical order.
  std::sort(interfaces.begin(), interfaces.end());
  EXPECT_EQ((std::vector<std::string>{"ZOVIMmiMechanicalFeature", "ZOVIMmiUseGeometricalElement", "ZOVISlaveGeometry",
                                      "ZOVISpecObject"}),
            interfaces)
      << out;
}

}  // namespace
