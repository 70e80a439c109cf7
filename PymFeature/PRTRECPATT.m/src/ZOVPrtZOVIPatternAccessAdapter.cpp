/*
 * Answers two questions about a pattern feature: which topological element corresponds to a given
 * reference on another instance or on the item, and which labels describe the elements reached
 * through the pattern. References are handled mostly as printed names: ReferenceOnPattern fills a
 * Query, picks a helper by pattern mode and by whose name the text holds, and the helper rewrites
 * or filters names and decodes the result. Labels come from a recursive walk that carries prefixes
 * such as "#12(2,1)" down through nested patterns, bodies and mirrors and closes them with "##"
 * and the number of the element found.
 */
#include "ZOVPrtZOVIPatternAccessAdapter.h"

#include <memory>
#include <string>

#include "ZOVBRepDecode.h"
#include "ZOVIDescendants.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMirror.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShape.h"
#include "ZOVISketch.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIGeometricalElement.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVISpecNavigator.h"
#include "ZOVMfProcReport.h"
#include "ZOVMfProcReportErrors.h"
#include "ZOVMfTopoServices.h"
#include "ZOVNamingPrintable.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVMecModServices.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVPrtZOVIPatternAdapter.h"

namespace {

// An element that does not offer the mechanical properties counts as active, so the walk does not
// drop it.
bool Inactive(const ZOVISpecObject_var& iElement) {
  ZOVIMechanicalProperties_var properties(iElement.get());
  return properties && properties->IsInactive() == 1;
}

bool Answers(const ZOVISpecObject_var& iElement, const char* iInterface) {
  void* p = nullptr;
  // A successful QueryInterface adds a reference, which the Release below gives back. The caller
  // learns only that the interface exists and never holds the pointer.
  if (!iElement || !iInterface || FAILED(iElement->QueryInterface(iInterface, &p)) || !p) return false;
  iElement->Release();
  return true;
}

// A missing interface and a failed query both read as not threaded.
bool Threaded(const ZOVISpecObject_var& iElement) {
  ZOVIPrtThreadStandard_var standard(iElement.get());
  int threaded = 0;
  return standard && SUCCEEDED(standard->IsElementThreaded(threaded)) && threaded != 0;
}

ZOVListValZOVISpecObject_var DirectChildren(const ZOVBaseUnknown* iOf) {
  ZOVListValZOVISpecObject_var children;
  // The cast is needed because the handle takes a non-const pointer. An object without descendants
  // gives an empty list, so callers can loop over the result without a test.
  ZOVIDescendants_var descendants(const_cast<ZOVBaseUnknown*>(iOf));
  if (descendants) descendants->GetDirectChildren(nullptr, children);
  return children;
}

// Places count from 1, as the lists do, and 0 means not found. WalkChildren relies on this, since
// it takes a limit of 0 as no limit.
int PlaceIn(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iElement) {
  for (int k = 1; k <= iList.Size(); ++k)
    if (iList[k] && iElement && iList[k]->IsEqual(iElement.get())) return k;
  return 0;
}

// An empty part matches nothing, whereas std::string::find would report it in every text. An
// unnamed feature is therefore never taken as named by a reference.
bool Contains(const std::string& iText, const std::string& iPart) {
  return !iPart.empty() && iText.find(iPart) != std::string::npos;
}

std::string Printable(ZOVBaseUnknown* iReference) { return ZOVNamingPrintable::GetPrintable(iReference).str(); }

// "i-j".
std::string Label(int i, int j) { return std::to_string(i) + "-" + std::to_string(j); }

// The first element a printable text names in a geometrical element, or null.
ZOVILinkableObject_var FirstDecoded(const std::string& iText, const ZOVISpecObject_var& iElement) {
  ZOVNamingEtiquette name;
  ZOVListValZOVBaseUnknown_var decoded;
  if (!iElement || !ZOVNamingEtiquette::Parse(iText, name) || FAILED(ZOVBRepDecode(name, iElement.get(), decoded)))
    return ZOVILinkableObject_var();
  return ZOVILinkableObject_var(decoded[1].get());
}

// The object the feature's navigator gives for the view "context", or null.
ZOVISpecObject_var ContextOf(const ZOVISpecObject_var& iFeature) {
  ZOVISpecNavigator_var navigator(iFeature.get());
  ZOVBaseUnknown_var feature, result;
  // The navigator fills two outputs, of which only the feature is kept. Without a navigator it
  // stays null, and callers choose their own fallback.
  if (navigator) navigator->GetShapeForView("context", feature, result, NULL_var);
  return ZOVISpecObject_var(feature.get());
}

// Heads other than "Edge" and "Vertex" give 2, so an "Axis" is looked up through the face that
// carries it.
int DimensionOf(const ZOVNamingEtiquette& iName) { return iName.head == "Edge" ? 1 : iName.head == "Vertex" ? 0 : 2; }

// The lists of cells used here hold one reference per cell, so this must run on every way out once
// cells are collected. Emptying the list keeps a second call from releasing them twice.
void ReleaseAll(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

// The output feature of a body's shape feature (of the body itself when its shape feature has none).
ZOVISpecObject_var OutputOfBody(const ZOVISpecObject_var& iBody) {
  ZOVIMechanicalTool_var tool(iBody.get());
  ZOVISpecObject_var shape = tool ? tool->GetShapeFeature() : ZOVISpecObject_var();
  // The order matters: the shape feature is asked first, and the body only if that gives no
  // output.
  for (const ZOVISpecObject_var& holder : {shape, iBody}) {
    ZOVIShapeInOutAccess_var inOut(holder.get());
    if (ZOVISpecObject_var out = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var()) return out;
  }
  return ZOVISpecObject_var();
}

}  // namespace

// Finds the level of the reference that holds iName and returns the text of the argument after it,
// plus that argument's head when it is a name itself. For "P;1-1:(X)" and iName "P" the argument
// is "1-1:(X)" and the head "1-1".
void ZOVPrtZOVIPatternAccessAdapter::_GetSecondArgAssociated(const ZOVILinkableObject_var& iReference,
                                                             const ZOVUnicodeString& iName,
                                                             ZOVUnicodeString& oArgument, ZOVUnicodeString& oHead) {
  ZOVNamingEtiquette level;
  if (!ZOVNamingPrintable::GetEtiquette(iReference.get(), level)) return;
  const std::string name = iName.str();
  if (!Contains(ZOVNamingPrintable::GetPrintable(level).str(), name)) {
    // Here only oArgument gets the marker and oHead stays as the caller passed it. Callers that
    // test the head alone therefore see an empty head, not "DONOTEXIST", when the name is absent
    // from the text.
    oArgument = "DONOTEXIST";
    return;
  }
  bool atLeaf = false;
  const ZOVNamingEtiquette* at = level.FindLevelOf(name, &atLeaf);
  if (!at) {
    // The name occurs only inside a leaf text, so it has no argument beside it. This is the one
    // case that marks both outputs.
    if (atLeaf) oArgument = oHead = "DONOTEXIST";
    return;
  }
  const ZOVNamingEtiquette* second = at->GetArgument(2);
  if (!second) return;
  oArgument = ZOVNamingPrintable::GetPrintable(*second);
  // A plain text without a colon carries no label, so the head is left empty and the argument
  // alone is returned.
  if (oArgument.str().find(':') != std::string::npos && second->IsEtiquette()) oHead = second->GetHead().Text();
}

// Replaces each access by the accesses seen on the feature's current output. The list is changed
// in place, and an entry that cannot be seen there is dropped without failing the call.
HRESULT ZOVPrtZOVIPatternAccessAdapter::_GetUnGroup(ZOVListValZOVBaseUnknown_var* ioAccesses,
                                                    const ZOVISpecObject_var& iFeature) {
  if (!iFeature || !ioAccesses || ioAccesses->Size() == 0) return E_FAIL;
  ZOVListValZOVBaseUnknown_var working;
  // Both this copy and the inner loop below run backwards, so the result is fully reversed. From
  // A, B with A seen as a1, a2 and B as b1, b2, the list becomes b2, b1, a2, a1.
  for (int k = ioAccesses->Size(); k >= 1; --k) working.Append((*ioAccesses)[k]);
  // From here on the old content is gone, so a failure just below returns E_FAIL with an empty
  // list. A feature without an output also gives an empty list, but with S_OK.
  ioAccesses->RemoveAll();
  ZOVIShapeInOutAccess_var inOut(iFeature.get());
  if (!inOut) return E_FAIL;
  ZOVISpecObject_var out = inOut->GetFeatureOutOnCurrentContext();
  for (const ZOVBaseUnknown_var& entry : working) {
    ZOVListValZOVBaseUnknown_var seen;
    if (!entry || !out || FAILED(ZOVBRepAccessesSeenOn(entry.get(), out.get(), seen))) continue;
    for (int k = seen.Size(); k >= 1; --k)
      if (seen[k]) ioAccesses->Append(seen[k]);
  }
  return S_OK;
}

// What ReferenceOnPattern works out once about the reference and the pattern. The helpers take it
// as const and only read it.
struct ZOVPrtZOVIPatternAccessAdapter::Query {
  ZOVILinkableObject_var reference;
  // S is the whole printed reference, pname the pattern's name and iname the item's name. The
  // helpers search the last two as text in printed names.
  std::string S, pname, iname;
  std::string kind;  // "Face", "Edge", "Axis", or empty
  ZOVISpecObject_var self, item;
  ZOVIPrtPattern_var pattern;
  int itemKind = 3;  // 1 free-form geometrical element, 2 body, 3 any other
  bool bodyMode = false, namesPattern = false;
  // The elementary accesses that make up the reference. The paths outside body mode that start
  // from the item or end on it handle these one by one, while the body paths use the reference as
  // a whole.
  ZOVListValZOVBaseUnknown_var components;
  // Where the item's cells are named: a body's output, any other item itself.
  ZOVISpecObject_var ItemGeometry() const { return itemKind == 2 ? OutputOfBody(item) : item; }
  // The cells collected for an instance or the item, made one element in the geometry: an edge the
  // first common neighbour of the faces, an axis the axis of the face; null when none.
  ZOVILinkableObject_var Answer(const ZOVListPtrZOVCell& iCells, const ZOVISpecObject_var& iGeometry) const {
    ZOVILinkableObject_var answer;
    // Holds only the neighbours found for an edge and is released below. The cells in iCells stay
    // the caller's to release.
    ZOVListPtrZOVCell edges;
    if (kind == "Edge") ZOVMfTopoServices::GetCommonNeighbors(iCells, edges);
    const ZOVListPtrZOVCell& from = kind == "Edge" ? edges : iCells;
    // Only the first cell is made into an element, so for a face or an axis any further collected
    // cells are ignored. It must be built before the neighbours are released.
    if (from.Size()) answer = ZOVILinkableObject_var(ZOVMfCreateBRep(iGeometry.get(), from[1]).get());
    for (ZOVCell* c : edges) c->Release();
    // The face made above is wrapped by text: a face printed as F gives "Axis:(F)", which is
    // decoded on the same geometry. The answer is null if that finds nothing.
    if (answer && kind == "Axis") answer = FirstDecoded("Axis:(" + Printable(answer.get()) + ")", iGeometry);
    return answer;
  }
};

// Barrier for raised errors: one thrown anywhere in the search is flushed and the caller gets
// null, the same answer as for an element that has no counterpart.
ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::GetReferenceOnPattern(ZOVILinkableObject_var iReference,
                                                                          int iNumber) {
  ZOVTry { return ReferenceOnPattern(iReference, iNumber); }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  return ZOVILinkableObject_var();
}

ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::ReferenceOnPattern(const ZOVILinkableObject_var& iReference,
                                                                          int iNumber) {
  Query q;
  q.reference = iReference;
  q.pattern = ZOVIPrtPattern_var(this);
  q.self = ZOVISpecObject_var(this);
  ZOVNamingEtiquette name;
  if (!q.pattern || !q.self || !ZOVNamingPrintable::GetEtiquette(iReference.get(), name)) return nullptr;
  q.S = ZOVNamingPrintable::GetPrintable(name).str();
  q.pname = q.self->GetName().str();
  // The helpers rebuild or compare names through their arguments, so a bare text or a name without
  // arguments is refused here.
  if (!name.IsEtiquette() || name.GetNbArguments() < 1) return nullptr;
  const std::string head = name.GetHead().Text();
  if (head == "Face" || head == "Edge" || head == "Axis") q.kind = head;

  // What the reference names: the pattern, or its item (a shape feature of a body item included).
  q.item = q.pattern->GetItem();
  if (!q.item) return nullptr;
  q.iname = q.item->GetName().str();
  const bool tool = ZOVIMechanicalTool_var(q.item.get()) != nullptr;
  // The pattern's name is tested first because the name of a copy, such as "P;1-1:(X)", can hold
  // the item's name as well. The item counts as named only when the pattern is not.
  q.namesPattern = Contains(q.S, q.pname);
  bool namesItem = !q.namesPattern && Contains(q.S, q.iname);
  if (tool && !q.namesPattern && !namesItem) {
    ZOVListValZOVISpecObject_var children;
    if (ZOVIDescendants_var descendants = ZOVIDescendants_var(q.item.get()))
      descendants->GetAllChildren(nullptr, children);
    // For a body item the reference may name one of the features inside it instead of the body,
    // and that counts as naming the item too.
    for (const ZOVISpecObject_var& child : children)
      if (child && ZOVIShapeFeatureBody_var(child.get()) && Contains(q.S, child->GetName().str())) namesItem = true;
  }
  if (!q.namesPattern && !namesItem) return nullptr;

  // An item that is both a tool and a geometrical element, or neither, keeps kind 3, as does a
  // geometrical element that is not free-form. ItemOfPattern answers null for these unless the
  // pattern's context is 1.
  const bool geometrical = ZOVIGeometricalElement_var(q.item.get()) != nullptr;
  if (tool && !geometrical) {
    q.itemKind = 2;
  } else if (!tool && geometrical) {
    ZOVIShapeFeatureProperties_var properties(q.item.get());
    if (properties && properties->IsAFreeFormFeature()) q.itemKind = 1;
  }
  int patternKind = 0;
  ZOVIPrtPatternObj_var object(this);
  q.bodyMode = object && SUCCEEDED(object->GetPatternKind(patternKind)) && patternKind == 13;
  ZOVBRepComponentAccesses(iReference.get(), q.components);

  // A number with a scope stands for instance (i, j). One without a scope is taken as the item
  // itself, so a reference that already names the item is returned unchanged.
  int i = 0, j = 0;
  if (q.pattern->GetScopeIdentification(iNumber, i, j)) {
    const std::string label = Label(i, j);
    if (q.bodyMode) return InstanceInBody(q, label);
    return q.namesPattern ? InstanceOfPattern(q, label) : InstanceOfItem(q, label);
  }
  if (q.bodyMode) return namesItem ? iReference : ItemInBody(q);
  return namesItem ? iReference : ItemOfPattern(q);
}

// Goes in two steps: the reference is first seen on the item's geometry, then each result is seen
// again on the body's context, and the access whose text carries the wanted label is kept.
ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::InstanceInBody(const Query& q, const std::string& iLabel) {
  // The label closed by the opening of its copied name, so that 1-1 is not read in 1-10.
  const std::string lab = ";" + iLabel + ":(";
  if (Contains(q.S, lab)) return q.reference;
  ZOVListValZOVBaseUnknown_var seenOnItem;
  ZOVBRepAccessesSeenOn(q.reference.get(), q.ItemGeometry().get(), seenOnItem);
  // An axis skips the context and is searched on the pattern itself, which is also the fallback
  // when no context is given.
  ZOVISpecObject_var g = q.kind == "Axis" ? ZOVISpecObject_var() : ContextOf(q.self);
  if (!g) g = q.self;
  ZOVILinkableObject_var answer;
  // The break below leaves only the inner loop. Going down to 1, a match for a lower access
  // replaces an earlier one, so the lowest access with a match decides.
  for (int b = seenOnItem.Size(); b >= 1; --b) {
    ZOVListValZOVBaseUnknown_var seen;
    ZOVBRepAccessesSeenOn(seenOnItem[b].get(), g.get(), seen);
    for (int k = seen.Size(); k >= 1; --k) {
      if (!Contains(Printable(seen[k].get()), lab)) continue;
      answer = q.kind == "Axis" ? ZOVBRepDecodeAxis(seen[k].get()) : ZOVILinkableObject_var(seen[k].get());
      break;
    }
  }
  return answer;
}

// Moves a reference from one instance to another by swapping the label in its text and decoding
// the result. This path is taken only when the text holds the pattern's name, so the search for
// that name finds a place to start.
ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::InstanceOfPattern(const Query& q, const std::string& iLabel) {
  ZOVUnicodeString argument, head;
  _GetSecondArgAssociated(q.reference, q.pname.c_str(), argument, head);
  const std::string current = head.str();
  if (current == "DONOTEXIST") return nullptr;
  // Real copies are named as the operator's copies are: the label alone, whatever the design intent.
  const std::string& target = iLabel;
  if (target == current) return q.reference;
  // The label the pattern's name carries, rewritten (not a like text elsewhere in the name).
  const size_t at = current.empty() ? std::string::npos : q.S.find(";" + current + ":(", q.S.find(q.pname));
  if (at == std::string::npos) return nullptr;
  // The position is that of the semicolon, hence the + 1 on both sides. With label 2-1,
  // "P;1-1:(X)" is cut after "P;" and after "1-1", and becomes "P;2-1:(X)".
  const std::string text = q.S.substr(0, at + 1) + target + q.S.substr(at + 1 + current.size());
  return FirstDecoded(text, q.self);
}

// The reference names the item, so there is no label to swap and a copy's name is built for each
// component. With pattern P, label 2-1 and a face whose arguments are X and Y, the text is
// "Face:(Brp:(P;2-1:(X));Y)". One component without a counterpart makes the whole answer null,
// because an edge needs all its faces.
ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::InstanceOfItem(const Query& q, const std::string& iLabel) {
  ZOVListPtrZOVCell collected;
  for (const ZOVBaseUnknown_var& e : q.components) {
    ZOVNamingEtiquette name;
    if (!e || !ZOVNamingPrintable::GetEtiquette(e.get(), name) || !name.IsEtiquette() || !name.GetArgument(1))
      return ReleaseAll(collected), nullptr;
    // The name of the instance's copy: the item's name of the cell, without its modification marks.
    const ZOVNamingEtiquette* a1 = name.GetArgument(1);
    while (a1->head == "Mod" && a1->GetArgument(1)) a1 = a1->GetArgument(1);
    const ZOVNamingEtiquette* a2 = name.GetArgument(2);
    const std::string text =
        name.head + ":(Brp:(" + q.pname + ";" + iLabel + ":(" + a1->Text() + "))" + (a2 ? ";" + a2->Text() : "") + ")";
    ZOVILinkableObject_var decoded = FirstDecoded(text, q.self);
    if (!decoded) return ReleaseAll(collected), nullptr;
    // This call adds the cells of the decoded element to those already collected. Answer then
    // looks for what they have in common.
    ZOVBRepDecode(decoded.get(), q.self.get(), collected);
  }
  ZOVILinkableObject_var answer = q.Answer(collected, q.self);
  ReleaseAll(collected);
  return answer;
}

// Finds the item's own element in a body that also holds the copies. It sees the reference on the
// item's geometry, then on the item's context, and filters out names that carry an instance label.
ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::ItemInBody(const Query& q) {
  ZOVListValZOVBaseUnknown_var seenOnItem;
  ZOVBRepAccessesSeenOn(q.reference.get(), q.ItemGeometry().get(), seenOnItem);
  const ZOVISpecObject_var context = ContextOf(q.item);
  ZOVILinkableObject_var answer;
  // Each pass overwrites the answer, so the first access of the list has the last word. For an
  // axis, a raised error is flushed here and leaves the earlier answer in place, so one bad access
  // does not end the search.
  for (int b = seenOnItem.Size(); b >= 1; --b) {
    const ZOVBaseUnknown_var& access = seenOnItem[b];
    if (q.kind == "Axis") {
      ZOVTry { answer = ZOVBRepDecodeAxis(access.get()); }
      ZOVCatch(ZOVError, error) { error->Flush(); }
      ZOVEndTry;
      continue;
    }
    ZOVListValZOVBaseUnknown_var seen;
    if (context) ZOVBRepAccessesSeenOn(access.get(), context.get(), seen);
    // Fallback for when no access passes the test below: the first one seen in the context, or the
    // item's own access if there is none.
    answer = ZOVILinkableObject_var(seen.Size() ? seen[1].get() : access.get());
    // Another text than the reference's, and no copy of an instance (which the body holds too).
    for (int k = seen.Size(); k >= 1; --k) {
      ZOVUnicodeString argument, head;
      _GetSecondArgAssociated(ZOVILinkableObject_var(seen[k].get()), q.pname.c_str(), argument, head);
      // A null head means there is no label beside the pattern's name, and "DONOTEXIST" that the
      // name occurs only in a leaf. Both mark an element that is not a copy.
      if (ZOVUnicodeString(Printable(seen[k].get())).Compare(q.S.c_str()) != 2 && (head.IsNull() || head == "DONOTEXIST")) {
        answer = ZOVILinkableObject_var(seen[k].get());
        break;
      }
    }
  }
  return answer;
}

// Goes back from a copy to the item: it compares the text stored beside the pattern's name with
// the names of the item's elements, collects the cells of those that match and lets Answer reduce
// them to one.
ZOVILinkableObject_var ZOVPrtZOVIPatternAccessAdapter::ItemOfPattern(const Query& q) {
  int context = 0;
  q.pattern->GetContext(context);
  if (context == 1) {
    ZOVListValZOVBaseUnknown_var elements;
    if (ZOVIMfGeometryAccess_var geometry = ZOVIMfGeometryAccess_var(q.item.get())) geometry->GetBReps(0, elements);
    for (const ZOVBaseUnknown_var& g : elements)
      if (Contains(Printable(g.get()), q.iname)) return ZOVILinkableObject_var(g.get());
    return nullptr;
  }
  if (q.itemKind != 1 && q.itemKind != 2) return nullptr;
  const ZOVISpecObject_var geometry = q.ItemGeometry();
  ZOVListPtrZOVCell collected;
  for (const ZOVBaseUnknown_var& e : q.components) {
    ZOVNamingEtiquette name;
    if (!e || !ZOVNamingPrintable::GetEtiquette(e.get(), name)) return ReleaseAll(collected), nullptr;
    ZOVUnicodeString argument, head;
    _GetSecondArgAssociated(ZOVILinkableObject_var(e.get()), q.pname.c_str(), argument, head);
    if (head == "DONOTEXIST") return ReleaseAll(collected), nullptr;
    ZOVListValZOVBaseUnknown_var elements;
    // GetBReps is given the dimension plus one: 3 for a face or an axis, 2 for an edge, 1 for a
    // vertex.
    if (ZOVIMfGeometryAccess_var access = ZOVIMfGeometryAccess_var(geometry.get()))
      access->GetBReps(DimensionOf(name) + 1, elements);
    for (const ZOVBaseUnknown_var& g : elements) {
      bool take = false;
      if (q.itemKind == 2) {
        ZOVNamingEtiquette gName;
        if (!ZOVNamingPrintable::GetEtiquette(g.get(), gName) || !gName.GetArgument(1)) continue;
        // The copy's argument wraps the name of its origin. With argument "1-1:(X)", an element of
        // the body whose first argument is "X" is taken.
        take = Contains(argument.str(), gName.GetArgument(1)->Text());
      } else {
        ZOVUnicodeString x1, x1Head;
        _GetSecondArgAssociated(ZOVILinkableObject_var(g.get()), q.iname.c_str(), x1, x1Head);
        // A text of one character is refused because it would match by chance: "1" is found in
        // "1-1:(X)".
        take = x1.GetLengthInByte() > 1 && Contains(argument.str(), x1.str());
      }
      ZOVIBRepAccess_var access(g.get());
      if (take && access) access->GetCells(collected);
    }
  }
  ZOVILinkableObject_var answer = q.Answer(collected, geometry);
  ReleaseAll(collected);
  return answer;
}

// Appends one entry per number from 0 to the count of transformations, so three transformations
// give four entries. Null answers are appended too, which keeps the position of each entry tied to
// its number.
void ZOVPrtZOVIPatternAccessAdapter::GetAllReferencesOnPattern(ZOVILinkableObject_var iReference,
                                                               ZOVListValZOVBaseUnknown_var& ioReferences) {
  ZOVNamingEtiquette name;
  if (!ZOVNamingPrintable::GetEtiquette(iReference.get(), name)) return;
  ZOVListValZOVBaseUnknown_var decoded;
  ZOVTry { ZOVBRepDecode(name, ZOVIGeometricalElement_var(this).get(), decoded); }
  ZOVCatch(ZOVReportInternalError, error) { error->Flush(); }
  ZOVEndTry;
  int count = 0;
  if (ZOVIPattern_var pattern = ZOVIPattern_var(this)) {
    ZOVListPtrZOVMathTransformation transformations;
    pattern->GetListOfTransformations(transformations);
    count = transformations.Size();
    // The transformations belong to the caller once returned. Only their count is needed, so they
    // are deleted at once.
    for (ZOVMathTransformation* t : transformations) delete t;
  }
  for (int n = 0; n <= count; ++n)
    ioReferences.Append(ZOVBaseUnknown_var(GetReferenceOnPattern(iReference, n).get()));
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::GetListOfEtiquet(ZOVListValZOVString& ioEtiquettes) {
  return GetListOfEtiquetByName(ZOVIPrtThreadStandard::MetaObject()->IsA(), ioEtiquettes);
}

// Starts the walk at this pattern with no prefixes. An element found while the prefixes are still
// empty adds no label, so labels come only from what is reached through a pattern.
HRESULT ZOVPrtZOVIPatternAccessAdapter::GetListOfEtiquetByName(const char* iInterface,
                                                               ZOVListValZOVString& ioEtiquettes) {
  ZOVListValZOVString prefixes;
  return GetListOfEtiquet_IN(iInterface, 1, ZOVISpecObject_var(this), ioEtiquettes, prefixes);
}

// Appends one pattern step to a label: feature number 12 and instance (2,1) add "#12(2,1)", and a
// nested pattern 15 then gives "#12(2,1)#15(1,1)".
HRESULT ZOVPrtZOVIPatternAccessAdapter::_MakeEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iFeature,
                                                       int i, int j) {
  if (!ioEtiquette || !iFeature) return E_FAIL;
  // A label may begin only with this pattern. For another feature an empty label stays empty, and
  // that still counts as success.
  if (ioEtiquette->IsNull() && !iFeature->IsEqual(this)) return S_OK;
  // "##" closes a label with its item, so nothing may follow it.
  if (ioEtiquette->str().find("##") != std::string::npos) return E_FAIL;
  *ioEtiquette += ZOVString("#" + std::to_string(ZOVMfGetDiezele(iFeature.get())) + "(" + std::to_string(i) + "," +
                            std::to_string(j) + ")");
  return S_OK;
}

// Closes a label with the element found: "#12(2,1)" and element number 20 give "#12(2,1)##20". A
// label that is already closed is refused and left as it was.
HRESULT ZOVPrtZOVIPatternAccessAdapter::_AddItemForEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iItem) {
  if (!ioEtiquette || !iItem || ioEtiquette->str().find("##") != std::string::npos) return E_FAIL;
  *ioEtiquette += ZOVString("##" + std::to_string(ZOVMfGetDiezele(iItem.get())));
  return S_OK;
}

