#ifndef ZOVWeakRef_h
#define ZOVWeakRef_h
// Weak reference to a base object, with a change stamp.
//
// It keeps no reference on the object: a cache that holds it does not keep the object alive and
// breaks no ownership cycle. Once the object's last reference is released, Lock answers null. The
// stamp is the holder's record of the state it cached against (a spec object's change stamp, say);
// IsCurrent compares it with the state now.
#include <memory>
#include "ZOVBaseUnknown.h"

class ZOV_EXPORT ZOVWeakRef {
 public:
  ZOVWeakRef() = default;
  explicit ZOVWeakRef(ZOVBaseUnknown* iObject, unsigned long long iStamp = 0) { Set(iObject, iStamp); }

  // Refers to the base object of iObject (null clears), stamped with iStamp.
  void Set(ZOVBaseUnknown* iObject, unsigned long long iStamp = 0);
  void Reset();
  // The object with a new reference the caller releases, or null once it is gone (or never set).
  ZOVBaseUnknown* Lock() const;
  bool IsExpired() const;
  unsigned long long GetStamp() const { return _stamp; }
  // Set, still alive, and stamped with iStamp.
  bool IsCurrent(unsigned long long iStamp) const { return !IsExpired() && _stamp == iStamp; }

  // Object-model hook: the object's last reference went (or it is destroyed).
  static void ObjectGone(const ZOVBaseUnknown* iObject);

  struct Anchor;

 private:
  std::shared_ptr<Anchor> _anchor;
  unsigned long long _stamp = 0;
};

#endif
