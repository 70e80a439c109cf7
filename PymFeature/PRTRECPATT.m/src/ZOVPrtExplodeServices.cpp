#include "ZOVPrtExplodeServices.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ZOVBrpGraph.h"
#include "ZOVI2DCircle.h"
#include "ZOVI2DCurve.h"
#include "ZOVI2DProperties.h"
#include "ZOVI2DWFFactory.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVIDescendants.h"
#include "ZOVIExecLogEnv.h"
#include "ZOVIHole.h"
#include "ZOVIMechanicalCCP.h"
#include "ZOVIPad.h"
#include "ZOVIPrtManageFeatBuild.h"
#include "ZOVIRevol.h"
#include "ZOVIStiffener.h"
#include "ZOVISweep.h"
#include "ZOVIBuildShape.h"
#include "ZOVMechanicalInstanciateServices.h"
#include "ZOVIPocket.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtSite.h"
#include "ZOVISketch.h"
#include "ZOVISketchFactory.h"
#include "ZOVMathGridOfVectors.h"
#include "ZOVMathTransformation.h"
#include "ZOVPrtErrors.h"
#include "ZOVIUpdateError.h"
#include "ZOVKeySetMechMod.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfGeometricalElement.h"
#include "ZOVMfProcReport.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtGenerToolServices.h"
#include "ZOVPrtPatternAccess.h"
#include "ZOVPrtMoveValidityServices.h"
#include "ZOVPrtPrismSettings.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVSketcherNames.h"
#include "ZOVToleranceServices.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVMecModServices.h"
#include "ZOVILudTool.h"
#include "ZOVIMoveFamily.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIParmRestore.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtShapeFeat.h"
#include "ZOVSpecMoveReferenceUp.h"
#include "ZOVSpecReplaceOnPointings.h"

namespace {

// The sketch the item stands on.
ZOVISketch_var SketchOfItem(const ZOVIPrism_var& iPrism) {
  ZOVISketch_var sketch(iPrism->GetSketch().get());
  if (!sketch) sketch = ZOVISketch_var(ZOVPrtPrismSettings::FirstOfProfile(iPrism->GetProfile()).get());
  return sketch;
}

// A copy of the sketch's curves on its axis moved by iMove, without support; null when the sketcher
// makes none or refuses a curve.
ZOVISketch_var CopySketch(const ZOVISketch_var& iSketch, ZOVISketchFactory_var& iSketcher,
                          const ZOVMathTransformation& iMove) {
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  if (FAILED(iSketch->GetAbsoluteAxis(origin, h, v))) return ZOVISketch_var();
  ZOVISketch_var copy = iSketcher->CreateSketch(iMove * origin, iMove * static_cast<const ZOVMathVector&>(h),
                                                iMove * static_cast<const ZOVMathVector&>(v), 0);
  ZOVI2DWFFactory_var draw(copy.get());
  ZOVIDescendants_var children(iSketch.get());
  if (!copy || !draw || !children) return ZOVISketch_var();
  ZOVISpecObject_var axis;
  iSketch->GetAxis(axis);
  ZOVListValZOVISpecObject_var elements;
  children->GetDirectChildren(nullptr, elements);
  bool refused = false;
  copy->OpenEdition(0);
  for (int k = 1; k <= elements.Size() && !refused; ++k) {
    ZOVI2DWFGeometry_var geometry(elements[k].get());
    if (!geometry) continue;
    ZOVISpecObject_var made;
    const int type = geometry->GetGeometricType();
    if (type == ZOVSkmLineType) {
      double a[2], b[2];
      ZOVI2DCurve_var curve(elements[k].get());
      if (curve && SUCCEEDED(curve->GetEndPoints(a, b))) made = draw->CreateLine(a, b);
    } else if (type == ZOVSkmCircleType) {
      double c[2], r = 0.0, from = 0.0, to = 0.0;
      ZOVI2DCircle_var circle(elements[k].get());
      if (circle && SUCCEEDED(circle->GetCircleData(c, r, from, to)))
        made = circle->IsFullCircle() ? draw->CreateCircle(c, r) : draw->CreateCircle(c, r, from, to);
    } else {
      continue;  // points come with their curves
    }
    if (!made) {
      refused = true;
      break;
    }
    int mode = ZOVSkmStandard;
    ZOVI2DProperties_var from(elements[k].get()), to(made.get());
    if (from && to && SUCCEEDED(from->GetMode(mode)) && mode != ZOVSkmStandard) to->SetMode(mode);
    if (axis && axis->IsEqual(elements[k].get())) copy->SetAxis(made);
  }
  copy->CloseEdition(0, 0);
  return refused ? ZOVISketch_var() : copy;
}

// Each copy of an element the item owns (at any depth) with its source: a value of the copy that
// the copy made of a value of the source.
void PairOwnCopies(const ZOVISpecObject_var& iSource, const ZOVISpecObject_var& iCopy,
                   std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>>& ioPairs) {
  ZOVISpecAttrAccess_var from(iSource.get()), to(iCopy.get());
  if (!from || !to) return;
  ZOVListValZOVUnicodeString names;
  from->ListAttrKeys(names);
  for (const ZOVUnicodeString& name : names) {
    ZOVISpecAttrKey* key = from->GetAttrKey(name.ConvertToChar());
    ZOVListValZOVISpecObject_var sources, copies;
    if (!key || from->GetAttrQuality(key) == sp_OUT || FAILED(from->ListSpecObjects(key, sources)) ||
        FAILED(to->ListSpecObjects(key, copies)))
      continue;
    for (const ZOVISpecObject_var& c : copies) {
      ZOVISpecObject_var reference = c ? c->GetReference() : ZOVISpecObject_var();
      bool listed = false;
      for (const ZOVISpecObject_var& f : sources) listed = listed || (f && reference && f->IsEqual(reference.get()));
      if (!listed || c->IsEqual(reference.get())) continue;
      bool known = false;
      for (const auto& p : ioPairs) known = known || p.first->IsEqual(c.get());
      if (known) continue;
      ioPairs.emplace_back(c, reference);
      PairOwnCopies(reference, c, ioPairs);
    }
  }
}

// Whether the item's builder places its shape by its build manager's placement: a copy of the
// feature itself is then rebuilt at an instance.
bool IsPlacedByManager(const ZOVISpecObject_var& iItem) {
  return ZOVIPad_var(iItem.get()) || ZOVIPocket_var(iItem.get()) || ZOVIRevol_var(iItem.get()) ||
         ZOVIHole_var(iItem.get()) || ZOVISweep_var(iItem.get()) || ZOVIStiffener_var(iItem.get());
}

bool IsReference(const ZOVMathVector& iVector, const ZOVMathTransformation& iRotation) {
  double angle = 0.0;
  ZOVMathLine axis;
  const bool turns = iRotation.IsRotation(axis, angle) && angle != 0.0;
  return !turns && iVector.GetX() == 0.0 && iVector.GetY() == 0.0 && iVector.GetZ() == 0.0;
}

}  // namespace

