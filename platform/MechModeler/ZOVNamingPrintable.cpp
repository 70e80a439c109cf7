/*
 * Translates cell names into printable text and back, with a tree of ZOVNamingEtiquette in
 * between. On the way out NameReader parses the cell name and Text writes the tree as
 * "Head:(arg;arg)"; on the way back Parse rebuilds the tree, NameWriter turns it into a cell name
 * and BuildReference makes a reference from it. Feature tags become feature names in the text and
 * are looked up again in the container. The functions at the end use these names to decode
 * elements on a feature, split a reference into components and find it on another feature's
 * result.
 */
#include "ZOVNamingPrintable.h"

#include <cctype>

#include "ZOVBRepDecode.h"
#include "ZOVIBRepAxis.h"
#include "ZOVIContainer.h"
#include "ZOVIMfBRep.h"
#include "ZOVIREdge.h"
#include "ZOVISpecObject.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVSpecObject.h"

namespace {

// The separators of the printable form, plus the escape character itself; names must not contain
// them raw or Parse would cut them in the wrong place.
const char kSpecial[] = ":();%";

std::string Escape(const std::string& iText) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : iText) {
    // Each special character becomes '%' and two hex digits: "A:1" is written "A%3A1".
    if (c && std::string(kSpecial).find((char)c) != std::string::npos) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += (char)c;
    }
  }
  return out;
}

std::string Unescape(const std::string& iText) {
  std::string out;
  for (size_t k = 0; k < iText.size(); ++k) {
    // A '%' not followed by two hex digits is kept as it is, so "50%" comes back unchanged.
    if (iText[k] == '%' && k + 2 < iText.size() && std::isxdigit((unsigned char)iText[k + 1]) &&
        std::isxdigit((unsigned char)iText[k + 2])) {
      out += (char)std::stoi(iText.substr(k + 1, 2), nullptr, 16);
      k += 2;
    } else {
      out += iText[k];
    }
  }
  return out;
}

ZOVNamingEtiquette Leaf(const std::string& iHead) {
  ZOVNamingEtiquette e;
  e.head = iHead;
  return e;
}

ZOVNamingEtiquette Node(const std::string& iHead, std::vector<ZOVNamingEtiquette> iArgs) {
  ZOVNamingEtiquette e;
  e.head = iHead;
  // Set even for an empty argument list, which keeps "X:()" distinct from the plain leaf "X".
  e.hasArgs = true;
  e.args = std::move(iArgs);
  return e;
}

ZOVIContainer_var ContainerOf(ZOVBaseUnknown* iObject) {
  if (!iObject) return ZOVIContainer_var();
  if (ZOVIContainer_var container = ZOVIContainer_var(iObject)) return container;
  ZOVISpecObject_var spec(iObject);
  return spec ? spec->GetFeatContainer() : ZOVIContainer_var();
}

// Cell names read into etiquettes (the grammar of ZOVMfProcReport.h).
class NameReader {
 public:
  NameReader(const std::string& iName, ZOVBaseUnknown* iContext) : _s(iName), _context(iContext) {}

  // Reads a base, then wraps it once per suffix, so the last suffix ends up outermost. With
  // features that are not found, "#5:Top~m#7" becomes Mod:(Brp:(#5;Top);#7).
  ZOVNamingEtiquette Name() {
    ZOVNamingEtiquette e = Base();
    for (;;) {
      if (_s.compare(_p, 3, "~m#") == 0 && _p + 3 < _s.size() && std::isdigit((unsigned char)_s[_p + 3])) {
        _p += 3;
        e = Node("Mod", {e, Leaf(FeatureText(Digits()))});
      } else if (_s.compare(_p, 2, "&[") == 0) {
        _p += 2;
        // The name read so far becomes the first argument and the bracketed neighbors follow it;
        // NameWriter relies on that order.
        std::vector<ZOVNamingEtiquette> args{e};
        for (ZOVNamingEtiquette& n : List(']')) args.push_back(n);
        e = Node("Nbr", args);
      } else {
        return e;
      }
    }
  }
  bool AtEnd() const { return _p >= _s.size(); }

 private:
  // The characters that end a token. ':' is not among them, so a role may contain one and is
  // escaped later.
  static bool Stop(char c) { return std::string(",()[]{}~&").find(c) != std::string::npos; }

