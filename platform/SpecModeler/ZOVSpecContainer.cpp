/*
 * Parses catalog texts into declarations, turns each declared start-up into a live object, and
 * keeps those objects beside the container's ordinary members. A load takes its text from the
 * registered texts or the catalog directory, opens the catalogs named by "uses" first, then builds
 * its own start-ups in order, copying attributes from the super start-up that FindStartUp gives.
 * An instance is made by finding its start-up and asking it to instanciate itself into this
 * container. Members and start-ups are both held by a reference that Close gives back, and a
 * failed load leaves its reason in _diagnostic.
 */
#include "ZOVSpecContainer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ZOVMsgCatalog.h"

// Catalog files (resources/catalogs/<Name>.feat), one declaration a line, '#' starts a comment:
//
//   uses MechMod.feat                   start-ups of another catalog this one builds on
//   startup Pad : Prism                 a start-up and its super-type (": Super" optional)
//     attr Length real in               an attribute: name, kind, quality (default "in")
//     attr Mode integer in = 0          a scalar attribute with the value every instance starts with
//     attr Profiles list:object in      a list and the kind of its elements
//
// Kinds: integer, real, string, boolean, object, component, list:<kind>.
// Qualities: neutral, in, out. A start-up has the attributes of its super start-up (when one is
// in an open catalog) before its own.
namespace {

// elementKind is set for lists alone, and an "attr" line that names no quality keeps sp_IN.
struct AttrDecl {
  std::string name;
  int kind = tk_unknown, elementKind = tk_unknown, quality = sp_IN;
  std::string initial;  // the value every instance starts with (scalars only); empty: none
};
struct StartUpDecl {
  std::string name, super;
  std::vector<AttrDecl> attrs;
};
struct CatalogDecl {
  std::vector<std::string> uses;
  std::vector<StartUpDecl> startUps;
};

std::string& CatalogDirectory() {
  static std::string dir;
  return dir;
}

// Shared by the whole process, not owned by one container: later loads pick up a registered text,
// while a catalog already open keeps what it was built from.
std::map<std::string, std::string>& CatalogTexts() {
  static std::map<std::string, std::string> texts;
  return texts;
}

// A "list:" word is not known here, so "list:list:real" asks for the kind of "list:real", gets
// tk_unknown and is refused by Parse.
int KindOf(const std::string& iWord) {
  if (iWord == "integer") return tk_integer;
  if (iWord == "real") return tk_double;
  if (iWord == "string") return tk_string;
  if (iWord == "boolean") return tk_boolean;
  if (iWord == "object") return tk_specobject;
  if (iWord == "component") return tk_component;
  return tk_unknown;
}

int QualityOf(const std::string& iWord) {
  if (iWord == "neutral") return sp_NEUTRAL;
  if (iWord == "in") return sp_IN;
  if (iWord == "out") return sp_OUT;
  return -1;
}

// Parses the text; false with a diagnostic naming the line on the first fault.
bool Parse(const std::string& iText, CatalogDecl& oDecl, std::string& oDiagnostic) {
  // On failure oDecl may already hold the declarations read before the fault, so the caller must
  // not use it.
  std::istringstream in(iText);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    // Words are split at white space, so ":" and "=" must stand apart: "startup Pad: Prism" gives
    // three words and is refused.
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      oDiagnostic = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    if (w[0] == "uses") {
      if (w.size() != 2) return fail("uses takes one catalog name");
      oDecl.uses.push_back(w[1]);
    } else if (w[0] == "startup") {
      StartUpDecl s;
      if (w.size() == 2) {
        s.name = w[1];
      } else if (w.size() == 4 && w[2] == ":") {
        s.name = w[1];
        s.super = w[3];
      } else {
        return fail("startup NAME [: SUPER]");
      }
      // Names are compared within this text alone; another catalog may declare the same start-up,
      // and FindStartUp then prefers the one opened later.
      for (const StartUpDecl& o : oDecl.startUps)
        if (o.name == s.name) return fail("start-up " + s.name + " declared twice");
      oDecl.startUps.push_back(s);
    } else if (w[0] == "attr") {
      if (oDecl.startUps.empty()) return fail("attribute outside a start-up");
      AttrDecl a;
      // "attr Mode integer in = 0" has six words and w[4] is "=": the value "0" is taken and four
      // words are left for the count test below. The shortest form, "attr Mode integer = 0", has
      // five.
      if (w.size() >= 5 && w[w.size() - 2] == "=") {
        a.initial = w.back();
        w.resize(w.size() - 2);
      }
      if (w.size() < 3 || w.size() > 4) return fail("attr NAME KIND [QUALITY] [= VALUE]");
      a.name = w[1];
      if (w[2].compare(0, 5, "list:") == 0) {
        a.kind = tk_list;
        a.elementKind = KindOf(w[2].substr(5));
        if (a.elementKind == tk_unknown) return fail("unknown list element kind " + w[2].substr(5));
      } else {
        a.kind = KindOf(w[2]);
        if (a.kind == tk_unknown) return fail("unknown kind " + w[2]);
      }
      if (w.size() == 4) {
        a.quality = QualityOf(w[3]);
        if (a.quality < 0) return fail("unknown quality " + w[3]);
      }
      if (!a.initial.empty()) {
        const bool scalar = a.kind == tk_integer || a.kind == tk_double || a.kind == tk_boolean;
        // strtod has to consume the whole word: "12mm" stops at the "m" and is refused, and so is
        // "true", since a boolean is written as a number.
        char* end = nullptr;
        if (scalar) std::strtod(a.initial.c_str(), &end);
        if (!scalar || !end || *end) return fail("attribute " + a.name + ": bad initial value " + a.initial);
      }
      StartUpDecl& s = oDecl.startUps.back();
      for (const AttrDecl& o : s.attrs)
        if (o.name == a.name) return fail("attribute " + a.name + " declared twice");
      s.attrs.push_back(a);
    } else {
      return fail("unknown word " + w[0]);
    }
  }
  return true;
}

}  // namespace

