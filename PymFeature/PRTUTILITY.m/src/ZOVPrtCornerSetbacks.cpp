// Corners with setbacks: their setback list, and the vertex where the setbacks' edges meet.
#include "ZOVPrtCornerSetbacks.h"

#include "ZOVIDescendants.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtSetBack.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVPrtTopologyServices.h"
#include "ZOVSpecObject.h"

ZOVImplementAbstractClass(ZOVPrtCornerSetbacks, BOAImplementation, ZOVIPrtBlendVertex, nullptr);

// Gives 0 when the implementation has no attribute access or no setback list. The loops below rely
// on this: they call this method before each pass, so a null access is never dereferenced.
int ZOVPrtCornerSetbacks::GetSetBackCount() {
  ZOVISpecAttrAccess_var access(GetImpl());
  return access && access->HasAttribute(SetbackKey()) ? access->GetListSize(SetbackKey()) : 0;
}

// Entries are added to what ioSetbacks already holds, and null entries are skipped. A position in
// ioSetbacks can therefore differ from the position in the stored list.
HRESULT ZOVPrtCornerSetbacks::GetSetBacks(ZOVListValZOVISpecObject_var& ioSetbacks) {
  ZOVISpecAttrAccess_var access(GetImpl());
  for (int i = 1; i <= GetSetBackCount(); ++i)
    if (ZOVISpecObject_var s = access->GetSpecObject(SetbackKey(), i)) ioSetbacks.Append(s);
  return S_OK;
}

// A null iSetBack, or one that is not in the list, gives S_OK with nothing changed.
HRESULT ZOVPrtCornerSetbacks::RemoveSetBack(ZOVBaseUnknown_var* iSetBack) {
  ZOVISpecAttrAccess_var access(GetImpl());
  ZOVISpecObject_var iSetback(iSetBack ? iSetBack->get() : nullptr);
  for (int i = 1; iSetback && i <= GetSetBackCount(); ++i) {
    ZOVISpecObject_var entry = access->GetSpecObject(SetbackKey(), i);
    // Compared by native object, since two interface pointers on one object need not be equal.
    if (ZOVSpecObject::NativeOf(entry.get()) != ZOVSpecObject::NativeOf(iSetback.get())) continue;
    // The fillet constraint goes first, so that an E_FAIL from it leaves the entry in the list and
    // among the children.
    if (ZOVIPrtSetBack_var setback = ZOVIPrtSetBack_var(entry.get()))
      if (setback->RemoveFilletCst() == E_FAIL) return E_FAIL;
    // The loop ends with this removal, so the shift of later positions cannot make it skip an
    // entry. The local entry variable still names the object for RemoveChild.
    access->RemovePosition(SetbackKey(), i);
    if (ZOVIDescendants_var children = ZOVIDescendants_var(GetImpl())) children->RemoveChild(entry.get());
    return S_OK;
  }
  return S_OK;
}

HRESULT ZOVPrtCornerSetbacks::GetSetBackValueParameters(ZOVListValZOVISpecObject_var& ioParms) {
  ZOVListValZOVISpecObject_var setbacks;
  GetSetBacks(setbacks);
  for (int i = 1; i <= setbacks.Size(); ++i) {
    ZOVIPrtSetBack_var setback(setbacks[i].get());
    ZOVISpecObject_var edge, parm;
    // The first setback without a usable value ends the collection. Values gathered before it stay
    // in ioParms and the result is still S_OK, so ioParms can be shorter than the setback list.
    if (!setback || setback->GetFilletCstAndValue(edge, parm) == E_FAIL) break;
    ioParms.Append(parm);
  }
  return S_OK;
}

// S_OK does not tell that a vertex was found. Set oVertex to null before the call to be able to
// see the difference.
HRESULT ZOVPrtCornerSetbacks::GetVertex(ZOVVertex*& oVertex) {
  ZOVListValZOVISpecObject_var setbacks;
  GetSetBacks(setbacks);
  ZOVISpecObject_var spec(GetImpl());
  // Left as it was when the edges share no corner.
  if (ZOVVertex* corner =
          ZOVPrtCornerOfSetbacks(setbacks, ZOVIPrtContainer_var(spec ? spec->GetFeatContainer().get() : nullptr)))
    oVertex = corner;
  return S_OK;
}

HRESULT ZOVPrtCornerSetbacks::MakeSetBacks(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges,
                                           double iLength, const std::function<ZOVISpecObject_var()>& iMake,
                                           bool iGuarded) {
  // A local copy takes whatever Initialize writes through the pointer, while iLength keeps the
  // value that MakeSetBacksAt restores before each edge.
  double length = iLength;
  return MakeSetBacksAt(iVertex, iEdges, &length, &iLength, iMake, iGuarded);
}

HRESULT ZOVPrtCornerSetbacks::MakeSetBacks(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges,
                                           double* iLength, const std::function<ZOVISpecObject_var()>& iMake,
                                           bool iGuarded) {
  // With no fresh value, a length changed by one Initialize is what the next edge receives, and
  // the caller sees the last one.
  return MakeSetBacksAt(iVertex, iEdges, iLength, nullptr, iMake, iGuarded);
}

HRESULT ZOVPrtCornerSetbacks::MakeSetBacksAt(ZOVVertex*& iVertex, const ZOVListValZOVISpecObject_var& iEdges,
                                             double* iLength, const double* iFresh,
                                             const std::function<ZOVISpecObject_var()>& iMake, bool iGuarded) {
  ZOVISpecAttrAccess_var access(GetImpl());
  if (!access) return E_FAIL;
  ZOVIDescendants_var children(GetImpl());
  // An empty edge list returns this E_FAIL.
  HRESULT rc = E_FAIL;
  for (int i = 1; i <= iEdges.Size(); ++i) {
    if (iFresh) *iLength = *iFresh;
    rc = MakeSetBack(access, children, iVertex, iEdges[i], iLength, iMake, iGuarded);
    // Setbacks made for earlier edges stay in place when a later one fails.
    if (rc == E_FAIL) return E_FAIL;
  }
  return rc;
}

HRESULT ZOVPrtCornerSetbacks::MakeSetBack(const ZOVISpecAttrAccess_var& iAccess, const ZOVIDescendants_var& iChildren,
                                          ZOVVertex*& iVertex, const ZOVISpecObject_var& iEdge, double* iLength,
                                          const std::function<ZOVISpecObject_var()>& iMake, bool iGuarded) {
  ZOVISpecObject_var setback = iMake();
  ZOVIPrtSetBack_var made(setback.get());
  if (!made) return E_FAIL;
  // The setback becomes a child and a list entry before Initialize runs, so Initialize works on an
  // attached object.
  if (iChildren) iChildren->AddChild(setback.get());
  iAccess->SetSpecObject(SetbackKey(), setback.get(), 0);
  ZOVBaseUnknown_var edge(iEdge.get());
  if (!iGuarded) return made->Initialize(iVertex, edge, iLength);
  // When guarded, a ZOVError thrown by Initialize is flushed and this E_FAIL is returned.
  // Unguarded, the error reaches the caller.
  HRESULT rc = E_FAIL;
  ZOVTry { rc = made->Initialize(iVertex, edge, iLength); }
  ZOVCatch(ZOVError, e) { e->Flush(); }
  ZOVEndTry;
  return rc;
}
