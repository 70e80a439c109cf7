// Thread supports and limits read from faces, the sizes of a thread, and its thread volume.
#include "ZOVPrtThreadGeometry.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVDynBoolean.h"
#include "ZOVIPrtTechResThread.h"
#include "ZOVIPrtThreadAnalysisServices.h"
#include "ZOVIDescendants.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVDynTransformation.h"
#include "ZOVIFunctionalBody.h"
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIMmiOrderedGeometricalSet.h"
#include "ZOVIPattern.h"
#include "ZOVIMfBRep.h"
#include "ZOVTopData.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVINewHole.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPatternAccess.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVElementarySurface.h"
#include "ZOVIThread.h"
#include "ZOVGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVThreadStandardTable.h"

// Reads a thread's placement and kind from its support and limit, resolves its size in a standard
// table, and makes the solids that show it. Place fills a ZOVPrtThreadResult, and
// CreateThreadVolume turns it into a body once the depth and diameters are set. For a whole body,
// ComputeThreadTapComponentBody asks the analysis services for the contents and has the volumes
// gathered and united. Pattern instances go from label to transformation and item, and then to a
// placed copy of the item's thread body. Missing geometry mostly shows up as a null body, so
// callers must test what they get.
bool ZOVPrtThreadGeometry::Place(ZOVFace* iSupport, ZOVFace* iLimit, int iReverse, double iTolerance,
                                 ZOVPrtThreadResult& oOut) {
  oOut = ZOVPrtThreadResult();
  if (!iLimit) return false;
  return Place(iSupport, dynamic_cast<ZOVPlane*>(iLimit->GetSurface()), iReverse, iTolerance, oOut);
}

// Resets oOut first, so a refusal leaves a default result and not an older one. Example: a
// cylinder spanning 0 to 20 along its axis with the limit plane at 0 gives direction +a and a
// depth of 20; with the plane at 20 the direction is -a and the depth again 20. A true answer
// means that the values were read; limitCheck tells whether the limit fits.
bool ZOVPrtThreadGeometry::Place(ZOVFace* iSupport, ZOVPlane* iLimit, int iReverse, double iTolerance,
                                 ZOVPrtThreadResult& oOut) {
  oOut = ZOVPrtThreadResult();
  if (!iSupport || !iLimit) return false;
  ZOVSurface* surface = iSupport->GetSurface();
  ZOVCylinder* cylinder = dynamic_cast<ZOVCylinder*>(surface);
  ZOVCone* cone = dynamic_cast<ZOVCone*>(surface);
  ZOVPlane* plane = iLimit;
  // Past this test the surface is a cylinder or a cone, which is what the static cast to an
  // elementary surface below relies on.
  if (!cylinder && !cone) return false;
  oOut.onCylinder = cylinder != nullptr;
  oOut.supportSurface = surface;

  // Placement: the axis point in the limit plane, the direction toward the support's far end.
  const ZOVMathAxis axis = static_cast<ZOVElementarySurface*>(surface)->GetAxis();
  const ZOVMathVector a = axis.GetThirdDirection();
  double v0 = 0.0, v1 = 0.0;
  if (cylinder)
    cylinder->GetAxialValues(v0, v1);
  else
    cone->GetAxialValues(v0, v1);
  // The ends must be in rising order, because the nearest-end test and the depth take v0 as the
  // start and v1 as the end.
  if (v0 > v1) std::swap(v0, v1);
  const ZOVMathVector normal = plane->GetNormal();
  const double along = normal * a;
  // The plane meets the axis where (O + t a - P) . n = 0.
  const double t = std::fabs(along) > 1e-12 ? ((plane->GetOrigin() - axis.GetOrigin()) * normal) / along : 0.0;
  // The thread runs from the nearer end toward the other one; a tie counts as the start.
  const bool fromStart = std::fabs(t - v0) <= std::fabs(t - v1);
  int sense = fromStart ? 1 : -1;
  if (iReverse) sense = -sense;
  oOut.origin = axis.GetOrigin() + t * a;
  oOut.direction = double(sense) * a;
  // The depth is the distance from the limit plane to the end the direction points at. Reversing a
  // thread whose plane lies at the start gives 0, which limitCheck then refuses.
  oOut.maximalDepth = sense > 0 ? v1 - t : t - v0;
  oOut.supportAxis = axis;
  // The bounds are measured along the thread's direction, so they change sign and swap when it
  // runs against the axis: 0 to 20 becomes -20 to 0.
  oOut.supportMin = sense > 0 ? v0 : -v1;
  oOut.supportMax = sense > 0 ? v1 : -v0;
  const bool normalToAxis = std::fabs(std::fabs(along) - 1.0) < 1e-6;
  // The limit fits only if its plane is normal to the axis, lies within tolerance of one end and
  // leaves a depth above the tolerance. The distance to the ends is taken without regard to the
  // direction.
  oOut.limitCheck = normalToAxis && std::min(std::fabs(t - v0), std::fabs(t - v1)) <= iTolerance && oOut.maximalDepth > iTolerance ? 1 : 0;

  // Radius in the limit plane; kind from the side of the material.
  oOut.supportRadius = cylinder ? cylinder->GetRadius() : cone->GetRadius() + std::tan(cone->GetSemiAngle()) * t;
  // The slope is the change of radius per unit along the thread, hence the sign. On a cone with
  // radius 5 at the axis origin and a tangent of 0.5, a plane at t = 4 gives radius 7, and the
  // slope is 0.5 or, when running against the axis, -0.5.
  oOut.radiusSlope = cylinder ? 0.0 : std::tan(cone->GetSemiAngle()) * sense;
  oOut.supportDiameter = 2.0 * oOut.supportRadius;
  ZOVMathPoint inner;
  ZOVSurParam param;
  if (SUCCEEDED(iSupport->GetInnerPoint(inner, &param))) {
    ZOVMathVector radial = inner - axis.GetOrigin();
    // Taking away the part along the axis leaves the vector pointing straight out from the axis,
    // which is also kept as the radial direction for the profile.
    radial = radial - (radial * a) * a;
    oOut.radial = radial;
    // A face normal pointing away from the axis means that the material lies inside, so the
    // support is a shaft, kind 0; otherwise it is a hole, kind 1.
    oOut.supportKind = ZOVMathVector(iSupport->EvalNormal(param, 1)) * radial > 0.0 ? 0 : 1;
  } else {
    // Without an inner point the side of the material can't be read: the support is taken as a
    // hole, and the axis system supplies a radial direction.
    oOut.radial = axis.GetFirstDirection();
    oOut.supportKind = 1;
  }

  return true;
}

