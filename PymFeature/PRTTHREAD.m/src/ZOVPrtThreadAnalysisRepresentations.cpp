// The drawing and the labelled arrow of each thread, tap or threaded hole a thread analysis shows.
#include <cmath>
#include <cstdio>
#include <memory>

#include "ZOV3DBagRep.h"
#include "ZOV3DCustomRep.h"
#include "ZOV3DFixedArrowGP.h"
#include "ZOVDynTransformation.h"
#include "ZOVI3DGeoVisu.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVGeoFactory.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtContainer.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIThread.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVMathPlane.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtMeasureServices.h"
#include "ZOVPrtSwitches.h"
#include "ZOVPrtThreadAnalysisServices.h"
#include "ZOVPrtThreadGeometry.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVPrtThreadTechResGeometry.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVPrtConfigurationHolder.h"

namespace {

const unsigned int kNormalColour = 0x00FFFFFF, kHighlightedColour = 0xFF00FFFF;

// Null when the feature is null, has no container, or its geometric container is not a
// ZOVGeoFactory. The callers take that as nothing to draw and return S_OK with the representation
// unchanged.
ZOVGeoFactory* FactoryOf(const ZOVISpecObject_var& iFeature) {
  ZOVIPrtContainer_var container(iFeature ? iFeature->GetFeatContainer().get() : nullptr);
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(geometric.get());
}

// A vector that cannot be normalised, such as (0, 0, 0), becomes the X axis, so the arrows still
// get a usable direction.
ZOVMathVector Normalized(ZOVMathVector iVector) {
  if (iVector.Normalize() != 0) return ZOVMathVector(1.0, 0.0, 0.0);
  return iVector;
}

// The thread's standard data: diameter, depth and pitch parameters; null for a feature without.
struct ThreadParms {
  ZOVIVogParm_var diameter, depth, pitch;
};

// A missing parameter gives an empty text, which leaves its place between the label's separators
// empty.
std::string Shown(const ZOVIVogParm_var& iParm) { return iParm ? std::string(iParm->Show().str()) : std::string(); }

std::string Formatted(double iValue) {
  char text[64];
  // "%g" keeps six significant digits and drops trailing zeros: 10.0 prints as 10 and 12.3456789
  // as 12.3457.
  std::snprintf(text, sizeof text, "%g", iValue);
  return text;
}

// The threaded zone of a thread or threaded hole drawn: its thread body, relimited by its tool, and
// the skin of that (null when a step gives nothing). The temporary bodies leave the factory.
ZOVBody_var ThreadedZoneSkin(const ZOVISpecObject_var& iFeature) {
  ZOVBody_var body, relimited, skin;
  ZOVFace_var face;
  // Holes are tried first, so a feature that offers both interfaces is drawn as a hole. Each step
  // runs only if the one before gave a body.
  if (ZOVIPrtHole_var hole = ZOVIPrtHole_var(iFeature.get())) {
    hole->ComputeThreadSymbolicBody(body, ZOVBaseUnknown_var(), 0);
    if (body) hole->RelimitBySolid(body, relimited, nullptr);
    int skip = 1;
    if (relimited) hole->ComputePatternSymbolicRep(relimited, skin, face, &skip);
    // Runs whether or not a skin came out. The skin itself is left for the caller, which draws it
    // and then removes it from the factory.
    hole->CleanSymbolicData();
    return skin;
  }
  ZOVIPrtThread_var thread(iFeature.get());
  if (!thread) return skin;
  thread->CreateThreadBody(body, 0);
  if (body) thread->RelimitByTool(body, relimited);
  if (relimited) thread->CreateExternalSkin(relimited, skin, face, 1);
  thread->ReleaseTemporaryGeometry();
  return skin;
}

// The threaded zone of a technological result, made as a thread makes its own; every body made
// leaves the factory but the skin, which the caller removes.
ZOVBody_var TechnologicalResultSkin(const ZOVISpecObject_var& iResult, ZOVGeoFactory* iFactory) {
  ZOVBody_var body, relimited, skin;
  ZOVFace_var face;
  ZOVIPrtTechResThreadRepresentation_var representation(iResult.get());
  if (!representation) return skin;
  representation->CreateThreadBody(body, 0);
  if (body) representation->RelimitByTool(body, relimited);
  if (relimited) representation->CreateExternalSkin(relimited, skin, face, 1);
  // A body that is the same object as the skin is spared, since removing it would take away what
  // the caller is about to draw. iFactory must not be null; the caller tests it first.
  for (const ZOVBody_var& made : {body, relimited})
    if (made && made.get() != skin.get()) iFactory->Remove(made.get(), 1);
  return skin;
}

// The first values of a technological result's three triples, times the factor ("%g"), and its
// description.
template <class R>
void TechResValues(const R& iResult, double iFactor, std::string& oD1, std::string& oD2, std::string& oD3,
                   std::string& oDescription) {
  // Maps triples 1 to 3 to the outputs. An interface with GetValues and GetDescriptionText will do
  // for R; the label uses this for both kinds of technological result.
  std::string* parts[3] = {&oD1, &oD2, &oD3};
  for (int triple = 1; triple <= 3; ++triple) {
    // Reset for each triple, so one that the call does not write prints as 0 rather than the
    // previous triple's value. A first value of 0.01 with factor 1000 prints as 10.
    double values[3] = {0.0, 0.0, 0.0};
    iResult->GetValues(triple, values);
    *parts[triple - 1] = Formatted(values[0] * iFactor);
  }
  ZOVUnicodeString text;
  iResult->GetDescriptionText(text);
  if (!text.IsNull()) oDescription = text.str();
}

// The thread type of a technological result to propagate (-1 when it gives none).
int PropagatedThreadType(const ZOVIPrtTechResToPropagateThread_var& iResult) {
  double values[13] = {};
  ZOVUnicodeString first, second;
  unsigned char flag = 0;
  int integer = 0, type = -1;
  if (FAILED(iResult->GetThreadValues(values, first, second, flag, integer, type))) return -1;
  return type;
}

// The transformation the features after the feature apply to it.
ZOVMathTransformation FeatureTransformation(const ZOVISpecObject_var& iFeature) {
  ZOVMathTransformation t;
  ZOVIMechanicalTool_var tool;
  if (ZOVIPrtThreadStandard_var standard{iFeature.get()}) standard->RetrieveFeatureTransformationAndTool(t, tool);
  return t;
}

}  // namespace

