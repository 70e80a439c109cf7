/*
 * Answers texts by key from catalog files below the resource directory, ".nls" for messages and
 * ".rsc" for resources. Every request goes through Load, which parses a file the first time it is
 * asked for and then serves it from the cache. Reset empties that cache, and
 * ZOVSetResourceDirectory calls it because cached texts belong to the former directory.
 */
#include "ZOVMsgCatalog.h"
#include "ZOVRscCatalog.h"

#include <fstream>
#include <map>

#include "ZOVEnvironment.h"

#ifndef ZOV_DEFAULT_RESOURCE_DIR
#define ZOV_DEFAULT_RESOURCE_DIR "resources"
#endif

namespace {
std::string& ResourceOverride() {
  static std::string s;
  return s;
}
typedef std::map<std::string, std::string> Texts;
std::map<std::string, Texts>& Cache() {
  static std::map<std::string, Texts> c;
  return c;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// Null only for a null or empty catalog name. The pointer leads into the cache: loading other
// catalogs leaves it valid, as map nodes do not move, but Reset ends its life.
const Texts* Load(const char* iCatalog, const char* iExtension = ".nls") {
  if (!iCatalog || !*iCatalog) return nullptr;
  const std::string file = std::string(iCatalog) + iExtension;
  auto it = Cache().find(file);
  if (it != Cache().end()) return &it->second;
  // A refused name gives an empty path, which does not open. As with a missing file, the catalog
  // is then cached as empty and not tried again until Reset.
  std::string path = ZOVJoinPathInside(ZOVResourceDirectory() + "/msgcatalog", file);
  std::ifstream in(path);
  Texts& t = Cache()[file];
  std::string line;
  while (std::getline(in, line)) {
    std::string l = Trim(line);
    if (l.empty() || l.rfind("//", 0) == 0) continue;
    // Splits at the first '=', so the text itself may contain more of them.
    size_t eq = l.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(l.substr(0, eq));
    std::string val = Trim(l.substr(eq + 1));
    // The semicolon goes before the quotes are examined: "Pad /p1"; becomes "Pad /p1" and then Pad
    // /p1. Spaces inside the quotes survive, since trimming is done by then.
    if (!val.empty() && val.back() == ';') val = Trim(val.substr(0, val.size() - 1));
    if (val.size() >= 2 && val.front() == '"' && val.back() == '"') val = val.substr(1, val.size() - 2);
    // When a key is repeated, its last line wins.
    if (!key.empty()) t[key] = val;
  }
  return &t;
}
}  // namespace

// An explicit override comes first, then a non-empty environment variable, then the built-in
// default.
std::string ZOVResourceDirectory() {
  if (!ResourceOverride().empty()) return ResourceOverride();
  ZOVUnicodeString env;
  if (ZOVGetEnvValue("ZOV_RESOURCE_PATH", env) && !env.IsNull()) return env.str();
  return ZOV_DEFAULT_RESOURCE_DIR;
}

void ZOVSetResourceDirectory(const char* iDirectory) {
  // Null or empty drops the override.
  ResourceOverride() = iDirectory ? iDirectory : "";
  ZOVMsgCatalog::Reset();
}

std::string ZOVJoinPathInside(const std::string& iDirectory, const std::string& iName) {
  if (iName.empty() || iName[0] == '/' || iName.find('\\') != std::string::npos) return "";
  size_t start = 0;
  while (start <= iName.size()) {
    size_t slash = iName.find('/', start);
    std::string part = iName.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Only a whole part equal to ".." is refused: "a/../b" gives "", while "a..b" passes.
    if (part == "..") return "";
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return iDirectory + "/" + iName;
}

ZOVUnicodeString ZOVMsgCatalog::BuildMessage(const char* iCatalog, const char* iKey,
                                             const ZOVListVal<ZOVUnicodeString>& iParams, const char* iDefault) {
  std::string text;
  const Texts* t = Load(iCatalog);
  auto found = (t && iKey) ? t->find(iKey) : Texts::const_iterator();
  // The iterator means something only when both t and iKey are non-null, so those tests must come
  // first.
  if (t && iKey && found != t->end())
    text = found->second;
  else
    text = iDefault ? iDefault : (iKey ? iKey : "");
  // Highest numbers first so that /p1 does not eat the start of /p10.
  for (int i = iParams.Size(); i >= 1; --i) {
    std::string tag = "/p" + std::to_string(i);
    size_t p = 0;
    while ((p = text.find(tag, p)) != std::string::npos) {
      text.replace(p, tag.size(), iParams[i].str());
      // Continues after the inserted text. A first parameter that itself contains "/p1" would
      // otherwise be replaced without end.
      p += iParams[i].str().size();
    }
  }
  return text;
}

int ZOVMsgCatalog::HasKey(const char* iCatalog, const char* iKey) {
  const Texts* t = Load(iCatalog);
  return (t && iKey && t->count(iKey)) ? 1 : 0;
}

void ZOVMsgCatalog::Reset() { Cache().clear(); }

int ZOVMsgCatalog::LoadMsgCatalog(const char* iCatalog) {
  // Cleared first, so a failed load leaves no catalog selected. Only the name is kept; after a
  // Reset the next GetCatalogMsg reads the file again.
  _catalog.clear();
  const Texts* t = iCatalog ? Load(iCatalog) : nullptr;
  if (!t || t->empty()) return 0;
  _catalog = iCatalog;
  return 1;
}

ZOVUnicodeString ZOVMsgCatalog::GetCatalogMsg(const char* iKey) const {
  const Texts* t = _catalog.empty() ? nullptr : Load(_catalog.c_str());
  auto found = (t && iKey) ? t->find(iKey) : Texts::const_iterator();
  if (t && iKey && found != t->end()) return ZOVUnicodeString(found->second.c_str());
  return ZOVUnicodeString(iKey ? iKey : "");
}

// Unlike a message, a missing resource gives an empty string, not its key.
ZOVUnicodeString ZOVRscCatalog::BuildResource(const char* iCatalog, const char* iKey) {
  const Texts* t = Load(iCatalog, ".rsc");
  auto found = (t && iKey) ? t->find(iKey) : Texts::const_iterator();
  return t && iKey && found != t->end() ? ZOVUnicodeString(found->second.c_str()) : ZOVUnicodeString();
}
