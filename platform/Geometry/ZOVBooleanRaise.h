#ifndef ZOVBooleanRaise_h
#define ZOVBooleanRaise_h
// A boolean of one tool whose result is made on first access (ZOVOccDeferredShape), and the raise:
// a run of such booleans of one type, each on the result of the one before, whose tools lie apart
// from each other's, made in one multi-tool boolean of the run's first body.
//
// Each tool then meets nothing but the first body (what the booleans before it changed lies in their
// tools' boxes), so the multi-tool result is the sequential one. Its journal is split per tool: a
// cell made from a tool's cells, or an input cell the tool modified, goes to that tool's list; a cell
// of the first body that several tools modified goes to the last of them, as it would be named after
// the last boolean of the road one by one. The intermediate results stay deferred: each is made on
// first access by its own boolean (the sequential road). Any doubt (a body cell split in pieces or
// deleted, a cell no tool accounts for, a tool of a union apart from the body, the modeller failing)
// sends the whole run down the sequential road.
#include <memory>
#include <vector>

#include "ZOVDynBoolean.h"
#include "ZOVOccAccess.h"

class ZOVOccDeferredBoolean;

// What the raise that made a result leaves for its names: the run, first to last (the boolean
// whose result it is last), and each one's share of the journal (the last one's is the journal that
// boolean fills).
struct ZOVOccBooleanRaise {
  ZOVBody* base = nullptr;  // the run's first body
  std::vector<ZOVOccDeferredBoolean*> run;
  std::vector<ZOVRoxJournalList*> journals;
  std::vector<std::unique_ptr<ZOVRoxJournalList>> owned;
};

class ZOV_EXPORT ZOVOccDeferredBoolean : public ZOVOccDeferredShape {
 public:
  ZOVOccDeferredBoolean(ZOVGeoFactory* iFactory, ZOVDynBooleanType iType, ZOVBody* iBody, ZOVBody* iTool,
                        ZOVRoxJournalList* iJournal);
  ~ZOVOccDeferredBoolean() override;

  void Make(ZOVBody* iBody) override;

  void SetSelf(ZOVBody* iSelf) { _self = iSelf; }
  ZOVBody* Self() const { return _self; }
  ZOVBody* GetBody() const { return _body; }
  ZOVBody* GetTool() const { return _tool; }
  ZOVDynBooleanType GetType() const { return _type; }
  bool IsInvariant() const { return _invariant; }
  // Whether a raise may take this boolean in (false once a run holding it took the sequential road).
  bool IsRaisable() const { return _raisable; }
  void SetRaisable(bool iRaisable) { _raisable = iRaisable; }

  using Raise = ZOVOccBooleanRaise;
  // The journal the boolean fills (null once that list is gone).
  ZOVRoxJournalList* GetJournal() const { return Journal(); }
  // Null when the result was made by its own boolean.
  const Raise* GetRaise() const { return _raise.get(); }
  // The volume and face count of each result of a raised run (first to last), and the bound of the
  // volume's rounding.
  struct Measure {
    double volume = 0.0, bound = 0.0;
    int faces = 0;
  };
  using Measures = std::vector<Measure>;
  // This result's measures when a raise made the run's last one (null otherwise).
  const Measure* GetRaisedMeasure() const {
    return _measures && _stage >= 0 && _stage < (int)_measures->size() ? &(*_measures)[_stage] : nullptr;
  }

 private:
  ZOVRoxJournalList* Journal() const { return _journalLife.expired() ? nullptr : _journal; }
  void MakeSequential(ZOVBody* iBody);
  bool TryRaise(ZOVBody* iBody);
  std::vector<ZOVOccDeferredBoolean*> Run();

  ZOVGeoFactory* _factory;
  ZOVDynBooleanType _type;
  ZOVBody_var _body, _tool;
  ZOVRoxJournalList* _journal;
  std::weak_ptr<int> _journalLife;
  ZOVBody* _self = nullptr;
  bool _invariant = false;
  bool _raisable = true;
  std::unique_ptr<Raise> _raise;
  std::shared_ptr<const Measures> _measures;
  int _stage = -1;
};

// Whether a made body has a cell that a deferred body, once made, may keep from its inputs (the
// cells of a boolean's result not made by it are its inputs' cells): false lets a reader of names
// pass such a body by without making it. True for a made body sharing a cell with iBody.
ZOV_EXPORT bool ZOVOccDeferredMayHold(const ZOVBody* iDeferred, const ZOVBody* iBody);

#endif