namespace {

// The pattern's kept instances (the site's, the item's own place left out), read once; oTurns when
// one of them turns.
HRESULT KeptMoves(ZOVPrtPatternAccess& iPattern, const ZOVIPrtSite_var& iSite, std::vector<ZOVMathTransformation>& oMoves,
                  bool& oTurns) {
  std::unique_ptr<ZOVMathGridOfVectors> grid(iPattern.Grid());
  if (!grid) return E_FAIL;
  if (grid->GetFirstSize() <= 1 && grid->GetSecondSize() <= 1) {
    grid.reset();
    ZOVThrow(new ZOVPrtInputError("PrtPattInp22"));
  }
  iSite->Load();
  iSite->Resize();
  oTurns = false;
  for (int j = 0; j < grid->GetSecondSize(); ++j)
    for (int i = 0; i < grid->GetFirstSize(); ++i) {
      const ZOVMathVector t = grid->GetVector(i, j);
      ZOVMathTransformation r;
      iPattern.Rotation(r, i, j);
      const int state = iSite->GetValue(i, j);
      if (state == 0 || state == 5 || IsReference(t, r)) continue;
      oMoves.push_back(ZOVMathTransformation::Translation(t) * r);
      oTurns = oTurns || !r.IsIdentity();
    }
  iSite->ReleaseCache(0);
  return S_OK;
}

// Whether a copy of the feature, its sketches (iSources) moved, stands where the move puts it: a
// direction element of a hole stays where it is (a turned copy would drill the wrong way), and so
// does an axis element of a revolution that is no line of those sketches, or a sweep's support
// and pulling direction. A stiffener stands on its sketch alone.
bool FollowsItsSketches(const ZOVISpecObject_var& iItem, const ZOVListValZOVISpecObject_var& iSources, bool iTurns) {
  if (ZOVIHole_var hole = ZOVIHole_var(iItem.get())) {
    ZOVISpecObject_var direction;
    hole->GetDirection(direction);
    return !direction || !iTurns;
  }
  // An element of a sketch copied with the feature (or the sketch itself) moves with it.
  auto copied = [&](const ZOVISpecObject_var& iElement) {
    ZOVISpecObject_var father = iElement ? iElement->GetFather() : ZOVISpecObject_var();
    bool found = false;
    for (const ZOVISpecObject_var& s : iSources)
      found = found || (iElement && (s->IsEqual(iElement.get()) || (father && s->IsEqual(father.get()))));
    return found;
  };
  if (ZOVIRevol_var revol = ZOVIRevol_var(iItem.get())) {
    ZOVISpecObject_var element = revol->GetAxisElement();
    return !element || copied(element);
  }
  // A sweep along a center curve of a copied sketch, on no support surface; a pulling direction
  // stays as it is, so a turned copy is refused.
  if (ZOVISweep_var sweep = ZOVISweep_var(iItem.get())) {
    ZOVISpecObject_var direction;
    sweep->GetDirectionElement(direction);
    const bool fixed = direction || sweep->IsDirectionDefined();
    return copied(sweep->GetCenterCurve()) && !sweep->GetSupport() && (!fixed || !iTurns);
  }
  if (ZOVIStiffener_var stiffener = ZOVIStiffener_var(iItem.get())) return copied(stiffener->GetSketch());
  return false;
}

}  // namespace

HRESULT ZOVPrtExplodeServices::MoveSketch(const ZOVISpecObject_var& iSketch, const ZOVMathTransformation& iMove) {
  ZOVISketch_var sketch(iSketch.get());
  if (!sketch) return E_FAIL;
  ZOVMathPoint origin;
  ZOVMathDirection h, v;
  if (FAILED(sketch->GetAbsoluteAxis(origin, h, v))) return E_FAIL;
  ZOVISpecObject_var support;
  if (SUCCEEDED(sketch->GetSupport(support)) && support) sketch->SetPlanarSupport(ZOVISpecObject_var(), 0, 1);
  return sketch->SetAbsoluteAxis(iMove * origin, iMove * static_cast<const ZOVMathVector&>(h),
                                 iMove * static_cast<const ZOVMathVector&>(v));
}

