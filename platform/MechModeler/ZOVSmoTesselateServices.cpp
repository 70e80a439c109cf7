// Creates tessellation features and builds their result as a polyhedral body. CreateTesselate only
// declares and fills attributes; Build later reads the input and mesh settings, copies the input's
// body into a factory, stores the copy as the feature's result and then removes the bodies it
// replaces. Build reports its failures by throwing through Fail, while CreateTesselate answers its
// own with a null handle.
#define ZOV_FRAMEWORK_NAME "MechModeler"
// Tessellation features and their build.
#include "ZOVSmoTesselateServices.h"

#include <cmath>
#include <unordered_map>

#include "ZOVClassMacros.h"
#include "ZOVGeoFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVMechModNames.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVMfMechanicalFeature.h"
#include "ZOVMfModel.h"
#include "ZOVMfProcReport.h"
#include "ZOVPolyhedralServices.h"
#include "ZOVSpecContainer.h"

namespace {
const char kInput[] = "Input";
const char kMode[] = "TessellationMode";
const char kSag[] = "Sag";
const char kAngle[] = "MeshAngle";

// Does not return, so the lines after a call may rely on the condition just tested.
[[noreturn]] void Fail(const char* iKey, ZOVSpecObject* iFeature) {
  auto* error = new ZOVMfErrUpdate(iKey, "ZOVMfNaming");
  error->AddNLSParameter(iFeature->GetNameAsChar());
  error->AddSickFeature(static_cast<ZOVISpecObject*>(iFeature));
  ZOVThrow(error);
}

// Gives iDefault for an attribute that is absent, unset, unreadable or not finite: with Sag unset,
// Build meshes with 0.1.
double Real(ZOVSpecObject* o, const char* iName, double iDefault) {
  ZOVISpecAttrKey* k = o->GetAttrKey(iName);
  double v = iDefault;
  if (!k || !o->HasAttribute(k) || !o->TestAttributeValue(k) || FAILED(o->GetDoubleValue(k, v)) || !std::isfinite(v))
    return iDefault;
  return v;
}

void Declare(ZOVSpecObject* o, const char* iName, int iKind, int iQuality) {
  if (!o->HasAttribute(o->GetAttrKey(iName))) o->AddAttribute(iName, iKind, iQuality);
}
}  // namespace

class ZOVSmoTessellation : public ZOVMfMechanicalFeature {
  ZOVDeclareClass;

 public:
  int Build() override;

 private:
  ZOVGeoFactory* Factory();
  ZOVGeoFactory_var _ownFactory;
};

ZOVImplementClass(ZOVSmoTessellation, DataExtension, ZOVMfMechanicalFeature, "Tessellation");
ZOVImplementBOA(ZOVISpecObject, ZOVSmoTessellation);

// The part's geometric container is preferred; without a part, or when that container is no
// ZOVGeoFactory, a private factory is made once and kept in the member, so later builds reuse it.
ZOVGeoFactory* ZOVSmoTessellation::Factory() {
  if (ZOVSpecContainer* c = GetNative()->GetContainer()) {
    ZOVIPrtContainer_var part(static_cast<ZOVIContainer*>(c));
    if (part) {
      ZOVBaseUnknown_var g = part->GetGeometricContainer();
      if (auto* f = dynamic_cast<ZOVGeoFactory*>(g.get())) return f;
    }
  }
  if (!_ownFactory) _ownFactory.Attach(ZOVGeoFactory::Create());
  return _ownFactory.get();
}

int ZOVSmoTessellation::Build() {
  ZOVSpecObject* self = GetNative();
  ZOVISpecAttrKey* inKey = self->GetAttrKey(kInput);
  ZOVSpecObject* input = inKey && self->HasAttribute(inKey) && self->TestAttributeValue(inKey)
                             ? ZOVSpecObject::NativeOf(self->GetObject(inKey, 0).get())
                             : nullptr;
  // A feature (shape feature or datum) is read through its result-out.
  if (ZOVSpecObject* out = input ? ZOVMfModel::ResultOutOf(input) : nullptr) input = out;
  ZOVListValZOVBaseUnknown_var bodies;
  if (input) ZOVMfModel::ListBodies(input, nullptr, bodies);
  // Lists count from 1, so this is the first body; an empty list gives null and fails on the next
  // line.
  ZOVBody* source = bodies.Size() ? dynamic_cast<ZOVBody*>(bodies[1].get()) : nullptr;
  if (!source || source->IsEmpty()) Fail("MfTessellateNoInput", self);

  ZOVGeoFactory* factory = Factory();
  ZOVBody* copy = ZOVCreatePolyhedralCopy(factory, source, Real(self, kSag, 0.1), Real(self, kAngle, 20.0));
  if (!copy) Fail("MfTessellateFailed", self);
  ZOVBody_var held(copy);

  ZOVSpecObject* result = ZOVMfModel::EnsureResultOut(self);
  // Listed before the store, while the bodies about to be replaced can still be told; they are
  // removed only after it succeeds.
  ZOVListValZOVBaseUnknown_var previous;
  if (result) ZOVMfModel::ListBodies(result, nullptr, previous);
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(static_cast<ZOVISpecObject*>(self));
  if (!result || !report || FAILED(report->StoreNamed(copy, {}, 0))) {
    // Fail throws, so the copy has to leave the factory before it.
    factory->Remove(copy);
    Fail("MfTessellateFailed", self);
  }
  // Each old body is removed from its own factory, which need not be the present one, and only if
  // that factory still holds it; the new copy is skipped.
  for (int i = 1; i <= previous.Size(); ++i)
    if (auto* old = dynamic_cast<ZOVBody*>(previous[i].get()))
      if (old != copy && old->GetFactory() && old->GetFactory()->Contains(old)) old->GetFactory()->Remove(old);
  return 0;
}

ZOVISpecObject_var ZOVSmoTesselateServices::CreateTesselate(ZOVISpecObject* iInput, ZOVIContainer* iContainer,
                                                            int iMode) {
  ZOVSpecContainer* c = dynamic_cast<ZOVSpecContainer*>(iContainer);
  if (!c) return ZOVISpecObject_var();
  if (!c->IsCatalogOpen(ZOVMechModCatalog) && FAILED(c->OpenCatalog(ZOVMechModCatalog, ""))) return ZOVISpecObject_var();
  if (!c->FindStartUp(MfTessellation)) return ZOVISpecObject_var();
  ZOVISpecObject_var made = c->InstanciateStartUp(MfTessellation, "");
  ZOVSpecObject* t = ZOVSpecObject::NativeOf(made);
  if (!t) return ZOVISpecObject_var();
  Declare(t, kInput, tk_specobject, sp_IN);
  Declare(t, kMode, tk_integer, sp_NEUTRAL);
  // A null input skips the first write and leaves Input unset; a failed write removes the feature,
  // so the container keeps no half-filled one.
  if ((iInput && FAILED(t->SetSpecObject(t->GetAttrKey(kInput), iInput, 0, 0))) ||
      FAILED(t->SetInteger(t->GetAttrKey(kMode), iMode, 0))) {
    t->remove(0);
    return ZOVISpecObject_var();
  }
  return made;
}