// Looks the size up on copies and writes them back only when FindValue answers more than 1, so
// after a refusal the caller's designation, diameter and pitch are unchanged and oMinor is not
// set.
bool ZOVPrtThreadGeometry::ResolveSize(const ZOVThreadStandardTable& iStandard, ZOVUnicodeString& ioDesignation,
                                       double& ioDiameter, double& ioPitch, double& oMinor, double iTolerance) {
  ZOVUnicodeString designation = ioDesignation;
  double nominal = ioDiameter, pitch = ioPitch, minor = 0.0;
  if (iStandard.FindValue(0, designation, nominal, minor, pitch, iTolerance) <= 1) return false;
  ioDesignation = designation;
  ioDiameter = nominal;
  ioPitch = pitch;
  oMinor = minor;
  return true;
}

// The minor diameter from the table wins when there is one. Otherwise a shaft of diameter 10 gets
// 9, and a hole takes its support's diameter.
double ZOVPrtThreadGeometry::InternalDiameter(int iSupportKind, double iDiameter, double iSupportDiameter,
                                              double iMinor) {
  if (iMinor > 0.0) return iMinor;
  return iSupportKind == 0 ? 0.9 * iDiameter : iSupportDiameter;
}

ZOVBody_var ZOVPrtThreadGeometry::CreateThreadVolume(ZOVGeoFactory* iFactory, const ZOVPrtThreadResult& iThread) {
  // The thread reaches the internal diameter on a shaft, the nominal one in a hole.
  const bool shaft = iThread.supportKind == 0;
  // The two diameters bound the ring of the thread. A shaft with diameter 10 and internal diameter
  // 9 gives 9 and 10; a hole with diameter 10 on a support of 8.5 gives 10 and 8.5.
  const double d6 = shaft ? iThread.internalDiameter : iThread.diameter;
  const double d7 = shaft ? iThread.diameter : iThread.supportDiameter;
  // Without depth, or with both diameters equal, there is no ring to revolve and the answer is a
  // null body.
  if (iThread.depth <= 0.0 || d6 <= 0.0 || std::fabs(d6 - d7) <= 0.0) return ZOVBody_var();
  return ZOVPrtThreadServices::CreateProfileAndRevol(iFactory, iThread.direction, iThread.origin, iThread.radial,
                                                     iThread.depth, d6, d7, iThread.maximalDepth, 2, nullptr, nullptr,
                                                     iThread.supportSurface.get());
}