ZOVSpecContainer::ZOVSpecContainer(const char* iName, const char* iType)
    : _name(iName ? iName : ""), _type(iType && *iType ? iType : "ZOVPrtCont") {
  // The general type is declared first because the next lines name it as super-type. A type the
  // dictionary already knows is left alone and keeps its own super-type.
  ZOVDeclareLateType("ZOVFeatCont", nullptr);
  if (_type == "ZOVPrtCont") ZOVDeclareLateType("ZOVPrtCont", "ZOVFeatCont");
  else if (!fct_LookupMetaObject(_type.c_str())) ZOVDeclareLateType(_type.c_str(), "ZOVFeatCont");
}

ZOVSpecContainer* ZOVSpecContainer::Create(const char* iName, const char* iType) {
  return new ZOVSpecContainer(iName, iType);
}

ZOVSpecContainer::~ZOVSpecContainer() { Close(); }

void ZOVSpecContainer::Close() {
  // Releasing objects below may run code that comes back here; the flag makes that call return,
  // and AddMember takes no object meanwhile.
  if (_closing) return;
  _closing = true;
  // The references move to a local list and both member lists are emptied first, so a RemoveMember
  // called during the clean-up finds nothing and cannot release an object twice.
  std::vector<ZOVSpecObject*> all(_members);
  for (Catalog& c : _catalogs) all.insert(all.end(), c.startUps.begin(), c.startUps.end());
  _members.clear();
  _catalogs.clear();
  // Break the links first so that every object can go whatever points at it.
  for (ZOVSpecObject* o : all) o->_container = nullptr;
  for (ZOVSpecObject* o : all) o->ClearAll();
  // Released only after all are cleared: clearing one object reaches others through values,
  // children and fathers, and those must still exist.
  for (ZOVSpecObject* o : all) static_cast<ZOVISpecObject*>(o)->Release();
  _closing = false;
}

void ZOVSpecContainer::SetCatalogDirectory(const char* iDirectory) { CatalogDirectory() = iDirectory ? iDirectory : ""; }

std::string ZOVSpecContainer::GetCatalogDirectory() {
  if (!CatalogDirectory().empty()) return CatalogDirectory();
  return ZOVResourceDirectory() + "/catalogs";
}

void ZOVSpecContainer::RegisterCatalogText(const char* iCatalogName, const char* iText) {
  // A null text registers an empty catalog, which opens without start-ups; a second text under the
  // same name replaces the first.
  if (iCatalogName && *iCatalogName) CatalogTexts()[iCatalogName] = iText ? iText : "";
}

// --- members

void ZOVSpecContainer::AddMember(ZOVSpecObject* iObject) {
  if (!iObject || _closing) return;
  // A member is held by one reference however often it is added, which matches the single Release
  // in RemoveMember.
  if (std::find(_members.begin(), _members.end(), iObject) != _members.end()) return;
  static_cast<ZOVISpecObject*>(iObject)->AddRef();
  iObject->_container = this;
  _members.push_back(iObject);
}

int ZOVSpecContainer::RemoveMember(ZOVSpecObject* iObject) {
  auto it = std::find(_members.begin(), _members.end(), iObject);
  if (it == _members.end()) return 0;
  _members.erase(it);
  // Reset before the Release, which may destroy the object.
  iObject->_container = nullptr;
  static_cast<ZOVISpecObject*>(iObject)->Release();
  return 1;
}

