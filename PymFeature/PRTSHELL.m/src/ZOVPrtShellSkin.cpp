// A shell skin: its face and its two thicknesses, read and written on its attributes.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVISpecObject.h"
#include "ZOVIShellSkin.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtKnowledgeServices.h"

class ZOVPrtShellSkin : public virtual ZOVIShellSkin {
  ZOVDeclareClass;

 public:
  void SetInsideThickness(double iValue) override { SetStored(ZOVKeySetPym::GetKeyShellSkinIntOffset(), iValue); }
  void SetOutsideThickness(double iValue) override { SetStored(ZOVKeySetPym::GetKeyShellSkinExtOffset(), iValue); }
  double GetInsideThickness() override { return Stored(ZOVKeySetPym::GetKeyShellSkinIntOffset()); }
  double GetOutsideThickness() override { return Stored(ZOVKeySetPym::GetKeyShellSkinExtOffset()); }
  // A null face or an unreachable attribute set leaves the skin as it was. Otherwise the face is
  // recorded twice, as the value of the attribute and as a child of the skin, and RemoveInitFace
  // undoes the two separately.
  void SetInitFace(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iFace || !access) return;
    access->SetSpecObject(ZOVKeySetPym::GetKeyShellSkinInitFace(), iFace.get(), 0);
    ZOVIDescendants_var children(GetImpl());
    if (children) children->AddChild(iFace);
  }
  void RemoveInitFace(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!iFace || !access) return;
    // The attribute is cleared only when it holds this very face, so removing another face leaves
    // the current one in place.
    if (GetInitFace() == iFace) access->UnsetAttributeValue(ZOVKeySetPym::GetKeyShellSkinInitFace());
    ZOVIDescendants_var children(GetImpl());
    // The child link is tested on its own position, not on the attribute, so a face that is a
    // child but no longer the attribute's value is still detached.
    if (children && children->GetPosition(iFace)) children->RemoveChild(iFace);
  }
  ZOVISpecObject_var GetInitFace() override { return Object(ZOVKeySetPym::GetKeyShellSkinInitFace()); }

 private:
  // The helpers query the attribute access again at each call and cache nothing, so a read after a
  // write goes back to the attributes.
  ZOVISpecObject_var Object(ZOVISpecAttrKey* iKey) { return GetHeldObject(ZOVISpecAttrAccess_var(GetImpl()), iKey); }
  double Stored(ZOVISpecAttrKey* iKey) { return GetHeldParmStoredValue(ZOVISpecAttrAccess_var(GetImpl()), iKey); }
  void SetStored(ZOVISpecAttrKey* iKey, double iValue) {
    SetHeldParmStoredValue(ZOVISpecAttrAccess_var(GetImpl()), iKey, iValue);
  }
};

ZOVImplementClass(ZOVPrtShellSkin, BOAImplementation, ZOVIShellSkin, "ShellSkin");
ZOVImplementBOA(ZOVIShellSkin, ZOVPrtShellSkin);
