/*
 * Gathers the operations that patterns share: ordering inputs, finding sketches and points,
 * carrying attributes to copies, setting defaults, summing inertia and choosing a boolean type.
 * The functions keep no state between calls; they query interfaces on the features they get, and a
 * missing interface usually ends the work or skips the feature. Point comparisons take their
 * tolerance from the factory found by GetGeometryFactory and the location from GetPositionPoint or
 * the grid. For the boolean type, ComputePolarity reads the level and goes either to the level-0
 * rule or to ComputePolarityOf, with 1 as the default and 3 for the opposite case. Several list
 * outputs are appended to, not cleared.
 */
#include "ZOVPrtPatternServices.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZOVPrtPatternNames.h"

#include "ZOVGeoFactory.h"
#include "ZOVRoxJournal.h"
#include "ZOVTopData.h"
#include "ZOVILudTransfo.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIPrtPatternable.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVIUdfFeatureInstancePrivate.h"
#include "ZOVMechModNames.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMirror.h"
#include "ZOVINewHole.h"
#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIRevol.h"
#include "ZOVI2DAxis.h"
#include "ZOVISketch.h"
#include "ZOVISketchPositioning.h"
#include "ZOVSketcherNames.h"
#include "ZOVISweep.h"
#include "ZOVILudLoft.h"
#include "ZOVILudPointsRepetition.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVMmrApplicativeAttributes.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIThread.h"
#include "ZOVIPrtThread.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVILudDirection.h"
#include "ZOVIMf3DAxisSystem.h"
#include "ZOVIPrtPattern.h"
#include "ZOVICircPatt.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIRectPatt.h"
#include "ZOVIShape.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVMmiUdfServices.h"
#include "ZOVIUserPatt.h"
#include "ZOVIVogParm.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtPatternNames.h"
#include "ZOVPrtSwitches.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVISketch.h"
#include "ZOVPrtElementGeometry.h"
#include "ZOVToleranceServices.h"
#include "ZOVTopology.h"

ZOVGeoFactory* ZOVPrtPatternServices::GetGeometryFactory(const ZOVISpecObject_var& iFeature) {
  // The feature container, its geometric container, the factory.
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  // Every link of the chain is tested or queried again, so a feature without such a container
  // gives a null factory.
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  ZOVIGeomContainer_var geometry(geometric.get());
  ZOVGeoFactory_var factory(geometry.get());
  return factory.get();
}

// Answers 1 when all features agree with the first one on being a volume, and 0 for an empty list.
// A volume followed by a surface gives 0, while a single shape gives 1. Only the first feature is
// also asked whether it is a shape.
unsigned char ZOVPrtPatternServices::IsNotAMixedYubList(const ZOVListValZOVISpecObject_var& iFeatures) {
  if (!iFeatures.Size()) return 0;
  ZOVIMf3DBehavior_var first(iFeatures[1].get());
  ZOVIMf3DBehavior2_var firstVolume(iFeatures[1].get());
  if (!first || !firstVolume || FAILED(first->IsAShape())) return 0;
  const bool volume = SUCCEEDED(firstVolume->IsAVolume());
  for (int k = 2; k <= iFeatures.Size(); ++k) {
    ZOVIMf3DBehavior2_var other(iFeatures[k].get());
    if (!other || SUCCEEDED(other->IsAVolume()) != volume) return 0;
  }
  return 1;
}

ZOVBody_var ZOVPrtPatternServices::GetContextualBodyforPattList(ZOVSoftwareConfiguration* iConfiguration,
                                                                ZOVGeoFactory_var& iFactory, ZOVBody_var& iFirst,
                                                                ZOVBody_var& iSecond, ZOVDynBooleanType& iType,
                                                                ZOVBody_var& iReference,
                                                                ZOVRoxJournalList* iReportJournal, ZOVTopData* iTopData) {
  ZOVBody_var result;
  // Declared before the data that points to it, so the journal is destroyed after that data.
  std::unique_ptr<ZOVRoxJournalList> ownJournal;
  std::unique_ptr<ZOVTopData> ownData;
  ZOVTopData* data = iTopData;
  // The caller's data comes first; temporary data with its own journal is made only when there is
  // none and a configuration is given.
  if (!data && iConfiguration) {
    ownJournal.reset(new ZOVRoxJournalList(iConfiguration));
    ownData.reset(new ZOVTopData(iConfiguration, ownJournal.get()));
    data = ownData.get();
  }
  ZOVRoxJournalList* journal = data ? data->GetJournal() : nullptr;
  std::unique_ptr<ZOVDynBoolean> boolean(
      ZOVCreateDynBoolean(iFactory.get(), data, iType, iFirst.get(), iSecond.get()));
  if (boolean) {
    ZOVTry {
      boolean->Run();
      result = boolean->GetResult();
    }
    ZOVCatch(ZOVError, error) {
      // An error ends as a null body, which the test below returns at once without reporting.
      error->Flush();
      result = nullptr;
    }
    ZOVEndTry;
  }
  // Reporting needs a result, a reference body and a journal to write to, and boolean type 2
  // reports nothing.
  if (!result || !iReference || !iReportJournal || iType == 2) return result;
  // The faces that come from the reference body, as created from their ancestors.
  for (int k = 1, n = result->GetNbCells(2); k <= n; ++k) {
    ZOVCell* face = result->GetCell(2, k);
    ZOVListPtrZOVGeometry firsts;
    if (journal) journal->FindFirsts(face, firsts);
    // Only the first ancestor found in the operation's journal decides whether the face comes from
    // the reference body. A face without an ancestor is passed over.
    ZOVCell* candidate = firsts.Size() ? dynamic_cast<ZOVCell*>(firsts[1]) : nullptr;
    if (!candidate || !iReference->ContainsCell(candidate)) continue;
    ZOVListPtrZOVGeometry lasts;
    lasts.Append(face);
    iReportJournal->Report(ZOVRoxCreation, firsts, lasts);
  }
  return result;
}

// Removes nulls and repeats, then groups the features by father and orders each group by position
// under that father. For the input B2, A1, B1, X, where X has no father, B ranks before A because
// it appears first, and the output gains X, B1, B2, A1.
HRESULT ZOVPrtPatternServices::ManageListInput(const ZOVListValZOVISpecObject_var& iInput,
                                               ZOVListValZOVISpecObject_var& ioOutput) {
  struct Placed {
    ZOVISpecObject_var feature;
    int father;    // -1 without father, else the rank of the father's first appearance
    int position;  // among the father's children
    int input;     // rank in the input
  };
  std::vector<Placed> placed;
  std::vector<ZOVISpecObject*> fathers;
  for (int i = 1; i <= iInput.Size(); ++i) {
    const ZOVISpecObject_var& f = iInput[i];
    if (!f) continue;
    bool seen = false;
    // Identity of the object decides, so the first appearance is the one kept.
    for (const Placed& p : placed) seen = seen || p.feature.get() == f.get();
    if (seen) continue;
    ZOVISpecObject_var father = f->GetFather();
    ZOVIDescendants_var children(father.get());
    Placed p{f, -1, 0, i};
    if (father && children) {
      auto it = std::find(fathers.begin(), fathers.end(), father.get());
      // The rank is taken before the father is added: for a new father the search ends at the end
      // of the vector, whose offset is exactly the rank it will get.
      p.father = (int)(it - fathers.begin());
      if (it == fathers.end()) fathers.push_back(father.get());
      p.position = children->GetPosition(f.get());
    }
    placed.push_back(p);
  }
  // Fathers compare by first appearance, not by address, which keeps the order the same from run
  // to run. The rank -1 puts fatherless features in front.
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.father != b.father) return a.father < b.father;
    if (a.position != b.position) return a.position < b.position;
    return a.input < b.input;
  });
  for (const Placed& p : placed) ioOutput.Append(p.feature);
  // The callers take the output only.
  return E_FAIL;
}

