/*
 * Declares a handle that ties an attribute name to its owning object and stores no value itself.
 * Handles come from Make, and each operation goes to the owner or to the shared key of that name.
 */
#ifndef ZOVSpecAttribute_h
#define ZOVSpecAttribute_h
// Handle on one attribute of one native spec object (what AddAttribute and GetAttribute give).
#include <string>
#include "ZOVISpecAttribute.h"

class ZOVSpecObject;

class ZOV_EXPORT ZOVSpecAttribute : public virtual ZOVISpecAttribute {
 public:
  // New handle (held by the returned _var).
  static ZOVISpecAttribute_var Make(ZOVSpecObject* iOwner, const char* iName);

  ZOVUnicodeString GetName() override;
  const char* GetNameAsChar() override;
  HRESULT SetOptions(int iOption1, int iOption2) override;
  HRESULT GetOptions(int& oOption1, int& oOption2) override;
  ZOVISpecObject_var GetOwner() override;
  int GetKind() override;
  int GetElementKind() override;
  int GetQuality() override;
  int HasValue() override;
  HRESULT Unset() override;
  HRESULT SetInteger(int iValue) override;
  HRESULT SetDouble(double iValue) override;
  HRESULT SetString(const ZOVUnicodeString& iValue) override;
  HRESULT SetBoolean(int iValue) override;
  HRESULT SetSpecObject(ZOVBaseUnknown* iValue) override;
  ZOVBaseUnknown_var GetObject(int iIndex = 0) override;
  int Update(const ZOVBaseUnknown_var& iDomain) override;

 private:
  ZOVSpecAttribute(ZOVSpecObject* iOwner, const char* iName);
  // Private like the constructor, so outside code can neither put a handle on the stack nor delete
  // it.
  ~ZOVSpecAttribute() override;
  ZOVISpecAttrKey* Key();
  // Set once at construction and never null; the handle's reference keeps the owner alive even
  // after other holders let go.
  ZOVSpecObject* _owner;  // strong
  std::string _name;
};

#endif
