// Gives thin interface adapters over attributes kept on spec objects; the adapters hold no state,
// so a call finds its native object again and reads or writes it by attribute name. A macro stamps
// out the kinds that answer only their input element, while the loft adds a type, sections and a
// ruled flag. The reference element serves a kind, an origin and two directions to callers.
// Getters fall back to a default, a null handle or E_FAIL when an attribute is absent.
#define ZOV_FRAMEWORK_NAME "SurfaceDesign"
// The surface-design features made from one input element: loft, symmetry, scaling, rotation,
// translation and axis to axis, each answering its own interface on its own start-up; the
// reference elements.
#include "ZOVILudAxisToAxis.h"
#include "ZOVILudDirection.h"
#include "ZOVILudLoft.h"
#include "ZOVILudRotate.h"
#include "ZOVILudScaling.h"
#include "ZOVILudSymmetry.h"
#include "ZOVILudTranslate.h"
#include "ZOVSpecObject.h"

namespace {
// Gives a null handle when the object isn't native, or when "Element" is missing or has no value,
// so callers must test the result.
ZOVISpecObject_var InputElementOf(ZOVBaseUnknown* iFeature) {
  ZOVSpecObject* self = ZOVSpecObject::NativeOf(iFeature);
  ZOVISpecAttrKey* key = self ? self->GetAttrKey("Element") : nullptr;
  if (!key || !self->HasAttribute(key) || !self->TestAttributeValue(key)) return ZOVISpecObject_var();
  return ZOVSpecObject::Dispatch(self->GetObject(key, 0).get());
}
}  // namespace

// The name is pasted into the class, the interface and the start-up: Symmetry gives
// ZOVLudSymmetryExt, answering ZOVILudSymmetry on "LudSymmetry". The three must keep matching
// names.
#define ZOV_LUD_KIND(Name)                                                                    \
  class ZOVLud##Name##Ext : public virtual ZOVILud##Name {                                    \
    ZOVDeclareClass;                                                                          \
                                                                                              \
   public:                                                                                    \
    ZOVISpecObject_var GetInputElement() override { return InputElementOf(GetImpl()); }       \
  };                                                                                          \
  ZOVImplementClass(ZOVLud##Name##Ext, DataExtension, ZOVBaseUnknown, "Lud" #Name);           \
  ZOVImplementBOA(ZOVILud##Name, ZOVLud##Name##Ext);

ZOV_LUD_KIND(Symmetry)
ZOV_LUD_KIND(Scaling)
ZOV_LUD_KIND(Rotate)
ZOV_LUD_KIND(Translate)
ZOV_LUD_KIND(AxisToAxis)

namespace {

// Adds the attribute on the first write, then asks for the key again, since the one fetched before
// may be null. Used by the setters only; a read through IntegerOf adds nothing.
ZOVISpecAttrKey* DeclaredKey(ZOVSpecObject* iSelf, const char* iName, int iKind) {
  ZOVISpecAttrKey* key = iSelf ? iSelf->GetAttrKey(iName) : nullptr;
  if (iSelf && (!key || !iSelf->HasAttribute(key))) {
    iSelf->AddAttribute(iName, iKind, sp_NEUTRAL);
    key = iSelf->GetAttrKey(iName);
  }
  return key;
}

int IntegerOf(ZOVSpecObject* iSelf, const char* iName, int iDefault) {
  ZOVISpecAttrKey* key = iSelf ? iSelf->GetAttrKey(iName) : nullptr;
  int v = iDefault;
  // Returns the default itself on failure, not v, which the failed call could have changed.
  if (!key || !iSelf->HasAttribute(key) || FAILED(iSelf->GetIntegerValue(key, v))) return iDefault;
  return v;
}

}  // namespace

class ZOVLudLoftExt : public virtual ZOVILudLoft {
  ZOVDeclareClass;

 public:
  ZOVISpecObject_var GetInputElement() override { return InputElementOf(GetImpl()); }
  HRESULT SetLoftType(int iType) override {
    // Refused before anything is written, so a stored type set here is 2 or 3; GetLoftType answers
    // 2 until one is set.
    if (iType != 2 && iType != 3) return E_INVALIDARG;
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    return self ? self->SetInteger(DeclaredKey(self, "LoftType", tk_integer), iType, 0) : E_FAIL;
  }
  int GetLoftType() override { return IntegerOf(ZOVSpecObject::NativeOf(GetImpl()), "LoftType", 2); }
  HRESULT SetSections(const ZOVListValZOVISpecObject_var& iSections) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("Sections") : nullptr;
    // Unlike "LoftType" and "Ruled", this attribute isn't added on demand: without its key the
    // call fails.
    if (!key) return E_FAIL;
    while (self->GetListSize(key) > 0) self->RemovePosition(key, 1);
    // The list counts from 1. Null entries are skipped: from (A, null, B) only A and B are stored.
    for (int i = 1; i <= iSections.Size(); ++i)
      if (iSections[i] && FAILED(self->SetSpecObject(key, iSections[i].get(), 0, 0))) return E_FAIL;
    return S_OK;
  }
  HRESULT GetSections(ZOVListValZOVISpecObject_var& ioSections) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey("Sections") : nullptr;
    if (!key || !self->HasAttribute(key)) return E_FAIL;
    return self->ListSpecObjects(key, ioSections);
  }
  HRESULT SetRuled(int iRuled) override {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    // Any nonzero value is stored as 1, so 5 reads back as 1.
    return self ? self->SetInteger(DeclaredKey(self, "Ruled", tk_integer), iRuled ? 1 : 0, 0) : E_FAIL;
  }
  int IsRuled() override { return IntegerOf(ZOVSpecObject::NativeOf(GetImpl()), "Ruled", 0); }
};
ZOVImplementClass(ZOVLudLoftExt, DataExtension, ZOVBaseUnknown, "LudLoft");
ZOVImplementBOA(ZOVILudLoft, ZOVLudLoftExt);

