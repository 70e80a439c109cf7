#ifndef ZOVPrtOperatorReuse_h
#define ZOVPrtOperatorReuse_h
// Reuse of an operator's earlier result by the builds that keep prism operator results (prism,
// revolution): the operator manager given to the feature's build manager once (switch
// optim_update), the kept result taken back into a run, and a new result kept for the next
// computation with identical inputs.
//
//   ZOVPrtRegisterPrismOperatorManager(GetOwner(), _managerRegistered);   // constructor, first use
//   if (identical) ZOVPrtTakeBackResult(run, manager, reference, boolean, taken);
//   ... operator run ...
//   ZOVPrtKeepResult(run, manager, input, made);                            // records handed over
#include "ZOVTopology.h"

class ZOVBaseUnknown;
class ZOVPrtBuildRun;
class ZOVPrtOpMngmentInput;
class ZOVPrtOperatorManager;
class ZOVPrtPrismOpMngmentResult;
class ZOVRoxJournalList;

// What an operator run made, or what a kept result gives back: the run holds the journals.
struct ZOVPrtOperatorOutcome {
  ZOVBody* body = nullptr;
  ZOVRoxJournalList* journal = nullptr;
  ZOVBody* booleanBody = nullptr;
  ZOVRoxJournalList* booleanJournal = nullptr;
  int invariant = 0;
};

// With the switch optim_update, gives the feature's build manager a prism operator manager unless
// it holds one; once per builder (ioRegistered), and only when the owner answers a build manager.
ZOV_EXPORT void ZOVPrtRegisterPrismOperatorManager(ZOVBaseUnknown* iOwner, bool& ioRegistered);
// The kept result taken back: the run's records hold it, copies of its journals (an empty one
// without) are held by the run, whose configuration becomes the journal's; the boolean body and
// journal only with iBoolean; its transaction information restored.
ZOV_EXPORT void ZOVPrtTakeBackResult(ZOVPrtBuildRun& ioRun, ZOVPrtOperatorManager* iManager,
                                     ZOVPrtPrismOpMngmentResult* iReference, bool iBoolean,
                                     ZOVPrtOperatorOutcome& oOutcome);
// A new result of copies of the run's journals kept with the input (taken over; nulled) as the
// manager's reference.
ZOV_EXPORT void ZOVPrtKeepResult(ZOVPrtBuildRun& ioRun, ZOVPrtOperatorManager* iManager, ZOVPrtOpMngmentInput*& ioInput,
                                 const ZOVPrtOperatorOutcome& iOutcome);

#endif
