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

// Declarations from an operation list, in its (slot) order, for a class that implements or hands on
// an interface's operations: plain, virtual, or overriding when the class derives from the
// interface. ZOV_SKIP_OP gives nothing.
#define ZOV_DECLARE_METHOD(ret, name, params, args) ret name params;
#define ZOV_DECLARE_VIRTUAL(ret, name, params, args) virtual ret name params;
#define ZOV_DECLARE_OVERRIDE(ret, name, params, args) ret name params override;
#define ZOV_SKIP_OP(...)

// Choice by a name at expansion time: ZOVIfMarked(Probe, Then, Else) is Then when Probe is a macro
// defined as ZOV_MARKED, else Else. Probe is a name pasted from an operation's name (or return
// type) and defined only where it is marked. A list of generated forwards thus leaves out the
// operations a class writes by hand:
//   #define ZOV_BY_HAND_Update ZOV_MARKED
//   #define MY_OP(ret, name, params, args) ZOVIfMarked(ZOV_BY_HAND_##name, ZOV_SKIP_OP, MY_FORWARD)(ret, name, params, args)
//   ZOVISpecObject_OPS(MY_OP)
#define ZOV_MARKED ~,
#define ZOV_THIRD_ARG(a, b, c, ...) c
#define ZOVIfMarked(Probe, Then, Else) ZOV_THIRD_ARG(Probe, Then, Else, ~)

// Forwards defined out of the class, to the same-named operation of the object Target() answers
// (a member of the class returning a pointer, null when there is none):
//   #define MY_OP(ret, name, params, args) ZOVForwardTo(MyClass, GetBuilder, ret, name, params, args)
//   ZOVIFoo_OPS(MY_OP)
// Without a target an operation answers E_FAIL when it returns HRESULT, else its value-initialised
// return type (nothing, false, 0, 0.0, null, a default value; the type is one name). Operations
// marked  #define ZOV_BY_HAND_<name> ZOV_MARKED  are left out, for the class to define by hand.
#define ZOV_NO_TARGET_HRESULT ZOV_MARKED
#define ZOVNoTargetAnswer(ret) ZOVIfMarked(ZOV_NO_TARGET_##ret, E_FAIL, ret())
#define ZOVForwardTo(Cls, Target, ret, name, params, args) \
  ZOVIfMarked(ZOV_BY_HAND_##name, ZOV_SKIP_OP, ZOV_FORWARD_TO)(Cls, Target, ret, name, params, args)
#define ZOV_FORWARD_TO(Cls, Target, ret, name, params, args)      \
  ret Cls::name params {                                          \
    auto* target = Target();                                      \
    return target ? target->name args : ZOVNoTargetAnswer(ret);   \
  }

// Interface whose meta-class is published for another library (no operations known here).
#define ZOVDeclareForeignInterface(Name, GuidText) ZOVDeclareInterface(Name, ZOVBaseUnknown, ZOV_NO_OPS, ZOV_NO_OPS, GuidText)

#endif
