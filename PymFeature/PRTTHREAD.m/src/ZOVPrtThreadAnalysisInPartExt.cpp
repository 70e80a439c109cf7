// The part's thread analysis: one entry for every functional hole instance, shown thread, tap and
// threaded hole, pattern instance and thread technological result of the part (or, with
// prt_trtp_algo_ass, for every technological result to propagate of its shown bodies), with its kind,
// thread diameter, drawn threaded zone and labelled arrow.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVDictionary.h"
#include "ZOVIBasicTool.h"
#include "ZOVIDescendants.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtFunctionalMPDServices.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThreadAnalysisInPart.h"
#include "ZOVIPrtThreadAnalysisServices.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVIShape.h"
#include "ZOVISpecObject.h"
#include "ZOVIVolatileTechResFactory.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadAnalysisEntry.h"
#include "ZOVPrtThreadAnalysisServices.h"

namespace {

// A new entry with empty representations; oBag and oText are where they are filled.
std::unique_ptr<ZOVPrtThreadAnalysisEntry> NewEntry(ZOV3DBagRep*& oBag, ZOV3DCustomRep*& oText) {
  // The entry owns both representations and oBag and oText only borrow them, so they stay usable
  // as long as the entry lives. Both are allocated here because the Create...RepAnalysis functions
  // fill an existing representation and return E_FAIL for a null one.
  std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry(new ZOVPrtThreadAnalysisEntry);
  entry->geometry.reset(new ZOV3DBagRep);
  entry->text.reset(new ZOV3DCustomRep);
  oBag = entry->geometry.get();
  oText = entry->text.get();
  return entry;
}

// The kind and thread diameter of a feature's thread standard.
void ReadStandard(const ZOVISpecObject_var& iFeature, ZOVPrtThreadAnalysisEntry& ioEntry) {
  if (ZOVIPrtThreadStandard_var standard{iFeature.get()}) {
    standard->GetType(ioEntry.type);
    standard->GetThreadDiameter(ioEntry.diameter);
  }
}

// Counts an object without graphic properties as shown; only a show state of 0 hides it.
bool IsShown(const ZOVISpecObject_var& iObject) {
  ZOVIGraphicProperties_var graphic(iObject.get());
  return !graphic || graphic->GetShowState() != 0;
}

// The bodies whose technological results to propagate are analysed: shown, active solid or hybrid
// bodies that no boolean consumes other than by an assembly, at the root or inside a body or an
// operation, in the order of the part's children.
HRESULT BodiesToAnalyse(const ZOVISpecObject_var& iPart, ZOVListValZOVISpecObject_var& oBodies) {
  ZOVIDescendants_var descendants(iPart.get());
  if (!descendants) return E_FAIL;
  ZOVListValZOVISpecObject_var all, tools;
  descendants->GetAllChildren(nullptr, all);
  for (const ZOVISpecObject_var& o : all)
    if (ZOVIBasicTool_var(o.get())) tools.Append(o);
  ZOVIMmiSetServices* sets = nullptr;
  ZOVMmiImplementServicesAccess::CreateMmiSetServices(sets);
  for (const ZOVISpecObject_var& tool : tools) {
    // Without the set services no tool can be classified, so the list stays empty, yet the
    // function still returns S_OK.
    if (!sets) break;
    const HRESULT t1 = sets->IsARootTool(tool.get()), t2 = sets->IsASolidBodyKind(tool.get()),
                  t3 = sets->IsAnHybridBodyKind(tool.get()), t4 = sets->IsAGeometricalSetKind(tool.get());
    // The test on geometrical sets wants exactly S_FALSE, so an error code from that query rules
    // the tool out as well: t2 = S_OK with t4 = E_FAIL is skipped.
    if (!((t3 == S_OK || t2 == S_OK) && t4 == S_FALSE)) continue;
    ZOVISpecObject_var operation = GetBooleanOperationOfSolidTool(ZOVIMechanicalTool_var(tool.get()));
    // Of the booleans, only an assembly (operation type 4) keeps its tool's results.
    if (operation && (!ZOVIPrtBooleanOperation_var(operation.get()) || !operation->IsSubTypeOf(strAssemble))) continue;
    // A root tool needs no further check of its place. Any other must have a father that is itself
    // a tool or a boolean operation; one without a father, or under something else, is skipped.
    if (t1 != S_OK) {
      ZOVISpecObject_var father = tool->GetFather();
      if (!father || (!ZOVIBasicTool_var(father.get()) && !ZOVIPrtBooleanOperation_var(father.get()))) continue;
    }
    ZOVIMechanicalProperties_var mechanical(tool.get());
    if (mechanical && mechanical->IsInactive()) continue;
    ZOVIGraphicProperties_var graphic(tool.get());
    if (graphic && graphic->GetShowState() == 0) continue;
    ZOVIDescendants_var children(tool.get());
    ZOVListValZOVISpecObject_var direct;
    if (children) children->GetDirectChildren(nullptr, direct);
    ZOVISpecObject_var firstShape;
    // Finds the first direct child that is a shape. Its show state can hide the whole body even
    // when the body's own state is shown; a body with no shape among its direct children passes.
    for (int i = 1; i <= direct.Size() && !firstShape; ++i)
      if (ZOVIShape_var(direct[i].get())) firstShape = direct[i];
    if (firstShape && !IsShown(firstShape)) continue;
    oBodies.Append(tool);
  }
  if (sets) sets->Release();
  return S_OK;
}

}  // namespace

