// A thickness skin: its face and its offset, read and written on its attributes.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVISpecObject.h"
#include "ZOVIThickSkin.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtKnowledgeServices.h"

// Stores one face and its own offset for a thickness, which reads both back when it builds. The
// offset goes through a held parameter, and the face is a reference that may also be a child of
// the skin. Without a face or an attribute access, the calls that set or remove a face do nothing.
class ZOVPrtThickSkin : public virtual ZOVIThickSkin, public ZOVPrtAttrAccess<ZOVPrtThickSkin> {
  ZOVDeclareClass;

 public:
  void SetOffset(double iValue) override { SetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSkinOffset(), iValue); }
  double GetOffset() override { return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSkinOffset()); }
  void SetInitFace(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyThickSkinInitFace(), iFace.get(), 0);
    ZOVIDescendants_var children(GetImpl());
    if (children) children->AddChild(iFace);
  }
  void SetInitFaceWithoutAggregation(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyThickSkinInitFace(), iFace.get(), 0);
    ZOVIDescendants_var children(GetImpl());
    // A face among the children moves to the end.
    if (children->GetPosition(iFace)) children->SetPosition(iFace, children->GetChildrenCount() + 1);
  }
  void RemoveInitFace(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    // The reference is cleared only if it points to this very face, so removing another face keeps
    // the current one. The child link is tested separately, because a face set without aggregation
    // may have none.
    if (GetInitFace() == iFace) access->UnsetAttributeValue(ZOVKeySetPym::GetKeyThickSkinInitFace());
    ZOVIDescendants_var children(GetImpl());
    if (children && children->GetPosition(iFace)) children->RemoveChild(iFace);
  }
  ZOVISpecObject_var GetInitFace() override { return GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSkinInitFace()); }

 private:
};

ZOVImplementClass(ZOVPrtThickSkin, BOAImplementation, ZOVIThickSkin, "ThickSkin");
ZOVImplementBOA(ZOVIThickSkin, ZOVPrtThickSkin);
