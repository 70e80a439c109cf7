// The thread analysis services: the holes, threads, patterns and technological results a part or a
// body holds, in the order of its tree, for the part's thread analysis and the thread component body.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVINewHole.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThreadAnalysisServices.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVIVolatileTechResFactory.h"

// Gathers the objects below a part or a body in one call and sorts them in one pass into threaded
// features and patterns. For a part the technological results are then picked out of that same
// list; for a body a volatile factory supplies them. The threaded list is added to without
// duplicates, so a caller may pass one already begun, while patterns are appended as they are met.
class ZOVEPrtThreadAnalysisServices : public virtual ZOVIPrtThreadAnalysisServices {
  ZOVDeclareClass;

 public:
  HRESULT AnalyzePart(const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var& ioThreaded,
                      ZOVListValZOVISpecObject_var& oPatterns, ZOVIListZOVITerTechRes*& oResults) override {
    oResults = nullptr;
    ZOVListValZOVISpecObject_var all;
    if (!Below(iPart, all)) return E_FAIL;
    Sort(all, ioThreaded, oPatterns);
    ZOVListZOVITerTechRes* results = nullptr;
    // Made at the first hit only, so a part without thread results answers S_OK with a null list,
    // which a caller has to expect.
    for (const ZOVISpecObject_var& o : all) {
      if (!ZOVIPrtTechResThread_var(o.get())) continue;
      if (!results) results = new ZOVListZOVITerTechRes;
      results->Append(ZOVBaseUnknown_var(o.get()));
    }
    oResults = results;
    return S_OK;
  }

  HRESULT AnalyzeBody(const ZOVISpecObject_var& iBody, ZOVListValZOVISpecObject_var& ioThreaded,
                      ZOVListValZOVISpecObject_var& oPatterns, ZOVIListZOVITerTechResToPropagate*& ioResults) override {
    ZOVListValZOVISpecObject_var all;
    if (!Below(iBody, all)) return E_FAIL;
    Sort(all, ioThreaded, oPatterns);
    ZOVIVolatileTechResFactory* factory = nullptr;
    if (SUCCEEDED(ZOVCreateZOVIVolatileTechResFactory(factory)) && factory) {
      factory->SetBody(iBody);
      factory->GetTechResultsToPropagate(1, ioResults);
      // The factory is held by a raw pointer, so its reference is given back here by hand.
      factory->Release();
    }
    // Without a factory, or when it gave nothing, a list is still made; one passed in by the
    // caller is kept.
    if (!ioResults) ZOVCreateZOVIListZOVITerTechResToPropagate(ioResults);
    return S_OK;
  }

 private:
  static bool Below(const ZOVISpecObject_var& iRoot, ZOVListValZOVISpecObject_var& oAll) {
    ZOVIDescendants_var descendants(iRoot.get());
    if (!descendants) return false;
    descendants->GetAllChildren(nullptr, oAll);
    return true;
  }
  // Threads and threaded holes not yet listed, and the patterns.
  static void Sort(const ZOVListValZOVISpecObject_var& iAll, ZOVListValZOVISpecObject_var& ioThreaded,
                   ZOVListValZOVISpecObject_var& oPatterns) {
    for (const ZOVISpecObject_var& o : iAll) {
      int threaded = 0;
      ZOVINewHole_var hole(o.get());
      // A hole needs a readable, nonzero thread type; a thread needs no such test. An unthreaded
      // hole falls through to the pattern test.
      if ((hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded) || ZOVIThread_var(o.get())) {
        // Locate counts from 1, so 0 means not yet listed.
        if (ioThreaded.Locate(o) == 0) ioThreaded.Append(o);
      } else if (ZOVIPattern_var(o.get())) {
        oPatterns.Append(o);
      }
    }
  }
};

ZOVImplementClass(ZOVEPrtThreadAnalysisServices, Implementation, ZOVBaseUnknown, "ZOVnull");
ZOVImplementBOA(ZOVIPrtThreadAnalysisServices, ZOVEPrtThreadAnalysisServices);
ZOVImplementCreationByName(ZOVEPrtThreadAnalysisServices);
