/*
 * Declares the two interfaces from macro lists, so that each operation is written once and
 * ZOVDeclareInterface receives the whole set. Each _OPS list holds an interface's own operations,
 * and each _ALLOPS list puts those of the base in front. The analysis modes between them are the
 * values meant for the collector's GetAnalyzeMode, which returns them as a plain int.
 */
#ifndef ZOVIApplicativeFastRunBehavior_h
#define ZOVIApplicativeFastRunBehavior_h
// Fast run of a feature's update (answered by the library's feature objects) and the update-data
// collector that records an update transaction.
#include "ZOVError.h"
#include "ZOVSpecTypes.h"

// Each entry gives return type, name, typed parameters, then the bare argument names for
// forwarding the call; the last two must agree in names and order. The queries answer through int
// references, leaving the HRESULT free to report failure.
#define ZOVIApplicativeFastRunBehavior_OPS(X)                                  \
  X(HRESULT, IsImplicitBooleanFastRunActivable, (int& oActivable), (oActivable)) \
  X(HRESULT, TryToActivateFastRun, (), ())                                     \
  X(HRESULT, IsFastRunActive, (int& oActive), (oActive))                       \
  X(HRESULT, BeginFastRun, (), ())                                             \
  X(HRESULT, EndFastRun, (), ())                                               \
  X(HRESULT, IsInFastRun, (int& oInFastRun), (oInFastRun))                     \
  X(HRESULT, GetFastRunInitContext, (int& oActive, int& oContextMode, int& oOperatorMode),   \
    (oActive, oContextMode, oOperatorMode))                                    \
  X(HRESULT, IsFastRunCompatible, (int& oCompatible), (oCompatible))
// An interface derived from this one would pass this list as its base operations, so the base
// entries must stay included.
#define ZOVIApplicativeFastRunBehavior_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIApplicativeFastRunBehavior_OPS(X)
ZOVDeclareInterface(ZOVIApplicativeFastRunBehavior, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIApplicativeFastRunBehavior_OPS, "")

// Analysis modes of the collector.
enum ZOVMbiUpdateDataCollectorAnalyzeMode {
  // None, Basic and Full are alternative levels, not accumulating bits: Full is 2, so testing it
  // against Basic gives 2 & 1 = 0.
  ZOVMbiUpdateDataCollector_Analyze_None = 0,
  ZOVMbiUpdateDataCollector_Analyze_Basic = 1,
  ZOVMbiUpdateDataCollector_Analyze_Full = 2,
  // Further analyses a collector may ask for, combined bitwise with the basic one.
  ZOVMbiUpdateDataCollector_Analyze_InputHandle = 4,
  // The values from 4 upward are separate bits; Basic with InputHandle and this one is 1 | 4 | 8 =
  // 13.
  ZOVMbiUpdateDataCollector_Analyze_ParamAndRelation = 8,
  ZOVMbiUpdateDataCollector_Analyze_BREP = 16
};

// Several queries here return their int directly, so they have no separate channel for an error,
// unlike the fast run queries above. The excluded inputs are passed by pointer to the list handle,
// whereas the collector elements are appended through a reference.
#define ZOVIMbiUpdateDataCollector_OPS(X)                                                   \
  X(HRESULT, StartUpdateTransaction, (), ())                                                \
  X(HRESULT, EndUpdateTransaction, (), ())                                                  \
  X(HRESULT, EndUpdateTransactionWithError, (ZOVError * iError), (iError))                  \
  X(int, IsInUpdateTransaction, (), ())                                                     \
  X(int, IsModificationCandidateForFastUpdate, (), ())                                      \
  X(HRESULT, GetListOfUpdateDataCollectorElem, (ZOVListValZOVBaseUnknown_var & ioList), (ioList)) \
  X(int, GetAnalyzeMode, (), ())                                                           \
  X(HRESULT, InitWithProcReportInfos, (ZOVBaseUnknown * iInfos), (iInfos))                  \
  X(ZOVBaseUnknown_var, GetTopContextForFastRun, (), ())                                    \
  X(HRESULT, SetTopContextForFastRun, (ZOVBaseUnknown * iContext), (iContext))              \
  X(HRESULT, UnsetTopContextForFastRun, (), ())                                             \
  X(ZOVBaseUnknown_var, GetCalledBy, (), ())                                                \
  X(HRESULT, SetCalledBy, (ZOVBaseUnknown * iCaller), (iCaller))                            \
  X(HRESULT, InitWithExcludedInputs, (ZOVListValZOVBaseUnknown_var * iInputs), (iInputs))   \
  X(int, GetUpdateUpdateDataCollectorBehavior, (), ())
#define ZOVIMbiUpdateDataCollector_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMbiUpdateDataCollector_OPS(X)
ZOVDeclareInterface(ZOVIMbiUpdateDataCollector, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS,
                    ZOVIMbiUpdateDataCollector_OPS, "")

#endif
