#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
#include "ZOVGmoDatumAdapter.h"

#include <BRepBuilderAPI_Copy.hxx>

#include "ZOVBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVLudDatumElements.h"
#include "ZOVOccAccess.h"

ZOVGmoDatumAdapter::ZOVGmoDatumAdapter() = default;
ZOVGmoDatumAdapter::~ZOVGmoDatumAdapter() = default;

HRESULT ZOVGmoDatumAdapter::ConvertToDatums(ZOVListValZOVISpecObject_var*& oDatums, int) {
  oDatums = nullptr;
  ZOVISpecObject_var feature(GetImpl());
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  if (!feature || !inOut) return E_FAIL;
  ZOVBaseUnknown_var out = inOut->GetBodyOutOnCurrentContext();
  auto* body = dynamic_cast<ZOVBody*>(out.get());
  if (!body || !body->GetFactory() || ZOVOccShape(body).IsNull()) return E_FAIL;
  BRepBuilderAPI_Copy copy(ZOVOccShape(body));
  if (!copy.IsDone()) return E_FAIL;
  ZOVBody* copied = ZOVOccCreateBody(body->GetFactory(), copy.Shape());
  ZOVISpecObject_var datum = ZOVLudDatumElements::CreateDatum(feature->GetFeatContainer().get(), copied);
  if (!datum) return E_FAIL;
  oDatums = new ZOVListValZOVISpecObject_var;
  oDatums->Append(datum);
  return S_OK;
}

ZOVImplementAbstractClass(ZOVGmoDatumAdapter, BOAImplementation, ZOVILudDatum, nullptr);