namespace {

// What one instance copies: the item's favourite sketches standing outside it (in a hybrid body only
// those held by a body or a geometrical set), then the item. A sketch the item aggregates comes
// with it as its own element.
HRESULT ListToCopy(const ZOVISpecObject_var& iItem, ZOVListValZOVISpecObject_var& oList) {
  ZOVIShapeFeatureProperties_var properties(iItem.get());
  if (!properties) {
    oList.Append(iItem);
    return S_OK;
  }
  ZOVISpecObject_var father = iItem->GetFather();
  if (!father) return E_FAIL;
  const bool hybrid = ZOVMecModServices::IsAnHybridTool(father.get()) != 0;
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  properties->GiveMeYourFavoriteSketches(sketches);
  for (const ZOVIMmiMechanicalFeature_var& s : sketches) {
    if (!ZOVISketch_var(s.get())) continue;
    ZOVIMechanicalFeature_var mechanical(s.get());
    if (!mechanical) return E_FAIL;
    ZOVISpecObject_var sketch(s.get());
    ZOVISpecObject_var own = sketch ? sketch->GetFather() : ZOVISpecObject_var();
    if (!sketch || (own && own->IsEqual(iItem.get()))) continue;
    if (hybrid) {
      ZOVISpecObject_var holder = mechanical->GetMechanicalFather();
      if (!ZOVIMechanicalTool_var(holder.get()) && !ZOVILudTool_var(holder.get())) continue;
    }
    oList.Append(sketch);
  }
  oList.Append(iItem);
  return S_OK;
}

// The sketches a clone aggregates, at any depth: moved with it.
void AppendOwnSketches(const ZOVISpecObject_var& iClone, ZOVListValZOVISpecObject_var& ioMoved) {
  ZOVIDescendants_var children(iClone.get());
  ZOVListValZOVISpecObject_var all;
  if (children) children->GetAllChildren(nullptr, all);
  for (const ZOVISpecObject_var& c : all)
    if (c && ZOVISketch_var(c.get())) ioMoved.Append(c);
}

}  // namespace

HRESULT ZOVPrtExplodeServices::ExplodePattern(const ZOVISpecObject_var& iPattern, ZOVISpecObject_var& ioInsertion,
                                              ZOVListValZOVISpecObject_var& oCopies) {
  if (!iPattern) return E_FAIL;
  ZOVPrtPatternAccess pattern(iPattern);
  if (!pattern.IsPattern()) return E_FAIL;
  ZOVISpecObject_var item = pattern.Item();
  if (!item) return E_FAIL;
  ZOVListValZOVISpecObject_var sources;
  if (FAILED(ListToCopy(item, sources))) return E_FAIL;
  // Only a copy standing on moved sketches lands where its instance is: a pad or pocket on a
  // sketch, or a feature the build manager places by its sketches.
  ZOVIPrism_var prism(item.get());
  const bool prismItem = prism && (ZOVIPad_var(item.get()) || ZOVIPocket_var(item.get()));
  const bool followsSketches = !prismItem && IsPlacedByManager(item);
  if (!prismItem && !followsSketches) return E_FAIL;
  ZOVISketch_var sketch = prismItem ? SketchOfItem(prism) : ZOVISketch_var();
  ZOVIPrtSite_var site(pattern.Site().get());
  ZOVIContainer_var container = item->GetFeatContainer();
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  ZOVISpecObject_var father = iPattern->GetFather();
  ZOVIMoveFamily_var mover(iPattern.get());
  if ((prismItem && !sketch) || !site || !part || !mover) return E_FAIL;

  std::vector<ZOVMathTransformation> kept;
  bool turns = false;
  if (FAILED(KeptMoves(pattern, site, kept, turns))) return E_FAIL;
  if (prismItem) {
    // An extrusion direction given by an element stays where it is: a turned copy would be
    // extruded the wrong way, so such a pattern does not explode.
    ZOVPrtPrismSettings settings;
    settings.Read(prism);
    ZOVISpecObject_var direction = settings.direction;
    if (direction && direction->IsEqual(sketch.get())) direction = nullptr;
    if (direction && turns) return E_FAIL;
  }
  if (followsSketches && !FollowsItsSketches(item, sources, turns)) return E_FAIL;

  ZOVISpecObject_var current = part->GetCurrentFeature();
  ZOVISpecObject_var insertion = ioInsertion ? ioInsertion : current;
  const bool followCurrent = !current || (insertion && insertion->IsEqual(current.get()));
  ZOVIDescendants_var fatherChildren(father.get());
  HRESULT rc = S_OK;
  const int given = oCopies.Size();
  for (const ZOVMathTransformation& move : kept) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> clones(
        ZOVMechanicalInstanciateServices::MechanicalCloneByList(sources, nullptr, 0));
    if (!clones) {
      rc = E_FAIL;
      break;
    }
    ZOVListValZOVISpecObject_var moved;
    for (const ZOVISpecObject_var& clone : *clones) {
      if (!clone) continue;
      moved.Append(clone);
      AppendOwnSketches(clone, moved);
      oCopies.Append(clone);
      ZOVIPrtProceduralView_var view(clone.get());
      if (!view) {
        if (!fatherChildren || FAILED(fatherChildren->AddChild(clone.get()))) rc = E_FAIL;
        continue;
      }
      if (FAILED(view->InsertInProceduralView(insertion))) {
        rc = E_FAIL;
        break;
      }
      insertion = clone;
      part->SetCurrentFeature(clone.get());
      ZOVListValZOVIMmiMechanicalFeature_var favourites;
      if (ZOVIShapeFeatureProperties_var properties = ZOVIShapeFeatureProperties_var(clone.get()))
        properties->GiveMeYourFavoriteSketches(favourites);
      for (const ZOVIMmiMechanicalFeature_var& f : favourites)
        if (ZOVISketch_var named = ZOVISketch_var(f.get()))
          if (ZOVISpecObject_var nameFather = ZOVMfProceduralServices::ComputeAutoNameFather(f.get()))
            named->SetAutoNameFather(nameFather);
      if (ZOVIParmRestore_var restore = ZOVIParmRestore_var(clone.get())) restore->RestoreParameters();
    }
    clones.reset();
    ZOVListValZOVISpecObject_var done;
    if (SUCCEEDED(rc) && FAILED(mover->MoveFeatures(moved, move, done))) rc = E_FAIL;
    if (FAILED(rc)) break;
  }
  if (FAILED(rc)) {
    // A run that cannot copy every instance leaves no part of itself behind.
    part->SetCurrentFeature(current.get());
    while (oCopies.Size() > given) {
      ZOVISpecObject_var copy = oCopies[oCopies.Size()];
      oCopies.RemovePosition(oCopies.Size());
      ZOVPrtExplodeServices::RemoveFeature(copy, 0);
    }
    part->SetCurrentFeature(current.get());
    return rc;
  }
  part->SetCurrentFeature(followCurrent ? insertion.get() : current.get());
  ioInsertion = insertion;
  return rc;
}

