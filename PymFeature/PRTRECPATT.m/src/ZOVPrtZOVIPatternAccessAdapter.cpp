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
#include "ZOVIPrtPatternObj.h"
#include "ZOVIRevol.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVNamingPrintable.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVMecModServices.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVPrtZOVIPatternAdapter.h"

namespace {

bool Inactive(const ZOVISpecObject_var& iElement) {
  ZOVIMechanicalProperties_var properties(iElement.get());
  return properties && properties->IsInactive() == 1;
}

bool Answers(const ZOVISpecObject_var& iElement, const char* iInterface) {
  void* p = nullptr;
  if (!iElement || !iInterface || FAILED(iElement->QueryInterface(iInterface, &p)) || !p) return false;
  iElement->Release();
  return true;
}

bool Threaded(const ZOVISpecObject_var& iElement) {
  ZOVIPrtThreadStandard_var standard(iElement.get());
  int threaded = 0;
  return standard && SUCCEEDED(standard->IsElementThreaded(threaded)) && threaded != 0;
}

ZOVListValZOVISpecObject_var DirectChildren(const ZOVBaseUnknown* iOf) {
  ZOVListValZOVISpecObject_var children;
  ZOVIDescendants_var descendants(const_cast<ZOVBaseUnknown*>(iOf));
  if (descendants) descendants->GetDirectChildren(nullptr, children);
  return children;
}

int PlaceIn(const ZOVListValZOVISpecObject_var& iList, const ZOVISpecObject_var& iElement) {
  for (int k = 1; k <= iList.Size(); ++k)
    if (iList[k] && iElement && iList[k]->IsEqual(iElement.get())) return k;
  return 0;
}

bool Contains(const std::string& iText, const std::string& iPart) {
  return !iPart.empty() && iText.find(iPart) != std::string::npos;
}

std::string Printable(const ZOVBaseUnknown_var& iReference) {
  return ZOVNamingPrintable::GetPrintable(iReference.get()).str();
}

// The reference a printable text names in the feature's current result, or null.
ZOVBaseUnknown_var Decoded(const std::string& iText, const ZOVISpecObject_var& iFeature) {
  ZOVISpecObject_var reference = ZOVNamingPrintable::BuildReference(ZOVUnicodeString(iText.c_str()), iFeature.get());
  ZOVIMfBRep_var brep(reference.get());
  if (!brep || !brep->IsValid(ZOVISpecObject_var())) return ZOVBaseUnknown_var();
  return ZOVBaseUnknown_var(reference.get());
}

// The cells a reference selects in the feature's result (one reference each).
void CellsOf(const ZOVBaseUnknown_var& iReference, const ZOVISpecObject_var& iFeature, ZOVListPtrZOVCell& ioCells) {
  if (iReference) ZOVBRepDecode(iReference.get(), iFeature.get(), ioCells);
}

void ReleaseAll(ZOVListPtrZOVCell& ioCells) {
  for (ZOVCell* c : ioCells) c->Release();
  ioCells.RemoveAll();
}

// "i-j".
std::string Label(int i, int j) { return std::to_string(i) + "-" + std::to_string(j); }

}  // namespace