// Walks the sources of threads one after the other and appends to the caller's collection:
// functional holes first, then threaded features, pattern instances and technological results, or
// else only the results to propagate. The collection holds raw pointers to entries, which leave
// their unique_ptr at the append, so whoever holds the collection must delete them.
class ZOVPrtThreadAnalysisInPartExt : public virtual ZOVIPrtThreadAnalysisInPart {
  ZOVDeclareClass;

 public:
  HRESULT BuildThreadAnalysisEntries(const ZOVISpecObject_var& iPart, ZOVRawCollPV* oEntries) override {
    if (!iPart || !oEntries) return E_FAIL;
    // Chooses between two exclusive sources. When set, the hole, thread, pattern and result lists
    // stay empty and their blocks below are passed over; when not set, toPropagate stays null.
    const bool propagate = ZOVPrtSwitch(ZOVSwitch_prt_trtp_algo_ass) != 0;
    ZOVListValZOVISpecObject_var holes, threaded, patterns;
    ZOVRawCollint counts;
    ZOVListPtrZOVMathTransformation transformations;
    ZOVIListZOVITerTechRes* results = nullptr;
    ZOVIListZOVITerTechResToPropagate* toPropagate = nullptr;
    HRESULT rc = S_OK;
    if (propagate) {
      GetTechResultsToPropagate(iPart, toPropagate);
    } else {
      ZOVIPrtFunctionalMPDServices* functional = nullptr;
      if (SUCCEEDED(ZOVCreateZOVIPrtFunctionalMPDServices(&functional)) && functional) {
        functional->ListFunctionalHoles(iPart, holes, counts, transformations);
        functional->Release();
      }
      // CreateByName hands over a reference. The services handle is built before that reference is
      // released, so the object lives on through the handle. When creation fails rc becomes
      // E_FAIL, but functional holes already listed still get their entries.
      ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtThreadAnalysisServices");
      rc = made ? S_OK : E_FAIL;
      ZOVIPrtThreadAnalysisServices_var services(made);
      if (made) made->Release();
      if (services) services->AnalyzePart(iPart, threaded, patterns, results);
    }

    int internal = 0, external = 0;
    if (holes.Size() > 0) {
      AnalyzeFMPHoleServices(holes, counts, transformations);
      // Index in transformations, from 1, of the current hole's first instance. With counts 2, -1,
      // 3 the first hole takes 1 to 2, the second takes none and gets a plain entry, and the third
      // takes 3 to 5.
      int first = 1;
      for (int i = 1; i <= holes.Size(); ++i) {
        const int count = i <= counts.Size() ? counts[i] : -1;
        if (count == -1) {
          AddHoleThreadEntry(holes[i], oEntries);
          continue;
        }
        AddFunctionalEntries(holes[i], transformations, first, first + count - 1, oEntries);
        first += count;
      }
    }
    // The transformations belong to this method once listed. They are deleted after the functional
    // entries are built, since those calls read them through raw pointers.
    for (ZOVMathTransformation* t : transformations) delete t;

    if (threaded.Size() > 0) {
      ZOVListValZOVISpecObject_var kept;
      AnalyzeHoleThreadServices(threaded, kept, internal, external);
      for (const ZOVISpecObject_var& feature : kept) AddHoleThreadEntry(feature, oEntries);
    }

    if (patterns.Size() > 0) {
      ZOVListValZOVISpecObject_var patterned;
      ZOVListPtrZOVMathTransformation instances;
      ZOVListValZOVBaseUnknown_var faces;
      // Fills patterned, instances and faces as parallel lists: position i in each describes the
      // same pattern instance. The instance transformations are deleted after the loop that reads
      // them.
      rc = AnalyzePatternServices(patterns, patterned, instances, faces, internal, external);
      for (int i = 1; i <= patterned.Size(); ++i) {
        ZOV3DBagRep* bag = nullptr;
        ZOV3DCustomRep* text = nullptr;
        std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(bag, text);
        ReadStandard(patterned[i], *entry);
        CreatePatternTextRepAnalysis(patterned[i], faces[i], instances[i], &text);
        CreatePatternGeometryRepAnalysis(patterned[i], faces[i], instances[i], &bag);
        oEntries->Append(entry.release());
      }
      for (ZOVMathTransformation* t : instances) delete t;
    }

    if (results && results->Size() > 0) {
      ZOVListValZOVISpecObject_var carriers;
      AnalyzeTRServices(results, carriers, internal, external);
      for (const ZOVISpecObject_var& carrier : carriers) {
        ZOV3DBagRep* bag = nullptr;
        ZOV3DCustomRep* text = nullptr;
        std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(bag, text);
        if (ZOVIPrtTechResThread_var thread{carrier.get()}) {
          double nominal[3] = {0.0, 0.0, 0.0};
          thread->GetThreadType(entry->type);
          thread->GetValues(1, nominal);
          entry->diameter = nominal[0];
        }
        CreateTRTextRepAnalysis(carrier, &text);
        rc = CreateTRGeometryRepAnalysis(carrier, &bag);
        oEntries->Append(entry.release());
      }
    }
    if (results) results->Release();

    if (toPropagate) {
      ZOVListValZOVISpecObject_var owners;
      ZOVListValZOVBaseUnknown_var shown, propagated;
      int c1 = 0, c2 = 0, c3 = 0, c4 = 0;
      rc = AnalyzeTRTPServices(toPropagate, owners, shown, propagated, c1, c2, c3, c4);
      for (const ZOVBaseUnknown_var& r : shown) AddPropagatedEntry(r, 1, oEntries);
      for (const ZOVBaseUnknown_var& r : propagated) AddPropagatedEntry(r, 0, oEntries);
      toPropagate->Release();
    }
    return propagate ? S_OK : rc;
  }

