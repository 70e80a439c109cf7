#ifndef ZOVInterface_h
#define ZOVInterface_h
// Interfaces are declared once, from an X-macro list of their operations:
//
//   #define ZOVIPad_OPS(X) X(HRESULT, GetLength, (double& oL), (oL)) X(HRESULT, SetLength, (double iL), (iL))
//   #define ZOVIPad_ALLOPS(X) ZOVIShape_ALLOPS(X) ZOVIPad_OPS(X)
//   ZOVDeclareInterface(ZOVIPad, ZOVIShape, ZOVIShape_ALLOPS, ZOVIPad_OPS, "")
//
// which gives the abstract class ZOVIPad (its own operations, in order), ZOVIPad_var,
// ZOVListValZOVIPad_var and the adapter template TIEZOVIPad<Impl> forwarding every operation to the same-named operation of the implementation. An empty
// identifier text derives the identifier from the name.
#include "ZOVLists.h"
#include "ZOVVar.h"

#define ZOV_NO_OPS(X)
#define ZOVBaseUnknown_ALLOPS(X)
#define ZOV_DECLARE_OP(ret, name, params, args) virtual ret name params = 0;
#define ZOV_TIE_OP(ret, name, params, args) \
  ret name params override { return _impl->name args; }

#define ZOVDeclareInterface(Name, Base, BaseAllOps, OwnOps, GuidText)                                   \
  class Name : public virtual Base {                                                                    \
   public:                                                                                              \
    static ZOVMetaClass* MetaObject() {                                                                 \
      static ZOVMetaClass* m = [] {                                                                     \
        static const IID id = (GuidText)[0] ? IID::FromString(GuidText) : IID::FromName(#Name);         \
        ZOVMetaClass* mc = new ZOVMetaClass(&id, #Name, Base::MetaObject(), nullptr, ZOVKindInterface); \
        mc->SetInterfaceCaster([](ZOVBaseUnknown* o) -> void* { return dynamic_cast<Name*>(o); });      \
        return fct_RegisterMetaObject(mc);                                                              \
      }();                                                                                              \
      return m;                                                                                         \
    }                                                                                                   \
    static const IID& ClassId() { return MetaObject()->GetClassId(); }                                 \
    OwnOps(ZOV_DECLARE_OP)                                                                              \
  };                                                                                                    \
  typedef ZOVVar<Name> Name##_var;                                                                      \
  typedef ZOVListVal<Name##_var> ZOVListVal##Name##_var;                                                \
  template <class T>                                                                                    \
  class TIE##Name : public Name {                                                                       \
   public:                                                                                              \
    explicit TIE##Name(T* iImpl) : _impl(iImpl) {}                                                      \
    ZOVBaseUnknown* GetImpl(int) override { return _impl; }                                             \
    ZOVMetaClass* GetMetaObject() const override { return _impl->GetMetaObject(); }                     \
    BaseAllOps(ZOV_TIE_OP) OwnOps(ZOV_TIE_OP)                                                           \
   private:                                                                                             \
    T* _impl;                                                                                           \
  };

// Interface whose meta-class is published for another library (no operations known here).
#define ZOVDeclareForeignInterface(Name, GuidText) ZOVDeclareInterface(Name, ZOVBaseUnknown, ZOV_NO_OPS, ZOV_NO_OPS, GuidText)

#endif
