#include "ZOVError.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

#include "ZOVMsgCatalog.h"

ZOVMetaClass* ZOVError::MetaObject() {
  static ZOVMetaClass* m = fct_RetrieveMetaObject("ZOVError", ZOVKindImplementation, ZOVBaseUnknown::MetaObject(),
                                                  nullptr, "System", sizeof(ZOVError));
  return m;
}

ZOVError::ZOVError(const char* iMsgId, const char* iMsgCatalog, long iId)
    : _id(iId), _msgId(iMsgId ? iMsgId : ""), _catalog(iMsgCatalog ? iMsgCatalog : "") {}

void ZOVError::SetNLSParameters(int iCount, const ZOVUnicodeString* iParams) {
  _params.clear();
  for (int i = 0; iParams && i < iCount; ++i) _params.push_back(iParams[i]);
}

ZOVUnicodeString ZOVError::GetNLSMessage() const {
  if (_hasMessage) return _message;
  ZOVListVal<ZOVUnicodeString> params;
  for (auto& p : _params) params.Append(p);
  return ZOVMsgCatalog::BuildMessage(_catalog.c_str(), _msgId.c_str(), params, _msgId.c_str());
}

namespace {
const size_t kErrorTraceKept = 256;
std::mutex& TraceMutex() {
  static std::mutex m;
  return m;
}
std::deque<std::string>& Trace() {
  static std::deque<std::string> t;
  return t;
}
}  // namespace

void ZOVError::SetFileLine(const char* iFile, int iLine) {
  _file = iFile ? iFile : "";
  _line = iLine;
  _history.push_back(_file + ":" + std::to_string(iLine));
}

void ZOVError::PrintHistory() const {
  std::string text = std::string(GetMetaObject()->GetClassName()) + " " + _catalog + "/" + _msgId;
  char id[32];
  std::snprintf(id, sizeof id, " (0x%lx)", static_cast<unsigned long>(_id));
  text += id;
  if (!_name.empty()) text += " " + _name;
  if (_history.empty()) text += "\n  thrown from an unknown site";
  for (auto& site : _history) text += "\n  thrown at " + site;
  if (std::getenv("ZOV_ERROR_TRACE")) std::fprintf(stderr, "%s\n", text.c_str());
  std::lock_guard<std::mutex> lock(TraceMutex());
  Trace().push_back(text);
  while (Trace().size() > kErrorTraceKept) Trace().pop_front();
}

std::vector<std::string> ZOVErrorTrace() {
  std::lock_guard<std::mutex> lock(TraceMutex());
  return std::vector<std::string>(Trace().begin(), Trace().end());
}

void ZOVClearErrorTrace() {
  std::lock_guard<std::mutex> lock(TraceMutex());
  Trace().clear();
}

namespace {
ZOVFatalErrorHook& Hook() {
  static ZOVFatalErrorHook h = nullptr;
  return h;
}
std::vector<std::string>& SoftLog() {
  static std::vector<std::string> l;
  return l;
}
int& DevStage() {
  static int d = 0;
  return d;
}
}  // namespace

ZOVFatalErrorHook ZOVSetFatalErrorHook(ZOVFatalErrorHook iHook) {
  ZOVFatalErrorHook old = Hook();
  Hook() = iHook;
  return old;
}

void ZOVFatalError(const char* iText, const char* iFile, int iLine) {
  if (Hook()) Hook()(iText, iFile, iLine);
  std::fprintf(stderr, "%s [%s:%d]\n", iText ? iText : "", iFile ? iFile : "", iLine);
  std::abort();
}

void ZOVSoftAssertReport(const char* iCondition, const char* iSite, const char* iFile, int iLine) {
  char buf[287];
  std::snprintf(buf, sizeof buf, ">> FALSE ASSERTION: %.32s, %.40s [File: %.128s:%4d].<<\n",
                iCondition ? iCondition : "NULL POINTER ", iSite ? iSite : "NULL POINTER ", iFile ? iFile : "", iLine);
  std::fputs(buf, stderr);
  SoftLog().push_back(std::string(DevStage() ? "ABEND " : "ERROR ") + buf);
}

const std::vector<std::string>& ZOVSoftAssertLog() { return SoftLog(); }
void ZOVClearSoftAssertLog() { SoftLog().clear(); }
void ZOVSetDevelopmentStage(int iOn) { DevStage() = iOn; }
int ZOVIsDevelopmentStage() { return DevStage(); }
