/*
 * Adapts a pattern feature to the interface through which callers ask for its transformations,
 * motif, instance counts, patterned elements and generative tool. Much of the code works on
 * etiquettes, texts such as "#12(2,1)#7(1,0)##55": each segment holds a feature tag and an
 * instance pair, and the number after "##" is the tag of the patterned item. _GetFeatureTransfo
 * peels off one segment at a time, and the callers resolve tags through the naming context of this
 * feature, so reading fails without one. Transformations are looked up by instance pair in a cache
 * that lives for a single call. The last two methods take down the generative tool and build it
 * again from fresh copies.
 */
#include "ZOVPrtZOVIPatternAdapter.h"

#include <memory>
#include <string>

#include "ZOVIDescendants.h"
#include "ZOVIMirror.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVNamingPrintable.h"
#include "ZOVSysLog.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVMfFeatureTags.h"
#include "ZOVRoxHashTableWithAssoc.h"
#include "ZOVPlane.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVPrtPatternBase.h"
#include "ZOVPrtPatternTransfoRecord.h"
#include "ZOVSpecObject.h"

namespace {

// The records of the patterns read while etiquettes are read, each under its pattern's
// implementation object; deleted with the table, on every return of the call that owns it.
struct TransfoCache {
  // Holds the records as untyped pointers, so what is inserted must be a
  // ZOVPrtPatternTransfoRecord made with new; the destructor casts back to that type.
  ZOVRoxHashTableWithAssoc table;
  TransfoCache() = default;
  // Copying is barred because two caches holding the same pointers would each delete the records.
  TransfoCache(const TransfoCache&) = delete;
  TransfoCache& operator=(const TransfoCache&) = delete;
  ~TransfoCache() {
    // The table is indexed from 1 to Size() inclusive.
    for (int k = 1; k <= table.Size(); ++k) delete static_cast<ZOVPrtPatternTransfoRecord*>(table.GetAssoc(k));
  }
};

// The instances of the pattern of a segment, from the cache or read now (a mirror: its one
// transformation, numbered (1, 0)). E_FAIL for a null feature or key, or a feature that is no
// pattern whose instances can be read.
HRESULT GetPatternTransfoFromCache(const ZOVISpecObject_var& iFeature, TransfoCache& ioCache,
                                   ZOVPrtPatternTransfoRecord*& oRecord) {
  oRecord = nullptr;
  // The implementation pointer is the key, so different handles on one feature find the same
  // record.
  const void* key = iFeature ? iFeature->GetImpl() : nullptr;
  if (!key) return E_FAIL;
  if ((oRecord = static_cast<ZOVPrtPatternTransfoRecord*>(ioCache.table.Locate(key)))) return S_OK;
  ZOVIPattern_var pattern(iFeature.get());
  if (!pattern) return E_FAIL;
  // Owned locally until filled, so the failure returns below free it and a failed read leaves
  // nothing in the cache.
  std::unique_ptr<ZOVPrtPatternTransfoRecord> record(new ZOVPrtPatternTransfoRecord);
  // A mirror gets its own branch: its single reflection is stored under (1, 0) so that callers can
  // search every record by pair in the same way.
  if (ZOVIMirror_var(iFeature.get())) {
    ZOVIPrtPattern_var mirror(iFeature.get());
    ZOVMathTransformation reflection;
    if (!mirror || !mirror->GetGeneralTransformation(reflection)) return E_FAIL;
    record->transformations.Append(new ZOVMathTransformation(reflection));
    record->firsts.Append(1);
    record->seconds.Append(0);
  } else if (FAILED(pattern->GetListOfTransformationsWithRef(record->transformations, record->firsts, record->seconds))) {
    return E_FAIL;
  }
  // Ownership passes to the table here; oRecord is a borrowed pointer, valid only while the cache
  // exists.
  oRecord = record.release();
  ioCache.table.Insert(key, oRecord);
  return S_OK;
}

// The decimal number at the start of a text; false when it holds none or more than a number.
bool ParseInt(const std::string& iText, int& oValue) {
  // Partly numeric text is refused, but oValue may already have changed: "12a" sets it to 12 and
  // returns false. Use the value only after true.
  if (iText.empty()) return false;
  size_t used = 0;
  try {
    oValue = std::stoi(iText, &used);
  } catch (...) {
    return false;
  }
  return used == iText.size();
}

}  // namespace

