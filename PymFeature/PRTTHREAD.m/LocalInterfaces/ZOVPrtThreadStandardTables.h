#ifndef ZOVPrtThreadStandardTables_h
#define ZOVPrtThreadStandardTables_h
// The part's design tables of thread standards as the thread's build uses them.
#include "ZOVIPrtThreadStandard.h"
#include "ZOVThreadStandardTable.h"

// The part's table of the standard iName, found or made from its standard file, held by the feature
// as its standard table; the feature's table of another standard is let go once the new one exists.
// Null (the feature keeps what it held) when the standard cannot be read; the empty name lets go of
// the feature's table.
ZOVISpecObject_var ZOVPrtUseThreadStandard(ZOVIPrtThreadStandard* iFeature, const ZOVUnicodeString& iName);

// The sizes of a design table of a thread standard, lengths in mm, each size's designation its label.
// False for a null table, no sheet or a sheet of fewer than 3 columns.
bool ZOVPrtReadThreadTable(const ZOVISpecObject_var& iTable, ZOVThreadStandardTable& oSizes);

// The part's design tables of thread standards, in their order (any feature of the part reaches them).
ZOVListValZOVISpecObject_var ZOVPrtPartThreadTables(ZOVBaseUnknown* iFeature);
// A new design table of the standard iName (its sizes read from the standard, its sheet for the file
// iPath and no longer linked to it) appended to the part's tables; null when the standard cannot be
// read or the part has no knowledge factory.
ZOVISpecObject_var ZOVPrtCreateThreadTable(ZOVBaseUnknown* iFeature, const ZOVUnicodeString& iPath,
                                           const ZOVUnicodeString& iName);
// The table leaves the part's lists and is deleted with its sheet; the status of its leaving the
// part's aggregated tables.
HRESULT ZOVPrtDeleteThreadTable(ZOVBaseUnknown* iFeature, const ZOVISpecObject_var& iTable);
// The threads and holes holding the table as their standard table.
ZOVListValZOVISpecObject_var ZOVPrtThreadTableUsers(const ZOVISpecObject_var& iTable);
// One label per size, appended: its designation, else the heading and the nominal diameter ("%g",
// in the model's unit when the cell is not written as its bare number).
void ZOVPrtThreadTableLabels(const ZOVISpecObject_var& iTable, ZOVListValZOVUnicodeString& oLabels);

// The standard types a thread accepts: the thin and thick texts, the standard files' names other
// than the metric ones, the part's user tables.
bool ZOVPrtIsStandardTypeChoice(ZOVIPrtThreadStandard* iStandard, const ZOVUnicodeString& iType);

// The standard-type texts of the catalog "PymNLS" ("Metric_Thin", "Metric_Thick" or "No_Std").
ZOVUnicodeString ZOVPrtThreadStandardTypeText(const char* iKey);
// The standard type shown for a table name: the thin or thick text for the metric tables, the none
// text for no table, else the name.
ZOVUnicodeString ZOVPrtStandardTypeOfTable(const ZOVUnicodeString& iTableName);
// The table name of a standard type: the metric tables' names for the thin and thick texts, empty
// for the none text and the empty text, else the type itself.
ZOVUnicodeString ZOVPrtTableOfStandardType(const ZOVUnicodeString& iType);
// Writes a thread's standard-type text into its attribute, as before its parameter is made: no
// value-change event. E_FAIL without the attribute.
HRESULT ZOVPrtWriteThreadStandardType(ZOVBaseUnknown* iThread, const ZOVUnicodeString& iType);

#endif
