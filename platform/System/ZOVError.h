#ifndef ZOVError_h
#define ZOVError_h
// Host errors: reference-counted error objects thrown as C++ exceptions of their own class.
//
//   ZOVTry { ... }
//   ZOVCatch(ZOVMfErrUpdate, err) { ...; ZOVRethrow; }
//   ZOVCatch(ZOVError, err) { err->Flush(); }
//   ZOVEndTry
//
// A thrown error carries one reference that the catcher either rethrows, hands on or releases.
#include <vector>
#include "ZOVBaseUnknown.h"
#include "ZOVUnicodeString.h"

// Meta-class, class name, kind-of test and the throw of an error class; put in the class body.
#define ZOVDeclareError(Cls, Base)                                                                  \
 public:                                                                                           \
  static ZOVMetaClass* MetaObject() {                                                              \
    static ZOVMetaClass* m = fct_RetrieveMetaObject(#Cls, ZOVKindImplementation, Base::MetaObject(), \
                                                    nullptr, "System", sizeof(Cls));               \
    return m;                                                                                      \
  }                                                                                                \
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }                            \
  [[noreturn]] void Raise() override { throw this; }

class ZOV_EXPORT ZOVError : public ZOVBaseUnknown {
 public:
  static ZOVMetaClass* MetaObject();
  ZOVMetaClass* GetMetaObject() const override { return MetaObject(); }
  [[noreturn]] virtual void Raise() { throw this; }

  ZOVError() = default;
  ZOVError(const char* iMsgId, const char* iMsgCatalog = nullptr, long iId = 0);

  // Identifier (numeric) and message key within a catalog.
  long GetId() const { return _id; }
  void SetId(long iId) { _id = iId; }
  const char* GetNLSMessageId() const { return _msgId.c_str(); }
  const char* GetMsgId() const { return _msgId.c_str(); }
  void SetNLSMessageId(const char* iKey) { _msgId = iKey ? iKey : ""; }
  const char* GetMsgCatalog() const { return _catalog.c_str(); }
  void SetMsgCatalog(const char* iCatalog) { _catalog = iCatalog ? iCatalog : ""; }
  // Name of the error in its own terms (operator errors carry one such as "TopOpInAllTopo_ERR_7505").
  const char* GetErrorName() const { return _name.c_str(); }
  void SetErrorName(const char* iName) { _name = iName ? iName : ""; }

  void SetNLSParameters(int iCount, const ZOVUnicodeString* iParams);
  void AddNLSParameter(const ZOVUnicodeString& iParam) { _params.push_back(iParam); }
  const std::vector<ZOVUnicodeString>& GetNLSParameters() const { return _params; }

  // Message built from the catalog and the parameters; the key itself when the catalog lacks it.
  virtual ZOVUnicodeString GetNLSMessage() const;
  void SetNLSMessage(const ZOVUnicodeString& iMessage) { _message = iMessage; _hasMessage = true; }
  // Diagnostic text given to the error directly, if any.
  const ZOVUnicodeString& GetDiagnostic() const { return _message; }
  bool HasExplicitMessage() const { return _hasMessage; }

  // Site of the latest throw; each site is also added to the error's history.
  void SetFileLine(const char* iFile, int iLine);
  const char* GetFile() const { return _file.c_str(); }
  int GetLine() const { return _line; }
  // Sites the error was thrown from, the first first ("file:line").
  const std::vector<std::string>& GetHistory() const { return _history; }
  // Prints the error (class, catalog, key, identifier) and its sites to the host's error trace.
  void PrintHistory() const;

  // Releases the reference the catcher holds.
  void Flush() { Release(); }

 private:
  long _id = 0;
  std::string _msgId, _catalog, _name, _file;
  int _line = 0;
  std::vector<std::string> _history;
  std::vector<ZOVUnicodeString> _params;
  ZOVUnicodeString _message;
  bool _hasMessage = false;
};

// An internal failure of a host service: a state its caller's input cannot explain (the service's
// own fault, not a refusal of the input). Base of the services' internal errors.
class ZOV_EXPORT ZOVInternalError : public ZOVError {
  ZOVDeclareError(ZOVInternalError, ZOVError)
 public:
  explicit ZOVInternalError(const char* iMsgId, const char* iMsgCatalog = nullptr, long iId = 0)
      : ZOVError(iMsgId, iMsgCatalog, iId) {}
};

// Thrown when an empty smart pointer is used as an object.
class ZOV_EXPORT ZOVErrNullPointer : public ZOVInternalError {
  ZOVDeclareError(ZOVErrNullPointer, ZOVInternalError)
 public:
  ZOVErrNullPointer() : ZOVInternalError("NullPointer", "ZOVSystem", 0x1) {}
};

// Thrown when a list is read or written at a position it does not have.
class ZOV_EXPORT ZOVErrListIndex : public ZOVInternalError {
  ZOVDeclareError(ZOVErrListIndex, ZOVInternalError)
 public:
  ZOVErrListIndex() : ZOVInternalError("ListIndex", "ZOVSystem", 0x2) {}
};

// Throws a new error with its source file and line.
#define ZOVThrow(iError)                     \
  do {                                       \
    ZOVError* zovThrown_ = (iError);         \
    zovThrown_->SetFileLine(__FILE__, __LINE__); \
    zovThrown_->Raise();                     \
    __builtin_unreachable();                 \
  } while (0)
// Throws a caught error again, passing neither file nor line.
#define ZOVRethrow throw
// Throws a caught error again from here, as a new site (its own file and line).
#define ZOVThrowAgain(iError) ZOVThrow(iError)
#define ZOVTry try
#define ZOVCatch(Cls, var) catch (Cls * var)
#define ZOVCatchOthers catch (...)
#define ZOVEndTry

// The error trace: the texts printed by PrintHistory, the first first (the latest 256 are kept).
// They go to standard error as well when the environment sets ZOV_ERROR_TRACE.
ZOV_EXPORT std::vector<std::string> ZOVErrorTrace();
ZOV_EXPORT void ZOVClearErrorTrace();

// Hard assertion: fatal, with the text "AssertionFailed:<condition>", the file and the line.
typedef void (*ZOVFatalErrorHook)(const char* iText, const char* iFile, int iLine);
// Installs a hook called instead of aborting (tests); returns the previous one.
ZOV_EXPORT ZOVFatalErrorHook ZOVSetFatalErrorHook(ZOVFatalErrorHook iHook);
[[noreturn]] ZOV_EXPORT void ZOVFatalError(const char* iText, const char* iFile, int iLine);
#define ZOVAssert(cond) \
  do {                  \
    if (!(cond)) ZOVFatalError("AssertionFailed:" #cond, __FILE__, __LINE__); \
  } while (0)

// Soft assertion: formats the 287-character report, prints and logs it, and goes on.
ZOV_EXPORT void ZOVSoftAssertReport(const char* iCondition, const char* iSite, const char* iFile, int iLine);
// Reports logged so far (tests), and their removal.
ZOV_EXPORT const std::vector<std::string>& ZOVSoftAssertLog();
ZOV_EXPORT void ZOVClearSoftAssertLog();
// Development stage: reports are logged as abends, else as errors.
ZOV_EXPORT void ZOVSetDevelopmentStage(int iOn);
ZOV_EXPORT int ZOVIsDevelopmentStage();
#define ZOVSoftAssert(cond, site) \
  do {                            \
    if (!(cond)) ZOVSoftAssertReport(#cond, site, __FILE__, __LINE__); \
  } while (0)

#endif