// Adds to ioVolumes without clearing it. A child that is a volume is taken and not searched
// further; ordered geometrical sets and tools are entered recursively, and other children are
// passed over.
HRESULT GetAllVolumes(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioVolumes) {
  ZOVIDescendants_var descendants(iFeature.get());
  ZOVListValZOVISpecObject_var children;
  if (descendants) descendants->GetDirectChildren(nullptr, children);
  for (const ZOVISpecObject_var& child : children) {
    ZOVIMf3DBehavior2_var behaviour(child.get());
    if (behaviour && SUCCEEDED(behaviour->IsAVolume()))
      ioVolumes.Append(child);
    else if (ZOVIMmiOrderedGeometricalSet_var(child.get()) || ZOVIMechanicalTool_var(child.get()))
      GetAllVolumes(child, ioVolumes);
  }
  return S_OK;
}

// Gives the united thread bodies of a mechanical body. Technological results, when there are any,
// replace the features and patterns altogether, so the two sources are not mixed. S_OK does not
// promise a body: one that holds no thread gives S_OK as well.
HRESULT ComputeThreadTapComponentBody(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                      ZOVIMechanicalTool* iBody, ZOVBody_var& oBody) {
  if (!iBody) return E_FAIL;
  // What the body holds, as the thread analysis services list it.
  ZOVListValZOVISpecObject_var threaded, patterns;
  ZOVIListZOVITerTechResToPropagate* results = nullptr;
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtThreadAnalysisServices");
  ZOVIPrtThreadAnalysisServices_var services(made);
  // The handle keeps the services alive, so the reference received from the creation is given back
  // straight away.
  if (made) made->Release();
  if (services) services->AnalyzeBody(ZOVISpecObject_var(iBody), threaded, patterns, results);
  // A body with technological results gives their thread bodies alone.
  if (results && results->Size() > 0) {
    std::vector<ZOVBody_var> volumes;
    for (int i = 0; i < results->Size(); ++i) {
      ZOVIPrtTechResThreadRepresentation_var representation(results->Item(i).get());
      ZOVBody_var volume;
      if (representation) representation->CreateThreadBody(volume, 2);
      if (volume) volumes.push_back(volume);
    }
    // The result list must be released on both paths: here, and below when it is present but
    // empty.
    results->Release();
    oBody = ZOVPrtThreadGeometry::UniteVolumes(iFactory, volumes);
    return S_OK;
  }
  if (results) results->Release();
  ZOVBody_var features = ZOVPrtThreadGeometry::ComputeComponentBody(iFactory, threaded);
  // Threads and patterns are computed in separate calls; this one passes an empty thread list so
  // that the features are not built twice.
  ZOVBody_var instances =
      ZOVPrtThreadGeometry::ComputeComponentBody(iFactory, ZOVListValZOVISpecObject_var(), patterns, iConfiguration);
  int unite = 1;
  ZOVBody_var both;
  if (features && instances && SUCCEEDED(CreateBooleanOperation(iFactory, iConfiguration, unite, features, instances, both)))
    oBody = both;
  else if (features || instances)
    oBody = features ? features : instances;
  return S_OK;
}

