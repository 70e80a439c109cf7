// The part's thread analysis: one entry for every shown thread, tap and threaded hole of the part,
// with its kind, thread diameter, drawn threaded zone and labelled arrow.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtThreadAnalysisInPart.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVPrtThreadAnalysisEntry.h"
#include "ZOVPrtThreadAnalysisServices.h"

namespace {

// The part's threads and threaded holes, in the order of its tree.
void ThreadedFeatures(const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var& oFeatures) {
  ZOVIDescendants_var descendants(iPart.get());
  ZOVListValZOVISpecObject_var all;
  if (descendants) descendants->GetAllChildren(nullptr, all);
  for (const ZOVISpecObject_var& o : all) {
    int threaded = 0;
    ZOVINewHole_var hole(o.get());
    if ((hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded) || ZOVIThread_var(o.get()))
      oFeatures.Append(o);
  }
}

}  // namespace

class ZOVPrtThreadAnalysisInPartExt : public virtual ZOVIPrtThreadAnalysisInPart {
  ZOVDeclareClass;

 public:
  HRESULT BuildThreadAnalysisEntries(const ZOVISpecObject_var& iPart, ZOVRawCollPV* oEntries) override {
    if (!iPart || !oEntries) return E_FAIL;
    ZOVListValZOVISpecObject_var candidates, kept;
    ThreadedFeatures(iPart, candidates);
    int internal = 0, external = 0;
    AnalyzeHoleThreadServices(candidates, kept, internal, external);
    for (const ZOVISpecObject_var& feature : kept) {
      std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry(new ZOVPrtThreadAnalysisEntry);
      if (ZOVINewHole_var hole = ZOVINewHole_var(feature.get())) {
        entry->type = 1;
        hole->GetThreadDiameter(entry->diameter);
      } else if (ZOVIThread_var thread = ZOVIThread_var(feature.get())) {
        thread->GetThreadType(entry->type);
        thread->GetDiameter(entry->diameter);
      }
      entry->geometry.reset(new ZOV3DBagRep);
      entry->text.reset(new ZOV3DCustomRep);
      ZOV3DBagRep* bag = entry->geometry.get();
      ZOV3DCustomRep* text = entry->text.get();
      CreateHoleThreadTextRepAnalysis(feature, &text);
      CreateHoleThreadGeometryRepAnalysis(feature, &bag);
      oEntries->Append(entry.release());
    }
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtThreadAnalysisInPartExt, BOAImplementation, ZOVIPrtThreadAnalysisInPart, "MechanicalPart");
ZOVImplementBOA(ZOVIPrtThreadAnalysisInPart, ZOVPrtThreadAnalysisInPartExt);
