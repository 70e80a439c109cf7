#include "ZOVPrtFeatureSwitch.h"

#include "ZOVIGroove.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIPad.h"
#include "ZOVIPocket.h"
#include "ZOVIPrism.h"
#include "ZOVIPrtFactory.h"
#include "ZOVIPrtImplement.h"
#include "ZOVIPrtProfile.h"
#include "ZOVIRevol.h"
#include "ZOVIShaft.h"
#include "ZOVISketch.h"
#include "ZOVPrtFRecipe.h"
#include "ZOVPrtPrismSettings.h"

namespace {

// The sketch the feature works on, and whether it sits inside the feature.
struct SketchOf {
  ZOVISpecObject_var sketch;
  bool inside = false;
};

SketchOf FirstSketch(const ZOVISpecObject_var& iFeature, ZOVISpecObject_var iCandidate) {
  SketchOf s;
  if (!iCandidate || !ZOVISketch_var(iCandidate.get())) return s;
  s.sketch = iCandidate;
  ZOVISpecObject_var father = iCandidate->GetFather();
  s.inside = father && father->IsEqual(iFeature.get());
  return s;
}

ZOVISpecObject_var FirstOfImplement(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtImplement_var implement(iFeature.get());
  if (!implement) return ZOVISpecObject_var();
  ZOVListValZOVISpecObject_var list = implement->GiveMeYourFavoriteSpecifications();
  return list.Size() ? list[1] : ZOVISpecObject_var();
}

void MoveUnder(const ZOVISpecObject_var& iChild, ZOVISpecObject* iFather) {
  ZOVIMechanicalFeature_var mechanical(iChild.get());
  if (mechanical && iFather) mechanical->ChangeMechanicalFather(iFather);
}

// Makes the new feature at the current position; the old one is deleted (through the container's
// cut and paste) once the new one exists, so that a factory making nothing leaves the part as it
// was; a container without cut and paste keeps both. The sketch that was inside the old feature
// waits under the body meanwhile. The caller learns of success by the new feature alone.
template <class Make, class Fill>
void Replace(ZOVISpecObject_var& ioOld, ZOVISpecObject_var& oNew, const SketchOf& iSketch, Make iMake, Fill iFill) {
  ZOVISpecObject_var father = ioOld->GetFather();
  if (iSketch.inside) MoveUnder(iSketch.sketch, father.get());
  ZOVIPrtFactory_var factory(ioOld->GetFeatContainer().get());
  ZOVISpecObject_var made = factory ? iMake(factory) : ZOVISpecObject_var();
  if (!made) {
    if (iSketch.inside) MoveUnder(iSketch.sketch, ioOld.get());
    return;
  }
  iFill(made);
  ZOVPrtFRecipe::Delete(ioOld);
  if (iSketch.inside) MoveUnder(iSketch.sketch, made.get());
  oNew = made;
}

}  // namespace

long SwitchFromPadToPocket(ZOVISpecObject_var& ioOld, ZOVISpecObject_var& oNew, const unsigned char& iToRemoval) {
  if (!ioOld) return 0;
  bool isPad = ZOVIPad_var(ioOld.get()) != NULL_var, isPocket = ZOVIPocket_var(ioOld.get()) != NULL_var;
  if (iToRemoval ? !isPad : !isPocket) return 0;

  ZOVIPrism_var old(ioOld.get());
  ZOVPrtPrismSettings settings;
  settings.Read(old);
  // The feature's favourite specifications may name no sketch: then the one its profile holds.
  ZOVISpecObject_var candidate = FirstOfImplement(ioOld);
  if (!candidate && old) candidate = old->GetSketch();
  SketchOf sketch = FirstSketch(ioOld, candidate);
  Replace(
      ioOld, oNew, sketch,
      [&](ZOVIPrtFactory_var& f) {
        return iToRemoval ? f->CreatePocket(ZOVISpecObject_var()) : f->CreatePad(ZOVISpecObject_var());
      },
      [&](const ZOVISpecObject_var& iNew) {
        ZOVIPrism_var prism(iNew.get());
        if (!prism) return;
        settings.Apply(prism, sketch.sketch, settings.direction);
        // A pocket runs against its sketch's normal by default, and a sketch of reversed support
        // reverses either: what carries over is the old feature's reversal from its own default.
        int newDefault = prism->IsReversed() ? 1 : 0;
        int flip = newDefault ^ (iToRemoval ? 1 : 0);
        int oldDefault = (iToRemoval ? 0 : 1) ^ flip;
        if ((settings.reversed ? 1 : 0) != oldDefault) prism->Reverse();
      });
  return 0;
}

long SwitchFromShaftToGroove(ZOVISpecObject_var& ioOld, ZOVISpecObject_var& oNew, const unsigned char& iToRemoval) {
  if (!ioOld) return 0;
  bool isShaft = ZOVIShaft_var(ioOld.get()) != NULL_var, isGroove = ZOVIGroove_var(ioOld.get()) != NULL_var;
  if (iToRemoval ? !isShaft : !isGroove) return 0;

  int thin = 0;
  double endAngle = 0.0, startAngle = 0.0, thick1 = 0.0, thick2 = 0.0;
  ZOVISpecObject_var axis, first;
  ZOVIRevol_var old(ioOld.get());
  if (old) {
    first = ZOVPrtPrismSettings::FirstOfProfile(old->GetProfile());
    axis = old->GetAxisElement();
    endAngle = old->GetEndAngle();
    startAngle = old->GetStartAngle();
    old->GetThin(thin);
    if (thin) {
      old->GetThickThin1(thick1);
      old->GetThickThin2(thick2);
    }
  }
  SketchOf sketch = FirstSketch(ioOld, first);
  Replace(
      ioOld, oNew, sketch,
      [&](ZOVIPrtFactory_var& f) {
        return iToRemoval ? f->CreateGroove(ZOVISpecObject_var()) : f->CreateShaft(ZOVISpecObject_var());
      },
      [&](const ZOVISpecObject_var& iNew) {
        ZOVIRevol_var revol(iNew.get());
        if (!revol) return;
        if (sketch.sketch) revol->SetProfile(sketch.sketch);
        if (axis) revol->SetAxisElement(axis);
        revol->SetEndAngle(endAngle);
        revol->SetStartAngle(startAngle);
        if (thin) {
          revol->SetThin(thin);
          revol->SetThickThin1(thick1);
          revol->SetThickThin2(thick2);
        }
      });
  return 0;
}

long ZOVPrtSwitchFeature(ZOVISpecObject_var* ioOld, ZOVISpecObject_var* oNew, unsigned char iToRemoval,
                         int iRevolution) {
  if (!ioOld || !oNew) return E_INVALIDARG;
  return iRevolution ? SwitchFromShaftToGroove(*ioOld, *oNew, iToRemoval) : SwitchFromPadToPocket(*ioOld, *oNew, iToRemoval);
}
