#ifndef ZOVVogServices_h
#define ZOVVogServices_h
// Relation sets. A relation made by a factory is in the current relation set. Taken out, it is
// inactive and lets its outputs go for good: they keep their values, are no longer driven and
// can be valuated freely. Adding it back puts it in the set again; it then drives nothing.
#include "ZOVIVogRelation.h"

class ZOV_EXPORT ZOVVogServices {
 public:
  // S_OK (also when it is in the set already); E_INVALIDARG for a null or foreign relation. The
  // publisher is not read.
  static HRESULT AddToCurrentRelationSet(ZOVIVogRelation* iRelation, ZOVBaseUnknown* iPublisher);
  // S_OK; E_INVALIDARG for a null or foreign relation.
  static HRESULT RemoveFromRelationSet(ZOVIVogRelation* iRelation);
  // 1 when the relation is in the current set.
  static int IsInRelationSet(ZOVIVogRelation* iRelation);
};

#endif
