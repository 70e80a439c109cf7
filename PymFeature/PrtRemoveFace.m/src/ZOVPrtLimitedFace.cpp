// A limited face: its face to limit, limiting support and orientation, on its attributes.
#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIPrtLimitedFace.h"
#include "ZOVISpecObject.h"
#include "ZOVKeySetPym.h"

// Keeps a limited face's three values on the feature's attributes and keeps its children in the
// tree in step with them. The getters answer E_FAIL for a value not set and leave the output as
// passed, while the setters take a null face or support as a request to clear it. Replacing a
// reference also takes the old one out of the children, so attribute and tree have to be changed
// together.
class ZOVPrtLimitedFace : public virtual ZOVIPrtLimitedFace {
  ZOVDeclareClass;

 public:
  HRESULT GetFaceToLimit(ZOVISpecObject_var& oFace) override {
    return Held(ZOVKeySetPym::GetKeyLimitedFaceFaceToLimit(), oFace);
  }
  HRESULT GetLimitingSupport(ZOVISpecObject_var& oSupport) override {
    return Held(ZOVKeySetPym::GetKeyLimitedFaceLimitingSupport(), oSupport);
  }
  HRESULT GetOrientation(int& oOrientation) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyLimitedFaceOrientation();
    if (!access || !access->TestAttributeValue(key)) return E_FAIL;
    oOrientation = access->GetInteger(key);
    return 0;
  }
  HRESULT SetFaceToLimit(ZOVISpecObject_var iFace) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyLimitedFaceFaceToLimit();
    if (!access || !children || !key) return E_FAIL;
    if (access->TestAttributeValue(key)) {
      ZOVISpecObject_var old = access->GetSpecObject(key);
      // Setting the face already held is a no-op, which spares the tree a removal and a new
      // insertion of the same child.
      if (old == iFace) return 0;
      access->UnsetAttributeValue(key);
      // The old face is looked up among the children first, as it may be held on the attribute
      // without being aggregated here.
      if (old && children->GetPosition(old)) children->RemoveChild(old);
    }
    if (iFace) {
      access->SetSpecObject(key, iFace.get(), 0);
      children->AddChild(iFace);
    }
    return 0;
  }
  HRESULT SetLimitingSupport(ZOVISpecObject_var iSupport) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVIDescendants_var children(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyLimitedFaceLimitingSupport();
    if (!access || !children || !key) return E_FAIL;
    if (access->TestAttributeValue(key)) {
      // A support already aggregated here is the one held: nothing changes.
      ZOVISpecObject_var father = iSupport ? iSupport->GetFather() : ZOVISpecObject_var();
      if (father && father.get() == ZOVISpecObject_var(GetImpl()).get()) return 0;
      ZOVISpecObject_var old = access->GetSpecObject(key);
      // Only a B-rep support was aggregated here, so only such a one is taken out; another feature
      // used as support keeps its place in the tree.
      if (old && ZOVIMfBRep_var(old.get()) && children->GetPosition(old)) children->RemoveChild(old);
      access->UnsetAttributeValue(key);
    }
    if (iSupport) {
      access->SetSpecObject(key, iSupport.get(), 0);
      // A B-rep reference has to live under this feature, whereas any other support is merely
      // pointed to by the attribute.
      if (ZOVIMfBRep_var(iSupport.get())) children->AddChild(iSupport);
    }
    return 0;
  }
  HRESULT SetOrientation(int iOrientation) override {
    ZOVISpecAttrAccess_var access(GetImpl());
    ZOVISpecAttrKey* key = ZOVKeySetPym::GetKeyLimitedFaceOrientation();
    if (!access || !key || !access->HasAttribute(key)) return E_FAIL;
    access->SetInteger(key, iOrientation);
    return 0;
  }

 private:
  // Shared reading of an object attribute: oValue is written only on success, so a caller's
  // earlier value survives an E_FAIL.
  HRESULT Held(ZOVISpecAttrKey* iKey, ZOVISpecObject_var& oValue) {
    ZOVISpecAttrAccess_var access(GetImpl());
    if (!access || !access->TestAttributeValue(iKey)) return E_FAIL;
    ZOVISpecObject_var value = access->GetSpecObject(iKey);
    if (!value) return E_FAIL;
    oValue = value;
    return 0;
  }
};

ZOVImplementClass(ZOVPrtLimitedFace, BOAImplementation, ZOVIPrtLimitedFace, "LimitedFace");
ZOVImplementBOA(ZOVIPrtLimitedFace, ZOVPrtLimitedFace);