namespace {
// The positioning of the feature's first sketch, through its 2D axis; null without one.
ZOVISketchPositioning_var FirstSketchPositioning(ZOVIPrtPatternObj_var& iPattern, const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVISpecObject_var sketches;
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  if (!properties) return ZOVISketchPositioning_var();
  iPattern->GetSketchesOfFeature(ZOVISpecObject_var(properties.get()), sketches);
  // The search stops at the first real sketch, even if that sketch gives no axis.
  for (const ZOVISpecObject_var& s : sketches) {
    ZOVISketch_var sketch(s.get());
    if (!sketch) continue;
    ZOVI2DAxis_var axis;
    sketch->Get2DAxis(axis);
    return ZOVISketchPositioning_var(axis.get());
  }
  return ZOVISketchPositioning_var();
}
}  // namespace

// Copies the sketch supports of each item to the clone of the same rank, starting from the second
// pair. Lists of different sizes return E_FAIL before anything is changed, and so does a list with
// fewer than two items.
long ZOVPrtPatternServices::ManageSketchSupportFromItemToClone(ZOVIPrtPatternObj_var& iPattern,
                                                               ZOVListValZOVISpecObject_var& iItems,
                                                               ZOVListValZOVISpecObject_var*& ioClones) {
  long answer = E_FAIL;
  const int m = ioClones ? ioClones->Size() : 0;
  const int n = iItems.Size();
  for (int k = 2; k <= n; ++k) {
    if (m != n) return answer;
    if (!iPattern) continue;
    ZOVListValZOVISpecObject_var supports;
    int mode = 0;
    ZOVISketchPositioning_var item = FirstSketchPositioning(iPattern, iItems[k]);
    // Supports are read only from a sketch positioned on supports; another positioning type leaves
    // the list empty.
    if (item && SUCCEEDED(item->GetPositioningType(mode)) && mode == ZOVSkmPositionedOnSupports) {
      item->GetPositioningSupports(supports);
      if (supports.Size()) answer = 0;
    }
    ZOVISketchPositioning_var clone = FirstSketchPositioning(iPattern, (*ioClones)[k]);
    mode = 0;
    // A clone is written to only after some item has given supports, and only if its own sketch is
    // positioned on supports.
    if (clone && !FAILED(answer) && SUCCEEDED(clone->GetPositioningType(mode)) && mode == ZOVSkmPositionedOnSupports) {
      clone->SetPositioningSupports(supports);
      answer = 0;
    }
  }
  return answer;
}

void ZOVPrtPatternServices::GetSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches) {
  // Repeats are looked for only behind this rank, so what the caller had in the list neither
  // blocks a sketch nor is changed.
  const int before = ioSketches.Size();
  // Filters out whatever is not a sketch, so that the sections and profile elements below can be
  // passed without a test. Sections S1, S1, S2 add S1 and S2.
  auto add = [&](const ZOVISpecObject_var& iSketch) {
    if (!iSketch || !ZOVISketch_var(iSketch.get())) return;
    for (int k = before + 1; k <= ioSketches.Size(); ++k)
      if (ioSketches[k]->IsEqual(iSketch.get())) return;
    ioSketches.Append(iSketch);
  };
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  ZOVListValZOVIMmiMechanicalFeature_var favourites;
  // The feature's favourite sketches come first and in its own order; callers that take only the
  // first sketch depend on that.
  if (properties && SUCCEEDED(properties->GiveMeYourFavoriteSketches(favourites)))
    for (const ZOVIMmiMechanicalFeature_var& s : favourites) {
      ZOVISpecObject_var sketch(s.get());
      if (sketch) ioSketches.Append(sketch);
    }
  // A loft's sections that are sketches.
  if (ZOVILudLoft_var loft = ZOVILudLoft_var(iFeature.get())) {
    ZOVListValZOVISpecObject_var sections;
    loft->GetSections(sections);
    for (const ZOVISpecObject_var& section : sections) add(section);
  }
  // The sketch of a prism's, revolution's or sweep's profile, the support of a profile edge.
  ZOVISpecObject_var profile;
  if (ZOVIPrism_var prism = ZOVIPrism_var(iFeature.get())) profile = prism->GetProfile();
  else if (ZOVIRevol_var revol = ZOVIRevol_var(iFeature.get())) profile = revol->GetProfile();
  else if (ZOVISweep_var sweep = ZOVISweep_var(iFeature.get())) profile = sweep->GetProfile();
  ZOVIPrtProfile_var elements(profile.get());
  ZOVISpecObject_var first;
  // The profile is consulted only when this call has found at most one sketch so far, and only its
  // first element is looked at.
  if (elements && elements->GetNbElements() >= 1 && ioSketches.Size() - before <= 1 &&
      SUCCEEDED(elements->GetElement(1, first)) && first) {
    ZOVIMfBRepFeature_var edge(ZOVIMfWireRedge_var(first.get()) ? first.get() : nullptr);
    // An edge is not a sketch itself; the feature it selects from takes its place, and is added if
    // it is a sketch.
    if (edge) first = edge->GetSelectingFeature();
    add(first);
  }
}

namespace {

// The faces of a feature's result-out, as decoded accesses in the result's order.
ZOVListValZOVBaseUnknown_var ResultFaces(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVBaseUnknown_var faces;
  ZOVISpecObject_var out = ZOVMfProceduralServices::GetFeatResultOut(iFeature.get(), 0);
  if (ZOVIMfGeometryAccess_var geometry = ZOVIMfGeometryAccess_var(out.get())) geometry->GetBReps(3, faces);
  return faces;
}

// The rank (from 0) of the first source face that is the access's cell, or -1.
int LocateFace(const ZOVListValZOVBaseUnknown_var& iSources, const ZOVIBRepAccess_var& iFace) {
  if (!iFace) return -1;
  for (int k = 1; k <= iSources.Size(); ++k) {
    ZOVIBRepAccess_var source(iSources[k].get());
    // Both the owning feature and the cell name have to agree, since the name alone is compared as
    // text. The list counts from 1, whereas the returned rank indexes a vector from 0.
    if (source && source->GetFeature() && iFace->GetFeature() && source->GetFeature()->IsEqual(iFace->GetFeature().get()) &&
        source->GetCellName().str() == iFace->GetCellName().str())
      return k - 1;
  }
  return -1;
}

}  // namespace

