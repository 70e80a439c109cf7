#ifndef ZOVCloseOperator_h
#define ZOVCloseOperator_h
// Close of a skin into a solid: the skin's faces sewn at the tolerance (by default the model's
// length tolerance), the closed shells made solids. With a boolean operation, the solid is also
// combined with a body by the operator's own boolean (no result simplification), whose journal
// goes to the journal given there.
//
// Journal: the solid's faces and edges from the skin's (a face kept as it was keeps its tag).
// Run throws ZOVTopOpInError NullInput for an empty skin and NotClosedSkin (6851) when the sewn skin
// bounds no volume (a free edge is left).
#include "ZOVDynBoolean.h"

class ZOV_EXPORT ZOVCloseOperator : public ZOVTopOperator {
 public:
  ZOVCloseOperator(ZOVGeoFactory* iFactory, ZOVBody* iSkin, ZOVTopData* iTopData);
  ~ZOVCloseOperator() override;

  // The boolean of the closed solid with iBody (iBody first), its journal written to iJournal.
  void SetBooleanOperation(ZOVDynBooleanType iType, ZOVBody* iBody, ZOVRoxJournalList* iJournal);
  // The sewing tolerance; a negative one is not honoured (recorded) and the former one stays.
  void SetTolerance(double iTolerance);
  double GetTolerance() const { return _tolerance; }
  // The combined result of the boolean operation, or null.
  ZOVBody* GetBooleanResult() const { return _booleanResult; }

  // Test hook: the next iRuns runs end without result and without error.
  static void SetTestNoResult(int iRuns);

 protected:
  void RunOperator() override;

 private:
  ZOVBody_var _skin, _booleanBody;
  ZOVDynBooleanType _booleanType = ZOVBooleanNone;
  ZOVRoxJournalList* _booleanJournal = nullptr;
  ZOVBody* _booleanResult = nullptr;
  double _tolerance;
};

// Null without factory or skin.
ZOV_EXPORT ZOVCloseOperator* ZOVCreateCloseOperator(ZOVGeoFactory* iFactory, ZOVBody* iSkin, ZOVTopData* iTopData);

#endif
