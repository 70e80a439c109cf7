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

// Holds a context handed out before a run and releases it when it goes, a run that throws included.
class ZOVContextForFastRunHold {
 public:
  explicit ZOVContextForFastRunHold(ZOVContextForFastRun* iContext) : _context(iContext) {}
  ~ZOVContextForFastRunHold() {
    if (_context) _context->Release();
  }
  ZOVContextForFastRunHold(const ZOVContextForFastRunHold&) = delete;
  ZOVContextForFastRunHold& operator=(const ZOVContextForFastRunHold&) = delete;
  explicit operator bool() const { return _context != nullptr; }

 private:
  ZOVContextForFastRun* _context;
};

#endif