  std::string Digits() {
    size_t start = _p;
    while (_p < _s.size() && std::isdigit((unsigned char)_s[_p])) ++_p;
    return _s.substr(start, _p - start);
  }
  std::string Token() {
    size_t start = _p;
    while (_p < _s.size() && !Stop(_s[_p])) ++_p;
    return _s.substr(start, _p - start);
  }
  // Names separated by commas up to the closing character (consumed).
  std::vector<ZOVNamingEtiquette> List(char iClose) {
    std::vector<ZOVNamingEtiquette> out;
    // An empty list is accepted: the closing character is consumed and no names are returned.
    if (_p < _s.size() && _s[_p] == iClose) return ++_p, out;
    for (;;) {
      out.push_back(Name());
      if (_p < _s.size() && _s[_p] == ',') {
        ++_p;
        continue;
      }
      if (_p < _s.size() && _s[_p] == iClose) ++_p;
      return out;
    }
  }
  // Takes the text up to the first closing character without parsing it, as an instance label such
  // as "2,3" is not a list of names.
  std::string Raw(char iClose) {
    size_t start = _p;
    while (_p < _s.size() && _s[_p] != iClose) ++_p;
    std::string raw = _s.substr(start, _p - start);
    if (_p < _s.size()) ++_p;
    return raw;
  }
  std::string FeatureText(const std::string& iTag) {
    ZOVISpecObject_var feature = ZOVMfFindSpecObject(std::atoi(iTag.c_str()), _context);
    // An unknown tag stays visible as "#12", a form that NameWriter::Tag turns straight back into
    // the tag.
    return feature ? Escape(feature->GetName().str()) : "#" + iTag;
  }

  ZOVNamingEtiquette Base() {
    if (_p + 1 < _s.size() && _s[_p] == '#' && std::isdigit((unsigned char)_s[_p + 1])) {
      const size_t start = _p++;
      const std::string tag = Digits();
      if (_p < _s.size() && _s[_p] == ':') {
        ++_p;
        const std::string role = Token();
        // "#5:Inst(2,3)(#4:Top)" becomes Brp:(#5;2-3:(Brp:(#4;Top))) when neither feature is
        // found. The second parenthesis is optional here and gives the arguments of the label.
        if (role == "Inst" && _p < _s.size() && _s[_p] == '(') {
          ++_p;
          std::string label = Raw(')');
          for (char& c : label)
            if (c == ',') c = '-';
          std::vector<ZOVNamingEtiquette> copied;
          if (_p < _s.size() && _s[_p] == '(') ++_p, copied = List(')');
          return Node("Brp", {Leaf(FeatureText(tag)), Node(label, copied)});
        }
        if (_p < _s.size() && _s[_p] == '(') {
          ++_p;
          return Node("Brp", {Leaf(FeatureText(tag)), Node(Escape(role), List(')'))});
        }
        return Node("Brp", {Leaf(FeatureText(tag)), Leaf(Escape(role))});
      }
      if (_p < _s.size() && _s[_p] == '/') {
        ++_p;
        return Node("Brp", {Leaf(FeatureText(tag)), Node("Pos", {Leaf(Escape(Token()))})});
      }
      // A tag followed by neither ':' nor '/' is no feature prefix; reading starts over at the '#'
      // and takes it as an ordinary token.
      _p = start;
    }
    if (_s.compare(_p, 2, "E[") == 0 || _s.compare(_p, 2, "V[") == 0 || _s.compare(_p, 2, "F{") == 0) {
      const char kind = _s[_p];
      _p += 2;
      // "E[a,b]" gives Edge:(a;b); the face form is the one closed by a brace.
      return Node(kind == 'E' ? "Edge" : kind == 'V' ? "Vertex" : "FaceOf", List(kind == 'F' ? '}' : ']'));
    }
    // key:name, a key being a word.
    size_t k = _p;
    while (k < _s.size() && (std::isalnum((unsigned char)_s[k]) || _s[k] == '_')) ++k;
    // The key has to begin with a letter. Everything after the colon is read as a full name, so a
    // suffix in "Key:#5:Top~m#7" belongs to the inner name and not to the key.
    if (k > _p && k < _s.size() && _s[k] == ':' && std::isalpha((unsigned char)_s[_p])) {
      const std::string key = _s.substr(_p, k - _p);
      _p = k + 1;
      return Node(key, {Name()});
    }
    // The token may be empty when a stop character stands here; the caller then sees unread text
    // through AtEnd.
    return Leaf(Escape(Token()));
  }