// An operation of 2 removes the second body from the first; other values unite them. oResult is
// written only on success, and an operator that gives no result counts as a failure.
HRESULT CreateBooleanOperation(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration, int& iOperation,
                               const ZOVBody_var& iFirst, const ZOVBody_var& iSecond, ZOVBody_var& oResult) {
  if (!iFactory || !iConfiguration) return E_FAIL;
  ZOVTopData data(iConfiguration, nullptr);
  HRESULT rc = E_FAIL;
  ZOVTry {
    std::unique_ptr<ZOVDynBoolean> op(ZOVCreateDynBoolean(iFactory, &data, iOperation == 2 ? ZOVBooleanRemoval : ZOVBooleanUnion,
                                                          iFirst.get(), iSecond.get()));
    if (op) {
      op->Run();
      if (ZOVBody* result = op->GetResult()) {
        oResult = ZOVBody_var(result);
        rc = S_OK;
      }
    }
  }
  ZOVCatch(ZOVError, e) {
    // The error ends here and reaches the caller as E_FAIL, not as an exception.
    e->Flush();
    rc = E_FAIL;
  }
  ZOVEndTry;
  return rc;
}

// Fills lists whose entries match by position, one for each kept label. The transformations are
// bare pointers that the caller must delete, as ComputeComponentBody does.
HRESULT RetrieveTransfoAndItem(const ZOVISpecObject_var& iPattern, ZOVListPtrZOVMathTransformation& oTransformations,
                               ZOVListValZOVBaseUnknown_var& oItems, ZOVListValZOVBaseUnknown_var& oFaces) {
  ZOVIPattern_var pattern(iPattern.get());
  ZOVIPatternAccess_var access(iPattern.get());
  if (!pattern || !access) return E_FAIL;
  ZOVListValZOVString labels;
  const HRESULT listed = access->GetListOfEtiquet(labels);
  if (FAILED(listed)) return listed;
  // The instance labels: "##" after their start, each once, in their first order.
  ZOVListValZOVString kept;
  for (const ZOVString& label : labels) {
    const std::string text = label.CastToCharPtr();
    const size_t at = text.find("##");
    // A label without "##", or starting with it, names no instance. From "A##1", "A##1" and "B", a
    // single "A##1" is kept.
    if (at == std::string::npos || at == 0) continue;
    bool known = false;
    for (const ZOVString& k : kept) known = known || text == k.CastToCharPtr();
    if (!known) kept.Append(label);
  }
  const HRESULT rc = pattern->GetListOfTransformationsFromStringWithItem(kept, oTransformations, oItems);
  // The faces are optional: the answer is not looked at, and oFaces stays empty for patterns that
  // don't qualify, so readers must check its size before indexing.
  RetrieveBrepFaceForPattern(iPattern, kept, oFaces);
  return rc;
}

// Looks for faces only if the pattern keeps the design intent, its first item is a hole and the
// bottom type of that hole is 1 or 2; otherwise oFaces is left as it was.
HRESULT RetrieveBrepFaceForPattern(const ZOVISpecObject_var& iPattern, ZOVListValZOVString& iLabels,
                                   ZOVListValZOVBaseUnknown_var& oFaces) {
  ZOVIPrtPattern_var pattern(iPattern.get());
  ZOVIPrtPatternObj_var object(iPattern.get());
  if (!pattern || !object || !pattern->GetIfDesignIntent()) return E_FAIL;
  ZOVListValZOVISpecObject_var items;
  pattern->GetItemList(items);
  ZOVINewHole_var hole(items.Size() ? items[1].get() : nullptr);
  int bottom = 0;
  if (!hole || FAILED(hole->GetBottomType(bottom)) || (bottom != 1 && bottom != 2)) return E_FAIL;
  // Counter holes: the face is the one of the hole's own diameter.
  int type = 0;
  double diameter = 0.0;
  hole->GetType(type);
  // The last digit of the type decides: 13 ends in 3, so the hole's diameter is read, while 11
  // leaves it at 0.
  if (type % 10 >= 2 && type % 10 <= 4) hole->GetDiameter(diameter);
  ZOVListValZOVBaseUnknown_var accesses;
  if (ZOVIMfGeometryAccess_var geometry{iPattern.get()}) geometry->GetBReps(3, accesses);
  // Each label adds exactly one entry, null when no face is found, because the reader pairs faces
  // and transformations by position. The instance is made current before the search by name.
  for (const ZOVString& label : iLabels) {
    ZOVIBRepAccess_var face;
    const ZOVUnicodeString text(label.CastToCharPtr());
    object->SetCurrentInstance(text);
    object->FindBRepByName(accesses, text, face, diameter);
    oFaces.Append(ZOVBaseUnknown_var(face.get()));
  }
  return E_FAIL;
}

