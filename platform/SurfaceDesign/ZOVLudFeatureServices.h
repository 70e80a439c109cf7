#ifndef ZOVLudFeatureServices_h
#define ZOVLudFeatureServices_h
// Platform-private: what the builds of the surface-design features share.
#include <memory>

#include "ZOVGeoFactory.h"
#include "ZOVILudDirection.h"
#include "ZOVIMfPoint.h"
#include "ZOVIPrtContainer.h"
#include "ZOVMfErrUpdate.h"
#include "ZOVSpecContainer.h"
#include "ZOVSpecObject.h"

namespace ZOVLud {

// Throws the feature's update error of that key, the feature's name its parameter.
[[noreturn]] inline void Fail(const char* iKey, ZOVSpecObject* iFeature, const char* iCatalog = "ZOVMfNaming") {
  auto* error = new ZOVMfErrUpdate(iKey, iCatalog);
  error->AddNLSParameter(iFeature->GetNameAsChar());
  error->AddSickFeature(static_cast<ZOVISpecObject*>(iFeature));
  ZOVThrow(error);
}

// The object held under the attribute of that name, or null.
inline ZOVISpecObject_var Held(ZOVSpecObject* iFeature, const char* iName) {
  ZOVISpecAttrKey* key = iFeature->GetAttrKey(iName);
  if (!key || !iFeature->HasAttribute(key) || !iFeature->TestAttributeValue(key)) return ZOVISpecObject_var();
  return ZOVSpecObject::Dispatch(iFeature->GetObject(key, 0).get());
}

// The geometry factory of the feature's part, or null.
inline ZOVGeoFactory* FactoryOf(ZOVSpecObject* iFeature) {
  ZOVSpecContainer* c = iFeature->GetContainer();
  ZOVIPrtContainer_var part(c ? static_cast<ZOVIContainer*>(c) : nullptr);
  ZOVBaseUnknown_var g = part ? part->GetGeometricContainer() : ZOVBaseUnknown_var();
  return dynamic_cast<ZOVGeoFactory*>(g.get());
}

// The first body an element's geometry lists (held by its part), or null.
inline ZOVBody* FirstBody(ZOVBaseUnknown* iElement) {
  ZOVISpecObject_var spec(iElement);
  std::unique_ptr<ZOVListValZOVBaseUnknown_var> bodies(spec ? spec->GetImplementationValue("ZOVBody") : nullptr);
  return bodies && bodies->Size() ? dynamic_cast<ZOVBody*>((*bodies)[1].get()) : nullptr;
}

// Names the body an element holds under "Skin" as its result, as a feature's result is named: each
// cell "#N:<letter><position>" by its dimension (C, F, E, V) and its position among the body's cells
// of that dimension, so that decoding a cell of it gives an access to its cells. E_FAIL when the
// element holds no body there.
HRESULT NameSkin(ZOVBaseUnknown* iElement);

// The point of a point element: a point reference's origin, else a point element's vertex.
inline bool PointOfElement(ZOVBaseUnknown* iElement, ZOVMathPoint& oPoint) {
  ZOVILudDirection_var reference(iElement);
  if (reference && reference->GetReferenceKind() == 0) return SUCCEEDED(reference->GetOrigin(oPoint));
  ZOVIMfPoint_var point(iElement);
  ZOVVertex_var vertex = point ? point->GetVertex() : ZOVVertex_var();
  if (vertex) oPoint = vertex->GetMathPoint();
  return !!vertex;
}

// Fills a points repetition from its curve: iCount points spaced evenly along it (both ends of an
// open curve; a closed curve's start once), their body of vertices and a point reference each.
// E_FAIL when the curve gives no wire or the count is below 1.
HRESULT MakePointsRepetition(ZOVSpecObject* iRepetition, int iCount);

// Fills an intersection from its two elements: their section (points and curves) as its body.
// E_FAIL when an element gives no geometry or they have nothing in common.
HRESULT MakeIntersection(ZOVSpecObject* iIntersection);

}  // namespace ZOVLud

#endif