  HRESULT GetTechResultsToPropagate(const ZOVISpecObject_var& iPart, ZOVIListZOVITerTechResToPropagate*& ioList) override {
    if (!iPart) return E_FAIL;
    // A caller may pass a list to extend or a null pointer to have one made. Either way it holds
    // the reference afterwards and releases it, as BuildThreadAnalysisEntries does.
    if (!ioList) ZOVCreateZOVIListZOVITerTechResToPropagate(ioList);
    auto* list = dynamic_cast<ZOVListZOVITerTechResToPropagate*>(ioList);
    if (!ioList) return E_FAIL;
    ZOVListValZOVISpecObject_var bodies;
    const HRESULT rc = BodiesToAnalyse(iPart, bodies);
    for (const ZOVISpecObject_var& body : bodies) {
      ZOVIListZOVITerTechResToPropagate* own = nullptr;
      GetBodyTechResultsToPropagate(body, own);
      if (!own) continue;
      // Item counts from 0, unlike the object lists here, which count from 1.
      for (int i = 0; list && i < own->Size(); ++i) list->Append(own->Item(i));
      own->Release();
    }
    return rc;
  }

  // S_OK means only that the factory could be made: the status of the query itself is not passed
  // on, so oList must be tested for null. The caller releases the list.
  HRESULT GetBodyTechResultsToPropagate(const ZOVISpecObject_var& iBody, ZOVIListZOVITerTechResToPropagate*& oList) override {
    if (!iBody) return E_FAIL;
    ZOVIVolatileTechResFactory* factory = nullptr;
    if (FAILED(ZOVCreateZOVIVolatileTechResFactory(factory)) || !factory) return E_FAIL;
    factory->SetBody(iBody);
    factory->GetTechResultsToPropagate(1, oList);
    factory->Release();
    return S_OK;
  }

