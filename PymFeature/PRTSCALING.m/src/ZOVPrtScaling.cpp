// The scaling's feature object: the body before it scaled by its ratio about its reference point, or
// stretched by it along the normal of its reference plane.
#include <cstring>
#include <memory>

#include "ZOVBRepDecode.h"
#include "ZOVDynTransformation.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfProcReport.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIScaling.h"
#include "ZOVKeySetPym.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtContextualShapeImpl.h"
#include "ZOVPrtDefeaturingServices.h"
#include "ZOVPrtErrors.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtContextualBuild.h"
#include "ZOVSoftwareConfiguration.h"
#include "ZOVTopData.h"
#include "ZOVTopOperatorErrors.h"
#include "ZOVTopology.h"

class ZOVPrtScaling : public ZOVPrtContextualShapeImpl {
  ZOVDeclareClass;

 public:
  ZOVPrtScaling() = default;
  ~ZOVPrtScaling() override = default;

  int Build() override;
  int BuildShape() override { return Build(); }

  // --- ZOVIScaling
  void SetRefSupport(ZOVISpecObject_var iReference) {
    ZOVISpecAttrAccess_var access = Access();
    ZOVIDescendants_var children(GetSpecObject().get());
    ZOVISpecObject_var old = GetRefSupport();
    if (old && ZOVIMfBRep_var(old.get()) && children && children->GetPosition(old.get())) children->RemoveChild(old.get());
    if (access) access->SetSpecObject(ZOVKeySetPym::GetKeyScalingRefSupport(), iReference.get(), 0);
    if (iReference && ZOVIMfBRep_var(iReference.get()) && children) children->AddChild(iReference.get());
  }
  void SetFactor(double iFactor) {
    ZOVIVogParm_var parm(GetHeldObject(Access(), ZOVKeySetPym::GetKeyScalingFactor()).get());
    parm->Valuate(iFactor);
  }
  ZOVISpecObject_var GetRefSupport() { return GetHeldObject(Access(), ZOVKeySetPym::GetKeyScalingRefSupport()); }
  double GetFactor() {
    ZOVIVogParm_var parm(GetHeldObject(Access(), ZOVKeySetPym::GetKeyScalingFactor()).get());
    double value = 0.0;
    if (parm) parm->GetValue(value);
    return value;
  }

  // The geometry a failed operator designated, in "listErrorGeom1" and "listErrorGeom2" (made
  // when missing). Each call replaces what an earlier failure left.
  void SetErrorGeometries(const ZOVListPtrZOVGeometry& iFirst, const ZOVListPtrZOVGeometry& iSecond);

 private:
  ZOVBody* BuildScaling(ZOVBody* iBody, ZOVTopData** oTopData);
  // Empties the error-geometry lists that exist.
  void ClearErrorGeometries();
};

ZOVImplementClass(ZOVPrtScaling, DataExtension, ZOVBaseUnknown, "Scaling");
ZOVImplementTIE(ZOVIScaling, ZOVPrtScaling);

namespace {

const char* const kErrorGeometries[2] = {"listErrorGeom1", "listErrorGeom2"};

// The scaling's own key for an operator error: a result beyond the modeller's extent, or flatter
// than its tolerance; null for any other.
const char* OwnKeyOf(ZOVError* iError) {
  const char* name = iError->GetErrorName();
  if (!name) return nullptr;
  if (std::strcmp(name, ZOVTopErrors::BeyondExtent.diagnosis) == 0) return "PrtInp17";
  if (std::strcmp(name, ZOVTopErrors::FlattenedBody.diagnosis) == 0) return "PrtInp18";
  return nullptr;
}

// The point or the plane a reference stands for: its B-rep cells, or the cells of its geometry; a
// vertex gives a point, a planar face a plane. False for anything else.
bool PointOrPlane(const ZOVISpecObject_var& iReference, bool& oIsPoint, ZOVMathPoint& oPoint, ZOVMathPlane& oPlane) {
  ZOVListPtrZOVCell cells;
  if (ZOVIMfBRep_var(iReference.get())) {
    ZOVBRepDecode(iReference.get(), nullptr, cells);
  } else {
    std::unique_ptr<ZOVListValZOVBaseUnknown_var> geometry(iReference->GetImplementationValue("ZOVGeometry"));
    ZOVBody* body = geometry && geometry->Size() ? dynamic_cast<ZOVBody*>((*geometry)[1].get()) : nullptr;
    if (body) {
      body->GetAllCells(cells, 2);
      if (cells.Size() == 0) body->GetAllCells(cells, 0);
      for (ZOVCell* c : cells) c->AddRef();
    }
  }
  bool found = false;
  for (ZOVCell* c : cells) {
    if (!found) {
      if (ZOVVertex* v = dynamic_cast<ZOVVertex*>(c)) {
        oIsPoint = true, oPoint = v->GetMathPoint(), found = true;
      } else if (ZOVFace* f = dynamic_cast<ZOVFace*>(c)) {
        if (ZOVPlane* plane = dynamic_cast<ZOVPlane*>(f->GetSurface())) oIsPoint = false, oPlane = plane->GetMathPlane(), found = true;
      }
    }
    c->Release();
  }
  return found;
}

}  // namespace

