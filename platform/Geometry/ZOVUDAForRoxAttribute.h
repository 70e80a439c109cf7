#ifndef ZOVUDAForRoxAttribute_h
#define ZOVUDAForRoxAttribute_h
// User-defined string attributes on a body or a cell: one attribute object per object, mapping
// keys to values (an empty value counts as absent). The object is kept with the geometry itself,
// so that a cell of a later result that is the same sub-shape (an unchanged face) carries it too.
#include <map>
#include <string>

#include "ZOVGeometry.h"
#include "ZOVUnicodeString.h"

// The identifier a kind of attribute object is found by on a body or cell.
struct ZOV_EXPORT ZOVRoxAttributeId {
  const char* name;
};

class ZOV_EXPORT ZOVUDAForRoxAttribute {
 public:
  // The identifier of the user-defined attribute objects.
  static const ZOVRoxAttributeId _UAID;
  // The attribute object of that identifier on a body or cell, or null (none yet, another kind of
  // object, or another identifier).
  static ZOVUDAForRoxAttribute* Find(const ZOVGeometry* iObject, const ZOVRoxAttributeId& iId);
  ZOVUDAForRoxAttribute() = default;
  // Hands the object to the body or cell (which then owns it): 1, or 0 when refused (null, not a
  // body or cell, or one that has its attribute object already); a refused object stays the caller's.
  int AttachTo(ZOVGeometry* iObject);
  ZOVUnicodeString GetValue(const std::string& iKey) const;
  void SetValue(const std::string& iKey, const ZOVUnicodeString& iValue);

 private:
  std::map<std::string, ZOVUnicodeString> _values;
};

#endif
