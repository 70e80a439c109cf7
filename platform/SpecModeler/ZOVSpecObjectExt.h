#ifndef ZOVSpecObjectExt_h
#define ZOVSpecObjectExt_h
// Base of extensions of spec objects: answers every ZOVISpecObject and ZOVISpecAttrAccess
// operation by forwarding to the extended object's native implementation (GetImpl()).
// Update forwards to the native update itself (ZOVSpecObject::UpdateNative), so a subclass whose
// Update or Build is reached through the dictionary never loops back into the dispatch.
#include "ZOVClassMacros.h"
#include "ZOVSpecObject.h"

class ZOV_EXPORT ZOVSpecObjectExt : public virtual ZOVISpecObject, public virtual ZOVISpecAttrAccess {
  ZOVDeclareClass;

 public:
  ZOVSpecObjectExt();
  ~ZOVSpecObjectExt() override;

  // The extended native spec object (borrowed); throws ZOVErrNullPointer when there is none.
  ZOVSpecObject* GetNative() const;

  // ZOVISpecObject, then ZOVISpecAttrAccess, in slot order, generated from their operation lists:
  // every operation forwards to the native object's, but Update (defined in the .cpp).
#define ZOV_BY_HAND_Update ZOV_MARKED
#define ZOV_SPEC_EXT_FORWARD(ret, name, params, args) \
  ret name params override { return GetNative()->name args; }
#define ZOV_SPEC_EXT_OP(ret, name, params, args) \
  ZOVIfMarked(ZOV_BY_HAND_##name, ZOV_DECLARE_OVERRIDE, ZOV_SPEC_EXT_FORWARD)(ret, name, params, args)
  ZOVISpecObject_OPS(ZOV_SPEC_EXT_OP)
  ZOVISpecAttrAccess_OPS(ZOV_SPEC_EXT_OP)
#undef ZOV_SPEC_EXT_OP
#undef ZOV_SPEC_EXT_FORWARD
#undef ZOV_BY_HAND_Update
};

#endif
