// Standard managers: standard files read with pugixml into trees of objects, tables and values.
#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVEnvironment.h"
#include "ZOVMsgCatalog.h"
#include "ZOVStdServices.h"

#undef ZOV_FRAMEWORK_NAME
// Turns standard files into trees of StdNode and answers lookups by string key. LoadStandard finds
// and parses the file and has ReadNode build the tree, then Index enters the nodes and table
// columns in one flat map. The text, real and integer getters go from key through Find and Text to
// the parsers without walking the tree, while ZOVStandardObjectImpl hands out the same nodes by
// position. A value can be read only once its standard is loaded, by LoadStandard or by
// GetStandard, which loads on demand.
#define ZOV_FRAMEWORK_NAME "Standards"

namespace {

// One element of a standard.
struct StdNode {
  std::string name;  // full key
  std::vector<std::shared_ptr<StdNode>> children;
  // A table: its columns (name, type) and rows (texts by column position).
  bool table = false;
  std::vector<std::pair<std::string, int>> columns;
  std::vector<std::vector<std::string>> rows;
  // A list or leaf: its texts.
  std::vector<std::string> values;
  int valueType = ZOVStdNoValue;
};

int TypeOfName(const std::string& t) {
  if (t == "integer") return ZOVStdInteger;
  if (t == "real") return ZOVStdReal;
  if (t == "text") return ZOVStdText;
  return ZOVStdNoValue;
}

// Takes the text by value because commas are rewritten in place: "10,5" becomes "10.5" and gives
// 10.5, while "1.234,5" becomes "1.234.5", where strtod stops at the second point and the text is
// refused. The output is written only on success.
bool ParseReal(std::string t, double& o) {
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(t.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  if (errno || !end || *end) return false;
  o = v;
  return true;
}

// A decimal part is refused rather than cut off: for "10.0" strtol stops at the point and ".0" is
// left over.
bool ParseInteger(const std::string& t, int& o) {
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(t.c_str(), &end, 10);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // long can be wider than int, so the range is tested before the cast. The lower limit is
  // -2147483647, so -2147483648 is refused.
  if (errno || !end || *end || v < -2147483647L || v > 2147483647L) return false;
  o = (int)v;
  return true;
}

// Builds the node of an element; false with a diagnostic for a malformed one.
bool ReadNode(const pugi::xml_node& e, StdNode& n, std::string& oWhy) {
  bool hasColumns = false, hasRows = false, hasValues = false, hasOther = false;
  for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    std::string tag = c.name();
    if (tag == "Column") {
      hasColumns = true;
    } else if (tag == "Row") {
      hasRows = true;
    } else if (tag == "Value") {
      hasValues = true;
    } else {
      hasOther = true;
    }
  }
  if ((hasColumns || hasRows) && (hasValues || hasOther)) {
    oWhy = "element " + n.name + " mixes a table with other elements";
    return false;
  }
  if (hasColumns || hasRows) {
    n.table = true;
    // All columns are read before the first row, wherever they stand in the file, because rows are
    // sized by them and row attributes are matched against their names.
    for (pugi::xml_node c = e.child("Column"); c; c = c.next_sibling("Column")) {
      std::string cn = c.attribute("name").value();
      int type = TypeOfName(c.attribute("type").value());
      if (cn.empty() || type == ZOVStdNoValue) {
        oWhy = "column of " + n.name + " without a name or with a type other than integer, real or text";
        return false;
      }
      for (const auto& known : n.columns)
        if (known.first == cn) {
          oWhy = "column " + cn + " of " + n.name + " given twice";
          return false;
        }
      n.columns.push_back({cn, type});
    }
    for (pugi::xml_node r = e.child("Row"); r; r = r.next_sibling("Row")) {
      // A cell whose attribute is missing stays an empty text: GetTextValue then succeeds with "",
      // while GetRealValue and GetIntegerValue fail.
      std::vector<std::string> row(n.columns.size());
      for (pugi::xml_attribute a = r.first_attribute(); a; a = a.next_attribute()) {
        size_t i = 0;
        while (i < n.columns.size() && n.columns[i].first != a.name()) ++i;
        if (i == n.columns.size()) {
          oWhy = "row " + std::to_string(n.rows.size() + 1) + " of " + n.name + " has a value of no column: " + a.name();
          return false;
        }
        row[i] = a.value();
      }
      n.rows.push_back(row);
    }
    return true;
  }
  if (hasValues) {
    // Without a type attribute the values are texts. An unknown type is refused here, whereas a
    // leaf with one falls back to text below.
    n.valueType = e.attribute("type") ? TypeOfName(e.attribute("type").value()) : ZOVStdText;
    if (n.valueType == ZOVStdNoValue) {
      oWhy = "values of " + n.name + " of a type other than integer, real or text";
      return false;
    }
    for (pugi::xml_node v = e.child("Value"); v; v = v.next_sibling("Value")) n.values.push_back(v.text().get());
    return true;
  }
  if (hasOther) {
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      auto child = std::make_shared<StdNode>();
      child->name = n.name + "." + c.name();
      // The child's key must be set before this call, since the recursion builds deeper keys and
      // its messages from it. One malformed descendant refuses the whole standard.
      if (!ReadNode(c, *child, oWhy)) return false;
      n.children.push_back(child);
    }
    return true;
  }
  // A leaf: its text.
  n.valueType = e.attribute("type") ? TypeOfName(e.attribute("type").value()) : ZOVStdText;
  if (n.valueType == ZOVStdNoValue) n.valueType = ZOVStdText;
  std::string text = e.text().get();
  // An empty leaf keeps its type but gets no value, so GetNbValues gives 0 rather than counting
  // one empty text.
  if (!text.empty()) n.values.push_back(text);
  return true;
}