HRESULT ZOVPrtExplodeServices::CopyItem(const ZOVISpecObject_var& iItem, const ZOVMathTransformation& iMove,
                                        ZOVISpecObject_var& oSketch, ZOVISpecObject_var& oPrism) {
  ZOVIPrism_var prism(iItem.get());
  if (!iItem || !prism || (!ZOVIPad_var(iItem.get()) && !ZOVIPocket_var(iItem.get()))) return E_FAIL;
  const bool removes = ZOVIPocket_var(iItem.get()) != NULL_var;
  ZOVISketch_var sketch = SketchOfItem(prism);
  ZOVIContainer_var container = iItem->GetFeatContainer();
  ZOVIPrtFactory_var factory(container.get());
  ZOVISketchFactory_var sketcher(container.get());
  ZOVIPrtContainer_var prtContainer(container.get());
  ZOVIPrtPart_var part(prtContainer ? prtContainer->GetPart().get() : nullptr);
  if (!sketch || !factory || !sketcher || !part) return E_FAIL;
  ZOVPrtPrismSettings settings;
  settings.Read(prism);
  ZOVISpecObject_var direction = settings.direction;
  if (direction && direction->IsEqual(sketch.get())) direction = nullptr;
  if (direction && !iMove.IsTranslation()) return E_FAIL;
  // A reflection turns the copied sketch's normal against the image of the source's.
  const ZOVMathVector x(1, 0, 0), y(0, 1, 0);
  const bool reflects = ((iMove * x) ^ (iMove * y)) * (iMove * (x ^ y)) < 0;

  ZOVISketch_var copy = CopySketch(sketch, sketcher, iMove);
  if (!copy) return E_FAIL;
  oSketch = ZOVISpecObject_var(copy.get());
  ZOVISpecObject_var current = part->GetCurrentFeature();
  ZOVISpecObject_var made = removes ? factory->CreatePocket(ZOVISpecObject_var()) : factory->CreatePad(ZOVISpecObject_var());
  part->SetCurrentFeature(current.get());
  ZOVIPrism_var madePrism(made.get());
  if (!madePrism) {
    RemoveFeature(oSketch, 0);
    oSketch = nullptr;
    return E_FAIL;
  }
  if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(made.get())) view->ExtractFromProceduralView();
  part->SetCurrentFeature(current.get());
  settings.Apply(madePrism, oSketch, direction);
  ZOVPrtPrismSettings::Reversal(madePrism, reflects ? !settings.reversed : settings.reversed);
  oPrism = made;
  return S_OK;
}

