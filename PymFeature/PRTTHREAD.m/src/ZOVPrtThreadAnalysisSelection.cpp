// Which threads, taps and holes a thread analysis shows, counted by kind.
#include <algorithm>
#include <string>
#include <vector>

#include "ZOVIFunctionalSpecification.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIPrtFunctionalServices.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVINewHole.h"
#include "ZOVISpecObject.h"
#include "ZOVIPattern.h"
#include "ZOVIPatternAccess.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIThread.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtThreadAnalysisServices.h"

namespace {

// An object without the graphic interface counts as shown; a show state of 0 is what means hidden
// here.
bool IsHidden(const ZOVISpecObject_var& iObject) {
  ZOVIGraphicProperties_var graphic(iObject.get());
  return graphic && graphic->GetShowState() == 0;
}

// An object that does not offer the mechanical interface counts as active, so it can never be
// refused for inactivity.
bool IsInactive(const ZOVISpecObject_var& iObject) {
  ZOVIMechanicalProperties_var mechanical(iObject.get());
  return mechanical && mechanical->IsInactive() != 0;
}

}  // namespace

// Climbs from the object to the root through its fathers. The object is valid when it is active,
// when it is shown or sits in a body consumed by a boolean, and when no father checked on the way
// is hidden. Example: a hidden thread in body B, where B is consumed by an operation in the shown
// body A, is valid if it is active. A null object gives E_FAIL and leaves oValid as the caller set
// it.
HRESULT CheckObjectValidForAnalysis(const ZOVISpecObject_var& iObject, unsigned char& oValid) {
  if (!iObject) return E_FAIL;
  oValid = 1;
  const bool inactive = IsInactive(iObject);
  bool hidden = IsHidden(iObject);
  for (ZOVISpecObject_var father = iObject->GetFather(); father;) {
    ZOVIMechanicalTool_var tool(father.get());
    ZOVISpecObject_var operation = tool ? GetBooleanOperationOfSolidTool(tool) : ZOVISpecObject_var();
    if (operation) {
      // A body consumed by a boolean shows through the operation.
      hidden = false;
      // The climb goes on from the body that holds the operation, so the show states of the
      // consumed tool and of the operation itself are not asked for.
      father = operation->GetFather();
      continue;
    }
    // A tool's result here is its last shape feature, shown or hidden with the tool itself.
    if (IsHidden(father)) {
      oValid = 0;
      return S_OK;
    }
    father = father->GetFather();
  }
  // A boolean on the way clears the hidden state but not the inactive one, so an inactive object
  // stays refused whatever consumes its body.
  if (hidden || inactive) oValid = 0;
  return S_OK;
}

// Answers 1 when the functional hole must be left out of the analysis and 0 when it stays. It also
// answers 0 when the hole, its first specified tool or the matching functional tool can't be
// found, so a hole is left out only on positive evidence.
unsigned char CheckDisplayProperties(const ZOVIPrtFunctionalHole_var& iHole) {
  ZOVISpecObject_var hole(iHole.get());
  if (!hole) return 0;
  if (IsInactive(hole)) return 1;
  ZOVIFunctionalSpecification_var specification(iHole.get());
  ZOVListValZOVISpecObject_var given;
  if (specification) specification->ListSpecifiedTools(given);
  // The list counts from 1, and the first specified tool alone decides.
  ZOVISpecObject_var object = given.Size() > 0 ? given[1] : ZOVISpecObject_var();
  if (!object) return 0;
  if (IsHidden(object)) return 1;
  ZOVIPrtFunctionalServices* services = nullptr;
  ZOVBaseUnknown_var functional;
  // The services come as a raw pointer and must be released here; the functional object is kept by
  // its own handle.
  if (SUCCEEDED(ZOVCreateZOVIPrtFunctionalServices(&services)) && services) {
    services->GetFunctionalObject(object.get(), functional);
    services->Release();
  }
  ZOVIMechanicalTool_var tool(functional.get());
  if (!tool) return 0;
  unsigned char answer = 0;
  // The answer follows the climb: a hidden object sets it to 1, and a shown tool or a boolean
  // further up sets it back to 0. With a hidden tool under a shown tool the result is 0; with a
  // shown tool under a hidden father that is no tool it is 1.
  for (ZOVISpecObject_var current(tool.get()); current;) {
    ZOVIMechanicalTool_var currentTool(current.get());
    ZOVISpecObject_var operation = currentTool ? GetBooleanOperationOfSolidTool(currentTool) : ZOVISpecObject_var();
    if (operation) {
      answer = 0;
      current = operation->GetFather();
      continue;
    }
    if (IsHidden(current))
      answer = 1;
    else if (currentTool)
      answer = 0;
    if (currentTool) {
      ZOVISpecObject_var result = currentTool->GetShapeFeature();
      // A hidden result of a tool ends the climb at once, so no father can turn this answer back.
      if (result && IsHidden(result)) return 1;
    }
    current = current->GetFather();
  }
  return answer;
}

