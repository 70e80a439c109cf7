// Variable-radius edge ribbon: the edge ribbon with its radius objects and their variation.
#include <memory>

#include "ZOVIPrtFilletRadius.h"
#include "ZOVIPrtVarEdgeRibbon.h"
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtEdgeRibbon.h"
#include "ZOVPrtFilletAttributes.h"
#include "ZOVSpecObject.h"


// Reads and edits the radius objects listed by a variable ribbon, finding them by the point they
// stand at. GetRadii supplies the list on which the point and radius methods work. A point matches
// a radius object either as the same native object or as another reference to the same place;
// writing treats both alike, while reading prefers the first kind.
class ZOVPrtVarEdgeRibbon : public ZOVPrtEdgeRibbon {
  ZOVDeclareClass;

 public:
  // Any stored value but 0 reads as 1, so a stored 2 gives 1; an object without attribute access
  // gives 1 too.
  int GetFilletType() {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return 1;
    return ZOVPrtFilletAttributes::Integer(access.get(), ZOVKeySetPym::GetKeyEdgeRibbonFilletType(), 0) == 0 ? 0 : 1;
  }
  int GetVariation() {
    ZOVISpecAttrAccess_var access(GetImpl());
    return ZOVPrtFilletAttributes::Integer(access.get(), ZOVKeySetPym::GetKeyVarEdgeRibbonVariation(), 0) == 1 ? 1 : 0;
  }
  // The value is stored unfiltered, but GetVariation knows only 0 and 1: a stored 5 reads back as
  // 0.
  void SetVariation(int iVariation) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (access) access->SetInteger(ZOVKeySetPym::GetKeyVarEdgeRibbonVariation(), iVariation);
  }
  // The caller owns the list, which is empty rather than null when there is no attribute.
  // Positions count from 1.
  ZOVListValZOVISpecObject_var* GetRadii() {
    std::unique_ptr<ZOVListValZOVISpecObject_var> list(new ZOVListValZOVISpecObject_var);
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyVarEdgeRibbonFilletRadiusList();
    if (!access || !access->HasAttribute(key)) return list.release();
    int n = access->GetListSize(key);
    for (int i = 1; i <= n; ++i) list->Append(access->GetSpecObject(key, i));
    return list.release();
  }
  // The distinct points in order, the first empty one where it first comes; the further empty ones
  // at the end, so that there are as many as radius objects without a point.
  ZOVListValZOVISpecObject_var* GetRadiusPoints() {
    // Unlike GetRadii, this returns null without attribute access, so callers must test the
    // result.
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access) return nullptr;
    std::unique_ptr<ZOVListValZOVISpecObject_var> radii(GetRadii());
    std::unique_ptr<ZOVListValZOVISpecObject_var> points(new ZOVListValZOVISpecObject_var);
    int empty = 0;
    for (int i = 1; i <= radii->Size(); ++i) {
      ZOVIPrtFilletRadius_var radius((*radii)[i].get());
      if (!radius) continue;
      ZOVISpecObject_var point = radius->GetVertex();
      if (!point) ++empty;
      bool known = false;
      // Points are compared by pointer, so two references to one place stay two entries, while
      // empty points equal each other and enter once here.
      for (int j = 1; j <= points->Size() && !known; ++j) known = (*points)[j].get() == point.get();
      if (!known) points->Append(point);
    }
    // Starts at 1 because the loop above has already listed one empty point. Vertices A, empty, A,
    // empty, empty give A, empty there with a count of 3, and two more are added here.
    for (int i = 1; i < empty; ++i) points->Append(ZOVISpecObject_var());
    return points.release();
  }
  // Every matching radius object is changed, not just the first, so references to one place keep
  // the same value. An error from the place comparison leaves this method, whereas
  // GetRadiusParameter absorbs it.
  void SetRadius(const ZOVISpecObject_var& iPoint, double iValue) {
    std::unique_ptr<ZOVListValZOVISpecObject_var> radii(GetRadii());
    for (int i = 1; i <= radii->Size(); ++i) {
      ZOVIPrtFilletRadius_var radius((*radii)[i].get());
      ZOVISpecObject_var vertex = radius ? radius->GetVertex() : ZOVISpecObject_var();
      if (radius && (SameObject(vertex, iPoint) || SamePlace(vertex, iPoint)))
        radius->SetRadius(iValue, ZOVISpecObject_var());
    }
  }
  ZOVIVogParm_var GetRadiusParameter(const ZOVISpecObject_var& iPoint) {
    ZOVISpecObject_var result;
    std::unique_ptr<ZOVListValZOVISpecObject_var> radii(GetRadii());
    for (int i = 1; i <= radii->Size(); ++i) {
      ZOVIPrtFilletRadius_var radius((*radii)[i].get());
      if (!radius) continue;
      ZOVISpecObject_var vertex = radius->GetVertex();
      // The same object overrides a match by place found earlier, and the last such object wins.
      // If object 1 matches by place and object 3 is the same object, the parameter of 3 is
      // returned.
      if (SameObject(vertex, iPoint)) {
        result = ZOVISpecObject_var(radius->GetRadius().get());
        continue;
      }
      // Among matches by place the first one stands; the loop still goes on, in case the same
      // object comes later.
      if (result) continue;
      // A comparison that fails leaves this radius object out.
      bool same = false;
      ZOVTry { same = SamePlace(vertex, iPoint); }
      ZOVCatch(ZOVError, error) {
        error->Flush();
        same = false;
      }
      ZOVEndTry;
      if (same) result = ZOVISpecObject_var(radius->GetRadius().get());
    }
    return ZOVIVogParm_var(result.get());
  }
  double GetRadius(const ZOVISpecObject_var& iPoint) {
    return ZOVPrtFilletAttributes::StoredValue(ZOVISpecObject_var(GetRadiusParameter(iPoint).get()), -1.0);
  }

 private:
  // Two empty references don't count as the same object, so an empty iPoint never matches here.
  static bool SameObject(const ZOVISpecObject_var& iStored, const ZOVISpecObject_var& iPoint) {
    return iStored && iPoint && ZOVSpecObject::NativeOf(iStored.get()) == ZOVSpecObject::NativeOf(iPoint.get());
  }
  // Two references of one place: points on edges the stored one says are one, or two references of
  // one B-rep vertex (a vertex given again by another selection).
  static bool SamePlace(const ZOVISpecObject_var& iStored, const ZOVISpecObject_var& iPoint) {
    return ZOVPrtFilletAttributes::SameReference(iStored, iPoint);
  }
};

ZOVImplementClass(ZOVPrtVarEdgeRibbon, CodeExtension, ZOVBaseUnknown, "VarEdgeRibbon");
ZOVImplementTIE(ZOVIPrtVarEdgeRibbon, ZOVPrtVarEdgeRibbon);