// Carries the attributes of the item's faces to the pattern's faces that descend from them. It
// applies only when the innermost patterned feature is a user feature and the pattern has context
// 0, no design intent and no list; other cases are refused with E_INVALIDARG before any face is
// read.
HRESULT ZOVPrtPatternServices::ReportAttributeOnPatternFace(const ZOVISpecObject_var& iItem,
                                                            const ZOVISpecObject_var& iPattern) {
  if (!iItem || !iPattern) return E_INVALIDARG;
  ZOVISpecObject_var root = iItem;
  // Follows pattern into pattern down to the first feature that patterns nothing; the guard stops
  // the descent after 64 levels.
  for (int guard = 0; guard < 64; ++guard) {
    ZOVIPrtPattern_var inner(root.get());
    ZOVISpecObject_var next = inner ? inner->GetItem() : ZOVISpecObject_var();
    if (!next) break;
    root = next;
  }
  if (!ZOVMmiUdfServices::IsAUserFeature(root.get()) || ZOVPrtSwitch(ZOVSwitch_prt_report_attribute_pattern)) return E_INVALIDARG;
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern || pattern->GetContext() != 0 || pattern->GetIfDesignIntent() != 0 || pattern->GetIfPatternOfList())
    return E_INVALIDARG;
  // A user feature stands for the feature whose shape it contributes, when it gives one.
  int fromShape = 0;
  if (ZOVMmiUdfServices::IsAUserFeature(root.get()))
    if (ZOVIPrtPatternable_var patternable = ZOVIPrtPatternable_var(root.get())) {
      ZOVISpecObject* shape = nullptr;
      if (SUCCEEDED(patternable->GetShapeToPattern(&shape)) && shape) {
        root = ZOVISpecObject_var(shape);
        fromShape = 1;
      }
    }
  // Taken from the item and not from the root, so for a pattern of a pattern the source faces are
  // those of the inner pattern.
  const ZOVListValZOVBaseUnknown_var sources = ResultFaces(iItem);
  std::vector<ZOVListValZOVUnicodeString> sourceNames;
  std::vector<ZOVListValZOVBaseUnknown_var> sourceValues;
  if (FAILED(ZOVMmrApplicativeAttributes::GetAttributesOnFaces(sources, sourceNames, sourceValues))) return E_FAIL;
  ZOVListValZOVBaseUnknown_var destinations;
  std::vector<ZOVListValZOVUnicodeString> names;
  std::vector<ZOVListValZOVBaseUnknown_var> values;
  for (const ZOVBaseUnknown_var& face : ResultFaces(iPattern)) {
    ZOVIBRepAccess_var d(face.get());
    ZOVListValZOVBaseUnknown_var ancestors;
    if (d) d->GetRelatedAccesses(root, 1, ancestors);
    int located = -1;
    for (const ZOVBaseUnknown_var& ancestor : ancestors) {
      ZOVIBRepAccess_var a(ancestor.get());
      ZOVListValZOVBaseUnknown_var onItem;
      // An ancestor on the contributed shape has to be traced once more to the item before it can
      // be compared with the source faces; the first related access is used.
      if (fromShape && a) a->GetRelatedAccesses(iItem, 1, onItem);
      const int k = LocateFace(sources, fromShape ? ZOVIBRepAccess_var(onItem.Size() ? onItem[1].get() : nullptr) : a);
      // When several ancestors match source faces, the last match wins.
      if (k >= 0) located = k;
    }
    // A face that comes from no source face keeps the attributes it has.
    if (located < 0) continue;
    // Faces, names and values grow together, one entry each for every located face, because they
    // are paired by rank when set.
    destinations.Append(face);
    names.push_back(sourceNames[located]);
    values.emplace_back();
    // A value that is not a parameter becomes a null entry instead of being dropped, so the values
    // keep the ranks of their names.
    for (const ZOVBaseUnknown_var& value : sourceValues[located])
      values.back().Append(ZOVIVogParm_var(value.get()) ? value : ZOVBaseUnknown_var());
  }
  ZOVRawCollint options;
  ZOVMmrApplicativeAttributes::SetAttributesOnFaces(destinations, names, values, options);
  return E_FAIL;
}

namespace {

// The part default under the name, when it is not 0, valuates the parameter.
void ValuateDefault(const ZOVIShape_var& iShape, const std::string& iName, bool iInteger, const ZOVBaseUnknown_var& iParm) {
  double value = 0;
  // Integer and real defaults are read by different calls, then share one path as a double. A
  // count that is not found stays 0 and so changes nothing.
  if (iInteger) {
    int count = 0;
    iShape->GetIntegerAttribute(iName.c_str(), count);
    value = count;
  } else {
    iShape->GetDoubleAttribute(iName.c_str(), value);
  }
  if (value == 0) return;
  // A null parameter, as HeldParm may return, ends here without effect.
  if (ZOVIParmAsStored_var stored = ZOVIParmAsStored_var(iParm.get())) stored->ValuateStored(value);
}

// A part-level default's name: a pattern prefix, "_" and a parameter suffix.
std::string DefaultName(const char* iPrefix, const char* iSuffix) { return std::string(iPrefix) + "_" + iSuffix; }

ZOVBaseUnknown_var HeldParm(const ZOVISpecAttrAccess_var& iAccess, ZOVISpecAttrKey* iKey) {
  // Having the attribute is not enough; it must also hold a value before the parameter can be
  // read.
  if (!iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return ZOVBaseUnknown_var();
  return ZOVBaseUnknown_var(iAccess->GetSpecObject(iKey, 0).get());
}

}  // namespace

// Applies the part-level defaults to the parameters of a new or existing pattern, with a set of
// names for each kind of pattern. A default overwrites the parameter's value when it is not 0, so
// calling this later replaces values already entered.
void ZOVPrtPatternServices::SetDefaultPatternValue(const ZOVISpecObject_var& iPattern) {
  ZOVIShape_var shape(iPattern.get());
  ZOVISpecAttrAccess_var access(iPattern.get());
  if (!shape || !access) return;
  if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(iPattern.get())) {
    ValuateDefault(shape, DefaultName(StrRectPatt, StrNb1), true, HeldParm(access, ZOVKeySetPym::GetKeyRectPatternNb1()));
    ValuateDefault(shape, DefaultName(StrRectPatt, StrNb2), true, HeldParm(access, ZOVKeySetPym::GetKeyRectPatternNb2()));
    ValuateDefault(shape, DefaultName(StrRectPatt, StrStep1), false, HeldParm(access, ZOVKeySetPym::GetKeyRectPatternStep1()));
    ValuateDefault(shape, DefaultName(StrRectPatt, StrStep2), false, HeldParm(access, ZOVKeySetPym::GetKeyRectPatternStep2()));
    const int level = ZOVMfAlgoConfigServices::GetLevel(iPattern.get(), NewPolarity1);
    // Tests that the attribute is present on this pattern, whether or not it has a value.
    auto exists = [&](const char* iName) {
      ZOVISpecAttrKey* key = access->GetAttrKey(iName);
      return key && access->HasAttribute(key);
    };
    const bool lengths = exists(StrDir1Length1) && exists(StrDir2Length2);
    // From level 130 the length defaults always apply. From 112 to 129 they need both length
    // attributes, so at level 120 a pattern that has only one of them keeps its lengths unchanged.
    if (level >= 130 || (level >= 112 && lengths)) {
      ZOVISpecObject_var length1, length2;
      rect->GetLength1Parm(length1);
      rect->GetLength2Parm(length2);
      ValuateDefault(shape, DefaultName(StrRectPatt, StrLength1), false, ZOVBaseUnknown_var(length1.get()));
      ValuateDefault(shape, DefaultName(StrRectPatt, StrLength2), false, ZOVBaseUnknown_var(length2.get()));
    }
  } else if (ZOVICircPatt_var(iPattern.get())) {
    ValuateDefault(shape, DefaultName(StrCircPatt, StrNbr), true, HeldParm(access, ZOVKeySetPym::GetKeyCircPatternRadialNumber()));
    ValuateDefault(shape, DefaultName(StrCircPatt, StrNba), true, HeldParm(access, ZOVKeySetPym::GetKeyCircPatternAngularNumber()));
    ValuateDefault(shape, DefaultName(StrCircPatt, StrStepr), false, HeldParm(access, ZOVKeySetPym::GetKeyCircPatternRadialStep()));
    ValuateDefault(shape, DefaultName(StrCircPatt, StrStepa), false, HeldParm(access, ZOVKeySetPym::GetKeyCircPatternAngularStep()));
  } else if (ZOVIUserPatt_var(iPattern.get())) {
    ValuateDefault(shape, DefaultName(StrUserPatt, StrNbCopy), true, HeldParm(access, ZOVKeySetPym::GetKeyUserPatternNbCopy()));
  }
}