// A view of one node. It shares ownership of the node, so an object handed out can still be read
// after the manager that loaded it is gone. Without a node it has an empty name and no children.
class ZOVStandardObjectImpl : public virtual ZOVIStandardObject {
  ZOVDeclareClass;

 public:
  ZOVStandardObjectImpl() = default;
  explicit ZOVStandardObjectImpl(std::shared_ptr<const StdNode> iNode) : _node(std::move(iNode)) {}
  ZOVUnicodeString GetName() override { return _node ? _node->name : std::string(); }
  int GetNbChildren() override { return _node ? (int)_node->children.size() : 0; }
  ZOVIStandardObject_var GetChild(int iPosition) override {
    ZOVIStandardObject_var c;
    if (_node && iPosition >= 1 && iPosition <= GetNbChildren()) c.Attach(new ZOVStandardObjectImpl(_node->children[iPosition - 1]));
    return c;
  }

 private:
  std::shared_ptr<const StdNode> _node;
};

// Standards are only added: no method removes or changes a loaded tree, and the raw pointers in
// _items depend on that. _diagnostic tells of the last LoadStandard or GetStandard; the value
// calls leave it alone.
class ZOVStandardManagerImpl : public virtual ZOVIStandardManager, public virtual ZOVIStandardValue {
  ZOVDeclareClass;

 public:
  ZOVStandardManagerImpl() = default;
  ZOVIStandardManager_OPS(ZOV_DECLARE_OVERRIDE)
  ZOVIStandardValue_OPS(ZOV_DECLARE_OVERRIDE)

 private:
  struct Loaded {
    std::string type, name;
    std::shared_ptr<StdNode> root;
  };
  // Keeps the nodes behind _items alive. The vector may move its entries as it grows, but the
  // nodes stay where they are on the heap.
  std::vector<Loaded> _loaded;
  std::string _diagnostic;
  // Items by key: a node, and a column position for a table's column (-1 otherwise).
  std::map<std::string, std::pair<const StdNode*, int>> _items;

  HRESULT Refuse(const std::string& iWhy) {
    _diagnostic = iWhy;
    return E_FAIL;
  }
  void Index(const StdNode& n);
  bool Find(const ZOVUnicodeString& iKey, const StdNode*& oNode, int& oColumn) const;
  // The text of a value and its type; false for an unknown key or a position outside.
  bool Text(const ZOVUnicodeString& iKey, int iPosition, std::string& oText, int& oType) const;
};

ZOVImplementClass(ZOVStandardObjectImpl, Implementation, ZOVBaseUnknown, nullptr);
ZOVImplementClass(ZOVStandardManagerImpl, Implementation, ZOVBaseUnknown, nullptr);

