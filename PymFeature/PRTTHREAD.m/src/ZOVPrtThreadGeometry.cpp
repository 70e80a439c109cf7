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
#include "ZOVIGraphicProperties.h"
#include "ZOVIMechanicalProperties.h"
#include "ZOVIPattern.h"
#include "ZOVIPrtHole.h"
#include "ZOVIPrtThread.h"
#include "ZOVIPrtThreadStandard.h"
#include "ZOVElementarySurface.h"
#include "ZOVIThread.h"
#include "ZOVGeometry.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtThreadServices.h"
#include "ZOVThreadStandardTable.h"

bool ZOVPrtThreadGeometry::Place(ZOVFace* iSupport, ZOVFace* iLimit, int iReverse, double iTolerance,
                                 ZOVPrtThreadResult& oOut) {
  oOut = ZOVPrtThreadResult();
  if (!iSupport || !iLimit) return false;
  ZOVSurface* surface = iSupport->GetSurface();
  ZOVCylinder* cylinder = dynamic_cast<ZOVCylinder*>(surface);
  ZOVCone* cone = dynamic_cast<ZOVCone*>(surface);
  ZOVPlane* plane = iLimit ? dynamic_cast<ZOVPlane*>(iLimit->GetSurface()) : nullptr;
  if ((!cylinder && !cone) || !plane) return false;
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
  if (v0 > v1) std::swap(v0, v1);
  const ZOVMathVector normal = plane->GetNormal();
  const double along = normal * a;
  // The plane meets the axis where (O + t a - P) . n = 0.
  const double t = std::fabs(along) > 1e-12 ? ((plane->GetOrigin() - axis.GetOrigin()) * normal) / along : 0.0;
  const bool fromStart = std::fabs(t - v0) <= std::fabs(t - v1);
  int sense = fromStart ? 1 : -1;
  if (iReverse) sense = -sense;
  oOut.origin = axis.GetOrigin() + t * a;
  oOut.direction = double(sense) * a;
  oOut.maximalDepth = sense > 0 ? v1 - t : t - v0;
  oOut.supportAxis = axis;
  oOut.supportMin = sense > 0 ? v0 : -v1;
  oOut.supportMax = sense > 0 ? v1 : -v0;
  const bool normalToAxis = std::fabs(std::fabs(along) - 1.0) < 1e-6;
  oOut.limitCheck = normalToAxis && std::min(std::fabs(t - v0), std::fabs(t - v1)) <= iTolerance && oOut.maximalDepth > iTolerance ? 1 : 0;

  // Radius in the limit plane; kind from the side of the material.
  oOut.supportRadius = cylinder ? cylinder->GetRadius() : cone->GetRadius() + std::tan(cone->GetSemiAngle()) * t;
  oOut.radiusSlope = cylinder ? 0.0 : std::tan(cone->GetSemiAngle()) * sense;
  oOut.supportDiameter = 2.0 * oOut.supportRadius;
  ZOVMathPoint inner;
  ZOVSurParam param;
  if (SUCCEEDED(iSupport->GetInnerPoint(inner, &param))) {
    ZOVMathVector radial = inner - axis.GetOrigin();
    radial = radial - (radial * a) * a;
    oOut.radial = radial;
    oOut.supportKind = ZOVMathVector(iSupport->EvalNormal(param, 1)) * radial > 0.0 ? 0 : 1;
  } else {
    oOut.radial = axis.GetFirstDirection();
    oOut.supportKind = 1;
  }

  return true;
}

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

double ZOVPrtThreadGeometry::InternalDiameter(int iSupportKind, double iDiameter, double iSupportDiameter,
                                              double iMinor) {
  if (iMinor > 0.0) return iMinor;
  return iSupportKind == 0 ? 0.9 * iDiameter : iSupportDiameter;
}

ZOVBody_var ZOVPrtThreadGeometry::CreateThreadVolume(ZOVGeoFactory* iFactory, const ZOVPrtThreadResult& iThread) {
  // The thread reaches the internal diameter on a shaft, the nominal one in a hole.
  const bool shaft = iThread.supportKind == 0;
  const double d6 = shaft ? iThread.internalDiameter : iThread.diameter;
  const double d7 = shaft ? iThread.diameter : iThread.supportDiameter;
  if (iThread.depth <= 0.0 || d6 <= 0.0 || std::fabs(d6 - d7) <= 0.0) return ZOVBody_var();
  return ZOVPrtThreadServices::CreateProfileAndRevol(iFactory, iThread.direction, iThread.origin, iThread.radial,
                                                     iThread.depth, d6, d7, iThread.maximalDepth, 2, nullptr, nullptr,
                                                     iThread.supportSurface.get());
}

HRESULT GetAllVolumes(const ZOVISpecObject_var& iFeature, ZOVListValZOVISpecObject_var& ioVolumes) {
  ZOVIDescendants_var descendants(iFeature.get());
  ZOVListValZOVISpecObject_var children;
  if (descendants) descendants->GetDirectChildren(nullptr, children);
  for (const ZOVISpecObject_var& child : children) {
    ZOVIMf3DBehavior2_var behaviour(child.get());
    if (behaviour && SUCCEEDED(behaviour->IsAVolume()))
      ioVolumes.Append(child);
    else if (ZOVIMechanicalTool_var(child.get()))
      GetAllVolumes(child, ioVolumes);
  }
  return S_OK;
}

