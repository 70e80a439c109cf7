/*
 * Helper functions for reading a fillet's parameters, attributes, input shape and limiting
 * elements, and for comparing references. They share no state. Failures to read or compare give a
 * fallback, such as the caller's default, a null handle, an empty list or false, so a caller
 * cannot tell an absent value from a failed read.
 */
#include "ZOVPrtFilletAttributes.h"

#include <memory>

#include "ZOVIFillet.h"
#include "ZOVIPrtLimitingElement.h"

#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIShapeFeatureBody.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVPrtLimitServices.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIVogParm.h"
#include "ZOVSpecObject.h"

namespace ZOVPrtFilletAttributes {

double StoredValue(const ZOVISpecObject_var& iParm, double iDefault) {
  ZOVIParmAsStored_var stored(iParm.get());
  return stored ? stored->ValueStored() : iDefault;
}

ZOVISpecObject_var PreviousResultOut(const ZOVISpecObject_var& iFillet) {
  ZOVIShapeFeatureBody_var shape(iFillet.get());
  ZOVISpecObject_var previous = shape ? shape->GetPreviousShape() : ZOVISpecObject_var();
  return previous ? GetFeatureResultOut(previous) : ZOVISpecObject_var();
}

// The result of the previous shape takes precedence; the in/out access is asked only when there is
// no previous shape or it has no result.
ZOVISpecObject_var InputResult(const ZOVISpecObject_var& iFillet) {
  if (ZOVISpecObject_var resultOut = PreviousResultOut(iFillet)) return resultOut;
  ZOVIShapeInOutAccess_var inOut(iFillet.get());
  return inOut ? inOut->GetFeatureInOnCurrentContext() : ZOVISpecObject_var();
}

void AppendOrientedEdges(ZOVIMfIntersectionEdge* iEdge, ZOVListPtrZOVEdge& ioEdges) {
  if (!iEdge) return;
  ZOVListPtrZOVEdge edges;
  ZOVRawCollint orientations;
  ZOVTry { iEdge->GetIntersectionEdgesOriented(edges, orientations, NULL_var); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  for (ZOVEdge* e : edges) {  // edges of the result, which keeps them
    if (e) ioEdges.Append(e);
    if (e) e->Release();
  }
}

int Integer(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iDefault) {
  int value = iDefault;
  // A failed read may have changed value, so the fall-through returns iDefault instead.
  if (iAccess && iKey && iAccess->HasAttribute(iKey) && SUCCEEDED(iAccess->GetIntegerValue(iKey, value))) return value;
  return iDefault;
}

// Null entries are dropped, so positions can shift: if entry 2 of 3 is null, entry 3 becomes
// element 2 of the list.
ZOVListValZOVISpecObject_var List(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey) {
  ZOVListValZOVISpecObject_var list;
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey)) return list;
  int n = iAccess->GetListSize(iKey);
  for (int i = 1; i <= n; ++i)
    if (ZOVISpecObject_var o = iAccess->GetSpecObject(iKey, i)) list.Append(o);
  return list;
}

// Tests run from identity to geometry, and two null references do not count as the same. When iA
// is a point on an edge, IsSamePoint alone decides and the BRep comparison is not tried.
bool SameReference(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB) {
  if (!iA || !iB) return false;
  if (ZOVSpecObject::NativeOf(iA.get()) == ZOVSpecObject::NativeOf(iB.get())) return true;
  if (ZOVIMfPointOnEdge_var point = ZOVIMfPointOnEdge_var(iA.get())) return point->IsSamePoint(iB.get()) != 0;
  ZOVIMfBRepFeature_var a(iA.get());
  if (!a) return false;
  try {
    return a->IsSameAs(iB.get()) != 0;
  } catch (ZOVError* e) {
    e->Flush();
    return false;
  }
}

bool IsLimitingElement(ZOVBaseUnknown* iFillet, const ZOVBaseUnknown_var& iChild) {
  // The limiting-element sub-features themselves, as the elements they hold.
  if (iChild && ZOVIPrtLimitingElement_var(iChild.get())) return true;
  ZOVIFillet_var fillet(iFillet);
  // The returned list is owned here and deleted on every return path; its indices start at 1.
  std::unique_ptr<ZOVListValZOVISpecObject_var> limits(fillet ? fillet->GetLimitingElements() : nullptr);
  for (int i = 1; limits && iChild && i <= limits->Size(); ++i)
    if ((*limits)[i] && (*limits)[i] == iChild) return true;
  return false;
}

}  // namespace ZOVPrtFilletAttributes
