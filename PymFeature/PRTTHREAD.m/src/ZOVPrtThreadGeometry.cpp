// Thread supports and limits read from faces, the checks of a thread, and its thread volume.
#include "ZOVPrtThreadGeometry.h"

#include <cmath>
#include <memory>
#include <vector>

#include "ZOVDynBoolean.h"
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

namespace {

template <class Error = ZOVPrtThreadInputError>
[[noreturn]] void Fail(const char* iKey) {
  ZOVThrow(new Error(iKey));
}

ZOVPlane* PlaneOf(ZOVFace* iFace) { return iFace ? dynamic_cast<ZOVPlane*>(iFace->GetSurface()) : nullptr; }

}  // namespace

void ZOVPrtThreadGeometry::Compute(const ZOVPrtThreadInput& iIn, double iTol, ZOVPrtThreadResult& oOut) {
  oOut = ZOVPrtThreadResult();
  if (!iIn.limit) Fail("PrtThreadInp8");
  if (!iIn.support) Fail("PrtThreadInp9");
  if (iIn.body && !iIn.body->ContainsCell(iIn.support)) Fail<ZOVPrtFilletInputError>("PrtFilletInp7");
  if (iIn.bottomType == 2 && !iIn.bottomLimit) Fail("PrtThreadInp19");
  // A bottom limit that gives no plane, before the support's shape is looked at.
  if (iIn.bottomType == 2 && !PlaneOf(iIn.bottomLimit)) Fail("PrtThreadInp18");

  ZOVSurface* surface = iIn.support->GetSurface();
  if (!dynamic_cast<ZOVCylinder*>(surface) && !dynamic_cast<ZOVCone*>(surface)) Fail("PrtThreadInp1");
  if (!PlaneOf(iIn.limit)) Fail<ZOVPrtInputError>("PrtInp1");
  Place(iIn.support, iIn.limit, iIn.reverse, iTol, oOut);
  const ZOVMathVector a = oOut.supportAxis.GetThirdDirection();

  // Depth from the bottom.
  oOut.depth = iIn.depth;
  if (iIn.bottomType == 1) oOut.depth = oOut.maximalDepth;
  if (iIn.bottomType == 2) {
    ZOVPlane* bottom = PlaneOf(iIn.bottomLimit);
    if (!bottom || std::fabs(std::fabs(bottom->GetNormal() * a) - 1.0) > 1e-6) Fail("PrtThreadInp18");
    oOut.depth = (bottom->GetOrigin() - oOut.origin) * oOut.direction;
    if (oOut.depth <= iTol) Fail("PrtThreadInp18");
  }

  // Diameter, pitch and description: the standard's size, else the given values.
  oOut.diameter = iIn.diameter;
  if (oOut.diameter == 0.0 && oOut.supportKind == 0) oOut.diameter = oOut.supportDiameter;
  oOut.pitch = iIn.pitch;
  double minor = 0.0;
  if (iIn.standard) {
    ZOVUnicodeString designation = iIn.designation;
    if (ResolveSize(*iIn.standard, designation, oOut.diameter, oOut.pitch, minor, iTol)) oOut.description = designation;
  }
  if (!iIn.inUserFeature && oOut.limitCheck == 0) Fail("PrtThreadInp12");
  if (oOut.supportKind == 0 && std::fabs(oOut.supportDiameter - oOut.diameter) > iTol) Fail("PrtThreadInp3");
  if (oOut.supportKind == 1 && oOut.diameter - oOut.supportDiameter < iTol) Fail("PrtThreadInp2");
  oOut.internalDiameter = InternalDiameter(oOut.supportKind, oOut.diameter, oOut.supportDiameter, minor);
  if (!iIn.inUserFeature && oOut.depth - oOut.maximalDepth > iTol) oOut.warning = "PrtThreadInp4";
}

bool ZOVPrtThreadGeometry::Place(ZOVFace* iSupport, ZOVFace* iLimit, int iReverse, double iTolerance,
                                 ZOVPrtThreadResult& oOut) {
  oOut = ZOVPrtThreadResult();
  if (!iSupport || !iLimit) return false;
  ZOVSurface* surface = iSupport->GetSurface();
  ZOVCylinder* cylinder = dynamic_cast<ZOVCylinder*>(surface);
  ZOVCone* cone = dynamic_cast<ZOVCone*>(surface);
  ZOVPlane* plane = PlaneOf(iLimit);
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
  ZOVListValZOVISpecObject_var features, threaded, patterns;
  iBody->ListFeatures(features);
  auto isThreaded = [](const ZOVISpecObject_var& o) {
    int flag = -1;
    if (ZOVIPrtThreadStandard_var standard{o.get()}) standard->IsElementThreaded(flag);
    return flag == 1;
  };
  for (const ZOVISpecObject_var& f : features) {
    if (isThreaded(f)) threaded.Append(f);
    ZOVIPattern_var pattern(f.get());
    ZOVListValZOVISpecObject_var items;
    if (pattern) pattern->ListPatternedElements(items);
    for (const ZOVISpecObject_var& item : items)
      if (isThreaded(item) && patterns.Locate(f) == 0) patterns.Append(f);
  }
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
