/*
 * Works out the visibility code of a feature's child. GetChildVisibility gives 0 to the object
 * held as the feature's activity and 1 to any other child. The keyed helpers look the child up
 * under one attribute with FindKeyedChild, which reads through HeldObject, and turn a hit into a
 * code. When they find no match they return E_FAIL and leave oCode as it was, so a caller can try
 * one key after another.
 */
#include "ZOVPrtAdapterSpecVisibleChild.h"

#include "ZOVIMfBRep.h"
#include "ZOVIMfIntersectionEdge.h"
#include "ZOVIMfPointOnEdge.h"
#include "ZOVIVogParm.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVIVogParm.h"
#include "ZOVVogLiterals.h"

ZOVImplementAbstractClass(ZOVPrtAdapterSpecVisibleChild, BOAImplementation, ZOVISpecVisibleChild, nullptr);

ZOVPrtAdapterSpecVisibleChild::ZOVPrtAdapterSpecVisibleChild() = default;
ZOVPrtAdapterSpecVisibleChild::~ZOVPrtAdapterSpecVisibleChild() = default;

namespace {

bool IsObjectKind(int iKind) { return iKind == tk_specobject || iKind == tk_component; }

// Object held at that position of an object attribute; null when the attribute is missing, holds
// no object there or is of another kind.
ZOVBaseUnknown_var HeldObject(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iIndex) {
  if (!iAccess || !iKey || !iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return NULL_var;
  int kind = iAccess->GetAttrKind(iKey);
  if (kind == tk_list) {
    // A list is read at positions 1 to its size, a single object at position 0. With three
    // elements, 1 to 3 are read while 0 and 4 give null.
    if (!IsObjectKind(iAccess->GetListElementKind(iKey))) return NULL_var;
    if (iIndex < 1 || iIndex > iAccess->GetListSize(iKey)) return NULL_var;
  } else if (!IsObjectKind(kind) || iIndex != 0) {
    return NULL_var;
  }
  return iAccess->GetObject(iKey, iIndex);
}

}  // namespace

HRESULT ZOVPrtAdapterSpecVisibleChild::GetChildVisibility(int, const ZOVBaseUnknown_var& iChild, int& oCode) {
  ZOVISpecAttrAccess_var access(GetImpl());
  // Without attribute access the answer is S_OK with oCode untouched, so the caller should set it
  // beforehand.
  if (!access) return S_OK;
  ZOVISpecAttrKey* activityKey = access->GetAttrKey("Activity");
  ZOVISpecAttrKey* newActivityKey = access->GetAttrKey("NewActivity");
  ZOVBaseUnknown_var activity = HeldObject(access, activityKey, 0);
  // NewActivity is consulted only when Activity holds no object, so Activity wins when both are
  // filled.
  if (!activity && newActivityKey) activity = ZOVVog_GetParm(access, newActivityKey, 0);
  oCode = (activity && iChild && activity == iChild) ? 0 : 1;
  return S_OK;
}

ZOVBaseUnknown_var ZOVPrtAdapterSpecVisibleChild::FindKeyedChild(ZOVISpecAttrKey* iKey,
                                                                const ZOVISpecAttrAccess_var& iAccess,
                                                                const ZOVBaseUnknown_var& iChild) {
  if (!iAccess || !iKey || !iChild) return NULL_var;
  if (!iAccess->HasAttribute(iKey) || !iAccess->TestAttributeValue(iKey)) return NULL_var;
  // The first equal element ends the search. A list of some other element kind gives null at every
  // position, so it simply finds nothing.
  if (iAccess->GetAttrKind(iKey) == tk_list) {
    int size = iAccess->GetListSize(iKey);
    for (int i = 1; i <= size; ++i) {
      ZOVBaseUnknown_var held = HeldObject(iAccess, iKey, i);
      if (held && held == iChild) return held;
    }
    return NULL_var;
  }
  ZOVBaseUnknown_var held = HeldObject(iAccess, iKey, 0);
  return (held && held == iChild) ? held : NULL_var;
}

// The B-rep test comes first, so a child that is both a B-rep and a parameter gets 1. A false
// return leaves oCode unchanged.
bool ZOVPrtAdapterSpecVisibleChild::ClassifyReferenceOrParameter(const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!iChild) return false;
  if (ZOVIMfBRep_var(iChild.get())) return oCode = 1, true;
  if (ZOVIVogParm_var(iChild->GetImpl())) return oCode = 0, true;
  return false;
}

// Compares the handles with ==, whereas the overload with the child first compares
// implementations. The argument order alone picks the overload, so swapping the arguments changes
// the comparison.
bool ZOVPrtAdapterSpecVisibleChild::IsAmong(const ZOVListValZOVISpecObject_var& iObjects,
                                            const ZOVBaseUnknown_var& iChild) {
  if (!iChild) return false;
  for (int i = 1; i <= iObjects.Size(); ++i)
    if (iObjects[i] && iObjects[i] == iChild) return true;
  return false;
}

HRESULT ZOVPrtAdapterSpecVisibleChild::ClassifyKeyedChildAsHidden(ZOVISpecAttrKey* iKey,
                                                                  const ZOVISpecAttrAccess_var& iAccess,
                                                                  const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!FindKeyedChild(iKey, iAccess, iChild)) return E_FAIL;
  oCode = 0;
  return S_OK;
}

HRESULT ZOVPrtAdapterSpecVisibleChild::ClassifyKeyedChildAsCode2(ZOVISpecAttrKey* iKey,
                                                                 const ZOVISpecAttrAccess_var& iAccess,
                                                                 const ZOVBaseUnknown_var& iChild, int& oCode) {
  if (!FindKeyedChild(iKey, iAccess, iChild)) return E_FAIL;
  oCode = 2;
  return S_OK;
}

HRESULT ZOVPrtAdapterSpecVisibleChild::ClassifyKeyedChildAsBRep(ZOVISpecAttrKey* iKey,
                                                                const ZOVISpecAttrAccess_var& iAccess,
                                                                const ZOVBaseUnknown_var& iChild, int& oCode) {
  ZOVBaseUnknown_var found = FindKeyedChild(iKey, iAccess, iChild);
  if (!found) return E_FAIL;
  // An intersection edge counts like a B-rep here, unlike in ClassifyReferenceOrParameter;
  // anything else found under the key gets 0.
  oCode = (ZOVIMfBRep_var(found.get()) || ZOVIMfIntersectionEdge_var(found.get())) ? 1 : 0;
  return S_OK;
}

// Wider than the test in ClassifyKeyedChildAsBRep: points on an edge are accepted too.
bool ZOVPrtAdapterSpecVisibleChild::IsTopologyReference(const ZOVBaseUnknown_var& iChild) {
  return iChild && (ZOVIMfBRep_var(iChild.get()) || ZOVIMfIntersectionEdge_var(iChild.get()) ||
                    ZOVIMfPointOnEdge_var(iChild.get()));
}

bool ZOVPrtAdapterSpecVisibleChild::IsKnowledgeParameter(const ZOVBaseUnknown_var& iChild) {
  return iChild && ZOVIVogParm_var(iChild->GetImpl());
}

// Comparing GetImpl on both sides matches an object even when the list and the child reach it
// through different interfaces.
bool ZOVPrtAdapterSpecVisibleChild::IsAmong(const ZOVBaseUnknown_var& iChild, const ZOVListValZOVISpecObject_var& iObjects) {
  if (!iChild) return false;
  for (const ZOVISpecObject_var& o : iObjects)
    if (o && o->GetImpl() == iChild->GetImpl()) return true;
  return false;
}