// With iSet, lists the item and its separate sketches on the pattern and recreates the generating
// tool; without it, takes them off the list and removes the tool. The pattern needs an item and
// its interfaces, else the answer is E_FAIL and nothing is changed.
HRESULT ZOVPrtPatternServices::SetOrUnSetGenerToolOnTheFly(const ZOVISpecObject_var& iPattern, unsigned char iSet) {
  if (!iPattern) return E_FAIL;
  ZOVIPrtPatternObj_var object(iPattern.get());
  ZOVIPattern_var query(iPattern.get());
  ZOVISpecAttrAccess_var access(query ? query.get() : nullptr);
  ZOVISpecObject_var item;
  ZOVListValZOVISpecObject_var listed;
  HRESULT rc = E_FAIL;
  if (object) {
    object->GetItemAttribute(item);
    rc = object->GetListSpec(listed);
  }
  if (!object || !item || !query || !access) return E_FAIL;
  ZOVListValZOVISpecObject_var sketches;
  rc = object->GetSketchesOfFeature(item, sketches);
  // User patterns keep this list under a different attribute name.
  ZOVISpecAttrKey* key = access->GetAttrKey(ZOVIUserPatt_var(iPattern.get()) ? StrLstSpecItem : StrLstSpec);
  if (!key) return rc;
  // True for a sketch whose father is not the item. A sketch directly under the item is left off
  // the list.
  auto outside = [&](const ZOVISpecObject_var& s) {
    ZOVISpecObject_var father = s && ZOVISketch_var(s.get()) ? s->GetFather() : ZOVISpecObject_var();
    return s && ZOVISketch_var(s.get()) && !(father && father->IsEqual(item.get()));
  };
  if (!iSet) {
    // An empty list means there is nothing to undo, so the tool is not touched.
    if (!listed.Size()) return rc;
    // Rerouting is allowed before the list is changed, and the tool itself is dealt with only
    // after the list is complete. The setting branch keeps the same order.
    object->AllowGenerToolReroute();
    access->RemoveValue(key, item.get());
    for (const ZOVISpecObject_var& s : sketches)
      if (outside(s)) rc = access->RemoveValue(key, s.get());
    return query->RemoveGenerToolAttr();
  }
  object->AllowGenerToolReroute();
  access->SetSpecObject(key, item.get(), 0);
  for (const ZOVISpecObject_var& s : sketches)
    if (outside(s)) rc = access->SetSpecObject(key, s.get(), 0);
  return query->RecreateGenerToolAttr();
}

void ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(const ZOVISpecObject_var& iPattern,
                                                           ZOVListValZOVISpecObject_var& ioFeatures) {
  ZOVISpecObject_var body = iPattern ? iPattern->GetFather() : ZOVISpecObject_var();
  ZOVIDescendants_var children(body.get());
  if (!children) return;
  // Positions count from 1, so a pattern in fourth place yields children 1 to 3 of its father,
  // whatever their type.
  const int position = children->GetPosition(iPattern.get());
  for (int i = 1; i < position; ++i)
    if (ZOVISpecObject_var child = children->GetChildAt(i)) ioFeatures.Append(child);
}

// Gives the features ahead of a pattern of the current solid that can matter for its inertia.
// Other patterns return 0 with nothing appended, which is not a failure.
long ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(const ZOVIPrtPattern_var& iPattern,
                                                           ZOVListValZOVISpecObject_var& ioOutput) {
  if (!iPattern) return E_FAIL;
  unsigned char current = 0;
  iPattern->GetIfPatternOfCurrentSolid(current);
  if (!current) return 0;
  ZOVIMmiMechanicalFeature_var mechanical(iPattern.get());
  ZOVISpecObject_var body = mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
  ZOVIDescendants_var children(body.get());
  if (!children) return 0;
  const int p = children->GetPosition(ZOVISpecObject_var(iPattern.get()).get());
  ZOVListValZOVISpecObject_var all;
  children->GetDirectChildren(nullptr, all);
  // Keeps only the features placed ahead of the pattern under the same body, which also leaves out
  // the pattern itself.
  auto before = [&](const ZOVISpecObject_var& f) { return children->GetPosition(f.get()) < p; };
  // Four passes order the output by kind: threaded holes, threads, patterns, mirrors. Within a
  // kind the order of the body remains, and a feature that answers to two kinds is appended twice.
  for (const ZOVISpecObject_var& f : all)
    if (before(f) && IsThreadedHole(f.get())) ioOutput.Append(f);
  for (const ZOVISpecObject_var& f : all)
    if (before(f) && ZOVIThread_var(f.get())) ioOutput.Append(f);
  for (const ZOVISpecObject_var& f : all)
    if (before(f) && ZOVIPattern_var(f.get())) ioOutput.Append(f);
  for (const ZOVISpecObject_var& f : all)
    if (before(f) && ZOVIMirror_var(f.get())) ioOutput.Append(f);
  return 0;
}

