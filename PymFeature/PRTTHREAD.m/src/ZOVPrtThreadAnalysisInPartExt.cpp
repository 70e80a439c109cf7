// The part's thread analysis: one entry for every shown thread, tap and threaded hole of the part,
// with its kind, thread diameter, drawn threaded zone and labelled arrow.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVINewHole.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIPrtThreadAnalysisInPart.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVPrtThreadAnalysisEntry.h"
#include "ZOVPrtThreadAnalysisServices.h"

namespace {

// The part's threads and threaded holes, and its patterns, in the order of its tree.
void ThreadedFeatures(const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var& oFeatures,
                      ZOVListValZOVISpecObject_var& oPatterns) {
  ZOVIDescendants_var descendants(iPart.get());
  ZOVListValZOVISpecObject_var all;
  if (descendants) descendants->GetAllChildren(nullptr, all);
  for (const ZOVISpecObject_var& o : all) {
    int threaded = 0;
    ZOVINewHole_var hole(o.get());
    if ((hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded) || ZOVIThread_var(o.get()))
      oFeatures.Append(o);
    else if (ZOVIPattern_var(o.get()))
      oPatterns.Append(o);
  }
}

// An entry of the feature's kind and thread diameter, with empty representations.
std::unique_ptr<ZOVPrtThreadAnalysisEntry> NewEntry(const ZOVISpecObject_var& iFeature, ZOV3DBagRep*& oBag,
                                                    ZOV3DCustomRep*& oText) {
  std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry(new ZOVPrtThreadAnalysisEntry);
  if (ZOVIPrtThreadStandard_var standard{iFeature.get()}) {
    standard->GetType(entry->type);
    standard->GetThreadDiameter(entry->diameter);
  }
  entry->geometry.reset(new ZOV3DBagRep);
  entry->text.reset(new ZOV3DCustomRep);
  oBag = entry->geometry.get();
  oText = entry->text.get();
  return entry;
}

}  // namespace

class ZOVPrtThreadAnalysisInPartExt : public virtual ZOVIPrtThreadAnalysisInPart {
  ZOVDeclareClass;

 public:
  HRESULT BuildThreadAnalysisEntries(const ZOVISpecObject_var& iPart, ZOVRawCollPV* oEntries) override {
    if (!iPart || !oEntries) return E_FAIL;
    ZOVListValZOVISpecObject_var candidates, kept, patterns;
    ThreadedFeatures(iPart, candidates, patterns);
    int internal = 0, external = 0;
    AnalyzeHoleThreadServices(candidates, kept, internal, external);
    for (const ZOVISpecObject_var& feature : kept) {
      ZOV3DBagRep* bag = nullptr;
      ZOV3DCustomRep* text = nullptr;
      std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(feature, bag, text);
      CreateHoleThreadTextRepAnalysis(feature, &text);
      CreateHoleThreadGeometryRepAnalysis(feature, &bag);
      oEntries->Append(entry.release());
    }
    // The threaded instances of the patterns.
    ZOVListValZOVISpecObject_var patterned;
    ZOVListPtrZOVMathTransformation transformations;
    ZOVListValZOVBaseUnknown_var faces;
    AnalyzePatternServices(patterns, patterned, transformations, faces, internal, external);
    for (int i = 1; i <= patterned.Size(); ++i) {
      ZOV3DBagRep* bag = nullptr;
      ZOV3DCustomRep* text = nullptr;
      std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(patterned[i], bag, text);
      CreatePatternTextRepAnalysis(patterned[i], faces[i], transformations[i], &text);
      CreatePatternGeometryRepAnalysis(patterned[i], faces[i], transformations[i], &bag);
      oEntries->Append(entry.release());
    }
    for (ZOVMathTransformation* t : transformations) delete t;
    return S_OK;
  }
};

ZOVImplementClass(ZOVPrtThreadAnalysisInPartExt, BOAImplementation, ZOVIPrtThreadAnalysisInPart, "MechanicalPart");
ZOVImplementBOA(ZOVIPrtThreadAnalysisInPart, ZOVPrtThreadAnalysisInPartExt);
