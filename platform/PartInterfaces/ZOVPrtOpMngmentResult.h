#ifndef ZOVPrtOpMngmentResult_h
#define ZOVPrtOpMngmentResult_h
// Base of the result records of the operator management: what an operator run produced, kept by
// the operator manager (ZOVPrtOperatorManager.h) with the input record of that run so that a later
// run with an identical input takes the result instead of running the operator again. Records are
// plain objects (new / delete); once handed to the manager they are the manager's.
#include "ZOVTopology.h"

class ZOV_EXPORT ZOVPrtOpMngmentResult {
 public:
  ZOVPrtOpMngmentResult() = default;
  virtual ~ZOVPrtOpMngmentResult() = default;
  ZOVPrtOpMngmentResult(const ZOVPrtOpMngmentResult&) = delete;
  ZOVPrtOpMngmentResult& operator=(const ZOVPrtOpMngmentResult&) = delete;

  // The run that made the result records its transaction state; a run that reuses the result
  // restores it. The platform's transactions carry no state of their own: both only count.
  void StoreTransactionInfos() { ++_stores; }
  void RestoreTransactionInfos() { ++_restores; }
  int GetStoreCount() const { return _stores; }
  int GetRestoreCount() const { return _restores; }

 protected:
  // Drops the geometry factory's reference on a body of the record (null, or a body its factory no
  // longer holds, is ignored) unless IsBodyUsedElsewhere says it is in use. The body goes when no
  // one else holds it: a result stored by a feature stays.
  void RemoveBody(void* iBody);
  // Base: 0 (the factory's reference may always be dropped).
  virtual int IsBodyUsedElsewhere(const ZOVBody_var& iBody);

 private:
  int _stores = 0;
  int _restores = 0;
};

#endif