double ZOVPrtPatternServices::GetInertiaContribution(ZOVBaseUnknown* iItem) {
  double value = 0.0;
  // A feature without the interface counts as 0, so sums can include it without a test.
  if (ZOVIInertiaFtrContribution_var contribution = ZOVIInertiaFtrContribution_var(iItem)) contribution->GetContribution(&value);
  return value;
}

int ZOVPrtPatternServices::IsThreadedHole(ZOVBaseUnknown* iItem) {
  ZOVINewHole_var hole(iItem);
  int threaded = 0;
  // All three conditions are needed: a hole, a readable thread type and a non-zero one.
  return hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded ? 1 : 0;
}

// Adds up the contributions by kind. With iThreadedOnly, plain holes, patterns and mirrors are
// left out. For a plain hole of 2, a threaded hole of 3, a thread of 1 and a pattern of 4, the sum
// is 10 without it and 4 with it.
double ZOVPrtPatternServices::SumInertiaContributions(const ZOVListValZOVISpecObject_var& iFeatures, int iThreadedOnly) {
  double holes = 0.0, threads = 0.0, patterns = 0.0, mirrors = 0.0;
  for (const ZOVISpecObject_var& f : iFeatures) {
    if (!f) continue;
    const bool hole = iThreadedOnly ? IsThreadedHole(f.get()) != 0 : ZOVINewHole_var(f.get()) != NULL_var;
    if (hole) holes += GetInertiaContribution(f.get());
    if (ZOVIThread_var(f.get())) threads += GetInertiaContribution(f.get());
    if (iThreadedOnly) continue;
    if (ZOVIPattern_var(f.get())) patterns += GetInertiaContribution(f.get());
    if (ZOVIMirror_var(f.get())) mirrors += GetInertiaContribution(f.get());
  }
  return threads + holes + patterns + mirrors;
}

// Sums what the generating tool contains, counting only threaded holes and threads. Without a
// valued tool the answer is E_FAIL and oValue keeps its content.
HRESULT ZOVPrtPatternServices::SumInertiaOfGenerTool(const ZOVISpecObject_var& iFeature, double& oValue) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
  ZOVISpecObject_var tool = access->GetSpecObject(key);
  if (!tool) return E_FAIL;
  ZOVListValZOVISpecObject_var inside;
  // Takes the children at all depths, unlike the body scans above, which stay with direct
  // children.
  if (ZOVIDescendants_var children = ZOVIDescendants_var(tool.get())) children->GetAllChildren(nullptr, inside);
  oValue = SumInertiaContributions(inside, 1);
  return S_OK;
}

// Finds the location of a point, vertex, point reference or axis system, trying them in that
// order. False means that no position could be read, and the caller should then not use the point.
bool ZOVPrtPatternServices::GetPositionPoint(ZOVBaseUnknown* iPosition, ZOVMathPoint& oPoint) {
  if (!iPosition) return false;
  if (ZOVPoint* point = dynamic_cast<ZOVPoint*>(iPosition)) {
    oPoint = point->GetMathPoint();
    return true;
  }
  if (ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(iPosition)) {
    // A vertex without a geometric point counts as located at the origin and still answers true.
    oPoint = vertex->GetPoint() ? vertex->GetMathPoint() : ZOVMathPoint(0, 0, 0);
    return true;
  }
  ZOVILudDirection_var reference(iPosition);
  // Kind 0 is the one IsPointElement accepts as a point. Other kinds go on to the axis system
  // test.
  if (reference && reference->GetReferenceKind() == 0) return SUCCEEDED(reference->GetOrigin(oPoint));
  ZOVIMf3DAxisSystem_var axes(iPosition);
  ZOVMathVector x, y, z;
  return axes && SUCCEEDED(axes->GetAxes(oPoint, x, y, z));
}

int ZOVPrtPatternServices::IsPointElement(ZOVBaseUnknown* iElement) {
  if (dynamic_cast<ZOVPoint*>(iElement)) return 1;
  ZOVILudDirection_var reference(iElement);
  return reference && reference->GetReferenceKind() == 0 ? 1 : 0;
}

int ZOVPrtPatternServices::IsPointsRepetitionRoad(ZOVBaseUnknown* iElement) {
  // With the switch off, a repetition is not recognized, and Compute3DUserPatternEltsFromList then
  // reads it for vertices like other elements.
  return ZOVILudPointsRepetition_var(iElement) && ZOVPrtSwitch(ZOVSwitch_prt_userpatt_axisrepeat) ? 1 : 0;
}

int ZOVPrtPatternServices::IsAxisSystemElement(ZOVBaseUnknown* iElement) {
  ZOVIMf3DAxisSystem_var axes(iElement);
  ZOVMathPoint origin;
  ZOVMathVector x, y, z;
  // Having the interface is not sufficient; the axes must also be readable.
  return axes && SUCCEEDED(axes->GetAxes(origin, x, y, z)) ? 1 : 0;
}

// Prefers vertices given directly by the element, and goes through its first body only when there
// are none. The answer is S_OK even if nothing is found, so callers have to look at the list.
HRESULT ZOVPrtPatternServices::GetListOfVerticesFromSpecBody(const ZOVISpecObject_var& iElement,
                                                             ZOVListValZOVBaseUnknown_var& ioOut) {
  if (!iElement) return E_FAIL;
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> selected(ZOVPrtListElementGeometries(iElement.get(), "ZOVVertex"));
  if (selected->Size()) {
    for (const ZOVBaseUnknown_var& v : *selected) ioOut.Append(v);
    return S_OK;
  }
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(ZOVPrtListElementGeometries(iElement.get(), "ZOVBody"));
  ZOVBody* body = bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
  if (!body) return S_OK;
  // Visits the cells of every domain and keeps the vertices, without looking for repeats.
  for (int d = 1; d <= body->GetNbDomains(); ++d) {
    ZOVDomain* domain = body->GetDomain(d);
    for (int c = 1; domain && c <= domain->GetNbCells(); ++c)
      if (ZOVVertex* vertex = dynamic_cast<ZOVVertex*>(domain->GetCell(c))) ioOut.Append(ZOVBaseUnknown_var(vertex));
  }
  return S_OK;
}