HRESULT ComputeThreadTapComponentBody(ZOVGeoFactory* iFactory, ZOVIMechanicalTool* iBody, ZOVBody_var& oBody) {
  if (!iBody) return E_FAIL;
  // What the body holds, as the thread analysis services list it.
  ZOVListValZOVISpecObject_var threaded, patterns;
  ZOVIListZOVITerTechResToPropagate* results = nullptr;
  ZOVBaseUnknown* made = ZOVDictionary::CreateByName("ZOVEPrtThreadAnalysisServices");
  ZOVIPrtThreadAnalysisServices_var services(made);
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
    results->Release();
    oBody = ZOVPrtThreadGeometry::UniteVolumes(iFactory, volumes);
    return S_OK;
  }
  if (results) results->Release();
  ZOVBody_var body = ZOVPrtThreadGeometry::ComputeComponentBody(iFactory, threaded, patterns);
  if (body) oBody = body;
  return S_OK;
}

HRESULT IsComponentInactive(const ZOVISpecObject_var& iFeature, int& oInactive) {
  ZOVIMechanicalProperties_var properties(iFeature.get());
  oInactive = properties && properties->IsInactive() ? 1 : 0;
  for (ZOVISpecObject_var o = iFeature; o && !oInactive; o = o->GetFather())
    if (ZOVIGraphicProperties_var graphic{o.get()}; graphic && graphic->GetShowState() == 0) oInactive = 1;
  return S_OK;
}

HRESULT IsObjectReferencedByMirrorOrPattern(const ZOVISpecObject_var& iFeature, unsigned char& oFlag) {
  oFlag = 0;
  if (!iFeature) return E_FAIL;
  for (const char* itf : {"ZOVIPattern", "ZOVIMirror"}) {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> pointing(iFeature->InverseAttrLink(itf, ""));
    if (!pointing || pointing->Size() == 0) continue;
    if (std::string(itf) == "ZOVIPattern") oFlag = 1;
    return S_OK;
  }
  return E_FAIL;
}

HRESULT ZOVPrtThreadGeometry::CreateElementBodyForPattern(ZOVGeoFactory* iFactory, const ZOVISpecObject_var& iFeature,
                                                          const ZOVMathTransformation& iTransformation,
                                                          ZOVBody_var& oBody) {
  oBody = ZOVBody_var();
  ZOVIPrtHole_var hole(iFeature.get());
  ZOVIPrtThread_var thread(hole ? nullptr : iFeature.get());
  if (!iFactory || (!hole && !thread)) return E_FAIL;
  // Built where the feature was built, then placed; the feature is left as it was found.
  int keep = 1, off = 0;
  ZOVBody_var local;
  ZOVMathTransformation feature;
  if (hole) {
    hole->SetHoleKeepLocal(keep);
    hole->ComputeHoleThreadBody(local, NULL_var, 2);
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
    std::unique_ptr<ZOVDynTransformation> move(ZOVCreateDynTransformation(iFactory, nullptr, local.get()));
    move->SetMode(0);
    move->SetTransformation(feature * iTransformation);
    move->Run();
    oBody = move->GetResult();
  } catch (ZOVError* e) {
    e->Flush();
    oBody = ZOVBody_var();
  }
  if (hole) iFactory->Remove(local.get());
  else thread->ReleaseTemporaryGeometry();
  return oBody ? S_OK : E_FAIL;
}

ZOVBody_var ZOVPrtThreadGeometry::ComputeComponentBody(ZOVGeoFactory* iFactory,
                                                       const ZOVListValZOVISpecObject_var& iThreads,
                                                       const ZOVListValZOVISpecObject_var& iPatterns) {
  auto inactive = [](const ZOVISpecObject_var& o) {
    ZOVIMechanicalProperties_var properties(o.get());
    return properties && properties->IsInactive();
  };
  std::vector<ZOVBody_var> volumes;
  for (const ZOVISpecObject_var& o : iThreads) {
    ZOVIThread_var thread(o.get());
    ZOVIPrtHole_var hole(o.get());
    ZOVBody_var volume;
    if (thread && !inactive(o)) volume = thread->CreateThreadBody();
    else if (hole && !inactive(o)) hole->ComputeHoleThreadBody(volume, NULL_var, 2);
    if (volume) volumes.push_back(volume);
  }
  for (const ZOVISpecObject_var& p : iPatterns) {
    ZOVIPattern_var pattern(p.get());
    int off = 0;
    IsComponentInactive(p, off);
    if (!pattern || off) continue;
    ZOVListValZOVISpecObject_var items;
    ZOVListPtrZOVMathTransformation transformations;
    pattern->ListPatternedElements(items);
    pattern->GetListOfTransformations(transformations);
    for (ZOVMathTransformation* t : transformations) {
      for (const ZOVISpecObject_var& item : items) {
        int threaded = -1;
        if (ZOVIPrtThreadStandard_var standard{item.get()}) standard->IsElementThreaded(threaded);
        // The item's own place is its own volume's.
        if (!t || threaded == 0 || inactive(item) || (t->IsIdentity() && iThreads.Locate(item) > 0)) continue;
        ZOVBody_var instance;
        if (SUCCEEDED(CreateElementBodyForPattern(iFactory, item, *t, instance))) volumes.push_back(instance);
      }
    }
    for (int i = transformations.Size(); i >= 1; --i) delete transformations[i];
  }
  return UniteVolumes(iFactory, volumes);
}

ZOVBody_var ZOVPrtThreadGeometry::UniteVolumes(ZOVGeoFactory* iFactory, const std::vector<ZOVBody_var>& volumes) {
  if (!iFactory || volumes.empty()) return ZOVBody_var();
  if (volumes.size() == 1) return volumes[0];
  ZOVListPtrZOVBody tools;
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
    result = ZOVBody_var();
  }
  ZOVEndTry;
  return result;
}