 private:
  // The statuses of both representations are ignored, so a feature with nothing to draw still
  // appears in the analysis with its type, diameter and an empty bag.
  static void AddHoleThreadEntry(const ZOVISpecObject_var& iFeature, ZOVRawCollPV* oEntries) {
    ZOV3DBagRep* bag = nullptr;
    ZOV3DCustomRep* text = nullptr;
    std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(bag, text);
    ReadStandard(iFeature, *entry);
    CreateHoleThreadTextRepAnalysis(iFeature, &text);
    CreateHoleThreadGeometryRepAnalysis(iFeature, &bag);
    oEntries->Append(entry.release());
  }
  // One entry per instance first..last of a functional hole, the first marked.
  static void AddFunctionalEntries(const ZOVISpecObject_var& iHole, ZOVListPtrZOVMathTransformation& iTransformations,
                                   int iFirst, int iLast, ZOVRawCollPV* oEntries) {
    ZOVIPrtHole_var hole(iHole.get());
    ZOVBody_var skin, threadBody;
    unsigned char computed = 0;
    // Bounded by both the hole's range and the list, so a count beyond the transformations gives
    // fewer entries. A count of 0 gives iLast = iFirst - 1 and no entry.
    for (int k = iFirst; k <= iLast && k <= iTransformations.Size(); ++k) {
      ZOV3DBagRep* bag = nullptr;
      ZOV3DCustomRep* text = nullptr;
      std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(bag, text);
      ReadStandard(iHole, *entry);
      entry->flag = k == iFirst ? 1 : 0;
      CreateFMPTextRepAnalysis(iHole, iTransformations[k], &text);
      CreateFMPGeometryRepAnalysis(iHole, iTransformations[k], skin, threadBody, computed, &bag);
      oEntries->Append(entry.release());
    }
  }
  // An entry of a technological result to propagate: its kind, diameter and representations when it
  // carries a thread, else the zero fields.
  static void AddPropagatedEntry(const ZOVBaseUnknown_var& iResult, int iFlag, ZOVRawCollPV* oEntries) {
    ZOV3DBagRep* bag = nullptr;
    ZOV3DCustomRep* text = nullptr;
    std::unique_ptr<ZOVPrtThreadAnalysisEntry> entry = NewEntry(bag, text);
    entry->flag = iFlag;
    if (ZOVIPrtTechResToPropagateThread_var thread{iResult.get()}) {
      double values[13] = {};
      ZOVUnicodeString first, second;
      unsigned char flag = 0;
      int integer = 0;
      // Writes the type straight into the entry; of the thirteen values only the first, the
      // diameter, is used.
      thread->GetThreadValues(values, first, second, flag, integer, entry->type);
      entry->diameter = values[0];
      CreateTRTPTextRepAnalysis(iResult, &text);
      // With keep at 0 the drawing function removes the skin from the factory itself, so the skin
      // handle passed here receives nothing. build starts at 0 because the bag is filled only
      // while that flag is 0.
      unsigned char keep = 0;
      int build = 0;
      ZOVBody_var skin;
      CreateTRTPGeometryRepAnalysis(iResult, keep, &bag, build, skin);
    }
    oEntries->Append(entry.release());
  }
};

ZOVImplementClass(ZOVPrtThreadAnalysisInPartExt, BOAImplementation, ZOVIPrtThreadAnalysisInPart, "MechanicalPart");
ZOVImplementBOA(ZOVIPrtThreadAnalysisInPart, ZOVPrtThreadAnalysisInPartExt);