void ZOVPrtZOVIPatternAccessAdapter::_GetSecondArgAssociated(const ZOVBaseUnknown_var& iReference,
                                                             const ZOVUnicodeString& iName,
                                                             ZOVUnicodeString& oArgument, ZOVUnicodeString& oHead) {
  ZOVNamingEtiquette level;
  if (!ZOVNamingPrintable::GetEtiquette(iReference.get(), level)) return;
  const std::string name = iName.str();
  if (!Contains(level.Text(), name)) {
    oArgument = "DONOTEXIST";
    return;
  }
  if (level.args.empty()) return;
  while (level.args[0].Text() != name) {
    if (level.args[0].Text().find(':') == std::string::npos) {
      oArgument = oHead = "DONOTEXIST";
      return;
    }
    ZOVNamingEtiquette down = level.args[0];
    if (down.args.empty()) return;
    level = down;
  }
  if (level.args.size() < 2) return;
  const ZOVNamingEtiquette& second = level.args[1];
  oArgument = ZOVUnicodeString(second.Text().c_str());
  if (second.Text().find(':') != std::string::npos && second.hasArgs) oHead = ZOVUnicodeString(second.head.c_str());
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::_GetUnGroup(ZOVListValZOVBaseUnknown_var* ioAccesses,
                                                    const ZOVISpecObject_var& iFeature) {
  if (!iFeature || !ioAccesses || ioAccesses->Size() == 0) return E_FAIL;
  ZOVListValZOVBaseUnknown_var working;
  for (int k = ioAccesses->Size(); k >= 1; --k) working.Append((*ioAccesses)[k]);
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

ZOVBaseUnknown_var ZOVPrtZOVIPatternAccessAdapter::GetReferenceOnPattern(ZOVBaseUnknown_var iReference, int iNumber) {
  ZOVTry { return ReferenceOnPattern(iReference, iNumber); }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  return ZOVBaseUnknown_var();
}

ZOVBaseUnknown_var ZOVPrtZOVIPatternAccessAdapter::ReferenceOnPattern(const ZOVBaseUnknown_var& iReference,
                                                                      int iNumber) {
  const ZOVBaseUnknown_var none;
  ZOVIPrtPattern_var pattern(this);
  ZOVISpecObject_var self(this);
  if (!pattern || !self || !iReference) return none;
  const std::string S = Printable(iReference);
  ZOVNamingEtiquette etiquette;
  if (S.empty() || !ZOVNamingEtiquette::Parse(S, etiquette) || etiquette.args.empty()) return none;
  const std::string pname = self->GetName().str();
  const std::string kind = etiquette.head;  // "Face", "Edge" or "Vertex"

  // What the reference names: the pattern, or its item (a feature of a body item included).
  ZOVISpecObject_var item = pattern->GetItem();
  if (!item) return none;
  const std::string iname = item->GetName().str();
  const bool tool = ZOVIMechanicalTool_var(item.get()) != nullptr;
  const bool namesPattern = Contains(S, pname);
  bool namesItem = !namesPattern && Contains(S, iname);
  // The item, and for a body its shape features (last first): where the item's cells are named.
  ZOVListValZOVISpecObject_var holders;
  holders.Append(item);
  if (tool) {
    ZOVListValZOVISpecObject_var children;
    if (ZOVIDescendants_var descendants = ZOVIDescendants_var(item.get()))
      descendants->GetAllChildren(nullptr, children);
    for (int k = children.Size(); k >= 1; --k) {
      if (!children[k] || !ZOVIShapeFeatureBody_var(children[k].get())) continue;
      holders.Append(children[k]);
      if (!namesPattern && Contains(S, children[k]->GetName().str())) namesItem = true;
    }
  }
  if (!namesPattern && !namesItem) return none;

  // Item kind: 2 a body, 1 a free-form geometrical element, 3 any other; label mode 5 for real copies.
  int itemKind = 3;
  if (tool && !ZOVIGeometricalElement_var(item.get())) {
    itemKind = 2;
  } else if (!tool && ZOVIGeometricalElement_var(item.get())) {
    ZOVIShapeFeatureProperties_var properties(item.get());
    if (properties && properties->IsAFreeFormFeature()) itemKind = 1;
  }
  const int labelMode = (pattern->GetIfDesignIntent() == 0 || ZOVIRevol_var(item.get())) ? 4 : 5;
  int patternKind = 0;
  ZOVIPrtPatternObj_var object(this);
  const bool bodyMode = object && SUCCEEDED(object->GetPatternKind(patternKind)) && patternKind == 13;

  // The item's cell of a copy's reference: the name inside the copy's label, on the item.
  auto onItem = [&]() -> ZOVBaseUnknown_var {
    if (namesItem) return iReference;
    ZOVUnicodeString argument, head;
    _GetSecondArgAssociated(iReference, self->GetName(), argument, head);
    ZOVNamingEtiquette copy;
    if (head.IsNull() || head.str() == std::string("DONOTEXIST") ||
        !ZOVNamingEtiquette::Parse(argument.str(), copy) || copy.args.size() != 1)
      return none;
    for (const ZOVISpecObject_var& holder : holders)
      if (ZOVBaseUnknown_var b = Decoded(kind + ":(" + copy.args[0].Text() + ")", holder)) return b;
    return none;
  };

  int i = 0, j = 0;
  if (pattern->GetScopeIdentification(iNumber, i, j)) {
    const std::string label = Label(i, j);
    if (bodyMode) {
      // The copy of the item's cell whose name holds the instance's label.
      const std::string lab = ";" + label + ":(";
      if (Contains(S, lab)) return iReference;
      ZOVBaseUnknown_var b = onItem();
      ZOVListValZOVBaseUnknown_var seen;
      if (!b || FAILED(ZOVBRepAccessesSeenOn(b.get(), self.get(), seen))) return none;
      for (int k = seen.Size(); k >= 1; --k)
        if (Contains(Printable(seen[k]), lab)) return seen[k];
      return none;
    }
    if (namesPattern) {
      // The label the reference carries, rewritten.
      ZOVUnicodeString argument, head;
      _GetSecondArgAssociated(iReference, self->GetName(), argument, head);
      const std::string current = head.str();
      if (current.empty() || current == "DONOTEXIST") return none;
      const std::string target = labelMode == 5 ? current.substr(0, 2) + label : label;
      if (target == current) return iReference;
      const size_t at = S.find(";" + current + ":(", S.find(pname));
      if (at == std::string::npos) return none;
      return Decoded(S.substr(0, at + 1) + target + S.substr(at + 1 + current.size()), self);
    }
    // The item's faces renamed as the instance's copies; an edge is the one common to its faces.
    ZOVListValZOVBaseUnknown_var components;
    if (kind == "Edge") {
      ZOVIMfBRep_var brep(iReference.get());
      std::unique_ptr<ZOVListPtrZOVCell> faces(brep ? brep->GetCellsByOption(0) : nullptr);
      for (int k = 1; faces && k <= faces->Size(); ++k) {
        components.Append(ZOVBaseUnknown_var(ZOVMfCreateBRep(item.get(), (*faces)[k]).get()));
        (*faces)[k]->Release();
      }
    } else {
      components.Append(iReference);
    }
    ZOVListPtrZOVCell collected;
    for (const ZOVBaseUnknown_var& e : components) {
      ZOVNamingEtiquette face;
      if (!e || !ZOVNamingPrintable::GetEtiquette(e.get(), face) || face.args.empty()) return ReleaseAll(collected), none;
      // A copy's name holds the item's name of the cell without its modification marks.
      const ZOVNamingEtiquette* named = &face.args[0];
      while (named->head == "Mod" && !named->args.empty()) named = &named->args[0];
      const std::string name = face.head + ":(Brp:(" + pname + ";" + label + ":(" + named->Text() + ")))";
      ZOVBaseUnknown_var decoded = Decoded(name, self);
      if (!decoded) return ReleaseAll(collected), none;
      CellsOf(decoded, self, collected);
    }
    ZOVBaseUnknown_var answer;
    if (kind == "Edge") {
      ZOVListPtrZOVCell edges;
      ZOVMfGetCommonNeighbors(collected, edges);
      if (edges.Size()) answer = ZOVBaseUnknown_var(ZOVMfCreateBRep(self.get(), edges[1]).get());
      ReleaseAll(edges);
    } else if (collected.Size()) {
      answer = ZOVBaseUnknown_var(ZOVMfCreateBRep(self.get(), collected[1]).get());
    }
    ReleaseAll(collected);
    return answer;
  }
  // No instance: the item's own cell.
  if (namesItem) return iReference;
  if (bodyMode) return onItem();
  int context = 0;
  pattern->GetContext(context);
  if (context == 1) return none;
  ZOVBaseUnknown_var b = onItem();
  if (!b || itemKind != 2) return b;
  // A body's cell, as the output of the body's last shape feature holds it.
  ZOVIShapeInOutAccess_var inOut(item.get());
  ZOVISpecObject_var out = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
  ZOVBaseUnknown_var onOut = out ? Decoded(Printable(b), out) : ZOVBaseUnknown_var();
  return onOut ? onOut : b;
}

void ZOVPrtZOVIPatternAccessAdapter::GetAllReferencesOnPattern(ZOVBaseUnknown_var iReference,
                                                               ZOVListValZOVBaseUnknown_var& ioReferences) {
  if (!ZOVIMfBRep_var(iReference.get()) && !ZOVIBRepAccess_var(iReference.get())) return;
  int count = 0;
  if (ZOVIPattern_var pattern = ZOVIPattern_var(this)) {
    ZOVListPtrZOVMathTransformation transformations;
    pattern->GetListOfTransformations(transformations);
    count = transformations.Size();
    for (ZOVMathTransformation* t : transformations) delete t;
  }
  for (int n = 0; n <= count; ++n) ioReferences.Append(GetReferenceOnPattern(iReference, n));
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::GetListOfEtiquet(ZOVListValZOVString& ioEtiquettes) {
  return GetListOfEtiquetByName(ZOVIPrtThreadStandard::MetaObject()->IsA(), ioEtiquettes);
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::GetListOfEtiquetByName(const char* iInterface,
                                                               ZOVListValZOVString& ioEtiquettes) {
  ZOVListValZOVString prefixes;
  return GetListOfEtiquet_IN(iInterface, 1, ZOVISpecObject_var(this), ioEtiquettes, prefixes);
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::_MakeEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iFeature,
                                                       int i, int j) {
  if (!ioEtiquette || !iFeature) return E_FAIL;
  if (ioEtiquette->IsNull() && !iFeature->IsEqual(this)) return S_OK;
  if (ioEtiquette->str().find("##") != std::string::npos) return E_FAIL;
  *ioEtiquette += ZOVString("#" + std::to_string(ZOVMfGetDiezele(iFeature.get())) + "(" + std::to_string(i) + "," +
                            std::to_string(j) + ")");
  return S_OK;
}

HRESULT ZOVPrtZOVIPatternAccessAdapter::_AddItemForEtiquette(ZOVString* ioEtiquette, const ZOVISpecObject_var& iItem) {
  if (!ioEtiquette || !iItem || ioEtiquette->str().find("##") != std::string::npos) return E_FAIL;
  *ioEtiquette += ZOVString("##" + std::to_string(ZOVMfGetDiezele(iItem.get())));
  return S_OK;
}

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

HRESULT ZOVPrtZOVIPatternAccessAdapter::GetListOfEtiquet_IN(const char* iInterface, unsigned char iFlag,
                                                            const ZOVISpecObject_var& iElement,
                                                            ZOVListValZOVString& ioEtiquettes,
                                                            const ZOVListValZOVString& iPrefixes) {
  if (!iElement || Inactive(iElement)) return S_OK;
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
  } else if (mirror) {
    // The one instance (1, 0) of a mirror.
    ZOVListValZOVString added;
    ZOVString first;
    _MakeEtiquette(&first, iElement, 1, 0);
    added.Append(first);
    for (ZOVString p : prefixes) {
      _MakeEtiquette(&p, iElement, 1, 0);
      added.Append(p);
    }
    for (const ZOVString& p : added) prefixes.Append(p);
    std::unique_ptr<ZOVListValZOVISpecObject_var> listed(mirror->GetListSpec());
    ZOVListValZOVISpecObject_var features;
    for (int k = 1; listed && k <= listed->Size(); ++k)
      if ((*listed)[k] && !ZOVISketch_var((*listed)[k].get())) features.Append((*listed)[k]);
    if (features.Size() == 0) {
      // The body before the mirror.
      ZOVISpecObject_var father = iElement->GetFather();
      if (!father) return E_FAIL;
      const ZOVListValZOVISpecObject_var children = DirectChildren(father.get());
      if (FAILED(WalkChildren(iInterface, children, PlaceIn(children, iElement), iElement, ioEtiquettes, prefixes)))
        return E_FAIL;
    } else {
      // One feature mirrored as it is, else the threaded ones of the list.
      for (const ZOVISpecObject_var& e : features)
        if (features.Size() == 1 || Threaded(e)) GetListOfEtiquet_IN(iInterface, iFlag, e, ioEtiquettes, prefixes);
    }
  } else if (pattern) {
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
    ZOVListPtrZOVMathTransformation transformations;
    ZOVRawCollint firsts, seconds;
    if (ZOVIPattern_var query = ZOVIPattern_var(iElement.get()))
      query->GetListOfTransformationsWithRef(transformations, firsts, seconds);
    for (ZOVMathTransformation* t : transformations) delete t;
    ZOVListValZOVString added;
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
    ZOVISpecObject_var operand = boolean->GetTool();
    const ZOVListValZOVISpecObject_var children = DirectChildren(operand.get());
    for (const ZOVISpecObject_var& child : children)
      if (FAILED(GetListOfEtiquet_IN(iInterface, 0, child, ioEtiquettes, prefixes))) return E_FAIL;
  }
  ioEtiquettes.RemoveDuplicates();
  return S_OK;
}
