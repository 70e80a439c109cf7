// Empty smart pointers, the error tree and its catalog messages, hard and soft assertions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVError.h"
#include "ZOVMsgCatalog.h"
#include "ZOVTempResourceDir.h"

namespace {

// Covers how errors are thrown, caught, described and traced, and how failed assertions are
// reported. Errors are counted objects thrown as pointers: a clause receives the reference and
// gives it up with Flush, or passes it on by rethrowing. Their texts come from message catalogs,
// here written into a temporary resource directory by a fixture. The error trace, the assertion
// hook, the development stage and the soft assertion log are shared by the whole process, so the
// tests clear or restore them.
class TestInputError : public ZOVError {
  ZOVDeclareError(TestInputError, ZOVError)
 public:
  TestInputError(const char* iKey, long iId) : ZOVError(iKey, "ZOVTestErrorMsg", iId) {}
};
// One level deeper than TestInputError, so that a clause for the family can be seen to catch a
// descendant.
class TestPrismInputError : public TestInputError {
  ZOVDeclareError(TestPrismInputError, TestInputError)
 public:
  TestPrismInputError(const char* iKey, long iId) : TestInputError(iKey, iId) {}
};
class TestInternalError : public ZOVError {
  ZOVDeclareError(TestInternalError, ZOVError)
 public:
  TestInternalError(const char* iKey, long iId) : ZOVError(iKey, "ZOVTestErrorMsg", iId) {}
};

// --- empty smart pointers ---

TEST(NullVar, UseAsObjectThrowsTheNullPointerErrorCatchableAsZOVError) {
  ZOVBaseUnknown_var empty;
  int caught = 0;
  ZOVTry { empty->AddRef(); }
  ZOVCatch(ZOVError, err) {
    ++caught;
    EXPECT_STREQ(err->IsA(), "ZOVErrNullPointer");
    EXPECT_TRUE(err->IsAKindOf("ZOVErrNullPointer"));
    EXPECT_EQ(err->GetId(), 1);
    EXPECT_STREQ(err->GetNLSMessageId(), "NullPointer");
    EXPECT_STREQ(err->GetMsgCatalog(), "ZOVSystem");
    EXPECT_EQ(err->GetNLSMessage(), ZOVUnicodeString("An empty object reference was used."));
    EXPECT_NE(std::string(err->GetFile()), "");
    EXPECT_GT(err->GetLine(), 0);
    // The catcher holds the only reference, which makes the Flush below the end of the error.
    EXPECT_EQ(err->GetRefCount(), 1u);
    err->Flush();
  }
  ZOVEndTry;
  // Dereferencing fails like the arrow does, and this time the error is caught by its exact class.
  ZOVTry { (void)*empty; }
  ZOVCatch(ZOVErrNullPointer, err) {
    ++caught;
    err->Flush();
  }
  ZOVEndTry;
  EXPECT_EQ(caught, 2);
}

TEST(NullVar, EmptyPointerIsComparableAndHandsOutNothing) {
  ZOVBaseUnknown_var empty;
  EXPECT_TRUE(empty == NULL_var);
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_EQ(empty.Detach(), nullptr);
  ZOVBaseUnknown* obj = new ZOVBaseUnknown;
  ZOVBaseUnknown_var held;
  // Attach takes over the caller's reference without adding one, so the count stays at 1 and obj
  // needs no Release of its own.
  held.Attach(obj);
  EXPECT_FALSE(held == NULL_var);
  EXPECT_EQ(obj->GetRefCount(), 1u);
  held = nullptr;  // releases the only reference: the object goes
  EXPECT_TRUE(held == NULL_var);
}

// --- error tree ---

struct ThrowCase {
  const char* name;
  // A function and not a prepared error, since ZOVThrow records the file and line where it stands.
  void (*raise)();
  const char* cls;
  const char* key;
  long id;
};
void RaisePrism() { ZOVThrow(new TestPrismInputError("TestPrismInp8", 0x20008)); }
void RaiseInput() { ZOVThrow(new TestInputError("TestInp1", 0x20001)); }
void RaiseInternal() { ZOVThrow(new TestInternalError("TestInt5", 0x20005)); }

TEST(Errors, CaughtByBaseClassWithTheirOwnClassIdKeyAndSite) {
  const ThrowCase cases[] = {
      {"prism", RaisePrism, "TestPrismInputError", "TestPrismInp8", 0x20008},
      {"input", RaiseInput, "TestInputError", "TestInp1", 0x20001},
      {"internal", RaiseInternal, "TestInternalError", "TestInt5", 0x20005},
  };
  for (const ThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this flag a raise that threw nothing would pass, because the checks inside the
    // clause would not run.
    bool byBase = false;
    ZOVTry { c.raise(); }
    ZOVCatch(ZOVError, err) {
      byBase = true;
      EXPECT_STREQ(err->IsA(), c.cls);
      EXPECT_STREQ(err->GetNLSMessageId(), c.key);
      EXPECT_STREQ(err->GetMsgCatalog(), "ZOVTestErrorMsg");
      EXPECT_EQ(err->GetId(), c.id);
      EXPECT_NE(std::strstr(err->GetFile(), "ErrorsTest.cpp"), nullptr);
      EXPECT_GT(err->GetLine(), 0);
      err->Flush();
    }
    ZOVEndTry;
    EXPECT_TRUE(byBase);
  }
}

TEST(Errors, CatchClausesSelectByClassAndRethrowKeepsTheObject) {
  // A derived error is caught by its family's clause, an unrelated one passes it by.
  int input = 0, other = 0;
  // The prism error stops at the first clause through its base class; the internal one is
  // unrelated to it and falls through to ZOVError. Each counter therefore ends at 1.
  for (auto raise : {RaisePrism, RaiseInternal}) {
    ZOVTry { raise(); }
    ZOVCatch(TestInputError, err) {
      ++input;
      EXPECT_TRUE(err->IsAKindOf("TestInputError"));
      err->Flush();
    }
    ZOVCatch(ZOVError, err) {
      ++other;
      EXPECT_FALSE(err->IsAKindOf("TestInputError"));
      err->Flush();
    }
    ZOVEndTry;
  }
  EXPECT_EQ(input, 1);
  EXPECT_EQ(other, 1);

  ZOVError* first = nullptr;
  ZOVError* second = nullptr;
  ZOVTry {
    ZOVTry { RaiseInput(); }
    ZOVCatch(ZOVError, err) {
      // No Flush here: the rethrow hands the same reference to the outer clause, which releases it
      // once. The outer clause names TestInputError, so the rethrow has to keep the thrown class
      // although this clause caught it as ZOVError.
      first = err;
      ZOVRethrow;
    }
    ZOVEndTry;
  }
  ZOVCatch(TestInputError, err) {
    second = err;
    err->Flush();
  }
  ZOVEndTry;
  // Needed beside the comparison below, since two null pointers would also be equal.
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(first, second);
}

TEST(Errors, FlushReleasesOneReference) {
  ZOVError* err = new TestInputError("TestInp1", 1);
  err->AddRef();
  EXPECT_EQ(err->GetRefCount(), 2u);
  err->Flush();
  EXPECT_EQ(err->GetRefCount(), 1u);
  err->Flush();  // the last one: the error is gone (the sanitizer run checks it)
}

// The history of an error: every site it was thrown from, a rethrow adding none; printing it puts
// the class, catalog, key, identifier and sites into the error trace, which keeps the latest texts.
TEST(Errors, HistoryListsTheThrowSitesAndIsPrintedIntoTheErrorTrace) {
  // The trace outlives a single test, and the checks on its size below count from an empty one.
  ZOVClearErrorTrace();
  ZOVError* caught = nullptr;
  // Filled from __LINE__ + 1, so each throw must stay on the line directly after its assignment.
  int firstLine = 0, againLine = 0;
  ZOVTry {
    ZOVTry {
      firstLine = __LINE__ + 1;
      ZOVThrow(new TestInputError("TestInp1", 0x20001));
    }
    ZOVCatch(ZOVError, err) {
      // A plain rethrow in between, which must not show up in the history.
      ZOVTry { ZOVRethrow; }
      ZOVCatch(ZOVError, same) {
        againLine = __LINE__ + 1;
        ZOVThrowAgain(same);
      }
      ZOVEndTry;
    }
    ZOVEndTry;
  }
  // Kept without a Flush because the checks below still read the error; the reference is given
  // back at the end of the test.
  ZOVCatch(ZOVError, err) { caught = err; }
  ZOVEndTry;
  ASSERT_NE(nullptr, caught);
  const std::vector<std::string>& history = caught->GetHistory();
  // Three throws took place, but the rethrow does not count, which leaves the first throw and the
  // ZOVThrowAgain.
  ASSERT_EQ(2u, history.size());
  EXPECT_NE(std::string::npos, history[0].find("ErrorsTest.cpp:" + std::to_string(firstLine)));
  EXPECT_NE(std::string::npos, history[1].find("ErrorsTest.cpp:" + std::to_string(againLine)));
  // The error's own line follows the latest throw site, not the first.
  EXPECT_EQ(againLine, caught->GetLine());

  EXPECT_TRUE(ZOVErrorTrace().empty());
  caught->PrintHistory();
  std::vector<std::string> trace = ZOVErrorTrace();
  ASSERT_EQ(1u, trace.size());
  // Position 0 means the entry starts with this text; the identifier is printed in hexadecimal.
  EXPECT_EQ(0u, trace[0].find("TestInputError ZOVTestErrorMsg/TestInp1 (0x20001)"));
  EXPECT_NE(std::string::npos, trace[0].find("thrown at " + history[0]));
  // Sites are listed from the oldest to the newest.
  EXPECT_LT(trace[0].find(history[0]), trace[0].find(history[1]));

  ZOVError* unthrown = new ZOVError("Plain");
  unthrown->PrintHistory();
  unthrown->Flush();
  EXPECT_NE(std::string::npos, ZOVErrorTrace().back().find("thrown from an unknown site"));
  // With the two entries printed before, this makes 302, of which the trace keeps 256, so the 46
  // oldest are dropped.
  for (int i = 0; i < 300; ++i) caught->PrintHistory();
  EXPECT_EQ(256u, ZOVErrorTrace().size());
  ZOVClearErrorTrace();
  EXPECT_TRUE(ZOVErrorTrace().empty());
  caught->Flush();
}

// --- catalog messages ---

class CatalogMessages : public ::testing::Test {
 protected:
  // Placeholders /p1, /p2 and so on stand for the message parameters, counted from 1. The
  // directory belongs to the fixture, so each test starts with just this catalog.
  void SetUp() override {
    res.Write("msgcatalog/ZOVTestErrorMsg.nls",
              "// test catalog\n"
              "TestInp1 = \"Bad input /p1 on /p2.\";\n"
              "TestInp10 = \"/p10 then /p1\";\n"
              "TestPlain = \"No parameter\";\n");
  }
  ZOVTempResourceDir res;
};

TEST_F(CatalogMessages, ParametersAreSubstitutedInTheCatalogText) {
  TestInputError* err = new TestInputError("TestInp1", 0x20001);
  // The first element replaces /p1 and the second /p2.
  ZOVUnicodeString params[2] = {"Pad.1", "Sketch.2"};
  err->SetNLSParameters(2, params);
  EXPECT_EQ(err->GetNLSMessage(), ZOVUnicodeString("Bad input Pad.1 on Sketch.2."));
  EXPECT_EQ(err->GetNLSParameters().size(), 2u);
  // This error was not thrown, so no catcher owns it and the test gives up the reference from new
  // itself.
  err->Release();

  // /p10 is not taken for /p1 followed by a zero.
  ZOVListVal<ZOVUnicodeString> ten;
  for (int i = 1; i <= 10; ++i) ten.Append(ZOVUnicodeString("v" + std::to_string(i)));
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVTestErrorMsg", "TestInp10", ten), ZOVUnicodeString("v10 then v1"));
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVTestErrorMsg", "TestPlain"), ZOVUnicodeString("No parameter"));
  EXPECT_EQ(ZOVMsgCatalog::HasKey("ZOVTestErrorMsg", "TestPlain"), 1);
}

TEST_F(CatalogMessages, MissingKeyOrCatalogFallsBackToTheKey) {
  struct {
    const char* catalog;
    const char* key;
  } cases[] = {{"ZOVTestErrorMsg", "TestInp99"}, {"ZOVNoSuchCatalog", "TestInp1"}, {"", "TestInp1"}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.catalog) + "/" + c.key);
    ZOVError* err = new ZOVError(c.key, c.catalog, 7);
    // The extra parameter must not change the outcome: without a catalog text the bare key comes
    // back.
    err->AddNLSParameter("x");
    EXPECT_EQ(err->GetNLSMessage(), ZOVUnicodeString(c.key));
    EXPECT_EQ(ZOVMsgCatalog::HasKey(c.catalog, c.key), 0);
    err->Release();
  }
  // A fallback text given by the caller takes precedence over the key.
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("ZOVNoSuchCatalog", "K", {}, "fallback"), ZOVUnicodeString("fallback"));
  // A catalog name that would leave the catalog directory reads nothing.
  res.Write("secret.nls", "TestInp1 = \"leaked\";\n");
  // The file sits in the parent of msgcatalog, just where this name would lead, so getting the key
  // back shows that the name was refused and not that the file was absent.
  EXPECT_EQ(ZOVMsgCatalog::BuildMessage("../secret", "TestInp1"), ZOVUnicodeString("TestInp1"));
}

