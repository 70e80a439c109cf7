#ifndef ZOVIMfProcReport_h
#define ZOVIMfProcReport_h
// The procedural report of a feature: what its build consumes (objects, each under a naming key),
// the journal its operators fill, and the names of the cells of the bodies it stores.
//
// A build creates the report (ZOVPrtGeneralBuildServices::CreateProcReport), runs its operators with
// the report's journal, then stores its body (StoreProcReport): every vertex, edge, face and volume of
// the body receives a name made from the journal and the keys, never from tags or parameter values,
// so that the same topology rebuilt gets the same names. B-rep references (ZOVIMfBRep.h) keep such a
// name and find the cells carrying it in the current result.
//
// The report is answered by every "MechanicalFeature" (ZOVMfProcReport.h is its implementation).
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"

class ZOVRoxJournalList;
class ZOVProcReport;

// Naming keys of the report's objects. An object under MfKeyNone names nothing of its own: the cells
// that come from it keep the names they have there; under any other key they are named "<key>:<name>".
extern ZOV_EXPORT const char MfKeyNone[];            // "None"
extern ZOV_EXPORT const char MfKeyExtrudedFrom[];    // "ExtrudedFrom": a profile element that is extruded
extern ZOV_EXPORT const char MfKeyBottom[];          // "Bottom": the start limit's limiting feature
extern ZOV_EXPORT const char MfKeyBottomGeometry[];  // "BottomGeometry"
extern ZOV_EXPORT const char MfKeyTop[];             // "Top": the end limit's limiting feature
extern ZOV_EXPORT const char MfKeyTopGeometry[];     // "TopGeometry"
extern ZOV_EXPORT const char MfKeyStart[];           // "Start"
extern ZOV_EXPORT const char MfKeyEnd[];             // "End"
extern ZOV_EXPORT const char MfKeyNoCopy[];          // "NoCopy"

// What StoreProcReport stores: the feature's result (its result-out body) or its own shape (the body
// its operator made before any boolean with body-in).
typedef int ZOVMfStoreProcReportType;
enum { MfResultReport = 0, MfShapeReport = 1 };

// Naming scopes of a feature (the host's WhichScope); -1 designates all of them.
typedef int WhichScope;

#define ZOVIMfProcReport_OPS(X)                                                                           \
  /* Journal of the report being built (owned by the report; operators fill it, operator journals are    \
     inserted into it); null when no report was created. */                                             \
  X(ZOVRoxJournalList*, GetJournal, (), ())                                                              \
  /* The report's journal becomes iJournal, which the report takes over (the former one is deleted);     \
     E_FAIL when no report was created. */                                                              \
  X(HRESULT, SetJournal, (ZOVRoxJournalList * iJournal), (iJournal))                                     \
  /* Deactivated feature: step 0 drops the report being built; step 1 makes result-in the feature's      \
     result, its cells keeping their names (no result-in: the result is emptied). */                     \
  X(HRESULT, ValidateInactiveResult, (int iStep), (iStep))                                               \
  /* 1 while a report is being built (created, not yet stored or deleted). */                            \
  X(int, HasProcReport, (), ())                                                                          \
  /* Objects and keys of the report being built (appended; the feature itself stands for its own shape). */ \
  X(HRESULT, GetReportInputs, (ZOVListValZOVBaseUnknown_var & ioObjects, ZOVListValZOVUnicodeString & ioKeys), \
    (ioObjects, ioKeys))                                                                                 \
  /* Names of a cell of the stored result (or own shape), first the primary one; appended. E_FAIL when   \
     the cell is not a named cell of the stored body. */                                                 \
  X(HRESULT, GetCellNames, (ZOVCell * iCell, ZOVListValZOVUnicodeString & ioNames, int iReportType),    \
    (iCell, ioNames, iReportType))                                                                       \
  /* Cells of one dimension (-1: any) of the stored result (or own shape) designated by a name         \
     (modification marks ignored; a face split in two gives both pieces); appended with one reference   \
     each, released by the caller. Returns how many were appended. */                                   \
  X(int, ListCellsNamed,                                                                                 \
    (const ZOVUnicodeString& iName, int iDimension, ZOVListPtrZOVCell& ioCells, int iReportType),        \
    (iName, iDimension, ioCells, iReportType))                                                          \
  /* The procedural report object of the report being built (ZOVProcReport.h), borrowed; null when no   \
     report is being built. */                                                                          \
  X(ZOVProcReport*, GetProcReport, (), ())
#define ZOVIMfProcReport_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIMfProcReport_OPS(X)
ZOVDeclareInterface(ZOVIMfProcReport, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIMfProcReport_OPS, "")

#endif