HRESULT ZOVPrtPatternServices::GetPoints(const ZOVISpecObject_var& iPattern, const ZOVISpecObject_var& iElement,
                                         ZOVListValZOVBaseUnknown_var& ioOut) {
  if (!iPattern || !iElement) return E_FAIL;
  ZOVListValZOVBaseUnknown_var vertices;
  // An error is flushed and the work goes on with the vertices collected up to then.
  ZOVTry { GetListOfVerticesFromSpecBody(iElement, vertices); }
  ZOVCatch(ZOVError, error) { error->Flush(); }
  ZOVEndTry;
  ZOVISketch_var sketch(iElement.get());
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  // Without a sketch and its axis there is no plane to project on, so all the vertices are kept,
  // including one at the anchor.
  if (!sketch || FAILED(sketch->GetAbsoluteAxis(origin, h, v))) {
    for (const ZOVBaseUnknown_var& vertex : vertices) ioOut.Append(vertex);
    return S_OK;
  }
  const double t = ZOVToleranceServices(GetGeometryFactory(iPattern)).GetToleranceForLengthes(2);
  ZOVIPrtPattern_var pattern(iPattern.get());
  const ZOVMathPoint a = pattern ? pattern->GetAnchorPoint() : ZOVMathPoint(0, 0, 0);
  const ZOVMathVector hv(h), vv(v);
  for (const ZOVBaseUnknown_var& vertex : vertices) {
    ZOVMathPoint p;
    GetPositionPoint(vertex.get(), p);
    const ZOVMathVector d = p - a;
    // Projects the offset from the anchor onto the sketch's two axes, so distance along the normal
    // does not count. With X and Y axes and the anchor at the origin, a vertex at (0,0,5) projects
    // to null and is dropped, while (3,0,5) gives (3,0,0) and stays.
    const ZOVMathVector q = (hv * d) * hv + (vv * d) * vv;
    if (std::fabs(q.GetX()) > t || std::fabs(q.GetY()) > t || std::fabs(q.GetZ()) > t) ioOut.Append(vertex);
  }
  return S_OK;
}

// Turns the positioning elements into a list of positions and takes out the one at the anchor.
// oAnchorIndex is a rank from 1 among the candidates, not in the output: for P1, P2 at the anchor
// and P3, it becomes 2 and the output gains P1 and P3. It is left unset when no candidate lies
// there, and the last one wins when several do.
HRESULT ZOVPrtPatternServices::Compute3DUserPatternEltsFromList(const ZOVIUserPatt_var& iPattern,
                                                                const ZOVListValZOVISpecObject_var& iElements,
                                                                ZOVListValZOVBaseUnknown_var& ioOut, int& oAnchorIndex) {
  if (!iPattern) return E_FAIL;
  ZOVListValZOVBaseUnknown_var candidates;
  for (const ZOVISpecObject_var& e : iElements) {
    if (!e) continue;
    if (IsPointElement(e.get()) || IsAxisSystemElement(e.get())) {
      candidates.Append(ZOVBaseUnknown_var(e.get()));
    } else if (IsPointsRepetitionRoad(e.get())) {
      // The repetition's generated points: kind 0 by selector 4, kind 1 by selector 1.
      ZOVILudPointsRepetition_var repetition(e.get());
      int kind = -1;
      ZOVListValZOVISpecObject_var generated;
      if (SUCCEEDED(repetition->GetRepetitionKind(kind)) && (kind == 0 || kind == 1))
        repetition->GetGeneratedFeatures(kind == 0 ? 4 : 1, generated);
      for (const ZOVISpecObject_var& g : generated) candidates.Append(ZOVBaseUnknown_var(g.get()));
    } else {
      GetListOfVerticesFromSpecBody(e, candidates);
    }
  }
  const double t = ZOVToleranceServices(GetGeometryFactory(ZOVISpecObject_var(iPattern.get()))).GetToleranceForLengthes(2);
  const ZOVMathPoint a = iPattern->GetAnchorPoint();
  const bool anchorElement = iPattern->GetAnchorPointElement() != nullptr;
  for (int k = 1; k <= candidates.Size(); ++k) {
    ZOVBaseUnknown* c = candidates[k].get();
    if (!c) continue;
    ZOVMathPoint p(0, 0, 0);
    // A position that cannot be read counts as the origin, and the candidate is kept by the test
    // below.
    if (!GetPositionPoint(c, p)) p = ZOVMathPoint(0, 0, 0);
    // An axis system stays a position when an anchor element designates the anchor.
    const bool forced = IsAxisSystemElement(c) && anchorElement;
    // Compared exactly, without tolerance. A candidate at the origin is never taken for the
    // anchor, even when the anchor is there too.
    const bool origin = p.GetX() == 0 && p.GetY() == 0 && p.GetZ() == 0;
    const bool atAnchor = std::fabs(p.GetX() - a.GetX()) <= t && std::fabs(p.GetY() - a.GetY()) <= t &&
                          std::fabs(p.GetZ() - a.GetZ()) <= t && !forced && !origin;
    if (atAnchor)
      oAnchorIndex = k;
    else
      ioOut.Append(candidates[k]);
  }
  return S_OK;
}

unsigned char ZOVPrtPatternServices::IsThisUserPatternWith3DAxis(const ZOVIUserPatt_var& iPattern) {
  if (!iPattern) return 0;
  // The list returned here is owned and freed by this function.
  std::unique_ptr<ZOVListValZOVISpecObject_var> elements(iPattern->GetPositioningElements());
  for (const ZOVISpecObject_var& e : *elements)
    if (IsAxisSystemElement(e.get())) return 1;
  return 0;
}

namespace {

ZOVUnicodeString PolarityOf(const ZOVBaseUnknown_var& iFeature) {
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  // A feature without properties answers like one that declares no polarity. Where the difference
  // matters, HasProperties is asked first.
  return properties ? properties->GetPolarity() : ZOVUnicodeString(PrtNone);
}

bool HasProperties(const ZOVBaseUnknown_var& iFeature) { return !!ZOVIShapeFeatureProperties_var(iFeature.get()); }

ZOVISpecObject_var MechanicalFather(const ZOVBaseUnknown_var& iFeature) {
  ZOVIMechanicalFeature_var feature(iFeature.get());
  return feature ? feature->GetMechanicalFather() : ZOVISpecObject_var();
}

// The master of a slave geometry; null for another feature.
ZOVISpecObject_var MasterOf(const ZOVISpecObject_var& iFeature) {
  ZOVISlaveGeometry_var slave(iFeature.get());
  ZOVISpecObject_var master;
  if (!slave || !slave->IsSlave(master)) return ZOVISpecObject_var();
  // A slave whose master is unknown gives itself, so a non-null result still means that the
  // feature is a slave.
  return master ? master : iFeature;
}

// The level-0 rule: the item's polarity (a slave's holder's), swapped when its holder removes; a
// body by the operation that takes it in.
ZOVDynBooleanType OldPolarity(ZOVISpecObject_var iItem) {
  bool slave = false;
  if (ZOVISpecObject_var master = MasterOf(iItem)) {
    iItem = master;
    // Remembered because iItem now names the master, and the polarity of a slave is read from the
    // master's holder below.
    slave = true;
  }
  if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(iItem.get())) {
    // The father is used directly when it is a boolean operation; otherwise the operation is
    // looked up from the tool. A body that no operation takes in falls through to the general
    // rule.
    ZOVISpecObject_var father = iItem->GetFather();
    ZOVISpecObject_var operation =
        father && ZOVIPrtBooleanOperation_var(father.get()) ? father : GetBooleanOperationOfSolidTool(tool);
    if (operation) return HasProperties(operation) && PolarityOf(operation) == ZOVUnicodeString(PrtRemove) ? 3 : 1;
  }
  ZOVISpecObject_var holder = MechanicalFather(iItem);
  const ZOVBaseUnknown_var source = slave ? ZOVBaseUnknown_var(holder.get()) : ZOVBaseUnknown_var(iItem.get());
  ZOVDynBooleanType type = HasProperties(source) && PolarityOf(source) == ZOVUnicodeString(PrtRemove) ? 3 : 1;
  // A removing holder reverses the type: an adding item in it goes from 1 to 3, and a removing one
  // from 3 to 1. For a slave in a removing holder both steps read the same holder, so the type
  // ends at 1.
  if (HasProperties(holder) && PolarityOf(holder) == ZOVUnicodeString(PrtRemove)) type = type == 1 ? 3 : 1;
  return type;
}

