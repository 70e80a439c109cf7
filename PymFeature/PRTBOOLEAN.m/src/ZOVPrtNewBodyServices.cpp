// New-body services: a run of features moved into a new body and connected back by a boolean.
#include "ZOVPrtNewBodyServices.h"

#include "ZOVIBooleanOperation.h"
#include "ZOVIDescendants.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVILudLoft.h"
#include "ZOVILudRotate.h"
#include "ZOVILudScaling.h"
#include "ZOVILudSymmetry.h"
#include "ZOVILudTool.h"
#include "ZOVILudTranslate.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalRootFactory.h"
#include "ZOVIMechanicalRootFactoryPriv.h"
#include "ZOVIMfBiDimResult.h"
#include "ZOVIMfMonoDimResult.h"
#include "ZOVIMfTriDimResult.h"
#include "ZOVIMfZeroDimResult.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIShape.h"
#include "ZOVIUdfFeatureUser.h"
#include "ZOVISketch.h"
#include "ZOVIStructureAnalyse.h"
#include "ZOVITrim.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeFeatureProperties.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtTreeServices.h"
#include "ZOVSpecObject.h"

namespace {

// An object without the ZOVIMf3DBehavior2 interface is not a volume. For a boolean operation the
// answer rests on its context attribute, where 4 means a volume.
bool IsVolume(ZOVBaseUnknown* iObject) {
  ZOVIMf3DBehavior2_var behavior(iObject);
  return behavior && SUCCEEDED(behavior->IsAVolume());
}

// The next feature in the body: the next child of a hybrid body, the next shape of a solid one.
ZOVISpecObject_var NextOf(const ZOVISpecObject_var& iFeature, bool iHybrid) {
  // A feature that lacks the interface needed gives null, which CheckChainingList takes as a
  // broken chain.
  if (!iHybrid) {
    ZOVIShapeFeatureBody_var body(iFeature.get());
    return body ? body->GetNextShape() : ZOVISpecObject_var();
  }
  ZOVIMechanicalFeature_var feature(iFeature.get());
  return feature ? feature->GetNext() : ZOVISpecObject_var();
}


// Compares by pointer, over a list counted from 1. A null object is never found, even if the list
// holds a null entry, so callers can pass a father that may be missing.
bool InRun(const ZOVListValZOVISpecObject_var& iRun, const ZOVBaseUnknown* iObject) {
  for (int i = 1; iObject && i <= iRun.Size(); ++i)
    if (iRun[i].get() == iObject) return true;
  return false;
}

// What the object references, or what points at it, of that interface (nothing without analysis).
ZOVListValZOVISpecObject_var Referenced(const ZOVISpecObject_var& iObject, const char* iInterface) {
  ZOVListValZOVISpecObject_var list;
  ZOVIStructureAnalyse_var analyse(iObject.get());
  if (analyse) analyse->ListReferences(iInterface, list);
  return list;
}
ZOVListValZOVISpecObject_var Children(const ZOVISpecObject_var& iObject, const char* iInterface) {
  ZOVListValZOVISpecObject_var list;
  ZOVIStructureAnalyse_var analyse(iObject.get());
  if (analyse) analyse->ListChildren(iInterface, list);
  return list;
}

ZOVISpecObject_var MechanicalFatherOf(const ZOVBaseUnknown_var& iObject) {
  ZOVIMechanicalFeature_var mechanical(iObject.get());
  return mechanical ? mechanical->GetMechanicalFather() : ZOVISpecObject_var();
}

// A child of a sketch goes with the run when it, its father or its father's father is in the run,
// or it is a sketch whose pointing mechanical features are all in the run.
bool GoesWithRun(const ZOVListValZOVISpecObject_var& iRun, const ZOVISpecObject_var& iChild) {
  if (InRun(iRun, iChild.get())) return true;
  ZOVISpecObject_var father = iChild->GetFather();
  if (father && (InRun(iRun, father.get()) || InRun(iRun, father->GetFather().get()))) return true;
  if (!ZOVISketch_var(iChild.get())) return false;
  ZOVListValZOVISpecObject_var pointing = Children(iChild, ZOVIMechanicalFeature::MetaObject()->IsA());
  // A sketch that nothing points at has no tie to the run; without this line the empty loop would
  // accept it.
  if (pointing.Size() == 0) return false;
  for (int i = 1; i <= pointing.Size(); ++i)
    if (!InRun(iRun, pointing[i].get())) return false;
  return true;
}

// The sketches referenced by the run that move with it.
HRESULT CollectRunSketches(const ZOVListValZOVISpecObject_var& iRun, ZOVListValZOVISpecObject_var& ioSketches) {
  if (iRun.Size() == 0) return E_FAIL;
  for (int i = 1; i <= iRun.Size(); ++i) {
    ZOVListValZOVISpecObject_var sketches = Referenced(iRun[i], ZOVISketch::MetaObject()->IsA());
    for (int k = 1; k <= sketches.Size(); ++k) {
      // A sketch used by two features of the run is collected once.
      if (InRun(ioSketches, sketches[k].get())) continue;
      ZOVListValZOVISpecObject_var children = Children(sketches[k], ZOVIMechanicalFeature::MetaObject()->IsA());
      // A sketch with a single child moves without further test. With several, each child must
      // pass GoesWithRun, so a sketch shared by one feature in the run and an unrelated one
      // outside stays behind. With no child it stays too.
      bool moves = children.Size() == 1;
      if (children.Size() > 1) {
        moves = true;
        for (int c = 1; moves && c <= children.Size(); ++c) moves = GoesWithRun(iRun, children[c]);
      }
      if (moves) ioSketches.Append(sketches[k]);
    }
  }
  return S_OK;
}

}  // namespace