// Draws the cells of dimension 1 of the body, its edges, one representation each, into a bag that
// must already exist. The callers remove the body from the factory afterwards, so the call has to
// come before that removal.
HRESULT CreateGeometricRep(const ZOVBody_var& iBody, ZOV3DBagRep** ioBag, int iHighlighted) {
  if (!iBody || !ioBag || !*ioBag) return E_FAIL;
  ZOV3DBagRep* bag = *ioBag;
  ZOVListPtrZOVCell edges;
  iBody->GetAllCells(edges, 1);
  for (ZOVCell* e : edges) {
    ZOVI3DGeoVisu_var visu(e);
    ZOVRep* rep = visu ? visu->BuildRep() : nullptr;
    if (!rep) continue;
    rep->SetInheritanceMode(0x1004);
    rep->SetInheritanceMode(0x10);
    rep->SetThickness(3);
    rep->SetLineType(1);
    rep->SetShowMode(1, 0);
    ZOVGraphicAttributeSet attributes = rep->GetGraphicAttributeSet();
    attributes.flags &= ~0x30u;
    rep->SetGraphicAttributeSet(attributes);
    bag->AddChild(rep);
  }
  // The colour goes on the bag rather than on each edge. With the switch off, iHighlighted changes
  // nothing.
  if (ZOVPrtSwitch(ZOVSwitch_prt_thanalysis_new_ui)) {
    bag->SetInheritanceMode(0x1004);
    bag->SetOpacity(255);
    bag->SetShowMode(0, 1);
    ZOVGraphicAttributeSet attributes = bag->GetGraphicAttributeSet();
    attributes.colour = iHighlighted ? kHighlightedColour : kNormalColour;
    bag->SetGraphicAttributeSet(attributes);
  }
  return S_OK;
}