namespace {

// The features of one copy, removed when it is done with: the copy of the item itself with the
// copies of the elements it owns.
// What else the copy made in the container (its parameters, the copies of its own elements) goes too.
struct TransientCopy {
  explicit TransientCopy(const ZOVISpecObject_var& iItem) : container(iItem ? iItem->GetFeatContainer() : nullptr) {
    if (container) container->ListMembersHere(nullptr, before);
  }
  ~TransientCopy() {
    if (prism) ZOVPrtExplodeServices::RemoveFeature(prism, 0);
    for (auto it = own.rbegin(); it != own.rend(); ++it) ZOVPrtFRecipe::Remove(*it);
    if (!container) return;
    ZOVListValZOVISpecObject_var after;
    container->ListMembersHere(nullptr, after);
    std::set<ZOVBaseUnknown*> kept;
    for (const ZOVISpecObject_var& m : before) kept.insert(m->GetBaseObject());
    for (int k = after.Size(); k >= 1; --k)
      if (ZOVISpecObject_var made = after[k])
        if (!kept.count(made->GetBaseObject())) ZOVPrtFRecipe::Remove(made);
  }
  TransientCopy(const TransientCopy&) = delete;
  TransientCopy& operator=(const TransientCopy&) = delete;
  ZOVIContainer_var container;
  ZOVListValZOVISpecObject_var before;
  ZOVISpecObject_var prism;
  std::vector<ZOVISpecObject_var> own;
};


// A copy of the item out of the tree, with its own elements copied; oPairs lists the copy and each
// own element's copy with its source. E_FAIL when nothing could be copied.
HRESULT CopyPlacedItem(const ZOVISpecObject_var& iItem, TransientCopy& ioCopy,
                       std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>>& oPairs) {
  ioCopy.prism = ZOVMechanicalInstanciateServices::MechanicalInstanciateForCopy(iItem.get(), ZOVUnicodeString(),
                                                                                ZOVUnicodeString("ZOVISpecObject"));
  if (!ioCopy.prism) return E_FAIL;
  oPairs.emplace_back(ioCopy.prism, iItem);
  PairOwnCopies(iItem, ioCopy.prism, oPairs);
  for (size_t k = 1; k < oPairs.size(); ++k) ioCopy.own.push_back(oPairs[k].first);
  return S_OK;
}

using Marks = std::vector<std::pair<std::string, std::string>>;

// The feature mark of the copy's element replaced by that of its source.
void AddFeatureMark(const ZOVISpecObject_var& iCopy, const ZOVISpecObject_var& iSource, Marks& ioMarks) {
  ZOVMfProcReportExt* source = ZOVMfProcReportExt::Of(iSource.get());
  ZOVMfProcReportExt* copy = ZOVMfProcReportExt::Of(iCopy.get());
  if (source && copy)
    ioMarks.emplace_back("#" + std::to_string(copy->GetNamingIdentifier()), "#" + std::to_string(source->GetNamingIdentifier()));
}

// The primary name of each cell of a feature's body of that report type, by dimension and position.
std::vector<std::string> CellNames(const ZOVISpecObject_var& iFeature, int iReportType, ZOVBody*& oBody) {
  std::vector<std::string> names;
  oBody = ZOVMfNaming::GetBody(iFeature.get(), iReportType);
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(iFeature.get());
  if (!oBody || !report) return names;
  for (int dim = 0; dim <= 3; ++dim)
    for (int k = 1, n = oBody->GetNbCells(dim); k <= n; ++k) {
      ZOVListValZOVUnicodeString cell;
      report->GetCellNames(oBody->GetCell(dim, k), cell, iReportType);
      names.push_back(cell.Size() ? cell[1].ConvertToChar() : "");
    }
  return names;
}

void ReplaceAll(std::string& ioText, const std::string& iFrom, const std::string& iTo) {
  if (iFrom.empty() || iFrom == iTo) return;
  for (size_t at = ioText.find(iFrom); at != std::string::npos; at = ioText.find(iFrom, at + iTo.size())) {
    const size_t end = at + iFrom.size();
    // A feature mark "#N" stops before a digit of a longer one.
    if (iFrom[0] == '#' && end < ioText.size() && std::isdigit((unsigned char)ioText[end])) {
      at = end - iTo.size();
      continue;
    }
    ioText.replace(at, iFrom.size(), iTo);
  }
}

// A name or label of the copy in the item's terms: the copy's marks replaced by the item's.
std::string InItemsTerms(std::string iText, const Marks& iMarks) {
  for (const auto& m : iMarks) ReplaceAll(iText, m.first, m.second);
  return iText;
}

// The item's cells the copy's created cells come from, by the labels of the two features' naming
// scopes (the copy's identifiers in a label replaced by the item's), cell tag -> cell.
std::map<unsigned int, ZOVCell*> RelatedByLabels(const ZOVISpecObject_var& iItem, const Marks& iMarks,
                                                 const ZOVISpecObject_var& iCopy) {
  std::map<unsigned int, ZOVCell*> related;
  ZOVBrpGraph* graph = ZOVMfGeometricalElement::GetGraph(iCopy.get());
  if (!graph) return related;
  ZOVBrpScope* copy = graph->FindScopeOf(iCopy.get(), MfShapeReport);
  ZOVBrpScope* item = graph->FindScopeOf(iItem.get(), MfShapeReport);
  auto rename = [&](const std::string& iLabel) { return InItemsTerms(iLabel, iMarks); };
  for (const auto& pair : ZOVBrpGraph::RelateByLabels(copy, item, rename))
    if (ZOVCell* source = pair.second.GetFirstCell()) related[pair.first.GetNode().tag] = source;
  return related;
}

// The item's cell each cell of the copy's own body comes from: by label for the cells the copy
// created, else by name (the copy's marks replaced by the item's); null when none is found.
std::vector<std::pair<ZOVCell*, ZOVCell*>> Origins(const ZOVISpecObject_var& iItem, const Marks& iMarks,
                                                   const ZOVISpecObject_var& iCopy, ZOVBody* iOwn) {
  std::vector<std::pair<ZOVCell*, ZOVCell*>> origins;
  ZOVBody* own = nullptr;
  ZOVMfProcReportExt* item = ZOVMfProcReportExt::Of(iItem.get());
  const std::vector<std::string> names = CellNames(iCopy, MfShapeReport, own);
  const std::map<unsigned int, ZOVCell*> byLabel = RelatedByLabels(iItem, iMarks, iCopy);
  size_t at = 0;
  for (int dim = 0; dim <= 3; ++dim)
    for (int k = 1, n = iOwn->GetNbCells(dim); k <= n; ++k, ++at) {
      ZOVCell* cell = iOwn->GetCell(dim, k);
      auto labelled = own == iOwn ? byLabel.find(cell->GetPersistentTag()) : byLabel.end();
      ZOVCell* source = labelled != byLabel.end() ? labelled->second : nullptr;
      if (!source && item && own == iOwn && at < names.size() && !names[at].empty()) {
        const std::string name = InItemsTerms(names[at], iMarks);
        ZOVListPtrZOVCell found;
        item->ListCellsNamed(ZOVUnicodeString(name.c_str()), dim, found, MfShapeReport);
        if (found.Size() == 1) source = found[1];
        for (ZOVCell* c : found) c->Release();
      }
      origins.emplace_back(cell, source);
    }
  return origins;
}

// What a rigid move carries along with a cell: the mean of its vertices and its size (an edge's
// length, a face's area).
struct CellPlace {
  ZOVMathPoint point;
  double size = 0.0;
};
CellPlace PlaceOf(ZOVCell* iCell) {
  std::vector<ZOVCell*> level{iCell};
  for (int dim = iCell->GetDimension(); dim > 0; --dim) {
    ZOVListPtrZOVCell border;
    for (ZOVCell* c : level) c->GetBorderCells(border);
    level.clear();
    for (ZOVCell* c : border)
      if (std::find(level.begin(), level.end(), c) == level.end()) level.push_back(c);
  }
  double x = 0, y = 0, z = 0;
  for (ZOVCell* c : level)
    if (auto* v = dynamic_cast<ZOVVertex*>(c)) {
      const ZOVMathPoint p = v->GetMathPoint();
      x += p.GetX(), y += p.GetY(), z += p.GetZ();
    }
  const double n = level.empty() ? 1.0 : (double)level.size();
  CellPlace place;
  place.point = ZOVMathPoint(x / n, y / n, z / n);
  if (auto* e = dynamic_cast<ZOVEdge*>(iCell)) place.size = e->GetLength();
  if (auto* f = dynamic_cast<ZOVFace*>(iCell)) place.size = f->GetArea();
  return place;
}

// The cells the names left without origin, each given the item's cell that the move carries onto
// it, when exactly one is (a copy rebuilt by the same operator on moved inputs).
void RelateByPlace(ZOVBody* iItemShape, const ZOVMathTransformation& iMove, double iTolerance,
                   std::vector<std::pair<ZOVCell*, ZOVCell*>>& ioOrigins) {
  if (!iItemShape) return;
  std::vector<std::vector<std::pair<ZOVCell*, CellPlace>>> moved(4);
  for (int dim = 0; dim <= 3; ++dim)
    for (int k = 1, n = iItemShape->GetNbCells(dim); k <= n; ++k) {
      ZOVCell* c = iItemShape->GetCell(dim, k);
      CellPlace place = PlaceOf(c);
      place.point = iMove * place.point;
      moved[dim].emplace_back(c, place);
    }
  for (auto& origin : ioOrigins) {
    if (origin.second || !origin.first) continue;
    const CellPlace place = PlaceOf(origin.first);
    ZOVCell* found = nullptr;
    int count = 0;
    for (const auto& candidate : moved[origin.first->GetDimension()]) {
      const double gap = std::fabs(candidate.second.size - place.size);
      if (place.point.DistanceTo(candidate.second.point) > iTolerance || gap > iTolerance * std::max(1.0, place.size)) continue;
      found = candidate.first;
      ++count;
    }
    if (count == 1) origin.second = found;
  }
}

// Before a copy of the feature itself is built: its own sketches brought up to date (the first of
// its favourite sketches, every one under AgregPattern; one that is not the copy's own is left),
// then its B-rep specifications. An update error is thrown.
void RefreshCopyInputs(const ZOVISpecObject_var& iCopy) {
  ZOVIShapeFeatureProperties_var properties(iCopy.get());
  if (!properties) return;
  ZOVListValZOVIMmiMechanicalFeature_var sketches;
  properties->GiveMeYourFavoriteSketches(sketches);
  const int count = ZOVPrtSwitch(ZOVSwitch_AgregPattern) ? sketches.Size() : std::min(1, sketches.Size());
  const ZOVListValZOVISpecObject_var none;
  for (int k = 1; k <= count; ++k) {
    ZOVISpecObject_var sketch(sketches[k].get());
    ZOVIMechanicalFeature_var feature(sketches[k].get());
    ZOVISpecObject_var father = sketch ? sketch->GetFather() : ZOVISpecObject_var();
    if (feature && father && father->IsEqual(iCopy.get())) feature->UpdateFeature(none);
  }
  // The references of this platform answer no ZOVIMmiUseMfBRep: the properties' own list of them
  // serves when the interface's list is empty.
  ZOVListValZOVISpecObject_var breps;
  ZOVListValZOVIMmiUseMfBRep_var used;
  properties->GiveMeYourBRepSpecifications(used);
  for (const ZOVIMmiUseMfBRep_var& b : used)
    if (ZOVISpecObject_var brep = ZOVISpecObject_var(b.get())) breps.Append(brep);
  if (auto* adapter = dynamic_cast<ZOVPrtAdapterShapeFeatureProperties*>(properties.get()); adapter && !breps.Size())
    breps = adapter->GiveMeYourBRepSpecifications();
  for (const ZOVISpecObject_var& brep : breps)
    if (brep) brep->Update(ZOVBaseUnknown_var());
}

ZOVUnicodeString ShortName(const ZOVISpecObject_var& iFeature) {
  std::string name = iFeature ? iFeature->GetName().ConvertToChar() : "";
  return ZOVUnicodeString(name.substr(0, name.find('.')).c_str());
}

}  // namespace