int ZOVPrtZOVIPatternAdapter::GetListOfTransformations(ZOVListPtrZOVMathTransformation& ioTransformations) {
  // The int returned is an HRESULT, and 0 equals S_OK: a mirror succeeds with nothing appended to
  // the list.
  if (ZOVIMirror_var(this)) return 0;
  ZOVRawCollint firsts, seconds;
  return GetListOfTransformationsWithRef(ioTransformations, firsts, seconds);
}

HRESULT ZOVPrtZOVIPatternAdapter::GetListOfTransformationsWithRef(ZOVListPtrZOVMathTransformation& ioTransformations,
                                                                  ZOVRawCollint& ioFirsts, ZOVRawCollint& ioSeconds) {
  ZOVIPrtPattern_var pattern(this);
  // The lists are produced by the implementation class, reached by a cast from the interface; an
  // implementation not derived from ZOVPrtPatternBase gives E_FAIL.
  auto* base = pattern ? dynamic_cast<ZOVPrtPatternBase*>(pattern->GetImpl()) : nullptr;
  return base ? base->GetListOfTransformationsWithRef(ioTransformations, ioFirsts, ioSeconds) : E_FAIL;
}

ZOVBaseUnknown_var ZOVPrtZOVIPatternAdapter::GetPatternMotif() {
  ZOVIPrtPattern_var pattern(this);
  if (!pattern) {
    ZOVSysLogAbend("error in ZOVPrtZOVIPatternAdapter::GetPatternMotif(): NULL_var==hPattern");
    return ZOVBaseUnknown_var();
  }
  ZOVISpecObject_var item = pattern->GetItem();
  return ZOVBaseUnknown_var(item.get());
}

HRESULT ZOVPrtZOVIPatternAdapter::GetNumberOfInstances(int& oFirst, int& oSecond) {
  ZOVIPrtPattern_var pattern(this);
  if (!pattern) {
    ZOVSysLogAbend("error in ZOVPrtZOVIPatternAdapter::GetNumberOfInstances(): NULL_var==hPattern");
    return E_FAIL;
  }
  return pattern->GetNumberOfInstances(oFirst, oSecond);
}

HRESULT ZOVPrtZOVIPatternAdapter::ListPatternedElements(ZOVListValZOVISpecObject_var& ioElements) {
  ZOVIPrtPattern_var pattern(this);
  if (!pattern) return E_FAIL;
  // Success is judged by growth of the list, so entries the caller already had in it do not count
  // as patterned elements.
  const int before = ioElements.Size();
  pattern->GetItemList(ioElements);
  return ioElements.Size() > before ? S_OK : E_FAIL;
}

// Reads one leading segment and shortens the text by it. For "#12(2,1)##55" the parenthesis is at
// 3, the comma at 5 and the closing one at 7, giving tag 12, i 2, j 1 and the remainder "##55". On
// failure neither the text nor the outputs change.
HRESULT ZOVPrtZOVIPatternAdapter::_GetFeatureTransfo(ZOVString* ioEtiquette, ZOVISpecObject_var& oFeature, int* oI,
                                                     int* oJ) {
  ZOVINamingContext_var context = ZOVMfGetNamingContext(this);
  if (!ioEtiquette || !ZOVISpecObject_var(this) || !context) return E_FAIL;
  const std::string text = ioEtiquette->str();
  if (text.empty() || text[0] != '#') return E_FAIL;
  const size_t open = text.find('(', 1);
  if (open == std::string::npos) return E_FAIL;
  const size_t comma = text.find(',', open + 1);
  if (comma == std::string::npos) return E_FAIL;
  const size_t close = text.find(')', comma + 1);
  if (close == std::string::npos) return E_FAIL;
  int tag = 0, i = 0, j = 0;
  if (!ParseInt(text.substr(1, open - 1), tag) || !ParseInt(text.substr(open + 1, comma - open - 1), i) ||
      !ParseInt(text.substr(comma + 1, close - comma - 1), j))
    return E_FAIL;
  // A tag that finds no object still returns S_OK with a null feature, so callers have to test
  // oFeature.
  oFeature = ZOVMfFindSpecObject(tag, context.get(), 0);
  if (oI) *oI = i;
  if (oJ) *oJ = j;
  *ioEtiquette = ZOVString(text.substr(close + 1));
  return S_OK;
}