std::string ZOVSpecContainer::MakeUniqueName(const char* iBase) {
  std::string base = (iBase && *iBase) ? iBase : "Object";
  // The counter does not go back when a member leaves: after "Pad.1" and "Pad.2", the next name is
  // "Pad.3" even if "Pad.2" was removed.
  return base + "." + std::to_string(++_counters[base]);
}

ZOVUnicodeString ZOVSpecContainer::GetContainerName() { return _name; }
int ZOVSpecContainer::GetMemberCount() { return (int)_members.size(); }

HRESULT ZOVSpecContainer::ListMembersHere(const char* iType, ZOVListValZOVISpecObject_var& ioList) {
  for (ZOVSpecObject* o : _members)
    if (!iType || !*iType || o->IsSubTypeOf(iType)) ioList.Append(ZOVSpecObject::Dispatch(o));
  return S_OK;
}

ZOVISpecObject_var ZOVSpecContainer::FindMember(const ZOVUnicodeString& iName) {
  // Members are met in the order they were added, so the first one wins when several bear the
  // name.
  for (ZOVSpecObject* o : _members)
    if (iName.str() == o->GetNameAsChar()) return ZOVSpecObject::Dispatch(o);
  return ZOVISpecObject_var();
}

int ZOVSpecContainer::IsMember(ZOVBaseUnknown* iObject) {
  // Goes through the native object because members are stored as such, while the caller may hold a
  // pointer to another interface of it.
  ZOVSpecObject* o = ZOVSpecObject::NativeOf(iObject);
  return (o && std::find(_members.begin(), _members.end(), o) != _members.end()) ? 1 : 0;
}

// --- catalogs

HRESULT ZOVSpecContainer::OpenCatalog(const ZOVUnicodeString& iCatalogName, const ZOVUnicodeString&) {
  return LoadCatalog(iCatalogName.str(), 0);
}