namespace {
// The host's execution log forbidden while the library edits the model on its own behalf.
struct LogPause {
  LogPause() { ZOVIExecLogEnv::LogForbidden(); }
  ~LogPause() { ZOVIExecLogEnv::LogAuthorized(); }
  LogPause(const LogPause&) = delete;
  LogPause& operator=(const LogPause&) = delete;
};
}  // namespace

void ZOVPrtExplodeServices::RebuildCopy(const ZOVISpecObject_var& iItem, const ZOVMathTransformation& iMove,
                                        const ZOVISpecObject_var& iResultIn, ZOVPrtRebuiltCopy& oCopy) {
  const LogPause pause;
  TransientCopy copy(iItem);
  Marks marks;
  // The copy of the feature itself, placed by its build manager.
  std::vector<std::pair<ZOVISpecObject_var, ZOVISpecObject_var>> pairs;
  if (!IsPlacedByManager(iItem) || FAILED(CopyPlacedItem(iItem, copy, pairs)))
    ZOVThrow(new ZOVPrtPatternInputError("PrtInp4"));
  for (const auto& p : pairs) AddFeatureMark(p.first, p.second, marks);
  ZOVISpecAttrKey* inKey = ZOVKeySetMechMod::GetKeyMechanicalShapeFeatureResultIN();
  ZOVISpecAttrAccess_var access(copy.prism.get());
  if (!iResultIn || !access || !access->HasAttribute(inKey) || FAILED(access->SetSpecObject(inKey, iResultIn.get(), 0)))
    ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVIPrtManageFeatBuild_var manager(copy.prism.get());
  if (!manager) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  ZOVIUpdateError_var carried(copy.prism.get());
  ZOVUnicodeString diagnostic;
  int rc = 1;
  // A copy of the feature is placed by its build manager before it is built: built where its
  // source stands, on a result that already holds the source's shape, it may fail (a hole then
  // misses its limit).
  ZOVTry {
    RefreshCopyInputs(copy.prism);
    if (FAILED(manager->SetTransformation(iMove))) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    ZOVIBuildShape_var build(copy.prism.get());
    if (!build) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
    rc = build->BuildShape();
  }
  ZOVCatch(ZOVError, err) {
    rc = 1;
    diagnostic = err->GetNLSMessage();
    err->Flush();
  }
  ZOVEndTry;
  if (rc != 0 && !diagnostic.GetLengthInChar() && carried && carried->GetUpdateError())
    diagnostic = carried->GetUpdateError()->GetDiagnostic();
  // An under-constrained sketch is no failure of the copy.
  if (rc != 0 && std::string(diagnostic.ConvertToChar()).find("under-constrained") != std::string::npos &&
      ZOVMfNaming::GetBody(copy.prism.get(), MfShapeReport)) {
    if (carried) carried->UnsetUpdateError();
    diagnostic = ZOVUnicodeString();
    rc = 0;
  }
  manager->SetTransformation(ZOVMathTransformation());
  ZOVBody* own = rc != 0 ? nullptr : ZOVMfNaming::GetBody(copy.prism.get(), MfShapeReport);
  if (!own) {
    auto* error = new ZOVPrtPatternInputError("PrtPattInp13");
    const ZOVUnicodeString params[2] = {ShortName(iItem), diagnostic};
    error->SetNLSParameters(2, params);
    ZOVThrow(error);
  }
  oCopy.body = own;
  oCopy.origins = Origins(iItem, marks, copy.prism, own);
  RelateByPlace(ZOVMfNaming::GetBody(iItem.get(), MfShapeReport), iMove,
                ZOVToleranceServices(iItem.get()).GetToleranceForLengthes(2), oCopy.origins);
}