  // Held by reference, so the name must outlive the reader.
  const std::string& _s;
  size_t _p = 0;
  ZOVBaseUnknown* _context;
};

// Etiquettes written back into cell names; false when a feature is not found.
class NameWriter {
 public:
  explicit NameWriter(ZOVBaseUnknown* iContext) : _context(iContext) {}

  // The inverse of NameReader::Name. The comma expressions assign the result and return true, so
  // the output is written on success only. Known heads are tried first; any other head with a
  // single argument is taken as a "key:name" pair.
  bool Name(const ZOVNamingEtiquette& e, std::string& o) {
    if (e.head == "Brp" && e.args.size() == 2) {
      std::string tag;
      if (!Tag(e.args[0], tag)) return false;
      const ZOVNamingEtiquette& what = e.args[1];
      // Has to come before the general role case, which would write the label "2-3" as a role
      // instead of as ":Inst(2,3)".
      if (IsLabel(what.head) && what.hasArgs) {
        std::string label = what.head;
        for (char& c : label)
          if (c == '-') c = ',';
        std::string copied;
        if (!List(what.args, copied)) return false;
        return o = "#" + tag + ":Inst(" + label + ")(" + copied + ")", true;
      }
      if (what.head == "Pos" && what.args.size() == 1)
        return o = "#" + tag + "/" + Unescape(what.args[0].head), true;
      if (!what.hasArgs) return o = "#" + tag + ":" + Unescape(what.head), true;
      std::string args;
      if (!List(what.args, args)) return false;
      return o = "#" + tag + ":" + Unescape(what.head) + "(" + args + ")", true;
    }
    if (e.head == "Mod" && e.args.size() == 2) {
      std::string base, tag;
      if (!Name(e.args[0], base) || !Tag(e.args[1], tag)) return false;
      return o = base + "~m#" + tag, true;
    }
    if (e.head == "Nbr" && e.args.size() >= 1) {
      std::string base, rest;
      // The first argument is the name itself; the rest are its neighbors.
      std::vector<ZOVNamingEtiquette> around(e.args.begin() + 1, e.args.end());
      if (!Name(e.args[0], base) || !List(around, rest)) return false;
      return o = base + "&[" + rest + "]", true;
    }
    if (e.hasArgs && (e.head == "Edge" || e.head == "Vertex" || e.head == "FaceOf")) {
      std::string args;
      if (!List(e.args, args)) return false;
      const bool face = e.head == "FaceOf";
      return o = std::string(face ? "F{" : e.head == "Edge" ? "E[" : "V[") + args + (face ? "}" : "]"), true;
    }
    if (e.hasArgs && e.args.size() == 1) {
      std::string inner;
      if (!Name(e.args[0], inner)) return false;
      return o = e.head + ":" + inner, true;
    }
    // No cell name has this shape: an unknown head with no argument or with several.
    if (e.hasArgs) return false;
    return o = Unescape(e.head), true;
  }

 private:
  // A label starts with a digit and holds nothing but digits, '-' and '/'. "2-3" passes, while a
  // role such as "Top" does not.
  static bool IsLabel(const std::string& iHead) {
    if (iHead.empty() || !std::isdigit((unsigned char)iHead[0])) return false;
    for (char c : iHead)
      if (!std::isdigit((unsigned char)c) && c != '-' && c != '/') return false;
    return true;
  }
  bool List(const std::vector<ZOVNamingEtiquette>& iArgs, std::string& o) {
    o.clear();
    for (size_t k = 0; k < iArgs.size(); ++k) {
      std::string n;
      if (!Name(iArgs[k], n)) return false;
      o += (k ? "," : "") + n;
    }
    return true;
  }
  bool Tag(const ZOVNamingEtiquette& iFeature, std::string& o) {
    if (iFeature.hasArgs) return false;
    const std::string name = Unescape(iFeature.head);
    // "#12" is used directly as tag 12, without a lookup. The size test leaves a lone "#" to be
    // searched as a name.
    if (name.size() > 1 && name[0] == '#' && name.find_first_not_of("0123456789", 1) == std::string::npos)
      return o = name.substr(1), true;
    ZOVIContainer_var container = ContainerOf(_context);
    if (!container) return false;
    ZOVListValZOVISpecObject_var members;
    container->ListMembersHere(nullptr, members);
    // When several members share the name, the first one with a positive tag is taken.
    for (const ZOVISpecObject_var& member : members)
      if (member && member->GetName().str() == name) {
        const int tag = ZOVMfGetDiezele(member.get());
        if (tag > 0) return o = std::to_string(tag), true;
      }
    return false;
  }
  ZOVBaseUnknown* _context;
};

