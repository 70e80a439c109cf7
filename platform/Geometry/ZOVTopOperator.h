#ifndef ZOVTopOperator_h
#define ZOVTopOperator_h
// Base of the topological operators: made by a ZOVCreate... function on a factory and a ZOVTopData,
// given options, run once, then asked for their result. Made with new, deleted by the caller.
//
// Run returns 0 or throws a ZOVTopOpInError / ZOVTopOpIntError (one reference, for the catcher). A
// failed run leaves no result and writes nothing in the journal. The result body is held by the
// factory (no reference is added for the caller) and stays there when the operator is deleted. The
// journal of the ZOVTopData, when there is one, receives the run's items. Options that the modeller
// cannot honour are recorded and listed by GetUnhonouredOptions; the result is what was computed.
#include "ZOVGeoFactory.h"
#include "ZOVTopOperatorErrors.h"

class ZOVTopData;
class ZOVRoxJournalList;
class ZOVSoftwareConfiguration;

class ZOV_EXPORT ZOVTopOperator {
 public:
  virtual ~ZOVTopOperator();
  ZOVTopOperator(const ZOVTopOperator&) = delete;
  ZOVTopOperator& operator=(const ZOVTopOperator&) = delete;

  int Run();
  ZOVBody* GetResult() const { return _result; }
  // Same as GetResult (for the forms that take the journal they fill): the journal is that of the
  // ZOVTopData.
  ZOVBody* GetResult(ZOVRoxJournalList* iJournal) const { return _result; }
  int HasRun() const { return _ran ? 1 : 0; }

  ZOVGeoFactory* GetFactory() const { return _factory; }
  ZOVTopData* GetTopData() const { return _topData; }
  // A kept operator run again: the topological data (configuration and journal) of the new run.
  void SetTopData(ZOVTopData* iTopData) { _topData = iTopData; }
  ZOVSoftwareConfiguration* GetSoftwareConfiguration() const;
  ZOVRoxJournalList* GetJournal() const;

  // Options given to the operator that it does not apply (each a text naming the option and value).
  const ZOVListVal<ZOVUnicodeString>& GetUnhonouredOptions() const { return _unhonoured; }
  int HasUnhonouredOptions() const { return _unhonoured.Size() > 0; }

  // Set up for a fast update of its feature (by the fast-run services); the run computes the full
  // result either way.
  void SetFastUpdatePrepared(int iPrepared) { _fastUpdate = iPrepared != 0; }
  int IsFastUpdatePrepared() const { return _fastUpdate ? 1 : 0; }

  // Diagnoses of the run that did not stop it (owned by the operator), and their removal.
  const ZOVListPtr<ZOVOperatorError>& GetWarnings() const { return _warnings; }
  int GetNbWarnings() const { return _warnings.Size(); }
  void RemoveAllWarning();

 protected:
  ZOVTopOperator(ZOVGeoFactory* iFactory, ZOVTopData* iTopData);
  // The computation; sets the result with SetResult and writes the journal; throws on failure.
  virtual void RunOperator() = 0;
  void SetResult(ZOVBody* iBody) {
    _result = iBody;
    _heldResult = iBody;
  }
  void RecordUnhonoured(const ZOVUnicodeString& iText);
  // Takes over the warning's reference.
  void AddWarning(ZOVOperatorError* iWarning);

 private:
  ZOVGeoFactory_var _factory;
  ZOVTopData* _topData;
  ZOVBody* _result = nullptr;
  ZOVBody_var _heldResult;  // the result lives at least as long as the operator
  bool _ran = false, _fastUpdate = false;
  ZOVListVal<ZOVUnicodeString> _unhonoured;
  ZOVListPtr<ZOVOperatorError> _warnings;
};

// Runs the operator and hands back its result with a reference for the caller; null for a null
// operator, a failed run (its error dropped) or no result.
ZOV_EXPORT ZOVBody* ZOVRunForHeldResult(ZOVTopOperator* iOperator);

#endif
