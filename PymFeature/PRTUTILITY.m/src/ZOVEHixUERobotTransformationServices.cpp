/*
 * Works out the geometry type and owning body of a feature under direct manipulation, moves the
 * part's current feature to match, and resets patterns. A selection is reduced to its first face,
 * and that face to its feature. The methods that change the current feature compare the tool
 * (body) of the given feature with the tool of the current one, and report through oPrevious the
 * feature that was current, or null. Nothing is kept between calls, so the caller has to hold on
 * to oPrevious and to the type code it passes back in.
 */
#include "ZOVEHixUERobotTransformationServices.h"

#include "ZOVICircPatt.h"
#include "ZOVIDescendants.h"
#include "ZOVILudFeatureType.h"
#include "ZOVILudProceduralView.h"
#include "ZOVILudTransfo.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtProceduralView.h"
#include "ZOVIPrtSite.h"
#include "ZOVIRSur.h"
#include "ZOVIRectPatt.h"
#include "ZOVISlaveGeometry.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVMmiImplementServicesAccess.h"
#include "ZOVPrtMoveServices.h"

ZOVImplementClass(ZOVEHixUERobotTransformationServices, Implementation, ZOVBaseUnknown, "ZOVNull");
ZOVImplementBOA(ZOVIHixUERobotTransformationServices, ZOVEHixUERobotTransformationServices);
ZOVImplementCreationByName(ZOVEHixUERobotTransformationServices);

ZOVEHixUERobotTransformationServices::ZOVEHixUERobotTransformationServices() = default;
ZOVEHixUERobotTransformationServices::~ZOVEHixUERobotTransformationServices() = default;

namespace {

// These values cross the interface as plain ints, out through oType and in through iType, so
// renumbering them changes what callers see.
enum GeometryType { Unknown = 0, Surface = 1, Solid = 2, Volume = 3 };

// The polarity is discarded and the return code is not looked at: a null tool is the only sign
// that no body was found.
ZOVISpecObject_var ToolOf(const ZOVISpecObject_var& iFeature) {
  ZOVUnicodeString polarity;
  ZOVISpecObject_var tool;
  if (iFeature) RetrieveFeatureToolPolarity(iFeature, polarity, tool);
  return tool;
}

// 2 for a body holding solid features (a solid or hybrid body), 1 for any other tool.
int BodyKind(ZOVIMmiSetServices* iServices, const ZOVISpecObject_var& iTool) {
  // A null tool counts as kind 1, which is why callers test the tool itself before making it
  // current.
  if (!iServices || !iTool) return 1;
  return SUCCEEDED(iServices->IsASolidBodyKind(iTool.get())) || SUCCEEDED(iServices->IsAnHybridBodyKind(iTool.get()))
             ? 2
             : 1;
}

// Two null tools are not the same, so features without a body never pass as sharing one.
bool Same(const ZOVISpecObject_var& a, const ZOVISpecObject_var& b) { return a && b && a->IsEqual(b.get()); }

// A failed check counts as not operated. oOperation is written only when the answer is true.
bool Operated(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB, ZOVISpecObject_var* oOperation = nullptr) {
  unsigned char operated = 0;
  ZOVISpecObject_var operation;
  if (FAILED(CheckIfToolsAreOperated(iA, iB, operated, operation)) || !operated) return false;
  if (oOperation) *oOperation = operation;
  return true;
}

}  // namespace

// Fails with Unknown when either behavior interface is missing; succeeds with Unknown when no test
// matches.
HRESULT ZOVEHixUERobotTransformationServices::RetrieveGeometryType(const ZOVBaseUnknown_var& iFeature, int& oType) {
  oType = Unknown;
  ZOVIMf3DBehavior_var behavior(iFeature.get());
  ZOVIMf3DBehavior2_var behavior2(iFeature.get());
  if (!behavior || !behavior2) return E_FAIL;
  // A volume can also answer as a shape, so it is excluded here and caught by the last test.
  if (SUCCEEDED(behavior->IsAShape()) && FAILED(behavior2->IsAVolume()))
    oType = Surface;
  else if (SUCCEEDED(behavior->IsASolid()))
    oType = Solid;
  else if (SUCCEEDED(behavior2->IsAVolume()))
    oType = Volume;
  return 0;
}