HRESULT CreateTextLeader(const ZOVMathPoint& iPoint, const ZOVMathVector& iDirection, const ZOVUnicodeString& iText,
                         ZOV3DCustomRep** ioRep) {
  if (!ioRep || !*ioRep) return E_FAIL;
  const float point[3] = {(float)iPoint.GetX(), (float)iPoint.GetY(), (float)iPoint.GetZ()};
  const float direction[3] = {(float)iDirection.GetX(), (float)iDirection.GetY(), (float)iDirection.GetZ()};
  ZOV3DFixedArrowGP* arrow = new ZOV3DFixedArrowGP(point, direction, 15, 0, 0);
  arrow->AssociateText(iText.ConvertToChar());
  ZOVGraphicAttributeSet attributes;
  attributes.flags = 0xF4041400;
  attributes.colour = 0x000000FF;
  return (*ioRep)->AddGP(arrow, attributes);
}

// For features only: with a null result the branch for results to propagate is never entered.
HRESULT DefineThreadAnalysisLabelPosition(const ZOVISpecObject_var& iFeature, ZOVMathPoint& ioPoint,
                                          ZOVMathVector& ioDirection) {
  return DefineThreadAnalysisLabelPosition(iFeature, ZOVBaseUnknown_var(), ioPoint, ioDirection);
}

// Tries a hole, a thread, a technological result and then a result to propagate, and stops at the
// first that fits. The point found on the axis is pushed out to the thread and the direction
// reversed. S_OK also comes back when nothing was placed, so callers must start with usable
// values, as they do with the X axis.
HRESULT DefineThreadAnalysisLabelPosition(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iResult,
                                          ZOVMathPoint& ioPoint, ZOVMathVector& ioDirection) {
  int kind = -1;
  bool placed = false;
  if (ZOVINewHole_var hole = ZOVINewHole_var(iFeature.get())) {
    placed = ZOVIPrtHole_var(iFeature.get()) && SUCCEEDED(hole->GetOriginAndDirection(ioPoint, ioDirection));
    kind = 1;
  } else if (ZOVIPrtThread_var thread = ZOVIPrtThread_var(iFeature.get())) {
    // A thread that lacks ZOVIThread keeps kind at -1, so the next branches still get their turn.
    if (ZOVIThread_var(iFeature.get())) {
      thread->GetPositionPoint(ioPoint);
      thread->GetThreadType(kind);
      thread->GetThreadDirection(ioDirection);
      ioDirection = Normalized(ioDirection);
      placed = true;
    }
  }
  // Else a technological result of a thread.
  ZOVIPrtTechResThread_var result = placed || kind != -1 ? ZOVIPrtTechResThread_var()
                                                         : ZOVIPrtTechResThread_var(iFeature.get());
  if (result) {
    result->GetThreadType(kind);
    ZOVITerTechResBase_var base(iFeature.get());
    ZOVMathVector first, second, third;
    placed = base && SUCCEEDED(base->GetAxisSystem(ZOVUnicodeString(""), ioPoint, first, second, third));
    // The third axis of the result's axis system is the thread direction; the other two are read
    // only because the call returns them.
    if (placed) ioDirection = Normalized(third);
  }
  // Else a technological result to propagate.
  ZOVIPrtTechResToPropagateThread_var propagated = placed || kind != -1 || result
                                                       ? ZOVIPrtTechResToPropagateThread_var()
                                                       : ZOVIPrtTechResToPropagateThread_var(iResult.get());
  if (propagated) {
    kind = PropagatedThreadType(propagated);
    ZOVITerTechResToPropagateBase_var base(iResult.get());
    ZOVMathAxis axis;
    placed = base && SUCCEEDED(base->GetAxisSystem(ZOVUnicodeString(""), axis));
    if (placed) ioPoint = axis.GetOrigin(), ioDirection = Normalized(ZOVMathVector(axis.GetThirdDirection()));
  }
  ZOVIPrtThreadStandard_var standard(iFeature.get());
  if (!placed || (!standard && !result && !propagated)) return S_OK;
  double diameter = 0.0;
  if (standard) {
    standard->GetThreadDiameter(diameter);
  } else {
    double nominal[3] = {0.0, 0.0, 0.0};
    if (result) result->GetValues(1, nominal);
    else propagated->GetValues(1, nominal);
    diameter = nominal[0];
  }
  ioDirection = Normalized(ioDirection);
  // Distance from the axis to the labelled point. For a diameter of 10, kind 1 gives 5, kind 0
  // gives (10 - 1) * 0.5 = 4.5, and another kind leaves the point on the axis.
  const double offset = kind == 1 ? diameter * 0.5 : kind == 0 ? (diameter - diameter * 0.1) * 0.5 : 0.0;
  // The plane is normal to the thread direction, so its first direction is perpendicular to the
  // axis and the offset is radial.
  ioPoint = ioPoint + offset * ZOVMathVector(ZOVMathPlane(ioPoint, ioDirection).GetFirstDirection());
  ioDirection = Normalized(-1.0 * ioDirection);
  return S_OK;
}