// A catalog object answers the texts of the catalog it loaded, unsubstituted, and the key for any
// other; loading a missing catalog fails and leaves none loaded.
TEST_F(CatalogMessages, ALoadedCatalogAnswersItsTexts) {
  ZOVMsgCatalog catalog;
  // TestPlain has the text "No parameter" in the catalog, so an answer equal to the key tells that
  // nothing is loaded yet.
  EXPECT_EQ(ZOVUnicodeString("TestPlain"), catalog.GetCatalogMsg("TestPlain"));
  ASSERT_EQ(1, catalog.LoadMsgCatalog("ZOVTestErrorMsg"));
  const struct {
    const char* key;
    const char* text;
  } cases[] = {{"TestPlain", "No parameter"}, {"TestInp1", "Bad input /p1 on /p2."}, {"TestInp99", "TestInp99"}};
  for (const auto& c : cases) EXPECT_EQ(ZOVUnicodeString(c.text), catalog.GetCatalogMsg(c.key)) << c.key;
  EXPECT_EQ(0, catalog.LoadMsgCatalog("ZOVNoSuchCatalog"));
  // The failed load also dropped the catalog loaded before it, so the key is returned again and
  // not "No parameter".
  EXPECT_EQ(ZOVUnicodeString("TestPlain"), catalog.GetCatalogMsg("TestPlain"));
  EXPECT_EQ(0, catalog.LoadMsgCatalog("../secret"));
}

