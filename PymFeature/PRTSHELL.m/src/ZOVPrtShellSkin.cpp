// A shell skin: its face and its two thicknesses, read and written on its attributes.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVISpecObject.h"
#include "ZOVIShellSkin.h"
#include "ZOVIVogParm.h"
#include "ZOVKeySetPym.h"

class ZOVPrtShellSkin : public virtual ZOVIShellSkin {
  ZOVDeclareClass;

 public:
  void SetInsideThickness(double iValue) override { SetStored(ZOVKeySetPym::GetKeyShellSkinIntOffset(), iValue); }
  void SetOutsideThickness(double iValue) override { SetStored(ZOVKeySetPym::GetKeyShellSkinExtOffset(), iValue); }
  double GetInsideThickness() override { return Stored(ZOVKeySetPym::GetKeyShellSkinIntOffset()); }
  double GetOutsideThickness() override { return Stored(ZOVKeySetPym::GetKeyShellSkinExtOffset()); }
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
    if (GetInitFace() == iFace) access->UnsetAttributeValue(ZOVKeySetPym::GetKeyShellSkinInitFace());
    ZOVIDescendants_var children(GetImpl());
    if (children && children->GetPosition(iFace)) children->RemoveChild(iFace);
  }
  ZOVISpecObject_var GetInitFace() override { return Object(ZOVKeySetPym::GetKeyShellSkinInitFace()); }

 private:
  ZOVISpecObject_var Object(ZOVISpecAttrKey* iKey) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access || !access->HasAttribute(iKey) || !access->TestAttributeValue(iKey)) return ZOVISpecObject_var();
    return access->GetSpecObject(iKey);
  }
  double Stored(ZOVISpecAttrKey* iKey) {
    ZOVIParmAsStored_var stored(Object(iKey).get());
    return stored ? stored->ValueStored() : 0.0;
  }
  void SetStored(ZOVISpecAttrKey* iKey, double iValue) {
    ZOVIParmAsStored_var stored(Object(iKey).get());
    if (stored) stored->ValuateStored(iValue);
  }
};

ZOVImplementClass(ZOVPrtShellSkin, BOAImplementation, ZOVIShellSkin, "ShellSkin");
ZOVImplementBOA(ZOVIShellSkin, ZOVPrtShellSkin);