HRESULT ZOVPrtZOVIPatternAdapter::GetListOfTransformationsFromString(ZOVListValZOVString& iEtiquettes,
                                                                     ZOVListPtrZOVMathTransformation& ioTransformations) {
  if (iEtiquettes.Size() == 0) return E_FAIL;
  // Shared by all etiquettes of this call, so a pattern named in several of them is read once.
  TransfoCache cache;
  for (const ZOVString& etiquette : iEtiquettes) {
    ZOVString rest = etiquette;
    ZOVMathTransformation composed;
    ZOVISpecObject_var feature;
    int i = 0, j = 0;
    // The loop normally stops at the "##" tail: "##55" has no parenthesis, so parsing fails and
    // the chain is complete. A segment whose feature is null or is not a readable pattern fails
    // the whole call instead.
    while (!rest.IsNull() && SUCCEEDED(_GetFeatureTransfo(&rest, feature, &i, &j))) {
      ZOVPrtPatternTransfoRecord* record = nullptr;
      // The two index lists must be equally long, since one position q reads both of them below.
      if (FAILED(GetPatternTransfoFromCache(feature, cache, record)) || record->firsts.Size() != record->seconds.Size())
        return E_FAIL;
      for (int q = 1; q <= record->firsts.Size() && q <= record->transformations.Size(); ++q)
        if (record->firsts[q] == i && record->seconds[q] == j) {
          // Each new segment multiplies on the right: "#12(2,1)#7(1,0)" yields the (2,1)
          // transformation of 12 times the (1,0) transformation of 7. Swapping the factors would
          // change the result, as transformations do not commute in general.
          composed = composed * *record->transformations[q];
          break;
        }
    }
    // One transformation is appended per etiquette, in order, and the caller receives the
    // allocated objects. If a later etiquette fails, those already appended stay in the list.
    ioTransformations.Append(new ZOVMathTransformation(composed));
  }
  return S_OK;
}

HRESULT ZOVPrtZOVIPatternAdapter::GetListOfTransformationsFromStringWithItem(
    ZOVListValZOVString& iEtiquettes, ZOVListPtrZOVMathTransformation& ioTransformations,
    ZOVListValZOVBaseUnknown_var& ioItems) {
  if (FAILED(GetListOfTransformationsFromString(iEtiquettes, ioTransformations))) return E_FAIL;
  ZOVINamingContext_var context = ZOVMfGetNamingContext(this);
  // The sizes match only if ioTransformations was empty on entry, because one entry is added per
  // etiquette; a list with earlier content ends in E_FAIL. The match keeps etiquettes,
  // transformations and items parallel.
  if (iEtiquettes.Size() == 0 || iEtiquettes.Size() != ioTransformations.Size() || !ZOVISpecObject_var(this) ||
      !context)
    return E_FAIL;
  for (const ZOVString& etiquette : iEtiquettes) {
    const size_t mark = etiquette.str().find("##");
    int tag = 0;
    // The item tag must run to the end of the text: "#12(2,1)##55" gives 55, while any trailing
    // character makes the call fail.
    if (mark == std::string::npos || !ParseInt(etiquette.str().substr(mark + 2), tag)) return E_FAIL;
    ZOVISpecObject_var item = ZOVMfFindSpecObject(tag, context.get(), 0);
    if (!item) return E_FAIL;
    ioItems.Append(ZOVBaseUnknown_var(item.get()));
  }
  return S_OK;
}

HRESULT ZOVPrtZOVIPatternAdapter::GetListOfFeatureFromEtiquette(ZOVString* iEtiquette,
                                                                ZOVListValZOVISpecObject_var& ioFeatures,
                                                                ZOVISpecObject_var& oItem) {
  ZOVINamingContext_var context = ZOVMfGetNamingContext(this);
  if (!iEtiquette || iEtiquette->IsNull() || !ZOVISpecObject_var(this) || !context) return E_FAIL;
  const std::string text = iEtiquette->str();
  const size_t mark = text.find("##");
  int tag = 0;
  if (mark == std::string::npos || !ParseInt(text.substr(mark + 2), tag)) return E_FAIL;
  oItem = ZOVMfFindSpecObject(tag, context.get(), 0);
  if (!oItem) return E_FAIL;
  // Cutting at "##" keeps the item tag out of the segment walk.
  std::string chain = text.substr(0, mark);
  if (chain.find('#') == std::string::npos || chain.find('(') == std::string::npos ||
      chain.find(')') == std::string::npos)
    return E_FAIL;
  // Each pass drops the text up to the closing parenthesis, so the chain always shrinks and the
  // loop ends. "#12(2,1)#7(1,0)" looks up 12, continues with "#7(1,0)", looks up 7 and stops.
  // Pairs are not read here, and a tag that finds no object is skipped rather than failing the
  // call.
  for (;;) {
    const size_t hash = chain.find('#'), open = chain.find('('), close = chain.find(')');
    if (hash == std::string::npos || open == std::string::npos || close == std::string::npos || open < hash) break;
    int segment = 0;
    if (ParseInt(chain.substr(hash + 1, open - hash - 1), segment))
      if (ZOVISpecObject_var feature = ZOVMfFindSpecObject(segment, context.get(), 0)) ioFeatures.Append(feature);
    if (close + 1 >= chain.size()) break;
    chain = chain.substr(close + 1);
  }
  return ioFeatures.Size() && oItem ? S_OK : E_FAIL;
}

