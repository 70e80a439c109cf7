// A sub-element skin of a thick surface: its face, its two offsets and its tangency propagation,
// read and written on its attributes.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIOffsetSubElemSkin.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"
#include "ZOVPrtAttrAccess.h"
#include "ZOVPrtKnowledgeServices.h"

// Gives one skin object typed access to its attributes, each call fetching them afresh through
// Access(). The offsets are held as parameter objects and reached through the held-parameter
// helpers, while the propagation is a plain integer. The face is recorded twice, as an attribute
// value and as a child of the skin, so the methods that set and remove it handle both.
class ZOVPrtOffsetSubElemSkin : public virtual ZOVIOffsetSubElemSkin, public ZOVPrtAttrAccess<ZOVPrtOffsetSubElemSkin> {
  ZOVDeclareClass;

 public:
  void SetTopOffset(double iValue) override {
    SetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset(), iValue);
  }
  void SetBotOffset(double iValue) override {
    SetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset(), iValue);
  }
  double GetTopOffset() override { return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTopOffset()); }
  double GetBotOffset() override { return GetHeldParmStoredValue(Access(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinBotOffset()); }
  void SetInitFace(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return;
    // A null face changes nothing: neither the attribute nor the children are touched, so clearing
    // the face takes RemoveInitFace.
    if (iFace) access->SetSpecObject(ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinInitFace(), iFace.get(), 0);
    ZOVIDescendants_var children(GetImpl());
    if (children && iFace) children->AddChild(iFace);
  }
  void RemoveInitFace(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!iFace || !access) return;
    // The attribute is cleared only when it names this very face. The child is dropped
    // independently below, so a face that is still a child but no longer the current one can also
    // be removed.
    if (GetInitFace() == iFace) access->UnsetAttributeValue(ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinInitFace());
    ZOVIDescendants_var children(GetImpl());
    if (children && children->GetPosition(iFace)) children->RemoveChild(iFace);
  }
  ZOVISpecObject_var GetInitFace() override {
    return GetHeldObject(Access(), ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinInitFace());
  }
  HRESULT SetTangencyPropagation(int iValue) override {
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTanProp();
    // A skin without this attribute is left as it is and the call still returns 0; only missing
    // attribute access gives E_FAIL.
    if (key && access->HasAttribute(key)) access->SetInteger(key, iValue);
    return 0;
  }
  HRESULT GetTangencyPropagation(int& oValue) override {
    // Set before the access test so that the caller reads 0 even on E_FAIL.
    oValue = 0;
    ZOVISpecAttrAccess_var access = Access();
    if (!access) return E_FAIL;
    oValue = GetAttributeInteger(access, ZOVKeySetPym::GetKeyThickSurfaceSubElemSkinTanProp());
    return 0;
  }

 private:
};

ZOVImplementClass(ZOVPrtOffsetSubElemSkin, BOAImplementation, ZOVIOffsetSubElemSkin, "ThickSurfaceSubElemSkin");
ZOVImplementBOA(ZOVIOffsetSubElemSkin, ZOVPrtOffsetSubElemSkin);