TEST_F(CatalogMessages, ExplicitMessageWinsOverTheCatalog) {
  ZOVError* err = new TestInputError("TestInp1", 1);
  err->SetNLSMessage("Given text");
  EXPECT_TRUE(err->HasExplicitMessage());
  EXPECT_EQ(err->GetNLSMessage(), ZOVUnicodeString("Given text"));
  err->Release();
}

// --- assertions ---

struct AssertionStop {
  // Held as std::string copies, so the texts stay valid while the exception unwinds the stack.
  std::string text;
  std::string file;
  int line;
};
// Throwing takes control out of the failed assertion and back into the test.
void ThrowingHook(const char* iText, const char* iFile, int iLine) { throw AssertionStop{iText, iFile, iLine}; }

TEST(Assertions, HardAssertionReachesTheHookWithItsText) {
  // The hook is global, so the previous one is kept and put back at the end; otherwise later
  // assertions in the process would throw AssertionStop.
  ZOVFatalErrorHook previous = ZOVSetFatalErrorHook(ThrowingHook);
  int value = 3;
  ZOVAssert(value == 3);  // holds: nothing happens
  bool stopped = false;
  try {
    ZOVAssert(value == 4);
  } catch (const AssertionStop& s) {
    stopped = true;
    // The text is a fixed prefix followed by the condition as written in the source, spaces
    // included.
    EXPECT_EQ(s.text, "AssertionFailed:value == 4");
    EXPECT_NE(s.file.find("ErrorsTest.cpp"), std::string::npos);
    EXPECT_GT(s.line, 0);
  }
  EXPECT_TRUE(stopped);
  EXPECT_EQ(ZOVSetFatalErrorHook(previous), &ThrowingHook);
}