HRESULT ZOVSpecContainer::LoadCatalog(const std::string& iName, int iDepth) {
  if (iName.empty()) {
    _diagnostic = "empty catalog name";
    return E_INVALIDARG;
  }
  // An open catalog is not read again, so two catalogs may use the same third one and share its
  // start-ups.
  for (const Catalog& c : _catalogs)
    if (c.name == iName) return S_OK;
  // A catalog joins _catalogs only after those it uses, so the test above does not catch two
  // catalogs that use each other: they call one another until depth 9 and fail here. A plain chain
  // of nine catalogs, depths 0 to 8, still opens.
  if (iDepth > 8) {
    _diagnostic = "catalog " + iName + ": uses nested too deep";
    return E_FAIL;
  }
  std::string text;
  auto reg = CatalogTexts().find(iName);
  if (reg != CatalogTexts().end()) {
    text = reg->second;
  } else {
    std::string path = ZOVJoinPathInside(GetCatalogDirectory(), iName);
    if (path.empty()) {
      _diagnostic = "catalog name " + iName + " leaves the catalog directory";
      return E_INVALIDARG;
    }
    std::ifstream f(path);
    if (!f) {
      _diagnostic = "catalog " + iName + " not found in " + GetCatalogDirectory();
      return E_FAIL;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    text = ss.str();
  }
  CatalogDecl decl;
  std::string why;
  if (!Parse(text, decl, why)) {
    _diagnostic = "catalog " + iName + ": " + why;
    return E_FAIL;
  }
  // These come first so that their start-ups can serve as super start-ups below. They stay open if
  // this catalog fails afterwards.
  for (const std::string& u : decl.uses) {
    if (u == iName) continue;
    HRESULT rc = LoadCatalog(u, iDepth + 1);
    if (FAILED(rc)) return rc;
  }
  Catalog cat;
  cat.name = iName;
  // Added before its start-ups are made, so that FindStartUp also finds a super start-up declared
  // higher up in the same text. One declared further down is not found yet, and its attributes are
  // not copied.
  _catalogs.push_back(cat);
  size_t index = _catalogs.size() - 1;
  for (const StartUpDecl& s : decl.startUps) {
    // Must precede the construction: the object's constructor declares an unknown type without a
    // super-type.
    ZOVDeclareLateType(s.name.c_str(), s.super.empty() ? nullptr : s.super.c_str());
    ZOVSpecObject* o = new ZOVSpecObject(s.name.c_str());
    o->_name = s.name;
    // Set directly instead of through AddMember: a start-up is not counted or listed as a member,
    // but Instanciate needs the container to recognise it as a start-up.
    o->_container = this;
    if (!s.super.empty())
      if (ZOVSpecObject* sup = FindStartUp(s.super.c_str())) o->CopyAttributesFrom(sup, true);
    for (const AttrDecl& a : s.attrs) {
      ZOVISpecAttribute_var added = o->AddAttribute(a.name.c_str(), a.kind, a.elementKind, a.quality);
      // An inherited attribute may be repeated with the same kind. It keeps the inherited quality,
      // and a new initial value replaces the inherited one: "= 0" in the super and "= 2" here
      // gives 2.
      if (added && !a.initial.empty()) {
        ZOVISpecAttrKey* key = ZOVSpecAttrKeyOf(a.name.c_str());
        if (a.kind == tk_double) o->SetDouble(key, std::strtod(a.initial.c_str(), nullptr));
        else if (a.kind == tk_boolean) o->SetBoolean(key, std::atoi(a.initial.c_str()) != 0);
        else o->SetInteger(key, std::atoi(a.initial.c_str()));
      }
      if (!added) {
        _diagnostic = "catalog " + iName + ": start-up " + s.name + " redeclares " + a.name + " with another kind";
        // This object is not in the catalog's list yet, so the loop below would miss it.
        static_cast<ZOVISpecObject*>(o)->Release();
        // Drop what this catalog made so far: a catalog opens whole or not at all.
        for (ZOVSpecObject* made : _catalogs[index].startUps) {
          made->ClearAll();
          static_cast<ZOVISpecObject*>(made)->Release();
        }
        _catalogs.erase(_catalogs.begin() + index);
        return E_FAIL;
      }
    }
    _catalogs[index].startUps.push_back(o);
  }
  return S_OK;
}

int ZOVSpecContainer::IsCatalogOpen(const ZOVUnicodeString& iCatalogName) {
  for (const Catalog& c : _catalogs)
    if (c.name == iCatalogName.str()) return 1;
  return 0;
}

HRESULT ZOVSpecContainer::ListStartUps(const ZOVUnicodeString& iCatalogName, ZOVListValZOVUnicodeString& ioTypes) {
  // A null name lists the start-ups of all open catalogs, and succeeds even when there are none; a
  // given name that is not open fails.
  for (const Catalog& c : _catalogs)
    if (iCatalogName.IsNull() || c.name == iCatalogName.str()) {
      for (ZOVSpecObject* s : c.startUps) ioTypes.Append(s->GetNameAsChar());
      if (!iCatalogName.IsNull()) return S_OK;
    }
  return iCatalogName.IsNull() ? S_OK : E_FAIL;
}

ZOVUnicodeString ZOVSpecContainer::GetLastDiagnostic() { return _diagnostic; }

ZOVSpecObject* ZOVSpecContainer::FindStartUp(const char* iType, const char* iCatalog) {
  if (!iType) return nullptr;
  // Later catalogs first: a catalog may refine a start-up of one it uses.
  for (auto c = _catalogs.rbegin(); c != _catalogs.rend(); ++c) {
    if (iCatalog && *iCatalog && c->name != iCatalog) continue;
    // The type has to match exactly; a start-up of a sub-type is no answer.
    for (ZOVSpecObject* s : c->startUps)
      if (s->_type == iType) return s;
  }
  return nullptr;
}

HRESULT ZOVSpecContainer::GetStartUp(const ZOVUnicodeString& iType, const ZOVUnicodeString& iCatalog,
                                     ZOVISpecObject_var& oStartUp) {
  oStartUp = nullptr;
  if (iType.IsNull()) return E_INVALIDARG;
  // A named catalog is opened on demand. Whatever code the load returns, the caller sees E_FAIL,
  // and the cause is left in _diagnostic.
  if (!iCatalog.IsNull() && !IsCatalogOpen(iCatalog)) {
    HRESULT rc = OpenCatalog(iCatalog, "");
    if (FAILED(rc)) return E_FAIL;
  }
  ZOVSpecObject* s = FindStartUp(iType.ConvertToChar(), iCatalog.IsNull() ? nullptr : iCatalog.ConvertToChar());
  if (!s) {
    _diagnostic = "no start-up " + iType.str();
    return E_FAIL;
  }
  oStartUp = ZOVSpecObject::Dispatch(s);
  return oStartUp ? S_OK : E_FAIL;
}

ZOVISpecObject_var ZOVSpecContainer::InstanciateStartUp(const ZOVUnicodeString& iType, const ZOVUnicodeString&) {
  ZOVSpecObject* s = FindStartUp(iType.ConvertToChar());
  if (!s) {
    _diagnostic = "no start-up " + iType.str();
    return ZOVISpecObject_var();
  }
  ZOVISpecObject_var su = ZOVSpecObject::Dispatch(s);
  if (!su) return ZOVISpecObject_var();
  // The empty name makes Instanciate ask this container for a counted one.
  return su->Instanciate("", this, 0);
}