// Any dimension other than 2 or 1 is printed as a vertex.
const char* KindHead(int iDimension) { return iDimension == 2 ? "Face" : iDimension == 1 ? "Edge" : "Vertex"; }

bool NameOf(ZOVBaseUnknown* iReference, std::string& oName, int& oDimension, ZOVISpecObject_var& oFeature) {
  // A reference is tried before a decoded access; when the object is neither, the outputs are left
  // as they were.
  if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iReference)) {
    oName = brep->GetCellName().str();
    oDimension = brep->GetDimension();
    oFeature = brep->GetSelectingFeature();
    return true;
  }
  if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iReference)) {
    oName = access->GetCellName().str();
    oDimension = access->GetDimension();
    oFeature = access->GetFeature();
    return true;
  }
  return false;
}

}  // namespace

ZOVNamingEtiquette ZOVNamingEtiquette::GetHead() const { return Leaf(head); }

// Goes down through the first arguments until one prints as the given text, and returns the level
// holding it. In Face:(Mod:(Brp:(#5;Top);#7)) the text "#5" leads to the Brp level. The flag is
// raised only when the descent ends on plain text that does not match; a malformed start leaves it
// false.
const ZOVNamingEtiquette* ZOVNamingEtiquette::FindLevelOf(const std::string& iText, bool* oAtLeaf) const {
  if (oAtLeaf) *oAtLeaf = false;
  const ZOVNamingEtiquette* level = this;
  if (!level->IsEtiquette() || !level->GetArgument(1)) return nullptr;
  while (level->GetArgument(1)->Text() != iText) {
    const ZOVNamingEtiquette* down = level->GetArgument(1);
    // Names are escaped, so a colon in the text can only come from a level with arguments.
    if (down->Text().find(':') == std::string::npos) {
      if (oAtLeaf) *oAtLeaf = true;
      return nullptr;
    }
    if (!down->IsEtiquette() || !down->GetArgument(1)) return nullptr;
    level = down;
  }
  return level;
}

std::string ZOVNamingEtiquette::Text() const {
  if (!hasArgs) return head;
  std::string out = head + ":(";
  for (size_t k = 0; k < args.size(); ++k) out += (k ? ";" : "") + args[k].Text();
  return out + ")";
}

bool ZOVNamingEtiquette::Parse(const std::string& iText, ZOVNamingEtiquette& o) {
  struct Reader {
    const std::string& s;
    size_t p = 0;
    bool One(ZOVNamingEtiquette& e) {
      const size_t start = p;
      // A colon ends the head only when '(' follows it; any other colon stays part of the head.
      while (p < s.size() && s[p] != ';' && s[p] != ')' && !(s[p] == ':' && p + 1 < s.size() && s[p + 1] == '('))
        ++p;
      e.head = s.substr(start, p - start);
      e.hasArgs = false;
      e.args.clear();
      if (p < s.size() && s[p] == ':') {
        p += 2;
        e.hasArgs = true;
        // Handles "X:()", which has arguments but none to read.
        if (p < s.size() && s[p] == ')') return ++p, true;
        for (;;) {
          ZOVNamingEtiquette a;
          if (!One(a)) return false;
          e.args.push_back(a);
          if (p < s.size() && s[p] == ';') {
            ++p;
            continue;
          }
          if (p < s.size() && s[p] == ')') return ++p, true;
          // Neither a separator nor a closing parenthesis follows the argument, so the text is cut
          // short or malformed.
          return false;
        }
      }
      return true;
    }
  } reader{iText};
  ZOVNamingEtiquette e;
  // Text left over after the first complete etiquette is an error, and the output is then not
  // touched.
  if (!reader.One(e) || reader.p != iText.size()) return false;
  o = e;
  return true;
}

