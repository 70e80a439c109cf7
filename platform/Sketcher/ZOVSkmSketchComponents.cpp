// Presents the parts of a sketch through the modeler's interfaces and creates new sketches in
// feature containers. The children of a sketch form one numbered sequence made of two attribute
// lists, geometry then components, followed by the children the native object keeps itself;
// methods that take a position translate between that sequence and the list concerned. Constraints
// and profiles read their elements from attributes on each call, and the classes here keep no
// state of their own. The plane element's adapters share one helper, which has the sketch refresh
// the plane before handing it out.
#define ZOV_FRAMEWORK_NAME "Sketcher"
// The sketch's children (its 2D elements, constraints and profiles first), its constraints and
// 2D profiles, and the creation of sketches by feature containers.
#include <memory>

#include "ZOVClassMacros.h"
#include "ZOVI2DAxis.h"
#include "ZOVI2DConstraint.h"
#include "ZOVI2DProfile.h"
#include "ZOVI2DWFGeometry.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfGeom.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIMfPlane.h"
#include "ZOVISketchFactory.h"
#include "ZOVSkmRestrictedServices.h"
#include "ZOVSkmSketchFeature.h"
#include "ZOVSpecContainer.h"

namespace {

ZOVISpecAttrKey* Key(const char* iName) { return ZOVSpecAttrKeyOf(iName); }

// Of that start-up type (or a sub-type), or answering the interface of that name; any for none.
bool Matches(ZOVSpecObject* o, const char* iType) {
  // A null or empty filter accepts every object. Otherwise the name is tried as a start-up type
  // first and as an interface name second.
  return !iType || !*iType || o->IsSubTypeOf(iType) || ZOVSpecObject::Answers(static_cast<ZOVISpecObject*>(o), iType);
}

bool IsGeometry(ZOVSpecObject* o) { return o->IsSubTypeOf(Skm2DGeometry); }
bool IsComponent(ZOVSpecObject* o) { return o->IsSubTypeOf(Skm2DConstraint) || o->IsSubTypeOf(Skm2DProfile); }

// Adds to the vector without clearing it, which lets callers join several lists by calling it
// repeatedly. Values that are not spec objects are skipped, so the result holds no null pointer.
void ListHeld(ZOVSpecObject* iOwner, const char* iList, std::vector<ZOVSpecObject*>& ioOut) {
  ZOVISpecAttrKey* k = Key(iList);
  if (!iOwner->HasAttribute(k)) return;
  ZOVListValZOVBaseUnknown_var values;
  iOwner->ListObjects(k, values);
  for (int i = 1; i <= values.Size(); ++i)
    if (ZOVSpecObject* o = ZOVSpecObject::NativeOf(values[i])) ioOut.push_back(o);
}

}  // namespace

// --- children of a sketch ---

class ZOVSkmSketchDescendants : public virtual ZOVIDescendants {
  ZOVDeclareClass;

 public:
  ZOVSpecObject* Sketch() { return ZOVSpecObject::NativeOf(GetImpl()); }

  HRESULT AddChild(ZOVISpecObject* iChild, int iPosition = 0) override {
    ZOVSpecObject* self = Sketch();
    ZOVSpecObject* c = ZOVSpecObject::NativeOf(iChild);
    // A sketch can't become its own child.
    if (!c || c == self) return E_INVALIDARG;
    if (IsGeometry(c) || IsComponent(c)) {
      const char* list = IsGeometry(c) ? SkaGeometry : SkaComponents;
      std::vector<ZOVSpecObject*> held;
      ListHeld(self, list, held);
      // Adding an element the sketch already holds succeeds without a second entry, so the lists
      // stay free of duplicates.
      for (ZOVSpecObject* h : held)
        if (h == c) return S_OK;
      if (c->GetFatherObject()) return E_INVALIDARG;  // an element of another sketch
      // Geometry and components go to the end of their list whatever iPosition says; SetPosition
      // can move them afterwards.
      return self->SetSpecObject(Key(list), iChild, 0, 0);
    }
    // Native children are numbered after the sketch's own elements. With 5 own elements, position
    // 7 becomes native position 2, while 4 falls among the own elements and is passed on as 0.
    int own = OwnCount();
    return self->AddChild(iChild, iPosition > own ? iPosition - own : 0);
  }

