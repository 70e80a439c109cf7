#ifndef ZOVVar_h
#define ZOVVar_h
// Smart pointers of interfaces: hold one reference; a cast from another type is an interface
// query; using an empty one as an object throws ZOVErrNullPointer.
#include <type_traits>
#include "ZOVBaseUnknown.h"
#include "ZOVError.h"

ZOV_EXPORT [[noreturn]] void ZOVThrowNullPointer();

template <class T>
class ZOVVar {
 public:
  ZOVVar() = default;
  ZOVVar(std::nullptr_t) {}
  ZOVVar(T* iPtr) : _p(iPtr) {
    if (_p) _p->AddRef();
  }
  ZOVVar(const ZOVVar& iOther) : _p(iOther._p) {
    if (_p) _p->AddRef();
  }
  ZOVVar(ZOVVar&& iOther) noexcept : _p(iOther._p) { iOther._p = nullptr; }
  // Query from an object of another type.
  template <class U, class = typename std::enable_if<!std::is_convertible<U*, T*>::value &&
                                                      std::is_base_of<ZOVBaseUnknown, U>::value>::type>
  ZOVVar(U* iPtr) {
    Query(iPtr);
  }
  template <class U>
  ZOVVar(const ZOVVar<U>& iOther) {
    Assign(static_cast<U*>(iOther));
  }
  ~ZOVVar() {
    if (_p) _p->Release();
  }

  ZOVVar& operator=(const ZOVVar& iOther) {
    Reset(iOther._p);
    return *this;
  }
  ZOVVar& operator=(ZOVVar&& iOther) noexcept {
    if (this != &iOther) {
      T* old = _p;
      _p = iOther._p;
      iOther._p = nullptr;
      if (old) old->Release();
    }
    return *this;
  }
  ZOVVar& operator=(T* iPtr) {
    Reset(iPtr);
    return *this;
  }
  ZOVVar& operator=(std::nullptr_t) {
    Reset(nullptr);
    return *this;
  }
  template <class U>
  ZOVVar& operator=(const ZOVVar<U>& iOther) {
    ZOVVar tmp(iOther);
    return *this = std::move(tmp);
  }
  template <class U, class = typename std::enable_if<!std::is_convertible<U*, T*>::value &&
                                                      std::is_base_of<ZOVBaseUnknown, U>::value>::type>
  ZOVVar& operator=(U* iPtr) {
    ZOVVar tmp(iPtr);
    return *this = std::move(tmp);
  }

  T* operator->() const {
    if (!_p) ZOVThrowNullPointer();
    return _p;
  }
  T& operator*() const {
    if (!_p) ZOVThrowNullPointer();
    return *_p;
  }
  operator T*() const { return _p; }
  T* get() const { return _p; }
  // Hands the reference out without releasing it.
  T* Detach() {
    T* p = _p;
    _p = nullptr;
    return p;
  }
  // Takes over a reference the caller owns (new objects, query results).
  void Attach(T* iPtr) {
    if (_p) _p->Release();
    _p = iPtr;
  }

 private:
  template <class U>
  void Assign(U* iPtr, std::true_type) { Reset(iPtr); }
  template <class U>
  void Assign(U* iPtr, std::false_type) { Query(iPtr); }
  template <class U>
  void Assign(U* iPtr) { Assign(iPtr, typename std::is_convertible<U*, T*>::type()); }
  void Query(ZOVBaseUnknown* iPtr) {
    if (!iPtr) return;
    void* out = nullptr;
    if (SUCCEEDED(iPtr->QueryInterface(T::ClassId(), &out))) _p = static_cast<T*>(out);
  }
  void Reset(T* iPtr) {
    if (iPtr) iPtr->AddRef();
    if (_p) _p->Release();
    _p = iPtr;
  }
  T* _p = nullptr;
};

// Same object (base object identity), whatever the interfaces held.
template <class A, class B>
bool operator==(const ZOVVar<A>& a, const ZOVVar<B>& b) {
  const ZOVBaseUnknown* pa = a.get() ? a.get()->GetBaseObject() : nullptr;
  const ZOVBaseUnknown* pb = b.get() ? b.get()->GetBaseObject() : nullptr;
  return pa == pb;
}
template <class A, class B>
bool operator!=(const ZOVVar<A>& a, const ZOVVar<B>& b) {
  return !(a == b);
}

typedef ZOVVar<ZOVBaseUnknown> ZOVBaseUnknown_var;
// The empty smart pointer to compare with.
ZOV_EXPORT extern const ZOVBaseUnknown_var NULL_var;

#endif