std::string ZOVNamingPrintable::Print(const std::string& iName, int iDimension, ZOVBaseUnknown* iContext) {
  NameReader reader(iName, iContext);
  ZOVNamingEtiquette name = reader.Name();
  // A name the grammar does not read to its end is printed whole as one escaped leaf, so no part
  // of it is lost.
  if (!reader.AtEnd()) name = Leaf(Escape(iName));
  return Node(KindHead(iDimension), {name}).Text();
}

ZOVUnicodeString ZOVNamingPrintable::GetPrintable(ZOVBaseUnknown* iReference) {
  if (ZOVIBRepAxis_var axis = ZOVIBRepAxis_var(iReference)) {
    const ZOVUnicodeString support = GetPrintable(axis->GetSupport().get());
    // An axis is printed as its support wrapped in "Axis:(...)"; an unprintable support makes the
    // whole result null.
    return support.IsNull() ? support : ZOVUnicodeString("Axis:(" + support.str() + ")");
  }
  std::string name;
  int dimension = 0;
  ZOVISpecObject_var feature;
  if (!iReference || !NameOf(iReference, name, dimension, feature)) return ZOVUnicodeString();
  // The feature serves as context for finding tags; without one the reference itself is used.
  return ZOVUnicodeString(Print(name, dimension, feature ? feature.get() : iReference).c_str());
}

ZOVUnicodeString ZOVNamingPrintable::GetPrintable(const ZOVNamingEtiquette& iName) {
  return ZOVUnicodeString(iName.Text());
}

bool ZOVNamingPrintable::GetEtiquette(ZOVBaseUnknown* iReference, ZOVNamingEtiquette& o) {
  const std::string text = GetPrintable(iReference).str();
  return !text.empty() && ZOVNamingEtiquette::Parse(text, o);
}

ZOVILinkableObject_var ZOVNamingPrintable::BuildReference(const ZOVUnicodeString& iText, ZOVBaseUnknown* iFeature) {
  ZOVNamingEtiquette e;
  // The outermost level must hold exactly one argument, the name under its kind or the support
  // under "Axis".
  if (!iFeature || !ZOVNamingEtiquette::Parse(iText.str(), e) || e.args.size() != 1) return ZOVILinkableObject_var();
  // The support is printed again and built by the same method, then the axis is set on it.
  if (e.head == "Axis") return ZOVBRepAxisOn(BuildReference(GetPrintable(e.args[0]), iFeature));
  const int kind = e.head == "Face" ? MfBRepKindRsur : e.head == "Edge" ? MfBRepKindRedge
                   : e.head == "Vertex"                             ? MfBRepKindFvertex
                                                                    : MfBRepKindNone;
  std::string name;
  if (kind == MfBRepKindNone || !NameWriter(iFeature).Name(e.args[0], name)) return ZOVILinkableObject_var();
  return ZOVILinkableObject_var(ZOVMfCreateBRep(iFeature, ZOVUnicodeString(name.c_str()), kind).get());
}

HRESULT ZOVBRepDecode(const ZOVNamingEtiquette& iName, ZOVBaseUnknown* iElement,
                      ZOVListValZOVBaseUnknown_var& ioElements) {
  ZOVSpecObject* element = iElement ? ZOVMfNaming::FeatureOf(iElement) : nullptr;
  ZOVISpecObject_var feature = element ? ZOVSpecObject::Dispatch(element) : ZOVISpecObject_var();
  ZOVILinkableObject_var built = feature ? ZOVNamingPrintable::BuildReference(ZOVNamingPrintable::GetPrintable(iName),
                                                                              feature.get())
                                         : ZOVILinkableObject_var();
  ZOVIBRepAxis_var axis(built.get());
  // Cells are listed for the support in the case of an axis, since the axis is decoded from each
  // of those cells afterwards.
  ZOVIMfBRep_var reference(axis ? axis->GetSupport().get() : built.get());
  ZOVListPtrZOVCell cells;
  if (!reference || FAILED(reference->ListCells(feature, cells))) return E_FAIL;
  // The list may already hold elements, so success is judged by whether it has grown.
  const int before = ioElements.Size();
  for (ZOVCell* cell : cells) {
    ZOVILinkableObject_var decoded(ZOVMfCreateBRep(feature.get(), cell).get());
    // ListCells hands over a reference per cell, given back as soon as the element is made, before
    // any skip.
    cell->Release();
    if (!decoded) continue;
    if (axis) {
      // A cell that carries no axis raises an error here; it is flushed and the cell skipped, and
      // the others go on.
      ZOVTry { decoded = ZOVBRepDecodeAxis(decoded.get()); }
      ZOVCatch(ZOVReportInternalError, error) {
        error->Flush();
        decoded = ZOVILinkableObject_var();
      }
      ZOVEndTry;
    }
    if (decoded) ioElements.Append(ZOVBaseUnknown_var(decoded.get()));
  }
  return ioElements.Size() > before ? S_OK : E_FAIL;
}

