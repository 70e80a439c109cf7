#ifndef ZOVBaseUnknown_h
#define ZOVBaseUnknown_h
// Root of the object model: reference count, interface query, meta-class.
//
// Every object is either a base object (a spec object, a stand-alone implementation) or belongs to
// one: extensions and interface adapters are created for a base object by the dictionary, kept
// with it and destroyed with it. Their reference count is the base object's, and a query on any of
// them is a query on the base object.
#include <map>
#include "ZOVMetaClass.h"
#include "ZOVTypes.h"

class ZOV_EXPORT ZOVBaseUnknown {
 public:
  ZOVBaseUnknown();
  virtual ~ZOVBaseUnknown();

  static ZOVMetaClass* MetaObject();
  static const IID& ClassId();
  virtual ZOVMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;

  // Interface query. On success *oPPV holds a new reference to an object of the asked interface.
  virtual HRESULT QueryInterface(const IID& iIID, void** oPPV);
  HRESULT QueryInterface(const char* iInterfaceName, void** oPPV);
  virtual ULONG AddRef();
  virtual ULONG Release();

  // For an adapter, the object it adapts; for an extension, the object it extends; otherwise itself.
  virtual ZOVBaseUnknown* GetImpl(int iFlag = 0);
  // Same base object.
  int IsEqual(ZOVBaseUnknown* iOther);

  // Start-up type of a base object (null for objects without one).
  virtual const char* GetLateType() const { return nullptr; }

  // --- object-model plumbing ---
  ZOVBaseUnknown* GetBaseObject() { return _owner ? _owner : this; }
  const ZOVBaseUnknown* GetBaseObject() const { return _owner ? _owner : this; }
  // Object answering the interface (new reference), or null.
  ZOVBaseUnknown* QueryObject(const IID& iIID);
  // Extension instance of that class kept with this base object, made on first use.
  ZOVBaseUnknown* GetExtension(ZOVMetaClass* iClass);
  // Extension instance of that class if already made (no reference added).
  ZOVBaseUnknown* FindExtension(const char* iClassName) const;
  ULONG GetRefCount() const { return GetBaseObject()->_cRef; }
  // Ties an adapter or extension to the base object it belongs to.
  void SetOwner(ZOVBaseUnknown* iOwner) { _owner = iOwner; }

 protected:
  // Native answer of this base object for an interface (its C++ class derives from it).
  virtual ZOVBaseUnknown* QueryNative(const IID& iIID);

 private:
  ZOVBaseUnknown(const ZOVBaseUnknown&) = delete;
  ZOVBaseUnknown& operator=(const ZOVBaseUnknown&) = delete;
  void DestroyAttached();
  void DestroyAttachedOnce();

  struct Attached;
  ULONG _cRef = 1;
  ZOVBaseUnknown* _owner = nullptr;
  Attached* _attached = nullptr;
};

#endif