// Enters a table under its own key with column -1 and under one key per column: column "pitch",
// first in table "thread:A.Values", becomes "thread:A.Values.pitch" with column 0. Of siblings
// with the same tag the last takes the key, and the earlier ones are reached only through
// GetChild.
void ZOVStandardManagerImpl::Index(const StdNode& n) {
  _items[n.name] = {&n, -1};
  for (size_t i = 0; i < n.columns.size(); ++i) _items[n.name + "." + n.columns[i].first] = {&n, (int)i};
  for (const auto& c : n.children) Index(*c);
}

bool ZOVStandardManagerImpl::Find(const ZOVUnicodeString& iKey, const StdNode*& oNode, int& oColumn) const {
  auto it = _items.find(iKey.str());
  if (it == _items.end()) return false;
  oNode = it->second.first;
  oColumn = it->second.second;
  return true;
}

HRESULT ZOVStandardManagerImpl::ListStandards(ZOVListVal<ZOVUnicodeString>& oNames) {
  for (const Loaded& l : _loaded) oNames.Append(l.name);
  return S_OK;
}

// Nothing is stored until the file has been found, parsed and read in full, so a failed load
// changes only the diagnostic.
HRESULT ZOVStandardManagerImpl::LoadStandard(const ZOVUnicodeString& iFileName, const ZOVUnicodeString& iType) {
  const std::string file = iFileName.str(), type = iType.str();
  if (!ZOVStdServices::IsSafeName(iType)) return Refuse("standard type refused: \"" + type + "\"");
  if (!ZOVStdServices::IsSafeName(iFileName)) return Refuse("standard file name refused: \"" + file + "\"");
  size_t dot = file.find('.');
  // The standard's name ends at the first point: "A.v2.xml" is loaded as "A". A file name that
  // starts with a point is kept whole.
  std::string name = dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
  // A standard loaded before is not read again, even if its file has changed since.
  for (const Loaded& l : _loaded)
    if (l.type == type && l.name == name) {
      _diagnostic.clear();
      return S_OK;
    }
  // The directories, in order.
  std::vector<std::string> dirs;
  // With type "thread" and the two variables holding "/a" and "/b;/c", the order is the thread
  // folder of the standard directory, /a/thread, /a, /b/thread, /b, /c/thread, /c.
  dirs.push_back(ZOVJoinPathInside(ZOVStdServices::GetStandardDirectory().str(), type));
  for (const char* var : {"ZOVDefaultCollectionStandard", "ZOVCollectionStandard"}) {
    ZOVUnicodeString value;
    if (!ZOVGetEnvValue(var, value)) continue;
    std::string list = value.str();
    size_t start = 0;
    // The test lets start equal the length, as after a closing ";": substr then gives an empty
    // piece, which is skipped, and the loop ends.
    while (start <= list.size()) {
      size_t semi = list.find(';', start);
      std::string piece = list.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
      if (!piece.empty()) {
        dirs.push_back(ZOVJoinPathInside(piece, type));
        dirs.push_back(piece);
      }
      if (semi == std::string::npos) break;
      start = semi + 1;
    }
  }
  std::string path;
  for (const std::string& d : dirs) {
    std::string p = ZOVJoinPathInside(d, file);
    std::error_code ec;
    // The first directory holding the file wins. The error_code form returns false for a missing
    // path instead of throwing.
    if (!d.empty() && !p.empty() && std::filesystem::is_regular_file(p, ec)) {
      path = p;
      break;
    }
  }
  if (path.empty()) return Refuse("standard file not found: " + type + " " + file);
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_file(path.c_str());
  if (!r) return Refuse(path + ": " + r.description() + " at offset " + std::to_string((long long)r.offset));
  pugi::xml_node root = doc.document_element();
  if (std::string(root.name()) != "Standard") return Refuse(path + ": the root element is not Standard");
  auto node = std::make_shared<StdNode>();
  node->name = type + ":" + name;
  std::string why;
  if (!ReadNode(root, *node, why)) return Refuse(path + ": " + why);
  _loaded.push_back({type, name, node});
  Index(*node);
  _diagnostic.clear();
  return S_OK;
}

