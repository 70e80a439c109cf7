#ifndef ZOVSpecPointing_h
#define ZOVSpecPointing_h
// A pointing to a spec object: an object that points at it and the attribute of that object holding
// it. An object holding it under two attributes gives two pointings.
#include <vector>

#include "ZOVISpecAttrKey.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVSpecPointing {
 public:
  ZOVSpecPointing(const ZOVISpecObject_var& iAccess, ZOVISpecAttrKey* iKey) : _access(iAccess), _key(iKey) {}
  // The pointing object.
  const ZOVISpecObject_var& GetAccess() const { return _access; }
  // The attribute of the pointing object that holds the pointed object (a key of the key set).
  ZOVISpecAttrKey* GetKey() const { return _key; }

  // The pointings to the object: the objects pointing at it (ZOVISpecObject::ListPointingObjects),
  // each with every attribute that holds it, in their order (appended).
  static void List(const ZOVISpecObject_var& iPointed, std::vector<ZOVSpecPointing>& ioPointings);

 private:
  ZOVISpecObject_var _access;
  ZOVISpecAttrKey* _key = nullptr;
};

#endif