// An axis yields its support, an edge the faces found on its two sides, and anything else itself.
// Null adds nothing.
void ZOVBRepComponentAccesses(ZOVBaseUnknown* iReference, ZOVListValZOVBaseUnknown_var& ioAccesses) {
  if (!iReference) return;
  if (ZOVIBRepAxis_var axis = ZOVIBRepAxis_var(iReference)) {
    ioAccesses.Append(ZOVBaseUnknown_var(axis->GetSupport().get()));
  } else if (ZOVIREdge_var edge = ZOVIREdge_var(iReference)) {
    // A side without a face is skipped, so an edge may give fewer than two accesses.
    for (int side = 1; side <= 2; ++side)
      if (ZOVILinkableObject_var face = edge->GetElementOnSide(side)) ioAccesses.Append(ZOVBaseUnknown_var(face.get()));
  } else {
    ioAccesses.Append(ZOVBaseUnknown_var(iReference));
  }
}

namespace {

// The name a copy of an instance copies ("#N:Inst(i,j)(name)"), or empty.
std::string CopiedName(const std::string& iCore) {
  const size_t inst = iCore.find(":Inst(");
  if (iCore.empty() || iCore[0] != '#' || inst == std::string::npos || iCore.back() != ')') return std::string();
  const size_t open = iCore.find(")(", inst);
  // Cuts between ")(" and the final parenthesis: "#5:Inst(2,3)(#4:Top)" has 20 characters and ")("
  // at 11, so 6 characters from 13 on give "#4:Top".
  return open == std::string::npos ? std::string() : iCore.substr(open + 2, iCore.size() - open - 3);
}

}  // namespace

HRESULT ZOVBRepAccessesSeenOn(ZOVBaseUnknown* iReference, ZOVBaseUnknown* iFeature,
                              ZOVListValZOVBaseUnknown_var& ioAccesses) {
  // An axis is searched through its support, so the accesses found are those of the support and
  // not axes.
  if (ZOVIBRepAxis_var axis = ZOVIBRepAxis_var(iReference))
    return ZOVBRepAccessesSeenOn(axis->GetSupport().get(), iFeature, ioAccesses);
  std::string name;
  int dimension = 0;
  ZOVISpecObject_var selecting;
  ZOVMfProcReportExt* report = iFeature ? ZOVMfProcReportExt::Of(iFeature) : nullptr;
  if (!iReference || !report || !NameOf(iReference, name, dimension, selecting)) return E_FAIL;
  const ZOVMfNameTable* table = report->GetCurrentTable(MfResultReport);
  ZOVBody* body = report->GetHeldBody(MfResultReport);
  if (!table || !body) return E_FAIL;
  const std::string core = ZOVMfNaming::Identity(name);
  // The parentheses make the match cover a whole copied name: "(#4:Top)" is found in
  // "#5:Inst(2,3)(#4:Top)".
  const std::string wrapped = "(" + core + ")";
  const std::string copied = CopiedName(core);
  ZOVListPtrZOVCell cells;
  body->GetAllCells(cells, dimension);
  for (ZOVCell* cell : cells) {
    const std::vector<std::string>* names = table->Find(cell->GetPersistentTag());
    if (!names) continue;
    for (const std::string& n : *names) {
      // A cell matches in one of three ways: its name is designated by the reference, it is a copy
      // of the referenced cell, or it is the original that the reference copies.
      if (!ZOVMfNaming::Designates(name, n) && ZOVMfNaming::Identity(n).find(wrapped) == std::string::npos &&
          (copied.empty() || !ZOVMfNaming::Designates(copied, n)))
        continue;
      ZOVISpecObject_var reference = ZOVMfCreateBRep(iFeature, cell);
      if (reference) ioAccesses.Append(ZOVBaseUnknown_var(reference.get()));
      // One matching name is enough; going on could add the same cell twice.
      break;
    }
  }
  // Finding no cell is still a success, so callers have to look at the list.
  return S_OK;
}