HRESULT DefineThreadAnalysisLabel(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iFace,
                                  ZOVUnicodeString& oLabel) {
  return DefineThreadAnalysisLabel(iFeature, ZOVBaseUnknown_var(), iFace, oLabel);
}

// Joins a first part, a depth and a pitch with x. A result to propagate wins over a technological
// result, and that over a thread standard. If none of them fits, the parts are empty and the label
// is "xx".
HRESULT DefineThreadAnalysisLabel(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iResult,
                                  const ZOVBaseUnknown_var& iFace, ZOVUnicodeString& oLabel) {
  std::string d1, d2, d3, description;
  if (ZOVIPrtTechResToPropagateThread_var propagated = ZOVIPrtTechResToPropagateThread_var(iResult.get())) {
    double factor = 1.0;
    // Starts at 1 so that values print unscaled if no factor is given. The other kind of
    // technological result is printed with factor 1.
    propagated->GetUnitFactor(factor);
    TechResValues(propagated, factor, d1, d2, d3, description);
  } else if (ZOVIPrtTechResThread_var result = ZOVIPrtTechResThread_var(iFeature.get())) {
    TechResValues(result, 1.0, d1, d2, d3, description);
  } else if (ZOVIPrtThreadStandard_var standard = ZOVIPrtThreadStandard_var(iFeature.get())) {
    ThreadParms parms;
    standard->GetThreadDiameter(parms.diameter);
    standard->GetThreadDepth(parms.depth);
    standard->GetThreadPitch(parms.pitch);
    d2 = Shown(parms.depth);
    // Given for pattern instances: the height measured on the face replaces the depth parameter,
    // and prints as a bare number rather than as the parameter shows itself.
    if (iFace) {
      double height = 0.0;
      ZOVBaseUnknown_var feature(iFeature.get());
      GetFaceHeight(iFace, feature, height);
      d2 = Formatted(height);
    }
    d3 = Shown(parms.pitch);
    // A hole's geometric standard never includes the thread description here.
    if (FAILED(standard->HasSpecificDescription())) {
      ZOVUnicodeString key;
      standard->GetKeyOfThread(key);
      // A key "M" with a diameter shown as "10mm" gives "M10mm"; a null key leaves the diameter
      // alone.
      d1 = std::string(key.IsNull() ? "" : key.str()) + Shown(parms.diameter);
    } else {
      ZOVUnicodeString text;
      standard->GetThreadDescription(text);
      if (!text.IsNull()) description = text.str();
    }
  }
  if (!description.empty()) {
    // A description replaces the first part. Digits on both sides of its first x would run into
    // the label's own separators, so it is bracketed: "M10x1.5" with depth 20 and pitch 1.5 gives
    // "(M10x1.5)x20x1.5", while "M10" stays bare. Only the first x is looked at.
    const size_t x = description.find('x');
    int before = 0, after = 0;
    const bool digits = x != std::string::npos && x > 0 && x + 1 < description.size() &&
                        std::sscanf(description.c_str() + x - 1, "%1d", &before) == 1 &&
                        std::sscanf(description.c_str() + x + 1, "%1d", &after) == 1;
    d1 = digits ? "(" + description + ")" : description;
  }
  oLabel = ZOVUnicodeString((d1 + "x" + d2 + "x" + d3).c_str());
  return S_OK;
}

HRESULT CreateHoleThreadGeometryRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DBagRep** ioBag) {
  if (!iFeature || !ioBag || !*ioBag) return E_FAIL;
  ZOVGeoFactory* factory = FactoryOf(iFeature);
  if (!factory) return S_OK;
  ZOVBody_var skin = ThreadedZoneSkin(iFeature);
  if (!skin) return S_OK;
  const HRESULT status = CreateGeometricRep(skin, ioBag, 0);
  factory->Remove(skin.get(), 1);
  return status;
}

HRESULT CreateHoleThreadTextRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DCustomRep** ioRep) {
  if (!iFeature || !ioRep || !*ioRep) return E_FAIL;
  ZOVMathPoint point;
  ZOVMathVector direction(1.0, 0.0, 0.0);
  DefineThreadAnalysisLabelPosition(iFeature, point, direction);
  // Where the features after it moved it.
  const ZOVMathTransformation t = FeatureTransformation(iFeature);
  point = t * point;
  // Normalised again because the transformation may change the vector's length.
  direction = Normalized(t * direction);
  ZOVUnicodeString label;
  DefineThreadAnalysisLabel(iFeature, ZOVBaseUnknown_var(), label);
  return CreateTextLeader(point, direction, label, ioRep);
}

HRESULT CreateFMPGeometryRepAnalysis(const ZOVISpecObject_var& iHole, const ZOVMathTransformation* iTransformation,
                                     const ZOVBody_var& iSkin, const ZOVBody_var& iThreadBody, unsigned char& ioComputed,
                                     ZOV3DBagRep** ioBag) {
  ZOVIPrtHole_var hole(iHole.get());
  if (!iHole || !ioBag || !*ioBag || !hole) return E_FAIL;
  ZOVGeoFactory* factory = FactoryOf(iHole);
  if (!factory) return S_OK;
  ZOVBody_var source = iSkin ? iSkin : iThreadBody;
  ZOVBody_var rebuilt;
  if (!ioComputed && !iSkin) {
    hole->ComputeHoleThreadBody(rebuilt, ZOVBaseUnknown_var(), 0);
    source = rebuilt;
  }
  // Only a skin is drawn: a thread body would need its relimitation and skin first.
  HRESULT status = S_OK;
  if (source && iSkin) {
    ZOVBody_var moved;
    std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(factory, nullptr, source.get()));
    try {
      move->SetMode(0);
      if (iTransformation) move->SetTransformation(*iTransformation);
      move->Run();
      moved = move->GetResult();
    } catch (ZOVError* e) {
      // A failed transformation is flushed rather than passed on: moved stays null, nothing is
      // drawn and the status stays S_OK.
      e->Flush();
    }
    if (moved) status = CreateGeometricRep(moved, ioBag, 0);
    // Only a body made by the move is removed here; the skin passed in remains the caller's.
    if (moved && moved.get() != source.get()) factory->Remove(moved.get(), 1);
  }
  if (rebuilt) factory->Remove(rebuilt.get(), 1);
  return status;
}