// Stricter than GoesWithRun: each mechanical child must itself be in the run, with no allowance
// for its father. A sketch without children passes, but an empty run fails.
HRESULT CheckSketchReferences(const ZOVListValZOVISpecObject_var& iRun, const ZOVISpecObject_var& iSketch) {
  if (iRun.Size() == 0) return E_FAIL;
  ZOVListValZOVISpecObject_var children = Children(iSketch, ZOVIMechanicalFeature::MetaObject()->IsA());
  for (int i = 1; i <= children.Size(); ++i)
    if (!InRun(iRun, children[i].get())) return E_FAIL;
  return S_OK;
}

// Refuses a run where a feature references a shape that would be left behind under the same
// mechanical father. Accepted features are appended to ioAccepted, which is not emptied here, so
// after a refusal it also holds those that came before the faulty one. An empty run fails without
// setting oFaulty.
HRESULT CheckReferenceOfFeatures(const ZOVListValZOVISpecObject_var& iRun, ZOVListValZOVISpecObject_var& ioAccepted,
                                 ZOVISpecObject_var& oFaulty) {
  if (iRun.Size() == 0) return E_FAIL;
  for (int i = 1; i <= iRun.Size(); ++i) {
    ZOVISpecObject_var e = iRun[i];
    if (!e) continue;
    ZOVIMf3DBehavior_var behavior(e.get());
    bool shapeInHybrid = ZOVMecModServices::IsAnHybridTool(e->GetFather()) && behavior && SUCCEEDED(behavior->IsAShape());
    // New holes, trims and the shapes of a hybrid body are accepted without a look at their
    // references.
    if (ZOVINewHole_var(e.get()) || ZOVITrim_var(e.get()) || shapeInHybrid) {
      ioAccepted.Append(e);
      continue;
    }
    ZOVListValZOVISpecObject_var referenced = Referenced(e, ZOVIShape::MetaObject()->IsA());
    for (int r = 1; r <= referenced.Size(); ++r) {
      ZOVISpecObject_var c = referenced[r];
      if (InRun(iRun, c.get())) continue;
      // A reference is covered when it is a shape among the descendants of a tool whose boolean is
      // in the run. For a run A, B where B references C: if C stands beside them and is not
      // covered, B is faulty; if C is under another father, it passes.
      bool covered = false, sameFather = false;
      ZOVISpecObject_var cFather = MechanicalFatherOf(ZOVBaseUnknown_var(c.get()));
      for (int j = 1; j <= iRun.Size(); ++j) {
        ZOVIPrtBooleanOperation_var operation(iRun[j].get());
        ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
        // The tool's descendants are listed by type: all of them, then those that are shapes.
        ZOVIDescendants_var descendants(tool.get());
        if (descendants && ZOVIMechanicalTool_var(tool.get())) {
          ZOVListValZOVISpecObject_var all;
          descendants->GetAllChildren(nullptr, all);
          if (InRun(all, c.get()) && ZOVIShape_var(c.get())) covered = true;
        }
        if (MechanicalFatherOf(ZOVBaseUnknown_var(iRun[j].get())).get() == cFather.get()) sameFather = true;
      }
      if (!covered && sameFather) {
        oFaulty = e;
        return E_FAIL;
      }
    }
    ioAccepted.Append(e);
  }
  return S_OK;
}