// Turns a cell name containing "Inst(2,1)" into "2-1". An empty string means no readable pair was
// found, which GetTransfoIndiceFromPatternFace relies on as its failure signal.
ZOVUnicodeString ZOVPrtZOVIPatternAdapter::InstanceLabelOfName(const ZOVUnicodeString& iCellName) {
  const std::string name = iCellName.str();
  const size_t start = name.find("Inst(");
  if (start == std::string::npos) return ZOVUnicodeString();
  const size_t comma = name.find(',', start), close = name.find(')', start);
  int i = 0, j = 0;
  // The 5 skips the length of "Inst(". The comma must come before the closing parenthesis,
  // otherwise it belongs to later text.
  if (comma == std::string::npos || close == std::string::npos || comma > close ||
      !ParseInt(name.substr(start + 5, comma - start - 5), i) || !ParseInt(name.substr(comma + 1, close - comma - 1), j))
    return ZOVUnicodeString();
  return ZOVUnicodeString((std::to_string(i) + "-" + std::to_string(j)).c_str());
}

HRESULT ZOVPrtZOVIPatternAdapter::GetTransfoIndiceFromPatternFace(ZOVIBRepAccess_var& iFace, ZOVUnicodeString& oNumber) {
  ZOVNamingEtiquette name;
  if (!iFace || !ZOVNamingPrintable::GetEtiquette(iFace.get(), name)) return E_FAIL;
  const std::string text = ZOVNamingPrintable::GetPrintable(name).str();
  // A printable name "...Pattern...;number:...".
  const size_t pattern = text.find("Pattern");
  // Each search starts from the previous hit, and npos is carried forward so that one missing
  // separator leads to the fallback. "Pattern.1;3:Face" gives "3"; the piece is copied as text
  // without a numeric check.
  const size_t semi = pattern == std::string::npos ? std::string::npos : text.find(';', pattern);
  const size_t colon = semi == std::string::npos ? std::string::npos : text.find(':', semi + 1);
  if (colon != std::string::npos) {
    oNumber = ZOVUnicodeString(text.substr(semi + 1, colon - semi - 1).c_str());
    return S_OK;
  }
  // A copy of a pattern whose name holds no "Pattern": the label of its cell name.
  const ZOVUnicodeString label = InstanceLabelOfName(iFace->GetCellName());
  if (label.str().empty()) return E_FAIL;
  oNumber = label;
  return S_OK;
}

// There are three outcomes: "DONOTEXIST" when the printable name does not contain this feature's
// name, the printed second argument of the level found for that name, or oName left untouched when
// there is no etiquette, level or argument.
void ZOVPrtZOVIPatternAdapter::_GetUseNameForPattern(ZOVILinkableObject_var iElement, ZOVUnicodeString& oName) {
  ZOVISpecObject_var self(this);
  if (!self) {
    ZOVSysLogAbend("error in ZOVPrtZOVIPatternAdapter::_GetUseNameForPattern(): NULL_var==hSpec");
    return;
  }
  ZOVNamingEtiquette name;
  if (!ZOVNamingPrintable::GetEtiquette(iElement.get(), name)) return;
  const std::string pname = self->GetName().str();
  if (ZOVNamingPrintable::GetPrintable(name).str().find(pname) == std::string::npos) {
    oName = "DONOTEXIST";
    return;
  }
  const ZOVNamingEtiquette* level = name.FindLevelOf(pname);
  if (level && level->GetArgument(2)) oName = ZOVNamingPrintable::GetPrintable(*level->GetArgument(2));
}