HRESULT ZOVPrtExplodeServices::HasInvalidItems(const ZOVISpecObject_var& iPattern, int& ioFlag) {
  ZOVPrtPatternAccess pattern(iPattern);
  if (!iPattern || !pattern.IsPattern()) return E_FAIL;
  if (!ZOVPrtMoveValidityServices::CheckInputValidity(pattern.Items(), ZOVISpecObject_var())) ioFlag = 1;
  return S_OK;
}

HRESULT ZOVPrtExplodeServices::RemoveFeature(ZOVISpecObject_var& ioFeature, int iResetCurrent) {
  if (!ioFeature) return E_FAIL;
  ZOVIPrtContainer_var container(ioFeature->GetFeatContainer().get());
  ZOVIPrtPart_var part(container ? container->GetPart().get() : nullptr);
  if (!part) return E_FAIL;
  ZOVISpecObject_var current = part->GetCurrentFeature();
  if (current && current->IsEqual(ioFeature.get())) part->SetCurrentFeature(nullptr);
  ZOVIPrtProceduralView_var view(ioFeature.get());
  if (view) view->ExtractFromProceduralView();
  ZOVPrtFRecipe::Remove(ioFeature);
  if (iResetCurrent) part->SetCurrentFeature(nullptr);
  return S_OK;
}

long ZOVPrtExplodePattern(ZOVISpecObject_var* ioPattern, ZOVISpecObject_var* ioInsertion,
                          ZOVListValZOVISpecObject_var* oCopies, int iRemovePattern) {
  if (!ioPattern || !ioInsertion || !oCopies) return E_INVALIDARG;
  HRESULT rc = ZOVPrtExplodeServices::ExplodePattern(*ioPattern, *ioInsertion, *oCopies);
  if (SUCCEEDED(rc) && iRemovePattern) rc = ZOVPrtExplodeServices::RemoveFeature(*ioPattern, 0);
  return rc;
}

// ---------------------------------------------------------------------------------------------
// Tree operations and checks around the explosion

namespace {
ZOVIPrtPart_var PartOf(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  return ZOVIPrtPart_var(container ? container->GetPart().get() : nullptr);
}
}  // namespace