  HRESULT RemoveChild(ZOVISpecObject* iChild) override {
    ZOVSpecObject* self = Sketch();
    ZOVSpecObject* c = ZOVSpecObject::NativeOf(iChild);
    if (!c) return E_INVALIDARG;
    ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(GetImpl());
    if (s && s->Holds(iChild)) {
      // Geometry goes through RemoveElement, which refuses a point still used by a curve and takes
      // a removed curve's unused points along. Constraints and profiles have no such dependents
      // and are removed directly.
      if (IsGeometry(c)) return s->RemoveElement(iChild);
      // Keeps the object alive until its own remove call has returned.
      ZOVISpecObject_var keep(iChild);
      c->remove(0);
      return S_OK;
    }
    return self->RemoveChild(iChild);
  }

  // Positions start at 1, and 0 means the object is not a child. A null child gives 0 as well,
  // since the list never contains null pointers.
  int GetPosition(ZOVISpecObject* iChild) override {
    ZOVSpecObject* c = ZOVSpecObject::NativeOf(iChild);
    std::vector<ZOVSpecObject*> all;
    List(all);
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == c) return (int)i + 1;
    return 0;
  }

  HRESULT SetPosition(ZOVISpecObject* iChild, int iPosition) override {
    ZOVSpecObject* self = Sketch();
    ZOVSpecObject* c = ZOVSpecObject::NativeOf(iChild);
    int from = GetPosition(iChild);
    if (!c || from == 0) return E_FAIL;
    std::vector<ZOVSpecObject*> geometry, components;
    ListHeld(self, SkaGeometry, geometry);
    ListHeld(self, SkaComponents, components);
    const int g = (int)geometry.size(), k = (int)components.size();
    auto move = [&](const char* iList, int iAt, int iCount) -> HRESULT {
      // The range is checked before the value is taken out, so a refused position leaves the list
      // as it was. The handle below keeps the child alive between its removal and its insertion.
      if (iAt < 1 || iAt > iCount) return E_INVALIDARG;
      ZOVISpecObject_var keep(iChild);
      self->RemoveValue(Key(iList), iChild);
      return self->InsertSpecObject(Key(iList), iChild, iAt);
    };
    // A child can move only within its own group. With 3 geometry elements and 2 components,
    // moving the component at 4 to 5 asks for place 2 of the components, while moving it to 2
    // gives -1 and is refused.
    if (from <= g) return move(SkaGeometry, iPosition, g);
    if (from <= g + k) return move(SkaComponents, iPosition - g, k);
    if (iPosition <= g + k) return E_INVALIDARG;
    return self->SetPosition(iChild, iPosition - g - k);
  }

  int GetChildrenCount() override {
    std::vector<ZOVSpecObject*> all;
    List(all);
    return (int)all.size();
  }

  ZOVISpecObject_var GetChildAt(int iPosition) override {
    std::vector<ZOVSpecObject*> all;
    List(all);
    // A position outside 1 to the count gives an empty handle.
    if (iPosition < 1 || iPosition > (int)all.size()) return ZOVISpecObject_var();
    return ZOVSpecObject::Dispatch(all[iPosition - 1]);
  }

  HRESULT GetDirectChildren(const char* iType, ZOVListValZOVISpecObject_var& ioList) override {
    std::vector<ZOVSpecObject*> all;
    List(all);
    for (ZOVSpecObject* c : all)
      if (Matches(c, iType)) ioList.Append(ZOVSpecObject::Dispatch(c));
    return S_OK;
  }

  HRESULT GetAllChildren(const char* iType, ZOVListValZOVISpecObject_var& ioList) override {
    std::vector<ZOVSpecObject*> all;
    List(all);
    for (ZOVSpecObject* c : all) {
      // The handle keeps the child alive during the descent. A child comes before its own
      // descendants, and the descent goes on even when the child itself fails the filter.
      ZOVISpecObject_var held = ZOVSpecObject::Dispatch(c);
      if (Matches(c, iType)) ioList.Append(held);
      ZOVIDescendants_var d(held.get());
      if (d) d->GetAllChildren(iType, ioList);
    }
    return S_OK;
  }

 private:
  // The number of places taken ahead of the native children, used by AddChild to shift positions.
  int OwnCount() {
    std::vector<ZOVSpecObject*> held;
    ListHeld(Sketch(), SkaGeometry, held);
    ListHeld(Sketch(), SkaComponents, held);
    return (int)held.size();
  }

  // The order used here defines the child positions, so SetPosition and AddChild have to count the
  // groups in the same order.
  void List(std::vector<ZOVSpecObject*>& oAll) {
    ZOVSpecObject* self = Sketch();
    ListHeld(self, SkaGeometry, oAll);
    ListHeld(self, SkaComponents, oAll);
    // The qualified calls bypass virtual dispatch and read the native object's own children
    // directly.
    for (int i = 1; i <= self->ZOVSpecObject::GetChildrenCount(); ++i)
      if (ZOVSpecObject* c = ZOVSpecObject::NativeOf(self->ZOVSpecObject::GetChildAt(i))) oAll.push_back(c);
  }
};
ZOVImplementClass(ZOVSkmSketchDescendants, BOAImplementation, ZOVBaseUnknown, "Sketch");
ZOVImplementBOA(ZOVIDescendants, ZOVSkmSketchDescendants);