// Answers 1 when the element has one of the interfaces that can be moved. Context 1 widens the
// list for elements of a hybrid body; context 4 narrows the answer to volumes in a suitable set.
unsigned char CheckElement(ZOVBaseUnknown_var iElement, int iContext) {
  if (!iElement) return 0;
  ZOVISpecObject_var spec(iElement.get());
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  const char* movable[] = {ZOVIShape::MetaObject()->IsA(),          ZOVIUdfFeatureUser::MetaObject()->IsA(),
                           ZOVILudLoft::MetaObject()->IsA(),        ZOVILudSymmetry::MetaObject()->IsA(),
                           ZOVILudScaling::MetaObject()->IsA(),     ZOVILudRotate::MetaObject()->IsA(),
                           ZOVILudTranslate::MetaObject()->IsA(),   ZOVIMfTriDimResult::MetaObject()->IsA()};
  const char* inHybrid[] = {ZOVIMfBiDimResult::MetaObject()->IsA(), ZOVIMfMonoDimResult::MetaObject()->IsA(),
                            ZOVIMfZeroDimResult::MetaObject()->IsA(), ZOVISketch::MetaObject()->IsA()};
  bool found = false;
  for (const char* name : movable) found = found || ZOVSpecObject::Answers(iElement.get(), name);
  if (!found && iContext == 1 && ZOVMecModServices::IsAnHybridTool(father))
    for (const char* name : inHybrid) found = found || ZOVSpecObject::Answers(iElement.get(), name);
  if (!found) return 0;
  if (iContext != 4) return 1;
  // A volume, in a geometrical set whose features stand in order.
  if (!IsVolume(iElement.get())) return 0;
  // The nearest ancestor with the ZOVILudTool interface decides alone: an inner set of another
  // kind gives 0 even if an outer one has kind 1. With no such ancestor the answer is 0.
  for (ZOVISpecObject_var f = father; f; f = f->GetFather()) {
    ZOVILudTool_var set(f.get());
    if (!set) continue;
    int kind = 0;
    return SUCCEEDED(set->GetToolKind(kind)) && kind == 1 ? 1 : 0;
  }
  return 0;
}

// Refuses a run holding a feature that a pattern outside the run repeats. Both outputs are reset
// first, so after a refusal oAccepted holds just the features before the faulty one. An empty run
// succeeds here, unlike in CheckChainingList and CheckReferenceOfFeatures.
HRESULT CheckChildrenOfFeatures(const ZOVListValZOVISpecObject_var& iRun, ZOVListValZOVISpecObject_var& oAccepted,
                                ZOVISpecObject_var& oFaulty) {
  oAccepted.RemoveAll();
  oFaulty = nullptr;
  for (int i = 1; i <= iRun.Size(); ++i) {
    ZOVISpecObject_var f = iRun[i];
    ZOVListValZOVISpecObject_var patterns = Children(f, ZOVIPattern::MetaObject()->IsA());
    for (int p = 1; p <= patterns.Size(); ++p) {
      ZOVIPattern_var pattern(patterns[p].get());
      if (InRun(iRun, patterns[p].get()) || !pattern || !ZOVIPrtPattern_var(patterns[p].get())) continue;
      ZOVListValZOVISpecObject_var repeated;
      pattern->ListPatternedElements(repeated);
      // Being a child of the pattern is not enough, since a pattern can depend on a feature
      // without repeating it; the feature must be among the patterned elements.
      if (InRun(repeated, f.get())) {
        oFaulty = f;
        return E_FAIL;
      }
    }
    oAccepted.Append(f);
  }
  return S_OK;
}

unsigned char CheckVolumeFeature(ZOVBaseUnknown* iFeature) { return IsVolume(iFeature) ? 1 : 0; }