// A patterned item that is itself a pattern, against its holder's polarity.
ZOVDynBooleanType InnerPolarity(const ZOVISpecObject_var& iInner, const ZOVUnicodeString& iHolder, int iLevel,
                                ZOVDynBooleanType iType) {
  if (!iInner) return iType;
  // An inner slave is judged by its master alone, ahead of the level rules.
  if (ZOVISpecObject_var master = MasterOf(iInner))
    return HasProperties(master) && PolarityOf(master) != iHolder ? 3 : iType;
  if (!HasProperties(iInner)) return iType;
  const ZOVUnicodeString inner = PolarityOf(iInner);
  // From level 112 an inner item without a declared polarity is no longer compared with the
  // holder. Below that level it is, and since it differs from add and remove it gives 3.
  if (inner != ZOVUnicodeString(PrtNone) || iLevel < 112) return inner != iHolder ? 3 : iType;
  return ZOVILudTransfo_var(iInner.get()) ? 1 : iType;
}

}  // namespace

// Sets the type to 1 first, so each path that reaches no decision leaves that value.
long ZOVPrtPatternServices::ComputePolarity(const ZOVIPrtPattern_var& iPattern, ZOVDynBooleanType& ioType) {
  ZOVSoftAssert(!!iPattern, "NULL POINTER ");
  ioType = 1;
  ZOVSoftAssert(iPattern && ZOVIMfProcReport_var(iPattern.get()), "NULL POINTER ");
  const int level = iPattern ? ZOVMfAlgoConfigServices::GetLevel(iPattern.get(), NewPolarity1) : 0;
  ZOVISpecObject_var item = iPattern ? iPattern->GetItem() : ZOVISpecObject_var();
  // The old rule needs both level 0 and the switch off. With the switch on, a level-0 pattern
  // follows the newer rule too.
  if (level == 0 && !ZOVPrtSwitch(ZOVSwitch_new_polarity_patt)) {
    if (item) ioType = OldPolarity(item);
    return 0;
  }
  unsigned char current = 0;
  // A null pattern raises the null-pointer error here.
  iPattern->GetIfPatternOfCurrentSolid(current);
  return ComputePolarityOf(item, level, current, ioType);
}

// Chooses between 1 and 3 by comparing the item's polarity with that of the feature holding it.
// Bodies are decided by the boolean operation that takes them in, and nested patterns by their own
// item. It returns 0 in every case; the result is in ioType.
long ZOVPrtPatternServices::ComputePolarityOf(const ZOVISpecObject_var& iItem, int iLevel, unsigned char iCurrent,
                                              ZOVDynBooleanType& ioType) {
  ioType = 1;
  if (!iItem) return 0;
  // Slaves always keep type 1, and user features do so when the pattern is one of the current
  // solid.
  if (MasterOf(iItem) || (ZOVMmiUdfServices::IsAUserFeature(iItem.get()) && iCurrent)) return 0;
  if (ZOVIMechanicalTool_var tool = ZOVIMechanicalTool_var(iItem.get())) {
    ZOVISpecObject_var operation = GetBooleanOperationOfSolidTool(tool);
    if (operation && operation->IsSubTypeOf(PrtRemove)) {
      ioType = 3;
    } else if (operation && HasProperties(iItem) && operation->IsSubTypeOf(PrtAssemble)) {
      ZOVISpecObject_var target = MechanicalFather(operation);
      if (HasProperties(target) && PolarityOf(target) != PolarityOf(iItem)) ioType = 3;
    }
    return 0;
  }
  if (!ZOVIMechanicalFeature_var(iItem.get())) return 0;
  ZOVISpecObject_var holder = MechanicalFather(iItem);
  // A user feature is only a wrapper here, so the feature above it acts as the holder. A single
  // level is climbed, and the wrapper stays the holder if nothing is above.
  if (ZOVMmiUdfServices::IsAUserFeature(holder.get()))
    if (ZOVISpecObject_var above = MechanicalFather(holder)) holder = above;
  if (!HasProperties(holder) || !HasProperties(iItem)) return 0;
  const ZOVUnicodeString holderPolarity = PolarityOf(holder), itemPolarity = PolarityOf(iItem);
  // A holder that neither adds nor removes gives nothing to compare with, so only a removing item
  // yields 3.
  if (holderPolarity != ZOVUnicodeString(PrtRemove) && holderPolarity != ZOVUnicodeString(PrtAdd)) {
    if (itemPolarity == ZOVUnicodeString(PrtRemove)) ioType = 3;
    return 0;
  }
  // Equal polarities give 1, even when both remove. From here on the two differ.
  if (itemPolarity == holderPolarity) return 0;
  if (ZOVIPrtPattern_var pattern = ZOVIPrtPattern_var(iItem.get())) {
    ioType = InnerPolarity(pattern->GetItem(), holderPolarity, iLevel, ioType);
    return 0;
  }
  // A surface transformation adds.
  if (itemPolarity == ZOVUnicodeString(PrtNone) && ZOVILudTransfo_var(iItem.get())) return 0;
  ZOVIShapeFeatureBody_var withBodies(iItem.get());
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodiesIn(withBodies ? withBodies->GetBodyIN(ZOVBody::ClassName()) : nullptr);
  // From level 10 to 99 and from 104, an item with no body entering it keeps type 1. At level 50
  // such an item gives 1; at level 102 the same item gives 3.
  const bool noBodyIn = ((iLevel >= 10 && iLevel <= 99) || iLevel >= 104) && (!bodiesIn || bodiesIn->Size() == 0);
  ioType = noBodyIn ? 1 : 3;
  return 0;
}