// Drops the holes that CheckDisplayProperties answers 1 for, from three lists that must stay in
// step: ioCounts[i] tells how many consecutive transformations belong to ioFeatures[i], and -1
// stands for none. Features whose father is not a functional hole are kept.
HRESULT AnalyzeFMPHoleServices(ZOVListValZOVISpecObject_var& ioFeatures, ZOVRawCollint& ioCounts,
                               ZOVListPtrZOVMathTransformation& ioTransformations) {
  int i = 1;
  // The index advances only past a kept feature. After a removal the next feature slides into
  // position i and must be checked there.
  while (i <= ioFeatures.Size()) {
    ZOVISpecObject_var father = ioFeatures[i] ? ioFeatures[i]->GetFather() : ZOVISpecObject_var();
    ZOVIPrtFunctionalHole_var functional(father.get());
    if (!functional || !CheckDisplayProperties(functional)) {
      ++i;
      continue;
    }
    ioFeatures.RemovePosition(i);
    int start = 0;
    // Finds where the feature's transformations begin. With counts 2, -1, 3 and i = 3, start is 2
    // and own is 3, so the transformations at positions 3 to 5 go.
    for (int k = 1; k < i && k <= ioCounts.Size(); ++k)
      if (ioCounts[k] != -1) start += ioCounts[k];
    const int own = i <= ioCounts.Size() && ioCounts[i] != -1 ? ioCounts[i] : 0;
    for (int n = 0; n < own && start + 1 <= ioTransformations.Size(); ++n) {
      // The list holds bare pointers, so each transformation is deleted before its slot is
      // removed. The position stays start + 1 because the rest move down.
      delete ioTransformations[start + 1];
      ioTransformations.RemovePosition(start + 1);
    }
    // The count goes last, since both start and own are read from it.
    if (i <= ioCounts.Size()) ioCounts.RemovePosition(i);
  }
  return S_OK;
}

// Keeps the valid candidates and counts them. A hole counts as internal without being asked for a
// type; a thread of a type other than 0 or 1 is kept but counted nowhere.
HRESULT AnalyzeHoleThreadServices(const ZOVListValZOVISpecObject_var& iCandidates, ZOVListValZOVISpecObject_var& ioKept,
                                  int& ioInternal, int& ioExternal) {
  for (const ZOVISpecObject_var& candidate : iCandidates) {
    unsigned char valid = 0;
    if (FAILED(CheckObjectValidForAnalysis(candidate, valid)) || !valid) continue;
    if (ZOVINewHole_var(candidate.get())) {
      ioKept.Append(candidate);
      ++ioInternal;
      continue;
    }
    ZOVIThread_var thread(candidate.get());
    if (!thread) continue;
    ioKept.Append(candidate);
    int type = -1;
    thread->GetThreadType(type);
    if (type == 0) ++ioExternal;
    if (type == 1) ++ioInternal;
  }
  return S_OK;
}

namespace {

// The count of a thread-standard feature by its type: 0 external, 1 internal.
void Count(int iType, int iBy, int& ioInternal, int& ioExternal) {
  // iBy is signed: 1 adds an element and -1 takes one back. A type left at -1 by the callers
  // changes neither count.
  if (iType == 0) ioExternal += iBy;
  if (iType == 1) ioInternal += iBy;
}

}  // namespace

