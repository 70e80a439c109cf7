// Turns a feature's current result body into a single datum and records the link between the two
// bodies. Both conversions fetch the result body, build a new Open CASCADE shape from it, wrap
// that in a body from the same factory and hand it to the datum maker with the feature's
// container. The journal step is separate: it fetches the result again and pairs it with the
// datum's body, so it has to run while the feature still gives the body that was copied.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
#include "ZOVGmoDatumAdapter.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>

#include "ZOVBody.h"
#include "ZOVIMf3DBehavior.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVRoxJournal.h"
#include "ZOVISpecAttrKey.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVMathTransformation.h"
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
  // The list is allocated only once the datum exists, so each failure return above leaves the
  // caller with null and nothing to delete.
  oDatums = new ZOVListValZOVISpecObject_var;
  oDatums->Append(datum);
  return S_OK;
}

HRESULT ZOVGmoDatumAdapter::IsADatum() {
  ZOVIMf3DBehavior_var behaviour(GetImpl());
  return behaviour ? behaviour->IsADatum() : E_FAIL;
}

HRESULT ZOVGmoDatumAdapter::ConvertToDatum(ZOVISpecObject_var& oDatum, int iIsolate) {
  ZOVListValZOVISpecObject_var* datums = nullptr;
  const HRESULT rc = ConvertToDatums(datums, iIsolate);
  // The list counts from 1, so its first datum is at [1].
  if (SUCCEEDED(rc) && datums && datums->Size()) oDatum = (*datums)[1];
  delete datums;
  return SUCCEEDED(rc) && oDatum ? S_OK : E_FAIL;
}

HRESULT ZOVGmoDatumAdapter::ConvertTransfoToDatum(const ZOVMathTransformation& iTransformation, ZOVISpecObject_var& oDatum,
                                                  int) {
  ZOVISpecObject_var feature(GetImpl());
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  if (!feature || !inOut) return E_FAIL;
  ZOVBaseUnknown_var out = inOut->GetBodyOutOnCurrentContext();
  auto* body = dynamic_cast<ZOVBody*>(out.get());
  gp_Trsf trsf;
  if (!body || !body->GetFactory() || ZOVOccShape(body).IsNull() || FAILED(ZOVOccTrsf(iTransformation, trsf)))
    return E_FAIL;
  // Standard_True duplicates the geometry; without it, a move with no scaling would only change
  // the shape's location and share its geometry with the feature's body.
  BRepBuilderAPI_Transform moved(ZOVOccShape(body), trsf, Standard_True);
  if (!moved.IsDone()) return E_FAIL;
  ZOVBody* copied = ZOVOccCreateBody(body->GetFactory(), moved.Shape());
  ZOVISpecObject_var datum = ZOVLudDatumElements::CreateDatum(feature->GetFeatContainer().get(), copied);
  if (!datum) return E_FAIL;
  oDatum = datum;
  return S_OK;
}

HRESULT ZOVGmoDatumAdapter::InsertInJournal(ZOVRoxJournalList* ioJournal, const ZOVISpecObject_var& iDatum) {
  ZOVIShapeInOutAccess_var inOut(GetImpl());
  ZOVISpecAttrAccess_var access(iDatum.get());
  if (!ioJournal || !inOut || !access) return E_FAIL;
  ZOVBaseUnknown_var out = inOut->GetBodyOutOnCurrentContext();
  auto* body = dynamic_cast<ZOVBody*>(out.get());
  ZOVBaseUnknown_var skin = access->GetObject(ZOVSpecAttrKeyOf("Skin"), 1);
  auto* copied = dynamic_cast<ZOVBody*>(skin.get());
  if (!body || !copied) return E_FAIL;
  // Cells are paired by rank alone, so the counts must agree in each dimension from 0 to 3. They
  // are all compared before anything is reported: with 6 faces against 5, the journal is left
  // untouched.
  for (int dim = 0; dim <= 3; ++dim)
    if (body->GetNbCells(dim) != copied->GetNbCells(dim)) return E_FAIL;
  for (int dim = 0; dim <= 3; ++dim)
    for (int k = 1; k <= body->GetNbCells(dim); ++k) {
      ZOVListPtrZOVGeometry made;
      made.Append(copied->GetCell(dim, k));
      ioJournal->ReportModification(body->GetCell(dim, k), made);
    }
  return S_OK;
}

ZOVImplementAbstractClass(ZOVGmoDatumAdapter, BOAImplementation, ZOVILudDatum, nullptr);
