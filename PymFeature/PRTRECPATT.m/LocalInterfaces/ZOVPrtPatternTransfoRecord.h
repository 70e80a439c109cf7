#ifndef ZOVPrtPatternTransfoRecord_h
#define ZOVPrtPatternTransfoRecord_h
// The instances of one pattern while etiquettes are read: one transformation (owned) and its two
// grid numbers per instance.
#include "ZOVLists.h"
#include "ZOVMathTransformation.h"

class ZOVPrtPatternTransfoRecord {
 public:
  ZOVPrtPatternTransfoRecord() = default;
  ZOVPrtPatternTransfoRecord(const ZOVPrtPatternTransfoRecord&) = delete;
  ZOVPrtPatternTransfoRecord& operator=(const ZOVPrtPatternTransfoRecord&) = delete;
  virtual ~ZOVPrtPatternTransfoRecord() {
    for (ZOVMathTransformation* t : transformations) delete t;
  }

  ZOVListPtrZOVMathTransformation transformations;
  ZOVRawCollint firsts, seconds;
};

#endif