// Walks the children from last to first, leaving out those at or after iLimit and the one equal to
// iSkip. With five children and a limit of 3, only 2 and then 1 are walked. Skipping the pattern
// itself keeps the recursion from entering it again when no limit applies.
HRESULT ZOVPrtZOVIPatternAccessAdapter::WalkChildren(const char* iInterface,
                                                     const ZOVListValZOVISpecObject_var& iChildren, int iLimit,
                                                     const ZOVISpecObject_var& iSkip, ZOVListValZOVString& ioEtiquettes,
                                                     const ZOVListValZOVString& iPrefixes) {
  for (int k = iChildren.Size(); k >= 1; --k) {
    const ZOVISpecObject_var& child = iChildren[k];
    if (!child || (iLimit && k >= iLimit) || (iSkip && child->IsEqual(iSkip.get()))) continue;
    if (FAILED(GetListOfEtiquet_IN(iInterface, 0, child, ioEtiquettes, iPrefixes))) return E_FAIL;
  }
  return S_OK;
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::MirrorEtiquettes(const char* iInterface, unsigned char iFlag,
                                                         const ZOVISpecObject_var& iMirror,
                                                         const ZOVListValZOVISpecObject_var& iItems,
                                                         ZOVListValZOVString& ioEtiquettes, ZOVListValZOVString& ioPrefixes) {
  // The one instance (1, 0) of a mirror.
  ZOVListValZOVString added;
  ZOVString first;
  _MakeEtiquette(&first, iMirror, 1, 0);
  added.Append(first);
  for (ZOVString p : ioPrefixes) {
    _MakeEtiquette(&p, iMirror, 1, 0);
    added.Append(p);
  }
  // The new labels are gathered apart and added only now, so the loop above does not run over a
  // list that is growing. The shorter prefixes stay beside the extended ones.
  for (const ZOVString& p : added) ioPrefixes.Append(p);
  unsigned char ofCurrentSolid = 0;
  ZOVIPrtPattern_var(iMirror.get())->GetIfPatternOfCurrentSolid(ofCurrentSolid);
  if (ofCurrentSolid) {
    // The body before the mirror.
    ZOVISpecObject_var father = iMirror->GetFather();
    if (!father || !ZOVIDescendants_var(father.get())) return E_FAIL;
    const ZOVListValZOVISpecObject_var children = DirectChildren(father.get());
    // A mirror of the current solid has no separate item: what it copies is the set of features
    // that stand before it under the same father.
    if (FAILED(WalkChildren(iInterface, children, PlaceIn(children, iMirror), iMirror, ioEtiquettes, ioPrefixes)))
      return E_FAIL;
  } else {
    for (const ZOVISpecObject_var& e : iItems) GetListOfEtiquet_IN(iInterface, iFlag, e, ioEtiquettes, ioPrefixes);
  }
  ioEtiquettes.RemoveDuplicates();
  return S_OK;
}

// Handles one element and calls itself for what lies below. The cases are tried in order: an
// element that answers the interface closes the prefixes, a pattern extends them, and a body or
// boolean operation passes them on unchanged. E_FAIL stops the walk, but labels already added
// remain.
HRESULT ZOVPrtZOVIPatternAccessAdapter::GetListOfEtiquet_IN(const char* iInterface, unsigned char iFlag,
                                                            const ZOVISpecObject_var& iElement,
                                                            ZOVListValZOVString& ioEtiquettes,
                                                            const ZOVListValZOVString& iPrefixes) {
  // Success, not failure, so that an inactive child is passed over and its neighbours are still
  // walked.
  if (!iElement || Inactive(iElement)) return S_OK;
  // Each call extends its own copy, so the steps added for one pattern do not leak into the labels
  // of its neighbours.
  ZOVListValZOVString prefixes = iPrefixes;
  ZOVISpecObject_var self(this);
  if (!self || !ZOVIPrtContainer_var(self->GetFeatContainer().get())) return E_FAIL;

  ZOVIPrtPattern_var pattern(iElement.get());
  ZOVIMirror_var mirror(iElement.get());
  ZOVISpecObject_var found = Answers(iElement, iInterface) ? iElement : ZOVISpecObject_var();
  ZOVIUdfFeatureInstancePrivate_var userFeature(iElement.get());
  ZOVListValZOVISpecObject_var* components = nullptr;
  if (!found && iInterface == ZOVIPrtThreadStandard::MetaObject()->IsA() && userFeature &&
      SUCCEEDED(userFeature->GetComponents(components)) && components) {
    // The components of a user feature: threaded ones walked, patterns walked, the shapes of a solid
    // tool searched.
    std::unique_ptr<ZOVListValZOVISpecObject_var> owned(components);
    for (const ZOVISpecObject_var& c : *components) {
      if (!c) continue;
      if (Answers(c, iInterface)) {
        // The last component that answers stays in found and is closed again after the loop,
        // although a threaded one has already been added by the recursion. RemoveDuplicates at the
        // end drops the repeated labels.
        found = c;
        if (Threaded(c) && FAILED(GetListOfEtiquet_IN(iInterface, iFlag, c, ioEtiquettes, prefixes))) return E_FAIL;
      } else if (ZOVIPrtPattern_var(c.get())) {
        GetListOfEtiquet_IN(iInterface, iFlag, c, ioEtiquettes, prefixes);
      } else {
        ZOVIPrtBooleanOperation_var boolean(c.get());
        ZOVISpecObject_var operand = boolean ? boolean->GetTool() : ZOVISpecObject_var();
        if (!ZOVMecModServices::IsASolidTool(c.get()) && !(operand && ZOVMecModServices::IsASolidTool(operand.get())))
          continue;
        for (const ZOVISpecObject_var& child : DirectChildren(operand ? operand.get() : c.get())) {
          if (!child || !Answers(child, ZOVIShape::MetaObject()->IsA())) continue;
          if (Answers(child, iInterface)) found = child;
          if (Threaded(child)) break;
        }
      }
    }
  }
  if (found) {
    for (ZOVString p : prefixes) {
      _AddItemForEtiquette(&p, found);
      ioEtiquettes.Append(p);
    }
  } else if (pattern) {
    // The items: the first listed, or the threaded ones of a list.
    ZOVListValZOVISpecObject_var listed;
    pattern->GetItemList(listed);
    ZOVISpecObject_var item = listed.Size() ? listed[1] : ZOVISpecObject_var();
    ZOVListValZOVISpecObject_var items;
    if (!pattern->GetIfPatternOfList()) {
      items.Append(item);
    } else {
      for (const ZOVISpecObject_var& e : listed)
        if (Threaded(e)) items.Append(e);
    }
    // A mirror of one listed feature answers a pattern of a list (its generating tool): that feature is
    // its item, threaded or not.
    if (mirror && listed.Size() == 1 && items.Size() == 0) items.Append(item);
    if (mirror) return MirrorEtiquettes(iInterface, iFlag, iElement, items, ioEtiquettes, prefixes);
    ZOVListPtrZOVMathTransformation transformations;
    ZOVRawCollint firsts, seconds;
    if (ZOVIPattern_var query = ZOVIPattern_var(iElement.get()))
      query->GetListOfTransformationsWithRef(transformations, firsts, seconds);
    // Only the index pairs are used: firsts[q] and seconds[q] together identify one instance. The
    // transformations are owned here and deleted unread.
    for (ZOVMathTransformation* t : transformations) delete t;
    ZOVListValZOVString added;
    // Every prefix is combined with every instance. Two prefixes and three instances give six
    // extended labels, and the loop after this one adds labels that start at this element, which
    // stay empty unless it is the pattern the walk began with.
    for (const ZOVString& p : prefixes)
      for (int q = 1; q <= firsts.Size(); ++q) {
        ZOVString e = p;
        _MakeEtiquette(&e, iElement, firsts[q], seconds[q]);
        added.Append(e);
      }
    for (int q = 1; q <= firsts.Size(); ++q) {
      ZOVString e;
      _MakeEtiquette(&e, iElement, firsts[q], seconds[q]);
      added.Append(e);
    }
    for (const ZOVString& p : added) prefixes.Append(p);

    ZOVISpecObject_var master;
    ZOVISlaveGeometry_var slave(item.get());
    const bool isSlave = slave && slave->IsSlave(master) && master;
    // A slave item is replaced by its master before the tests below, so a master that is a body is
    // handled as a body. The items list still holds the original.
    if (isSlave) item = master;
    const bool transfo = item && item->IsSubTypeOf("LudTransfo");
    if (item && ZOVIMechanicalTool_var(item.get())) {
      // The features of a body; when the pattern is among them, those before it.
      const ZOVListValZOVISpecObject_var children = DirectChildren(item.get());
      if (FAILED(WalkChildren(iInterface, children, PlaceIn(children, iElement), iElement, ioEtiquettes, prefixes)))
        return E_FAIL;
    } else if (isSlave || transfo) {
      ZOVISpecObject_var father = iElement->GetFather();
      if (!father) return E_FAIL;
      const ZOVListValZOVISpecObject_var children = DirectChildren(father.get());
      // The cut depends on the case: features before the transformation for a transformation item,
      // features before the pattern for a slave. If the place is 0, all the father's children but
      // the pattern are walked.
      const int limit = transfo ? PlaceIn(children, item) : PlaceIn(children, iElement);
      if (FAILED(WalkChildren(iInterface, children, limit, iElement, ioEtiquettes, prefixes))) return E_FAIL;
    } else {
      for (const ZOVISpecObject_var& e : items)
        if (FAILED(GetListOfEtiquet_IN(iInterface, 0, e, ioEtiquettes, prefixes))) return E_FAIL;
    }
  } else if (ZOVIMechanicalTool_var(iElement.get())) {
    const ZOVListValZOVISpecObject_var children = DirectChildren(iElement.get());
    for (const ZOVISpecObject_var& child : children)
      if (FAILED(GetListOfEtiquet_IN(iInterface, 0, child, ioEtiquettes, prefixes))) return E_FAIL;
  } else if (ZOVIPrtBooleanOperation_var boolean = ZOVIPrtBooleanOperation_var(iElement.get())) {
    // A boolean operation has no shape of its own to search here, so the walk goes on with the
    // direct children of its tool.
    ZOVISpecObject_var operand = boolean->GetTool();
    const ZOVListValZOVISpecObject_var children = DirectChildren(operand.get());
    for (const ZOVISpecObject_var& child : children)
      if (FAILED(GetListOfEtiquet_IN(iInterface, 0, child, ioEtiquettes, prefixes))) return E_FAIL;
  }
  // The same element can be reached by several ways, for instance as a component and through the
  // recursion, so repeated labels are removed before returning.
  ioEtiquettes.RemoveDuplicates();
  return S_OK;
}