HRESULT ZOVEHixUERobotTransformationServices::InitTransformationFeature(const ZOVISpecObject_var& iFeature, int iType) {
  if (!iFeature) return E_FAIL;
  if (iType == Volume)
    if (ZOVILudTransfo_var transformation = ZOVILudTransfo_var(iFeature.get())) transformation->SetVolumeResult(1);
  // Solid gets keep mode 2; every other type, Unknown included, gets 1.
  if (ZOVILudFeatureType_var type = ZOVILudFeatureType_var(iFeature.get())) type->AddFeatureKeepMode(iType == Solid ? 2 : 1);
  if (iType != Solid) {
    if (ZOVILudProceduralView_var view = ZOVILudProceduralView_var(iFeature.get()))
      view->InsertInProceduralView(ZOVIDescendants_var(), 1, ZOVISpecObject_var());
  } else if (ZOVIPrtProceduralView_var view = ZOVIPrtProceduralView_var(iFeature.get())) {
    view->InsertInProceduralView(ZOVISpecObject_var());
  }
  return E_FAIL;
}

// oPrevious receives the feature that was current, or null. Null does not prove that nothing
// changed: some branches below clear it after switching.
HRESULT ZOVEHixUERobotTransformationServices::ChangeInWorkObject(const ZOVIPrtPart_var& iPart,
                                                                 const ZOVISpecObject_var& iFeature,
                                                                 bool iMakeFeatureCurrent, bool iMakeBodyCurrent,
                                                                 int iType, ZOVISpecObject_var& oPrevious) {
  if (!iPart) return E_FAIL;
  // With both flags off, oPrevious is left as the caller passed it.
  if (!iMakeFeatureCurrent && !iMakeBodyCurrent) return 0;
  ZOVISpecObject_var t = ToolOf(iFeature), c = iPart->GetCurrentFeature();
  oPrevious = c;
  ZOVISpecObject_var ct = ToolOf(c);
  int g = Unknown;
  // Taken before any switch, so g describes the old current feature, not iFeature.
  RetrieveGeometryType(ZOVBaseUnknown_var(c.get()), g);
  ZOVIMmiSetServices* services = nullptr;
  ZOVMmiImplementServicesAccess::CreateMmiSetServices(services);
  const int tKind = BodyKind(services, t), ctKind = BodyKind(services, ct);
  if (services) services->Release();

  if (iType == Surface || iType == Volume) {
    // Surfaces and volumes leave a solid or hybrid body only for a tool of the other kind. With
    // ctKind 2 and tKind 1, t becomes current and oPrevious keeps the old feature; with ctKind 1,
    // nothing moves and oPrevious is null.
    if (ctKind == 2 && tKind == 1 && t && !Same(t, ct))
      iPart->SetCurrentFeature(t.get());
    else
      oPrevious = ZOVISpecObject_var();
  } else if (iType == Solid) {
    if (tKind == 2) {
      if (iMakeBodyCurrent) {
        if (t && !Same(t, ct))
          iPart->SetCurrentFeature(t.get());
        else
          oPrevious = ZOVISpecObject_var();
        // Bodies already linked by an operation give no previous feature, even if t was made
        // current just above.
        if (ctKind == 2 && Operated(t, ct)) oPrevious = ZOVISpecObject_var();
      }
      // Runs after the body step so that, with both flags set, the feature ends up current. If
      // that step cleared oPrevious, nothing here restores it.
      if (iMakeFeatureCurrent) {
        if (iFeature)
          iPart->SetCurrentFeature(iFeature.get());
        else
          oPrevious = ZOVISpecObject_var();
        ZOVIMechanicalTool_var body(t.get());
        // Within one body, the previous feature is also dropped when iFeature is the body's shape
        // feature and the old current feature was a solid.
        if (Same(t, ct) && body && Same(body->GetShapeFeature(), iFeature) && g == Solid) oPrevious = ZOVISpecObject_var();
      }
    } else if (ctKind == 2) {
      // The feature has no solid body of its own, but the current one will do, so nothing moves.
      oPrevious = ZOVISpecObject_var();
    } else if (ZOVISpecObject_var main = iPart->GetMainTool()) {
      // Neither side is in a solid or hybrid body: the part's main tool becomes current and
      // oPrevious keeps the old feature.
      iPart->SetCurrentFeature(main.get());
    }
  } else {
    oPrevious = ZOVISpecObject_var();
  }
  return 0;
}