unsigned char CheckPartFeature(ZOVBaseUnknown* iFeature) {
  ZOVISpecObject_var spec(iFeature);
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  if (!father || !ZOVIMechanicalTool_var(father.get())) return 0;
  bool hybrid = ZOVMecModServices::IsAnHybridTool(father) != 0;
  // A volume operation also reports itself as a shape, so without this test it would pass the last
  // line in a hybrid body.
  if (hybrid && IsVolume(iFeature)) return 0;
  ZOVIMf3DBehavior_var behavior(iFeature);
  if (!behavior) return 0;
  return SUCCEEDED(behavior->IsASolid()) || (hybrid && SUCCEEDED(behavior->IsAShape())) ? 1 : 0;
}

// The run must be contiguous and in body order: A, B, C passes only if B follows A and C follows
// B. The father of the first feature chooses which chain is walked for the whole list, and a
// single feature passes.
HRESULT CheckChainingList(const ZOVListValZOVISpecObject_var& iRun) {
  if (iRun.Size() == 0) return E_FAIL;
  bool hybrid = ZOVMecModServices::IsAnHybridTool(iRun[1]->GetFather()) != 0;
  for (int i = 1; i < iRun.Size(); ++i) {
    ZOVISpecObject_var next = NextOf(iRun[i], hybrid);
    if (!next || next.get() != iRun[i + 1].get()) return E_FAIL;
  }
  return S_OK;
}

// Moves the run into a new body that an assemble connects back: the sketches are chosen, the body
// and the assemble are made, then features and sketches are moved. A return of 0 means that no
// feature was moved, though the new body may exist if only the assemble failed. oCode is written
// in two cases only, so the caller sets its starting value.
unsigned char CreateAssemble(const ZOVListValZOVISpecObject_var& iRun, const ZOVISpecObject_var& iPart,
                             ZOVISpecObject_var& oAssemble, int& oCode) {
  if (iRun.Size() == 0 || !iRun[1]) return 0;
  // Without the part's interface there is no current object to come back to: nothing is made.
  ZOVIPrtPart_var part(iPart.get());
  if (!part) return 0;
  ZOVISpecObject_var current = part->GetCurrentFeature();
  ZOVISpecObject_var first = iRun[1];
  ZOVISpecObject_var oldBody = first->GetFather();
  ZOVIContainer_var container = first->GetFeatContainer();
  ZOVIPrtBooleanFactory_var factory(container.get());

  // The choice of sketches looks at the fathers of their children, so it is made while the
  // features still stand in their old body.
  ZOVListValZOVISpecObject_var sketches;
  CollectRunSketches(iRun, sketches);

  ZOVISpecObject_var newBody;
  bool hybrid = ZOVMecModServices::IsAnHybridTool(oldBody) != 0;
  // A first feature without a father gets a part body; one in a mechanical tool gets a body of the
  // same kind, hybrid or not. Any other father leaves newBody null and ends in the failure below.
  if (!oldBody) {
    if (ZOVIMechanicalRootFactory_var root = ZOVIMechanicalRootFactory_var(container.get()))
      root->CreatePartBody("", iPart.get(), newBody, 0);
  } else if (ZOVIMechanicalTool_var(oldBody.get())) {
    if (ZOVIMechanicalRootFactoryPriv_var root = ZOVIMechanicalRootFactoryPriv_var(container.get()))
      root->CreateBody("", iPart.get(), hybrid ? 1 : 0, newBody);
  }
  if (!newBody) {
    // Code 2 tells that the current feature is not in the container of the run; otherwise this
    // failure leaves oCode alone.
    ZOVIContainer_var currentContainer = current ? current->GetFeatContainer() : ZOVIContainer_var();
    if (currentContainer.get() != container.get()) oCode = 2;
    return 0;
  }
  oAssemble = factory ? factory->CreateAssembleOperation(first, newBody, (unsigned char)1) : ZOVISpecObject_var();
  if (!oAssemble) {
    // Once the new body exists, each way out puts the part's current feature back to what it was
    // on entry.
    part->SetCurrentFeature(current);
    return 0;
  }

  ZOVISpecObject_var lastSolid, previous;
  for (int i = 1; i <= iRun.Size(); ++i) {
    ZOVISpecObject_var f = iRun[i];
    ZOVIMf3DBehavior_var behavior(f.get());
    ZOVIPrtProceduralView_var view(f.get());
    if (behavior && view && SUCCEEDED(behavior->IsASolid())) {
      view->ExtractFromProceduralView();
      // Each solid is inserted relative to the feature moved just before, to keep the order of the
      // run: A against the new body, B against A, C against B.
      view->InsertInProceduralView(previous ? previous : newBody);
      lastSolid = f;
      previous = f;
    } else if (ZOVMecModServices::IsAnHybridTool(newBody) && behavior && SUCCEEDED(behavior->IsAShape())) {
      ZOVIMechanicalFeature_var mechanical(f.get());
      // Shapes change father instead of being reinserted, yet still become the reference for the
      // next solid. A feature that fits neither branch is not moved.
      if (mechanical) mechanical->ChangeMechanicalFather(newBody);
      previous = f;
    }
  }
  ZOVIShapeFeatureBody_var assembleBody(oAssemble.get());
  // Pointings on the last solid are replaced only when no shape follows the assemble in its body.
  // A run with shapes alone has no last solid and skips this.
  if (lastSolid && assembleBody && !assembleBody->GetNextShape()) ReplaceOnPointings(lastSolid, oAssemble, nullptr);

  ZOVUnicodeString oldPolarity = GetPolarityOf(oldBody), newPolarity = GetPolarityOf(newBody);
  // Opposite polarities are reported through oCode but do not stop the move: the function still
  // returns 1.
  if ((oldPolarity == PrtAdd && newPolarity == PrtRemove) || (oldPolarity == PrtRemove && newPolarity == PrtAdd))
    oCode = 1;
  // The sketches go to the top of the new body.
  bool newHybrid = ZOVMecModServices::IsAnHybridTool(newBody) != 0;
  ZOVIDescendants_var newChildren(newBody.get());
  for (int i = 1; i <= sketches.Size(); ++i) {
    ZOVIMechanicalFeature_var sketch(sketches[i].get());
    if (!sketch) continue;
    ZOVISpecObject_var father = sketch->GetMechanicalFather();
    // A solid new body takes sketches only from solid bodies, while a hybrid one takes them from
    // any mechanical tool.
    if (!father || !ZOVIMechanicalTool_var(father.get()) || (!newHybrid && !ZOVMecModServices::IsASolidTool(father)))
      continue;
    sketch->ChangeMechanicalFather(newBody);
    // In a hybrid body a sketch that is itself in the run keeps its place in the sequence and is
    // not sent to the top.
    if (newChildren && (!newHybrid || !InRun(iRun, sketches[i].get()))) newChildren->SetPosition(sketches[i], 1);
  }
  part->SetCurrentFeature(current);
  return 1;
}