void ZOVPrtZOVIPatternAdapter::_GetSameFaceReferenceForPattern(ZOVIBRepAccess_var iFace,
                                                               ZOVListValZOVBaseUnknown_var& ioResult) {
  // Compares names by what follows the first colon; a name without a colon, including an empty
  // one, maps to "NOARG".
  auto argumentOf = [](const ZOVUnicodeString& iUseName) {
    const size_t colon = iUseName.str().find(':');
    return colon == std::string::npos ? std::string("NOARG") : iUseName.str().substr(colon + 1);
  };
  ZOVUnicodeString faceName;
  _GetUseNameForPattern(ZOVILinkableObject_var(iFace.get()), faceName);
  const std::string argument = argumentOf(faceName);
  ZOVListValZOVBaseUnknown_var elements;
  if (ZOVIMfGeometryAccess_var geometry = ZOVIMfGeometryAccess_var(this)) geometry->GetBReps(0, elements);
  for (const ZOVBaseUnknown_var& element : elements) {
    // Declared inside the loop because _GetUseNameForPattern may leave it unset; a shared variable
    // would carry over the previous element's name.
    ZOVUnicodeString useName;
    _GetUseNameForPattern(ZOVILinkableObject_var(element.get()), useName);
    // An element whose name does not mention this pattern adds a null entry, so users of the
    // result must expect nulls among the matches.
    if (useName == "DONOTEXIST")
      ioResult.Append(ZOVBaseUnknown_var());
    else if (argumentOf(useName) == argument)
      ioResult.Append(element);
  }
}

HRESULT ZOVPrtZOVIPatternAdapter::RemoveGenerToolAttr() {
  ZOVISpecAttrAccess_var access(this);
  ZOVIPrtPatternObj_var object(this);
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  // Having no tool to remove counts as success.
  if (!access || !object || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return S_OK;
  ZOVISpecObject_var tool;
  object->GetGenerTool(tool);
  ZOVIDescendants_var children(tool.get());
  if (!children) return S_OK;
  // Runs from the last child down, so a removal does not shift the positions still to be visited.
  for (int k = children->GetChildrenCount(); k >= 1; --k)
    if (ZOVISpecObject_var child = children->GetChildAt(k)) children->RemoveChild(child.get());
  ZOVPrtGenerToolServices::RemoveGenerTool(ZOVISpecObject_var(this));
  return S_OK;
}

HRESULT ZOVPrtZOVIPatternAdapter::RecreateGenerToolAttr() {
  ZOVISpecObject_var spec(this);
  ZOVISpecAttrAccess_var access(this);
  ZOVIPrtPatternObj_var object(this);
  ZOVIPrtPattern_var pattern(this);
  // The pattern interface is not required here; the later uses test it and treat its absence as
  // having design intent.
  if (!spec || !access || !object) return E_FAIL;
  ZOVListValZOVISpecObject_var listed;
  object->GetListSpec(listed);
  // The copies are made first: a tool is kept only with its copies.
  const ZOVListValZOVISpecObject_var sources = ZOVPrtGenerToolServices::Sources(listed);
  // The returned list is adopted by the unique_ptr. With no sources nothing is instantiated, the
  // pointer stays null and the method fails before any tool is created.
  std::unique_ptr<ZOVListValZOVISpecObject_var> copies(
      sources.Size() ? ZOVMechanicalInstanciateServices::MechanicalInstanciateByList(sources, nullptr) : nullptr);
  if (!copies) return E_FAIL;
  ZOVISpecObject_var tool = ZOVPrtGenerToolServices::NewGenerTool(spec);
  if (!tool) return E_FAIL;
  // A list patterned as result without design intent takes no body in.
  const bool asResult = ZOVPrtSwitch(ZOVSwitch_prt_patternlist_asresult) && pattern && pattern->GetIfDesignIntent() == 0;
  // A null body is how the "as result" case is passed on; otherwise ResultIn supplies the body
  // from this feature.
  ZOVPrtGenerToolServices::AddCopies(tool, *copies, asResult ? ZOVISpecObject_var() : ZOVPrtGenerToolServices::ResultIn(spec));
  // Without design intent the copies' sketches keep their sources' positioning supports.
  if (pattern && pattern->GetIfDesignIntent() == 0) {
    ZOVListValZOVISpecObject_var items = sources;
    // Only a borrowed pointer; copies keeps ownership and frees the list on return.
    ZOVListValZOVISpecObject_var* clones = copies.get();
    ZOVPrtPatternServices::ManageSketchSupportFromItemToClone(object, items, clones);
  }
  return S_OK;
}