// Answers 1 if the feature itself is inactive, or if it or an object above it is hidden.
// Inactivity is asked of the feature alone, while the show state is followed upward.
HRESULT IsComponentInactive(const ZOVISpecObject_var& iFeature, int& oInactive) {
  ZOVIMechanicalProperties_var properties(iFeature.get());
  oInactive = properties && properties->IsInactive() ? 1 : 0;
  // Up to a functional body, which shows or hides each of its features itself.
  for (ZOVISpecObject_var o = iFeature; o; o = o->GetFather()) {
    // This test comes before the show state, so a hidden functional body does not hide its
    // features here.
    if (ZOVIFunctionalBody_var(o.get()) && oInactive == 0) return S_OK;
    if (ZOVIGraphicProperties_var graphic{o.get()}; graphic && graphic->GetShowState() == 0) {
      oInactive = 1;
      return S_OK;
    }
  }
  return S_OK;
}

// Three outcomes must be told apart: S_OK with flag 1 for a pattern, S_OK with flag 0 for a mirror
// alone, and E_FAIL for neither. A feature used by both reports the pattern, which is asked for
// first.
HRESULT IsObjectReferencedByMirrorOrPattern(const ZOVISpecObject_var& iFeature, unsigned char& oFlag) {
  oFlag = 0;
  if (!iFeature) return E_FAIL;
  for (const char* itf : {"ZOVIPattern", "ZOVIMirror"}) {
    // The returned list belongs to the caller, and the smart pointer frees it on each way out of
    // the loop.
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> pointing(iFeature->InverseAttrLink(itf, ""));
    if (!pointing || pointing->Size() == 0) continue;
    if (std::string(itf) == "ZOVIPattern") oFlag = 1;
    return S_OK;
  }
  return E_FAIL;
}

// Builds the thread body of the item, then makes a copy moved to the instance's place. oBody is
// cleared first, and it is null whenever the answer is E_FAIL.
HRESULT ZOVPrtThreadGeometry::CreateElementBodyForPattern(ZOVGeoFactory* iFactory, ZOVSoftwareConfiguration* iConfiguration,
                                                          const ZOVISpecObject_var& iFeature,
                                                          const ZOVMathTransformation& iTransformation,
                                                          ZOVBody_var& oBody, const ZOVBaseUnknown_var& iFace) {
  oBody = ZOVBody_var();
  ZOVIPrtHole_var hole(iFeature.get());
  // An object that offers both interfaces is handled as a hole; the thread handle then stays null,
  // and the branches below depend on that.
  ZOVIPrtThread_var thread(hole ? nullptr : iFeature.get());
  if (!iFactory || !iConfiguration || (!hole && !thread)) return E_FAIL;
  // Built where the feature was built, then placed; the feature is left as it was found.
  int keep = 1, off = 0;
  ZOVBody_var local;
  ZOVMathTransformation feature;
  if (hole) {
    // The setting is switched on around the build and off right after the transformation is read,
    // so it does not stay on the feature.
    hole->SetHoleKeepLocal(keep);
    hole->ComputeHoleThreadBody(local, iFace, 2);
    hole->GetHoleFeatureTransformation(feature);
    hole->SetHoleKeepLocal(off);
  } else {
    thread->SetKeepLocal(keep);
    thread->CreateThreadBody(local, 2);
    thread->GetFeatureTransformation(feature);
    thread->SetKeepLocal(off);
  }
  if (!local) return E_FAIL;
  try {
    ZOVTopData data(iConfiguration, nullptr);
    std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(iFactory, &data, local.get()));
    move->SetMode(0);
    // Combines the feature's own placement with that of the instance. The order of the product
    // matters, as swapping the two generally gives another position.
    move->SetTransformation(feature * iTransformation);
    move->Run();
    oBody = move->GetResult();
  } catch (ZOVError* e) {
    e->Flush();
    oBody = ZOVBody_var();
  }
  // The local body was only the source of the moved one. A hole's body is removed from the factory
  // here, while a thread clears its own temporary geometry.
  if (hole) iFactory->Remove(local.get());
  else thread->ReleaseTemporaryGeometry();
  return oBody ? S_OK : E_FAIL;
}

