#ifndef ZOVPrtOperatorManager_h
#define ZOVPrtOperatorManager_h
// Operator management of a feature: one reference pair (the input record of an operator run and
// its result record) that the feature's next run compares its own input with, to reuse the result
// instead of running the operator again. A builder makes one for its feature and hands it to the
// feature's build manager (ZOVIPrtManageFeatBuild::SetOperatorManager), which keeps and deletes it.
//
//   ZOVPrtOpMngmentInput* in = ...;                         // this run's inputs
//   if (manager->IdenticalInput(in)) { delete in; use(manager->GetReferenceResult()); }
//   else { run(); manager->SetReference(in, new Result(...)); }
//   ...
//   manager->SetReference(nullptr, nullptr);                // end of a build: no reference kept
#include "ZOVPrtOpMngmentInput.h"
#include "ZOVPrtOpMngmentResult.h"
#include "ZOVSpecTypes.h"

class ZOV_EXPORT ZOVPrtOperatorManager {
 public:
  // The feature is not held (the manager lives with the feature's build manager).
  explicit ZOVPrtOperatorManager(const ZOVISpecObject_var& iFeature);
  // Deletes the reference pair.
  virtual ~ZOVPrtOperatorManager();
  ZOVPrtOperatorManager(const ZOVPrtOperatorManager&) = delete;
  ZOVPrtOperatorManager& operator=(const ZOVPrtOperatorManager&) = delete;

  // The pair becomes the reference and the manager owns both records (either may be null); the
  // former records are deleted, except one that is given again. Two nulls clear the reference.
  void SetReference(ZOVPrtOpMngmentInput* iInput, ZOVPrtOpMngmentResult* iResult);
  // 1 when there is a reference input and the given record is identical to it (IsIdentical of the
  // given record against the reference), else 0.
  int IdenticalInput(const ZOVPrtOpMngmentInput* iInput) const;
  // The reference records (owned by the manager), or null.
  ZOVPrtOpMngmentResult* GetReferenceResult() const { return _result; }
  ZOVPrtOpMngmentInput* GetReferenceInput() const { return _input; }
  ZOVBaseUnknown* GetFeature() const { return _feature; }

 private:
  ZOVBaseUnknown* _feature = nullptr;  // not held
  ZOVPrtOpMngmentInput* _input = nullptr;
  ZOVPrtOpMngmentResult* _result = nullptr;
};

#endif