HRESULT CreateFMPTextRepAnalysis(const ZOVISpecObject_var& iFeature, const ZOVMathTransformation* iTransformation,
                                 ZOV3DCustomRep** ioRep) {
  if (!iFeature || !ioRep || !*ioRep || !iTransformation) return E_FAIL;
  ZOVMathPoint point;
  ZOVMathVector direction(1.0, 0.0, 0.0);
  DefineThreadAnalysisLabelPosition(iFeature, point, direction);
  const ZOVMathTransformation t = FeatureTransformation(iFeature);
  // The features after the hole act first and the instance is placed afterwards; the order matters
  // once either transformation rotates.
  point = *iTransformation * (t * point);
  direction = Normalized(t * direction);
  ZOVUnicodeString label;
  DefineThreadAnalysisLabel(iFeature, ZOVBaseUnknown_var(), label);
  return CreateTextLeader(point, direction, label, ioRep);
}

HRESULT CreatePatternGeometryRepAnalysis(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iFace,
                                         const ZOVMathTransformation* iTransformation, ZOV3DBagRep** ioBag) {
  if (!iFeature || !ioBag || !*ioBag || !iTransformation) return E_FAIL;
  ZOVIPrtThreadStandard_var standard(iFeature.get());
  ZOVGeoFactory* factory = FactoryOf(iFeature);
  if (!standard || !factory) return S_OK;
  ZOVBody_var body;
  ZOVFace_var face;
  // The standard builds the body with the instance transformation, so no separate move is needed
  // as for a functional hole.
  standard->GetPatternSymbolicRep(*iTransformation, body, face, iFace, 0);
  // Lets go of the face before the body is removed from the factory below.
  face = nullptr;
  if (!body) return S_OK;
  const HRESULT status = CreateGeometricRep(body, ioBag, 0);
  factory->Remove(body.get(), 1);
  return status;
}

HRESULT CreatePatternTextRepAnalysis(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iFace,
                                     const ZOVMathTransformation* iTransformation, ZOV3DCustomRep** ioRep) {
  if (!iFeature || !ioRep || !*ioRep || !iTransformation) return E_FAIL;
  ZOVMathPoint point;
  ZOVMathVector direction(1.0, 0.0, 0.0);
  DefineThreadAnalysisLabelPosition(iFeature, point, direction);
  const ZOVMathTransformation tf = FeatureTransformation(iFeature);
  direction = Normalized(tf * direction);
  // A pattern that refers to the feature repeats it where the features after it placed it.
  unsigned char patterned = 0;
  // A failed query counts as not referenced.
  const bool referenced = SUCCEEDED(IsObjectReferencedByMirrorOrPattern(iFeature, patterned)) && patterned;
  // With tf a quarter turn about Z, the instance a shift of 10 along X and the point (1, 0, 0), a
  // referenced feature gives (11, 0, 0) then (0, 11, 0); otherwise it is (0, 1, 0) then (10, 1,
  // 0).
  const ZOVMathPoint moved = referenced ? tf * (*iTransformation * point) : *iTransformation * (tf * point);
  point = ZOVMathPoint((float)moved.GetX(), (float)moved.GetY(), (float)moved.GetZ());
  ZOVUnicodeString label;
  DefineThreadAnalysisLabel(iFeature, iFace, label);
  return CreateTextLeader(point, direction, label, ioRep);
}

HRESULT CreateTRGeometryRepAnalysis(const ZOVISpecObject_var& iResult, ZOV3DBagRep** ioBag) {
  if (!iResult || !ioBag || !*ioBag) return E_FAIL;
  ZOVGeoFactory* factory = FactoryOf(iResult);
  if (!factory) return S_OK;
  ZOVBody_var skin = TechnologicalResultSkin(iResult, factory);
  if (!skin) return S_OK;
  const HRESULT status = CreateGeometricRep(skin, ioBag, 0);
  factory->Remove(skin.get(), 1);
  return status;
}