// --- constraints ---

class ZOVSkm2DConstraintExt : public virtual ZOVI2DConstraint {
  ZOVDeclareClass;

 public:
  ZOVSpecObject* Element() { return ZOVSpecObject::NativeOf(GetImpl()); }

  HRESULT GetConstrainedElements(ZOVListValZOVISpecObject_var& ioElements) override {
    ZOVListValZOVBaseUnknown_var values;
    // A constraint without the attribute has no elements and still answers S_OK.
    if (Element()->HasAttribute(Key(SkaElements))) Element()->ListObjects(Key(SkaElements), values);
    for (int i = 1; i <= values.Size(); ++i) {
      ZOVISpecObject_var s(values[i].get());
      if (s) ioElements.Append(s);
    }
    return S_OK;
  }

  int GetConstraintType() override {
    int t = 0;
    Element()->GetIntegerValue(Key(SkaType), t);
    return t;
  }

  HRESULT GetOptions(int& oFirst, int& oSecond) override {
    oFirst = oSecond = 0;
    // The two options are entries 1 and 2 of one list; both outputs start at 0.
    Element()->GetIntegerValue(Key(SkaOptions), oFirst, 1);
    Element()->GetIntegerValue(Key(SkaOptions), oSecond, 2);
    return S_OK;
  }

  int IsSolved() override { return 0; }
};
ZOVImplementClass(ZOVSkm2DConstraintExt, BOAImplementation, ZOVBaseUnknown, "2DConstraint");
ZOVImplementBOA(ZOVI2DConstraint, ZOVSkm2DConstraintExt);

// --- 2D profiles ---

class ZOVSkm2DProfileExt : public virtual ZOVI2DProfile {
  ZOVDeclareClass;

 public:
  ZOVSpecObject* Element() { return ZOVSpecObject::NativeOf(GetImpl()); }
  ZOVSkmSketchFeature* Sketch() { return ZOVSkmSketchFeature::OfElement(GetImpl()); }

  HRESULT GetElements(ZOVListValZOVI2DWFGeometry_var& ioElements) override {
    ZOVSkmSketchFeature* s = Sketch();
    if (!s) return E_FAIL;
    ZOVListValZOVBaseUnknown_var values;
    if (Element()->HasAttribute(Key(SkaElements))) Element()->ListObjects(Key(SkaElements), values);
    for (int i = 1; i <= values.Size(); ++i) {
      // A profile may still list an element that its sketch no longer holds; such an entry is left
      // out of the answer.
      if (!s->Holds(values[i])) continue;
      ZOVI2DWFGeometry_var g(values[i].get());
      if (g) ioElements.Append(g);
    }
    return S_OK;
  }

  HRESULT GetSketch(ZOVISketch_var& oSketch) override {
    ZOVSkmSketchFeature* s = Sketch();
    oSketch = s ? ZOVISketch_var(static_cast<ZOVISketch*>(s)) : ZOVISketch_var();
    return s ? S_OK : E_FAIL;
  }
};
ZOVImplementClass(ZOVSkm2DProfileExt, BOAImplementation, ZOVBaseUnknown, "2DProfile");
ZOVImplementBOA(ZOVI2DProfile, ZOVSkm2DProfileExt);

// --- creation of sketches by feature containers ---

class ZOVSkmSketchFactory : public virtual ZOVISketchFactory {
  ZOVDeclareClass;

