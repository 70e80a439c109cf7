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
#include "ZOVISpecObject.h"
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

// The part of a cell name before its first modification mark ("~") outside parentheses.
std::string Unmodified(const std::string& iName) {
  int depth = 0;
  for (size_t k = 0; k < iName.size(); ++k) {
    if (iName[k] == '(') ++depth;
    if (iName[k] == ')') --depth;
    if (iName[k] == '~' && depth == 0) return iName.substr(0, k);
  }
  return iName;
}

// The reference of a kind to the named cell of the feature, when it decodes in the current result.
ZOVBaseUnknown_var Decoded(const ZOVISpecObject_var& iFeature, const std::string& iName, int iKind) {
  ZOVISpecObject_var reference = ZOVMfCreateBRep(iFeature.get(), ZOVUnicodeString(iName.c_str()), iKind);
  ZOVIMfBRep_var brep(reference.get());
  if (!brep || !brep->IsValid(ZOVISpecObject_var())) return ZOVBaseUnknown_var();
  return ZOVBaseUnknown_var(reference.get());
}

int KindOfDimension(int iDimension) {
  return iDimension == 2 ? MfBRepKindRsur : iDimension == 1 ? MfBRepKindRedge : MfBRepKindFvertex;
}

}  // namespace

ZOVBaseUnknown_var ZOVPrtZOVIPatternAccessAdapter::GetReferenceOnPattern(ZOVBaseUnknown_var iReference, int iNumber) {
  ZOVIPrtPattern_var pattern(this);
  ZOVISpecObject_var self(this);
  if (!pattern || !self || !iReference) return ZOVBaseUnknown_var();
  // The selected feature and cell name, of a reference or of a decoded access.
  ZOVISpecObject_var feature;
  std::string name;
  int kind = 0;
  if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iReference.get())) {
    feature = brep->GetSelectingFeature();
    name = brep->GetCellName().str();
    kind = brep->GetBRepKind();
  } else if (ZOVIBRepAccess_var access = ZOVIBRepAccess_var(iReference.get())) {
    feature = access->GetFeature();
    name = access->GetCellName().str();
    kind = KindOfDimension(access->GetDimension());
  }
  ZOVISpecObject_var item = pattern->GetItem();
  if (!feature || !item || name.empty()) return ZOVBaseUnknown_var();
  const std::string own = "#" + std::to_string(ZOVMfGetDiezele(self.get())) + ":Inst(";
  const std::string itemTag = "#" + std::to_string(ZOVMfGetDiezele(item.get())) + ":";
  // The item's own name of the cell: inside a copy's name, or the name itself.
  std::string core, label;
  const bool onPattern = feature->IsEqual(self.get());
  if (onPattern && name.compare(0, own.size(), own) == 0) {
    const size_t close = name.find(')', own.size());
    if (close == std::string::npos || close + 1 >= name.size() || name[close + 1] != '(' || name.back() != ')')
      return ZOVBaseUnknown_var();
    label = name.substr(own.size(), close - own.size());
    core = name.substr(close + 2, name.size() - close - 3);
  } else if ((onPattern || feature->IsEqual(item.get())) && name.compare(0, itemTag.size(), itemTag) == 0) {
    core = Unmodified(name);
  } else {
    return ZOVBaseUnknown_var();  // neither a copy's nor the item's cell
  }
  int i = 0, j = 0;
  if (!pattern->GetScopeIdentification(iNumber, i, j)) {
    // No instance: the item's own cell.
    if (label.empty()) return iReference;
    return Decoded(self, core, kind);
  }
  const std::string target = std::to_string(i) + "," + std::to_string(j);
  if (target == label) return iReference;
  return Decoded(self, own + target + ")(" + core + ")", kind);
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