// Adds the volume into a new hybrid body, then makes a volume add from that body and hangs the
// body under it. oOperation is assigned only once the inner add exists, so the caller passes it in
// null to be able to test it.
unsigned char CreateVolumeInNewBody(const ZOVISpecObject_var& iVolume, const ZOVISpecObject_var& iPart,
                                    ZOVISpecObject_var& oOperation) {
  // Any volume answers 1: the caller tests the operation.
  if (!iVolume) return 0;
  ZOVIPrtPart_var part(iPart.get());
  ZOVIPrtBooleanFactory_var factory(iVolume->GetFeatContainer().get());
  ZOVISpecObject_var newBody = part ? part->CreateTool(MfHybridBody) : ZOVISpecObject_var();
  if (!factory || !newBody) return 1;
  // The current feature is set before each creation, first to the new body, then to the volume.
  // Unlike CreateAssemble, this function ends on the inner add and does not return to the feature
  // it started from.
  part->SetCurrentFeature(newBody);
  ZOVISpecObject_var add = factory->CreateAdd(newBody, iVolume, (unsigned char)1);
  if (!add) return 1;
  part->SetCurrentFeature(iVolume);
  oOperation = factory->CreateVolumeAdd(ZOVISpecObject_var(), newBody, (unsigned char)1);
  ZOVIBooleanOperation_var boolean(oOperation.get());
  if (boolean) boolean->SetCreateContext(1);
  ZOVIMechanicalFeature_var mechanical(newBody.get());
  // The father is changed only if creating the operation has not already placed the body under it.
  if (oOperation && mechanical && mechanical->GetMechanicalFather().get() != oOperation.get())
    mechanical->ChangeMechanicalFather(oOperation);
  part->SetCurrentFeature(add);
  return 1;
}