int ZOVPrtScaling::Build() {
  ZOVISpecObject_var spec = GetSpecObject();
  if (!spec) return 0;
  ClearErrorGeometries();
  return ZOVPrtContextualBuild::RunOnBodyIn(
      this, spec, [&](ZOVBody* iBody, ZOVTopData** oTopData) { return BuildScaling(iBody, oTopData); },
      [&](ZOVError* iError) {
        // An operator's error designates its bodies, then its cells.
        if (auto* error = dynamic_cast<ZOVOperatorError*>(iError)) {
          ZOVListPtrZOVBody bodies;
          ZOVListPtrZOVCell cells;
          for (ZOVRoxDiagnosis* d : *error->GetDiagnosisList()) d->GetLocation(bodies), d->GetLocation(cells);
          ZOVListPtrZOVGeometry first, second;
          for (ZOVBody* b : bodies) first.Append(b);
          for (ZOVCell* c : cells) second.Append(c);
          SetErrorGeometries(first, second);
          if (const char* key = OwnKeyOf(iError)) {
            iError->Flush();
            return static_cast<ZOVError*>(new ZOVPrtInputError(key));
          }
        }
        return iError;
      });
}

void ZOVPrtScaling::SetErrorGeometries(const ZOVListPtrZOVGeometry& iFirst, const ZOVListPtrZOVGeometry& iSecond) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecAttrAccess_var access = Access();
  if (!spec || !access) return;
  ClearErrorGeometries();
  const ZOVListPtrZOVGeometry* lists[2] = {&iFirst, &iSecond};
  for (int i = 0; i < 2; ++i) {
    if (!spec->GetAttribute(kErrorGeometries[i])) spec->AddAttribute(kErrorGeometries[i], tk_list, tk_specobject, sp_NEUTRAL);
    ZOVISpecAttrKey* key = access->GetAttrKey(kErrorGeometries[i]);
    if (!key) continue;
    for (ZOVGeometry* g : *lists[i]) access->SetSpecObject(key, g, 0);
  }
}

void ZOVPrtScaling::ClearErrorGeometries() {
  ZOVISpecAttrAccess_var access = Access();
  if (!access) return;
  for (const char* name : kErrorGeometries) {
    ZOVISpecAttrKey* key = access->GetAttrKey(name);
    if (key && access->HasAttribute(key)) access->UnsetAttributeValue(key);
  }
}

ZOVBody* ZOVPrtScaling::BuildScaling(ZOVBody* iBody, ZOVTopData** oTopData) {
  ZOVISpecObject_var spec = GetSpecObject();
  ZOVISpecObject_var reference = GetRefSupport();
  if (!reference) ZOVThrow(new ZOVPrtInputError("PrtInt3"));
  // The ratio goes to the operator as it is: the operator refuses a singular one, a result flatter
  // than the modeller's tolerance or beyond its extent.
  const double ratio = GetFactor();
  bool isPoint = false;
  ZOVMathPoint point;
  ZOVMathPlane plane;
  MakeDelegation(reference);
  // A reference that is neither a point nor a plane cannot be taken as one.
  if (!PointOrPlane(reference, isPoint, point, plane)) ZOVThrowNullPointer();
  ZOVPrtContextualBuildData run;
  run.Read(spec);
  run.OpenTopData(spec);
  ZOVIPrtContainer_var container(spec->GetFeatContainer().get());
  ZOVBaseUnknown_var geometric = container ? container->GetGeometricContainer() : ZOVBaseUnknown_var();
  std::unique_ptr<ZOVDynTransformation> scaling(
      ZOVCreateDynTransformation(dynamic_cast<ZOVGeoFactory*>(geometric.get()), run.topData.get(), iBody));
  if (!scaling) ZOVThrow(new ZOVPrtInputError("PrtInt5"));
  if (isPoint)
    scaling->SetTransformation(ZOVMathTransformation::Scaling(point, ratio));
  else
    scaling->SetAffinity(plane, ratio);
  scaling->Run();
  ZOVBody* result = scaling->GetResult();
  *oTopData = run.topData.release();
  return result;
}