// Gets the body from the shape to pattern, or, for an object that is not patternable, from its
// components. oBody is written only on success, which is the answer 0.
long ZOVPrtPatternServices::GetBodyFromUDF(const ZOVBaseUnknown_var& iObject, ZOVBody_var& oBody) {
  if (!iObject) return E_INVALIDARG;
  long answer = E_FAIL;
  if (ZOVIPrtPatternable_var patternable = ZOVIPrtPatternable_var(iObject.get())) {
    ZOVISpecObject* shape = nullptr;
    patternable->GetShapeToPattern(&shape);
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies;
    if (shape) {
      ZOVTry { bodies.reset(shape->GetImplementationValue(ZOVBody::ClassName())); }
      ZOVCatch(ZOVError, error) { error->Flush(); }
      ZOVEndTry;
    }
    if (bodies && bodies->Size() >= 1)
      if (ZOVBody_var body = ZOVBody_var(dynamic_cast<ZOVBody*>((*bodies)[1].get()))) {
        oBody = body;
        answer = 0;
      }
    // A patternable object stops here even without a body; its components are not tried.
    return answer;
  }
  if (ZOVIUdfFeatureInstancePrivate_var instance = ZOVIUdfFeatureInstancePrivate_var(iObject.get())) {
    ZOVListValZOVISpecObject_var* components = nullptr;
    if (SUCCEEDED(instance->GetComponents(components)) && components) {
      // The component list is owned from here on, so it is freed on every way out.
      std::unique_ptr<ZOVListValZOVISpecObject_var> owned(components);
      for (const ZOVISpecObject_var& c : *owned) {
        ZOVIPrtBooleanOperation_var operation(c.get());
        if (!operation) continue;
        if (c->IsSubTypeOf(PrtAssemble)) {
          oBody = operation->GetSecondOperandBody();
          answer = 0;
        }
        // Only the first boolean operation among the components is considered. If it is not an
        // assembly, the answer remains E_FAIL.
        break;
      }
    }
  }
  return answer;
}

// Adds to ioCount instead of setting it, so the caller has to start it at 0 or pass a running
// total.
long ZOVPrtPatternServices::GiveNbInstancesDeactivated(const ZOVIPrtPattern_var& iPattern, int& ioCount) {
  if (!iPattern) return E_FAIL;
  int count1 = 0, count2 = 0;
  iPattern->GetNumberOfInstances(count1, count2);
  for (int i = 0; i < count1; ++i)
    for (int j = 0; j < count2; ++j) {
      unsigned char deactivated = 0;
      // Copies are passed so that the call cannot change the loop counters.
      int a = i, b = j;
      iPattern->IsInstanceAtLocationDeactivated(a, b, deactivated);
      if (deactivated) ++ioCount;
    }
  return 0;
}

// Tells whether the pattern repeats something with a possible thread. A single item is examined
// directly, going down through nested patterns; two or more items are looked for in the generating
// tool.
unsigned char ZOVPrtPatternServices::HasThreadableFeatures(const ZOVIPrtPattern_var& iPattern) {
  ZOVSoftAssert(!!iPattern, "NULL POINTER ");
  ZOVListValZOVISpecObject_var items;
  iPattern->GetItemList(items);
  if (items.Size() == 1) {
    ZOVISpecObject_var item = iPattern->GetItem();
    if (!item) return 0;
    if (IsThreadedHole(item.get()) || ZOVIPrtThread_var(item.get())) return 1;
    ZOVIPrtPattern_var inner(item.get());
    // The innermost item decides, so a pattern of a pattern of a threaded hole answers 1.
    return inner ? HasThreadableFeatures(inner) : 0;
  }
  if (items.Size() < 2) return 0;
  ZOVIPrtPatternObj_var object(iPattern.get());
  ZOVISpecObject_var tool;
  if (object) object->GetGenerTool(tool);
  ZOVIDescendants_var children(tool.get());
  for (int k = 1; children && k <= children->GetChildrenCount(); ++k) {
    ZOVISpecObject_var child = children->GetChildAt(k);
    // Each hole in the tool counts here, whereas a single item has to be a threaded one.
    if (ZOVINewHole_var(child.get()) || ZOVIPrtThread_var(child.get())) return 1;
  }
  return 0;
}

// Ranks count from 1. For a rank out of range, a null entry or an identity, oOut keeps its content
// and the answer is still 0, so the caller should set oOut to its default before the call.
long ZOVPrtPatternServices::AffectTransfoWithOrientation(const int& iIndex, int,
                                                         ZOVListPtrZOVMathTransformation& iOrientations,
                                                         ZOVMathTransformation* oOut) {
  if (!oOut) return E_FAIL;
  if (iIndex >= 1 && iIndex <= iOrientations.Size() && iOrientations[iIndex] && !iOrientations[iIndex]->IsIdentity())
    *oOut = *iOrientations[iIndex];
  return 0;
}

namespace {

// The scan of FindPositionInGrid: the first position whose offset from iTarget (the anchor moved by
// the position's vector, less iTarget) is within the tolerance in every component.
void ScanGrid(const ZOVIPrtPattern_var& iPattern, const ZOVMathPoint* iTarget, int& oI, int& oJ) {
  // Without a pattern or a grid the outputs keep what the caller put in them.
  if (!iPattern) return;
  ZOVISpecObject_var spec(iPattern.get());
  const double t = ZOVToleranceServices(ZOVPrtPatternServices::GetGeometryFactory(spec)).GetToleranceForLengthes(2);
  const ZOVMathPoint a = iPattern->GetAnchorPoint();
  std::unique_ptr<ZOVMathGridOfVectors> grid(iPattern->GetTransfo());
  if (!grid) return;
  // With no target given the anchor is its own target, and the search becomes one for a vector
  // that is null within tolerance.
  const ZOVMathPoint target = iTarget ? *iTarget : a;
  int i = 0, j = 0;
  // The second index runs outside, so among several matches the one with the smallest second index
  // wins, then the smallest first index.
  for (j = 0; j < grid->GetSecondSize(); ++j)
    for (i = 0; i < grid->GetFirstSize(); ++i) {
      const ZOVMathVector d = (a + grid->GetVector(i, j)) - target;
      // Each component is compared by itself. With the anchor at the origin and the vector
      // (10,20,0) at position (1,2), the point (10,20,0) gives oI = 1 and oJ = 2.
      if (std::fabs(d.GetX()) <= t && std::fabs(d.GetY()) <= t && std::fabs(d.GetZ()) <= t) {
        oI = i;
        oJ = j;
        return;
      }
    }
  // Nothing matched, and the counters stand one past the end: a 4 by 3 grid gives (4,3), which is
  // no position in it. An empty grid gives (0,0), so callers have to compare with the grid sizes.
  oI = grid->GetSecondSize() ? i : 0;
  oJ = j;
}

}  // namespace

// The point is taken in the same space as the anchor, not as an offset from it.
void ZOVPrtPatternServices::FindPositionInGrid(const ZOVIPrtPattern_var& iPattern, const ZOVMathPoint& iPoint, int& oI,
                                               int& oJ) {
  ScanGrid(iPattern, &iPoint, oI, oJ);
}

// Finds where the original item stands in the grid, that is, the position that does not move the
// anchor.
void ZOVPrtPatternServices::ItemPositionInGrid(const ZOVIPrtPattern_var& iPattern, int& oI, int& oJ) {
  ScanGrid(iPattern, nullptr, oI, oJ);
}
