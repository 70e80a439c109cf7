/*
 * Orders features by their place in the tree, collects the sketches a feature is built on and sums
 * inertia contributions. Features are told apart by the interfaces they answer to: each query
 * yields a handle that is null when the interface is absent. The inertia methods build on each
 * other, from a tool's descendants through a filtered sum down to one feature's value. List
 * outputs are appended to and not cleared, so entries the caller already holds stay in front.
 */
#include "ZOVPrtPatternServices.h"

#include <algorithm>
#include <vector>

#include "ZOVGeoFactory.h"
#include "ZOVIDescendants.h"
#include "ZOVIInertiaFtrContribution.h"
#include "ZOVIMirror.h"
#include "ZOVINewHole.h"
#include "ZOVIPattern.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIRevol.h"
#include "ZOVISketch.h"
#include "ZOVISweep.h"
#include "ZOVILudLoft.h"
#include "ZOVIMfBRep.h"
#include "ZOVIThread.h"
#include "ZOVIMmiMechanicalFeature.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

// Goes from the feature to its container and on to the geometric container. A null at either step,
// or a container that is not a ZOVGeoFactory, gives a null result, so callers must test it.
ZOVGeoFactory* ZOVPrtPatternServices::GetGeometryFactory(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

// Drops nulls and repeats, then groups features by father and orders each group by position among
// the children. For input c2 of A, x without father, c1 of A, the keys are (0,2), (-1,0), (0,1),
// and the output is x, c1, c2.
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
    // Repeats are found by pointer within this input only; what ioOutput already holds is not
    // compared.
    for (const Placed& p : placed) seen = seen || p.feature.get() == f.get();
    if (seen) continue;
    ZOVISpecObject_var father = f->GetFather();
    ZOVIDescendants_var children(father.get());
    Placed p{f, -1, 0, i};
    // A father that gives no ZOVIDescendants counts as no father: rank -1 and position 0 put the
    // feature ahead of the grouped ones, in input order.
    if (father && children) {
      auto it = std::find(fathers.begin(), fathers.end(), father.get());
      // For a new father, find returns end, so the rank equals the current size, which is the slot
      // push_back then fills. The rank must be taken before push_back, which can invalidate the
      // iterator.
      p.father = (int)(it - fathers.begin());
      if (it == fathers.end()) fathers.push_back(father.get());
      p.position = children->GetPosition(f.get());
    }
    placed.push_back(p);
  }
  std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
    if (a.father != b.father) return a.father < b.father;
    if (a.position != b.position) return a.position < b.position;
    return a.input < b.input;
  });
  for (const Placed& p : placed) ioOutput.Append(p.feature);
  return S_OK;
}

void ZOVPrtPatternServices::GetSketchesOfFeature(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioSketches) {
  // Marks where this call's own entries begin, for the duplicate test and the count further down.
  const int before = ioSketches.Size();
  auto add = [&](const ZOVISpecObject_var& iSketch) {
    if (!iSketch || !ZOVISketch_var(iSketch.get())) return;
    for (int k = before + 1; k <= ioSketches.Size(); ++k)
      if (ioSketches[k]->IsEqual(iSketch.get())) return;
    ioSketches.Append(iSketch);
  };
  ZOVIShapeFeatureProperties_var properties(iFeature.get());
  ZOVListValZOVIMmiMechanicalFeature_var favourites;
  // Favourites are appended directly, without the sketch and duplicate tests that add applies to
  // later candidates.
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
  // The profile is consulted only while this call has added at most one sketch. With 3 entries on
  // arrival and 2 favourites, 5 - 3 = 2 and the step is skipped.
  if (elements && elements->GetNbElements() >= 1 && ioSketches.Size() - before <= 1 &&
      SUCCEEDED(elements->GetElement(1, first)) && first) {
    // Only a wire edge is replaced by its selecting feature; any other first element goes to add
    // unchanged, which rejects it unless it is a sketch.
    ZOVIMfBRepFeature_var edge(ZOVIMfWireRedge_var(first.get()) ? first.get() : nullptr);
    if (edge) first = edge->GetSelectingFeature();
    add(first);
  }
}

HRESULT ZOVPrtPatternServices::ReportAttributeOnPatternFace(const ZOVISpecObject_var&, const ZOVISpecObject_var&) {
  return E_INVALIDARG;
}

void ZOVPrtPatternServices::GiveInertiaFtrsForCurrentSolid(const ZOVISpecObject_var& iPattern,
                                                           ZOVListValZOVISpecObject_var& ioFeatures) {
  ZOVISpecObject_var body = iPattern ? iPattern->GetFather() : ZOVISpecObject_var();
  ZOVIDescendants_var children(body.get());
  if (!children) return;
  // Children are numbered from 1, and the loop stops before the pattern itself: at position 4 it
  // appends children 1, 2 and 3.
  const int position = children->GetPosition(iPattern.get());
  for (int i = 1; i < position; ++i)
    if (ZOVISpecObject_var child = children->GetChildAt(i)) ioFeatures.Append(child);
}

double ZOVPrtPatternServices::GetInertiaContribution(ZOVBaseUnknown* iItem) {
  double value = 0.0;
  if (ZOVIInertiaFtrContribution_var contribution = ZOVIInertiaFtrContribution_var(iItem)) contribution->GetContribution(&value);
  return value;
}

int ZOVPrtPatternServices::IsThreadedHole(ZOVBaseUnknown* iItem) {
  ZOVINewHole_var hole(iItem);
  int threaded = 0;
  // The conditional covers the whole conjunction, so a non-hole, a failed query and a thread type
  // of 0 all give 0.
  return hole && SUCCEEDED(hole->GetThreadType(threaded)) && threaded ? 1 : 0;
}

// A nonzero iThreadedOnly counts threaded holes and threads only, leaving out plain holes,
// patterns and mirrors. The tests are not exclusive: a feature that answers to two counted
// interfaces is added once under each.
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

HRESULT ZOVPrtPatternServices::SumInertiaOfGenerTool(const ZOVISpecObject_var& iFeature, double& oValue) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  // On failure oValue is left untouched, so the caller must check the result before using it.
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
  ZOVISpecObject_var tool = access->GetSpecObject(key);
  if (!tool) return E_FAIL;
  ZOVListValZOVISpecObject_var inside;
  if (ZOVIDescendants_var children = ZOVIDescendants_var(tool.get())) children->GetAllChildren(nullptr, inside);
  // A tool without descendants leaves the list empty, which gives 0.0 with S_OK rather than an
  // error.
  oValue = SumInertiaContributions(inside, 1);
  return S_OK;
}