// Works pattern by pattern: first takes back the items already counted alone, then counts every
// accepted instance. ioFeatures, ioTransformations and ioFaces grow by one entry together, and the
// appended transformations pass to the caller.
HRESULT AnalyzePatternServices(const ZOVListValZOVISpecObject_var& iPatterns, ZOVListValZOVISpecObject_var& ioFeatures,
                               ZOVListPtrZOVMathTransformation& ioTransformations, ZOVListValZOVBaseUnknown_var& ioFaces,
                               int& ioInternal, int& ioExternal, ZOVListValZOVISpecObject_var* ioCounted) {
  std::vector<std::string> seen;
  for (const ZOVISpecObject_var& pattern : iPatterns) {
    unsigned char valid = 0;
    if (FAILED(CheckObjectValidForAnalysis(pattern, valid)) || !valid) continue;
    ZOVIPrtPattern_var prt(pattern.get());
    ZOVListValZOVISpecObject_var items;
    if (prt) prt->GetItemList(items);
    const int mode = prt ? prt->GetContext() : 0;
    // The items already counted on their own are counted by their instances instead.
    if (mode == 0 && items.Size() > 1 && ioCounted) {
      for (const ZOVISpecObject_var& item : items) {
        // Removing the item from ioCounted also ensures that a second pattern holding it doesn't
        // take it back again, as long as it is listed once.
        const int at = ioCounted->Locate(item);
        if (at <= 0) continue;
        if (ZOVINewHole_var(item.get())) {
          ioCounted->RemovePosition(at);
          --ioInternal;
        } else if (ZOVIPrtThreadStandard_var standard{item.get()}) {
          ioCounted->RemovePosition(at);
          int type = -1;
          standard->GetType(type);
          Count(type, -1, ioInternal, ioExternal);
        }
      }
    }
    ZOVIPattern_var instances(pattern.get());
    ZOVIPatternAccess_var access(pattern.get());
    if (!instances || !access) continue;
    // Each instance once, across the patterns: the labels that name an element of an instance.
    ZOVListValZOVString labels, kept;
    access->GetListOfEtiquet(labels);
    for (const ZOVString& label : labels) {
      const std::string& text = label.str();
      // The search starts at position 1, so "A##1" passes while "##1" does not.
      if (text.find("##", 1) == std::string::npos || std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
      seen.push_back(text);
      kept.Append(label);
    }
    if (kept.Size() == 0) continue;
    ZOVListPtrZOVMathTransformation transformations;
    ZOVListValZOVBaseUnknown_var features;
    instances->GetListOfTransformationsFromStringWithItem(kept, transformations, features);
    for (int i = 1; i <= transformations.Size(); ++i) {
      ZOVISpecObject_var feature(i <= features.Size() ? features[i].get() : nullptr);
      ZOVIPrtThreadStandard_var standard(feature.get());
      // Starting at -1 means that only an explicit 0 refuses the instance.
      int threaded = -1;
      if (standard && !IsInactive(feature)) standard->IsElementThreaded(threaded);
      if (!standard || IsInactive(feature) || threaded == 0) {
        // A refused instance's transformation reaches no output list, so it is freed here.
        delete transformations[i];
        continue;
      }
      int type = -1;
      standard->GetType(type);
      Count(type, 1, ioInternal, ioExternal);
      // The null face holds the place of this instance, so equal additions are made to all three
      // lists.
      ioFaces.Append(ZOVBaseUnknown_var());
      ioTransformations.Append(transformations[i]);
      ioFeatures.Append(feature);
    }
  }
  return S_OK;
}

// This list counts from 0, unlike the value lists above. A null list is simply empty. A thread
// result is counted even if it has no specification object, so ioResults can be shorter than the
// counts suggest.
HRESULT AnalyzeTRServices(ZOVIListZOVITerTechRes* iResults, ZOVListValZOVISpecObject_var& ioResults, int& ioInternal,
                          int& ioExternal) {
  if (!iResults) return S_OK;
  const int count = iResults->Size();
  for (int i = 0; i < count; ++i) {
    ZOVBaseUnknown_var item = iResults->Item(i);
    ZOVIPrtTechResThread_var thread(item.get());
    if (!thread) continue;
    if (ZOVISpecObject_var spec{item.get()}) ioResults.Append(spec);
    int type = -1;
    thread->GetThreadType(type);
    Count(type, 1, ioInternal, ioExternal);
  }
  return S_OK;
}

// Sorts thread results by propagation flag: 1 goes to the propagated list and counts, 0 to the
// shown ones, and other values are listed nowhere. A result without the base interface is taken as
// flag 0 and has no owner, so ioOwners need not match ioShown by position.
HRESULT AnalyzeTRTPServices(ZOVIListZOVITerTechResToPropagate* iResults, ZOVListValZOVISpecObject_var& ioOwners,
                            ZOVListValZOVBaseUnknown_var& ioShown, ZOVListValZOVBaseUnknown_var& ioPropagated,
                            int& ioInternal, int& ioExternal, int& ioPropagatedInternal, int& ioPropagatedExternal) {
  HRESULT rc = S_OK;
  if (!iResults) return rc;
  const int count = iResults->Size();
  for (int i = 0; i < count; ++i) {
    ZOVBaseUnknown_var item = iResults->Item(i);
    ZOVIPrtTechResToPropagateThread_var thread(item.get());
    if (!thread) continue;
    ZOVITerTechResToPropagateBase_var base(item.get());
    rc = base ? S_OK : E_FAIL;
    const int propagated = base ? base->GetPropagationFlag() : 0;
    // GetThreadValues hands out all the values together; only type is used afterwards, for the
    // counts.
    double values[13] = {};
    ZOVUnicodeString first, second;
    unsigned char flag = 0;
    int integer = 0, type = -1;
    thread->GetThreadValues(values, first, second, flag, integer, type);
    if (propagated == 1) {
      ioPropagated.Append(item);
      Count(type, 1, ioPropagatedInternal, ioPropagatedExternal);
      continue;
    }
    if (propagated != 0) continue;
    ioShown.Append(item);
    if (base)
      if (ZOVISpecObject_var owner = base->GetOwnerFeature()) ioOwners.Append(owner);
    Count(type, 1, ioInternal, ioExternal);
  }
  return rc;
}