// Splits at the first colon: "thread:A" gives type "thread" and name "A", and the file looked for
// is "A.xml". The output is null after every failure.
HRESULT ZOVStandardManagerImpl::GetStandard(const ZOVUnicodeString& iKey, ZOVIStandardObject_var& oStandard) {
  oStandard = nullptr;
  const std::string key = iKey.str();
  size_t colon = key.find(':');
  if (colon == std::string::npos) return Refuse("standard key without a type: \"" + key + "\"");
  std::string type = key.substr(0, colon), name = key.substr(colon + 1);
  const Loaded* found = nullptr;
  for (const Loaded& l : _loaded)
    if (l.type == type && l.name == name) found = &l;
  if (!found) {
    // Tested before the extension is added, because an empty name would otherwise reach
    // LoadStandard as ".xml" and pass its test.
    if (!ZOVStdServices::IsSafeName(name)) return Refuse("standard name refused: \"" + name + "\"");
    if (FAILED(LoadStandard(name + ".xml", type))) return E_FAIL;
    found = &_loaded.back();
  }
  oStandard.Attach(new ZOVStandardObjectImpl(found->root));
  _diagnostic.clear();
  return S_OK;
}

ZOVUnicodeString ZOVStandardManagerImpl::GetLastDiagnostic() { return _diagnostic; }

int ZOVStandardManagerImpl::GetNbValues(const ZOVUnicodeString& iKey) {
  const StdNode* n = nullptr;
  int column = -1;
  if (!Find(iKey, n, column)) return 0;
  return n->table ? (int)n->rows.size() : (int)n->values.size();
}

int ZOVStandardManagerImpl::GetValueType(const ZOVUnicodeString& iKey) {
  const StdNode* n = nullptr;
  int column = -1;
  if (!Find(iKey, n, column)) return ZOVStdNoValue;
  if (column >= 0) return n->columns[column].second;
  return n->table ? ZOVStdNoValue : n->valueType;
}

bool ZOVStandardManagerImpl::Text(const ZOVUnicodeString& iKey, int iPosition, std::string& oText, int& oType) const {
  const StdNode* n = nullptr;
  int column = -1;
  if (!Find(iKey, n, column)) return false;
  if (n->table) {
    if (column < 0 || iPosition < 1 || iPosition > (int)n->rows.size()) return false;
    oText = n->rows[iPosition - 1][column];
    oType = n->columns[column].second;
    return true;
  }
  if (iPosition < 1 || iPosition > (int)n->values.size()) return false;
  oText = n->values[iPosition - 1];
  oType = n->valueType;
  return true;
}

HRESULT ZOVStandardManagerImpl::GetTextValue(const ZOVUnicodeString& iKey, int iPosition, ZOVUnicodeString& oValue) {
  std::string t;
  int type = 0;
  if (!Text(iKey, iPosition, t, type)) return E_FAIL;
  oValue = t;
  return S_OK;
}

HRESULT ZOVStandardManagerImpl::GetRealValue(const ZOVUnicodeString& iKey, int iPosition, double& oValue) {
  std::string t;
  int type = 0;
  // Integer items can be read as reals too, but items of type text are refused even when they hold
  // digits.
  if (!Text(iKey, iPosition, t, type) || type == ZOVStdText) return E_FAIL;
  return ParseReal(t, oValue) ? S_OK : E_FAIL;
}

HRESULT ZOVStandardManagerImpl::GetIntegerValue(const ZOVUnicodeString& iKey, int iPosition, int& oValue) {
  std::string t;
  int type = 0;
  if (!Text(iKey, iPosition, t, type) || type != ZOVStdInteger) return E_FAIL;
  return ParseInteger(t, oValue) ? S_OK : E_FAIL;
}

HRESULT ZOVStandardManagerImpl::GetColumnNames(const ZOVUnicodeString& iKey, ZOVListVal<ZOVUnicodeString>& oNames) {
  const StdNode* n = nullptr;
  int column = -1;
  // A column's key finds its table's node as well, so the column position must be tested to refuse
  // it.
  if (!Find(iKey, n, column) || !n->table || column >= 0) return E_FAIL;
  for (const auto& c : n->columns) oNames.Append(c.first);
  return S_OK;
}