HRESULT ZOVPrtExplodeServices::GetInsertionContext(const ZOVISpecObject_var& iFeature, ZOVISpecObject_var& oCurrent,
                                                   ZOVISpecObject_var& oOwner) {
  ZOVIPrtPart_var part = PartOf(iFeature);
  if (!part) return E_FAIL;
  oCurrent = part->GetCurrentFeature();
  ZOVIMechanicalFeature_var mechanical(iFeature.get());
  oOwner = mechanical ? mechanical->GetPart() : ZOVISpecObject_var();
  return S_OK;
}

HRESULT ZOVPrtExplodeServices::SetCurrentObject(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iObject,
                                                const ZOVBaseUnknown_var& iOther) {
  ZOVIPrtPart_var part = PartOf(iFeature);
  ZOVIPrtManagement_var management(part.get());
  if (!management) return E_FAIL;
  const bool self = iObject && iObject->IsEqual(iFeature.get());
  ZOVISpecObject_var current(self ? iOther.get() : iObject.get());
  return management->SetCurrentFeature(current.get());
}

HRESULT ZOVPrtExplodeServices::ReplaceWhenLastShape(const ZOVISpecObject_var& iFeature,
                                                    const ZOVISpecObject_var& iReplacement) {
  ZOVIShapeFeatureBody_var body(iFeature.get());
  if (!body) return E_FAIL;
  if (body->GetNextShape()) return S_OK;
  return ZOVReplaceOnPointings(iFeature.get(), iReplacement.get());
}

namespace {
// The first of the pattern's items.
ZOVISpecObject_var FirstItemOf(const ZOVIPrtPattern_var& iPattern) {
  ZOVListValZOVISpecObject_var items;
  iPattern->GetItemList(items);
  return items.Size() ? items[1] : ZOVISpecObject_var();
}
}  // namespace

HRESULT ZOVPrtExplodeServices::IsPatternOfShapes(const ZOVISpecObject_var& iPattern, int& ioFlag) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return E_FAIL;
  const int ofList = pattern->GetIfPatternOfList() ? 1 : 0;
  ZOVISpecObject_var item = FirstItemOf(pattern);
  if (!item) return E_FAIL;
  ZOVIMf3DBehavior_var behavior(item.get());
  ZOVIMf3DBehavior2_var behavior2(item.get());
  if (!behavior || !behavior2) return E_FAIL;
  if (ofList || SUCCEEDED(behavior->IsAShape()) || SUCCEEDED(behavior2->IsAVolume())) ioFlag = 1;
  return S_OK;
}

HRESULT ZOVPrtExplodeServices::HasUncopiableItem(const ZOVISpecObject_var& iPattern, int& ioFlag) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return E_FAIL;
  pattern->GetIfPatternOfList();
  ZOVISpecObject_var item = FirstItemOf(pattern);
  if (!item) return E_FAIL;
  ZOVIMechanicalCCP_var ccp(item.get());
  if (!ccp) return E_FAIL;
  if (!ccp->CanBeCopied()) ioFlag = 1;
  return S_OK;
}

HRESULT ZOVPrtExplodeServices::MoveOutGeneratedFeatures(const ZOVISpecObject_var& iFeature,
                                                        ZOVISpecObject_var& ioInsertion) {
  ZOVISpecAttrAccess_var access(iFeature.get());
  ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyPatternGenerTool();
  if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
  ZOVISpecObject_var tool = access->GetSpecObject(key, 0);
  ZOVIDescendants_var toolChildren(tool.get());
  ZOVISpecObject_var father = iFeature->GetFather();
  if (!toolChildren || !father) return E_FAIL;
  ZOVListValZOVISpecObject_var children;
  for (int k = 1; k <= toolChildren->GetChildrenCount(); ++k)
    if (ZOVISpecObject_var child = toolChildren->GetChildAt(k)) children.Append(child);
  ZOVIDescendants_var fatherChildren(father.get());
  for (const ZOVISpecObject_var& child : children) {
    // The copy stands on its own once out of the generated tool.
    ZOVSpecMoveReferenceUp(child.get(), 1, 1);
    ZOVIPrtProceduralView_var view(child.get());
    if (view) {
      view->ExtractFromProceduralView();
      // The sketches standing in a body follow the feature out, just before it.
      ZOVIShapeFeatureProperties_var properties(child.get());
      ZOVListValZOVIMmiMechanicalFeature_var sketches;
      if (properties) properties->GiveMeYourFavoriteSketches(sketches);
      for (const ZOVIMmiMechanicalFeature_var& s : sketches) {
        ZOVIMechanicalFeature_var sketch(s.get());
        if (!ZOVISketch_var(s.get()) || !sketch || !ZOVIMechanicalTool_var(sketch->GetMechanicalFather().get())) continue;
        ZOVISpecObject_var sketchSpec(s.get());
        sketch->ChangeMechanicalFather(father.get());
        // At the pattern's place among its father's children.
        const int position = fatherChildren ? fatherChildren->GetPosition(iFeature.get()) : 0;
        if (position > 0) {
          fatherChildren->SetPosition(sketchSpec.get(), position);
          ioInsertion = sketchSpec;
        }
      }
    } else {
      toolChildren->RemoveChild(child.get());
      if (fatherChildren) fatherChildren->AddChild(child.get());
    }
    if (view) view->InsertInProceduralView(ioInsertion);
    ioInsertion = child;
    if (ZOVIParmRestore_var restore = ZOVIParmRestore_var(child.get())) restore->RestoreParameters();
  }
  return S_OK;
}