 public:
  ZOVISketch_var CreateSketch(const ZOVMathPoint& iOrigin, const ZOVMathVector& iH, const ZOVMathVector& iV,
                              int iFlag) override {
    auto* c = dynamic_cast<ZOVSpecContainer*>(GetImpl());
    if (!c) return ZOVISketch_var();
    // The start-up objects come from the sketcher's catalog, so a container that hasn't opened it
    // yet must do so before the instantiation.
    if (!c->IsCatalogOpen(ZOVSketcherCatalog) && FAILED(c->OpenCatalog(ZOVSketcherCatalog, ""))) return ZOVISketch_var();
    ZOVISpecObject_var made = c->InstanciateStartUp(SkmPrtSketch, "");
    ZOVSpecObject* n = ZOVSpecObject::NativeOf(made);
    ZOVISketch_var sketch(made.get());
    // From here on a failure removes the new feature again, so no half-made sketch stays in the
    // container.
    if (!sketch) {
      if (n) n->remove(0);
      return ZOVISketch_var();
    }
    if (FAILED(sketch->SetAbsoluteAxis(iOrigin, iH, iV))) {
      n->remove(0);
      return ZOVISketch_var();
    }
    if (iFlag == 1) ZOVSkmRestrictedServices::SetDatum(sketch, 1);
    ZOVI2DAxis_var axis;
    // Called for its effect: Get2DAxis creates the axis element when there is none. Its result is
    // not tested, so the sketch is returned even if that step fails.
    sketch->Get2DAxis(axis);
    return sketch;
  }
};
ZOVImplementClass(ZOVSkmSketchFactory, BOAImplementation, ZOVBaseUnknown, "ZOVFeatCont");
ZOVImplementBOA(ZOVISketchFactory, ZOVSkmSketchFactory);

// --- the sketch's plane element ---

// The plane of the sketch's absolute axis held by its plane element (brought in line with the axis
// first), or null.
static ZOVBaseUnknown_var SketchPlaneGeometry(ZOVBaseUnknown* iElement) {
  ZOVSpecObject* element = ZOVSpecObject::NativeOf(iElement);
  if (!element) return ZOVBaseUnknown_var();
  // PlaneElement is called for its effect, replacing a held plane that no longer fits the axis. If
  // the father is not a sketch, the geometry already held is returned unchanged.
  if (ZOVSkmSketchFeature* s = ZOVSkmSketchFeature::Of(static_cast<ZOVISpecObject*>(element->GetFatherObject())))
    s->PlaneElement();
  ZOVISpecAttrKey* k = Key(SkaGeometryOut);
  if (!element->HasAttribute(k) || !element->TestAttributeValue(k)) return ZOVBaseUnknown_var();
  return element->GetObject(k, 0);
}

// Its geometry is the plane of the sketch's absolute axis.
class ZOVSkmSketchPlaneGeom : public virtual ZOVIMfGeom {
  ZOVDeclareClass;

 public:
  ZOVBaseUnknown_var GetBodyResult() override { return SketchPlaneGeometry(GetImpl()); }
};
ZOVImplementClass(ZOVSkmSketchPlaneGeom, BOAImplementation, ZOVBaseUnknown, "SketchPlane");
ZOVImplementBOA(ZOVIMfGeom, ZOVSkmSketchPlaneGeom);

// It is a plane element of the mechanical modeler.
class ZOVSkmSketchPlaneMfPlane : public virtual ZOVIMfPlane {
  // No method is overridden: answering this interface is all the class adds to the plane element.
  ZOVDeclareClass;
};
ZOVImplementClass(ZOVSkmSketchPlaneMfPlane, BOAImplementation, ZOVBaseUnknown, "SketchPlane");
ZOVImplementBOA(ZOVIMfPlane, ZOVSkmSketchPlaneMfPlane);

// Its geometries are its plane alone, given as a surface (modes 0 and 3); it has no cells of its own.
class ZOVSkmSketchPlaneAccess : public virtual ZOVIMfGeometryAccess {
  ZOVDeclareClass;

 public:
  int GetBReps(int iMode, ZOVListValZOVBaseUnknown_var& ioElements) override {
    if (iMode != 0 && iMode != 3) return 0;
    ZOVBaseUnknown_var plane = SketchPlaneGeometry(GetImpl());
    // The return value is the number of geometries appended, so a sketch without a plane gives 0.
    if (!plane) return 0;
    ioElements.Append(plane);
    return 1;
  }
  int GetBReps(const ZOVUnicodeString&, ZOVListValZOVBaseUnknown_var&, int) override { return 0; }
  HRESULT GetCells(ZOVListPtrZOVCell&) override { return E_FAIL; }
  HRESULT GetBRepsFromKey(const char*, ZOVBaseUnknown*, ZOVListValZOVBaseUnknown_var&, int) override { return E_FAIL; }
  HRESULT GetAccessCells(ZOVBaseUnknown*, ZOVListPtrZOVCell&) override { return E_FAIL; }
};
ZOVImplementClass(ZOVSkmSketchPlaneAccess, BOAImplementation, ZOVBaseUnknown, "SketchPlane");
ZOVImplementBOA(ZOVIMfGeometryAccess, ZOVSkmSketchPlaneAccess);