class SoftAssertions : public ::testing::Test {
 protected:
  void SetUp() override { ZOVClearSoftAssertLog(); }
  void TearDown() override {
    // The stage selects the report's first word, so a value left at 1 would change the text
    // expected by other tests.
    ZOVSetDevelopmentStage(0);
    ZOVClearSoftAssertLog();
  }
};

TEST_F(SoftAssertions, ReportIsFormattedTruncatedAndLoggedByStage) {
  // Each string is longer than its field: the condition is cut from 40 to 32 characters, the site
  // from 50 to 40 and the file from 200 to 128.
  const std::string cond40(40, 'c'), site50(50, 's'), file200(200, 'f');
  struct {
    const char* cond;
    const char* site;
    const char* file;
    // Padded on the left to four characters, so 7 takes three spaces and 42 takes two, while 12345
    // is printed in full.
    int line;
    // Stage 0 starts the report with ERROR and stage 1 with ABEND.
    int dev;
    std::string expected;
  } cases[] = {
      {"pItem != NULL", "ZOVPrtPattern::Build", "Pattern.cpp", 7, 0,
       "ERROR >> FALSE ASSERTION: pItem != NULL, ZOVPrtPattern::Build [File: Pattern.cpp:   7].<<\n"},
      {"x", nullptr, "b.cpp", 12345, 1, "ABEND >> FALSE ASSERTION: x, NULL POINTER  [File: b.cpp:12345].<<\n"},
      {cond40.c_str(), site50.c_str(), file200.c_str(), 42, 0,
       "ERROR >> FALSE ASSERTION: " + std::string(32, 'c') + ", " + std::string(40, 's') +
           " [File: " + std::string(128, 'f') + ":  42].<<\n"},
  };
  for (auto& c : cases) {
    ZOVClearSoftAssertLog();
    ZOVSetDevelopmentStage(c.dev);
    ZOVSoftAssertReport(c.cond, c.site, c.file, c.line);
    // Must stop the test on failure, as the next line reads element 0.
    ASSERT_EQ(ZOVSoftAssertLog().size(), 1u);
    EXPECT_EQ(ZOVSoftAssertLog()[0], c.expected);
    // The longest report here, the one with all three strings cut, has 246 characters, which gives
    // 240.
    EXPECT_LT(ZOVSoftAssertLog()[0].size() - 6, 287u);
  }
}

TEST_F(SoftAssertions, MacroLogsOnlyAFalseConditionAndGoesOn) {
  int n = 0;
  ZOVSoftAssert(n == 0, "site");
  EXPECT_TRUE(ZOVSoftAssertLog().empty());
  ZOVSoftAssert(n == 1, "site");
  ++n;  // execution goes on
  ASSERT_EQ(ZOVSoftAssertLog().size(), 1u);
  // rfind with position 0 tests for a prefix, leaving out the file path and line number that
  // follow.
  EXPECT_EQ(ZOVSoftAssertLog()[0].rfind("ERROR >> FALSE ASSERTION: n == 1, site [File: ", 0), 0u);
  EXPECT_EQ(n, 1);
}

}  // namespace
