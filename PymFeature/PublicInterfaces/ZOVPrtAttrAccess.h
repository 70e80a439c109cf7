#ifndef ZOVPrtAttrAccess_h
#define ZOVPrtAttrAccess_h
// The attribute access of the object a builder or an extension belongs to, for the classes that
// read and write its attributes by key:
//
//   class ZOVPrtThickSkin : public virtual ZOVIThickSkin, public ZOVPrtAttrAccess<ZOVPrtThickSkin> {
//     ... GetHeldObject(Access(), key) ...
#include "ZOVISpecAttrAccess.h"

template <class Self>
class ZOVPrtAttrAccess {
 public:
  // Null when the object answers no attribute access.
  ZOVISpecAttrAccess_var Access() { return ZOVISpecAttrAccess_var(static_cast<Self*>(this)->GetImpl()); }
};

#endif