// Collects one volume for each active thread or hole and for each usable pattern instance, then
// unites them. An element that gives no body is skipped without failing the rest.
ZOVBody_var ZOVPrtThreadGeometry::ComputeComponentBody(ZOVGeoFactory* iFactory,
                                                       const ZOVListValZOVISpecObject_var& iThreads,
                                                       const ZOVListValZOVISpecObject_var& iPatterns,
                                                       ZOVSoftwareConfiguration* iConfiguration) {
  // This looks at the object's own activity only; patterns go through IsComponentInactive, which
  // also follows the show state upward.
  auto inactive = [](const ZOVISpecObject_var& o) {
    ZOVIMechanicalProperties_var properties(o.get());
    return properties && properties->IsInactive();
  };
  std::vector<ZOVBody_var> volumes;
  for (const ZOVISpecObject_var& o : iThreads) {
    if (inactive(o)) continue;
    ZOVIPrtHole_var hole(o.get());
    ZOVIPrtThread_var thread(hole ? nullptr : o.get());
    ZOVBody_var volume;
    if (hole) hole->ComputeHoleThreadBody(volume, NULL_var, 2);
    else if (thread) thread->CreateThreadBody(volume, 2);
    if (volume) volumes.push_back(volume);
  }
  for (const ZOVISpecObject_var& p : iPatterns) {
    int off = 0;
    IsComponentInactive(p, off);
    if (off) continue;
    ZOVListPtrZOVMathTransformation transformations;
    ZOVListValZOVBaseUnknown_var items, faces;
    if (SUCCEEDED(RetrieveTransfoAndItem(p, transformations, items, faces)))
      for (int j = 1; j <= transformations.Size() && j <= items.Size(); ++j) {
        ZOVISpecObject_var item(items[j].get());
        // As in the analysis, -1 means not known, so an instance is left out only when its item
        // says 0.
        int threaded = -1;
        if (ZOVIPrtThreadStandard_var standard{item.get()}) standard->IsElementThreaded(threaded);
        if (!item || !transformations[j] || threaded == 0 || inactive(item)) continue;
        ZOVBody_var instance;
        // The face list may be shorter than the others or empty; a null face is then passed and
        // the body is still attempted.
        const ZOVBaseUnknown_var face = j <= faces.Size() ? faces[j] : ZOVBaseUnknown_var();
        if (SUCCEEDED(CreateElementBodyForPattern(iFactory, iConfiguration, item, *transformations[j], instance, face)))
          volumes.push_back(instance);
      }
    // The transformations belong to this function and are freed even when the retrieval failed
    // part way. Going from the end keeps the remaining positions unchanged.
    for (int i = transformations.Size(); i >= 1; --i) {
      ZOVMathTransformation* t = transformations[i];
      transformations.RemovePosition(i);
      delete t;
    }
  }
  return UniteVolumes(iFactory, volumes);
}

// No volumes give a null body, and a single one is returned as it is, without an operation.
// Otherwise the first volume is united with all the others in one run.
ZOVBody_var ZOVPrtThreadGeometry::UniteVolumes(ZOVGeoFactory* iFactory, const std::vector<ZOVBody_var>& volumes) {
  if (!iFactory || volumes.empty()) return ZOVBody_var();
  if (volumes.size() == 1) return volumes[0];
  ZOVListPtrZOVBody tools;
  // The first volume is the base of the union, so the tools start from index 1.
  for (size_t i = 1; i < volumes.size(); ++i) tools.Append(volumes[i].get());
  ZOVBody_var result;
  ZOVTry {
    std::unique_ptr<ZOVDynBoolean> op(ZOVCreateDynBoolean(iFactory, nullptr, ZOVBooleanUnion, volumes[0].get(), tools));
    if (op) {
      op->Run();
      result = ZOVBody_var(op->GetResult());
    }
  }
  ZOVCatch(ZOVError, e) {
    e->Flush();
    // A failed union gives a null body, not a partial one.
    result = ZOVBody_var();
  }
  ZOVEndTry;
  return result;
}