std::string& StandardDirectoryOverride() {
  // A static inside a function is built on the first call, so the directory can be set even while
  // other static objects are being constructed. Empty means that none is set.
  static std::string d;
  return d;
}

}  // namespace

ZOVListVal<ZOVUnicodeString>* ZOVStdServices::GetStandardFiles(const ZOVUnicodeString& iType) {
  if (!IsSafeName(iType)) return nullptr;
  std::string dir = ZOVJoinPathInside(GetStandardDirectory().str(), iType.str());
  auto* list = new ZOVListVal<ZOVUnicodeString>;
  // The list is deleted here on failure, since the caller then gets only null. Entries are not
  // filtered, so subfolders and files of other kinds are listed too.
  if (dir.empty() || FAILED(ReadDirectory(dir, *list))) {
    delete list;
    return nullptr;
  }
  return list;
}

ZOVUnicodeString ZOVStdServices::GetStandardDirectory() {
  if (!StandardDirectoryOverride().empty()) return StandardDirectoryOverride();
  return ZOVResourceDirectory() + "/standards";
}

void ZOVStdServices::SetStandardDirectory(const char* iDirectory) { StandardDirectoryOverride() = iDirectory ? iDirectory : ""; }

HRESULT ZOVStdServices::ReadDirectory(const ZOVUnicodeString& iDirectory, ZOVListVal<ZOVUnicodeString>& oEntries) {
  std::error_code ec;
  std::filesystem::directory_iterator it(iDirectory.str(), ec);
  if (ec) return E_FAIL;
  std::vector<std::string> names;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    names.push_back(it->path().filename().string());
  }
  // The file system lists entries in no fixed order. Only the new names are sorted; entries
  // already in oEntries stay in front.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) oEntries.Append(n);
  return S_OK;
}

void ZOVStdServices::SearchStandardDirectories(const ZOVUnicodeString& iType, const ZOVUnicodeString& iList, int iMode,
                                               ZOVListVal<ZOVUnicodeString>& ioFiles,
                                               ZOVListVal<ZOVUnicodeString>& ioPaths) {
  if (!IsSafeName(iType)) return;
  const std::string list = iList.str(), sub = "/" + iType.str();
  // Appends a directory's entries; true when it had any.
  auto read = [&](const std::string& iDirectory) {
    ZOVListVal<ZOVUnicodeString> entries;
    if (FAILED(ReadDirectory(iDirectory, entries))) return false;
    for (int i = 1; i <= entries.Size(); ++i) {
      ioFiles.Append(entries[i]);
      ioPaths.Append(ZOVUnicodeString(iDirectory + "/" + entries[i].str()));
    }
    return entries.Size() > 0;
  };
  if (list.find(';') == std::string::npos) {
    read(list + sub);
    return;
  }
  // Set by any piece that gave an entry, also one without "standard". In mode 0 with type "thread"
  // and the list "/x;/standards/a;/standards/b", /x is read as it stands, /standards/a/thread only
  // if /x gave nothing, and /standards/b/thread only if both gave nothing.
  bool found = false;
  for (size_t start = 0;;) {
    const size_t end = list.find(';', start);
    const std::string piece = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (piece.find("standard") != std::string::npos) {
      if (iMode == 1 || (iMode == 0 && !found)) found |= read(piece + sub);
    } else if (iMode == 0 || iMode == 1) {
      found |= read(iMode == 0 ? piece : piece + sub);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

ZOVIStandardManager_var ZOVStdServices::GetStandardManager() {
  static ZOVIStandardManager_var shared = CreateStandardManager();
  return shared;
}

ZOVIStandardManager_var ZOVStdServices::CreateStandardManager() {
  ZOVIStandardManager_var m;
  m.Attach(new ZOVStandardManagerImpl);
  return m;
}

int ZOVStdServices::IsSafeName(const ZOVUnicodeString& iName) {
  const std::string& n = iName.str();
  if (n.empty() || n.find('/') != std::string::npos || n.find('\\') != std::string::npos ||
      n.find("..") != std::string::npos)
    return 0;
  return 1;
}