HRESULT CreateTRTextRepAnalysis(const ZOVISpecObject_var& iResult, ZOV3DCustomRep** ioRep) {
  if (!iResult || !ioRep || !*ioRep) return E_FAIL;
  ZOVMathPoint point;
  ZOVMathVector direction(1.0, 0.0, 0.0);
  // No feature transformation follows as it does for holes and threads: the point is used where
  // the result's axis system puts it.
  DefineThreadAnalysisLabelPosition(iResult, point, direction);
  ZOVUnicodeString label;
  DefineThreadAnalysisLabel(iResult, ZOVBaseUnknown_var(), label);
  return CreateTextLeader(point, direction, label, ioRep);
}

// Draws the skin, keeps it for the caller, or both. With ioKeepBody at 0 a bag is required and the
// skin is removed at the end; otherwise the bag may be null and oSkin gets the skin, which the
// caller then has to remove from the factory.
HRESULT CreateTRTPGeometryRepAnalysis(const ZOVBaseUnknown_var& iResult, unsigned char& ioKeepBody, ZOV3DBagRep** ioBag,
                                      int& ioBuildFlag, ZOVBody_var& oSkin) {
  if (!iResult || (!ioKeepBody && (!ioBag || !*ioBag))) return E_FAIL;
  ZOVGeoFactory_var factory;
  RetrieveFactoryFromTRTP(iResult, factory);
  ZOVPrtConfigurationHolder config(new ZOVSoftwareConfiguration);
  std::unique_ptr<ZOVRoxJournalList> journal(new ZOVRoxJournalList(config));
  // The journal is lent to the building calls by raw pointer and must outlive them; it is freed on
  // return.
  ZOVRoxJournalList* journalPtr = journal.get();
  ZOVEdge_var first, second;
  ZOVMathPoint threadEnd, supportEnd;
  ZOVBody_var revolved, inside, skin;
  CreateProfileAndRevoluteTRTP(iResult, ioBuildFlag, first, second, journalPtr, threadEnd, supportEnd, revolved);
  ZOVITerTechResToPropagateBase_var base(iResult.get());
  if (base && base->GetPropagationFlag() != 1) CreateIntersectionBodyTRTP(iResult, journalPtr, revolved, inside);
  CreateExternalSkinTRTP(iResult, first, second, journalPtr, threadEnd, supportEnd, revolved, skin);
  if (ioKeepBody) oSkin = skin;
  // Draws only with a build flag of 0. Type 0 takes the normal colour and the others are
  // highlighted, including the -1 of a result whose type cannot be read.
  if (skin && ioBuildFlag == 0 && ioBag && *ioBag)
    CreateGeometricRep(skin, ioBag, PropagatedThreadType(ZOVIPrtTechResToPropagateThread_var(iResult.get())) != 0);
  if (factory) {
    for (const ZOVBody_var& made : {revolved, inside})
      if (made) factory->Remove(made.get(), 1);
    if (skin && !ioKeepBody) factory->Remove(skin.get(), 1);
  }
  return S_OK;
}

HRESULT CreateTRTPTextRepAnalysis(const ZOVBaseUnknown_var& iResult, ZOV3DCustomRep** ioRep) {
  if (!ioRep || !*ioRep) return E_FAIL;
  ZOVMathPoint point;
  ZOVMathVector direction(1.0, 0.0, 0.0);
  // The feature is null on purpose, so the hole, thread and technological result branches fail and
  // only iResult counts.
  DefineThreadAnalysisLabelPosition(ZOVISpecObject_var(), iResult, point, direction);
  ZOVUnicodeString label;
  DefineThreadAnalysisLabel(ZOVISpecObject_var(), iResult, ZOVBaseUnknown_var(), label);
  return CreateTextLeader(point, direction, label, ioRep);
}
