// Which threads, taps and holes a thread analysis shows, counted by kind.
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVINewHole.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtThreadAnalysisServices.h"

namespace {

bool IsHidden(const ZOVISpecObject_var& iObject) {
  ZOVIGraphicProperties_var graphic(iObject.get());
  return graphic && graphic->GetShowState() == 0;
}

bool IsInactive(const ZOVISpecObject_var& iObject) {
  ZOVIMechanicalProperties_var mechanical(iObject.get());
  return mechanical && mechanical->IsInactive() != 0;
}

}  // namespace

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
  if (hidden || inactive) oValid = 0;
  return S_OK;
}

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
