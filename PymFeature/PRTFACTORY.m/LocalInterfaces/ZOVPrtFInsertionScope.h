#ifndef ZOVPrtFInsertionScope_h
#define ZOVPrtFInsertionScope_h
// The insertion operation of a creation, opened on the new feature and closed when the creation
// returns or throws.
#include "ZOVPrtFRecipe.h"

struct ZOVPrtFInsertionScope {
  ZOVIMmiInsertionOperation_var operation;
  explicit ZOVPrtFInsertionScope(const ZOVISpecObject_var& iFeature) : operation(ZOVPrtFRecipe::OpenInsertion(iFeature)) {}
  ~ZOVPrtFInsertionScope() { ZOVPrtFRecipe::CloseInsertion(operation); }
  ZOVPrtFInsertionScope(const ZOVPrtFInsertionScope&) = delete;
  ZOVPrtFInsertionScope& operator=(const ZOVPrtFInsertionScope&) = delete;
};

#endif