// Success does not mean a feature was found: an unrecognised face or a caught error gives null and
// still returns 0, so callers must test oFeature.
HRESULT ZOVEHixUERobotTransformationServices::RetrieveFeatureOfFace(const ZOVBaseUnknown_var& iFace,
                                                                    ZOVISpecObject_var& oFeature) {
  if (!iFace) return E_FAIL;
  oFeature = ZOVISpecObject_var();
  ZOVTry {
    if (ZOVIMfBRep_var brep = ZOVIMfBRep_var(iFace.get()))
      oFeature = brep->GetSelectingFeature();
    else if (ZOVIRSur_var face = ZOVIRSur_var(iFace.get()))
      oFeature = face->GetFeature();
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    oFeature = ZOVISpecObject_var();
  }
  ZOVEndTry;
  ZOVISpecObject_var master;
  ZOVISlaveGeometry_var slave(oFeature.get());
  // Slave geometry is reported as its master, when it has one.
  if (slave && slave->IsSlave(master) && master) oFeature = master;
  return 0;
}

// Only the first face of a multi-face reference counts. Without a face, oFeature keeps the value
// passed in and the result is still 0.
HRESULT ZOVEHixUERobotTransformationServices::RetrieveFeatureOfSelection(const ZOVBaseUnknown_var& iElement,
                                                                         ZOVISpecObject_var& oFeature, int) {
  if (!iElement) return E_FAIL;
  ZOVListPtrZOVIRSur faces;
  if (ZOVIMfRsur_var reference = ZOVIMfRsur_var(iElement.get())) {
    reference->ListRSurs(ZOVISpecObject_var(), faces);
  } else if (ZOVIRSur_var face = ZOVIRSur_var(iElement.get())) {
    // The loop below releases every face in the list, so this one needs a reference of its own to
    // give up.
    face->AddRef();
    faces.Append(face.get());
  }
  if (faces.Size() && faces[1]) RetrieveFeatureOfFace(ZOVBaseUnknown_var(faces[1]), oFeature);
  // Must follow the lookup, which still uses the first face.
  for (ZOVIRSur* f : faces) f->Release();
  faces.RemoveAll();
  return 0;
}

namespace {

// The place of a pattern's item in its grid, 1-based: (Nu, Nv), (RadialPosition, AngularPosition),
// (1, 1) for a user pattern.
void ReferencePosition(const ZOVISpecObject_var& iPattern, int& oFirst, int& oSecond) {
  oFirst = oSecond = 1;
  if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(iPattern.get())) {
    oFirst = rect->GetNu();
    oSecond = rect->GetNv();
  } else if (ZOVICircPatt_var circ = ZOVICircPatt_var(iPattern.get())) {
    oFirst = circ->GetRadialPosition();
    oSecond = circ->GetAngularPosition();
  }
}

}  // namespace

// The site keeps one state per position: the item's own place goes back to "as computed" and
// loses what a user set there; every other position keeps its state.
HRESULT ZOVEHixUERobotTransformationServices::ResetPatternReferenceSite(const ZOVISpecObject_var& iPattern) {
  // No pattern, or no site further down, means nothing to reset and counts as success.
  ZOVIPrtPattern_var pattern(iPattern.get());
  if (!pattern) return 0;
  int first = 1, second = 1;
  ReferencePosition(iPattern, first, second);
  ZOVIPrtSite_var site(pattern->GetSite().get());
  if (!site) return 0;
  // The site is loaded and resized before it is indexed. Its indices start at 0 while the
  // reference position starts at 1, so an item at (2, 3) is addressed as (1, 2).
  site->Load();
  site->Resize();
  site->SetValue(first - 1, second - 1, -1);
  site->RemoveSitePosi(first - 1, second - 1, -1);
  site->ReleaseCache(1);
  return 0;
}