// A reference element: its kind and values as written at its creation.
class ZOVLudReferenceExt : public virtual ZOVILudDirection {
  ZOVDeclareClass;

 public:
  // -1 means no kind could be read, which keeps it apart from 0, the kind PointOfElement takes for
  // a point.
  int GetReferenceKind() override { return IntegerOf(ZOVSpecObject::NativeOf(GetImpl()), "ReferenceKind", -1); }
  HRESULT GetOrigin(ZOVMathPoint& oOrigin) override {
    double v[3];
    if (!Read("Origin", v)) return E_FAIL;
    oOrigin = ZOVMathPoint(v);
    return S_OK;
  }
  HRESULT GetDirection(ZOVMathVector& oDirection) override { return Vector("First", oDirection); }
  HRESULT GetSecondDirection(ZOVMathVector& oDirection) override { return Vector("Second", oDirection); }

 private:
  bool Read(const char* iName, double oValues[3]) {
    ZOVSpecObject* self = ZOVSpecObject::NativeOf(GetImpl());
    ZOVISpecAttrKey* key = self ? self->GetAttrKey(iName) : nullptr;
    // Exactly three values are required; a list of two or four is refused rather than read in
    // part.
    if (!key || !self->HasAttribute(key) || self->GetListSize(key) != 3) return false;
    // Array index 0 to 2 maps to list position 1 to 3. A failure midway leaves oValues partly
    // filled, so the callers pass a local array and set their own output only on success.
    for (int i = 0; i < 3; ++i)
      if (FAILED(self->GetDoubleValue(key, oValues[i], i + 1))) return false;
    return true;
  }
  HRESULT Vector(const char* iName, ZOVMathVector& oVector) {
    double v[3];
    if (!Read(iName, v)) return E_FAIL;
    oVector = ZOVMathVector(v[0], v[1], v[2]);
    return S_OK;
  }
};
ZOVImplementClass(ZOVLudReferenceExt, DataExtension, ZOVBaseUnknown, "LudReference");
ZOVImplementBOA(ZOVILudDirection, ZOVLudReferenceExt);
