#include "ZOVPrtShapeSpecNavigatorExt.h"

#include "ZOVIMechanicalTool.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMfViewDefs.h"

ZOVImplementClass(ZOVPrtShapeSpecNavigatorExt, BOAImplementation, ZOVISpecNavigator, "MechanicalShapeFeature");
ZOVImplementBOA(ZOVISpecNavigator, ZOVPrtShapeSpecNavigatorExt);

ZOVPrtShapeSpecNavigatorExt::ZOVPrtShapeSpecNavigatorExt() = default;
ZOVPrtShapeSpecNavigatorExt::~ZOVPrtShapeSpecNavigatorExt() = default;

HRESULT ZOVPrtShapeSpecNavigatorExt::ListPreviousShape(ZOVListValZOVBaseUnknown_var& ioList) {
  ZOVIShapeFeatureBody_var body(GetImpl());
  ZOVISpecObject_var shape = body->GetPreviousShape();  // no body: the null-object error
  if (shape) ioList.Append(ZOVBaseUnknown_var(shape.get()));
  return S_OK;
}

HRESULT ZOVPrtShapeSpecNavigatorExt::ListNextShape(ZOVListValZOVBaseUnknown_var& ioList) {
  ZOVIShapeFeatureBody_var body(GetImpl());
  ZOVISpecObject_var shape = body->GetNextShape();
  if (shape) ioList.Append(ZOVBaseUnknown_var(shape.get()));
  return S_OK;
}

namespace {

const char kResultOut[] = "ResultOUT";
const char kFunctionalResultOut[] = "ResultOUT_ZylFP";

// The object held by the named object attribute (position 0), or null.
ZOVBaseUnknown_var Held(ZOVBaseUnknown* iObject, const char* iAttribute) {
  ZOVISpecAttrAccess_var access(iObject);
  ZOVISpecAttrKey* key = access ? access->GetAttrKey(iAttribute) : nullptr;
  if (!key || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return NULL_var;
  int kind = access->GetAttrKind(key);
  if (kind != tk_specobject && kind != tk_component) return NULL_var;
  return access->GetObject(key, 0);
}

// The body holding a body (the first body among its fathers), or null.
ZOVIMechanicalTool_var ParentBody(const ZOVIMechanicalTool_var& iBody) {
  ZOVISpecObject_var spec(iBody.get());
  ZOVISpecObject_var father = spec ? spec->GetFather() : ZOVISpecObject_var();
  while (father) {
    ZOVIMechanicalTool_var tool(father.get());
    if (tool) return tool;
    father = father->GetFather();
  }
  return ZOVIMechanicalTool_var();
}

}  // namespace

HRESULT ZOVPrtShapeSpecNavigatorExt::GetShapeForView(const ZOVUnicodeString& iViewName, ZOVBaseUnknown_var& oFeature,
                                                     ZOVBaseUnknown_var& oResult, const ZOVBaseUnknown_var& iBody) {
  ZOVBaseUnknown* feature = GetImpl();
  ZOVIMf3DBehavior_var behavior(feature);
  if (!behavior) return S_OK;

  if (SUCCEEDED(behavior->IsASolid())) {
    // Up from the feature to the first body that is not a "ZylTool"; the given body stops the climb.
    ZOVISpecObject_var spec(feature);
    ZOVISpecObject_var current = spec->GetFather();
    ZOVIMechanicalTool_var body;
    for (;;) {
      ZOVIMechanicalTool_var asBody(current.get());
      if (asBody && !current->IsSubTypeOf("ZylTool")) {
        body = asBody;
        break;
      }
      ZOVISpecObject_var father = current->GetFather();  // out of fathers: the null-object error
      if (iBody && father && father->IsEqual(iBody)) {
        body = ZOVIMechanicalTool_var(father.get());
        break;
      }
      current = father;
    }
    // On through the bodies holding that one, up to the given body (or the last body).
    if (body && (!iBody || !body->IsEqual(iBody))) {
      for (ZOVIMechanicalTool_var up = ParentBody(body); up; up = ParentBody(up)) {
        body = up;
        if (iBody && up->IsEqual(iBody)) break;
      }
    }
    if (!body) return S_OK;

    if (iViewName != ZOVMfViewDefs::GetViewName(2)) {
      ZOVISpecObject_var bodyFeature = body->GetShapeFeature();
      oFeature = ZOVBaseUnknown_var(bodyFeature.get());
      ZOVBaseUnknown_var result = Held(body, kResultOut);
      // The platform's bodies hold no result of their own: theirs is their feature's result-out.
      if (!result && bodyFeature) result = Held(bodyFeature, kResultOut);
      oResult = result;
    } else {
      ZOVBaseUnknown_var functional = Held(body, kFunctionalResultOut);
      ZOVISpecObject_var functionalSpec(functional.get());
      ZOVISpecObject_var reference = functionalSpec ? functionalSpec->GetFather() : ZOVISpecObject_var();
      if (reference) oResult = Held(reference, kFunctionalResultOut);
    }
    return S_OK;
  }

  if (SUCCEEDED(behavior->IsAShape())) {
    oFeature = feature;
    oResult = feature;
    ZOVIShapeInOutAccess_var inOut(feature);
    ZOVISpecObject_var out = inOut ? inOut->GetFeatureOutOnCurrentContext() : ZOVISpecObject_var();
    if (out) oResult = ZOVBaseUnknown_var(out.get());
  }
  return S_OK;
}