namespace {

// A circular pattern's option attribute set; the first keeps the complete-crown flag in step
// (set for 3, cleared otherwise).
void SetCircOption(const ZOVICircPatt_var& iPattern, ZOVISpecAttrKey* iKey, int iValue, bool iFirst) {
  ZOVISpecAttrAccess_var access(iPattern.get());
  if (access && access->HasAttribute(iKey)) access->SetInteger(iKey, iValue);
  // Set even when the pattern lacks the option attribute.
  if (iFirst) iPattern->SetCompleteCrown(iValue == 3);
}

}  // namespace

// Patterns that are neither rectangular nor circular are left alone. For circular ones the first
// option becomes 1, not 3, so the complete-crown flag is cleared.
HRESULT ZOVEHixUERobotTransformationServices::ResetPatternOptions(const ZOVISpecObject_var& iPattern) {
  if (ZOVIRectPatt_var rect = ZOVIRectPatt_var(iPattern.get())) {
    rect->SetFirstSpacingMode(1);
    rect->SetSecondSpacingMode(1);
  } else if (ZOVICircPatt_var circ = ZOVICircPatt_var(iPattern.get())) {
    SetCircOption(circ, ZOVKeySetPym::GetKeyCircPatternCombo1(), 1, true);
    SetCircOption(circ, ZOVKeySetPym::GetKeyCircPatternCombo2(), 1, false);
  }
  return 0;
}

HRESULT ZOVEHixUERobotTransformationServices::ChangeInWorkObjectForFeature(const ZOVIPrtPart_var& iPart,
                                                                           const ZOVISpecObject_var& iFeature,
                                                                           int iType, ZOVISpecObject_var& oPrevious) {
  if (!iPart) return E_FAIL;
  // Returns before oPrevious is written.
  if (iType == Surface || iType == Volume) return 0;
  // No functional modelling here: the feature stands for itself.
  ZOVISpecObject_var t = ToolOf(iFeature);
  // When the feature's tool sits directly under a pattern, the body holding that pattern is the
  // one to work in.
  if (ZOVISpecObject_var father = t ? t->GetFather() : ZOVISpecObject_var())
    if (ZOVIPrtPattern_var(father.get())) t = ToolOf(father);
  ZOVISpecObject_var c = iPart->GetCurrentFeature();
  oPrevious = c;
  ZOVISpecObject_var ct = ToolOf(c);
  // The current feature moves only to a known body that is neither the current one nor operated
  // with it. Otherwise it stays and oPrevious is null.
  if (!Same(ct, t) && !Operated(ct, t) && t)
    iPart->SetCurrentFeature(t.get());
  else
    oPrevious = ZOVISpecObject_var();
  return 0;
}

// False covers both "not after" and "not comparable": unrelated bodies also return 0 with oAfter
// false.
HRESULT ZOVEHixUERobotTransformationServices::IsFeatureAfter(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB,
                                                             bool& oAfter) {
  oAfter = false;
  ZOVISpecObject_var ta = ToolOf(iA), tb = ToolOf(iB), r;
  if (Same(ta, tb))
    r = iB;
  else if (!Operated(ta, tb, &r))
    return 0;
  // Positions are compared among the children of iA's tool. If iB lives in another body, the
  // operation joining the two bodies stands in for it: with iA at position 3 and the operation at
  // 5, 5 > 3 makes iB come after. Equal positions give false.
  ZOVIDescendants_var children(ta.get());
  if (children && r && iA) oAfter = children->GetPosition(r.get()) > children->GetPosition(iA.get());
  return 0;
}
