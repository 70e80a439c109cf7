#ifndef ZOVContextForFastRun_h
#define ZOVContextForFastRun_h
// The fast-run context an operator hands out before its run: the input bodies the run keeps for a
// later fast update. The caller releases it (Release deletes it).
#include "ZOVTopology.h"

class ZOVContextForFastRun {
 public:
  explicit ZOVContextForFastRun(ZOVBody* iInput) {
    if (iInput) _inputs.Append(iInput);
  }
  const ZOVListPtrZOVBody& GetInputBodies() const { return _inputs; }
  void Release() { delete this; }

 private:
  ~ZOVContextForFastRun() = default;
  ZOVListPtrZOVBody _inputs;
};

#endif
